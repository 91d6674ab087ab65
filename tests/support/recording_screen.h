// SPDX-License-Identifier: MIT
// A screen for tests: records every request as a line of text and answers the dialogs from
// scripted queues. Also the Notifier of the settings module.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/random.h"
#include "board/screen.h"
#include "settings/notifier.h"

namespace tumbix::testing {

class RecordingScreen : public Screen, public Notifier {
public:
    std::vector<std::string> log;  // every request, in order
    std::vector<int> sounds;       // PlaySound requests only
    std::vector<std::string> labels[3];
    std::vector<std::string> listLines;  // the list as the screen shows it
    int selectedLine = -1;
    int walkInterval = 0;
    bool walkEnabled = false;
    bool thingVisible = true;
    int thingCell = -1;
    bool soundCheck = false;
    int cursorCell = -1;
    bool cursorShown = false;
    bool colourSafe = false;
    bool closed = false;   // CloseMainWindow was asked for
    bool ended = false;    // EndProgramNow was asked for
    std::vector<std::string> messages;

    // Answers: an empty optional stands for a close by the frame.
    std::deque<std::optional<std::string>> endChoices;
    std::deque<std::optional<int16_t>> jumpAnswers;
    std::deque<bool> yesNoAnswers;
    std::vector<EndOfLevelReport> reports;
    std::string clipboard;                            // what CopyText put there, or a test did
    std::deque<std::optional<std::string>> codeAnswers;  // the Play Board Code dialog's fields
    std::vector<std::string> codesProposed;           // what that dialog was opened with

    // Set, each dialog keeps its answer call here rather than answering from the queues at
    // once, and a test answers it later, as the page does.
    bool holdAnswers = false;
    std::vector<Answer<std::optional<std::string>>> heldEndChoices;
    std::vector<Answer<std::optional<int16_t>>> heldJumpAnswers;
    std::vector<Answer<bool>> heldYesNoAnswers;
    std::vector<Answer<>> heldMessages;
    std::vector<Answer<std::string>> heldClipboards;
    std::vector<Answer<std::optional<std::string>>> heldCodeAnswers;

    // What LevelEnding does besides recording: a board test's stand-in for the level flow.
    std::function<void()> onEndOfLevel;
    // What CloseMainWindow does besides recording (the unload of a test).
    std::function<void()> onClose;

    void ShowTile(int16_t cellIndex, TileCode code) override {
        log.push_back("tile " + std::to_string(cellIndex) + " " + code);
    }
    void HideThing() override { thingVisible = false; log.push_back("hide-thing"); }
    void ShowThing() override { thingVisible = true; log.push_back("show-thing"); }
    void PlaceThing(int16_t cellIndex) override {
        thingCell = cellIndex;
        log.push_back("place-thing " + std::to_string(cellIndex));
    }
    void ShowBoardCursor(int16_t cellIndex, bool shown) override {
        cursorCell = cellIndex;
        cursorShown = shown;
        log.push_back("cursor " + std::to_string(cellIndex) + " " + (shown ? "1" : "0"));
    }
    void SetColourSafe(bool on) override {
        colourSafe = on;
        log.push_back(std::string("colour-safe ") + (on ? "1" : "0"));
    }
    void LevelStarted() override { log.push_back("level-started"); }
    std::vector<std::string> hints;
    void ShowHint(const std::string& text) override {
        hints.push_back(text);
        log.push_back("hint " + text);
    }
    void SetLabel(Label label, const std::string& text) override {
        labels[static_cast<int>(label)].push_back(text);
        log.push_back("label " + std::to_string(static_cast<int>(label)) + " " + text);
    }
    void AddListLine(const std::string& text) override {
        listLines.push_back(text);
        log.push_back("list-add " + text);
    }
    void ReplaceListLine(int16_t row, const std::string& text) override {
        if (row >= 0 && row < static_cast<int>(listLines.size())) listLines[row] = text;
        log.push_back("list-replace " + std::to_string(row) + " " + text);
    }
    void SelectListLine(int16_t row) override {
        selectedLine = row;
        log.push_back("list-select " + std::to_string(row));
    }
    void PlaySound(Sound sound) override {
        const int n = static_cast<int>(sound);
        sounds.push_back(n);
        log.push_back("sound " + std::to_string(n));
    }
    void SetSoundCheck(bool on) override {
        soundCheck = on;
        log.push_back(std::string("sound-check ") + (on ? "1" : "0"));
    }
    void SetWalkTimer(int16_t intervalMs, bool enabled) override {
        walkInterval = intervalMs;
        walkEnabled = enabled;
        log.push_back("timer " + std::to_string(intervalMs) + " " + (enabled ? "1" : "0"));
    }
    void LevelEnding(int16_t, int16_t) override {
        log.push_back("end-of-level");
        if (onEndOfLevel) onEndOfLevel();
    }
    void ShowEndOfLevelDialog(const EndOfLevelReport& report,
                              Answer<std::optional<std::string>> answer) override {
        reports.push_back(report);
        log.push_back("eog-dialog " + report.caption);
        Reply(endChoices, heldEndChoices, std::optional<std::string>(), std::move(answer));
    }
    void ShowJumpDialog(int16_t curLevel, Answer<std::optional<int16_t>> answer) override {
        log.push_back("jump-dialog " + std::to_string(curLevel));
        Reply(jumpAnswers, heldJumpAnswers, std::optional<int16_t>(), std::move(answer));
    }
    void CloseMainWindow() override {
        closed = true;
        log.push_back("close-main-window");
        if (onClose) onClose();
    }
    void CopyText(const std::string& text) override {
        clipboard = text;
        log.push_back("copy " + text);
    }
    void ClipboardText(Answer<std::string> answer) override {
        if (holdAnswers) {
            heldClipboards.push_back(std::move(answer));
        } else {
            answer(clipboard);
        }
    }
    void AskBoardCode(const std::string& proposed, Answer<std::optional<std::string>> answer) override {
        codesProposed.push_back(proposed);
        log.push_back("code-dialog " + proposed);
        Reply(codeAnswers, heldCodeAnswers, std::optional<std::string>(), std::move(answer));
    }
    // The settings module's messages.
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        log.push_back("message " + text);
    }
    void ShowMessage(const std::string& text, Answer<> closed) override {
        ShowMessage(text);
        if (holdAnswers) {
            heldMessages.push_back(std::move(closed));
        } else {
            closed();
        }
    }
    void AskYesNo(const std::string& text, Answer<bool> answer) override {
        log.push_back("question " + text);
        Reply(yesNoAnswers, heldYesNoAnswers, false, std::move(answer));
    }
    void EndProgramNow() override {
        ended = true;
        log.push_back("end-program");
    }

private:
    // The next scripted answer (`none` when the script has no more), or the call kept for later.
    template <typename T>
    void Reply(std::deque<T>& script, std::vector<Answer<T>>& held, T none, Answer<T> answer) {
        if (holdAnswers) {
            held.push_back(std::move(answer));
            return;
        }
        if (!script.empty()) {
            none = std::move(script.front());
            script.pop_front();
        }
        answer(std::move(none));
    }
};

// Draws scripted numbers, then repeats the last one; counts the re-seeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws = {}) : draws_(std::move(draws)) {}
    void ReseedFromClock() override { ++reseeds; }
    float Draw() override {
        ++drawsTaken;
        if (draws_.empty()) return 0.0f;
        if (next_ < draws_.size()) return draws_[next_++];
        return draws_.back();
    }
    int reseeds = 0;
    int drawsTaken = 0;

private:
    std::vector<float> draws_;
    size_t next_ = 0;
};

}  // namespace tumbix::testing
