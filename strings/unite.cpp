// First name and surname joined into one array.
#include <cstring>
#include <iostream>

#include "console.h"

int main()
{
    select_spanish_ctype();
    char nombre[6] = "Lusko";
    char apellido[10] = " Terranoz";
    char completo[16] = {};

    // strncpy stops after the five letters and writes no terminator: the zero
    // already in completo ends the text, so the truncation is meant.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-truncation"
    std::strncpy(completo, nombre, 5);
#pragma GCC diagnostic pop
    std::strcat(completo, apellido);
    std::cout << completo;
    wait_key();
    return 0;
}
