// SPDX-License-Identifier: MIT
// The `play` mode: a game driven by a script of mouse-ups, timer ticks, menu commands and dialog
// answers, one command a line, printing the sounds, level starts, ends of level and what is asked
// for; optionally loading and storing a settings file as the main window's load and unload do.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/game.h"
#include "printing_screen.h"
#include "settings/z_ini.h"

namespace tumbix::engine {

// Writes 48 checked codes, in cell-index order, to the board through SetTile.
void PutBoard(Game& g, const std::string& codes);

class PlaySession {
public:
    // iniFile: the settings file to start from and store to; without one nothing is read or
    // written and the game starts on a level-1 board with all best scores 0. seed: the boards
    // drawn from it, the same on every run (a fuzzer's), instead of from the clock.
    PlaySession(std::ostream& out, std::ostream& err, std::optional<std::string> iniFile = {},
                std::optional<uint64_t> seed = {});

    // Starts the game, then runs the script to its end, to the Quit choice, to a fatal trapped
    // error or to its first bad line; the tool's exit status (0, 0, 1, 2). Level starts, new
    // bests and resets are stored as they happen; the unload's writes run after a normal end and
    // after Quit only: a run cut short by bad input or a fatal error did not end the way the game
    // ends.
    int RunScript(std::istream& script);

    Game& game() { return game_; }
    PrintingScreen& screen() { return screen_; }

    // A command takes its words after the name and returns an error message, or "" when done.
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;
    struct Command {
        std::vector<std::string> argNames;  // fixes the number of arguments and names them
        Handler run;
    };
    // Adds or replaces a command; later modes add their own through this.
    void AddCommand(const std::string& name, Command command);

private:
    void StartUp();
    void AddBoardCommands();
    void AddLevelCommands();
    std::string RunLine(const std::vector<std::string>& words);
    std::string ShowLine() const;

    std::ostream& out_;
    std::ostream& err_;
    PrintingScreen screen_;
    GameRandom rng_;
    Game game_;
    Z_INI ini_;
    std::optional<std::string> iniFile_;
    std::map<std::string, Command> commands_;
};

}  // namespace tumbix::engine
