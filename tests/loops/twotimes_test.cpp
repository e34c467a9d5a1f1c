/*
 * Checks the table of 2 from 2 * 0 up to a maximum typed by the user. The maximum may be from -1
 * to 100000, and -1 prints only the heading because rows start at 0. Values outside that range are
 * refused and asked again.
 */
#include "harness.h"

// Text reads as 0 and gives the single row 2 * 0. 99999999999 is out of range, and the input ends
// at the second ask, so the refusal shows twice.
const Case cases[] = {
    {"up_to_3", "3\n",
     "Ingrese un número máximo de su tabla del 2 = \n"
     "Tabla del 2 hasta el 3\n2 * 0 = 0\n2 * 1 = 2\n2 * 2 = 4\n2 * 3 = 6\n"},
    {"up_to_0", "0\n",
     "Ingrese un número máximo de su tabla del 2 = \nTabla del 2 hasta el 0\n2 * 0 = 0\n"},
    {"text_maximum_gives_row_0", "abc\n",
     "Ingrese un número máximo de su tabla del 2 = \nTabla del 2 hasta el 0\n2 * 0 = 0\n"},
    {"minus_1_gives_empty_table", "-1\n",
     "Ingrese un número máximo de su tabla del 2 = \nTabla del 2 hasta el -1\n"},
    {"below_minus_1_and_too_big_refused", "-2\n100001\n1\n",
     "Ingrese un número máximo de su tabla del 2 = El número máximo debe ser de -1 a 100000.\n"
     "Ingrese un número máximo de su tabla del 2 = El número máximo debe ser de -1 a 100000.\n"
     "Ingrese un número máximo de su tabla del 2 = \n"
     "Tabla del 2 hasta el 1\n2 * 0 = 0\n2 * 1 = 2\n"},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_maximum", "99999999999\n",
     "Ingrese un número máximo de su tabla del 2 = El número máximo debe ser de -1 a 100000.\n"
     "Ingrese un número máximo de su tabla del 2 = El número máximo debe ser de -1 a 100000.\n", 1},
};
RUN_CASES(cases);

// On a terminal, the raw-mode key wait follows the last row.
TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("0\n");
    ASSERT_TRUE(pty.wait_for("2 * 0 = 0\r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
