// SPDX-License-Identifier: MIT
// What the settings module needs of the screen: a message box, the end of the program, and a
// word after each save.
#pragma once

#include <string>

namespace tumbix {

class Notifier {
public:
    virtual ~Notifier() = default;
    // An OK message box titled "Tumbix", no icon, modal: the front end holds the game's walk
    // until it is closed (a page returns before that; nothing here waits for the OK).
    virtual void ShowMessage(const std::string& text) = 0;
    // End the program at once: no window unloads, nothing is saved.
    virtual void EndProgramNow() = 0;
    // A write or a save sequence has just put new content in the settings file `file`. The page
    // copies the file to the browser's storage here; elsewhere the file is already on disk.
    virtual void SettingsSaved(const std::string& /*file*/) {}
};

}  // namespace tumbix
