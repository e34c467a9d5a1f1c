// Reads a list and a number, and tells every position where the number stands.
#include "console.h"

#include <iostream>
#include <vector>

namespace {

// Far more than anyone types by hand.
const int max_count = 10000;

// Returns false when the input ended before a usable count was given.
bool read_count(int& count)
{
    for (;;) {
        std::cout << "Ingrese cuanto números va ingresar: ";
        std::cin >> count;
        if (count >= 0 && count <= max_count)
            return true;
        std::cout << "Solo puede ingresar de 0 a 10000 números" << std::endl;
        if (!ready_to_ask_again())
            return false;
    }
}

}

int main()
{
    select_spanish_ctype();
    int count = 0;
    if (!read_count(count))
        return 1;
    std::vector<int> list(count, 0);
    std::vector<char> marks(count, 'F');
    int target = 0;
    int hits = 0;
    int found = 0;

    clear_screen();
    std::cout << "INGRESO DE NÚMEROS\n";
    for (int p = 0; p < count; ++p) {
        std::cout << " -";
        std::cin >> list[p];
    }

    clear_screen();
    std::cout << "BÚSQUEDA DE NÚMEROS\n -Número a buscar: ";
    std::cin >> target;

    // Every hit counts, so the search never stops early.
    for (int p = 0; p < count; ++p) {
        if (list[p] == target) {
            marks[p] = 'V';
            ++hits;
            found = 1;
        }
    }
    std::cout << std::endl;

    if (found == 1) {
        for (int p = 0; p < count; ++p)
            if (marks[p] == 'V')
                std::cout << "Número " << target << " encontrado en la posición " << p << std::endl;
        std::cout << "Número encontrado " << hits << " veces";
    } else {
        std::cout << "Este número no está registrado";
    }
    wait_key();
    return 0;
}
