// Calls nothing of the platform layer: its start-up must still be in force.
#include <iostream>
#include <string>

int main()
{
    std::cout << 1234567.0 << ' ' << 1e-5 << '\n';
    for (std::string line; std::getline(std::cin, line);)
        std::cout << '[' << line << "]\n";
    return 0;
}
