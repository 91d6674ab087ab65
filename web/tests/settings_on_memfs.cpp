// SPDX-License-Identifier: MIT
// The settings writer on emscripten's in-memory file system, built as the page builds it
// (the page's fsync) and run under Node.js: the page's folder holds the same file the
// desktop game writes, a write keeps every other line, leaves no temporary file behind, refuses
// a file marked read-only with one message, and foreign or garbage files read as defaults.
// Each file is written and read by the page's own code on emscripten's file system, with the
// page's fixes to that file system (web/library.js).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "board/random.h"
#include "levels/best_scores.h"
#include "levels/session.h"
#include "settings/z_ini.h"
#include "tests/support/recording_screen.h"

namespace {

int passed = 0;
int failed = 0;

void Check(bool ok, const std::string& what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAILED: %s\n", what.c_str());
    }
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// As the page puts a loaded file in place: with the mode its JavaScript gives, whatever the mask.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    ::chmod(path.c_str(), 0644);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

const std::string Folder = "/tumbix";
const std::string File = Folder + "/tumbix.ini";

struct Session {
    tumbix::testing::RecordingScreen screen;
    tumbix::GameRandom rng{7};
    tumbix::Game game{screen, rng};
    tumbix::Z_INI ini{screen};
    Session() { game.iniFile = File; }
};

void WritesKeepOtherLinesAndLeaveNoTemporaryFile() {
    ::unlink(File.c_str());
    WriteAll(File, "; kept\r\n[Other]\r\nKey=1\r\n");
    Session s;
    s.ini.PutIniFlag("General", "Sounds", false, File);
    s.ini.PutIniInt("General", "LastLevel", 7, File);
    s.ini.PutIniInt("General", "LastLevel", 8, File);
    Check(ReadAll(File) == "; kept\r\n[Other]\r\nKey=1\r\n[General]\r\nSounds=N\r\nLastLevel=8\r\n",
          "the file after three writes: " + ReadAll(File));
    Check(s.screen.messages.empty(), "no message for a good write");
    Check(!Exists(Folder + "/.tumbix.ini.new"), "no temporary file is left");
    // Each write renames a new file over the old one; the old one must be gone for good.
    Check(::unlink(File.c_str()) == 0 && !Exists(File), "the file is gone once removed");
}

void UnloadWritesReadBackAtTheNextLoad() {
    ::unlink(File.c_str());
    {
        Session s;
        // New bests as a run reaches them: the unload stores the scores the run changed.
        for (auto [level, score] : {std::pair<int16_t, int16_t>{4, 131}, {25, 250}}) {
            s.game.curLevel = level;
            s.game.score = score;
            tumbix::RecordLevelEnd(s.game);
        }
        s.game.curLevel = 4;
        {
            tumbix::Z_INI::SaveSequence save(s.ini);
            tumbix::StoreGameSettings(s.game, s.ini);
        }
        Check(s.screen.messages.empty(), "the unload writes succeed");
    }
    Session next;
    tumbix::LoadBestScores(next.game, next.ini);
    Check(next.game.bestScore[3] == 131 && next.game.bestScore[24] == 250,
          "best scores read back");
    Check(tumbix::StoredLastLevel(next.game, next.ini) == 4, "the last level reads back");
}

void ReadOnlyFileIsRefusedWithOneMessage() {
    WriteAll(File, "[General]\r\nLastLevel=3\r\n");
    ::chmod(File.c_str(), 0444);
    Session s;
    s.ini.PutIniInt("General", "LastLevel", 9, File);
    Check(s.screen.messages == std::vector<std::string>{"Error updating file " + File},
          "one message for a read-only file");
    Check(ReadAll(File) == "[General]\r\nLastLevel=3\r\n", "a read-only file stays as it was");
    ::chmod(File.c_str(), 0644);
}

void GarbageReadsAsDefaults() {
    std::string garbage;
    for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
    const std::string cases[] = {garbage, std::string(100000, '['), "\xEF\xBB\xBF[General]\r\n",
                                 std::string("[Scores]\0L1=9\r\n", 15)};
    for (const std::string& content : cases) {
        WriteAll(File, content);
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
    // The page's folder is made by its JavaScript, which gives no mask to the mode.
    ::mkdir(Folder.c_str(), 0755);
    ::chmod(Folder.c_str(), 0755);
    WritesKeepOtherLinesAndLeaveNoTemporaryFile();
    UnloadWritesReadBackAtTheNextLoad();
    ReadOnlyFileIsRefusedWithOneMessage();
    GarbageReadsAsDefaults();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
