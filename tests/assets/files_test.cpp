// SPDX-License-Identifier: MIT
// Runs the generator tool twice and checks what it writes: the same bytes each time, real
// 256-colour BMPs of the right sizes, 16-bit PCM waves within their lengths, and PNGs that
// hold exactly the built-in pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "assets/cursor_frame.h"
#include "assets/icon.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"
#include "assets/windows.h"

namespace tumbix {
namespace {

namespace fs = std::filesystem;

// Runs the generator tool as a separate process and reads back what it left on disk. Before the
// first test the fixture makes two plain runs, into folders a and b, and one --web run into web;
// the tests then only read those folders. The names listed here are compared between a and b. The
// BMP, wave and PNG tests look into a, and the last two tests look into web. Expected pictures and
// scripts come from calling the drawing and script functions directly in the test process.
const char* const Files[] = {
    "tilesheet.png", "tilesheet-safe.png", "thing.png",    "icon.png",     "KWBG_256.BMP",
    "Hlp1_256.bmp",  "Hlp2_256.bmp",       "Hlp3_256.bmp", "Hlp4_256.bmp", "Hlp5_256.bmp",
    "Hlp6_256.bmp",  "ERROR.WAV",          "MVTILE.WAV",   "MVTHING.WAV",  "EOPUZ.WAV",
    "BONUS.WAV",
};

// A missing file gives an empty vector, not an error, so callers test the size before they read
// fields. Binary mode keeps the bytes unchanged.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first, without a bounds check. The size asserts in the tests cover the
// furthest field read: bytes 46 to 49 of a BMP, 40 to 43 of a wave.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
// Serves for header fields and for wave samples; a sample must still be cast to int16_t to get its
// sign back.
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// The tool runs once for the whole suite, not once per test, so a test must not change the files:
// the others read the same ones.
class GeneratedFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = new fs::path(fs::temp_directory_path() /
                             ("tumbix_assets_test_" + std::to_string(::getpid())));
        // Process ids are reused, so a folder left by an earlier process could otherwise mix its
        // files with the new ones.
        fs::remove_all(*root_);
        for (const char* run : {"a", "b"}) {
            // Qt keeps some allocations until exit; a leak check would fail the tool.
            const std::string command = std::string("env ASAN_OPTIONS=detect_leaks=0 '") +
                                        TUMBIX_ASSETS_TOOL + "' '" + (*root_ / run).string() + "'";
            // A failed run is only recorded here; the tests that need it check the status. The
            // single quotes in the command keep a path with spaces in one argument.
            status_.push_back(std::system(command.c_str()));
        }
        const std::string web = std::string("env ASAN_OPTIONS=detect_leaks=0 '") + TUMBIX_ASSETS_TOOL +
                                "' --web '" + (*root_ / "web").string() + "'";
        // Pushed last, so the web run is status_[2].
        status_.push_back(std::system(web.c_str()));
    }
    // Runs after the last test of the suite, when no test needs the folders or root_ any more.
    static void TearDownTestSuite() {
        fs::remove_all(*root_);
        delete root_;
    }
    // Gives a path in the first plain run unless another folder, "b" or "web", is named.
    static fs::path Path(const char* name, const char* run = "a") { return *root_ / run / name; }

    // Owned by the fixture: made in SetUpTestSuite, deleted in TearDownTestSuite, and valid only
    // between the two.
    static fs::path* root_;
    // The results of std::system in run order: a, b, web. Zero means the tool succeeded.
    static std::vector<int> status_;
};
fs::path* GeneratedFiles::root_ = nullptr;
std::vector<int> GeneratedFiles::status_;

TEST_F(GeneratedFiles, TwoRunsWriteTheSameBytes) {
    ASSERT_EQ(status_, (std::vector<int>{0, 0, 0}));
    for (const char* name : Files) {
        const std::vector<uint8_t> a = ReadFile(Path(name, "a"));
        // Two missing files would both read as empty and compare equal, so emptiness is checked
        // separately.
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a, ReadFile(Path(name, "b"))) << name;
    }
}

