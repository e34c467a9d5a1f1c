/*
 * Checks a program that reads names, surnames, an age and a birth date, then echoes them back. The
 * rows cover typical data, empty text fields and overlong ones, numbers that are taken unchecked,
 * text typed where a number belongs, and no input at all. A terminal run confirms the key wait at
 * the end.
 */
#include "harness.h"

#define ASK                                                       \
    "Ingreso de datos\n\n"                                        \
    "Ingrese nombres: Ingrese apellidos: Ingrese su edad: \n"     \
    "Fecha de nacimiento\n"                                       \
    "Ingrese su dia: Ingrese su mes: Ingrese su anio: \n"         \
    "Datos ingresados\n\n"

// On pipes the answers are not echoed, so the prompts in ASK run on one after another. Each prompt
// ends without a line end, and the next one follows at once.
const Case cases[] = {
    {"echo_of_a_person", "Ana Maria\nPerez Gomez\n23\n5\n3\n2001\n",
     ASK "Nombre: Ana Maria Perez Gomez \nEdad: 23\nFecha de nacimiento: 5/3/2001"},
    {"empty_surnames_leave_two_blanks", "Ana\n\n30\n12\n11\n1990\n",
     ASK "Nombre: Ana  \nEdad: 30\nFecha de nacimiento: 12/11/1990"},
    {"nineteen_letters_fit_and_any_number_taken", "Juan Carlos Alberto\nRuiz\n-1\n0\n13\n-5\n",
     ASK "Nombre: Juan Carlos Alberto Ruiz \nEdad: -1\nFecha de nacimiento: 0/13/-5"},
    // A line too long keeps nineteen characters; the next answer is still its own.
    {"names_of_20_keep_19_and_the_rest_is_read", "Juan Carlos Albertos\nRuiz\n40\n1\n2\n2000\n",
     ASK "Nombre: Juan Carlos Alberto Ruiz \nEdad: 40\nFecha de nacimiento: 1/2/2000"},
    {"long_names_and_surnames_keep_19_each",
     "Maria Fernanda Lopez Garcia\nGonzalez de la Fuente Rios\n35\n7\n8\n1989\n",
     ASK "Nombre: Maria Fernanda Lope Gonzalez de la Fuen \nEdad: 35\nFecha de nacimiento: 7/8/1989"},
    {"text_for_age_leaves_date_at_0", "Ana\nRuiz\nveinte\n5\n3\n2001\n",
     ASK "Nombre: Ana Ruiz \nEdad: 0\nFecha de nacimiento: 0/0/0"},
    {"no_input", "", ASK "Nombre:   \nEdad: 0\nFecha de nacimiento: 0/0/0"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("Ana\nRuiz\n30\n5\n3\n2001\n");
    ASSERT_TRUE(pty.wait_for("Fecha de nacimiento: 5/3/2001"));
    // The key is typed only after canonical mode is off, so it reaches the key wait and is not
    // typed ahead as part of a line.
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
