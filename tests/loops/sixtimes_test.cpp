/*
 * Checks the multiplication-table dialogue. A fixed table of 6 from 1 to 20 comes first, then a
 * number and a maximum are read, then one row per factor from 1 up to the maximum, and a farewell.
 * A maximum above 100000 is refused and asked again, and a maximum of 0 or below gives no rows. A
 * terminal test checks the key wait after the farewell.
 */
#include "harness.h"

#include <string>

// Every run shows the same demonstration before its questions.
const std::string opening =
    "Te voy a mostrar la tabla del 6 como un ejemplo de que este programa puede darte "
    "cualquier tabla de multiplicar\n"
    "del número que vayas a ingresar :D\n\n"
    "6 * 1 = 6\n6 * 2 = 12\n6 * 3 = 18\n6 * 4 = 24\n6 * 5 = 30\n"
    "6 * 6 = 36\n6 * 7 = 42\n6 * 8 = 48\n6 * 9 = 54\n6 * 10 = 60\n"
    "6 * 11 = 66\n6 * 12 = 72\n6 * 13 = 78\n6 * 14 = 84\n6 * 15 = 90\n"
    "6 * 16 = 96\n6 * 17 = 102\n6 * 18 = 108\n6 * 19 = 114\n6 * 20 = 120\n"
    "\nLa tabla del 6 :D\n"
    "\nAhora, por favor, ingresar el número que quieres saber su tabla.\n"
    "- Número = ";
const std::string maximum = "- El número máximo de la tabla de multiplicar = ";
const std::string rule = "\n--------------------------------------------------\n";
const std::string farewell = "\nGracias por utilizar este programa :D\n";

// Text for the number leaves both it and the maximum at 0, because the maximum's read is skipped
// and its 3 is never used. Text for the maximum alone gives 0. 2147483647 times 2 must print in
// full as 4294967294, past int range. The last row ends in 1 because its input runs out.
const Case cases[] = {
    {"table_of_7_up_to_3", "7\n3\n",
     opening + maximum + rule + "\nMuy bien, ingreso la tabla del 7, hasta el 3.\n\n"
     "7*1 = 7\n7*2 = 14\n7*3 = 21\n" + farewell},
    {"maximum_0_gives_no_row", "7\n0\n",
     opening + maximum + rule + "\nMuy bien, ingreso la tabla del 7, hasta el 0.\n\n" + farewell},
    {"negative_maximum_gives_no_row", "4\n-3\n",
     opening + maximum + rule + "\nMuy bien, ingreso la tabla del 4, hasta el -3.\n\n" + farewell},
    {"text_maximum_gives_no_row", "5\nabc\n",
     opening + maximum + rule + "\nMuy bien, ingreso la tabla del 5, hasta el 0.\n\n" + farewell},
    {"text_number_skips_maximum", "abc\n3\n",
     opening + maximum + rule + "\nMuy bien, ingreso la tabla del 0, hasta el 0.\n\n" + farewell},
    {"products_past_int_range", "2147483647\n2\n",
     opening + maximum + rule + "\nMuy bien, ingreso la tabla del 2147483647, hasta el 2.\n\n"
     "2147483647*1 = 2147483647\n2147483647*2 = 4294967294\n" + farewell},
    {"too_big_maximum_asked_again", "3\n100001\n1\n",
     opening + maximum + "El número máximo no puede pasar de 100000.\n" + maximum + rule +
     "\nMuy bien, ingreso la tabla del 3, hasta el 1.\n\n3*1 = 3\n" + farewell},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_maximum", "3\n99999999999\n",
     opening + maximum + "El número máximo no puede pasar de 100000.\n" + maximum +
         "El número máximo no puede pasar de 100000.\n", 1},
};
RUN_CASES(cases);

// On a terminal, the farewell ends with \r\n, and only then does the program enter raw mode to
// wait for one key.
TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("7\n1\n");
    ASSERT_TRUE(pty.wait_for("Gracias por utilizar este programa :D\r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
