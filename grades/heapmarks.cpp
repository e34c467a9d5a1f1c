// Grade list on the free store: the count, one whole grade per student, the list back.
#include "console.h"

#include <iostream>

// More students than any class has; keeps the block small.
const int maximo_alumnos = 100000;

int main()
{
    select_spanish_ctype();

    int alumnos = 0;
    for (;;) {
        std::cout << "Ingrese la cantidad de alumnos: ";
        std::cin >> alumnos;
        if (alumnos >= 0 && alumnos <= maximo_alumnos)
            break;
        std::cout << "La cantidad de alumnos debe ser de 0 a " << maximo_alumnos << "." << std::endl;
        if (!ready_to_ask_again())
            return 1;
    }
    clear_screen();

    // Value-initialised, so a grade whose read failed lists as 0.
    int* notas = new int[alumnos]();
    for (int k = 1; k <= alumnos; ++k) {
        std::cout << "Nota del alumno " << k << ": ";
        std::cin >> notas[k - 1];
    }
    std::cout << std::endl;
    for (int k = 1; k <= alumnos; ++k)
        std::cout << "Alumno " << k << ": " << notas[k - 1] << std::endl;
    delete[] notas;

    wait_key();
    return 0;
}
