// SPDX-License-Identifier: MIT
// The main window: start-up, the unload's writes, menus and shortcuts, mouse routing on the
// board, the score list, and the walk held by the end-of-level dialog.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include <sys/stat.h>

#include <QDirIterator>

#include "assets/tile_sheet.h"

#include "board/sliding.h"
#include "board/thing.h"
#include "board/tiles.h"
#include "ui/frm_eogame.h"
#include "ui/frm_jump.h"
#include "settings/data_file.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

bool AnyChannelPlaying(frmMain& form) {
    for (auto& channel : form.sndFX)
        if (channel->Mode() == WaveChannel::ModePlaying) return true;
    return false;
}

class MainWindow : public GameDir {
protected:
    // A click at a point of the client area, delivered to whatever control lies there.
    void ClickClient(Qt::MouseButton button, QPoint clientPos) {
        const QPoint at = form->client->mapTo(form.get(), clientPos);
        QTest::mouseClick(form->windowHandle(), button, {}, at);
        QApplication::processEvents();
    }
    QPoint CellPoint(int16_t col, int16_t row, QPoint offset) {
        return form->imgTile[CellIndex(col, row)]->mapTo(form->client, offset);
    }
};

TEST_F(MainWindow, StartsWithDefaultsWhenThereIsNoSettingsFile) {
    OverrideScreen(ScreenMetrics{15, 1024 * 15, 768 * 15});
    Open();
    EXPECT_EQ(form->windowTitle(), "Tumbix!");
    // The sound channels wait for the first paint.
    EXPECT_FALSE(form->SoundSetUp());
    for (auto& channel : form->sndFX) EXPECT_EQ(channel->Mode(), WaveChannel::ModeNotOpen);
    form->show();
    EXPECT_EQ(form->client->size(), QSize(559, 365));
    EXPECT_EQ(form->lblDifficulty->text(), "1");
    EXPECT_EQ(form->lblScore->text(), "100");
    EXPECT_EQ(form->lblRating->text(), "Beginner Level 1");
    ASSERT_EQ(form->lstScores->count(), 25);
    EXPECT_EQ(form->lstScores->item(0)->text(), "Level  1       0");
    EXPECT_EQ(form->lstScores->item(24)->text(), "Level 25       0");
    EXPECT_EQ(form->lstScores->currentRow(), 0);
    EXPECT_TRUE(form->mnuSndFX->isChecked());
    // Centred on its size as laid out: (1024 x 15 - 8385) / 2 twips is 232.5 pixels.
    EXPECT_EQ(form->pos().x(), 233);
    EXPECT_EQ(form->game().thingCol, 1);
    EXPECT_EQ(form->imgThing->pos(), form->imgTile[0]->pos() + QPoint(8, 8));
    // Nothing is written at start.
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
    ASSERT_TRUE(WaitFor([&] { return form->SoundSetUp(); }));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->sndFX[i]->Mode(), WaveChannel::ModeStopped);
    EXPECT_EQ(form->sndFX[5]->Mode(), WaveChannel::ModeNotOpen);
}

TEST_F(MainWindow, StartsFromStoredSettings) {
    WriteIni("[PosnSize]\r\nfrmMain=600 450 9000 6000\r\n[General]\r\nLastLevel=7\r\n"
             "Sounds=N\r\n[Scores]\r\nL3=150\r\n");
    Open();
    EXPECT_EQ(form->pos(), QPoint(40, 30));
    EXPECT_EQ(form->lblDifficulty->text(), "7");
    EXPECT_EQ(form->lstScores->currentRow(), 6);
    EXPECT_EQ(form->lstScores->item(2)->text(), "Level  3     150");
    EXPECT_FALSE(form->mnuSndFX->isChecked());
    EXPECT_FALSE(form->game().soundOn);
}

