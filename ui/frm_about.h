// SPDX-License-Identifier: MIT
// frmAbout, the About box.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/toolkit.h"

namespace tumbix::ui {

class frmAbout : public FormDialog {
public:
    explicit frmAbout(QWidget* owner);
    static void Show(QWidget* owner);

    QFrame* fraTitle;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
};

}  // namespace tumbix::ui
