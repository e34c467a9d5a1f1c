/*
 * Checks the count-then-sort dialogue. The count must be from 0 to 10000, the element prompts
 * share one line, and the list is printed both as entered and in ascending order, in brackets with
 * ", " between items. Output is compared whole, and a separate terminal test covers the key wait
 * at the end.
 */
#include "harness.h"

// In 5, 3, 8, 1, 3 both 3s survive the sort. Text at an element makes that element 0 and stops
// later reads, so 4, abc, 9 shows as [4, 0, 0] and sorts to [0, 0, 4]. A refused count drops the
// rest of its line and is asked again. The last row runs out of input at the second ask, so its
// refusal shows twice.
const Case cases[] = {
    {"worked_pass_with_a_tie", "5\n5\n3\n8\n1\n3\n",
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "N°1: N°2: N°3: N°4: N°5: \n"
     "Numeros ingresado: [5, 3, 8, 1, 3]\n"
     "Numeros ordenados: [1, 3, 3, 5, 8]"},
    {"empty_list_keeps_heading_and_brackets", "0\n",
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "\n"
     "Numeros ingresado: []\n"
     "Numeros ordenados: []"},
    {"one_element_has_no_separator", "1\n-7\n",
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "N°1: \n"
     "Numeros ingresado: [-7]\n"
     "Numeros ordenados: [-7]"},
    {"reverse_order_with_negatives_and_duplicates", "6\n9\n7\n0\n-2\n-2\n-10\n",
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "N°1: N°2: N°3: N°4: N°5: N°6: \n"
     "Numeros ingresado: [9, 7, 0, -2, -2, -10]\n"
     "Numeros ordenados: [-10, -2, -2, 0, 7, 9]"},
    {"already_sorted_with_int_limits", "3\n-2147483648\n0\n2147483647\n",
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "N°1: N°2: N°3: \n"
     "Numeros ingresado: [-2147483648, 0, 2147483647]\n"
     "Numeros ordenados: [-2147483648, 0, 2147483647]"},
    {"text_at_an_element_leaves_the_rest_at_zero", "3\n4\nabc\n9\n",
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "N°1: N°2: N°3: \n"
     "Numeros ingresado: [4, 0, 0]\n"
     "Numeros ordenados: [0, 0, 4]"},
    {"negative_too_big_and_out_of_range_counts_asked_again", "-1\n10001\n99999999999 x\n2\n2\n1\n",
     "Ingrese la cantidad de números que va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese la cantidad de números que va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese la cantidad de números que va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese la cantidad de números que va ingresar: \n"
     "Numeros a ingresar\n"
     "N°1: N°2: \n"
     "Numeros ingresado: [2, 1]\n"
     "Numeros ordenados: [1, 2]"},
    {"end_of_input_when_count_asked_again", "-3\n",
     "Ingrese la cantidad de números que va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese la cantidad de números que va ingresar: Solo puede ingresar de 0 a 10000 números\n", 1},
};
RUN_CASES(cases);

// Runs the program on a pseudo-terminal. After the sorted list it must enter raw mode, and a
// single key must end it with status 0.
TEST(KeyWait, AfterTheSortedList)
{
    PtySession pty(PROGRAM);
    pty.type("2\n2\n1\n");
    ASSERT_TRUE(pty.wait_for("Numeros ordenados: [1, 2]"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
