// Program edit-buffer replies: each part of a channel's program is stored into that channel's
// program edit buffer and shown; replies fetch the parts that belong with them, and drive the
// whole-program (205) and single-layer (206) runs.
#include "midi/FIFOClass.h"
#include "midi/Mix_Module.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/DumpReq_Module.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "model/ReplyFields.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/ReceiveHooks.h"

#include <algorithm>

namespace {

constexpr FIFOClass::Int kChannels = 16;
// Receive-buffer lengths of the parts whose size is fixed.
constexpr std::size_t kCommonReply = 184, kLayerReply = 376, kOrganReply = 118;

bool validChannel(FIFOClass::Int channel) { return channel >= 0 && channel < kChannels; }
bool validLayer(FIFOClass::Int layer) { return layer >= 0 && layer < MtnProgClass::kMaxLayers; }

MtnProgClass& editBuffer(FIFOClass::Int channel)
{
    if (!validChannel(channel))
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
}

// The channel's info-page object, or nullptr before the objects are made.
VPTClass* infoPage(FIFOClass::Int channel)
{
    auto& entry = VP_Module::INFOVP[std::size_t(channel)];
    return entry ? &entry() : nullptr;
}

// The edit buffer takes an info-page part (unpack) into its block, and the channel's info-page
// object decodes it; a block the object refuses leaves the edit buffer's block as it was too.
template <typename Unpack>
void takeInfoPagePart(FIFOClass::Int channel, platform::ByteBuffer& block, Unpack unpack,
                      void (VPTClass::*decode)(const platform::ByteBuffer&))
{
    const platform::ByteBuffer before = block;
    unpack();
    try {
        if (VPTClass* model = infoPage(channel))
            (model->*decode)(block);
    } catch (const platform::RuntimeException&) {
        block = before;
        throw;
    }
}

platform::ByteBuffer unpacked(const std::string& septets)
{
    return MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(septets));
}

constexpr std::size_t kNameField = 20;

// After a common part was stored: true when the buffer's layers belong with it, as they did with
// the common part before (same program name and layer count) and each layer it counts is whole.
bool layersFit(const MtnProgClass& p, bool heldProgram, const std::string& heldName, FIFOClass::Int heldLayers)
{
    if (!heldProgram || p.ProgramName() != heldName || p.ProgramLayerNo != heldLayers)
        return false;
    for (FIFOClass::Int n = 0; n < std::min<FIFOClass::Int>(p.ProgramLayerNo, MtnProgClass::kMaxLayers); ++n)
        if (p.LAY_X[std::size_t(n)].MLbL.size() < LayerIntClass::kImageSize)
            return false;
    return true;
}

} // namespace

