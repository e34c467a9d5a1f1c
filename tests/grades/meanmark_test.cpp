/*
 * Runs without input; the fixed grades 9, 7 and 8 give a mean of 24/3 = 8.
 */
#include "harness.h"

const Case cases[] = {
    {"fixed_grades_give_8", "",
     "Ejercicio de nota final media\n"
     "Las notas de Zevo en sus tres examenes son los siguientes resultados\n"
     "En el primer examen saco 9\n"
     "En el segundo examen saco 7\n"
     "En el tercer examen saco 8\n"
     "Sacar la nota final media de Zevo\n"
     "\n"
     "Zevo tiene una nota final de: 8.\n"},
};
RUN_CASES(cases);
