// SPDX-License-Identifier: MIT
// Wild play on the real windows: random clicks, double-clicks, keys, shortcuts and menu
// commands go to whatever a player could reach at that moment (the main window, the tutorial,
// an open menu, a dialog), during walks and level ends, through Exit and Quit into a new start
// from the stored file. The game must never crash and must stay sound between any two events.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>

#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

class WildPlay : public GameDir {
protected:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // What must hold between any two events, on the screen as in the game.
    void ExpectSound() {
        if (!form || !exits.empty()) return;
        Game& g = form->game();
        int gaps = 0;
        for (int16_t i = 0; i < CellCount; ++i) {
            const TileCode code = g.board.AtIndex(i);
            ASSERT_TRUE(code >= 'A' && code <= ']') << "cell " << i << " holds " << int(code);
            if (code == GapCode) ++gaps;
        }
        ASSERT_EQ(gaps, 1);
        ASSERT_NE(g.board(g.thingCol, g.thingRow), GapCode);
        ASSERT_TRUE(g.curLevel >= 1 && g.curLevel <= LevelCount) << g.curLevel;
        ASSERT_EQ(form->lblDifficulty->text().toStdString(), std::to_string(g.curLevel));
        ASSERT_EQ(form->lblScore->text().toStdString(), std::to_string(g.score));
        ASSERT_EQ(form->lstScores->count(), LevelCount);
    }

    // A click, sometimes a double-click, with any button, anywhere on the window.
    void ClickSomewhere(QWidget* window) {
        QPoint at(Pick(std::max(window->width(), 1)), Pick(std::max(window->height(), 1)));
        // Most clicks on the main window land on the board, where the game is.
        if (window == form.get() && Pick(3) > 0) {
            at = form->board->mapTo(form.get(), QPoint(Pick(8 * 45), Pick(6 * 45)));
        }
        QWidget* target = window->childAt(at);
        if (!target) target = window;
        const QPoint local = target->mapFrom(window, at);
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                           Qt::MiddleButton};
        const Qt::MouseButton button = buttons[Pick(4)];
        if (Pick(8) == 0) {
            QTest::mouseDClick(target, button, {}, local);
        } else {
            QTest::mouseClick(target, button, {}, local);
        }
    }

    void PressSomething(QWidget* window) {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key keys[] = {
            {Qt::Key_Left, {}},   {Qt::Key_Right, {}},  {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},   {Qt::Key_Space, {}},  {Qt::Key_Return, {}},
            {Qt::Key_Enter, {}},  {Qt::Key_Home, {}},   {Qt::Key_End, {}},
            {Qt::Key_Tab, {}},    {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Escape, {}}, {Qt::Key_1, {}},      {Qt::Key_5, {}},
            {Qt::Key_R, Qt::ControlModifier},           {Qt::Key_J, Qt::ControlModifier},
            {Qt::Key_S, Qt::ControlModifier},           {Qt::Key_F1, {}},
            {Qt::Key_X, Qt::ControlModifier},           {Qt::Key_F, Qt::AltModifier},
            {Qt::Key_G, Qt::AltModifier},               {Qt::Key_N, Qt::AltModifier},
        };
        const Key& k = keys[Pick(int(std::size(keys)))];
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == window ? focus : window;
        QTest::keyClick(target, k.key, k.modifiers);
    }

    // Any command of the menu bar, as a player could choose it.
    void ChooseACommand() {
        QList<QAction*> commands;
        for (QAction* menu : form->menuBar()->actions())
            if (menu->menu())
                for (QAction* a : menu->menu()->actions())
                    if (!a->isSeparator() && a->isEnabled()) commands.push_back(a);
        if (!commands.isEmpty()) commands[Pick(int(commands.size()))]->trigger();
    }

    // One act. Each next one is queued before this one runs, so that a dialog this one opens
    // is played in its own event loop as a player would.
    void Act() {
        ++actsRun_;
        if (acts_ <= 0) {
            // Winding down: whatever is still open is closed, so every loop ends.
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) Next();
            return;
        }
        Next();
        if (paused_) return;
        --acts_;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (Pick(4) == 0) {
                popup->close();
            } else {
                const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Left,
                                        Qt::Key_Right, Qt::Key_Escape};
                QTest::keyClick(popup, keys[Pick(6)]);
            }
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            ++dialogActs_;
            switch (Pick(6)) {
                case 0: modal->close(); break;
                case 1: case 2: PressSomething(modal); break;
                default: ClickSomewhere(modal); break;
            }
        } else if (form && exits.empty()) {
            frmTutorial* tutorial = form->tutorial();
            if (tutorial && tutorial->isVisible() && Pick(5) == 0) {
                Pick(2) ? ClickSomewhere(tutorial) : PressSomething(tutorial);
            } else {
                switch (Pick(10)) {
                    case 0: ChooseACommand(); break;
                    case 1: case 2: case 3: PressSomething(form.get()); break;
                    default: ClickSomewhere(form.get()); break;
                }
            }
        }
        ExpectSound();
    }

    void Next() {
        QTimer::singleShot(Pick(3), [this] { Act(); });
    }

    void Play(unsigned seed, int acts) {
        random_.seed(seed);
        acts_ = acts;
        // Every Yes/No gets a random answer.
        SetMessageHook([this](BoxKind kind, const std::string& text) {
            boxes.push_back(text);
            return kind != BoxKind::Ok && Pick(2) == 0;
        });
        OpenShown();
        Next();
        // Stalled is no act at all for a long time, however slowly the acts come.
        QElapsedTimer sinceAct;
        sinceAct.start();
        int actsSeen = actsRun_;
        int starts = 1;
        while (acts_ > 0 || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            if (actsRun_ != actsSeen) {
                actsSeen = actsRun_;
                sinceAct.restart();
            }
            ASSERT_LT(sinceAct.elapsed(), HangMs) << "play stalled with " << acts_ << " acts left";
            QTest::qWait(20);
            // Exit or Quit ended the program: the next run starts from what this one stored,
            // once every event loop the old window ran has returned.
            if (!exits.empty() && QThread::currentThread()->loopLevel() == 0 &&
                !QApplication::activeModalWidget()) {
                ASSERT_EQ(exits, std::vector<int>{0});
                exits.clear();
                form.reset();
                paused_ = true;  // the player waits for the new window
                OpenShown();
                paused_ = false;
                ++starts;
                ExpectSound();
            }
        }
        RecordProperty("starts", starts);
        RecordProperty("acts_in_dialogs", dialogActs_);
    }

private:
    std::mt19937 random_;
    int acts_ = 0;
    int actsRun_ = 0;
    bool paused_ = false;
    int dialogActs_ = 0;
};

TEST_F(WildPlay, NeverCrashesAndStaysSound) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Play(seed, 1200);
        if (HasFatalFailure()) return;
        ExpectSound();
        form.reset();
    }
}

}  // namespace
}  // namespace tumbix::ui::testing
