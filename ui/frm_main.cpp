// SPDX-License-Identifier: MIT
// The main window: its controls and menus as laid out, the start-up and shut-down sequences,
// and the routing of mouse, menu, timer and player events to the game.
#include "ui/frm_main.h"

#include <cstdlib>
#include <functional>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

#include "assets/prepared_pictures.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "assets/windows.h"
#include "ui/designed_window.h"
#include "board/sliding.h"
#include "board/thing.h"
#include "levels/best_scores.h"
#include "levels/commands.h"
#include "levels/hint.h"
#include "levels/level_control.h"
#include "levels/session.h"
#include "levels/shared_boards.h"
#include "settings/data_file.h"
#include "ui/banded_paint.h"
#include "ui/frm_about.h"
#include "ui/look.h"
#include "ui/message_box.h"
#include "ui/scaling.h"
#include "ui/sound_module.h"
#include "ui/after_first_paint.h"
#include "ui/startup_probe.h"
#include "ui/translation.h"

namespace tumbix::ui {
namespace {

constexpr const char* FormName = "frmMain";

QLabel* MakeValueLabel(QWidget* parent, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 255));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(DesignFont("Courier New", 9.75, true));
    return label;
}

// The player right-clicks all the time; a stray right or middle double-click on the score list
// must not throw the level away. Only the left button's double-click is one for the list; any
// other is taken as the plain press it also is, as the list does for a double-click off a line.
// Return on the list plays the highlighted line as that double-click does.
class ScoreListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> onReturn;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && onReturn) {
            event->accept();
            onReturn();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            QListWidget::mouseDoubleClickEvent(event);
        } else {
            mousePressEvent(event);
        }
    }
};

// When the X server dies or the connection to it breaks, the toolkit's xcb platform (and Xlib's
// I/O error handler, for a connection Xlib opened) end the program with exit(), from inside
// whatever event loop runs, so no window unloads. exit() still runs the handlers registered
// here: the window that lives then stores what its unload would have. Every other end of the
// program leaves through its unload or through _Exit, which runs none of them.
frmMain*& FormToSave() {
    static frmMain* form = nullptr;
    return form;
}

void SaveIfTheDisplayGoes(frmMain* form) {
    static const bool registered = std::atexit([] {
        if (frmMain* live = FormToSave()) live->SaveOnLostDisplay();
    }) == 0;
    (void)registered;
    FormToSave() = form;
}

}  // namespace

frmMain::frmMain(RandomSource& rng) : screen_(*this), game_(screen_, rng), ini_(screen_) {
    BuildWindow();
    Form_Load();
    SaveIfTheDisplayGoes(this);
}

frmMain::frmMain(CommonPaths paths, RandomSource& rng)
    : givenPaths_(std::move(paths)), screen_(*this), game_(screen_, rng), ini_(screen_) {
    BuildWindow();
    Form_Load();
    SaveIfTheDisplayGoes(this);
}

frmMain::~frmMain() {
    if (FormToSave() == this) FormToSave() = nullptr;
    if (tutorial_) delete tutorial_.data();
    for (auto& channel : sndFX) channel.reset();
    soundOutput_.reset();
}

Control& frmMain::Add(QWidget* widget, int left, int top, int width, int height) {
    return controls_.emplace_back(widget, left, top, width, height);
}

Control& frmMain::AddDesigned(QWidget* widget, const char* name) {
    const DesignRect r = DesignedRect(MainWindowLayout(), name);
    widget->setObjectName(QString::fromLatin1(name));
    return Add(widget, r.left, r.top, r.width, r.height);
}

