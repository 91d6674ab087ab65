// tumbix-engine from the outside: each mode, scripted play sessions, and every kind of bad input
// refused with status 2 and one line on standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempFile(const std::string& text) {
    char name[] = "/tmp/tumbix-engine-test-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) return "";
    if (!text.empty() && write(fd, text.data(), text.size()) < 0) {
        close(fd);
        return "";
    }
    close(fd);
    return name;
}

// Runs the tool with the given arguments and standard input; files, not pipes, so that no
// amount of output can stall it.
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    ToolRun run;
    std::string inPath = TempFile(input), outPath = TempFile(""), errPath = TempFile("");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<std::string> words = {TUMBIX_ENGINE};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, TUMBIX_ENGINE, &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    for (const auto& p : {inPath, outPath, errPath}) std::remove(p.c_str());
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Joins by appending; GCC 12 warns falsely (-Wrestrict) on long chains of string operator+.
std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& part : parts) text += part;
    return text;
}

// Boards in cell-index order: everything a blocker except the cells named.
std::string BoardWith(const std::vector<std::pair<int, char>>& cells, int gap = 47) {
    std::string board(48, 'H');
    board[static_cast<size_t>(gap)] = 'X';
    for (auto [index, code] : cells) board[static_cast<size_t>(index)] = code;
    return board;
}

const std::string Worked = BoardWith({{0, 'K'}, {1, 'C'}, {8, 'B'}, {9, 'F'}, {16, 'I'}, {17, 'G'},
                                      {18, 'J'}});

TEST(PlanModeTest, PrintsTheRouteOrRefused) {
    struct Row { std::vector<std::string> args; std::string out; };
    for (const Row& r : {Row{{"plan", Worked, "1", "1", "3", "3"}, "ddrr\n"},
                         Row{{"plan", Worked, "1", "2", "2", "2"}, "urd\n"},
                         Row{{"plan", Worked, "1", "1", "5", "5"}, "refused\n"},
                         Row{{"plan", Worked, "1", "1", "8", "6"}, "refused\n"}}) {
        ToolRun run = RunTool(r.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, r.out) << r.args[3] << r.args[4];
        EXPECT_EQ(run.err, "");
    }
}

TEST(PlanModeTest, BoardFromStandardInput) {
    ToolRun run = RunTool({"plan", "-", "1", "1", "3", "3"}, Worked + "\r\nignored second line\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ddrr\n");
}

