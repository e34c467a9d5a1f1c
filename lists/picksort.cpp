// Reads a list of whole numbers, shows it, sorts it by selection and shows it again.
#include "console.h"

#include <iostream>
#include <vector>

namespace {

// Enough for any list typed by hand, and small enough that sorting stays quick.
const int max_count = 10000;

// Returns false when the input ended before a usable count was given.
bool read_count(int& count)
{
    for (;;) {
        std::cout << "Ingrese la cantidad de números que va ingresar: ";
        std::cin >> count;
        if (count >= 0 && count <= max_count)
            return true;
        std::cout << "Solo puede ingresar de 0 a 10000 números" << std::endl;
        if (!ready_to_ask_again())
            return false;
    }
}

void print_list(const std::vector<int>& list)
{
    for (std::size_t k = 0; k < list.size(); ++k) {
        std::cout << list[k];
        if (k + 1 < list.size())
            std::cout << ", ";
    }
    std::cout << "]";
}

// The first of equal minima is taken, and the swap is made even when it is a no-op.
void selection_sort(std::vector<int>& list)
{
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        int minimum = i;
        for (int j = i + 1; j < count; ++j)
            if (list[j] < list[minimum])
                minimum = j;
        int swap = list[i];
        list[i] = list[minimum];
        list[minimum] = swap;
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

    std::cout << std::endl << "Ingreso de números";
    for (int k = 1; k <= count; ++k) {
        std::cout << std::endl << "N°" << k << ": ";
        std::cin >> list[k - 1];
    }

    std::cout << std::endl << "Numeros ingresados: [";
    print_list(list);

    selection_sort(list);

    std::cout << std::endl << "Numeros ordenados: [";
    print_list(list);
    wait_key();
    return 0;
}
