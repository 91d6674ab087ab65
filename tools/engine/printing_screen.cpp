// SPDX-License-Identifier: MIT
// The engine tool's screen: one printed line per observable request, nothing for the drawing,
// and the dialogs answered from the script's queues.
#include "printing_screen.h"

#include "settings/z_always.h"

namespace tumbix::engine {

namespace {

// A message is printed on one line: each line break of its text shows as "|".
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == LineBreak) c = '|';
    }
    return text;
}

}  // namespace

// The pictures have no text form a script needs; the board is read with `show`.
void PrintingScreen::ShowTile(int16_t, TileCode) {}
void PrintingScreen::PlaceThing(int16_t) {}
void PrintingScreen::SelectListLine(int16_t) {}
void PrintingScreen::SetSoundCheck(bool) {}
void PrintingScreen::SetWalkTimer(int16_t, bool) {}

void PrintingScreen::SetLabel(Label label, const std::string& text) {
    // StartLevel sets the level label once per start, so this line marks every level start.
    if (label == Label::Difficulty && printLevelStarts_) out_ << "level " << text << '\n';
    if (label == Label::Rating) ratingText_ = text;
}

void PrintingScreen::AddListLine(const std::string& text) { listLines_.push_back(text); }

void PrintingScreen::ReplaceListLine(int16_t row, const std::string& text) {
    if (row >= 0 && static_cast<size_t>(row) < listLines_.size()) {
        listLines_[static_cast<size_t>(row)] = text;
    }
}

void PrintingScreen::PlaySound(Sound sound) { out_ << "sound " << static_cast<int>(sound) << '\n'; }

void PrintingScreen::LevelEnding(int16_t level, int16_t score) {
    out_ << "end-of-level " << level << ' ' << score << '\n';
}

void PrintingScreen::ShowEndOfLevelDialog(const EndOfLevelReport&,
                                          Answer<std::optional<std::string>> answer) {
    if (endChoices_.empty()) return answer(std::nullopt);
    std::optional<std::string> word = endChoices_.front();
    endChoices_.pop_front();
    answer(std::move(word));
}

void PrintingScreen::ShowJumpDialog(int16_t, Answer<std::optional<int16_t>> answer) {
    if (jumpAnswers_.empty()) return answer(std::nullopt);
    std::optional<int16_t> level = jumpAnswers_.front();
    jumpAnswers_.pop_front();
    answer(level);
}

void PrintingScreen::CloseMainWindow() { throw EndOfRun{0, true}; }

void PrintingScreen::ShowMessage(const std::string& text) {
    out_ << "message " << OneLine(text) << '\n';
}

void PrintingScreen::ShowMessage(const std::string& text, Answer<> closed) {
    ShowMessage(text);
    closed();
}

void PrintingScreen::AskYesNo(const std::string& text, Answer<bool> answer) {
    out_ << "question " << OneLine(text) << '\n';
    const bool yes = nextAnswer_;
    nextAnswer_ = false;
    answer(yes);
}

void PrintingScreen::EndProgramNow() { throw EndOfRun{1, false}; }

}  // namespace tumbix::engine
