// SPDX-License-Identifier: MIT
// The tool's modes (`plan`, `generate`, `play`) and the table that picks one from the command line.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tumbix::engine {

// Exit statuses: 0 done, 2 bad input or usage (one line on err says what).
inline constexpr int ExitOk = 0;
inline constexpr int ExitBadInput = 2;
// A fault of the tool itself or of its output, never of the input.
inline constexpr int ExitInternal = 1;

// args are the words after the program name.
int RunEngine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace tumbix::engine
