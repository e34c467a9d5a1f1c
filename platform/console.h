// The few pieces of the Windows console run-time these programs rely on.
// Linking this layer also fixes, before main, how std::cout writes reals, how
// std::cin reads line ends, and the code page on a UTF-8 terminal (see startup.cpp).
#pragma once

#include <iosfwd>
#include <string_view>

// system("cls"): flushes std::cout, then clears the screen (a form feed when
// standard output is not a terminal, as the Windows command interpreter writes).
void clear_screen();

// _getch: flushes std::cout and waits for one key press on the terminal, without
// echo or Enter; an arrow or function key, or an accented letter, counts as one key.
// Returns at once when there is no terminal. Never reads std::cin.
void wait_key();

// setlocale(LC_CTYPE, "Spanish"): its only effect here is on the case conversions.
void select_spanish_ctype();

// _strlwr and _strupr: in place, Windows-1252 letters too once the Spanish
// character type is selected.
char* to_lower(char* text);
char* to_upper(char* text);

// Call before a question is asked again. Returns false when standard input has
// ended: the caller then releases what it holds and ends with status 1. Otherwise
// a failed read is cleared and the rest of its line dropped; the value it stored
// stands as the answer.
bool ready_to_ask_again();

// getline into a fixed array: a line too long for it keeps its first size - 1
// characters, the rest of that line is dropped and the stream cleared, so the next
// question reads the next line. A stream that had already failed or ended is not
// recovered here, and the line is then empty.
void read_line(char* line, int size);

// A path from the environment or the file system is the file system's bytes, not
// Windows-1252 text: out << Verbatim{path} writes them as they are, also on a UTF-8
// terminal.
struct Verbatim {
    std::string_view bytes;
};
std::ostream& operator<<(std::ostream& out, Verbatim text);

// While alive, what is typed on a terminal at standard input is not echoed, but for
// the line end. Like the key wait, it gives the terminal back as it was also when a
// signal ends or stops the program meanwhile.
class HiddenTyping {
public:
    HiddenTyping();
    ~HiddenTyping();
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;
private:
    bool changed_ = false;
};
