// SPDX-License-Identifier: MIT
// The small requests every part of the engine makes through the game: sound, the walk timer,
// and the range-checked working grid of the route search.
#include "game.h"

#include <algorithm>
#include <stdexcept>

#include "board/fault.h"

namespace tumbix {

namespace {

// Checks the coordinates before CellIndex turns them into an array index. Fault never returns, so
// links_ is only reached with a cell on the board.
int16_t LinkIndex(int16_t col, int16_t row) {
    if (!OnBoard(col, row)) {
        Fault<std::out_of_range>("link grid cell (" + std::to_string(col) + "," +
                                 std::to_string(row) + ") is off the board");
    }
    return CellIndex(col, row);
}

}  // namespace

std::string& LinkGrid::operator()(int16_t col, int16_t row) { return links_[LinkIndex(col, row)]; }

const std::string& LinkGrid::operator()(int16_t col, int16_t row) const {
    return links_[LinkIndex(col, row)];
}

void PlaySound(Game& g, Sound sound) {
    if (g.soundOn) g.screen.PlaySound(sound);
}

void TrapError(Game& g, const std::string& tag, const std::string& text, bool fatal) {
    if (g.flow.trapped) {
        g.flow.trapped(g, tag, text, fatal);
        return;
    }
    // With no handler set, a fatal error ends the program only once the message has been answered,
    // not when it is shown.
    ShowMessageThen(g, tag + " " + text, [fatal](Game& game) {
        if (fatal) game.screen.EndProgramNow();
    });
}

uint32_t PutQuestion(Game& g) {
    ++g.dialogsOpen;
    // Numbers go up before use, so the first question is 1 and each open one has its own entry in
    // the list.
    g.unanswered.push_back(++g.questionsPut);
    return g.questionsPut;
}

// Looks the number up rather than taking the newest, so overlapping dialogs may be answered in any
// order. Removing it makes a repeated answer return false, which keeps dialogsOpen from being
// lowered twice for one question.
bool TakeAnswer(Game& g, uint32_t question) {
    const auto found = std::find(g.unanswered.begin(), g.unanswered.end(), question);
    if (found == g.unanswered.end()) return false;
    g.unanswered.erase(found);
    --g.dialogsOpen;
    return true;
}

void ShowMessageThen(Game& g, const std::string& text, std::function<void(Game&)> then) {
    // WhenAnswered counts the dialog as open before the screen is called, so a screen that answers
    // inside ShowMessage still finds its question waiting.
    g.screen.ShowMessage(text, WhenAnswered<>(g, [then = std::move(then)](Game& game) {
                             // `then` is empty by default, and calling an empty std::function
                             // would throw.
                             if (then) then(game);
                         }));
}

void SetWalkTimer(Game& g, int16_t intervalMs, bool enabled) {
    g.walkTimer.interval = intervalMs;
    g.walkTimer.enabled = enabled;
    g.screen.SetWalkTimer(intervalMs, enabled);
}

}  // namespace tumbix
