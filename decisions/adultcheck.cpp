// Adult or minor, from the entered age.
#include <iostream>

int main()
{
    // Stays 0 when nothing is entered, so the verdict is that of 0.
    int edad = 0;

    std::cout << "Ingrese su edad para saber si es mayor o menor de edad" << std::endl;
    std::cout << "Edad = ";
    std::cin >> edad;
    std::cout << std::endl;
    if (edad > 17)
        std::cout << "Es mayor de edad" << std::endl;
    else
        std::cout << "Es menor de edad" << std::endl;
    return 0;
}
