// Changing the zones of the edit multi: duplicating a zone as the new last zone, removing one,
// pasting a zone from the clipboard or from a stored multi, appending a given zone, and finding a
// free MIDI channel. Each changes the local image and tells the instrument.
#include "model/MultiClass.h"
#include "platform/Sentences.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/NRPN_Module.h"
#include "model/MixerViews.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiViews.h"
#include "model/ProgramSelection.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

using platform::ByteBuffer;

namespace {

constexpr MultiClass::Int kMinZonesKept = 4;
constexpr MultiClass::Int kZoneCommand = 4, kDuplicate = 9, kRemove = 10;
constexpr MultiClass::Int kWaitRequestZone = 101, kWaitMs = 500;
constexpr std::size_t kMinPasteBlock = 200, kMinStoredZone = 100;

void checkExisting(MultiClass::Int z, MultiClass::Int count)
{
    if (z < 0 || z >= count)
        throw platform::OutOfBoundsException("the multi has no zone " + std::to_string(z + 1));
}

} // namespace

namespace {
// The wait window's follow-up when no window runs it: the current zone is asked for again.
void waitThenRequest(MultiViews* views, const std::string& text)
{
    // Off line nothing comes back: the editor's copy of the zones is all there is, and nothing is
    // waited for or asked.
    if (InstrumentPresence::offLine())
        return;
    if (!views || !views->showWait(text, kWaitRequestZone, kWaitMs))
        DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_CHANNEL);
}
// In multi mode edit buffer n is zone n's, and the instrument keeps its zones' programs the same
// way: when zone z of n goes, the zones after it take their buffers up with them (the program
// each plays, its edits and what the windows show of it). The removed zone's buffer goes to the
// place the last zone left, no longer marked edited: no zone plays it, and back in program mode
// that channel gets its own program again. The last zone removed moves no buffer, and its own,
// left where no zone plays now, gives up its edit the same way: left marked, it was named as an
// edit of a zone the multi no longer has, and leaving multi mode dropped it unsaid (no zone kept
// it for the return), so a return that brought the zone back (the multi's changes discarded)
// found it unedited.
void moveZoneBuffersUp(MultiClass::Int z, MultiClass::Int n)
{
    namespace D = Declaration_Module;
    if (Win_Manage_Module::Mtn_Mode != 1 || z < 0 || n > 16 || z >= n)
        return;
    auto& buffers = Program_Banks_Module::MtnEDIT;
    if (z == n - 1) {
        if (auto& gone = buffers[std::size_t(z)])
            gone->UnsavedEdits = false;
        return;
    }
    for (MultiClass::Int j = z; j < n - 1; ++j) {
        const auto a = std::size_t(j), b = std::size_t(j + 1);
        swap(buffers[a], buffers[b]);
        std::swap(D::CUR_Prg[a], D::CUR_Prg[b]);
        std::swap(D::Zuv_MODE[a], D::Zuv_MODE[b]);
    }
    if (auto& gone = buffers[std::size_t(n - 1)])
        gone->UnsavedEdits = false;
    InstrumentPresence::zoneBuffersMovedUp(z, n);
    // Each place whose buffer changed shows its program (its channel button, mixer strip, the
    // librarian's highlight).
    for (MultiClass::Int j = z; j < n; ++j) {
        if (auto& buffer = buffers[std::size_t(j)]; buffer && buffer->holdsProgram())
            buffer->Display_Common(j);
        MixerViews::programSelected(j, D::CUR_Prg[std::size_t(j)]);
        ProgramSelection::shown(j, D::CUR_Prg[std::size_t(j)]);
    }
}

} // namespace

void MultiClass::Function_Duplicate_Zone(Int z)
{
    const Int n = read_ZONE_COUNT();
    // A multi holding more than 16 zones has no room either: going on would make a 17th zone
    // current and then fail past the zone tables.
    if (n >= kMaxZones) {
        platform::messageBox("More zones cannot be added");
        return;
    }
    if (views() && Declaration_Module::Setup_Win)
        views()->setupDisplayCon(-1);
    // A zone the multi does not hold fails here (it would append bytes that are no zone).
    const ByteBuffer copy = GET_ZONE(z);
    // The new zone becomes current only once it is there: made current first, a failed append
    // would leave the current zone naming a zone the multi does not hold.
    Set_Zone(n, copy);
    Zone_Single_Pad[zi(n)] = Zone_Single_Pad[zi(z)];
    Zone_Switch_Extra[zi(n)] = Zone_Switch_Extra[zi(z)];
    Declaration_Module::CUR_CHANNEL = n;
    if (views() && Declaration_Module::Setup_Win)
        views()->setupSetButtons();
    NRPN_Module::Send_TSA(0, kZoneCommand, 0, kDuplicate, z, 0, 0);
    waitThenRequest(views(), "Duplicating Zone " + std::to_string(z + 1) + " ...");
}