TEST_F(MainWindow, ExitClosesTheChannelsThenWritesPlacementLevelAndScoresInOrder) {
    OverrideScreen(ScreenMetrics{15, 1024 * 15, 768 * 15});
    Open();
    form->mnuExit->trigger();
    EXPECT_EQ(exits, std::vector<int>{0});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->sndFX[i]->Mode(), WaveChannel::ModeNotOpen);

    const std::string text = ReadText(IniPath());
    const int menuHeight = form->menuBar()->sizeHint().height();
    std::string expected = "[PosnSize]\r\nfrmMain=3495 " +
                           std::to_string(form->pos().y() * 15) + " 8385 " +
                           std::to_string((365 + menuHeight) * 15) +
                           "\r\n[General]\r\nLastLevel=1\r\n";
    // No best score changed, so none is written; a missing one reads as 0 at the next start.
    EXPECT_EQ(text, expected);
}

// A reset is saved at once, in one save: a settings file that cannot be written shows one message
// for it, the unload's writes then fail without another, and the game still ends.
TEST_F(MainWindow, AnUnwritableSettingsFileShowsOneMessageForTheResetAndTheExit) {
    const std::string stored = "[General]\r\nLastLevel=4\r\n[Scores]\r\nL1=150\r\n";
    WriteIni(stored);
    std::filesystem::permissions(IniPath(), std::filesystem::perms::owner_read);
    Open();
    answers.push_back(true);
    form->mnuResetScores->trigger();
    const std::string error = "Error updating file " + IniPath().string();
    ASSERT_EQ(boxes.size(), 2u);  // the question, then the failed save
    EXPECT_EQ(boxes[1], error);
    form->mnuExit->trigger();
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(ReadText(IniPath()), stored);
}

// Each new best is saved when the end-of-level box records it. While the file stays unwritable
// the player is told once, not at every level end; after a save that gets through, the next
// failure is told again.
TEST_F(MainWindow, AnUnwritableFileDuringPlayIsToldOnceUntilASaveGetsThrough) {
    WriteIni("[General]\r\nLastLevel=1\r\n");
    OpenShown();
    Game& g = form->game();
    const auto endLevel = [&](int16_t score) {
        LayBoard(*form, {"QHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHWX"},
                 7, 6);
        g.score = score;
        WhenModal dialog(
            [](QWidget* modal) { static_cast<frmEOGame*>(modal)->cmdTryAgain->click(); });
        ClickClient(Qt::LeftButton, CellPoint(7, 6, {22, 22}));
        EXPECT_FALSE(dialog.missed);
    };
    const auto writable = [&](bool on) { ::chmod(IniPath().c_str(), on ? 0600 : 0400); };
    const std::string error = "Error updating file " + IniPath().string();

    writable(false);
    endLevel(120);
    endLevel(130);
    endLevel(140);
    EXPECT_EQ(boxes, std::vector<std::string>{error});
    writable(true);
    endLevel(150);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(ReadText(IniPath()).find("L1=149\r\n"), std::string::npos);
    writable(false);
    endLevel(160);
    endLevel(170);
    EXPECT_EQ(boxes, (std::vector<std::string>{error, error}));
    EXPECT_EQ(form->lstScores->item(0)->text(), "Level  1     169");
}

// Under Wayland the compositor places windows and tells a client no position: a stored placement
// is not applied there (the window is centred as with none), and none is stored from there.
TEST_F(MainWindow, APlatformThatReportsNoPositionNeitherUsesNorStoresAPlacement) {
    const std::string stored = "[PosnSize]\r\nfrmMain=600 450 9000 6000\r\nfrmTutorial=30 45 1 2\r\n";
    WriteIni(stored);
    ScreenMetrics wayland{15, 1024 * 15, 768 * 15};
    wayland.placesWindows = false;
    OverrideScreen(wayland);
    Open();
    EXPECT_EQ(form->pos().x(), 233) << "centred, not at the stored 40";
    form->mnuTutorial->trigger();
    ASSERT_NE(form->tutorial(), nullptr);
    EXPECT_NE(form->tutorial()->pos(), QPoint(2, 3));
    // Moved as a compositor might report it (or not at all): nothing of it reaches the file.
    form->move(-45, -450);
    form->tutorial()->close();
    form->mnuExit->trigger();
    const std::string text = ReadText(IniPath());
    EXPECT_EQ(text.substr(0, stored.size()), stored);
    EXPECT_EQ(text.find("-45"), std::string::npos);

    // Where the platform places windows, the same file places them.
    ScreenMetrics x11{15, 1024 * 15, 768 * 15};
    OverrideScreen(x11);
    Open();
    EXPECT_EQ(form->pos(), QPoint(40, 30));
}

