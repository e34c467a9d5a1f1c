// A student record filled from the keyboard and printed from a copy of it.
#include "console.h"

#include <iostream>

struct alumnos {
    char nombre[20];
    int materias;
};

alumnos pedir = {"", 0};

void entrada()
{
    std::cout << "Nombre: ";
    read_line(pedir.nombre, 20);
    std::cout << "Materias: ";
    std::cin >> pedir.materias;
}

void salida(alumnos alumno)
{
    std::cout << alumno.nombre << std::endl;
    std::cout << alumno.materias;
}

int main()
{
    select_spanish_ctype();
    entrada();
    std::cout << std::endl;
    salida(pedir);
    wait_key();
    return 0;
}
