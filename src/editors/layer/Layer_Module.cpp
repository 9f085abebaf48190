#include "editors/layer/Layer_Module.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayerViews.h"
#include "editors/program/New_ProgramModule.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/Sent_Module.h"
#include "model/MtnProgClass.h"
#include "platform/Exceptions.h"
#include "tables/LayerValueTexts.h"

#include <QDebug>

#include <functional>

namespace Layer_Module {

namespace D = Declaration_Module;

LayerTable SoloL_ON{};
LayerTable MuteL_ON{};

namespace {

// Each view on its own: one that fails is logged and the others and the send go on.
template <class F>
void eachView(const char* where, F&& update)
{
    // A copy: a view may unregister itself while it is updated.
    const std::vector<LayerViews*> views = LayerViews::all();
    for (LayerViews* v : views)
        platform::guardEvent(where, [&] { update(*v); });
}

void checkChannelLayer(Int channel, Int layer)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    // The program keeps a 33rd layer object (32), but the instrument's layers, the strip's tiles
    // and the mixer's and arrangement's rows run 0-31: an edit of layer 32 would reach the tile
    // and rows past their last entry after the value was stored, and go to the instrument as a
    // message for a layer it does not have. So layer 32 is refused before anything changes.
    if (layer < 0 || layer >= MtnProgClass::kMaxLayers)
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
}

Int cached(Int channel, Int layer, Int parameter)
{
    return New_ProgramModule::PRG_LAY.at(static_cast<std::size_t>(channel))
        .at(static_cast<std::size_t>(layer))
        .at(static_cast<std::size_t>(parameter));
}

void refreshViews(Int channel, Int layer, Int parameter, Int value, const LayerIntClass& l)
{
    if (channel != D::CUR_CHANNEL)
        return;
    auto d = [&](Int n) { return l.DAT_L.at(static_cast<std::size_t>(n)); };

    // The program window's tiles follow whether the window is shown or not, so it shows the
    // layers as they are when it opens again.
    switch (parameter) {
    case 0:
        eachView("layer tile", [&](LayerViews& v) { v.tileKeyMap(layer, 0, d(0)); });
        break;
    case 1:
    case 6:
        eachView("layer tile", [&](LayerViews& v) { v.tileKeyMap(layer, 1, d(6) > 0 ? d(1) : 0); });
        break;
    case 76:
        eachView("layer tile", [&](LayerViews& v) { v.tileGain(layer, Mtn_Labels_Module::PEPDB(d(76))); });
        break;
    case 106:
    case 107:
        eachView("layer tile", [&](LayerViews& v) { v.tileKeyZone(layer, d(106), d(107)); });
        break;
    case 88: case 89: case 90: case 93: case 94: case 95: {
        const std::array<Int, 6> asr{d(88), d(89), d(90), d(93), d(94), d(95)};
        eachView("layer tile", [&](LayerViews& v) { v.tileASR(layer, asr); });
        break;
    }
    default:
        break;
    }

    if (D::LayMix_Win == 1) {
        switch (parameter) {
        case 0: eachView("layer mixer", [&](LayerViews& v) { v.mixerKeyMap1(layer, value); }); break;
        case 1: eachView("layer mixer", [&](LayerViews& v) { v.mixerKeyMap2(layer, value); }); break;
        case 6: eachView("layer mixer", [&](LayerViews& v) { v.mixerStereo(layer, value, value != 0); }); break;
        default:
            // Every column showing the parameter, not only the first.
            for (Int i = 0; i < 5; ++i)
                if (GEN_StrLayer_Module::PARAMLAY[static_cast<std::size_t>(i)] == parameter)
                    eachView("layer mixer", [&](LayerViews& v) { v.mixerColumn(i, layer, value); });
            break;
        }
    }

    if (D::LRMake_Win > 0 && D::LRARR_Win > 0) {
        switch (parameter) {
        case 0: eachView("layer arrangement", [&](LayerViews& v) { v.arrangementKeyMap1(layer, value); }); break;
        case 1: eachView("layer arrangement", [&](LayerViews& v) { v.arrangementKeyMap2(layer, value); }); break;
        case 6:
            eachView("layer arrangement", [&](LayerViews& v) { v.arrangementStereo(layer, value, value != 0); });
            break;
        default: break;
        }
    }
}

// The parameter has no message of its own: the edited layer goes as a layer dump, and its
// algorithm is asked for afterwards (the instrument may have changed it).
Sent sendAsLayerDump(Int channel, Int layer, const LayerIntClass& l)
{
    if (l.MLbL.size() != LayerIntClass::kImageSize) {
        qWarning("layer %lld of channel %lld holds no layer image; the edit is kept but not sent",
                 static_cast<long long>(layer), static_cast<long long>(channel));
        return Sent::Failed;
    }
    const platform::ByteBuffer image = l.MLbL; // the sender stores it back into the same layer
    Sent_Module::Send_Edit_Layer(channel, layer, image, 1);
    if (channel == D::CUR_CHANNEL && layer == D::CUR_LAYER)
        ClockWin::instance().StartA_ALG(); // folds a burst of edits into one request
    else
        DumpReq_Module::ASK_ALG(0, channel, layer);
    return Sent::LayerDump;
}

} // namespace

