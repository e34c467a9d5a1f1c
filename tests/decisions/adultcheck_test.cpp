/*
 * Checks the age program: 18 or more is an adult, anything lower a minor.
 */
#include "harness.h"

// As C++11 streams do, an int read that overflows stores the nearest int limit, and one that meets
// text or end of input stores 0. So 99999999999 is an adult, while -99999999999, veinte and empty
// input are minors.
const Case cases[] = {
    {"age_18_adult", "18\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs mayor de edad\n"},
    {"age_17_minor", "17\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs menor de edad\n"},
    {"age_0_minor", "0\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs menor de edad\n"},
    {"negative_age_minor", "-5\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs menor de edad\n"},
    {"beyond_int_is_largest_int_adult", "99999999999\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs mayor de edad\n"},
    {"below_int_is_smallest_int_minor", "-99999999999\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs menor de edad\n"},
    {"text_counts_as_0", "veinte\n",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs menor de edad\n"},
    {"end_of_input_counts_as_0", "",
     "Ingrese su edad para saber si es mayor o menor de edad\nEdad = \nEs menor de edad\n"},
};
RUN_CASES(cases);
