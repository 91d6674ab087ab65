// SPDX-License-Identifier: MIT
// The `play` mode's commands over one Game, its start-up and settings, and the script loop that
// stops at the first bad line.
#include "play_session.h"

#include <stdexcept>

#include "board/generator.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "board/tiles.h"
#include "engine_input.h"
#include "engine_modes.h"
#include "levels/best_scores.h"
#include "levels/level_control.h"
#include "levels/session.h"

namespace tumbix::engine {

void PutBoard(Game& g, const std::string& codes) {
    for (int16_t i = 0; i < CellCount; ++i) {
        Cell c = CellFromIndex(i);
        SetTile(g, codes[static_cast<size_t>(i)], c.col, c.row);
    }
}

PlaySession::PlaySession(std::ostream& out, std::ostream& err, std::optional<std::string> iniFile,
                         std::optional<uint64_t> seed)
    : out_(out),
      err_(err),
      screen_(out),
      rng_(seed ? GameRandom(*seed) : GameRandom()),
      game_(screen_, rng_),
      ini_(screen_),
      iniFile_(std::move(iniFile)) {
    AddBoardCommands();
    AddLevelCommands();
}

void PlaySession::StartUp() {
    Game& g = game_;
    if (iniFile_) {
        // The main window's load, from the best scores on.
        g.iniFile = *iniFile_;
        LoadGameSettings(g, ini_);
        return;
    }
    // The list and the title as an empty settings file gives them, then level 1, started as
    // every front end starts one but not printed: the output begins with what the script did.
    for (int16_t level = 1; level <= LevelCount; ++level) {
        screen_.AddListLine(LevelListLine(level, 0));
    }
    screen_.SetLabel(Label::Rating, OverallRating(g));
    screen_.PrintLevelStarts(false);
    StartLevel(g, 1);
    screen_.PrintLevelStarts(true);
}

void PlaySession::AddCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void PlaySession::AddBoardCommands() {
    Game& g = game_;

    AddCommand("board", {{"BOARD", "COL", "ROW", "SCORE"}, [&g](const auto& a) -> std::string {
        auto board = ParseBoardText(a[0]);
        if (!board) return board.error;
        auto cell = ParseCell(a[1], a[2], "thing");
        if (!cell) return cell.error;
        auto score = ParseInteger(a[3], "score", 0, INT16_MAX);
        if (!score) return score.error;
        // The Thing stands on track: on the gap or a blocker a carry would mark the cell as if
        // it were a track tile ("H" + 16 is a second gap).
        const TileCode under = (*board)[static_cast<size_t>(CellIndex((*cell).col, (*cell).row))];
        if (under == GapCode || under == 'H') {
            return std::string("thing cell (") + a[1] + "," + a[2] + ") holds " +
                   (under == GapCode ? "the gap" : "a blocker") + ", not a tile the Thing can stand on";
        }
        // A new board ends any walk: its moves were planned on the old one.
        if (g.walkTimer.enabled) SetWalkTimer(g, g.walkTimer.interval, false);
        g.thingPath.clear();
        g.bonusHit = false;
        PutBoard(g, *board);
        g.thingCol = (*cell).col;
        g.thingRow = (*cell).row;
        g.score = static_cast<int16_t>(*score);
        return "";
    }});

    struct Button {
        const char* name;
        int16_t button;
    };
    for (Button b : {Button{"left", LeftButton}, Button{"right", RightButton},
                     Button{"middle", MiddleButton}}) {
        AddCommand(b.name, {{"INDEX"}, [&g, b](const auto& a) -> std::string {
            auto index = ParseInteger(a[0], "cell index", 0, CellCount - 1);
            if (!index) return index.error;
            ClickCell(g, static_cast<int16_t>(*index), b.button);
            return "";
        }});
    }
    AddCommand("left-thing", {{}, [&g](const auto&) -> std::string {
        ClickThing(g, LeftButton);
        return "";
    }});
    AddCommand("right-thing", {{}, [&g](const auto&) -> std::string {
        ClickThing(g, RightButton);
        return "";
    }});

    AddCommand("tick", {{}, [&g](const auto&) -> std::string {
        WalkStep(g);
        return "";
    }});
    AddCommand("walk", {{}, [&g](const auto&) -> std::string {
        // Each tick takes one move and the last one disables the timer; a route never holds
        // more moves than the board has links, so the bound only guards against a broken rule.
        for (int ticks = 0; g.walkTimer.enabled; ++ticks) {
            if (ticks == 10000) throw std::logic_error("the walk did not end after 10000 ticks");
            WalkStep(g);
        }
        return "";
    }});
    // The closing lines of a `solve` output, checked against the game.
    AddCommand("score", {{"S"}, [&g](const auto& a) -> std::string {
        auto score = ParseInteger(a[0], "score", 0, INT16_MAX);
        if (!score) return score.error;
        if (g.score == *score) return "";
        return "the score is " + std::to_string(g.score) + ", not " + a[0];
    }});
    AddCommand("goal", {{"yes|no"}, [&g](const auto& a) -> std::string {
        if (a[0] != "yes" && a[0] != "no") return "goal answer " + Quoted(a[0]) + " is not yes or no";
        const bool onGoal = g.thingCol == BoardCols && g.thingRow == BoardRows;
        if (onGoal == (a[0] == "yes")) return "";
        return std::string("the Thing ") + (onGoal ? "stands" : "does not stand") + " on the goal";
    }});
    AddCommand("bound", {{"B"}, [&g](const auto& a) -> std::string {
        auto bound = ParseInteger(a[0], "bound", 0, INT16_MAX);
        if (!bound) return bound.error;
        if (g.score <= *bound) return "";
        return "the score " + std::to_string(g.score) + " is above the bound " + a[0];
    }});
    AddCommand("show", {{}, [this](const auto&) -> std::string {
        out_ << ShowLine() << '\n';
        return "";
    }});
}

std::string PlaySession::ShowLine() const {
    return "board " + game_.board.Text() + " thing " + std::to_string(game_.thingCol) + " " +
           std::to_string(game_.thingRow) + " score " + std::to_string(game_.score) +
           " walking " + (game_.walkTimer.enabled ? "1" : "0");
}

std::string PlaySession::RunLine(const std::vector<std::string>& words) {
    auto found = commands_.find(words[0]);
    if (found == commands_.end()) return "unknown command " + Quoted(words[0]);
    const Command& command = found->second;
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (args.size() != command.argNames.size()) {
        std::string usage = words[0];
        for (const auto& name : command.argNames) usage += " " + name;
        std::string problem = args.size() < command.argNames.size() ? "missing" : "extra";
        return problem + " argument: usage is \"" + usage + "\"";
    }
    return command.run(args);
}

void PlaySession::AddLevelCommands() {
    Game& g = game_;
    PrintingScreen& screen = screen_;

    AddCommand("level", {{"N"}, [&g](const auto& a) -> std::string {
        auto level = ParseInteger(a[0], "level", 1, LevelCount);
        if (!level) return level.error;
        StartLevel(g, static_cast<int16_t>(*level));
        return "";
    }});
    AddCommand("choose", {{"WORD"}, [&screen](const auto& a) -> std::string {
        if (a[0] == "frame") {
            screen.QueueEndChoice(std::nullopt);
            return "";
        }
        for (const char* word : {"AGAIN", "NEXT", "JUMP", "QUIT"}) {
            if (a[0] == word) {
                screen.QueueEndChoice(a[0]);
                return "";
            }
        }
        return "choice " + Quoted(a[0]) + " is not AGAIN, NEXT, JUMP, QUIT or frame";
    }});
    AddCommand("jump", {{"N"}, [&screen](const auto& a) -> std::string {
        if (a[0] == "frame") {
            screen.QueueJumpAnswer(std::nullopt);
            return "";
        }
        auto level = ParseInteger(a[0], "jump level", 0, LevelCount);
        if (!level) return level.error + " (0 is Cancel, \"frame\" the close box)";
        screen.QueueJumpAnswer(static_cast<int16_t>(*level));
        return "";
    }});
    AddCommand("jump-menu", {{}, [&g](const auto&) -> std::string {
        JumpToLevel(g);
        return "";
    }});
    AddCommand("restart", {{}, [&g](const auto&) -> std::string {
        RestartLevel(g);
        return "";
    }});
    AddCommand("dblclick", {{"ROW"}, [&g](const auto& a) -> std::string {
        auto row = ParseInteger(a[0], "list row", 0, LevelCount - 1);
        if (!row) return row.error;
        PlayListedLevel(g, static_cast<int16_t>(*row));
        return "";
    }});
    AddCommand("reset", {{"yes|no"}, [&g, &screen](const auto& a) -> std::string {
        if (a[0] != "yes" && a[0] != "no") return "reset answer " + Quoted(a[0]) + " is not yes or no";
        screen.SetNextAnswer(a[0] == "yes");
        ResetAllScores(g);
        return "";
    }});
    AddCommand("sound-menu", {{}, [this](const auto&) -> std::string {
        if (iniFile_) {
            ToggleSoundEffects(game_, ini_);
        } else {
            // No settings file to write the switch to: only the switch and its check mark.
            game_.soundOn = !game_.soundOn;
            screen_.SetSoundCheck(game_.soundOn);
        }
        return "";
    }});
    AddCommand("scores", {{}, [this](const auto&) -> std::string {
        for (const std::string& line : screen_.listLines()) out_ << line << '\n';
        out_ << screen_.ratingText() << '\n';
        return "";
    }});
}

int PlaySession::RunScript(std::istream& script) {
    try {
        StartUp();
        std::string line;
        int lineNumber = 0;
        while (std::getline(script, line)) {
            ++lineNumber;
            std::vector<std::string> words = SplitWords(line);
            if (words.empty()) continue;
            std::string error = RunLine(words);
            if (!error.empty()) {
                out_.flush();
                err_ << "tumbix-engine: play: line " << lineNumber << ": " << error << '\n';
                return ExitBadInput;
            }
        }
    } catch (const EndOfRun& end) {
        if (!end.storeSettings) {
            out_.flush();
            return end.status;
        }
    }
    // The main window's unload: the last level, then the best scores the run changed, in one
    // rewrite of the file. A failed save has shown its message; the run still ended normally.
    if (iniFile_) {
        Z_INI::SaveSequence save(ini_);
        StoreGameSettings(game_, ini_);
    }
    return ExitOk;
}

}  // namespace tumbix::engine
