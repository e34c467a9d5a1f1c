/*
 * Prints an int, float, double and char with blank lines between them; default six-digit precision
 * shows the double as 15645.5.
 */
#include <iostream>

int main()
{
    int entero = 548;
    float real = 123.5f;
    double doble = 15645.54454;
    char letra = 'C';

    std::cout << entero << std::endl;
    std::cout << std::endl;
    std::cout << real << std::endl;
    std::cout << std::endl;
    std::cout << doble << std::endl;
    std::cout << std::endl;
    std::cout << letra;

    return 0;
}
