// SPDX-License-Identifier: MIT
// Display scaling and centring of windows.
#include "ui/scaling.h"

#include <algorithm>

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tumbix::ui {

// At 1.0 the scaling functions leave sizes and positions as they are, except ScaleFormSize, which
// still adds its 200 twips to the height.
double ScaleFactor = 1.0;

// On a display with 12 twips per pixel this gives 12 / 15 = 0.8. The result is only returned;
// ScaleFactor has to be assigned by the caller.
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
    // The extra 200 twips are scaled too: a height of 3000 at 0.8 becomes 2400 + 160 = 2560.
    // Repeated calls add it again.
    const float height = static_cast<float>(window.Get("Height") * ScaleFactor + ScaleFactor * 200);
    window.Set("Height", height);
    const float width = static_cast<float>(window.Get("Width") * ScaleFactor);
    window.Set("Width", width);
}

void ScaleDialogFonts(QWidget* dialog) {
    const auto scale = [](QWidget* widget) {
        QFont font = widget->font();
        font.setPointSizeF(font.pointSizeF() * ScaleFactor);
        widget->setFont(font);
    };
    // The dialog's own font reaches every control that has none of its own.
    scale(dialog);
    // The search takes in nested children. One without a font of its own has already inherited the
    // scaled size, so scaling it here would apply the factor twice.
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (child->testAttribute(Qt::WA_SetFont)) scale(child);
}

QRect ScreenArea(const QWidget* window) {
    const ScreenMetrics metrics = CurrentScreen();
    if (metrics.pretended) {
        return QRect(0, 0, qRound(metrics.widthTwips / metrics.twipsPerPixel),
                     qRound(metrics.heightTwips / metrics.twipsPerPixel));
    }
    QScreen* screen = nullptr;
    // Until a window is shown or moved, its geometry does not tell where it will open. screenAt
    // gives null when the centre lies off every screen, and the fallbacks below then apply.
    if (window->isVisible() || window->testAttribute(Qt::WA_Moved))
        screen = QGuiApplication::screenAt(window->frameGeometry().center());
    if (!screen && window->parentWidget()) screen = window->parentWidget()->window()->screen();
    if (!screen) screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// Pixels to twips for FormFrame, left and then top as the window's placement is always set.
void PlaceAt(FormFrame& window, double left, double top) {
    const double tpp = CurrentScreen().twipsPerPixel;
    window.Set("Left", left * tpp);
    window.Set("Top", top * tpp);
}

// The least move that puts [start, start + length) inside [areaStart, areaStart + areaLength);
// a length larger than the area starts at the area's start.
double Within(double start, double length, double areaStart, double areaLength) {
    // The outer max lets the area's start win. In an area of 0 to 1920, a start of 1800 with
    // length 300 becomes 1620; with length 2000 the inner result is -80, raised to 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

void CenterForm(FormFrame& window) {
    const QRect area = ScreenArea(window.window());
    const QSize size = window.window()->frameGeometry().size();
    const double left = area.x() + (area.width() - size.width()) / 2.0;
    const double top = area.y() + (area.height() - size.height()) / 2.0;
    PlaceAt(window, Within(left, size.width(), area.x(), area.width()),
            Within(top, size.height(), area.y(), area.height()));
}

void KeepOnScreen(FormFrame& window) {
    const QRect area = ScreenArea(window.window());
    const QRect frame = window.window()->frameGeometry();
    const double left = Within(frame.x(), frame.width(), area.x(), area.width());
    const double top = Within(frame.y(), frame.height(), area.y(), area.height());
    // A window already inside is not touched, so its stored twips are not replaced by values
    // converted back from whole pixels.
    if (left != frame.x() || top != frame.y()) PlaceAt(window, left, top);
}

void PlaceForm(FormFrame& window, const std::optional<FormPosition>& stored) {
    if (!stored) {
        CenterForm(window);
        return;
    }
    // Stored values are already twips, so they bypass PlaceAt. Both go in before KeepOnScreen,
    // which reads the window's resulting frame.
    window.Set("Left", stored->left);
    window.Set("Top", stored->top);
    KeepOnScreen(window);
}

}  // namespace tumbix::ui
