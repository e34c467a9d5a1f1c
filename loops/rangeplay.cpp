// Two players enter a number each; every whole number from the first to the
// second is listed.
#include <iostream>

#include "console.h"

// A run of more numbers than this would take minutes to scroll past and could
// not be read anyway; the players are asked again instead.
const long long longest_run = 1000000;

int main()
{
    select_spanish_ctype();

    int first = 0;
    int second = 0;

    for (;;) {
        std::cout << "Por favor, jugador N°1 ingrese un número = ";
        std::cin >> first;
        std::cout << "Por favor, jugador N°2 ingrese un número = ";
        std::cin >> second;
        if (first > second)
            std::cout << std::endl
                      << "ERROR: Jugador N°1, ingresa un número menor al del jugador N°2" << std::endl
                      << std::endl;
        else if (static_cast<long long>(second) - first >= longest_run)
            std::cout << std::endl
                      << "ERROR: La lista no puede tener más de 1000000 números" << std::endl
                      << std::endl;
        else
            break;
        if (!ready_to_ask_again())
            return 1;
    }

    std::cout << "------------------------" << std::endl << std::endl;
    std::cout << "Los número desde el " << first << " hasta el " << second << ", son: " << std::endl;

    // Stop on the second number itself rather than past it: past the largest int
    // there is nothing to count up to.
    for (int value = first;; ++value) {
        std::cout << value << " ";
        if (value == second)
            break;
    }

    wait_key();
    return 0;
}
