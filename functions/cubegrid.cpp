// A matrix of whole numbers through input, output and processing functions: each
// element is replaced by its cube.
#include "console.h"

#include <iostream>

// The cube of any int needs up to 94 bits: the matrix holds a wider integer.
using entero = __int128;

const int lado = 100;

// The streams know no 128-bit integers: the digits are written one by one.
void escribir(entero v)
{
    char cifras[48];
    int n = 0;
    unsigned __int128 resto = v < 0 ? -static_cast<unsigned __int128>(v) : v;
    do {
        cifras[n++] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (v < 0)
        std::cout << '-';
    while (n > 0)
        std::cout << cifras[--n];
}

// Asks until the size fits the matrix; false when input ended first.
bool leer_medida(const char* pregunta, const char* que, int& medida)
{
    for (;;) {
        std::cout << pregunta;
        std::cin >> medida;
        if (medida <= lado)
            return true;
        std::cout << "La matriz admite hasta " << lado << " " << que << "." << std::endl;
        if (!ready_to_ask_again())
            return false;
    }
}

void entrada(entero (*matriz)[lado], int& filas, int& columnas)
{
    if (!leer_medida("Número de filas: ", "filas", filas))
        return;
    if (!leer_medida("Número de columnas: ", "columnas", columnas))
        return;
    for (int i = 0; i < filas; ++i) {
        for (int j = 0; j < columnas; ++j) {
            std::cout << "[" << i << "]" << " [" << j << "]: ";
            int numero = 0;
            std::cin >> numero;
            matriz[i][j] = numero;
        }
        std::cout << std::endl;
    }
}

void mostrar(const char* titulo, entero (*matriz)[lado], int filas, int columnas)
{
    std::cout << titulo;
    for (int i = 0; i < filas; ++i) {
        for (int j = 0; j < columnas; ++j) {
            escribir(matriz[i][j]);
            std::cout << " ";
        }
        std::cout << std::endl;
    }
}

void salida(entero (*matriz)[lado], int& filas, int& columnas)
{
    mostrar("Números ingresados\n", matriz, filas, columnas);
}

void proceso(entero (*matriz)[lado], int& filas, int& columnas)
{
    for (int i = 0; i < filas; ++i)
        for (int j = 0; j < columnas; ++j)
            matriz[i][j] = matriz[i][j] * matriz[i][j] * matriz[i][j];
}

void resultado(entero (*matriz)[lado], int& filas, int& columnas)
{
    mostrar("Números ingresados elevados al cubo\n", matriz, filas, columnas);
}

int main()
{
    select_spanish_ctype();

    // Zeroed: an element whose read failed shows 0.
    entero matriz[lado][lado] = {};
    int filas = 0;
    int columnas = 0;

    entrada(matriz, filas, columnas);
    // A size still too big means the input ended while it was being asked again.
    if (filas > lado || columnas > lado)
        return 1;
    clear_screen();
    salida(matriz, filas, columnas);
    std::cout << std::endl;
    proceso(matriz, filas, columnas);
    resultado(matriz, filas, columnas);

    wait_key();
    return 0;
}
