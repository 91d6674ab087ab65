// SPDX-License-Identifier: MIT
// Reading the game's data files: whole, only from regular files of a sane size, never blocking.
#include "settings/data_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbix {

std::string TutorialPageFileName(int16_t page) { return "Hlp" + std::to_string(page) + "_256.bmp"; }

bool NameExists(const std::string& path) {
    // lstat looks at a symbolic link itself, so a dangling link counts as existing.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

int OpenRegularFile(const std::string& path, struct stat* info) {
    if (path.empty()) return -1;
    // O_NONBLOCK lets the open of a pipe with no writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    // The type comes from the open descriptor, not the path, so it describes the very file that
    // will be read even if the name is replaced meanwhile.
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Names are appended to dir as it stands, so a folder needs its trailing "/".
bool HoldsDataFiles(const std::string& dir) {
    // Any kind of file counts.
    auto exists = [&dir](const std::string& name) { return NameExists(dir + name); };
    if (exists(BackgroundFileName)) return true;
    for (int16_t page = 1; page <= TutorialPageCount; ++page) {
        if (exists(TutorialPageFileName(page))) return true;
    }
    for (const char* name : WaveFileNames) {
        if (exists(name)) return true;
    }
    return false;
}

std::optional<std::string> ReadDataFile(const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    const int fd = OpenRegularFile(path, &info);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    if (info.st_size >= 0 && static_cast<std::uint64_t>(info.st_size) <= maxBytes) {
        std::string data(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t have = 0;
        bool ok = true;
        // One read may return fewer bytes than asked; a file that grows meanwhile is read only up
        // to its size at fstat.
        while (have < data.size()) {
            const ssize_t n = ::read(fd, data.data() + have, data.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;  // a file that shrank meanwhile gives what it still holds
                break;
            }
            have += static_cast<std::size_t>(n);
        }
        if (ok) {
            // If 100 bytes were expected and 60 came, this drops the 40 unfilled zeros.
            data.resize(have);
            bytes = std::move(data);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace tumbix
