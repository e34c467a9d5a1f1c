// measure [-n RUNS] PROGRAM INPUT: runs PROGRAM RUNS times with INPUT on standard
// input and its output thrown away; prints the mean wall seconds of one run and the
// largest peak resident memory in KiB, as "seconds kib".
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    int runs = 1, first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        runs = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 2 || runs < 1) {
        std::fprintf(stderr, "usage: measure [-n RUNS] PROGRAM INPUT\n");
        return 2;
    }
    const char* program = argv[first];
    const char* input = argv[first + 1];
    long peak = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            int in = open(input, O_RDONLY);
            int out = open("/dev/null", O_WRONLY);
            if (in < 0 || out < 0)
                _exit(126);
            dup2(in, 0);
            dup2(out, 1);
            setsid();
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
            std::perror("measure");
            return 2;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            std::fprintf(stderr, "measure: %s ended badly (status %d)\n", program, status);
            return 2;
        }
        if (usage.ru_maxrss > peak)
            peak = usage.ru_maxrss;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %ld\n", seconds / runs, peak);
    return 0;
}
