#include "app/Mtn_Program_Setup_Module.h"

#include "app/App.h"
#include "app/CommandModule.h"
#include "model/MixerViews.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/Speech_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "editors/info/VinfoP.h"
#include "controls/ProgramCategoryNames.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/CCS_Class.h"
#include "model/FM_Class.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "platform/Exceptions.h"
#include "platform/ByteBuffer.h"
#include "platform/EventLoop.h"
#include "platform/Notice.h"

#include <memory>
#include <algorithm>
#include <optional>
#include <vector>

namespace Mtn_Program_Setup_Module {

Int pCUR_CHANNEL = 0;
Int zCUR_CHANNEL = 0;

namespace {

// The main window's view of the current channel: its button lit, the program list's heading,
// and the program the channel plays in the name display and the list.
void showCurrentChannel()
{
    namespace D = Declaration_Module;
    const Int channel = D::CUR_CHANNEL;
    if (channel < 0 || channel > 15)
        return;
    const Int id = D::CUR_Prg[std::size_t(channel)];
    TMAIN::ifOpen([&](TMAIN& w) {
        w.BankCnt->showChannel(channel);
        if (id < 0 || id >= MtnClass::kSlots || !D::MtnOBJ)
            return;
        const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
        w.BankCnt->showProgram(channel, id, programCaptions(id), p.CatM(), p.CatS());
    });
}

// What program mode's channels held when multi mode began. Multi mode works on the same sixteen
// edit buffers and current programs (a zone's program comes into the buffer of its zone or its
// channel), so leaving it gives each channel its own program back.
struct ChannelKept {
    Int program = 0;
    std::string name;
    platform::ByteBuffer common, organ;
    Int layers = 0;
    std::vector<platform::ByteBuffer> layerImages;
    bool organOn = false;
    bool edited = false; // the buffer held an edit: the instrument's channel keeps it meanwhile
    // The whole buffer, where the store does not hold its program to bring back (a user program
    // not received yet, or one written over meanwhile): program mode gets it back from here.
    std::shared_ptr<MtnProgClass> image;
    // The whole buffer as program mode left it, for a program written over meanwhile.
    std::shared_ptr<MtnProgClass> held;
    // The buffer itself: a zone's removal moves the buffers of the zones after it up a place, so
    // an edit program mode left here, going on in a zone of its program, may have moved with it.
    const MtnProgClass* object = nullptr;
    // The program's CC sequencer: in multi mode the buffer holds its zone's, which is the multi's.
    std::optional<platform::ByteBuffer> sequencer;
    // Its FM parts, which a copy of the buffer leaves out, as the sequencer.
    std::array<std::optional<platform::ByteBuffer>, 8> fm;
    // The store's image of the program under `program` (empty where it held none): whether the
    // store's program changed in multi mode.
    platform::ByteBuffer storedImage;
    bool same(const MtnProgClass& b) const
    {
        if (!(b.ProgramName() == name && b.DAT_C == common && b.DAT_K == organ && b.ProgramLayerNo == layers &&
              b.Zuvon == organOn))
            return false;
        // Two programs may differ in a layer alone (a copy of a program with one layer value of
        // its own).
        for (std::size_t n = 0; n < layerImages.size(); ++n)
            if (!(b.LAY_X[n].MLbL == layerImages[n]))
                return false;
        return true;
    }
};
std::optional<std::array<ChannelKept, 16>> programModeChannels;
// Program mode's channels the instrument had put on another program than their ID names when multi
// mode began (a panel's change on a channel not shown): the buffer may hold that program, read
// since, so a zone on the ID does not keep it as the ID's until the zone has taken its program.
std::array<bool, 16> putElsewhere{};
// Program mode's channels whose edit, left in the buffer when multi mode began, gave way to the
// zone's program there: kept aside with the channel, it comes back with program mode (the
// instrument's channel holds it meanwhile).
std::array<bool, 16> editSetAside{};
// A zone's edit of its program unsaved when multi mode was left: the instrument's channels play
// program mode's programs meanwhile, and the zone, back in multi mode on the same multi and
// program, takes the edit again (and the mode change sends it to the instrument's zone).
struct ZoneKept {
    Int multi = 0;
    Int program = 0;
    bool edited = true; // an unsaved edit; else a loaded mix's values (not counted as an edit)
    std::shared_ptr<MtnProgClass> buffer;
    std::optional<platform::ByteBuffer> sequencer;
    std::array<std::optional<platform::ByteBuffer>, 8> fm;
};
std::array<std::optional<ZoneKept>, 16> zonesKept;
// Multi mode was left on the instrument's own edit multi (instrumentsMultiComesBack).
bool instrumentsMultiLeft = false;
// Multi mode was left on the instrument's own edit multi with the musician's changes of it
// discarded: the image the instrument gave, which comes back at the return (the instrument, which
// holds the changes, is sent it).
std::optional<platform::ByteBuffer> instrumentsMultiAsGiven;
// The edit multi is the instrument's own: received whole and unedited since, and not the store's
// copy of the current multi (which the editor put there itself, and the mode's return puts there
// again).
bool editMultiIsTheInstruments()
{
    namespace D = Declaration_Module;
    const auto& multi = Program_Banks_Module::MtnSET;
    if (!multi || multi->Origin.source() != ContentOrigin::Source::Read || Win_Manage_Module::SetupHasChanged)
        return false;
    const Int id = std::max<Int>(D::CUR_MULTI, 1);
    if (D::MtnOBJ && id < MtnClass::kSlots) {
        const ObjMultiClass& stored = D::MtnOBJ->Multi[std::size_t(id)];
        if (stored.OK() && stored.DATA == multi->DATA)
            return false;
    }
    return true;
}
// The edit multi is the instrument's own changed by the musician since it came (received whole,
// the change unsaved), and the instrument's image is not the store's copy of the current multi
// (which the return brings back anyway): that image, which leaving with the changes discarded
// brings back. Else nothing.
std::optional<platform::ByteBuffer> instrumentsMultiBeforeItsChanges()
{
    namespace D = Declaration_Module;
    const auto& multi = Program_Banks_Module::MtnSET;
    if (!multi || multi->Origin.source() != ContentOrigin::Source::Read || !Win_Manage_Module::SetupHasChanged ||
        multi->InstrumentsImage.size() < 100)
        return std::nullopt;
    const Int id = std::max<Int>(D::CUR_MULTI, 1);
    if (D::MtnOBJ && id < MtnClass::kSlots) {
        const ObjMultiClass& stored = D::MtnOBJ->Multi[std::size_t(id)];
        if (stored.OK() && stored.DATA == multi->InstrumentsImage)
            return std::nullopt;
    }
    return multi->InstrumentsImage;
}
// The program the edit multi gives each zone, -1 past the last zone. In multi mode edit buffer n
// is zone n's (two zones on one MIDI channel keep a program each).
std::array<Int, 16> zonePrograms()
{
    std::array<Int, 16> programs;
    programs.fill(-1);
    auto& multi = Program_Banks_Module::MtnSET;
    if (!multi || multi->DATA.size() < 100)
        return programs;
    try {
        if (!multi->Calculate_Offsets())
            return programs;
        const Int zones = std::min<Int>(multi->read_ZONE_COUNT(), 16);
        for (Int z = 0; z < zones; ++z)
            programs[std::size_t(z)] = multi->read_ZONE_Common_Program(z);
    } catch (const platform::RuntimeException&) {
    }
    return programs;
}

} // namespace


namespace {
// Whether the buffer's name, common part, organ part and layers are the stored program's: an
// unedited buffer that is not (an edit given up, its image left behind, or what the instrument
// played on the channel under another ID, read since) takes the stored program the zone now plays.
// The name counts: a copy of the program under a name of its own is another program.
bool holdsStored(const MtnProgClass& buffer, const ObjProgramClass& stored)
{
    if (ObjectNames::shownName(buffer.ProgramName()) != ObjectNames::shownName(stored.Name()) ||
        !(buffer.DAT_C == stored.GET_Common()))
        return false;
    // An organ program plays its organ part: a buffer whose organ part differs (an organ edit
    // kept, unmarked, from another mode) is not the stored program, whatever its common and layers.
    if (stored.Zuvon() && !(buffer.DAT_K == stored.GET_Zuv()))
        return false;
    const Int count = std::min<Int>(buffer.ProgramLayerNo, MtnProgClass::kMaxLayers);
    for (Int n = 0; n < count; ++n)
        if (!(buffer.LAY_X[std::size_t(n)].MLbL == stored.GET_Layer(n)))
            return false;
    return true;
}
// Whether the buffer still holds, unchanged, the edit program mode left in it when multi mode
// began: the channel's, not the zone's.
bool holdsProgramModesEdit(std::size_t zone, const MtnProgClass& buffer)
{
    if (!programModeChannels || zone >= programModeChannels->size())
        return false;
    const ChannelKept& k = (*programModeChannels)[zone];
    return k.edited && k.held && k.same(buffer);
}
} // namespace

namespace {
// The edit program mode left in the buffer, unchanged, is set aside for program mode's return:
// the buffer passes for unedited meanwhile. The mode change decided to send it whole to the zone,
// as it held an edit then; that send no longer goes (the send's turn finds it unedited), so the
// zone's program asked for from now on is what the zone plays, and is taken. (Left decided, the
// reply to the zone's request was taken for one from before the send and dropped: a zone on a
// program the editor holds no copy of kept program mode's program in its buffer.)
void setProgramModesEditAside(std::size_t place)
{
    auto& buffer = Program_Banks_Module::MtnEDIT[place];
    if (!buffer || !buffer->UnsavedEdits || !holdsProgramModesEdit(place, *buffer))
        return;
    editSetAside[place] = true;
    buffer->UnsavedEdits = false;
    DumpReq_Module::wholeSendNotToGo(Int(place));
}

// The zones' edits kept when multi mode was left that the multi which came back does not take
// (no zone of it plays the program there): said in one line once the zones have their programs.
std::vector<std::pair<std::size_t, ZoneKept>> zonesEditsNotKept;

// The one line over the kept zone edits the return could not give back. Unsaid, a zone edit was
// lost at multi mode's return whenever the multi that came back played another program in its
// place (the store's multi after the instrument's was changed, or a zone given another program
// and then discarded with the multi's changes).
void sayZonesEditsNotKept()
{
    std::vector<std::pair<std::size_t, ZoneKept>> lost = std::move(zonesEditsNotKept);
    zonesEditsNotKept.clear();
    if (lost.empty())
        return;
    // The program by its ID and name ("program 5 (Lead Five)"), or by its name alone where it
    // plays under no stored ID.
    auto what = [](const std::pair<std::size_t, ZoneKept>& l, bool own) {
        const std::string name = l.second.buffer ? ObjectNames::shownName(l.second.buffer->ProgramName()) : std::string();
        const bool numbered = l.second.program >= 1 && l.second.program < MtnClass::kSlots;
        const std::string program = numbered ? "program " + std::to_string(l.second.program) + (name.empty() ? "" : " (" + name + ")")
                                             : "the program \"" + name + "\"";
        return own ? "zone " + std::to_string(l.first + 1) + "'s unsaved edit of " + program
                   : "zone " + std::to_string(l.first + 1) + " (" + (numbered ? program : "\"" + name + "\"") + ")";
    };
    std::string text;
    if (lost.size() == 1) {
        text = what(lost.front(), true);
        text[0] = 'Z';
        text += " was not kept: the multi that came back does not play that program there.";
    } else {
        text = "The unsaved edits of ";
        for (std::size_t i = 0; i < lost.size(); ++i)
            text += (i == 0 ? "" : i + 1 == lost.size() ? " and " : ", ") + what(lost[i], false);
        text += " were not kept: the multi that came back does not play those programs there.";
    }
    platform::notice(text);
}

// The zone's edit kept when multi mode was left, taken again where the zone plays the same
// program of the same multi (and its buffer holds no edit of the zone's since); true if taken.
// One not taken is said (sayZonesEditsNotKept).
bool takeZonesEditBack(std::size_t zone, Int id)
{
    namespace D = Declaration_Module;
    std::optional<ZoneKept> kept = std::move(zonesKept[zone]);
    zonesKept[zone].reset();
    auto& buffer = Program_Banks_Module::MtnEDIT[zone];
    if (kept && (!buffer || kept->multi != std::max<Int>(D::CUR_MULTI, 1) || kept->program != id ||
                 (buffer->UnsavedEdits && !holdsProgramModesEdit(zone, *buffer)))) {
        zonesEditsNotKept.emplace_back(zone, std::move(*kept));
        return false;
    }
    if (!kept)
        return false;
    if (buffer->UnsavedEdits)
        editSetAside[zone] = true;
    buffer->CopyFrom_MtnProgClass(*kept->buffer);
    for (std::size_t n = 0; n < kept->fm.size(); ++n)
        if (buffer->L_FM[n] && kept->fm[n])
            buffer->L_FM[n]->DATA = *kept->fm[n];
    if (buffer->CC_S && kept->sequencer)
        buffer->CC_S->Data = *kept->sequencer;
    // An edit again, counted as one: the instrument's zone plays the program as stored. A loaded
    // mix's values come back as they were loaded: the musician's, not counted as an edit.
    if (kept->edited)
        buffer->NoteEdit();
    else
        buffer->Origin.made();
    // It follows the mode change to the instrument's zone, and goes whole before the windows
    // ask for its parts: until the zone has it, what the zone answers (an organ program's window
    // asks for its organ part) is the stored program, which would replace the edit here too.
    InstrumentPresence::modeChanged({zone});
    D::CUR_Prg[zone] = id;
    putElsewhere[zone] = false;
    buffer->Display_Common(Int(zone));
    MixerViews::programSelected(Int(zone), id);
    ProgramSelection::shown(Int(zone), id);
    return true;
}

// Multi mode left for program mode: each zone's unsaved edit of its program is kept for its return.
void keepZonesEdits()
{
    namespace D = Declaration_Module;
    std::array<Int, 16> programs = zonePrograms();
    // A multi whose read was cut short (its base counts zones it does not hold, so none can be
    // told): the zones the base counts keep their edits under the buffers' own IDs, which the
    // return matches against the multi that comes back (and says where none plays them). Left
    // out, every zone edit made on the half-read multi was dropped at leaving, unsaid.
    if (programs[0] < 0 && Program_Banks_Module::MtnSET && Program_Banks_Module::MtnSET->DATA.size() >= 100) {
        try {
            const Int zones = std::clamp<Int>(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), 0, 16);
            for (Int z = 0; z < zones; ++z)
                programs[std::size_t(z)] = D::CUR_Prg[std::size_t(z)];
        } catch (const platform::RuntimeException&) {
        }
    }
    for (std::size_t zone = 0; zone < programs.size(); ++zone) {
        zonesKept[zone].reset();
        const auto& buffer = Program_Banks_Module::MtnEDIT[zone];
        if (programs[zone] < 0 || !buffer || holdsProgramModesEdit(zone, *buffer))
            continue;
        // What the musician put on the zone goes with it too where it is not an unsaved edit: the
        // values of a loaded mix (the file keeps them, so they count as no edit). Left behind, the
        // return would put the stored program back on the zone, here and on the instrument, unsaid.
        const Int id = D::CUR_Prg[zone];
        const bool loaded = !buffer->UnsavedEdits && buffer->holdsProgram() &&
                            buffer->Origin.source() == ContentOrigin::Source::Made && id >= 1 &&
                            id < MtnClass::kSlots && D::MtnOBJ && D::MtnOBJ->Program[std::size_t(id)].OK() &&
                            !holdsStored(*buffer, D::MtnOBJ->Program[std::size_t(id)]);
        if (!buffer->holdsEdit() && !loaded)
            continue;
        ZoneKept k;
        k.edited = buffer->UnsavedEdits;
        // Multi mode comes back on the current multi, the first where none is known.
        k.multi = std::max<Int>(D::CUR_MULTI, 1);
        // The program the buffer holds an edit of: the zone's current one.
        k.program = D::CUR_Prg[zone];
        k.buffer = std::make_shared<MtnProgClass>();
        k.buffer->CopyFrom_MtnProgClass(*buffer);
        if (buffer->CC_S)
            k.sequencer = buffer->CC_S->Data;
        for (std::size_t n = 0; n < k.fm.size(); ++n)
            if (buffer->L_FM[n])
                k.fm[n] = buffer->L_FM[n]->DATA;
        zonesKept[zone] = std::move(k);
    }
}
} // namespace

