/*
 * Prints three fixed exam grades, 9, 7 and 8, and their mean.
 */
#include <iostream>

int main()
{
    // The messages below repeat these grades as literal text.
    int examen1 = 9, examen2 = 7, examen3 = 8;
    float media = 0.0f;

    std::cout << "Ejercicio de nota final media" << std::endl;
    std::cout << "Las notas de Zevo en sus tres examenes son los siguientes resultados" << std::endl;
    std::cout << "En el primer examen saco 9" << std::endl;
    std::cout << "En el segundo examen saco 7" << std::endl;
    std::cout << "En el tercer examen saco 8" << std::endl;
    std::cout << "Sacar la nota final media de Zevo" << std::endl;
    std::cout << std::endl;

    // Whole-number division: the mean keeps no fraction.
    int suma = examen1 + examen2 + examen3;
    // Here 24 / 3 is exactly 8; grades adding to 25 would also give 8, not 8.33.
    media = static_cast<float>(suma / 3);

    std::cout << "Zevo tiene una nota final de: " << media << "." << std::endl;

    return 0;
}
