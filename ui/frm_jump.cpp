// SPDX-License-Identifier: MIT
// The jump dialog's layout and buttons.
#include "ui/frm_jump.h"

#include "levels/level_control.h"
#include "ui/designed_window.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {

// Offers one button for each of the 25 levels and returns the pick through jumpLevel. The level
// buttons and Cancel all end in accept(), so Show ignores the result code of exec() and the stored
// value alone tells them apart.
frmJump::frmJump(QWidget* owner, int16_t curLevel)
    : FormDialog(owner, JumpWindowLayout()) {
    const WindowLayout& layout = JumpWindowLayout();
    const DesignedControls designed(this, layout);
    lblNow = designed.Label("lblNow");
    fraLevels = designed.Frame("fraLevels");
    lblPickLevel = designed.Label("lblPickLevel");
    cmdCancel = designed.Button("cmdCancel");
    SetCancelButton(designed.Button(layout.cancelButton));
    for (int k = 0; k < 25; ++k) {
        // Names count from 0 and levels from 1: k = 0 finds btnNewLevel0 and gives level 1, k = 24
        // gives level 25.
        btnNewLevel[k] = designed.Button(RowName("btnNewLevel#", k));
        connect(btnNewLevel[k], &QPushButton::clicked, this, [this, k] {
            jumpLevel = static_cast<int16_t>(k + 1);
            accept();
        });
    }
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        jumpLevel = 0;
        accept();
    });

    ScaleDialogFonts(this);
    Form_Load(curLevel);
}

void frmJump::Form_Load(int16_t curLevel) {
    FormFrame frame(this);
    CenterForm(frame);
    lblNow->setText(QString::fromStdString(JumpDialogNowText(curLevel)));
    // The range test guards the array index: level 7 takes btnNewLevel[6], while 0 or 26 sets no
    // default here.
    if (curLevel >= 1 && curLevel <= 25) SetDefaultButton(btnNewLevel[curLevel - 1]);
}

std::optional<int16_t> frmJump::Show(QWidget* owner, int16_t curLevel) {
    ModalScope modal;
    frmJump dialog(owner, curLevel);
    dialog.exec();
    return dialog.jumpLevel;
}

}  // namespace tumbix::ui
