// Acknowledgements and error replies: an acknowledgement runs the pending follow-up or lets the
// transmit spool send its next message; an error reply shows its text where the user looks. The
// get-channel answer, in their layout, is neither.
#include "midi/FIFOClass.h"

#include "midi/DumpReq_Module.h"
#include "midi/FXTransferView.h"
#include "midi/DumpReq_Module.h"
#include "midi/Error_Handlers.h"
#include "midi/Mix_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/Opcode_Module.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/ProgramSelection.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QtGlobal>

namespace {
constexpr FIFOClass::Int kProgramType = 2;
constexpr FIFOClass::Int kSetupType = 11;
constexpr FIFOClass::Int kFXChainType = 13;
constexpr FIFOClass::Int kGetChannelType = 51; // the get-channel command's answer

// The editor in program mode works on the channel the instrument plays on: where that is another
// channel, it becomes the current one as a press on its channel button makes it (the channel's
// program asked for). In multi mode the current channel is the zone shown, which the answer does
// not name. A value outside 0-15 names no channel and changes nothing.
void takeInstrumentChannel(FIFOClass::Int channel)
{
    if (channel < 0 || channel > 15) {
        qWarning("instrument channel answer refused: %lld", static_cast<long long>(channel));
        return;
    }
    if (Win_Manage_Module::Mtn_Mode != 0 || channel == Declaration_Module::CUR_CHANNEL)
        return;
    ProgramSelection::Select_ProgramChannel(channel);
}

} // namespace

void FIFOClass::MtnERRORMESS(const std::string& bufferText)
{
    // Every field up to the mode byte is read: a text that ends before it fails (out of bounds).
    if (bufferText.size() < 11)
        throw platform::OutOfBoundsException("the reply ends at byte " + std::to_string(bufferText.size()) +
                                             ", before its mode byte");
    auto at = [&](std::size_t i) -> Int { return Int(uint8_t(bufferText[i])); };
    const Int type = at(4), id = at(5) * 128 + at(6), slot = at(7), part = at(8), sub = at(9), mode = at(10);

    // The answer to the get-channel question program mode asks carries the channel the
    // instrument plays on (0-15) where other replies carry their mode: channel 0 is no
    // acknowledgement and channels 1 to 15 are no error reply. It answers a question, so no
    // follow-up, spool or window that waits for an acknowledgement takes it.
    if (type == kGetChannelType) {
        takeInstrumentChannel(mode);
        return;
    }

    if (mode != 0) {
        // An error reply: the spool's status line while it sends, the run's status line while a
        // run waits, otherwise the notice window, so a refusal of the instrument is never silent
        // and a flood of them makes one window that counts them.
        const std::string text = errorReplyText(bufferText);
        qWarning("instrument error reply: %s", text.c_str());
        DumpReq_Module::answeredWithoutPart(type, id, slot, part, sub);
        // A save-as that waits for its answer says itself what was kept.
        if (PendingWrite::takeRefusal(type, id, mode, text))
            return;
        bool shown = false;
        // The spool may stop on it (a refusal of the message it sent): whether it was sending
        // is taken first.
        const bool spooling = Write_Module::SendSpoolON && Write_Module::SendSpool;
        bool spoolsOwn = false;
        if (spooling) {
            spoolsOwn = Write_Module::SendSpool->MtnERRORMESS(bufferText);
            shown = true;
        }
        // A refusal of the spool's own message is its answer, not the receive run's; so is any
        // refusal of what the run did not ask for last: the run goes on, and the refusal is said.
        // A refusal of the run's own request names what was refused; a bank run goes on past it.
        if (runActive() && !spoolsOwn && refusesRunRequest(bufferText)) {
            goOnPastRefused(DumpReq_Module::requestedName(id, type, slot), text, id);
            shown = shown || bool(STAT);
        }
        if (!spooling && EXCEPTION_CHECK(bufferText))
            shown = true;
        if (!shown)
            platform::notice(text);
        // A refusal of a part of the FX chain being worked on ends the FX transfer at once, as
        // said: a refused paste reads the chain back (the editor's copy already holds the pasted
        // box), any other transfer closes its window. Waiting out the give-up time would say
        // that nothing answered and take the editor off line.
        if (type == kFXChainType)
            if (FXTransferView* w = FXTransferView::current()) {
                const Int code = w->FlagX();
                if (code == FXTransferView::kPasteBoxSent || code == FXTransferView::kPasteBaseSent)
                    w->ReceiveFX(FXTransferView::kReceiveChain, 0, 0);
                else
                    w->Close();
            }
        // A refusal of the setup (its base, FX part or a zone) is the setup transfer's answer:
        // its window stops waiting for the instrument and stays until the user closes it;
        // nothing is copied.
        if (type == kSetupType && NewMLTModule::RecMLT_ON)
            ReceiveHooks::setupTransferError();
        // The channel mixer's chain hears that the instrument refused the channel it asked for.
        if (type == kProgramType && id == 0 && part == 0)
            Mix_Module::commonPartRefused(slot, mode);
        ReceiveHooks::refusal(bufferText);
        return;
    }

    if (PendingWrite::takeAcknowledgement(type, id))
        return;
    if (Opcode_Module::ACK_OPCODE > 0) {
        Opcode_Module::ACK_ACTION(id, type, slot, part, sub, 0);
        return;
    }
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Send();
    ReceiveHooks::acknowledgement(bufferText);
    // An FX box move, paste or info send waits for this acknowledgement.
    if (FXTransferView* w = FXTransferView::current()) {
        const platform::ByteBuffer reply = platform::ByteBuffer::fromString(bufferText);
        switch (w->FlagX()) {
        case FXTransferView::kModInfoSent:
            w->Action();
            return;
        case FXTransferView::kMoveBoxes:
            Error_Handlers::Handle_Err_ExchangeFX(reply);
            return;
        case FXTransferView::kPasteBoxSent:
            Error_Handlers::Handle_Err_Paste_BaseFX(reply);
            return;
        case FXTransferView::kPasteBaseSent:
            Error_Handlers::Handle_Err_BoxPasted_FX(reply);
            return;
        default:
            break;
        }
    }
    if (NewMLTModule::RecMLT_ON)
        NewMLTModule::Handle_Err_Multi(platform::ByteBuffer::fromString(bufferText));
}
