// SPDX-License-Identifier: MIT
// Boards players share: a copied code plays the same board, Try Again and Restart keep it, a bad
// code changes nothing, and today's board keeps its own best in [Daily] for 31 days.
#include "levels/shared_boards.h"

#include <optional>
#include <string>

#include "board/board_code.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/daily_scores.h"
#include "levels/level_control.h"
#include "levels/saving.h"
#include "levels/session.h"
#include "levels_fixture.h"

namespace tumbix::testing {
namespace {

using shared_boards = LevelsTest;

// Slides the first tile beside the gap into it, so that the board in play is not its start.
void SlideOnce(Game& g) {
    const Cell gap = CellFromIndex(static_cast<int16_t>(g.board.Text().find(GapCode)));
    for (int16_t i = 0; i < CellCount; ++i) {
        const Cell c = CellFromIndex(i);
        if ((c.col == gap.col) != (c.row == gap.row)) {
            SlideTiles(g, i);
            return;
        }
    }
}

// Brings the Thing to the goal with the given score and runs the end of the level.
void FinishLevel(Game& g, RecordingScreen& screen, int16_t score, std::optional<std::string> choice) {
    MoveThingTo(g, 8, 6);
    g.score = score;
    screen.endChoices.push_back(std::move(choice));
    EndOfLevelSequence(g);
}

TEST_F(shared_boards, copied_code_plays_the_board_as_it_started) {
    LoadBestScores(g, ini);
    StartLevel(g, 7);
    const std::string start = g.board.Text();
    SlideOnce(g);
    ASSERT_NE(g.board.Text(), start);
    CopyBoardCode(g);
    ASSERT_TRUE(LooksLikeBoardCode(screen.clipboard)) << screen.clipboard;

    StartLevel(g, 3);  // another board in play in between
    screen.codeAnswers.push_back(screen.clipboard);
    AskForBoardCode(g);

    // The clipboard's code was proposed, and its board started as a level start does.
    ASSERT_EQ(screen.codesProposed.size(), 1u);
    EXPECT_EQ(screen.codesProposed[0], screen.clipboard);
    EXPECT_EQ(g.curLevel, 7);
    EXPECT_EQ(g.board.Text(), start);
    EXPECT_EQ(g.score, 100);
    EXPECT_EQ(g.thingCol, 1);
    EXPECT_EQ(g.thingRow, 1);
    EXPECT_EQ(screen.selectedLine, 6);
    EXPECT_EQ(LastLabel(Label::Difficulty), "7");
    EXPECT_EQ(screen.log.back(), "level-started");
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(shared_boards, clipboard_text_that_is_no_code_is_not_proposed) {
    StartLevel(g, 2);
    screen.clipboard = "a shopping list";
    AskForBoardCode(g);  // cancelled
    ASSERT_EQ(screen.codesProposed.size(), 1u);
    EXPECT_EQ(screen.codesProposed[0], "");
    EXPECT_EQ(g.curLevel, 2);
}

TEST_F(shared_boards, try_again_and_restart_keep_the_codes_board_and_next_draws_anew) {
    screen.onEndOfLevel = [&] { EndOfLevelSequence(g); };
    LoadBestScores(g, ini);
    StartLevel(g, 9);
    const std::string code = CurrentBoardCode(g);
    const std::string board = g.board.Text();
    ASSERT_FALSE(PlayBoardCode(g, code));

    FinishLevel(g, screen, 140, "AGAIN");
    EXPECT_EQ(g.board.Text(), board);
    EXPECT_EQ(g.score, 100);
    // A board played from a code records its best as any board of its level does.
    EXPECT_EQ(g.bestScore[8], 140);
    EXPECT_EQ(screen.reports.back().caption, "End of Level 9");

    SlideOnce(g);
    RestartLevel(g);
    EXPECT_EQ(g.board.Text(), board);

    FinishLevel(g, screen, 120, "NEXT");
    EXPECT_EQ(g.curLevel, 10);
    EXPECT_EQ(g.startOrigin, BoardOrigin::Random);
    const std::string next = g.board.Text();
    RestartLevel(g);
    EXPECT_NE(g.board.Text(), next);
}

TEST_F(shared_boards, a_bad_code_shows_its_message_and_changes_nothing) {
    LoadBestScores(g, ini);
    StartLevel(g, 4);
    SlideOnce(g);
    const std::string board = g.board.Text();
    const std::string good = CurrentBoardCode(g);
    std::string slipped = good;
    slipped[5] = slipped[5] == '7' ? '8' : '7';
    screen.codeAnswers.push_back(slipped);
    screen.codeAnswers.push_back("4-ABC");
    screen.codeAnswers.push_back(std::nullopt);  // Cancel
    const size_t logBefore = screen.log.size();
    for (int i = 0; i < 3; ++i) AskForBoardCode(g);

    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[0], DecodeBoardCode(slipped).error);
    EXPECT_EQ(screen.messages[1],
              "A board code has 40 letters and digits after the dash; this one has 3.");
    EXPECT_EQ(g.board.Text(), board);
    EXPECT_EQ(g.curLevel, 4);
    EXPECT_EQ(CurrentBoardCode(g), good);
    // Nothing reached the screen but the dialogs and the messages.
    for (size_t i = logBefore; i < screen.log.size(); ++i) {
        const std::string& entry = screen.log[i];
        EXPECT_TRUE(entry.rfind("code-dialog", 0) == 0 || entry.rfind("message", 0) == 0) << entry;
    }
}

TEST_F(shared_boards, todays_board_is_the_dates_and_keeps_its_own_best) {
    screen.onEndOfLevel = [&] { EndOfLevelSequence(g); };
    WriteIni("[Scores]\r\nL3=50\r\n[Daily]\r\n2026-12-21=120\r\n");
    LoadBestScores(g, ini);
    AttachSettings(g, ini);
    const std::array<int16_t, LevelCount> bests = g.bestScore;
    const std::string rating = OverallRating(g);
    const CalendarDate day{2026, 12, 21};
    const DailyBoard daily = DrawDailyBoard(day);

    PlayDailyBoard(g, ini, day);
    EXPECT_EQ(g.curLevel, daily.level);
    EXPECT_EQ(g.board.Text(), daily.board.Text());
    EXPECT_EQ(g.score, 100);

    FinishLevel(g, screen, 110, "AGAIN");
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_EQ(screen.reports[0].caption,
              "End of Level " + NumText(daily.level) + ", Today's Board 2026-12-21");
    EXPECT_EQ(screen.reports[0].comment,
              "You did not beat your previous score for today's board (120)");
    // Try Again plays the day's board again.
    EXPECT_EQ(g.board.Text(), daily.board.Text());

    FinishLevel(g, screen, 287, "AGAIN");
    EXPECT_EQ(screen.reports[1].comment, "You beat your previous score for today's board (120)!");
    EXPECT_EQ(screen.reports[1].ratingForAll, rating);
    EXPECT_EQ(g.bestScore, bests);
    // Saved at once, and into [Daily] alone.
    EXPECT_EQ(ini.GetIniInt("Daily", "2026-12-21", 0, g.iniFile, false), 287);
    EXPECT_EQ(ini.GetIniInt("Scores", "L3", 0, g.iniFile, false), 50);
    EXPECT_EQ(ini.GetIniInt("Scores", "L" + NumText(daily.level), -1, g.iniFile, false),
              daily.level == 3 ? 50 : -1);

    // Another copy of the game stored a higher best meanwhile: that one is the one to beat.
    ini.PutIniInt("Daily", "2026-12-21", 300, g.iniFile);
    FinishLevel(g, screen, 290, std::nullopt);
    EXPECT_EQ(screen.reports[2].comment,
              "You did not beat your previous score for today's board (300)");
    EXPECT_EQ(ini.GetIniInt("Daily", "2026-12-21", 0, g.iniFile, false), 300);
}

TEST_F(shared_boards, a_daily_best_not_saved_is_stored_by_the_unload) {
    screen.onEndOfLevel = [&] { EndOfLevelSequence(g); };
    LoadBestScores(g, ini);  // no settings attached: nothing is saved before the unload
    PlayDailyBoard(g, ini, {2026, 12, 21});
    FinishLevel(g, screen, 150, std::nullopt);
    EXPECT_FALSE(IniExists());
    StoreGameSettings(g, ini);
    EXPECT_EQ(ini.GetIniInt("Daily", "2026-12-21", 0, g.iniFile, false), 150);
}

TEST_F(shared_boards, daily_keeps_31_days_and_every_other_line) {
    // Around the entries: comments, blank lines, other sections, a name that is no date and a
    // line without its line end at the very end.
    const std::string before =
        "; kept as it is\r\n"
        "[General]\r\nLastLevel=4\r\n\r\n"
        "[Daily]\r\n"
        "2026-11-20=90\r\n"    // 31 days before: goes
        "note=mine\r\n"
        "2026-11-21=95\r\n"    // 30 days before: stays
        "2025-12-21=300\r\n"   // a year before: goes
        "2026-12-21=400\r\n"   // a higher best another copy stored: stays
        "2027-01-05=10\r\n"    // a clock set ahead once: stays
        "\r\n[Scores]\r\nL1=12\r\n"
        "[Tail]\r\nlast=1";
    WriteIni(before);
    SaveDailyBest(ini, g.iniFile, {2026, 12, 21}, 287);
    const std::string expected =
        "; kept as it is\r\n"
        "[General]\r\nLastLevel=4\r\n\r\n"
        "[Daily]\r\n"
        "note=mine\r\n"
        "2026-11-21=95\r\n"
        "2026-12-21=400\r\n"
        "2027-01-05=10\r\n"
        "\r\n[Scores]\r\nL1=12\r\n"
        "[Tail]\r\nlast=1";
    EXPECT_EQ(ReadIni(), expected);
    EXPECT_TRUE(screen.messages.empty());

    // A new date's entry joins the section; 31 days on, the older ones go, and 30 days on stays.
    SaveDailyBest(ini, g.iniFile, {2026, 12, 22}, 77);
    EXPECT_EQ(StoredDailyBest(ini, g.iniFile, {2026, 12, 22}), 77);
    SaveDailyBest(ini, g.iniFile, {2027, 1, 21}, 5);
    const std::string names = ini.GetIniStr("Daily", "(NULL)", "", g.iniFile, false);
    EXPECT_EQ(names, std::string("note\0" "2027-01-05\0" "2026-12-22\0" "2027-01-21\0", 38));
    EXPECT_EQ(ini.GetIniInt("Scores", "L1", 0, g.iniFile, false), 12);
}

TEST_F(shared_boards, day_numbers_count_days) {
    struct Row {
        CalendarDate date;
        int32_t day;
    };
    for (const Row& r : {Row{{1970, 1, 1}, 0}, Row{{1970, 3, 1}, 59}, Row{{2000, 3, 1}, 11017},
                         Row{{1969, 12, 31}, -1}, Row{{2026, 12, 21}, 20808}}) {
        EXPECT_EQ(DayNumber(r.date), r.day) << DateText(r.date);
    }
    EXPECT_EQ(DayNumber({2025, 1, 1}) - DayNumber({2024, 1, 1}), 366);
}

}  // namespace
}  // namespace tumbix::testing
