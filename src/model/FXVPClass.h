#pragma once
// One FX chain's info block, decoded: a versioned list of entries, each giving a control (a
// subsystem number, a controller number and an optional value) a label text. The instrument keeps
// the block as part 4 of an FX chain; the FX modulation page shows its entries beside the
// modulation rows driven by the same controller and lets the user rename them.
//
// The block (unpacked bytes, big-endian, unsigned): major version (1), minor version (1), entry
// count (2), then the entries back to back: system (2), controller (2), value (2; above 127 none),
// text length L (2), L text bytes. A text may end in one byte below 15, which is not part of it.
//
// Reading checks everything against the block: at most 61 entries are held, an entry whose
// header does not fit ends the list (the count becomes the entries read), and a text is never
// read past the block's end. What reading sets aside (a text's ending byte, a value field above
// 127) is written back as it came, so a block read and written again unchanged is the same bytes
// (less anything after its last entry).
#include "platform/ByteBuffer.h"

#include <array>
#include <cstdint>
#include <string>

class FXVPClass {
public:
    using Int = int64_t;
    static constexpr int kEntries = 61;
    // Entry texts cleared by every read (indexes from the count up to this one).
    static constexpr int kClearedTexts = 50;

    FXVPClass();
    virtual ~FXVPClass() = default;

    platform::ByteBuffer DATA;
    Int FX_Version_Mn = 0;
    Int FX_Item_Count = 0;
    std::array<Int, kEntries> FX_System{};
    std::array<Int, kEntries> FX_Cnt_No{};
    std::array<Int, kEntries> FX_Cnt_Val{}; // -1: none
    std::array<std::string, kEntries> FX_String;
    Int FX_Version_Mj = 0;

    // Replaces the held block by the content of block. A block too short for its header holds
    // nothing: the count becomes 0 and the rest stays as it was. A block is read from its header
    // on, not only from 20 bytes on: a whole block of one entry with a short text is under 20
    // bytes, and taking it for an empty one would hide the instrument's entry from the page.
    virtual void Decode_FX(const platform::ByteBuffer& block);
    // The held block in its byte form.
    virtual platform::ByteBuffer Encode_FX() const;
    // Starts sending: the FX transfer window fetches the current chain, and its arrival sends the
    // block (Send). Without a transfer window the block goes out at once.
    virtual void PrepareToSend(Int channel, Int chain);
    // Sends the held block (packed) as the info block of the chain being edited
    // (ObjectModule::Cur_Chain), which keeps it. chain, the chain a fetched base came with, is not
    // used: the block is that of the chain the page edits, and a base of another chain must not
    // carry it there.
    virtual void Send(Int chain);

    // Whether the sending of a changed block has begun and the block has not come back yet.
    bool sending() const { return sending_; }
    void sendingEnded() { sending_ = false; }

private:
    // Per entry: the byte that ended its text as it came (-1 none), and the value field as it
    // came when it was above 127 (-1 otherwise).
    std::array<int, kEntries> ending_{};
    std::array<Int, kEntries> rawValue_{};
    bool sending_ = false;
};
