// SPDX-License-Identifier: MIT
// A window's controls made from its one description (assets/windows.h) and found by name, so
// the desktop shows what the page shows.
#pragma once

#include <map>
#include <string>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "assets/windows.h"

namespace tumbix::ui {

class DesignedControls {
public:
    // Makes the frames, labels and buttons of window on form at their designed pixels, in the
    // table's order, which is the buttons' tab order. Pictures and lists are the window's own
    // to make; their rectangles are read with Rect.
    DesignedControls(QWidget* form, const WindowLayout& window);

    QFrame* Frame(const std::string& name) const;
    QLabel* Label(const std::string& name) const;
    QPushButton* Button(const std::string& name) const;

private:
    QWidget* Made(const std::string& name) const;
    std::map<std::string, QWidget*> made_;
};

// The designed rectangle of a control of window, by name (the k-th of a row).
DesignRect DesignedRect(const WindowLayout& window, const std::string& name, int k = 0);

// A control's name and caption in a row of like controls: "#" is k (from 0) in the name and
// k + 1 in the texts, as the page names them too.
std::string RowName(const char* name, int k);
std::string RowText(const char* text, int k);

}  // namespace tumbix::ui
