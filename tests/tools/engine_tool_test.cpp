// SPDX-License-Identifier: MIT
// tumbix-engine from the outside: each mode, scripted play sessions with the level flow and the
// settings file, and every kind of bad input refused with status 2 and one line on standard error.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tool_run.h"

namespace {

// Joins by appending; GCC 12 warns falsely (-Wrestrict) on long chains of string operator+.
std::string Join(std::initializer_list<std::string> parts) {
    // The parts are std::string, so a NUL byte built with std::string(1, '\0') survives the
    // joining. Inside a plain literal it would end the text when the literal is converted.
    std::string text;
    for (const auto& part : parts) text += part;
    return text;
}

// Boards in cell-index order: everything a blocker except the cells named.
std::string BoardWith(const std::vector<std::pair<int, char>>& cells, int gap = 47) {
    // The 48 cells are 8 columns by 6 rows, and cell names give the column first: (column, row) is
    // index (row - 1) * 8 + column - 1. So (8,5) is 39 and (8,6) is 47.
    std::string board(48, 'H');
    // The gap goes in before the named cells, so a cell named at the same index replaces it.
    board[static_cast<size_t>(gap)] = 'X';
    for (auto [index, code] : cells) board[static_cast<size_t>(index)] = code;
    return board;
}

// The open cells are the top left corner: 0 and 1 in the first row, 8 and 9 in the second, 16 to
// 18 in the third. The gap stays at its default, 47.
const std::string Worked = BoardWith({{0, 'K'}, {1, 'C'}, {8, 'B'}, {9, 'F'}, {16, 'I'}, {17, 'G'},
                                      {18, 'J'}});

TEST(PlanModeTest, PrintsTheRouteOrRefused) {
    struct Row { std::vector<std::string> args; std::string out; };
    // From (1,1) to (3,3) the route runs over the indexes 0, 8, 16, 17, 18, which is "ddrr". Cells
    // 8 and 9 are neighbours but their tiles do not join, so (1,2) to (2,2) goes round by 0 and 1.
    // The refused targets are a blocker, (5,5) at index 36, and the gap, (8,6) at index 47.
    for (const Row& r : {Row{{"plan", Worked, "1", "1", "3", "3"}, "ddrr\n"},
                         Row{{"plan", Worked, "1", "2", "2", "2"}, "urd\n"},
                         Row{{"plan", Worked, "1", "1", "5", "5"}, "refused\n"},
                         Row{{"plan", Worked, "1", "1", "8", "6"}, "refused\n"}}) {
        ToolRun run = RunTool(r.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, r.out) << r.args[3] << r.args[4];
        // A refused route is an answer and not an error: the status stays 0 and standard error
        // stays empty.
        EXPECT_EQ(run.err, "");
    }
}

TEST(PlanModeTest, BoardFromStandardInput) {
    // The carriage return must not count as a 49th code, and the text after the first line must
    // not be read as part of the board.
    ToolRun run = RunTool({"plan", "-", "1", "1", "3", "3"}, Worked + "\r\nignored second line\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "ddrr\n");
}

TEST(GenerateModeTest, SeedReplaysAndBoardsAreWellFormed) {
    // The seed is 2^64 - 1, the largest that fits 64 bits; the table of bad input below has the
    // next number, which is refused.
    ToolRun first = RunTool({"generate", "7", "20", "18446744073709551615"});
    ToolRun again = RunTool({"generate", "7", "20", "18446744073709551615"});
    ToolRun other = RunTool({"generate", "7", "20", "1"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    std::vector<std::string> boards = Lines(first.out);
    ASSERT_EQ(boards.size(), 20u);
    // A set drops duplicates, so a size of 20 means that no board came twice in the run.
    EXPECT_EQ(std::set<std::string>(boards.begin(), boards.end()).size(), 20u);
    for (const auto& b : boards) {
        ASSERT_EQ(b.size(), 48u);
        EXPECT_EQ(std::count(b.begin(), b.end(), 'X'), 1) << b;
        EXPECT_GE(b[0], 'Q') << b;  // the visited start cell
        // The range covers the gap's X as well as the tile codes, and it ends at the backquote,
        // the character just before 'a'.
        for (char c : b) EXPECT_TRUE(c >= 'A' && c <= '`') << b;
    }
}

TEST(GenerateModeTest, ClockSeededAndZeroCount) {
    // Without a seed the boards differ from run to run, so the test can check their number but not
    // their text.
    ToolRun run = RunTool({"generate", "25", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out).size(), 3u);
    // A count of zero is valid input: it succeeds and prints nothing, not even an empty line.
    ToolRun none = RunTool({"generate", "1", "0"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
}

TEST(PlayModeTest, SlidesWalkToTheGoalAndShow) {
    // Row 1 "ARCX...": slide the Thing's tile left-to-right; then walk (8,5) -> (8,6) past moves.
    std::string slideBoard = BoardWith({{0, 'A'}, {1, 'R'}, {2, 'C'}, {3, 'X'}, {4, 'E'}}, 3);
    std::string goalBoard = BoardWith({{39, 'F'}, {46, 'G'}, {47, 'J'}}, 0);
    // The numbers after a board are the Thing's column, its row and the score. The empty line in
    // the script is skipped without output. The script has no command for the end-of-level dialog,
    // so the game stays on the finished board and the last show can print it.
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
    // "left 0" moves the three tiles at 0, 1 and 2 one cell towards the gap at 3, and the gap ends
    // at 0. The Thing rides its tile from (2,1) to (3,1), and the one slide lowers the score from
    // 50 to 49.
    std::string slid = slideBoard;
    slid.replace(0, 4, "XARC");
    std::string walked = goalBoard;
    // Entering a new tile adds 16 to its letter, here J to Z. The tile at 39 keeps its F because
    // the Thing was put there and did not step onto it.
    walked[47] = 'Z';
    // The walk is aimed at 46 but passes the goal at 47, where the level ends with 100 + 5 = 105.
    // The walk stops there, so the later "walk" command adds no lines and the Thing stays on
    // (8,6).
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{
                  "sound 1", "sound 1", "sound 1",
                  "board " + slid + " thing 3 1 score 49 walking 0",
                  "sound 0",  // no gap in line with (5,6)
                  "sound 0",  // the Thing cannot be sent to its own cell
                  "board " + goalBoard + " thing 8 5 score 100 walking 1",
                  "end-of-level 1 105", "sound 3",  // no answer queued: closed by its frame
                  "board " + walked + " thing 8 6 score 105 walking 0"}));
}

TEST(PlayModeTest, StartsOnALevelOneBoard) {
    ToolRun run = RunTool({"play"}, "show\nmiddle 5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    // Only show prints a line here; "middle 5" is accepted and gives no output.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 6), "board ");
    EXPECT_GE(lines[0][6], 'Q');
    // "board " takes 6 characters and the board 48, so the text after the board starts at 54. The
    // board itself is random and cannot be compared whole.
    EXPECT_EQ(lines[0].substr(54), " thing 1 1 score 100 walking 0");
}

TEST(PlayModeTest, BonusAndStepSoundsDuringAWalk) {
    std::string board = BoardWith({{0, 'W'}, {1, 'N'}, {2, 'G'}, {3, 'L'}, {11, 'F'}});
    // The second "right 11" comes while the Thing is walking and changes nothing. The last tick
    // comes after the walk has ended and must add no sound and no step.
    ToolRun run = RunTool({"play"}, "board " + board + " 1 1 3\nright 11\nright 11\nwalk\nshow\ntick\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::string walked = board;
    // The route is 1, 2, 3 and then down to 11. The bonus tile N turns into W, as the plain tile G
    // does, so its bonus cannot be taken again; L becomes a backslash and F becomes V.
    walked.replace(1, 3, "WW\\");
    walked[11] = 'V';
    // Four new tiles give 4 * 5 = 20 and the bonus adds 10, so the score goes from 3 to 33. Sound
    // 4 belongs to the bonus step and sound 2 to each of the three others.
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{"sound 4", "sound 2", "sound 2", "sound 2",
                                        "board " + walked + " thing 4 2 score 33 walking 0"}));
}

// The Thing on (7,6), the gap on (8,6): "left 46" carries the Thing onto the goal. Score 50, one
// slide -1, a new tile entered +5: the level ends with 54.
const std::string GoalBoard = BoardWith({{46, 'F'}}, 47);
const std::string ReachGoal = "board " + GoalBoard + " 7 6 50\nleft 46\n";
// The slide swaps tile and gap: the gap is now at 46, and the tile that was F at 46 lies on 47 as
// the visited V.
const std::string FinishedShow =
    "board " + BoardWith({{46, 'X'}, {47, 'V'}}, 46) + " thing 8 6 score 54 walking 0";

// Ends each command with its own newline, so that more script text can be added straight after it.
std::string Script(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// The list lines of `scores`, all 16 characters, and the title after them.
std::vector<std::string> ScoresWith(const std::vector<std::pair<int, int>>& bests,
                                    const std::string& title) {
    std::vector<std::string> lines;
    for (int level = 1; level <= 25; ++level) {
        int best = 0;
        for (auto [l, b] : bests) {
            // There is no early exit, so when a level is named twice the later best counts. Levels
            // that are not named keep 0.
            if (l == level) best = b;
        }
        // 5 letters, 3 places for the level and 8 for the score make 16 characters, and the 17th
        // is the closing NUL. Level 9 with 54 gives "Level  9      54".
        char line[17];
        std::snprintf(line, sizeof line, "Level%3d%8d", level, best);
        lines.push_back(line);
    }
    lines.push_back(title);
    return lines;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    // The first list is taken by value, so the caller's list stays as it was and the calls can be
    // nested.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LevelFlowTest, EachEndOfLevelChoice) {
    struct Row {
        std::string name;
        std::string before;  // commands run before the goal is reached on level 7
        std::string after;   // commands run after it
        std::vector<std::string> out;  // what follows "level 7"
    };
    // Both lines come before the dialog's answer is acted on, so they start the expected output of
    // each choice while the sound is on.
    const std::vector<std::string> ended = {"end-of-level 7 54", "sound 3"};
    // Answers are queued before the goal is reached, since the dialog takes its answer at the
    // moment it opens. An empty queue counts as closing the dialog by its frame, and the finished
    // board stays up. After QUIT the remaining commands must not run, so neither a board line nor
    // "level 3" appears.
    const std::vector<Row> rows = {
        {"again", "choose AGAIN\n", "", Concat(ended, {"level 7"})},
        {"next", "choose NEXT\n", "", Concat(ended, {"level 8"})},
        {"jump 12", "choose JUMP\njump 12\n", "", Concat(ended, {"level 12"})},
        {"jump cancel", "choose JUMP\njump 0\n", "show\n", Concat(ended, {FinishedShow})},
        {"jump frame", "choose JUMP\njump frame\n", "show\n", Concat(ended, {FinishedShow})},
        {"jump unanswered", "choose JUMP\n", "show\n", Concat(ended, {FinishedShow})},
        {"frame", "choose frame\n", "show\n", Concat(ended, {FinishedShow})},
        {"unanswered", "", "show\n", Concat(ended, {FinishedShow})},
        {"quit", "choose QUIT\n", "show\nlevel 3\n", ended},
        {"sound off", "sound-menu\nchoose AGAIN\n", "", {"end-of-level 7 54", "level 7"}},
        {"answers in order", "choose AGAIN\nchoose NEXT\n", ReachGoal,
         Concat(Concat(ended, {"level 7"}), Concat(ended, {"level 8"}))},
    };
    for (const Row& r : rows) {
        // ReachGoal sets a board but does not change the level, so the end is reported for level
        // 7. The title line "level 7" comes from the first command.
        ToolRun run = RunTool({"play"}, "level 7\n" + r.before + ReachGoal + r.after);
        EXPECT_EQ(run.status, 0) << r.name << "\n" << run.err;
        EXPECT_EQ(Lines(run.out), Concat({"level 7"}, r.out)) << r.name;
    }
}

TEST(LevelFlowTest, NextOnTheLastLevelStartsNothing) {
    ToolRun run = RunTool({"play"}, "level 25\nchoose NEXT\n" + ReachGoal);
    EXPECT_EQ(run.status, 0) << run.err;
    // Level 25 has no next level, so no level line may follow the end, neither "level 26" nor a
    // return to "level 1".
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"level 25", "end-of-level 25 54", "sound 3"}));
}

TEST(LevelFlowTest, MenuAndListCommandsStartLevels) {
    struct Row { std::string script; std::vector<std::string> out; };
    // List rows count from 0, so row 4 starts level 5. The jump-menu command takes one queued
    // answer at a time, and 0, frame and an empty queue start nothing. The first level of a run
    // without --ini is not printed, which is why "restart" alone gives a single "level 1".
    const std::vector<Row> rows = {
        {"dblclick 0\n", {"level 1"}},
        {"dblclick 24\n", {"level 25"}},
        {"level 9\ndblclick 4\n", {"level 9", "level 5"}},
        {"restart\n", {"level 1"}},
        {"level 9\nrestart\n", {"level 9", "level 9"}},
        {"jump 12\njump-menu\n", {"level 12"}},
        {"jump 0\njump-menu\n", {}},
        {"jump-menu\n", {}},
        {"jump frame\njump 3\njump-menu\njump-menu\n", {"level 3"}},
        {"jump 3\njump 5\njump-menu\njump-menu\njump-menu\n", {"level 3", "level 5"}},
    };
    for (const Row& r : rows) {
        ToolRun run = RunTool({"play"}, r.script);
        EXPECT_EQ(run.status, 0) << r.script << run.err;
        EXPECT_EQ(Lines(run.out), r.out) << r.script;
    }
}

TEST(LevelFlowTest, RestartDrawsANewBoardAndPutsTheThingOnTheStart) {
    ToolRun run = RunTool({"play"}, ReachGoal + "restart\nshow\nrestart\nshow\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    // Two lines for the reached goal, then a level line and a board line for each of the two
    // restarts. The indexes below depend on this count.
    ASSERT_EQ(lines.size(), 6u) << run.out;
    EXPECT_EQ(lines[2], "level 1");
    EXPECT_EQ(lines[4], "level 1");
    EXPECT_EQ(lines[3].substr(54), " thing 1 1 score 100 walking 0");
    EXPECT_EQ(lines[5].substr(54), " thing 1 1 score 100 walking 0");
    // The ends of both lines were just found equal, so a difference here must lie in the boards.
    EXPECT_NE(lines[3], lines[5]);
}

TEST(ScoreListTest, ListLineReplacedOnlyByABetterScore) {
    // With -1 for the slide and +5 for the new tile, 10 ends as 14, below the stored 54, and 600
    // ends as 604.
    std::string lower = "board " + GoalBoard + " 7 6 10\nleft 46\n";
    std::string higher = "board " + GoalBoard + " 7 6 600\nleft 46\n";
    ToolRun run = RunTool({"play"}, Script({"scores", "level 3"}) + ReachGoal + "scores\n" + lower +
                                        "scores\nlevel 1\n" + higher + "scores\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The title follows the sum of the bests divided by 25. 54 / 25 gives 2 and still reads Level
    // 1, while the 604 made later lifts the title.
    std::vector<std::string> expected = ScoresWith({}, "Beginner Level 1");
    expected = Concat(expected, {"level 3", "end-of-level 3 54", "sound 3"});
    expected = Concat(expected, ScoresWith({{3, 54}}, "Beginner Level 1"));
    expected = Concat(expected, {"end-of-level 3 14", "sound 3"});
    expected = Concat(expected, ScoresWith({{3, 54}}, "Beginner Level 1"));
    expected = Concat(expected, {"level 1", "end-of-level 1 604", "sound 3"});
    // (604 + 54) / 25 = 26
    expected = Concat(expected, ScoresWith({{1, 604}, {3, 54}}, "Beginner Level 2"));
    EXPECT_EQ(Lines(run.out), expected);
    for (const auto& line : Lines(run.out)) {
        // The capital L picks out the list lines; "level 3" and the like are reports of a started
        // level and have no fixed width.
        if (line.rfind("Level", 0) == 0) {
            EXPECT_EQ(line.size(), 16u) << line;
        }
    }
}

TEST(ScoreListTest, ResetAsksAndClearsOnlyOnYes) {
    const std::string question =
        "question Are you sure you want to reset all of the|scores, for all 25 levels, back to zero?";
    std::string setup = "level 2\n" + ReachGoal;
    std::vector<std::string> start = {"level 2", "end-of-level 2 54", "sound 3"};
    struct Row { std::string answer; std::vector<std::string> scores; };
    // The answer stands in the reset command itself, and the question is printed for both answers.
    // A "no" must leave the 54 of level 2 in the list.
    for (const Row& r : {Row{"no", ScoresWith({{2, 54}}, "Beginner Level 1")},
                         Row{"yes", ScoresWith({}, "Beginner Level 1")}}) {
        ToolRun run = RunTool({"play"}, setup + "reset " + r.answer + "\nscores\n");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Lines(run.out), Concat(Concat(start, {question}), r.scores)) << r.answer;
    }
}

// A fresh path for a settings file; the file itself is not there yet.
std::string FreshIniPath() {
    // TempFile makes a file to get an unused name. That file is removed at once, and the name is
    // used again with ".ini" added, so the first run finds no settings.
    std::string path = TempFile("");
    std::remove(path.c_str());
    return path + ".ini";
}

// The file a first run stores: the last level, then the best scores it changed, in level order.
std::vector<std::string> StoredLines(int lastLevel, const std::vector<std::pair<int, int>>& bests) {
    // The carriage returns are part of the expected text: the stored lines end in CR LF, and
    // splitting at the newline leaves the CR on each line.
    std::vector<std::string> lines = {"[General]\r", "LastLevel=" + std::to_string(lastLevel) + "\r"};
    // The section header is written with its first key, so a run without a best leaves no empty
    // [Scores] section.
    if (!bests.empty()) lines.push_back("[Scores]\r");
    for (int level = 1; level <= 25; ++level) {
        for (auto [l, b] : bests) {
            if (l == level) lines.push_back("L" + std::to_string(level) + "=" + std::to_string(b) + "\r");
        }
    }
    return lines;
}

TEST(SettingsFileTest, GameCarriesOverTwoRuns) {
    std::string ini = FreshIniPath();

    // Run 1: a best on level 9, then Quit: the rest of the script does not run.
    ToolRun first = RunTool({"play", "--ini", ini}, "level 9\nchoose QUIT\n" + ReachGoal + "level 4\n");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Lines(first.out),
              (std::vector<std::string>{"level 1", "level 9", "end-of-level 9 54", "sound 3"}));
    // "level 4" stands behind the Quit, so the stored level must still be 9.
    EXPECT_EQ(Lines(ReadFile(ini)), StoredLines(9, {{9, 54}}));

    // Run 2 starts where run 1 ended; it turns the sound off and ends at the script's end.
    ToolRun second = RunTool({"play", "--ini", ini}, "scores\nsound-menu\nlevel 4\n");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Lines(second.out),
              Concat(Concat({"level 9"}, ScoresWith({{9, 54}}, "Beginner Level 1")), {"level 4"}));
    std::vector<std::string> stored = StoredLines(4, {{9, 54}});
    // Position 2 is just behind the header and LastLevel: a new key goes to the end of its own
    // section and not to the end of the file.
    stored.insert(stored.begin() + 2, "Sounds=N\r");
    EXPECT_EQ(Lines(ReadFile(ini)), stored);

    // Run 3 plays without sound and stops at a bad line: the level started and the best made
    // before it were stored as they happened.
    ToolRun third = RunTool({"play", "--ini", ini}, "level 6\n" + ReachGoal + "level 0\n");
    EXPECT_EQ(third.status, 2);
    EXPECT_EQ(Lines(third.out), (std::vector<std::string>{"level 4", "level 6", "end-of-level 6 54"}));
    // L6 follows L9 because new keys are added behind the old ones. StoredLines sorts by level and
    // would put L6 first, so the lines are written out here.
    stored = {"[General]\r", "LastLevel=6\r", "Sounds=N\r", "[Scores]\r", "L9=54\r", "L6=54\r"};
    EXPECT_EQ(Lines(ReadFile(ini)), stored);
    std::remove(ini.c_str());
}

TEST(SettingsFileTest, UnwritableFileGivesOneMessageForTheRun) {
    // A path through a plain file cannot be created, whoever runs the test.
    std::string notADirectory = TempFile("x");
    std::string ini = notADirectory + "/tumbix.ini";
    // The unload stores the last level alone; a new best and a reset are saved when made, and
    // the failed saves after the first say nothing more.
    for (const std::string& script : {std::string("show\n"), "choose QUIT\n" + ReachGoal,
                                      "reset yes\nchoose QUIT\n" + ReachGoal}) {
        ToolRun run = RunTool({"play", "--ini", ini}, script);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines = Lines(run.out);
        if (lines.size() < 2) {
            ADD_FAILURE() << run.out;
            continue;  // on to the removal of the file below
        }
        EXPECT_EQ(lines.front(), "level 1");
        // The message may stand anywhere in the output, because its place depends on which save
        // fails first.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "message Error updating file " + ini),
                  lines.end());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("message", 0) == 0; }),
                  1)
            << script;
    }
    std::remove(notADirectory.c_str());
}

