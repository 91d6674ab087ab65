// SPDX-License-Identifier: MIT
// The board on screen: 48 cells that paint their part of one prepared tile sheet, the Thing
// above them and the keyboard cursor's frame. The board takes the keyboard focus and hands keys
// and clicks to the game's handlers; it decides nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "board/game.h"
#include "ui/pixel_art.h"
#include "ui/toolkit.h"

namespace tumbix::ui {

class BoardView;

// One cell image, imgTile(i): the 45 x 45 region of the board's current sheet that its code
// shows, and the cursor's frame while the cursor is shown on it.
class TileCell : public QWidget {
public:
    TileCell(BoardView* board, int16_t index);

    BoardView* board() const { return board_; }
    int16_t index() const { return index_; }
    // Shows the sheet region whose top-left is (clipX, clipY), in sheet pixels.
    void ShowClip(int16_t clipX, int16_t clipY);
    // The top-left of the region shown; (-1, -1) before the first.
    QPoint clip() const { return clip_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BoardView* board_;
    int16_t index_;
    QPoint clip_{-1, -1};
};

class BoardView : public QWidget {
public:
    BoardView(QWidget* parent, Game& game);

    Game& game() const { return game_; }
    std::array<TileCell*, CellCount> cells{};
    ImageControl* thing;

    // The standard tile sheet and the colour-safe one, each made a pixmap when first shown.
    void SetSheets(const QImage& standard, const QImage& colourSafe);
    void UseColourSafe(bool on);
    bool colourSafe() const { return colourSafe_; }
    // The keyboard cursor's frame, laid over its cell; its clear pixels let the cell through.
    void SetCursorFrame(const QImage& frame);
    // The sheet in use and the cursor's frame, prepared for a device pixel ratio: each made once
    // per ratio.
    const QPixmap& PreparedSheet(qreal devicePixelRatio);
    const QPixmap& PreparedCursorFrame(qreal devicePixelRatio);

    // imgTile(cellIndex) shows the sheet region from (clipX, clipY); its words change with it.
    void ShowTile(int16_t cellIndex, TileCode code);
    void PlaceThing(int16_t cellIndex);
    void ShowCursor(int16_t cellIndex, bool shown);
    int16_t cursorCell() const { return cursorCell_; }
    bool cursorShown() const { return cursorShown_; }

    // A hint's words on the cursor's cell: its tooltip, shown at once, and its description for
    // a screen reader. They go when the cursor leaves the cell, at a new hint or a level start.
    void ShowHint(const QString& text);
    void ClearHint();

    // The words a screen reader reads for a cell, from the game's own description.
    QString CellText(int16_t cellIndex) const;

    // A mouse-up on a cell or on the Thing: the cursor goes, then the game's handler runs.
    void CellMouseUp(int16_t cellIndex, int16_t button);
    void ThingMouseUp(int16_t button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void AnnounceCell(int16_t cellIndex, int event);

    Game& game_;
    PreparedPicture sheets_[2];
    bool colourSafe_ = false;
    PreparedPicture cursorFrame_;
    int16_t cursorCell_ = 0;
    bool cursorShown_ = false;
    int16_t thingCell_ = -1;
    int16_t hintCell_ = -1;
};

}  // namespace tumbix::ui
