// Master replies: the five sections of the instrument's global settings, stored in the master
// object; the MIDI and edit replies carry the start-up chain on (MIDI, edit, volume/pan).
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/MasterClass.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Exceptions.h"

#include <QtGlobal>

namespace {
// Parts of the master object in the dump protocol.
constexpr FIFOClass::Int kMidiPart = 0, kFXPart = 1, kEditPart = 2, kVolumePanPart = 3, kMessagesPart = 5;

// A reply that is not its section's length is not the section: the master keeps its images.
// Stored as it came, a shorter or longer reply would put other bytes in the places of the global
// settings, which the settings window then shows and the next write sends back to the instrument.
bool refused(bool stored, FIFOClass::Int part, const std::string& data)
{
    if (!stored)
        qWarning("master section %d reply of %zu bytes does not fit its section; the master is kept",
                 int(part), data.size());
    return !stored;
}

// Why the instrument's reply for a section is not that section, or empty: its unpacked length
// against the section's (the volume/pan section holds at least its 16 records).
std::string sectionProblem(FIFOClass::Int part, const std::string& data)
{
    struct Section {
        FIFOClass::Int part;
        const char* name;
        std::size_t length;
        bool atLeast;
    };
    static constexpr Section kSections[] = {
        {kMidiPart, "MIDI", MasterClass::kMainLength, false},
        {kFXPart, "FX", MasterClass::kFXLength, false},
        {kEditPart, "edit", MasterClass::kEditLength, false},
        {kVolumePanPart, "volume and pan", MasterClass::kVolpLength, true},
        {kMessagesPart, "messages", MasterClass::kMessagesLength, false},
    };
    const std::size_t n = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data)).size();
    for (const Section& s : kSections)
        if (s.part == part && (s.atLeast ? n < s.length : n != s.length))
            return std::string("the global settings' ") + s.name + " section: the part is " + std::to_string(n) +
                   " bytes, not the " + (s.atLeast ? "at least " : "") + std::to_string(s.length) + " it holds";
    return {};
}

void tellSettingsWindow(FIFOClass::Int part)
{
    if (Declaration_Module::MasterTab_Win == 1)
        ReceiveHooks::masterSectionShown(int(part));
}
} // namespace

void FIFOClass::ReceiveBUFR_Master(const platform::ByteBuffer& buffer, Int part)
{
    const std::string data = buffer.size() > 11 ? buffer.stringValue(11, buffer.size() - 11) : std::string();
    // A section asked for before a global setting went out may hold it as it was: the editor's
    // master keeps the setting, and the section asked for again tells the window (the start-up's
    // chain goes on all the same).
    const bool predates = DumpReq_Module::masterReplyPredatesEdit(part);
    switch (part) {
    case kMidiPart:
        if (!predates)
            Receive_Edit_Master_MIDI(data);
        if (MIDI_Module::ON_START_Sequence == 202) {
            MIDI_Module::ON_START_Sequence = 303;
            DumpReq_Module::ASK_MASTER_EDIT();
        }
        break;
    case kFXPart:
        if (!predates)
            Receive_Edit_Master_FX(data);
        break;
    case kEditPart:
        if (!predates)
            Receive_Edit_Master_EDIT(data);
        if (MIDI_Module::ON_START_Sequence == 303) {
            MIDI_Module::ON_START_Sequence = 404;
            DumpReq_Module::ASK_MASTER_VOLP();
        }
        break;
    case kVolumePanPart:
        if (!predates)
            Receive_Edit_Master_VOLP(data);
        break;
    case kMessagesPart:
        if (!predates)
            Receive_Edit_Master_MESS(data);
        break;
    default:
        break;
    }
    // Refused whole (the start-up's chain above went on all the same), and said.
    if (const std::string why = sectionProblem(part, data); !why.empty())
        throw platform::FormatException(why);
}

void FIFOClass::Receive_Edit_Master_MIDI(const std::string& data)
{
    if (refused(Declaration_Module::MtnMASTER().SetMM(data), kMidiPart, data))
        return;
    tellSettingsWindow(kMidiPart);
}

void FIFOClass::Receive_Edit_Master_FX(const std::string& data)
{
    if (refused(Declaration_Module::MtnMASTER().SetFX(data), kFXPart, data))
        return;
    tellSettingsWindow(kFXPart);
}

void FIFOClass::Receive_Edit_Master_EDIT(const std::string& data)
{
    MasterClass& master = Declaration_Module::MtnMASTER();
    if (refused(master.setEDIT(data), kEditPart, data))
        return;
    // The user level is the edit section's user type (parameter 205 of the main model is the pad
    // velocity map, not the user level).
    Global_Module::Change_Advanced_type(master.r_MASTER_EDIT_UserType());
    tellSettingsWindow(kEditPart);
}

void FIFOClass::Receive_Edit_Master_VOLP(const std::string& data)
{
    MasterClass& master = Declaration_Module::MtnMASTER();
    if (refused(MasterClass::VolpComplete(data), kVolumePanPart, data))
        return;
    master.VolpData = data;
    master.UnpackVolp();
    master.SectionOrigin[std::size_t(kVolumePanPart)].read();
}

void FIFOClass::Receive_Edit_Master_MESS(const std::string& data)
{
    if (refused(Declaration_Module::MtnMASTER().SetMESS(data), kMessagesPart, data))
        return;
    tellSettingsWindow(kMessagesPart);
}
