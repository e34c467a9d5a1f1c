/*
 * Console helpers: screen clearing, in-place case conversion of NUL-terminated strings, and
 * recovery of std::cin after a failed read. The conversions share one flag, set by
 * select_spanish_ctype; until then they change only A to Z and a to z.
 */
#include "console.h"

#include <unistd.h>

#include <iostream>
#include <limits>

void clear_screen()
{
    std::cout.flush();
    // On a terminal this homes the cursor and clears both the screen and its scrollback; elsewhere
    // a form feed is written.
    std::cout << (isatty(STDOUT_FILENO) ? "\x1b[H\x1b[2J\x1b[3J" : "\f");
    std::cout.flush();
}

namespace {
bool spanish_ctype = false;

unsigned char lower_of(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (!spanish_ctype)
        return c;
    // Upper and lower forms in this range sit 0x20 apart, so 0xC1 becomes 0xE1.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E)
        return c + 0x10;
    if (c == 0x9F)
        return 0xFF;
    return c;
}

unsigned char upper_of(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if (!spanish_ctype)
        return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0x9A || c == 0x9C || c == 0x9E)
        return c - 0x10;
    if (c == 0xFF)
        return 0x9F;
    return c;
}

template <unsigned char (*convert)(unsigned char)>
char* convert_in_place(char* text)
{
    for (char* p = text; *p; ++p)
        *p = static_cast<char>(convert(static_cast<unsigned char>(*p)));
    return text;
}
}

void select_spanish_ctype() { spanish_ctype = true; }
char* to_lower(char* text) { return convert_in_place<lower_of>(text); }
char* to_upper(char* text) { return convert_in_place<upper_of>(text); }

bool ready_to_ask_again()
{
    if (std::cin.eof() || std::cin.bad())
        return false;
    if (std::cin.fail()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (std::cin.eof())
            return false;
    }
    return true;
}

void read_line(char* line, int size)
{
    // Only this read's own overflow is recovered, never an earlier failure.
    bool was_good = std::cin.good();
    std::cin.getline(line, size);
    // A line longer than size - 1 sets failbit without eof; only that case is cleared and the rest
    // of the line dropped.
    if (was_good && std::cin.fail() && !std::cin.eof()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}