// The X server died: the toolkit ends the program with exit(), and the window's last save runs
// with no box, since none can be shown: a failed save goes to standard error instead.
TEST_F(MainWindow, ALostDisplayStoresTheUnloadsWritesWithoutABox) {
    Open();
    form->move(100, 60);
    form->SaveOnLostDisplay();
    std::string text = ReadText(IniPath());
    EXPECT_NE(text.find("[PosnSize]\r\nfrmMain=1500 900 "), std::string::npos) << text;
    EXPECT_NE(text.find("LastLevel=1\r\n"), std::string::npos) << text;
    // Only once, and not again by a later unload.
    std::filesystem::remove(IniPath());
    form->SaveOnLostDisplay();
    form->mnuExit->trigger();
    EXPECT_FALSE(std::filesystem::exists(IniPath()));

    std::filesystem::remove(IniPath());
    WriteIni("[General]\r\nLastLevel=1\r\n");
    std::filesystem::permissions(IniPath(), std::filesystem::perms::owner_read);
    Open();
    form->SaveOnLostDisplay();
    EXPECT_TRUE(boxes.empty());
}

// The main window keeps its designed size: no maximize or minimize button is asked for, and its
// size hints give the one size.
TEST_F(MainWindow, TheFixedSizeWindowAsksForNoMaximizeButton) {
    Open();
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
}

