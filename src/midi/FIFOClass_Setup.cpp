// Setup replies: the parts of the instrument's setup edit buffer (base, FX section, zones, zone
// summary, zone CC sequencer, zone additional data) stored into the edited setup; the whole-setup
// run (10) follows the base with the FX section and the zones, the single-zone run (2006) ends on
// its zone.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/MultiClass.h"
#include "model/MultiViews.h"
#include "model/ReplyFields.h"
#include "model/Win_Manage_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

// Receive-buffer lengths of the base and FX section of the one setup layout the editor holds
// (a 20-byte name and the 45-byte base; the 394-byte FX section). The older layout's 63 and 377
// would be stored at the wrong offsets, so they are refused like any other length.
constexpr std::size_t kBaseReply = 84, kFXReply = 463;

MultiClass& editedSetup() { return Program_Banks_Module::MtnSET(); }

bool validZone(FIFOClass::Int zone) { return zone >= 0 && zone < MultiClass::kMaxZones; }

// The program a zone plays is an ID like any other: checked before the zone is stored.
void checkZoneProgram(FIFOClass::Int zone, const std::string& data)
{
    const platform::ByteBuffer block = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data));
    if (const std::string why = ReplyFields::idOutOfRange(MultiClass::Zone_Program_ID(block)); !why.empty())
        throw platform::FormatException("zone " + std::to_string(zone + 1) + ": the program " + why.substr(4));
}

// After a zone reply is taken: the setup editor's status line, and the request for the
// additional data of the zone that the setup editor shows, which may be another one.
void tellZoneReceived(FIFOClass::Int zone, std::size_t bytes)
{
    if (Declaration_Module::Setup_Win)
        ReceiveHooks::setupStatus("Receiving Zone " + std::to_string(zone + 1) + ". . . (" + std::to_string(bytes) +
                                  ")");
    if (validZone(Declaration_Module::CUR_CHANNEL))
        DumpReq_Module::ASK_SETUP_ZONE_ADD(0, Declaration_Module::CUR_CHANNEL);
}

// The program the edit multi gives the zone; -1 while it holds no such zone.
FIFOClass::Int zoneProgram(FIFOClass::Int zone)
{
    MultiClass& s = editedSetup();
    try {
        if (s.DATA.size() >= 100 && s.Calculate_Offsets() && zone < s.read_ZONE_COUNT() && s.zoneHeld(zone))
            return s.read_ZONE_Common_Program(zone);
    } catch (const platform::RuntimeException&) {
    }
    return -1;
}

// A zone stored into the edited setup and shown.
void storeZone(FIFOClass::Int zone, const std::string& data)
{
    MultiClass& s = editedSetup();
    checkZoneProgram(zone, data);
    s.Unpack_Zone(zone, data);
    s.Display_Zone(zone);
}

// The edit multi's base came from the instrument outside a whole-multi receive. Over content not
// known it starts a read: the multi is the instrument's once its FX section and every zone the
// base counts have come too (ContentOrigin). Over known content that the base contradicts (the
// instrument plays another multi than the one the editor put there, or another version of it)
// the editor's multi is no longer what the instrument holds: it is read the same way. Left known,
// the multi window's own read on opening (the base and the current zone) left the other zones
// as the editor's copy held them, or missing where that copy had fewer: the multi was half the
// instrument's, its zones' programs could not be told, and the zone edits made on it were lost
// at multi mode's return. ask: the rest is asked for here (a transfer window that receives the
// multi asks part after part itself). baseChanged: the base taken differs from the one held.
void baseRead(bool ask, bool baseChanged)
{
    MultiClass& s = editedSetup();
    if (s.Origin.known() && !baseChanged)
        return;
    if (s.Origin.known()) {
        s.Origin.forget();
        if (s.views())
            s.views()->setupOriginChanged();
    }
    const FIFOClass::Int zones = std::clamp<FIFOClass::Int>(s.read_ZONE_COUNT(), 0, MultiClass::kMaxZones);
    s.Origin.readBegun(MultiClass::kOriginFirstZone + int(zones));
    s.Origin.partRead(MultiClass::kOriginBase);
    if (!ask)
        return;
    DumpReq_Module::ASK_SETUP_FX(0);
    for (FIFOClass::Int z = 0; z < zones; ++z)
        DumpReq_Module::ASK_SETUP_ZONE(0, z);
}

// The edit multi is the instrument's as it gave it (read whole, unchanged by the musician since):
// its image is kept as the instrument's (MultiClass::InstrumentsImage).
void keepInstrumentsImage()
{
    MultiClass& s = editedSetup();
    if (s.Origin.source() == ContentOrigin::Source::Read && !Win_Manage_Module::SetupHasChanged)
        s.InstrumentsImage = s.DATA;
}

// A part of the edit multi after its base (1 the FX section, 2 a zone) came from the instrument and
// was taken; the windows that say where the multi came from are told.
void partRead(FIFOClass::Int part, FIFOClass::Int zone)
{
    MultiClass& s = editedSetup();
    const bool wasKnown = s.Origin.known();
    s.Origin.partRead(part == 1 ? MultiClass::kOriginFX : MultiClass::kOriginFirstZone + int(zone));
    if (!wasKnown && s.Origin.known() && s.views())
        s.views()->setupOriginChanged();
}

} // namespace

