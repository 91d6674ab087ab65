// SPDX-License-Identifier: MIT
// frmEOGame, the end-of-level dialog: the level's score and rating, the comment on the best
// score, the overall rating and the four choices.
#pragma once

#include <optional>
#include <string>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "board/screen.h"
#include "ui/toolkit.h"

namespace tumbix::ui {

class frmEOGame : public FormDialog {
public:
    frmEOGame(QWidget* owner, const EndOfLevelReport& report);

    // Modal: the word of the button pressed, or nothing when the frame closed the dialog.
    static std::optional<std::string> Show(QWidget* owner, const EndOfLevelReport& report);

    QFrame* fraThisLevel;
    QLabel* lblScoreCaption;
    QLabel* lblRatingCaption;
    QLabel* lblScoreThisLevel;
    QLabel* lblRatingForLevel;
    QLabel* lblComment;
    QFrame* fraAllLevels;
    QLabel* lblAllLevelsCaption;
    QLabel* lblRatingForAll;
    QLabel* lblPar;  // the board's par, on its own line below the texts above
    QPushButton* cmdTryAgain;
    QPushButton* cmdNextLevel;
    QPushButton* cmdJump;
    QPushButton* cmdQuit;

    std::optional<std::string> endChoice;

private:
    void Form_Load(const EndOfLevelReport& report);
    void Choose(const char* word);
};

}  // namespace tumbix::ui