Sent LAY_Parameter(Int channel, Int layer, Int parameter, Int value)
{
    checkChannelLayer(channel, layer);
    MtnProgClass& program = Program_Banks_Module::MtnEDIT.at(static_cast<std::size_t>(channel))();
    LayerIntClass& l = program.layerAt(layer);
    if (parameter < 0 || parameter >= LayerIntClass::kTableSize)
        throw platform::OutOfBoundsException("layer parameter " + std::to_string(parameter));

    // 1. The edit buffer: table and image, so the edit is in every later save, copy or dump.
    program.Store_LayerParameter(layer, parameter, value);

    // 2. Organ programs: two stored values adjusted on layer 0, the organ-layer message.
    if (D::Zuv_MODE.at(static_cast<std::size_t>(channel))) {
        if (layer == 0 && parameter == 7)
            program.Store_LayerParameter(0, 218, cached(channel, 0, 218));
        if (layer == 0 && parameter == 2)
            program.Store_LayerParameter(0, 2, value + LayerIntClass::kOrganXposeOffset);
        if (D::GONOT)
            return Sent::NotSent;
        const bool sent = NRPN_Module::Send_NRPN_LayerSTZuv(channel, layer, parameter, value);
        // The pitch stored beside the timbre shift changed in the image: the instrument hears it too.
        if (sent && layer == 0 && parameter == 7)
            NRPN_Module::Send_NRPN_LayerSTZuv(channel, 0, 218, cached(channel, 0, 218));
        return sent ? Sent::Parameter : Sent::Failed;
    }

    // 3. The timbre shift carries the cached pitch with it: the pitch keeps its value, so its
    // byte in the image moves with the shift (it is stored relative to it), and is sent after
    // the shift so that the instrument's copy moves alike.
    if (parameter == 7)
        program.Store_LayerParameter(layer, 218, cached(channel, layer, 218));

    // 4. Send before any view is touched, so a broken view never keeps an edit from the instrument.
    Sent result = Sent::NotSent;
    if (!D::GONOT) {
        // The sender answers false only for a parameter without a message address.
        result = NRPN_Module::Send_NRPN_Layer(channel, layer, parameter, value) ? Sent::Parameter
                                                                                : sendAsLayerDump(channel, layer, l);
        if (parameter == 7 && result == Sent::Parameter)
            NRPN_Module::Send_NRPN_Layer(channel, layer, 218, cached(channel, layer, 218));
    }

    // 5. The views of the layer outside the layer window.
    refreshViews(channel, layer, parameter, value, l);

    // 6. The program's per-layer algorithm and insert IDs follow the edited image. The table is
    // not decoded again from the image: values the image has no field for would be lost.
    if (!D::GONOT && (parameter < 22 || parameter > 27) && l.MLbL.size() == LayerIntClass::kImageSize)
        program.Set_LayerDataEXP(layer);
    return result;
}

// ---- Solo and mute ------------------------------------------------------------------------------