void showZonePrograms()
{
    namespace D = Declaration_Module;
    if (!D::MtnOBJ || Win_Manage_Module::Mtn_Mode != 1)
        return;
    const std::array<Int, 16> programs = zonePrograms();
    // The multi's zones are told (it measures): a kept zone edit with no zone in its place is not
    // taken back.
    const bool measured = programs[0] >= 0;
    for (std::size_t zone = 0; zone < programs.size(); ++zone) {
        const Int id = programs[zone];
        if (id < 0) {
            // No zone plays in this place: an edit program mode left in its buffer waits for
            // program mode all the same. Left marked edited, a zone added here (a duplicate) kept
            // it as the zone's program, its windows showed it and its questions named it.
            setProgramModesEditAside(zone);
            if (measured && zonesKept[zone]) {
                zonesEditsNotKept.emplace_back(zone, std::move(*zonesKept[zone]));
                zonesKept[zone].reset();
            }
            continue;
        }
        if (takeZonesEditBack(zone, id))
            continue;
        const bool named = id >= 1 && id < MtnClass::kSlots;
        const bool held = named && D::MtnOBJ->Program[std::size_t(id)].OK();
        auto& buffer = Program_Banks_Module::MtnEDIT[zone];
        // Off line a program the store does not hold leaves the zone's buffer as it was. A buffer
        // on the ID whose channel the instrument had put on another program may hold that one:
        // not known until the return reads the zone's program.
        if (!held && InstrumentPresence::offLine()) {
            if (named && putElsewhere[zone] && D::CUR_Prg[zone] == id && buffer && buffer->holdsProgram() &&
                !buffer->UnsavedEdits) {
                putElsewhere[zone] = false;
                buffer->Origin.forget();
                DumpReq_Module::programToBeReadWhole(Int(zone));
            }
            continue;
        }
        if (named && buffer && buffer->holdsProgram() && D::CUR_Prg[zone] == id && !putElsewhere[zone] &&
            !(held && !buffer->UnsavedEdits && !holdsStored(*buffer, D::MtnOBJ->Program[std::size_t(id)]))) {
            // The zone now plays the stored program the unedited buffer holds: as one brought in.
            if (held && !buffer->UnsavedEdits)
                buffer->Origin.made();
            continue;
        }
        // A buffer holding unsaved edits of the zone keeps them: the zone's program control asks
        // before it takes another program. An edit program mode left in the buffer is the
        // channel's, kept aside for program mode's return (the instrument's channel keeps it
        // meanwhile): the zone, on another program, takes its own, and the windows show the
        // zone's program and send its edits to the zone.
        if (buffer && buffer->UnsavedEdits && !holdsProgramModesEdit(zone, *buffer))
            continue;
        // Until the zone's program has come, the buffer passes for no edit of the zone's: no send
        // of the mode change takes channel's edit to the zone.
        setProgramModesEditAside(zone);
        putElsewhere[zone] = false;
        if (!named) {
            // A zone on an ID that names no program goes on playing what the instrument's zone
            // played before the multi came: on entering multi mode, what the instrument's own
            // edit multi gave it (its zone edits, discarded here, stay there), which need not be
            // program mode's program in the buffer. The zone plays no stored ID, and its buffer
            // is asked for what sounds there.
            D::CUR_Prg[zone] = 0;
            DumpReq_Module::ASK_PROGRAM_COMM(0, Int(zone));
            MixerViews::programSelected(Int(zone), 0);
            continue;
        }
        D::CUR_Prg[zone] = id;
        if (!held) {
            // On line the instrument plays what it holds under the ID (a user program the store
            // has not received yet): the buffer is asked for it and takes it when it comes.
            DumpReq_Module::ASK_PROGRAM_COMM(0, Int(zone));
            MixerViews::programSelected(Int(zone), id);
            continue;
        }
        ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(id)];
        // A stored copy no edit buffer takes (said once) would leave the buffer on what it held
        // while the zone plays the instrument's own program under the ID: that is read instead.
        if (stored.RefusedForEditBuffer(Int(zone)))
            Master_Module::readPlayedProgram(Int(zone));
        else
            stored.Bring_Program_Obj(Int(zone), 0);
        MixerViews::programSelected(Int(zone), id);
        ProgramSelection::shown(Int(zone), id);
    }
    ProgramSelection::currentChannelShown();
    sayZonesEditsNotKept();
}

