#include "harness.h"

#define ASK                                                                   \
    "Con este programa podras saber tu nota final, teniendo en cuenta\n"      \
    "el porcentaje que equivale tu nota, y tu notas.\n"                       \
    "\n"                                                                      \
    "Ingrese sus tres notas\n"                                                \
    "Nota uno = Nota dos = Nota tres = \n"                                    \
    "Ingrese el porcentaje que equivale sus tres notas\n"                     \
    "Porcentaje uno = Porcentaje dos = Porcentaje tres = \n"                  \
    "El promedio de sus tres notas es = "

const Case cases[] = {
    {"percentages_30_60_10", "8\n9\n10\n30\n60\n10\n", ASK "8.8\n"},
    {"fractional_grades", "7.5\n8.25\n9\n20\n30\n50\n", ASK "8.475\n"},
    {"percentages_need_not_add_to_100", "10\n10\n10\n100\n100\n100\n", ASK "30\n"},
    {"negative_percentage_used_as_entered", "10\n10\n10\n-50\n100\n0\n", ASK "5\n"},
    // The sum is worked in double and only then kept as a float.
    {"sum_past_float_range_is_inf", "3e38\n0\n0\n200\n0\n0\n", ASK "inf\n"},
    // A term past the float range still adds up in double to a float value.
    {"terms_summed_in_double", "3e38\n3e38\n0\n200\n-100\n0\n", ASK "3e+038\n"},
    {"text_for_a_percentage_counts_0", "8\n9\n10\n30\nx\n10\n", ASK "2.4\n"},
    {"no_input", "", ASK "0\n"},
};
RUN_CASES(cases);
