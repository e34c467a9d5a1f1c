/*
 * Prints the results of four fixed expressions on the int variables a to f, which are reassigned
 * before each expression and converted to float only for printing.
 */
#include <iostream>

int main()
{
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    float resultado1 = 0, resultado2 = 0, resultado3 = 0, resultado4 = 0;

    // Whole numbers throughout: every division drops its fraction before the
    // result is kept as a real.
    a = 2; b = 4;
    // 2/4 is 0, so the result is 0 + 1 = 1.
    resultado1 = static_cast<float>(a / b + 1);
    std::cout << "Resolver la siguiente ecuacion: (a/b) + 1. Siendo que a = 2 y b = 4" << std::endl;
    std::cout << "El resultado de la ecuacion (2/4) + 1 es: " << resultado1 << std::endl;
    std::cout << std::endl;

    a = 10; b = 15; c = 36; d = 4;
    // (10+15)/(36+4) is 25/40, which is 0.
    resultado2 = static_cast<float>((a + b) / (c + d));
    std::cout << "Resolver la siguiente ecuacion: (a+b)/(c+d). Siendo las incognitas numeros reales" << std::endl;
    std::cout << "El resultado de la ecuacion (a+b)/(c+d) es: " << resultado2 << std::endl;
    std::cout << std::endl;

    a = 12; b = 9; c = 3; d = 3; e = 4; f = 2;
    // 9/3 = 3 and 4/2 = 2, so (12+3)/(3+2) = 15/5 = 3.
    resultado3 = static_cast<float>((a + b / c) / (d + e / f));
    std::cout << "Resolver la siguiente ecuacion: a + (b/c) / d + (e+f). Con numeros naturales." << std::endl;
    std::cout << "El resultado de la ecuacion: a + (b/c) / d + (e+f), es: " << resultado3 << std::endl;
    std::cout << std::endl;

    a = 6; b = 10; c = 15; d = 10;
    // 10/(15-10) = 2, so 6 + 2 = 8.
    resultado4 = static_cast<float>(a + b / (c - d));
    std::cout << "Resolver la siguiente ecuacion: a + (b / (c-d)). Con naturales mayores a 5." << std::endl;
    std::cout << "El resultado de la ecuacion: a + (b / (c-d)), es: " << resultado4 << std::endl;

    return 0;
}
