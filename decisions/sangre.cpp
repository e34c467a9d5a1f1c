// Names a blood group from whether the sample clotted with the Rh reagent and with which one.
#include <iostream>
#include <string>

int main()
{
    std::string rh;
    std::string group;

    std::cout << "Bienvenido al programa para saber si la sangre coagulo o no, y como es" << std::endl;
    std::cout << "Por favor, ingrese los siguientes datos que se le van a pedir" << std::endl;
    std::cout << "La sangre coagulo con el RH (si/no) = ";
    std::cin >> rh;
    std::cout << "Coagulo en sangre = ";
    std::cin >> group;
    std::cout << std::endl;

    bool positive = rh == "Si" || rh == "SI" || rh == "sI" || rh == "si" || rh == "s" || rh == "S";
    const char* sign = positive ? "(+)" : "(-)";

    // A group word not listed here gets no answer at all.
    const char* name = nullptr;
    if (group == "A" || group == "a")
        name = "A";
    else if (group == "B" || group == "b")
        name = "B";
    else if (group == "AB" || group == "ab" || group == "aB" || group == "Ab")
        name = "AB";
    else if (group == "ninguna")
        name = "O";

    if (name)
        std::cout << "El tipo de sangre es RH " << name << sign << std::endl;
    return 0;
}
