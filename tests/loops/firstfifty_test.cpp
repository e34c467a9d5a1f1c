/*
 * Checks the fixed, input-free output: 1 to 50 on one line, then 1275 twice, which is 50 times 51
 * divided by 2.
 */
#include "harness.h"

const Case cases[] = {
    {"numbers_sum_and_check", "",
     "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 \n"
     "\n"
     "-La suma de los número del 1 al 50 es de = 1275.\n"
     "\n"
     "-Comprobación = 1275.\n"},
};
RUN_CASES(cases);
