/*
 * Reads three grades and prints their weighted final grade, the first counting 30%, the second 60%
 * and the third 10%.
 */
#include <iostream>

int main()
{
    double nota1 = 0.0, nota2 = 0.0, nota3 = 0.0;
    double nota_final = 0.0;

    std::cout << "Las notas a continuación se darán primero en el 30% del total" << std::endl;
    std::cout << "la segunda del 60% y la tercera del 10%, para poder sacar su nota final" << std::endl;
    std::cout << std::endl;

    std::cout << "Ingrese su primera nota = ";
    std::cin >> nota1;
    std::cout << "Ingrese su segunda nota = ";
    std::cin >> nota2;
    std::cout << "Ingrese su tercera nota = ";
    std::cin >> nota3;
    std::cout << std::endl;

    // Example: 8, 6 and 10 give 2.4 + 3.6 + 1 = 7.
    nota_final = (nota1 * 0.3 + nota2 * 0.6) + nota3 * 0.1;

    std::cout << "Su nota final es = " << nota_final << "." << std::endl;

    return 0;
}
