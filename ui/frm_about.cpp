// SPDX-License-Identifier: MIT
// The About box: the game's name and version, and OK.
#include "ui/frm_about.h"

#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {

frmAbout::frmAbout(QWidget* owner) : FormDialog(owner, 421, 334) {
    setWindowTitle("About Tumbix!");
    setWindowIcon(WindowIcon());
    fraTitle = MakeFrame(this);
    PlaceAtDesign(fraTitle, 14, 7, 393, 106);
    lblTitle = new QLabel("TUMBIX!", fraTitle);
    PlaceAtDesign(lblTitle, 14, 14, 365, 29);
    lblTitle->setFont(DesignFont("MS Sans Serif", 18, false));
    lblTitle->setAlignment(Qt::AlignCenter);
    SetBlueText(lblTitle);
    lblVersion = new QLabel("Version 1.01A", fraTitle);
    PlaceAtDesign(lblVersion, 14, 49, 365, 15);
    lblVersion->setFont(DesignFont("MS Sans Serif", 9.75, true));
    lblVersion->setAlignment(Qt::AlignCenter);

    cmdOK = MakeCommandButton(this, "OK");
    PlaceAtDesign(cmdOK, 175, 280, 78, 43);
    SetCancelButton(cmdOK);
    SetDefaultButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

    ScaleDialogFonts(this);
    FormFrame frame(this);
    CenterForm(frame);
}

void frmAbout::Show(QWidget* owner) {
    ModalScope modal;
    frmAbout dialog(owner);
    dialog.exec();
}

}  // namespace tumbix::ui