TEST_F(GeneratedFiles, BmpsAre256ColourPicturesOfTheirSize) {
    struct Row { const char* name; uint32_t width, height; };
    std::vector<Row> rows = {{"KWBG_256.BMP", 559, 365}};
    for (const char* page : {"Hlp1_256.bmp", "Hlp2_256.bmp", "Hlp3_256.bmp", "Hlp4_256.bmp",
                             "Hlp5_256.bmp", "Hlp6_256.bmp"})
        rows.push_back({page, 429, 353});
    for (const Row& r : rows) {
        const std::vector<uint8_t> b = ReadFile(Path(r.name));
        // The two headers take 54 bytes; a shorter file would make the field reads below run past
        // its end.
        ASSERT_GE(b.size(), 54u) << r.name;
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(Le32(b, 2), b.size()) << r.name;
        EXPECT_EQ(Le32(b, 14), 40u) << r.name;
        EXPECT_EQ(Le32(b, 18), r.width) << r.name;
        EXPECT_EQ(Le32(b, 22), r.height) << r.name;
        EXPECT_EQ(Le16(b, 28), 8u) << r.name;
        // The header must state the count outright. In a BMP a zero here stands for the full
        // palette, and the lower limit of 2 rules that out.
        const uint32_t colours = Le32(b, 46);
        EXPECT_GE(colours, 2u) << r.name;
        EXPECT_LE(colours, 256u) << r.name;
        const uint32_t offset = Le32(b, 10);
        // The pixels follow the palette directly: with 256 colours they would start at 54 + 1024 =
        // 1078.
        EXPECT_EQ(offset, 54 + 4 * colours) << r.name;
        // Rounds the row up to a multiple of four: 559 becomes 560 and 429 becomes 432.
        const uint32_t stride = (r.width + 3) & ~3u;
        // Must hold before the loop below, which indexes up to the last row.
        ASSERT_EQ(b.size(), offset + stride * r.height) << r.name;
        // Every pixel names an entry of the palette.
        uint8_t highest = 0;
        // Stops at the width and not the stride, so padding bytes are not taken for pixels.
        for (uint32_t y = 0; y < r.height; ++y)
            for (uint32_t x = 0; x < r.width; ++x) highest = std::max(highest, b[offset + y * stride + x]);
        EXPECT_LT(highest, colours) << r.name;
        // And Qt, standing in for the game's picture loader, reads it at its size.
        const QImage loaded(QString::fromStdString(Path(r.name).string()));
        // A picture Qt cannot load has size 0 x 0 and fails here too.
        EXPECT_EQ(loaded.size(), QSize(static_cast<int>(r.width), static_cast<int>(r.height))) << r.name;
    }
}

TEST_F(GeneratedFiles, WavesArePcm16MonoWithinTheirLengths) {
    struct Row { const char* name; double maxSeconds; };
    const Row rows[] = {{"ERROR.WAV", 0.4}, {"MVTILE.WAV", 0.07}, {"MVTHING.WAV", 0.07},
                        {"EOPUZ.WAV", 1.99}, {"BONUS.WAV", 0.5}};
    for (const Row& r : rows) {
        const std::vector<uint8_t> b = ReadFile(Path(r.name));
        ASSERT_GE(b.size(), 44u) << r.name;
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << r.name;
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE") << r.name;
        EXPECT_EQ(Le16(b, 20), 1u) << r.name;
        EXPECT_EQ(Le16(b, 22), 1u) << r.name;
        EXPECT_EQ(Le16(b, 34), 16u) << r.name;
        const uint32_t rate = Le32(b, 24), data = Le32(b, 40);
        // The data chunk must run exactly to the end of the file, with nothing after it.
        ASSERT_EQ(b.size(), 44u + data) << r.name;
        // Two bytes make one mono sample. At 22050 samples a second, for example, 0.4 seconds is
        // 17640 bytes.
        EXPECT_LE(data / 2.0 / rate, r.maxSeconds) << r.name;
        int peak = 0;
        // Steps by whole samples; i + 1 keeps the second byte of the pair inside the file.
        for (size_t i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(int{static_cast<int16_t>(Le16(b, i))}));
        // Above zero means the wave is not silent; below 32767 means no sample reaches full scale.
        EXPECT_GT(peak, 0) << r.name;
        EXPECT_LT(peak, 32767) << r.name;
    }
}

