// SPDX-License-Identifier: MIT
// The end-of-level dialog's layout and buttons; the report it shows comes from the level flow.
#include "ui/frm_eogame.h"

#include "ui/designed_window.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {

// Lays out the dialog from its window description, fills it from a finished report and hands back
// one word for the button pressed. Show builds the dialog, whose constructor ends by loading the
// report, then runs it until Choose records the word and accepts. A close that does not go through
// Choose leaves endChoice empty, so callers must be ready for no value as well as for the four
// words.
frmEOGame::frmEOGame(QWidget* owner, const EndOfLevelReport& report)
    : FormDialog(owner, EndOfLevelWindowLayout()) {
    const WindowLayout& layout = EndOfLevelWindowLayout();
    const DesignedControls designed(this, layout);
    fraThisLevel = designed.Frame("fraThisLevel");
    lblScoreCaption = designed.Label("lblScoreCaption");
    lblRatingCaption = designed.Label("lblRatingCaption");
    lblScoreThisLevel = designed.Label("lblScoreThisLevel");
    lblRatingForLevel = designed.Label("lblRatingForLevel");
    lblComment = designed.Label("lblComment");
    fraAllLevels = designed.Frame("fraAllLevels");
    lblAllLevelsCaption = designed.Label("lblAllLevelsCaption");
    lblRatingForAll = designed.Label("lblRatingForAll");
    lblPar = designed.Label("lblPar");
    cmdTryAgain = designed.Button("cmdTryAgain");
    cmdNextLevel = designed.Button("cmdNextLevel");
    cmdJump = designed.Button("cmdJump");
    cmdQuit = designed.Button("cmdQuit");

    connect(cmdTryAgain, &QPushButton::clicked, this, [this] { Choose("AGAIN"); });
    connect(cmdNextLevel, &QPushButton::clicked, this, [this] { Choose("NEXT"); });
    connect(cmdJump, &QPushButton::clicked, this, [this] { Choose("JUMP"); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { Choose("QUIT"); });

    ScaleDialogFonts(this);
    SetDefaultButton(designed.Button(layout.defaultButton));
    // Comes last because it writes to the labels and buttons looked up above.
    Form_Load(report);
}

void frmEOGame::Form_Load(const EndOfLevelReport& report) {
    FormFrame frame(this);
    CenterForm(frame);
    setWindowTitle(QString::fromStdString(report.caption));
    lblScoreThisLevel->setText(QString::fromStdString(report.scoreThisLevel));
    lblRatingForLevel->setText(QString::fromStdString(report.ratingForLevel));
    cmdNextLevel->setEnabled(report.nextLevelEnabled);
    lblComment->setText(QString::fromStdString(report.comment));
    lblRatingForAll->setText(QString::fromStdString(report.ratingForAll));
    lblPar->setText(QString::fromStdString(report.par));
    // A disabled button cannot take the keyboard focus, so when there is no next level to go to,
    // the focus is put on Try Again.
    if (!report.nextLevelEnabled) cmdTryAgain->setFocus();
}

// Stores the word before accept() ends the exec() in Show, which then reads endChoice rather than
// the dialog's result code.
void frmEOGame::Choose(const char* word) {
    endChoice = word;
    accept();
}

std::optional<std::string> frmEOGame::Show(QWidget* owner, const EndOfLevelReport& report) {
    ModalScope modal;
    frmEOGame dialog(owner, report);
    dialog.exec();
    // The word is copied out here, before the local dialog is destroyed.
    return dialog.endChoice;
}

}  // namespace tumbix::ui