void FIFOClass::ReceiveBUFR_Setup(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub,
                                  Int mode)
{
    const std::string data = buffer.stringValue(11, buffer.size() - 11);
    // The whole-multi run collects base, FX section and zones aside; everything else is stored at
    // once. Only while it holds them is a reply one of its steps: an answer after its end (a part
    // it asks again) is taken as any other.
    const bool hold = RecType == 10 && heldSetup_;
    // Asked for before an edit of the part went to the instrument, or before the edit multi was
    // sent whole: the edit multi's part, which holds the edit, stays (after an edit the part has
    // been asked for again). A whole-multi run asks part after part itself and takes each.
    auto predates = [&](Int p, Int s) { return DumpReq_Module::setupReplyPredatesEdit(p, s, !hold); };
    // The edit multi holds edits whose whole send stopped short: the instrument's answer is of a
    // multi without them, and the editor's copy stays (a single zone's receive still ends).
    if (!hold && (part <= 2 || part == 4) && InstrumentPresence::multiEditsUnsent()) {
        if (part == 2 && RecType == 2006 && validZone(sub))
            CloseMe(0, slot, sub);
        return;
    }
    // The multi the run's zone count is read from; asked only by the parts that read it.
    auto setup = [&]() -> MultiClass& { return hold ? *heldSetup_ : editedSetup(); };
    auto take = [&] {
        if (hold)
            holdSetupPart(part, sub, data);
        else
            storeSetupPart(part, sub, data);
    };
    switch (part) {
    case 0:
        if (!checkLength(type, part, sub, mode, buffer.size(), kBaseReply, hold))
            return;
        if (predates(part, sub))
            return;
        {
            const MultiClass& before = setup();
            const platform::ByteBuffer held = before.DATA;
            const std::string name = before.Name();
            take();
            if (!hold) {
                baseRead(true, !(editedSetup().DATA == held) || editedSetup().Name() != name);
                keepInstrumentsImage();
            }
        }
        if (hold) {
            if (PBAR) {
                PBAR->setMaximum(int(setup().read_ZONE_COUNT() + 2));
                PBAR->setValue(1);
            }
            DumpReq_Module::ASK_SETUP_FX(0);
            requestSent();
        }
        break;
    case 1:
        if (!checkLength(type, part, sub, mode, buffer.size(), kFXReply, hold))
            return;
        if (predates(part, sub))
            return;
        take();
        if (!hold) {
            partRead(part, sub);
            keepInstrumentsImage();
        }
        if (hold) {
            if (PBAR)
                PBAR->setValue(2);
            DumpReq_Module::ASK_SETUP_ZONE(0, 0);
            requestSent();
        }
        break;
    case 2: {
        if (!validZone(sub))
            return;
        if (predates(part, sub))
            return;
        take();
        if (!hold) {
            partRead(part, sub);
            keepInstrumentsImage();
        }
        if (hold) {
            // A zone held aside is told as it comes, as one stored at once tells it: the whole
            // multi goes into the edit multi only after its last zone.
            tellZoneReceived(sub, data.size());
            if (PBAR)
                PBAR->setValue(int(sub + 2));
            const Int n = setup().read_ZONE_COUNT();
            if (sub + 1 < n) {
                DumpReq_Module::ASK_SETUP_ZONE(0, sub + 1);
                requestSent();
            } else {
                // The whole multi is in: now, and only now, it goes into the edit multi.
                if (takeHeldSetupParts())
                    ReceiveHooks::editMultiTaken();
                // The open multi window need not ask for what has just come at its next
                // activation; a closed one asks for the multi again when it opens. Its status
                // line's own timer takes the last zone's line away.
                if (Declaration_Module::Setup_Win)
                    ReceiveHooks::setupReceived();
                setClosingTimerGoing();
            }
        } else if (RecType == 2006) {
            CloseMe(0, slot, sub);
        }
        break;
    }
    case 3:
        Receive_Edit_SetupSumary(data);
        break;
    case 4: {
        if (!validZone(sub))
            break;
        // The reply answers its request whatever it holds; one without the zone's whole block is
        // refused and said.
        const bool fromBeforeAnEdit = predates(part, sub);
        ReplyFields::requireCCSequencer(MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data)), sub,
                                        "the CC sequencer of zone " + std::to_string(sub + 1));
        if (!fromBeforeAnEdit)
            Receive_Edit_Prog_CCS(sub, data, true);
        break;
    }
    case 5:
        if (validZone(sub))
            Receive_Edit_Setup_Additional(sub, data);
        break;
    default:
        break;
    }
}

void FIFOClass::storeSetupPart(Int part, Int sub, const std::string& data)
{
    if (part == 0)
        Receive_Edit_Setup_Base(data);
    else if (part == 1)
        Receive_Edit_Setup_FX(data);
    else if (part == 2)
        Receive_Edit_Setup_Zone(sub, data);
}

