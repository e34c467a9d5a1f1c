// Salary raise by category: the salary and the salary with its raise.
#include <iostream>

#include "console.h"

// One menu row: the line shown, the raise rate as a fraction, and the label printed before the
// result.
struct categoria {
    const char* linea_menu;
    double tasa;
    const char* etiqueta;
};

const categoria categorias[] = {
    {"El aumento del 15% = Categoria 1", 0.15, "Su aumento del 15% es de = "},
    {"El aumento del 10% = Categoria 2", 0.1, "Su aumento del 10% es de = "},
    {"El aumento del 08% = Categoria 3", 0.08, "Su aumento del 8% es de = "},
    {"El aumento del 07% = Categoria 4", 0.07, "Su aumento del 7% es de = "},
};

int main()
{
    select_spanish_ctype();
    double sueldo = 0;
    int opcion = 0;

    std::cout << "Bienvenido al programa de calcular el aumento de su sueldo. Por favor, llene la "
                 "siguiente información"
              << std::endl;
    std::cout << "-Sueldo = ";
    std::cin >> sueldo;
    std::cout << std::endl;
    std::cout << "Seleccione a que cotegoria pertenece el aumento de su sueldo" << std::endl;
    std::cout << std::endl;
    // The menu is printed in table order, so its lines match the numbers 1 to 4 checked below.
    for (const categoria& c : categorias)
        std::cout << c.linea_menu << std::endl;
    std::cout << std::endl;
    std::cout << "Categoria = ";
    std::cin >> opcion;
    std::cout << std::endl;

    // Any other category just ends, without a word.
    if (opcion < 1 || opcion > 4)
        return 0;
    // Category numbers 1 to 4 map to table indexes 0 to 3.
    const categoria& c = categorias[opcion - 1];
    // The raised salary, not the raise alone: 1000 in category 2 gives 1000 * 0.1 + 1000 = 1100,
    // printed after the category's label.
    double aumentado = sueldo * c.tasa + sueldo;
    std::cout << "Su sueldo es de = " << sueldo << std::endl;
    std::cout << c.etiqueta << aumentado << std::endl;
    return 0;
}
