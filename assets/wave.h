// SPDX-License-Identifier: MIT
// Writes wave files: 16-bit PCM mono in a plain RIFF/WAVE container.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbix {

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace tumbix
