/*
 * Reads three grades and then three percentages, and prints the grades weighted by them, each
 * percentage divided by 100.
 */
#include <iostream>

int main()
{
    float nota1 = 0.0f, nota2 = 0.0f, nota3 = 0.0f;
    // The percentages need not add to 100: with 50, 50 and 50 and three grades of 10, the result
    // is 15.
    float porcentaje1 = 0.0f, porcentaje2 = 0.0f, porcentaje3 = 0.0f;
    float promedio = 0.0f;

    std::cout << "Con este programa podras saber tu nota final, teniendo en cuenta" << std::endl;
    std::cout << "el porcentaje que equivale tu nota, y tu notas." << std::endl;
    std::cout << std::endl;

    // All three grades are read before any percentage, so grade one pairs with percentage one by
    // order alone.
    std::cout << "Ingrese sus tres notas" << std::endl;
    std::cout << "Nota uno = ";
    std::cin >> nota1;
    std::cout << "Nota dos = ";
    std::cin >> nota2;
    std::cout << "Nota tres = ";
    std::cin >> nota3;
    std::cout << std::endl;

    std::cout << "Ingrese el porcentaje que equivale sus tres notas" << std::endl;
    std::cout << "Porcentaje uno = ";
    std::cin >> porcentaje1;
    std::cout << "Porcentaje dos = ";
    std::cin >> porcentaje2;
    std::cout << "Porcentaje tres = ";
    std::cin >> porcentaje3;
    std::cout << std::endl;

    // Each term is worked in double; only the sum is kept as a float.
    promedio = static_cast<float>((nota1 * (porcentaje1 / 100.0) + nota2 * (porcentaje2 / 100.0)) +
                                  nota3 * (porcentaje3 / 100.0));

    std::cout << "El promedio de sus tres notas es = " << promedio << std::endl;

    return 0;
}
