// SPDX-License-Identifier: MIT
// frmTutorial, the modeless tutorial window that pages through six pictures.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <QLabel>
#include <QPushButton>

#include "settings/z_ini.h"
#include "ui/toolkit.h"

namespace tumbix::ui {

class frmTutorial : public FormDialog {
public:
    // Runs the window's load: placement, scaling, page 1. The pages are read from dataDir.
    frmTutorial(Z_INI& ini, std::string iniFile, std::string dataDir);

    void ShowPage(int16_t n);
    // Closes the window without its unload, as the end of the program does.
    void Discard();

    ImageControl* imgHlp;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QPushButton* btnCancel;
    QLabel* lblPage;
    QPushButton* btnJump[6];
    int16_t CurPage = 0;

protected:
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    Control& Add(QWidget* widget, int left, int top, int width, int height);

    Z_INI& ini_;
    std::string iniFile_;
    std::string dataDir_;
    FormFrame frame_{this};
    std::deque<Control> controls_;
    bool unloaded_ = false;
};

}  // namespace tumbix::ui
