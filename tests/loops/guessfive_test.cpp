/*
 * Checks the five-try guessing game, whose hidden answer in these runs is 0. Each try shows how
 * many tries remain, then the prompt. A hit prints the congratulation and ends the game, and a
 * fifth miss prints the out-of-tries line.
 */
#include "harness.h"

const std::string ask = "Ingrese un número, y trata de adivinar cual es, tienes 5 intentos = ";
const std::string hit = "\n-Felcidades, los has encontrado, era el 0\n";
const std::string over = "\n-Se te acabaron los intentos\n";

// A hit on the fifth try prints both the hit and the out-of-tries message. Text stores 0 and so
// counts as a hit, leaving the 5 after it unread. The last row stops with 1 after its second
// prompt.
const Case cases[] = {
    {"hit_on_the_first_try", "0\n", "\nTe queda 5 intentos\n" + ask + hit},
    {"miss_then_hit", "3\n0\n", "\nTe queda 5 intentos\n" + ask + "\nTe queda 4 intentos\n" + ask + hit},
    {"five_misses", "1\n2\n3\n4\n5\n",
     "\nTe queda 5 intentos\n" + ask + "\nTe queda 4 intentos\n" + ask + "\nTe queda 3 intentos\n" + ask +
         "\nTe queda 2 intentos\n" + ask + "\nTe queda 1 intentos\n" + ask + over},
    {"hit_on_the_fifth_try", "1\n2\n3\n4\n0\n",
     "\nTe queda 5 intentos\n" + ask + "\nTe queda 4 intentos\n" + ask + "\nTe queda 3 intentos\n" + ask +
         "\nTe queda 2 intentos\n" + ask + "\nTe queda 1 intentos\n" + ask + hit + over},
    {"text_counts_as_a_hit", "7\nabc\n5\n", "\nTe queda 5 intentos\n" + ask + "\nTe queda 4 intentos\n" + ask + hit},
    // Too big stores the largest int, a miss; the rest of its line is dropped.
    {"too_big_is_a_miss", "99999999999 0\n0\n",
     "\nTe queda 5 intentos\n" + ask + "\nTe queda 4 intentos\n" + ask + hit},
    {"end_of_input_after_a_miss", "3\n", "\nTe queda 5 intentos\n" + ask + "\nTe queda 4 intentos\n" + ask, 1},
};
RUN_CASES(cases);

// On a terminal, a hit ends the program with status 0 at once, with no key wait.
TEST(Guessfive, EndsWithoutAKeyWait)
{
    PtySession pty(PROGRAM);
    ASSERT_TRUE(pty.wait_for("intentos = "));
    pty.type("0\n");
    EXPECT_EQ(pty.wait_exit(), 0);
}
