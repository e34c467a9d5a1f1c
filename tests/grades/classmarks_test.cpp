/*
 * Drives the grade program for a class of 20 to 30 students through its whole dialogue. The steps
 * are the count, one grade per student, a question to continue or re-enter, the statistics, the
 * list of grades of 6 or less, an offer of extra points and a closing question. Expected text is
 * built from the shared prompt strings and helpers below, so each case spells out only what
 * differs. The band is the mean plus and minus 1, shown upper bound first and inclusive at both
 * ends. Best and worst keep the first student on ties.
 */
#include "harness.h"

#include <string>

namespace {

// Concatenates texto veces times, giving runs of identical input lines; zero or a negative count
// gives an empty string.
std::string repite(const std::string& texto, int veces)
{
    std::string r;
    for (int i = 0; i < veces; i++)
        r += texto;
    return r;
}

// One line per student from desde to hasta: antes, the number, despues.
std::string por_alumno(const std::string& antes, int desde, int hasta, const std::string& despues)
{
    // Empty when desde is above hasta. For example, por_alumno("Alumno N°", 1, 2, " = 6\n") gives
    // two lines, for students 1 and 2.
    std::string r;
    for (int k = desde; k <= hasta; k++)
        r += antes + std::to_string(k) + despues;
    return r;
}

// Asked each time the count is requested, including after menor or mayor and after a restart.
const std::string cuenta =
    "Ingrese el número de estudiantes que va calificar sus notas\n"
    "Número de estudiantes(20 a 30) = ";
// Shown for a count below 20, including text, which reads as 0.
const std::string menor = "\n*El número de estudiantes es menor a 20. Vuelve a ingresar.\n";
// Shown for a count above 30, including 99999999999.
const std::string mayor = "\n*El número de estudiantes es mayor a 30. Vuelve a ingresar.\n";

std::string notas(int n)
{
    // A header plus one prompt per student numbered from 1, so notas(20) holds 20 prompts.
    return "\nIngrese notas de sus " + std::to_string(n) + " alumnos\n" +
           por_alumno("Ingrese nota del alumno N°", 1, n, " = ");
}

// Any answer of 1 or less moves on to the statistics, 2 starts again from the count, and anything
// above 2 brings plazo and the question again.
const std::string primera =
    "\nDesea continuar con el programa[1] o volver a ingresar las notas de sus alumnos[2]\n"
    "Opción = ";
// Printed for an answer above 2 at either question.
const std::string plazo = "\nERROR: Plazo del 1 al 2 para elegir. Vuelve a elegir\n";
const std::string bajas = "\n-Los alumnos con una nota menor o igual a 6, son los siguientes:\n\n";
// Answered by s or S to ask for points, or by n or N to skip them. Any other answer ends the
// output right after this text.
const std::string extra = "\n¿Desea añadirles un punto extra? (Si[s]/No[n]) = \n";
// Followed by one fila per grade of 6 or less. With no such grade, as in the all-7 case, the
// answer is still read and no row appears.
const std::string puntaje = "¿Que puntaje extra desea añadirle a todos? : \n";

// Each low grade gets its own header, row and dashed line. renovada is original plus the extra
// points, so 5.5 with 0.5 gives 6.
std::string fila(const std::string& alumno, const std::string& original, const std::string& renovada)
{
    return "   Alumno   //   Nota Original  // Nota renovada  \n"
           "    N°" + alumno + "              " + original + "                 " + renovada + "\n"
           "--------------------------------------------------\n";
}

// An answer of 1 or less ends with adios, 2 starts again from the count, and above 2 brings plazo.
// After a yes to extra points, each asking is preceded by a blank line.
const std::string cierre =
    "Desea salir del programa [1] o volver a calcular las notas de sus alumnos[2]\n"
    "Opción = ";
// Closing text, with no line end after it.
const std::string adios = "\nGracias por usar este programa :D";

}

