// SPDX-License-Identifier: MIT
// Running tumbix-engine as another program does: arguments, standard input, output and status.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempFile(const std::string& text) {
    char name[] = "/tmp/tumbix-engine-test-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return "";
    if (!text.empty() && write(fd, text.data(), text.size()) < 0) {
        close(fd);
        return "";
    }
    close(fd);
    return name;
}

// Runs the tool with the given arguments and standard input; files, not pipes, so that no
// amount of output can stall it.
// Runs the tool; standard output goes to a file read back, or to stdoutPath when given.
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "",
                const char* stdoutPath = nullptr) {
    ToolRun run;
    std::string inPath = TempFile(input), outPath = TempFile(""), errPath = TempFile("");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath ? stdoutPath : outPath.c_str(),
                                     O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<std::string> words = {TUMBIX_ENGINE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, TUMBIX_ENGINE, &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    for (const auto& p : {inPath, outPath, errPath}) std::remove(p.c_str());
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace
