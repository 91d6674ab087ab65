// SPDX-License-Identifier: MIT
// A screen that shows and plays nothing and only notes that a level ended, for games played
// where nobody watches: the solver's own, and the benchmarks'.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "board/screen.h"

namespace tumbix {

class QuietScreen final : public Screen {
public:
    bool ended = false;
    void ShowTile(int16_t, int16_t, int16_t) override {}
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
    void PlaySound(int16_t) override {}
    void SetSoundCheck(bool) override {}
    void SetWalkTimer(int16_t, bool) override {}
    void RunEndOfLevel() override { ended = true; }
    std::optional<std::string> ShowEndOfLevelDialog(const EndOfLevelReport&) override { return {}; }
    std::optional<int16_t> ShowJumpDialog(int16_t) override { return {}; }
    void CloseMainWindow() override {}
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void TrappedError(const std::string& tag, const std::string& text, bool) override {
        // Only a broken rule reports one here: no player can see it, so it is thrown.
        throw std::logic_error("trapped error " + tag + " " + text);
    }
};

}  // namespace tumbix
