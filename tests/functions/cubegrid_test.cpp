/*
 * Feeds a row count, a column count and then each element, and checks the grid of entered numbers
 * and the grid of their cubes, printed after a screen clear written \f. Sizes above 100, or too
 * large to read, are refused and asked again. The terminal test checks that the program waits for
 * one key before exiting.
 */
#include "harness.h"

// 1290 cubed, 2146689000, still fits an int while 1291 cubed, 2151685171, does not. A column count
// of -1 prints empty rows. A text element leaves itself and every later element at 0.
const Case cases[] = {
    {"two_by_two", "2\n2\n1\n2\n3\n4\n",
     "Número de filas: Número de columnas: [0] [0]: [0] [1]: \n[1] [0]: [1] [1]: \n"
     "\fNúmeros ingresados\n1 2 \n3 4 \n\n"
     "Números ingresados elevados al cubo\n1 8 \n27 64 \n"},
    {"one_by_one", "1\n1\n2\n",
     "Número de filas: Número de columnas: [0] [0]: \n"
     "\fNúmeros ingresados\n2 \n\n"
     "Números ingresados elevados al cubo\n8 \n"},
    // Cubes past the int range keep their true value.
    {"signs_and_big_cubes", "1\n5\n-3\n1290\n1291\n2147483647\n-2147483648\n",
     "Número de filas: Número de columnas: [0] [0]: [0] [1]: [0] [2]: [0] [3]: [0] [4]: \n"
     "\fNúmeros ingresados\n-3 1290 1291 2147483647 -2147483648 \n\n"
     "Números ingresados elevados al cubo\n"
     "-27 2146689000 2151685171 9903520300447984150353281023 -9903520314283042199192993792 \n"},
    {"zero_rows", "0\n5\n",
     "Número de filas: Número de columnas: "
     "\fNúmeros ingresados\n\nNúmeros ingresados elevados al cubo\n"},
    {"rows_without_columns", "2\n-1\n",
     "Número de filas: Número de columnas: \n\n"
     "\fNúmeros ingresados\n\n\n\nNúmeros ingresados elevados al cubo\n\n\n"},
    {"text_element_and_the_rest_show_0", "1\n3\n4\nx\n5\n",
     "Número de filas: Número de columnas: [0] [0]: [0] [1]: [0] [2]: \n"
     "\fNúmeros ingresados\n4 0 0 \n\n"
     "Números ingresados elevados al cubo\n64 0 0 \n"},
    {"sizes_above_100_asked_again", "101\n1\n99999999999\n1\n7\n",
     "Número de filas: La matriz admite hasta 100 filas.\n"
     "Número de filas: Número de columnas: La matriz admite hasta 100 columnas.\n"
     "Número de columnas: [0] [0]: \n"
     "\fNúmeros ingresados\n7 \n\n"
     "Números ingresados elevados al cubo\n343 \n"},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_size", "1\n500\n",
     "Número de filas: Número de columnas: La matriz admite hasta 100 columnas.\n"
     "Número de columnas: La matriz admite hasta 100 columnas.\n", 1},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("1\n1\n2\n");
    // The terminal turns each line end into \r\n, so the last cube line is matched with that
    // ending.
    ASSERT_TRUE(pty.wait_for("8 \r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
