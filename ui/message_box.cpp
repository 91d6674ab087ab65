// SPDX-License-Identifier: MIT
// Message boxes and the end of the program, with their test hooks.
#include "ui/message_box.h"

#include <cstdio>
#include <cstdlib>

#include <QMessageBox>
#include <QString>

namespace tumbix::ui {
namespace {

MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

ExitHook& Exit() {
    static ExitHook hook;
    return hook;
}

int modalDepth = 0;

// The game breaks lines with a lone carriage return; the toolkit wants a line feed.
QString BoxText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

void MsgBoxOk(QWidget* owner, const std::string& text) {
    ModalScope modal;
    if (Hook()) {
        Hook()(BoxKind::Ok, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, "Tumbix", BoxText(text), QMessageBox::Ok, owner);
    box.exec();
}

bool MsgBoxYesNo(QWidget* owner, const std::string& text) {
    ModalScope modal;
    if (Hook()) return Hook()(BoxKind::YesNoWarning, text);
    QMessageBox box(QMessageBox::Warning, "Tumbix", BoxText(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SetExitHook(ExitHook hook) { Exit() = std::move(hook); }

void EndProgram(int code) {
    if (Exit()) {
        Exit()(code);
        return;
    }
    // At once: no window, timer or destructor runs after this point. The settings file is
    // complete on disk, since every write closes it.
    std::fflush(nullptr);
    std::_Exit(code);
}

int ModalDepth() { return modalDepth; }
ModalScope::ModalScope() { ++modalDepth; }
ModalScope::~ModalScope() { --modalDepth; }

}  // namespace tumbix::ui
