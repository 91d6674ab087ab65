// SPDX-License-Identifier: MIT
// How the program's directory follows from the executable's path, apart from asking the system,
// so that every form of path can be checked.
#pragma once

#include <string>

namespace tumbix {

// The directory of exePath up to its last "/", plus "/" ("/" itself for a program in "/");
// currentDir plus "/" when exePath holds no directory; "./" when neither is known.
std::string AppDirFromNames(const std::string& exePath, const std::string& currentDir);

}  // namespace tumbix
