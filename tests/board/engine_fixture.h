// SPDX-License-Identifier: MIT
// A game over a recording screen and scripted draws, and boards written as rows of codes.
#pragma once

#include <initializer_list>
#include <string>

#include "board/game.h"
#include "tests/support/recording_screen.h"

namespace tumbix::testing {

struct TestGame {
    RecordingScreen screen;
    ScriptedRandom rng;
    Game g{screen, rng};

    // Writes the codes straight into the board, so the screen log starts empty.
    void Load(const std::string& text) {
        for (int16_t i = 0; i < CellCount; ++i) {
            Cell c = CellFromIndex(i);
            g.board(c.col, c.row) = text[static_cast<size_t>(i)];
        }
    }
    void PutThing(int16_t col, int16_t row) {
        g.thingCol = col;
        g.thingRow = row;
    }
};

// 48 codes from rows given from the top-left; cells not given (or given as a blank) are fill,
// and the gap is at (8,6) unless the rows place one.
inline std::string Layout(std::initializer_list<std::string> rows, char fill = 'H') {
    std::string text(CellCount, fill);
    bool gapGiven = false;
    int16_t row = 1;
    for (const std::string& codes : rows) {
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] == ' ') continue;
            text[static_cast<size_t>(CellIndex(static_cast<int16_t>(i + 1), row))] = codes[i];
            if (codes[i] == GapCode) gapGiven = true;
        }
        ++row;
    }
    if (!gapGiven) text[47] = GapCode;
    return text;
}

}  // namespace tumbix::testing
