/*
 * Prints a worked problem and its answer: three fixed parts of 10, weighted 30%, 60% and 10%, give
 * the final grade.
 */
#include <iostream>

int main()
{
    double practicas = 10.0, teoria = 10.0, participacion = 10.0;
    double nota_final = 0.0;

    std::cout << "La nota final de un estudiante que puede sacar maximo como 10" << std::endl;
    std::cout << "En la nota de practicas saco el 30% del total, en la teorica saco un 60%" << std::endl;
    std::cout << "y en la de participacion saco el 10%. Calcula la nota final." << std::endl;
    std::cout << std::endl;

    // The weights add to 1, so three full marks give 3 + 6 + 1 = 10.
    nota_final = (practicas * 0.3 + teoria * 0.6) + participacion * 0.1;

    std::cout << "La nota del estudiante es: " << nota_final << "." << std::endl;

    return 0;
}
