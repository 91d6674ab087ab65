// SPDX-License-Identifier: MIT
// Board codes and today's board as the menus and the start options use them.
#include "levels/shared_boards.h"

#include "board/board_code.h"
#include "levels/best_scores.h"
#include "levels/daily_scores.h"
#include "levels/level_control.h"

namespace tumbix {

std::string CurrentBoardCode(const Game& g) {
    return BoardCode(g.CurLevel, g.StartBoard).value_or("");
}

void mnuCopyBoardCode_Click(Game& g) {
    const std::string code = CurrentBoardCode(g);
    if (!code.empty()) g.screen.CopyText(code);
}

std::optional<std::string> PlayBoardCode(Game& g, std::string_view code) {
    const LevelBoard decoded = DecodeBoardCode(code);
    if (!decoded) return decoded.error;
    StartLevelOnBoard(g, decoded.level, decoded.board, BoardOrigin::Code);
    return std::nullopt;
}

void mnuPlayBoardCode_Click(Game& g) {
    const std::string clipboard = g.screen.ClipboardText();
    const std::optional<std::string> answer =
        g.screen.AskBoardCode(LooksLikeBoardCode(clipboard) ? clipboard : "");
    if (!answer) return;
    if (const std::optional<std::string> refused = PlayBoardCode(g, *answer)) {
        g.screen.ShowMessage(*refused);
    }
}

void PlayTodaysBoard(Game& g, Z_INI& ini, CalendarDate date) {
    const DailyBoard daily = DrawDailyBoard(date);
    g.DailyDate = date;
    g.DailyBest = StoredDailyBest(ini, g.IniFile, date);
    StartLevelOnBoard(g, daily.level, daily.board, BoardOrigin::Daily);
}

void mnuTodaysBoard_Click(Game& g, Z_INI& ini) { PlayTodaysBoard(g, ini, LocalDateToday()); }

EndOfLevelReport DailyEndOfLevelReport(Game& g) {
    EndOfLevelReport report;
    const std::string date = DateText(g.DailyDate);
    report.caption = "End of Level " + NumText(g.CurLevel) + ", Today's Board " + date;
    report.scoreThisLevel = NumText(g.Score);
    report.ratingForLevel = RatingName(g.Score);
    report.nextLevelEnabled = g.CurLevel != LevelCount;
    if (g.Score > g.DailyBest) {
        report.comment = "You beat your previous score for today's board (" + NumText(g.DailyBest) + ")!";
        g.DailyBest = g.Score;
        g.DailyBestToSave = true;
    } else {
        report.comment =
            "You did not beat your previous score for today's board (" + NumText(g.DailyBest) + ")";
    }
    report.ratingForAll = OverallRating(g);
    g.screen.SetLabel(Label::Rating, report.ratingForAll);
    return report;
}

}  // namespace tumbix
