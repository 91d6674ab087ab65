// SPDX-License-Identifier: MIT
// frmBoardCode, the Play Board Code dialog: one field for a code, OK and Cancel.
#pragma once

#include <optional>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/toolkit.h"

namespace tumbix::ui {

class frmBoardCode : public FormDialog {
public:
    frmBoardCode(QWidget* owner, const std::string& proposed);

    // Modal: the field's text for OK (or Enter), nothing for Cancel, Escape or the frame.
    static std::optional<std::string> Show(QWidget* owner, const std::string& proposed);

    QLabel* lblPrompt;
    QLineEdit* txtCode;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    std::optional<std::string> code;
};

}  // namespace tumbix::ui
