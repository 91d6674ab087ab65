// SPDX-License-Identifier: MIT
// The random level generator: a pool of 48 letters whose mix depends on the level.
#pragma once

#include <string>

#include "game.h"

namespace tumbix {

// The pool before the cells are drawn (re-seeds and draws the fillers).
std::string BuildLetterPool(int16_t level, RandomSource& rng);

// Fill all 48 cells through SetTile.
void GenerateLevel(Game& g, int16_t level);

}  // namespace tumbix
