// SPDX-License-Identifier: MIT
// The main window's background: title band, board frame and the headed right-hand fields.
#pragma once

#include <QImage>

namespace tumbix {

inline constexpr int BackgroundWidth = 559;
inline constexpr int BackgroundHeight = 365;

// RGB32, 559 x 365; thing is the Thing's picture, shown beside the title.
QImage PaintBackground(const QImage& thing);

}  // namespace tumbix