void FIFOClass::ReceiveBUFR_Program(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub,
                                    Int mode, bool fromEditor)
{
    const std::string data = buffer.stringValue(11, buffer.size() - 11);
    if (!validChannel(slot)) {
        // No channel has an edit buffer of this slot. A part of fixed size is measured first, as
        // on any channel; then a part of a program fails on the missing buffer (refused, nothing
        // stored), and a part no program has is passed over.
        switch (part) {
        case 0:
            if (!checkLength(type, part, sub, mode, buffer.size(), kCommonReply, false))
                return;
            break;
        case 1:
            if (!checkLength(type, part, sub, mode, buffer.size(), kLayerReply, false))
                return;
            break;
        case 2:
            if (!checkLength(type, part, sub, mode, buffer.size(), kOrganReply, false))
                return;
            break;
        case 3:
            Receive_Edit_LayerSumary(slot, data);
            return;
        case 4: case 5: case 6: case 7: case 9: case 10: case 11:
            break;
        default:
            return;
        }
        editBuffer(slot);
        return;
    }
    // A run follows only the channel it works on.
    const bool inRun = slot == ChanX;
    const bool runStep = inRun && (RecType == 205 || RecType == 206);
    // A whole-program run collects its channel's parts aside; everything else is stored at once.
    const bool hold = !fromEditor && holdsPartsOf(slot);
    const MtnProgClass& program = hold ? *heldProgram_ : editBuffer(slot);
    // A part a window asked for whose reply may come from before an edit of the buffer made
    // since (the editor's copy keeps the edit, and the part has been asked for again), or from
    // before the buffer was sent whole (the editor's copy is what was sent). The reply answers
    // the oldest request of its part in any case; a whole-program run's own step is taken as it
    // comes (the run asks its parts again at its end when the buffer was edited meanwhile). A
    // single-layer run's layer is judged as a window's: from before an edit, the run waits for
    // the layer asked again. The layer summary and the extra part are no part of the buffer's
    // edits.
    const bool tracked = !fromEditor && part != 3 && part != 7;
    const bool wholeRunStep = runStep && RecType == 205;
    const bool predates = tracked && DumpReq_Module::replyPredatesEdit(slot, part, sub, !hold && !wholeRunStep);
    // The buffer is to go whole to its channel (back on line after edits made off line, or after
    // a mode change) and the instrument has not confirmed it yet: a part of the channel's program
    // that comes before then is the program the channel held before, and the editor's copy,
    // which the send carries, is kept. A single-layer run still ends on its layer: the layer it
    // copies is then the editor's own.
    // So too while the buffer holds edits whose whole send stopped short: they are not the
    // instrument's, and its answer never replaces them.
    // The mixer's receive chain goes on over a whole common part: the buffer the send carries is
    // the channel's.
    if (!hold && tracked && (DumpReq_Module::wholeSendDue(slot) || InstrumentPresence::editsUnsent(std::size_t(slot)))) {
        if (part == 0 && buffer.size() == kCommonReply)
            Mix_Module::commonPartStored(slot);
        if (part == 1 && RecType == 206 && inRun)
            CloseMe(0, slot, sub);
        return;
    }
    // The instrument put the channel on another program over the buffer's unsaved edit (a program
    // change on a channel not shown, taken once it is chosen, or one whose question is still to
    // be answered): a part it gives now is that other program's, and only the question's answer
    // lets it replace the edit. The mixer's receive chain goes on over it.
    if (!hold && tracked && InstrumentPresence::playsAnother(std::size_t(slot)) && editBuffer(slot).UnsavedEdits) {
        if (part == 0)
            Mix_Module::commonPartStored(slot);
        if (part == 1 && RecType == 206 && inRun)
            CloseMe(0, slot, sub);
        return;
    }
    auto take = [&](Int p, Int s) {
        if (hold)
            holdPart(p, s, data);
        else
            storeProgramPart(slot, p, s, data);
    };

    switch (part) {
    case 0: {
        if (!checkLength(type, part, sub, mode, buffer.size(), kCommonReply, runStep))
            return;
        // The instrument's common part: its counts and IDs checked before it is stored (the
        // editor's own parts, applied as sent, are the editor's).
        ReplyFields::require(unpacked(data.substr(kNameField)), ReplyFields::programCommon(),
                             "the program's common part");
        if (predates) {
            // The buffer as the editor holds it is the channel's: the mixer's receive chain goes on.
            Mix_Module::commonPartStored(slot);
            break;
        }
        // Outside a whole-program run the common part may be another program's than the one the
        // edit buffer holds (the instrument plays another one): its layers, its arpeggiator and
        // its pads are asked for too, so the buffer never claims layers or blocks it holds
        // another program's data for, or none. Their replies are checked and stored as every
        // part of a program is.
        const bool wholeRun = hold || runStep;
        const std::string heldName = program.ProgramName();
        const Int heldLayers = program.ProgramLayerNo;
        const bool heldProgram = program.holdsProgram();
        const bool wasKnown = program.Origin.known();
        // The common part goes in before it is shown: the read it begins is counted first, so the
        // windows it is shown in (the layer window's title, Program Common's) say the program is
        // not yet the instrument's when its layers are still to come, and still say so if they
        // never do.
        if (hold)
            holdPart(part, sub, data);
        else
            editBuffer(slot).Unpack_Common(data);
        // The layers the buffer held belong with the common part only where the buffer's
        // content was known: over content never read they are asked for too, and the buffer is
        // the instrument's once each has come (ContentOrigin).
        const bool fit = layersFit(program, heldProgram, heldName, heldLayers) &&
                         (hold || fromEditor || !DumpReq_Module::programReadWhole(slot));
        if (!hold && !fromEditor && !(fit && wasKnown)) {
            MtnProgClass& b = editBuffer(slot);
            b.Origin.readBegun(int(std::min<Int>(b.ProgramLayerNo, MtnProgClass::kMaxLayers)));
        }
        if (!hold)
            editBuffer(slot).Display_Common(slot);
        if (!wholeRun && !fromEditor && !(fit && wasKnown)) {
            for (Int n = 0; n < std::min<Int>(program.ProgramLayerNo, MtnProgClass::kMaxLayers); ++n)
                DumpReq_Module::ASK_PROGRAM_LAYER(0, slot, n);
            DumpReq_Module::ASK_PROGRAM_ARP(0, slot);
            DumpReq_Module::ASK_PROGRAM_PAD(0, slot);
        }
        if (RecType == 205 && inRun && PBAR)
            PBAR->setMaximum(int(program.ProgramLayerNo));
        // One info request, also in a run: asking twice would bring every layer twice. It is the
        // whole-program run's next step only on the run's channel: another road's common part
        // leaves the run waiting for what it asked for itself.
        DumpReq_Module::ASK_PROGRAM_INFO(0, slot);
        if (RecType == 205 && inRun)
            requestSent();
        if (Declaration_Module::PrgCOMM_Win && slot == Declaration_Module::CUR_CHANNEL)
            DumpReq_Module::ASK_PROGRAM_EXTRA(0, slot);
        // The mixer's receive chain asks for the next channel once this one is in.
        Mix_Module::commonPartStored(slot);
        break;
    }
    case 4:
        // Like the fixed-size parts, a part cut short changes nothing.
        if (!MtnProgClass::TransportBlockComplete(data)) {
            if (RecType == 205 && inRun)
                endRunOnError(kUnreadableText);
            return;
        }
        // Its length and its entries' counts and lengths checked before it is stored.
        ReplyFields::requireBlock(unpacked(data), &VPTClass::infoBlockProblem, "the program's info page");
        if (predates)
            break;
        take(part, sub);
        if (Declaration_Module::VinfoP_Win == 1)
            DumpReq_Module::ASK_PROGRAM_VPT(0, slot);
        if (RecType == 205 && inRun) {
            if (PBAR)
                PBAR->setMaximum(int(program.ProgramLayerNo));
            DumpReq_Module::ASK_PROGRAM_LAYER(0, ChanX, 0);
            requestSent();
        }
        break;
    case 5:
        if (!MtnProgClass::TransportBlockComplete(data))
            return;
        ReplyFields::requireBlock(unpacked(data), &VPTClass::tableBlockProblem,
                                  "the program's virtual-parameter table");
        if (!predates)
            take(part, sub);
        break;
    case 9:
        // A layer past the program's 32 fails here, before the part's fields are looked at; one
        // of the layers without FM data (8 and above) fails in the edit buffer's unpacking.
        if (!validLayer(sub))
            throw platform::OutOfBoundsException("FM layer " + std::to_string(sub));
        ReplyFields::requireFM(unpacked(data), "the FM data of layer " + std::to_string(sub + 1));
        if (!predates)
            take(part, sub);
        break;
    case 1: {
        if (!checkLength(type, part, sub, mode, buffer.size(), kLayerReply, runStep))
            return;
        // A layer past the edit buffer's layer objects (0 to 32) fails as its store does, before
        // anything of it is looked at or counted.
        if (sub < 0 || sub >= MtnProgClass::kLayerSlots)
            throw platform::OutOfBoundsException("layer " + std::to_string(sub));
        ReplyFields::require(unpacked(data), ReplyFields::layer(), "layer " + std::to_string(sub + 1));
        if (predates) {
            // The buffer's layer was edited since it was asked for: it holds the musician's edit
            // of it, which is no part the read still waits for.
            if (!hold && !fromEditor)
                editBuffer(slot).Origin.partRead(int(sub));
            if (runStep && RecType == 206)
                requestSent(); // the layer asked again is the run's
            break;
        }
        // Counted before it is shown, so the windows it is shown in know the read whole.
        if (!hold && !fromEditor)
            editBuffer(slot).Origin.partRead(int(sub));
        take(part, sub);
        if (RecType == 205 && inRun) {
            const Int n = program.ProgramLayerNo;
            if (sub < n - 1) {
                if (PBAR)
                    PBAR->setValue(int(sub));
                DumpReq_Module::ASK_PROGRAM_LAYER(0, ChanX, sub + 1);
                requestSent();
            } else {
                // The whole program is in: now, and only now, it goes into the edit buffer.
                if (hold)
                    takeHeldParts();
                setClosingTimerGoing();
            }
        } else if (RecType == 206 && inRun) {
            CloseMe(0, slot, sub);
        }
        break;
    }
    case 2:
        if (!checkLength(type, part, sub, mode, buffer.size(), kOrganReply, false))
            return;
        if (!predates)
            take(part, sub);
        break;
    case 3:
        // The layer summary says how many layers the edit buffer holds; it is no part of the
        // program's dump and is taken as it comes.
        Receive_Edit_LayerSumary(slot, data);
        break;
    case 6:
        ReplyFields::requireArpeggiator(unpacked(data), "the program's arpeggiator");
        if (!predates)
            take(part, sub);
        break;
    case 7:
        // Kept whole: the editor reads none of its fields.
        take(part, sub);
        break;
    case 11:
        ReplyFields::requirePads(unpacked(data), "the program's pads");
        if (!predates)
            take(part, sub);
        break;
    case 10:
        ReplyFields::requireCCSequencer(unpacked(data), -1, "the program's CC sequencer");
        if (!predates)
            take(part, sub);
        break;
    default:
        break;
    }
}

