// SPDX-License-Identifier: MIT
// The end-of-level dialog's layout and buttons; the report it shows comes from the level flow.
#include "ui/frm_eogame.h"

#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"

namespace tumbix::ui {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& caption, int l, int t, int w, int h,
                  Qt::Alignment align, bool bold) {
    auto* label = new QLabel(caption, parent);
    PlaceAtDesign(label, l, t, w, h);
    label->setAlignment(align | Qt::AlignVCenter);
    if (bold) label->setFont(DesignFont("MS Sans Serif", 8.25, true));
    return label;
}

}  // namespace

frmEOGame::frmEOGame(QWidget* owner, const EndOfLevelReport& report)
    : FormDialog(owner, 443, 260) {
    setWindowTitle("End of Game");
    setWindowIcon(WindowIcon());

    fraThisLevel = MakeFrame(this);
    fraThisLevel->setAccessibleName("This level");
    PlaceAtDesign(fraThisLevel, 14, 7, 414, 99);
    lblThisLevelCaption[0] = MakeLabel(fraThisLevel, "Score for This Level:", 91, 28, 134, 15, Qt::AlignRight, true);
    lblThisLevelCaption[1] = MakeLabel(fraThisLevel, "Rating for This Level:", 91, 49, 134, 15, Qt::AlignRight, true);
    lblScoreThisLevel = MakeLabel(fraThisLevel, "Test", 238, 28, 99, 15, Qt::AlignLeft, false);
    lblRatingForLevel = MakeLabel(fraThisLevel, "Test", 238, 49, 148, 15, Qt::AlignLeft, false);
    lblComment = MakeLabel(fraThisLevel, "Test", 14, 70, 379, 22, Qt::AlignHCenter, true);
    SetBlueText(lblComment);

    fraAllLevels = MakeFrame(this);
    fraAllLevels->setAccessibleName("All levels");
    PlaceAtDesign(fraAllLevels, 14, 119, 414, 71);
    lblAllLevelsCaption = MakeLabel(fraAllLevels, "Overall Rating for All 25 Levels", 14, 21, 386, 15,
                       Qt::AlignHCenter, true);
    lblRatingForAll = MakeLabel(fraAllLevels, "Test", 14, 42, 386, 15, Qt::AlignHCenter, true);
    SetBlueText(lblRatingForAll);
    // One line in the room between the texts and the buttons, so the designed layout stays.
    lblPar = MakeLabel(this, "", 14, 193, 414, 15, Qt::AlignHCenter, false);

    cmdTryAgain = MakeCommandButton(this, "Try &Again");
    PlaceAtDesign(cmdTryAgain, 14, 210, 99, 36);
    cmdNextLevel = MakeCommandButton(this, "&Next Level");
    PlaceAtDesign(cmdNextLevel, 119, 210, 99, 36);
    cmdJump = MakeCommandButton(this, "&Jump to Level");
    PlaceAtDesign(cmdJump, 224, 210, 99, 36);
    cmdQuit = MakeCommandButton(this, "&Quit Game");
    PlaceAtDesign(cmdQuit, 329, 210, 99, 36);
    setTabOrder(cmdTryAgain, cmdNextLevel);
    setTabOrder(cmdNextLevel, cmdJump);
    setTabOrder(cmdJump, cmdQuit);

    connect(cmdTryAgain, &QPushButton::clicked, this, [this] { Choose("AGAIN"); });
    connect(cmdNextLevel, &QPushButton::clicked, this, [this] { Choose("NEXT"); });
    connect(cmdJump, &QPushButton::clicked, this, [this] { Choose("JUMP"); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { Choose("QUIT"); });

    ScaleDialogFonts(this);
    SetDefaultButton(cmdNextLevel);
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
    if (!report.nextLevelEnabled) cmdTryAgain->setFocus();
}

void frmEOGame::Choose(const char* word) {
    endChoice = word;
    accept();
}

std::optional<std::string> frmEOGame::Show(QWidget* owner, const EndOfLevelReport& report) {
    ModalScope modal;
    frmEOGame dialog(owner, report);
    dialog.exec();
    return dialog.endChoice;
}

}  // namespace tumbix::ui
