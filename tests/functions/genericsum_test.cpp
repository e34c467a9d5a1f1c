/*
 * Expects three sums with no input; the terminal test waits for a single key at the end.
 */
#include "harness.h"

const Case cases[] = {
    {"three_sums_last_without_line_end", "", "30\n33.4866\n10.4"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("10.4"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
