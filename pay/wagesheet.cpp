// Pay of each employee by week, month and year, in a common or a leap year.
#include "console.h"

#include <iostream>
#include <vector>

// Far more employees than anyone types in, and a list that stays small.
const int max_empleados = 10000;

int main()
{
    // Each round reads a fresh count and pay list; a rejected answer and a chosen return both come
    // back here.
    for (;;) {
        select_spanish_ctype();
        int empleados = 0;
        int anio = 0;
        int eleccion = 0;

        std::cout << "Número de empleados que va ingresar = ";
        std::cin >> empleados;
        std::cout << std::endl;
        // A count outside 0 to max_empleados restarts the round before any pay is read, unless
        // input has ended.
        if (empleados < 0 || empleados > max_empleados) {
            std::cout << "ERROR: El número de empleados debe estar en el margen del 0 al "
                      << max_empleados << std::endl
                      << std::endl;
            if (!ready_to_ask_again())
                return 1;
            continue;
        }

        // One daily pay per employee; employee k is at index k - 1.
        std::vector<double> diaria(empleados, 0.0);
        for (int k = 1; k <= empleados; k++) {
            std::cout << "-Paga diaria del empleado N°" << k << " = ";
            std::cin >> diaria[k - 1];
        }

        std::cout << std::endl;
        std::cout << "Entrar en un año de común[1] o bisiesto[2]" << std::endl;
        std::cout << "Opción = ";
        std::cin >> anio;
        std::cout << std::endl;
        // A year type other than 1 or 2 discards the pays already typed and starts the round
        // again.
        if (anio != 1 && anio != 2) {
            std::cout << "ERROR: Su selección debe estar en el margen del 1 al 2" << std::endl
                      << std::endl;
            if (!ready_to_ask_again())
                return 1;
            continue;
        }

        // Working days of each period; only February and the year change in a leap year.
        const double semana = 5.0;
        const double mes_31 = 23.0;
        const double mes_30 = 22.0;
        // Only these two depend on the year type: 1 gives the common-year counts, and 2 adds one
        // day to February and one to the year.
        const double febrero = anio == 1 ? 20.0 : 21.0;
        const double anual = anio == 1 ? 269.0 : 270.0;

        for (int k = 1; k <= empleados; k++) {
            double paga = diaria[k - 1];
            std::cout << "Empleado N°" << k << ":" << std::endl;
            // Each figure is the daily pay times the days of its period: a daily pay of 50 in a
            // common year gives 250 a week, 1150 and 1100 for the long and short months, 1000 for
            // February and 13450 for the year.
            std::cout << "Paga semanal = " << paga * semana << std::endl;
            std::cout << "Paga mensual(Enero, Marzo, Mayo, Julio, Agosto, Octubre, Dicimebre) = "
                      << paga * mes_31 << std::endl;
            std::cout << "Paga mensual(Abril, Junio, Septiembre, Noviembre) = " << paga * mes_30
                      << std::endl;
            std::cout << "Paga mensual(Febrero) = " << paga * febrero << std::endl;
            std::cout << "Paga Anual = " << paga * anual << std::endl;
            std::cout << std::endl;
        }

        // With no employee there is nobody to name as best or worst.
        if (empleados > 0) {
            double mejor = diaria[0];
            double peor = diaria[0];
            int empleado_mejor = 1;
            int empleado_peor = 1;
            // The strict comparisons keep the lowest employee number on a tie; starting both from
            // employee 1 means a single employee is both best and worst.
            for (int k = 1; k <= empleados; k++) {
                if (diaria[k - 1] > mejor) {
                    mejor = diaria[k - 1];
                    empleado_mejor = k;
                }
                if (diaria[k - 1] < peor) {
                    peor = diaria[k - 1];
                    empleado_peor = k;
                }
            }
            // Best and worst are chosen by daily pay but shown as yearly pay.
            std::cout << "La mejor paga fue de " << mejor * anual << " pertenciente al empleado N°"
                      << empleado_mejor << std::endl;
            std::cout << "La peor paga fue de " << peor * anual << " pertenciente al empleado N°"
                      << empleado_peor << std::endl;
        }

        for (;;) {
            std::cout << std::endl;
            std::cout << "Volver al menú = 1 // Salir del programa = 2" << std::endl << std::endl;
            std::cout << "Elección = ";
            std::cin >> eleccion;
            std::cout << std::endl;
            // Any number up to 2 ends the question; only 1 starts another round, and every other
            // accepted answer ends the program.
            if (eleccion <= 2)
                break;
            std::cout << "ERROR: Margen de elección del 1 al 2. Vuelva a elegir" << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }
        if (eleccion == 1) {
            if (!ready_to_ask_again())
                return 1;
            continue;
        }

        std::cout << "Gracias por haber usado este programa :D";
        return 0;
    }
}
