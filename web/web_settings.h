// SPDX-License-Identifier: MIT
// The page's settings file, held in memory: the page hands in the bytes the browser stored
// before the game's load (and when another tab stored), and takes the whole file after each save
// (WebScreen::SettingsSaved). The page's module makes no file system call at all.
#pragma once

#include <string>

#include "settings/memory_ini_storage.h"

namespace tumbix::web {

inline constexpr const char* SettingsFolder = "/tumbix/";
inline constexpr const char* SettingsFile = "/tumbix/tumbix.ini";

// The one storage every load of the page's main window reads and writes; it outlives them.
MemoryIniStorage& PageStorage();

// The file becomes `bytes`, as the page had them stored or the player loaded them.
void PutSettings(std::string bytes);

// The file as it stands; null when there is none yet.
const std::string* SettingsBytes();

}  // namespace tumbix::web
