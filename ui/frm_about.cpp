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
    Frame1 = MakeFrame(this);
    PlaceAtDesign(Frame1, 14, 7, 393, 106);
    Label1 = new QLabel("TUMBIX!", Frame1);
    PlaceAtDesign(Label1, 14, 14, 365, 29);
    Label1->setFont(DesignFont("MS Sans Serif", 18, false));
    Label1->setAlignment(Qt::AlignCenter);
    SetBlueText(Label1);
    lblVersion = new QLabel("Version 1.01A", Frame1);
    PlaceAtDesign(lblVersion, 14, 49, 365, 15);
    lblVersion->setFont(DesignFont("MS Sans Serif", 9.75, true));
    lblVersion->setAlignment(Qt::AlignCenter);

    Command1 = MakeCommandButton(this, "OK");
    PlaceAtDesign(Command1, 175, 280, 78, 43);
    SetCancelButton(Command1);
    SetDefaultButton(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { accept(); });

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
