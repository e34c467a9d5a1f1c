/*
 * Checks a program that prints two fixed words joined by a space, with nothing after them, and
 * then waits for a key.
 */
#include "harness.h"

const Case cases[] = {
    {"full_output_without_line_end", "", "Lusko Te"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("Lusko Te"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
    EXPECT_EQ(pty.output(), "Lusko Te");
}
