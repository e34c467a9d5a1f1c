// The table of 6 as a demonstration, then the table of the user's number.
#include "console.h"

#include <iostream>

// Enough rows for any table one reads on a screen; the row count stays an int.
const int maximo_filas = 100000;

int main()
{
    select_spanish_ctype();

    int numero = 6;
    int fila = 0;
    int maximo = 0;

    std::cout << "Te voy a mostrar la tabla del 6 como un ejemplo de que este programa puede darte "
                 "cualquier tabla de multiplicar"
              << std::endl;
    std::cout << "del número que vayas a ingresar :D" << std::endl << std::endl;
    for (fila = 1; fila <= 20; ++fila)
        std::cout << numero << " * " << fila << " = " << numero * fila << std::endl;
    numero = 0;
    fila = 0;

    std::cout << std::endl << "La tabla del 6 :D" << std::endl;
    std::cout << std::endl << "Ahora, por favor, ingresar el número que quieres saber su tabla." << std::endl;
    std::cout << "- Número = ";
    std::cin >> numero;
    for (;;) {
        std::cout << "- El número máximo de la tabla de multiplicar = ";
        std::cin >> maximo;
        if (maximo <= maximo_filas)
            break;
        std::cout << "El número máximo no puede pasar de " << maximo_filas << "." << std::endl;
        if (!ready_to_ask_again())
            return 1;
    }
    std::cout << std::endl;
    std::cout << "--------------------------------------------------" << std::endl;
    std::cout << std::endl
              << "Muy bien, ingreso la tabla del " << numero << ", hasta el " << maximo << "." << std::endl
              << std::endl;

    // In 64 bits: a big number times its row leaves the int range.
    for (int vuelta = 1; vuelta <= maximo; ++vuelta) {
        fila = fila + 1;
        std::cout << numero << "*" << fila << " = " << static_cast<long long>(numero) * fila << std::endl;
    }

    std::cout << std::endl << "Gracias por utilizar este programa :D" << std::endl;
    wait_key();
    return 0;
}
