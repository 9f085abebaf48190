/*
 * Moves channels to ID 0, meaning no stored program, when their buffer no longer matches a stored
 * ID. putUnstoredProgram does so for a program it loads, leaveTheID for channels whose ID was
 * overwritten, and both finish through playsNoStoredID, which updates the displays.
 */
#include "editors/shell/WrittenOver.h"

#include "editors/shell/MainWindowSeam.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MixerViews.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/ProgramSelection.h"
#include "model/ProgramViews.h"
#include "model/Program_Banks_Module.h"

#include <string>

namespace WrittenOver {

namespace D = Declaration_Module;

void playsNoStoredID(Int channel)
{
    if (channel < 0 || channel > 15)
        return;
    D::CUR_Prg[std::size_t(channel)] = 0;
    ProgramSelection::Select_Prg_Program(channel, 0);
    const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
    // With an empty buffer the ID is already 0, but there is no name to show.
    if (!buffer || !buffer->holdsProgram())
        return;
    buffer->Display_Name(channel);
    if (ProgramViews* views = ProgramViews::current())
        views->channelButtonCaption(channel, ObjectNames::channelButtonCaption(channel, "0   " + buffer->ProgramName()));
    MixerViews::programSelected(channel, 0);
}

bool putUnstoredProgram(Int channel, ObjProgramClass& program)
{
    if (channel < 0 || channel > 15 || !program.OK())
        return false;
    // One naming more layers than a program holds is neither sent nor taken (said once).
    if (program.RefusedForEditBuffer(channel))
        return false;
    // Read once, so the result tells whether the send below was made.
    const bool send = !InstrumentPresence::offLine();
    if (send)
        program.Send_EDIT(channel);
    D::CUR_Prg[std::size_t(channel)] = 0;
    program.Bring_Program_Obj(channel, 0);
    playsNoStoredID(channel);
    return send;
}

void leaveTheID(Int id)
{
    // ID 0 is refused, since every channel without a stored program would match it.
    if (!D::MtnOBJ || id < 1 || id >= MtnClass::kSlots)
        return;
    const std::string stored = ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name());
    for (Int channel = 0; channel < 16; ++channel) {
        const auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(channel)];
        // Sameness is judged by shown name: if ID 12 now holds "Pad", an unedited channel on 12
        // holding "Organ" drops to 0, while one holding "Pad" stays on 12.
        if (D::CUR_Prg[std::size_t(channel)] != id || !buffer || !buffer->holdsProgram() || buffer->UnsavedEdits ||
            ObjectNames::shownName(buffer->ProgramName()) == stored)
            continue;
        playsNoStoredID(channel);
    }
    MainWindowSeam::programWrittenOver(id);
}

} // namespace WrittenOver
