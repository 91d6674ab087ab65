// SPDX-License-Identifier: MIT
// Settings files held in memory, for tests and the fast fuzz target: the reader and writer run on
// them exactly as on the disk, with no system call. Also a storage that counts the rewrites the
// disk is asked for.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "settings/ini_storage.h"

namespace tumbix::testing {

class MemoryIniStorage : public IniStorage {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> readOnly;  // writes to these are refused
    int commits = 0;

    std::unique_ptr<IniInput> OpenForReading(const std::string& file) override {
        auto found = files.find(file);
        if (found == files.end()) return nullptr;
        return std::make_unique<MemoryIniInput>(found->second);
    }

    std::unique_ptr<IniOutput> OpenForWriting(const std::string& file) override {
        if (file.empty() || readOnly.count(file)) return nullptr;
        return std::make_unique<Output>(*this, file);
    }

private:
    class Output : public IniOutput {
    public:
        Output(MemoryIniStorage& storage, std::string file) : storage_(storage), file_(std::move(file)) {
            auto found = storage_.files.find(file_);
            if (found != storage_.files.end()) old_ = std::make_unique<MemoryIniInput>(found->second);
        }
        IniInput* Old() override { return old_.get(); }
        bool Append(std::string_view bytes) override {
            next_.append(bytes);
            return true;
        }
        bool Commit() override {
            old_.reset();
            storage_.files[file_] = std::move(next_);
            ++storage_.commits;
            return true;
        }

    private:
        MemoryIniStorage& storage_;
        std::string file_;
        std::unique_ptr<MemoryIniInput> old_;
        std::string next_;
    };
};

// The disk, with a count of the rewrites it was asked for and of those that reached their rename.
class CountingDiskStorage : public IniStorage {
public:
    int opened = 0;
    int commits = 0;

    std::unique_ptr<IniInput> OpenForReading(const std::string& file) override {
        return DiskIniStorage().OpenForReading(file);
    }
    std::unique_ptr<IniOutput> OpenForWriting(const std::string& file) override {
        std::unique_ptr<IniOutput> out = DiskIniStorage().OpenForWriting(file);
        if (!out) return nullptr;
        ++opened;
        return std::make_unique<Counted>(std::move(out), commits);
    }

private:
    class Counted : public IniOutput {
    public:
        Counted(std::unique_ptr<IniOutput> out, int& commits) : out_(std::move(out)), commits_(commits) {}
        IniInput* Old() override { return out_->Old(); }
        bool Append(std::string_view bytes) override { return out_->Append(bytes); }
        bool Commit() override {
            const bool done = out_->Commit();
            if (done) ++commits_;
            return done;
        }

    private:
        std::unique_ptr<IniOutput> out_;
        int& commits_;
    };
};

}  // namespace tumbix::testing
