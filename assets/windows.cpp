// SPDX-License-Identifier: MIT
// The windows' one description, and its form for the page's script.
#include "assets/windows.h"

#include <array>

#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "text/words.h"

namespace tumbix {
namespace {

// These styles name only the fields they change. A field left out keeps TextStyle's default, so
// BoldRight has pointSize 0, the window's own font, and BoldBlueLeft is left-aligned without
// saying so.
constexpr TextStyle BoldRight{.bold = true, .align = TextAlign::Right};
constexpr TextStyle BoldCentre{.bold = true, .align = TextAlign::Centre};
constexpr TextStyle BoldBlueLeft{.bold = true, .blue = true};
constexpr TextStyle BoldBlueCentre{.bold = true, .blue = true, .align = TextAlign::Centre};
constexpr TextStyle Centre{.align = TextAlign::Centre};
// The main window's values and list are in a fixed-pitch font, 9.75 points.
constexpr TextStyle Value{.bold = true, .align = TextAlign::Centre, .pointSize = 9.75};

// The board must stay the first entry: WindowsScript takes the board's geometry from controls[0],
// by position and not by name.
constexpr ControlLayout MainControls[] = {
    {"board", ControlKind::Picture, "", {5, 90, BoardCols * TileSize, BoardRows * TileSize}, ""},
    {"lblDifficulty", ControlKind::Label, "", {385, 38, 156, 15}, "0", Value},
    {"lblScore", ControlKind::Label, "", {385, 91, 156, 15}, "0", Value},
    {"lstScores", ControlKind::List, "", {385, 150, 155, 145}, "", {.pointSize = 9.75}},
    {"lblRating", ControlKind::Label, "", {378, 336, 170, 15}, "Universal Overlord!", Value},
};

// A control inside a frame is placed from the frame's corner, so lblScoreThisLevel at 238, 28 in
// fraThisLevel (14, 7) lands at 252, 35 of the client area. The parent string has to match the
// frame's name exactly. The frames spell out 1, 1, 0, 0, the default count, columns and steps,
// only because accessibleName comes after them in the initialiser.
constexpr ControlLayout EndOfLevelControls[] = {
    {"fraThisLevel", ControlKind::Frame, "", {14, 7, 414, 99}, "", {}, 1, 1, 0, 0, TUMBIX_TEXT("frmEOGame", "This level")},
    {"lblScoreCaption", ControlKind::Label, "fraThisLevel", {91, 28, 134, 15},
     TUMBIX_TEXT("frmEOGame", "Score for This Level:"), BoldRight},
    {"lblRatingCaption", ControlKind::Label, "fraThisLevel", {91, 49, 134, 15},
     TUMBIX_TEXT("frmEOGame", "Rating for This Level:"), BoldRight},
    {"lblScoreThisLevel", ControlKind::Label, "fraThisLevel", {238, 28, 99, 15}, ""},
    {"lblRatingForLevel", ControlKind::Label, "fraThisLevel", {238, 49, 148, 15}, ""},
    {"lblComment", ControlKind::Label, "fraThisLevel", {14, 70, 379, 22}, "", BoldBlueCentre},
    {"fraAllLevels", ControlKind::Frame, "", {14, 119, 414, 71}, "", {}, 1, 1, 0, 0, TUMBIX_TEXT("frmEOGame", "All levels")},
    {"lblAllLevelsCaption", ControlKind::Label, "fraAllLevels", {14, 21, 386, 15},
     TUMBIX_TEXT("frmEOGame", "Overall Rating for All 25 Levels"), BoldCentre},
    {"lblRatingForAll", ControlKind::Label, "fraAllLevels", {14, 42, 386, 15}, "",
     BoldBlueCentre},
    // One line in the room between the texts and the buttons, so the designed layout stays.
    {"lblPar", ControlKind::Label, "", {14, 193, 414, 15}, "", Centre},
    {"cmdTryAgain", ControlKind::Button, "", {14, 210, 99, 36}, TUMBIX_TEXT("frmEOGame", "Try &Again")},
    {"cmdNextLevel", ControlKind::Button, "", {119, 210, 99, 36}, TUMBIX_TEXT("frmEOGame", "&Next Level")},
    {"cmdJump", ControlKind::Button, "", {224, 210, 99, 36}, TUMBIX_TEXT("frmEOGame", "&Jump to Level")},
    {"cmdQuit", ControlKind::Button, "", {329, 210, 99, 36}, TUMBIX_TEXT("frmEOGame", "&Quit Game")},
};

// In tab order: the level buttons, then Cancel, though it stands first on the window.
constexpr ControlLayout JumpControls[] = {
    {"lblNow", ControlKind::Label, "", {14, 14, 274, 15}, "", BoldBlueLeft},
    {"fraLevels", ControlKind::Frame, "", {14, 42, 344, 183}, ""},
    {"lblPickLevel", ControlKind::Label, "fraLevels", {14, 14, 316, 22}, TUMBIX_TEXT("frmJump", "Pick a Level"), BoldCentre},
    {"btnNewLevel#", ControlKind::Button, "fraLevels", {21, 35, 50, 22}, "#", {}, 25, 5,
     63, 28, TUMBIX_TEXT("frmJump", "Level #")},
    {"cmdCancel", ControlKind::Button, "", {301, 7, 57, 29}, TUMBIX_TEXT("frmJump", "Cancel")},
};

// The two large text sizes are used nowhere else, so their styles are written in place. The frame
// ends at 7 + 106 = 113 and the button starts at 280; this table puts no control in the room
// between.
constexpr ControlLayout AboutControls[] = {
    {"fraTitle", ControlKind::Frame, "", {14, 7, 393, 106}, ""},
    {"lblTitle", ControlKind::Label, "fraTitle", {14, 14, 365, 29}, "TUMBIX!",
     {.blue = true, .align = TextAlign::Centre, .pointSize = 18}},
    {"lblVersion", ControlKind::Label, "fraTitle", {14, 49, 365, 15}, TUMBIX_TEXT("frmAbout", "Version 1.01A"),
     {.bold = true, .align = TextAlign::Centre, .pointSize = 9.75}},
    {"cmdOK", ControlKind::Button, "", {175, 280, 78, 43}, TUMBIX_TEXT("frmAbout", "OK")},
};

// The page buttons form three lines of two: lefts 448 and 448 + 39 = 487, tops 284, 312 and 340.
// The last line ends at 340 + 22 = 362, level with the bottom of the picture (7 + 355), so a
// change to one of these numbers shows in the alignment.
constexpr ControlLayout TutorialControls[] = {
    {"imgHlp", ControlKind::Picture, "", {7, 7, 431, 355}, ""},
    {"btnPrev", ControlKind::Button, "", {448, 7, 71, 57}, TUMBIX_TEXT("frmTutorial", "&Previous")},
    {"btnNext", ControlKind::Button, "", {448, 70, 71, 57}, TUMBIX_TEXT("frmTutorial", "&Next")},
    {"btnCancel", ControlKind::Button, "", {448, 133, 71, 57}, TUMBIX_TEXT("frmTutorial", "OK")},
    {"lblPage", ControlKind::Label, "", {455, 262, 57, 22}, TUMBIX_TEXT("frmTutorial", "Page"), Centre},
    {"btnJump#", ControlKind::Button, "", {448, 284, 32, 22}, "#", {}, 6, 2, 39, 28, TUMBIX_TEXT("frmTutorial", "Page #")},
};

// A window holds a span over its control table, not a copy, so the tables need static storage as
// they have here. The main window names no default or cancel button, and both stay "".
const WindowLayout MainWindow{"frmMain", "Tumbix!", 559, 365, MainControls};
// The last two strings are the default and the cancel button, in that order, and have to repeat a
// name from the control table. Here Return presses cmdNextLevel and Escape does nothing.
const WindowLayout EndOfLevelWindow{"frmEOGame", TUMBIX_TEXT("frmEOGame", "End of Game"), 443, 260, EndOfLevelControls,
                                  "cmdNextLevel", ""};
const WindowLayout JumpWindow{"frmJump", TUMBIX_TEXT("frmJump", "Jump to New Level"), 373, 240, JumpControls, "",
                            "cmdCancel"};
const WindowLayout AboutWindow{"frmAbout", TUMBIX_TEXT("frmAbout", "About Tumbix!"), 421, 334, AboutControls, "cmdOK", "cmdOK"};
// Return and Escape both press btnCancel, the button whose caption is "OK".
const WindowLayout TutorialWindow{"frmTutorial", TUMBIX_TEXT("frmTutorial", "Tumbix Tutorial"), 523, 372, TutorialControls,
                                "btnCancel", "btnCancel"};

// The false before Page or Desktop is checkable's default, written out only to reach shownIn
// behind it. Items that leave both out are uncheckable and shown by both front ends.
constexpr MenuItemLayout FileItems[] = {
    {"mnuDownload", TUMBIX_TEXT("mnuFile", "&Download Settings File"), "", Command::DownloadSettings, false, Page},
    {"mnuLoad", TUMBIX_TEXT("mnuFile", "&Load Settings File..."), "", Command::LoadSettings, false, Page},
    {"mnuExit", TUMBIX_TEXT("mnuFile", "E&xit"), "Ctrl+X", Command::Exit, false, Desktop},
};
constexpr MenuItemLayout GameItems[] = {
    {"mnuRestartLevel", TUMBIX_TEXT("mnuGame", "&Restart This Level"), "Ctrl+R", Command::RestartLevel},
    {"mnuJump", TUMBIX_TEXT("mnuGame", "&Jump to Level"), "Ctrl+J", Command::JumpToLevel},
    {"mnuHint", TUMBIX_TEXT("mnuGame", "&Hint"), "H", Command::Hint},
    // B, since C is Colour-Safe Tiles' key: one key runs one item.
    {"mnuCopyBoardCode", TUMBIX_TEXT("mnuGame", "Copy &Board Code"), "", Command::CopyBoardCode},
    {"mnuPlayBoardCode", TUMBIX_TEXT("mnuGame", "&Play Board Code..."), "", Command::PlayBoardCode},
    {"mnuTodaysBoard", TUMBIX_TEXT("mnuGame", "&Today's Board"), "", Command::TodaysBoard},
    // A page has an address to pass on; the desktop passes the code itself. A, since H is
    // Hint's key.
    {"mnuShare", TUMBIX_TEXT("mnuGame", "Sh&are"), "", Command::Share, false, Page},
    {"mnuSndFX", TUMBIX_TEXT("mnuGame", "&Sound Effects"), "Ctrl+S", Command::SoundEffects, true},
    {"mnuColourSafe", TUMBIX_TEXT("mnuGame", "&Colour-Safe Tiles"), "", Command::ColourSafeTiles, true},
    {"mnuResetScores", TUMBIX_TEXT("mnuGame", "Reset All Scores"), "", Command::ResetAllScores},
};
// The separator carries Command::Tutorial only because command has no default. WindowsScript
// writes that number for it as well, so a reader must go by the empty caption and not by the
// command.
constexpr MenuItemLayout HelpItems[] = {
    {"mnuTutorial", TUMBIX_TEXT("mnuHelp", "&Tutorial"), "F1", Command::Tutorial},
    {"mnuLine1", "", "", Command::Tutorial},  // a separator: no caption
    {"mnuAbout", TUMBIX_TEXT("mnuHelp", "&About"), "", Command::About},
};
constexpr MenuLayout Menus[] = {
    {"mnuFile", TUMBIX_TEXT("MenuBar", "&File"), FileItems},
    {"mnuGame", TUMBIX_TEXT("MenuBar", "&Game"), GameItems},
    {"mnuHelp", TUMBIX_TEXT("MenuBar", "&Help"), HelpItems},
};

// A dialog has to be listed here to reach DialogLayoutsScript and DialogLayouts. The main window
// is left out because WindowsScript writes it itself, as "main".
const WindowLayout* const Dialogs[] = {&EndOfLevelWindow, &JumpWindow, &AboutWindow, &TutorialWindow};

// Text as a JavaScript string literal; the captions are plain ASCII.
std::string Quoted(const char* text) {
    // The text must not be null, which is why the tables use "" for an absent name or caption.
    std::string out = "'";
    for (const char* c = text; *c; ++c) {
        // An unescaped quote would end the literal early, and a lone backslash would swallow the
        // character after it: It's becomes 'It\'s'. Line breaks are not escaped, so captions must
        // not hold one.
        if (*c == '\'' || *c == '\\') out += '\\';
        out += *c;
    }
    return out + "'";
}

std::string Number(double value) {
    // std::to_string gives six decimals, and the zeros at the end are cut: 9.75 goes from
    // "9.750000" to "9.75". The decimal point stops the cut, so zeros of the whole part survive.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    // A whole number is left with a bare point: 18 has become "18." and 0 has become "0.", which
    // turn into "18" and "0" here.
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string RectScript(const DesignRect& r) {
    // The order is left, top, width, height, without field names, so the script has to read by
    // position: cmdCancel of the jump window gives [301, 7, 57, 29].
    return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.width) + ", " + std::to_string(r.height) + "]";
}

const char* KindName(ControlKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. The empty string after the switch is reached only by a value
    // outside the enumerators.
    switch (kind) {
        case ControlKind::Frame: return "frame";
        case ControlKind::Label: return "label";
        case ControlKind::Button: return "button";
        case ControlKind::Picture: return "picture";
        case ControlKind::List: return "list";
    }
    return "";
}

const char* AlignName(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return "left";
        case TextAlign::Centre: return "centre";
        case TextAlign::Right: return "right";
    }
    // Reached only by a value that is none of the three enumerators.
    return "";
}

std::string WindowScript(const WindowLayout& w) {
    std::string out = "{ name: " + Quoted(w.name) + ", caption: " + Quoted(w.caption) +
                      ", width: " + std::to_string(w.clientWidth) +
                      ", height: " + std::to_string(w.clientHeight) +
                      ", defaultButton: " + Quoted(w.defaultButton) +
                      ", cancelButton: " + Quoted(w.cancelButton) + ", controls: [\n";
    // A row of buttons stays one entry, with its "#" name, count, columns and steps; the reader
    // has to expand it the way RowRect does. The table's order is kept, and for the jump window
    // that is the tab order.
    for (const ControlLayout& c : w.controls) {
        // The conditionals need their parentheses, since + binds tighter than ?: and would
        // otherwise take the whole text so far as part of the condition.
        out += "    { name: " + Quoted(c.name) + ", kind: '" + KindName(c.kind) +
               "', parent: " + Quoted(c.parent) + ", rect: " + RectScript(c.rect) +
               ", caption: " + Quoted(c.caption) + ", bold: " + (c.style.bold ? "true" : "false") +
               ", blue: " + (c.style.blue ? "true" : "false") + ", align: '" +
               AlignName(c.style.align) + "', pointSize: " + Number(c.style.pointSize) +
               ", count: " + std::to_string(c.count) + ", columns: " + std::to_string(c.columns) +
               ", stepX: " + std::to_string(c.stepX) + ", stepY: " + std::to_string(c.stepY) +
               ", accessibleName: " + Quoted(c.accessibleName) + " },\n";
    }
    // No comma follows the closing brace, because each caller adds its own separator.
    return out + "  ] }";
}

}  // namespace

