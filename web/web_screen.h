// SPDX-License-Identifier: MIT
// The engine's screen and the settings module's notifier served by the web page: each request
// goes to the page's JavaScript, and the dialogs wait for the player's button there.
#pragma once

#include "board/screen.h"
#include "settings/notifier.h"

namespace tumbix::web {

class WebMain;

class WebScreen final : public Screen, public Notifier {
public:
    explicit WebScreen(WebMain& form) : form_(form) {}

    // While the page is being hidden or closed nothing can wait for a button: a message is then
    // put on the page and the writes go on.
    void SetWaitForAnswers(bool wait) { waitForAnswers_ = wait; }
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

    std::optional<std::string> ShowEndOfLevelDialog(const EndOfLevelReport& report) override;
    std::optional<int16_t> ShowJumpDialog(int16_t curLevel) override;
    void CloseMainWindow() override;

    void CopyText(const std::string& text) override;
    std::string ClipboardText() override;
    std::optional<std::string> AskBoardCode(const std::string& proposed) override;

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void EndProgramNow() override;

private:
    WebMain& form_;
    bool waitForAnswers_ = true;
    bool ended_ = false;
};

}  // namespace tumbix::web