namespace {

void keepProgramModeChannels()
{
    namespace D = Declaration_Module;
    std::array<ChannelKept, 16> kept;
    for (std::size_t ch = 0; ch < kept.size(); ++ch) {
        ChannelKept& k = kept[ch];
        k.program = D::CUR_Prg[ch];
        if (const auto& b = Program_Banks_Module::MtnEDIT[ch]) {
            k.name = b->ProgramName();
            k.common = b->DAT_C;
            k.organ = b->DAT_K;
            k.layers = b->ProgramLayerNo;
            for (Int n = 0; n < std::min<Int>(b->ProgramLayerNo, MtnProgClass::kMaxLayers); ++n)
                k.layerImages.push_back(b->LAY_X[std::size_t(n)].MLbL);
            k.organOn = b->Zuvon;
            if (b->CC_S)
                k.sequencer = b->CC_S->Data;
            for (std::size_t n = 0; n < k.fm.size(); ++n)
                if (b->L_FM[n])
                    k.fm[n] = b->L_FM[n]->DATA;
            k.edited = b->holdsEdit();
            k.object = b.get();
            const bool stored = Declaration_Module::storeHoldsProgram(k.program);
            if (stored)
                k.storedImage = D::MtnOBJ->Program[std::size_t(k.program)].DATA;
            if (b->holdsProgram()) {
                k.held = std::make_shared<MtnProgClass>();
                k.held->CopyFrom_MtnProgClass(*b);
                if (!stored)
                    k.image = k.held;
            }
        }
    }
    programModeChannels = std::move(kept);
    for (std::size_t ch = 0; ch < putElsewhere.size(); ++ch)
        putElsewhere[ch] = InstrumentPresence::playsAnother(ch);
    editSetAside.fill(false);
    InstrumentPresence::programModeLeft();
}

// Back in program mode the channel mixer's strip of a channel shows the buffer the channel plays,
// not the stored program under its ID by its stored name: a buffer kept, with its edit or back
// from multi mode, may hold an edit of the program under the name it had before a rename, and a
// buffer left as it is would leave on the strip what multi mode showed there of the zone in that
// place. False where the buffer holds no program (the strip then shows the ID).
bool showBufferOnMixerStrip(std::size_t ch)
{
    const auto& buffer = Program_Banks_Module::MtnEDIT[ch];
    if (!buffer || !buffer->holdsProgram())
        return false;
    if (Declaration_Module::MixerP_Win > 0)
        if (ProgramViews* views = ProgramViews::current())
            views->mixerUpChannel(Int(ch));
    return true;
}

// The buffer takes back what program mode left in it (`held`): the program with its arpeggiator
// and pads, its FM parts and CC sequencer, and where all of it came from; the instrument's
// channel kept the same meanwhile.
void takeBack(MtnProgClass& buffer, const ChannelKept& k, const MtnProgClass& held, std::size_t ch)
{
    buffer.CopyFrom_MtnProgClass(held);
    for (std::size_t n = 0; n < k.fm.size(); ++n)
        if (buffer.L_FM[n] && k.fm[n])
            buffer.L_FM[n]->DATA = *k.fm[n];
    if (buffer.CC_S && k.sequencer)
        buffer.CC_S->Data = *k.sequencer;
    buffer.UnsavedEdits = k.edited;
    buffer.Display_Common(Int(ch));
    if (Int(ch) == Declaration_Module::CUR_CHANNEL) {
        if (!buffer.DAT_ARP.empty())
            buffer.Display_Arp();
        buffer.Display_Pads();
    }
}

// Each channel whose program or edit buffer multi mode changed gets program mode's program back;
// a buffer that holds an edit made in multi mode keeps it (and the program it is an edit of).
// Returns the channels whose buffer took its stored program again while program mode's edit of
// it, discarded in multi mode, is what the instrument's channel holds, or while the store's program
// under the ID changed meanwhile (renamed, written over), and those whose copy taken off line in
// program mode the instrument's return in another mode did not get: they are to be sent.
std::vector<std::size_t> restoreProgramModeChannels()
{
    namespace D = Declaration_Module;
    putElsewhere.fill(false);
    // A copy taken off line in program mode (a paste) whose return came in another mode goes now.
    std::vector<std::size_t> discarded = InstrumentPresence::programModeBack();
    if (!programModeChannels)
        return discarded;
    const std::array<ChannelKept, 16> kept = std::move(*programModeChannels);
    programModeChannels.reset();
    // The places the multi left had a zone in (none told where its read was cut short).
    const std::array<Int, 16> zonesLeft = zonePrograms();
    const bool zonesTold = zonesLeft[0] >= 0;
    for (std::size_t ch = 0; ch < kept.size(); ++ch) {
        const ChannelKept& k = kept[ch];
        auto& buffer = Program_Banks_Module::MtnEDIT[ch];
        const bool bufferKept = !buffer || k.same(*buffer);
        // An edit made in multi mode is the zone's, whose program the buffer held there: the
        // instrument's channel went on holding program mode's program meanwhile, so the channel
        // takes that back (with program mode's own edit), and the zone's edit goes with the
        // zone. Kept in the buffer, it went whole to the channel at the return as the channel's
        // program, replacing what the musician had chosen there.
        const bool zoneEdited = !bufferKept && buffer->UnsavedEdits;
        // Program mode's edit never went to the zone (it played another program, or no zone played
        // here), or went on in a zone that moved to another place with its buffer: it is taken
        // back, not counted as discarded. (Counted so, the stored program once replaced it here
        // and on the instrument's channel, though nobody gave it up.)
        const bool editAside = k.edited && (editSetAside[ch] || (buffer && buffer.get() != k.object));
        // The zone's sequencer (the multi's, edits of it given up with the multi's) leaves the
        // channel's program, which has its own back.
        if (buffer && buffer->CC_S && k.sequencer)
            buffer->CC_S->Data = *k.sequencer;
        // Program mode's edit is gone from the buffer (discarded or written in multi mode), not
        // from the instrument's channel. (Told whether or not the buffer passes for the one kept:
        // the fingerprint does not see the arpeggiator, the pads or an FM layer's FM part.)
        if (k.edited && !editAside && buffer && buffer->holdsProgram() && !buffer->UnsavedEdits &&
            std::find(discarded.begin(), discarded.end(), ch) == discarded.end())
            discarded.push_back(ch);
        // The store held no program under the ID when multi mode began and holds another one now
        // (written there meanwhile): the channel goes on playing what it held, on no stored ID,
        // as the instrument's channel does.
        const Int program = k.image && Declaration_Module::storeHoldsProgram(k.program) &&
                                    ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(k.program)].Name()) !=
                                        ObjectNames::shownName(k.name)
                                ? 0
                                : k.program;
        if (bufferKept && !editAside && D::CUR_Prg[ch] == program) {
            showBufferOnMixerStrip(ch);
            continue;
        }
        D::CUR_Prg[ch] = program;
        if ((zoneEdited || editAside) && k.held) {
            // Read whole meanwhile where no zone played (so the read of the channel came into its
            // buffer), the buffer holds what the channel plays: the edit taken back is of the
            // program the channel played before, so the channel plays another program than the
            // buffer, and is marked so (unmarked, the edit would be taken for what it plays). A
            // buffer a zone played in holds the zone's program: the channel kept its own and the
            // edit meanwhile, and plays the buffer taken back.
            const bool readMeanwhile = editAside && !zoneEdited && zonesTold && zonesLeft[ch] < 0 &&
                                       buffer.get() == k.object && buffer->holdsProgram() &&
                                       buffer->Origin.known() && !k.same(*buffer);
            takeBack(*buffer, k, *k.held, ch);
            if (readMeanwhile)
                InstrumentPresence::setPlaysAnother(ch, true);
        } else if (!bufferKept && k.image) {
            // The store cannot bring it: the buffer takes what it held (and the edit it held,
            // which the instrument's channel kept meanwhile).
            takeBack(*buffer, k, *k.image, ch);
        } else if (!bufferKept && D::MtnOBJ && k.program >= 0 && k.program < MtnClass::kSlots) {
            ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(k.program)];
            const bool storeChanged = !(stored.DATA == k.storedImage);
            stored.Bring_Program_Obj(Int(ch), k.program);
            // The store's program under the ID changed in multi mode (renamed, written over),
            // while the instrument's channel went on holding program mode's copy of it: the
            // buffer goes to the channel, so the instrument plays what the windows show.
            if (buffer && buffer->holdsProgram() && !buffer->UnsavedEdits && !k.same(*buffer) &&
                (storeChanged || !k.held) && std::find(discarded.begin(), discarded.end(), ch) == discarded.end())
                discarded.push_back(ch);
            // The store's program passes for the one program mode left, or is the one the store
            // held then (the channel's own copy of it, read from the instrument, may differ from
            // the store's): what the channel held beside the common part and layers (its
            // arpeggiator, pads, FM parts and sequencer) may differ from the store's too, and the
            // instrument's channel still holds all of it: the buffer takes it back, not the store's.
            else if (buffer && k.held && !k.edited && buffer->holdsProgram() && (k.same(*buffer) || !storeChanged))
                takeBack(*buffer, k, *k.held, ch);
        }
        if (!showBufferOnMixerStrip(ch))
            MixerViews::programSelected(Int(ch), program);
        ProgramSelection::shown(Int(ch), program);
        // A channel on no stored ID names what its buffer holds.
        if (program == 0 && buffer && buffer->holdsProgram())
            buffer->Display_Name(Int(ch));
    }
    editSetAside.fill(false);
    // A channel the instrument put on another program from its panel plays that one, not the
    // buffer: sent whole, the buffer would replace it.
    std::erase_if(discarded, [](std::size_t ch) { return InstrumentPresence::playsAnother(ch); });
    return discarded;
}

