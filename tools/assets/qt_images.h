// Conversions between the palette pictures of assets/ and Qt images, used only by this tool.
#pragma once

#include <QImage>

#include "assets/icon.h"
#include "assets/indexed_image.h"

namespace tumbix {

QImage ToQImage(const IndexedImage& image);        // Format_Indexed8 with the same palette
QImage IconToQImage(const IconImage& icon);        // ARGB32, the mask as alpha 0
IndexedImage ToIndexed256(const QImage& picture);  // any true-colour picture, quantized

}  // namespace tumbix
