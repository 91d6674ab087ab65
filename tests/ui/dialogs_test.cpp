// SPDX-License-Identifier: MIT
// The secondary windows: their captions and texts, default and cancel buttons, what each
// button answers, and the tutorial's paging and stored placement.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <set>

#include "settings/z_ini.h"
#include "ui/frm_about.h"
#include "ui/frm_eogame.h"
#include "ui/frm_jump.h"
#include "ui/frm_tutorial.h"
#include "ui/scaling.h"
#include "allocation_count.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

EndOfLevelReport Report(bool nextEnabled) {
    return {"End of Level 7", "123", "Well Above Average",
            "You beat your previous score for this level (0)!", "Beginner Level 1", nextEnabled,
            "Par for this board: 312"};
}

// Keys go where the player's would: to the widget with the focus.
void Key(QWidget* window, Qt::Key key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

class Dialogs : public GameDir {};

TEST_F(Dialogs, EndOfLevelShowsTheReportAndAnswersTheWordOfEachButton) {
    struct Case { QPushButton* frmEOGame::*button; const char* word; };
    const Case cases[] = {{&frmEOGame::cmdTryAgain, "AGAIN"}, {&frmEOGame::cmdNextLevel, "NEXT"},
                          {&frmEOGame::cmdJump, "JUMP"}, {&frmEOGame::cmdQuit, "QUIT"}};
    for (const Case& c : cases) {
        WhenModal act([&](QWidget* modal) {
            auto* d = static_cast<frmEOGame*>(modal);
            EXPECT_EQ(d->windowTitle(), "End of Level 7");
            EXPECT_EQ(d->lblScoreThisLevel->text(), "123");
            EXPECT_EQ(d->lblRatingForLevel->text(), "Well Above Average");
            EXPECT_EQ(d->lblComment->text(), "You beat your previous score for this level (0)!");
            EXPECT_EQ(d->lblRatingForAll->text(), "Beginner Level 1");
            EXPECT_EQ(d->lblComment->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            EXPECT_EQ(d->size(), QSize(443, 260));
            (d->*c.button)->click();
        });
        EXPECT_EQ(frmEOGame::Show(nullptr, Report(true)), std::optional<std::string>(c.word));
        EXPECT_FALSE(act.missed);
        EXPECT_FALSE(act.stuck);
    }
}

TEST_F(Dialogs, EndOfLevelIgnoresEscapeTakesEnterForNextAndGivesNothingByTheFrame) {
    bool stillOpen = false;
    WhenModal escape([&](QWidget* modal) {
        Key(modal, Qt::Key_Escape);
        QTest::qWait(20);
        stillOpen = modal->isVisible();
        Key(modal, Qt::Key_Return);
    });
    EXPECT_EQ(frmEOGame::Show(nullptr, Report(true)), std::optional<std::string>("NEXT"));
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(escape.stuck);

    WhenModal frame([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(frmEOGame::Show(nullptr, Report(true)), std::nullopt);
}

TEST_F(Dialogs, EndOfLevelOnTheLastLevelHasNextDisabled) {
    frmEOGame dialog(nullptr, Report(false));
    EXPECT_FALSE(dialog.cmdNextLevel->isEnabled());
    EXPECT_TRUE(dialog.cmdTryAgain->isEnabled());
    EXPECT_TRUE(frmEOGame(nullptr, Report(true)).cmdNextLevel->isEnabled());
}

TEST_F(Dialogs, JumpDefaultsToTheCurrentLevelAndCancelsWithZero) {
    for (int16_t level : {int16_t(1), int16_t(13), int16_t(25)}) {
        frmJump dialog(nullptr, level);
        EXPECT_EQ(dialog.lblNow->text(),
                  QString("You are currently on level %1").arg(level));
        for (int k = 0; k < 25; ++k) EXPECT_EQ(dialog.btnNewLevel[k]->isDefault(), k == level - 1);
    }
    frmJump layout(nullptr, 1);
    EXPECT_EQ(layout.btnNewLevel[6]->text(), "7");
    EXPECT_EQ(layout.btnNewLevel[6]->geometry().topLeft(), QPoint(21 + 63 * 1, 35 + 28 * 1));

    struct Case { std::function<void(frmJump*)> act; std::optional<int16_t> answer; };
    const Case cases[] = {
        {[](frmJump* d) { d->btnNewLevel[11]->click(); }, int16_t(12)},
        {[](frmJump* d) { Key(d, Qt::Key_Return); }, int16_t(13)},  // the default
        {[](frmJump* d) { d->cmdCancel->click(); }, int16_t(0)},
        {[](frmJump* d) { Key(d, Qt::Key_Escape); }, int16_t(0)},
        {[](frmJump* d) { d->close(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        WhenModal act([&](QWidget* modal) { c.act(static_cast<frmJump*>(modal)); });
        EXPECT_EQ(frmJump::Show(nullptr, 13), c.answer);
        EXPECT_FALSE(act.missed);
        EXPECT_FALSE(act.stuck);
    }
}

// Each opening of a dialog must give back all it took: 500 openings of the jump dialog over the
// main window, as Ctrl+J makes them, leave as many of the toolkit's objects alive as before and
// the heap about where it was. Counted, not the resident memory, which the allocator's arenas
// move by hundreds of KB depending on how the threads ran.
TEST_F(Dialogs, OpeningTheJumpDialogAgainAndAgainLeavesMemoryWhereItWas) {
    if (!CountingAllocations())
        GTEST_SKIP() << "AddressSanitizer keeps its own heap; its leak check covers this build";
    CountLiveAllocations();  // from here on every object made is counted
    OpenShown();
    // The par search of the first board takes its memory beside the game; it is done first.
    ASSERT_TRUE(WaitFor([&] { return form->game().par.done; }, 30000));
    int answered = 0;
    auto openAndCancel = [&] {
        // Answered from inside the dialog's own event loop, as soon as it runs.
        QTimer::singleShot(0, form.get(), [&] {
            if (auto* jump = dynamic_cast<frmJump*>(QApplication::activeModalWidget())) {
                // What a window system does with a new window's icon: it takes the icon's
                // picture at each size for the title bar and the task bar. The offscreen
                // platform draws no frame, so the test does it.
                const QIcon icon = jump->windowIcon();
                for (const QSize& size : icon.availableSizes()) icon.pixmap(size);
                jump->cmdCancel->click();
                ++answered;
            }
        });
        EXPECT_EQ(frmJump::Show(form.get(), 7), std::optional<int16_t>(0));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Fonts, styles and the toolkit's caches settle in the first openings.
    for (int i = 0; i < 20; ++i) openAndCancel();
    const LiveAllocations before = CountLiveAllocations();
    for (int i = 0; i < 500; ++i) openAndCancel();
    const LiveAllocations after = CountLiveAllocations();
    std::printf("over 500 openings: %ld objects of the toolkit before, %ld after; "
                "%ld KB of heap in use before, %ld KB after\n",
                before.qobjects, after.qobjects, before.heapBytes / 1024, after.heapBytes / 1024);
    EXPECT_EQ(answered, 520);
    // A dialog is some 30 objects: one left behind per opening would be 15000.
    EXPECT_LT(after.qobjects - before.qobjects, 50);
    // The toolkit keeps an accessibility record of each widget made, whether or not a screen
    // reader runs, and drops the records of destroyed ones only now and then: up to 1 MB has
    // been seen between. One dialog kept per opening would be 20 MB; a new icon per window,
    // its pictures cached at each size, 8 MB.
    EXPECT_LT(after.heapBytes - before.heapBytes, 2048 * 1024);
}

TEST_F(Dialogs, AboutClosesOnEnterAndEscape) {
    frmAbout about(nullptr);
    EXPECT_EQ(about.lblTitle->text(), "TUMBIX!");
    EXPECT_EQ(about.lblTitle->font().pointSizeF(), 18.0);
    EXPECT_EQ(about.lblVersion->text(), "Version 1.01A");
    EXPECT_TRUE(about.lblVersion->font().bold());
    EXPECT_TRUE(about.cmdOK->isDefault());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        WhenModal act([&](QWidget* modal) { Key(modal, key); });
        frmAbout::Show(nullptr);
        EXPECT_FALSE(act.missed);
        EXPECT_FALSE(act.stuck) << key;
    }
}

struct QuietNotifier : Notifier {
    void ShowMessage(const std::string&) override {}
    void EndProgramNow() override {}
};

// Each kind of dialog, made afresh as the game makes it.
struct DialogKind {
    const char* name;
    std::function<QDialog*(Z_INI&, const std::string& dir)> make;
};
const DialogKind DialogKinds[] = {
    {"end of level",
     [](Z_INI&, const std::string&) { return new frmEOGame(nullptr, Report(true)); }},
    {"jump", [](Z_INI&, const std::string&) { return new frmJump(nullptr, 13); }},
    {"about", [](Z_INI&, const std::string&) { return new frmAbout(nullptr); }},
    {"tutorial",
     [](Z_INI& ini, const std::string& dir) {
         return new frmTutorial(ini, dir + "tumbix.ini", dir);
     }},
};

// Every dialog has its designed size for good: no maximize or minimize button is asked of the
// window manager, and its size hints say the one size (what lets a window manager offer none).
TEST_F(Dialogs, FixedSizeDialogsAskForNoMaximizeButton) {
    QuietNotifier quiet;
    Z_INI ini(quiet);
    const std::string folder = dir.string() + "/";
    for (const DialogKind& kind : DialogKinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<QDialog> dialog(kind.make(ini, folder));
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_FALSE(dialog->minimumSize().isEmpty());
    }
}

// Tab goes round every button that can be pressed, and Space presses the one with the focus:
// no button of any dialog needs the mouse.
TEST_F(Dialogs, EveryButtonIsReachedWithTabAndPressedWithSpace) {
    QuietNotifier quiet;
    Z_INI ini(quiet);
    const std::string folder = dir.string() + "/";
    const auto open = [&](const DialogKind& kind) {
        QPointer<QDialog> dialog = kind.make(ini, folder);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, HangMs));
        return dialog;
    };
    const auto tab = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    for (const DialogKind& kind : DialogKinds) {
        QPointer<QDialog> dialog = open(kind);
        std::vector<int> enabled;
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isEnabled()) enabled.push_back(i);
        ASSERT_FALSE(enabled.empty()) << kind.name;
        std::set<QWidget*> reached;
        for (size_t i = 0; i <= enabled.size(); ++i) {
            reached.insert(QApplication::focusWidget());
            tab();
        }
        for (int i : enabled) EXPECT_TRUE(reached.count(buttons[i])) << kind.name << " " << i;
        delete dialog.data();

        for (int i : enabled) {
            QPointer<QDialog> fresh = open(kind);
            QPushButton* button = fresh->findChildren<QPushButton*>()[i];
            for (size_t n = 0; n <= enabled.size() && QApplication::focusWidget() != button; ++n)
                tab();
            ASSERT_EQ(QApplication::focusWidget(), button) << kind.name << " " << i;
            QSignalSpy pressed(button, &QPushButton::clicked);
            QTest::keyClick(button, Qt::Key_Space);
            EXPECT_EQ(pressed.count(), 1) << kind.name << " " << button->text().toStdString();
            if (fresh) delete fresh.data();
        }
    }
}

// What a screen reader says for the controls whose captions are bare numbers.
TEST_F(Dialogs, NumberButtonsAreNamedForScreenReaders) {
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    frmJump jump(nullptr, 1);
    EXPECT_EQ(name(jump.btnNewLevel[6]), "Level 7");
    EXPECT_EQ(name(jump.cmdCancel), "Cancel");
    QuietNotifier quiet;
    Z_INI ini(quiet);
    const std::string folder = dir.string() + "/";
    QPointer<frmTutorial> tutorial = new frmTutorial(ini, folder + "tumbix.ini", folder);
    EXPECT_EQ(name(tutorial->btnJump[2]), "Page 3");
    EXPECT_EQ(name(tutorial->imgHlp), "Tutorial page 1 of 6");
    tutorial->ShowPage(4);
    EXPECT_EQ(name(tutorial->imgHlp), "Tutorial page 4 of 6");
    EXPECT_EQ(name(tutorial->btnNext), "Next");
    delete tutorial.data();
    frmEOGame end(nullptr, Report(true));
    EXPECT_EQ(name(end.cmdTryAgain), "Try Again");
}

// The frames are drawn on the rectangles they were laid out on: their lines at the rectangles'
// edges, nothing just outside them.
TEST_F(Dialogs, FramesLieOnTheirDesignedRectangles) {
    frmEOGame end(nullptr, Report(true));
    frmJump jump(nullptr, 1);
    frmAbout about(nullptr);
    const struct {
        QWidget* dialog;
        QRect frame;
    } cases[] = {
        {&end, {14, 7, 414, 99}}, {&end, {14, 119, 414, 71}},
        {&jump, {14, 42, 344, 183}}, {&about, {14, 7, 393, 106}},
    };
    for (const auto& c : cases) {
        const QImage shot = c.dialog->grab().toImage();
        const QRgb face = shot.pixel(2, shot.height() - 3);
        const QRect r = c.frame;
        const QPoint middle = r.center();
        const QPoint onLines[] = {{r.left(), middle.y()}, {middle.x(), r.top()},
                                  {r.right(), middle.y()}, {middle.x(), r.bottom()}};
        const QPoint outside[] = {{r.left() - 1, middle.y()}, {middle.x(), r.top() - 1},
                                  {r.right() + 1, middle.y()}, {middle.x(), r.bottom() + 1}};
        for (const QPoint& p : onLines) EXPECT_NE(shot.pixel(p), face) << p.x() << "," << p.y();
        for (const QPoint& p : outside) EXPECT_EQ(shot.pixel(p), face) << p.x() << "," << p.y();
    }
}

class Tutorial : public GameDir {
protected:
    void SetUp() override {
        GameDir::SetUp();
        ScaleFactor = 1.0;
        OverrideScreen(ScreenMetrics{15, 1024 * 15, 768 * 15});
    }
    void TearDown() override {
        if (window) delete window.data();
        GameDir::TearDown();
    }
    frmTutorial& OpenTutorial() {
        window = new frmTutorial(ini, IniPath().string(), dir.string() + "/");
        return *window;
    }
    struct Quiet : Notifier {
        void ShowMessage(const std::string&) override {}
        void EndProgramNow() override {}
    } quiet;
    Z_INI ini{quiet};
    QPointer<frmTutorial> window;
};

TEST_F(Tutorial, PagesEnableEveryButtonButTheirOwn) {
    frmTutorial& t = OpenTutorial();
    EXPECT_EQ(t.CurPage, 1);
    for (int16_t page = 1; page <= 6; ++page) {
        t.ShowPage(page);
        EXPECT_EQ(t.btnPrev->isEnabled(), page != 1) << page;
        EXPECT_EQ(t.btnNext->isEnabled(), page != 6) << page;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(t.btnJump[k]->isEnabled(), k != page - 1) << page;
    }
    t.btnJump[2]->click();
    EXPECT_EQ(t.CurPage, 3);
    t.btnNext->click();
    EXPECT_EQ(t.CurPage, 4);
    t.btnPrev->click();
    t.btnPrev->click();
    EXPECT_EQ(t.CurPage, 2);
}

TEST_F(Tutorial, ShowsThePageFileAndAPlainFaceWithoutOne) {
    QImage page(300, 200, QImage::Format_Indexed8);
    page.setColorTable({qRgb(200, 10, 10)});
    page.fill(0);
    ASSERT_TRUE(page.save(QString::fromStdString((dir / "Hlp2_256.bmp").string()), "BMP"));
    frmTutorial& t = OpenTutorial();
    EXPECT_TRUE(t.imgHlp->pixmap().isNull());  // no Hlp1_256.bmp
    t.ShowPage(2);
    ASSERT_FALSE(t.imgHlp->pixmap().isNull());
    EXPECT_EQ(t.imgHlp->pixmap().size(), QSize(300, 200));
    EXPECT_EQ(t.imgHlp->pos(), QPoint(7, 7));
    t.ShowPage(3);
    EXPECT_TRUE(t.imgHlp->pixmap().isNull());
}

TEST_F(Tutorial, ClosesOnEscapeAndReopensOnPageOneWhereItWas) {
    frmTutorial& t = OpenTutorial();
    t.show();
    t.ShowPage(4);
    t.move(100, 50);
    Key(&t, Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
    const std::string text = ReadText(IniPath());
    EXPECT_NE(text.find("frmTutorial=1500 750 7845 5580"), std::string::npos) << text;

    frmTutorial& again = OpenTutorial();
    EXPECT_EQ(again.pos(), QPoint(100, 50));
    EXPECT_EQ(again.CurPage, 1);
    EXPECT_EQ(again.size(), QSize(523, 372));
}

}  // namespace
}  // namespace tumbix::ui::testing
