// Shows a 3 x 3 matrix of reals and its adjugate.
#include "console.h"

#include <iostream>

int main()
{
    // Each pass sets the character type again, zero-fills both matrices and clears the screen, so
    // nothing from the previous matrix shows.
    for (;;) {
        select_spanish_ctype();
        int option = 0;
        double a[3][3] = {};
        double k[3][3] = {};

        clear_screen();
        std::cout << "ADJUNTA DE UNA MATRIZ 3 X 3" << std::endl << std::endl;
        std::cout << "Posiciones de la matriz 3 x 3" << std::endl;
        std::cout << "|[0][0] [0][1] [0][2]|" << std::endl;
        std::cout << "|[1][0] [1][1] [1][2]|" << std::endl;
        std::cout << "|[2][0] [2][1] [2][2]|" << std::endl;
        std::cout << std::endl;

        std::cout << "-Ingreso de datos de la matriz" << std::endl;
        // Elements are read row by row and prompted with 0-based positions, matching the map
        // printed above.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                std::cout << "[" << i << "] [" << j << "] = ";
                std::cin >> a[i][j];
            }
            std::cout << std::endl;
        }

        std::cout << "-Matriz" << std::endl;
        for (int i = 0; i < 3; ++i) {
            std::cout << " | ";
            for (int j = 0; j < 3; ++j)
                std::cout << a[i][j] << " | ";
            std::cout << std::endl;
        }
        std::cout << std::endl;

        // The signed cofactors negate their difference, so a zero one shows as -0.
        k[0][0] = a[1][1] * a[2][2] - a[1][2] * a[2][1];
        k[0][1] = -(a[1][0] * a[2][2] - a[1][2] * a[2][0]);
        k[0][2] = a[1][0] * a[2][1] - a[1][1] * a[2][0];
        k[1][0] = -(a[0][1] * a[2][2] - a[0][2] * a[2][1]);
        k[1][1] = a[0][0] * a[2][2] - a[0][2] * a[2][0];
        k[1][2] = -(a[0][0] * a[2][1] - a[0][1] * a[2][0]);
        k[2][0] = a[0][1] * a[1][2] - a[0][2] * a[1][1];
        k[2][1] = -(a[0][0] * a[1][2] - a[0][2] * a[1][0]);
        k[2][2] = a[0][0] * a[1][1] - a[0][1] * a[1][0];

        // Shown transposed: that is what makes it the adjugate.
        std::cout << "-Matriz adjunta 3 x 3" << std::endl;
        // Row c of the output is k[0][c], k[1][c], k[2][c].
        for (int c = 0; c < 3; ++c) {
            std::cout << " | ";
            for (int r = 0; r < 3; ++r)
                std::cout << k[r][c] << " | ";
            std::cout << std::endl;
        }

        for (;;) {
            // This line end also closes the error line of a wrong answer.
            std::cout << std::endl;
            std::cout << "Volver a ingresar matriz[1] // Salir del programa[2]" << std::endl;
            std::cout << "Opción = ";
            std::cin >> option;
            // Any answer but 1 or 2 prints the error and asks again, as long as ready_to_ask_again
            // allows.
            if (option == 1 || option == 2)
                break;
            std::cout << "-----ERROR: Solo puede elegir el 1 o el 2-----";
            if (!ready_to_ask_again())
                return 1;
        }

        std::cout << std::endl;
        // Only 2 thanks the user, waits for a key and ends with 0.
        if (option == 2) {
            std::cout << "Gracias por usar este programa :D";
            wait_key();
            return 0;
        }
        // After 1, a false from ready_to_ask_again ends the program with 1; otherwise the next
        // pass begins.
        if (!ready_to_ask_again())
            return 1;
    }
}
