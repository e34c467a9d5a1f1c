// Counts the entries greater than 0 until a 0 is entered.
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();

    int number = 0;
    int count = 0;

    do {
        std::cout << "Por favor ingrese un número = ";
        // A read that fails (text, a number out of range, the end of input) ends
        // the list like the 0 would, and is not counted.
        if (!(std::cin >> number))
            break;
        if (number > 0)
            ++count;
    } while (number != 0);

    std::cout << "Los números mayores a 0 son " << count << std::endl;

    wait_key();
    return 0;
}
