// SPDX-License-Identifier: MIT
// The game in one language (the process's LANGUAGE, run once per language by CTest): its
// catalogue is the one chosen, every menu and dialog shows its texts in full (each text's
// measured width within its control's), the access keys of a menu or dialog differ, and in
// English every caption is the game's own text, byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/best_scores.h"
#include "levels/level_control.h"
#include "ui/frm_about.h"
#include "ui/frm_board_code.h"
#include "ui/frm_eogame.h"
#include "ui/frm_jump.h"
#include "ui/frm_tutorial.h"
#include "ui/toolkit.h"
#include "ui/translation.h"
#include "ui_fixture.h"

namespace tumbix::ui::testing {
namespace {

// What a player sees of a caption: the access key's mark taken out.
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QChar AccessKey(const QString& text) {
    const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
    const qsizetype at = plain.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < plain.size() ? plain[at + 1].toLower() : QChar();
}

// Every label and button of a window whose text does not fit inside it, as "text (need > room)".
std::vector<std::string> Clipped(QWidget* window) {
    std::vector<std::string> clipped;
    auto check = [&](QWidget* w, const QString& text, int room) {
        const int need = QFontMetrics(w->font()).horizontalAdvance(text);
        if (need > room)
            clipped.push_back(text.toStdString() + " (" + std::to_string(need) + " > " +
                              std::to_string(room) + ")");
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        check(label, label->text(), label->contentsRect().width());
        if (QFontMetrics(label->font()).height() > label->height())
            clipped.push_back(label->text().toStdString() + " (too tall)");
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // The style's own margin on each side of a button's text.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        check(button, Shown(button->text()), button->width() - margin);
    }
    return clipped;
}

// Access keys used twice among the buttons of a window.
std::vector<std::string> SharedKeys(const std::vector<QString>& captions) {
    std::map<QChar, int> count;
    std::vector<std::string> shared;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (!key.isNull() && ++count[key] == 2) shared.push_back(QString(key).toStdString());
    }
    return shared;
}

std::vector<QString> ButtonCaptions(QWidget* window) {
    std::vector<QString> captions;
    for (QPushButton* button : window->findChildren<QPushButton*>()) captions.push_back(button->text());
    return captions;
}

class Translations : public GameDir {
protected:
    bool English() const { return CurrentLanguage().isEmpty(); }
};

TEST_F(Translations, TheCatalogueChosenIsThePlayersLanguage) {
    EXPECT_EQ(CurrentLanguage().toStdString(), qEnvironmentVariable("TUMBIX_EXPECT_LANGUAGE").toStdString());
}

TEST_F(Translations, MenusFitTheMenuBarWithOneAccessKeyEachWithinAMenu) {
    frmMain& form = OpenShown();
    QMenuBar* bar = form.menuBar();
    // The menu titles in one row, as laid out: a wrapped bar would change the window's height.
    EXPECT_LE(bar->sizeHint().width(), bar->width());
    std::vector<QString> titles;
    for (QAction* menuAction : bar->actions()) {
        titles.push_back(menuAction->text());
        QMenu* menu = menuAction->menu();
        ASSERT_NE(menu, nullptr);
        std::vector<QString> items;
        for (QAction* item : menu->actions())
            if (!item->isSeparator()) items.push_back(item->text());
        EXPECT_TRUE(SharedKeys(items).empty()) << menuAction->text().toStdString();
        // A popup takes the width of its widest line, so no item can be cut.
        menu->popup(form.mapToGlobal(QPoint(0, 0)));
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            const QRect line = menu->actionGeometry(item);
            EXPECT_LE(QFontMetrics(menu->font()).horizontalAdvance(Shown(item->text())), line.width())
                << item->text().toStdString();
        }
        menu->close();
    }
    EXPECT_TRUE(SharedKeys(titles).empty());
}

TEST_F(Translations, MainWindowFieldsHoldEveryRatingAndListLine) {
    frmMain& form = OpenShown();
    const QFontMetrics rating(form.lblRating->font());
    for (int16_t value = 0; value <= 370; value += 10) {
        const QString title = QString::fromStdString(RatingName(value));
        EXPECT_LE(rating.horizontalAdvance(title), form.lblRating->contentsRect().width())
            << title.toStdString();
    }
    const QFontMetrics list(form.lstScores->font());
    for (const int16_t level : {1, 9, 10, 25}) {
        const QString line = QString::fromStdString(LevelListLine(level, 9999));
        EXPECT_EQ(line.size(), 16) << line.toStdString();
        EXPECT_LE(list.horizontalAdvance(line), form.lstScores->viewport()->width()) << line.toStdString();
    }
}

