/*
 * Checks the raise program. It reads a salary and a category from 1 to 4, then prints the salary
 * and the salary raised by 15, 10, 8 or 7 percent. Any other category, an unreadable salary or
 * missing input prints only the menu.
 */
#include "harness.h"

// Everything up to and including the line end after the category answer.
const std::string menu =
    "Bienvenido al programa de calcular el aumento de su sueldo. Por favor, llene la siguiente información\n"
    "-Sueldo = \n"
    "Seleccione a que cotegoria pertenece el aumento de su sueldo\n"
    "\n"
    "El aumento del 15% = Categoria 1\n"
    "El aumento del 10% = Categoria 2\n"
    "El aumento del 08% = Categoria 3\n"
    "El aumento del 07% = Categoria 4\n"
    "\n"
    "Categoria = \n";

// Results show six significant digits: 1234.5 times 1.15 is 1419.675, printed as 1419.67. A
// negative salary is raised like any other, so -1000 gives -1100.
const Case cases[] = {
    {"category_1_rounds_to_six_digits", "1234.5\n1\n",
     menu + "Su sueldo es de = 1234.5\nSu aumento del 15% es de = 1419.67\n"},
    {"category_2", "1234.5\n2\n",
     menu + "Su sueldo es de = 1234.5\nSu aumento del 10% es de = 1357.95\n"},
    {"category_3", "1234.5\n3\n",
     menu + "Su sueldo es de = 1234.5\nSu aumento del 8% es de = 1333.26\n"},
    {"category_4", "1234.5\n4\n",
     menu + "Su sueldo es de = 1234.5\nSu aumento del 7% es de = 1320.91\n"},
    {"whole_salary_category_3", "1000\n3\n",
     menu + "Su sueldo es de = 1000\nSu aumento del 8% es de = 1080\n"},
    {"half_result_category_1", "450\n1\n",
     menu + "Su sueldo es de = 450\nSu aumento del 15% es de = 517.5\n"},
    {"salary_zero", "0\n4\n",
     menu + "Su sueldo es de = 0\nSu aumento del 7% es de = 0\n"},
    {"negative_salary_taken_as_entered", "-1000\n2\n",
     menu + "Su sueldo es de = -1000\nSu aumento del 10% es de = -1100\n"},
    {"category_0_ends_silently", "1000\n0\n", menu},
    {"category_5_ends_silently", "1000\n5\n", menu},
    {"text_for_salary_leaves_no_category", "mil\n1\n", menu},
    {"end_of_input", "", menu},
};
RUN_CASES(cases);
