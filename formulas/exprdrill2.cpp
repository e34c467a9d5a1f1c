/*
 * Four exercises each read fresh values for some of six doubles, then print the formula with those
 * values filled in and its result. Exercise 1 reads a and b, exercises 2 and 4 read a to d, and
 * exercise 3 reads all six. Every read goes through the pointer table, so the loop bound alone
 * decides which letters are asked.
 */
#include <iostream>

int main()
{
    // The variables keep what was entered last from one equation to the next.
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    // variables and letters share their index, so each prompt shows the letter that its read
    // fills.
    double* const variables[] = {&a, &b, &c, &d, &e, &f};
    const char letters[] = "abcdef";
    float resultado = 0;

    std::cout << "Ejercicio N-1" << std::endl;
    std::cout << "A continuacion se presentara la resolucion de la ecuacion: (a/b) + 1." << std::endl;
    for (int i = 0; i < 2; i++) {
        std::cout << "Ingrese datos para cuando valga " << letters[i] << " = ";
        std::cin >> *variables[i];
    }
    std::cout << std::endl;
    // Worked in double, kept as float: a result past the float range shows as inf.
    resultado = static_cast<float>(a / b + 1);
    std::cout << "El resultado de la ecuacion (" << a << "/" << b << ")" << " + 1, es: " << resultado << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N-2" << std::endl;
    std::cout << "A continuacion se presentara la resolucion de la ecuacion: (a+b)/(c+d)." << std::endl;
    for (int i = 0; i < 4; i++) {
        std::cout << "Ingrese datos para cuando valga " << letters[i] << " = ";
        std::cin >> *variables[i];
    }
    std::cout << std::endl;
    // With a = 1, b = 3, c = 2, d = 2 this is 4/4 = 1.
    resultado = static_cast<float>((a + b) / (c + d));
    std::cout << "El resultado de la ecuacion (" << a << "+" << b << ")" << "/" << "(" << c << "+" << d << ")"
              << " es:" << resultado << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N-3" << std::endl;
    std::cout << "A continuacion se presentara la resolucion de la ecuacion: (a + (b/c)) / (d + (e/f))." << std::endl;
    for (int i = 0; i < 6; i++) {
        std::cout << "Ingrese datos para cuando valga " << letters[i] << " = ";
        std::cin >> *variables[i];
    }
    std::cout << std::endl;
    // Division is real throughout: a = 1, b = 4, c = 2, d = 1, e = 6, f = 3 gives (1+2)/(1+2) = 1.
    resultado = static_cast<float>((a + b / c) / (d + e / f));
    std::cout << "El resultado de la ecuacion (" << a << "+ " << "(" << b << "/" << c << ")) " << "/ " << "(" << d
              << "+ " << "(" << e << "/" << f << "))" << " es:" << resultado << std::endl;
    std::cout << std::endl;

    std::cout << "Ejercicio N-4" << std::endl;
    std::cout << "A continuacion se presentara la resolucion de la ecuacion: a + (b / (c-d))." << std::endl;
    for (int i = 0; i < 4; i++) {
        std::cout << "Ingrese datos para cuando valga " << letters[i] << " = ";
        std::cin >> *variables[i];
    }
    std::cout << std::endl;
    // b is divided by c - d first: a = 1, b = 6, c = 5, d = 2 gives 1 + 2 = 3.
    resultado = static_cast<float>(a + b / (c - d));
    std::cout << "El resultado de la ecuacion " << a << "+ " << "(" << b << " /" << "(" << c << "-" << d << "))"
              << " es:" << resultado << std::endl;
    std::cout << std::endl;

    return 0;
}
