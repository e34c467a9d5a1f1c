// The even, the odd and the prime numbers from 1 to 100.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();

    std::cout << "Los número pares del 1 al 100 son: " << std::endl << std::endl;
    // The lowest bit is 0 for even numbers and 1 for odd ones.
    for (int value = 1; value <= 100; ++value)
        if ((value & 1) == 0)
            std::cout << value << " ";

    std::cout << std::endl << std::endl << "Los número impares del 1 al 100 son: " << std::endl << std::endl;
    for (int value = 1; value <= 100; ++value)
        if ((value & 1) == 1)
            std::cout << value << " ";

    std::cout << std::endl << std::endl << "Los número primos del 1 al 100 son: " << std::endl << std::endl;
    for (int value = 1; value <= 100; ++value) {
        int divisors = 0;
        // Counts every divisor from 1 to the number itself; only primes have exactly two, so 1,
        // with one, is left out, and so is 9, with 1, 3 and 9.
        for (int divisor = 1; divisor <= value; ++divisor)
            if (value % divisor == 0)
                ++divisors;
        if (divisors == 2)
            std::cout << value << " ";
    }
    std::cout << std::endl;

    wait_key();
    return 0;
}