// In program mode a channel the volume/pan reply finds on the program it was on goes on playing
// the edit its buffer holds, which may be an edit of the program under the name it had before a
// rename: the stored program's name would put on the channel bar and the name display what the
// channel does not play (the reply comes after every return from multi mode), so they name the
// buffer. A buffer without edits holds the stored program as it is (one not received yet holds
// nothing the channel plays), and the stored program is named.
std::array<bool, 16> keptOnReply{};
bool showsBuffer(int channel)
{
    if (channel < 0 || channel > 15 || Win_Manage_Module::Mtn_Mode != 0 || !keptOnReply[std::size_t(channel)])
        return false;
    const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    return buffer && buffer->holdsEdit();
}

// A volume/pan reply rewrites every channel's button in the channel bar; in program and multi mode
// the run has then selected a program, and the current channel shows its new one.
void installMasterViews(MasterClass& master)
{
    master.hooks.channelProgramChanged = [](int channel, int64_t, const std::string& caption, bool kept) {
        if (channel >= 0 && channel < 16)
            keptOnReply[std::size_t(channel)] = kept;
        const std::string shown = showsBuffer(channel) ? bufferChannelCaption(channel) : caption;
        TMAIN::ifOpen([&](TMAIN& w) { w.BankCnt->setChannelCaption(channel, shown); });
    };
    master.hooks.volumePanApplied = [] {
        namespace D = Declaration_Module;
        if (Win_Manage_Module::Mtn_Mode != 0 && Win_Manage_Module::Mtn_Mode != 1)
            return;
        CommandModule::Loaded_PN = true;
        const Int channel = D::CUR_CHANNEL;
        if (channel < 0 || channel > 15)
            return;
        Select_Prg_Program(channel, D::CUR_Prg[std::size_t(channel)]);
        // Its button and the name display (told with the caption) name the buffer again.
        if (showsBuffer(int(channel)))
            TMAIN::ifOpen([&](TMAIN& w) { w.BankCnt->setChannelCaption(channel, bufferChannelCaption(channel)); });
    };
}

} // namespace