TEST_F(MainWindow, MenusCarryTheirCaptionsAccessKeysAndShortcuts) {
    Open();
    struct Row { QAction* action; const char* text; QKeySequence shortcut; };
    const Row rows[] = {
        {form->mnuFile->menuAction(), "&File", {}},
        {form->mnuExit, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {form->mnuGame->menuAction(), "&Game", {}},
        {form->mnuRestartLevel, "&Restart This Level", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {form->mnuJump, "&Jump to Level", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {form->mnuSndFX, "&Sound Effects", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form->mnuColourSafe, "&Colour-Safe Tiles", {}},
        {form->mnuResetScores, "Reset All Scores", {}},
        {form->mnuHelp->menuAction(), "&Help", {}},
        {form->mnuTutorial, "&Tutorial", QKeySequence(Qt::Key_F1)},
        {form->mnuAbout, "&About", {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.action->text(), row.text);
        EXPECT_EQ(row.action->shortcut(), row.shortcut) << row.text;
    }
    EXPECT_TRUE(form->mnuSndFX->isCheckable());
    EXPECT_TRUE(form->mnuLine1->isSeparator());
    const QList<QAction*> help = form->mnuHelp->actions();
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help[1], form->mnuLine1);
}

// The 45 x 45 picture of a code in a sheet, and what a cell shows, in one format to compare.
QImage SheetCell(const IndexedImage& sheet, char code) {
    const PixelPoint at = SheetCellOrigin(code);
    return ToQImage(sheet).copy(at.x, at.y, 45, 45).convertToFormat(QImage::Format_RGB32);
}
QImage CellShot(frmMain& form, int index) {
    return form.imgTile[index]->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(MainWindow, ColourSafeTilesFollowTheMenuAndAreStoredAtOnce) {
    const IndexedImage standard = DrawTileSheet();
    const IndexedImage safe = DrawColourSafeTileSheet();
    Open();
    const QList<QAction*> game = form->mnuGame->actions();
    const qsizetype sound = game.indexOf(form->mnuSndFX);
    ASSERT_TRUE(sound >= 0 && sound + 1 < game.size());
    EXPECT_EQ(game[sound + 1], form->mnuColourSafe);
    EXPECT_EQ(form->mnuColourSafe->text(), "&Colour-Safe Tiles");
    EXPECT_TRUE(form->mnuColourSafe->isCheckable());
    EXPECT_FALSE(form->mnuColourSafe->isChecked());
    // A visited straight beside the Thing, and an unvisited one that both sheets draw alike.
    LayBoard(*form, {"QWGHHHHH", "XHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH"}, 1, 1);
    EXPECT_EQ(CellShot(*form, 1), SheetCell(standard, 'W'));

    for (bool on : {true, false}) {
        form->mnuColourSafe->trigger();
        EXPECT_EQ(form->mnuColourSafe->isChecked(), on);
        const char* stored = on ? "ColourSafe=Y" : "ColourSafe=N";
        EXPECT_NE(ReadText(IniPath()).find(stored), std::string::npos);
        EXPECT_EQ(CellShot(*form, 1), SheetCell(on ? safe : standard, 'W')) << on;
        EXPECT_EQ(CellShot(*form, 2), SheetCell(standard, 'G')) << on;
    }
    ASSERT_NE(SheetCell(safe, 'W'), SheetCell(standard, 'W'));

    form.reset();
    WriteIni("[General]\r\nColourSafe=Y\r\n");
    Open();
    EXPECT_TRUE(form->mnuColourSafe->isChecked());
    EXPECT_EQ(CellShot(*form, 0).copy(0, 0, 45, 8), SheetCell(safe, 'Q').copy(0, 0, 45, 8));
}

// As the platform's own menus: a checked item carries its check, an unchecked one shows nothing
// where the check would be, no empty box.
TEST_F(MainWindow, AnUncheckedMenuItemShowsNoMark) {
    Open();
    ASSERT_TRUE(form->mnuSndFX->isChecked());
    ASSERT_FALSE(form->mnuColourSafe->isChecked());
    QMenu* menu = form->mnuGame;
    menu->adjustSize();
    const QImage shot = menu->grab().toImage();
    // The square at the row's left where a check goes, clear of the menu's own frame.
    const auto checkColumn = [&](const QImage& picture, QAction* item) {
        const QRect row = menu->actionGeometry(item);
        return picture.copy(row.x() + 2, row.y() + 2, row.height() - 4, row.height() - 4);
    };
    const QImage plain = checkColumn(shot, form->mnuResetScores);
    EXPECT_EQ(checkColumn(shot, form->mnuColourSafe), plain);
    EXPECT_NE(checkColumn(shot, form->mnuSndFX), plain);
    form->mnuSndFX->trigger();
    EXPECT_EQ(checkColumn(menu->grab().toImage(), form->mnuSndFX), plain);
}

// The threads of Qt's pool, which would also wake the idle game 30 s later to end.
int PoolThreads() {
    int count = 0;
    for (QDirIterator it("/proc/self/task"); it.hasNext();) {
        const QString comm = QString::fromStdString(ReadText(it.next().toStdString() + "/comm"));
        if (comm.startsWith("Thread (pooled)")) ++count;
    }
    return count;
}

// The first frame of the main window, background and list included, is painted on the window
// thread alone.
TEST_F(MainWindow, PaintsItsFirstFrameWithoutStartingAThreadPool) {
    // A background the size of the real one, in many colours.
    QImage picture(559, 365, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, 255 - i, (i * 7) & 255));
    picture.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, uint((x + y) & 255));
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "KWBG_256.BMP").string()), "BMP"));
    ASSERT_EQ(PoolThreads(), 0);
    OpenShown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get(), HangMs));
    QApplication::processEvents();
    EXPECT_FALSE(form->background->pixmap().isNull());
    EXPECT_EQ(PoolThreads(), 0);
}

