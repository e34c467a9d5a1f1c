/*
 * Checks a program that reads a name and shows it after a label. On pipes, a name of up to
 * fourteen characters shows whole, and a longer one keeps its first fourteen. On a terminal, the
 * tests check the echo, the final key wait, and how typed characters are counted in each locale.
 */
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
    // The terminal echoes the typed line with its newline turned into "\r\n", and the program's
    // own line end adds a second "\r\n" before the label.
    EXPECT_EQ(pty.output(), "Ingrese su nombre: Ana\r\n\r\nNombre: Ana");
}

// Typed on a UTF-8 terminal, an accented letter is one character of the 14, as on
// the console; in the C locale its two bytes count as two.
TEST(Terminal, TypedNameCountsCharacters)
{
    const std::string typed = utf8(u8"ÁÉÍÓÚÜÑáéíóúüñ");
    const struct {
        const char* lang;
        std::string shown;
    } terminals[] = {
        {"C.UTF-8", typed},
        {"C", utf8(u8"ÁÉÍÓÚÜÑ")},
    };
    // In "C" the limit of fourteen falls after seven of the two-byte letters, so only the capitals
    // show.
    for (const auto& t : terminals) {
        SCOPED_TRACE(t.lang);
        PtySession pty(PROGRAM, {}, t.lang);
        ASSERT_TRUE(pty.wait_for("Ingrese su nombre: "));
        pty.type(typed + "\n");
        ASSERT_TRUE(pty.wait_for_raw_mode());
        pty.type("k");
        EXPECT_EQ(pty.wait_exit(), 0);
        EXPECT_EQ(pty.output(), "Ingrese su nombre: " + typed + "\r\n\r\nNombre: " + t.shown);
    }
}