bool programModeEditsAside()
{
    if (Win_Manage_Module::Mtn_Mode == 0 || !programModeChannels)
        return false;
    return std::any_of(programModeChannels->begin(), programModeChannels->end(),
                       [](const ChannelKept& k) { return k.edited; });
}

bool zoneEditsAside()
{
    return Win_Manage_Module::Mtn_Mode != 1 &&
           std::any_of(zonesKept.begin(), zonesKept.end(), [](const auto& k) { return k.has_value(); });
}

void programWrittenOver(Int id)
{
    namespace D = Declaration_Module;
    if (!programModeChannels || !D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return;
    const std::string stored = ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name());
    // An edit the channel held is an edit of the program once under the ID: it comes back with
    // the channel, on no stored ID as well.
    for (ChannelKept& k : *programModeChannels) {
        if (k.program != id || !k.held || ObjectNames::shownName(k.name) == stored)
            continue;
        k.program = 0;
        k.image = k.held;
    }
}

void InitializeMtnClass()
{
    namespace D = Declaration_Module;
    // The windows stay responsive while the 501 chain objects and the 16 edit buffers are made:
    // paint and timer events run after each (MIDI input waits until the loop ends).
    platform::LongLoop loop;
    for (auto& chain : D::MtnChain) {
        chain.create();
        loop.yield();
    }
    D::MtnOBJ.create();
    // The mode changes' records of the last run's edit buffers and multi go with them: kept, the
    // next return to program or multi mode would bring back edits and picks of a run that is over.
    programModeChannels.reset();
    instrumentsMultiLeft = false;
    instrumentsMultiAsGiven.reset();
    putElsewhere.fill(false);
    editSetAside.fill(false);
    for (auto& kept : zonesKept)
        kept.reset();
    for (int ch = 0; ch < 16; ++ch) {
        Program_Banks_Module::MtnEDIT[ch].create();
        D::CUR_Prg[ch] = 1;
        loop.yield();
    }
    D::CUR_SetNo = 1;
    D::MtnMASTER.create();
    installMasterViews(*D::MtnMASTER);
    Program_Banks_Module::MtnSET.create();
    Category_Vor_Load();
}