const WindowLayout& MainWindowLayout() { return MainWindow; }
// The array converts to a span that carries its length. It views static data, so callers may keep
// it but own nothing.
std::span<const MenuLayout> MenuBarLayout() { return Menus; }
const WindowLayout& EndOfLevelWindowLayout() { return EndOfLevelWindow; }
const WindowLayout& JumpWindowLayout() { return JumpWindow; }
const WindowLayout& AboutWindowLayout() { return AboutWindow; }
const WindowLayout& TutorialWindowLayout() { return TutorialWindow; }
std::span<const WindowLayout* const> DialogLayouts() { return Dialogs; }

const ControlLayout* FindControl(const WindowLayout& window, const std::string& name) {
    for (const ControlLayout& c : window.controls) {
        // This compares the characters, not the pointers, and the first match wins. A row is found
        // only under its table name, "btnNewLevel#", not under a numbered one. The pointer leads
        // into the static table, so it stays valid for the layouts of this file.
        if (name == c.name) return &c;
    }
    return nullptr;
}

DesignRect RowRect(const ControlLayout& control, int k) {
    // Guards the remainder and the division below against a column count of zero or less, which
    // then counts as one column.
    const int columns = control.columns > 0 ? control.columns : 1;
    DesignRect r = control.rect;
    r.left = static_cast<int16_t>(r.left + control.stepX * (k % columns));
    r.top = static_cast<int16_t>(r.top + control.stepY * (k / columns));
    return r;
}

