// SPDX-License-Identifier: MIT
// The engine's screen and the settings module's notifier served by the web page: each request
// goes to the page's JavaScript; a dialog opens there under a number, and the page gives its
// answer later under that number (tumbix_answer).
#pragma once

#include <vector>

#include "board/screen.h"
#include "settings/notifier.h"

namespace tumbix::web {

class WebMain;

class WebScreen final : public Screen, public Notifier {
public:
    explicit WebScreen(WebMain& form) : form_(form) {}

    // The page's answer to the dialog it opened under `id`: a number (a button), or for the
    // clipboard and the board code's field a text, null for none. An id the game no longer
    // waits for (answered already, from a game that has gone, or after the end) does nothing.
    void TakeAnswer(int id, int value, const char* text);
    // After Quit or a fatal error: the program has ended, so nothing more reaches the page.
    bool ended() const { return ended_; }

    void ShowTile(int16_t cellIndex, TileCode code) override;
    void HideThing() override;
    void ShowThing() override;
    void PlaceThing(int16_t cellIndex) override;
    void ShowBoardCursor(int16_t cellIndex, bool shown) override;
    void SetColourSafe(bool on) override;
    void LevelStarted() override;
    void ShowHint(const std::string& text) override;

    void SetLabel(Label label, const std::string& text) override;
    void AddListLine(const std::string& text) override;
    void ReplaceListLine(int16_t row, const std::string& text) override;
    void SelectListLine(int16_t row) override;

    void PlaySound(Sound sound) override;
    void SetSoundCheck(bool on) override;
    void SetWalkTimer(int16_t intervalMs, bool enabled) override;

    void ShowEndOfLevelDialog(const EndOfLevelReport& report,
                              Answer<std::optional<std::string>> answer) override;
    void ShowJumpDialog(int16_t curLevel, Answer<std::optional<int16_t>> answer) override;
    void CloseMainWindow() override;
    void SettingsSaved(const std::string& file) override;

    void CopyText(const std::string& text) override;
    void ClipboardText(Answer<std::string> answer) override;
    void AskBoardCode(const std::string& proposed, Answer<std::optional<std::string>> answer) override;

    // The settings module's messages hold the game's dialog open until OK, as the desktop's do.
    void ShowMessage(const std::string& text) override;
    void ShowMessage(const std::string& text, Answer<> closed) override;
    void AskYesNo(const std::string& text, Answer<bool> answer) override;
    void EndProgramNow() override;

private:
    // A dialog the page has open, under its number, and the game's call for its answer: one of
    // these, by the kind of dialog.
    struct Pending {
        int id = 0;
        Answer<std::optional<std::string>> endOfLevel;
        Answer<std::optional<int16_t>> jump;
        Answer<std::string> clipboard;
        Answer<std::optional<std::string>> boardCode;
        Answer<> closed;
        Answer<bool> yesNo;
    };
    // The number the page's dialog is opened under, for its answer.
    int Expect(Pending pending);

    WebMain& form_;
    std::vector<Pending> pending_;
    bool ended_ = false;
};

}  // namespace tumbix::web
