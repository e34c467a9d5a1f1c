#include "harness.h"

const Case cases[] = {
    {"name_shown_after_label_without_line_end", "Ana\n",
     "Ingrese su nombre: \nNombre: Ana"},
    {"blanks_and_accents_kept_as_typed", "  José  Pérez\n",
     "Ingrese su nombre: \nNombre:   José  Pérez"},
    {"empty_line", "\n", "Ingrese su nombre: \nNombre: "},
    {"fourteen_characters_shown_whole", "abcdefghijklmn\n",
     "Ingrese su nombre: \nNombre: abcdefghijklmn"},
    {"twenty_characters_keep_the_first_fourteen", "abcdefghijklmnopqrst\notra\n",
     "Ingrese su nombre: \nNombre: abcdefghijklmn"},
    {"end_of_input_leaves_name_empty", "", "Ingrese su nombre: \nNombre: "},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAfterTheName)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("Ingrese su nombre: "));
    pty.type("Ana\n");
    ASSERT_TRUE(pty.wait_for("Nombre: Ana"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
    EXPECT_EQ(pty.output(), "Ingrese su nombre: Ana\r\n\r\nNombre: Ana");
}
