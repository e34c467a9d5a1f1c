/*
 * Checks the table that multiplies a list of real numbers by one whole multiplier. A count from 0
 * to 100000 comes first, then the numbers, then the multiplier, then one line per number with its
 * product. Products print in six significant digits, so 123456 times 10 shows as 1.23456e+006,
 * with a three-digit exponent.
 */
#include "harness.h"

// The multiplier keeps only its whole part, so 2.5 multiplies by 2. Text for the count reads as 0,
// an accepted count, and the multiplier read then fails too, giving 0. A count of 0 still asks for
// the multiplier. A refused count is asked again, and the last row runs out of input at that
// second ask.
const Case cases[] = {
    {"three_reals_times_4", "3\n1.5\n-2\n0.1\n4\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "Ingrese el número N°1 = Ingrese el número N°2 = Ingrese el número N°3 = \n"
     "Ingrese el número por el que desea multiplicar a cada número\n"
     "Multiplo = \n"
     "Tabla de N números por 4\n"
     "1.5 * 4 = 6\n-2 * 4 = -8\n0.1 * 4 = 0.4\n"},
    {"product_in_exponent_form", "1\n123456\n10\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "Ingrese el número N°1 = \n"
     "Ingrese el número por el que desea multiplicar a cada número\n"
     "Multiplo = \n"
     "Tabla de N números por 10\n"
     "123456 * 10 = 1.23456e+006\n"},
    {"multiplier_keeps_whole_part", "1\n3\n2.5\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "Ingrese el número N°1 = \n"
     "Ingrese el número por el que desea multiplicar a cada número\n"
     "Multiplo = \n"
     "Tabla de N números por 2\n"
     "3 * 2 = 6\n"},
    {"zero_count_still_asks_multiplier", "0\n4\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "\n"
     "Ingrese el número por el que desea multiplicar a cada número\n"
     "Multiplo = \n"
     "Tabla de N números por 4\n"},
    {"text_count_gives_multiplier_0", "abc\n4\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "\n"
     "Ingrese el número por el que desea multiplicar a cada número\n"
     "Multiplo = \n"
     "Tabla de N números por 0\n"},
    {"negative_and_too_big_counts_refused", "-1\n100001\n1\n2\n3\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "La cantidad debe ser de 0 a 100000 números.\n"
     "Ingrese la cantidad de números que va ingresar = \n"
     "La cantidad debe ser de 0 a 100000 números.\n"
     "Ingrese la cantidad de números que va ingresar = \n"
     "Ingrese el número N°1 = \n"
     "Ingrese el número por el que desea multiplicar a cada número\n"
     "Multiplo = \n"
     "Tabla de N números por 3\n"
     "2 * 3 = 6\n"},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_count", "-7\n",
     "Ingrese la cantidad de números que va ingresar = \n"
     "La cantidad debe ser de 0 a 100000 números.\n"
     "Ingrese la cantidad de números que va ingresar = \n"
     "La cantidad debe ser de 0 a 100000 números.\n", 1},
};
RUN_CASES(cases);

// On a terminal, the program exits with status 0 right after the last product, with no key wait.
TEST(Terminal, EndsWithoutWaitingForAKey)
{
    PtySession pty(PROGRAM);
    pty.type("1\n3\n2\n");
    EXPECT_EQ(pty.wait_exit(), 0);
    EXPECT_NE(pty.output().find("3 * 2 = 6\r\n"), std::string::npos);
}
