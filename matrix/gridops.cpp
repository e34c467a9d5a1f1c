// Matrix calculator: sum, difference, product, inverse up to 3 x 3 and transpose.
#include "console.h"

#include <iostream>
#include <vector>

namespace {

// Five matrices of this many elements stay near 40 MB, and 1000 x 1000 still fits.
constexpr long long max_elements = 1000000;

// How one pass ends: main continues on start_again, returns 0 on leave and 1 on input_ended, which
// follows a false from ready_to_ask_again.
enum PassEnd { start_again, leave, input_ended };

using Matrix = std::vector<double>;   // row by row

// Element r, c of a matrix stored row by row with cols columns sits at r * cols + c, worked in
// size_t; in a 2 x 3 matrix, element 1, 2 is index 5. The caller keeps r and c inside the matrix.
double& at(Matrix& m, int cols, int r, int c)
{
    return m[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)];
}

double at(const Matrix& m, int cols, int r, int c)
{
    return m[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)];
}

// Holds rows * cols elements, all 0.0; a zero side gives an empty matrix.
Matrix zeros(int rows, int cols)
{
    return Matrix(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0);
}

// The fifth entry reaches the default branch of run_pass, which reads one matrix and shows it
// transposed.
void write_banner_and_menu()
{
    std::cout << "CALCULADORA DE MATRICES" << std::endl << std::endl;
    std::cout << "-------------------------------------------------" << std::endl;
    std::cout << "1.-Sumar matrices                               |" << std::endl;
    std::cout << "2.-Restar matrices                              |" << std::endl;
    std::cout << "3.-Multiplicar matrices                         |" << std::endl;
    std::cout << "4.-Sacar la inversa de la matriz (máximo 3 x 3) |" << std::endl;
    std::cout << "5.-Adjunta de la matriz                         |" << std::endl;
    std::cout << "-------------------------------------------------" << std::endl;
    std::cout << std::endl;
}

// Asks until the choice is 1 to 5; false means ready_to_ask_again said no before a valid choice
// came.
bool ask_choice(int& choice)
{
    std::cout << "Elección = ";
    std::cin >> choice;
    while (choice > 5 || choice < 1) {
        std::cout << std::endl << "-----ERROR: Solo puede elegir del 1 hasta el 5-----" << std::endl
                  << std::endl;
        if (!ready_to_ask_again())
            return false;
        std::cout << "Elección = ";
        std::cin >> choice;
    }
    return true;
}

void ask_sizes(int choice, int& f1, int& c1, int& f2, int& c2)
{
    // Choices 1 to 3 need two matrices; 4 and 5 read one, leaving f2 and c2 at the 0 run_pass gave
    // them.
    if (choice <= 3) {
        std::cout << "Número de filas de la primera matriz = ";
        std::cin >> f1;
        std::cout << "Número de columnas de la primera matriz = ";
        std::cin >> c1;
        std::cout << "Número de filas de la segunda matriz = ";
        std::cin >> f2;
        std::cout << "Número de columnas de la segunda matriz = ";
        std::cin >> c2;
    } else {
        std::cout << "Número de filas = ";
        std::cin >> f1;
        std::cout << "Número de columnas = ";
        std::cin >> c1;
    }
}

// A row without columns still costs a line, so it counts as one element.
bool fits(int rows, int cols)
{
    // Negative sides are refused. A zero side counts as 1, so 0 x 2000000 is refused like 1 x
    // 2000000, while 1000 x 1000 is exactly the limit; the product is taken in long long.
    if (rows < 0 || cols < 0)
        return false;
    return static_cast<long long>(rows > 0 ? rows : 1) * (cols > 0 ? cols : 1) <= max_elements;
}

