#include <iostream>

#include "console.h"

struct numeros {
    double primero;
    double segundo;
};

int main()
{
    select_spanish_ctype();

    // Zero until read, so a number that could not be read adds nothing.
    numeros n = {};
    double suma = 0;

    std::cout << "Ingrese el primer numero: ";
    std::cin >> n.primero;
    std::cout << "Ingrese el segundo numero: ";
    std::cin >> n.segundo;

    suma = n.primero + n.segundo;
    std::cout << "\nResultado: " << suma;

    wait_key();
    return 0;
}
