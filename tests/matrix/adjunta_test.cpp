/*
 * Checks the 3 x 3 adjugate dialogue. Each pass clears the screen, shows the positions, reads nine
 * reals row by row, and prints the matrix and its adjugate. It then asks whether to enter another
 * matrix: answers other than 1 and 2 get the error and the question again, 1 prints a line break
 * and starts a new pass, and 2 prints the farewell.
 */
#include "harness.h"

const std::string entry =
    "\fADJUNTA DE UNA MATRIZ 3 X 3\n"
    "\n"
    "Posiciones de la matriz 3 x 3\n"
    "|[0][0] [0][1] [0][2]|\n"
    "|[1][0] [1][1] [1][2]|\n"
    "|[2][0] [2][1] [2][2]|\n"
    "\n"
    "-Ingreso de datos de la matriz\n"
    "[0] [0] = [0] [1] = [0] [2] = \n"
    "[1] [0] = [1] [1] = [1] [2] = \n"
    "[2] [0] = [2] [1] = [2] [2] = \n";
const std::string question = "\nVolver a ingresar matriz[1] // Salir del programa[2]\nOpción = ";
const std::string farewell = "\nGracias por usar este programa :D";
const std::string error = "-----ERROR: Solo puede elegir el 1 o el 2-----";

// Cofactors whose row and column add to an odd number are negated, so a zero there prints as -0,
// in the identity and all-zero results alike.
const std::string identity =
    entry + "-Matriz\n | 1 | 0 | 0 | \n | 0 | 1 | 0 | \n | 0 | 0 | 1 | \n\n"
    "-Matriz adjunta 3 x 3\n | 1 | -0 | 0 | \n | -0 | 1 | -0 | \n | 0 | -0 | 1 | \n";
const std::string zeros =
    entry + "-Matriz\n | 0 | 0 | 0 | \n | 0 | 0 | 0 | \n | 0 | 0 | 0 | \n\n"
    "-Matriz adjunta 3 x 3\n | 0 | -0 | 0 | \n | -0 | 0 | -0 | \n | 0 | -0 | 0 | \n";

// For rows 1 2 3 / 0 1 4 / 5 6 0, the first entry is 1*0 - 4*6 = -24, and the one beside it is
// -(2*0 - 3*6) = 18, so cofactors are laid out column by column. Large results print in exponent
// form, and the tenths round to six significant digits.
const Case cases[] = {
    {"identity_shows_negated_zeros", "1\n0\n0\n0\n1\n0\n0\n0\n1\n2\n", identity + question + farewell},
    {"all_zero", "0\n0\n0\n0\n0\n0\n0\n0\n0\n2\n", zeros + question + farewell},
    {"whole_numbers", "1\n2\n3\n0\n1\n4\n5\n6\n0\n2\n",
     entry + "-Matriz\n | 1 | 2 | 3 | \n | 0 | 1 | 4 | \n | 5 | 6 | 0 | \n\n"
     "-Matriz adjunta 3 x 3\n | -24 | 18 | 5 | \n | 20 | -15 | -4 | \n | -5 | 4 | 1 | \n" +
         question + farewell},
    {"a_real_element", "1.5\n2\n3\n4\n5\n6\n7\n8\n10\n2\n",
     entry + "-Matriz\n | 1.5 | 2 | 3 | \n | 4 | 5 | 6 | \n | 7 | 8 | 10 | \n\n"
     "-Matriz adjunta 3 x 3\n | 2 | 4 | -3 | \n | 2 | -6 | 3 | \n | -3 | 2 | -0.5 | \n" +
         question + farewell},
    {"large_values_in_exponent_form", "1000\n2000\n3000\n4000\n5000\n6000\n7000\n8000\n10000\n2\n",
     entry + "-Matriz\n | 1000 | 2000 | 3000 | \n | 4000 | 5000 | 6000 | \n | 7000 | 8000 | 10000 | \n\n"
     "-Matriz adjunta 3 x 3\n | 2e+006 | 4e+006 | -3e+006 | \n | 2e+006 | -1.1e+007 | 6e+006 | \n"
     " | -3e+006 | 6e+006 | -3e+006 | \n" +
         question + farewell},
    {"singular_tenths", "0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n0.9\n2\n",
     entry + "-Matriz\n | 0.1 | 0.2 | 0.3 | \n | 0.4 | 0.5 | 0.6 | \n | 0.7 | 0.8 | 0.9 | \n\n"
     "-Matriz adjunta 3 x 3\n | -0.03 | 0.06 | -0.03 | \n | 0.06 | -0.12 | 0.06 | \n"
     " | -0.03 | 0.06 | -0.03 | \n" +
         question + farewell},
    {"wrong_answers_closed_by_the_question", "0\n0\n0\n0\n0\n0\n0\n0\n0\n7\n-1\n2\n",
     zeros + question + error + question + error + question + farewell},
    // The text fails every later read, so only fresh zeros can show in the second pass.
    {"answer_1_starts_with_fresh_values", "1\n0\n0\n0\n1\n0\n0\n0\n1\n1\nabc\n2\n",
     identity + question + "\n" + zeros + question + error + question + farewell},
    {"end_of_input_at_the_question", "0\n0\n0\n0\n0\n0\n0\n0\n0\n", zeros + question + error, 1},
};
RUN_CASES(cases);

// After the farewell, the program must wait in raw mode for one key, then exit with status 0.
TEST(KeyWait, AfterTheFarewell)
{
    PtySession pty(PROGRAM);
    pty.type("0\n0\n0\n0\n0\n0\n0\n0\n0\n2\n");
    ASSERT_TRUE(pty.wait_for("Gracias por usar este programa :D"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
