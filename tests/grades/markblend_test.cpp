/*
 * Runs without input and expects the fixed text with a final grade of 10.
 */
#include "harness.h"

const Case cases[] = {
    {"fixed_grades_give_10", "",
     "La nota final de un estudiante que puede sacar maximo como 10\n"
     "En la nota de practicas saco el 30% del total, en la teorica saco un 60%\n"
     "y en la de participacion saco el 10%. Calcula la nota final.\n"
     "\n"
     "La nota del estudiante es: 10.\n"},
};
RUN_CASES(cases);
