#include "midi/Sent_Module.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "model/Program_Banks_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"

#include <functional>

namespace Sent_Module {

namespace {

constexpr int kFXChain = 13;

// While the question over the channel's unsaved edits is coming (InstrumentPresence::
// questionComing) the instrument's channel plays another program: a part of the channel's program
// sent whole waits for the answer, and goes as it would have (`again`) only if the edits are kept.
// The FX chains being edited are the current channel's.
bool heldForQuestion(Int channel, std::function<void()> again)
{
    return InstrumentPresence::heldForQuestion(channel, std::move(again));
}
bool chainHeldForQuestion(std::function<void()> again)
{
    return heldForQuestion(Declaration_Module::CUR_CHANNEL, std::move(again));
}

FXChainClass& chainObject(Int chain)
{
    if (chain < 0 || chain >= Declaration_Module::kFXChainSlots)
        throw platform::OutOfBoundsException("FX chain position " + std::to_string(chain));
    return Declaration_Module::MtnChain[static_cast<std::size_t>(chain)]();
}

void send(Int part, Int sub, Int mode, const std::string& data)
{
    std::string m = MIDI_Module::SYSEX_HEADER();
    m += platform::bytesToString({kFXChain, 0, 0, 0, static_cast<int>(part), static_cast<int>(sub & 0x7F),
                                  static_cast<int>(mode & 0x7F)});
    m += data;
    // A part of the chain being edited changes on the instrument: a reply of the chain asked for
    // before holds it as it was.
    if (MIDI_Module::Send_sysex(m))
        DumpReq_Module::chainEditSent();
}

// The message just sent, applied to the editor as the instrument's echo would be. It goes in
// as the editor's own message: the instrument said nothing, so it neither counts as heard from
// it nor asks for anything more.
void applyAsReceived(Int part, Int sub, Int mode, const std::string& data)
{
    if (!Mtn_MIDI_Declarations_Module::FIFO)
        return;
    std::string m = MIDI_Module::SYSEX_HEADER();
    m += platform::bytesToString({kFXChain, 0, 0, 0, static_cast<int>(part), static_cast<int>(sub & 0x7F),
                                  static_cast<int>(mode & 0x7F)});
    m += data;
    Mtn_MIDI_Declarations_Module::FIFO->Receive_OFF(m);
}

} // namespace

std::string Edit_FXChain_Message(Int part, Int chain, Int mode, const std::string& data)
{
    std::string m = MIDI_Module::SYSEX_HEADER();
    m += platform::bytesToString({kFXChain, 0, 0, 0, static_cast<int>(part), static_cast<int>(chain & 0x7F),
                                  static_cast<int>(mode & 0x7F)});
    return m + data;
}

void Send_Edit_FXBase(Int chain, const std::string& data, Int mode, bool apply)
{
    if (chainHeldForQuestion([=] { Send_Edit_FXBase(chain, data, mode, apply); }))
        return;
    if (data.empty())
        return;
    ObjectModule::Cur_Chain = chain;
    chainObject(chain).SetChain(data, chain);
    send(0, ObjectModule::Cur_Chain, mode, data);
    if (apply)
        applyAsReceived(0, chain, mode, data);
}

void Send_Edit_FXBase_JS(Int chain, const std::string& data, Int mode)
{
    if (chainHeldForQuestion([=] { Send_Edit_FXBase_JS(chain, data, mode); }))
        return;
    (void)chain; // the base goes to the chain being edited
    if (data.empty())
        return;
    send(0, ObjectModule::Cur_Chain, mode, data);
}

void Send_Edit_FXChainBox(Int chain, Int box, const std::string& data, Int mode, bool apply)
{
    if (chainHeldForQuestion([=] { Send_Edit_FXChainBox(chain, box, data, mode, apply); }))
        return;
    if (data.empty())
        return;
    ObjectModule::Cur_Chain = chain;
    // The chain holds boxes 0-15: another box fails as the chain would store it.
    if (box < 0 || box >= FXChainClass::kBoxes)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box));
    chainObject(chain).SetChainBox(data, box);
    send(16 + box, chain, mode, data);
    if (apply)
        applyAsReceived(16 + box, chain, mode, data);
}

void Send_Edit_FXChainBox_JS(Int chain, Int box, const std::string& data, Int mode)
{
    if (chainHeldForQuestion([=] { Send_Edit_FXChainBox_JS(chain, box, data, mode); }))
        return;
    if (data.empty())
        return;
    // Nothing stores the box: any box whose part (16 + box) is a data byte goes out as given; a
    // part of 128 or more would break the message. A box below 0 would address another part of
    // the chain (its base at part 0, its parameter information at 4) and overwrite it on the
    // instrument with a box's data.
    if (box < 0 || 16 + box > 127)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box));
    ObjectModule::Cur_Chain = chain;
    send(16 + box, chain, mode, data);
}

namespace {
constexpr int kProgram = 2, kMaster = 4, kAlgorithm = 5, kSetup = 11;

MtnProgClass& editProgram(Int channel)
{
    if (channel < 0 || channel > 15 || channel >= Int(Program_Banks_Module::MtnEDIT.size()))
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
}

FIFOClass* dispatcher() { return Mtn_MIDI_Declarations_Module::FIFO.get(); }
} // namespace

