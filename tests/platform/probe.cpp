// Exercises the platform layer, one promise per first argument.
#include "console.h"

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

int main(int argc, char** argv)
{
    // With no argument nothing matches, so the probe writes nothing and returns 0.
    std::string what = argc > 1 ? argv[1] : "";
    if (what == "numbers") {
        // Each value is written as a double and as a float, one pair per line. The values cover
        // six-digit rounding, the switch to exponent form, overflow and underflow on the cast,
        // signed zero, the infinities and NaNs.
        double d[] = {0.1 + 0.2, 1234567, 1e6, 999999.5, 123456, 0.0001, 0.00001, 1e100,
                      1e-300, -0.0, HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan(""), 1.5e-7, -2.5};
        for (double v : d)
            std::cout << v << ' ' << static_cast<float>(v) << '\n';
        std::cout << 451.2f << ' ' << 42 << ' ' << 'c' << ' ' << true << ' ' << -7L << '\n';
    } else if (what == "clear") {
        std::cout << "antes";
        clear_screen();
        std::cout << "despues\n";
    } else if (what == "key") {
        std::cout << "tecla: ";
        wait_key();
        std::string rest;
        std::getline(std::cin, rest);
        std::cout << "[" << rest << "]\n";
    } else if (what == "case") {
        char text[64];
        // Reads lines of up to 63 characters; the line spanish switches the character type and
        // prints nothing itself.
        while (std::cin.getline(text, sizeof text)) {
            if (std::strcmp(text, "spanish") == 0) {
                select_spanish_ctype();
                continue;
            }
            std::cout << to_lower(text) << '|';
            std::cout << to_upper(text) << '\n';
        }
    } else if (what == "ask") {
        // Asks for 1 or 2 until it gets one.
        int answer = 0;
        while (true) {
            std::cout << "Opcion = ";
            std::cin >> answer;
            if (answer == 1 || answer == 2)
                break;
            std::cout << "error " << answer << '\n';
            // When this returns false the probe ends with status 1, as the pipe cases expect at
            // the end of input.
            if (!ready_to_ask_again())
                return 1;
        }
        std::string word;
        std::cin >> word;
        std::cout << "ok " << answer << " " << word << '\n';
    } else if (what == "line") {
        // A number, then three lines into arrays of 5 (4 characters and the end).
        int number = 0;
        std::cin >> number;
        std::cout << number;
        for (int i = 0; i < 3; ++i) {
            // The ? marks the array; the pipe cases expect read_line to leave it empty even when
            // it reads nothing.
            char line[5] = "?";
            read_line(line, sizeof line);
            std::cout << " [" << line << "]";
        }
        std::cout << '\n';
    } else if (what == "nul") {
        std::cout << '[' << '\0' << "] ñ\n";
    } else if (what == "path" && argc > 2) {
        std::cout << "ruta ñ: " << Verbatim{argv[2]} << '\n';
    } else if (what == "failed_path") {
        // Making the failed write throw shows whether text written after a failed path write is
        // still converted. The exception mask and the error state are reset before the final ñ.
        std::cout.exceptions(std::ios_base::failbit);
        std::cout.setstate(std::ios_base::badbit);
        try {
            std::cout << Verbatim{"/tmp"};
        } catch (const std::ios_base::failure&) {
        }
        std::cout.exceptions(std::ios_base::goodbit);
        std::cout.clear();
        std::cout << "ñ\n";
    } else if (what == "hidden") {
        char line[32] = "";
        std::cout << "clave: " << std::flush;
        {
            // Echo is off only while hidden is in scope; the second getline, after that scope,
            // runs with echo back on.
            HiddenTyping hidden;
            std::cin.getline(line, sizeof line);
        }
        std::cout << "<" << line << ">\n";
        std::cin.getline(line, sizeof line);
        std::cout << "<" << line << ">\n";
    }
    return 0;
}
