// Grade statistics of a class of 20 to 30 students, with extra points for the low grades.
#include "console.h"

#include <iostream>
#include <vector>

// Asks for the student count until it lies within 20 to 30.
// False when input has ended before a count was taken.
bool pedir_estudiantes(int& estudiantes)
{
    // Asks until the count lies in 20 to 30: 19 gets the below-20 message, 31 the above-30 one,
    // and 25 returns true.
    for (;;) {
        std::cout << "Ingrese el número de estudiantes que va calificar sus notas" << std::endl;
        std::cout << "Número de estudiantes(20 a 30) = ";
        std::cin >> estudiantes;
        if (estudiantes < 20)
            std::cout << std::endl
                      << "*El número de estudiantes es menor a 20. Vuelve a ingresar." << std::endl;
        else if (estudiantes > 30)
            std::cout << std::endl
                      << "*El número de estudiantes es mayor a 30. Vuelve a ingresar." << std::endl;
        else
            return true;
        // A false answer here makes main end with status 1.
        if (!ready_to_ask_again())
            return false;
    }
}

// Both numbered questions: only an answer above 2 is refused, so 0 and negatives act as 1.
// False when input has ended where the question would be asked again or, on 2, where
// the pass would start again.
bool elegir(const char* pregunta, bool salto_inicial, int& opcion)
{
    for (;;) {
        // salto_inicial only adds a blank line before each asking, the first and every repeat.
        if (salto_inicial)
            std::cout << std::endl;
        std::cout << pregunta << std::endl;
        std::cout << "Opción = ";
        std::cin >> opcion;
        // On 2 the result of ready_to_ask_again is returned; when that is true, main sees opcion 2
        // and restarts its whole pass.
        if (opcion == 2)
            return ready_to_ask_again();
        if (opcion < 2)
            return true;
        std::cout << std::endl << "ERROR: Plazo del 1 al 2 para elegir. Vuelve a elegir" << std::endl;
        if (!ready_to_ask_again())
            return false;
    }
}

int main()
{
    // Every pass declares its state anew, so a restart from either question drops the grades and
    // begins again at the student count, with the sums at 0.
    for (;;) {
        select_spanish_ctype();
        int estudiantes = 0;
        int opcion = 0;
        char respuesta = 's';
        double extra = 0.0;
        double suma = 0.0;

        if (!pedir_estudiantes(estudiantes))
            return 1;

        // The count is 20 to 30 here, so notas[0] exists for the best and worst search below.
        std::vector<double> notas(estudiantes, 0.0);
        // copia is written and read only for grades of 6 or less; its other entries stay 0 and are
        // never shown.
        std::vector<double> copia(estudiantes, 0.0);

        std::cout << std::endl << "Ingrese notas de sus " << estudiantes << " alumnos" << std::endl;
        for (int k = 1; k <= estudiantes; k++) {
            std::cout << "Ingrese nota del alumno N°" << k << " = ";
            std::cin >> notas[k - 1];
        }

        if (!elegir("Desea continuar con el programa[1] o volver a ingresar las notas de sus alumnos[2]",
                    true, opcion))
            return 1;
        // 2 throws the entered grades away and asks for the count again.
        if (opcion == 2)
            continue;

        for (int k = 1; k <= estudiantes; k++)
            suma = suma + notas[k - 1];
        // estudiantes is at least 20, so the division is never by zero; for example, 20 grades
        // summing 140 give 7.
        double promedio = suma / static_cast<double>(estudiantes);

        // On equal grades the earliest student keeps the place.
        double mejor = notas[0];
        double peor = notas[0];
        int alumno_mejor = 1;
        int alumno_peor = 1;
        for (int k = 1; k <= estudiantes; k++) {
            if (notas[k - 1] > mejor) {
                mejor = notas[k - 1];
                alumno_mejor = k;
            }
            if (notas[k - 1] < peor) {
                peor = notas[k - 1];
                alumno_peor = k;
            }
        }

        std::cout << std::endl;
        std::cout << "-La suma de todas las calificaciones es de = " << suma << std::endl;
        std::cout << "-El promedio del salón es de = " << promedio << std::endl;
        std::cout << "-La mejor calificación fue de " << mejor << " y pertenece al alumno N°"
                  << alumno_mejor << std::endl;
        std::cout << "-La peor calificación fue de " << peor << " y pertenece al alumno N°"
                  << alumno_peor << std::endl;

        // The band is one point either way with both ends included, and the upper end is printed
        // first: an average of 7 prints [8,6] and lists grades 6, 7.5 and 8.
        double superior = promedio + 1.0;
        double inferior = promedio - 1.0;
        std::cout << "-Alumnos que se encuntran dentro del promedio [" << superior << "," << inferior
                  << "] entre las notas de todos:" << std::endl;
        for (int k = 1; k <= estudiantes; k++)
            if (notas[k - 1] <= superior && notas[k - 1] >= inferior)
                std::cout << "Alumno N°" << k << " = " << notas[k - 1] << std::endl;

        std::cout << std::endl
                  << "-Los alumnos con una nota menor o igual a 6, son los siguientes:" << std::endl
                  << std::endl;
        // A grade of exactly 6.0 counts as low.
        for (int k = 1; k <= estudiantes; k++)
            if (notas[k - 1] <= 6.0) {
                copia[k - 1] = notas[k - 1];
                std::cout << "Alumno N°" << k << " saco una nota de = " << copia[k - 1] << std::endl;
            }

        std::cout << std::endl << "¿Desea añadirles un punto extra? (Si[s]/No[n]) = ";
        std::cin >> respuesta;
        std::cout << std::endl;

        // s or S asks for the extra points and n or N skips them; any other character ends the
        // program with status 0 and no farewell.
        bool con_extra = respuesta == 's' || respuesta == 'S';
        if (!con_extra && respuesta != 'n' && respuesta != 'N')
            return 0;

        if (con_extra) {
            std::cout << "¿Que puntaje extra desea añadirle a todos? : ";
            std::cin >> extra;
            std::cout << std::endl;
            // The extra is only shown, not stored, so notas keeps the original, and each low grade
            // prints its own header; for example, 5.5 with an extra of 1 shows 6.5.
            for (int k = 1; k <= estudiantes; k++)
                if (notas[k - 1] <= 6.0) {
                    copia[k - 1] = notas[k - 1];
                    double renovada = copia[k - 1] + extra;
                    std::cout << "   Alumno   //   Nota Original  // Nota renovada  " << std::endl;
                    std::cout << "    N°" << k << "              " << copia[k - 1]
                              << "                 " << renovada << std::endl;
                    std::cout << "--------------------------------------------------" << std::endl;
                }
        }

        // Here 1 means leave and 2 means start over; the leading blank line appears only when the
        // extra was asked.
        if (!elegir("Desea salir del programa [1] o volver a calcular las notas de sus alumnos[2]",
                    con_extra, opcion))
            return 1;
        if (opcion == 2)
            continue;

        // Printed without a line end; the program returns 0 right after.
        std::cout << std::endl << "Gracias por usar este programa :D";
        return 0;
    }
}