void Category_Vor_Load()
{
    Program_Banks_Module::loadCategories();
    ProgramCategoryNames::install([](int64_t n) { return Program_Banks_Module::categoryMain(n); });
}

namespace {

// The mode goes to the instrument. Changed, every channel's edit buffer there plays another
// program (a zone's, or program mode's again): the replies to what was asked before answer with
// the program it held, and never land in the buffer that takes the new mode's program.
void tellMode(Int previous)
{
    Master_Module::COM_Mode(Win_Manage_Module::Mtn_Mode);
    if (previous != Win_Manage_Module::Mtn_Mode)
        for (Int ch = 0; ch < 16; ++ch)
            DumpReq_Module::programChanged(ch);
}

} // namespace

bool Change_Mode(Int mode)
{
    namespace D = Declaration_Module;
    namespace W = Win_Manage_Module;
    // Asked before any window closes, so a musician who stays keeps the open multi editor. Whether
    // the multi left is the instrument's own is judged before: an answer that gives up its edits
    // clears their mark, not the edits.
    const bool instrumentsOwn = W::Mtn_Mode == 1 && mode != 1 && editMultiIsTheInstruments();
    // The instrument's own multi changed since it came: the question's Discard gives up the
    // changes, not the multi. (Left to the store's multi of the same number, the return replaced
    // the instrument's multi, here and on the instrument, and every zone edit whose zone the
    // store's multi lacks, though the question named only the multi's changes.)
    std::optional<platform::ByteBuffer> asGiven;
    if (W::Mtn_Mode == 1 && mode != 1 && !instrumentsOwn)
        asGiven = instrumentsMultiBeforeItsChanges();
    if (W::Mtn_Mode == 1 && mode != 1 && !W::AskToSaveSetup())
        return false;
    if (W::Mtn_Mode == 1 && mode != 1) {
        instrumentsMultiLeft = instrumentsOwn || asGiven;
        instrumentsMultiAsGiven = std::move(asGiven);
    }
    // Multi mode comes back to the zone current when it was left, by whatever road that zone
    // became current (a click, a duplicate, a removal). Kept only by the zone click, the return
    // would make current a zone that a removal has taken from the multi, or one that a duplicate
    // has moved, so the multi editor would show and edit another zone than the musician left.
    if (W::Mtn_Mode == 1 && mode != 1 && D::CUR_CHANNEL >= 0 && D::CUR_CHANNEL <= 15)
        zCUR_CHANNEL = D::CUR_CHANNEL;
    W::CleanUp();
    if (W::Mtn_Mode == 0 && mode != 0)
        keepProgramModeChannels();
    const Int previous = W::Mtn_Mode;
    std::vector<std::size_t> discarded;
    W::Mtn_Mode = mode;
    Mtn_MIDI_Module::Accept_Note = 0;
    if (mode == 1) {
        D::CUR_CHANNEL = zCUR_CHANNEL;
        TMAIN::ifOpen([](TMAIN& w) {
            // Put away as its own OK does, so the program mode's frames are not left disabled.
            w.BankCnt->SETCHANNEL->HideMe();
            w.BankCnt->CleanLogo();
        });
        Mtn_MIDI_Module::Accept_Note = 3;
    } else if (mode == 0) {
        // The instrument leaves multi mode first: what the buffers ask while they take program
        // mode's programs back (an organ program's display asks for its organ part) is then
        // answered from program mode's channels, not from the zones of the multi left.
        tellMode(previous);
        D::CUR_CHANNEL = pCUR_CHANNEL;
        if (previous == 1)
            keepZonesEdits();
        discarded = restoreProgramModeChannels();
        // A channel the instrument put on a program while it could not be read, whose return came
        // in another mode, is read now that it is program mode's channel again.
        InstrumentPresence::readPlayedUnread(true);
        // Multi mode moved the current channel with its zones (and the main window's heading and
        // program display with it): program mode's channel is shown again.
        showCurrentChannel();
    }
    // The windows that stay open show the new mode's current channel from its edit buffer. In
    // multi mode that buffer still holds program mode's program until the multi is chosen
    // (TMAIN_Module::Select_Setup brings the zones' programs in and then shows the current
    // zone): shown now, it would ask the instrument for parts of a program its channel no longer
    // plays, and the replies, coming after the change, would land in the zone's program.
    if (mode != 1)
        ProgramSelection::currentChannelShown();
    if (App::exists())
        App::instance().FRM_FunctionSet(1);
    if (mode != 0)
        tellMode(previous);
    // The instrument now plays the new mode's programs; the buffers that kept an edit follow,
    // and so do those whose program mode edit was discarded in multi mode.
    if (previous != mode && (mode == 0 || mode == 1))
        InstrumentPresence::modeChanged(discarded);
    if (W::Mtn_Mode == 0)
        Master_Module::COM_GetChannel();
    DumpReq_Module::ASK_MASTER_VOLP();
    return true;
}

