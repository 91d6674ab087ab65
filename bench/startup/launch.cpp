// SPDX-License-Identifier: MIT
// Starts a program with TUMBIX_STARTUP_PROBE set and prints "<ms> <kB>": the time from just
// before its start to its first painted window, on the steady clock, and its VmRSS then.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int out[2];
    if (pipe(out) != 0) return 2;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TUMBIX_STARTUP_PROBE", "1", 1);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    close(out[1]);

    std::string text;
    long long paintNs = -1;
    long rssKb = -1;
    const auto deadline = start + std::chrono::seconds(30);
    while (paintNs < 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, std::size_t(n));
        const std::size_t at = text.find("first-paint ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            std::sscanf(text.c_str() + at, "first-paint %lld %ld", &paintNs, &rssKb);
    }
    // The program leaves by itself after the line; a stuck one is ended.
    int status = 0;
    for (int i = 0; i < 50 && waitpid(child, &status, WNOHANG) == 0; ++i) usleep(100000);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    if (paintNs < 0) {
        std::fprintf(stderr, "%s never reported its first paint\n", argv[1]);
        return 1;
    }
    const long long startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    std::printf("%.1f %ld\n", double(paintNs - startNs) / 1e6, rssKb);
    return 0;
}
