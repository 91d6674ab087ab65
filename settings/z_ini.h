// SPDX-License-Identifier: MIT
// Z_INI: single-entry reads and writes of an INI settings file, and window placement texts.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings/ini_storage.h"
#include "settings/notifier.h"

namespace tumbix {

inline constexpr const char* MissingTextMarker = "<=GetIniStr=>";
inline constexpr int16_t MissingIntMarker = -32766;

class Z_INI {
public:
    explicit Z_INI(Notifier& notifier, IniStorage& storage = DiskIniStorage())
        : notifier_(notifier), storage_(storage) {}
    Z_INI(const Z_INI&) = delete;
    Z_INI& operator=(const Z_INI&) = delete;

    // The writes made through this Z_INI while a SaveSequence lives are gathered and applied when
    // it ends, in one rewrite of each file they name: the file is read once, and one temporary
    // file, one sync and one rename give it exactly the bytes the writes one by one would give.
    // A file that cannot be written shows one "Error updating file" message for the whole
    // sequence. Reads inside it see the file as it was before the sequence. Sequences nest; the
    // outermost applies the writes.
    class SaveSequence {
    public:
        explicit SaveSequence(Z_INI& ini) : ini_(ini) { ++ini_.sequenceDepth_; }
        ~SaveSequence() {
            if (--ini_.sequenceDepth_ == 0) ini_.ApplyPending();
        }
        SaveSequence(const SaveSequence&) = delete;
        SaveSequence& operator=(const SaveSequence&) = delete;

    private:
        Z_INI& ini_;
    };

    // Each write returns whether it reached the file; inside a sequence it returns true, and
    // LastSaveWritten tells once the sequence has ended.
    //
    // A failed write shows "Error updating file" and the path, once: while the file stays
    // unwritable, later saves fail silently, until one gets through and the next failure is told
    // again. A file the storage refuses (too large, or a link that is not the player's) is told
    // once for the run and is not counted as a failure.
    bool LastSaveWritten() const { return lastSaveWritten_; }

    // A folder the settings file lives in that may not exist yet (a fresh home's
    // ~/.config/tumbix): it is made, with its parents, before a write needs it.
    void SetFolderToCreate(std::string folder) { folderToCreate_ = std::move(folder); }

    std::string GetIniStr(const std::string& section, const std::string& key,
                          const std::string& def, const std::string& file, bool writeBack);
    int16_t GetIniInt(const std::string& section, const std::string& key, int16_t def,
                      const std::string& file, bool writeBack);
    bool GetIniFlag(const std::string& section, const std::string& key, bool def,
                    const std::string& file, bool writeBack);
    bool PutIniStr(const std::string& section, const std::string& key, const std::string& value,
                   const std::string& file);
    bool PutIniInt(const std::string& section, const std::string& key, int16_t value,
                   const std::string& file);
    bool PutIniFlag(const std::string& section, const std::string& key, bool value,
                    const std::string& file);
    // Remove an entry (the first of its key in the first section of its name); nothing when it is
    // missing. Every other line of the file is kept.
    void DeleteIniEntry(const std::string& section, const std::string& key, const std::string& file);
    // PutIniInt, unless the entry already holds a higher integer: then that one is written. The
    // comparison is made with the file as it stands when the write is applied, under the write's
    // lock, so a higher value another copy of the game has stored meanwhile is kept.
    bool RaiseIniInt(const std::string& section, const std::string& key, int16_t value,
                     const std::string& file);

private:
    struct PendingWrite {
        std::string file;
        IniEdit edit;
    };
    bool Write(IniEdit edit, const std::string& file);
    bool ApplyPending();
    // A file too large to read gives every read its default; told once.
    bool RefusedForReading(const std::string& file);
    void Announce(const std::string& file, IniRefusal refusal);

    Notifier& notifier_;
    IniStorage& storage_;
    std::string folderToCreate_;
    int sequenceDepth_ = 0;
    std::vector<PendingWrite> pending_;
    bool failing_ = false;
    bool lastSaveWritten_ = true;
    std::vector<std::pair<std::string, IniRefusal>> announced_;
};

// What the game says, once, of a settings file it leaves alone.
std::string TooLargeText(const std::string& file);
std::string ForeignLinkText(const std::string& file);

// The part of text before the first separator; text keeps what follows it.
std::string NextToken(const std::string& separator, std::string& text);
int16_t NextTokenInt(const std::string& separator, std::string& text, int16_t def);
// The same with a 32-bit result, for window placements: a wide screen or a second monitor puts a
// window well past the 32767 twips a 16-bit number can hold.
int32_t NextTokenLong(const std::string& separator, std::string& text, int32_t def);

// The toolkit-free halves of RestoreFormPosn and SaveFormPosn. Positions are in twips.
struct FormPosition {
    int32_t left = 0;
    int32_t top = 0;
};

// The stored left and top of a window, or nothing when it should be centred.
std::optional<FormPosition> RestoreFormPosn(Z_INI& ini, const std::string& file,
                                            const std::string& windowName);

// The placement text "left top width height", each taken to the nearest integer (halves to even)
// and brought into the 32-bit range.
std::string FormPosnText(double left, double top, double width, double height);

// Store the placement unless the window is minimised or maximised.
void SaveFormPosn(Z_INI& ini, const std::string& file, const std::string& windowName,
                  bool normalState, double left, double top, double width, double height);

}  // namespace tumbix
