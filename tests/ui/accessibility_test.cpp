// SPDX-License-Identifier: MIT
// The main window as an assistive tool reads it: the accessible tree from the window down to the
// board's cells, the value labels and the score list, the focus on the cursor's cell, and the
// change events of cells, the score and the level.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "board/describe.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

struct Seen {
    QAccessible::Event type;
    QObject* object;
    QString name;
};

std::vector<Seen>& Events() {
    static std::vector<Seen> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    const QString name = iface ? iface->text(QAccessible::Name) : QString();
    Events().push_back({event->type(), event->object(), name});
}

bool Saw(QAccessible::Event type, QObject* object, const QString& name) {
    for (const Seen& e : Events())
        if (e.type == type && e.object == object && e.name == name) return true;
    return false;
}

// Every interface under the window, found by going down from parent to child only.
void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out) {
    out.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i)) Walk(child, out);
}

class Accessibility : public GameDir {
protected:
    void SetUp() override {
        GameDir::SetUp();
        Events().clear();
        // Listening from before the window exists, as a screen reader that runs at login does.
        // The platform switches accessibility on when a tool connects; the test does it itself.
        previous_ = QAccessible::installUpdateHandler(Record);
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
    }
    void TearDown() override {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        GameDir::TearDown();
    }
    void Press(Qt::Key key) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    QAccessibleInterface* Find(const QString& name) {
        std::vector<QAccessibleInterface*> all;
        Walk(QAccessible::queryAccessibleInterface(form.get()), all);
        for (QAccessibleInterface* iface : all)
            if (iface->text(QAccessible::Name) == name) return iface;
        return nullptr;
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(Accessibility, TheTreeReadsTheCellsTheLabelsAndTheList) {
    OpenShown();
    LayBoard(*form, {"QGNHHHHH", "XKHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH", "HHHHHHHH"}, 1,
             1);

    QAccessibleInterface* board = Find("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_FALSE(board->text(QAccessible::Description).isEmpty());
    ASSERT_EQ(board->childCount(), 49);
    const struct {
        int index;
        const char* name;
    } cells[] = {
        {0, "Column 1, row 1: cross, up, left, right and down, visited, the Thing is here"},
        {2, "Column 3, row 1: bonus 15, left and right, not visited"},
        {8, "Column 1, row 2: gap"},
        {9, "Column 2, row 2: corner, right and down, not visited"},
        {47, "Column 8, row 6: blocker"},
    };
    for (const auto& c : cells) {
        QAccessibleInterface* cell = board->child(c.index);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.name);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent()->object(), form->board);
        EXPECT_EQ(board->indexOfChild(cell), c.index);
        // The same interface as the tool gets when it asks for the cell's widget.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->imgTile[c.index]), cell);
    }
    QAccessibleInterface* thing = board->child(48);
    EXPECT_EQ(thing->text(QAccessible::Name), "The Thing");
    EXPECT_EQ(thing->text(QAccessible::Description), "Column 1, row 1");

    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 8);
    QAccessibleInterface* rowTwoColumnTwo = table->cellAt(1, 1);
    ASSERT_NE(rowTwoColumnTwo, nullptr);
    EXPECT_EQ(rowTwoColumnTwo->object(), form->imgTile[9]);
    EXPECT_EQ(rowTwoColumnTwo->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(rowTwoColumnTwo->tableCellInterface()->columnIndex(), 1);

    for (const char* label : {"Level 1", "Score 100", "Rating Beginner Level 1"}) {
        QAccessibleInterface* iface = Find(label);
        ASSERT_NE(iface, nullptr) << label;
        EXPECT_EQ(iface->role(), QAccessible::StaticText) << label;
    }
    QAccessibleInterface* list = Find("Best scores");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_FALSE(list->text(QAccessible::Description).isEmpty());
    EXPECT_NE(Find("Level  1       0"), nullptr);
    EXPECT_NE(Find("Level 25       0"), nullptr);
}

TEST_F(Accessibility, FocusIsOnTheCursorsCellAndChangesAreAnnounced) {
    OpenShown();
    LayBoard(*form, SmallBoard, 1, 1);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form->board);
    ASSERT_TRUE(form->board->hasFocus());
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->focusChild()->object(), form->imgTile[0]);

    Events().clear();
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    const QString second = "Column 2, row 1: straight, left and right, not visited";
    EXPECT_TRUE(Saw(QAccessible::Focus, form->imgTile[1], second));
    EXPECT_EQ(board->focusChild()->object(), form->imgTile[1]);
    EXPECT_TRUE(board->child(1)->state().focused);
    EXPECT_FALSE(board->child(0)->state().focused);

    // A slide changes two cells and the score.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down}) Press(key);
    Events().clear();
    Press(Qt::Key_Space);
    EXPECT_TRUE(Saw(QAccessible::NameChanged, form->imgTile[8], "Column 1, row 2: blocker"));
    EXPECT_TRUE(Saw(QAccessible::NameChanged, form->imgTile[16], "Column 1, row 3: gap"));
    EXPECT_TRUE(Saw(QAccessible::NameChanged, form->lblScore, "Score 99"));

    // A level started from the list: the level is announced, and the focus goes back to the
    // board and its cursor's cell.
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->lstScores);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Events().clear();
    Press(Qt::Key_Return);
    EXPECT_TRUE(Saw(QAccessible::NameChanged, form->lblDifficulty, "Level 3"));
    EXPECT_TRUE(Saw(QAccessible::NameChanged, form->lblScore, "Score 100"));
    ASSERT_TRUE(WaitFor([&] {
        return Saw(QAccessible::Focus, form->imgTile[0], form->board->CellText(0));
    }));
    EXPECT_TRUE(Saw(QAccessible::Focus, form->board, "Board"));
}

}  // namespace
}  // namespace tumbix::ui::testing
