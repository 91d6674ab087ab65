// SPDX-License-Identifier: MIT
// tumbix-assets OUTDIR [ICONDIR]: writes every picture and sound of the game into OUTDIR, and
// with ICONDIR the desktop icons as ICONDIR/SIZExSIZE/apps/org.tumbix.Tumbix.png, the same bytes
// on every run, so the build can make them instead of keeping binary files in the repository.
// tumbix-assets --web OUTDIR: writes only what the browser version loads as files: the board's
// pictures (the tile sheets, the Thing, the keyboard cursor's frame), the window icon, the
// background, the tutorial pages and the installed page's icons as PNGs (the same pixels as the
// BMPs in far fewer bytes; the pages in the page's own words, taps for clicks and no Exit), the
// pages' words as tutorial.json for screen readers, and windows.js and dialog_layouts.js, the
// windows' one description (assets/windows.cpp) for the page's scripts.
// tumbix-assets --language [--web] LANGUAGE CATALOGUE OUTDIR: the pictures with words, the
// background and the tutorial pages, in a language, from its compiled catalogue (.qm), as BMPs
// or with --web as PNGs in the page's words, with tutorial.json. Every run fails when a picture's
// text does not fit it.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/bmp.h"
#include "assets/cursor_frame.h"
#include "assets/icon.h"
#include "assets/sounds.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "assets/wave.h"
#include "assets/windows.h"
#include "tools/assets/background.h"
#include "tools/assets/qt_images.h"
#include "tools/assets/tutorial_pages.h"

namespace {

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "tumbix-assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    return WriteBytes(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                       static_cast<qsizetype>(bytes.size())));
}

// quality -1 is Qt's default compression; 0 asks for the strongest.
bool WritePng(const QString& path, const QImage& image, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "tumbix-assets: cannot encode %s\n", qPrintable(path));
        return false;
    }
    return WriteBytes(path, bytes);
}

// The icon at every size an icon theme's hicolor folder takes, in that folder's layout.
bool WriteThemeIcons(const QDir& themeDir) {
    bool ok = true;
    for (const int size : tumbix::ThemeIconSizes) {
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!themeDir.mkpath(apps)) {
            std::fprintf(stderr, "tumbix-assets: cannot create %s\n", qPrintable(themeDir.filePath(apps)));
            return false;
        }
        ok = WritePng(themeDir.filePath(apps + "/org.tumbix.Tumbix.png"),
                      tumbix::IconToQImage(tumbix::IconAtSize(size))) && ok;
    }
    return ok;
}

// The background and the six pages, each checked to hold all of its words.
bool WritePicturesWithWords(const QDir& out, const QImage& sheet, const QImage& thing, bool web) {
    using namespace tumbix;
    QStringList backgroundOverflows;
    const auto background = ToIndexed256(PaintBackground(thing, &backgroundOverflows));
    bool ok = web ? WritePng(out.filePath("KWBG_256.png"), ToQImage(background), 0)
                  : WriteBytes(out.filePath("KWBG_256.BMP"), EncodeBmp8(background));
    for (const QString& text : backgroundOverflows) {
        std::fprintf(stderr, "tumbix-assets: the background of %s: text does not fit: %s\n",
                     qPrintable(out.path()), qPrintable(text));
        ok = false;
    }
    // Each page's words, one array of texts a page, for the page to read out with its picture.
    QJsonArray pagesWords;
    for (int page = 1; page <= TutorialPageCount; ++page) {
        QStringList overflows, words;
        const QImage picture = PaintTutorialPage(
            page, sheet, thing, &overflows,
            web ? TutorialEdition::Page : TutorialEdition::Desktop, &words);
        pagesWords.append(QJsonArray::fromStringList(words));
        for (const QString& text : overflows) {
            std::fprintf(stderr, "tumbix-assets: page %d of %s: text does not fit: %s\n", page,
                         qPrintable(out.path()), qPrintable(text));
            ok = false;
        }
        const QString name = QStringLiteral("Hlp%1_256.%2").arg(page).arg(web ? "png" : "bmp");
        ok = (web ? WritePng(out.filePath(name), ToQImage(ToIndexed256(picture)), 0)
                  : WriteBytes(out.filePath(name), EncodeBmp8(ToIndexed256(picture)))) && ok;
    }
    if (web)
        ok = WriteBytes(out.filePath("tutorial.json"),
                        QJsonDocument(pagesWords).toJson(QJsonDocument::Compact)) && ok;
    return ok;
}

