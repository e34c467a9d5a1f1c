/*
 * Reads a count from 0 to 10000 and that many integers, each prompted by " -". After screen clears
 * written \f, it reads one number and searches the whole list. Every match prints its position
 * counted from 0, and the closing line gives the number of matches, worded with veces even for
 * one. With no match, only the not-registered line appears. Refused counts, including 99999999999,
 * are asked again.
 */
#include "harness.h"

// In the first case, 4 sits at positions 0 and 2 of 4, 7, 4, 9, giving two lines and a count of 2.
// An empty list finds nothing. No case's output ends with a line end.
const Case cases[] = {
    {"two_hits_then_the_count", "4\n4\n7\n4\n9\n4\n",
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     " - - - -\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Número 4 encontrado en la posición 0\n"
     "Número 4 encontrado en la posición 2\n"
     "Número encontrado 2 veces"},
    {"one_hit_at_the_last_position_still_says_veces", "4\n4\n7\n4\n9\n9\n",
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     " - - - -\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Número 9 encontrado en la posición 3\n"
     "Número encontrado 1 veces"},
    {"first_element_only", "3\n-5\n6\n7\n-5\n",
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     " - - -\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Número -5 encontrado en la posición 0\n"
     "Número encontrado 1 veces"},
    {"every_element_matches", "3\n8\n8\n8\n8\n",
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     " - - -\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Número 8 encontrado en la posición 0\n"
     "Número 8 encontrado en la posición 1\n"
     "Número 8 encontrado en la posición 2\n"
     "Número encontrado 3 veces"},
    {"not_registered", "4\n4\n7\n4\n9\n5\n",
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     " - - - -\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Este número no está registrado"},
    {"empty_list_finds_nothing", "0\n0\n",
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     "\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Este número no está registrado"},
    {"refused_counts_asked_again", "-1\n10001\n99999999999\n1\n3\n3\n",
     "Ingrese cuanto números va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese cuanto números va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese cuanto números va ingresar: Solo puede ingresar de 0 a 10000 números\n"
     "Ingrese cuanto números va ingresar: \f"
     "INGRESO DE NÚMEROS\n"
     " -\f"
     "BÚSQUEDA DE NÚMEROS\n"
     " -Número a buscar: \n"
     "Número 3 encontrado en la posición 0\n"
     "Número encontrado 1 veces"},
    {"end_of_input_after_refused_count", "-1",
     "Ingrese cuanto números va ingresar: Solo puede ingresar de 0 a 10000 números\n", 1},
};
RUN_CASES(cases);

TEST(KeyWait, AfterTheCountLine)
{
    PtySession pty(PROGRAM);
    pty.type("1\n3\n3\n");
    // The count line has no line end, so the wait matches its text alone before checking for the
    // single-key wait.
    ASSERT_TRUE(pty.wait_for("Número encontrado 1 veces"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
