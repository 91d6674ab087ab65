// SPDX-License-Identifier: MIT
// The options the game answers on its own, before the toolkit starts or looks for a display.
#pragma once

#include <optional>

namespace tumbix::ui {

// --help and --version print their text to standard output and give the exit status (0, or 1
// when the text could not be written); nothing means start the game. Every other argument is
// left to Qt, which takes its own options (-platform NAME and the like).
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Run once the toolkit has taken its own options out of argv: anything left besides the game's
// own (--board CODE, --today) is refused with the usage on standard error and status 2. Nothing
// when nothing else is left.
std::optional<int> RefuseLeftOverArguments(int argc, char** argv);

}  // namespace tumbix::ui
