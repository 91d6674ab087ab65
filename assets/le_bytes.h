// SPDX-License-Identifier: MIT
// Little-endian fields written byte by byte, so the host's layout never matters to a file format.
#pragma once

#include <cstdint>
#include <vector>

namespace tumbix {

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace tumbix
