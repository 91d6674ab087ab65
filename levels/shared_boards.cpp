// SPDX-License-Identifier: MIT
// Board codes and today's board as the menus and the start options use them.
#include "levels/shared_boards.h"

#include "board/board_code.h"
#include "levels/best_scores.h"
#include "levels/daily_scores.h"
#include "levels/level_control.h"

namespace tumbix {

std::string CurrentBoardCode(const Game& g) {
    return BoardCode(g.curLevel, g.startBoard).value_or("");
}

void CopyBoardCode(Game& g) {
    const std::string code = CurrentBoardCode(g);
    if (!code.empty()) g.screen.CopyText(code);
}

std::optional<std::string> PlayBoardCode(Game& g, std::string_view code) {
    const LevelBoard decoded = DecodeBoardCode(code);
    if (!decoded) return decoded.error;
    StartLevelOnBoard(g, decoded.level, decoded.board, BoardOrigin::Code);
    return std::nullopt;
}

void AskForBoardCode(Game& g) {
    const std::string clipboard = g.screen.ClipboardText();
    const std::optional<std::string> answer = [&] {
        DialogOpen open(g);
        return g.screen.AskBoardCode(LooksLikeBoardCode(clipboard) ? clipboard : "");
    }();
    if (!answer) return;
    if (const std::optional<std::string> refused = PlayBoardCode(g, *answer)) {
        DialogOpen open(g);
        g.screen.ShowMessage(*refused);
    }
}

void PlayDailyBoard(Game& g, Z_INI& ini, CalendarDate date) {
    const DailyBoard daily = DrawDailyBoard(date);
    g.dailyDate = date;
    g.dailyBest = StoredDailyBest(ini, g.iniFile, date);
    StartLevelOnBoard(g, daily.level, daily.board, BoardOrigin::Daily);
}

void PlayTodaysBoard(Game& g, Z_INI& ini) { PlayDailyBoard(g, ini, LocalDateToday()); }

EndOfLevelReport RecordDailyLevelEnd(Game& g) {
    EndOfLevelReport report;
    const std::string date = DateText(g.dailyDate);
    report.caption = "End of Level " + NumText(g.curLevel) + ", Today's Board " + date;
    report.scoreThisLevel = NumText(g.score);
    report.ratingForLevel = RatingName(g.score);
    report.nextLevelEnabled = g.curLevel != LevelCount;
    if (g.score > g.dailyBest) {
        report.comment = "You beat your previous score for today's board (" + NumText(g.dailyBest) + ")!";
        g.dailyBest = g.score;
        g.dailyBestToSave = true;
    } else {
        report.comment =
            "You did not beat your previous score for today's board (" + NumText(g.dailyBest) + ")";
    }
    report.ratingForAll = OverallRating(g);
    g.screen.SetLabel(Label::Rating, report.ratingForAll);
    return report;
}

}  // namespace tumbix
