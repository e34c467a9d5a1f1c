/*
 * Feeds answers for four fraction equations and checks each prompt block and result line. The
 * prompts run together on one line because typed answers are not part of the output. The
 * held-value cases show that a variable keeps whatever an earlier equation stored in it, and one
 * that was never given a value shows 0. Results print with six significant digits, so 1/3 + 1
 * shows 1.33333 and 1234567 shows 1.23457e+006.
 */
#include "harness.h"

// What each equation shows before its result line, with the answers typed
// on the prompts' line.
#define ASK_1                                                                           \
    "Ejercicio N-1\n"                                                                   \
    "A continuacion se presentara la resolucion de la ecuacion: (a/b) + 1.\n"           \
    "Ingrese datos para cuando valga a = Ingrese datos para cuando valga b = \n"
// Equation 2 reads a to d, so in the held-value cases its a and b still show the values from
// equation 1 while c and d show 0.
#define ASK_2                                                                           \
    "Ejercicio N-2\n"                                                                   \
    "A continuacion se presentara la resolucion de la ecuacion: (a+b)/(c+d).\n"         \
    "Ingrese datos para cuando valga a = Ingrese datos para cuando valga b = "          \
    "Ingrese datos para cuando valga c = Ingrese datos para cuando valga d = \n"
// Equation 3 takes all six values; in the first case (12 + 9/3) / (3 + 4/2) = 15/5 = 3.
#define ASK_3                                                                           \
    "Ejercicio N-3\n"                                                                   \
    "A continuacion se presentara la resolucion de la ecuacion: (a + (b/c)) / (d + (e/f)).\n" \
    "Ingrese datos para cuando valga a = Ingrese datos para cuando valga b = "          \
    "Ingrese datos para cuando valga c = Ingrese datos para cuando valga d = "          \
    "Ingrese datos para cuando valga e = Ingrese datos para cuando valga f = \n"
// Equation 4 divides by c-d, so equal c and d, as in 2 and 2, give inf rather than stopping the
// run.
#define ASK_4                                                                           \
    "Ejercicio N-4\n"                                                                   \
    "A continuacion se presentara la resolucion de la ecuacion: a + (b / (c-d)).\n"     \
    "Ingrese datos para cuando valga a = Ingrese datos para cuando valga b = "          \
    "Ingrese datos para cuando valga c = Ingrese datos para cuando valga d = \n"

// Division by zero gives inf, -inf or nan in the printed result, and the run goes on to the next
// equation. In the first case (10+15)/(36+4) = 25/40 = 0.625.
const Case cases[] = {
    {"values_of_the_whole_number_drill_keep_fractions",
     "2\n4\n10\n15\n36\n4\n12\n9\n3\n3\n4\n2\n6\n10\n15\n10\n",
     ASK_1 "El resultado de la ecuacion (2/4) + 1, es: 1.5\n\n"
     ASK_2 "El resultado de la ecuacion (10+15)/(36+4) es:0.625\n\n"
     ASK_3 "El resultado de la ecuacion (12+ (9/3)) / (3+ (4/2)) es:3\n\n"
     ASK_4 "El resultado de la ecuacion 6+ (10 /(15-10)) es:8\n\n"},
    {"fractions_and_a_negative_result",
     "1\n3\n1\n2\n3\n4\n1\n2\n3\n4\n5\n6\n1\n2\n3\n4\n",
     ASK_1 "El resultado de la ecuacion (1/3) + 1, es: 1.33333\n\n"
     ASK_2 "El resultado de la ecuacion (1+2)/(3+4) es:0.428571\n\n"
     ASK_3 "El resultado de la ecuacion (1+ (2/3)) / (4+ (5/6)) es:0.344828\n\n"
     ASK_4 "El resultado de la ecuacion 1+ (2 /(3-4)) es:-1\n\n"},
    {"zero_divisors_accepted",
     "1\n0\n0\n0\n0\n0\n1\n-1\n0\n1\n1\n1\n1\n1\n2\n2\n",
     ASK_1 "El resultado de la ecuacion (1/0) + 1, es: inf\n\n"
     ASK_2 "El resultado de la ecuacion (0+0)/(0+0) es:nan\n\n"
     ASK_3 "El resultado de la ecuacion (1+ (-1/0)) / (1+ (1/1)) es:-inf\n\n"
     ASK_4 "El resultado de la ecuacion 1+ (1 /(2-2)) es:inf\n\n"},
    // Once input ends, every later read keeps the value held.
    {"entered_reals_echoed_then_held_at_end_of_input", "2.50\n1234567\n",
     ASK_1 "El resultado de la ecuacion (2.5/1.23457e+006) + 1, es: 1\n\n"
     ASK_2 "El resultado de la ecuacion (2.5+1.23457e+006)/(0+0) es:inf\n\n"
     ASK_3 "El resultado de la ecuacion (2.5+ (1.23457e+006/0)) / (0+ (0/0)) es:nan\n\n"
     ASK_4 "El resultado de la ecuacion 2.5+ (1.23457e+006 /(0-0)) es:inf\n\n"},
    // 1e39 fits a double but not a float; the text stores 0 and fails the rest.
    {"result_past_float_range_and_text_for_a_number", "1e39\n1\nnada\n5\n",
     ASK_1 "El resultado de la ecuacion (1e+039/1) + 1, es: inf\n\n"
     ASK_2 "El resultado de la ecuacion (0+1)/(0+0) es:inf\n\n"
     ASK_3 "El resultado de la ecuacion (0+ (1/0)) / (0+ (0/0)) es:nan\n\n"
     ASK_4 "El resultado de la ecuacion 0+ (1 /(0-0)) es:inf\n\n"},
};
RUN_CASES(cases);
