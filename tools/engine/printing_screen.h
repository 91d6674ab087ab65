// The engine tool's screen: draws nothing, and prints what a script can observe (sounds, the end
// of a level, messages) as one line each.
#pragma once

#include <functional>
#include <ostream>

#include "board/screen.h"

namespace tumbix::engine {

class PrintingScreen final : public Screen {
public:
    PrintingScreen(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    // Run after the "end-of-level" line; the level flow of a later mode hooks in here.
    std::function<void()> onEndOfLevel;

    void ShowTile(int16_t cellIndex, int16_t clipX, int16_t clipY) override;
    void HideThing() override {}
    void ShowThing() override {}
    void PlaceThing(int16_t cellIndex) override;

    void SetLabel(Label label, const std::string& text) override;
    void AddListLine(const std::string& text) override;
    void ReplaceListLine(int16_t row, const std::string& text) override;
    void SelectListLine(int16_t row) override;

    void PlaySound(int16_t n) override;
    void SetSoundCheck(bool on) override;
    void SetWalkTimer(int16_t intervalMs, bool enabled) override;

    void RunEndOfLevel() override;
    std::optional<std::string> ShowEndOfLevelDialog(const EndOfLevelReport& report) override;
    std::optional<int16_t> ShowJumpDialog(int16_t curLevel) override;
    void CloseMainWindow() override;

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    void TrappedError(const std::string& tag, const std::string& text, bool fatal) override;

private:
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tumbix::engine
