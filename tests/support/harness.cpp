/*
 * Runs the program under test in one of two ways. run_piped feeds the input through pipes and
 * collects standard output and error under a single deadline, and expect_dialogue compares that
 * Outcome with a Case. PtySession starts the program on a pseudo-terminal and keeps the master
 * side. pump buffers the program's output into out_, and every wait method calls it while it polls
 * for text, terminal flags, exit or a held write. readable and the diff helpers turn raw bytes
 * into failure messages.
 */
#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_left(Clock::time_point deadline)
{
    return std::chrono::duration<double>(deadline - Clock::now()).count();
}

// Adds one millisecond after truncating, so poll never wakes just short of the deadline and spins.
// For example, 0.0004 s left gives 1 ms. A passed deadline gives 0, which makes poll return at
// once.
int poll_ms(Clock::time_point deadline)
{
    double left = seconds_left(deadline);
    return left <= 0 ? 0 : static_cast<int>(left * 1000) + 1;
}

// End of file or a real error closes the descriptor and sets it to -1, which tells the caller's
// loop that the stream is finished. EINTR and EAGAIN leave it open for the next poll.
void read_some(int& fd, std::string& into)
{
    char buf[65536];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        into.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        close(fd);
        fd = -1;
    }
}

// A status that is neither an exit nor a signal death leaves the Outcome defaults of -1 and 0 in
// place.
void set_outcome_status(Outcome& o, int wstatus)
{
    if (WIFEXITED(wstatus)) {
        o.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        o.status = -1;
        o.signal = WTERMSIG(wstatus);
    }
}

} // namespace

namespace {
// The pointers borrow the strings' buffers, so program and args must stay alive until execve has
// used the vector.
std::vector<char*> argv_of(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}
}

Outcome run_piped(const std::string& program, const std::string& input, double seconds,
                  const std::vector<std::string>& args)
{
    // Ignoring SIGPIPE means that a program exiting without reading all its input makes write fail
    // with EPIPE, instead of killing the test process.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    // With O_CLOEXEC, the program gets these pipes only through the dup2 copies, which do not keep
    // the flag.
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    pid_t pid = fork();
    if (pid == 0) {
        // The new session makes the program a process group of its own, which a time-out kills
        // with kill(-pid). It also leaves the program without a controlling terminal.
        setsid();
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        execve(program.c_str(), argv_of(program, args).data(), environ);
        _exit(127);
    }
    // The parent must drop its copies of the child's ends, or the output pipes would never report
    // end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Non-blocking, so a large input fills the pipe only as far as it will take, and the loop goes
    // back to draining output.
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    Outcome o;
    std::size_t written = 0;
    int to = in[1], from = out[0], errs = err[0];
    // Empty input closes standard input at once, so the program's first read sees end of file.
    if (input.empty()) {
        close(to);
        to = -1;
    }
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(seconds));
    // Runs until both output pipes reach end of file. Any input not yet written by then is
    // dropped.
    while (from >= 0 || errs >= 0) {
        if (seconds_left(deadline) <= 0) {
            o.timed_out = true;
            break;
        }
        pollfd fds[3];
        int n = 0;
        if (from >= 0) fds[n++] = {from, POLLIN, 0};
        if (errs >= 0) fds[n++] = {errs, POLLIN, 0};
        if (to >= 0) fds[n++] = {to, POLLOUT, 0};
        if (poll(fds, static_cast<nfds_t>(n), poll_ms(deadline)) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents)
                continue;
            if (fds[i].fd == from) {
                read_some(from, o.out);
            } else if (fds[i].fd == errs) {
                read_some(errs, o.err);
            } else {
                // Writes what the pipe accepts now. Closing the end once all input is sent, or
                // once the reader is gone, gives the program end of file.
                ssize_t w = write(to, input.data() + written, input.size() - written);
                if (w > 0)
                    written += static_cast<std::size_t>(w);
                if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                    close(to);
                    to = -1;
                }
            }
        }
    }
    for (int fd : {to, from, errs})
        if (fd >= 0)
            close(fd);
    int wstatus = 0;
    if (o.timed_out) {
        // Kills both the process group and the program itself. status is -1 and no signal is
        // recorded.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
        o.status = -1;
        return o;
    }
    // Output is closed: the program is ending; give it the rest of the time.
    while (true) {
        // Polls every millisecond without blocking, so the same deadline also bounds a program
        // that closed its output but keeps running.
        pid_t r = waitpid(pid, &wstatus, WNOHANG);
        if (r == pid)
            break;
        if (seconds_left(deadline) <= 0) {
            o.timed_out = true;
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            return o;
        }
        usleep(1000);
    }
    set_outcome_status(o, wstatus);
    return o;
}

