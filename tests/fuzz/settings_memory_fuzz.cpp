// SPDX-License-Identifier: MIT
// Fuzz target of the settings file held in memory: the reader and writer and every check of the
// on-disk target, with no system call, so that libFuzzer gets through thousands of inputs a
// second and grows them.
#include <string>

#include "tests/fuzz/settings_properties.h"
#include "tests/support/memory_ini_storage.h"

namespace {

using namespace tumbix;

class MemoryScratch : public fuzz::Scratch {
public:
    IniStorage& Storage() override { return storage_; }
    const std::string& File() const override { return file_; }
    int Commits() override { return storage_.commits; }
    void Put(std::string_view bytes) override { storage_.files[file_] = std::string(bytes); }
    std::string Get() override { return storage_.files.at(file_); }
    int FileCount() override { return static_cast<int>(storage_.files.size()); }

private:
    std::string file_ = "/settings/tumbix.ini";
    testing::MemoryIniStorage storage_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static MemoryScratch scratch;
    fuzz::CheckSettingsInput(scratch, data, size, fuzz::EntryChecks::Sample);
    return 0;
}
