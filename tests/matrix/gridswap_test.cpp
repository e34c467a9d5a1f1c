/*
 * Checks that, given no input, the program prints a fixed 2x3 matrix and its transpose and ends
 * without waiting for a key.
 */
#include "harness.h"

const Case cases[] = {
    {"matrix_and_transpose_with_trailing_blanks", "",
     "Matriz original\n"
     "3 5 6 \n"
     "4 8 9 \n"
     "\n"
     "Matriz cambiada\n"
     "3 4 \n"
     "5 8 \n"
     "6 9 \n"},
};
RUN_CASES(cases);

TEST(Terminal, EndsWithoutWaitingForAKey)
{
    PtySession pty(PROGRAM);
    EXPECT_EQ(pty.wait_exit(), 0);
}