bool instrumentsMultiComesBack()
{
    namespace D = Declaration_Module;
    const bool left = instrumentsMultiLeft;
    instrumentsMultiLeft = false;
    const std::optional<platform::ByteBuffer> asGiven = std::move(instrumentsMultiAsGiven);
    instrumentsMultiAsGiven.reset();
    const auto& multi = Program_Banks_Module::MtnSET;
    if (!left || Win_Manage_Module::Mtn_Mode != 1 || !multi || multi->Origin.source() != ContentOrigin::Source::Read)
        return false;
    if (asGiven) {
        // The changes were discarded at leaving: the multi comes back as the instrument gave it,
        // on the zone current when it was left, and goes whole to the instrument, whose edit multi
        // still holds the changes (before the zones' buffers that follow the mode change).
        const Int zone = D::CUR_CHANNEL;
        if (!multi->OBJ_Set_Multi_Data(*asGiven))
            return false;
        multi->Origin.read();
        multi->InstrumentsImage = *asGiven;
        if (zone > 0 && zone < multi->read_ZONE_COUNT()) {
            D::CUR_CHANNEL = zone;
            multi->Display_Zone(zone);
        }
        if (multi->views())
            multi->views()->setupOriginChanged();
        InstrumentPresence::modeChanged({}, true);
    }
    return true;
}

