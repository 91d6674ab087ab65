// SPDX-License-Identifier: MIT
// The About box: the game's name and version, and OK.
#include "ui/frm_about.h"

#include "ui/designed_window.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {

// Builds the box from its window description and shows it modally; OK only closes it, and Show
// hands nothing back to the caller.
frmAbout::frmAbout(QWidget* owner) : FormDialog(owner, AboutWindowLayout()) {
    const WindowLayout& layout = AboutWindowLayout();
    // Only the name lookup ends with the constructor; the widgets were made on the form and stay.
    const DesignedControls designed(this, layout);
    fraTitle = designed.Frame("fraTitle");
    lblTitle = designed.Label("lblTitle");
    lblVersion = designed.Label("lblVersion");
    cmdOK = designed.Button("cmdOK");
    SetCancelButton(designed.Button(layout.cancelButton));
    SetDefaultButton(designed.Button(layout.defaultButton));
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

    ScaleDialogFonts(this);
    FormFrame frame(this);
    CenterForm(frame);
}

void frmAbout::Show(QWidget* owner) {
    // Declared before the dialog, so it is destroyed after it.
    ModalScope modal;
    frmAbout dialog(owner);
    dialog.exec();
}

}  // namespace tumbix::ui
