/*
 * Reads three grades and prints their plain mean in float.
 */
#include <iostream>

int main()
{
    float nota1 = 0.0f, nota2 = 0.0f, nota3 = 0.0f;
    float media = 0.0f;

    std::cout << "Bienvenido al programa para calcular su nota final media, por favor ingrese los siguientes datos"
              << std::endl;
    std::cout << "Primera nota = ";
    std::cin >> nota1;
    std::cout << "Segunda nota = ";
    std::cin >> nota2;
    std::cout << "Tercera nota = ";
    std::cin >> nota3;
    std::cout << std::endl;

    // Dividing by 3.0f keeps the fraction: 7, 8 and 8 give 7.66667.
    media = ((nota1 + nota2) + nota3) / 3.0f;

    std::cout << "El promedio de su nota final media es = " << media << std::endl;

    return 0;
}