// Writes the error line of sizes the operation cannot take; true if it did.
bool refuse_sizes(int choice, int f1, int c1, int f2, int c2)
{
    // Shape rules come first: sum and difference need equal orders, the product needs c1 equal to
    // f2, and the inverse needs a square of side 1 to 3; the transpose has no shape rule.
    const char* error = nullptr;
    if (choice == 1 && (f1 != f2 || c1 != c2))
        error = "-----No se pueden sumar matrices que tengan diferente orden-----";
    else if (choice == 2 && (f1 != f2 || c1 != c2))
        error = "-----No se pueden restar matrices que tengan diferente orden-----";
    else if (choice == 3 && c1 != f2)
        error = "-----No se pueden multiplicar matrices si las columnas de la primera y las filas de "
                "la segunda son diferentes-----";
    else if (choice == 4 && (f1 != c1 || f1 < 1 || f1 > 3))
        error = "-----ERROR: La matriz no está en el margen de posible cálculo-----";
    if (error) {
        std::cout << error << std::endl << std::endl;
        return true;
    }
    // f1 x c2 is checked too because run_pass allocates the product matrix for every choice.
    if (fits(f1, c1) && fits(f2, c2) && fits(f1, c2))
        return false;
    std::cout << "-----ERROR: No se aceptan tamaños negativos ni matrices de más de " << max_elements
              << " elementos-----" << std::endl
              << std::endl;
    return true;
}

void enter_elements(Matrix& m, int rows, int cols)
{
    // Row by row, prompted with 1-based positions, with a line end after each row.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            std::cout << "[" << r + 1 << "] [" << c + 1 << "] = ";
            std::cin >> at(m, cols, r, c);
        }
        std::cout << std::endl;
    }
}

// Each row: lead, then every element followed by after, then a line end.
void write_rows(const Matrix& m, int rows, int cols, const char* lead, const char* after,
                bool transposed = false)
{
    // Transposed, the shape is swapped and element j, i is read with the stored column count, so a
    // 2 x 3 matrix shows as 3 rows of 2.
    int shown_rows = transposed ? cols : rows;
    int shown_cols = transposed ? rows : cols;
    for (int i = 0; i < shown_rows; ++i) {
        std::cout << lead;
        for (int j = 0; j < shown_cols; ++j)
            std::cout << (transposed ? at(m, cols, j, i) : at(m, cols, i, j)) << after;
        std::cout << std::endl;
    }
}

void write_bar_rows(const Matrix& m, int rows, int cols)
{
    write_rows(m, rows, cols, " | ", " | ");
}

void enter_and_show_both(int choice, Matrix& m1, int f1, int c1, Matrix& m2, int f2, int c2)
{
    std::cout << "Ingreso de datos - Matriz N°1 - " << f1 << " x " << c1 << std::endl;
    enter_elements(m1, f1, c1);
    // The sum gets an extra blank line before the second header.
    if (choice == 1) {
        std::cout << std::endl;
        std::cout << "Ingreso de datos - Matriz N°2 -" << f2 << " x " << c2 << std::endl;
    } else {
        std::cout << "Ingreso de datos - Matriz N°2 - " << f2 << " x " << c2 << std::endl;
    }
    enter_elements(m2, f2, c2);
    std::cout << std::endl << "Matriz N°1 - " << f1 << " x " << c1 << std::endl;
    write_bar_rows(m1, f1, c1);
    std::cout << std::endl << "Matriz N°2 - " << f2 << " x " << c2 << std::endl;
    write_bar_rows(m2, f2, c2);
}

void add_or_subtract(int choice, const Matrix& m1, const Matrix& m2, Matrix& result)
{
    // Element by element over the flat storage; refuse_sizes has made both inputs and the result
    // the same shape. Choice 1 adds, and any other choice subtracts.
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = choice == 1 ? m1[i] + m2[i] : m1[i] - m2[i];
}

// Row by row, so matrix 2 is read along its rows; every element still gets its
// terms added in increasing k, starting from 0.0.
void multiply(const Matrix& m1, const Matrix& m2, Matrix& product, int f1, int c1, int c2)
{
    // product must come in zeroed, as each element only grows by +=. For [1 2] times the column [3
    // 4], the one element goes 0, 3, 11.
    for (int r = 0; r < f1; ++r)
        for (int k = 0; k < c1; ++k) {
            double a = at(m1, c1, r, k);
            for (int c = 0; c < c2; ++c)
                at(product, c2, r, c) += a * at(m2, c2, k, c);
        }
}