std::string WindowsScript() {
    const DesignRect board = MainWindow.controls[0].rect;
    std::string out =
        "// SPDX-License-Identifier: MIT\n"
        "// Written by tumbix-assets from assets/windows.cpp: the windows as designed, the board's\n"
        "// geometry and the menu commands' numbers. Change them there, not here.\n"
        "'use strict';\n\n"
        "const Windows = {\n";
    out += "  board: { left: " + std::to_string(board.left) + ", top: " + std::to_string(board.top) +
           ", cols: " + std::to_string(BoardCols) + ", rows: " + std::to_string(BoardRows) +
           ", tile: " + std::to_string(TileSize) + ", thingOffset: " + std::to_string(ThingInset) +
           ", thing: " + std::to_string(ThingSize) + " },\n";
    out += "  command: {";
    // These are the same enum values that the menu items below write as their command, so the
    // script can match an item to a command by name.
    for (const CommandName& c : CommandNames) {
        out += " " + std::string(c.name) + ": " + std::to_string(static_cast<int>(c.command)) + ",";
    }
    out += " },\n  main: " + WindowScript(MainWindow) + ",\n  menus: [\n";
    for (const MenuLayout& m : Menus) {
        out += "    { name: " + Quoted(m.name) + ", caption: " + Quoted(m.caption) + ", items: [\n";
        for (const MenuItemLayout& i : m.items) {
            out += "      { name: " + Quoted(i.name) + ", caption: " + Quoted(i.caption) +
                   ", shortcut: " + Quoted(i.shortcut) +
                   ", command: " + std::to_string(static_cast<int>(i.command)) +
                   ", check: " + (i.checkable ? "true" : "false") +
                   ", desktop: " + ((i.shownIn & Desktop) ? "true" : "false") +
                   ", page: " + ((i.shownIn & Page) ? "true" : "false") + " },\n";
        }
        out += "    ] },\n";
    }
    return out + "  ],\n};\n";
}

std::string DialogLayoutsScript() {
    std::string out =
        "// SPDX-License-Identifier: MIT\n"
        "// Written by tumbix-assets from assets/windows.cpp: the dialogs as designed, put into\n"
        "// windows.js's Windows. Change them there, not here.\n"
        "'use strict';\n\n"
        "Windows.dialogs = {\n";
    // The window's name is written as a bare property key, frmJump: {...}, so it must be a valid
    // JavaScript identifier. The assignment to Windows.dialogs needs the Windows object of the
    // other script to exist already, so that script has to run first.
    for (const WindowLayout* w : Dialogs) out += "  " + std::string(w->name) + ": " + WindowScript(*w) + ",\n";
    return out + "};\n";
}

}  // namespace tumbix