const Case cases[] = {
    // Ten grades of 6 then ten of 8: both band bounds belong to the band.
    {"count_messages_then_band_edges_and_no",
     "19\n31\n20\n" + repite("6\n", 10) + repite("8\n", 10) + "1\nn\n1\n",
     cuenta + menor + cuenta + mayor + cuenta + notas(20) + primera + "\n" +
         "-La suma de todas las calificaciones es de = 140\n"
         "-El promedio del salón es de = 7\n"
         "-La mejor calificación fue de 8 y pertenece al alumno N°11\n"
         "-La peor calificación fue de 6 y pertenece al alumno N°1\n"
         "-Alumnos que se encuntran dentro del promedio [8,6] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 10, " = 6\n") + por_alumno("Alumno N°", 11, 20, " = 8\n") +
         bajas + por_alumno("Alumno N°", 1, 10, " saco una nota de = 6\n") + extra + cierre + "\n" +
         "Gracias por usar este programa :D"},

    // Thirty students, ties for best (4 and 9) and worst (6 and 12), a table row per low grade.
    {"thirty_students_ties_and_extra_points",
     "30\n7\n7\n7\n9\n7\n5.5\n7\n7\n9\n7\n7\n5.5\n" + repite("7\n", 17) + "6\n" +
         "1\ns\n0.5\n3\n-3\n",
     cuenta + notas(30) + primera + "\n" +
         "-La suma de todas las calificaciones es de = 210\n"
         "-El promedio del salón es de = 7\n"
         "-La mejor calificación fue de 9 y pertenece al alumno N°4\n"
         "-La peor calificación fue de 5.5 y pertenece al alumno N°6\n"
         "-Alumnos que se encuntran dentro del promedio [8,6] entre las notas de todos:\n"
         "Alumno N°1 = 7\n"
         "Alumno N°2 = 7\n"
         "Alumno N°3 = 7\n"
         "Alumno N°5 = 7\n"
         "Alumno N°7 = 7\n"
         "Alumno N°8 = 7\n"
         "Alumno N°10 = 7\n"
         "Alumno N°11 = 7\n" +
         por_alumno("Alumno N°", 13, 29, " = 7\n") + "Alumno N°30 = 6\n" + bajas +
         "Alumno N°6 saco una nota de = 5.5\n"
         "Alumno N°12 saco una nota de = 5.5\n"
         "Alumno N°30 saco una nota de = 6\n" +
         extra + puntaje + fila("6", "5.5", "6") + fila("12", "5.5", "6") + fila("30", "6", "6.5") +
         "\n" + cierre + plazo + "\n" + cierre + adios},

    // All grades equal: student 1 holds both places; no low grade, so no table row.
    {"all_equal_no_low_grades_capital_s",
     "20\n" + repite("7\n", 20) + "1\nS\n1\n0\n",
     cuenta + notas(20) + primera + "\n" +
         "-La suma de todas las calificaciones es de = 140\n"
         "-El promedio del salón es de = 7\n"
         "-La mejor calificación fue de 7 y pertenece al alumno N°1\n"
         "-La peor calificación fue de 7 y pertenece al alumno N°1\n"
         "-Alumnos que se encuntran dentro del promedio [8,6] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 20, " = 7\n") + bajas + extra + puntaje + "\n" + cierre + adios},

    // Grades are not tested; above 2 is refused at both questions, 0 goes on.
    {"any_grade_error_and_zero_at_first_then_capital_n",
     "20\n" + repite("10\n", 18) + "12\n-2\n" + "5\n0\nN\n3\n1\n",
     cuenta + notas(20) + primera + plazo + primera + "\n" +
         "-La suma de todas las calificaciones es de = 190\n"
         "-El promedio del salón es de = 9.5\n"
         "-La mejor calificación fue de 12 y pertenece al alumno N°19\n"
         "-La peor calificación fue de -2 y pertenece al alumno N°20\n"
         "-Alumnos que se encuntran dentro del promedio [10.5,8.5] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 18, " = 10\n") + bajas + "Alumno N°20 saco una nota de = -2\n" +
         extra + cierre + plazo + cierre + adios},

    // 2 at the first question starts again from the count; any other letter ends silently.
    {"first_question_2_starts_again_then_x_ends",
     "25\n" + repite("4\n", 25) + "2\n20\n" + repite("3\n", 20) + "-3\nx\n1\n",
     cuenta + notas(25) + primera + cuenta + notas(20) + primera + "\n" +
         "-La suma de todas las calificaciones es de = 60\n"
         "-El promedio del salón es de = 3\n"
         "-La mejor calificación fue de 3 y pertenece al alumno N°1\n"
         "-La peor calificación fue de 3 y pertenece al alumno N°1\n"
         "-Alumnos que se encuntran dentro del promedio [4,2] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 20, " = 3\n") + bajas +
         por_alumno("Alumno N°", 1, 20, " saco una nota de = 3\n") + extra},

    // 2 at the closing question starts again; the copy of a pass is fresh.
    {"closing_question_2_starts_again",
     "20\n" + repite("8\n", 19) + "5.5\n1\ns\n0.5\n2\n20\n" + repite("8\n", 20) + "1\nn\n1\n",
     cuenta + notas(20) + primera + "\n" +
         "-La suma de todas las calificaciones es de = 157.5\n"
         "-El promedio del salón es de = 7.875\n"
         "-La mejor calificación fue de 8 y pertenece al alumno N°1\n"
         "-La peor calificación fue de 5.5 y pertenece al alumno N°20\n"
         "-Alumnos que se encuntran dentro del promedio [8.875,6.875] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 19, " = 8\n") + bajas + "Alumno N°20 saco una nota de = 5.5\n" +
         extra + puntaje + fila("20", "5.5", "6") + "\n" + cierre + cuenta + notas(20) + primera +
         "\n" +
         "-La suma de todas las calificaciones es de = 160\n"
         "-El promedio del salón es de = 8\n"
         "-La mejor calificación fue de 8 y pertenece al alumno N°1\n"
         "-La peor calificación fue de 8 y pertenece al alumno N°1\n"
         "-Alumnos que se encuntran dentro del promedio [9,7] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 20, " = 8\n") + bajas + extra + cierre + adios},

    // Failed reads at the count: text counts as 0, a huge number as above 30.
    {"count_text_and_huge_number_asked_again",
     "veinte alumnos\n99999999999\n30\n" + repite("7\n", 30) + "1\nn\n1\n",
     cuenta + menor + cuenta + mayor + cuenta + notas(30) + primera + "\n" +
         "-La suma de todas las calificaciones es de = 210\n"
         "-El promedio del salón es de = 7\n"
         "-La mejor calificación fue de 7 y pertenece al alumno N°1\n"
         "-La peor calificación fue de 7 y pertenece al alumno N°1\n"
         "-Alumnos que se encuntran dentro del promedio [8,6] entre las notas de todos:\n" +
         por_alumno("Alumno N°", 1, 30, " = 7\n") + bajas + extra + cierre + adios},

    // End of input where a question would be asked again.
    {"end_of_input_at_count", "", cuenta + menor, 1},
    {"end_of_input_after_refused_answer", "20\n" + repite("7\n", 20) + "9\n",
     cuenta + notas(20) + primera + plazo + primera + plazo, 1},
};
RUN_CASES(cases);