// The PNGs the game may load hold exactly the pictures drawn in code.
TEST_F(GeneratedFiles, PngsHoldTheBuiltInPictures) {
    // The size is compared first, so a PNG that failed to load, being 0 x 0, is refused before its
    // pixels are read. qRgb sets alpha to 255, so a match also means the pixel is opaque.
    auto same = [](const QImage& png, const IndexedImage& drawn) {
        if (png.width() != drawn.width || png.height() != drawn.height) return false;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const Rgb c = drawn.At(x, y);
                if (png.pixel(x, y) != qRgb(c.r, c.g, c.b)) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(same(QImage(QString::fromStdString(Path("tilesheet.png").string())), DrawTileSheet()));
    EXPECT_TRUE(same(QImage(QString::fromStdString(Path("tilesheet-safe.png").string())),
                     DrawColourSafeTileSheet()));
    EXPECT_TRUE(same(QImage(QString::fromStdString(Path("thing.png").string())), DrawThing()));

    const QImage icon(QString::fromStdString(Path("icon.png").string()));
    const IconImage drawn = DrawIcon();
    // Guards the fixed 32 x 32 loops below.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Alpha must be exactly 0 or 255; a half-clear edge pixel fails.
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), drawn.IsTransparent(x, y) ? 0 : 255) << x << "," << y;
            // The colour under a clear pixel does not matter and is not compared.
            if (!drawn.IsTransparent(x, y)) {
                const Rgb c = drawn.image.At(x, y);
                ASSERT_EQ(icon.pixel(x, y), qRgb(c.r, c.g, c.b)) << x << "," << y;
            }
        }
    }
}

// The browser version's PNGs are the BMPs' pictures, pixel for pixel, except the tutorial pages
// in the page's own words (taps for clicks, no Exit), whose words are in tutorial.json; with the
// icons for the installed page, windows.js and dialog_layouts.js are the windows' description,
// and nothing else is written.
TEST_F(GeneratedFiles, WebFilesHoldTheBmpPicturesAndTheWindows) {
    // Keeps the index on the next line in range.
    ASSERT_EQ(status_.size(), 3u);
    EXPECT_EQ(status_[2], 0);
    struct Pair {
        const char* png;
        const char* bmp;
        bool same;
    };
    // The flag works both ways: true demands equal pictures, false demands that they differ, so a
    // page that should have its own words fails if it shows the desktop's.
    const Pair pairs[] = {
        {"KWBG_256.png", "KWBG_256.BMP", true},  {"Hlp1_256.png", "Hlp1_256.bmp", false},
        {"Hlp2_256.png", "Hlp2_256.bmp", false}, {"Hlp3_256.png", "Hlp3_256.bmp", false},
        {"Hlp4_256.png", "Hlp4_256.bmp", true},  {"Hlp5_256.png", "Hlp5_256.bmp", true},
        {"Hlp6_256.png", "Hlp6_256.bmp", false}};
    for (const auto& [png, bmp, same] : pairs) {
        const QImage web(QString::fromStdString(Path(png, "web").string()));
        const QImage desktop(QString::fromStdString(Path(bmp).string()));
        ASSERT_FALSE(web.isNull()) << png;
        EXPECT_EQ(web.size(), desktop.size()) << png;
        // Both go to RGB32 first, so that pixels are compared and not palettes or storage formats.
        EXPECT_EQ(web.convertToFormat(QImage::Format_RGB32) == desktop.convertToFormat(QImage::Format_RGB32),
                  same)
            << png;
        // The PNG must be smaller than a quarter of its BMP.
        EXPECT_LT(fs::file_size(Path(png, "web")), fs::file_size(Path(bmp)) / 4) << png;
    }
    // The installed page's icons: the window icon, each pixel a whole square block.
    const QImage icon = QImage(QString::fromStdString(Path("icon.png").string()))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both sizes are whole multiples of the 32-pixel icon, 6 and 16 times, so each pixel can
    // become an even block.
    for (const int size : {192, 512}) {
        const std::string name = "icon-" + std::to_string(size) + ".png";
        const QImage web(QString::fromStdString(Path(name.c_str(), "web").string()));
        ASSERT_FALSE(web.isNull()) << name;
        // Premultiplied form turns a fully clear pixel into plain zero whatever colour it was
        // stored with. The fast scaling takes the nearest pixel and blends nothing.
        EXPECT_EQ(web.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation))
            << name;
    }
    // And the windows' description for the page's scripts, as the desktop reads it.
    const std::vector<uint8_t> script = ReadFile(Path("windows.js", "web"));
    EXPECT_EQ(std::string(script.begin(), script.end()), WindowsScript());
    const std::vector<uint8_t> dialogs = ReadFile(Path("dialog_layouts.js", "web"));
    EXPECT_EQ(std::string(dialogs.begin(), dialogs.end()), DialogLayoutsScript());
    // Each page's words in reading order, the page's and never the desktop's.
    const std::vector<uint8_t> json = ReadFile(Path("tutorial.json", "web"));
    // Text that does not parse gives an empty array, which the size check below stops before
    // pages[0] and pages[5] are read.
    const QJsonArray pages =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(json.data()),
                                           static_cast<qsizetype>(json.size())))
            .array();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(pages[0].toArray().first().toString(), "The Goal");
    EXPECT_EQ(pages[5].toArray().first().toString(), "Levels and Menus");
    // The searches below run over the raw text, so they cover all the pages at once.
    const QString all = QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(json.data()),
                                                     static_cast<qsizetype>(json.size())));
    EXPECT_TRUE(all.contains("A tap slides tiles; a long press sends the Thing.")) << all.toStdString();
    EXPECT_FALSE(all.contains("click", Qt::CaseInsensitive)) << all.toStdString();
    EXPECT_FALSE(all.contains("Exit")) << all.toStdString();
    // Seven page and background PNGs, two scaled icons, two scripts, tutorial.json and the five
    // pictures checked in the next test make 17. A new web output must be added to this count.
    EXPECT_EQ(std::distance(fs::directory_iterator(*root_ / "web"), fs::directory_iterator()), 17);
}