void FIFOClass::storeProgramPart(Int channel, Int part, Int sub, const std::string& data)
{
    switch (part) {
    case 0:
        Receive_Edit_Prog_Comm(channel, data);
        break;
    case 1:
        Receive_Edit_Layer(channel, sub, data);
        break;
    case 2:
        Receive_Edit_Zuv(channel, data);
        break;
    case 4:
        Receive_Edit_Prog_INFO(channel, data);
        if (Declaration_Module::VinfoP_Win == 1)
            ReceiveHooks::infoPageBlock(channel, 4);
        break;
    case 5:
        Receive_Edit_Prog_VPT(channel, data);
        if (Declaration_Module::VinfoP_Win == 1)
            ReceiveHooks::infoPageBlock(channel, 5);
        break;
    case 6:
        Receive_Edit_Prog_ARP(channel, data);
        break;
    case 7:
        Receive_Edit_Prog_EXTRA(channel, data);
        break;
    case 9:
        Receive_Edit_Prog_FM(channel, sub, data);
        break;
    case 10:
        Receive_Edit_Prog_CCS(channel, data);
        break;
    case 11:
        Receive_Edit_Prog_Pad(channel, data);
        break;
    default:
        break;
    }
}

// ---- Parts held aside by a whole-program run ------------------------------------------------

