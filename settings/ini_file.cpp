// The INI reader and writer under Z_INI. Reads stream the file once in fixed-size chunks and stop
// at their entry; writes copy the file to a temporary file beside it and rename that over it.
#include "settings/ini_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumbix {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Blanks trimmed around names and values. A CR counts as one, so CR LF and LF files read alike.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::string WithoutLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r' && c != '\n') out.push_back(c);
    }
    return out;
}

// What a line of the file is, judged from its kept part alone, so that a read and a write always
// agree on it.
enum class LineKind { Other, Section, Entry };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section name or key
    std::string_view value;  // entries only
};

ParsedLine ParseLine(std::string_view text) {
    ParsedLine parsed;
    std::string_view t = Trim(text);
    if (t.empty() || t.front() == ';') return parsed;
    if (t.front() == '[') {
        // A line that opens with "[" is never an entry; without a "]" it is ignored.
        std::size_t close = t.find(']');
        if (close != std::string_view::npos) {
            parsed.kind = LineKind::Section;
            parsed.name = Trim(t.substr(1, close - 1));
        }
        return parsed;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return parsed;
    std::string_view key = Trim(t.substr(0, eq));
    if (key.empty()) return parsed;
    parsed.kind = LineKind::Entry;
    parsed.name = key;
    parsed.value = Trim(t.substr(eq + 1));
    return parsed;
}

// Editors on other systems often start a UTF-8 file with a byte-order mark; it is not part of the
// first line's text, or it would hide the first section.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Closes a descriptor when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }
    int get() const { return fd_; }
    void Release() { fd_ = -1; }
    bool Close() {
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
};

// Opens a settings file for reading. Anything but a regular file (a directory, a pipe, a device)
// is refused, so a read can never block on a pipe or run forever on a device.
int OpenForReading(const std::string& file, struct stat* info) {
    if (file.empty()) return -1;
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct ScannedLine {
    std::string text;         // at most MaxKeptLineLength characters, line end excluded
    std::uint64_t start = 0;  // file offset of the line's first byte
    std::uint64_t end = 0;    // file offset just past the line's end (its LF included)
    bool hasLineEnd = false;  // false only for a last line without LF

    // The text a reader and a writer judge the line by: without a leading byte-order mark on the
    // file's first line. The mark itself stays in the file, as part of the bytes before the line.
    std::string_view Parsable() const {
        std::string_view t = text;
        if (start == 0 && t.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
            t.remove_prefix(ByteOrderMark.size());
        }
        return t;
    }
};

// Hands out the lines of a file one at a time, reading it in fixed-size chunks.
class LineScanner {
public:
    // Left uninitialised: every read of the file starts with one, so zeroing it would cost more than
    // a small file takes to scan.
    explicit LineScanner(int fd) : fd_(fd), buffer_(new char[ChunkSize]) {}

    // False at the end of the file or on a read error (see failed()).
    bool Next(ScannedLine& line) {
        line.text.clear();
        line.start = offset_;
        line.hasLineEnd = false;
        bool any = false;
        for (;;) {
            if (pos_ == len_ && !Refill()) break;
            any = true;
            const char* begin = buffer_.get() + pos_;
            std::size_t avail = len_ - pos_;
            const void* lf = std::memchr(begin, '\n', avail);
            std::size_t take = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin)
                                  : avail;
            if (line.text.size() < MaxKeptLineLength) {
                line.text.append(begin, std::min(take, MaxKeptLineLength - line.text.size()));
            }
            Advance(take);
            if (lf) {
                Advance(1);
                line.hasLineEnd = true;
                break;
            }
        }
        line.end = offset_;
        return any && !failed_;
    }

    bool failed() const { return failed_; }

private:
    bool Refill() {
        if (eof_ || failed_) return false;
        for (;;) {
            ssize_t n = ::read(fd_, buffer_.get(), ChunkSize);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed_ = true;
                return false;
            }
            if (n == 0) {
                eof_ = true;
                return false;
            }
            pos_ = 0;
            len_ = static_cast<std::size_t>(n);
            return true;
        }
    }
    void Advance(std::size_t n) {
        pos_ += n;
        offset_ += n;
    }

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::uint64_t offset_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};

