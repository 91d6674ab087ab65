// SPDX-License-Identifier: MIT
// Settings files held in memory: the page keeps its file here and hands the bytes to the
// browser's storage, and tests and the fast fuzz target run the reader and writer on it exactly as
// on the disk, with no system call.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "settings/ini_storage.h"

namespace tumbix {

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

}  // namespace tumbix
