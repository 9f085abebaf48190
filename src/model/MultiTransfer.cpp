// The edit multi's SysEx transfer: its sections packed into setup dump payloads (object type 11:
// part 0 base with the name field, 1 FX, 2 one zone) and back, sending the edit setup's base or a
// zone, queuing the whole setup, requesting the current zone, loading a stored multi's image and
// applying a zone's additional part.
#include "model/MultiClass.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/SpoolClass.h"
#include "model/MultiViews.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include <cstdio>

using platform::ByteBuffer;
using platform::FormatException;

namespace {

constexpr MultiClass::Int kSetupType = 11;
constexpr MultiClass::Int kEditSlot = 0, kStoredSlot = 32;
constexpr std::size_t kNameField = 20;

ByteBuffer bytesOf(const std::string& s) { return ByteBuffer::fromString(s); }

std::string idDigits(MultiClass::Int id)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(id));
    return buf;
}

} // namespace

ByteBuffer MultiClass::EXPORT_BASE()
{
    if (DATA.size() == 0)
        return DATA;
    return DATA.mid(kOffsetBase, kLenBase);
}

ByteBuffer MultiClass::EXPORT_FX() { return DATA.mid(Offset_FXData(), Len_FXData()); }

ByteBuffer MultiClass::EXPORT_ZONE(Int zone)
{
    if (!Calculate_Offsets())
        throw FormatException("the zones of the multi cannot be measured");
    if (zone < 0 || zone >= read_ZONE_COUNT())
        throw platform::OutOfBoundsException("the multi has no zone " + std::to_string(zone + 1));
    return DATA.mid(Zone_Offset[zi(zone)], Zone_Length[zi(zone)]);
}

ByteBuffer MultiClass::GET_ZONE(Int zone)
{
    if (DATA.size() < 100)
        return {};
    return EXPORT_ZONE(zone);
}

std::string MultiClass::PackBase()
{
    std::string name = pName;
    MacModule::NameStrN(name, kNameField);
    return name + MIDI_codec_Module::Data_Pack(EXPORT_BASE()).toString();
}

std::string MultiClass::PackFX() { return MIDI_codec_Module::Data_Pack(EXPORT_FX()).toString(); }

std::string MultiClass::PackZone(Int zone) { return MIDI_codec_Module::Data_Pack(EXPORT_ZONE(zone)).toString(); }

void MultiClass::Unpack_Base(const std::string& payload)
{
    if (payload.size() < kNameField)
        throw FormatException("multi base message too short");
    ByteBuffer base = MIDI_codec_Module::Data_Unpack(bytesOf(payload.substr(kNameField)));
    // Set_Base refuses the older layout's 27-byte base and a zone count above 16, changing nothing.
    Set_Base(payload.substr(0, kNameField), base);
}

void MultiClass::Unpack_FX(const std::string& payload) { Set_FX(MIDI_codec_Module::Data_Unpack(bytesOf(payload))); }

void MultiClass::Unpack_Zone(Int zone, const std::string& payload)
{
    Set_Zone(zone, MIDI_codec_Module::Data_Unpack(bytesOf(payload)));
}

std::string MultiClass::dumpMessage(Int id, Int slot, Int part, Int sub, Int mode, const std::string& payload) const
{
    return Model_Module::Dump_Print(id, kSetupType, slot, part, sub, payload, mode);
}

void MultiClass::Send_Edit_SetupBase()
{
    if (MIDI_Module::Send_sysex(dumpMessage(0, kEditSlot, 0, 0, 1, PackBase())))
        DumpReq_Module::setupEditSent(0);
    Display_Base();
}

void MultiClass::Send_Edit_SetupZone(Int zone, Int mode)
{
    if (Model_Module::Dump_Send_Slow(0, kSetupType, kEditSlot, 2, zone, PackZone(zone), mode))
        DumpReq_Module::setupEditSent(2, zone);
    Display_Zone(zone);
}

