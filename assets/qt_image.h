// SPDX-License-Identifier: MIT
// The edge between the palette pictures and Qt: the game and the generator tool both convert here.
#pragma once

#include <QImage>

#include "assets/icon.h"
#include "assets/indexed_image.h"

namespace tumbix {

QImage ToQImage(const IndexedImage& image);  // Format_Indexed8 with the same palette
QImage IconToQImage(const IconImage& icon);  // ARGB32, the mask as alpha 0

}  // namespace tumbix