void Send_Edit_ProgCom(Int channel, const std::string& data, Int mode, bool apply)
{
    if (heldForQuestion(channel, [=] { Send_Edit_ProgCom(channel, data, mode, apply); }))
        return;
    std::string block = data;
    if (block.empty()) {
        MtnProgClass& program = editProgram(channel);
        program.CollectCommon();
        block = program.PackCommon();
    }
    Model_Module::Dump_Send(0, kProgram, channel, 0, 0, block, mode);
    if (apply && dispatcher())
        dispatcher()->Receive_Edit_Prog_Comm(channel, block);
}

void Send_Edit_Layer(Int channel, Int layer, const platform::ByteBuffer& data, Int mode)
{
    if (heldForQuestion(channel, [=] { Send_Edit_Layer(channel, layer, data, mode); }))
        return;
    MtnProgClass& program = editProgram(channel);
    if (layer < 0 || layer >= Int(program.LAY_X.size()))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    std::string packed;
    if (!data.empty()) {
        program.Set_Layer(layer, data);
        // A layer image put into the program (pasted, initialised, loaded from a file) is an edit
        // of it, as an edit of any of its values.
        program.NoteEdit();
        program.Set_Summary(channel, layer);
        packed = MIDI_codec_Module::Data_Pack(data).toString();
    } else {
        const platform::ByteBuffer image = program.LAY_X[static_cast<std::size_t>(layer)].Collect_Layer(layer);
        program.Set_Layer(layer, image);
        program.Set_Summary(channel, layer);
        packed = program.PackLayer(layer);
    }
    // A layer without data is not sent: its dump would go out without its closing F7.
    if (packed.empty())
        return;
    Model_Module::Dump_Send(0, kProgram, channel, 1, layer, packed, mode);
    if (dispatcher())
        dispatcher()->Receive_OFF(MIDI_Module::SysexSend);
}

namespace {
void sendBlock(Int channel, Int part, Int sub, const platform::ByteBuffer& block, Int mode)
{
    if (heldForQuestion(channel, [=] { sendBlock(channel, part, sub, block, mode); }))
        return;
    if (block.empty())
        return;
    Model_Module::Dump_Send(0, kProgram, channel, part, sub, block.toString(), mode);
}
} // namespace

void Send_Edit_Prog_Info(Int channel, const platform::ByteBuffer& block, Int mode, bool)
{
    sendBlock(channel, 4, 0, block, mode);
}
void Send_Edit_Prog_VPS(Int channel, const platform::ByteBuffer& block, Int mode, bool)
{
    sendBlock(channel, 5, 0, block, mode);
}
void Send_Edit_Prog_Arp(Int channel, const platform::ByteBuffer& block, Int mode, bool)
{
    sendBlock(channel, 6, 1, block, mode);
}

void Send_Edit_Alg(Int channel, Int layer, const std::string& data, Int mode, bool apply)
{
    if (heldForQuestion(channel, [=] { Send_Edit_Alg(channel, layer, data, mode, apply); }))
        return;
    MtnProgClass& program = editProgram(channel);
    if (layer < 0 || layer >= Int(program.LAY_X.size()))
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    const std::string algorithm = data.empty() ? program.LAY_X[static_cast<std::size_t>(layer)].MakeAlg() : data;
    program.SetAlgData(layer, algorithm);
    const std::string stored = program.Alg_Data[static_cast<std::size_t>(layer)];
    if (Model_Module::Dump_Send(0, kAlgorithm, channel, 1, layer, stored, mode))
        DumpReq_Module::algorithmEditSent(channel, layer);
    if (apply && dispatcher())
        dispatcher()->Receive_Edit_Alg(channel, layer, stored);
}

void Send_Edit_SetupFX(const std::string& data, Int mode, bool apply)
{
    const std::string block = data.empty() ? Program_Banks_Module::MtnSET().PackFX() : data;
    Model_Module::Dump_Send(0, kSetup, 0, 1, 0, block, mode);
    DumpReq_Module::setupEditSent(1);
    if (apply && dispatcher())
        dispatcher()->Receive_Edit_Setup_FX(block);
}

void Send_Edit_MasterFX(const std::string& data, Int mode, bool apply)
{
    const std::string block = data.empty() ? Declaration_Module::MtnMASTER().PackFX() : data;
    Model_Module::Dump_Send(0, kMaster, 0, 1, 0, block, mode);
    if (apply && dispatcher())
        dispatcher()->Receive_Edit_Master_FX(block);
}

void Send_Edit_FXBase_Info(Int chain, const std::string& data, Int mode, bool)
{
    if (chainHeldForQuestion([=] { Send_Edit_FXBase_Info(chain, data, mode, false); }))
        return;
    (void)chain; // the block goes to the chain being edited, as the base without store does
    if (data.empty())
        return;
    chainObject(ObjectModule::Cur_Chain).Set_FVP(data);
    send(4, ObjectModule::Cur_Chain, mode, data);
}

} // namespace Sent_Module