TEST_F(MainWindow, ShortcutsReachTheirCommands) {
    OpenShown();
    LayBoard(*form, SmallBoard, 1, 1);

    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form->mnuSndFX->isChecked());
    EXPECT_NE(ReadText(IniPath()).find("Sounds=N"), std::string::npos);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(form->mnuSndFX->isChecked());
    EXPECT_NE(ReadText(IniPath()).find("Sounds=Y"), std::string::npos);

    ClickClient(Qt::LeftButton, CellPoint(1, 1, {2, 2}));  // a slide costs a point
    ASSERT_EQ(form->lblScore->text(), "99");
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form->lblScore->text(), "100");
    EXPECT_NE(form->game().board.Text(), std::string(48, 'H'));

    WhenModal jump([](QWidget* modal) { static_cast<frmJump*>(modal)->btnNewLevel[6]->click(); });
    QTest::keyClick(form.get(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_FALSE(jump.missed);
    EXPECT_EQ(form->lblDifficulty->text(), "7");

    // The offscreen platform does not hand the focus back when a dialog closes.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_NE(form->tutorial(), nullptr);
    EXPECT_TRUE(form->tutorial()->isVisible());
    EXPECT_EQ(form->tutorial()->CurPage, 1);

    QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_NE(ReadText(IniPath()).find("LastLevel=7"), std::string::npos);
    // The tutorial went with the program and stored nothing.
    EXPECT_EQ(ReadText(IniPath()).find("frmTutorial"), std::string::npos);
}

TEST_F(MainWindow, ResetAllScoresAsksFirst) {
    WriteIni("[Scores]\r\nL3=150\r\n");
    Open();
    answers = {false};
    form->mnuResetScores->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Are you sure you want to reset all of the\r"
                        "scores, for all 25 levels, back to zero?");
    EXPECT_EQ(form->lstScores->item(2)->text(), "Level  3     150");
    answers = {true};
    form->mnuResetScores->trigger();
    EXPECT_EQ(form->lstScores->item(2)->text(), "Level  3       0");
    EXPECT_EQ(form->lstScores->count(), 25);
    EXPECT_EQ(form->lblRating->text(), "Beginner Level 1");
}

