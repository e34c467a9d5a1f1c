/*
 * Runs without input and expects 2π·15 printed to six significant digits.
 */
#include "harness.h"

const Case cases[] = {
    {"length_in_float", "", "Una circunferencia de radio 15 tiene una longitud de 94.248.\n"},
};
RUN_CASES(cases);