TEST(GenerateModeTest, SeedReplaysAndBoardsAreWellFormed) {
    ToolRun first = RunTool({"generate", "7", "20", "18446744073709551615"});
    ToolRun again = RunTool({"generate", "7", "20", "18446744073709551615"});
    ToolRun other = RunTool({"generate", "7", "20", "1"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    std::vector<std::string> boards = Lines(first.out);
    ASSERT_EQ(boards.size(), 20u);
    EXPECT_EQ(std::set<std::string>(boards.begin(), boards.end()).size(), 20u);
    for (const auto& b : boards) {
        ASSERT_EQ(b.size(), 48u);
        EXPECT_EQ(std::count(b.begin(), b.end(), 'X'), 1) << b;
        EXPECT_GE(b[0], 'Q') << b;  // the visited start cell
        for (char c : b) EXPECT_TRUE(c >= 'A' && c <= '`') << b;
    }
}

TEST(GenerateModeTest, ClockSeededAndZeroCount) {
    ToolRun run = RunTool({"generate", "25", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out).size(), 3u);
    ToolRun none = RunTool({"generate", "1", "0"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
}

TEST(PlayModeTest, SlidesWalkToTheGoalAndShow) {
    // Row 1 "ARCX...": slide the Thing's tile left-to-right; then walk (8,5) -> (8,6) past moves.
    std::string slideBoard = BoardWith({{0, 'A'}, {1, 'R'}, {2, 'C'}, {3, 'X'}, {4, 'E'}}, 3);
    std::string goalBoard = BoardWith({{39, 'F'}, {46, 'G'}, {47, 'J'}}, 0);
    std::string script = "board " + slideBoard + " 2 1 50\n"
                         "left 0\n"
                         "\n"
                         "show\n"
                         "left 44\n"
                         "right-thing\n"
                         "board " + goalBoard + " 8 5 100\n"
                         "right 46\n"
                         "left 0\n"  // ignored: the Thing is walking
                         "show\n"
                         "tick\n"
                         "walk\n"
                         "show\n";
    ToolRun run = RunTool({"play"}, script);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string slid = slideBoard;
    slid.replace(0, 4, "XARC");
    std::string walked = goalBoard;
    walked[47] = 'Z';
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "sound 1", "sound 1", "sound 1",
                  "board " + slid + " thing 3 1 score 49 walking 0",
                  "sound 0",  // no gap in line with (5,6)
                  "sound 0",  // the Thing cannot be sent to its own cell
                  "board " + goalBoard + " thing 8 5 score 100 walking 1",
                  "end-of-level",
                  "board " + walked + " thing 8 6 score 105 walking 0"}));
}

TEST(PlayModeTest, StartsOnALevelOneBoard) {
    ToolRun run = RunTool({"play"}, "show\nmiddle 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 6), "board ");
    EXPECT_GE(lines[0][6], 'Q');
    EXPECT_EQ(lines[0].substr(54), " thing 1 1 score 100 walking 0");
}

TEST(PlayModeTest, BonusAndStepSoundsDuringAWalk) {
    std::string board = BoardWith({{0, 'W'}, {1, 'N'}, {2, 'G'}, {3, 'L'}, {11, 'F'}});
    ToolRun run = RunTool({"play"}, "board " + board + " 1 1 3\nright 11\nright 11\nwalk\nshow\ntick\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::string walked = board;
    walked.replace(1, 3, "WW\\");
    walked[11] = 'V';
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{"sound 4", "sound 2", "sound 2", "sound 2",
                                        "board " + walked + " thing 4 2 score 33 walking 0"}));
}

struct BadInput {
    std::vector<std::string> args;
    std::string input;
    std::string errorPart;  // a piece of the one error line
    std::string out;        // what was printed before the refusal
};

TEST(BadInputTest, RefusedWithStatusTwoAndOneLine) {
    const std::string ok = Worked;
    std::vector<BadInput> cases = {
        {{}, "", "usage:", ""},
        {{"solve"}, "", "unknown mode", ""},
        {{"plan", ok.substr(1), "1", "1", "3", "3"}, "", "board has 47 codes", ""},
        {{"plan", Join({ok, "A"}), "1", "1", "3", "3"}, "", "board has 49 codes", ""},
        {{"plan", Join({"a", ok.substr(1)}), "1", "1", "3", "3"}, "", "not a tile code", ""},
        {{"plan", Join({"@", ok.substr(1)}), "1", "1", "3", "3"}, "", "not a tile code", ""},
        {{"plan", ok, "9", "1", "3", "3"}, "", "thing cell (9,1) is off the board", ""},
        {{"plan", ok, "1", "1", "3", "0"}, "", "target cell (3,0) is off the board", ""},
        {{"plan", ok, "1", "x", "3", "3"}, "", "not a whole number", ""},
        {{"plan", ok, "1", "1", "3"}, "", "missing argument", ""},
        {{"plan", ok, "1", "1", "3", "3", "4"}, "", "extra argument", ""},
        {{"plan", "-", "1", "1", "3", "3"}, "", "no board on standard input", ""},
        {{"generate", "0", "1"}, "", "level 0 is outside 1 to 25", ""},
        {{"generate", "26", "1"}, "", "level 26 is outside 1 to 25", ""},
        {{"generate", "1", "-1"}, "", "not a non-negative whole number", ""},
        {{"generate", "1", "two"}, "", "not a non-negative whole number", ""},
        {{"generate", "1", "1", "18446744073709551616"}, "", "not a decimal unsigned 64-bit", ""},
        {{"generate", "1"}, "", "missing argument", ""},
        {{"generate", "1", "1", "1", "1"}, "", "extra argument", ""},
        {{"play", "extra"}, "", "extra argument", ""},
        {{"play"}, "tick\nfly 3\nshow\n", "line 2: unknown command \"fly\"", ""},
        {{"play"}, "right-thing\nleft 48\nright-thing\n", "line 2: cell index 48 is outside", "sound 0\n"},
        {{"play"}, "left\nshow\n", "line 1: missing argument", ""},
        {{"play"}, "\nshow 1\nshow\n", "line 2: extra argument", ""},
        {{"play"}, Join({"board ", ok, " 1 1 -5\nshow\n"}), "line 1: score -5 is outside", ""},
        {{"play"}, Join({"board ", ok, " 0 1 5\nshow\n"}), "line 1: thing cell (0,1) is off the board", ""},
        {{"play"}, Join({"board ", ok.substr(2), " 1 1 5\n"}), "line 1: board has 46 codes", ""},
        {{"play"}, "right-thing\nleft 1.5\nshow\n", "line 2: cell index \"1.5\" is not a whole number",
         "sound 0\n"},
    };
    for (const BadInput& c : cases) {
        std::string label;
        for (const auto& a : c.args) label += a.substr(0, 12) + " ";
        ToolRun run = RunTool(c.args, c.input);
        EXPECT_EQ(run.status, 2) << label;
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << label << "\n" << run.err;
        EXPECT_EQ(Lines(run.err).size(), c.args.empty() ? 1u : (c.args[0] == "solve" ? 2u : 1u))
            << label << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << label;  // nothing after the bad line ran
    }
}

}  // namespace
