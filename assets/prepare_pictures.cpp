// SPDX-License-Identifier: MIT
// The build's generator of prepared_pictures.cpp: draws the built-in pictures and writes them as
// the 32-bit pixel arrays that assets/prepared_pictures.h describes.
// Usage: tumbix_prepare_pictures OUTPUT.cpp
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "assets/cursor_frame.h"
#include "assets/icon.h"
#include "assets/indexed_image.h"
#include "assets/thing.h"
#include "assets/tile_sheet.h"

namespace tumbix {
namespace {

// Draws five pictures, resolves each through its palette into 0xAARRGGBB words and prints them as
// C++ source. main gathers the Picture records in a list, Source turns the list into one string,
// and main writes that string to a side file which takes the target's name once it is complete.
// The exit code is 2 for wrong usage and 1 for a file error.
uint32_t Opaque(Rgb c) { return 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

struct Picture {
    std::string name;  // of the function that returns it
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// The callback picks the pixels that become the word 0. An empty one, the default, tests false and
// leaves the whole picture opaque.
Picture Pixels(std::string name, const IndexedImage& image,
               const std::function<bool(int x, int y)>& clear = {}) {
    Picture p{std::move(name), image.width, image.height, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            p.pixels.push_back(clear && clear(x, y) ? 0u : Opaque(image.At(x, y)));
    return p;
}

std::string Source(const std::vector<Picture>& pictures) {
    std::string text =
        "// Made by tumbix_prepare_pictures from the drawing code in assets/.\n"
        "#include \"assets/prepared_pictures.h\"\n\n"
        "namespace tumbix {\nnamespace {\n";
    // The longest piece is a newline, 0x, eight digits and a comma: 12 characters and the
    // terminator, within 16.
    char word[16];
    for (const Picture& p : pictures) {
        text += "\nalignas(16) constexpr uint32_t " + p.name + "Pixels[] = {";
        for (std::size_t i = 0; i < p.pixels.size(); ++i) {
            // The line break comes before words 0, 8, 16 and so on, which puts eight on a row.
            std::snprintf(word, sizeof word, "%s0x%08x,", i % 8 ? "" : "\n", unsigned(p.pixels[i]));
            text += word;
        }
        text += "\n};\n";
    }
    text += "\n}  // namespace\n";
    for (const Picture& p : pictures) {
        // The name Thing gives PreparedThing() returning a pointer to ThingPixels, so each name
        // listed in main has to match a function declared in the header. The arrays have static
        // storage, so the pointer stays valid.
        text += "\nPreparedPixels Prepared" + p.name + "() { return {" + std::to_string(p.width) +
                ", " + std::to_string(p.height) + ", " + p.name + "Pixels}; }\n";
    }
    return text + "\n}  // namespace tumbix\n";
}

}  // namespace
}  // namespace tumbix

int main(int argc, char** argv) {
    using namespace tumbix;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const IndexedImage frame = DrawCursorFrame();
    const IconImage icon = DrawIcon();
    const std::vector<Picture> pictures = {
        Pixels("TileSheet", DrawTileSheet()),
        Pixels("ColourSafeTileSheet", DrawColourSafeTileSheet()),
        Pixels("Thing", DrawThing()),
        Pixels("CursorFrame", frame,
               [&](int x, int y) { return frame.Index(x, y) == CursorClear; }),
        Pixels("Icon", icon.image, [&](int x, int y) { return icon.IsTransparent(x, y); }),
    };
    // Written beside the target and renamed, so that a failed run leaves no half file behind.
    const std::string target = argv[1];
    const std::string partial = target + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (!out) {
        std::perror(partial.c_str());
        return 1;
    }
    const std::string text = Source(pictures);
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Closing comes first because it flushes buffered output, so a full disk may show only here.
    // The rename runs only when both the write and the close succeeded.
    if (std::fclose(out) != 0 || !written || std::rename(partial.c_str(), target.c_str()) != 0) {
        std::perror(target.c_str());
        std::remove(partial.c_str());
        return 1;
    }
    return 0;
}
