// SPDX-License-Identifier: MIT
// Where the settings reader and writer keep their file: the disk for the game, memory for tests
// and the fast fuzz target. Parsing and planning a write sit above this and are the same for both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tumbix {

// A settings file open for reading.
class IniInput {
public:
    virtual ~IniInput() = default;
    // Some bytes from `offset` on, as many as the input likes, in `bytes`, which stays valid until
    // the next call; empty at the end of the file. False on a read error.
    virtual bool ReadAt(std::uint64_t offset, std::string_view& bytes) = 0;
};

// The new content of a settings file, built while the old one can still be read. Nothing
// replaces the old file until Commit; an output dropped without it leaves the old file and no
// trace of the new one.
class IniOutput {
public:
    virtual ~IniOutput() = default;
    // The file as it is under the write's lock; null when there is none yet.
    virtual IniInput* Old() = 0;
    virtual bool Append(std::string_view bytes) = 0;
    // Puts the new content in place of the old in one step, durably.
    virtual bool Commit() = 0;
};

// No settings file the game writes comes near this; a larger one is left alone, unread.
inline constexpr std::uint64_t MaxIniFileBytes = 64u << 20;

// Why a settings file is left alone on purpose, which is not a failed write.
enum class IniRefusal : std::uint8_t {
    None,
    TooLarge,     // over MaxIniFileBytes: neither read nor rewritten
    ForeignLink,  // a symbolic link that is not the player's, or leads to a file that is not:
                  // read, but never written through
};

class IniStorage {
public:
    virtual ~IniStorage() = default;
    // Null when the file is missing, anything but a regular file, or refused as too large.
    virtual std::unique_ptr<IniInput> OpenForReading(const std::string& file) = 0;
    // Null when the file cannot be written: a read-only file or folder, a missing folder, a lock
    // held by a hung writer, or a refusal.
    virtual std::unique_ptr<IniOutput> OpenForWriting(const std::string& file) = 0;
    // Whether the file as it stands now is one to leave alone, and why.
    virtual IniRefusal Refusal(const std::string& /*file*/) { return IniRefusal::None; }
    // Makes a folder a settings file is to go in, with its parents; a part that cannot be made
    // fails the write that follows. Nothing to make where files are not kept in folders.
    virtual void MakeFolders(const std::string& /*folder*/) {}
};

// The real files. A write goes to a locked temporary file beside the settings file, which is
// synced and renamed over it, with the old file's mode, group and (where the process may set
// it) owner. A symbolic link is followed, so the link stays, but only when the link and the file
// it leads to both belong to the player: a link in a shared folder must not let the game write
// into someone else's file.
IniStorage& DiskIniStorage();

// An input over bytes held in memory, which must outlive it.
class MemoryIniInput : public IniInput {
public:
    explicit MemoryIniInput(std::string_view bytes) : bytes_(bytes) {}
    bool ReadAt(std::uint64_t offset, std::string_view& bytes) override {
        bytes = offset < bytes_.size() ? bytes_.substr(static_cast<std::size_t>(offset))
                                       : std::string_view();
        return true;
    }

private:
    std::string_view bytes_;
};

}  // namespace tumbix
