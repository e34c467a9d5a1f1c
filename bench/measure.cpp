// measure [-n RUNS] PROGRAM INPUT: runs PROGRAM RUNS times with INPUT on standard
// input and its output thrown away; prints the mean wall seconds of one run and the
// largest peak resident memory in KiB, as "seconds kib".
// measure [-n RUNS] --until TEXT PROGRAM: the same, but a run lasts until TEXT has
// appeared on the program's standard output (within 10 seconds), and standard input
// is a pipe that stays empty, so the program waits at its first read as for a user.
// The program is then stopped: still running, it would take the processor from the
// one that reads its output and delay the clock.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using Clock = std::chrono::steady_clock;

namespace {

// Reads the program's output until TEXT shows (true), or the output ends or stays
// silent for 10 seconds (false).
bool watch_for(int fd, const std::string& text)
{
    std::string tail;
    char buffer[65536];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        int polled = poll(&ready, 1, 10000);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return false;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        tail.append(buffer, static_cast<std::size_t>(n));
        if (tail.find(text) != std::string::npos)
            return true;
        if (tail.size() > text.size())
            tail.erase(0, tail.size() - text.size());
    }
}

}

int main(int argc, char** argv)
{
    int runs = 1, first = 1;
    const char* until = nullptr;
    for (bool more = true; more && argc - first > 2;) {
        if (std::strcmp(argv[first], "-n") == 0)
            runs = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--until") == 0)
            until = argv[first + 1];
        else
            more = false;
        if (more)
            first += 2;
    }
    if (argc - first != (until ? 1 : 2) || runs < 1 || (until && !*until)) {
        std::fprintf(stderr, "usage: measure [-n RUNS] PROGRAM INPUT\n"
                             "       measure [-n RUNS] --until TEXT PROGRAM\n");
        return 2;
    }
    const char* program = argv[first];
    const char* input = until ? nullptr : argv[first + 1];
    long peak = 0;
    Clock::duration total{};
    for (int i = 0; i < runs; ++i) {
        int to_child[2] = {-1, -1}, from_child[2] = {-1, -1};
        if (until && (pipe(to_child) != 0 || pipe(from_child) != 0)) {
            std::perror("measure");
            return 2;
        }
        auto start = Clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            int in = until ? to_child[0] : open(input, O_RDONLY);
            int out = until ? from_child[1] : open("/dev/null", O_WRONLY);
            if (in < 0 || out < 0)
                _exit(126);
            dup2(in, 0);
            dup2(out, 1);
            if (until)
                for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]})
                    close(fd);
            setsid();
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        bool found = false;
        auto end = start;
        if (until) {
            close(to_child[0]);
            close(from_child[1]);
            if (pid > 0 && (found = watch_for(from_child[0], until)))
                end = Clock::now();
            if (pid > 0)
                kill(pid, SIGKILL);
            close(to_child[1]);
            close(from_child[0]);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
            std::perror("measure");
            return 2;
        }
        if (until && !found) {
            std::fprintf(stderr, "measure: %s never wrote %s\n", program, until);
            return 2;
        }
        if (!until) {
            end = Clock::now();
            if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
                std::fprintf(stderr, "measure: %s ended badly (status %d)\n", program, status);
                return 2;
            }
        }
        total += end - start;
        if (usage.ru_maxrss > peak)
            peak = usage.ru_maxrss;
    }
    std::printf("%.6f %ld\n", std::chrono::duration<double>(total).count() / runs, peak);
    return 0;
}
