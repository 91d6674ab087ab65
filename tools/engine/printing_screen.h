// SPDX-License-Identifier: MIT
// The engine tool's screen: draws nothing, prints what a script can observe (sounds, level starts,
// the end of a level, messages and questions) as one line each, and answers the dialogs from
// queues the script fills.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/game.h"
#include "board/screen.h"
#include "settings/notifier.h"

namespace tumbix::engine {

// Thrown to end a run at once, as the game ends the program: the Quit choice (status 0, the
// settings are stored) or a fatal trapped error (status 1, nothing is stored).
struct EndOfRun {
    int status;
    bool storeSettings;
};

class PrintingScreen final : public Screen, public Notifier {
public:
    explicit PrintingScreen(std::ostream& out) : out_(out) {}


    // Answers for the next dialogs, oldest first; nothing stands for a close by the frame.
    void QueueEndChoice(std::optional<std::string> word) { endChoices_.push_back(std::move(word)); }
    void QueueJumpAnswer(std::optional<int16_t> level) { jumpAnswers_.push_back(level); }
    // Whether a level start prints its "level N" line (the silent start of a run does not).
    void PrintLevelStarts(bool on) { printLevelStarts_ = on; }
    // The answer of the next yes/no question (No when none was given).
    void SetNextAnswer(bool yes) { nextAnswer_ = yes; }

    const std::vector<std::string>& listLines() const { return listLines_; }
    const std::string& ratingText() const { return ratingText_; }

    void ShowTile(int16_t cellIndex, TileCode code) override;
    void HideThing() override {}
    void ShowThing() override {}
    void PlaceThing(int16_t cellIndex) override;
    // Nothing a script can see: the tool has no keyboard and draws no pictures.
    void ShowBoardCursor(int16_t, bool) override {}
    void SetColourSafe(bool) override {}
    // The "level N" line of SetLabel already marks each start.
    void LevelStarted() override {}
    void LevelEnding(int16_t level, int16_t score) override;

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

    void ShowMessage(const std::string& text) override;
    void ShowMessage(const std::string& text, Answer<> closed) override;
    void AskYesNo(const std::string& text, Answer<bool> answer) override;
    void EndProgramNow() override;

private:
    std::ostream& out_;
    std::deque<std::optional<std::string>> endChoices_;
    std::deque<std::optional<int16_t>> jumpAnswers_;
    bool nextAnswer_ = false;
    bool printLevelStarts_ = true;
    std::vector<std::string> listLines_;
    std::string ratingText_;
};

}  // namespace tumbix::engine
