// A list of real numbers, each one times a whole-number multiplier.
#include "console.h"

#include <iostream>
#include <vector>

// Far more numbers than anyone types; keeps both lists small.
const int maximo_numeros = 100000;

int main()
{
    select_spanish_ctype();

    int cantidad = 0;
    // Asks again until the count is 0 to 100000; when ready_to_ask_again says no, the program ends
    // with 1.
    for (;;) {
        std::cout << "Ingrese la cantidad de números que va ingresar = ";
        std::cin >> cantidad;
        std::cout << std::endl;
        if (cantidad >= 0 && cantidad <= maximo_numeros)
            break;
        std::cout << "La cantidad debe ser de 0 a " << maximo_numeros << " números." << std::endl;
        if (!ready_to_ask_again())
            return 1;
    }

    std::vector<double> numeros(cantidad, 0.0);
    // Each product is stored and printed in the same pass, one row per number.
    std::vector<double> productos(cantidad, 0.0);
    int multiplo = 0;

    for (int i = 0; i < cantidad; ++i) {
        std::cout << "Ingrese el número N°" << i + 1 << " = ";
        std::cin >> numeros[i];
    }
    std::cout << std::endl << "Ingrese el número por el que desea multiplicar a cada número" << std::endl;
    std::cout << "Multiplo = ";
    std::cin >> multiplo;
    std::cout << std::endl;

    // The heading shows the multiplier before any row, and a count of 0 prints only this heading.
    std::cout << "Tabla de N números por " << multiplo << std::endl;
    for (int i = 0; i < cantidad; ++i) {
        // The multiplier is widened to double for the product: 2.5 times 3 gives 7.5.
        productos[i] = numeros[i] * static_cast<double>(multiplo);
        std::cout << numeros[i] << " * " << multiplo << " = " << productos[i] << std::endl;
    }
    return 0;
}
