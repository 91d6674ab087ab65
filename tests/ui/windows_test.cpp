// SPDX-License-Identifier: MIT
// The desktop's windows are the one description (assets/windows.cpp): every control of every
// dialog and of the main window where the description puts it, with its caption, weight and
// alignment, and every menu item with its caption, shortcut and check mark. The page is held to
// the same description by its browser test, so the two front ends cannot show different windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

#include "assets/windows.h"
#include "settings/z_ini.h"
#include "ui/designed_window.h"
#include "ui/frm_about.h"
#include "ui/frm_eogame.h"
#include "ui/frm_jump.h"
#include "ui/frm_tutorial.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

// Fixture for both tests: GameDir supplies the game's files and the main window, and the notifier
// here serves the settings object that the tutorial dialog needs.
class Windows : public GameDir {
protected:
    // Both overrides do nothing, so whatever the settings object reports opens no box and does not
    // end the test run.
    struct Quiet : Notifier {
        void ShowMessage(const std::string&) override {}
        void EndProgramNow() override {}
    } notifier;
};

QString Caption(const ControlLayout& c, int k) { return QString::fromStdString(RowText(c.caption, k)); }

// Every control of layout, by its designed name under window, as the description states it.
void ExpectBuiltFrom(QWidget* window, const WindowLayout& layout) {
    SCOPED_TRACE(layout.name);
    for (const ControlLayout& c : layout.controls) {
        // One entry of the description can stand for a run of like controls. With count 3, k takes
        // 0, 1 and 2, and RowName, RowRect and RowText give each copy its own name, place and
        // words.
        for (int k = 0; k < c.count; ++k) {
            const std::string name = RowName(c.name, k);
            SCOPED_TRACE(name);
            // The search goes through all descendants, so a control nested inside another is found
            // by name too.
            auto* control = window->findChild<QWidget*>(QString::fromStdString(name));
            // A missing control ends only this function, before the pointer is used; the calling
            // test goes on to its next window.
            ASSERT_NE(control, nullptr);
            const DesignRect r = RowRect(c, k);
            // Qt measures geometry from the parent widget's corner, so the described rectangle is
            // relative to the parent.
            EXPECT_EQ(control->geometry(), QRect(r.left, r.top, r.width, r.height));
            const QString parent = control->parentWidget()->objectName();
            // An empty parent name leaves the parent unchecked.
            if (*c.parent) {
                EXPECT_EQ(parent.toStdString(), c.parent);
            }
            // The kind is tested as well as the class, because a QLabel that the description gives
            // another kind is not held to these label rules.
            if (auto* label = qobject_cast<QLabel*>(control); label && c.kind == ControlKind::Label) {
                // A label described without a caption may show any text, such as the strings
                // handed to the end-of-level dialog.
                if (*c.caption) {
                    EXPECT_EQ(label->text(), Caption(c, k));
                }
                EXPECT_EQ(label->font().bold(), c.style.bold);
                // The mask drops the vertical bits: AlignLeft | AlignVCenter is compared as plain
                // AlignLeft.
                const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
                EXPECT_EQ(h, c.style.align == TextAlign::Left     ? Qt::AlignLeft
                             : c.style.align == TextAlign::Right ? Qt::AlignRight
                                                                 : Qt::AlignHCenter);
            }
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                EXPECT_EQ(button->text(), Caption(c, k));
            }
            if (*c.accessibleName) {
                EXPECT_EQ(control->accessibleName().toStdString(), RowText(c.accessibleName, k));
            }
        }
    }
}

TEST_F(Windows, EveryDialogIsItsDescription) {
    frmEOGame end(nullptr, {"End of Level 3", "1", "x", "y", "z", true, ""});
    EXPECT_EQ(end.size(), QSize(EndOfLevelWindowLayout().clientWidth, EndOfLevelWindowLayout().clientHeight));
    ExpectBuiltFrom(&end, EndOfLevelWindowLayout());
    frmJump jump(nullptr, 4);
    EXPECT_EQ(jump.windowTitle(), JumpWindowLayout().caption);
    ExpectBuiltFrom(&jump, JumpWindowLayout());
    frmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), AboutWindowLayout().caption);
    ExpectBuiltFrom(&about, AboutWindowLayout());
    Z_INI ini(notifier);
    // The tutorial takes the settings object, so ini is declared before it and is still alive when
    // Discard is called.
    auto* tutorial = new frmTutorial(ini, IniPath().string(), dir.string() + "/");
    EXPECT_EQ(tutorial->windowTitle(), TutorialWindowLayout().caption);
    ExpectBuiltFrom(tutorial, TutorialWindowLayout());
    tutorial->Discard();
}

TEST_F(Windows, TheMainWindowAndItsMenusAreTheDescription) {
    OpenShown();
    EXPECT_EQ(form->windowTitle(), MainWindowLayout().caption);
    // The size is taken from the client widget, since the form itself also holds the menu bar.
    EXPECT_EQ(form->client->size(), QSize(MainWindowLayout().clientWidth, MainWindowLayout().clientHeight));
    for (const ControlLayout& c : MainWindowLayout().controls) {
        SCOPED_TRACE(c.name);
        auto* control = form->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height));
    }
    QList<QMenu*> menus;
    for (QAction* title : form->menuBar()->actions()) menus.push_back(title->menu());
    // Menus are paired with their layouts by position, so the counts must agree before menus is
    // indexed below.
    ASSERT_EQ(static_cast<size_t>(menus.size()), MenuBarLayout().size());
    for (size_t m = 0; m < MenuBarLayout().size(); ++m) {
        const MenuLayout& layout = MenuBarLayout()[m];
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(menus[static_cast<qsizetype>(m)]->objectName().toStdString(), layout.name);
        EXPECT_EQ(menus[static_cast<qsizetype>(m)]->title(), layout.caption);
        const QList<QAction*> actions = menus[static_cast<qsizetype>(m)]->actions();
        // Counts only the items meant for the desktop, and so is the index into actions. If the
        // second of three items is not for the desktop, the third is compared with actions[1].
        qsizetype shown = 0;
        for (const MenuItemLayout& item : layout.items) {
            if (!(item.shownIn & Desktop)) continue;
            SCOPED_TRACE(item.name);
            // Stops before reading past the end when the menu has fewer actions than described.
            ASSERT_LT(shown, actions.size());
            const QAction* action = actions[shown++];
            EXPECT_EQ(action->objectName().toStdString(), item.name);
            // An empty caption is how the description marks a separator.
            EXPECT_EQ(action->isSeparator(), !*item.caption);
            EXPECT_EQ(action->text(), item.caption);
            EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
            EXPECT_EQ(action->isCheckable(), item.checkable);
        }
        // Catches surplus actions at the end of the menu, which the loop never reaches.
        EXPECT_EQ(shown, actions.size());
    }
}

}  // namespace
}  // namespace tumbix::ui::testing
