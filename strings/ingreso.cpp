// A name read as one line and shown back.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();
    char nombre[15] = {};

    std::cout << "Ingrese su nombre: ";
    read_line(nombre, 15);
    std::cout << std::endl;
    std::cout << "Nombre: " << nombre;
    wait_key();
    return 0;
}