TEST(SettingsFileTest, GarbageReadsAsDefaults) {
    struct Row {
        std::string file;
        std::string firstLine;
        std::vector<std::pair<int, int>> bests;
    };
    // A header without its closing bracket opens no section, so the L1=5 below it is not found. A
    // number is read up to the first other character, so 77junk gives 77 and 25x gives 25. Text
    // without leading digits and negative bests read as 0, and a last level outside 1 to 25 starts
    // level 1.
    const std::vector<Row> rows = {
        {"\x01\xff garbage\n=\n[[General\nLastLevel\n[Scores\nL1=5\n", "level 1", {}},
        {"[General]\nLastLevel=abc\n[Scores]\nL3=zz\nL4=-7\nL5=77junk\n", "level 1", {{5, 77}}},
        {"[General]\nLastLevel=26\n", "level 1", {}},
        {"[General]\nLastLevel=-32766\n", "level 1", {}},
        {"[General]\nLastLevel=25x\nSounds=maybe\n[Scores]\nL25=-32766\nL1=400\n", "level 25",
         {{1, 400}}},
    };
    for (const Row& r : rows) {
        std::string ini = TempFile(r.file);
        ToolRun run = RunTool({"play", "--ini", ini}, "scores\n");
        EXPECT_EQ(run.status, 0) << r.file << run.err;
        // The title is the same in each row: even the largest best, 400, gives 400 / 25 = 16 and
        // stays at Level 1.
        EXPECT_EQ(Lines(run.out), Concat({r.firstLine}, ScoresWith(r.bests, "Beginner Level 1")))
            << r.file;
        std::remove(ini.c_str());
    }
}

