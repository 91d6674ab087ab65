// SPDX-License-Identifier: MIT
// Fuzz target of the settings file on the disk, the game's real write path: locks, temporary
// files, syncs and renames. Slow; tests/fuzz/settings_memory_fuzz.cpp runs the same checks fast.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "tests/fuzz/settings_properties.h"
#include "tests/support/memory_ini_storage.h"

namespace {

using namespace tumbix;

// Call it straight after the failed call, since perror reads errno. The abort makes libFuzzer
// report the input.
[[noreturn]] void Fail(const char* what) {
    std::perror(what);
    std::abort();
}

class DiskScratch : public fuzz::Scratch {
public:
    // The file name is built from dir_, not from the parameter, which has been moved from by then.
    // This relies on dir_ being declared before file_.
    explicit DiskScratch(std::string dir) : dir_(std::move(dir)), file_(dir_ + "/tumbix.ini") {}

    // rmdir removes only an empty directory, so the files go first.
    void Remove() {
        ::unlink(file_.c_str());
        ::unlink((dir_ + "/.tumbix.ini.new").c_str());
        ::rmdir(dir_.c_str());
    }

    IniStorage& Storage() override { return storage_; }
    const std::string& File() const override { return file_; }
    int Commits() override { return storage_.commits; }

    // Put and Get go round storage_, so setting up an input adds no commit and the checks see the
    // bytes really in the file.
    void Put(std::string_view bytes) override {
        int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) Fail("open");
        while (!bytes.empty()) {
            // A write may take only part of the bytes; the loop goes on with the rest.
            ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n <= 0) Fail("write");
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        ::close(fd);
    }

    std::string Get() override {
        std::string bytes;
        int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) Fail("open");
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) Fail("read");
            if (n == 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(fd);
        return bytes;
    }

    // The checks expect exactly 1, so a temporary file left beside the settings file is caught.
    int FileCount() override {
        DIR* d = ::opendir(dir_.c_str());
        if (!d) Fail("opendir");
        int count = 0;
        while (dirent* e = ::readdir(d)) {
            std::string_view name = e->d_name;
            if (name != "." && name != "..") ++count;
        }
        ::closedir(d);
        return count;
    }

private:
    std::string dir_;
    std::string file_;
    testing::CountingDiskStorage storage_;
};

// Set once before the first input and shared by all of them; each run starts by overwriting the
// file.
DiskScratch* g_scratch = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Writes sync to disk; a memory file system keeps the runs fast.
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/tumbix-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in NUL.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) Fail("mkdtemp");
    g_scratch = new DiskScratch(buffer.data());
    // abort skips exit handlers, so a broken property leaves the directory and its file on the
    // disk.
    std::atexit([] { g_scratch->Remove(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // All reads back all 29 game entries around each write, where Sample takes at most 8.
    fuzz::CheckSettingsInput(*g_scratch, data, size, fuzz::EntryChecks::All);
    return 0;
}
