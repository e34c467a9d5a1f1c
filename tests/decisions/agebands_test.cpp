/*
 * Checks the age-band program: 1 to 12 is a child, 13 to 17 an adolescent, 18 to 59 an adult, 60
 * to 74 advanced, 75 to 120 elderly, and above 120 a record. An age of 0 or less asks again at
 * once. Any other age is followed by a question where 1 starts over and 2 says farewell.
 */
#include "harness.h"

const std::string question =
    "\nVolver a ingresar edad[1] // Salir del programa[2]\nElección = ";
// It has no leading line end, so on a terminal the echoed Enter puts it right under the wrong
// answer.
const std::string error = "-----ERROR: Solo ingresar el 1 o el 2-----\n";
const std::string farewell = "\nGracias por usar este programa :D";
// Holds the age prompt too, since an impossible age asks for the age again straight away, with no
// question.
const std::string impossible = "Ingrese su edad = *No es posible tener 0 años. Vuelve a ingresar tu edad\n\n";

// The line abc def counts as one impossible age and the 30 after it is then read, so the rest of
// the failed line is skipped. 99999999999 is stored as the largest int, which is a record, and the
// question then shows one error before the 2 is taken.
const Case cases[] = {
    {"age_1_child", "1\n2\n", "Ingrese su edad = Eres un niño con 1 años. Eres menor de edad.\n" + question + farewell},
    {"age_12_child", "12\n2\n", "Ingrese su edad = Eres un niño con 12 años. Eres menor de edad.\n" + question + farewell},
    {"age_13_adolescent", "13\n2\n",
     "Ingrese su edad = -Usted es un adolescente con 13 años. Aún es menor de edad\n" + question + farewell},
    {"age_17_adolescent", "17\n2\n",
     "Ingrese su edad = -Usted es un adolescente con 17 años. Aún es menor de edad\n" + question + farewell},
    {"age_18_adult", "18\n2\n", "Ingrese su edad = -Eres mayor de edad con 18 años\n" + question + farewell},
    {"age_59_adult", "59\n2\n", "Ingrese su edad = -Eres mayor de edad con 59 años\n" + question + farewell},
    {"age_60_advanced", "60\n2\n",
     "Ingrese su edad = -Usted tiene una edad avanzada con 60 años\n" + question + farewell},
    {"age_74_advanced", "74\n2\n",
     "Ingrese su edad = -Usted tiene una edad avanzada con 74 años\n" + question + farewell},
    {"age_75_elderly", "75\n2\n",
     "Ingrese su edad = -Usted es una persona anciana con 75 años\n" + question + farewell},
    {"age_120_elderly", "120\n2\n",
     "Ingrese su edad = -Usted es una persona anciana con 120 años\n" + question + farewell},
    {"age_121_record_without_age", "121\n2\n",
     "Ingrese su edad = *FELCIDADES. Has roto el record mundial de la persona con más años\n" +
         question + farewell},
    {"impossible_ages_start_again_without_question", "0\n-3\n40\n2\n",
     impossible + impossible + "Ingrese su edad = -Eres mayor de edad con 40 años\n" + question + farewell},
    {"wrong_answers_right_under_the_answer", "30\n3\n0\n-1\n2\n",
     "Ingrese su edad = -Eres mayor de edad con 30 años\n" + question + error + question + error +
         question + error + question + farewell},
    {"answer_1_starts_again", "5\n1\n80\n2\n",
     "Ingrese su edad = Eres un niño con 5 años. Eres menor de edad.\n" + question +
         "\nIngrese su edad = -Usted es una persona anciana con 80 años\n" + question + farewell},
    {"text_at_age_starts_again_once", "abc def\n30\n2\n",
     impossible + "Ingrese su edad = -Eres mayor de edad con 30 años\n" + question + farewell},
    {"huge_age_is_a_record_and_recovers", "99999999999\n2\n",
     "Ingrese su edad = *FELCIDADES. Has roto el record mundial de la persona con más años\n" +
         question + error + question + farewell},
    {"end_of_input_at_age", "", impossible, 1},
    {"end_of_input_at_the_question", "20\n",
     "Ingrese su edad = -Eres mayor de edad con 20 años\n" + question + error, 1},
};
RUN_CASES(cases);

// On a pseudo-terminal, after the farewell the program must put the terminal in raw mode, as
// wait_key's key mode does, and then end with status 0 on a single key typed without Enter.
TEST(KeyWait, AfterTheFarewell)
{
    PtySession pty(PROGRAM);
    pty.type("20\n2\n");
    ASSERT_TRUE(pty.wait_for("Gracias por usar este programa :D"));
    ASSERT_TRUE(pty.wait_for_raw_mode());
    pty.type("k");
    EXPECT_EQ(pty.wait_exit(), 0);
}
