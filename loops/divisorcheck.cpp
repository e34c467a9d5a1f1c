// Says whether an entered whole number is prime, by counting its divisors.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();

    int number = 0;
    int divisors = 0;

    std::cout << "Por favor ingresa un número, para saber si es primo o no." << std::endl;
    std::cout << "Número = ";
    std::cin >> number;

    // Divisors come in pairs d and number / d, so trying up to the square root
    // counts them all; a square root counts once. In long long the square of the
    // trial divisor cannot overflow, and the largest int is answered at once.
    for (long long d = 1; d * d <= number; ++d)
        if (number % d == 0)
            divisors += d * d == number ? 1 : 2;

    std::cout << std::endl;
    if (divisors == 2)
        std::cout << "-El número es primo";
    else if (number < 0)
        std::cout << "-El número es negativo, no puede ser primo";
    else
        std::cout << "-El número es positivo, y no es primo";
    std::cout << std::endl;

    wait_key();
    return 0;
}
