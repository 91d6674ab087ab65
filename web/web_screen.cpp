// SPDX-License-Identifier: MIT
// Each engine request handed to the page (web/site/page.js, Module.page). The dialogs and message
// boxes are asynchronous on a page; ASYNCIFY suspends the C++ call until the player's button
// answers, so the engine gets its answer on return as it does from a modal window.
#include "web/web_screen.h"

#include <emscripten.h>

#include <optional>
#include <string>

#include "assets/tile_sheet.h"
#include "board/board.h"
#include "board/describe.h"
#include "levels/level_control.h"
#include "settings/z_always.h"
#include "web/web_main.h"

namespace tumbix::web {
namespace {

// clang-format off
EM_JS(void, JsShowTile, (int cell, int clipX, int clipY), {
    Module.page.showTile(cell, clipX, clipY);
});
EM_JS(void, JsThingShown, (int shown), { Module.page.thingShown(!!shown); });
EM_JS(void, JsPlaceThing, (int cell), { Module.page.placeThing(cell); });
EM_JS(void, JsShowBoardCursor, (int cell, int shown), {
    Module.page.showBoardCursor(cell, !!shown);
});
EM_JS(void, JsLevelStarted, (), { Module.page.levelStarted(); });
EM_JS(void, JsShowHint, (int cell, const char* text), { Module.page.showHint(cell, UTF8ToString(text)); });
EM_JS(void, JsSetLabel, (int which, const char* text, const char* words), {
    Module.page.setLabel(which, UTF8ToString(text), UTF8ToString(words));
});
EM_JS(void, JsAddListLine, (const char* text), { Module.page.addListLine(UTF8ToString(text)); });
EM_JS(void, JsReplaceListLine, (int row, const char* text), {
    Module.page.replaceListLine(row, UTF8ToString(text));
});
EM_JS(void, JsSelectListLine, (int row), { Module.page.selectListLine(row); });
EM_JS(void, JsPlaySound, (int n), { Module.page.playSound(n); });
EM_JS(void, JsSetSoundCheck, (int on), { Module.page.setSoundCheck(!!on); });
EM_JS(void, JsSetColourSafe, (int on), { Module.page.setColourSafe(!!on); });
EM_JS(void, JsSetWalkTimer, (int interval, int enabled), {
    Module.page.setWalkTimer(interval, !!enabled);
});
EM_JS(void, JsPostMessage, (const char* text), { Module.page.postMessage(UTF8ToString(text)); });
EM_JS(void, JsEndProgram, (), { Module.page.endProgram(); });

// 0 closed by the frame, else 1 AGAIN, 2 NEXT, 3 JUMP, 4 QUIT.
EM_ASYNC_JS(int, JsEndOfLevelDialog, (const char* caption, const char* score, const char* rating,
                                      const char* comment, const char* ratingAll, int nextEnabled,
                                      const char* par), {
    return await Module.page.endOfLevelDialog({
        caption: UTF8ToString(caption), scoreThisLevel: UTF8ToString(score),
        ratingForLevel: UTF8ToString(rating), comment: UTF8ToString(comment),
        ratingForAll: UTF8ToString(ratingAll), nextLevelEnabled: !!nextEnabled,
        par: UTF8ToString(par)});
});
// -1 closed by the frame, 0 Cancel, else the level picked.
EM_ASYNC_JS(int, JsJumpDialog, (const char* nowText, int curLevel), {
    return await Module.page.jumpDialog(UTF8ToString(nowText), curLevel);
});
EM_ASYNC_JS(int, JsMessageBox, (const char* text), {
    await Module.page.messageBox(UTF8ToString(text));
    return 0;
});
EM_ASYNC_JS(int, JsAskYesNo, (const char* text), {
    return (await Module.page.askYesNo(UTF8ToString(text))) ? 1 : 0;
});
EM_JS(void, JsCopyText, (const char* text), { Module.page.copyText(UTF8ToString(text)); });
// The clipboard's text when the page may read it without asking, "" otherwise, put in
// `buffer` (cut to `size` - 1 bytes); its length is returned.
EM_ASYNC_JS(int, JsClipboardText, (char* buffer, int size), {
    const text = await Module.page.clipboardText();
    return stringToUTF8(text || "", buffer, size);
});
// The Play Board Code dialog: the field's text in `buffer` for OK; -1 for Cancel, Escape or the
// frame.
EM_ASYNC_JS(int, JsBoardCodeDialog, (const char* proposed, char* buffer, int size), {
    const text = await Module.page.boardCodeDialog(UTF8ToString(proposed));
    if (text === null || text === undefined) return -1;
    return stringToUTF8(text, buffer, size);
});
// clang-format on

// Room for any code with blanks around it; a longer text is cut and then refused for its length.
constexpr int TextRoom = 256;

constexpr const char* EndWords[] = {"AGAIN", "NEXT", "JUMP", "QUIT"};

}  // namespace

void WebScreen::ShowTile(int16_t cellIndex, TileCode code) {
    if (ended_ || cellIndex < 0 || cellIndex >= CellCount || !IsTileCode(code)) return;
    const PixelPoint clip = SheetCellOrigin(code);
    JsShowTile(cellIndex, clip.x, clip.y);
}

void WebScreen::LevelStarted() {
    if (ended_) return;
    form_.StartPar();  // the page runs it in slices between frames
    JsLevelStarted();
}

void WebScreen::ShowHint(const std::string& text) {
    const Game& g = form_.game();
    if (!ended_) JsShowHint(CellIndex(g.cursor.col, g.cursor.row), text.c_str());
}

void WebScreen::HideThing() {
    if (!ended_) JsThingShown(0);
}

void WebScreen::ShowThing() {
    if (!ended_) JsThingShown(1);
}

void WebScreen::PlaceThing(int16_t cellIndex) {
    if (!ended_ && cellIndex >= 0 && cellIndex < CellCount) JsPlaceThing(cellIndex);
}

void WebScreen::ShowBoardCursor(int16_t cellIndex, bool shown) {
    if (!ended_ && cellIndex >= 0 && cellIndex < CellCount) JsShowBoardCursor(cellIndex, shown);
}

void WebScreen::SetColourSafe(bool on) {
    if (!ended_) JsSetColourSafe(on);
}

void WebScreen::SetLabel(Label label, const std::string& text) {
    // With the words a screen reader hears, "Score 117".
    if (!ended_)
        JsSetLabel(static_cast<int>(label), text.c_str(), DescribeLabel(label, text).c_str());
}

void WebScreen::AddListLine(const std::string& text) {
    if (!ended_) JsAddListLine(text.c_str());
}

void WebScreen::ReplaceListLine(int16_t row, const std::string& text) {
    if (!ended_) JsReplaceListLine(row, text.c_str());
}

void WebScreen::SelectListLine(int16_t row) {
    if (!ended_) JsSelectListLine(row);
}

void WebScreen::PlaySound(Sound sound) {
    if (!ended_) JsPlaySound(static_cast<int>(sound));
}

void WebScreen::SetSoundCheck(bool on) {
    if (!ended_) JsSetSoundCheck(on);
}

void WebScreen::SetWalkTimer(int16_t intervalMs, bool enabled) {
    if (!ended_) JsSetWalkTimer(intervalMs, enabled);
}

std::optional<std::string> WebScreen::ShowEndOfLevelDialog(const EndOfLevelReport& report) {
    if (ended_) return std::nullopt;
    const int answer = JsEndOfLevelDialog(report.caption.c_str(), report.scoreThisLevel.c_str(),
                                          report.ratingForLevel.c_str(), report.comment.c_str(),
                                          report.ratingForAll.c_str(), report.nextLevelEnabled,
                                          report.par.c_str());
    if (answer < 1 || answer > 4) return std::nullopt;
    return EndWords[answer - 1];
}

std::optional<int16_t> WebScreen::ShowJumpDialog(int16_t curLevel) {
    if (ended_) return std::nullopt;
    const int answer = JsJumpDialog(JumpDialogNowText(curLevel).c_str(), curLevel);
    if (answer < 0 || answer > LevelCount) return std::nullopt;
    return static_cast<int16_t>(answer);
}

void WebScreen::CloseMainWindow() { form_.UnloadAndEnd(); }

void WebScreen::CopyText(const std::string& text) {
    if (!ended_) JsCopyText(text.c_str());
}

std::string WebScreen::ClipboardText() {
    if (ended_ || !waitForAnswers_) return "";
    char buffer[TextRoom] = {};
    JsClipboardText(buffer, TextRoom);
    return buffer;
}

std::optional<std::string> WebScreen::AskBoardCode(const std::string& proposed) {
    if (ended_ || !waitForAnswers_) return std::nullopt;
    char buffer[TextRoom] = {};
    if (JsBoardCodeDialog(proposed.c_str(), buffer, TextRoom) < 0) return std::nullopt;
    return std::string(buffer);
}

void WebScreen::ShowMessage(const std::string& text) {
    if (ended_) return;
    if (waitForAnswers_) {
        JsMessageBox(text.c_str());
    } else {
        JsPostMessage(text.c_str());
    }
}

bool WebScreen::AskYesNo(const std::string& text) {
    // Without a player to answer, the default button (No) stands.
    if (ended_ || !waitForAnswers_) return false;
    return JsAskYesNo(text.c_str()) != 0;
}

void WebScreen::EndProgramNow() {
    if (ended_) return;
    ended_ = true;
    JsEndProgram();
}

}  // namespace tumbix::web
