// SPDX-License-Identifier: MIT
// Removing an entry: only its own line goes, alone or among other writes of one rewrite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "tests/support/memory_ini_storage.h"

namespace tumbix::testing {
namespace {

// Each table row runs a list of edits over an INI text held in memory and compares the whole
// resulting text, so a change to a neighbouring line or line end shows up too. Remove builds an
// edit with an empty value and sets its flag, and such edits mix freely with plain writes in one
// WriteIniValues call.
IniEdit Remove(const std::string& section, const std::string& key) {
    IniEdit edit{section, key, "", nullptr};
    edit.remove = true;
    return edit;
}

TEST(remove_entry, only_the_entrys_own_line_goes) {
    struct Row {
        const char* name;
        std::string before;
        std::vector<IniEdit> edits;
        std::string after;
    };
    // Edits act in list order. Removing a=1 and then writing a=9 puts the entry at the end of its
    // section, after b=2, not in its old place; the reverse order leaves no entry.
    const std::vector<Row> rows = {
        {"middle", "[D]\r\na=1\r\nb=2\r\nc=3\r\n", {Remove("D", "b")}, "[D]\r\na=1\r\nc=3\r\n"},
        {"names in another case, blanks around", "[d]\r\n  B = 2\r\n", {Remove("D", "b")}, "[d]\r\n"},
        {"last line without its line end", "[D]\r\na=1\r\nb=2", {Remove("D", "b")}, "[D]\r\na=1\r\n"},
        {"missing entry", "[D]\r\na=1\r\n", {Remove("D", "x"), Remove("E", "a")}, "[D]\r\na=1\r\n"},
        {"same key in another section stays", "[E]\r\na=1\r\n[D]\r\na=2\r\n", {Remove("D", "a")},
         "[E]\r\na=1\r\n[D]\r\n"},
        {"removed, then written again", "[D]\r\na=1\r\nb=2\r\n",
         {Remove("D", "a"), IniEdit{"D", "a", "9", nullptr}}, "[D]\r\nb=2\r\na=9\r\n"},
        {"written, then removed", "[D]\r\nb=2\r\n",
         {IniEdit{"D", "a", "9", nullptr}, Remove("D", "a")}, "[D]\r\nb=2\r\n"},
        {"with a write after the removed line", "[D]\r\nb=2\r\n[F]\r\n",
         {Remove("D", "b"), IniEdit{"D", "c", "3", nullptr}}, "[D]\r\nc=3\r\n[F]\r\n"},
    };
    for (const Row& r : rows) {
        MemoryIniStorage storage;
        storage.files["t.ini"] = r.before;
        // Removing an entry that does not exist also counts as Written, with the text unchanged.
        EXPECT_EQ(WriteIniValues(storage, "t.ini", r.edits), IniWriteResult::Written) << r.name;
        EXPECT_EQ(storage.files["t.ini"], r.after) << r.name;
    }
}

}  // namespace
}  // namespace tumbix::testing
