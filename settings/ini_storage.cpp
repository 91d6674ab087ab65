// SPDX-License-Identifier: MIT
// The settings file on disk: reads that never block, and writes that copy the file to a locked
// temporary file beside it and rename that over it.
#include "settings/ini_storage.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/data_file.h"

namespace tumbix {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Closes a descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    int get() const { return fd_; }
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    bool Close() {
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
};

class DiskInput : public IniInput {
public:
    explicit DiskInput(int fd) : fd_(fd) {}

    bool ReadAt(std::uint64_t offset, std::string_view& bytes) override {
        // Left uninitialised: every read of the file makes one input, so zeroing the buffer would
        // cost more than a small file takes to scan.
        if (!buffer_) buffer_.reset(new char[ChunkSize]);
        for (;;) {
            ssize_t n = ::pread(fd_.get(), buffer_.get(), ChunkSize, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            bytes = std::string_view(buffer_.get(), static_cast<std::size_t>(n));
            return true;
        }
    }

private:
    FileHandle fd_;
    std::unique_ptr<char[]> buffer_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a name stands for once its symbolic links are followed, and whether a link on the way
// belongs to another account.
struct ResolvedName {
    std::string path;
    bool viaLink = false;
    bool foreignLink = false;
};

// The rule the kernel's protected_symlinks applies in shared folders, kept everywhere: a link is
// followed for a write only when it is the player's own; the file it leads to is checked apart.
ResolvedName ResolveLinks(std::string path) {
    ResolvedName resolved;
    const uid_t me = ::geteuid();
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        if (info.st_uid != me) {
            resolved.foreignLink = true;
            break;
        }
        std::vector<char> target(256);
        for (;;) {
            ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
            if (n < 0) {
                target.clear();
                break;
            }
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        std::string next(target.begin(), target.end());
        if (next.empty()) break;
        if (next.front() != '/') {
            std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        }
        resolved.viaLink = true;
        path = next;
    }
    resolved.path = std::move(path);
    return resolved;
}

bool TooLarge(const struct stat& info) {
    return S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > MaxIniFileBytes;
}

// A file reached through a link must be the player's too.
bool ForeignTarget(const ResolvedName& name, const struct stat& target) {
    return name.viaLink && target.st_uid != ::geteuid();
}

// umask can only be read by setting it; the game has one thread, so the short-lived change is safe.
// The owner keeps read and write whatever the mask says: a settings file the game cannot read
// back is no use, and some runtimes start with a mask of 0777 (emscripten's, under the page).
mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return (0666 & ~mask) | 0600;
}

// Writable means: some write permission bit is set (checked even for root, who could write
// anyway, so that a file or folder marked read-only stays untouched) and the process may write.
bool MarkedWritable(const std::string& path, const struct stat& info) {
    return (info.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// The temporary file a write of `base` uses beside it: always the same name, so that a write
// killed between creating and renaming it leaves at most this one file, which the next write
// takes over.
std::string TempFileName(const std::string& dir, const std::string& base) {
    return dir + "/." + base.substr(0, 200) + ".new";
}

// Waits for another write holding the lock to finish; a single write takes milliseconds, so one
// that holds it for seconds belongs to a hung process and this write gives up rather than hang
// the game. A file system without locks still gets its write; only the wait is lost.
bool LockForWriting(int fd) {
    for (int tries = 0; tries < 1000; ++tries) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        ::usleep(5000);
    }
    return false;
}

// Opens the temporary file emptied and locked; -1 when that cannot be done. The lock makes a
// second copy of the game writing the same settings file wait, rather than write into the same
// temporary file at the same time. Whatever else lies under the name (a symbolic link, a hard
// link to another file, a pipe) is removed rather than written through.
int OpenTempFile(const std::string& path) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && (!S_ISREG(named.st_mode) || named.st_nlink != 1)) {
            if (::unlink(path.c_str()) != 0) return -1;
            continue;
        }
        FileHandle fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                             0600));
        if (fd.get() < 0) {
            if (errno == ELOOP || errno == ENXIO) continue;  // replaced meanwhile; look again
            return -1;
        }
        if (!LockForWriting(fd.get())) return -1;
        // Another write may have renamed this file into place while we waited: then the name
        // belongs to a newer file, or to none, and we start over.
        struct stat held {};
        if (::fstat(fd.get(), &held) != 0) return -1;
        if (::lstat(path.c_str(), &named) != 0 || named.st_dev != held.st_dev ||
            named.st_ino != held.st_ino || !S_ISREG(held.st_mode) || held.st_nlink != 1) {
            continue;
        }
        if (::ftruncate(fd.get(), 0) != 0) return -1;
        return fd.Release();
    }
    return -1;
}

class DiskOutput : public IniOutput {
public:
    DiskOutput(std::string target, std::string dir, std::string tempPath, int temp,
               std::unique_ptr<IniInput> old)
        : target_(std::move(target)),
          dir_(std::move(dir)),
          tempPath_(std::move(tempPath)),
          temp_(temp),
          old_(std::move(old)) {}

    // A write that never reached its rename leaves no temporary file.
    ~DiskOutput() override {
        if (!committed_) ::unlink(tempPath_.c_str());
    }