int Language(int argc, char** argv) {
    const bool web = argc == 6 && std::string(argv[2]) == "--web";
    if (argc != (web ? 6 : 5)) {
        std::fprintf(stderr, "usage: tumbix-assets --language [--web] LANGUAGE CATALOGUE OUTDIR\n");
        return 2;
    }
    const QString language = QString::fromLocal8Bit(argv[web ? 3 : 2]);
    const QString catalogue = QString::fromLocal8Bit(argv[web ? 4 : 3]);
    const QDir out(QString::fromLocal8Bit(argv[web ? 5 : 4]));
    QTranslator game, toolkit;
    if (!game.load(catalogue)) {
        std::fprintf(stderr, "tumbix-assets: cannot read the catalogue %s\n", qPrintable(catalogue));
        return 1;
    }
    QCoreApplication::installTranslator(&game);
    // The toolkit's own words name the keys ("Strg" for Ctrl); without them they stay English.
    if (toolkit.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "tumbix-assets: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const QImage sheet = tumbix::ToQImage(tumbix::DrawTileSheet());
    const QImage thing = tumbix::ToQImage(tumbix::DrawThing());
    return WritePicturesWithWords(out, sheet, thing, web) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool language = argc >= 2 && std::string(argv[1]) == "--language";
    const bool web = argc == 3 && std::string(argv[1]) == "--web";
    if (!language && ((argc != 2 && argc != 3) || (!web && std::string(argv[1]).rfind("--", 0) == 0))) {
        std::fprintf(stderr, "usage: tumbix-assets OUTDIR [ICONDIR] | tumbix-assets --web OUTDIR\n");
        return 2;
    }
    const char* outDir = web ? argv[2] : argv[1];
    // Runs at build time, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (language) return Language(argc, argv);

    const QDir out(QString::fromLocal8Bit(outDir));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "tumbix-assets: cannot create %s\n", outDir);
        return 1;
    }
    using namespace tumbix;
    const QImage sheet = ToQImage(DrawTileSheet());
    const QImage thing = ToQImage(DrawThing());

    if (web) {
        bool ok = true;
        // The board's pictures and the window icon, which the page decodes rather than draws;
        // the cursor's frame clear where the cell shows through.
        ok = WritePng(out.filePath("tilesheet.png"), sheet, 0) && ok;
        ok = WritePng(out.filePath("tilesheet-safe.png"), ToQImage(DrawColourSafeTileSheet()), 0) && ok;
        ok = WritePng(out.filePath("thing.png"), thing, 0) && ok;
        QImage frame = ToQImage(DrawCursorFrame());
        frame.setColor(CursorClear, qRgba(0, 0, 0, 0));
        ok = WritePng(out.filePath("cursor-frame.png"), frame, 0) && ok;
        ok = WritePng(out.filePath("icon.png"), IconToQImage(DrawIcon()), 0) && ok;
        // The installed page's icons: the window icon enlarged 6 and 16 times.
        for (const int size : {192, 512})
            ok = WritePng(out.filePath(QStringLiteral("icon-%1.png").arg(size)),
                          IconToQImage(IconAtSize(size)), 0) && ok;
        ok = WriteBytes(out.filePath("windows.js"), QByteArray::fromStdString(WindowsScript())) && ok;
        ok = WriteBytes(out.filePath("dialog_layouts.js"), QByteArray::fromStdString(DialogLayoutsScript())) && ok;
        return WritePicturesWithWords(out, sheet, thing, true) && ok ? 0 : 1;
    }

    bool ok = WritePng(out.filePath("tilesheet.png"), sheet);
    ok = WritePng(out.filePath("tilesheet-safe.png"), ToQImage(DrawColourSafeTileSheet())) && ok;
    ok = WritePng(out.filePath("thing.png"), thing) && ok;
    ok = WritePng(out.filePath("icon.png"), IconToQImage(DrawIcon())) && ok;
    ok = WritePicturesWithWords(out, sheet, thing, false) && ok;
    for (const SoundEffect& effect : SynthesizeSoundEffects())
        ok = WriteBytes(out.filePath(QString::fromStdString(effect.fileName)),
                        EncodeWav(effect.samples, SoundSampleRate)) && ok;
    if (argc == 3) ok = WriteThemeIcons(QDir(QString::fromLocal8Bit(argv[2]))) && ok;
    return ok ? 0 : 1;
}
