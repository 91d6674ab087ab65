// SPDX-License-Identifier: MIT
// The options that start the game on a shared board: --board CODE and --today.
#pragma once

#include <optional>
#include <string>

namespace tumbix::ui {

struct BoardOptions {
    std::optional<std::string> code;  // --board CODE or --board=CODE, a code that was checked
    bool today = false;               // --today
    // Set when the game must not start: a bad or missing code, or both options; the reason
    // has been printed on standard error.
    std::optional<int> exitStatus;
};

// Read before the toolkit starts, so that a bad code is refused with no display at all.
BoardOptions ReadBoardOptions(int argc, char** argv);

}  // namespace tumbix::ui
