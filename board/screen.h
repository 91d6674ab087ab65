// SPDX-License-Identifier: MIT
// The one interface through which the game reaches the screen, the speakers, the dialogs, the
// message boxes and the walk timer. ui/ implements it with Qt; tests and tools with recorders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tumbix {

enum class Label { Difficulty, Score, Rating };  // lblDifficulty, lblScore, lblRating

// What the end-of-level dialog shows; its load fills this and records a new best score.
struct EndOfLevelReport {
    std::string caption;         // "End of Level 7"; today's board adds its date
    std::string scoreThisLevel;  // lblScoreThisLevel
    std::string ratingForLevel;  // lblRatingForLevel
    std::string comment;         // lblComment
    std::string ratingForAll;    // lblRatingForAll (and the main window's lblRating)
    bool nextLevelEnabled = true;  // cmdNextLevel
    std::string par;  // lblPar, the line below the texts above: the board's par, or why there is none
};

class Screen {
public:
    virtual ~Screen() = default;

    // The board and the Thing.
    // Give imgTile(cellIndex) the 45 x 45 region of the tile sheet whose top-left is (clipX, clipY).
    virtual void ShowTile(int16_t cellIndex, int16_t clipX, int16_t clipY) = 0;
    virtual void HideThing() = 0;
    virtual void ShowThing() = 0;
    // Put imgThing 8 pixels right of and below the top-left corner of imgTile(cellIndex).
    virtual void PlaceThing(int16_t cellIndex) = 0;
    // The keyboard cursor is on imgTile(cellIndex); drawn only while shown.
    virtual void ShowBoardCursor(int16_t cellIndex, bool shown) = 0;
    // The tiles are drawn from the colour-safe sheet (same layout) instead of the standard one,
    // and "&Colour-Safe Tiles" carries its check mark; the board is redrawn next.
    virtual void SetColourSafe(bool on) = 0;
    // A level has started on a fresh board (the last step of StartLevel): the board takes the
    // keyboard focus, so keys play at once whatever started the level.
    virtual void LevelStarted() = 0;

    // The words of a hint ("Left click column 4, row 2"), for the status text, the cursor's
    // tooltip and an announcement; the cursor already stands on the cell. A screen that has no
    // words to show ignores them.
    virtual void ShowHint(const std::string& text) { (void)text; }

    // Labels and the best-score list (row index = level - 1).
    virtual void SetLabel(Label label, const std::string& text) = 0;
    virtual void AddListLine(const std::string& text) = 0;
    virtual void ReplaceListLine(int16_t row, const std::string& text) = 0;
    virtual void SelectListLine(int16_t row) = 0;

    // Sound effect n (0 refused, 1 tile, 2 Thing, 3 end of level, 4 bonus); never waits.
    // The engine has already looked at soundOn.
    virtual void PlaySound(int16_t n) = 0;
    virtual void SetSoundCheck(bool on) = 0;

    // The walk timer (the main window's tmrMoveThing).
    virtual void SetWalkTimer(int16_t intervalMs, bool enabled) = 0;

    // Run the end-of-level sequence (the level flow owns it; CheckLevelDone asks for it here).
    virtual void RunEndOfLevel() = 0;
    // Show frmEOGame modally; the word of the button pressed, or nothing when closed by its frame.
    virtual std::optional<std::string> ShowEndOfLevelDialog(const EndOfLevelReport& report) = 0;
    // Show frmJump modally; 1..25, 0 for Cancel or Esc, nothing when closed by its frame.
    virtual std::optional<int16_t> ShowJumpDialog(int16_t curLevel) = 0;
    // Unload the main window (which stores the settings), then end the program at once.
    virtual void CloseMainWindow() = 0;

    // Board codes. Put a text on the clipboard; the clipboard's text (empty when it holds none).
    virtual void CopyText(const std::string& text) { (void)text; }
    virtual std::string ClipboardText() { return ""; }
    // Show the "Play Board Code" dialog with `proposed` in its field; the text in the field for
    // OK, nothing for Cancel, Escape or a close by the frame.
    virtual std::optional<std::string> AskBoardCode(const std::string& proposed) {
        (void)proposed;
        return std::nullopt;
    }

    // Message boxes titled "Tumbix": OK only, and Yes/No with the warning icon, No the default.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;
    // A state that should never occur; when fatal the program ends without saving.
    virtual void TrappedError(const std::string& tag, const std::string& text, bool fatal) = 0;
};

}  // namespace tumbix