void FIFOClass::holdProgramParts(Int channel)
{
    heldChannel_ = channel;
    heldProgram_ = validChannel(channel) ? std::make_unique<MtnProgClass>() : nullptr;
    heldParts_.clear();
    noteHeldEdits(2, channel);
}

void FIFOClass::dropHeldParts()
{
    heldChannel_ = -1;
    heldProgram_.reset();
    heldSetup_.reset();
    heldChain_ = -1;
    heldChainBoxes_ = 0;
    heldParts_.clear();
    heldType_ = 0;
    heldOf_ = -1;
}

bool FIFOClass::holdsPartsOf(Int channel) const
{
    return heldProgram_ && channel == heldChannel_ && RecType == 205;
}

void FIFOClass::holdPart(Int part, Int sub, const std::string& data)
{
    // The held program takes the part as the edit buffer would, so a part the edit buffer would
    // refuse is refused now, before anything of the program has gone in. It is no channel's
    // buffer: nothing is shown and no window hears of it.
    MtnProgClass& p = *heldProgram_;
    switch (part) {
    case 0:
        p.Unpack_Common(data);
        break;
    case 1:
        p.Unpack_Layer(sub, data);
        break;
    case 2:
        p.Unpack_Zuv(data);
        break;
    case 4:
        p.Unpack_Info(data);
        break;
    case 5:
        p.Unpack_VPTB(data);
        break;
    case 6:
        p.Unpack_Arp(data);
        break;
    case 7:
        p.Unpack_Extra(data);
        break;
    case 9:
        if (!p.Unpack_FM(heldChannel_, sub, data))
            return; // refused whole, as the edit buffer refuses it
        break;
    case 10:
        p.Unpack_CCS(heldChannel_, data);
        break;
    case 11:
        p.Unpack_Pads(data);
        break;
    default:
        return;
    }
    heldParts_.push_back({part, sub, data});
}

