// SPDX-License-Identifier: MIT
// The six tutorial pages: each teaches one part of the game with pictures built from the
// real tile sheet and the Thing.
#pragma once

#include <QImage>
#include <QStringList>

namespace tumbix {

inline constexpr int TutorialPageWidth = 429;
inline constexpr int TutorialPageHeight = 353;
inline constexpr int TutorialPageCount = 6;

// The desktop's pages name clicks and Exit; the page's name its taps and long presses.
enum class TutorialEdition { Desktop, Page };

// RGB32, 429 x 353; page 1 to 6, in the language of the catalogue installed. sheet and thing
// are the built-in pictures. Texts that did not fit their boxes even at the smallest size go to
// overflows (empty when the page holds every word); every text drawn, in reading order, goes to
// words.
QImage PaintTutorialPage(int page, const QImage& sheet, const QImage& thing,
                         QStringList* overflows = nullptr,
                         TutorialEdition edition = TutorialEdition::Desktop,
                         QStringList* words = nullptr);

}  // namespace tumbix
