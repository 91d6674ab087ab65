// SPDX-License-Identifier: MIT
// The tool's modes over the engine, each a function in one table, and their argument checks.
#include "engine_modes.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

#include "board/board_code.h"
#include "board/daily_board.h"
#include "board/game.h"
#include "board/generator.h"
#include "board/planner.h"
#include "board/sliding.h"
#include "board/solver.h"
#include "engine_input.h"
#include "play_session.h"
#include "printing_screen.h"

namespace tumbix::engine {

namespace {

// `play` reads a script on standard input, one command a line:
//   board BOARD COL ROW SCORE | left|right|middle INDEX | left-thing | right-thing | tick | walk
//   show | level N | restart | jump-menu | dblclick ROW | reset yes|no | sound-menu | scores
//   choose AGAIN|NEXT|JUMP|QUIT|frame | jump N|frame | score S | goal yes|no | bound B
// (choose and jump queue the answers of the next end-of-level and jump dialogs; score, goal and
// bound check the game against the closing lines of `solve`, so its output replays). With --ini PATH
// it loads the best scores, the sound switch and the last level from the settings file PATH at
// start, stores each level start, new best and reset as the game does, when it happens, and what
// a failed save left when the script ends or at the choice QUIT; after a bad line (status 2) or a
// fatal error (status 1) nothing more is stored.
const char* const Usage =
    "usage: tumbix-engine plan BOARD|- THINGCOL THINGROW TARGETCOL TARGETROW"
    " | generate LEVEL COUNT [SEED] | code BOARD LEVEL | board CODE | today DATE"
    " | solve BOARD [--thing COL ROW] [--score S] [--budget-ms N]"
    " | play [--ini PATH] < SCRIPT"
    " (level starts, bests and resets are stored as they happen, the rest when the script ends"
    " without error or at QUIT)";

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

int Refused(Streams& io, const std::string& mode, const std::string& problem) {
    io.err << "tumbix-engine: " << mode << ": " << problem << '\n';
    return ExitBadInput;
}

int RunPlan(const std::vector<std::string>& args, Streams& io) {
    if (args.size() != 5) {
        return Refused(io, "plan",
                       std::string(args.size() < 5 ? "missing" : "extra") +
                           " argument: usage is \"plan BOARD|- THINGCOL THINGROW TARGETCOL "
                           "TARGETROW\"");
    }
    std::string boardText = args[0];
    if (boardText == "-") {
        if (!std::getline(io.in, boardText)) return Refused(io, "plan", "no board on standard input");
        while (!boardText.empty() && (boardText.back() == '\r' || boardText.back() == ' ')) {
            boardText.pop_back();
        }
    }
    auto board = ParseBoardText(boardText);
    if (!board) return Refused(io, "plan", board.error);
    auto thing = ParseCell(args[1], args[2], "thing");
    if (!thing) return Refused(io, "plan", thing.error);
    auto target = ParseCell(args[3], args[4], "target");
    if (!target) return Refused(io, "plan", target.error);

    // The route is the answer here, not the sounds of planning it.
    PrintingScreen screen(io.out);
    GameRandom rng(0);
    Game g(screen, rng);
    g.soundOn = false;
    PutBoard(g, *board);
    g.thingCol = (*thing).col;
    g.thingRow = (*thing).row;
    SendThingTo(g, CellIndex((*target).col, (*target).row));
    io.out << (g.walkTimer.enabled ? g.thingPath : std::string("refused")) << '\n';
    return ExitOk;
}

int RunGenerate(const std::vector<std::string>& args, Streams& io) {
    if (args.size() < 2 || args.size() > 3) {
        return Refused(io, "generate",
                       std::string(args.size() < 2 ? "missing" : "extra") +
                           " argument: usage is \"generate LEVEL COUNT [SEED]\"");
    }
    auto level = ParseInteger(args[0], "level", 1, LevelCount);
    if (!level) return Refused(io, "generate", level.error);
    auto count = ParseUnsigned64(args[1], "COUNT");
    if (!count) return Refused(io, "generate", count.error);
    std::optional<GameRandom> seeded;
    GameRandom clockDriven;
    if (args.size() == 3) {
        auto seed = ParseUnsigned64(args[2], "SEED");
        if (!seed) return Refused(io, "generate", seed.error);
        seeded.emplace(*seed);
    }

    PrintingScreen screen(io.out);
    Game g(screen, seeded ? static_cast<RandomSource&>(*seeded) : clockDriven);
    for (uint64_t i = 0; i < *count; ++i) {
        GenerateLevel(g, static_cast<int16_t>(*level));
        io.out << g.board.Text() << '\n';
    }
    return ExitOk;
}

// The usage line of a mode when its number of arguments is wrong.
std::optional<int> WrongCount(const std::vector<std::string>& args, size_t wanted, Streams& io,
                              const std::string& mode, const std::string& usage) {
    if (args.size() == wanted) return std::nullopt;
    return Refused(io, mode,
                   std::string(args.size() < wanted ? "missing" : "extra") +
                       " argument: usage is \"" + usage + "\"");
}

int RunCode(const std::vector<std::string>& args, Streams& io) {
    if (auto refused = WrongCount(args, 2, io, "code", "code BOARD LEVEL")) return *refused;
    auto text = ParseBoardText(args[0]);
    if (!text) return Refused(io, "code", text.error);
    auto level = ParseInteger(args[1], "level", 1, LevelCount);
    if (!level) return Refused(io, "code", level.error);
    const Board board = *BoardFromText(*text);
    const auto [fault, error] = StartBoardFault(static_cast<int16_t>(*level), board);
    if (fault != BoardCodeFault::None) return Refused(io, "code", error);
    io.out << *BoardCode(static_cast<int16_t>(*level), board) << '\n';
    return ExitOk;
}

int RunBoard(const std::vector<std::string>& args, Streams& io) {
    if (auto refused = WrongCount(args, 1, io, "board", "board CODE")) return *refused;
    const LevelBoard decoded = DecodeBoardCode(args[0]);
    if (!decoded) return Refused(io, "board", decoded.error);
    io.out << decoded.level << ' ' << decoded.board.Text() << '\n';
    return ExitOk;
}

int RunToday(const std::vector<std::string>& args, Streams& io) {
    if (auto refused = WrongCount(args, 1, io, "today", "today DATE")) return *refused;
    const std::optional<CalendarDate> date = ParseDate(args[0]);
    if (!date) {
        return Refused(io, "today", "date " + Quoted(args[0]) + " is not a day written YYYY-MM-DD");
    }
    const DailyBoard daily = DrawDailyBoard(*date);
    io.out << daily.level << ' ' << daily.board.Text() << ' ' << *BoardCode(daily.level, daily.board)
           << '\n';
    return ExitOk;
}

int RunPlay(const std::vector<std::string>& args, Streams& io) {
    std::optional<std::string> iniFile;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ini") {
            if (iniFile) return Refused(io, "play", "--ini given twice");
            if (i + 1 == args.size()) return Refused(io, "play", "--ini needs the settings file's path");
            iniFile = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            return Refused(io, "play", "unknown option " + Quoted(args[i]));
        } else {
            return Refused(io, "play", "extra argument " + Quoted(args[i]));
        }
    }
    PlaySession session(io.out, io.err, iniFile);
    return session.RunScript(io.in);
}

