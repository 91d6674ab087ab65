// SPDX-License-Identifier: MIT
// The main window's background: title band, board frame and the headed right-hand fields.
#pragma once

#include <QImage>
#include <QStringList>

namespace tumbix {

inline constexpr int BackgroundWidth = 559;
inline constexpr int BackgroundHeight = 365;

// RGB32, 559 x 365, with its headings in the language of the catalogue installed; thing is the
// Thing's picture, shown beside the title. Headings that cannot fit go to overflows.
QImage PaintBackground(const QImage& thing, QStringList* overflows = nullptr);

}  // namespace tumbix
