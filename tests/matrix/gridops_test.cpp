/*
 * Checks the matrix calculator's menu dialogue option by option, comparing the full output.
 * Options 1 to 3 ask four sizes and read two matrices. Options 4 and 5 ask two sizes and read one
 * matrix: 4 prints determinant, adjugate and inverse, and 5 prints the transpose. A size error
 * clears the screen, prints the error and shows the menu again without a clear, and every finished
 * option ends at the return-or-leave question. The last test runs the program on terminals with
 * two locales.
 */
#include "harness.h"

// Pieces every dialogue repeats, written once.
#define MENU                                                                      \
    "CALCULADORA DE MATRICES\n\n"                                                 \
    "-------------------------------------------------\n"                         \
    "1.-Sumar matrices                               |\n"                         \
    "2.-Restar matrices                              |\n"                         \
    "3.-Multiplicar matrices                         |\n"                         \
    "4.-Sacar la inversa de la matriz (máximo 3 x 3) |\n"                         \
    "5.-Adjunta de la matriz                         |\n"                         \
    "-------------------------------------------------\n\n"
// Printed after the menu, and alone again after each menu error.
#define ASK "Elección = "
// Answers outside 1 to 5, text and end of input all get this error. After it only ASK is repeated,
// and at end of input the program stops.
#define MENU_ERROR "\n-----ERROR: Solo puede elegir del 1 hasta el 5-----\n\n"
// Options 1 to 3 show all four size prompts before any size is checked, so error cases still
// include the whole line.
#define FOUR_SIZES                                                                \
    "\nNúmero de filas de la primera matriz = Número de columnas de la primera matriz = " \
    "Número de filas de la segunda matriz = Número de columnas de la segunda matriz = "
// Option 5 prints the matrix as read with two spaces before each bar, then its transpose with one.
// A 3 x 0 entry leaves three empty lines and prints "| " three times. A 0 x 3 matrix prints
// nothing, and its 3 x 0 transpose prints "| " three times. Text at a size fails that read and the
// next, leaving 0 x 0.
#define TWO_SIZES "\nNúmero de filas = Número de columnas = "
// Shown after every completed option. 1 clears with a form feed and shows the menu again, and 2
// prints FAREWELL.
#define QUESTION "\nVolver al menú[1] || Salir del programa[2]\nOpción = "
// After a failed read earlier in the dialogue, at a size or an element, the question is refused
// once and then reads the next line normally. At end of input the run ends with 1 after this line.
#define REPEAT_ERROR "\n-----ERROR: Solo puede elegir el 1 o el 2-----\n"
#define FAREWELL "\nGracias por usar este programa :D"
// A negative size, a 1001 x 1000 transpose, a 1000 x 1 by 1 x 1001 product whose result would hold
// 1001000 elements, and 1000001 rows of 0 columns all get this error. A size beyond int range is
// refused here too, and the next menu read takes the following line.
#define TOO_BIG "-----ERROR: No se aceptan tamaños negativos ni matrices de más de 1000000 elementos-----\n\n"
// After a size error the program starts again; here the input then ends at the menu.
#define RESTART_THEN_END MENU ASK MENU_ERROR

// For 1 2 / 3 4, the determinant is 1*4 - 2*3 = -2. The adjugate swaps the diagonal and negates
// the rest to 4 -2 / -3 1, and dividing by -2 gives -2 1 / 1.5 -0.5. A zero determinant prints the
// no-inverse line and skips both results, while nan is not equal to 0 and goes on. A negated zero
// prints -0 in adjugate and inverse alike. Inverse rows start with "|" and no leading space.
#define INVERSE_2X2                                                              \
    MENU ASK TWO_SIZES                                                            \
    "\fDatos de la matriz 2 x 2\n\nUbicación de datos en la matriz\n"             \
    "|[1][1] [1][2]|\n|[2][1] [2][2]|\n\n"                                        \
    "[1] [1] = [1] [2] = \n[2] [1] = [2] [2] = \n"                                \
    "\nMatriz 2 x 2\n"