// `solve` prints the solver's best line as a play script: "left I", or "right I" and "walk", one
// click a line, then "score S", "goal yes|no" and "bound B". After "board BOARD COL ROW SCORE"
// the whole output replays in `play`.
int RunSolve(const std::vector<std::string>& args, Streams& io) {
    const char* usage = ": usage is \"solve BOARD [--thing COL ROW] [--score S] [--budget-ms N]\"";
    if (args.empty()) return Refused(io, "solve", std::string("missing argument") + usage);
    auto board = ParseBoardText(args[0]);
    if (!board) return Refused(io, "solve", board.error);
    const std::string& codes = *board;
    const auto gaps = std::count(codes.begin(), codes.end(), GapCode);
    if (gaps != 1) {
        return Refused(io, "solve", gaps == 0 ? "board has no gap (\"X\")"
                                              : "board has " + std::to_string(gaps) + " gaps (\"X\"), expected one");
    }
    Cell thing{1, 1};
    int64_t score = 100;
    int64_t budgetMs = 1000;
    bool thingGiven = false, scoreGiven = false, budgetGiven = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        auto given = [&](bool& flag) {
            const bool twice = flag;
            flag = true;
            return twice;
        };
        if (option == "--thing") {
            if (given(thingGiven)) return Refused(io, "solve", "--thing given twice");
            if (i + 2 >= args.size()) return Refused(io, "solve", "--thing needs a column and a row");
            auto cell = ParseCell(args[i + 1], args[i + 2], "thing");
            if (!cell) return Refused(io, "solve", cell.error);
            thing = *cell;
            i += 2;
        } else if (option == "--score") {
            if (given(scoreGiven)) return Refused(io, "solve", "--score given twice");
            if (i + 1 >= args.size()) return Refused(io, "solve", "--score needs a number");
            auto value = ParseInteger(args[++i], "score", 0, INT16_MAX);
            if (!value) return Refused(io, "solve", value.error);
            score = *value;
        } else if (option == "--budget-ms") {
            if (given(budgetGiven)) return Refused(io, "solve", "--budget-ms given twice");
            if (i + 1 >= args.size()) return Refused(io, "solve", "--budget-ms needs a number");
            auto value = ParseInteger(args[++i], "budget", 1, 600000);
            if (!value) return Refused(io, "solve", value.error);
            budgetMs = *value;
        } else if (!option.empty() && option[0] == '-') {
            return Refused(io, "solve", "unknown option " + Quoted(option));
        } else {
            return Refused(io, "solve", "extra argument " + Quoted(option) + usage);
        }
    }
    // The Thing stands on track: carried from a gap or a blocker it would mark the cell visited
    // as if it were track.
    const TileCode under = codes[static_cast<size_t>(CellIndex(thing.col, thing.row))];
    if (under == GapCode || under == 'H') {
        return Refused(io, "solve", "thing cell (" + std::to_string(thing.col) + "," +
                                        std::to_string(thing.row) + ") holds " +
                                        (under == GapCode ? "the gap" : "a blocker") +
                                        ", not a tile the Thing can stand on");
    }

    Position start;
    std::copy(codes.begin(), codes.end(), start.cells.begin());
    start.thingCol = thing.col;
    start.thingRow = thing.row;
    start.score = static_cast<int16_t>(score);
    const SolveResult result = Solve(start, std::chrono::milliseconds(budgetMs));
    for (const Click& click : result.line.clicks) {
        if (click.button == LeftButton) {
            io.out << "left " << click.cell << '\n';
        } else {
            io.out << "right " << click.cell << "\nwalk\n";
        }
    }
    io.out << "score " << result.line.score << '\n'
           << "goal " << (result.line.goal ? "yes" : "no") << '\n'
           << "bound " << result.bound << '\n';
    return ExitOk;
}