std::string BANKNOPROGNO(Int number) { return std::to_string(number) + "   "; }

std::array<std::string, 5> programCaptions(Int id)
{
    std::array<std::string, 5> c;
    if (id < 0 || id >= MtnClass::kSlots || !Declaration_Module::MtnOBJ)
        return c;
    const ObjProgramClass& p = Declaration_Module::MtnOBJ->Program[std::size_t(id)];
    c[0] = BANKNOPROGNO(id) + p.Name();
    // A program the store does not hold (a user program not received yet) shows its ID alone:
    // the neutral captions ("-----------", "Layers: 0") would tell of a program without layers,
    // which the instrument's program is not; its edit buffer's captions follow when it comes.
    if (!p.OK())
        return c;
    const Int m = p.CatM(), s = p.CatS();
    c[1] = Program_Banks_Module::categoryMain(m);
    c[2] = Program_Banks_Module::categorySub(m, s);
    if (p.Zuvon()) {
        c[3] = "-Zuv-";
    } else {
        c[3] = "Layers: " + std::to_string(p.FUN_Layer_Count());
        if (p.FUN_Layer_Count() > 0 && p.is_FM(0))
            c[4] = "FM";
    }
    return c;
}

std::array<std::string, 5> bufferCaptions(Int channel)
{
    std::array<std::string, 5> c;
    if (channel < 0 || channel > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(channel)])
        return c;
    const MtnProgClass& b = Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
    c[0] = BANKNOPROGNO(Declaration_Module::CUR_Prg[std::size_t(channel)]) + ObjectNames::unpadded(b.ProgramName());
    c[1] = Program_Banks_Module::categoryMain(b.ProgramCatM);
    c[2] = Program_Banks_Module::categorySub(b.ProgramCatM, b.ProgramCatS);
    if (b.Zuvon) {
        c[3] = "-Zuv-";
    } else {
        c[3] = "Layers: " + std::to_string(b.ProgramLayerNo);
        if (b.ProgramLayerNo > 0 && b.is_FML(0))
            c[4] = "FM";
    }
    return c;
}

std::string channelCaption(Int channel, Int id)
{
    const auto c = programCaptions(id);
    std::string text = ObjectNames::channelButtonCaption(channel, c[0]);
    if (c[3] == "-Zuv-")
        text += "     -Zuv-";
    return text;
}

std::string bufferChannelCaption(Int channel)
{
    const auto c = bufferCaptions(channel);
    std::string text = ObjectNames::channelButtonCaption(channel, c[0]);
    if (c[3] == "-Zuv-")
        text += "     -Zuv-";
    return text;
}

void showChannelsBuffer(Int channel)
{
    const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    if (Win_Manage_Module::Mtn_Mode != 0 || !buffer || !buffer->holdsProgram())
        return;
    TMAIN::ifOpen([&](TMAIN& w) { w.BankCnt->setChannelCaption(channel, bufferChannelCaption(channel)); });
    // The channel's mixer strip too: the pick before named the stored program, which may have
    // been renamed or written over since the channel's copy was taken.
    showBufferOnMixerStrip(std::size_t(channel));
}

void Select_Prg_Channel(Int channel)
{
    namespace D = Declaration_Module;
    // A channel outside 0-15 would become the current channel, which every window and sender
    // reads as an index into its 16 channels, and would go to the instrument in the channel
    // command as a byte no channel has: refused before anything changes.
    if (channel < 0 || channel > 15)
        return;
    const Int previous = D::CUR_CHANNEL;
    D::CUR_CHANNEL = channel;
    pCUR_CHANNEL = channel;
    // Told also when the channel stays the same; on screen that changes nothing.
    if (Win_Manage_Module::Mtn_Mode == 0)
        Master_Module::COM_ChangeChannel(channel);
    if (previous == channel)
        return;
    TMAIN::ifOpen([&](TMAIN& w) { w.BankCnt->showChannel(channel); });
    Select_Prg_Program(channel, D::CUR_Prg[std::size_t(channel)]);
    ProgramSelection::currentChannelShown();
}

void Select_Prg_Program(Int channel, Int id)
{
    namespace D = Declaration_Module;
    // A received program change may name bank x 128 + program beyond the store; a channel outside
    // 0-15 has no current program to write (the write would land past the 16 channels' table).
    if (channel < 0 || channel > 15 || id < 0 || id >= MtnClass::kSlots)
        return;
    // The info page shows the page of the program the channel held before.
    if (D::VinfoP_Win == 1)
        VinfoP::ifOpen([](VinfoP& w) { w.closeWithoutAsking(); });
    // Without the object store this stops here (NilObjectException), before the channel's
    // current program is written.
    const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(id)];
    D::CUR_Prg[std::size_t(channel)] = id;
    const auto captions = programCaptions(id);
    TMAIN::ifOpen([&](TMAIN& w) { w.BankCnt->showProgram(channel, id, captions, p.CatM(), p.CatS()); });
    MixerViews::programSelected(channel, id);
    ProgramSelection::shown(channel, id);
    // An open properties window follows the program just shown.
    if (D::ProgProp_Win > 0)
        D::MtnOBJ->Program[std::size_t(id)].DisplayProgramProperty(id);
    Speech_Module::SpeakNow(std::to_string(id) + p.Name());
}

} // namespace Mtn_Program_Setup_Module

namespace {

// The model and the MIDI layer show a channel's new program, and make the channel the instrument
// reports current, through ProgramSelection.
[[maybe_unused]] const bool installed = [] {
    ProgramSelection::install(&Mtn_Program_Setup_Module::Select_Prg_Program);
    ProgramSelection::installChannelChoice(&CommandModule::Select_ProgramChannel);
    ProgramSelection::installBufferShown(&Mtn_Program_Setup_Module::showChannelsBuffer);
    return true;
}();

} // namespace
