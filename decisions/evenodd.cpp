// Even or odd, from the entered number.
#include <iostream>

int main()
{
    // Stays 0 when nothing is entered, so the verdict is that of 0.
    int numero = 0;

    std::cout << "Ingrese su numero para saber si es par o impar" << std::endl;
    std::cout << "Numero = ";
    std::cin >> numero;
    std::cout << std::endl;
    if (numero % 2 == 0)
        std::cout << "Su numero es par" << std::endl;
    else
        std::cout << "Su numero es impar" << std::endl;
    return 0;
}
