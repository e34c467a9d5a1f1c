// Shows a whole-number matrix and its transpose, and tells whether it is symmetric.
#include "console.h"

#include <iostream>
#include <vector>

namespace {

// Far more than anyone types by hand; keeps the matrix and its printout small.
const int max_size = 100;

// Returns false when the input ended before a usable size was given.
bool read_size(const char* prompt, int& size)
{
    // Keeps asking until a size from 0 to max_size is read. After each rejected value,
    // ready_to_ask_again clears a failed read; false from it means input ended, which the caller
    // turns into exit status 1.
    for (;;) {
        std::cout << prompt;
        std::cin >> size;
        if (size >= 0 && size <= max_size)
            return true;
        std::cout << "-----ERROR: Solo puede ingresar un número del 0 al 100-----" << std::endl;
        if (!ready_to_ask_again())
            return false;
    }
}

void print_element(int value) { std::cout << " " << value << " "; }

}

int main()
{
    for (;;) {
        // Selected again on every round; the flag it sets only affects the case conversions, which
        // this program does not call.
        select_spanish_ctype();
        int rows = 0;
        int columns = 0;
        int option = 0;
        // Stays 'V' unless a mismatched pair is found below; it is reset each round, so a previous
        // matrix cannot mark the next one.
        char symmetric = 'V';

        clear_screen();
        std::cout << "Ingrese los valores correspondientes que desea para su matriz" << std::endl;
        if (!read_size("Número de filas = ", rows) || !read_size("Número de columnas = ", columns))
            return 1;
        std::cout << std::endl;

        // Row by row: the element of row i, column j is at i * columns + j.
        std::vector<int> matrix(static_cast<std::size_t>(rows) * columns, 0);

        std::cout << "Ingrese los valores de su matriz" << std::endl;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                std::cout << "[" << i + 1 << "] [" << j + 1 << "] = ";
                // Element [i][j] lands at i * columns + j; with 3 columns, row 2 column 3 (i = 1,
                // j = 2) goes to index 5.
                std::cin >> matrix[i * columns + j];
            }
        std::cout << std::endl;

        std::cout << "Matriz" << std::endl;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j)
                print_element(matrix[i * columns + j]);
            std::cout << std::endl;
        }
        std::cout << std::endl;

        std::cout << "Matriz transpuesta" << std::endl;
        // Printing column k as a row gives the transpose: for a 2 x 3 matrix this prints 3 lines
        // of 2 numbers.
        for (int k = 0; k < columns; ++k) {
            for (int i = 0; i < rows; ++i)
                print_element(matrix[i * columns + k]);
            std::cout << std::endl;
        }

        std::cout << std::endl;
        if (rows == columns)
            std::cout << "-La matriz debe ser n x n = Cumple" << std::endl;
        else
            std::cout << "-La matriz de ser n x n = No cumple" << std::endl;

        // Only a square matrix is checked, since j * columns + i addresses element [j][i] only
        // when rows equal columns. The break leaves only the inner loop, but one mismatch is
        // enough because symmetric stays 'F'. A 0 x 0 matrix counts as square and symmetric.
        if (rows == columns)
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < columns; ++j)
                    if (matrix[i * columns + j] != matrix[j * columns + i]) {
                        symmetric = 'F';
                        break;
                    }

        if (symmetric == 'F' || rows != columns) {
            std::cout << "-La matriz debe ser transpuesta = No cumple" << std::endl;
            std::cout << "-Su matriz no es simetrica" << std::endl;
        } else {
            std::cout << "-La matriz debe ser tranpuesta = Cumple" << std::endl;
            std::cout << "-Su matriz es simetrica" << std::endl;
        }

        for (;;) {
            std::cout << std::endl;
            std::cout << "Volver a ingresar su matriz[1] // Salir del programa[2]" << std::endl;
            std::cout << "Opción = ";
            std::cin >> option;
            if (option == 1 || option == 2)
                break;
            std::cout << "-----ERROR: Solo puede elegir el 1 o el 2-----" << std::endl;
            if (!ready_to_ask_again())
                return 1;
        }

        std::cout << std::endl;
        // Option 1 falls through to another round, once ready_to_ask_again confirms input has not
        // ended.
        if (option == 2) {
            std::cout << "Gracias por utilizar este programa :D";
            wait_key();
            return 0;
        }
        if (!ready_to_ask_again())
            return 1;
    }
}