// Turns each byte into one visible character. Tabs and newlines stay as they are, other controls
// become tags, ASCII is unchanged, and upper-half bytes are encoded as UTF-8.
std::string readable(const std::string& bytes)
{
    // Windows-1252 0x80..0x9F; the rest of the upper half is Latin-1.
    static const char32_t high[32] = {
        0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    std::string s;
    for (unsigned char c : bytes) {
        if (c == '\f') {
            s += "<CLS>\n";
        } else if (c == '\x1b') {
            s += "<ESC>";
        } else if (c == '\n' || c == '\t') {
            s += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char esc[8];
            // For example, byte 0x07 becomes "<07>".
            std::snprintf(esc, sizeof esc, "<%02X>", c);
            s += esc;
        } else if (c < 0x80) {
            s += static_cast<char>(c);
        } else {
            // Only bytes 0x80..0x9F go through the table. Bytes from 0xA0 up are their own code
            // point.
            char32_t u = c < 0xA0 ? high[c - 0x80] : c;
            // Below 0x800, two bytes are enough. For example, 0xE9 gives 0xC3 0xA9.
            if (u < 0x800) {
                s += static_cast<char>(0xC0 | (u >> 6));
                s += static_cast<char>(0x80 | (u & 0x3F));
            } else {
                s += static_cast<char>(0xE0 | (u >> 12));
                s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
    }
    return s;
}

namespace {

std::string first_difference(const std::string& want, const std::string& got)
{
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    std::size_t line = 1 + static_cast<std::size_t>(std::count(want.begin(), want.begin() + static_cast<long>(i), '\n'));
    // Shows up to 60 bytes of context before the difference and 40 from it. substr clamps the
    // window at the end of either string.
    std::size_t from = i < 60 ? 0 : i - 60;
    std::ostringstream m;
    m << "first difference at byte " << i << " (line " << line << ")\n"
      << "  expected: ..." << readable(want.substr(from, i - from)) << "[[" << readable(want.substr(i, 40)) << "]]\n"
      << "  actual:   ..." << readable(got.substr(from, i - from)) << "[[" << readable(got.substr(i, 40)) << "]]\n";
    return m.str();
}

std::string clipped(const std::string& text)
{
    const std::size_t limit = 6000;
    if (text.size() <= limit)
        return readable(text);
    return readable(text.substr(0, limit)) + "\n<... " + std::to_string(text.size() - limit) + " more bytes>";
}

} // namespace

// Each property is a separate expectation, so one failure still reports the others. The byte diff
// is built only when the output differs.
void expect_dialogue(const std::string& program, const Case& c)
{
    Outcome o = run_piped(program, c.input);
    EXPECT_FALSE(o.timed_out) << "the program did not end in time";
    EXPECT_EQ(o.signal, 0) << "ended by signal " << o.signal;
    EXPECT_EQ(o.status, c.status) << "exit status";
    EXPECT_EQ(o.err, "") << "standard error:\n" << o.err;
    if (o.out != c.output) {
        ADD_FAILURE() << "output differs from the expected transcript\n"
                      << first_difference(c.output, o.out)
                      << "----- input -----\n" << readable(c.input)
                      << "\n----- expected -----\n" << clipped(c.output)
                      << "\n----- actual -----\n" << clipped(o.out) << "\n-----";
    }
}

// Builds the terminal settings from scratch: canonical input with echo, input CR mapped to NL,
// output NL expanded to CRLF, and fixed control characters. This way the runner's own terminal has
// no effect.
PtySession::PtySession(const std::string& program, const std::vector<std::string>& args,
                       const std::string& lang, const std::vector<std::string>& more_locale,
                       bool output_held)
{
    termios t{};
    cfmakeraw(&t);
    t.c_iflag = ICRNL | IXON;
    t.c_oflag = OPOST | ONLCR;
    t.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN;
    t.c_cflag = CS8 | CREAD;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    t.c_cc[VINTR] = 3;
    t.c_cc[VQUIT] = 0x1C;
    t.c_cc[VSUSP] = 0x1A;
    t.c_cc[VEOF] = 4;
    t.c_cc[VERASE] = 0x7F;
    // Saved for first_local_flags, so a test can compare what the program left behind with what it
    // was given.
    first_lflag_ = t.c_lflag;
    winsize ws{24, 80, 0, 0};
    int slave = -1;
    if (openpty(&master_, &slave, nullptr, &t, &ws) != 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        return;
    }
    // Held before the program exists, so that not even its first write gets out.
    if (output_held && tcflow(slave, TCOOFF) != 0)
        ADD_FAILURE() << "tcflow: " << std::strerror(errno);
    pid_ = fork();
    if (pid_ == 0) {
        close(master_);
        // login_tty makes the slave the child's controlling terminal and its three standard
        // streams. If it fails, the child exits with 127.
        if (login_tty(slave) != 0)
            _exit(127);
        // With LC_ALL and LC_CTYPE cleared, only LANG and more_locale decide the program's locale.
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        setenv("LANG", lang.c_str(), 1);
        for (const auto& assignment : more_locale) {
            auto eq = assignment.find('=');
            setenv(assignment.substr(0, eq).c_str(), assignment.substr(eq + 1).c_str(), 1);
        }
        execve(program.c_str(), argv_of(program, args).data(), environ);
        _exit(127);
    }
    if (pid_ < 0)
        ADD_FAILURE() << "fork: " << std::strerror(errno);
    // Only the program holds the terminal, so its end hangs up the master.
    close(slave);
}

// Kills and reaps a program whose end wait_exit has not seen. status_ is -1 until the program is
// reaped, and -2 after a signal death.
PtySession::~PtySession()
{
    if (pid_ > 0 && status_ == -1) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0)
        close(master_);
}

// Makes one poll and at most one read. It returns false when nothing arrived in time, or when the
// master reports end or an error, as it does after the program's side hangs up.
bool PtySession::pump(double seconds)
{
    pollfd p{master_, POLLIN, 0};
    int r = poll(&p, 1, static_cast<int>(seconds * 1000));
    if (r <= 0)
        return false;
    char buf[4096];
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0)
        return false;
    out_.append(buf, static_cast<std::size_t>(n));
    return true;
}

bool PtySession::wait_for(const std::string& text, double seconds)
{
    // The deadline is fixed once, so all the pumps in the loop share one time budget.
    auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (out_.find(text) == std::string::npos) {
        double left = seconds_left(deadline);
        if (left <= 0 || !pump(left))
            return out_.find(text) != std::string::npos;
    }
    return true;
}

unsigned PtySession::local_flags() const
{
    termios t{};
    // Read through the master, which reports the terminal's current settings as the program has
    // changed them from its side.
    tcgetattr(master_, &t);
    return t.c_lflag;
}

bool PtySession::wait_for_flags(unsigned mask, unsigned wanted, double seconds)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while ((local_flags() & mask) != wanted) {
        if (seconds_left(deadline) <= 0)
            return false;
        // Keeps reading output while it waits, so out_ stays current and the program is not
        // stalled on a full terminal buffer.
        pump(0.01);
    }
    return true;
}

