/*
 * Checks the two-player range listing. Player 1's number must not exceed player 2's, and the list
 * from one to the other, both included, may hold at most 1000000 numbers. A refused pair shows its
 * error and asks both players again. Ranges that touch either end of int range must be listed
 * without stepping past that end.
 */
#include "harness.h"

const std::string ask = "Por favor, jugador N°1 ingrese un número = Por favor, jugador N°2 ingrese un número = ";
const std::string rule = "------------------------\n\n";

// 0 to 1000000 is refused because it holds 1000001 numbers. The whole int range, 4294967296
// numbers, more than int can hold, is refused the same way. Rows ending in 1 run out of input
// while asking again, so their error shows twice.
const Case cases[] = {
    {"three_to_six", "3\n6\n", ask + rule + "Los número desde el 3 hasta el 6, son: \n3 4 5 6 "},
    {"equal_numbers_give_one_value", "5\n5\n", ask + rule + "Los número desde el 5 hasta el 5, son: \n5 "},
    {"negative_to_positive", "-2\n2\n", ask + rule + "Los número desde el -2 hasta el 2, son: \n-2 -1 0 1 2 "},
    {"run_ends_at_the_largest_int", "2147483645\n2147483647\n",
     ask + rule + "Los número desde el 2147483645 hasta el 2147483647, son: \n2147483645 2147483646 2147483647 "},
    {"run_starts_at_the_smallest_int", "-2147483648\n-2147483647\n",
     ask + rule + "Los número desde el -2147483648 hasta el -2147483647, son: \n-2147483648 -2147483647 "},
    {"first_greater_asks_both_again", "8\n2\n1\n3\n",
     ask + "\nERROR: Jugador N°1, ingresa un número menor al del jugador N°2\n\n" + ask + rule +
         "Los número desde el 1 hasta el 3, son: \n1 2 3 "},
    {"a_million_and_one_numbers_are_refused", "0\n1000000\n",
     ask + "\nERROR: La lista no puede tener más de 1000000 números\n\n" + ask +
         "\nERROR: La lista no puede tener más de 1000000 números\n\n", 1},
    {"whole_int_range_is_refused", "-2147483648\n2147483647\n7\n7\n",
     ask + "\nERROR: La lista no puede tener más de 1000000 números\n\n" + ask + rule +
         "Los número desde el 7 hasta el 7, son: \n7 "},
    // Too big stores the largest int and fails; player 2's read is skipped and
    // keeps its 0, so the pair is refused and the rest of the line dropped.
    {"too_big_first_then_a_good_pair", "99999999999 5\n1\n3\n",
     ask + "\nERROR: Jugador N°1, ingresa un número menor al del jugador N°2\n\n" + ask + rule +
         "Los número desde el 1 hasta el 3, son: \n1 2 3 "},
    {"end_of_input_after_a_refused_pair", "8\n2\n",
     ask + "\nERROR: Jugador N°1, ingresa un número menor al del jugador N°2\n\n" + ask +
         "\nERROR: Jugador N°1, ingresa un número menor al del jugador N°2\n\n", 1},
};
RUN_CASES(cases);

// Feeds the largest accepted range, 1 to 1000000, and checks only its start, its end and its exact
// length rather than the whole text.
TEST(Rangeplay, AMillionNumbersAreListed)
{
    Outcome o = run_piped(PROGRAM, "1\n1000000\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // head ends with "1 2 3 ", and the length check subtracts those six characters before it
    // counts every number with its blank. The closing 8 is "1000000 ".
    const std::string head = ask + rule + "Los número desde el 1 hasta el 1000000, son: \n1 2 3 ";
    const std::string tail = " 999998 999999 1000000 ";
    EXPECT_EQ(o.out.substr(0, head.size()), head);
    EXPECT_EQ(o.out.substr(o.out.size() - tail.size()), tail);
    // 9 one-digit numbers, 90 of two, ... 900000 of six and 1000000 itself, each with its blank.
    EXPECT_EQ(o.out.size(), head.size() - 6 + 9 * 2 + 90 * 3 + 900 * 4 + 9000 * 5 + 90000 * 6 + 900000 * 7 + 8);
}
