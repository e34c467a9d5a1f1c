// A guessing game: five tries to find a fixed whole number.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();

    // The success message names 0 itself, so that text has to follow any change here.
    const int target = 0;
    int guess = 0;
    int tries = 0;

    for (;;) {
        std::cout << std::endl;
        // Counts down from 5 before each read, since tries is raised only after the guess is
        // judged.
        std::cout << "Te queda " << 5 - tries << " intentos" << std::endl;
        std::cout << "Ingrese un número, y trata de adivinar cual es, tienes 5 intentos = ";
        std::cin >> guess;
        if (guess == target)
            std::cout << std::endl << "-Felcidades, los has encontrado, era el 0" << std::endl;
        ++tries;
        if (tries == 5)
            std::cout << std::endl << "-Se te acabaron los intentos" << std::endl;
        // A right guess on the fifth try prints both messages before leaving.
        if (guess == target || tries == 5)
            break;
        if (!ready_to_ask_again())
            return 1;
    }

    return 0;
}
