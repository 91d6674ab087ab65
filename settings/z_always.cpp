// SPDX-License-Identifier: MIT
// Z_ALWAYS: the program's directory, the data folder, the settings file's path and the
// trapped-error report.
#include "settings/z_always.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/app_dir.h"
#include "settings/data_file.h"
#include "text/words.h"

namespace tumbix {

namespace {

// The executable's full path, however long; empty when the system gives none.
std::string ExecutablePath() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n <= 0) return "";
        // A result that fills the buffer may have been cut: try again with more room.
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
        if (buffer.size() >= (1u << 20)) return "";
        buffer.resize(buffer.size() * 2);
    }
}

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
        if (errno != ERANGE || buffer.size() >= (1u << 20)) return "";
        buffer.resize(buffer.size() * 2);
    }
}

// The folder above dir ("/usr/bin/" gives "/usr/"), ending in "/".
std::string ParentFolder(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    const std::size_t slash = d.rfind('/');
    if (slash == std::string::npos) return "./";
    return d.substr(0, slash + 1);
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

std::string AppDirFromNames(const std::string& exePath, const std::string& currentDir) {
    std::size_t slash = exePath.rfind('/');
    if (slash != std::string::npos) return exePath.substr(0, slash + 1);
    if (currentDir.empty()) return "./";
    if (currentDir.back() == '/') return currentDir;
    return currentDir + "/";
}

std::string FindAppDir() {
    std::string exe = ExecutablePath();
    if (exe.find('/') != std::string::npos) return AppDirFromNames(exe, "");
    return AppDirFromNames("", CurrentDirectory());
}

#ifndef __EMSCRIPTEN__
// The page has no home folder (its settings file lives in memory, web/web_settings.h), and its
// module need not carry the glue that reads the environment.
PathEnvironment CurrentPathEnvironment() {
    PathEnvironment env;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) env.xdgConfigHome = xdg;
    if (const char* home = std::getenv("HOME"); home && IsAbsolute(home)) {
        env.home = home;
    } else if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
        env.home = account->pw_dir;
    }
    return env;
}

CommonPaths InitCommon() { return ResolvePaths(FindAppDir(), CurrentPathEnvironment()); }
#endif

CommonPaths ResolvePaths(const std::string& appDir, const PathEnvironment& env) {
    CommonPaths paths{appDir, appDir + "tumbix.ini", appDir, ""};
    const bool beside = HoldsDataFiles(appDir);
    const std::string installed = ParentFolder(appDir) + "share/tumbix/";
    if (!beside && HoldsDataFiles(installed)) paths.dataDir = installed;
    // A build tree or portable folder, one that already keeps its settings beside the program,
    // or one whose data files are nowhere to be found, stays as it always was.
    if (paths.dataDir == appDir || NameExists(paths.iniFile)) return paths;

    std::string config;
    if (IsAbsolute(env.xdgConfigHome)) {
        config = WithSlash(env.xdgConfigHome);
    } else if (IsAbsolute(env.home)) {
        config = WithSlash(env.home) + ".config/";
    } else {
        return paths;  // no home to keep settings in: beside the program, as before
    }
    paths.iniFolder = config + "tumbix";
    paths.iniFile = paths.iniFolder + "/tumbix.ini";
    return paths;
}

std::string TrappedErrorText(const std::string& tag, const std::string& text, bool fatal) {
    std::string message = Tr("Settings", "An unexpected program error has been trapped.");
    if (!tag.empty()) message += LineBreak + tag;
    if (!text.empty()) message += LineBreak + text;
    if (fatal) message += std::string(1, LineBreak) + Tr("Settings", "The program must be terminated.");
    return message;
}

void ReportTrappedError(Notifier& notifier, const std::string& tag, const std::string& text,
                        bool fatal) {
    notifier.ShowMessage(TrappedErrorText(tag, text, fatal));
    if (fatal) notifier.EndProgramNow();
}

}  // namespace tumbix