// Walks the lines of the first section named `section` (duplicates of a section are ignored:
// the first one counts). `visit` gets each parsed line of that section and returns true to stop.
// Returns false when the file cannot be read or has no such section.
template <typename Visit>
bool WalkFirstSection(const std::string& file, std::string_view section, Visit visit) {
    struct stat info {};
    FileHandle fd(OpenForReading(file, &info));
    if (fd.get() < 0) return false;
    LineScanner scanner(fd.get());
    ScannedLine line;
    bool inside = false;
    while (scanner.Next(line)) {
        ParsedLine parsed = ParseLine(line.Parsable());
        if (parsed.kind == LineKind::Section) {
            if (inside) return true;
            inside = SameName(parsed.name, section);
            continue;
        }
        if (inside && visit(parsed)) return true;
    }
    return inside && !scanner.failed();
}

// Where a write puts its line: bytes [at, skipTo) of the old file give way to the new text.
struct WritePlan {
    std::uint64_t at = 0;
    std::uint64_t skipTo = 0;
    bool newSection = false;   // the section does not exist yet
    bool breakBefore = false;  // the line before has no LF of its own
};

// One streaming pass that finds the first entry to replace, or the place after the last entry
// of the first matching section, or the end of the file.
bool PlanWrite(int fd, std::string_view section, std::string_view key, WritePlan& plan) {
    LineScanner scanner(fd);
    ScannedLine line;
    bool inside = false;
    bool found = false;
    std::uint64_t lastEnd = 0;
    bool lastHasLineEnd = true;
    while (scanner.Next(line)) {
        lastEnd = line.end;
        lastHasLineEnd = line.hasLineEnd;
        ParsedLine parsed = ParseLine(line.Parsable());
        if (parsed.kind == LineKind::Section) {
            if (inside) break;
            if (SameName(parsed.name, section)) {
                inside = true;
                found = true;
                plan.at = line.end;
                plan.breakBefore = !line.hasLineEnd;
            }
            continue;
        }
        if (inside && parsed.kind == LineKind::Entry) {
            if (SameName(parsed.name, key)) {
                plan.at = line.start;
                plan.skipTo = line.end;
                plan.breakBefore = false;
                return !scanner.failed();
            }
            plan.at = line.end;
            plan.breakBefore = !line.hasLineEnd;
        }
    }
    if (scanner.failed()) return false;
    if (!found) {
        plan.at = lastEnd;
        plan.newSection = true;
        plan.breakBefore = lastEnd > 0 && !lastHasLineEnd;
    }
    plan.skipTo = plan.at;
    return true;
}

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

// Copies bytes [from, to) of `in` to `out`; to == UINT64_MAX copies up to the end.
bool CopyRange(int in, int out, std::uint64_t from, std::uint64_t to, std::vector<char>& buffer) {
    std::uint64_t at = from;
    while (at < to) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), to - at));
        ssize_t n = ::pread(in, buffer.data(), want, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return to == UINT64_MAX;
        if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(n))) return false;
        at += static_cast<std::uint64_t>(n);
    }
    return true;
}

// The file a write really changes: a symbolic link is followed to its target, so the link stays.
std::string ResolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::vector<char> target(256);
        for (;;) {
            ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
            if (n < 0) return path;
            if (static_cast<std::size_t>(n) < target.size()) {
                target.resize(static_cast<std::size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        std::string next(target.begin(), target.end());
        if (next.empty()) return path;
        if (next.front() != '/') {
            std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        }
        path = next;
    }
    return path;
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
        int result = fd.get();
        fd.Release();
        return result;
    }
    return -1;
}

}  // namespace

std::optional<std::string> ReadIniValue(const std::string& file, const std::string& section,
                                        const std::string& key) {
    std::string_view wantSection = Trim(section);
    std::string_view wantKey = Trim(key);
    std::optional<std::string> value;
    if (wantSection.empty() || wantKey.empty()) return value;
    WalkFirstSection(file, wantSection, [&](const ParsedLine& line) {
        if (line.kind != LineKind::Entry || !SameName(line.name, wantKey)) return false;
        value = std::string(line.value.substr(0, MaxValueLength));
        return true;
    });
    return value;
}

