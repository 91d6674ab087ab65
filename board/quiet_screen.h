// SPDX-License-Identifier: MIT
// A screen that shows and plays nothing and answers every dialog as closed by its frame: for a
// game with no front end at all (the solver's trials, the benchmarks). Override what you watch.
#pragma once

#include "screen.h"

namespace tumbix {

class QuietScreen : public Screen {
public:
    void ShowTile(int16_t, TileCode) override {}
    void HideThing() override {}
    void ShowThing() override {}
    void PlaceThing(int16_t) override {}
    void ShowBoardCursor(int16_t, bool) override {}
    void SetColourSafe(bool) override {}
    void LevelStarted() override {}
    void SetLabel(Label, const std::string&) override {}
    void AddListLine(const std::string&) override {}
    void ReplaceListLine(int16_t, const std::string&) override {}
    void SelectListLine(int16_t) override {}
    void PlaySound(Sound) override {}
    void SetSoundCheck(bool) override {}
    void SetWalkTimer(int16_t, bool) override {}
    void ShowEndOfLevelDialog(const EndOfLevelReport&,
                              Answer<std::optional<std::string>> answer) override {
        answer(std::nullopt);
    }
    void ShowJumpDialog(int16_t, Answer<std::optional<int16_t>> answer) override {
        answer(std::nullopt);
    }
    void ShowMessage(const std::string&, Answer<> closed) override { closed(); }
    void AskYesNo(const std::string&, Answer<bool> answer) override { answer(false); }
    void CloseMainWindow() override {}
    void EndProgramNow() override {}
};

}  // namespace tumbix
