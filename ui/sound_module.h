// SPDX-License-Identifier: MIT
// Finds and loads the sound module (ui/sound/), which brings the sound library with it, so that
// the program itself starts without it. Without the module the game is silent and plays on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/sound_output.h"

namespace tumbix::ui {

// Where the module is looked for, in order, for a program in programDir (ends in "/"): beside
// the program (a build tree), then in the library folder of an installed prefix, found relative
// to the program so that the installed tree can be moved.
std::vector<std::string> SoundModulePaths(const std::string& programDir);

// The output of the first module that loads; null when none does.
std::unique_ptr<SoundOutput> LoadSoundOutput(const std::string& programDir);

}  // namespace tumbix::ui
