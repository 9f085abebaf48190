#pragma once
// Remote commands: short messages that make the instrument change its own state (select a
// program, a setup or a channel, switch its mode, drive FX-chain and algorithm editing), and the
// deletion of stored objects on the instrument.
//
// A deleted object leaves the editor's store only when the instrument confirms the delete; a
// refusal, or no answer within ClockWin's DeleteWatch (3 s, on the run watchdog), leaves the
// store as it was.
#include "midi/RunWatchdog.h"

#include <cstdint>
#include <functional>

namespace Master_Module {

using Int = int64_t;

// Makes program `id` current on the channel (0-15) of the instrument and, with bringStored, brings
// the store's copy of it into the channel's edit buffer, so the editor holds what now plays (a
// program the store does not hold leaves the edit buffer as it was). A stored copy no edit buffer
// takes (it names more layers than a program holds) is said once, and the channel's own program
// is read from the instrument instead (readPlayedProgram).
void COM_ChangeProgram(Int channel, Int id, bool bringStored = false);
// Only the change-program command: the instrument's channel (0-15) plays program `id` (its stored
// copy in the channel's edit buffer); nothing of the editor changes.
void COM_PlayProgram(Int channel, Int id);
// The channel's (0-15) edit buffer takes the program the instrument now plays there under `id`:
// the store's copy where it holds one (its summary asked for), the instrument's own where it
// holds none (read whole: its layers and blocks with its common part), so every window shows what
// sounds and not the program the channel played before.
void takePlayedProgram(Int channel, Int id);
// The channel's (0-15) edit buffer takes the program the instrument plays there, read whole from
// the instrument; off line its content is not known until the read comes at the return, and the
// channel is named as its buffer holds it. False when nothing was asked (off line).
bool readPlayedProgram(Int channel);
// Makes multi `id` current on the instrument and, with bringStored, brings the store's copy of it
// into the edit multi (after a save-as the edit multi already is that multi: nothing is brought).
void COM_ChangeSetup(Int id, bool bringStored = true);
void COM_ChangeChannel(Int channel);
void COM_GetChannel();
void COM_FXBOXenter(Int chain);
void COM_FXBOXleave(Int chain);
void COM_FXBOXInsert(Int chain, Int box);
void COM_FXBOXdelete(Int chain, Int box);
void COM_FXBOXbypass(Int chain, Int box);
void COM_FXBOXunbypass(Int chain, Int box);
void COM_FXBOXChange(Int chain, Int box, Int presetId);

void COM_ALGEnter(Int channel, Int layer);
void COM_ALGLeave(Int channel, Int layer);
void COM_ALGSave(Int channel, Int layer, Int id);
void AL_Out_Mode(Int channel, Int layer, Int state);
void AL_Input_no(Int channel, Int layer, Int stage, Int state);
void AL_Output_no(Int channel, Int layer, Int stage, Int state);
void AL_Connect_no(Int channel, Int layer, Int connection, Int step);
void COM_Mode(Int mode);
void COM_Mode_Blm(Int mode);

// Deletes stored object ID by dump type byte, without asking (dump protocol, mode 18).
void COM_Delete(Int kind, Int id);
// Deletes stored object ID by object-transfer type code after the user has confirmed.
void COM_Delete_OBJ(Int kind, Int id);
// Run before the delete question: the main window installs it so that its next activation (when
// the question closes) sends no editor-mode command.
void setBeforeDeleteQuestion(std::function<void()> hook);
// The instrument confirmed the delete of (dump type byte, ID): the editor's slot is emptied.
void DeleteConfirmed(Int kind, Int id);
// The delete's answer did not come in time: nothing is deleted (the run watchdog tells how the
// instrument left it).
void DeleteTimedOut(RunWatchdog::Left left = RunWatchdog::Left::Silent);
// The object-transfer type code of a dump type byte (0 for none).
Int TransferTypeOf(Int dumpType);

} // namespace Master_Module
