// A plain sum of two whole numbers.
#include <iostream>

#include "console.h"

int sum(int a, int b)
{
    return a + b;
}

int main()
{
    select_spanish_ctype();
    int a = 10, b = 20;

    std::cout << sum(a, b);
    wait_key();
    return 0;
}
