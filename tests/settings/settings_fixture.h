// SPDX-License-Identifier: MIT
// Shared helpers of the settings tests: a recording notifier and a scratch folder with files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "settings/notifier.h"
#include "settings/z_ini.h"

namespace tumbix::testing {

class FakeNotifier : public Notifier {
public:
    std::vector<std::string> messages;
    int endCalls = 0;
    int messagesBeforeEnd = -1;  // how many boxes had been shown when the end was asked for

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void EndProgramNow() override {
        ++endCalls;
        messagesBeforeEnd = static_cast<int>(messages.size());
    }
};

// A fresh folder under the system's temporary directory, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("tumbix-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // Give back write permission first, so that read-only leftovers can be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    // The names in the folder, to show that no temporary file was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One Z_INI on its own notifier and scratch folder, with the settings file "tumbix.ini" in it.
class IniTest : public ::testing::Test {
protected:
    FakeNotifier notifier;
    Z_INI ini{notifier};
    ScratchDir dir;
    std::string file = dir.File("tumbix.ini");
};

}  // namespace tumbix::testing
