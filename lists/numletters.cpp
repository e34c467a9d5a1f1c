// Numbers and letters entered in pairs, echoed as two parallel lists.
#include <iostream>
#include <vector>

#include "console.h"

// Each pair is typed by hand; a million of them is already far more than anyone
// types, and keeps both lists at a few megabytes.
const int most_pairs = 1000000;

int main()
{
    for (;;) {
        select_spanish_ctype();

        int count = 0;
        int answer = 0;

        for (;;) {
            std::cout << "Ingrese la cantidad de números y letras a ingresar: ";
            std::cin >> count;
            if (count >= 0 && count <= most_pairs)
                break;
            std::cout << "\nCantidad no disponible, debe ser de 0 a 1000000. Vuelve a ingresar" << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }

        std::vector<int> numbers(count, 0);
        std::vector<char> letters(count, '\0');

        for (int k = 0; k < count; ++k) {
            std::cout << "Ingrese número: ";
            std::cin >> numbers[k];
            std::cout << "Ingrese letra: ";
            std::cin >> letters[k];
            std::cout << std::endl;
        }

        for (int k = 0; k < count; ++k)
            std::cout << numbers[k] << " ,";
        std::cout << std::endl;
        for (int k = 0; k < count; ++k)
            std::cout << letters[k] << " ,";

        for (;;) {
            std::cout << "\n\nVolver al programa[1] // Salir del programa[2]\nOpción:";
            std::cin >> answer;
            if (answer == 1 || answer == 2)
                break;
            std::cout << "\nOpción no disponible. Vuelve a ingresar" << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }

        if (answer == 2)
            return 0;
        // The clear belongs to the answer 1 itself, so it comes before the check
        // for the end of input.
        clear_screen();
        if (!ready_to_ask_again())
            return 1;
    }
}
