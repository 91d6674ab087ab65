// SPDX-License-Identifier: MIT
// Message boxes titled "Tumbix" and the end of the program, each with a hook so that tests can
// answer the boxes and see an end of the program without the process going away.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace tumbix::ui {

enum class BoxKind { Ok, YesNoWarning };

// A hook gets the text as the game wrote it (carriage returns as line breaks) and returns true
// for Yes; for an OK box the answer is not read.
using MessageHook = std::function<bool(BoxKind kind, const std::string& text)>;
void SetMessageHook(MessageHook hook);

// OK only, no icon.
void MsgBoxOk(QWidget* owner, const std::string& text);
// Yes and No, warning icon, No the default; true for Yes.
bool MsgBoxYesNo(QWidget* owner, const std::string& text);

// Ends the process at once: nothing more of the game runs. A hook that returns lets a test go
// on after recording the code.
using ExitHook = std::function<void(int code)>;
void SetExitHook(ExitHook hook);
void EndProgram(int code);

// Counts the modal windows open now (dialogs and message boxes), so the walk timer can wait.
int ModalDepth();
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace tumbix::ui
