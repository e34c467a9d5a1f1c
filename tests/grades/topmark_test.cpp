/*
 * Reads a count from 0 to 100000 and one grade per student, then prints the total, the sum of
 * accepted grades and the best student. A menu follows: 1 clears the screen (written \f) and
 * starts again, 2 exits, and any other answer, text included, is refused and asked again. A
 * negative grade is refused and the same student is asked again, so it adds nothing to the sum.
 * The best starts as student 0 with 0 and changes only on a strictly higher grade.
 */
#include "harness.h"

// 7 + 9 = 16 with -2 left out, and 8.5 + 6 + 8.5 = 23 with student 1 kept as best over the tied
// student 3. All zeros, or no students, leave student 0 with 0. Cases ending in 1 stop at end of
// input. After a refused grade or at the menu, the refusal shows once more. Right after answering
// 1, the output ends at the clear.
const Case cases[] = {
    {"refused_grade_asks_same_student_again", "2\n7\n-2\n9\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "ALUMNO N°1\nCalificación: \n"
     "ALUMNO N°2\nCalificación: \n"
     "ALUMNO N°2\nCalificación: \n"
     "Total de alumnos: 2\nNotas sumadas: 16\n"
     "El alumno N°2 tiene la mejor calificación con: 9"
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    {"first_student_refused_then_tie_keeps_earlier", "3\n-1.5\n8.5\n6\n8.5\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "ALUMNO N°1\nCalificación: \n"
     "ALUMNO N°1\nCalificación: \n"
     "ALUMNO N°2\nCalificación: \n"
     "ALUMNO N°3\nCalificación: \n"
     "Total de alumnos: 3\nNotas sumadas: 23\n"
     "El alumno N°1 tiene la mejor calificación con: 8.5"
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    {"all_zero_grades_leave_student_0", "2\n0\n0\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "ALUMNO N°1\nCalificación: \n"
     "ALUMNO N°2\nCalificación: \n"
     "Total de alumnos: 2\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    {"zero_count_asks_no_grade", "0\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "Total de alumnos: 0\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    {"menu_refuses_3_0_and_text", "0\n3\n0\nabc\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "Total de alumnos: 0\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: Opción no disponible. Vuelve a ingresar."
     "\n\nRestar[1] // Exit[2]\nOpción: Opción no disponible. Vuelve a ingresar."
     "\n\nRestar[1] // Exit[2]\nOpción: Opción no disponible. Vuelve a ingresar."
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    {"menu_1_clears_and_starts_again", "1\n4\n1\n0\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "ALUMNO N°1\nCalificación: \n"
     "Total de alumnos: 1\nNotas sumadas: 4\n"
     "El alumno N°1 tiene la mejor calificación con: 4"
     "\n\nRestar[1] // Exit[2]\nOpción: "
     "\fIngrese la cantidad de alumnos a ingresar: "
     "Total de alumnos: 0\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    // The text fails the first grade; the rest of the pass reads nothing and
    // the menu drops that line before asking again.
    {"text_grade_counts_as_0_until_menu", "2\nabc\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "ALUMNO N°1\nCalificación: \n"
     "ALUMNO N°2\nCalificación: \n"
     "Total de alumnos: 2\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: Opción no disponible. Vuelve a ingresar."
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    {"negative_and_too_big_counts_refused", "-1\n100001\n0\n2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "Cantidad no disponible, debe ser de 0 a 100000. Vuelve a ingresar.\n"
     "Ingrese la cantidad de alumnos a ingresar: "
     "Cantidad no disponible, debe ser de 0 a 100000. Vuelve a ingresar.\n"
     "Ingrese la cantidad de alumnos a ingresar: "
     "Total de alumnos: 0\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: "},
    // The answer is asked once more; that read finds the end and stands refused.
    {"end_of_input_after_refused_grade", "1\n-2\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "ALUMNO N°1\nCalificación: \n"
     "ALUMNO N°1\nCalificación: \n", 1},
    {"end_of_input_at_menu", "0\n",
     "Ingrese la cantidad de alumnos a ingresar: "
     "Total de alumnos: 0\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: Opción no disponible. Vuelve a ingresar.", 1},
    {"end_of_input_right_after_answer_1", "0\n1",
     "Ingrese la cantidad de alumnos a ingresar: "
     "Total de alumnos: 0\nNotas sumadas: 0\n"
     "El alumno N°0 tiene la mejor calificación con: 0"
     "\n\nRestar[1] // Exit[2]\nOpción: \f", 1},
};
RUN_CASES(cases);
