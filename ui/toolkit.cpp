// SPDX-License-Identifier: MIT
// The thin window-toolkit layer: twips, controls by property name, images, pictures, fonts.
#include "ui/toolkit.h"

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "board/sliding.h"
#include "settings/data_file.h"

namespace tumbix::ui {
namespace {

std::optional<ScreenMetrics>& Override() {
    static std::optional<ScreenMetrics> metrics;
    return metrics;
}

double TwipsPerPixel() { return CurrentScreen().twipsPerPixel; }

[[noreturn]] void UnknownProperty(std::string_view property) {
    throw std::invalid_argument("no property " + std::string(property));
}

}  // namespace

ScreenMetrics CurrentScreen() {
    if (Override()) return *Override();
    ScreenMetrics m;
    m.pretended = false;
    m.placesWindows = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return m;
    const double dpi = screen->logicalDotsPerInchX();
    if (dpi > 0) m.twipsPerPixel = 1440.0 / dpi;
    m.widthTwips = screen->geometry().width() * m.twipsPerPixel;
    m.heightTwips = screen->geometry().height() * m.twipsPerPixel;
    return m;
}

void OverrideScreen(std::optional<ScreenMetrics> metrics) { Override() = metrics; }

double DesignToPixels(double designPixels) {
    return designPixels * DesignTwipsPerPixel / TwipsPerPixel();
}

Control::Control(QWidget* widget, double left, double top, double width, double height)
    : widget_(widget),
      left_(DesignToPixels(left)),
      top_(DesignToPixels(top)),
      width_(width > 0 ? DesignToPixels(width) : 0),
      height_(height > 0 ? DesignToPixels(height) : 0) {
    Apply();
}

double Control::Get(std::string_view property) const {
    if (property == "Left") return left_;
    if (property == "Top") return top_;
    if (property == "Width") return width_ > 0 ? width_ : widget_->width();
    if (property == "Height") return height_ > 0 ? height_ : widget_->height();
    if (property == "FontSize") return widget_->font().pointSizeF();
    UnknownProperty(property);
}

void Control::Set(std::string_view property, double value) {
    if (property == "Left") {
        left_ = value;
    } else if (property == "Top") {
        top_ = value;
    } else if (property == "Width") {
        width_ = value;
        if (height_ <= 0) height_ = widget_->height();
    } else if (property == "Height") {
        height_ = value;
        if (width_ <= 0) width_ = widget_->width();
    } else if (property == "FontSize") {
        QFont font = widget_->font();
        font.setPointSizeF(value);
        widget_->setFont(font);
        return;
    } else {
        UnknownProperty(property);
    }
    Apply();
}

void Control::Apply() {
    widget_->move(qRound(left_), qRound(top_));
    if (width_ > 0 && height_ > 0) widget_->resize(qRound(width_), qRound(height_));
}

double FormFrame::Get(std::string_view property) const {
    const double tpp = TwipsPerPixel();
    if (property == "Left") return window_->pos().x() * tpp;
    if (property == "Top") return window_->pos().y() * tpp;
    if (property == "Width") return width_ ? *width_ : window_->width() * tpp;
    if (property == "Height") return height_ ? *height_ : window_->height() * tpp;
    UnknownProperty(property);
}

void FormFrame::Set(std::string_view property, double value) {
    const double tpp = TwipsPerPixel();
    if (property == "Left") {
        window_->move(qRound(value / tpp), window_->pos().y());
    } else if (property == "Top") {
        window_->move(window_->pos().x(), qRound(value / tpp));
    } else if (property == "Width") {
        width_ = value;
        window_->setFixedWidth(qRound(value / tpp));
    } else if (property == "Height") {
        height_ = value;
        window_->setFixedHeight(qRound(value / tpp));
    } else {
        UnknownProperty(property);
    }
}

bool FormFrame::NormalState() const {
    return !window_->isMinimized() && !window_->isMaximized() && !window_->isFullScreen();
}

ImageControl::ImageControl(QWidget* parent) : PixelArtLabel(parent) {}

void ImageControl::SetPicture(const QImage& picture) {
    PixelArtLabel::SetPicture(picture);
    const int border = 2 * frameWidth();
    if (!picture.isNull()) resize(picture.size() + QSize(border, border));
}

int16_t GameButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (onMouseUp_) onMouseUp_(GameButton(event->button()));
}

QPushButton* MakeCommandButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    // Enter answers the button with the focus, else the default one.
    button->setAutoDefault(true);
    return button;
}

void PlaceAtDesign(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
}

FormDialog::FormDialog(QWidget* owner, int clientWidth, int clientHeight) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont("MS Sans Serif", 8.25, false));
    setFixedSize(clientWidth, clientHeight);
}

FormDialog::FormDialog(QWidget* owner, const WindowLayout& window)
    : FormDialog(owner, window.clientWidth, window.clientHeight) {
    setWindowTitle(QCoreApplication::translate(window.name, window.caption));
    setWindowIcon(WindowIcon());
}

void FormDialog::SetDefaultButton(QPushButton* button) {
    button->setDefault(true);
    button->setFocus();
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancel_ && cancel_->isEnabled()) cancel_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SetBlueText(QWidget* control) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    control->setPalette(palette);
}

QImage LoadPicture(const std::string& path) {
    const std::optional<std::string> bytes = ReadDataFile(path);
    if (!bytes) return {};
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                            static_cast<int>(bytes->size()))) {
        return {};
    }
    return ToScreenFormat(image);
}

QIcon WindowIcon() {
    // Made once and shared: every new QIcon gets its own entries in Qt's pixmap cache when a
    // window system draws it, so an icon made per window would leave them behind at each
    // opening of a dialog. Never freed: pixmaps must not outlive the application object, and
    // the game's one icon lives as long as the program.
    static const QIcon* const icon = new QIcon(PixelArtIcon(PreparedImage(PreparedIcon(), false)));
    return *icon;
}

namespace {

struct FamilyHere {
    const char* design;
    const char* here;
};
constexpr const char* FixedPitchFamily = "Courier New";
constexpr FamilyHere DesignFamilies[] = {{"MS Sans Serif", "Liberation Sans"},
                                         {FixedPitchFamily, "Liberation Mono"}};

// The installed family a window's font is drawn with, looked up once per name. Asked for a
// family it does not have, the toolkit searches the system's fonts for a stand-in each time a
// new font is made, which costs about a millisecond before the first frame; the family we map
// the name to is asked for by its own name instead. It is looked for among the installed
// families: the toolkit's own test for a family runs the name through the system's font
// configuration first, about 0.25 ms for the two names before the first frame.
QString InstalledFamily(const QString& design) {
    static QHash<QString, QString> resolved;
    if (auto it = resolved.constFind(design); it != resolved.constEnd()) return *it;
    QString family = design;
    for (const FamilyHere& f : DesignFamilies) {
        if (design == QLatin1String(f.design) &&
            QFontDatabase::families().contains(QLatin1String(f.here), Qt::CaseInsensitive)) {
            family = f.here;
        }
    }
    resolved.insert(design, family);
    return family;
}

}  // namespace

void InstallFontSubstitutions() {
    for (const FamilyHere& f : DesignFamilies) QFont::insertSubstitution(f.design, f.here);
}

QFont DesignFont(const QString& family, double points, bool bold) {
    QFont font(InstalledFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    // The fixed-pitch text (the main window's labels and score list) is plain ASCII, for which a
    // fixed-pitch font has no kerning or ligatures: laid out glyph by glyph it comes out in the
    // same pixels, without the shaping library's set-up of each face before the first frame.
    if (family == QLatin1String(FixedPitchFamily)) font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace tumbix::ui
