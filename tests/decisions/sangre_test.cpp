/*
 * Checks the blood program: a yes or no to clotting with the RH picks the sign, and the clotting
 * group picks the letters.
 */
#include "harness.h"

// Both prompts and the empty line after the second answer.
const std::string asked =
    "Bienvenido al programa para saber si la sangre coagulo o no, y como es\n"
    "Por favor, ingrese los siguientes datos que se le van a pedir\n"
    "La sangre coagulo con el RH (si/no) = Coagulo en sangre = \n";

// Only s and si, in any case, mean yes, while Sí, yes, 1 and sii all mean no. The group accepts a,
// b and ab in any case, and ninguna only in lower case, which gives O. Any other group prints no
// result line. Both answers may share one line, since the answers are split at blanks.
const Case cases[] = {
    {"si_A", "si\nA\n", asked + "El tipo de sangre es RH A(+)\n"},
    {"no_ninguna", "no\nninguna\n", asked + "El tipo de sangre es RH O(-)\n"},
    {"S_aB", "S\naB\n", asked + "El tipo de sangre es RH AB(+)\n"},
    {"Si_b", "Si\nb\n", asked + "El tipo de sangre es RH B(+)\n"},
    {"SI_Ab", "SI\nAb\n", asked + "El tipo de sangre es RH AB(+)\n"},
    {"sI_ab", "sI\nab\n", asked + "El tipo de sangre es RH AB(+)\n"},
    {"s_a", "s\na\n", asked + "El tipo de sangre es RH A(+)\n"},
    {"accented_si_is_negative", "Sí\nB\n", asked + "El tipo de sangre es RH B(-)\n"},
    {"yes_is_negative", "yes\nAB\n", asked + "El tipo de sangre es RH AB(-)\n"},
    {"one_is_negative", "1\na\n", asked + "El tipo de sangre es RH A(-)\n"},
    {"longer_yes_word_is_negative", "sii\nninguna\n", asked + "El tipo de sangre es RH O(-)\n"},
    {"capital_Ninguna_says_nothing", "si\nNinguna\n", asked},
    {"O_says_nothing", "si\nO\n", asked},
    {"AB_plus_says_nothing", "si\nAB+\n", asked},
    {"ABO_says_nothing", "no\nABO\n", asked},
    {"both_words_on_one_line", "si AB\n", asked + "El tipo de sangre es RH AB(+)\n"},
    {"input_ends_at_once", "", asked},
    {"input_ends_before_group", "si\n", asked},
};
RUN_CASES(cases);
