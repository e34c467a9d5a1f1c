// Tells a minor from an adult, then offers to enter another age.
#include "console.h"

#include <iostream>

int main()
{
    for (;;) {
        select_spanish_ctype();
        int age = 0;
        int choice = 0;

        std::cout << "Ingrese su edad = ";
        std::cin >> age;
        // Limits are inclusive: 17 is still a minor and 120 the last adult age; zero and negatives
        // only print a warning and still reach the question below.
        if (age <= 0)
            std::cout << "No es posible tener 0 años. Vuelve a ingresar tu edad" << std::endl;
        else if (age <= 17)
            std::cout << "Usted es menor de edad" << std::endl;
        else if (age <= 120)
            std::cout << "Eres mayor de edad" << std::endl;
        else
            std::cout << "FELCIDADES. Has roto el record mundial de la persona con más años" << std::endl;

        // Loops until the answer is 1 or 2; a false ready_to_ask_again after a refused answer ends
        // with status 1.
        for (;;) {
            std::cout << std::endl;
            std::cout << "Volver a ingresar un número[1] // Salir del programa[2]" << std::endl;
            std::cout << "Elección = ";
            std::cin >> choice;
            if (choice == 1 || choice == 2)
                break;
            std::cout << std::endl;
            std::cout << "-----ERROR : Elección de plazo del 1 al 2. Vuelva a elegir-----" << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }

        std::cout << std::endl;
        // 2 ends with status 0 after wait_key; 1 starts another pass with age and choice reset.
        if (choice == 2) {
            std::cout << "Gracias por usar este programa :D";
            wait_key();
            return 0;
        }
        if (!ready_to_ask_again())
            return 1;
    }
}
