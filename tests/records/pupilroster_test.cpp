/*
 * Checks a program that prompts for a pupil's name, age, country and subjects, then echoes the
 * four answers as text lines of up to 49 characters each. When input ends early, the fields that
 * come after stay empty.
 */
#include "harness.h"

const Case cases[] = {
    {"four_fields_echoed_after_empty_line", "Ana Torres\n20\nPeru\nMatematicas, Historia\n",
     "INGRESO DE DATOS ALUNMO\nNombre: Edad: Pais: Materias: \n"
     "Nombre: Ana Torres\nEdad: 20\nPais: Peru\nMaterias: Matematicas, Historia\n"},
    // Empty and blank-edged answers kept as typed; 49 characters fit whole.
    {"empty_blanks_and_49_characters",
     "  Luis  \n\nveinte anios\n1234567890123456789012345678901234567890123456789\n",
     "INGRESO DE DATOS ALUNMO\nNombre: Edad: Pais: Materias: \n"
     "Nombre:   Luis  \nEdad: \nPais: veinte anios\n"
     "Materias: 1234567890123456789012345678901234567890123456789\n"},
    // 55 characters keep the first 49; the rest of that line is dropped.
    {"long_line_cut_next_field_read",
     "1234567890123456789012345678901234567890123456789ABCDEF\n18\nChile\nArte\n",
     "INGRESO DE DATOS ALUNMO\nNombre: Edad: Pais: Materias: \n"
     "Nombre: 1234567890123456789012345678901234567890123456789\n"
     "Edad: 18\nPais: Chile\nMaterias: Arte\n"},
    {"input_ends_early", "Ana\n",
     "INGRESO DE DATOS ALUNMO\nNombre: Edad: Pais: Materias: \n"
     "Nombre: Ana\nEdad: \nPais: \nMaterias: \n"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("a\nb\nc\nd\n");
    // The terminal maps each newline the program writes to "\r\n", so the echoed last field is
    // matched with that pair. The wait ends once that field has been shown.
    ASSERT_TRUE(pty.wait_for("Materias: d\r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
