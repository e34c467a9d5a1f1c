/*
 * Checks a program that reads no input and prints six field values twice under two headings, the
 * same values each time. It then waits for one key.
 */
#include "harness.h"

const Case cases[] = {
    {"fields_directly_then_through_pointer", "",
     "Imprimir valore de una estructura\n"
     "20\n"
     "30\n"
     "Lusko\n"
     "454.454\n"
     "1\n"
     "451.2\n"
     "\n"
     "Imprimir valores de una estructura con punteros (manera recomendada)\n"
     "20\n"
     "30\n"
     "Lusko\n"
     "454.454\n"
     "1\n"
     "451.2"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("(manera recomendada)\r\n20\r\n30\r\nLusko\r\n454.454\r\n1\r\n451.2"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
