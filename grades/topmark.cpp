// Best grade of a list: the count, one grade per student (negative ones refused),
// the sum and the student with the best grade, then start again or leave.
#include "console.h"

#include <iostream>
#include <vector>

// More students than any class has; keeps the grade list small.
const int maximo_alumnos = 100000;

int main()
{
    for (;;) {
        select_spanish_ctype();

        int alumnos = 0;
        for (;;) {
            std::cout << "Ingrese la cantidad de alumnos a ingresar: ";
            std::cin >> alumnos;
            if (alumnos >= 0 && alumnos <= maximo_alumnos)
                break;
            std::cout << "Cantidad no disponible, debe ser de 0 a " << maximo_alumnos
                      << ". Vuelve a ingresar." << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }

        std::vector<double> notas(alumnos, 0.0);
        double suma = 0.0;
        double mejor = 0.0;
        int mejor_alumno = 0;

        for (int k = 1; k <= alumnos; ++k) {
            for (;;) {
                std::cout << "ALUMNO N°" << k << std::endl;
                std::cout << "Calificación: ";
                std::cin >> notas[k - 1];
                std::cout << std::endl;
                if (notas[k - 1] >= 0.0)
                    break;
                // A negative grade is refused without a word: the same student again.
                if (!ready_to_ask_again())
                    return 1;
            }
            suma = suma + notas[k - 1];
            // Strictly greater: on a tie the earlier student keeps the place.
            if (notas[k - 1] > mejor) {
                mejor = notas[k - 1];
                mejor_alumno = k;
            }
        }

        std::cout << "Total de alumnos: " << alumnos << std::endl;
        std::cout << "Notas sumadas: " << suma << std::endl;
        std::cout << "El alumno N°" << mejor_alumno << " tiene la mejor calificación con: " << mejor;

        int opcion = 0;
        for (;;) {
            std::cout << "\n\nRestar[1] // Exit[2]\nOpción: ";
            std::cin >> opcion;
            if (opcion == 1 || opcion == 2)
                break;
            std::cout << "Opción no disponible. Vuelve a ingresar.";
            if (!ready_to_ask_again())
                return 1;
        }
        if (opcion == 2)
            return 0;
        // The answer 1 clears the screen even when nothing follows it.
        clear_screen();
        if (!ready_to_ask_again())
            return 1;
    }
}