std::vector<MultiClass::SpoolEntry> MultiClass::Spool_Messages(Int id)
{
    std::vector<SpoolEntry> out;
    if (DATA.size() < 100)
        return out;
    if (id < 0 || id > 8191)
        throw platform::OutOfBoundsException("multi ID " + std::to_string(id));
    const bool stored = id != 0;
    const Int slot = stored ? kStoredSlot : kEditSlot;
    const std::string prefix = stored ? idDigits(id) + " " + pName : pName;
    const Int count = read_ZONE_COUNT();
    // The event loop has a turn after each zone (a long loop's: MIDI input waits until it ends).
    platform::LongLoop loop;
    for (Int i = 0; i < count; ++i) {
        out.push_back({dumpMessage(id, slot, 2, i, 3, PackZone(i)), prefix + " Zone " + std::to_string(i + 1), 2});
        loop.yield();
    }
    out.push_back({dumpMessage(id, slot, 1, 0, stored ? 3 : 1, PackFX()), prefix + " FX Data", 1});
    out.push_back({dumpMessage(id, slot, 0, 0, 1, PackBase()), prefix + " Base", 0});
    return out;
}

void MultiClass::Spool(Int id)
{
    if (!Write_Module::SendSpool)
        throw platform::NilObjectException("no transmit spool");
    // Built whole first: a part that cannot be packed queues nothing. Queued up to the failing
    // part, the messages before it would stay in the spool and go out with its next start: half a
    // setup written over the instrument's.
    for (const SpoolItem& e : Spool_Messages(id))
        Write_Module::SendSpool->Add(e);
    Write_Module::SendSpool->MarkObject(id > 0 ? RunReport::Item{"multi", id, Name()} : RunReport::Item{"the edit multi", 0, {}});
}

void MultiClass::Send(Int id, bool newSpool)
{
    if (newSpool)
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Spool(id);
    // The first message goes at once; each further one when the instrument acknowledges, in the
    // spool's progress window.
    Write_Module::SendSpool->Start(1);
}

void MultiClass::Request_Current_Zone() { DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_CHANNEL); }

bool MultiClass::OBJ_Set_Multi_Data(const ByteBuffer& image)
{
    if (image.size() < 100)
        return false;
    if (Is_Old_Layout(image)) {
        platform::messageBox("This multi is stored in an older format (version " + std::to_string(image.byte(23)) +
                             "." + std::to_string(image.byte(24)) + ") and cannot be edited.");
        return false;
    }
    // Measured on a copy first: an image whose zones do not fit is refused whole.
    MultiClass probe;
    probe.DATA = image;
    if (probe.read_ZONE_COUNT() > kMaxZones || !probe.Calculate_Offsets()) {
        platform::messageBox("This multi cannot be edited: its zones are damaged.");
        return false;
    }
    Declaration_Module::CUR_CHANNEL = 0;
    if (views() && Declaration_Module::Setup_Win)
        views()->setupSetButtons();
    DATA = image;
    // A stored multi brought in whole: known content, as a stored program brought into a buffer.
    Origin.made();
    Calculate_Offsets();
    Zone_Single_Pad = {};
    Zone_Switch_Extra = {};
    Set_Base(Name(), EXPORT_BASE());
    Display_Base();
    Display_FX();
    Display_Zone(0);
    return true;
}

void MultiClass::Additional_Zone_Data(Int zone, const std::string& payload)
{
    const std::size_t z = zi(zone);
    const ByteBuffer data = MIDI_codec_Module::Data_Unpack(bytesOf(payload));
    const Int size = static_cast<Int>(data.size());
    // Walked and checked whole before any value is taken; the event loop has a turn after each
    // record (a long loop's: further MIDI input waits until it ends).
    std::array<Int, kSwitchControllers> start{}, length{};
    Int p = 19;
    platform::LongLoop loop;
    for (int k = 0; k < kSwitchControllers; ++k) {
        if (p >= size)
            throw FormatException("additional zone data too short for its records");
        start[k] = p;
        length[k] = data.byte(p);
        p += length[k];
        loop.yield();
    }
    if (p + 8 >= size)
        throw FormatException("additional zone data too short for its Single Pad setting");
    for (int k = 0; k < kSwitchControllers; ++k)
        if (length[k] > 12 && start[k] + 12 >= size)
            throw FormatException("additional zone data record too short");

    Zone_Single_Pad[z] = data.byte(p + 8);
    // Record 0 belongs to no controller of the zone: its per-key values are kept where nothing
    // shows them, and the other records are applied (stopping at it, for want of a control,
    // would drop the values of every controller of a well-formed reply).
    for (int k = 0; k < kSwitchControllers; ++k)
        if (length[k] > 12)
            for (int j = 0; j < 8; ++j)
                Zone_Switch_Extra[z][k][j] = data.byte(start[k] + 5 + j);
    if (views() && Declaration_Module::Setup_Win)
        views()->setupUpdateAdditional(zone);
}
