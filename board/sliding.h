// SPDX-License-Identifier: MIT
// Mouse-up on the cells and on the Thing, and the slide of a run of tiles into the gap.
#pragma once

#include "game.h"

namespace tumbix {

inline constexpr int16_t LeftButton = 1;
inline constexpr int16_t RightButton = 2;
inline constexpr int16_t MiddleButton = 4;

void ClickCell(Game& g, int16_t index, int16_t button);
void ClickThing(Game& g, int16_t button);
void TestForGap(const Game& g, int16_t col, int16_t row, int16_t& gapCol, int16_t& gapRow);
void SlideTiles(Game& g, int16_t cellIndex);

}  // namespace tumbix