void MultiClass::Function_Delete_Zone(Int z)
{
    const Int n = read_ZONE_COUNT();
    if (n <= kMinZonesKept) {
        platform::messageBox("Zone " + std::to_string(z + 1) + " cannot be removed!");
        return;
    }
    // A zone past the last would drop the last zone in its place, and tell the instrument to
    // remove one it does not have.
    checkExisting(z, n);
    // Zones that cannot be measured are not cut: cut at half-computed offsets, the image would be
    // rebuilt from pieces of zones.
    if (!Calculate_Offsets())
        throw platform::FormatException("the zones of the multi cannot be measured");
    // No turn of the event loop is given while the zones are cut: a timer a turn ran could store
    // a zone between two pieces, and the image would be rebuilt from pieces of two images.
    ByteBuffer image = DATA.mid(0, Zone_Offset[0]);
    for (Int j = 0; j < n; ++j)
        if (j != z)
            image.append(DATA.mid(Zone_Offset[zi(j)], Zone_Length[zi(j)]));
    image.setByte(67, static_cast<int>(n - 1));
    DATA = std::move(image);
    Calculate_Offsets();
    for (Int j = z; j < n - 1; ++j) {
        Zone_Single_Pad[zi(j)] = Zone_Single_Pad[zi(j + 1)];
        Zone_Switch_Extra[zi(j)] = Zone_Switch_Extra[zi(j + 1)];
    }
    Zone_Single_Pad[zi(n - 1)] = 0;
    Zone_Switch_Extra[zi(n - 1)] = {};
    // The instrument removes the zone before the moved buffers are shown: showing an organ
    // program asks for its organ part, and the instrument answers each request by the zones it
    // holds then, so a request sent before the removal would bring the organ part of the zone
    // that played there before into the buffer that moved up into its place.
    NRPN_Module::Send_TSA(0, kZoneCommand, 0, kRemove, z, 0, 0);
    moveZoneBuffersUp(z, n);
    // The current zone stays where it was unless that zone is gone. Lowering it whenever the last
    // zone goes would move the musician off the zone being edited when another was removed (and
    // below zone 1 when that was zone 1); keeping it when it named the last zone would leave it
    // naming a zone the multi no longer holds.
    if (Declaration_Module::CUR_CHANNEL >= n - 1)
        Declaration_Module::CUR_CHANNEL = n - 2;
    if (views() && Declaration_Module::Setup_Win)
        views()->setupSetButtons();
    waitThenRequest(views(), "Deleting Zone " + std::to_string(z + 1) + " ...");
}

bool MultiClass::Function_Paste_Zone(Int z, ByteBuffer& block)
{
    const Int n = read_ZONE_COUNT();
    if (block.size() < kMinPasteBlock)
        return false;
    // A zone past the one after the last would change nothing in the image and still send the
    // instrument whatever its place in the zone tables points at. (A zone below 0 fails at the
    // channel's read, outside the zone tables.)
    if (z > n) {
        platform::messageBox("The zone cannot be pasted: the multi has no zone " + std::to_string(z + 1) + ".");
        return false;
    }
    // The pasted zone keeps the channel of the zone it replaces (the given block takes it). A zone
    // appended after the last has none yet: its channel would be read from past the last zone.
    if (z < n)
        block.setByte(3, static_cast<int>(read_ZONE_Common_Channel(z)));
    const ByteBuffer copy = block;
    Set_Zone(z, copy);
    Send_Edit_SetupZone(z, 1);
    return true;
}

bool MultiClass::Function_Paste_Zone_From(Int id, Int source, Int z)
{
    const ObjMultiClass& obj = Declaration_Module::MtnOBJ->Multi[id];
    if (!obj.OK())
        return false;
    // The stored image is measured with this object's own layout, so the zone is cut exactly where
    // this object will measure it; an image of the older layout cannot be cut at these offsets.
    if (Is_Old_Layout(obj.DATA)) {
        platform::messageBox("The zone cannot be pasted: multi " + std::to_string(id) +
                             " is stored in an older format.");
        return false;
    }
    ByteBuffer block;
    try {
        MultiClass stored;
        stored.DATA = obj.DATA;
        if (stored.read_ZONE_COUNT() > kMaxZones)
            throw platform::FormatException("too many zones");
        block = stored.GET_ZONE(source);
    } catch (const platform::RuntimeException&) {
        block = {};
    }
    if (block.size() < kMinStoredZone)
        return false;
    if (z >= 0 && z < read_ZONE_COUNT())
        block.setByte(3, static_cast<int>(read_ZONE_Common_Channel(z)));
    // True only when the zone was pasted: a zone too short for the paste is not pasted, and a true
    // would have the window say "Sending..." for a zone that never went.
    return Function_Paste_Zone(z, block);
}

MultiClass::Int MultiClass::FindUnusedZoneChannel()
{
    std::array<bool, 17> used{};
    Calculate_Offsets();
    const Int n = read_ZONE_COUNT();
    // The event loop has a turn after each zone (a long loop's: MIDI input waits until it ends).
    platform::LongLoop loop;
    for (Int j = 0; j < n && j < kZoneTableSize; ++j) {
        Int c = read_ZONE_Common_Channel(j);
        if (c >= 0 && c <= 16) // a channel byte outside 1-16 uses no channel
            used[c] = true;
        loop.yield();
    }
    for (Int c = 1; c <= 16; ++c)
        if (!used[c])
            return c;
    return 1;
}

bool MultiClass::Insert_Zone(const ByteBuffer& block)
{
    const Int n = read_ZONE_COUNT();
    if (n >= kMaxZones) {
        platform::messageBox("Cannot insert more zones!");
        return false;
    }
    ByteBuffer copy = block;
    if (copy.size() > 3 && Declaration_Module::MSC_channel >= 1 && Declaration_Module::MSC_channel <= 16)
        copy.setByte(3, static_cast<int>(Declaration_Module::MSC_channel));
    try {
        Set_Zone(n, copy);
    } catch (const platform::RuntimeException& e) {
        platform::messageBox(platform::afterColon("The zone cannot be inserted", e.what()) + ".");
        return false;
    }
    Send_Edit_SetupZone(n, 1);
    Send_Edit_SetupBase();
    if (!views() || !views()->editZone(n)) {
        Declaration_Module::CUR_CHANNEL = n;
        Display_Zone(n);
        Request_Current_Zone();
    }
    return true;
}
