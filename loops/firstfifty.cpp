// The numbers 1 to 50, their sum, and the same sum by the closed formula.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();

    const int last = 50;
    int sum = 0;

    for (int value = 1; value <= last; ++value) {
        std::cout << value << " ";
        sum += value;
    }

    std::cout << std::endl << std::endl << "-La suma de los número del 1 al 50 es de = " << sum << "." << std::endl;

    int check = (last + 1) * last / 2;
    std::cout << std::endl << "-Comprobación = " << check << "." << std::endl;

    wait_key();
    return 0;
}
