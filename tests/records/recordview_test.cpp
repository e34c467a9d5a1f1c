#include "harness.h"

const Case cases[] = {
    {"fields_directly_then_through_pointer", "",
     "Imprimir valore de una estructura\n"
     "20\n"
     "30\n"
     "Lusko\n"
     "454.454\n"
     "1\n"
     "451.2\n"
     "\n"
     "Imprimir valores de una estructura con punteros (manera recomendada)\n"
     "20\n"
     "30\n"
     "Lusko\n"
     "454.454\n"
     "1\n"
     "451.2"},
};
RUN_CASES(cases);
