// SPDX-License-Identifier: MIT
// The tutorial window: its layout, scaling, paging and stored placement.
#include "ui/frm_tutorial.h"

#include <QFrame>

#include "settings/data_file.h"
#include "ui/scaling.h"

namespace tumbix::ui {
namespace {

constexpr const char* FormName = "frmTutorial";
constexpr int ClientWidth = 523;
constexpr int ClientHeight = 372;

}  // namespace

frmTutorial::frmTutorial(Z_INI& ini, std::string iniFile, std::string dataDir)
    : FormDialog(nullptr, ClientWidth, ClientHeight),
      ini_(ini),
      iniFile_(std::move(iniFile)),
      dataDir_(std::move(dataDir)) {
    setWindowTitle("Tumbix Tutorial");
    setWindowIcon(WindowIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    imgHlp = new ImageControl(this);
    imgHlp->setFrameShape(QFrame::Box);
    imgHlp->setLineWidth(1);
    imgHlp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgHlp->resize(431, 355);
    btnPrev = MakeCommandButton(this, "&Previous");
    btnNext = MakeCommandButton(this, "&Next");
    btnCancel = MakeCommandButton(this, "OK");
    lblPage = new QLabel("Page", this);
    lblPage->setAlignment(Qt::AlignCenter);
    for (int k = 0; k < 6; ++k) {
        btnJump[k] = MakeCommandButton(this, QString::number(k + 1));
        btnJump[k]->setAccessibleName(QStringLiteral("Page %1").arg(k + 1));
    }

    setTabOrder(btnPrev, btnNext);
    setTabOrder(btnNext, btnCancel);
    setTabOrder(btnCancel, btnJump[0]);
    for (int k = 1; k < 6; ++k) setTabOrder(btnJump[k - 1], btnJump[k]);

    SetCancelButton(btnCancel);
    SetDefaultButton(btnCancel);
    connect(btnPrev, &QPushButton::clicked, this, [this] { ShowPage(int16_t(CurPage - 1)); });
    connect(btnNext, &QPushButton::clicked, this, [this] { ShowPage(int16_t(CurPage + 1)); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    for (int k = 0; k < 6; ++k)
        connect(btnJump[k], &QPushButton::clicked, this, [this, k] { ShowPage(int16_t(k + 1)); });

    Form_Load();
}

Control& frmTutorial::Add(QWidget* widget, int left, int top, int width, int height) {
    return controls_.emplace_back(widget, left, top, width, height);
}

void frmTutorial::Form_Load() {
    // The designed height leaves out the 200 twips that ScaleFormSize adds back.
    frame_.Set("Width", ClientWidth * DesignTwipsPerPixel);
    frame_.Set("Height", ClientHeight * DesignTwipsPerPixel - 200);

    // A stored placement means nothing where the compositor places the windows.
    std::optional<FormPosition> posn;
    if (CurrentScreen().placesWindows) posn = RestoreFormPosn(ini_, iniFile_, FormName);

    Control& cancel = Add(btnCancel, 448, 133, 71, 57);
    std::deque<Control*> jumps;
    for (int k = 0; k < 6; ++k)
        jumps.push_back(&Add(btnJump[k], 448 + 39 * (k % 2), 284 + 28 * (k / 2), 32, 22));
    Control& next = Add(btnNext, 448, 70, 71, 57);
    Control& prev = Add(btnPrev, 448, 7, 71, 57);
    Control& hlp = Add(imgHlp, 7, 7, 0, 0);
    Control& page = Add(lblPage, 455, 262, 57, 22);

    ScaleControlFull(cancel);
    for (Control* jump : jumps) ScaleControlFull(*jump);
    ScaleControlFull(next);
    ScaleControlFull(prev);
    ScaleControlPos(hlp);
    ScaleControlFull(page);
    ScaleFormSize(frame_);
    PlaceForm(frame_, posn);

    ShowPage(1);
}

void frmTutorial::ShowPage(int16_t n) {
    CurPage = n;
    for (QPushButton* button : btnJump) button->setEnabled(true);
    if (n >= 1 && n <= 6) btnJump[n - 1]->setEnabled(false);
    const QImage picture = LoadPicture(dataDir_ + TutorialPageFileName(n));
    // A missing page leaves the plain window face in the image's place.
    imgHlp->SetPicture(picture);
    imgHlp->setAccessibleName(QStringLiteral("Tutorial page %1 of 6").arg(n));
    btnPrev->setEnabled(n != 1);
    btnNext->setEnabled(n != 6);
}

void frmTutorial::Form_Unload() {
    // Never stored from a platform that cannot tell where the window is.
    const bool placed = frame_.NormalState() && CurrentScreen().placesWindows;
    SaveFormPosn(ini_, iniFile_, FormName, placed, frame_.Get("Left"), frame_.Get("Top"),
                 frame_.Get("Width"), frame_.Get("Height"));
}

void frmTutorial::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    FormDialog::done(result);
    deleteLater();
}

void frmTutorial::Discard() {
    unloaded_ = true;
    hide();
    deleteLater();
}

}  // namespace tumbix::ui
