/*
 * Checks a program that reads a name and a number of subjects and prints both back on two lines.
 * The rows cover an empty name, a negative count, letters given for the count (shown as 0) and a
 * name cut to 19 characters.
 */
#include "harness.h"

const Case cases[] = {
    {"name_and_subjects", "Ana Torres\n5\n", "Nombre: Materias: \nAna Torres\n5"},
    {"empty_name_negative_subjects", "\n-3\n", "Nombre: Materias: \n\n-3"},
    {"name_of_19_characters", "Maria Jose Gonzalez\n4\n", "Nombre: Materias: \nMaria Jose Gonzalez\n4"},
    {"letters_for_subjects", "Ana\ncinco\n", "Nombre: Materias: \nAna\n0"},
    // The first 19 characters stay; the rest of the line is dropped.
    {"long_name_cut_subjects_read", "Maria Jose Gonzalez Perez\n6\n",
     "Nombre: Materias: \nMaria Jose Gonzalez\n6"},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("Ana\n3\n");
    ASSERT_TRUE(pty.wait_for("Ana\r\n3"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
