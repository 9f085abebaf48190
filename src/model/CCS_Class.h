#pragma once
// The CC step sequencer data of a program edit buffer (or, in multi mode, of the zone of the
// same number): the block as the instrument dumps it, in 4-byte slots of which the editor reads
// the last byte (the preset number at byte 0). Shared settings at their parameter number, the
// step count n at byte 27, then four lanes of eleven setting slots and n step slots each; lane L
// starts at byte 52 + L x (44 + 4n), its first setting (parameter 55) at 55 + L x (44 + 4n), its
// steps at 99 + L x (44 + 4n) + 4i. A block is 228 + 16n bytes.
//
// The step count is one number everywhere: byte 27 holds n (1..64) as the instrument keeps it
// and the parameter message carries it; the "Number of Steps" control, the length bar and the
// lanes' last-step index all hold n - 1. A local change of the count lays the lanes out anew for
// the new n, as the next dump will bring them.
//
// A dump is taken only whole and in range: its step count 1..64 and its length at least the
// block it claims; anything else changes nothing. A read or write outside the data raises
// platform::OutOfBoundsException.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <optional>
#include <string>

class CCS_Class {
public:
    using Int = int64_t;
    static constexpr Int kMaxSteps = 64;
    static constexpr Int kSharedLane = 4;
    static constexpr Int kStepParameter = 99, kLaneSettingsStart = 55, kStepCountByte = 27;
    static constexpr Int kSkip = 255;
    static constexpr std::size_t kPadding = 2000;

    CCS_Class() : Data(1000) {}

    static Int blockSize(Int n) { return 228 + 16 * n; }
    static Int laneLength(Int n) { return 44 + 4 * n; }

    // A received or loaded block. zone < 0: a program's part (4 bytes ahead of the block);
    // zone >= 0: a setup's part, the zones' blocks one after another, of which the zone's is
    // taken. Data shorter than 100 bytes, a block that is not all there or a step count outside
    // 1..64 is refused (false) and changes nothing. With show, a block taken is shown in the
    // open window.
    bool ApplyCCSData(const platform::ByteBuffer& data, Int zone = -1, bool show = true);
    // Checks a block at a place of the data: its step count, or nothing when it is not whole.
    static std::optional<Int> blockAt(const platform::ByteBuffer& data, std::size_t offset);
    // The 0-based place of the zone's block in a setup's part; nothing when that block or one
    // before it is not whole.
    static std::optional<std::size_t> calc_ZoneCCS_Offset(const platform::ByteBuffer& data, Int zone);

    // One parameter edit: stored, shown in the open window (channel = the current channel) and,
    // with send, sent as a parameter message. Shared settings pass lane 4.
    void Set_CCS_Parameter(Int channel, Int param, Int lane, Int value, bool send);
    void CCS_Value_set(Int param, Int lane, Int value);
    Int CCS_Value_get(Int param, Int lane) const;
    // The lane's step buffer (65 bytes): steps 0..n-1, 255 after them, byte 64 n - 1.
    void get_ccSequencer(Int lane, platform::ByteBuffer& steps) const;
    // n, byte 27, 1..64 (a buffer that has had no data reads as one step).
    Int get_StepNo() const;
    // One step edit (value -1 a skipped step): stored in the block and, with send, sent as given
    // (true when sent). Storing it matters: a block left with the old steps until the next dump
    // would lose the edit from a program written or copied from the edit buffer in between. A
    // lane outside 0..3 or a step at or past the end is sent but not stored.
    bool Set_CCS_Sequencer(Int channel, Int lane, Int step, Int value, bool send);
    std::string get_Name() const { return "Edited CC Seq"; }
    Int get_c_Mode(Int lane) const { return CCS_Value_get(63, lane); }
    Int get_Sync() const { return CCS_Value_get(35, kSharedLane); }
    Int get_c_MIDICC(Int lane) const { return CCS_Value_get(59, lane); }
    // The byte of a lane setting (or step slot) of parameter p: p + lane x (44 + 4n).
    Int calc_Param_offset(Int param, Int lane) const;
    // Lays the lanes out for n steps (clamped to 1..64): settings and the steps both counts
    // share keep their values, new steps are 0.
    void setStepCount(Int n);

    platform::ByteBuffer Data;

private:
    // Marks the program edit buffer of the channel edited when this is its sequencer.
    void noteProgramEdit(Int channel) const;
    uint8_t at(Int offset) const;
    void put(Int offset, Int value);
};
