// SPDX-License-Identifier: MIT
// The board's table interface and its cells' interfaces for the toolkit's accessibility layer.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "ui/board_view.h"

namespace tumbix::ui {
namespace {

// Presents the board to screen readers as a table whose children are the cells in index order,
// then the Thing. The toolkit enters through BoardFactory, which wraps a cell or the board in a
// new interface and answers null for other objects. The two classes find each other with
// queryAccessibleInterface, so neither holds a pointer to the other. They store no game state:
// names, positions and focus are read from the widgets at each call.
class CellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit CellAccessible(TileCell* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    TileCell* cell() const { return static_cast<TileCell*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // Built from the game at each request, so the name cannot lag behind a move. Other texts,
        // such as the description that ShowHint sets, come from the base class.
        if (t == QAccessible::Name) return cell()->board()->CellText(cell()->index());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The cell under the cursor is the part of the board that has the focus.
        const BoardView* board = cell()->board();
        s.focusable = true;
        // The keyboard focus sits on the board widget, not on a cell, so the base state would mark
        // no cell as focused. Both tests are needed: the cursor keeps its cell while the board is
        // out of focus.
        s.focused = board->hasFocus() && board->cursorCell() == cell()->index();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The table cell interface is a second base class, so the cast shifts the pointer to that
        // part of the object. A plain this returned as void* would point at the wrong base.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cells count from 1 and the interface from 0, hence the subtraction here and in rowIndex.
    int columnIndex() const override { return CellFromIndex(cell()->index()).col - 1; }
    int rowIndex() const override { return CellFromIndex(cell()->index()).row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(cell()->board());
    }
};

// Rows and columns from 0 here, as the interface counts them; the words say 1 to 8 and 1 to 6.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Table) {}

    BoardView* board() const { return static_cast<BoardView*>(widget()); }

    int childCount() const override { return CellCount + 1; }
    QAccessibleInterface* child(int index) const override {
        // Indexes 0 to 47 are cells and 48 is the Thing, which belongs to no row or column;
        // anything else gives null.
        if (index >= 0 && index < CellCount)
            return QAccessible::queryAccessibleInterface(board()->cells[index]);
        if (index == CellCount) return QAccessible::queryAccessibleInterface(board()->thing);
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // The inverse of child(): it compares the underlying objects, and gives -1 for null or for
        // an object that is not on the board.
        for (int i = 0; i < CellCount; ++i)
            if (child->object() == board()->cells[i]) return i;
        return child->object() == board()->thing ? CellCount : -1;
    }
    QAccessibleInterface* focusChild() const override {
        if (!board()->hasFocus()) return nullptr;
        return child(board()->cursorCell());
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Both bounds matter, since a bad pair can still give a valid child index: row 0, column 8
        // would give cell 8, in the next row, and row 6, column 0 would give 48, the Thing.
        if (row < 0 || row >= BoardRows || column < 0 || column >= BoardCols) return nullptr;
        // Cells run row by row: row 2, column 3 is 2 * 8 + 3 = 19.
        return child(row * BoardCols + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return QCoreApplication::translate("Board", "Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        return QCoreApplication::translate("Board", "Row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardCols; }
    int rowCount() const override { return BoardRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Nothing on the board is chosen by selection: the cursor and the keys do that.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to refresh, as children are looked up in the board at each call.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// The classes carry no meta-object of their own, so they are told apart by their C++ type.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* cell = dynamic_cast<TileCell*>(object)) return new CellAccessible(cell);
    if (auto* board = dynamic_cast<BoardView*>(object)) return new BoardAccessible(board);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        // The static's initialiser runs on the first call only, so each new BoardView may call
        // this freely.
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tumbix::ui
