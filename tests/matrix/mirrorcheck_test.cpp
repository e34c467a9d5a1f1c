/*
 * Drives the symmetry program through piped input. It reads a row count and a column count, then
 * each element row by row. It prints the matrix and its transpose, judges whether the matrix is
 * square and symmetric, and then asks for 1 to start over or 2 to leave. The shared strings below
 * are the fixed pieces of that dialogue, joined in each case around the element prompts and the
 * printed grids. The trailing 1 in the last case is the exit status expected when input runs out
 * at the question.
 */
#include "harness.h"

// Prompts printed before the elements; the leading form feed is what a screen clear writes on a
// pipe.
const std::string sizes =
    "\fIngrese los valores correspondientes que desea para su matriz\n"
    "Número de filas = Número de columnas = \n"
    "Ingrese los valores de su matriz\n";
const std::string symmetric =
    "-La matriz debe ser tranpuesta = Cumple\n"
    "-Su matriz es simetrica\n";
const std::string not_symmetric =
    "-La matriz debe ser transpuesta = No cumple\n"
    "-Su matriz no es simetrica\n";
// Printed after every verdict; any answer other than 1 or 2 adds an error line and prints this
// again.
const std::string question =
    "\nVolver a ingresar su matriz[1] // Salir del programa[2]\nOpción = ";
const std::string farewell = "\nGracias por utilizar este programa :D";

// In the 3x3 case only [3][1]=4 against [1][3]=3 differs, so a square matrix still fails symmetry.
// With zero rows and three columns the transpose prints three empty rows; with three rows and zero
// columns the matrix prints three empty rows instead. Sizes outside 0 to 100 are refused one at a
// time, including 99999999999. Text at an element leaves it and every later element at 0, and
// makes the first answer fail once.
const Case cases[] = {
    {"symmetric_2x2", "2\n2\n1\n2\n2\n1\n2\n",
     sizes + "[1] [1] = [1] [2] = [2] [1] = [2] [2] = \n"
     "Matriz\n 1  2 \n 2  1 \n\n"
     "Matriz transpuesta\n 1  2 \n 2  1 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question + farewell},
    {"not_symmetric_2x2", "2\n2\n1\n2\n3\n4\n2\n",
     sizes + "[1] [1] = [1] [2] = [2] [1] = [2] [2] = \n"
     "Matriz\n 1  2 \n 3  4 \n\n"
     "Matriz transpuesta\n 1  3 \n 2  4 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + not_symmetric + question + farewell},
    {"rectangle_2x3", "2\n3\n1\n2\n3\n4\n5\n6\n2\n",
     sizes + "[1] [1] = [1] [2] = [1] [3] = [2] [1] = [2] [2] = [2] [3] = \n"
     "Matriz\n 1  2  3 \n 4  5  6 \n\n"
     "Matriz transpuesta\n 1  4 \n 2  5 \n 3  6 \n"
     "\n-La matriz de ser n x n = No cumple\n" + not_symmetric + question + farewell},
    {"one_by_one_negative", "1\n1\n-9\n2\n",
     sizes + "[1] [1] = \n"
     "Matriz\n -9 \n\n"
     "Matriz transpuesta\n -9 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question + farewell},
    {"3x3_differs_in_one_corner_pair", "3\n3\n1\n2\n3\n2\n5\n6\n4\n6\n9\n2\n",
     sizes + "[1] [1] = [1] [2] = [1] [3] = [2] [1] = [2] [2] = [2] [3] = [3] [1] = [3] [2] = [3] [3] = \n"
     "Matriz\n 1  2  3 \n 2  5  6 \n 4  6  9 \n\n"
     "Matriz transpuesta\n 1  2  4 \n 2  5  6 \n 3  6  9 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + not_symmetric + question + farewell},
    {"zero_by_zero", "0\n0\n2\n",
     sizes + "\n"
     "Matriz\n\n"
     "Matriz transpuesta\n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question + farewell},
    {"zero_rows_three_columns", "0\n3\n2\n",
     sizes + "\n"
     "Matriz\n\n"
     "Matriz transpuesta\n\n\n\n"
     "\n-La matriz de ser n x n = No cumple\n" + not_symmetric + question + farewell},
    {"three_rows_zero_columns", "3\n0\n2\n",
     sizes + "\n"
     "Matriz\n\n\n\n\n"
     "Matriz transpuesta\n"
     "\n-La matriz de ser n x n = No cumple\n" + not_symmetric + question + farewell},
    {"wrong_answer_then_leave", "0\n0\n5\n0\n2\n",
     sizes + "\nMatriz\n\nMatriz transpuesta\n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question +
         "-----ERROR: Solo puede elegir el 1 o el 2-----\n" + question +
         "-----ERROR: Solo puede elegir el 1 o el 2-----\n" + question + farewell},
    {"answer_1_starts_a_fresh_pass", "1\n1\n4\n1\n0\n0\n2\n",
     sizes + "[1] [1] = \nMatriz\n 4 \n\nMatriz transpuesta\n 4 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question + "\n" +
         sizes + "\nMatriz\n\nMatriz transpuesta\n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question + farewell},
    {"refused_sizes_asked_again", "-1\n101\n1\n99999999999\n1\n7\n2\n",
     "\fIngrese los valores correspondientes que desea para su matriz\n"
     "Número de filas = -----ERROR: Solo puede ingresar un número del 0 al 100-----\n"
     "Número de filas = -----ERROR: Solo puede ingresar un número del 0 al 100-----\n"
     "Número de filas = Número de columnas = -----ERROR: Solo puede ingresar un número del 0 al 100-----\n"
     "Número de columnas = \n"
     "Ingrese los valores de su matriz\n"
     "[1] [1] = \nMatriz\n 7 \n\nMatriz transpuesta\n 7 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question + farewell},
    {"text_at_an_element_keeps_zeros_and_recovers", "2\n2\n1\nabc\n2\n",
     sizes + "[1] [1] = [1] [2] = [2] [1] = [2] [2] = \n"
     "Matriz\n 1  0 \n 0  0 \n\n"
     "Matriz transpuesta\n 1  0 \n 0  0 \n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question +
         "-----ERROR: Solo puede elegir el 1 o el 2-----\n" + question + farewell},
    {"end_of_input_at_the_question", "0\n0\n",
     sizes + "\nMatriz\n\nMatriz transpuesta\n"
     "\n-La matriz debe ser n x n = Cumple\n" + symmetric + question +
         "-----ERROR: Solo puede elegir el 1 o el 2-----\n", 1},
};
RUN_CASES(cases);

TEST(KeyWait, AfterTheFarewell)
{
    PtySession pty(PROGRAM);
    // Zero by zero followed by 2 reaches the farewell with no element prompts.
    pty.type("0\n0\n2\n");
    ASSERT_TRUE(pty.wait_for("Gracias por utilizar este programa :D"));
    // After the farewell the program puts the terminal in raw mode and waits for one key; only
    // then does it exit with 0.
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
