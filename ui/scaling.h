// SPDX-License-Identifier: MIT
// Display scaling: puts every control of the two pixel-laid windows back on its designed pixel
// position at any display setting, and centres windows on the screen. All in twips.
#pragma once

#include <optional>

#include "settings/z_ini.h"
#include "ui/toolkit.h"

namespace tumbix::ui {

// The screen's horizontal twips per pixel over 15; set once in the main window's load.
extern double ScaleFactor;

double ScreenScaleFactor();

// "Top" and "Left" times ScaleFactor; with font, "FontSize"; with size, "Height" and "Width".
void ScaleControl(Control& control, bool font, bool size);
void ScaleControlFull(Control& control);
void ScaleControlPos(Control& control);

// Height = height x ScaleFactor + 200 x ScaleFactor, then width = width x ScaleFactor.
void ScaleFormSize(FormFrame& window);

// The end-of-level, jump and About dialogs are laid out on their designed pixels like the main
// window; this gives their fonts the same factor as the main window's labels, so that all the
// windows grow together with the display's device pixel ratio alone.
void ScaleDialogFonts(QWidget* dialog);

// The part of the screen a window opens on, in pixels: the screen under it once it is placed,
// else its owner's screen, else the primary one (or the size a test pretends).
QRect ScreenArea(const QWidget* window);

// Left, then top, so that the window's real size sits in the middle of the screen it opens on; a
// window larger than the screen keeps to its top-left corner rather than running off it.
void CenterForm(FormFrame& window);

// Moves a placed window (a stored placement) the least way that puts it wholly on its screen.
void KeepOnScreen(FormFrame& window);

// A scaled window's placement once its size is final: the stored left and top kept wholly on the
// screen, or, with none stored, centred on the screen.
void PlaceForm(FormFrame& window, const std::optional<FormPosition>& stored);

}  // namespace tumbix::ui
