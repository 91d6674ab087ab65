// SPDX-License-Identifier: MIT
// Board codes and today's board as the menus and the start options use them.
#include "levels/shared_boards.h"

#include <algorithm>

#include "board/board_code.h"
#include "levels/best_scores.h"
#include "levels/daily_scores.h"
#include "levels/level_control.h"
#include "levels/par.h"
#include "text/words.h"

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

void PlayBoardCodeOrSay(Game& g, std::string_view code) {
    if (const std::optional<std::string> refused = PlayBoardCode(g, code)) {
        ShowMessageThen(g, *refused);
    }
}

void AskForBoardCode(Game& g) {
    // The clipboard is read before the dialog opens; a page may take a moment to answer, and
    // the main window waits for it as for the dialog.
    g.screen.ClipboardText(WhenAnswered<std::string>(g, [](Game& game, std::string clipboard) {
        game.screen.AskBoardCode(
            LooksLikeBoardCode(clipboard) ? clipboard : "",
            WhenAnswered<std::optional<std::string>>(
                game, [](Game& asked, std::optional<std::string> answer) {
                    if (answer) PlayBoardCodeOrSay(asked, *answer);
                }));
    }));
}

void PlayDailyBoard(Game& g, Z_INI& ini, CalendarDate date) {
    const DailyBoard daily = DrawDailyBoard(date);
    // A best of another date whose save failed gets one more try before its date is forgotten.
    if (g.dailyBestToSave && !(g.dailyDate == date)) {
        SaveDailyBest(ini, g.iniFile, g.dailyDate, g.dailyBest);
        g.dailyBestToSave = false;
    }
    g.dailyDate = date;
    g.dailyBest = StoredDailyBest(ini, g.iniFile, date);
    StartLevelOnBoard(g, daily.level, daily.board, BoardOrigin::Daily);
}

void PlayTodaysBoard(Game& g, Z_INI& ini) { PlayDailyBoard(g, ini, LocalDateToday()); }

EndOfLevelReport RecordDailyLevelEnd(Game& g) {
    EndOfLevelReport report;
    const std::string date = DateText(g.dailyDate);
    report.caption = Fill(Tr("Levels", "End of Level %1, Today's Board %2"), {NumText(g.curLevel), date});
    report.scoreThisLevel = NumText(g.score);
    report.ratingForLevel = RatingName(g.score);
    report.nextLevelEnabled = g.curLevel != LevelCount;
    // Another copy of the game may have stored a higher best for the date since this one read it.
    const int16_t best =
        g.ini ? std::max(g.dailyBest, StoredDailyBest(*g.ini, g.iniFile, g.dailyDate)) : g.dailyBest;
    if (g.score > best) {
        report.comment =
            Fill(Tr("Levels", "You beat your previous score for today's board (%1)!"), {NumText(best)});
        g.dailyBest = g.score;
        g.dailyBestToSave = true;
        // Saved at once, as a level's new best is; a failed save is tried again at the unload.
        if (g.ini && SaveDailyBest(*g.ini, g.iniFile, g.dailyDate, g.dailyBest)) {
            g.dailyBestToSave = false;
        }
    } else {
        g.dailyBest = best;
        report.comment = Fill(Tr("Levels", "You did not beat your previous score for today's board (%1)"),
                              {NumText(best)});
    }
    report.ratingForAll = OverallRating(g);
    g.screen.SetLabel(Label::Rating, report.ratingForAll);
    report.par = ParLine(g.par);
    return report;
}

}  // namespace tumbix
