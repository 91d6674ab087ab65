// SPDX-License-Identifier: MIT
// Quantizing the painted pages down to a 256-colour palette picture, for this tool.
#pragma once

#include <QImage>

#include "assets/indexed_image.h"
#include "assets/qt_image.h"

namespace tumbix {

IndexedImage ToIndexed256(const QImage& picture);  // any true-colour picture, quantized

}  // namespace tumbix
