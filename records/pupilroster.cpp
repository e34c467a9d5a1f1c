// One student's record read as four lines into global tables and printed back.
#include "console.h"

#include <cstring>
#include <iostream>
#include <limits>

char pedir[4][50] = {"Nombre: ", "Edad: ", "Pais: ", "Materias: "};
char g[4][50];
char datos[4][50];

// A line too long for its row keeps its first 49 characters; the rest of it is
// dropped so that the next field is read as typed.
void leer_linea(char* fila)
{
    std::cin.getline(fila, 50);
    if (std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}

void registro(char (*)[50])
{
    std::cout << "INGRESO DE DATOS ALUNMO\n";
    for (int i = 0; i < 4; ++i) {
        std::cout << pedir[i];
        leer_linea(g[i]);
    }
}

void guardar(char (*)[50])
{
    for (int i = 0; i < 4; ++i)
        std::strcpy(datos[i], g[i]);
}

void salida(char (*tabla)[50])
{
    for (int i = 0; i < 4; ++i)
        std::cout << pedir[i] << tabla[i] << std::endl;
}

int main()
{
    select_spanish_ctype();
    registro(datos);
    guardar(datos);
    std::cout << std::endl;
    salida(datos);
    wait_key();
    return 0;
}
