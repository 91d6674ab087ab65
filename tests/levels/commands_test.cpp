// SPDX-License-Identifier: MIT
// The menu commands run by number, as the page calls them, and by name, as the desktop does.
#include "levels/commands.h"

#include <functional>
#include <string>

#include "levels/best_scores.h"
#include "levels/level_control.h"
#include "levels_fixture.h"

namespace tumbix::testing {
namespace {

using CommandsTest = LevelsTest;

// Each command in the table is paired with a check of the state it should leave in the game or on
// the recording screen. One loop prepares the same starting state for every row, runs the command
// through RunMenuCommand, expects true for handled, then applies the row's check.
TEST_F(CommandsTest, EachGameCommandDoesWhatItsMenuItemSays) {
    struct Case {
        Command command;
        std::function<bool(const Game&, const RecordingScreen&)> done;
    };
    const Case cases[] = {
        {Command::RestartLevel, [](const Game& g, const RecordingScreen& s) {
             return g.curLevel == 6 && s.log.back() == "level-started";
         }},
        {Command::JumpToLevel, [](const Game& g, const RecordingScreen&) { return g.curLevel == 9; }},
        {Command::SoundEffects, [](const Game& g, const RecordingScreen& s) {
             return !g.soundOn && !s.soundCheck;
         }},
        {Command::ResetAllScores, [](const Game& g, const RecordingScreen&) {
             return g.bestScore[0] == 0;
         }},
        {Command::ColourSafeTiles, [](const Game& g, const RecordingScreen& s) {
             return g.colourSafe && s.colourSafe;
         }},
        {Command::Exit, [](const Game&, const RecordingScreen& s) { return s.closed; }},
    };
    for (const Case& c : cases) {
        // Screen, generator, game and settings are built anew for each row, so an answer left
        // unused or a setting switched by one command cannot reach the next.
        RecordingScreen screen;
        GameRandom rng(3);
        Game game(screen, rng);
        game.iniFile = g.iniFile;
        Z_INI settings(screen);
        LoadBestScores(game, settings);
        StartLevel(game, 6);
        // A nonzero best makes the reset visible: the check for 0 would prove nothing if the score
        // were 0 already.
        game.bestScore[0] = 80;
        // Both answers are queued for every row, though only some commands ask. The 9 differs from
        // the starting level 6, so a jump shows in curLevel.
        screen.jumpAnswers.push_back(int16_t{9});
        screen.yesNoAnswers.push_back(true);
        EXPECT_TRUE(RunMenuCommand(game, settings, c.command)) << static_cast<int>(c.command);
        EXPECT_TRUE(c.done(game, screen)) << static_cast<int>(c.command);
    }
}

TEST_F(CommandsTest, TheFrontEndsOwnCommandsAndUnknownNumbersAreLeftToIt) {
    LoadBestScores(g, ini);
    StartLevel(g, 2);
    const std::string board = g.board.Text();
    // StartLevel has written to the log, so it is emptied here for the later check to see only
    // what the refused commands do.
    screen.log.clear();
    for (Command c : {Command::Tutorial, Command::About, Command::DownloadSettings,
                      Command::LoadSettings, static_cast<Command>(0), static_cast<Command>(99)}) {
        EXPECT_FALSE(RunMenuCommand(g, ini, c)) << static_cast<int>(c);
    }
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(g.board.Text(), board);
}

}  // namespace
}  // namespace tumbix::testing