std::optional<std::string> ReadIniKeyNames(const std::string& file, const std::string& section) {
    if (Trim(section).empty()) return std::nullopt;
    std::string names;
    // Lower-cased, so that one lookup per line finds a name seen in any letter case; a section of
    // many repeated keys must not cost a comparison with every name listed so far.
    std::unordered_set<std::string> seen;
    bool full = false;
    bool exists = WalkFirstSection(file, Trim(section), [&](const ParsedLine& line) {
        if (line.kind != LineKind::Entry) return false;
        std::string lower(line.name);
        for (char& c : lower) c = LowerAscii(c);
        if (!seen.insert(std::move(lower)).second) return false;
        names.append(line.name);
        names.push_back('\0');
        if (names.size() >= MaxValueLength) {
            names.resize(MaxValueLength);
            full = true;
        }
        return full;
    });
    if (!exists) return std::nullopt;
    return names;
}

bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    if (file.empty()) return false;
    const std::string target = ResolveLinks(file);
    const std::string cleanSection(Trim(WithoutLineBreaks(section)));
    const std::string cleanKey(Trim(WithoutLineBreaks(key)));
    const std::string cleanValue = WithoutLineBreaks(value);
    if (cleanSection.empty() || cleanKey.empty()) return false;

    std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return false;

    struct stat dirInfo {};
    if (::stat(dir.c_str(), &dirInfo) != 0 || !S_ISDIR(dirInfo.st_mode) ||
        !MarkedWritable(dir, dirInfo)) {
        return false;
    }

    // The old file, when there is one, must be a writable regular file we can read whole.
    // Checked before the temporary file is made, so a refused write leaves the folder as it was.
    struct stat oldInfo {};
    if (::stat(target.c_str(), &oldInfo) == 0) {
        if (!S_ISREG(oldInfo.st_mode) || !MarkedWritable(target, oldInfo)) return false;
    } else if (errno != ENOENT) {
        return false;
    }

    // Beside the old file, so the rename stays within one file system.
    const std::string tempPath = TempFileName(dir, base);
    FileHandle temp(OpenTempFile(tempPath));
    if (temp.get() < 0) return false;
    auto fail = [&] {
        ::unlink(tempPath.c_str());
        return false;
    };

    // Opened only now, under the lock, so that a write another copy of the game has just made is
    // the one this write builds on.
    int oldFd = -1;
    if (::stat(target.c_str(), &oldInfo) == 0) {
        oldFd = OpenForReading(target, &oldInfo);
        if (oldFd < 0) return fail();
    } else if (errno != ENOENT) {
        return fail();
    }
    FileHandle old(oldFd);

    WritePlan plan;
    if (old.get() >= 0 && !PlanWrite(old.get(), cleanSection, cleanKey, plan)) return fail();
    if (old.get() < 0) plan.newSection = true;

    std::string insert;
    if (plan.breakBefore) insert += "\r\n";
    if (plan.newSection) insert += "[" + cleanSection + "]\r\n";
    insert += cleanKey + "=" + cleanValue + "\r\n";

    bool ok = ::fchmod(temp.get(), old.get() >= 0 ? (oldInfo.st_mode & 07777) : NewFileMode()) == 0;
    if (ok && old.get() >= 0 && ::geteuid() == 0) {
        // Only root can hand the file back to its owner; a failure here changes nothing else.
        (void)!::fchown(temp.get(), oldInfo.st_uid, oldInfo.st_gid);
    }
    std::vector<char> buffer(ChunkSize);
    if (ok && old.get() >= 0) ok = CopyRange(old.get(), temp.get(), 0, plan.at, buffer);
    if (ok) ok = WriteAll(temp.get(), insert.data(), insert.size());
    if (ok && old.get() >= 0) ok = CopyRange(old.get(), temp.get(), plan.skipTo, UINT64_MAX, buffer);
    // The new content must be on disk before the rename makes it the settings file; otherwise a
    // power loss could leave an empty or partial file under the old name.
    if (ok) ok = ::fsync(temp.get()) == 0;
    // The lock is held until the file is in place, so a waiting write starts from the new file.
    if (ok) ok = ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) return fail();
    temp.Close();
    // Make the rename itself durable. Some file systems cannot sync a folder; the new file is in
    // place either way, so that is not a failed write.
    FileHandle dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() >= 0) (void)::fsync(dirFd.get());
    return true;
}

}  // namespace tumbix
