// SPDX-License-Identifier: MIT
// The settings files in memory (settings/memory_ini_storage.h) under the tests' name, and a
// storage that counts the rewrites the disk is asked for.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "settings/ini_storage.h"
#include "settings/memory_ini_storage.h"

namespace tumbix::testing {

using tumbix::MemoryIniStorage;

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
    void MakeFolders(const std::string& folder) override { DiskIniStorage().MakeFolders(folder); }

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