// A sparse 100 MB settings file: not read, not rewritten, told once; the game plays on defaults.
TEST(SettingsFileTest, AFileOverSixtyFourMegabytesIsLeftAloneAndToldOnce) {
    // The file starts with valid settings, so a game that read it would start on level 9 and list
    // 300 for level 1. The defaults seen below show that it did not.
    std::string ini = TempFile("[General]\r\nLastLevel=9\r\n[Scores]\r\nL1=300\r\n");
    // 100 << 20 is 104857600 bytes. truncate extends the file with a hole, so the test needs
    // almost no disk space.
    ASSERT_EQ(::truncate(ini.c_str(), off_t{100} << 20), 0);
    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);

    // Starting a level, switching the sound, the reset and the new best are each a reason to save,
    // so the script gives a second message several chances to appear.
    ToolRun run = RunTool({"play", "--ini", ini},
                          "scores\nlevel 5\nsound-menu\nreset yes\nchoose AGAIN\n" + ReachGoal);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Told at the first read, before the first level starts.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "level 1");
    std::vector<std::string> messages;
    for (const std::string& line : lines) {
        if (line.rfind("message ", 0) == 0) messages.push_back(line);
    }
    // An ASSERT, because the next line reads messages[0].
    ASSERT_EQ(messages.size(), 1u) << run.out;
    EXPECT_NE(messages[0].find(ini + " is larger than 64 MB"), std::string::npos);
    EXPECT_NE(std::find(lines.begin(), lines.end(), ScoresWith({}, "Beginner Level 1")[0]),
              lines.end());

    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    // The size alone would miss a rewrite with the same bytes. Writing out the hole would change
    // the block count, replacing the file by a rename would change the inode, and writing in place
    // would move the modification time.
    EXPECT_EQ(after.st_blocks, before.st_blocks);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    std::remove(ini.c_str());
}

