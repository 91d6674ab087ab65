// SPDX-License-Identifier: MIT
// What the two settings fuzz targets share: the checks of one input, run on a settings file that
// lies on the disk or in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_storage.h"

namespace tumbix::fuzz {

// The settings file under test and the storage it lies in.
class Scratch {
public:
    virtual ~Scratch() = default;
    virtual IniStorage& Storage() = 0;
    virtual const std::string& File() const = 0;
    virtual void Put(std::string_view bytes) = 0;
    virtual std::string Get() = 0;
    // Files beside the settings file, itself included: a write never leaves its temporary file.
    virtual int FileCount() = 0;
    // Rewrites that reached their rename so far.
    virtual int Commits() = 0;
};

// Which game entries each input re-reads around every write: all 29, or the four of General and
// PosnSize, the scores written and two more drawn from the input, so that a fast target spends
// its time on many inputs while its runs still cover every entry.
enum class EntryChecks { All, Sample };

// Any bytes as the file's contents, then every read and write the game makes of it; a broken
// property aborts.
void CheckSettingsInput(Scratch& scratch, const std::uint8_t* data, std::size_t size,
                        EntryChecks checks);

}  // namespace tumbix::fuzz
