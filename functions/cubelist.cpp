// A list of whole numbers through input, processing and output functions: each
// number is replaced by its cube.
#include "console.h"

#include <iostream>
#include <vector>

// The cube of any int needs up to 94 bits: the list holds a wider integer.
using entero = __int128;

// Far more numbers than anyone types; keeps the list small.
const int maximo_numeros = 100000;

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

// Leaves the count above the bound only when input ended while it was asked again.
void entrada(std::vector<entero>& lista, int& cantidad)
{
    for (;;) {
        std::cout << "Ingrese cuantos números va a ingresar: ";
        std::cin >> cantidad;
        if (cantidad <= maximo_numeros)
            break;
        std::cout << "Solo se pueden ingresar hasta " << maximo_numeros << " números." << std::endl;
        if (!ready_to_ask_again())
            return;
    }
    lista.assign(cantidad > 0 ? cantidad : 0, 0);
    for (entero& elemento : lista) {
        std::cout << " -";
        int numero = 0;
        std::cin >> numero;
        elemento = numero;
    }
}

void mostrar(const char* titulo, entero* lista, int cantidad)
{
    std::cout << titulo << "[";
    for (int i = 0; i < cantidad; ++i) {
        if (i > 0)
            std::cout << ", ";
        escribir(lista[i]);
    }
    std::cout << "]";
}

void salida1(entero* lista, int& cantidad)
{
    mostrar("Números ingresado: ", lista, cantidad);
}

void cubo(entero* lista, int& cantidad)
{
    for (int i = 0; i < cantidad; ++i)
        lista[i] = lista[i] * (lista[i] * lista[i]);
}

void salida(entero* lista, int& cantidad)
{
    mostrar("Números elevados al cubo: ", lista, cantidad);
}

int main()
{
    select_spanish_ctype();

    std::vector<entero> lista;
    int cantidad = 0;

    entrada(lista, cantidad);
    if (cantidad > maximo_numeros)
        return 1;
    clear_screen();
    salida1(lista.data(), cantidad);
    cubo(lista.data(), cantidad);
    std::cout << std::endl;
    salida(lista.data(), cantidad);

    wait_key();
    return 0;
}