// --help and --version answer on standard output as the game's do; anything else in the place
// of a mode is still refused.
TEST(CommandLineTest, HelpAndVersionAnswerAsTheGamesDo) {
    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    // The version is the one given to the test at build time, so tool and test must be built with
    // the same TUMBIX_VERSION.
    EXPECT_EQ(version.out, std::string("tumbix-engine ") + TUMBIX_VERSION + "\n");
    EXPECT_EQ(version.err, "");
    for (const char* option : {"--help", "-h"}) {
        const ToolRun help = RunTool({option});
        EXPECT_EQ(help.status, 0) << option << help.err;
        const std::vector<std::string> lines = Lines(help.out);
        // front() below needs at least one line, so an empty help text has to stop the test here.
        ASSERT_FALSE(lines.empty()) << option;
        EXPECT_EQ(lines.front(), "Usage: tumbix-engine MODE [ARGUMENT]...");
        EXPECT_NE(help.out.find("play [--ini PATH] < SCRIPT"), std::string::npos);
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    // One letter more than a real option: the options are matched whole, and a longer word counts
    // as an unknown mode.
    const ToolRun unknown = RunTool({"--helps"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("unknown mode \"--helps\""), std::string::npos);
}

// One refused call. errorPart is looked for inside the message, while out must equal standard
// output exactly.
struct BadInput {
    std::vector<std::string> args;
    std::string input;
    std::string errorPart;  // a piece of the one error line
    std::string out;        // what was printed before the refusal
};

TEST(BadInputTest, RefusedWithStatusTwoAndOneLine) {
    // A valid board, so that a row built on it is refused for the one thing the row changes.
    const std::string ok = Worked;
    // Some rows sit next to a limit: 2^64 is one more than the largest seed, and boards of 47 and
    // 49 codes lie on both sides of 48. In "pl\x01" "an" the literal is split because a following
    // 'a' would be read as a further hex digit. Rows with several commands put a show after the
    // bad line, which would print a board if the script went on.
    std::vector<BadInput> cases = {
        {{}, "", "usage:", ""},
        {{"undo"}, "", "unknown mode", ""},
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
        {{"generate", "1", "1", "18446744073709551616"}, "", "SEED \"18446744073709551616\" is too large", ""},
        {{"generate", "1", "99999999999999999999"}, "", "COUNT \"99999999999999999999\" is too large", ""},
        {{"plan", ok, "99999999999999999999", "1", "3", "3"}, "",
         "thing cell (99999999999999999999,1) is off the board", ""},
        {{"plan", ok, "1", "1", "3", "-99999999999999999999"}, "", "target cell (3,-99999999999999999999) is off", ""},
        {{"plan", ok, "1", std::string(5000, '7'), "3", "3"}, "", "(5000 characters)) is off the board", ""},
        {{"pl\x01" "an"}, "", "unknown mode \"pl\\x01an\"", ""},
        {{"generate", "1"}, "", "missing argument", ""},
        {{"generate", "1", "1", "1", "1"}, "", "extra argument", ""},
        {{"play", "extra"}, "", "extra argument", ""},
        {{"play"}, "tick\nfly 3\nshow\n", "line 2: unknown command \"fly\"", ""},
        {{"play"}, Join({"f", std::string(1, '\0'), "ly\nshow\n"}), "line 1: unknown command \"f\\x00ly\"", ""},
        {{"play"}, Join({std::string(100000, 'z'), "\nshow\n"}), "(100000 characters)", ""},
        {{"play"}, Join({"board X", ok.substr(1), " 1 1 5\nshow\n"}), "line 1: thing cell (1,1) holds the gap", ""},
        {{"play"}, Join({"board H", ok.substr(1), " 1 1 5\nshow\n"}), "line 1: thing cell (1,1) holds a blocker", ""},
        {{"play"}, "right-thing\nleft 48\nright-thing\n", "line 2: cell index 48 is outside", "sound 0\n"},
        {{"play"}, "left\nshow\n", "line 1: missing argument", ""},
        {{"play"}, "\nshow 1\nshow\n", "line 2: extra argument", ""},
        {{"play"}, Join({"board ", ok, " 1 1 -5\nshow\n"}), "line 1: score -5 is outside", ""},
        {{"play"}, Join({"board ", ok, " 0 1 5\nshow\n"}), "line 1: thing cell (0,1) is off the board", ""},
        {{"play"}, Join({"board ", ok.substr(2), " 1 1 5\n"}), "line 1: board has 46 codes", ""},
        {{"play"}, "right-thing\nleft 1.5\nshow\n", "line 2: cell index \"1.5\" is not a whole number",
         "sound 0\n"},
        {{"play"}, "level 0\nshow\n", "line 1: level 0 is outside 1 to 25", ""},
        {{"play"}, "level 3\nlevel 26\nshow\n", "line 2: level 26 is outside 1 to 25", "level 3\n"},
        {{"play"}, "level\n", "line 1: missing argument", ""},
        {{"play"}, "level 1 2\n", "line 1: extra argument", ""},
        {{"play"}, "jump 26\n", "line 1: jump level 26 is outside 0 to 25", ""},
        {{"play"}, "jump -1\n", "line 1: jump level -1 is outside 0 to 25", ""},
        {{"play"}, "jump Frame\n", "line 1: jump level \"Frame\" is not a whole number", ""},
        {{"play"}, "jump-menu 3\n", "line 1: extra argument", ""},
        {{"play"}, "choose again\n", "line 1: choice \"again\" is not AGAIN", ""},
        {{"play"}, "choose\n", "line 1: missing argument", ""},
        {{"play"}, "dblclick 25\n", "line 1: list row 25 is outside 0 to 24", ""},
        {{"play"}, "dblclick -1\n", "line 1: list row -1 is outside 0 to 24", ""},
        {{"play"}, "reset y\n", "line 1: reset answer \"y\" is not yes or no", ""},
        {{"play"}, "reset\n", "line 1: missing argument", ""},
        {{"play"}, "scores all\n", "line 1: extra argument", ""},
        {{"play"}, "restart now\n", "line 1: extra argument", ""},
        {{"play", "--ini"}, "show\n", "--ini needs the settings file's path", ""},
        {{"play", "--ini", "/tmp/a.ini", "--ini", "/tmp/b.ini"}, "", "--ini given twice", ""},
        {{"play", "--sound"}, "show\n", "unknown option \"--sound\"", ""},
        {{"play", "--ini", "/nonexistent-dir/t.ini", "extra"}, "", "extra argument", ""},
        {{"play", "--ini", "/nonexistent-dir/t.ini"}, "level 30\n", "line 1: level 30 is outside",
         "level 1\n"},
    };
    for (const BadInput& c : cases) {
        std::string label;
        // Arguments are cut to 12 characters, since one of them is 5000 digits long and would bury
        // the failure text.
        for (const auto& a : c.args) label += a.substr(0, 12) + " ";
        ToolRun run = RunTool(c.args, c.input);
        EXPECT_EQ(run.status, 2) << label;
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << label << "\n" << run.err;
        // Control characters from the input are shown as escapes such as \x01, so an argument
        // cannot break the message into more lines.
        EXPECT_EQ(Lines(run.err).size(), 1u) << label << "\n" << run.err;
        // Holds for the 5000-digit row and the 100000-character command too: the message gives
        // their length in place of the whole text.
        EXPECT_LT(run.err.size(), 400u) << label;
        EXPECT_EQ(run.out, c.out) << label;  // nothing after the bad line ran
    }
}

TEST(OutputTest, AFailedWriteOfStandardOutputIsNotSuccess) {
    // On Linux, /dev/full accepts being opened but fails each write with "no space left". The
    // output is short and may sit in a buffer until the end, so the tool has to notice an error
    // that shows up at the last flush.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"generate", "1", "3", "1"},
          std::vector<std::string>{"plan", Worked, "1", "1", "3", "3"}}) {
        ToolRun run = RunTool(args, "", "/dev/full");
        // Status 1 keeps a failed write apart from the 2 that stands for bad input.
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_NE(run.err.find("cannot write standard output"), std::string::npos) << run.err;
    }
    // The play mode has to report the lost output as well, although its script was valid and ran
    // to its end.
    ToolRun run = RunTool({"play"}, "show\n", "/dev/full");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
