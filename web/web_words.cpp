// SPDX-License-Identifier: MIT
// The game's own texts on the page: Tr() asks the page's catalogue (words.js), the one the page's
// menus and dialogs read, so a text is translated once for both.
#include <emscripten.h>

#include <string>

#include "text/words.h"

namespace {

// Writes the translation into buffer (UTF-8, with its terminating zero) when it fits; returns its
// length in bytes without the zero, or -1 when the catalogue has none.
EM_JS(int, tumbix_words_lookup, (const char* context, const char* english, int n, char* buffer,
                                 int size), {
  const found = Words.lookup(UTF8ToString(context), UTF8ToString(english), n);
  if (found === null) return -1;
  const length = lengthBytesUTF8(found);
  if (length + 1 <= size) stringToUTF8(found, buffer, size);
  return length;
});

std::string Lookup(const char* context, const char* english, int n) {
    // A string has room for its terminating zero beyond its size.
    std::string text(255, '\0');
    int length = tumbix_words_lookup(context, english, n, text.data(), static_cast<int>(text.size()) + 1);
    if (length > static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length));
        length = tumbix_words_lookup(context, english, n, text.data(), length + 1);
    }
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

// Installed before the program's first text, as the desktop installs its catalogue at start.
[[maybe_unused]] const bool installed = [] {
    tumbix::SetTranslator(Lookup);
    return true;
}();

}  // namespace
