// Identity replies: which of the maker's instruments answered the universal identity request and
// which system version it runs. The connection text goes to the MIDI setup window; an instrument
// of the current families marks the editor connected and starts loading the global settings.
#include "midi/FIFOClass.h"

#include "midi/DumpReq_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/InstrumentPresence.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "model/Global_Module.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace {

// The reply: F0 7E device 06 02 manufacturer family-lo family-hi member-lo member-hi v1 v2 v3 v4 F7.
constexpr std::size_t kIdentityReplyLength = 15;
constexpr int kEarlierFamily = 64;

std::string versionText(const platform::ByteBuffer& reply)
{
    std::string v = reply.stringValue(10, 4);
    if (v[3] == '\0')
        return v.substr(0, 2) + "0" + v.substr(2, 1);
    return v;
}

struct CurrentModel {
    int family;
    int member;
    const char* text;
};
constexpr CurrentModel kCurrentModels[] = {
    {65, 1, " Talmero Belmar OS Software version: "},
    {65, 3, " Talmero Hesta Vista OS Software version: "},
    {66, 1, " Talmero Belmar Vista OS Software version: "},
    {68, 3, " Talmero Lumo OS Software version: "},
    {70, 1, " Talmero Hesta OS Software version: "},
    {70, 2, " Talmero Vorlan OS Software version: "},
    {70, 3, " Talmero Hesta Vista OS Software version: "},
};
constexpr int kCurrentFamilies[] = {65, 66, 68, 70};

struct EarlierModel {
    int member;
    const char* text;
    const char* warning; // shown for models this editor cannot serve
};
constexpr EarlierModel kEarlierModels[] = {
    {1, " Talmero Belmar OS Software version: ", nullptr},
    {19, " Talmero Dravel OS Software version: ", nullptr},
    {15, " Talmero Mtnx OS Software version: ", nullptr},
    {10, " Talmero Mtn Oro OS Software version: ", "This vesion will not work correctly with the Mtn Oro."},
    {11, " Talmero Quist OS Software version: ", "This vesion will not work correctly with the Quist."},
    {16, " Talmero Pellan OS Software version: ", "This vesion will not work correctly with the Pellan."},
    {64, " Talmero Mtn OS Software version: ", "This vesion will not work correctly with the Mtn."},
    {80, " Talmero Ardo OS Software version: ", nullptr},
};

bool isOurIdentityReply(const platform::ByteBuffer& reply)
{
    return reply.size() >= kIdentityReplyLength && reply.byte(0) == 0xF0 && reply.byte(1) == 0x7E &&
           reply.byte(3) == 0x06 && reply.byte(4) == 0x02 && reply.byte(5) == InstrumentIds::kManufacturerId;
}

} // namespace

void FIFOClass::DeviceInq(const platform::ByteBuffer& reply)
{
    // Short replies, requests and other makers' instruments are not ours to read. Family and member
    // codes are each maker's own: another maker's device whose family code happens to be 65-70
    // would be taken for one of our instruments, the editor would mark itself connected and send it
    // what only the instrument understands. A reply shorter than its 15 bytes would be read past
    // its end.
    if (!isOurIdentityReply(reply))
        return;
    if (reply.byte(7) == kEarlierFamily) {
        DeviceInq_mtn(reply);
        return;
    }
    const int family = reply.byte(6);
    const int member = reply.byte(8);
    std::string text;
    const bool currentFamily =
        std::find(std::begin(kCurrentFamilies), std::end(kCurrentFamilies), family) != std::end(kCurrentFamilies);
    if (currentFamily) {
        for (const auto& m : kCurrentModels)
            if (m.family == family && m.member == member)
                text = m.text + versionText(reply);
        if (!Global_Module::offline)
            MIDI_Module::Set_OnOffLine(true);
    } else {
        text = "Connected - Device Unknown";
    }
    MidiWindows::reportOnLine(text);
    // Only an instrument of the current families counts as answered: an unknown family, like the
    // earlier family below, shows its text and leaves an editor that is off line off line, so
    // nothing the editor holds is sent to it.
    if (currentFamily)
        InstrumentPresence::identified();
    if (MIDI_Module::ON_START_Sequence == 101) {
        MIDI_Module::ON_START_Sequence = 202;
        DumpReq_Module::ASK_MASTER_MIDI();
    }
}

void FIFOClass::DeviceInq_mtn(const platform::ByteBuffer& reply)
{
    if (!isOurIdentityReply(reply))
        return;
    const int member = reply.byte(9);
    std::string text = "Talmero Mtn Family - Device Unknown";
    const char* warning = nullptr;
    for (const auto& m : kEarlierModels)
        if (m.member == member) {
            text = m.text + versionText(reply);
            warning = m.warning;
        }
    // A message from outside never ends the application: quitting on it would drop every unsaved
    // edit of the programs, multis and banks open without asking. The user is warned and decides.
    if (warning)
        platform::messageBox(warning);
    MidiWindows::reportOnLine(text);
}
