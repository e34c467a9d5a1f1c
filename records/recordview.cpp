/*
 * Fills a global record with fixed values and prints each field twice, first through the object
 * and then through the pointer k, before waiting for a key.
 */
#include <cstring>
#include <iostream>

#include "console.h"

struct valores {
    int numero1;
    int numero2;
    char nombre[20];
    double decimal;
    bool verdad;
    float real;
};

valores estructura;
valores* k = nullptr;

int main()
{
    select_spanish_ctype();

    estructura.numero1 = 20;
    estructura.numero2 = 30;
    std::strcpy(estructura.nombre, "Lusko");
    estructura.decimal = 454.454;
    estructura.verdad = true;
    estructura.real = 451.2f;
    // k must hold estructura's address before the second block of prints reads through it.
    k = &estructura;

    std::cout << "Imprimir valore de una estructura" << std::endl;
    std::cout << estructura.numero1 << std::endl;
    std::cout << estructura.numero2 << std::endl;
    std::cout << estructura.nombre << std::endl;
    // WindowsNumbers from startup.cpp prints this as %g with six digits, 454.454, and the float
    // below as 451.2.
    std::cout << estructura.decimal << std::endl;
    // Without boolalpha a bool prints as 1.
    std::cout << estructura.verdad << std::endl;
    std::cout << estructura.real << std::endl;
    std::cout << std::endl;

    std::cout << "Imprimir valores de una estructura con punteros (manera recomendada)" << std::endl;
    std::cout << k->numero1 << std::endl;
    std::cout << k->numero2 << std::endl;
    std::cout << k->nombre << std::endl;
    std::cout << k->decimal << std::endl;
    std::cout << k->verdad << std::endl;
    std::cout << k->real;

    wait_key();
    return 0;
}
