/*
 * Runs the date program on each case's typed input and compares all it prints with the expected
 * text. The program reads a month, day and year, then a format option from 1 to 6, and prints the
 * date in that format. Piped input is not echoed, so each prompt is followed straight away by the
 * program's own line end.
 */
#include "harness.h"

namespace {

// Everything the program writes up to the line end after the option.
const std::string hasta_opcion =
    "Bienvenido al programa de transformar su fecha en abreviaturas\n"
    "Por favor, ingrese una fecha en datos numéricos (mes, dia, año) = \n"
    "Tipos de abreviaturas disponibles:\n"
    "\n"
    "Mes completo, dia, año (Enero, 01, 1999) : Introduzca 1.\n"
    "Mes abreviado, dia, año (Ene. 01, 1999) : Introduzca 2.\n"
    "Mes cifra, dia, año (01/01/1999) : Introduzca 3.\n"
    "Dia, mes cifra, año (01/01/1999) : Introduzca 4.\n"
    "Dia, mes abreviado, año (01, Ene, 1999) : Introduzca 5.\n"
    "Dia, mes completo, año (01, Enero, 1999) : Introduzca 6.\n"
    "Opción = \n";

// Expected output for a date that passes: the fixed text up to the option, then the result line.
// The month is padded to two digits but the day and year are not, so 7 4 2023 with option 3 gives
// 07/4/2023.
std::string resultado(const std::string& linea)
{
    return hasta_opcion + "La fecha traducida es = " + linea + "\n";
}

// A month outside 1 to 12 with an offered option prints both error lines, the general one first,
// and no result line.
const std::string errores = hasta_opcion +
                            "-ERROR: Algún dato ingresado no era una fecha real.\n"
                            "-ERROR: El número máximo de meses son hasta el 12.\n";

}

// Each case is a name, the text given to standard input and the whole expected output. An option
// outside 1 to 6 prints nothing after the option prompt, even for month 13. A read that fails,
// such as at the slash in 12/25/1999, leaves every later read failed, so no result follows. The
// short month forms are irregular, such as Agost and Sept, so each month gets its own case.
const Case cases[] = {
    // The six formats on one date.
    {"format_1_full_name_first", "2 14 2024\n1\n", resultado("Febrero, 14, 2024.")},
    {"format_2_short_name_first", "2 14 2024\n2\n", resultado("Feb. 14, 2024.")},
    {"format_3_month_number_first", "2 14 2024\n3\n", resultado("02/14/2024.")},
    {"format_4_day_then_month_number", "2 14 2024\n4\n", resultado("14/02/2024.")},
    {"format_5_day_then_short_name", "2 14 2024\n5\n", resultado("14, Feb, 2024.")},
    {"format_6_day_then_full_name", "2 14 2024\n6\n", resultado("14, Febrero, 2024.")},

    // Day and year are written back as plain whole numbers, never tested.
    {"day_not_widened", "7 4 2023\n3\n", resultado("07/4/2023.")},
    {"year_not_widened", "8 1 99\n2\n", resultado("Agost. 1, 99.")},
    {"year_zero", "9 30 0\n5\n", resultado("30, Sept, 0.")},
    {"day_the_month_lacks_and_negative_year", "2 31 -44\n6\n", resultado("31, Febrero, -44.")},
    {"date_on_separate_lines", "12\n25\n1999\n4\n", resultado("25/12/1999.")},

    // Every month's full name, short form and number.
    {"month_1", "1 5 2000\n1\n", resultado("Enero, 5, 2000.")},
    {"month_1_short", "1 5 2000\n5\n", resultado("5, Ene, 2000.")},
    {"month_1_number", "1 5 2000\n4\n", resultado("5/01/2000.")},
    {"month_3", "3 5 2000\n6\n", resultado("5, Marzo, 2000.")},
    {"month_3_short", "3 5 2000\n2\n", resultado("Mar. 5, 2000.")},
    {"month_4", "4 5 2000\n1\n", resultado("Abril, 5, 2000.")},
    {"month_4_short", "4 5 2000\n5\n", resultado("5, Abr, 2000.")},
    {"month_5", "5 5 2000\n6\n", resultado("5, Mayo, 2000.")},
    {"month_5_short", "5 5 2000\n2\n", resultado("May. 5, 2000.")},
    {"month_6", "6 5 2000\n1\n", resultado("Junio, 5, 2000.")},
    {"month_6_short", "6 5 2000\n5\n", resultado("5, Jun, 2000.")},
    {"month_7", "7 5 2000\n6\n", resultado("5, Julio, 2000.")},
    {"month_7_short", "7 5 2000\n2\n", resultado("Jul. 5, 2000.")},
    {"month_8", "8 5 2000\n1\n", resultado("Agosto, 5, 2000.")},
    {"month_8_short", "8 5 2000\n5\n", resultado("5, Agost, 2000.")},
    {"month_8_number", "8 5 2000\n4\n", resultado("5/08/2000.")},
    {"month_9", "9 5 2000\n6\n", resultado("5, Septiembre, 2000.")},
    {"month_9_short", "9 5 2000\n2\n", resultado("Sept. 5, 2000.")},
    {"month_9_number", "9 5 2000\n3\n", resultado("09/5/2000.")},
    {"month_10", "10 5 2000\n1\n", resultado("Octubre, 5, 2000.")},
    {"month_10_short", "10 5 2000\n5\n", resultado("5, Oct, 2000.")},
    {"month_10_number", "10 5 2000\n3\n", resultado("10/5/2000.")},
    {"month_11", "11 5 2000\n6\n", resultado("5, Noviembre, 2000.")},
    {"month_11_short", "11 5 2000\n2\n", resultado("Nov. 5, 2000.")},
    {"month_12", "12 5 2000\n1\n", resultado("Diciembre, 5, 2000.")},
    {"month_12_short", "12 5 2000\n5\n", resultado("5, Dic, 2000.")},
    {"month_12_number", "12 5 2000\n4\n", resultado("5/12/2000.")},

    // A month outside 1 to 12 with a format we offer.
    {"month_13", "13 1 2000\n1\n", errores},
    {"month_0", "0 1 2000\n6\n", errores},
    {"month_negative", "-1 1 2000\n3\n", errores},

    // An option we do not offer ends silently, the month untested.
    {"option_7_bad_month", "13 1 2000\n7\n", hasta_opcion},
    {"option_0_bad_month", "13 1 2000\n0\n", hasta_opcion},
    {"option_negative_good_month", "2 14 2024\n-3\n", hasta_opcion},

    // Failed reads run their course: nothing is asked again.
    {"date_with_slashes", "12/25/1999\n1\n", hasta_opcion},
    {"text_as_option", "2 14 2024\nuno\n", hasta_opcion},
    {"no_input", "", hasta_opcion},
};
RUN_CASES(cases);
