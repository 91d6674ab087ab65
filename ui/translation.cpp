// SPDX-License-Identifier: MIT
// Choosing and loading the catalogues, and the translator the core's texts pass through.
#include "ui/translation.h"

#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "text/words.h"

namespace tumbix::ui {
namespace {

struct Loaded {
    QString language;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> toolkit;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

QStringList GameLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("pt_BR")};
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "C" and "POSIX" name no language: the untranslated program.
        if (wanted == QLatin1String("C") || wanted == QLatin1String("POSIX")) return {};
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en")) return {};
        // A region the game has ("pt_BR"), else the language alone ("de" for "de_AT"), else the
        // one region the game has of that language, which reads better than English.
        for (const QString& name : available)
            if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
        for (const QString& name : available)
            if (name == language) return name;
        for (const QString& name : available)
            if (name.section(QLatin1Char('_'), 0, 0) == language) return name;
    }
    return {};
}

QString LoadTranslations(const std::string& dataDir) {
    Loaded& state = State();
    state = Loaded{};
    SetTranslator({});
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), GameLanguages());
    if (language.isEmpty()) return {};
    auto game = std::make_unique<QTranslator>();
    const QString folder = QString::fromStdString(dataDir) + QStringLiteral("translations");
    // A catalogue that cannot be read leaves the game in English rather than half translated.
    if (!game->load(QStringLiteral("tumbix_") + language, folder)) return {};
    auto toolkit = std::make_unique<QTranslator>();
    if (!toolkit->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        toolkit.reset();
    QTranslator* catalogue = game.get();
    SetTranslator([catalogue](const char* context, const char* english, int n) {
        return catalogue->translate(context, english, nullptr, n).toStdString();
    });
    state.language = language;
    state.game = std::move(game);
    state.toolkit = std::move(toolkit);
    return language;
}

void InstallInApplication() {
    Loaded& state = State();
    if (state.game) QCoreApplication::installTranslator(state.game.get());
    if (state.toolkit) QCoreApplication::installTranslator(state.toolkit.get());
}

QString CurrentLanguage() { return State().language; }

std::string LocalizedDataFile(const std::string& dataDir, const std::string& name) {
    const QString language = CurrentLanguage();
    if (!language.isEmpty()) {
        const std::string own = dataDir + language.toStdString() + "/" + name;
        if (QFileInfo::exists(QString::fromStdString(own))) return own;
    }
    return dataDir + name;
}

}  // namespace tumbix::ui