void write_position_grid(int n)
{
    for (int r = 1; r <= n; ++r) {
        std::cout << "|";
        for (int c = 1; c <= n; ++c)
            std::cout << (c > 1 ? " [" : "[") << r << "][" << c << "]";
        std::cout << "|" << std::endl;
    }
    std::cout << std::endl;
}

// A 1 x 1 matrix is its own determinant and its own transpose, so the single element is shown
// three times.
void invert_1x1(Matrix& m)
{
    std::cout << "Datos de la matriz 1 x 1" << std::endl << std::endl;
    std::cout << "Ubicación de datos en la matriz" << std::endl;
    std::cout << "|[1][1]" << std::endl << std::endl;
    std::cout << "Ingreso de datos de la matriz 1 x 1" << std::endl;
    std::cout << "[1][1] = ";
    std::cin >> m[0];
    std::cout << std::endl << "Matriz 1 x 1" << std::endl;
    write_rows(m, 1, 1, "|", "|");
    std::cout << std::endl;
    std::cout << "La determinante de su matriz es = " << m[0] << std::endl << std::endl;
    std::cout << "Matriz traspuesta" << std::endl;
    write_rows(m, 1, 1, "|", "|");
}

// Every minus sign is a change of sign of the difference, so a zero shows as -0.
double cofactors_and_determinant(const Matrix& a, Matrix& cof)
{
    // e uses 1-based positions. cof is stored row by row, cof[3 * (i - 1) + j - 1] being the
    // signed cofactor of element i, j; the determinant expands along row 1, so the identity gives
    // 1.
    auto e = [&a](int i, int j) { return at(a, 3, i - 1, j - 1); };
    cof[0] = e(2, 2) * e(3, 3) - e(2, 3) * e(3, 2);
    cof[1] = -(e(2, 1) * e(3, 3) - e(2, 3) * e(3, 1));
    cof[2] = e(2, 1) * e(3, 2) - e(2, 2) * e(3, 1);
    cof[3] = -(e(1, 2) * e(3, 3) - e(1, 3) * e(3, 2));
    cof[4] = e(1, 1) * e(3, 3) - e(1, 3) * e(3, 1);
    cof[5] = -(e(1, 1) * e(3, 2) - e(1, 2) * e(3, 1));
    cof[6] = e(1, 2) * e(2, 3) - e(1, 3) * e(2, 2);
    cof[7] = -(e(1, 1) * e(2, 3) - e(1, 3) * e(2, 1));
    cof[8] = e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1);
    return e(1, 1) * cof[0] + e(1, 2) * cof[1] + e(1, 3) * cof[2];
}

// Reads an n x n matrix with n 2 or 3, then shows its determinant, adjugate and inverse, the
// inverse being the adjugate divided by the determinant.
void invert(Matrix& m, Matrix& cof, int n)
{
    std::cout << "Datos de la matriz " << n << " x " << n << std::endl << std::endl;
    std::cout << "Ubicación de datos en la matriz" << std::endl;
    write_position_grid(n);
    enter_elements(m, n, n);
    std::cout << std::endl << "Matriz " << n << " x " << n << std::endl;
    write_bar_rows(m, n, n);

    double det = 0.0;
    Matrix adjugate;
    // For 3 x 3 the adjugate is built before the determinant is known; for 2 x 2 it is built only
    // once the determinant is known not to be 0.
    if (n == 2) {
        det = m[0] * m[3] - m[1] * m[2];
    } else {
        det = cofactors_and_determinant(m, cof);
        adjugate = zeros(3, 3);
        // The adjugate is the cofactor matrix transposed: adjugate i, j is cofactor j, i.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                at(adjugate, 3, i, j) = at(cof, 3, j, i);
    }
    std::cout << std::endl << "La determinante de su matriz es = " << det << std::endl;
    // Only an exact 0.0 stops here, with no adjugate or inverse shown.
    if (det == 0.0) {
        std::cout << "Su matriz no tiene inversa" << std::endl;
        return;
    }
    // For [[1, 2], [3, 4]]: determinant -2, adjugate [[4, -2], [-3, 1]], inverse [[-2, 1], [1.5,
    // -0.5]].
    if (n == 2)
        adjugate = {m[3], -m[1], -m[2], m[0]};
    std::cout << std::endl << "-Matriz adjunta " << n << " x " << n << std::endl;
    write_bar_rows(adjugate, n, n);

    Matrix inverse = adjugate;
    for (double& x : inverse)
        x /= det;
    std::cout << std::endl << "-Matriz inversa " << n << " x " << n << std::endl;
    write_rows(inverse, n, n, "| ", " | ");
}