// For 1 2 3 / 4 5 6 / 7 8 10, the determinant is 1*2 - 2*(-2) + 3*(-3) = -3, so the adjugate entry
// 2 becomes -0.666667. A 1 x 1 matrix has its own layout: the element is printed under the
// determinant and again under a transpose heading, and 0 gets no no-inverse line. Sizes other than
// 1 x 1, 2 x 2 and 3 x 3, including 0 x 0 and negative ones, get the range error, not TOO_BIG.
#define INVERSE_3X3                                                              \
    MENU ASK TWO_SIZES                                                            \
    "\fDatos de la matriz 3 x 3\n\nUbicación de datos en la matriz\n"             \
    "|[1][1] [1][2] [1][3]|\n|[2][1] [2][2] [2][3]|\n|[3][1] [3][2] [3][3]|\n\n"  \
    "[1] [1] = [1] [2] = [1] [3] = \n[2] [1] = [2] [2] = [2] [3] = \n"            \
    "[3] [1] = [3] [2] = [3] [3] = \n"                                            \
    "\nMatriz 3 x 3\n"

// Case rows join these bare literals by adjacency, so the macros must stay string literals rather
// than std::string. Rows print as " | a | b | ", so 0 columns still give " | " per row while 0
// rows print nothing. Entry of 0 columns leaves one empty line per row. Sum and difference print
// the second matrix's entry heading with different spacing and line breaks, and the rows match
// each exactly. In the 2 x 3 by 3 x 2 product, the first entry is 1*7 + 2*9 + 3*11 = 58.
const Case cases[] = {
    // Sum, difference and product
    {"sum_1x2", "1\n1\n2\n1\n2\n1\n2\n3\n4\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 2\n[1] [1] = [1] [2] = \n"
     "\nIngreso de datos - Matriz N°2 -1 x 2\n[1] [1] = [1] [2] = \n"
     "\nMatriz N°1 - 1 x 2\n | 1 | 2 | \n"
     "\nMatriz N°2 - 1 x 2\n | 3 | 4 | \n"
     "\nMatrices sumadas\n | 4 | 6 | \n" QUESTION FAREWELL},
    {"difference_1x2", "2\n1\n2\n1\n2\n1\n2\n3\n4\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 2\n[1] [1] = [1] [2] = \n"
     "Ingreso de datos - Matriz N°2 - 1 x 2\n[1] [1] = [1] [2] = \n"
     "\nMatriz N°1 - 1 x 2\n | 1 | 2 | \n"
     "\nMatriz N°2 - 1 x 2\n | 3 | 4 | \n"
     "\nMatrices restadas\n | -2 | -2 | \n" QUESTION FAREWELL},
    {"sum_shows_six_significant_digits", "1\n1\n2\n1\n2\n0.1\n1234567\n0.2\n0\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 2\n[1] [1] = [1] [2] = \n"
     "\nIngreso de datos - Matriz N°2 -1 x 2\n[1] [1] = [1] [2] = \n"
     "\nMatriz N°1 - 1 x 2\n | 0.1 | 1.23457e+006 | \n"
     "\nMatriz N°2 - 1 x 2\n | 0.2 | 0 | \n"
     "\nMatrices sumadas\n | 0.3 | 1.23457e+006 | \n" QUESTION FAREWELL},
    {"sum_0x0_has_headings_only", "1\n0\n0\n0\n0\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 0 x 0\n"
     "\nIngreso de datos - Matriz N°2 -0 x 0\n"
     "\nMatriz N°1 - 0 x 0\n"
     "\nMatriz N°2 - 0 x 0\n"
     "\nMatrices sumadas\n" QUESTION FAREWELL},
    {"sum_2x0_writes_a_line_per_row", "1\n2\n0\n2\n0\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 2 x 0\n\n\n"
     "\nIngreso de datos - Matriz N°2 -2 x 0\n\n\n"
     "\nMatriz N°1 - 2 x 0\n | \n | \n"
     "\nMatriz N°2 - 2 x 0\n | \n | \n"
     "\nMatrices sumadas\n | \n | \n" QUESTION FAREWELL},
    {"product_2x3_by_3x2", "3\n2\n3\n3\n2\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 2 x 3\n"
     "[1] [1] = [1] [2] = [1] [3] = \n[2] [1] = [2] [2] = [2] [3] = \n"
     "Ingreso de datos - Matriz N°2 - 3 x 2\n"
     "[1] [1] = [1] [2] = \n[2] [1] = [2] [2] = \n[3] [1] = [3] [2] = \n"
     "\nMatriz N°1 - 2 x 3\n | 1 | 2 | 3 | \n | 4 | 5 | 6 | \n"
     "\nMatriz N°2 - 3 x 2\n | 7 | 8 | \n | 9 | 10 | \n | 11 | 12 | \n"
     "\nMatrices multiplicadas\n | 58 | 64 | \n | 139 | 154 | \n" QUESTION FAREWELL},
    {"product_2x1_by_1x3", "3\n2\n1\n1\n3\n1\n2\n3\n4\n5\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 2 x 1\n[1] [1] = \n[2] [1] = \n"
     "Ingreso de datos - Matriz N°2 - 1 x 3\n[1] [1] = [1] [2] = [1] [3] = \n"
     "\nMatriz N°1 - 2 x 1\n | 1 | \n | 2 | \n"
     "\nMatriz N°2 - 1 x 3\n | 3 | 4 | 5 | \n"
     "\nMatrices multiplicadas\n | 3 | 4 | 5 | \n | 6 | 8 | 10 | \n" QUESTION FAREWELL},
    // 1 + 1e16 is lost first when k increases; the other way round the sum is 1.
    {"product_adds_in_increasing_k", "3\n1\n3\n3\n1\n1\n1e16\n-1e16\n1\n1\n1\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 3\n[1] [1] = [1] [2] = [1] [3] = \n"
     "Ingreso de datos - Matriz N°2 - 3 x 1\n[1] [1] = \n[2] [1] = \n[3] [1] = \n"
     "\nMatriz N°1 - 1 x 3\n | 1 | 1e+016 | -1e+016 | \n"
     "\nMatriz N°2 - 3 x 1\n | 1 | \n | 1 | \n | 1 | \n"
     "\nMatrices multiplicadas\n | 0 | \n" QUESTION FAREWELL},
    // (1 + 2^-30)(1 - 2^-30) rounds to 1; a fused multiply-add would leave -2^-60.
    {"product_rounds_each_term",
     "3\n1\n2\n2\n1\n-1\n1.000000000931322574615478515625\n1\n0.999999999068677425384521484375\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 2\n[1] [1] = [1] [2] = \n"
     "Ingreso de datos - Matriz N°2 - 2 x 1\n[1] [1] = \n[2] [1] = \n"
     "\nMatriz N°1 - 1 x 2\n | -1 | 1 | \n"
     "\nMatriz N°2 - 2 x 1\n | 1 | \n | 1 | \n"
     "\nMatrices multiplicadas\n | 0 | \n" QUESTION FAREWELL},

    // Size errors: right after the clear, no element asked, banner again with no clear
    {"sum_2x3_and_3x2_refused", "1\n2\n3\n3\n2\n",
     MENU ASK FOUR_SIZES "\f-----No se pueden sumar matrices que tengan diferente orden-----\n\n"
     RESTART_THEN_END, 1},
    {"sum_2x2_and_2x3_refused", "1\n2\n2\n2\n3\n",
     MENU ASK FOUR_SIZES "\f-----No se pueden sumar matrices que tengan diferente orden-----\n\n"
     RESTART_THEN_END, 1},
    {"difference_2x2_and_3x2_refused", "2\n2\n2\n3\n2\n",
     MENU ASK FOUR_SIZES "\f-----No se pueden restar matrices que tengan diferente orden-----\n\n"
     RESTART_THEN_END, 1},
    {"product_2x3_by_2x3_refused", "3\n2\n3\n2\n3\n",
     MENU ASK FOUR_SIZES
     "\f-----No se pueden multiplicar matrices si las columnas de la primera y las filas de "
     "la segunda son diferentes-----\n\n" RESTART_THEN_END, 1},
    {"inverse_sizes_refused", "4\n1\n4\n4\n4\n1\n4\n2\n3\n4\n4\n4\n4\n0\n0\n4\n-2\n-2\n",
     MENU ASK TWO_SIZES "\f-----ERROR: La matriz no está en el margen de posible cálculo-----\n\n"
     MENU ASK TWO_SIZES "\f-----ERROR: La matriz no está en el margen de posible cálculo-----\n\n"
     MENU ASK TWO_SIZES "\f-----ERROR: La matriz no está en el margen de posible cálculo-----\n\n"
     MENU ASK TWO_SIZES "\f-----ERROR: La matriz no está en el margen de posible cálculo-----\n\n"
     MENU ASK TWO_SIZES "\f-----ERROR: La matriz no está en el margen de posible cálculo-----\n\n"
     MENU ASK TWO_SIZES "\f-----ERROR: La matriz no está en el margen de posible cálculo-----\n\n"
     RESTART_THEN_END, 1},

    // Sizes that would not fit are refused like the other size errors
    {"negative_sum_size_refused", "1\n-1\n2\n-1\n2\n",
     MENU ASK FOUR_SIZES "\f" TOO_BIG RESTART_THEN_END, 1},
    {"product_result_too_big_refused", "3\n1000\n1\n1\n1001\n",
     MENU ASK FOUR_SIZES "\f" TOO_BIG RESTART_THEN_END, 1},
    {"transpose_too_many_elements_refused", "5\n1001\n1000\n",
     MENU ASK TWO_SIZES "\f" TOO_BIG RESTART_THEN_END, 1},
    {"transpose_too_many_empty_rows_refused", "5\n1000001\n0\n",
     MENU ASK TWO_SIZES "\f" TOO_BIG RESTART_THEN_END, 1},
    {"size_beyond_int_refused_then_next_pass_runs", "5\n99999999999\n5\n0\n0\n2\n",
     MENU ASK TWO_SIZES "\f" TOO_BIG
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n" QUESTION FAREWELL},

    // Inverse
    {"inverse_2x2", "4\n2\n2\n1\n2\n3\n4\n2\n",
     INVERSE_2X2 " | 1 | 2 | \n | 3 | 4 | \n"
     "\nLa determinante de su matriz es = -2\n"
     "\n-Matriz adjunta 2 x 2\n | 4 | -2 | \n | -3 | 1 | \n"
     "\n-Matriz inversa 2 x 2\n| -2 | 1 | \n| 1.5 | -0.5 | \n" QUESTION FAREWELL},
    {"inverse_2x2_zero_off_diagonal_shows_minus_0", "4\n2\n2\n4\n0\n0\n2\n2\n",
     INVERSE_2X2 " | 4 | 0 | \n | 0 | 2 | \n"
     "\nLa determinante de su matriz es = 8\n"
     "\n-Matriz adjunta 2 x 2\n | 2 | -0 | \n | -0 | 4 | \n"
     "\n-Matriz inversa 2 x 2\n| 0.25 | -0 | \n| -0 | 0.5 | \n" QUESTION FAREWELL},
    {"inverse_2x2_singular", "4\n2\n2\n1\n2\n2\n4\n2\n",
     INVERSE_2X2 " | 1 | 2 | \n | 2 | 4 | \n"
     "\nLa determinante de su matriz es = 0\nSu matriz no tiene inversa\n" QUESTION FAREWELL},
    // inf - inf: a determinant that is not a number is not zero.
    {"inverse_2x2_determinant_nan_goes_on", "4\n2\n2\n1e308\n1e308\n1e308\n1e308\n2\n",
     INVERSE_2X2 " | 1e+308 | 1e+308 | \n | 1e+308 | 1e+308 | \n"
     "\nLa determinante de su matriz es = nan\n"
     "\n-Matriz adjunta 2 x 2\n | 1e+308 | -1e+308 | \n | -1e+308 | 1e+308 | \n"
     "\n-Matriz inversa 2 x 2\n| nan | nan | \n| nan | nan | \n" QUESTION FAREWELL},
    {"inverse_3x3", "4\n3\n3\n1\n2\n3\n4\n5\n6\n7\n8\n10\n2\n",
     INVERSE_3X3 " | 1 | 2 | 3 | \n | 4 | 5 | 6 | \n | 7 | 8 | 10 | \n"
     "\nLa determinante de su matriz es = -3\n"
     "\n-Matriz adjunta 3 x 3\n | 2 | 4 | -3 | \n | 2 | -11 | 6 | \n | -3 | 6 | -3 | \n"
     "\n-Matriz inversa 3 x 3\n| -0.666667 | -1.33333 | 1 | \n| -0.666667 | 3.66667 | -2 | \n"
     "| 1 | -2 | 1 | \n" QUESTION FAREWELL},
    {"inverse_3x3_singular", "4\n3\n3\n1\n2\n3\n4\n5\n6\n7\n8\n9\n2\n",
     INVERSE_3X3 " | 1 | 2 | 3 | \n | 4 | 5 | 6 | \n | 7 | 8 | 9 | \n"
     "\nLa determinante de su matriz es = 0\nSu matriz no tiene inversa\n" QUESTION FAREWELL},
    {"inverse_3x3_identity_cofactors_minus_0", "4\n3\n3\n1\n0\n0\n0\n1\n0\n0\n0\n1\n2\n",
     INVERSE_3X3 " | 1 | 0 | 0 | \n | 0 | 1 | 0 | \n | 0 | 0 | 1 | \n"
     "\nLa determinante de su matriz es = 1\n"
     "\n-Matriz adjunta 3 x 3\n | 1 | -0 | 0 | \n | -0 | 1 | -0 | \n | 0 | -0 | 1 | \n"
     "\n-Matriz inversa 3 x 3\n| 1 | -0 | 0 | \n| -0 | 1 | -0 | \n| 0 | -0 | 1 | \n" QUESTION FAREWELL},
    {"inverse_3x3_diagonal", "4\n3\n3\n2\n0\n0\n0\n3\n0\n0\n0\n4\n2\n",
     INVERSE_3X3 " | 2 | 0 | 0 | \n | 0 | 3 | 0 | \n | 0 | 0 | 4 | \n"
     "\nLa determinante de su matriz es = 24\n"
     "\n-Matriz adjunta 3 x 3\n | 12 | -0 | 0 | \n | -0 | 8 | -0 | \n | 0 | -0 | 6 | \n"
     "\n-Matriz inversa 3 x 3\n| 0.5 | -0 | 0 | \n| -0 | 0.333333 | -0 | \n| 0 | -0 | 0.25 | \n"
     QUESTION FAREWELL},
    {"inverse_1x1", "4\n1\n1\n5\n2\n",
     MENU ASK TWO_SIZES
     "\fDatos de la matriz 1 x 1\n\nUbicación de datos en la matriz\n|[1][1]\n\n"
     "Ingreso de datos de la matriz 1 x 1\n[1][1] = \nMatriz 1 x 1\n|5|\n\n"
     "La determinante de su matriz es = 5\n\nMatriz traspuesta\n|5|\n" QUESTION FAREWELL},
    {"inverse_1x1_zero_has_no_message", "4\n1\n1\n0\n2\n",
     MENU ASK TWO_SIZES
     "\fDatos de la matriz 1 x 1\n\nUbicación de datos en la matriz\n|[1][1]\n\n"
     "Ingreso de datos de la matriz 1 x 1\n[1][1] = \nMatriz 1 x 1\n|0|\n\n"
     "La determinante de su matriz es = 0\n\nMatriz traspuesta\n|0|\n" QUESTION FAREWELL},

    // Transpose
    {"transpose_2x3", "5\n2\n3\n1\n2\n3\n4\n5\n6\n2\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 2 x 3\n[1] [1] = [1] [2] = [1] [3] = \n[2] [1] = [2] [2] = [2] [3] = \n"
     "Matriz 2 x 3\n| 1  | 2  | 3  | \n| 4  | 5  | 6  | \n"
     "\nMatriz tranpuesta 3 x 2\n| 1 | 4 | \n| 2 | 5 | \n| 3 | 6 | \n" QUESTION FAREWELL},
    {"transpose_0x3", "5\n0\n3\n2\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 3\nMatriz 0 x 3\n"
     "\nMatriz tranpuesta 3 x 0\n| \n| \n| \n" QUESTION FAREWELL},
    {"transpose_3x0", "5\n3\n0\n2\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 3 x 0\n\n\n\nMatriz 3 x 0\n| \n| \n| \n"
     "\nMatriz tranpuesta 0 x 3\n" QUESTION FAREWELL},

    // Menu and repeat answers
    {"menu_0_6_minus1_refused_5_accepted", "0\n6\n-1\n5\n0\n0\n2\n",
     MENU ASK MENU_ERROR ASK MENU_ERROR ASK MENU_ERROR ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n" QUESTION FAREWELL},
    {"repeat_0_3_refused_1_clears_and_starts_again", "5\n0\n0\n0\n3\n1\n5\n0\n0\n2\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n"
     QUESTION REPEAT_ERROR QUESTION REPEAT_ERROR QUESTION "\f"
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n" QUESTION FAREWELL},

    // Failed reads
    {"text_at_menu_asked_again", "abc\n5\n0\n0\n2\n",
     MENU ASK MENU_ERROR ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n" QUESTION FAREWELL},
    {"text_at_a_size_leaves_sizes_0", "5\nx\n2\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n"
     QUESTION REPEAT_ERROR QUESTION FAREWELL},
    {"text_at_an_element_leaves_the_rest_0", "1\n1\n2\n1\n2\n7\nx\n2\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 2\n[1] [1] = [1] [2] = \n"
     "\nIngreso de datos - Matriz N°2 -1 x 2\n[1] [1] = [1] [2] = \n"
     "\nMatriz N°1 - 1 x 2\n | 7 | 0 | \n"
     "\nMatriz N°2 - 1 x 2\n | 0 | 0 | \n"
     "\nMatrices sumadas\n | 7 | 0 | \n" QUESTION REPEAT_ERROR QUESTION FAREWELL},
    {"end_of_input_at_menu", "", MENU ASK MENU_ERROR, 1},
    {"end_of_input_in_elements", "2\n1\n1\n1\n1\n",
     MENU ASK FOUR_SIZES
     "\fIngreso de datos - Matriz N°1 - 1 x 1\n[1] [1] = \n"
     "Ingreso de datos - Matriz N°2 - 1 x 1\n[1] [1] = \n"
     "\nMatriz N°1 - 1 x 1\n | 0 | \n"
     "\nMatriz N°2 - 1 x 1\n | 0 | \n"
     "\nMatrices restadas\n | 0 | \n" QUESTION REPEAT_ERROR, 1},
    {"end_of_input_at_repeat_question", "5\n0\n0\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n"
     QUESTION REPEAT_ERROR, 1},
    {"end_of_input_after_repeat_1", "5\n0\n0\n1\n",
     MENU ASK TWO_SIZES
     "\fIngreso de datos de matriz 0 x 0\nMatriz 0 x 0\n\nMatriz tranpuesta 0 x 0\n"
     QUESTION "\f" MENU ASK MENU_ERROR, 1},
};
RUN_CASES(cases);

// The menu's accent as the terminal's locale shows it; the farewell waits for one key.
TEST(Terminal, AccentsShowAsTheTerminalSpeaksAndFarewellWaitsForOneKey)
{
    // Each entry pairs a locale name given to the terminal session with the bytes the menu prompt
    // must show there; only the accented letter differs between them.
    const struct {
        const char* lang;
        std::string menu_prompt;
    } terminals[] = {
        {"C.UTF-8", utf8(u8"Elección = ")},
        {"C", "Elección = "},   // Windows-1252, byte for byte
    };
    for (const auto& t : terminals) {
        // Tags any failure inside the loop with the locale being tried.
        SCOPED_TRACE(t.lang);
        PtySession pty(PROGRAM, {}, t.lang);
        // On failure, the output seen so far is added to the message through readable.
        ASSERT_TRUE(pty.wait_for(t.menu_prompt)) << readable(pty.output());
        // Option 5 with a 0 x 0 matrix is a short path to the question, and 2 then leaves.
        pty.type("5\n0\n0\n2\n");
        ASSERT_TRUE(pty.wait_for("Gracias por usar este programa :D"));
        // After the farewell, the program must be in raw mode, waiting for one key that ends it
        // with status 0.
        ASSERT_TRUE(pty.wait_for_raw_mode());
        pty.type("k");
        EXPECT_EQ(pty.wait_exit(), 0);
    }
}