void FIFOClass::holdSetupPart(Int part, Int sub, const std::string& data)
{
    // Taken into the held multi as the edit multi would take it: a part the edit multi would
    // refuse is refused now, before anything of the multi has gone in.
    MultiClass& s = *heldSetup_;
    if (part == 0) {
        s.Unpack_Base(data);
    } else if (part == 1) {
        s.Unpack_FX(data);
    } else if (part == 2) {
        checkZoneProgram(sub, data);
        s.Unpack_Zone(sub, data);
    } else {
        return;
    }
    heldParts_.push_back({part, sub, data});
}

bool FIFOClass::takeHeldSetupParts()
{
    const bool editedMeanwhile = heldPartsPredateAnEdit();
    const std::vector<HeldPart> parts = releaseHeldParts();
    // The same parts coming one at a time would leave the edit multi as it is (see
    // ReceiveBUFR_Setup): it is to go whole, or holds edits whose whole send stopped short, which
    // the instrument does not hold.
    if (DumpReq_Module::wholeSendDue(DumpReq_Module::kEditMulti) || InstrumentPresence::multiEditsUnsent())
        return false;
    // The whole multi came: the edit multi holds the instrument's (told before it is shown).
    // Edited meanwhile, the parts held are the multi from before the edit: it is not known until
    // the parts asked again have come (an unplug that cuts them leaves it said so).
    MultiClass& s = editedSetup();
    if (editedMeanwhile)
        s.Origin.forget();
    else
        s.Origin.read();
    if (editedMeanwhile && s.views())
        s.views()->setupOriginChanged();
    // Each zone was told when it came; now it is only stored and shown.
    for (const HeldPart& h : parts) {
        if (h.part == 2)
            storeZone(h.sub, h.data);
        else
            storeSetupPart(h.part, h.sub, h.data);
    }
    keepInstrumentsImage();
    if (editedMeanwhile)
        askHeldPartsAgain(11, 0, parts);
    return true;
}

void FIFOClass::ReceiveFUN_Multi(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub,
                                 Int mode)
{
    if (!NewMLTModule::RecMLT_ON && !ReceiveHooks::setupTransferOpen())
        return;
    const std::string data = buffer.stringValue(11, buffer.size() - 11);
    switch (part) {
    case 0:
        if (!checkLength(type, part, sub, mode, buffer.size(), kBaseReply, false))
            return;
        DumpReq_Module::setupReplyPredatesEdit(part, sub, false);
        Receive_Edit_Setup_Base(data);
        baseRead(false, false);
        keepInstrumentsImage();
        ReceiveFUN_Multi_Base(buffer, slot, type, part, sub, mode);
        break;
    case 1:
        if (!checkLength(type, part, sub, mode, buffer.size(), kFXReply, false))
            return;
        DumpReq_Module::setupReplyPredatesEdit(part, sub, false);
        Receive_Edit_Setup_FX(data);
        partRead(part, sub);
        keepInstrumentsImage();
        ReceiveFUN_Multi_FX(buffer, slot, type, part, sub, mode);
        break;
    case 2:
        if (!validZone(sub))
            return;
        DumpReq_Module::setupReplyPredatesEdit(part, sub, false);
        Receive_Edit_Setup_Zone(sub, data);
        partRead(part, sub);
        keepInstrumentsImage();
        ReceiveFUN_Multi_Zone(buffer, slot, type, part, sub, mode);
        break;
    default:
        break;
    }
}

void FIFOClass::ReceiveFUN_Multi_Base(const platform::ByteBuffer&, Int, Int, Int, Int, Int)
{
    ReceiveHooks::setupTransferStep(0, 0);
}

void FIFOClass::ReceiveFUN_Multi_FX(const platform::ByteBuffer&, Int, Int, Int, Int, Int) {}

void FIFOClass::ReceiveFUN_Multi_Zone(const platform::ByteBuffer&, Int, Int, Int, Int sub, Int)
{
    ReceiveHooks::setupTransferStep(2, int(sub));
}

void FIFOClass::Receive_Edit_Setup_Base(const std::string& data)
{
    MultiClass& s = editedSetup();
    s.Unpack_Base(data);
    s.Display_Base();
}

void FIFOClass::Receive_Edit_Setup_FX(const std::string& data)
{
    MultiClass& s = editedSetup();
    s.Unpack_FX(data);
    s.Display_FX();
}

void FIFOClass::Receive_Edit_Setup_Zone(Int zone, const std::string& data)
{
    const Int played = zoneProgram(zone);
    storeZone(zone, data);
    tellZoneReceived(zone, data.size());
    // The instrument's zone plays another program than the edit multi gave it (its panel chose
    // it), or the zone completes a multi read in parts whose zones the edit multi did not hold
    // (its zones could not be told until the last came): the programs come into the zones'
    // buffers, as when the multi comes whole. Left out, a zone the editor's copy lacked kept
    // program mode's channel's program in its buffer while the zone played its own.
    if (const Int now = zoneProgram(zone); now >= 0 && now != played)
        ReceiveHooks::editMultiTaken();
}

void FIFOClass::Receive_Edit_Setup_Additional(Int zone, const std::string& data)
{
    editedSetup().Additional_Zone_Data(zone, data);
}
