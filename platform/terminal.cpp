// The key wait and hidden typing change the terminal's mode; whatever ends or stops
// the process meanwhile, the user gets the terminal back as it was.
#include "codepage.h"
#include "console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace {

const int mode_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};
const int signal_count = sizeof mode_signals / sizeof mode_signals[0];

// One change at a time: what the handler needs, set before the handlers go in.
volatile sig_atomic_t changed_fd = -1;
termios saved_mode, changed_mode;
struct sigaction before[signal_count];
bool handled[signal_count];

void give_back_and_resend(int sig)
{
    int saved_errno = errno;
    if (changed_fd >= 0)
        tcsetattr(changed_fd, TCSANOW, &saved_mode);
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    struct sigaction mine {};
    sigaction(sig, &plain, &mine);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(sig);
    // Only a stop comes back here, once the user continues the program.
    sigaction(sig, &mine, nullptr);
    if (changed_fd >= 0)
        tcsetattr(changed_fd, TCSANOW, &changed_mode);
    errno = saved_errno;
}

void restore_mode()
{
    if (changed_fd < 0)
        return;
    tcsetattr(changed_fd, TCSANOW, &saved_mode);
    changed_fd = -1;
    for (int i = 0; i < signal_count; ++i)
        if (handled[i])
            sigaction(mode_signals[i], &before[i], nullptr);
}

bool change_mode(int fd, void (*change)(termios&))
{
    if (changed_fd >= 0 || tcgetattr(fd, &saved_mode) != 0)
        return false;
    changed_mode = saved_mode;
    change(changed_mode);
    changed_fd = fd;
    struct sigaction mine {};
    mine.sa_handler = give_back_and_resend;
    mine.sa_flags = SA_RESTART;
    sigemptyset(&mine.sa_mask);
    for (int i = 0; i < signal_count; ++i) {
        // A signal the user's shell ignores (nohup, a background job) stays ignored.
        handled[i] = sigaction(mode_signals[i], nullptr, &before[i]) == 0 &&
                     before[i].sa_handler != SIG_IGN &&
                     sigaction(mode_signals[i], &mine, nullptr) == 0;
    }
    if (tcsetattr(fd, TCSANOW, &changed_mode) != 0) {
        restore_mode();
        return false;
    }
    return true;
}

// The bytes of one key come together; a few milliseconds are plenty for the rest.
const int rest_of_key_ms = 50;

bool read_byte(int fd, unsigned char& c, int timeout_ms)
{
    if (timeout_ms >= 0) {
        pollfd p{fd, POLLIN, 0};
        int ready;
        while ((ready = poll(&p, 1, timeout_ms)) < 0 && errno == EINTR) {
        }
        if (ready <= 0)
            return false;
    }
    ssize_t got;
    while ((got = read(fd, &c, 1)) < 0 && errno == EINTR) {
    }
    return got == 1;
}

// Whether these bytes make a whole key: a plain key, a UTF-8 character on a terminal
// that speaks UTF-8 (elsewhere every byte is a key), or an escape sequence: ESC [ ...
// final byte, the Linux console's ESC [ [ and one byte, ESC O, any parameters (digits
// and ';', as in Shift-F1's ESC O 2 P) and one byte, or ESC before a whole key (Alt,
// or Meta before a sequence).
bool whole_key(const unsigned char* k, int n, bool utf8)
{
    if (k[0] == 0x1B) {
        if (n == 1)
            return false;
        if (k[1] == '[') {
            if (n >= 3 && k[2] == '[')
                return n >= 4;
            return n >= 3 && k[n - 1] >= 0x40 && k[n - 1] <= 0x7E;
        }
        if (k[1] == 'O')
            return n >= 3 && !((k[n - 1] >= '0' && k[n - 1] <= '9') || k[n - 1] == ';');
        return whole_key(k + 1, n - 1, utf8);
    }
    int length = !utf8 ? 1 : k[0] >= 0xF0 ? 4 : k[0] >= 0xE0 ? 3 : k[0] >= 0xC0 ? 2 : 1;
    return n >= length;
}

void read_key(int fd)
{
    bool utf8 = speaks_utf8(fd);
    unsigned char key[16];
    int n = 0;
    if (!read_byte(fd, key[n], -1))
        return;
    ++n;
    while (n < static_cast<int>(sizeof key) && !whole_key(key, n, utf8) &&
           read_byte(fd, key[n], rest_of_key_ms))
        ++n;
}

void key_mode(termios& t)
{
    t.c_lflag &= ~tcflag_t(ICANON | ECHO);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
}

void hidden_mode(termios& t)
{
    // The Enter still shows, so the lines after the hidden one stand where they would.
    t.c_lflag = (t.c_lflag & ~tcflag_t(ECHO)) | ECHONL;
}

} // namespace

void wait_key()
{
    std::cout.flush();
    int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0)
        return;
    if (change_mode(tty, key_mode)) {
        read_key(tty);
        restore_mode();
    }
    close(tty);
}

HiddenTyping::HiddenTyping() : changed_(change_mode(STDIN_FILENO, hidden_mode)) {}

HiddenTyping::~HiddenTyping()
{
    if (changed_)
        restore_mode();
}
