// SPDX-License-Identifier: MIT
// The engine's screen and notifier served by the main window's widgets, timer and channels.
#pragma once

#include "board/screen.h"
#include "settings/notifier.h"

namespace tumbix::ui {

class frmMain;

class QtScreen final : public Screen, public Notifier {
public:
    explicit QtScreen(frmMain& form) : form_(form) {}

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

    // Each dialog answers once its window's own event loop has returned.
    void ShowEndOfLevelDialog(const EndOfLevelReport& report,
                              Answer<std::optional<std::string>> answer) override;
    void ShowJumpDialog(int16_t curLevel, Answer<std::optional<int16_t>> answer) override;
    void CloseMainWindow() override;

    void CopyText(const std::string& text) override;
    void ClipboardText(Answer<std::string> answer) override;
    void AskBoardCode(const std::string& proposed, Answer<std::optional<std::string>> answer) override;

    void ShowMessage(const std::string& text) override;
    void ShowMessage(const std::string& text, Answer<> closed) override;
    void AskYesNo(const std::string& text, Answer<bool> answer) override;
    void EndProgramNow() override;

    // The display has gone: no box can be shown any more, so messages go to standard error and a
    // question is answered No.
    void SetDisplayLost() { displayLost_ = true; }

private:
    frmMain& form_;
    bool displayLost_ = false;
};

}  // namespace tumbix::ui
