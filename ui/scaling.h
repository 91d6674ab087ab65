// Display scaling: puts every control of the two pixel-laid windows back on its designed pixel
// position at any display setting, and centres windows on the screen. All in twips.
#pragma once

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

// Left, then top, so the window sits in the middle of the screen (negative when it is larger).
void CenterForm(FormFrame& window);

}  // namespace tumbix::ui
