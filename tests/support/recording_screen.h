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
    std::optional<std::string> ShowEndOfLevelDialog(const EndOfLevelReport& report) override {
        reports.push_back(report);
        log.push_back("eog-dialog " + report.caption);
        if (endChoices.empty()) return std::nullopt;
        auto answer = endChoices.front();
        endChoices.pop_front();
        return answer;
    }
    std::optional<int16_t> ShowJumpDialog(int16_t curLevel) override {
        log.push_back("jump-dialog " + std::to_string(curLevel));
        if (jumpAnswers.empty()) return std::nullopt;
        auto answer = jumpAnswers.front();
        jumpAnswers.pop_front();
        return answer;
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
    std::string ClipboardText() override { return clipboard; }
    std::optional<std::string> AskBoardCode(const std::string& proposed) override {
        codesProposed.push_back(proposed);
        log.push_back("code-dialog " + proposed);
        if (codeAnswers.empty()) return std::nullopt;
        auto answer = codeAnswers.front();
        codeAnswers.pop_front();
        return answer;
    }
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        log.push_back("message " + text);
    }
    bool AskYesNo(const std::string& text) override {
        log.push_back("question " + text);
        if (yesNoAnswers.empty()) return false;
        bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    void EndProgramNow() override {
        ended = true;
        log.push_back("end-program");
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
