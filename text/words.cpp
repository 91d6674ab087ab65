// SPDX-License-Identifier: MIT
// The translator hook and the filling in of numbered placeholders.
#include "text/words.h"

#include <vector>

namespace tumbix {
namespace {

// A function's static is built on first use, so a translator can be set or asked for even while
// other files' globals are being initialised.
Translator& Installed() {
    static Translator translator;
    return translator;
}

// The search resumes after the inserted text, so a replacement containing what is not replaced
// again. An empty what would never finish.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void SetTranslator(Translator translator) { Installed() = std::move(translator); }

// The number goes in last, so "%n" is filled in a translation and in the English fallback alike.
std::string Tr(const char* context, const char* english, int n) {
    std::string text;
    if (Installed()) text = Installed()(context, english, n);
    if (text.empty()) text = english;
    if (n >= 0) ReplaceAll(text, "%n", std::to_string(n));
    return text;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string text;
    text.reserve(pattern.size());
    // One pass, so a value that itself holds "%2" is never filled in again.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder without a value stays as written: Fill("%1 %3", {"a"}) gives "a %3".
            // Only one digit is read, so "%10" is "%1" followed by "0".
            if (k < args.size()) {
                text += args[k];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::size_t TextLength(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace tumbix
