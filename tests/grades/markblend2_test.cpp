/*
 * Reads three grades weighted 30%, 60% and 10% and checks the final grade printed with six
 * significant digits.
 */
#include "harness.h"

#define ASK                                                                    \
    "Las notas a continuación se darán primero en el 30% del total\n"          \
    "la segunda del 60% y la tercera del 10%, para poder sacar su nota final\n" \
    "\n"                                                                       \
    "Ingrese su primera nota = Ingrese su segunda nota = Ingrese su tercera nota = \n"

// 8·0.3 + 9·0.6 + 10·0.1 = 2.4 + 5.4 + 1 = 8.8, and 7, 5, 9 give 2.1 + 3 + 0.9 = 6. With no input
// every grade is 0.
const Case cases[] = {
    {"weights_30_60_10", "8\n9\n10\n", ASK "Su nota final es = 8.8.\n"},
    {"all_tens", "10\n10\n10\n", ASK "Su nota final es = 10.\n"},
    {"sum_rounds_to_whole", "7\n5\n9\n", ASK "Su nota final es = 6.\n"},
    {"grades_not_tested", "-10\n100\n0.5\n", ASK "Su nota final es = 57.05.\n"},
    // Text stores 0 and the third grade is then not read.
    {"text_for_a_grade_counts_0", "8\nocho\n10\n", ASK "Su nota final es = 2.4.\n"},
    {"no_input", "", ASK "Su nota final es = 0.\n"},
};
RUN_CASES(cases);
