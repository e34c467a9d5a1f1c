// The yardstick for gridops' product from a file of answers: the same questions,
// prompts, r-k-c product and printing of the three matrices, in plain C++ with no
// platform layer. Standard input is untied, so nothing is flushed before a read;
// line ends still flush, as gridops' do. It knows only the product dialogue:
// choice, four sizes, the elements, the leaving answer.
#include <iostream>
#include <vector>

namespace {

using Matrix = std::vector<double>;   // row by row

void enter(Matrix& m, int rows, int cols)
{
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            std::cout << "[" << r + 1 << "] [" << c + 1 << "] = ";
            std::cin >> m[static_cast<std::size_t>(r) * cols + c];
        }
        std::cout << std::endl;
    }
}

void bar_rows(const Matrix& m, int rows, int cols)
{
    for (int r = 0; r < rows; ++r) {
        std::cout << " | ";
        for (int c = 0; c < cols; ++c)
            std::cout << m[static_cast<std::size_t>(r) * cols + c] << " | ";
        std::cout << std::endl;
    }
}

}

int main()
{
    std::cin.tie(nullptr);
    std::cout << "CALCULADORA DE MATRICES" << std::endl << std::endl;
    std::cout << "-------------------------------------------------" << std::endl;
    std::cout << "1.-Sumar matrices                               |" << std::endl;
    std::cout << "2.-Restar matrices                              |" << std::endl;
    std::cout << "3.-Multiplicar matrices                         |" << std::endl;
    std::cout << "4.-Sacar la inversa de la matriz (máximo 3 x 3) |" << std::endl;
    std::cout << "5.-Adjunta de la matriz                         |" << std::endl;
    std::cout << "-------------------------------------------------" << std::endl << std::endl;
    int choice = 0, f1 = 0, c1 = 0, f2 = 0, c2 = 0;
    std::cout << "Elección = ";
    std::cin >> choice;
    std::cout << std::endl << "Número de filas de la primera matriz = ";
    std::cin >> f1;
    std::cout << "Número de columnas de la primera matriz = ";
    std::cin >> c1;
    std::cout << "Número de filas de la segunda matriz = ";
    std::cin >> f2;
    std::cout << "Número de columnas de la segunda matriz = ";
    std::cin >> c2;
    if (choice != 3 || c1 != f2 || f1 < 0 || c1 < 0 || c2 < 0 || f1 > 1000 || c1 > 1000 || c2 > 1000)
        return 2;
    Matrix m1(static_cast<std::size_t>(f1) * c1, 0.0), m2(static_cast<std::size_t>(f2) * c2, 0.0),
        product(static_cast<std::size_t>(f1) * c2, 0.0);
    std::cout << "\f" << std::flush;   // the screen clear when output is not a terminal

    std::cout << "Ingreso de datos - Matriz N°1 - " << f1 << " x " << c1 << std::endl;
    enter(m1, f1, c1);
    std::cout << "Ingreso de datos - Matriz N°2 - " << f2 << " x " << c2 << std::endl;
    enter(m2, f2, c2);
    std::cout << std::endl << "Matriz N°1 - " << f1 << " x " << c1 << std::endl;
    bar_rows(m1, f1, c1);
    std::cout << std::endl << "Matriz N°2 - " << f2 << " x " << c2 << std::endl;
    bar_rows(m2, f2, c2);
    for (int r = 0; r < f1; ++r)
        for (int k = 0; k < c1; ++k)
            for (int c = 0; c < c2; ++c)
                product[static_cast<std::size_t>(r) * c2 + c] +=
                    m1[static_cast<std::size_t>(r) * c1 + k] * m2[static_cast<std::size_t>(k) * c2 + c];
    std::cout << std::endl << "Matrices multiplicadas" << std::endl;
    bar_rows(product, f1, c2);

    int answer = 0;
    std::cout << std::endl << "Volver al menú[1] || Salir del programa[2]" << std::endl << "Opción = ";
    std::cin >> answer;
    std::cout << std::endl << "Gracias por usar este programa :D";
    return answer == 2 ? 0 : 2;
}
