// SPDX-License-Identifier: MIT
// The page's settings file in memory, built without a file system as the page is and run under
// Node.js: bytes handed in read as the desktop game reads its file, a write keeps every other
// line, each save hands the page the whole file once, and foreign or garbage files read as
// defaults.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "board/random.h"
#include "levels/best_scores.h"
#include "levels/session.h"
#include "settings/z_ini.h"
#include "tests/support/recording_screen.h"
#include "web/web_settings.h"

namespace {

// Three scenarios run in turn from main, each putting the shared page storage into a known state
// before it builds a Session, so none depends on what the one before left there. Writes go through
// a Session's ini into that storage, and its screen copies the whole file at each save report.
// Check compares those copies and the storage with exact bytes. A failed check is counted and
// printed but does not stop the run, and the count decides the exit code.
int failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    ++failed;
    std::printf("FAILED: %s\n", what.c_str());
}

// The screen as the page's: each save's file as the page is handed it.
struct PageScreen : tumbix::testing::RecordingScreen {
    // Copied inside the callback, so each entry keeps the bytes as they stood at that save, even
    // after later writes change the storage.
    std::vector<std::string> saved;
    void SettingsSaved(const std::string& file) override {
        const std::string* bytes = tumbix::web::SettingsBytes();
        saved.push_back(file == tumbix::web::SettingsFile && bytes ? *bytes : "(no file)");
    }
};

// The members are built in the order declared: game and ini take the screen, so it must come
// first. The storage outlives a Session, which is how a second one can read what the first wrote.
struct Session {
    PageScreen screen;
    tumbix::GameRandom rng{7};
    tumbix::Game game{screen, rng};
    tumbix::Z_INI ini{screen, tumbix::web::PageStorage()};
    Session() { game.iniFile = tumbix::web::SettingsFile; }
};

const std::string File = tumbix::web::SettingsFile;

std::string Bytes() {
    const std::string* bytes = tumbix::web::SettingsBytes();
    return bytes ? *bytes : "(no file)";
}

void WritesKeepOtherLinesAndHandOverTheWholeFile() {
    tumbix::web::PutSettings("; kept\r\n[Other]\r\nKey=1\r\n");
    Session s;
    s.ini.PutIniFlag("General", "Sounds", false, File);
    const std::string afterOne = "; kept\r\n[Other]\r\nKey=1\r\n[General]\r\nSounds=N\r\n";
    Check(s.screen.saved == std::vector<std::string>{afterOne}, "one save, the whole file: " + Bytes());
    {
        // The sequence ends with this block, so the braces decide when the two writes below are
        // handed over.
        tumbix::Z_INI::SaveSequence save(s.ini);
        s.ini.PutIniInt("General", "LastLevel", 7, File);
        s.ini.PutIniInt("General", "LastLevel", 8, File);
        // The one entry is still that of the Sounds write above.
        Check(s.screen.saved.size() == 1, "nothing is handed over before the sequence ends");
    }
    const std::string afterAll = afterOne + "LastLevel=8\r\n";
    Check(Bytes() == afterAll, "the file after three writes: " + Bytes());
    Check(s.screen.saved == std::vector<std::string>{afterOne, afterAll},
          "a sequence is one save, handed over once");
    Check(s.screen.messages.empty(), "no message for a good write");
}

void UnloadWritesReadBackFromTheBytesHandedIn() {
    tumbix::web::PageStorage().files.clear();
    std::string stored;
    {
        Session s;
        for (auto [level, score] : {std::pair<int16_t, int16_t>{4, 131}, {25, 250}}) {
            s.game.curLevel = level;
            s.game.score = score;
            tumbix::RecordLevelEnd(s.game);
        }
        // The loop left level 25 current; going back to 4 shows that the current level is stored,
        // not the last one scored.
        s.game.curLevel = 4;
        {
            tumbix::Z_INI::SaveSequence save(s.ini);
            tumbix::StoreGameSettings(s.game, s.ini);
        }
        Check(s.screen.messages.empty(), "the unload writes succeed");
        Check(!s.screen.saved.empty() && s.screen.saved.back() == Bytes(), "the page has the last file");
        // Check does not stop on an empty list, and back() on one would be undefined.
        if (!s.screen.saved.empty()) stored = s.screen.saved.back();
    }
    // The next visit: the module starts empty and the page hands in what it stored.
    tumbix::web::PageStorage().files.clear();
    tumbix::web::PutSettings(stored);
    Session next;
    tumbix::LoadBestScores(next.game, next.ini);
    Check(next.game.bestScore[3] == 131 && next.game.bestScore[24] == 250, "best scores read back");
    Check(tumbix::StoredLastLevel(next.game, next.ini) == 4, "the last level reads back");
}

void GarbageReadsAsDefaults() {
    std::string garbage;
    // 7919 is odd, so every run of 256 steps gives each byte value once: 0, 239, 222 and so on.
    for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
    // The explicit length 15 keeps the text after the zero byte, where a plain literal would end
    // at "[Scores]".
    const std::string cases[] = {garbage, std::string(100000, '['), "\xEF\xBB\xBF[General]\r\n",
                                 std::string("[Scores]\0L1=9\r\n", 15), ""};
    for (const std::string& content : cases) {
        tumbix::web::PutSettings(content);
        Session s;
        tumbix::LoadBestScores(s.game, s.ini);
        tumbix::LoadSoundSetting(s.game, s.ini);
        bool zeros = true;
        for (int16_t score : s.game.bestScore) zeros = zeros && score == 0;
        Check(zeros && s.game.soundOn && tumbix::StoredLastLevel(s.game, s.ini) == 1,
              "a foreign file gives the defaults");
        Check(s.screen.listLines.size() == 25, "the list has its 25 lines");
        Check(s.screen.messages.empty(), "reading a foreign file shows nothing");
    }
}

}  // namespace

int main() {
    WritesKeepOtherLinesAndHandOverTheWholeFile();
    UnloadWritesReadBackFromTheBytesHandedIn();
    GarbageReadsAsDefaults();
    std::printf(failed == 0 ? "all passed\n" : "%d failed\n", failed);
    return failed == 0 ? 0 : 1;
}
