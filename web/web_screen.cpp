// SPDX-License-Identifier: MIT
// Each engine request handed to the page (web/site/page.js, Module.page). The dialogs and message
// boxes are asynchronous on a page: each opens under a number, and the player's button comes
// back under it (tumbix_answer), which hands the answer to the game.
#include "web/web_screen.h"

#include <emscripten.h>

#include <optional>
#include <string>

#include "assets/tile_sheet.h"
#include "board/board.h"
#include "board/describe.h"
#include "levels/level_control.h"
#include "settings/z_always.h"
#include "web/web_settings.h"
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
EM_JS(void, JsEndProgram, (), { Module.page.endProgram(); });
// The whole settings file after a save, copied out of the module's memory for the browser's storage.
EM_JS(void, JsSettingsSaved, (const char* bytes, int size), {
    Module.page.settingsSaved(HEAPU8.slice(bytes, bytes + size));
});

// Each dialog opens under its number; the page answers with tumbix_answer(id, value) or, for a
// text, tumbix_answer_text(id, text).
// The end-of-level dialog: 0 closed by the frame, else 1 AGAIN, 2 NEXT, 3 JUMP, 4 QUIT.
EM_JS(void, JsEndOfLevelDialog, (int id, const char* caption, const char* score, const char* rating,
                                 const char* comment, const char* ratingAll, int nextEnabled,
                                 const char* par), {
    Module.page.endOfLevelDialog(id, {
        caption: UTF8ToString(caption), scoreThisLevel: UTF8ToString(score),
        ratingForLevel: UTF8ToString(rating), comment: UTF8ToString(comment),
        ratingForAll: UTF8ToString(ratingAll), nextLevelEnabled: !!nextEnabled,
        par: UTF8ToString(par)});
});
// The jump dialog: -1 closed by the frame, 0 Cancel, else the level picked.
EM_JS(void, JsJumpDialog, (int id, const char* nowText, int curLevel), {
    Module.page.jumpDialog(id, UTF8ToString(nowText), curLevel);
});
// 0 once closed.
EM_JS(void, JsMessageBox, (int id, const char* text), {
    Module.page.messageBox(id, UTF8ToString(text));
});
// 1 Yes, 0 No.
EM_JS(void, JsAskYesNo, (int id, const char* text), { Module.page.askYesNo(id, UTF8ToString(text)); });
EM_JS(void, JsCopyText, (const char* text), { Module.page.copyText(UTF8ToString(text)); });
// The clipboard's text when the page may read it without asking, "" otherwise.
EM_JS(void, JsClipboardText, (int id), { Module.page.clipboardText(id); });
// The Play Board Code dialog: the field's text for OK; null for Cancel, Escape or the frame.
EM_JS(void, JsBoardCodeDialog, (int id, const char* proposed), {
    Module.page.boardCodeDialog(id, UTF8ToString(proposed));
});
// clang-format on

// Numbers of the dialogs opened, over every game of this page, so that an answer meant for a
// game that has been replaced (a settings file loaded) finds nothing.
int lastDialogId = 0;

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

int WebScreen::Expect(Pending pending) {
    pending.id = ++lastDialogId;
    pending_.push_back(std::move(pending));
    return pending_.back().id;
}

void WebScreen::TakeAnswer(int id, int value, const char* text) {
    if (ended_) return;
    auto found = pending_.begin();
    while (found != pending_.end() && found->id != id) ++found;
    if (found == pending_.end()) return;
    // Out of the table first: the answer may open the next dialog (Jump after the end of a level).
    const Pending p = std::move(*found);
    pending_.erase(found);
    if (p.endOfLevel) {
        if (value >= 1 && value <= 4) {
            p.endOfLevel(std::string(EndWords[value - 1]));
        } else {
            p.endOfLevel(std::nullopt);
        }
    } else if (p.jump) {
        if (value >= 0 && value <= LevelCount) {
            p.jump(static_cast<int16_t>(value));
        } else {
            p.jump(std::nullopt);
        }
    } else if (p.clipboard) {
        p.clipboard(text ? text : "");
    } else if (p.boardCode) {
        if (text) {
            p.boardCode(std::string(text));
        } else {
            p.boardCode(std::nullopt);
        }
    } else if (p.closed) {
        p.closed();
    } else if (p.yesNo) {
        p.yesNo(value != 0);
    }
}

// After the end nothing reaches the page, and nothing is asked: the game asks for no more.
void WebScreen::ShowEndOfLevelDialog(const EndOfLevelReport& report,
                                     Answer<std::optional<std::string>> answer) {
    if (ended_) return;
    Pending p;
    p.endOfLevel = std::move(answer);
    JsEndOfLevelDialog(Expect(std::move(p)), report.caption.c_str(), report.scoreThisLevel.c_str(),
                       report.ratingForLevel.c_str(), report.comment.c_str(),
                       report.ratingForAll.c_str(), report.nextLevelEnabled, report.par.c_str());
}

void WebScreen::ShowJumpDialog(int16_t curLevel, Answer<std::optional<int16_t>> answer) {
    if (ended_) return;
    Pending p;
    p.jump = std::move(answer);
    JsJumpDialog(Expect(std::move(p)), JumpDialogNowText(curLevel).c_str(), curLevel);
}

void WebScreen::CloseMainWindow() { form_.UnloadAndEnd(); }

void WebScreen::CopyText(const std::string& text) {
    if (!ended_) JsCopyText(text.c_str());
}

void WebScreen::ClipboardText(Answer<std::string> answer) {
    if (ended_) return;
    Pending p;
    p.clipboard = std::move(answer);
    JsClipboardText(Expect(std::move(p)));
}

void WebScreen::AskBoardCode(const std::string& proposed, Answer<std::optional<std::string>> answer) {
    if (ended_) return;
    Pending p;
    p.boardCode = std::move(answer);
    JsBoardCodeDialog(Expect(std::move(p)), proposed.c_str());
}

void WebScreen::ShowMessage(const std::string& text) {
    ShowMessage(text, WhenAnswered<>(form_.game(), [](Game&) {}));
}

void WebScreen::ShowMessage(const std::string& text, Answer<> closed) {
    if (ended_) return;
    Pending p;
    p.closed = std::move(closed);
    JsMessageBox(Expect(std::move(p)), text.c_str());
}

void WebScreen::AskYesNo(const std::string& text, Answer<bool> answer) {
    if (ended_) return;
    Pending p;
    p.yesNo = std::move(answer);
    JsAskYesNo(Expect(std::move(p)), text.c_str());
}

void WebScreen::SettingsSaved(const std::string& file) {
    if (file != SettingsFile) return;
    if (const std::string* bytes = SettingsBytes()) {
        JsSettingsSaved(bytes->data(), static_cast<int>(bytes->size()));
    }
}

void WebScreen::EndProgramNow() {
    if (ended_) return;
    ended_ = true;
    pending_.clear();
    JsEndProgram();
}

}  // namespace tumbix::web
