// Rewrites a numeric date (month, day, year) in one of six formats.
#include "console.h"

#include <iostream>

// The three tables share one index, the month minus one, so index 0 is January and 11 is December;
// they are read only after the month has passed the 1 to 12 check.
const char* const mes_completo[12] = {"Enero", "Febrero", "Marzo", "Abril",
                                      "Mayo", "Junio", "Julio", "Agosto",
                                      "Septiembre", "Octubre", "Noviembre", "Diciembre"};
// Not every abbreviation has three letters: August is Agost and September is Sept, and option 2
// adds a period, so month 8 prints as Agost.
const char* const mes_abreviado[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                       "Jul", "Agost", "Sept", "Oct", "Nov", "Dic"};
// Only the month gets a leading zero; day and year print as plain ints, so month 3 and day 7 give
// 03/7 under option 3.
const char* const mes_cifra[12] = {"01", "02", "03", "04", "05", "06",
                                   "07", "08", "09", "10", "11", "12"};

int main()
{
    select_spanish_ctype();
    int mes = 0;
    int dia = 0;
    int anio = 0;
    int opcion = 0;

    std::cout << "Bienvenido al programa de transformar su fecha en abreviaturas" << std::endl;
    std::cout << "Por favor, ingrese una fecha en datos numéricos (mes, dia, año) = ";
    // Read in the order month, day, year; a value whose read fails stays at its starting 0.
    std::cin >> mes >> dia >> anio;
    std::cout << std::endl;

    std::cout << "Tipos de abreviaturas disponibles:" << std::endl << std::endl;
    std::cout << "Mes completo, dia, año (Enero, 01, 1999) : Introduzca 1." << std::endl;
    std::cout << "Mes abreviado, dia, año (Ene. 01, 1999) : Introduzca 2." << std::endl;
    std::cout << "Mes cifra, dia, año (01/01/1999) : Introduzca 3." << std::endl;
    std::cout << "Dia, mes cifra, año (01/01/1999) : Introduzca 4." << std::endl;
    std::cout << "Dia, mes abreviado, año (01, Ene, 1999) : Introduzca 5." << std::endl;
    std::cout << "Dia, mes completo, año (01, Enero, 1999) : Introduzca 6." << std::endl;
    std::cout << "Opción = ";
    std::cin >> opcion;
    std::cout << std::endl;

    // An option we do not offer ends the program without a word.
    if (opcion < 1 || opcion > 6)
        return 0;

    // This runs after the option check, so a bad option with a bad month prints nothing; day and
    // year are never checked and print as entered.
    if (mes < 1 || mes > 12) {
        std::cout << "-ERROR: Algún dato ingresado no era una fecha real." << std::endl;
        std::cout << "-ERROR: El número máximo de meses son hasta el 12." << std::endl;
        return 0;
    }

    const int m = mes - 1;
    std::cout << "La fecha traducida es = ";
    switch (opcion) {
    case 1:
        std::cout << mes_completo[m] << ", " << dia << ", " << anio;
        break;
    case 2:
        std::cout << mes_abreviado[m] << ". " << dia << ", " << anio;
        break;
    case 3:
        std::cout << mes_cifra[m] << "/" << dia << "/" << anio;
        break;
    case 4:
        std::cout << dia << "/" << mes_cifra[m] << "/" << anio;
        break;
    case 5:
        std::cout << dia << ", " << mes_abreviado[m] << ", " << anio;
        break;
    case 6:
        std::cout << dia << ", " << mes_completo[m] << ", " << anio;
        break;
    }
    std::cout << "." << std::endl;
    return 0;
}
