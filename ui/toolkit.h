// SPDX-License-Identifier: MIT
// The thin window-toolkit layer the game's windows are built on: twips and the screen, controls
// reached by property name, clickable images, pictures and the picture-clip service.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include "assets/icon.h"
#include "assets/windows.h"
#include "assets/indexed_image.h"
#include "assets/qt_image.h"
#include "ui/pixel_art.h"

class QWidget;

namespace tumbix::ui {

// Twips per pixel the windows were laid out at.
inline constexpr double DesignTwipsPerPixel = 15.0;

// What the game knows of the display: horizontal twips per pixel and the screen's size in twips.
struct ScreenMetrics {
    double twipsPerPixel = 15.0;
    double widthTwips = 0;
    double heightTwips = 0;
    bool pretended = true;  // set by a test through OverrideScreen, not read from a screen
    // The platform puts a window where the program asks and reports where it is; not under
    // Wayland, where the compositor places windows and tells a client no position.
    bool placesWindows = true;
};

// The primary screen's metrics (1440 twips per inch over its logical DPI), or the override.
ScreenMetrics CurrentScreen();
// Tests pretend another display setting; nothing clears the override but another call.
void OverrideScreen(std::optional<ScreenMetrics> metrics);

// Pixels at the current display setting of a length laid out in pixels at 15 twips per pixel,
// as the toolkit converts a stored layout.
double DesignToPixels(double designPixels);

// A control reached by property name, as the scaling routines want: "Left", "Top", "Width",
// "Height" in pixels of its window and "FontSize" in points. Values are kept unrounded so that
// scaling does not pile up rounding; the widget gets them rounded.
class Control {
public:
    // Placed at a layout given in pixels at 15 twips per pixel; a width or height of 0 keeps the
    // widget's own size (an image takes the size of its picture).
    Control(QWidget* widget, double left, double top, double width = 0, double height = 0);

    double Get(std::string_view property) const;
    void Set(std::string_view property, double value);
    QWidget* widget() const { return widget_; }

private:
    void Apply();

    QWidget* widget_;
    double left_, top_, width_, height_;
};

// A top-level window's placement in twips (outer size), reached by property name like a control.
class FormFrame {
public:
    explicit FormFrame(QWidget* window) : window_(window) {}
    double Get(std::string_view property) const;  // "Left", "Top", "Width", "Height"
    void Set(std::string_view property, double value);
    QWidget* window() const { return window_; }
    bool NormalState() const;

private:
    QWidget* window_;
    std::optional<double> width_, height_;  // unrounded once written
};

// The game's code of a mouse button: LeftButton, RightButton, MiddleButton, or 0 for any other.
int16_t GameButton(Qt::MouseButton button);

// An image control: shows a pixel-art picture at its own size and reports mouse-up with the
// button's GameButton code.
class ImageControl : public PixelArtLabel {
public:
    using MouseUp = std::function<void(int16_t button)>;
    explicit ImageControl(QWidget* parent);
    void SetPicture(const QImage& picture);
    void OnMouseUp(MouseUp handler) { onMouseUp_ = std::move(handler); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MouseUp onMouseUp_;
};

// A command button; "default" answers Enter unless another button has the focus.
QPushButton* MakeCommandButton(QWidget* parent, const QString& caption);

// Puts a control of a dialog on its designed pixels; the dialog's fonts follow the display
// setting as the main window's do (ScaleDialogFonts), so every window keeps its proportions.
void PlaceAtDesign(QWidget* control, int left, int top, int width, int height);

// A secondary window: fixed single border with no maximize or minimize button, its client area
// given in designed pixels. Escape presses the cancel button, or does nothing when
// the window has none; Enter answers the default button.
class FormDialog : public QDialog {
public:
    FormDialog(QWidget* owner, int clientWidth, int clientHeight);
    // Of the described window's client size, with its caption and the game's icon.
    FormDialog(QWidget* owner, const WindowLayout& window);
    void SetCancelButton(QPushButton* button) { cancel_ = button; }
    // The default button, which also starts with the focus so that Enter answers it.
    void SetDefaultButton(QPushButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* cancel_ = nullptr;
};

// Blue (0, 0, 255) text.
void SetBlueText(QWidget* control);

// A picture file by its full path, in the screen's format; a null image when the file is
// missing, not a picture, or anything but a regular file of a sane size (see ReadDataFile).
QImage LoadPicture(const std::string& path);

// The game's window icon, one for every window, from the pixels the build prepared.
QIcon WindowIcon();

// The fonts the windows name, mapped to fonts this platform has; run before any window exists.
// DesignFont gives the mapped family itself, looked up once per name.
void InstallFontSubstitutions();
QFont DesignFont(const QString& family, double points, bool bold);

}  // namespace tumbix::ui
