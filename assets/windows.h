// SPDX-License-Identifier: MIT
// The game's windows as designed, stated once: each window's caption and client size, its
// controls' names, rectangles and captions, and the menus with their shortcuts and commands.
// The desktop builds its windows from these tables, and the page from windows.js, which the
// build writes from them (WindowsScript), so the two cannot drift apart.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "board/board.h"
#include "board/commands.h"

namespace tumbix {

// In design pixels, from the top-left of the window's client area or of the frame holding it.
struct DesignRect {
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
    bool operator==(const DesignRect&) const = default;
};

enum class ControlKind : uint8_t {
    Frame,    // a box that holds the controls naming it as parent
    Label,    // text; a label the game fills (lblComment) has no caption of its own
    Button,   // a command button; "&" marks its access key
    Picture,  // the tutorial's page, the board
    List,     // the best-score list
};

enum class TextAlign : uint8_t { Left, Centre, Right };

// How a control's text is drawn: the dialogs' font (MS Sans Serif 8.25) unless pointSize says
// otherwise; bold, in the dialogs' blue.
struct TextStyle {
    bool bold = false;
    bool blue = false;
    TextAlign align = TextAlign::Left;
    double pointSize = 0;  // 0: the window's own font
    bool operator==(const TextStyle&) const = default;
};

struct ControlLayout {
    const char* name;    // the object name ("cmdNextLevel"); a row of them ends in "#"
    ControlKind kind;
    const char* parent;  // "" for the client area, else the name of a frame
    DesignRect rect;
    const char* caption;
    TextStyle style{};
    // A row of like buttons: count of them, the first at rect, each next one stepX to the right,
    // and after every columns of them a new line stepY down; the captions are the numbers 1..n.
    int16_t count = 1;
    int16_t columns = 1;
    int16_t stepX = 0;
    int16_t stepY = 0;
    const char* accessibleName = "";  // what a screen reader hears instead of the caption ("#": n)
};

struct WindowLayout {
    const char* name;     // frmEOGame
    const char* caption;  // before the game sets its own ("End of Level 7")
    int16_t clientWidth;
    int16_t clientHeight;
    std::span<const ControlLayout> controls;
    const char* defaultButton = "";  // pressed by Return; "" when the game chooses (frmJump)
    const char* cancelButton = "";   // pressed by Escape; "" when Escape does nothing
};

// Which front ends show a menu item: the page has no Exit, the desktop keeps its settings file
// on the disk and has no download.
enum FrontEnds : uint8_t { Desktop = 1, Page = 2, Both = Desktop | Page };

struct MenuItemLayout {
    const char* name;      // mnuRestartLevel
    const char* caption;   // "&" before the access key; "" for a separator
    const char* shortcut;  // in the desktop's words, "Ctrl+R", "F1"; "" for none
    Command command;
    bool checkable = false;
    FrontEnds shownIn = Both;
};

struct MenuLayout {
    const char* name;  // mnuGame
    const char* caption;
    std::span<const MenuItemLayout> items;
};

// The main window's controls (the board, the values, the list), the menu bar, and each dialog.
const WindowLayout& MainWindowLayout();
std::span<const MenuLayout> MenuBarLayout();
const WindowLayout& EndOfLevelWindowLayout();
const WindowLayout& JumpWindowLayout();
const WindowLayout& AboutWindowLayout();
const WindowLayout& TutorialWindowLayout();
std::span<const WindowLayout* const> DialogLayouts();

// A control of a window by name, nullptr when it has none.
const ControlLayout* FindControl(const WindowLayout& window, const std::string& name);
// The rectangle of the k-th (0-based) control of a row, as ControlLayout describes it.
DesignRect RowRect(const ControlLayout& control, int k);

// windows.js: the same description as the page's script reads it (const Windows = {...}), with
// the board's geometry and the commands' numbers by name; and dialog_layouts.js, which puts the
// dialogs into it as Windows.dialogs, apart so that the page can fetch them after its first board.
std::string WindowsScript();
std::string DialogLayoutsScript();

}  // namespace tumbix
