/*
 * Checks the wage program. It reads an employee count from 0 to 10000, each daily pay and a common
 * or leap year, then prints each employee's weekly, monthly and yearly pay, the best and worst
 * yearly pay, and a closing menu. The helpers in the unnamed namespace build each expected piece,
 * so a case is their concatenation in the order the program prints. A refused count or year kind
 * prints an error and restarts at the count.
 */
#include "harness.h"

#include <string>

namespace {

const std::string cuenta = "Número de empleados que va ingresar = \n";

// Pay prompt for employee k, counted from 1; all pay prompts for a count come before the year
// question.
std::string paga(int k)
{
    return "-Paga diaria del empleado N°" + std::to_string(k) + " = ";
}

const std::string tipo_anio = "\nEntrar en un año de común[1] o bisiesto[2]\nOpción = \n";
const std::string error_anio = "ERROR: Su selección debe estar en el margen del 1 al 2\n\n";

// One employee's block, with the amounts as the program prints them. For a daily pay of 10 it
// shows 50 for the week, 230 for a 31-day month, 220 for a 30-day month, and 200 for February in a
// common year or 210 in a leap year. The year is 7×230 + 4×220 + February, giving 2690 or 2700.
std::string empleado(int k, const std::string& semana, const std::string& mes_31,
                     const std::string& mes_30, const std::string& febrero, const std::string& anual)
{
    return "Empleado N°" + std::to_string(k) + ":\n" +
           "Paga semanal = " + semana + "\n" +
           "Paga mensual(Enero, Marzo, Mayo, Julio, Agosto, Octubre, Dicimebre) = " + mes_31 + "\n" +
           "Paga mensual(Abril, Junio, Septiembre, Noviembre) = " + mes_30 + "\n" +
           "Paga mensual(Febrero) = " + febrero + "\n" +
           "Paga Anual = " + anual + "\n\n";
}

// Best and worst yearly pay, each with the employee it belongs to. On a tie the earliest employee
// is named, so employees 3 and 4 at 21520 name employee 3.
std::string extremos(const std::string& mejor, int k_mejor, const std::string& peor, int k_peor)
{
    return "La mejor paga fue de " + mejor + " pertenciente al empleado N°" + std::to_string(k_mejor) +
           "\n" + "La peor paga fue de " + peor + " pertenciente al empleado N°" +
           std::to_string(k_peor) + "\n";
}

// Closing menu: 1 restarts from the count, any value above 2 prints the error and asks again, and
// other answers such as 2, 0 or -5 end with the farewell.
const std::string cierre = "\nVolver al menú = 1 // Salir del programa = 2\n\nElección = \n";
const std::string error_cierre = "ERROR: Margen de elección del 1 al 2. Vuelva a elegir\n";
const std::string adios = "Gracias por haber usado este programa :D";

}

// A daily pay of 4000 yields a year of 1076000, printed in six significant digits as 1.076e+006.
// When input runs out, the next refused answer prints its error and the program ends with status
// 1.
const Case cases[] = {
    {"two_employees_common_year", "2\n10\n12.5\n1\n2\n",
     cuenta + paga(1) + paga(2) + tipo_anio + empleado(1, "50", "230", "220", "200", "2690") +
         empleado(2, "62.5", "287.5", "275", "250", "3362.5") + extremos("3362.5", 2, "2690", 1) +
         cierre + adios},
    {"two_employees_leap_year", "2\n10\n12.5\n2\n0\n",
     cuenta + paga(1) + paga(2) + tipo_anio + empleado(1, "50", "230", "220", "210", "2700") +
         empleado(2, "62.5", "287.5", "275", "262.5", "3375") + extremos("3375", 2, "2700", 1) +
         cierre + adios},

    // Year kind 3 drops the entries and asks the count again.
    {"year_kind_3_starts_again_then_exponent_form", "1\n10\n3\n1\n4000\n1\n-5\n",
     cuenta + paga(1) + tipo_anio + error_anio + cuenta + paga(1) + tipo_anio +
         empleado(1, "20000", "92000", "88000", "80000", "1.076e+006") +
         extremos("1.076e+006", 1, "1.076e+006", 1) + cierre + adios},

    // Ties go to the first employee; zero and negative pays count like any other.
    {"ties_and_a_negative_worst", "5\n50\n-10\n80\n80\n-10\n1\n2\n",
     cuenta + paga(1) + paga(2) + paga(3) + paga(4) + paga(5) + tipo_anio +
         empleado(1, "250", "1150", "1100", "1000", "13450") +
         empleado(2, "-50", "-230", "-220", "-200", "-2690") +
         empleado(3, "400", "1840", "1760", "1600", "21520") +
         empleado(4, "400", "1840", "1760", "1600", "21520") +
         empleado(5, "-50", "-230", "-220", "-200", "-2690") + extremos("21520", 3, "-2690", 2) +
         cierre + adios},
    {"all_equal_name_employee_1", "3\n0\n0\n0\n2\n2\n",
     cuenta + paga(1) + paga(2) + paga(3) + tipo_anio + empleado(1, "0", "0", "0", "0", "0") +
         empleado(2, "0", "0", "0", "0", "0") + empleado(3, "0", "0", "0", "0", "0") +
         extremos("0", 1, "0", 1) + cierre + adios},

    // Above 2 is refused and asked again; 1 starts again from the count.
    {"closing_3_then_1_then_2", "1\n1000\n1\n3\n1\n1\n1\n2\n7\n2\n",
     cuenta + paga(1) + tipo_anio + empleado(1, "5000", "23000", "22000", "20000", "269000") +
         extremos("269000", 1, "269000", 1) + cierre + error_cierre + cierre + cuenta + paga(1) +
         tipo_anio + empleado(1, "5", "23", "22", "21", "270") + extremos("270", 1, "270", 1) +
         cierre + error_cierre + cierre + adios},

    // No employee: no block and nobody to name as best or worst.
    {"no_employee", "0\n1\n2\n", cuenta + tipo_anio + cierre + adios},

    // A count that cannot size the list is refused like a wrong year kind.
    {"negative_and_too_large_count", "-1\n10001\n1\n2\n1\n2\n",
     cuenta + "ERROR: El número de empleados debe estar en el margen del 0 al 10000\n\n" + cuenta +
         "ERROR: El número de empleados debe estar en el margen del 0 al 10000\n\n" + cuenta +
         paga(1) + tipo_anio + empleado(1, "10", "46", "44", "40", "538") +
         extremos("538", 1, "538", 1) + cierre + adios},

    // Text at the count stores 0 and fails every read up to the fresh start.
    {"text_at_count_recovered_at_fresh_start", "abc\n1\n7\n1\n2\n",
     cuenta + tipo_anio + error_anio + cuenta + paga(1) + tipo_anio +
         empleado(1, "35", "161", "154", "140", "1883") + extremos("1883", 1, "1883", 1) + cierre +
         adios},

    {"end_of_input_at_start", "", cuenta + tipo_anio + error_anio, 1},
    {"end_of_input_after_refused_closing", "0\n1\n3\n",
     cuenta + tipo_anio + cierre + error_cierre + cierre + error_cierre, 1},
};
RUN_CASES(cases);
