// Runs a built program as a user would: what is typed in, the exact bytes out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// How long a test waits for what must happen: time limits only catch a program that
// hangs, so they are set for a loaded machine under the sanitizers, and only a
// failing test ever waits them out.
constexpr double patience = 60;

struct Outcome {
    std::string out;       // standard output, byte for byte
    std::string err;       // standard error
    int status = -1;       // exit status, or -1 when killed by a signal
    int signal = 0;        // the signal that ended it, if any
    bool timed_out = false;
};

// On pipes, in a session of its own (no controlling terminal), no shell.
Outcome run_piped(const std::string& program, const std::string& input, double seconds = patience,
                  const std::vector<std::string>& args = {});

// One case of a program's table: what the user types and what the program writes.
struct Case {
    const char* name;
    std::string input;
    std::string output;
    int status = 0;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Fails the current test, with both transcripts readable, unless the program
// writes exactly c.output, nothing on standard error, and exits with c.status.
void expect_dialogue(const std::string& program, const Case& c);

// What a UTF-8 terminal sends and shows; the tests' other literals are Windows-1252.
inline std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Windows-1252 bytes shown as UTF-8; a form feed as a marker, other controls escaped.
std::string readable(const std::string& bytes);

// One test per row of a table of Case, named after the case.
#define RUN_CASES(table)                                                             \
    class Dialogue : public ::testing::TestWithParam<Case> {};                       \
    TEST_P(Dialogue, Transcript) { expect_dialogue(PROGRAM, GetParam()); }          \
    INSTANTIATE_TEST_SUITE_P(Table, Dialogue, ::testing::ValuesIn(table),            \
                             [](const ::testing::TestParamInfo<Case>& info) {        \
                                 return std::string(info.param.name);                \
                             })

// A program on a pseudo-terminal, for what only a terminal shows. It runs with
// LANG=lang and no other locale variable but those of more_locale ("LC_ALL=...",
// "LC_CTYPE=..."), so the runner's own locale never leaks in: in "C" the program's
// bytes reach the terminal unchanged. With output_held it starts with its output held
// (below), so that its first write waits.
class PtySession {
public:
    explicit PtySession(const std::string& program, const std::vector<std::string>& args = {},
                        const std::string& lang = "C",
                        const std::vector<std::string>& more_locale = {},
                        bool output_held = false);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Reads until the output so far contains text; false on time-out or end.
    bool wait_for(const std::string& text, double seconds = patience);
    // Waits until the terminal is in non-canonical mode (a key wait has begun).
    bool wait_for_raw_mode(double seconds = patience);
    // Waits until the terminal is back in line mode with echo.
    bool wait_for_line_mode(double seconds = patience);
    // Waits until the terminal no longer echoes what is typed.
    bool wait_for_no_echo(double seconds = patience);
    void type(const std::string& keys);
    // Reads the rest of the output and the exit status; -1 on time-out or signal.
    int wait_exit(double seconds = patience);
    // While the output is held, as after Ctrl-S, a write of the program to the
    // terminal waits in the kernel, before any of it shows: a test can then look at the
    // terminal as it is when that text is about to show.
    void hold_output();
    void release_output();
    // While the output is held: waits until the program waits to write to the terminal,
    // or until shown has reached it already (written before the hold began).
    bool wait_for_held_write(const std::string& shown = "", double seconds = patience);
    // Sends a signal to the program.
    void send(int sig);
    // After wait_exit: the signal that ended the program, or 0.
    int ended_by() const { return ended_by_; }
    const std::string& output() const { return out_; }
    // The terminal's local flags as the program left them.
    unsigned local_flags() const;
    // The local flags the terminal had before the program started.
    unsigned first_local_flags() const { return first_lflag_; }

private:
    bool pump(double seconds);
    bool wait_for_flags(unsigned mask, unsigned wanted, double seconds);
    bool waits_to_write() const;
    void set_output(int action);
    int master_ = -1;
    int pid_ = -1;
    int status_ = -1;
    int ended_by_ = 0;
    unsigned first_lflag_ = 0;
    std::string out_;
};
