/*
 * Checks a program that reads two numbers and prints their sum. Each row gives the prompts and the
 * result the program should print. The terminal test confirms that the program waits for one key
 * before it exits with status 0.
 */
#include "harness.h"

#define ASK "Ingrese el primer numero: Ingrese el segundo numero: \nResultado: "

const Case cases[] = {
    {"tenths_add_to_0_3", "0.1\n0.2\n", ASK "0.3"},
    {"million_in_exponent_form", "1000000\n0\n", ASK "1e+006"},
    {"opposites_give_0", "-2.5\n2.5\n", ASK "0"},
    {"sum_past_double_range", "1e308\n1e308\n", ASK "inf"},
    // Text stores 0 and the second number is then not read.
    {"text_for_first_number", "uno\n5\n", ASK "0"},
    {"text_for_second_number", "4\ndos\n", ASK "4"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("1\n2\n");
    ASSERT_TRUE(pty.wait_for("Resultado: 3"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
