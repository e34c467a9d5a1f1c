// Bubble sort of a fixed list, shown after every pass that moved something.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();

    int list[10] = {10, 8, 5, 7, 6, 3, 4, 2, 1, 9};
    int swapped = 0;
    int hold = 0;

    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 9 - i; ++j) {
            if (list[j] > list[j + 1]) {
                hold = list[j];
                list[j] = list[j + 1];
                list[j + 1] = hold;
                swapped = 1;
            }
        }
        // A pass that moved nothing means the list is already in order.
        if (!swapped)
            break;
        swapped = 0;
        for (int k = 0; k < 10; ++k)
            std::cout << list[k] << " ";
        std::cout << std::endl;
    }

    wait_key();
    return 0;
}
