// SPDX-License-Identifier: MIT
// The player's words: every text the rules give a player passes through Tr, which returns the
// English text itself unless a front end has installed a translator for the player's language.
// Plain C++ and below every other library, so the board, the settings and the levels can all
// speak through it without knowing the toolkit that translates.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tumbix {

// Marks an English text for the catalogue where it is only stored, not yet shown (a table of
// titles): the catalogue tools read the mark, the program sees the bare text.
#define TUMBIX_TEXT(context, english) english

// context and english are the catalogue's key; n chooses a plural form where the text holds
// "%n" (-1: none). The result is UTF-8, and empty means "no translation": the English is used.
using Translator = std::function<std::string(const char* context, const char* english, int n)>;

// Installs the front end's translator (an empty one brings back plain English).
void SetTranslator(Translator translator);

// The text in the player's language, or the English. With n >= 0 every "%n" becomes n.
std::string Tr(const char* context, const char* english, int n = -1);

// Puts values in for "%1" to "%9" in order, as the toolkit's QString::arg does, so that a
// translation can move them: Fill("End of Level %1", {"7"}) is "End of Level 7".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Characters, not bytes, of a UTF-8 text: what a fixed-pitch line is measured in.
std::size_t TextLength(std::string_view utf8);

}  // namespace tumbix
