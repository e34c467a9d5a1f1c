/*
 * Checks the counter of numbers above 0. Entries are read until one is 0, then the count is
 * printed. A failed read (text, a value beyond int range, or end of input) also closes the list,
 * and that entry is not counted.
 */
#include "harness.h"

const std::string ask = "Por favor ingrese un número = ";

const Case cases[] = {
    {"two_of_four_are_positive", "5\n-3\n7\n0\n", ask + ask + ask + ask + "Los números mayores a 0 son 2\n"},
    {"zero_first", "0\n", ask + "Los números mayores a 0 son 0\n"},
    {"only_negatives", "-1\n-5\n-2147483648\n0\n", ask + ask + ask + ask + "Los números mayores a 0 son 0\n"},
    {"text_ends_the_list", "4\nabc\n9\n0\n", ask + ask + "Los números mayores a 0 son 1\n"},
    {"too_big_ends_the_list_uncounted", "4\n99999999999\n9\n0\n", ask + ask + "Los números mayores a 0 son 1\n"},
    {"end_of_input_ends_the_list", "4\n6\n", ask + ask + ask + "Los números mayores a 0 son 2\n"},
};
RUN_CASES(cases);

// On a terminal, the count must be followed by a raw-mode key wait that one key ends with status
// 0.
TEST(Positives, WaitsForOneKeyAfterTheCount)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("número = "));
    pty.type("0\n");
    ASSERT_TRUE(pty.wait_for("son 0\r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
