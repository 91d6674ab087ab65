// SPDX-License-Identifier: MIT
// The controls of a described window, made with the toolkit's own helpers.
#include "ui/designed_window.h"

#include <stdexcept>

#include <QCoreApplication>

#include "ui/look.h"
#include "ui/toolkit.h"

namespace tumbix::ui {
namespace {

// Builds a window's frames, labels and buttons from its description. The constructor walks the
// controls in order, makes one widget for each row of a repeated control, and files it in made_
// under its row name; Frame, Label and Button fetch it from there through Made. Replaced fills the
// row number into names and texts alike.
std::string Replaced(const char* text, const std::string& by) {
    std::string out = text;
    const size_t at = out.find('#');
    if (at != std::string::npos) out.replace(at, 1, by);
    return out;
}

Qt::Alignment Alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return Qt::AlignLeft;
        case TextAlign::Centre: return Qt::AlignHCenter;
        case TextAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace

// Names count rows from 0 and texts from 1: for k = 0, "row#" becomes "row0" while "Level #"
// becomes "Level 1". Only the first # is replaced. A repeated control needs one in its name, or
// each row would overwrite the last in made_.
std::string RowName(const char* name, int k) { return Replaced(name, std::to_string(k)); }
std::string RowText(const char* text, int k) { return Replaced(text, std::to_string(k + 1)); }

// A text of the description in the player's language: each window's in the catalogue context
// of its name.
std::string Words(const WindowLayout& window, const char* text) {
    return *text ? QCoreApplication::translate(window.name, text).toStdString() : std::string();
}

DesignedControls::DesignedControls(QWidget* form, const WindowLayout& window) {
    QWidget* previousButton = nullptr;
    for (const ControlLayout& c : window.controls) {
        // No widget is made for these kinds, so asking Made for one throws.
        if (c.kind == ControlKind::Picture || c.kind == ControlKind::List) continue;
        // A parent must stand before its children in the description, since Made throws for a name
        // not yet filed.
        QWidget* parent = *c.parent ? Made(c.parent) : form;
        for (int k = 0; k < c.count; ++k) {
            const QString caption = QString::fromStdString(RowText(Words(window, c.caption).c_str(), k));
            QWidget* control = nullptr;
            if (c.kind == ControlKind::Frame) {
                control = MakeFrame(parent);
            } else if (c.kind == ControlKind::Label) {
                auto* label = new QLabel(caption, parent);
                label->setAlignment(Alignment(c.style.align) | Qt::AlignVCenter);
                control = label;
            } else {
                control = MakeCommandButton(parent, caption);
                // Chains each button to the one before, so Tab follows the order of the
                // description even across different frames.
                if (previousButton) QWidget::setTabOrder(previousButton, control);
                previousButton = control;
            }
            const std::string name = RowName(c.name, k);
            control->setObjectName(QString::fromStdString(name));
            const DesignRect r = RowRect(c, k);
            PlaceAtDesign(control, r.left, r.top, r.width, r.height);
            // A style that sets neither keeps the font the control already has. Bold alone takes
            // 8.25 points; a size alone stays unbold.
            if (c.style.bold || c.style.pointSize > 0) {
                control->setFont(DesignFont("MS Sans Serif",
                                            c.style.pointSize > 0 ? c.style.pointSize : 8.25,
                                            c.style.bold));
            }
            if (c.style.blue) SetBlueText(control);
            if (*c.accessibleName)
                control->setAccessibleName(
                    QString::fromStdString(RowText(Words(window, c.accessibleName).c_str(), k)));
            made_[name] = control;
        }
    }
}

QWidget* DesignedControls::Made(const std::string& name) const {
    const auto found = made_.find(name);
    // The description and the window that names its controls are one program's: a name the
    // description lacks is a fault of the program, not of anything outside it.
    if (found == made_.end()) throw std::logic_error("no designed control " + name);
    return found->second;
}

QFrame* DesignedControls::Frame(const std::string& name) const {
    // The cast is unchecked, here and in Label and Button: the caller must ask for the kind that
    // the description gives the name.
    return static_cast<QFrame*>(Made(name));
}
QLabel* DesignedControls::Label(const std::string& name) const {
    return static_cast<QLabel*>(Made(name));
}
QPushButton* DesignedControls::Button(const std::string& name) const {
    return static_cast<QPushButton*>(Made(name));
}

DesignRect DesignedRect(const WindowLayout& window, const std::string& name, int k) {
    // Looks in the description rather than in made_, so it needs no widget to exist; k picks the
    // row, from 0.
    const ControlLayout* control = FindControl(window, name);
    if (!control) throw std::logic_error("no designed control " + name);
    return RowRect(*control, k);
}

}  // namespace tumbix::ui
