// SPDX-License-Identifier: MIT
// The tutorial window: its layout, scaling, paging and stored placement.
#include "ui/frm_tutorial.h"

#include <QCoreApplication>
#include <QFrame>

#include "settings/data_file.h"
#include "ui/designed_window.h"
#include "ui/scaling.h"
#include "ui/translation.h"

namespace tumbix::ui {
namespace {

constexpr const char* FormName = "frmTutorial";

}  // namespace

frmTutorial::frmTutorial(Z_INI& ini, std::string iniFile, std::string dataDir)
    : FormDialog(nullptr, TutorialWindowLayout()),
      ini_(ini),
      iniFile_(std::move(iniFile)),
      dataDir_(std::move(dataDir)) {
    const WindowLayout& layout = TutorialWindowLayout();
    setAttribute(Qt::WA_DeleteOnClose);

    imgHlp = new ImageControl(this);
    imgHlp->setObjectName("imgHlp");
    imgHlp->setFrameShape(QFrame::Box);
    imgHlp->setLineWidth(1);
    imgHlp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const DesignRect hlp = DesignedRect(layout, "imgHlp");
    imgHlp->resize(hlp.width, hlp.height);
    // The buttons in their tab order: Previous, Next, OK, then the page numbers.
    const DesignedControls designed(this, layout);
    btnPrev = designed.Button("btnPrev");
    btnNext = designed.Button("btnNext");
    btnCancel = designed.Button("btnCancel");
    lblPage = designed.Label("lblPage");
    for (int k = 0; k < 6; ++k) btnJump[k] = designed.Button(RowName("btnJump#", k));

    SetCancelButton(designed.Button(layout.cancelButton));
    SetDefaultButton(designed.Button(layout.defaultButton));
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
    frame_.Set("Width", TutorialWindowLayout().clientWidth * DesignTwipsPerPixel);
    frame_.Set("Height", TutorialWindowLayout().clientHeight * DesignTwipsPerPixel - 200);

    // A stored placement means nothing where the compositor places the windows.
    std::optional<FormPosition> posn;
    if (CurrentScreen().placesWindows) posn = RestoreFormPosn(ini_, iniFile_, FormName);

    const WindowLayout& layout = TutorialWindowLayout();
    auto add = [&](QWidget* control, const char* name, int k = 0) -> Control& {
        const DesignRect r = DesignedRect(layout, name, k);
        return Add(control, r.left, r.top, r.width, r.height);
    };
    Control& cancel = add(btnCancel, "btnCancel");
    std::deque<Control*> jumps;
    for (int k = 0; k < 6; ++k) jumps.push_back(&add(btnJump[k], "btnJump#", k));
    Control& next = add(btnNext, "btnNext");
    Control& prev = add(btnPrev, "btnPrev");
    // Placed only: the picture keeps its own size.
    const DesignRect at = DesignedRect(layout, "imgHlp");
    Control& hlp = Add(imgHlp, at.left, at.top, 0, 0);
    Control& page = add(lblPage, "lblPage");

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
    // The player's language has pages of its own, drawn with its words.
    const QImage picture = LoadPicture(LocalizedDataFile(dataDir_, TutorialPageFileName(n)));
    // A missing page leaves the plain window face in the image's place.
    imgHlp->SetPicture(picture);
    imgHlp->setAccessibleName(QCoreApplication::translate("frmTutorial", "Tutorial page %1 of 6").arg(n));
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
