// SPDX-License-Identifier: MIT
// The board's cells, the Thing and the cursor on screen, and the routing of keys and clicks.
#include "ui/board_view.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "board/describe.h"
#include "board/keyboard.h"
#include "board/sliding.h"
#include "ui/accessibility.h"
#include "ui/banded_paint.h"

namespace tumbix::ui {
namespace {

constexpr int CellSize = TileSize;

}  // namespace

TileCell::TileCell(BoardView* board, int16_t index)
    : QWidget(board), board_(board), index_(index) {
    setFixedSize(CellSize, CellSize);
}

void TileCell::ShowClip(int16_t clipX, int16_t clipY) {
    const QPoint clip(clipX, clipY);
    // From the first picture on, the cell covers itself wholly: nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (clip == clip_) return;
    clip_ = clip;
    update();
}

void TileCell::paintEvent(QPaintEvent*) {
    if (clip_.x() < 0) return;
    QPainter painter(this);
    const QPixmap& sheet = board_->PreparedSheet(devicePixelRatioF());
    const int factor = static_cast<int>(sheet.devicePixelRatio());
    // The region in the prepared sheet's own pixels, drawn one to one on the device.
    DrawPixmapInBands(painter, QPoint(0, 0), sheet,
                      QRect(clip_.x() * factor, clip_.y() * factor, CellSize * factor,
                            CellSize * factor));
    if (board_->cursorShown() && board_->cursorCell() == index_)
        DrawPixmapInBands(painter, QPoint(0, 0), board_->PreparedCursorFrame(devicePixelRatioF()));
}

void TileCell::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    board_->CellMouseUp(index_, GameButton(event->button()));
}

BoardView::BoardView(QWidget* parent, Game& game) : QWidget(parent), game_(game) {
    InstallAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("Board", "Board"));
    setAccessibleDescription(QCoreApplication::translate(
        "Board",
        "8 columns by 6 rows. The arrow keys move the cursor, Home goes to the Thing and End to "
        "the goal; Space slides tiles as a left click does, Return sends the Thing there as a "
        "right click does."));
    for (int16_t i = 0; i < CellCount; ++i) {
        cells[i] = new TileCell(this, i);
        const Cell cell = CellFromIndex(i);
        cells[i]->move(CellSize * (cell.col - 1), CellSize * (cell.row - 1));
    }
    thing = new ImageControl(this);
    thing->setAccessibleName(QCoreApplication::translate("Board", "The Thing"));
    thing->OnMouseUp([this](int16_t button) { ThingMouseUp(button); });
    thing->raise();
}

void BoardView::SetSheets(const QImage& standard, const QImage& colourSafe) {
    sheets_[0].Set(standard);
    sheets_[1].Set(colourSafe);
}

void BoardView::UseColourSafe(bool on) {
    if (on == colourSafe_) return;
    colourSafe_ = on;
    for (TileCell* cell : cells) cell->update();
}

void BoardView::SetCursorFrame(const QImage& frame) {
    cursorFrame_.Set(frame);
    if (cursorShown_) cells[cursorCell_]->update();
}

const QPixmap& BoardView::PreparedSheet(qreal devicePixelRatio) {
    return sheets_[colourSafe_].For(devicePixelRatio);
}

const QPixmap& BoardView::PreparedCursorFrame(qreal devicePixelRatio) {
    return cursorFrame_.For(devicePixelRatio);
}

void BoardView::ShowTile(int16_t cellIndex, TileCode code) {
    const PixelPoint clip = SheetCellOrigin(code);
    cells[cellIndex]->ShowClip(static_cast<int16_t>(clip.x), static_cast<int16_t>(clip.y));
    AnnounceCell(cellIndex, QAccessible::NameChanged);
}

void BoardView::PlaceThing(int16_t cellIndex) {
    const int16_t before = thingCell_;
    thingCell_ = cellIndex;
    thing->move(cells[cellIndex]->pos() + QPoint(ThingInset, ThingInset));
    const Cell cell = CellFromIndex(cellIndex);
    thing->setAccessibleDescription(QString::fromStdString(CellPlaceText(cell.col, cell.row)));
    // Both cells' words change: "the Thing is here" moves with it.
    if (before >= 0 && before != cellIndex) AnnounceCell(before, QAccessible::NameChanged);
    AnnounceCell(cellIndex, QAccessible::NameChanged);
}

void BoardView::ShowCursor(int16_t cellIndex, bool shown) {
    if (cellIndex < 0 || cellIndex >= CellCount) return;
    if (cellIndex != hintCell_) ClearHint();  // a hint's words belong to its cell
    const int16_t before = cursorCell_;
    cursorCell_ = cellIndex;
    cursorShown_ = shown;
    cells[before]->update();
    cells[cellIndex]->update();
    if (hasFocus() && before != cellIndex) AnnounceCell(cellIndex, QAccessible::Focus);
}

void BoardView::ShowHint(const QString& text) {
    ClearHint();
    hintCell_ = cursorCell_;
    TileCell* cell = cells[hintCell_];
    cell->setToolTip(text);
    // Read with the cell, which has the focus now that the cursor is on it.
    cell->setAccessibleDescription(text);
    AnnounceCell(hintCell_, QAccessible::DescriptionChanged);
    if (isVisible()) QToolTip::showText(cell->mapToGlobal(QPoint(0, cell->height())), text, cell);
}

void BoardView::ClearHint() {
    if (hintCell_ < 0) return;
    TileCell* cell = cells[hintCell_];
    hintCell_ = -1;
    cell->setToolTip(QString());
    cell->setAccessibleDescription(QString());
    if (QToolTip::isVisible()) QToolTip::hideText();
}

QString BoardView::CellText(int16_t cellIndex) const {
    const Cell cell = CellFromIndex(cellIndex);
    return QString::fromStdString(DescribeCell(game_, cell.col, cell.row));
}

void BoardView::AnnounceCell(int16_t cellIndex, int event) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent change(cells[cellIndex], static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&change);
}

void BoardView::CellMouseUp(int16_t cellIndex, int16_t button) {
    ClickCellWithMouse(game_, cellIndex, button);
}

void BoardView::ThingMouseUp(int16_t button) { ClickThingWithMouse(game_, button); }

void BoardView::keyPressEvent(QKeyEvent* event) {
    BoardKey key;
    switch (event->key()) {
        case Qt::Key_Left: key = BoardKey::Left; break;
        case Qt::Key_Right: key = BoardKey::Right; break;
        case Qt::Key_Up: key = BoardKey::Up; break;
        case Qt::Key_Down: key = BoardKey::Down; break;
        case Qt::Key_Home: key = BoardKey::Home; break;
        case Qt::Key_End: key = BoardKey::End; break;
        case Qt::Key_Space: key = BoardKey::Space; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: key = BoardKey::Return; break;
        default: QWidget::keyPressEvent(event); return;
    }
    // Shortcuts with Ctrl or Alt belong to the menus; the keypad's own keys are the same keys.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held Space or Return would repeat the click and beep at each refusal.
    if (event->isAutoRepeat() && (key == BoardKey::Space || key == BoardKey::Return)) return;
    BoardKeyPress(game_, key);
}

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The toolkit announces the board itself after this handler; the cursor's cell comes next, as
    // the part of the board that has the focus.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) AnnounceCell(cursorCell_, QAccessible::Focus);
    });
}

}  // namespace tumbix::ui
