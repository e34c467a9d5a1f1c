// A student record filled from the keyboard and printed from a copy of it.
#include "console.h"

#include <iostream>
#include <limits>

struct alumnos {
    char nombre[20];
    int materias;
};

alumnos pedir = {"", 0};

void entrada()
{
    std::cout << "Nombre: ";
    std::cin.getline(pedir.nombre, 20);
    // A name too long keeps its first 19 characters; the rest of the line is
    // dropped so that the subjects are read as typed.
    if (std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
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
