#include "model/CCS_Class.h"

#include "midi/CCS_Messages.h"
#include "model/CCS_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "model/StoredObjectViews.h"
#include "model/ViewHub.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <string>

using Int = CCS_Class::Int;

uint8_t CCS_Class::at(Int offset) const
{
    if (offset < 0 || static_cast<std::size_t>(offset) >= Data.size())
        throw platform::OutOfBoundsException("sequencer byte " + std::to_string(offset));
    return Data.byte(static_cast<std::size_t>(offset));
}

void CCS_Class::put(Int offset, Int value)
{
    if (offset < 0 || static_cast<std::size_t>(offset) >= Data.size())
        throw platform::OutOfBoundsException("sequencer byte " + std::to_string(offset));
    Data.setByte(static_cast<std::size_t>(offset), static_cast<int>(value & 0xFF));
}

std::optional<Int> CCS_Class::blockAt(const platform::ByteBuffer& data, std::size_t offset)
{
    if (offset + kStepCountByte >= data.size())
        return std::nullopt;
    const Int n = data.byte(offset + kStepCountByte);
    if (n < 1 || n > kMaxSteps)
        return std::nullopt;
    if (data.size() - offset < static_cast<std::size_t>(blockSize(n)))
        return std::nullopt;
    return n;
}

std::optional<std::size_t> CCS_Class::calc_ZoneCCS_Offset(const platform::ByteBuffer& data, Int zone)
{
    if (zone < 0 || zone > 15)
        return std::nullopt;
    std::size_t o = 0;
    for (Int k = 0; k < zone; ++k) {
        const auto n = blockAt(data, o);
        if (!n)
            return std::nullopt;
        o += static_cast<std::size_t>(blockSize(*n));
    }
    if (!blockAt(data, o))
        return std::nullopt;
    return o;
}

bool CCS_Class::ApplyCCSData(const platform::ByteBuffer& data, Int zone, bool show)
{
    // A block is taken only whole and with a step count of 1..64: a zone's block missing from a
    // setup's data would otherwise be replaced by the first zone's (the window would show and
    // edit another zone's sequencer as this one's), and a block cut short or claiming more
    // steps puts lanes and steps past the data received.
    if (data.size() < 100)
        return false;
    std::size_t start = 4;
    if (zone >= 0) {
        const auto o = calc_ZoneCCS_Offset(data, zone);
        if (!o)
            return false;
        start = *o;
    }
    const auto n = blockAt(data, start);
    if (!n)
        return false;
    platform::ByteBuffer block = data.mid(start, static_cast<std::size_t>(blockSize(*n)));
    block.resize(block.size() + kPadding);
    Data = std::move(block);
    if (show && CCS_Module::ccsWin_ON)
        tellAll(&StoredObjectViews::Views::ccsDisplay);
    return true;
}

// A sequencer that has had no data (off line, or before the instrument answered) holds 0 at byte
// 27; taken as it stands, it would have no step at all: its lanes could store no edit, and a step
// edited there would be lost from the program written afterwards. It counts as one step until a
// block comes.
Int CCS_Class::get_StepNo() const { return std::clamp<Int>(at(kStepCountByte), 1, kMaxSteps); }

Int CCS_Class::calc_Param_offset(Int param, Int lane) const { return param + lane * laneLength(get_StepNo()); }

void CCS_Class::CCS_Value_set(Int param, Int lane, Int value)
{
    if (param == kStepCountByte) {
        setStepCount(value + 1);
        return;
    }
    if (param < kLaneSettingsStart) {
        put(param, value);
        return;
    }
    put(calc_Param_offset(param, lane), param == 71 && value < 0 ? value + 256 : value);
}

Int CCS_Class::CCS_Value_get(Int param, Int lane) const
{
    if (param == kStepCountByte)
        return get_StepNo() - 1;
    if (param < kLaneSettingsStart)
        return at(param);
    const Int v = at(calc_Param_offset(param, lane));
    return param == 71 && v > 127 ? v - 256 : v;
}

void CCS_Class::noteProgramEdit(Int channel) const
{
    // Marked, the edit counts as one of the program's (or multi's): unmarked, a sequencer edited
    // and then left by a program change would go without the question that keeps it.
    MtnProgClass* program = Program_Banks_Module::editBufferOf(channel);
    if (!program || program->CC_S.get() != this)
        return;
    // In multi mode the buffer's sequencer is its zone's, a part of the multi: an edit of it is
    // an edit of the multi, not of the zone's program.
    if (Win_Manage_Module::Mtn_Mode == 1)
        Win_Manage_Module::noteSetupEdit();
    else
        program->NoteEdit();
}

void CCS_Class::get_ccSequencer(Int lane, platform::ByteBuffer& steps) const
{
    if (steps.size() < 65)
        steps.resize(65);
    const Int n = get_StepNo();
    const Int first = calc_Param_offset(kStepParameter, lane);
    for (Int i = 0; i < kMaxSteps; ++i)
        steps.setByte(static_cast<std::size_t>(i), i < n ? at(first + 4 * i) : static_cast<int>(kSkip));
    steps.setByte(64, static_cast<int>(n - 1));
}

bool CCS_Class::Set_CCS_Sequencer(Int channel, Int lane, Int step, Int value, bool send)
{
    // The step is stored only where the block has it: a lane outside 0..3 or a step at or past
    // the end would land on the next lane's settings (or past the lanes). A step holds 0..127,
    // or 255 when skipped.
    if (lane >= 0 && lane <= 3 && step >= 0 && step < get_StepNo()) {
        const Int stored = value < 0 || value == kSkip ? kSkip : std::clamp<Int>(value, 0, 127);
        put(calc_Param_offset(kStepParameter, lane) + 4 * step, stored);
        noteProgramEdit(channel);
    }
    if (send)
        return CCS_Messages::Send_NRPN_CCS(channel, kStepParameter + 48 * lane, step, value);
    return false;
}

void CCS_Class::Set_CCS_Parameter(Int channel, Int param, Int lane, Int value, bool send)
{
    CCS_Value_set(param, lane, value);
    noteProgramEdit(channel);
    if (CCS_Module::ccsWin_ON && channel == Declaration_Module::CUR_CHANNEL)
        if (CCS_Module::windowHooks().displayParam)
            CCS_Module::windowHooks().displayParam(param, lane);
    if (send)
        CCS_Messages::Send_NRPN_CCS(channel, param, lane, value);
}

void CCS_Class::setStepCount(Int n)
{
    n = std::clamp<Int>(n, 1, kMaxSteps);
    const Int old = get_StepNo();
    if (n == old && at(kStepCountByte) == n)
        return;
    platform::ByteBuffer out(static_cast<std::size_t>(blockSize(n)) + kPadding);
    for (Int i = 0; i < 52; ++i)
        out.setByte(static_cast<std::size_t>(i), at(i));
    out.setByte(static_cast<std::size_t>(kStepCountByte), static_cast<int>(n));
    const Int kept = std::min(n, old);
    for (Int lane = 0; lane < 4; ++lane) {
        const Int from = 52 + lane * laneLength(old), to = 52 + lane * laneLength(n);
        for (Int i = 0; i < 44 + 4 * kept; ++i)
            out.setByte(static_cast<std::size_t>(to + i), at(from + i));
    }
    Data = std::move(out);
}