// The page decodes the board's pictures and the icon from these files, so each must be the
// drawn picture exactly, with alpha 0 just where the picture is clear.
TEST_F(GeneratedFiles, WebBoardPicturesAreTheDrawnPictures) {
    ASSERT_EQ(status_.size(), 3u);
    // The lambdas in rows hold frame and icon by reference, so both must outlive the table.
    const IndexedImage frame = DrawCursorFrame();
    const IconImage icon = DrawIcon();
    struct Row {
        const char* png;
        IndexedImage drawn;
        // Left empty for a picture with no clear pixels; otherwise tells whether the pixel at x, y
        // is clear.
        std::function<bool(int, int)> clear;
    };
    const Row rows[] = {
        {"tilesheet.png", DrawTileSheet(), {}},
        {"tilesheet-safe.png", DrawColourSafeTileSheet(), {}},
        {"thing.png", DrawThing(), {}},
        {"cursor-frame.png", frame, [&](int x, int y) { return frame.Index(x, y) == CursorClear; }},
        {"icon.png", icon.image, [&](int x, int y) { return icon.IsTransparent(x, y); }},
    };
    for (const Row& r : rows) {
        const QImage png = QImage(QString::fromStdString(Path(r.png, "web").string()))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.size(), QSize(r.drawn.width, r.drawn.height)) << r.png;
        // Mismatches are counted, so a bad picture gives one message with a total instead of one
        // for each pixel.
        int wrong = 0, clear = 0;
        for (int y = 0; y < r.drawn.height; ++y) {
            for (int x = 0; x < r.drawn.width; ++x) {
                // The empty function is tested first, because calling one throws.
                const bool isClear = r.clear && r.clear(x, y);
                const Rgb c = r.drawn.At(x, y);
                clear += isClear;
                const QRgb want = isClear ? 0u : qRgb(c.r, c.g, c.b);
                const QRgb got = png.pixel(x, y);
                // For a clear pixel only alpha counts; for the others the whole value must match,
                // alpha 255 included.
                wrong += isClear ? qAlpha(got) != 0 : got != want;
            }
        }
        EXPECT_EQ(wrong, 0) << r.png;
        // A row with a clear test must have met at least one clear pixel; otherwise a frame or
        // icon drawn fully opaque would pass unnoticed.
        EXPECT_EQ(clear > 0, static_cast<bool>(r.clear)) << r.png;
    }
}

}  // namespace
}  // namespace tumbix