TEST_F(Translations, DialogsShowEveryTextInFullWithTheirOwnAccessKeys) {
    frmMain& form = OpenShown();
    Game& g = form.game();
    // The report's longest texts: a new best and none, the widest rating, level 25.
    for (const int16_t score : {9999, 0}) {
        g.curLevel = 25;
        g.score = score;
        const EndOfLevelReport report = RecordLevelEnd(g);
        frmEOGame endOfLevel(&form, report);
        EXPECT_TRUE(Clipped(&endOfLevel).empty())
            << ::testing::PrintToString(Clipped(&endOfLevel));
        EXPECT_TRUE(SharedKeys(ButtonCaptions(&endOfLevel)).empty());
    }
    frmJump jump(&form, 25);
    EXPECT_TRUE(Clipped(&jump).empty()) << ::testing::PrintToString(Clipped(&jump));
    frmAbout about(&form);
    EXPECT_TRUE(Clipped(&about).empty()) << ::testing::PrintToString(Clipped(&about));
    frmBoardCode boardCode(&form, "");
    EXPECT_TRUE(Clipped(&boardCode).empty()) << ::testing::PrintToString(Clipped(&boardCode));
    form.mnuTutorial_Click();
    ASSERT_TRUE(form.tutorial());
    EXPECT_TRUE(Clipped(form.tutorial()).empty()) << ::testing::PrintToString(Clipped(form.tutorial()));
    EXPECT_TRUE(SharedKeys(ButtonCaptions(form.tutorial())).empty());
    form.tutorial()->Discard();
}

TEST_F(Translations, TheTutorialShowsTheLanguagesOwnPages) {
    frmMain& form = OpenShown();
    // The pages lie in the build's bin/ (and bin/LANGUAGE/); this game's data folder is the test's.
    form.game().dataDir = TUMBIX_TEST_BIN_DIR "/";
    form.mnuTutorial_Click();
    ASSERT_TRUE(form.tutorial());
    const std::string page = LocalizedDataFile(form.game().dataDir, "Hlp1_256.bmp");
    const std::string own = English() ? std::string(TUMBIX_TEST_BIN_DIR "/Hlp1_256.bmp")
                                      : TUMBIX_TEST_BIN_DIR "/" + CurrentLanguage().toStdString() +
                                            "/Hlp1_256.bmp";
    EXPECT_EQ(page, own);
    form.tutorial()->Discard();
}

TEST_F(Translations, EnglishIsTheGamesOwnTextByteForByte) {
    if (!English()) GTEST_SKIP() << "the English texts are checked in the English run";
    frmMain& form = OpenShown();
    std::vector<std::string> menus;
    for (QAction* menuAction : form.menuBar()->actions()) {
        menus.push_back(menuAction->text().toStdString());
        for (QAction* item : menuAction->menu()->actions())
            if (!item->isSeparator()) menus.push_back("  " + item->text().toStdString());
    }
    const std::vector<std::string> englishMenus = {
        "&File", "  E&xit", "&Game", "  &Restart This Level", "  &Jump to Level",
        "  &Sound Effects", "  &Colour-Safe Tiles", "  Reset All Scores", "&Help", "  &Tutorial",
        "  &About"};
    // Commands other helpers add to the menus come between these, in their order.
    std::vector<std::string> known;
    for (const std::string& line : menus)
        if (std::find(englishMenus.begin(), englishMenus.end(), line) != englishMenus.end())
            known.push_back(line);
    EXPECT_EQ(known, englishMenus);

    Game& g = form.game();
    g.curLevel = 7;
    g.score = 123;
    frmEOGame endOfLevel(&form, RecordLevelEnd(g));
    EXPECT_EQ(endOfLevel.windowTitle().toStdString(), "End of Level 7");
    EXPECT_EQ(endOfLevel.lblScoreCaption->text().toStdString(), "Score for This Level:");
    EXPECT_EQ(endOfLevel.lblRatingCaption->text().toStdString(), "Rating for This Level:");
    EXPECT_EQ(endOfLevel.lblAllLevelsCaption->text().toStdString(), "Overall Rating for All 25 Levels");
    EXPECT_EQ(endOfLevel.lblComment->text().toStdString(),
              "You beat your previous score for this level (0)!");
    EXPECT_EQ(endOfLevel.lblRatingForLevel->text().toStdString(), "Well Above Average");
    const std::vector<std::string> buttons = {
        endOfLevel.cmdTryAgain->text().toStdString(), endOfLevel.cmdNextLevel->text().toStdString(),
        endOfLevel.cmdJump->text().toStdString(), endOfLevel.cmdQuit->text().toStdString()};
    EXPECT_EQ(buttons, (std::vector<std::string>{"Try &Again", "&Next Level", "&Jump to Level",
                                                 "&Quit Game"}));
    frmJump jump(&form, 7);
    EXPECT_EQ(jump.windowTitle().toStdString(), "Jump to New Level");
    EXPECT_EQ(jump.lblNow->text().toStdString(), "You are currently on level 7");
    EXPECT_EQ(jump.lblPickLevel->text().toStdString(), "Pick a Level");
    EXPECT_EQ(jump.cmdCancel->text().toStdString(), "Cancel");
    frmAbout about(&form);
    EXPECT_EQ(about.windowTitle().toStdString(), "About Tumbix!");
    EXPECT_EQ(about.lblVersion->text().toStdString(), "Version 1.01A");
    EXPECT_EQ(LevelListLine(1, 0), "Level  1       0");
    EXPECT_EQ(LevelListLine(25, 1234), "Level 25    1234");
}

}  // namespace
}  // namespace tumbix::ui::testing

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // As the game does: the language first, from the build's catalogues.
    tumbix::ui::LoadTranslations(TUMBIX_TEST_BIN_DIR "/");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    tumbix::ui::InstallInApplication();
    tumbix::ui::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