std::vector<FIFOClass::HeldPart> FIFOClass::releaseHeldParts()
{
    std::vector<HeldPart> parts = std::move(heldParts_);
    dropHeldParts();
    return parts;
}

void FIFOClass::takeHeldParts()
{
    const Int channel = heldChannel_;
    const bool editedMeanwhile = heldPartsPredateAnEdit();
    const std::vector<HeldPart> parts = releaseHeldParts();
    // The same parts coming one at a time would leave the buffer as it is (see storeProgramPart's
    // caller): the instrument put the channel on another program over the buffer's unsaved edit,
    // and only the question's answer lets that program replace the edit; or the buffer is to go
    // whole, or holds edits whose whole send stopped short, which the instrument does not hold.
    if (validChannel(channel) &&
        ((InstrumentPresence::playsAnother(std::size_t(channel)) && editBuffer(channel).UnsavedEdits) ||
         DumpReq_Module::wholeSendDue(channel) || InstrumentPresence::editsUnsent(std::size_t(channel))))
        return;
    for (const HeldPart& h : parts)
        storeProgramPart(channel, h.part, h.sub, h.data);
    // The whole program came: the buffer holds the instrument's. Edited meanwhile, the parts are
    // the program from before the edit: not known until the parts asked again have come (the
    // common part over content not known starts the read of every layer).
    if (validChannel(channel)) {
        if (editedMeanwhile)
            editBuffer(channel).Origin.forget();
        else
            editBuffer(channel).Origin.read();
    }
    if (!editedMeanwhile)
        return;
    // The answers to the parts asked again are no longer the run's steps.
    ChanX = -1;
    askHeldPartsAgain(2, channel, parts);
}

void FIFOClass::noteHeldEdits(Int type, Int of)
{
    heldType_ = type;
    heldOf_ = of;
    heldEdits_ = DumpReq_Module::editsOfObject(type, of);
}

bool FIFOClass::heldPartsPredateAnEdit() const
{
    return heldType_ != 0 && DumpReq_Module::editsOfObject(heldType_, heldOf_) != heldEdits_;
}

