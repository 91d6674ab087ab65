// SPDX-License-Identifier: MIT
// The player's language: chosen from the desktop's list of languages, the game's catalogue and
// the toolkit's own loaded for it, and the core's texts routed through them.
#pragma once

#include <string>

#include <QString>
#include <QStringList>

namespace tumbix::ui {

// The catalogues the game ships, as their files name them (translations/tumbix_<name>.qm).
QStringList GameLanguages();

// The first of uiLanguages ("de-DE", "pt-BR", "en-US", in order of preference) that the game
// speaks, as a catalogue name ("de", "pt_BR"); empty for English, which is also what a list
// that names English before any language the game has, or none at all, gives.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Chooses by QLocale::uiLanguages(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, loads
// the game's catalogue from dataDir/translations and the toolkit's (standard buttons) from Qt's
// own folder, and installs the translator of the core's texts. Works before the application
// object exists (for --help); InstallInApplication then hands the catalogues to Qt's tr().
// Returns the language chosen, empty for English.
QString LoadTranslations(const std::string& dataDir);
void InstallInApplication();

// The language LoadTranslations chose; empty for English.
QString CurrentLanguage();

// dataDir + the language's folder + name when the language has its own copy of a data file
// (the tutorial pages), else dataDir + name.
std::string LocalizedDataFile(const std::string& dataDir, const std::string& name);

}  // namespace tumbix::ui
