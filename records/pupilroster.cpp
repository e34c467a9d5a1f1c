// One student's record read as four lines into global tables and printed back.
#include "console.h"

#include <cstring>
#include <iostream>

char pedir[4][50] = {"Nombre: ", "Edad: ", "Pais: ", "Materias: "};
char g[4][50];
char datos[4][50];

// Reads one answer for each prompt of pedir into the global g, row i for prompt i.
void registro(char (*)[50])
{
    std::cout << "INGRESO DE DATOS ALUNMO\n";
    for (int i = 0; i < 4; ++i) {
        std::cout << pedir[i];
        read_line(g[i], 50);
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
    // Order matters: guardar copies g into datos and salida prints datos, so what registro read
    // shows only once both have run.
    registro(datos);
    guardar(datos);
    std::cout << std::endl;
    salida(datos);
    wait_key();
    return 0;
}
