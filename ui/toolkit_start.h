// SPDX-License-Identifier: MIT
// The toolkit's start without a display: one line and status 1 instead of the toolkit's abort.
#pragma once

namespace tumbix::ui {

// Holds back the toolkit's messages while it starts. When it finds no display to open (its start
// would abort the program with a page of advice), the game says so in one line on standard error
// and ends with status 1; once the toolkit has started, the messages held back are given as the
// toolkit would have given them.
class ToolkitStart {
public:
    ToolkitStart();
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;
    // The toolkit has started: what it said meanwhile is written out, and it speaks freely again.
    void Started();
};

}  // namespace tumbix::ui
