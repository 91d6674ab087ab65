// Display scaling and centring of windows.
#include "ui/scaling.h"

namespace tumbix::ui {

double ScaleFactor = 1.0;

double ScreenScaleFactor() { return CurrentScreen().twipsPerPixel / DesignTwipsPerPixel; }

void ScaleControl(Control& control, bool font, bool size) {
    control.Set("Top", control.Get("Top") * ScaleFactor);
    control.Set("Left", control.Get("Left") * ScaleFactor);
    if (font) control.Set("FontSize", control.Get("FontSize") * ScaleFactor);
    if (size) {
        control.Set("Height", control.Get("Height") * ScaleFactor);
        control.Set("Width", control.Get("Width") * ScaleFactor);
    }
}

void ScaleControlFull(Control& control) { ScaleControl(control, true, true); }

void ScaleControlPos(Control& control) { ScaleControl(control, false, false); }

void ScaleFormSize(FormFrame& window) {
    const float height = static_cast<float>(window.Get("Height") * ScaleFactor + ScaleFactor * 200);
    window.Set("Height", height);
    const float width = static_cast<float>(window.Get("Width") * ScaleFactor);
    window.Set("Width", width);
}

void CenterForm(FormFrame& window) {
    const ScreenMetrics screen = CurrentScreen();
    window.Set("Left", (screen.widthTwips - window.Get("Width")) / 2);
    window.Set("Top", (screen.heightTwips - window.Get("Height")) / 2);
}

}  // namespace tumbix::ui
