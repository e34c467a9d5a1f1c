/*
 * Checks the prime test on one integer. Values below 0 get the negative message, 0 and 1 the
 * positive-but-not-prime one, and from 2 up the answer depends on finding a divisor. Text reads as
 * 0 and a value beyond int range as 2147483647, which is prime, so both reach ordinary branches.
 */
#include "harness.h"

const std::string asked = "Por favor ingresa un número, para saber si es primo o no.\nNúmero = \n";

// 2147117569 is 46337 times 46337, a square near the top of int range, and 2147483646 is even;
// both must be reported not prime.
const Case cases[] = {
    {"two_is_prime", "2\n", asked + "-El número es primo\n"},
    {"three_is_prime", "3\n", asked + "-El número es primo\n"},
    {"ninety_seven_is_prime", "97\n", asked + "-El número es primo\n"},
    {"four_is_not_prime", "4\n", asked + "-El número es positivo, y no es primo\n"},
    {"square_of_a_prime_is_not_prime", "49\n", asked + "-El número es positivo, y no es primo\n"},
    {"hundred_is_not_prime", "100\n", asked + "-El número es positivo, y no es primo\n"},
    {"zero_has_no_divisor", "0\n", asked + "-El número es positivo, y no es primo\n"},
    {"one_has_one_divisor", "1\n", asked + "-El número es positivo, y no es primo\n"},
    {"minus_seven_is_negative", "-7\n", asked + "-El número es negativo, no puede ser primo\n"},
    {"minus_two_is_negative", "-2\n", asked + "-El número es negativo, no puede ser primo\n"},
    {"smallest_int_is_negative", "-2147483648\n", asked + "-El número es negativo, no puede ser primo\n"},
    // The two largest ints answer well inside the harness time limit.
    {"largest_int_is_prime", "2147483647\n", asked + "-El número es primo\n"},
    {"largest_int_minus_one_is_not_prime", "2147483646\n", asked + "-El número es positivo, y no es primo\n"},
    {"square_of_the_prime_46337", "2147117569\n", asked + "-El número es positivo, y no es primo\n"},
    {"text_counts_as_zero", "abc\n", asked + "-El número es positivo, y no es primo\n"},
    {"too_big_counts_as_largest_int", "99999999999\n", asked + "-El número es primo\n"},
};
RUN_CASES(cases);
