// A surname in lower case and then in upper case, converted in place.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();
    char nombre[10] = "Terranoz";

    to_lower(nombre);
    std::cout << "Cadena 'nombre' en minúsculas: " << nombre << std::endl;
    to_upper(nombre);
    std::cout << std::endl;
    std::cout << "Cadena 'nombre' en mayúsculas: " << nombre;
    wait_key();
    return 0;
}
