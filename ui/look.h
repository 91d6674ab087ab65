// SPDX-License-Identifier: MIT
// Two corrections of the toolkit's look: a dialog's frame drawn on its own rectangle, and menus
// whose unchecked items show no check box at all.
#pragma once

class QFrame;
class QMenu;
class QWidget;

namespace tumbix::ui {

// A frame without a caption: an etched line on the edge of its rectangle. A title-less group box
// would still keep a title's room and draw its line lower and further in.
QFrame* MakeFrame(QWidget* parent);

// An unchecked checkable item of the menu shows no mark, as the platform's own menus do; a
// checked one keeps its check.
void HideUncheckedMarks(QMenu* menu);

}  // namespace tumbix::ui