// Only canonical mode is checked here, not echo.
bool PtySession::wait_for_raw_mode(double seconds) { return wait_for_flags(ICANON, 0, seconds); }
bool PtySession::wait_for_line_mode(double seconds) { return wait_for_flags(ICANON | ECHO, ICANON | ECHO, seconds); }
bool PtySession::wait_for_no_echo(double seconds) { return wait_for_flags(ECHO, 0, seconds); }

// Retries after interruptions and partial writes. Any other failure drops the remaining keys.
void PtySession::type(const std::string& keys)
{
    std::size_t done = 0;
    while (done < keys.size()) {
        ssize_t n = write(master_, keys.data() + done, keys.size() - done);
        if (n <= 0 && errno != EINTR)
            return;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
}

int PtySession::wait_exit(double seconds)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (true) {
        int wstatus = 0;
        pid_t r = waitpid(pid_, &wstatus, WNOHANG);
        if (r == pid_) {
            // After reaping, drains output until 50 ms pass with nothing new, so output() holds
            // the whole transcript.
            while (pump(0.05)) {
            }
            Outcome o;
            set_outcome_status(o, wstatus);
            // Storing -2 for a signal death stops the destructor, which acts only on -1, from
            // touching a process that has already been reaped.
            status_ = o.status == -1 ? -2 : o.status;
            ended_by_ = o.signal;
            return o.status;
        }
        if (seconds_left(deadline) <= 0)
            return -1;
        pump(0.01);
    }
}

// Through a descriptor of the terminal's own side, which the program shares; the
// flow state stays with the terminal when it is closed again.
void PtySession::set_output(int action)
{
    char name[64];
    // O_NOCTTY keeps the test process from taking this terminal as its own controlling terminal.
    int slave = ptsname_r(master_, name, sizeof name) == 0 ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (slave < 0 || tcflow(slave, action) != 0)
        ADD_FAILURE() << "tcflow: " << std::strerror(errno);
    if (slave >= 0)
        close(slave);
}

void PtySession::hold_output() { set_output(TCOOFF); }
void PtySession::release_output() { set_output(TCOON); }

// The kernel names the call a task sleeps in; a write to the terminal sleeps only
// while the output is held.
bool PtySession::waits_to_write() const
{
    // The file gives the syscall number first and then its arguments in hex, so the second field
    // is the descriptor. 0x1 and 0x2 are standard output and error.
    std::ifstream in("/proc/" + std::to_string(pid_) + "/syscall");
    long call = -1;
    std::string fd;
    if (!(in >> call >> fd))
        return false;   // "running": not in a call
    return (call == SYS_write || call == SYS_writev) && (fd == "0x1" || fd == "0x2");
}

bool PtySession::wait_for_held_write(const std::string& shown, double seconds)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (!waits_to_write()) {
        if (!shown.empty() && out_.find(shown) != std::string::npos)
            return true;
        siginfo_t info{};
        // WNOWAIT checks for an exit without reaping it, so a program that has ended ends this
        // wait and wait_exit can still collect its status.
        if (seconds_left(deadline) <= 0 ||
            waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid == pid_)
            return false;
        // Pumps meanwhile, so output written before the hold reaches out_ and can match shown.
        pump(0.01);
    }
    return true;
}

void PtySession::send(int sig)
{
    // Does nothing when no program was started.
    if (pid_ > 0)
        kill(pid_, sig);
}
