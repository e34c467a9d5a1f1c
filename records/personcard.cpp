/*
 * Reads a person's names, age and birth date into one zeroed record, prints them back, then waits
 * for a key.
 */
#include <iostream>

#include "console.h"

struct persona {
    char nombres[20];
    char apellidos[20];
    int edad;
    int dia;
    int mes;
    int anio;
};

int main()
{
    select_spanish_ctype();

    // Empty and zero until read: a field left unread after a failed read shows that.
    persona p = {};

    std::cout << "Ingreso de datos\n\n";
    std::cout << "Ingrese nombres: ";
    read_line(p.nombres, 20);
    std::cout << "Ingrese apellidos: ";
    read_line(p.apellidos, 20);
    std::cout << "Ingrese su edad: ";
    // Once a number fails to read, std::cin stays failed, so every later >> here leaves its field
    // at zero.
    std::cin >> p.edad;

    std::cout << "\nFecha de nacimiento\n";
    std::cout << "Ingrese su dia: ";
    std::cin >> p.dia;
    std::cout << "Ingrese su mes: ";
    std::cin >> p.mes;
    std::cout << "Ingrese su anio: ";
    std::cin >> p.anio;

    std::cout << "\nDatos ingresados\n\n";
    std::cout << "Nombre: " << p.nombres << " " << p.apellidos << " \n";
    std::cout << "Edad: " << p.edad << std::endl;
    // No line end here: wait_key flushes std::cout before it waits.
    std::cout << "Fecha de nacimiento: " << p.dia << "/" << p.mes << "/" << p.anio;

    wait_key();
    return 0;
}
