// Acknowledgements and error replies: an acknowledgement runs the pending follow-up or lets the
// transmit spool send its next message; an error reply shows its text where the user looks.
#include "midi/FIFOClass.h"

#include "midi/FXTransferView.h"
#include "midi/Error_Handlers.h"
#include "midi/Mix_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/Opcode_Module.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/ProgramSelection.h"
#include "platform/Notice.h"

#include <QtGlobal>

namespace {
constexpr FIFOClass::Int kProgramType = 2;
constexpr FIFOClass::Int kSetupType = 11;
constexpr FIFOClass::Int kFXChainType = 13;
constexpr FIFOClass::Int kGetChannelType = 51; // the get-channel command's answer
} // namespace

void FIFOClass::MtnERRORMESS(const std::string& bufferText)
{
    if (bufferText.size() < 11)
        return;
    auto at = [&](std::size_t i) -> Int { return Int(uint8_t(bufferText[i])); };
    const Int type = at(4), id = at(5) * 128 + at(6), slot = at(7), part = at(8), sub = at(9), mode = at(10);

    if (mode != 0) {
        // An error reply: the spool's status line while it sends, the run's status line while a
        // run waits, otherwise the notice window, so a refusal of the instrument is never silent
        // and a flood of them makes one window that counts them.
        const std::string text = errorReplyText(bufferText);
        qWarning("instrument error reply: %s", text.c_str());
        // A save-as that waits for its answer says itself what was kept.
        if (PendingWrite::takeRefusal(type, id, mode, text))
            return;
        bool shown = false;
        if (Write_Module::SendSpoolON && Write_Module::SendSpool) {
            Write_Module::SendSpool->MtnERRORMESS(bufferText);
            shown = true;
        }
        if (runActive()) {
            endRunOnError(text);
            shown = shown || bool(STAT);
        }
        if (!Write_Module::SendSpoolON && EXCEPTION_CHECK(bufferText))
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
    // The answer to the get-channel command carries the channel the instrument plays on at the
    // mode position (an acknowledgement: channel 0); when the editor works on another channel,
    // the instrument's becomes the current one.
    if (type == kGetChannelType && mode != Declaration_Module::CUR_CHANNEL)
        ProgramSelection::Select_ProgramChannel(mode);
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
