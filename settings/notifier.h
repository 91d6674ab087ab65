// SPDX-License-Identifier: MIT
// What the settings module needs of the screen: a message box, and the end of the program.
#pragma once

#include <string>

namespace tumbix {

class Notifier {
public:
    virtual ~Notifier() = default;
    // An OK message box titled "Tumbix", no icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // End the program at once: no window unloads, nothing is saved.
    virtual void EndProgramNow() = 0;
};

}  // namespace tumbix