    IniInput* Old() override { return old_.get(); }

    bool Append(std::string_view bytes) override {
        return WriteAll(temp_.get(), bytes.data(), bytes.size());
    }

    bool Commit() override {
        // The new content must be on disk before the rename makes it the settings file;
        // otherwise a power loss could leave an empty or partial file under the old name.
        if (::fsync(temp_.get()) != 0) return false;
        // The lock is held until the file is in place, so a waiting write starts from the new
        // file.
        if (::rename(tempPath_.c_str(), target_.c_str()) != 0) return false;
        committed_ = true;
        temp_.Close();
        // Make the rename itself durable. Some file systems cannot sync a folder; the new file
        // is in place either way, so that is not a failed write.
        FileHandle dirFd(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dirFd.get() >= 0) (void)::fsync(dirFd.get());
        return true;
    }

private:
    std::string target_;
    std::string dir_;
    std::string tempPath_;
    FileHandle temp_;
    std::unique_ptr<IniInput> old_;
    bool committed_ = false;
};

class DiskStorage : public IniStorage {
public:
    std::unique_ptr<IniInput> OpenForReading(const std::string& file) override {
        struct stat info {};
        int fd = OpenRegularFile(file, &info);
        if (fd < 0) return nullptr;
        if (TooLarge(info)) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<DiskInput>(fd);
    }

    std::unique_ptr<IniOutput> OpenForWriting(const std::string& file) override {
        if (file.empty()) return nullptr;
        const ResolvedName name = ResolveLinks(file);
        if (name.foreignLink) return nullptr;
        std::string target = name.path;
        std::size_t slash = target.rfind('/');
        std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        if (base.empty()) return nullptr;

        struct stat dirInfo {};
        if (::stat(dir.c_str(), &dirInfo) != 0 || !S_ISDIR(dirInfo.st_mode) ||
            !MarkedWritable(dir, dirInfo)) {
            return nullptr;
        }

        // The old file, when there is one, must be a writable regular file we can read whole.
        // Checked before the temporary file is made, so a refused write leaves the folder as it
        // was.
        struct stat oldInfo {};
        if (::stat(target.c_str(), &oldInfo) == 0) {
            if (!S_ISREG(oldInfo.st_mode) || !MarkedWritable(target, oldInfo) ||
                TooLarge(oldInfo) || ForeignTarget(name, oldInfo)) {
                return nullptr;
            }
        } else if (errno != ENOENT) {
            return nullptr;
        }

        // Beside the old file, so the rename stays within one file system.
        std::string tempPath = TempFileName(dir, base);
        FileHandle temp(OpenTempFile(tempPath));
        if (temp.get() < 0) return nullptr;
        auto fail = [&]() -> std::unique_ptr<IniOutput> {
            ::unlink(tempPath.c_str());
            return nullptr;
        };

        // Opened only now, under the lock, so that a write another copy of the game has just made
        // is the one this write builds on.
        int oldFd = -1;
        if (::stat(target.c_str(), &oldInfo) == 0) {
            oldFd = OpenRegularFile(target, &oldInfo);
            if (oldFd >= 0 && (TooLarge(oldInfo) || ForeignTarget(name, oldInfo))) {
                ::close(oldFd);
                oldFd = -1;
            }
            if (oldFd < 0) return fail();
        } else if (errno != ENOENT) {
            return fail();
        }
        FileHandle old(oldFd);

        if (old.get() >= 0 && ::fchown(temp.get(), oldInfo.st_uid, oldInfo.st_gid) != 0) {
            // Only root may hand the file to another owner; a member of the file's group can
            // still give it that group, so a scores file shared by a group stays the group's.
            (void)!::fchown(temp.get(), static_cast<uid_t>(-1), oldInfo.st_gid);
        }
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(temp.get(), old.get() >= 0 ? (oldInfo.st_mode & 07777) : NewFileMode()) != 0) {
            return fail();
        }
        std::unique_ptr<IniInput> oldInput;
        if (old.get() >= 0) oldInput = std::make_unique<DiskInput>(old.Release());
        return std::make_unique<DiskOutput>(std::move(target), std::move(dir), std::move(tempPath),
                                            temp.Release(), std::move(oldInput));
    }

    // mkdir -p, private to the player as settings folders are.
    void MakeFolders(const std::string& folder) override {
        for (std::size_t at = 1; at <= folder.size(); ++at) {
            if (at < folder.size() && folder[at] != '/') continue;
            if (::mkdir(folder.substr(0, at).c_str(), 0700) != 0 && errno != EEXIST) return;
        }
    }

    IniRefusal Refusal(const std::string& file) override {
        if (file.empty()) return IniRefusal::None;
        struct stat info {};
        const bool exists = ::stat(file.c_str(), &info) == 0;
        if (exists && TooLarge(info)) return IniRefusal::TooLarge;
        const ResolvedName name = ResolveLinks(file);
        if (name.foreignLink || (exists && ForeignTarget(name, info))) return IniRefusal::ForeignLink;
        return IniRefusal::None;
    }
};

}  // namespace

IniStorage& DiskIniStorage() {
    static DiskStorage storage;
    return storage;
}

}  // namespace tumbix
