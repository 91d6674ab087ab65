// SPDX-License-Identifier: MIT
// Each engine request handed to the widget, timer, channel or dialog that serves it.
#include "ui/qt_screen.h"

#include <algorithm>
#include <cstdio>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QTimer>

#include "board/describe.h"
#include "ui/frm_board_code.h"
#include "ui/frm_eogame.h"
#include "ui/frm_jump.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"

namespace tumbix::ui {

void QtScreen::ShowTile(int16_t cellIndex, TileCode code) {
    if (cellIndex < 0 || cellIndex >= CellCount || !IsTileCode(code)) return;
    form_.board->ShowTile(cellIndex, code);
}

void QtScreen::HideThing() { form_.imgThing->hide(); }

void QtScreen::ShowThing() { form_.imgThing->show(); }

void QtScreen::PlaceThing(int16_t cellIndex) {
    if (cellIndex < 0 || cellIndex >= CellCount) return;
    form_.board->PlaceThing(cellIndex);
}

void QtScreen::ShowBoardCursor(int16_t cellIndex, bool shown) {
    form_.board->ShowCursor(cellIndex, shown);
}

void QtScreen::SetColourSafe(bool on) {
    form_.board->UseColourSafe(on);
    form_.mnuColourSafe->setChecked(on);
}

void QtScreen::LevelStarted() {
    form_.board->ClearHint();
    form_.board->setFocus(Qt::OtherFocusReason);
    form_.StartParSearch();
}

void QtScreen::ShowHint(const std::string& text) {
    form_.board->ShowHint(QString::fromStdString(text));
}

void QtScreen::SetLabel(Label label, const std::string& text) {
    QLabel* target = label == Label::Difficulty ? form_.lblDifficulty
                     : label == Label::Score    ? form_.lblScore
                                                : form_.lblRating;
    target->setText(QString::fromStdString(text));
    // Heard as "Score 117"; a new name is announced as a change.
    target->setAccessibleName(QString::fromStdString(DescribeLabel(label, text)));
}

void QtScreen::AddListLine(const std::string& text) {
    form_.lstScores->addItem(QString::fromStdString(text));
}

void QtScreen::ReplaceListLine(int16_t row, const std::string& text) {
    QListWidget* list = form_.lstScores;
    if (row < 0 || row >= list->count()) return;
    const bool selected = list->currentRow() == row;
    delete list->takeItem(row);
    list->insertItem(row, QString::fromStdString(text));
    if (selected) list->setCurrentRow(row);
}

void QtScreen::SelectListLine(int16_t row) {
    QListWidget* list = form_.lstScores;
    if (row < 0 || row >= list->count()) return;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

void QtScreen::PlaySound(Sound sound) {
    const int n = static_cast<int>(sound);
    if (n >= 0 && n < SoundCount) form_.sndFX[n]->SetCommand("Play");
}

void QtScreen::SetSoundCheck(bool on) {
    form_.mnuSndFX->setChecked(on);
    if (on) return;
    // Sound switched off falls silent at once: what still plays stops and is rewound.
    for (auto& channel : form_.sndFX) {
        if (channel->Mode() != WaveChannel::ModePlaying) continue;
        channel->SetCommand("Stop");
        channel->SetCommand("Prev");
    }
}

void QtScreen::SetWalkTimer(int16_t intervalMs, bool enabled) {
    QTimer* timer = form_.tmrMoveThing;
    // Setting the interval restarts a running timer from now; every tick sets it, and the
    // steps keep to 100 ms only if an unchanged interval leaves the timer's own schedule alone.
    if (timer->interval() != intervalMs) timer->setInterval(intervalMs);
    if (enabled && !timer->isActive()) {
        timer->start();
        // The first step sounds one interval from now: time enough for a sleeping stream to
        // open, which under load can take longer than its buffer would hide.
        if (form_.game().soundOn && form_.soundOutput()) form_.soundOutput()->Wake();
    }
    if (!enabled) timer->stop();
}

void QtScreen::ShowEndOfLevelDialog(const EndOfLevelReport& report,
                                    Answer<std::optional<std::string>> answer) {
    answer(frmEOGame::Show(&form_, report));
}

void QtScreen::ShowJumpDialog(int16_t curLevel, Answer<std::optional<int16_t>> answer) {
    answer(frmJump::Show(&form_, curLevel));
}

void QtScreen::CloseMainWindow() { form_.UnloadAndEnd(); }

void QtScreen::CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtScreen::ClipboardText(Answer<std::string> answer) {
    answer(QGuiApplication::clipboard()->text().toStdString());
}

void QtScreen::AskBoardCode(const std::string& proposed, Answer<std::optional<std::string>> answer) {
    answer(frmBoardCode::Show(&form_, proposed));
}

void QtScreen::ShowMessage(const std::string& text) {
    if (displayLost_) {
        std::string line = text;
        std::replace(line.begin(), line.end(), LineBreak, ' ');
        std::fprintf(stderr, "tumbix: %s\n", line.c_str());
        return;
    }
    // The settings module's messages come here too, as its Notifier.
    DialogOpen open(form_.game());
    MsgBoxOk(&form_, text);
}

void QtScreen::ShowMessage(const std::string& text, Answer<> closed) {
    ShowMessage(text);
    closed();
}

void QtScreen::AskYesNo(const std::string& text, Answer<bool> answer) {
    answer(!displayLost_ && MsgBoxYesNo(&form_, text));
}

void QtScreen::EndProgramNow() { EndProgram(1); }

}  // namespace tumbix::ui
