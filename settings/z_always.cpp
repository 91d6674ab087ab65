// Z_ALWAYS: the program's directory, the settings file's path and the trapped-error report.
#include "settings/z_always.h"

#include <cerrno>
#include <vector>

#include <unistd.h>

#include "settings/app_dir.h"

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

CommonPaths InitCommon() {
    CommonPaths paths;
    paths.AppDir = FindAppDir();
    paths.IniFile = paths.AppDir + "tumbix.ini";
    return paths;
}

std::string TrappedErrorText(const std::string& tag, const std::string& text, bool fatal) {
    std::string message = "An unexpected program error has been trapped.";
    if (!tag.empty()) message += LineBreak + tag;
    if (!text.empty()) message += LineBreak + text;
    if (fatal) message += std::string(1, LineBreak) + "The program must be terminated.";
    return message;
}

void ReportTrappedError(Notifier& notifier, const std::string& tag, const std::string& text,
                        bool fatal) {
    notifier.ShowMessage(TrappedErrorText(tag, text, fatal));
    if (fatal) notifier.EndProgramNow();
}

}  // namespace tumbix
