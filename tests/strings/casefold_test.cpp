/*
 * Checks a program that prints a fixed word in lower case, then in upper case with no final line
 * end, and then waits for a key.
 */
#include "harness.h"

const Case cases[] = {
    {"lower_then_upper_without_final_line_end", "",
     "Cadena 'nombre' en minúsculas: terranoz\n\nCadena 'nombre' en mayúsculas: TERRANOZ"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("TERRANOZ"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
