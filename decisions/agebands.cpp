// Places an age in one of six bands, then offers to enter another age.
#include "console.h"

#include <iostream>

int main()
{
    // Every pass starts over, with age and choice reset to 0, so an age whose read fails counts as
    // 0.
    for (;;) {
        select_spanish_ctype();
        int age = 0;
        int choice = 0;

        std::cout << "Ingrese su edad = ";
        std::cin >> age;
        // Zero and negatives skip the bands and the question and go straight to
        // ready_to_ask_again.
        if (age <= 0) {
            // No question here: the age is simply asked for again.
            std::cout << "*No es posible tener 0 años. Vuelve a ingresar tu edad" << std::endl;
            std::cout << std::endl;
            if (!ready_to_ask_again())
                return 1;
            continue;
        }

        // Upper limits are inclusive: 12, 17, 59, 74 and 120, so 60 is an advanced age and 121
        // gets the record message.
        if (age <= 12)
            std::cout << "Eres un niño con " << age << " años. Eres menor de edad." << std::endl;
        else if (age <= 17)
            std::cout << "-Usted es un adolescente con " << age << " años. Aún es menor de edad" << std::endl;
        else if (age <= 59)
            std::cout << "-Eres mayor de edad con " << age << " años" << std::endl;
        else if (age <= 74)
            std::cout << "-Usted tiene una edad avanzada con " << age << " años" << std::endl;
        else if (age <= 120)
            std::cout << "-Usted es una persona anciana con " << age << " años" << std::endl;
        else
            std::cout << "*FELCIDADES. Has roto el record mundial de la persona con más años" << std::endl;

        // Only 1 or 2 leaves this loop; any other answer is refused and asked again.
        for (;;) {
            std::cout << std::endl;
            std::cout << "Volver a ingresar edad[1] // Salir del programa[2]" << std::endl;
            std::cout << "Elección = ";
            std::cin >> choice;
            if (choice == 1 || choice == 2)
                break;
            std::cout << "-----ERROR: Solo ingresar el 1 o el 2-----" << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }

        std::cout << std::endl;
        // Choice 2 ends with status 0 after wait_key; choice 1 falls through to a new pass, and a
        // false ready_to_ask_again ends with status 1.
        if (choice == 2) {
            std::cout << "Gracias por usar este programa :D";
            wait_key();
            return 0;
        }
        if (!ready_to_ask_again())
            return 1;
    }
}
