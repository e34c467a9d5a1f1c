// A month's income against six expenses: is there enough left for the television?
#include <iostream>

int main()
{
    float ingresos = 0;
    float casa = 0, comida = 0, coche = 0, gasolina = 0, seguro = 0, ropa = 0;

    std::cout << "Ingrese sus ingresos = ";
    // Every amount starts at 0, so a value that cannot be read counts as 0 in the totals.
    std::cin >> ingresos;
    std::cout << "Gastos de la casa = ";
    std::cin >> casa;
    std::cout << "Gastos de la comida = ";
    std::cin >> comida;
    std::cout << "Gastos del coche = ";
    std::cin >> coche;
    std::cout << "Gastos de la gasolina = ";
    std::cin >> gasolina;
    std::cout << "Gastos del seguro = ";
    std::cin >> seguro;
    std::cout << "Gastos de ropa = ";
    std::cin >> ropa;
    std::cout << std::endl;

    // Total of the six expenses; savings are income minus that total, so 1000 of income against
    // 985 of expenses leaves 15, which is below 20 and gets the second message.
    float gastos = casa + comida + coche + gasolina + seguro + ropa;
    float ahorros = ingresos - gastos;

    std::cout << "Sus ingresos fueron de  = " << ingresos << "." << std::endl;
    std::cout << "Sus gastos fueron de = " << gastos << "." << std::endl;
    std::cout << "Sus ahorros fueron de = " << ahorros << "." << std::endl;
    std::cout << std::endl;
    // The television needs 20 put aside, whatever the message says.
    if (ahorros >= 20.0f)
        std::cout << "Usted puede ahorrar 12 dolares este mes para comprar el televisor" << std::endl;
    else
        std::cout << "Usted no pouede ahorrar para el nuevo televisor" << std::endl;
    return 0;
}
