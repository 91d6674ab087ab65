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

// The disk, with a count of the rewrites it was asked for and of those that reached their rename,
// and of the bytes read from settings files and handed to new ones.
class CountingDiskStorage : public IniStorage {
public:
    int opened = 0;
    int commits = 0;
    std::uint64_t bytesRead = 0;
    std::uint64_t bytesWritten = 0;

    std::unique_ptr<IniInput> OpenForReading(const std::string& file) override {
        std::unique_ptr<IniInput> in = DiskIniStorage().OpenForReading(file);
        if (!in) return nullptr;
        auto counted = std::make_unique<CountedInput>(in.get(), bytesRead);
        counted->owned = std::move(in);
        return counted;
    }
    std::unique_ptr<IniOutput> OpenForWriting(const std::string& file) override {
        std::unique_ptr<IniOutput> out = DiskIniStorage().OpenForWriting(file);
        if (!out) return nullptr;
        ++opened;
        return std::make_unique<Counted>(std::move(out), *this);
    }

private:
    class CountedInput : public IniInput {
    public:
        CountedInput(IniInput* in, std::uint64_t& count) : in_(in), count_(count) {}
        bool ReadAt(std::uint64_t offset, std::string_view& bytes) override {
            const bool ok = in_->ReadAt(offset, bytes);
            if (ok) count_ += bytes.size();
            return ok;
        }
        std::unique_ptr<IniInput> owned;

    private:
        IniInput* in_;
        std::uint64_t& count_;
    };

    class Counted : public IniOutput {
    public:
        Counted(std::unique_ptr<IniOutput> out, CountingDiskStorage& storage)
            : out_(std::move(out)), storage_(storage) {}
        IniInput* Old() override {
            IniInput* old = out_->Old();
            if (!old) return nullptr;
            if (!old_ || oldSource_ != old) {
                old_ = std::make_unique<CountedInput>(old, storage_.bytesRead);
                oldSource_ = old;
            }
            return old_.get();
        }
        bool Append(std::string_view bytes) override {
            storage_.bytesWritten += bytes.size();
            return out_->Append(bytes);
        }
        bool Commit() override {
            const bool done = out_->Commit();
            if (done) ++storage_.commits;
            return done;
        }

    private:
        std::unique_ptr<IniOutput> out_;
        CountingDiskStorage& storage_;
        IniInput* oldSource_ = nullptr;
        std::unique_ptr<CountedInput> old_;
    };
};

}  // namespace tumbix::testing
