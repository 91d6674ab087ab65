// The `play` mode: a game driven by a script of mouse-ups and timer ticks, one command a line,
// printing the sounds, the ends of level and the state asked for.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "board/game.h"
#include "printing_screen.h"

namespace tumbix::engine {

class PlaySession {
public:
    PlaySession(std::ostream& out, std::ostream& err);

    // Runs the script to its end or to its first bad line; the tool's exit status.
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
    void AddBoardCommands();
    std::string RunLine(const std::vector<std::string>& words);
    std::string ShowLine() const;

    std::ostream& out_;
    std::ostream& err_;
    PrintingScreen screen_;
    GameRandom rng_;
    Game game_;
    std::map<std::string, Command> commands_;
};

}  // namespace tumbix::engine
