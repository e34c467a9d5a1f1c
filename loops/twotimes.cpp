// The table of 2 from 0 to an entered maximum, kept in a list and printed.
#include "console.h"

#include <iostream>
#include <vector>

// Far more rows than anyone reads; twice it still fits an int.
const int maximo_tabla = 100000;

int main()
{
    select_spanish_ctype();

    int maximo = 0;
    for (;;) {
        std::cout << "Ingrese un número máximo de su tabla del 2 = ";
        std::cin >> maximo;
        // -1 gives an empty table; below that the table would have no size at all.
        if (maximo >= -1 && maximo <= maximo_tabla)
            break;
        std::cout << "El número máximo debe ser de -1 a " << maximo_tabla << "." << std::endl;
        if (!ready_to_ask_again())
            return 1;
    }

    std::vector<int> tabla(maximo + 1, 0);
    for (int i = 0; i <= maximo; ++i)
        tabla[i] = 2 * i;

    std::cout << std::endl;
    std::cout << "Tabla del 2 hasta el " << maximo << std::endl;
    for (int j = 0; j <= maximo; ++j)
        std::cout << "2 * " << j << " = " << tabla[j] << std::endl;

    wait_key();
    return 0;
}
