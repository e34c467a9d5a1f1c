/*
 * Checks the even-or-odd program on an int read from standard input.
 */
#include "harness.h"

// As C++11 streams clamp on overflow, 99999999999 stores 2147483647, which is odd, and
// -99999999999 stores -2147483648, which is even. Text or empty input stores 0, which is even. The
// -3 case checks that a negative odd number still counts as odd.
const Case cases[] = {
    {"zero_even", "0\n", "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es par\n"},
    {"negative_even", "-4\n", "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es par\n"},
    {"smallest_int_even", "-2147483648\n",
     "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es par\n"},
    {"negative_odd", "-3\n", "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es impar\n"},
    {"seven_odd", "7\n", "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es impar\n"},
    {"largest_int_odd", "2147483647\n",
     "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es impar\n"},
    {"beyond_int_is_largest_int_odd", "99999999999\n",
     "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es impar\n"},
    {"below_int_is_smallest_int_even", "-99999999999\n",
     "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es par\n"},
    {"text_counts_as_0", "siete\n", "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es par\n"},
    {"end_of_input_counts_as_0", "", "Ingrese su numero para saber si es par o impar\nNumero = \nSu numero es par\n"},
};
RUN_CASES(cases);
