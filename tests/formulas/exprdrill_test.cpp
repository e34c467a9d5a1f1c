/*
 * Runs with no input and checks the fixed text of four equations with their shown results. The
 * first result is 1 because 2/4 in whole numbers is 0, plus 1.
 */
#include "harness.h"

const Case cases[] = {
    {"four_equations_in_whole_numbers", "",
     "Resolver la siguiente ecuacion: (a/b) + 1. Siendo que a = 2 y b = 4\n"
     "El resultado de la ecuacion (2/4) + 1 es: 1\n"
     "\n"
     "Resolver la siguiente ecuacion: (a+b)/(c+d). Siendo las incognitas numeros reales\n"
     "El resultado de la ecuacion (a+b)/(c+d) es: 0\n"
     "\n"
     "Resolver la siguiente ecuacion: a + (b/c) / d + (e+f). Con numeros naturales.\n"
     "El resultado de la ecuacion: a + (b/c) / d + (e+f), es: 3\n"
     "\n"
     "Resolver la siguiente ecuacion: a + (b / (c-d)). Con naturales mayores a 5.\n"
     "El resultado de la ecuacion: a + (b / (c-d)), es: 8\n"},
};
RUN_CASES(cases);
