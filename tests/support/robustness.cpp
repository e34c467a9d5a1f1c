// Runs one program on many generated inputs: each run must end in time, with
// status 0 or 1, no signal and nothing on standard error (so no sanitizer report).
// usage: robustness [--stderr-allowed] PROGRAM DIALOGUE
//   DIALOGUE: one full valid dialogue. --stderr-allowed: for a program that answers
//   refusals on standard error; a sanitizer report there still fails the run.
#include "harness.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

// Gives each line back with its "\n", even a last line that had none, so "a\nb" becomes "a\n" and
// "b\n"; an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    return lines;
}

// A count of zero or less gives the empty string.
std::string repeated(const std::string& line, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += line;
    return s;
}

struct Input {
    std::string name;
    std::string text;
};

// Each input has its own name, so a FAILED line points back to one input.
std::vector<Input> inputs_for(const std::string& dialogue)
{
    std::vector<Input> v;
    v.push_back({"nothing", ""});
    // A fixed seed makes the random inputs the same on each run, so a failure can be run again.
    std::mt19937 rng(20261216);
    for (int i = 0; i < 8; ++i) {
        // Each random input is 1 to 3000 bytes of any value, NUL included.
        std::string bytes(std::uniform_int_distribution<int>(1, 3000)(rng), '\0');
        for (char& c : bytes)
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        v.push_back({"random bytes " + std::to_string(i), bytes});
    }
    for (const char* line : {"abc\n", "x y z\n", "-1\n", "-2147483648\n", "2147483647\n",
                             "99999999999\n", "-99999999999\n", "1e308\n", "-1e308\n", "nan\n",
                             "0\n", "1.5\n", "\n", "1\r\n", "2\r\n"})
        v.push_back({std::string("always ") + line, repeated(line, 40)});
    v.push_back({"long lines of letters", repeated(std::string(10000, 'a') + "\n", 6)});
    v.push_back({"long lines of digits", repeated(std::string(10000, '7') + "\n", 6)});
    v.push_back({"long line without end", std::string(20000, 'b')});

    auto lines = lines_of(dialogue);
    std::string crlf, sofar;
    for (const auto& l : lines)
        crlf += l.substr(0, l.size() - 1) + "\r\n";
    v.push_back({"dialogue with CR LF", crlf});
    v.push_back({"dialogue", dialogue});
    // sofar holds the first i lines when step i adds its two inputs: for i = 0 the cut is the
    // empty input and the junk stands alone; the full dialogue was added above, so it is not
    // repeated as a cut.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        v.push_back({"dialogue cut after " + std::to_string(i) + " lines", sofar});
        // Four lines of "zz" put where line i + 1 of the dialogue would come.
        v.push_back({"dialogue with text at line " + std::to_string(i + 1), sofar + "zz\n" + repeated("zz\n", 3)});
        sofar += lines[i];
    }

    static const char* const words[] = {"0", "1", "2", "3", "4", "5", "6", "7", "-1", "-7",
                                        "10", "25", "100", "abc", "s", "n", "S", "N", "1.5",
                                        "99999999999", "2147483647", "-2147483648", "si", "",
                                        "A", "O", "AB", "positivo", "hola mundo", "2/3/2020"};
    for (int i = 0; i < 40; ++i) {
        std::string s;
        int n = std::uniform_int_distribution<int>(1, 60)(rng);
        for (int k = 0; k < n; ++k)
            s += std::string(words[std::uniform_int_distribution<int>(0, std::size(words) - 1)(rng)]) + "\n";
        v.push_back({"words " + std::to_string(i), s});
    }
    return v;
}

} // namespace

// Catches sanitizer reports and undefined-behaviour messages, even when standard error is
// otherwise allowed.
bool sanitizer_report(const std::string& err)
{
    return err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos;
}

int main(int argc, char** argv)
{
    // The flag counts only as the first argument; shifting argc and argv past it leaves the same
    // two arguments either way.
    bool stderr_allowed = argc > 1 && std::string(argv[1]) == "--stderr-allowed";
    if (stderr_allowed) {
        --argc;
        ++argv;
    }
    if (argc != 3) {
        std::cerr << "usage: robustness [--stderr-allowed] PROGRAM DIALOGUE\n";
        // Status 2 for a usage error, apart from 1 for failed runs.
        return 2;
    }
    std::ifstream file(argv[2], std::ios::binary);
    std::stringstream dialogue;
    dialogue << file.rdbuf();
    int failed = 0, passed = 0;
    for (const auto& in : inputs_for(dialogue.str())) {
        Outcome o = run_piped(argv[1], in.text);
        std::string why;
        // The first failing check gives the reason, so a run that timed out is never also reported
        // for its status or output.
        if (o.timed_out)
            why = "did not end in time";
        else if (o.signal)
            why = "ended by signal " + std::to_string(o.signal);
        else if (o.status != 0 && o.status != 1)
            why = "exit status " + std::to_string(o.status);
        else if (!o.err.empty() && (!stderr_allowed || sanitizer_report(o.err)))
            why = "wrote to standard error:\n" + o.err.substr(0, 4000);
        if (why.empty()) {
            ++passed;
            continue;
        }
        ++failed;
        // Standard error is cut to 4000 characters and the input to 2000 before being shown.
        std::cout << "FAILED: " << in.name << ": " << why << "\n----- input -----\n"
                  << readable(in.text.substr(0, 2000)) << "\n-----\n";
    }
    std::cout << argv[1] << ": " << passed << " passed, " << failed << " failed\n";
    return failed ? 1 : 0;
}
