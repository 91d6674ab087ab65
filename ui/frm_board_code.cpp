// SPDX-License-Identifier: MIT
// The Play Board Code dialog's layout and buttons, in the jump dialog's style.
#include "ui/frm_board_code.h"

#include <QCoreApplication>

#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {

frmBoardCode::frmBoardCode(QWidget* owner, const std::string& proposed)
    : FormDialog(owner, 373, 112) {
    setWindowTitle(QCoreApplication::translate("frmBoardCode", "Play Board Code"));
    setWindowIcon(WindowIcon());

    lblPrompt = new QLabel(QCoreApplication::translate("frmBoardCode", "Type or paste the code of a board:"), this);
    PlaceAtDesign(lblPrompt, 14, 14, 344, 15);
    lblPrompt->setFont(DesignFont("MS Sans Serif", 8.25, true));
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetBlueText(lblPrompt);

    txtCode = new QLineEdit(QString::fromStdString(proposed), this);
    PlaceAtDesign(txtCode, 14, 35, 344, 22);
    // A fixed pitch keeps 0 and O, 1 and I apart as the code is read out or typed.
    txtCode->setFont(DesignFont("Courier New", 9.75, false));
    txtCode->setMaxLength(200);
    txtCode->setAccessibleName(QCoreApplication::translate("frmBoardCode", "Board code"));
    lblPrompt->setBuddy(txtCode);

    cmdOK = MakeCommandButton(this, QCoreApplication::translate("frmBoardCode", "OK"));
    PlaceAtDesign(cmdOK, 196, 71, 78, 29);
    cmdCancel = MakeCommandButton(this, QCoreApplication::translate("frmBoardCode", "Cancel"));
    PlaceAtDesign(cmdCancel, 280, 71, 78, 29);
    SetCancelButton(cmdCancel);
    setTabOrder(txtCode, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        code = txtCode->text().toStdString();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        code.reset();
        accept();
    });

    ScaleDialogFonts(this);
    FormFrame frame(this);
    CenterForm(frame);
    SetDefaultButton(cmdOK);
    // The field starts with the focus, its text selected, so typing replaces a proposal.
    txtCode->setFocus(Qt::OtherFocusReason);
    txtCode->selectAll();
}

std::optional<std::string> frmBoardCode::Show(QWidget* owner, const std::string& proposed) {
    ModalScope modal;
    frmBoardCode dialog(owner, proposed);
    dialog.exec();
    return dialog.code;
}

}  // namespace tumbix::ui
