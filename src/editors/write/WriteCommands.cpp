#include "editors/write/WriteCommands.h"

#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/WrittenOver.h"
#include "editors/shell/Openers.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "editors/setup/New_SetupModule.h"
#include "midi/PendingWrite.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace D = Declaration_Module;

void Win_Manage_Module::Write_Program()
{
    if (Mtn_Mode != 0 && Mtn_Mode != 1)
        return;
    if (D::CUR_CHANNEL < 0 || D::CUR_CHANNEL > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(D::CUR_CHANNEL));
    const auto channel = std::size_t(D::CUR_CHANNEL);
    // A channel on no stored ID (a library program sent to it) is offered ID 1 to write to; it
    // goes on playing no stored ID until a write stores its program. Set to 1 as the channel's
    // program, the windows would name program 1 for a channel that does not play it, and a pick
    // of program 1 would be taken for no change.
    const Int proposed = D::CUR_Prg[channel] >= 1 ? D::CUR_Prg[channel] : 1;
    const MtnProgClass& edit = Program_Banks_Module::MtnEDIT[channel]();
    WritePRG::instance().ShowMe(proposed, 2, edit.ProgramName(), edit.ProgramCatM, edit.ProgramCatS);
}

namespace {

// In multi mode the written channel is a zone, which now plays the written program: the edit
// multi gives the zone that ID, here and on the instrument, by the zone's own road, so the multi
// a later write or save keeps is what the zone plays (the change to a written multi once brought
// back the program the zone played before its edit was written under another ID).
void zoneTakesWrittenProgram(int64_t zone, int64_t id)
{
    MultiClass* multi = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (Win_Manage_Module::Mtn_Mode != 1 || !multi || !multi->Calculate_Offsets() || !multi->zoneHeld(zone) ||
        multi->read_ZONE_Common_Program(zone) == id)
        return;
    New_SetupModule::putZoneProgram(zone, id);
}

} // namespace

namespace WriteCommands {

void Write_Multi(int64_t number)
{
    const std::string name = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET->getName() : std::string();
    WriteSTP::instance().ShowMe(number > 0 ? number : D::CUR_SetNo, 11, name, 0);
}

void Write_Algorithm() { WriteAlg::instance().ShowMe(0, WriteAlg::kWriteEdited); }

void install()
{
    TMAIN_Module::setOpener("write-program", [](int64_t, int64_t) { Win_Manage_Module::Write_Program(); });
    TMAIN_Module::setOpener("write-multi", [](int64_t number, int64_t) { Write_Multi(number); });
    TMAIN_Module::setOpener("write-alg", [](int64_t, int64_t) { Write_Algorithm(); });
    // A write the instrument confirmed: the user programs or multis are listed, the new one
    // selected. The other channels that played the program once stored under the ID go on
    // playing it, as the instrument's channels do.
    PendingWrite::programWritten = [](int64_t channel, int64_t id) {
        MainWindowSeam::listUserPrograms(id);
        zoneTakesWrittenProgram(channel, id);
        WrittenOver::leaveTheID(id);
    };
    PendingWrite::multiWritten = [](int64_t id) { MainWindowSeam::listUserMultis(id); };
}

} // namespace WriteCommands
