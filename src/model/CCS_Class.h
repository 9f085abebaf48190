#pragma once
// The CC step sequencer data of a program or a multi zone.
#include "platform/ByteBuffer.h"

#include <cstdint>

class CCS_Class {
public:
    using Int = int64_t;

    CCS_Class() : Data(1000) {}
    // Ignores data shorter than 100 bytes; otherwise drops the 4-byte header of a program's part,
    // appends 2000 zero bytes and takes the result, with its step-data length.
    void ApplyCCSData(const platform::ByteBuffer& data);

    platform::ByteBuffer Data;
    Int StepDataLength = 0;
};
