// SPDX-License-Identifier: MIT
// The six tutorial pages: each teaches one part of the game with pictures built from the
// real tile sheet and the Thing.
#pragma once

#include <QImage>

namespace tumbix {

inline constexpr int TutorialPageWidth = 429;
inline constexpr int TutorialPageHeight = 353;
inline constexpr int TutorialPageCount = 6;

// RGB32, 429 x 353; page 1 to 6. sheet and thing are the built-in pictures.
QImage PaintTutorialPage(int page, const QImage& sheet, const QImage& thing);

}  // namespace tumbix
