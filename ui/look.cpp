// SPDX-License-Identifier: MIT
// The frame of the dialogs and the menus' check marks.
#include "ui/look.h"

#include <QFrame>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOption>

namespace tumbix::ui {
namespace {

// Draws everything as the application's style does, except the empty box of an unchecked menu
// item.
class MenuMarkStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu*>(widget) &&
            !(option->state & State_On)) {
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

QFrame* MakeFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    return frame;
}

void HideUncheckedMarks(QMenu* menu) {
    // One style for the whole program, made when first needed and kept to its end.
    static MenuMarkStyle* style = new MenuMarkStyle;
    menu->setStyle(style);
}

}  // namespace tumbix::ui