void frmMain::BuildWindow() {
    setWindowTitle(QString::fromLatin1(MainWindowLayout().caption));
    // Installed before the start-up benchmark's probe, so the probe sees the paint first and
    // takes its reading before the sound module loads.
    new AfterFirstPaint(this, [this] { StartSound(); });
    StartupProbe::InstallIfAsked(this);
    setWindowIcon(WindowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    client = new QWidget(this);
    setCentralWidget(client);
    background = new PixelArtLabel(client);
    background->move(0, 0);

    // The board routes the cells' and the Thing's mouse-ups and the keys to the game; positions
    // inside it are those of the window less the board's own.
    board = new BoardView(client, game_);
    ctlBoard = &AddDesigned(board, "board");
    for (int i = 0; i < CellCount; ++i) {
        imgTile[i] = board->cells[i];
        const Cell cell = CellFromIndex(static_cast<int16_t>(i));
        ctlTile[i] = &Add(imgTile[i], TileSize * (cell.col - 1), TileSize * (cell.row - 1), 0, 0);
    }
    imgThing = board->thing;
    imgThing->SetPicture(PreparedImage(PreparedThing(), true));
    ctlThing = &Add(imgThing, ThingInset, ThingInset, 0, 0);
    board->SetSheets(PreparedImage(PreparedTileSheet(), true),
                     PreparedImage(PreparedColourSafeTileSheet(), true));
    board->SetCursorFrame(PreparedImage(PreparedCursorFrame(), false));

    const WindowLayout& layout = MainWindowLayout();
    lblDifficulty = MakeValueLabel(client, FindControl(layout, "lblDifficulty")->caption);
    ctlDifficulty = &AddDesigned(lblDifficulty, "lblDifficulty");
    lblScore = MakeValueLabel(client, FindControl(layout, "lblScore")->caption);
    ctlScore = &AddDesigned(lblScore, "lblScore");
    lblRating = MakeValueLabel(client, FindControl(layout, "lblRating")->caption);
    ctlRating = &AddDesigned(lblRating, "lblRating");

    lstScores = new ScoreListBox(client);
    lstScores->setFont(DesignFont("Courier New", 9.75, false));
    lstScores->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is as long as the others in one fixed-pitch font, so the list can measure one
    // of them instead of all 25.
    lstScores->setUniformItemSizes(true);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintScrollBarsInBands(lstScores);
    lstScores->setAccessibleName(QCoreApplication::translate("frmMain", "Best scores"));
    lstScores->setAccessibleDescription(QCoreApplication::translate(
        "frmMain", "One line for each level; Return or a double-click plays the highlighted level."));
    connect(lstScores, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        PlayListedLevel(game_, static_cast<int16_t>(lstScores->row(item)));
    });
    static_cast<ScoreListBox*>(lstScores)->onReturn = [this] {
        PlayListedLevel(game_, static_cast<int16_t>(lstScores->currentRow()));
    };
    ctlScores = &AddDesigned(lstScores, "lstScores");
    // Tab and Shift+Tab go between the board and the list.
    setTabOrder(board, lstScores);

    tmrMoveThing = new QTimer(this);
    // A coarse timer may move each step by up to 5 ms; the walk's steps are 100 ms apart.
    tmrMoveThing->setTimerType(Qt::PreciseTimer);
    connect(tmrMoveThing, &QTimer::timeout, this, [this] { WalkStep(game_); });

    for (int i = 0; i < 6; ++i)
        sndFX[i] = std::make_unique<WaveChannel>(
            static_cast<int16_t>(i), [this](int16_t index, int16_t code) { sndFX_Done(index, code); });

    BuildMenus();

    // The outer size as laid out; its height leaves out the 200 twips that ScaleFormSize adds
    // back, so that the client area under the menu bar comes out at 559 x 365.
    const int menuHeight = menuBar()->sizeHint().height();
    frame_.Set("Width", layout.clientWidth * DesignTwipsPerPixel);
    frame_.Set("Height", (layout.clientHeight + menuHeight) * DesignTwipsPerPixel - 200);
}

void frmMain::BuildMenus() {
    // As assets/windows.cpp describes them, in the player's language (the menu bar's titles in
    // one catalogue context, each menu's items in its own); each item is found again by its
    // designed name.
    for (const MenuLayout& layout : MenuBarLayout()) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("MenuBar", layout.caption));
        menu->setObjectName(QString::fromLatin1(layout.name));
        bool checks = false;
        for (const MenuItemLayout& item : layout.items) {
            if (!(item.shownIn & Desktop)) continue;
            QAction* action = *item.caption
                                  ? menu->addAction(QCoreApplication::translate(layout.name, item.caption))
                                  : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            action->setCheckable(item.checkable);
            checks = checks || item.checkable;
            if (!*item.caption) continue;
            const Command command = item.command;
            connect(action, &QAction::triggered, this, [this, command] {
                if (RunMenuCommand(game_, ini_, command)) return;
                if (command == Command::Tutorial) mnuTutorial_Click();
                if (command == Command::About) mnuAbout_Click();
            });
        }
        if (checks) HideUncheckedMarks(menu);
    }
    auto menu = [this](const char* name) { return findChild<QMenu*>(QString::fromLatin1(name)); };
    auto item = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
    mnuFile = menu("mnuFile");
    mnuExit = item("mnuExit");
    mnuGame = menu("mnuGame");
    mnuRestartLevel = item("mnuRestartLevel");
    mnuJump = item("mnuJump");
    mnuHint = item("mnuHint");
    mnuCopyBoardCode = item("mnuCopyBoardCode");
    mnuPlayBoardCode = item("mnuPlayBoardCode");
    mnuTodaysBoard = item("mnuTodaysBoard");
    mnuSndFX = item("mnuSndFX");
    mnuColourSafe = item("mnuColourSafe");
    mnuResetScores = item("mnuResetScores");
    mnuHelp = menu("mnuHelp");
    mnuTutorial = item("mnuTutorial");
    mnuLine1 = item("mnuLine1");
    mnuAbout = item("mnuAbout");
}

