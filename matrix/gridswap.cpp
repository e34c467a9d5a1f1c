// A fixed 2 x 3 matrix and its transpose.
#include <iostream>

int main()
{
    // The table is 3 x 3, but only its first two rows make the matrix.
    int matriz[3][3] = {};
    matriz[0][0] = 3;
    matriz[0][1] = 5;
    matriz[0][2] = 6;
    matriz[1][0] = 4;
    matriz[1][1] = 8;
    matriz[1][2] = 9;

    std::cout << "Matriz original" << std::endl;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j)
            std::cout << matriz[i][j] << " ";
        std::cout << std::endl;
    }
    std::cout << std::endl;
    std::cout << "Matriz cambiada" << std::endl;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 2; ++i)
            std::cout << matriz[i][j] << " ";
        std::cout << std::endl;
    }
    return 0;
}
