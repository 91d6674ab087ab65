// The `play` mode's commands over one Game, and the script loop that stops at the first bad line.
#include "play_session.h"

#include <stdexcept>

#include "board/generator.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "board/tiles.h"
#include "engine_input.h"

namespace tumbix::engine {

PlaySession::PlaySession(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), screen_(out, err), game_(screen_, rng_) {
    // As a level start leaves it: a level-1 board, score 100, the Thing on its visited start cell.
    game_.CurLevel = 1;
    game_.Score = 100;
    GenerateLevel(game_, 1);
    MoveThingTo(game_, 1, 1);
    AddBoardCommands();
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
        // A new board ends any walk: its moves were planned on the old one.
        if (g.tmrMoveThing.Enabled) SetWalkTimer(g, g.tmrMoveThing.Interval, false);
        g.ThingPath.clear();
        g.BonusHit = false;
        for (int16_t i = 0; i < CellCount; ++i) {
            Cell c = CellFromIndex(i);
            SetTile(g, (*board)[static_cast<size_t>(i)], c.col, c.row);
        }
        g.ThingCol = (*cell).col;
        g.ThingRow = (*cell).row;
        g.Score = static_cast<int16_t>(*score);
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
            imgTile_MouseUp(g, static_cast<int16_t>(*index), b.button);
            return "";
        }});
    }
    AddCommand("left-thing", {{}, [&g](const auto&) -> std::string {
        imgThing_MouseUp(g, LeftButton);
        return "";
    }});
    AddCommand("right-thing", {{}, [&g](const auto&) -> std::string {
        imgThing_MouseUp(g, RightButton);
        return "";
    }});

    AddCommand("tick", {{}, [&g](const auto&) -> std::string {
        if (g.tmrMoveThing.Enabled) tmrMoveThing_Timer(g);
        return "";
    }});
    AddCommand("walk", {{}, [&g](const auto&) -> std::string {
        // Each tick takes one move and the last one disables the timer; a route never holds
        // more moves than the board has links, so the bound only guards against a broken rule.
        for (int ticks = 0; g.tmrMoveThing.Enabled; ++ticks) {
            if (ticks == 10000) throw std::logic_error("the walk did not end after 10000 ticks");
            tmrMoveThing_Timer(g);
        }
        return "";
    }});
    AddCommand("show", {{}, [this](const auto&) -> std::string {
        out_ << ShowLine() << '\n';
        return "";
    }});
}

std::string PlaySession::ShowLine() const {
    return "board " + game_.board.Text() + " thing " + std::to_string(game_.ThingCol) + " " +
           std::to_string(game_.ThingRow) + " score " + std::to_string(game_.Score) +
           " walking " + (game_.tmrMoveThing.Enabled ? "1" : "0");
}

std::string PlaySession::RunLine(const std::vector<std::string>& words) {
    auto found = commands_.find(words[0]);
    if (found == commands_.end()) return "unknown command \"" + words[0] + "\"";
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

int PlaySession::RunScript(std::istream& script) {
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
            return 2;
        }
    }
    return 0;
}

}  // namespace tumbix::engine
