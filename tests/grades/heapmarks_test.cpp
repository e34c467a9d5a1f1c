/*
 * Reads a count from 0 to 100000, clears the screen (written \f), reads one integer grade per
 * student, then lists them. An integer read stops at a decimal point: 7.5 gives 7, and the
 * leftover .5 fails the next read, so that grade shows 0. Counts outside the range, or too large
 * to read, are refused and asked again. The terminal test checks the final single-key wait.
 */
#include "harness.h"

const Case cases[] = {
    {"three_grades_listed_after_clear", "3\n7\n10\n4\n",
     "Ingrese la cantidad de alumnos: \f"
     "Nota del alumno 1: Nota del alumno 2: Nota del alumno 3: \n"
     "Alumno 1: 7\nAlumno 2: 10\nAlumno 3: 4\n"},
    {"zero_count_asks_no_grade", "0\n",
     "Ingrese la cantidad de alumnos: \f\n"},
    // 7.5 gives 7 and leaves ".5", which fails the next read: that grade shows 0.
    {"negative_kept_decimal_part_fails_next", "3\n-4\n7.5\n9\n",
     "Ingrese la cantidad de alumnos: \f"
     "Nota del alumno 1: Nota del alumno 2: Nota del alumno 3: \n"
     "Alumno 1: -4\nAlumno 2: 7\nAlumno 3: 0\n"},
    {"negative_and_too_big_counts_refused", "-2\n100001\n1\n5\n",
     "Ingrese la cantidad de alumnos: La cantidad de alumnos debe ser de 0 a 100000.\n"
     "Ingrese la cantidad de alumnos: La cantidad de alumnos debe ser de 0 a 100000.\n"
     "Ingrese la cantidad de alumnos: \f"
     "Nota del alumno 1: \n"
     "Alumno 1: 5\n"},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_count", "99999999999\n",
     "Ingrese la cantidad de alumnos: La cantidad de alumnos debe ser de 0 a 100000.\n"
     "Ingrese la cantidad de alumnos: La cantidad de alumnos debe ser de 0 a 100000.\n", 1},
};
RUN_CASES(cases);

TEST(Terminal, WaitsForOneKeyAtTheEnd)
{
    PtySession pty(PROGRAM);
    pty.type("1\n5\n");
    ASSERT_TRUE(pty.wait_for("Alumno 1: 5\r\n"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
