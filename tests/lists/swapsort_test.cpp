/*
 * Checks that, with no input, the program prints the ten numbers after each of eight passes, one
 * line per pass, ending sorted.
 */
#include "harness.h"

const Case cases[] = {
    {"eight_passes_then_a_quiet_one", "",
     "8 5 7 6 3 4 2 1 9 10 \n"
     "5 7 6 3 4 2 1 8 9 10 \n"
     "5 6 3 4 2 1 7 8 9 10 \n"
     "5 3 4 2 1 6 7 8 9 10 \n"
     "3 4 2 1 5 6 7 8 9 10 \n"
     "3 2 1 4 5 6 7 8 9 10 \n"
     "2 1 3 4 5 6 7 8 9 10 \n"
     "1 2 3 4 5 6 7 8 9 10 \n"},
};
RUN_CASES(cases);

// On a terminal, the key wait begins only after the sorted line, which the terminal ends with
// \r\n.
TEST(Swapsort, WaitsForOneKeyAfterTheLastPass)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("1 2 3 4 5 6 7 8 9 10 \r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
