// The FX-chain edit object written whole into the instrument's edit buffer of one chain slot.
#include "model/FXChainClass.h"

#include "midi/InstrumentPresence.h"
#include "midi/SpoolClass.h"
#include "midi/Sent_Module.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"

#include <memory>

namespace {
constexpr FXChainClass::Int kAcknowledged = 1;
constexpr int64_t kBoxItem = 12, kBaseItem = 13;
} // namespace

void FXChainClass::Send_FX_Edit(Int chain)
{
    if (Chain.size() < 20 || chain < 0 || chain > 127)
        return;
    // The chains being edited are the current channel's: while the question over its unsaved edits
    // is coming the instrument plays another program there, and the chain goes only if the edits
    // are kept, as it was sent. The chain goes as a copy: the object sent may be gone by the answer
    // (a chain loaded from a file is the loader's own) or hold a later edit, which is held itself.
    if (InstrumentPresence::heldForQuestion(Declaration_Module::CUR_CHANNEL,
                                            [copy = *this, chain]() mutable { copy.Send_FX_Edit(chain); }))
        return;
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    const std::string name = ChainName();
    for (int i = 0; i < boxesHeld(); ++i) {
        if (ChainBox[std::size_t(i)].empty())
            continue;
        Write_Module::SendSpool->Add(Sent_Module::Edit_FXChain_Message(16 + i, chain, kAcknowledged, ChainBox[std::size_t(i)]),
                                     name + " FX Box " + std::to_string(i + 1), kBoxItem);
    }
    Write_Module::SendSpool->Add(Sent_Module::Edit_FXChain_Message(0, chain, kAcknowledged, Chain), name + " FX Base",
                                 kBaseItem);
    Write_Module::SendSpool->MarkObject({"the FX chain being edited", 0, name});
    Write_Module::SendSpool->Start(1);
}
