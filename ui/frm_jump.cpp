// SPDX-License-Identifier: MIT
// The jump dialog's layout and buttons.
#include "ui/frm_jump.h"

#include "levels/level_control.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {

frmJump::frmJump(QWidget* owner, int16_t curLevel) : FormDialog(owner, 373, 240) {
    setWindowTitle("Jump to New Level");
    setWindowIcon(WindowIcon());
    const QFont bold = DesignFont("MS Sans Serif", 8.25, true);

    lblNow = new QLabel("Test", this);
    PlaceAtDesign(lblNow, 14, 14, 274, 15);
    lblNow->setFont(bold);
    lblNow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetBlueText(lblNow);

    cmdCancel = MakeCommandButton(this, "Cancel");
    PlaceAtDesign(cmdCancel, 301, 7, 57, 29);
    SetCancelButton(cmdCancel);

    fraLevels = MakeFrame(this);
    PlaceAtDesign(fraLevels, 14, 42, 344, 183);
    lblPickLevel = new QLabel("Pick a Level", fraLevels);
    PlaceAtDesign(lblPickLevel, 14, 14, 316, 22);
    lblPickLevel->setFont(bold);
    lblPickLevel->setAlignment(Qt::AlignCenter);

    for (int k = 0; k < 25; ++k) {
        btnNewLevel[k] = MakeCommandButton(fraLevels, QString::number(k + 1));
        // A lone number says little to a screen reader.
        btnNewLevel[k]->setAccessibleName(QStringLiteral("Level %1").arg(k + 1));
        PlaceAtDesign(btnNewLevel[k], 21 + 63 * (k % 5), 35 + 28 * (k / 5), 50, 22);
        connect(btnNewLevel[k], &QPushButton::clicked, this, [this, k] {
            jumpLevel = static_cast<int16_t>(k + 1);
            accept();
        });
        if (k > 0) setTabOrder(btnNewLevel[k - 1], btnNewLevel[k]);
    }
    setTabOrder(btnNewLevel[24], cmdCancel);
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
    if (curLevel >= 1 && curLevel <= 25) SetDefaultButton(btnNewLevel[curLevel - 1]);
}

std::optional<int16_t> frmJump::Show(QWidget* owner, int16_t curLevel) {
    ModalScope modal;
    frmJump dialog(owner, curLevel);
    dialog.exec();
    return dialog.jumpLevel;
}

}  // namespace tumbix::ui
