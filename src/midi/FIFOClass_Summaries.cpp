// Layer summaries and setup summaries: the compact descriptions of a program's layers and of a
// setup's zones. The edit-buffer twins keep the layer count and the default channel for a new
// zone; both fill the strips that show them.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/MtnProgClass.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr std::size_t kLayerRecord = 52;
constexpr std::size_t kZoneRecord = 5;
constexpr int kMaxShownZones = 16;

platform::ByteBuffer unpackedRecords(const std::string& data)
{
    if (data.size() < 2)
        return {};
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data.substr(1)));
}

struct LayerSummary {
    FIFOClass::Int count = 0;
    std::vector<ProgramViews::LayerTile> tiles; // the records wholly inside the block
};

// Nothing when the count is above a program's 32 layers; a summary without its count fails (out of
// bounds).
std::optional<LayerSummary> decodeLayerSummary(const std::string& data)
{
    if (data.empty())
        throw platform::OutOfBoundsException("the layer summary holds no layer count");
    LayerSummary s;
    s.count = uint8_t(data[0]);
    if (s.count > MtnProgClass::kMaxLayers)
        return std::nullopt;
    const platform::ByteBuffer block = unpackedRecords(data);
    for (FIFOClass::Int i = 0; i < s.count && (i + 1) * kLayerRecord <= block.size(); ++i) {
        const std::size_t r = std::size_t(i) * kLayerRecord;
        ProgramViews::LayerTile t;
        t.keyMapFirst = true;
        t.name = block.stringValue(r + 2, 20);
        t.keyHigh = block.byte(r + 22);
        t.keyLow = block.byte(r + 23);
        t.asr = {block.byte(r + 28), block.byte(r + 29), block.byte(r + 31),
                 block.byte(r + 36), block.byte(r + 37), block.byte(r + 38)};
        t.gain = std::to_string(int(block.int8(r + 40))) + " dB";
        t.keyMap1 = block.uint16(r + 44);
        t.keyMap2 = (block.byte(r + 43) & 0x20) ? block.uint16(r + 46) : 0;
        s.tiles.push_back(t);
    }
    return s;
}

// The records to show (0..last, last at most 15). With allAnnounced the block must hold every
// record the count announces, also those beyond the 16 shown (the edit multi's summary reads them
// all); else only the records shown. A summary without its count or short of a record it reads
// fails (out of bounds) before anything is shown.
std::vector<ReceiveHooks::ZoneSummary> decodeZones(const std::string& data, int& last, bool allAnnounced)
{
    if (data.empty())
        throw platform::OutOfBoundsException("the setup summary holds no zone count");
    const int n = uint8_t(data[0]);
    const int announcedLast = n == 0 ? 0 : n - 1;
    last = std::min(announcedLast, kMaxShownZones - 1);
    const platform::ByteBuffer block = unpackedRecords(data);
    const int read = allAnnounced ? announcedLast : last;
    if (block.size() < std::size_t(read + 1) * kZoneRecord)
        throw platform::OutOfBoundsException("the setup summary holds " + std::to_string(block.size() / kZoneRecord) +
                                             " zone records, not the " + std::to_string(read + 1) + " it announces");
    std::vector<ReceiveHooks::ZoneSummary> zones;
    for (int i = 0; i <= last; ++i) {
        const std::size_t r = std::size_t(i) * kZoneRecord;
        zones.push_back({int64_t(block.byte(r)) * 256 + block.byte(r + 1), block.byte(r + 2), block.byte(r + 3),
                         block.byte(r + 4)});
    }
    return zones;
}

} // namespace

void FIFOClass::Receive_Edit_LayerSumary(Int channel, const std::string& data)
{
    const auto summary = decodeLayerSummary(data);
    // The count decides how many layers the edit buffer holds: one above a program's layers is
    // refused, and said.
    if (!summary)
        throw platform::FormatException("the layer summary's layer count is " + std::to_string(int(uint8_t(data[0]))) +
                                        ", not 0-" + std::to_string(MtnProgClass::kMaxLayers));
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("no program edit buffer for MIDI channel " + std::to_string(channel));
    Program_Banks_Module::MtnEDIT[std::size_t(channel)]().ProgramLayerNo = summary->count;
    if (!Declaration_Module::PrgCOMM_Win || channel != Declaration_Module::CUR_CHANNEL)
        return;
    if (ProgramViews* views = ProgramViews::current())
        for (std::size_t i = 0; i < summary->tiles.size(); ++i)
            views->showLayerTile(Int(i), summary->tiles[i]);
}

void FIFOClass::Receive_ROM_LayerSumary(Int, const std::string& data)
{
    // A stored program's summary is decoded by the same rules and kept nowhere.
    (void)decodeLayerSummary(data);
}

void FIFOClass::Receive_Edit_SetupSumary(const std::string& data)
{
    int last = 0;
    // Every record is read first: a summary that holds fewer records than it announces fails
    // there, and the strip and the channel of the next zone stay as they are.
    const auto zones = decodeZones(data, last, true);
    // The lowest MIDI channel no zone takes becomes the channel of the next inserted zone. All
    // announced zones count, also those beyond the 16 shown.
    std::array<bool, 17> taken{};
    const int n = uint8_t(data[0]);
    const platform::ByteBuffer block = unpackedRecords(data);
    for (int i = 0; i < std::max(n, 1); ++i) {
        const int channel = block.byte(std::size_t(i) * kZoneRecord + 4);
        if (channel >= 1 && channel <= 16)
            taken[std::size_t(channel)] = true;
    }
    Declaration_Module::MSC_channel = 0;
    for (int c = 1; c <= 16; ++c)
        if (!taken[std::size_t(c)]) {
            Declaration_Module::MSC_channel = c;
            break;
        }
    ReceiveHooks::zoneStrip(last, zones);
}

void FIFOClass::Receive_ROM_SetupSumary(Int, const std::string& data)
{
    int last = 0;
    const auto zones = decodeZones(data, last, false);
    ReceiveHooks::zoneStrip(last, zones);
}
