// SPDX-License-Identifier: MIT
// frmMain, the game's main window: the board, the Thing, the labels, the best-score list, the
// menus, the walk timer and the sound channels. It routes every event to the procedure that
// owns it and runs the start-up and shut-down sequences.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "board/game.h"
#include "settings/z_always.h"
#include "settings/z_ini.h"
#include "ui/board_view.h"
#include "ui/frm_tutorial.h"
#include "ui/par_worker.h"
#include "ui/qt_screen.h"
#include "ui/sound_output.h"
#include "ui/toolkit.h"
#include "ui/wave_channel.h"

namespace tumbix::ui {

class frmMain : public QMainWindow {
public:
    // Finds its paths with InitCommon in its load, as the game does.
    explicit frmMain(RandomSource& rng);
    // Uses the given paths instead, so a test can point the game at a directory of its own.
    frmMain(CommonPaths paths, RandomSource& rng);
    ~frmMain() override;

    Game& game() { return game_; }
    Z_INI& ini() { return ini_; }
    frmTutorial* tutorial() const { return tutorial_; }

    // The shut-down sequence, once; then the tutorial window goes and the program ends.
    void UnloadAndEnd();
    // The display went away (the X server died or its connection broke) and the toolkit is
    // ending the program: the unload's writes, with no window and no sound channel touched.
    void SaveOnLostDisplay();

    // Menu commands.
    void mnuTutorial_Click();
    void mnuAbout_Click();
    // A level has started: par is worked out for the new board.
    void StartParSearch() { parWorker_.Start(); }
    // The players' completion report.
    void sndFX_Done(int16_t index, int16_t notifyCode);

    // Whether the sound channels have been set up: that waits for the first paint, which the
    // sound module's libraries would otherwise delay. The output is null when the module
    // could not be loaded.
    bool SoundSetUp() const { return soundSetUp_; }
    SoundOutput* soundOutput() const { return soundOutput_.get(); }

    QWidget* client;
    PixelArtLabel* background;
    BoardView* board;  // holds the cells and the Thing
    std::array<TileCell*, CellCount> imgTile{};
    ImageControl* imgThing;
    QLabel* lblDifficulty;
    QLabel* lblScore;
    QLabel* lblRating;
    QListWidget* lstScores;
    QTimer* tmrMoveThing;
    std::array<std::unique_ptr<WaveChannel>, 6> sndFX;

    QMenu* mnuFile;
    QAction* mnuExit;
    QMenu* mnuGame;
    QAction* mnuRestartLevel;
    QAction* mnuJump;
    QAction* mnuHint;
    QAction* mnuCopyBoardCode;
    QAction* mnuPlayBoardCode;
    QAction* mnuTodaysBoard;
    QAction* mnuSndFX;
    QAction* mnuColourSafe;
    QAction* mnuResetScores;
    QMenu* mnuHelp;
    QAction* mnuTutorial;
    QAction* mnuLine1;
    QAction* mnuAbout;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildMenus();
    Control& Add(QWidget* widget, int left, int top, int width, int height);
    // A control at its rectangle in the windows' description, under its designed name.
    Control& AddDesigned(QWidget* widget, const char* name);
    void Form_Load();
    void Form_Unload();
    void StoreUnloadSettings();
    void ScaleMainControls();
    void StartSound();
    void SetUpSoundChannels();

    std::optional<CommonPaths> givenPaths_;
    QtScreen screen_;
    Game game_;
    // After the game, so that it stops before the game it reports to goes.
    ParWorker parWorker_{game_};
    Z_INI ini_;
    FormFrame frame_{this};
    std::deque<Control> controls_;
    Control* ctlDifficulty = nullptr;
    Control* ctlScore = nullptr;
    Control* ctlRating = nullptr;
    Control* ctlScores = nullptr;
    Control* ctlBoard = nullptr;
    Control* ctlThing = nullptr;
    std::array<Control*, CellCount> ctlTile{};
    QPointer<frmTutorial> tutorial_;
    // Outlives the channels: the destructor closes them first.
    std::unique_ptr<SoundOutput> soundOutput_;
    bool soundSetUp_ = false;
    bool unloaded_ = false;
};

}  // namespace tumbix::ui
