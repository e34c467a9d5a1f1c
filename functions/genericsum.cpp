// One sum for three number types.
#include <iostream>

#include "console.h"

// Each instance adds in its own type: the float sum is rounded to float.
template <typename T>
T sum(T a, T b)
{
    return a + b;
}

int main()
{
    select_spanish_ctype();
    int a = 10, b = 20;
    double c = 30.34534, d = 3.14123;
    float e = 4.5f, f = 5.9f;

    std::cout << sum<int>(a, b) << std::endl;
    std::cout << sum<double>(c, d) << std::endl;
    std::cout << sum<float>(e, f);
    wait_key();
    return 0;
}
