/*
 * Checks the number-and-letter list dialogue by feeding whole input scripts and comparing the full
 * output, built by joining the prompt strings below. After the lists, the question repeats until
 * the answer is 2. An answer of 1 clears the screen with a form feed and starts over.
 */
#include "harness.h"

const std::string count = "Ingrese la cantidad de números y letras a ingresar: ";
const std::string pair = "Ingrese número: Ingrese letra: \n";
const std::string question = "\n\nVolver al programa[1] // Salir del programa[2]\nOpción:";
const std::string wrong = "\nOpción no disponible. Vuelve a ingresar\n";
const std::string bad_count = "\nCantidad no disponible, debe ser de 0 a 1000000. Vuelve a ingresar\n";

// Numbers go on one line and letters on the next, each followed by " ,", so a count of 0 leaves
// only the line break between them. An accented letter such as ñ comes out whole. Text at the
// question is refused and the rest of its line is dropped.
const Case cases[] = {
    {"three_pairs_then_leave", "3\n1\na\n22\nb\n333\nc\n2\n",
     count + pair + pair + pair + "1 ,22 ,333 ,\na ,b ,c ," + question},
    {"no_pairs", "0\n2\n", count + "\n" + question},
    {"digit_and_accented_letters_are_kept", "2\n-5\n9\n7\nñ\n2\n", count + pair + pair + "-5 ,7 ,\n9 ,ñ ," + question},
    // Only the first character is the letter; the rest is the next read's.
    {"rest_of_a_word_goes_to_the_next_read", "2\n1\nx7\nb\n2\n", count + pair + pair + "1 ,7 ,\nx ,b ," + question},
    {"wrong_answers_then_leave", "0\n0\n3\n2\n", count + "\n" + question + wrong + question + wrong + question},
    {"text_answer_is_wrong_and_dropped", "0\nsi 2\n2\n", count + "\n" + question + wrong + question},
    {"start_again_clears_the_screen", "1\n5\nx\n1\n0\n2\n",
     count + pair + "5 ,\nx ," + question + "\f" + count + "\n" + question},
    {"negative_and_too_big_counts_are_refused", "-1\n99999999999\n1000001\n0\n2\n",
     count + bad_count + count + bad_count + count + bad_count + count + "\n" + question},
    {"end_of_input_at_the_question", "0\n", count + "\n" + question + wrong, 1},
    {"end_of_input_right_after_answer_1", "0\n1", count + "\n" + question + "\f", 1},
};
RUN_CASES(cases);
