/*
 * Gives a count and that many integers, and checks the list of entered numbers and the list of
 * their cubes after a screen clear written \f. Each number prompt shows as " -". A count of zero,
 * a negative count or text for the count gives two empty lists. A count above 100000 is asked
 * again.
 */
#include "harness.h"

// In text_count the read of abc fails, so the 3 after it is never used. 2147483647 cubed shows as
// the full integer 9903520300447984150353281023.
const Case cases[] = {
    {"three_numbers", "3\n1\n2\n3\n",
     "Ingrese cuantos números va a ingresar:  - - -"
     "\fNúmeros ingresado: [1, 2, 3]\nNúmeros elevados al cubo: [1, 8, 27]"},
    {"one_negative", "1\n-4\n",
     "Ingrese cuantos números va a ingresar:  -"
     "\fNúmeros ingresado: [-4]\nNúmeros elevados al cubo: [-64]"},
    // Cubes past the int range keep their true value.
    {"big_cubes", "4\n1290\n-1291\n2147483647\n-2147483648\n",
     "Ingrese cuantos números va a ingresar:  - - - -"
     "\fNúmeros ingresado: [1290, -1291, 2147483647, -2147483648]\n"
     "Números elevados al cubo: [2146689000, -2151685171, 9903520300447984150353281023, "
     "-9903520314283042199192993792]"},
    // One line fills several numbers: nothing of it is dropped between them.
    {"numbers_on_one_line", "3\n1 2 3\n",
     "Ingrese cuantos números va a ingresar:  - - -"
     "\fNúmeros ingresado: [1, 2, 3]\nNúmeros elevados al cubo: [1, 8, 27]"},
    {"zero_count", "0\n",
     "Ingrese cuantos números va a ingresar: "
     "\fNúmeros ingresado: []\nNúmeros elevados al cubo: []"},
    {"negative_count", "-5\n",
     "Ingrese cuantos números va a ingresar: "
     "\fNúmeros ingresado: []\nNúmeros elevados al cubo: []"},
    {"text_count", "abc\n3\n",
     "Ingrese cuantos números va a ingresar: "
     "\fNúmeros ingresado: []\nNúmeros elevados al cubo: []"},
    {"text_element_and_the_rest_keep_0", "3\n2\nx\n5\n",
     "Ingrese cuantos números va a ingresar:  - - -"
     "\fNúmeros ingresado: [2, 0, 0]\nNúmeros elevados al cubo: [8, 0, 0]"},
    {"count_above_bound_asked_again", "100001\n1\n3\n",
     "Ingrese cuantos números va a ingresar: Solo se pueden ingresar hasta 100000 números.\n"
     "Ingrese cuantos números va a ingresar:  -"
     "\fNúmeros ingresado: [3]\nNúmeros elevados al cubo: [27]"},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_count", "99999999999\n",
     "Ingrese cuantos números va a ingresar: Solo se pueden ingresar hasta 100000 números.\n"
     "Ingrese cuantos números va a ingresar: Solo se pueden ingresar hasta 100000 números.\n", 1},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("1\n2\n");
    // Once the cube list shows, the terminal must switch to raw mode for a single key, and typing
    // one key must end the program with exit 0.
    ASSERT_TRUE(pty.wait_for("[8]"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
