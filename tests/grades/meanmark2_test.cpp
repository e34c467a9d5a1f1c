/*
 * Reads three grades and checks their mean, printed with six significant digits.
 */
#include "harness.h"

#define ASK                                                                                         \
    "Bienvenido al programa para calcular su nota final media, por favor ingrese los siguientes datos\n" \
    "Primera nota = Segunda nota = Tercera nota = \n"                                               \
    "El promedio de su nota final media es = "

// 7, 8 and 8 sum to 23, and 23/3 prints as 7.66667. Text for the second grade stops the later
// reads, so only the first 9 counts and 9/3 = 3.
const Case cases[] = {
    {"whole_mean", "9\n7\n8\n", ASK "8\n"},
    {"mean_7_66667", "7\n8\n8\n", ASK "7.66667\n"},
    {"mean_9_33333", "10\n9\n9\n", ASK "9.33333\n"},
    {"mean_below_one", "0\n0\n1\n", ASK "0.333333\n"},
    // In float the first sum already overflows.
    {"sum_in_float_overflows", "3e38\n3e38\n0\n", ASK "inf\n"},
    {"text_for_a_grade_counts_0", "9\nnueve\n9\n", ASK "3\n"},
};
RUN_CASES(cases);