void FIFOClass::askHeldPartsAgain(Int type, Int of, const std::vector<HeldPart>& parts)
{
    const Int channel = Declaration_Module::CUR_CHANNEL;
    for (const HeldPart& h : parts) {
        // The edit multi's base over a multi not known asks its FX section and every zone itself.
        if (type == 11) {
            if (h.part == 0)
                DumpReq_Module::ASK_SETUP_BASE(0);
            continue;
        }
        if (type == 13) {
            if (h.part == 0)
                DumpReq_Module::ASK_FX_CHAIN(0, channel, of);
            else
                DumpReq_Module::ASK_FX_CHAINBOX(0, channel, h.sub, of);
            continue;
        }
        switch (h.part) {
        case 0: DumpReq_Module::ASK_PROGRAM_COMM(0, of); break;
        case 1: DumpReq_Module::ASK_PROGRAM_LAYER(0, of, h.sub); break;
        case 2: DumpReq_Module::ASK_PROGRAM_Zuv(0, of); break;
        case 4: DumpReq_Module::ASK_PROGRAM_INFO(0, of); break;
        case 5: DumpReq_Module::ASK_PROGRAM_VPT(0, of); break;
        case 6: DumpReq_Module::ASK_PROGRAM_ARP(0, of); break;
        case 7: DumpReq_Module::ASK_PROGRAM_EXTRA(0, of); break;
        case 9: DumpReq_Module::ASK_PROGRAM_FM(0, of, h.sub); break;
        case 10: DumpReq_Module::ASK_PROGRAM_CCS(0, of); break;
        case 11: DumpReq_Module::ASK_PROGRAM_PAD(0, of); break;
        default: break;
        }
    }
}

void FIFOClass::Receive_Edit_Prog_Comm(Int channel, const std::string& data)
{
    MtnProgClass& p = editBuffer(channel);
    p.Unpack_Common(data);
    p.Display_Common(channel);
}

void FIFOClass::Receive_Edit_Layer(Int channel, Int layer, const std::string& data)
{
    MtnProgClass& p = editBuffer(channel);
    p.Unpack_Layer(layer, data);
    p.Display_Layer(channel, layer);
}

void FIFOClass::Receive_Edit_Zuv(Int channel, const std::string& data)
{
    MtnProgClass& p = editBuffer(channel);
    p.Unpack_Zuv(data);
    p.Display_Zuv(channel);
}

void FIFOClass::Receive_Edit_Prog_INFO(Int channel, const std::string& data)
{
    MtnProgClass& p = editBuffer(channel);
    takeInfoPagePart(channel, p.DAT_I, [&] { p.Unpack_Info(data); }, &VPTClass::Decode_IP);
}

void FIFOClass::Receive_Edit_Prog_VPT(Int channel, const std::string& data)
{
    MtnProgClass& p = editBuffer(channel);
    takeInfoPagePart(channel, p.DAT_VPS, [&] { p.Unpack_VPTB(data); }, &VPTClass::Decode_VP);
    p.Display_VPT(channel);
}

void FIFOClass::Receive_Edit_Prog_ARP(Int channel, const std::string& data) { editBuffer(channel).Unpack_Arp(data); }
void FIFOClass::Receive_Edit_Prog_EXTRA(Int channel, const std::string& data)
{
    editBuffer(channel).Unpack_Extra(data);
}
void FIFOClass::Receive_Edit_Prog_FM(Int channel, Int layer, const std::string& data)
{
    editBuffer(channel).Unpack_FM(channel, layer, data);
}
void FIFOClass::Receive_Edit_Prog_CCS(Int channel, const std::string& data, bool zoneBlocks)
{
    editBuffer(channel).Unpack_CCS(channel, data, zoneBlocks);
}
void FIFOClass::Receive_Edit_Prog_Pad(Int channel, const std::string& data) { editBuffer(channel).Unpack_Pads(data); }
