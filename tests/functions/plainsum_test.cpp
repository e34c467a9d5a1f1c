/*
 * Expects the sum 30 without a line end, then one key to exit in a terminal.
 */
#include "harness.h"

const Case cases[] = {
    {"sum_without_line_end", "", "30"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("30"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
