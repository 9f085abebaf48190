#pragma once
// The FM data of a program's FM layers: one 2000-byte data block per layer number.
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>

class FM_Class {
public:
    using Int = int64_t;
    static constexpr std::size_t kBlockSize = 2000;

    FM_Class();
    // Ignores data shorter than 100 bytes; otherwise keeps a copy as the block of that layer.
    void ApplyData(Int layer, const platform::ByteBuffer& data);

    std::array<platform::ByteBuffer, 8> Data;
};
