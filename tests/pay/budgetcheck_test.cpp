/*
 * Feeds seven amounts to the savings program and checks its totals and its verdict. Savings are
 * income minus the sum of the six expenses, and savings of 20 or more give the positive message,
 * as the 20 and 19.99 cases bracket. Totals print with six significant digits, so 16777240 shows
 * as 1.67772e+007.
 */
#include "harness.h"

// The seven prompts share one line: no line end between the answers.
const std::string prompts =
    "Ingrese sus ingresos = Gastos de la casa = Gastos de la comida = Gastos del coche = "
    "Gastos de la gasolina = Gastos del seguro = Gastos de ropa = \n";
const std::string can = "Usted puede ahorrar 12 dolares este mes para comprar el televisor\n";
// Printed for savings below 20, including negative savings.
const std::string cannot = "Usted no pouede ahorrar para el nuevo televisor\n";

// Text for income fails that read and every later one, so all seven values stay 0 and savings are
// 0, below 20.
const Case cases[] = {
    {"savings_enough", "1000\n300\n200\n100\n50\n40\n100\n",
     prompts +
         "Sus ingresos fueron de  = 1000.\nSus gastos fueron de = 790.\nSus ahorros fueron de = 210.\n\n" +
         can},
    {"savings_of_exactly_20_are_enough", "500.5\n120.25\n80.1\n60\n40.05\n100\n80.1\n",
     prompts +
         "Sus ingresos fueron de  = 500.5.\nSus gastos fueron de = 480.5.\nSus ahorros fueron de = 20.\n\n" +
         can},
    {"savings_of_19_99_are_not", "100\n80.01\n0\n0\n0\n0\n0\n",
     prompts +
         "Sus ingresos fueron de  = 100.\nSus gastos fueron de = 80.01.\nSus ahorros fueron de = 19.99.\n\n" +
         cannot},
    {"expenses_above_income", "100\n50\n60\n0\n0\n0\n0\n",
     prompts +
         "Sus ingresos fueron de  = 100.\nSus gastos fueron de = 110.\nSus ahorros fueron de = -10.\n\n" +
         cannot},
    // In float each 1 added to 2^24 is lost, so 24 are left; a double total would leave 19.
    {"total_summed_in_float_from_the_left", "16777240\n16777216\n1\n1\n1\n1\n1\n",
     prompts +
         "Sus ingresos fueron de  = 1.67772e+007.\nSus gastos fueron de = 1.67772e+007.\n"
         "Sus ahorros fueron de = 24.\n\n" +
         can},
    {"text_for_income_counts_all_as_zero", "mucho\n300\n",
     prompts +
         "Sus ingresos fueron de  = 0.\nSus gastos fueron de = 0.\nSus ahorros fueron de = 0.\n\n" +
         cannot},
};
RUN_CASES(cases);