void transpose(Matrix& m, int f1, int c1)
{
    // No copy is made: the same storage is written twice, the second time read column by column.
    std::cout << "Ingreso de datos de matriz " << f1 << " x " << c1 << std::endl;
    enter_elements(m, f1, c1);
    std::cout << "Matriz " << f1 << " x " << c1 << std::endl;
    write_rows(m, f1, c1, "| ", "  | ");
    std::cout << std::endl;
    std::cout << "Matriz tranpuesta " << c1 << " x " << f1 << std::endl;
    write_rows(m, f1, c1, "| ", " | ", true);
}

PassEnd ask_repeat(int& answer)
{
    // 1 clears the screen and starts again if ready_to_ask_again allows; 2 thanks the user, waits
    // for a key and leaves; anything else asks again.
    for (;;) {
        std::cout << std::endl << "Volver al menú[1] || Salir del programa[2]" << std::endl
                  << "Opción = ";
        std::cin >> answer;
        if (answer == 1) {
            clear_screen();
            return ready_to_ask_again() ? start_again : input_ended;
        }
        if (answer == 2) {
            std::cout << std::endl << "Gracias por usar este programa :D";
            wait_key();
            return leave;
        }
        std::cout << std::endl << "-----ERROR: Solo puede elegir el 1 o el 2-----" << std::endl;
        if (!ready_to_ask_again())
            return input_ended;
    }
}

PassEnd run_pass()
{
    // One menu round: choice, sizes, clear, size check, then the operation and the question to
    // repeat.
    select_spanish_ctype();
    int choice = 0;
    int answer = 0;
    int f1 = 0, c1 = 0, f2 = 0, c2 = 0;

    write_banner_and_menu();
    if (!ask_choice(choice))
        return input_ended;
    std::cout << std::endl;
    ask_sizes(choice, f1, c1, f2, c2);
    clear_screen();
    // Refused sizes go back to the menu rather than ending the program.
    if (refuse_sizes(choice, f1, c1, f2, c2))
        return ready_to_ask_again() ? start_again : input_ended;

    // All five matrices are made whatever the choice; refuse_sizes has kept each of them within
    // max_elements, and the unused ones stay 0.0.
    Matrix m1 = zeros(f1, c1);
    Matrix m2 = zeros(f2, c2);
    Matrix result = zeros(f1, c1);
    Matrix product = zeros(f1, c2);
    Matrix cofactors = zeros(f1, c1);

    switch (choice) {
    case 1:
    case 2:
        enter_and_show_both(choice, m1, f1, c1, m2, f2, c2);
        add_or_subtract(choice, m1, m2, result);
        std::cout << std::endl << (choice == 1 ? "Matrices sumadas" : "Matrices restadas") << std::endl;
        write_bar_rows(result, f1, c1);
        break;
    case 3:
        enter_and_show_both(choice, m1, f1, c1, m2, f2, c2);
        multiply(m1, m2, product, f1, c1, c2);
        std::cout << std::endl << "Matrices multiplicadas" << std::endl;
        write_bar_rows(product, f1, c2);
        break;
    case 4:
        // By now choice 4 has a side of 1 to 3; 1 x 1 takes its own path.
        if (f1 == 1)
            invert_1x1(m1);
        else
            invert(m1, cofactors, f1);
        break;
    // Only choice 5 lands here, since ask_choice accepts 1 to 5.
    default:
        transpose(m1, f1, c1);
        break;
    }
    return ask_repeat(answer);
}

} // namespace

int main()
{
    for (;;) {
        switch (run_pass()) {
        case start_again:
            continue;
        case leave:
            return 0;
        case input_ended:
            return 1;
        }
    }
}
