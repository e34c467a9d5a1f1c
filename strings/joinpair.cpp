// First name and the start of the surname joined into one array.
#include <cstring>
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();
    char nombre[6] = "Lusko";
    char apellido[10] = " Terranoz";
    char completo[16] = {};

    std::strcpy(completo, nombre);
    // Only the blank and the first two letters of the surname: the cut is meant.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-truncation"
    std::strncat(completo, apellido, 3);
#pragma GCC diagnostic pop
    std::cout << completo;
    wait_key();
    return 0;
}
