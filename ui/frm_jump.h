// SPDX-License-Identifier: MIT
// frmJump, the jump dialog: 25 level buttons, the current level's the default, and Cancel.
#pragma once

#include <cstdint>
#include <optional>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/toolkit.h"

namespace tumbix::ui {

class frmJump : public FormDialog {
public:
    frmJump(QWidget* owner, int16_t curLevel);

    // Modal: 1..25, 0 for Cancel or Escape, nothing when the frame closed the dialog.
    static std::optional<int16_t> Show(QWidget* owner, int16_t curLevel);

    QLabel* lblNow;
    QPushButton* cmdCancel;
    QFrame* fraLevels;
    QLabel* lblPickLevel;
    QPushButton* btnNewLevel[25];

    std::optional<int16_t> jumpLevel;

private:
    void Form_Load(int16_t curLevel);
};

}  // namespace tumbix::ui
