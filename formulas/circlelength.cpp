#include <iostream>

int main()
{
    int radio = 15;
    float pi = 3.1416f;
    float longitud = 0;

    // All in float, so the length comes out as 94.248.
    longitud = 2 * pi * static_cast<float>(radio);
    std::cout << "Una circunferencia de radio " << radio << " tiene una longitud de " << longitud << "." << std::endl;

    return 0;
}
