/*
 * Checks the age-gate program: 1 to 17 is a minor, 18 to 120 an adult, above 120 a record, and 0
 * or below impossible. Every age, even an impossible one, is followed by a question where 1 starts
 * over and 2 says farewell.
 */
#include "harness.h"

const std::string question =
    "\nVolver a ingresar un número[1] // Salir del programa[2]\nElección = ";
// Unlike the question, it opens with a line end, so it sits one line below the answer even when
// input is not echoed.
const std::string error = "\n-----ERROR : Elección de plazo del 1 al 2. Vuelva a elegir-----\n";
const std::string farewell = "\nGracias por usar este programa :D";

// Text at the age stores 0 and counts as impossible, and the failed read then costs one error at
// the question before the 2 is taken. When input ends after the answer 1, only the line end before
// the new prompt appears.
const Case cases[] = {
    {"age_1_minor", "1\n2\n", "Ingrese su edad = Usted es menor de edad\n" + question + farewell},
    {"age_17_minor", "17\n2\n", "Ingrese su edad = Usted es menor de edad\n" + question + farewell},
    {"age_18_adult", "18\n2\n", "Ingrese su edad = Eres mayor de edad\n" + question + farewell},
    {"age_120_adult", "120\n2\n", "Ingrese su edad = Eres mayor de edad\n" + question + farewell},
    {"age_121_record", "121\n2\n",
     "Ingrese su edad = FELCIDADES. Has roto el record mundial de la persona con más años\n" +
         question + farewell},
    {"age_0_impossible_then_question", "0\n2\n",
     "Ingrese su edad = No es posible tener 0 años. Vuelve a ingresar tu edad\n" + question + farewell},
    {"negative_age_impossible", "-4\n2\n",
     "Ingrese su edad = No es posible tener 0 años. Vuelve a ingresar tu edad\n" + question + farewell},
    {"wrong_answers_then_leave", "30\n3\n0\n-1\n2\n",
     "Ingrese su edad = Eres mayor de edad\n" + question + error + question + error + question +
         error + question + farewell},
    {"answer_1_starts_again", "0\n1\n16\n2\n",
     "Ingrese su edad = No es posible tener 0 años. Vuelve a ingresar tu edad\n" + question +
         "\nIngrese su edad = Usted es menor de edad\n" + question + farewell},
    {"text_at_age_recovers_at_the_question", "abc\n2\n",
     "Ingrese su edad = No es posible tener 0 años. Vuelve a ingresar tu edad\n" + question + error +
         question + farewell},
    {"huge_age_is_a_record_and_recovers", "99999999999\n2\n",
     "Ingrese su edad = FELCIDADES. Has roto el record mundial de la persona con más años\n" +
         question + error + question + farewell},
    {"end_of_input_at_the_question", "20\n",
     "Ingrese su edad = Eres mayor de edad\n" + question + error, 1},
    {"end_of_input_after_answer_1", "20\n1",
     "Ingrese su edad = Eres mayor de edad\n" + question + "\n", 1},
};
RUN_CASES(cases);

// The same key check as for the age bands: raw mode after the farewell, then one key ends the
// program with status 0.
TEST(KeyWait, AfterTheFarewell)
{
    PtySession pty(PROGRAM);
    pty.type("20\n2\n");
    ASSERT_TRUE(pty.wait_for("Gracias por usar este programa :D"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