namespace {

bool dataByte(Int v) { return v >= 0 && v <= 127; }

std::string shortMessage(Int command, Int channel, Int layer, Int value)
{
    if (!dataByte(channel) || !dataByte(layer) || !dataByte(value))
        return {};
    std::string m = MIDI_Module::SYSEX_HEADER();
    m += static_cast<char>(command);
    m += static_cast<char>(channel);
    m += static_cast<char>(layer);
    m += static_cast<char>(value);
    m += static_cast<char>(0xF7);
    return m;
}

// The state tables' rows: a channel outside 0..16 or a layer outside 0..31 has none, and the
// operation fails there, as it reaches the entry.
std::array<Int, kLayers>& rowOf(LayerTable& table, Int channel)
{
    if (channel < 0 || channel >= kChannelRows)
        throw platform::OutOfBoundsException("solo and mute: channel " + std::to_string(channel));
    return table[static_cast<std::size_t>(channel)];
}

Int& entryOf(std::array<Int, kLayers>& row, Int layer)
{
    if (layer < 0 || layer >= kLayers)
        throw platform::OutOfBoundsException("solo and mute: layer " + std::to_string(layer));
    return row[static_cast<std::size_t>(layer)];
}

std::function<void()>& programWindowMaker()
{
    static std::function<void()> make;
    return make;
}

// The program window's tiles are reached through its accessor, which makes the window, hidden,
// when there is none (it is open from then on; whoever opens program editing shows it).
void reachProgramTiles()
{
    if (programWindowMaker())
        programWindowMaker()();
}

} // namespace

void setProgramWindowMaker(std::function<void()> make) { programWindowMaker() = std::move(make); }

std::string SoloMessage(Int channel, Int layer, Int value) { return shortMessage(0x22, channel, layer, value); }
std::string MuteMessage(Int channel, Int layer, Int mode) { return shortMessage(0x21, channel, layer, mode); }

bool COM_SoloLayer(Int channel, Int layer, Int value)
{
    const std::string m = SoloMessage(channel, layer, value);
    return !m.empty() && MIDI_Module::Send_sysex(m);
}

bool COM_MuteLayer(Int channel, Int layer, Int mode)
{
    const std::string m = MuteMessage(channel, layer, mode);
    return !m.empty() && MIDI_Module::Send_sysex(m);
}

bool SoloLayer(Int channel, Int layer, Int value)
{
    // A value outside 0..127 would put a byte of 128 or more into the message: refused before
    // anything changes.
    if (!dataByte(value))
        return false;
    // The views show the current channel only: marked for another channel's solo, the tiles and
    // LEDs would show a solo the program they show does not have.
    const bool shown = channel == D::CUR_CHANNEL;
    auto& row = rowOf(SoloL_ON, channel);
    if (shown) {
        reachProgramTiles();
        eachView("layer tile", [&](LayerViews& v) {
            for (Int i = 0; i < kLayers; ++i)
                v.tileSolo(i, 0);
        });
    }
    row.fill(0);
    entryOf(row, layer) = value;
    if (shown) {
        eachView("layer tile", [&](LayerViews& v) { v.tileSolo(layer, value); });
        if (D::LayMix_Win > 0)
            eachView("layer mixer", [&](LayerViews& v) {
                for (Int i = 0; i < kLayers; ++i)
                    v.mixerSolo(i, i == layer ? value : 0);
            });
        if (D::LRARR_Win > 0)
            eachView("layer arrangement", [&](LayerViews& v) {
                for (Int i = 0; i < kLayers; ++i)
                    v.arrangementSolo(i, i == layer ? value : 0);
            });
    }
    return COM_SoloLayer(channel, layer, value);
}

bool MuteLayer(Int channel, Int layer, Int mode)
{
    // A mode outside 0..127 would put a byte of 128 or more into the message: refused before
    // anything changes.
    if (!dataByte(mode))
        return false;
    const bool shown = channel == D::CUR_CHANNEL;
    switch (mode) {
    case 0:
        if (shown)
            reachProgramTiles();
        rowOf(MuteL_ON, channel).fill(0);
        if (shown)
            eachView("layer tile", [&](LayerViews& v) {
                for (Int i = 0; i < kLayers; ++i)
                    v.tileMute(i, 0);
            });
        break;
    case 1:
    case 2:
        if (shown)
            reachProgramTiles();
        entryOf(rowOf(MuteL_ON, channel), layer) = mode - 1;
        if (shown)
            eachView("layer tile", [&](LayerViews& v) { v.tileMute(layer, mode - 1); });
        break;
    default:
        break;
    }
    // A channel or layer outside 0..127 sends nothing (it would not be a data byte).
    return COM_MuteLayer(channel, layer, mode);
}

void ResetSoloMute()
{
    for (auto& row : SoloL_ON)
        row.fill(0);
    for (auto& row : MuteL_ON)
        row.fill(0);
}

} // namespace Layer_Module
