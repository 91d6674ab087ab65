// SPDX-License-Identifier: MIT
// What assistive tools read of the board: the board as a table of 48 cells (with the Thing as
// its last child), each cell named in the game's own words and focused where the cursor is.
#pragma once

namespace tumbix::ui {

// Puts the board's interfaces in place; any number of calls install them once.
void InstallAccessibility();

}  // namespace tumbix::ui