TEST_F(MainWindow, AboutIsModalAndClosesOnEscape) {
    Open();
    QString caption;
    WhenModal about([&](QWidget* modal) {
        caption = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    form->mnuAbout->trigger();  // returns only once the box has closed
    EXPECT_FALSE(about.missed);
    EXPECT_EQ(caption, "About Tumbix!");
}

TEST_F(MainWindow, ClicksOnTheRimReachTheCellAndOnTheMiddleReachTheThing) {
    OpenShown();
    LayBoard(*form, SmallBoard, 1, 1);
    Game& g = form->game();

    // Middle button: nothing anywhere.
    const std::string before = g.board.Text();
    ClickClient(Qt::MiddleButton, CellPoint(1, 1, {2, 2}));
    ClickClient(Qt::MiddleButton, CellPoint(1, 1, {22, 22}));
    ClickClient(Qt::MiddleButton, CellPoint(2, 1, {22, 22}));
    EXPECT_EQ(g.board.Text(), before);
    EXPECT_EQ(g.score, 100);
    EXPECT_FALSE(form->tmrMoveThing->isActive());
    EXPECT_FALSE(AnyChannelPlaying(*form));

    // Right on the Thing: the refusal sound, and the Thing stays.
    ClickClient(Qt::RightButton, CellPoint(1, 1, {22, 22}));
    EXPECT_EQ(form->sndFX[0]->Mode(), WaveChannel::ModePlaying);
    EXPECT_FALSE(form->tmrMoveThing->isActive());

    // Left on the Thing slides its cell down into the gap, carrying the Thing.
    ClickClient(Qt::LeftButton, CellPoint(1, 1, {22, 22}));
    EXPECT_EQ(g.board(1, 1), 'X');
    EXPECT_EQ(g.board(1, 2), 'Q');
    EXPECT_EQ(g.thingRow, 2);
    EXPECT_EQ(form->lblScore->text(), "99");
    EXPECT_EQ(form->sndFX[1]->Mode(), WaveChannel::ModePlaying);
    EXPECT_EQ(form->imgThing->pos(), form->imgTile[8]->pos() + QPoint(8, 8));

    // Left on the 8-pixel rim of the Thing's cell slides the cell back up.
    ClickClient(Qt::LeftButton, CellPoint(1, 2, {7, 7}));
    EXPECT_EQ(g.board(1, 1), 'Q');
    EXPECT_EQ(g.thingRow, 1);
    EXPECT_EQ(g.score, 98);
}

TEST_F(MainWindow, RightClickWalksTheThingAndClicksWaitUntilItStops) {
    OpenShown();
    LayBoard(*form, SmallBoard, 1, 1);
    Game& g = form->game();

    ClickClient(Qt::RightButton, CellPoint(3, 1, {22, 22}));
    ASSERT_TRUE(form->tmrMoveThing->isActive());
    // During the walk: a slide of the Thing's cell, a click on the gap and a right click on
    // the Thing would each do something or sound; all are ignored.
    ClickClient(Qt::LeftButton, CellPoint(1, 1, {2, 2}));
    ClickClient(Qt::LeftButton, CellPoint(1, 2, {22, 22}));
    ClickClient(Qt::RightButton, form->imgThing->pos() + QPoint(14, 14));
    EXPECT_NE(form->sndFX[0]->Mode(), WaveChannel::ModePlaying);

    ASSERT_TRUE(WaitFor([&] { return !form->tmrMoveThing->isActive(); }));
    EXPECT_EQ(g.thingCol, 3);
    EXPECT_EQ(g.board(1, 1), 'Q');
    EXPECT_EQ(g.board(1, 2), 'X');
    EXPECT_EQ(form->lblScore->text(), "110");
    EXPECT_EQ(form->imgThing->pos(), form->imgTile[2]->pos() + QPoint(8, 8));
}

TEST_F(MainWindow, DoubleClickOnAScoreLineStartsThatLevel) {
    OpenShown();
    QListWidget* list = form->lstScores;
    const QRect row = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(form->lblDifficulty->text(), "1");  // a single click only highlights
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(form->lblDifficulty->text(), "5");
    EXPECT_EQ(form->game().curLevel, 5);
}

TEST_F(MainWindow, OnlyTheLeftButtonsDoubleClickOnTheScoreListStartsALevel) {
    OpenShown();
    QListWidget* list = form->lstScores;
    // Through the window, as the other clicks of these tests, so the mouse state stays one.
    const QPoint line5 = list->viewport()->mapTo(
        form.get(), list->visualItemRect(list->item(4)).center());
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseDClick(form->windowHandle(), button, {}, line5);
        QApplication::processEvents();
        EXPECT_EQ(form->game().curLevel, 1) << int(button);
        EXPECT_EQ(form->lblDifficulty->text(), "1") << int(button);
    }
    // The list still takes a left double-click after the others.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, line5);
    QApplication::processEvents();
    EXPECT_EQ(form->game().curLevel, 5);
}

TEST_F(MainWindow, EndOfLevelDialogHoldsTheWalkWhileItIsOpen) {
    OpenShown();
    LayBoard(*form, {"QHHHHHHH", "XHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHWGG"}, 6,
             6);
    Game& g = form->game();
    // A route that passes over the goal: the walk must stop there, and no tick may step the
    // Thing on while the dialog is open.
    g.thingPath = "rrl";
    StartThingWalk(g);

    std::vector<std::pair<int, std::string>> seen;
    bool stepSoundEnded = false;
    QString caption;
    WhenModal dialog([&](QWidget* modal) {
        caption = modal->windowTitle();
        // At least a second with the dialog open, looked at 20 times, however busy the machine:
        // each wait lasts 50 ms or more and runs the events, the walk timer's among them.
        for (int look = 0; look < 20; ++look) {
            QTest::qWait(50);
            seen.emplace_back(g.thingCol, g.thingPath);
        }
        // The channels went on: the step sound played out and was rewound meanwhile.
        stepSoundEnded = WaitFor([&] {
            return form->sndFX[2]->Mode() == WaveChannel::ModeStopped &&
                   form->sndFX[2]->Position() == 0;
        });
        static_cast<frmEOGame*>(modal)->cmdTryAgain->click();
    });
    ASSERT_TRUE(WaitFor([&] { return !caption.isEmpty(); }));
    EXPECT_EQ(caption, "End of Level 1");
    ASSERT_TRUE(WaitFor([&] { return !form->tmrMoveThing->isActive(); }));
    ASSERT_EQ(seen.size(), 20u);
    for (const auto& [col, path] : seen) {
        EXPECT_EQ(col, 8);
        EXPECT_EQ(path, "l");
    }
    EXPECT_TRUE(stepSoundEnded);
    // Try Again started the level afresh and the old route's last move was never made.
    EXPECT_EQ(g.thingCol, 1);
    EXPECT_EQ(g.thingRow, 1);
    EXPECT_EQ(g.score, 100);
    QTest::qWait(250);
    EXPECT_EQ(g.thingCol, 1);
}

TEST_F(MainWindow, QuitAfterASlideOntoTheGoalStoresTheNewBest) {
    OpenShown();
    LayBoard(*form, {"QHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHWX"}, 7,
             6);
    WhenModal dialog([](QWidget* modal) { static_cast<frmEOGame*>(modal)->cmdQuit->click(); });
    ClickClient(Qt::LeftButton, CellPoint(7, 6, {22, 22}));
    EXPECT_FALSE(dialog.missed);
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_NE(ReadText(IniPath()).find("L1=99\r\n"), std::string::npos);
}

TEST_F(MainWindow, ClosingByTheFrameRunsTheUnloadAndEndsTheProgram) {
    OpenShown();
    form->mnuTutorial->trigger();
    QPointer<frmTutorial> tutorial = form->tutorial();
    ASSERT_TRUE(tutorial);
    form->close();
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_NE(ReadText(IniPath()).find("\r\nLastLevel=1\r\n"), std::string::npos);
    EXPECT_TRUE(WaitFor([&] { return tutorial.isNull(); }));
}

TEST_F(MainWindow, ShowsTheBackgroundWhenItsFileIsThere) {
    QImage picture(559, 365, QImage::Format_Indexed8);
    picture.setColorTable({qRgb(10, 20, 30)});
    picture.fill(0);
    ASSERT_TRUE(picture.save(QString::fromStdString((dir / "KWBG_256.BMP").string()), "BMP"));
    Open();
    EXPECT_FALSE(form->background->pixmap().isNull());
    EXPECT_EQ(form->background->geometry(), QRect(0, 0, 559, 365));
}

TEST_F(MainWindow, RunsWithAPlainFaceWithoutTheBackground) {
    Open();
    EXPECT_TRUE(form->background->pixmap().isNull());
    EXPECT_FALSE(form->windowIcon().isNull());
}

// A pipe, a folder or a device where a picture or a wave file should be is taken as missing: the
// game starts, pages its tutorial and plays on, silently. A read that waited on the pipe or ran
// on through the device would never return, and shows as this test's time limit.
TEST_F(MainWindow, StrangeThingsInPlaceOfTheDataFilesAreTakenAsMissing) {
    std::vector<std::string> names = {BackgroundFileName};
    for (int16_t page = 1; page <= TutorialPageCount; ++page)
        names.push_back(TutorialPageFileName(page));
    names.insert(names.end(), WaveFileNames.begin(), WaveFileNames.end());

    for (const char* kind : {"pipe", "folder", "device"}) {
        for (const std::string& name : names) {
            const std::filesystem::path path = dir / name;
            std::filesystem::remove_all(path);
            if (kind == std::string("pipe")) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            } else if (kind == std::string("folder")) {
                std::filesystem::create_directory(path);
            } else {
                std::filesystem::create_symlink("/dev/zero", path);
            }
        }
        OpenShown();
        EXPECT_TRUE(form->background->pixmap().isNull()) << kind;
        form->mnuTutorial->trigger();
        ASSERT_TRUE(form->tutorial()) << kind;
        for (int16_t page = 1; page <= TutorialPageCount; ++page) {
            form->tutorial()->ShowPage(page);
            EXPECT_TRUE(form->tutorial()->imgHlp->pixmap().isNull()) << kind << page;
        }
        for (auto& channel : form->sndFX) EXPECT_FALSE(channel->Audible()) << kind;
        LayBoard(*form, SmallBoard, 1, 1);
        ClickCell(form->game(), CellIndex(1, 1), LeftButton);
        EXPECT_EQ(form->game().board(1, 2), 'Q') << kind;  // the Thing's tile slid down
        form->tutorial()->Discard();
        form.reset();
    }
}

}  // namespace
}  // namespace tumbix::ui::testing
