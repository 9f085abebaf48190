#pragma once
// Edit-buffer dumps: one part of an edit object sent at once to the instrument's edit buffer
// (program common, layer, info page, virtual-parameter table, arpeggiator, layer algorithm, setup
// and master FX, FX chain base, boxes and info block), the edit object brought up to date first
// and, where asked, the same data applied locally as if the instrument had sent it back.
#include "platform/ByteBuffer.h"

#include <cstdint>
#include <string>

namespace Sent_Module {

using Int = int64_t;

// The chain base (20 name bytes, packed image, F7) for chain position `chain`: makes the chain's
// edit object take it, sends it (type 13, part 0, sub = chain), and with `apply` hands it to the
// receive dispatcher as if received. Empty data sends nothing.
void Send_Edit_FXBase(Int chain, const std::string& data, Int mode, bool apply);
// The same for the current chain, leaving the edit object untouched.
void Send_Edit_FXBase_JS(Int chain, const std::string& data, Int mode);
// Box n (packed box image, F7): the edit object takes it as box n, it is sent (part 16 + n),
// and with `apply` handed to the receive dispatcher as if received. Empty data sends nothing.
void Send_Edit_FXChainBox(Int chain, Int box, const std::string& data, Int mode, bool apply);
// The message that writes one part (0 the base, 16 + n box n) of the edit buffer's chain slot.
std::string Edit_FXChain_Message(Int part, Int chain, Int mode, const std::string& data);
// The same, leaving the edit object untouched.
void Send_Edit_FXChainBox_JS(Int chain, Int box, const std::string& data, Int mode);

// Program common of channel's edit program (type 2, slot = channel, part 0); empty data: the
// common image is collected from the edited values and packed.
void Send_Edit_ProgCom(Int channel, const std::string& data, Int mode, bool apply);
// Layer of channel's edit program: data is an unpacked layer image, or empty to collect it from
// the edited values; stored into the edit program (a given image marks it edited), sent packed,
// and the message just sent goes through the dispatcher's echo entry.
void Send_Edit_Layer(Int channel, Int layer, const platform::ByteBuffer& data, Int mode);
// Info page (part 4), virtual-parameter table (part 5), arpeggiator block (part 6, sub 1); an
// empty block sends nothing.
void Send_Edit_Prog_Info(Int channel, const platform::ByteBuffer& block, Int mode, bool flag);
void Send_Edit_Prog_VPS(Int channel, const platform::ByteBuffer& block, Int mode, bool flag);
void Send_Edit_Prog_Arp(Int channel, const platform::ByteBuffer& block, Int mode, bool flag);
// Layer algorithm (type 5, part 1); empty data: the algorithm editor's diagram, encoded by the
// layer. Either way stored as the layer's algorithm data first.
void Send_Edit_Alg(Int channel, Int layer, const std::string& data, Int mode, bool apply);
// FX sections of the edited setup (type 11, part 1) and of the master (type 4, part 1); empty
// data: packed from the edit object.
void Send_Edit_SetupFX(const std::string& data, Int mode, bool apply);
void Send_Edit_MasterFX(const std::string& data, Int mode, bool apply);
// The parameter-info block (part 4) of the chain being edited (ObjectModule::Cur_Chain), which
// keeps it; callers pass that position.
void Send_Edit_FXBase_Info(Int chain, const std::string& data, Int mode, bool flag);

} // namespace Sent_Module
