/*
 * Seven fixed exercises on constant values, each kept in the one int resultado and printed; the
 * float e makes two of them divide in float.
 */
#include <iostream>

int main()
{
    int a = 25, b = 10, c = 35, d = 5;
    float e = 15;
    int resultado = 0;

    std::cout << "Ejercicio N1" << std::endl;
    // 25 + 35 = 60.
    resultado = a + c;
    std::cout << "El resultado de esta suma es " << resultado << "." << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N2" << std::endl;
    // (25+10)*35 = 1225.
    resultado = (a + b) * c;
    std::cout << "El resultado de esta operacion es " << resultado << "." << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N3" << std::endl;
    // 10*35 = 350.
    resultado = b * c;
    std::cout << "El resultado de esta mutiplicacion es " << resultado << "." << std::endl;
    std::cout << std::endl;

    // The division is done in float; keeping it in an int drops the fraction.
    std::cout << "Ejercicio N4" << std::endl;
    // 15.0/5 = 3.0, kept as 3.
    resultado = static_cast<int>(e / static_cast<float>(d));
    std::cout << "El resultado de esta division es " << resultado << "." << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N5" << std::endl;
    // 15.0/(10-5) = 3.0, kept as 3; a quotient such as 2.9 would be kept as 2.
    resultado = static_cast<int>(e / static_cast<float>(b - d));
    std::cout << "El resultado de esta operacion es " << resultado << "." << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N6" << std::endl;
    // Products bind first: 10 + 35*5*25 = 10 + 4375 = 4385.
    resultado = b + c * d * a;
    std::cout << "El resultado de esta operacion es " << resultado << "." << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N7" << std::endl;
    // 35 - 25 = 10.
    resultado = c - a;
    std::cout << "El resultado de esta suma es " << resultado << "." << std::endl;

    return 0;
}
