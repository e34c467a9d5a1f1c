/*
 * Runs with no input and expects seven numbered exercises, each a result line followed by a blank
 * line, except the last, whose line end closes the output.
 */
#include "harness.h"

const Case cases[] = {
    {"seven_exercises", "",
     "Ejercicio N1\n"
     "El resultado de esta suma es 60.\n"
     "\n"
     "Ejercicio N2\n"
     "El resultado de esta operacion es 1225.\n"
     "\n"
     "Ejercicio N3\n"
     "El resultado de esta mutiplicacion es 350.\n"
     "\n"
     "Ejercicio N4\n"
     "El resultado de esta division es 3.\n"
     "\n"
     "Ejercicio N5\n"
     "El resultado de esta operacion es 3.\n"
     "\n"
     "Ejercicio N6\n"
     "El resultado de esta operacion es 4385.\n"
     "\n"
     "Ejercicio N7\n"
     "El resultado de esta suma es 10.\n"},
};
RUN_CASES(cases);