void frmMain::Form_Load() {
    const CommonPaths paths = givenPaths_ ? *givenPaths_ : InitCommon();
    game_.appDir = paths.appDir;
    game_.iniFile = paths.iniFile;
    game_.dataDir = paths.dataDir;
    ini_.SetFolderToCreate(paths.iniFolder);

    // A stored placement means nothing where the compositor places the windows.
    std::optional<FormPosition> posn;
    if (CurrentScreen().placesWindows) posn = RestoreFormPosn(ini_, game_.iniFile, FormName);
    ScaleFactor = ScreenScaleFactor();
    ScaleMainControls();
    // Placed on its real, scaled size, and never partly off the screen.
    PlaceForm(frame_, posn);

    // Without it the window shows its plain face.
    // The player's language has its own, with the headings in its words.
    const QImage picture = LoadPicture(LocalizedDataFile(game_.dataDir, BackgroundFileName));
    if (!picture.isNull()) {
        background->SetPicture(picture);
        background->resize(picture.size());
    }
    background->lower();

    // The sound channels are opened after the first paint instead (StartSound): the sound
    // module's libraries would otherwise hold the window back.
    LoadGameSettings(game_, ini_);
}

void frmMain::ScaleMainControls() {
    ScaleControlFull(*ctlDifficulty);
    ScaleControlFull(*ctlRating);
    ScaleControlFull(*ctlScore);
    ScaleControlFull(*ctlScores);
    ScaleControl(*ctlBoard, false, true);
    ScaleControlPos(*ctlThing);
    for (Control* tile : ctlTile) ScaleControlPos(*tile);
    ScaleFormSize(frame_);
}

void frmMain::StartSound() {
    if (soundSetUp_ || unloaded_) return;
    soundOutput_ = LoadSoundOutput(FindAppDir());
    for (auto& channel : sndFX) channel->SetOutput(soundOutput_.get());
    SetUpSoundChannels();
    soundSetUp_ = true;
}

void frmMain::SetUpSoundChannels() {
    for (int i = 0; i < 5; ++i) {
        WaveChannel& channel = *sndFX[i];
        channel.Notify = true;
        channel.Wait = false;
        channel.Shareable = false;
        channel.DeviceType = "WaveAudio";
        channel.FileName = game_.dataDir + WaveFileNames[i];
        channel.SetCommand("Open");
        channel.UpdateInterval = 0;
    }
}

void frmMain::sndFX_Done(int16_t index, int16_t notifyCode) {
    if (index < 0 || index >= static_cast<int16_t>(sndFX.size())) return;
    WaveChannel& channel = *sndFX[index];
    if (channel.Mode() == WaveChannel::ModePlaying) {
        channel.SetCommand("Stop");
        channel.SetCommand("Prev");
    } else if (notifyCode == WaveChannel::NotifySuccessful) {
        channel.SetCommand("Prev");
    }
}

void frmMain::Form_Unload() {
    for (int i = 0; i < 5; ++i) sndFX[i]->SetCommand("Close");
    StoreUnloadSettings();
}

void frmMain::StoreUnloadSettings() {
    // The placement, and what a failed save left of the last level and the scores, in one
    // rewrite of the settings file.
    Z_INI::SaveSequence save(ini_);
    // Never stored from a platform that cannot tell where the window is.
    const bool placed = frame_.NormalState() && CurrentScreen().placesWindows;
    SaveFormPosn(ini_, game_.iniFile, FormName, placed, frame_.Get("Left"), frame_.Get("Top"),
                 frame_.Get("Width"), frame_.Get("Height"));
    StoreGameSettings(game_, ini_);
}

void frmMain::SaveOnLostDisplay() {
    if (unloaded_) return;
    unloaded_ = true;
    screen_.SetDisplayLost();
    StoreUnloadSettings();
}

void frmMain::UnloadAndEnd() {
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    tmrMoveThing->stop();
    // The tutorial goes with the program and stores nothing.
    if (tutorial_) tutorial_->Discard();
    hide();
    EndProgram(0);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    UnloadAndEnd();
}

void frmMain::mnuTutorial_Click() {
    if (!tutorial_) tutorial_ = new frmTutorial(ini_, game_.iniFile, game_.dataDir);
    tutorial_->show();
    tutorial_->raise();
    tutorial_->activateWindow();
}

void frmMain::mnuAbout_Click() {
    DialogOpen open(game_);
    frmAbout::Show(this);
}

}  // namespace tumbix::ui
