// tumbix-assets OUTDIR: writes every picture and sound of the game into OUTDIR, the same bytes
// on every run, so the build can make them instead of keeping binary files in the repository.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/bmp.h"
#include "assets/icon.h"
#include "assets/sounds.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "assets/wave.h"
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

bool WritePng(const QString& path, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "tumbix-assets: cannot encode %s\n", qPrintable(path));
        return false;
    }
    return WriteBytes(path, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tumbix-assets OUTDIR\n");
        return 2;
    }
    // Runs at build time, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "tumbix-assets: cannot create %s\n", argv[1]);
        return 1;
    }
    using namespace tumbix;
    const QImage sheet = ToQImage(DrawTileSheet());
    const QImage thing = ToQImage(DrawThing());

    bool ok = WritePng(out.filePath("tilesheet.png"), sheet);
    ok = WritePng(out.filePath("tilesheet-safe.png"), ToQImage(DrawColourSafeTileSheet())) && ok;
    ok = WritePng(out.filePath("thing.png"), thing) && ok;
    ok = WritePng(out.filePath("icon.png"), IconToQImage(DrawIcon())) && ok;
    ok = WriteBytes(out.filePath("KWBG_256.BMP"), EncodeBmp8(ToIndexed256(PaintBackground(thing)))) && ok;
    for (int page = 1; page <= TutorialPageCount; ++page) {
        const QImage picture = PaintTutorialPage(page, sheet, thing);
        ok = WriteBytes(out.filePath(QStringLiteral("Hlp%1_256.bmp").arg(page)),
                        EncodeBmp8(ToIndexed256(picture))) && ok;
    }
    for (const SoundEffect& effect : SynthesizeSoundEffects())
        ok = WriteBytes(out.filePath(QString::fromStdString(effect.fileName)),
                        EncodeWav(effect.samples, SoundSampleRate)) && ok;
    return ok ? 0 : 1;
}