using Mode = std::function<int(const std::vector<std::string>&, Streams&)>;

const std::vector<std::pair<std::string, Mode>>& Modes() {
    static const std::vector<std::pair<std::string, Mode>> modes = {
        {"plan", RunPlan},
        {"generate", RunGenerate},
        {"code", RunCode},
        {"board", RunBoard},
        {"today", RunToday},
        {"play", RunPlay},
        {"solve", RunSolve},
    };
    return modes;
}

}  // namespace

int RunEngine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    Streams io{in, out, err};
    if (args.empty()) {
        err << Usage << '\n';
        return ExitBadInput;
    }
    // As the game answers them: on standard output, status 1 when that cannot be written.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "--version") {
        if (args[0] == "--version") {
            out << "tumbix-engine " << TUMBIX_VERSION << '\n';
        } else {
            out << "Usage: tumbix-engine MODE [ARGUMENT]...\n"
                   "The game's rules without a window, for scripts, tests and bug reports.\n\n"
                << Usage
                << "\n\n"
                   "  -h, --help     show this help and exit\n"
                   "      --version  show the version and exit\n\n"
                   "tumbix-engine(6) tells the modes and the commands of a play script.\n";
        }
        out.flush();
        if (!out) {
            err << "tumbix-engine: cannot write standard output\n";
            return ExitInternal;
        }
        return ExitOk;
    }
    for (const auto& [name, run] : Modes()) {
        if (args[0] == name) {
            int status = 0;
            try {
                status = run(std::vector<std::string>(args.begin() + 1, args.end()), io);
            } catch (const EndOfRun& end) {
                // A fatal trapped error outside a play session (its report is printed).
                status = end.status;
            }
            out.flush();
            // Other programs read this output: a short write must not pass for success.
            if (!out) {
                err << "tumbix-engine: cannot write standard output\n";
                return ExitInternal;
            }
            return status;
        }
    }
    err << "tumbix-engine: unknown mode " << Quoted(args[0]) << " (" << Usage << ")\n";
    return ExitBadInput;
}

}  // namespace tumbix::engine
