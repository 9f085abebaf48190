// The parameter-message encoder and its address cache.
#include "midi/NRPN_Module.h"

#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"

#include <QtGlobal>

namespace NRPN_Module {

Int NRPN_0 = 0, NRPN_1 = 0, NRPN_2 = 0, NRPN_3 = 0, NRPN_4 = 0;

namespace {
bool isDataByte(Int v) { return v >= 0 && v <= 127; }

// What a parameter message edits of the instrument's edit objects whose requests are judged by
// the edits sent since (DumpReq_Module): the edit multi's base (class 4), FX section (6) and
// zones (5, the zone in address 1: its settings and arpeggiator), and the FX chains being edited
// (7 the program's, 8 a layer's), and a layer's algorithm (class 11, the layer in address 1: the
// algorithm editor's steps 1, 3, 5 and output mode 4; entering 6, storing 7 and leaving 8 change
// nothing of it). A zone's sequencer is told by its sender (CCS_Messages).
constexpr Int kAlgorithmClass = 11;
bool changesAlgorithm(Int parameter) { return parameter == 1 || parameter == 3 || parameter == 4 || parameter == 5; }

// The messages that edit what a channel's program holds: its common part, arpeggiator, pads,
// sequencer and info page (1), layers (2), organ (3), FM (22), its FX chains (7, 8) and a layer's
// algorithm (11).
bool editsProgram(Int msgClass, Int parameter)
{
    return (msgClass >= 1 && msgClass <= 3) || msgClass == kFMClass || msgClass == 7 || msgClass == 8 ||
           (msgClass == kAlgorithmClass && changesAlgorithm(parameter));
}
bool heldForQuestion(Int channel, Int msgClass, Int parameter)
{
    return editsProgram(msgClass, parameter) && InstrumentPresence::questionComing(std::size_t(channel));
}
// Sent as a plain parameter message, what classes 1-3 and 22 set is in the buffer's whole send
// (the parts it leaves out go through the part sender, which holds them itself).
bool carriedByTheDump(Int msgClass) { return (msgClass >= 1 && msgClass <= 3) || msgClass == kFMClass; }

void noteEditObject(Int channel, Int msgClass, Int address1, Int parameter)
{
    if (msgClass == kAlgorithmClass) {
        if (changesAlgorithm(parameter))
            DumpReq_Module::algorithmEditSent(channel, address1);
        return;
    }
    if (msgClass == 4 && channel == 0) {
        DumpReq_Module::setupEditSent(0);
    } else if (msgClass == 6 && channel == 0) {
        DumpReq_Module::setupEditSent(1);
    } else if (msgClass == 5 && channel == 0) {
        DumpReq_Module::setupEditSent(2, address1);
    } else if (msgClass == 7 || msgClass == 8) {
        DumpReq_Module::chainEditSent();
    }
}
} // namespace

Halves Split(Int value, Int offset)
{
    Int w = value + offset;
    // Truncation toward zero, remainder with the sign of w, as the instrument expects.
    return {w / 128, w % 128};
}

bool Send_NRPN(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int msb, Int lsb)
{
    if (channel < 0 || channel > 15 || !isDataByte(msgClass) || !isDataByte(address1) || !isDataByte(address2) ||
        !isDataByte(address3) || !isDataByte(parameter) || !isDataByte(msb) || !isDataByte(lsb)) {
        qWarning("parameter message refused: channel %lld class %lld address %lld/%lld/%lld parameter %lld value "
                 "%lld/%lld is not MIDI data",
                 (long long)channel, (long long)msgClass, (long long)address1, (long long)address2,
                 (long long)address3, (long long)parameter, (long long)msb, (long long)lsb);
        return false;
    }
    // While the question over the channel's edits is coming, the instrument plays another program
    // there: an edit of the program is the editor's only, and the answer decides what becomes of
    // it. The buffer's whole send carries its common part, layers and organ; the rest goes after it.
    if (heldForQuestion(channel, msgClass, parameter)) {
        if (!carriedByTheDump(msgClass))
            InstrumentPresence::holdForQuestion(std::size_t(channel), [=] {
                Send_NRPN(channel, msgClass, address1, address2, address3, parameter, msb, lsb);
            });
        return true;
    }
    const Int status = 0xB0 + channel;
    if (msgClass != NRPN_1 || channel != NRPN_0) {
        MIDI_Module::Send_CC(status, 110, msgClass);
        MIDI_Module::Send_CC(status, 111, address1);
        MIDI_Module::Send_CC(status, 112, address2);
        MIDI_Module::Send_CC(status, 113, address3);
    } else if (address1 != NRPN_2) {
        MIDI_Module::Send_CC(status, 111, address1);
        MIDI_Module::Send_CC(status, 112, address2);
        MIDI_Module::Send_CC(status, 113, address3);
    } else {
        if (address2 != NRPN_3)
            MIDI_Module::Send_CC(status, 112, address2);
        if (address3 != NRPN_4)
            MIDI_Module::Send_CC(status, 113, address3);
    }
    MIDI_Module::Send_CC(status, 114, parameter);
    MIDI_Module::Send_CC(status, 118, msb);
    MIDI_Module::Send_CC(status, 119, lsb);
    // Written only once the whole message is out: a failure above keeps the older address.
    NRPN_0 = channel;
    NRPN_1 = msgClass;
    NRPN_2 = address1;
    NRPN_3 = address2;
    NRPN_4 = address3;
    if (isGlobalSetting(channel, msgClass, address1))
        settingSent(msgClass, address2, address3, parameter, msb, lsb);
    else if (msgClass >= 1 && msgClass <= 3)
        InstrumentPresence::programMessageSent(channel, msgClass, address1, address2, address3, parameter, msb, lsb);
    else if (channel == 0 && msgClass >= 4 && msgClass <= 6)
        InstrumentPresence::multiMessageSent(msgClass, address1, address2, address3, parameter, msb, lsb);
    noteEditObject(channel, msgClass, address1, parameter);
    return true;
}

void settingSent(Int msgClass, Int address2, Int address3, Int parameter, Int msb, Int lsb)
{
    InstrumentPresence::settingMessageSent(msgClass, address2, address3, parameter, msb, lsb);
    DumpReq_Module::masterEditSent();
}

bool isGlobalSetting(Int channel, Int msgClass, Int address1)
{
    return channel == 0 && address1 == 0 && (msgClass == kGlobalCommonClass || msgClass == kGlobalFXClass);
}

bool Send_NRPN_Any(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value)
{
    if (value < -8192 || value > 8191) {
        qWarning("parameter message refused: value %lld is outside -8192..8191", (long long)value);
        return false;
    }
    Halves h = Split(value);
    return Send_NRPN(channel, msgClass, address1, address2, address3, parameter, h.msb, h.lsb);
}

namespace {

using Keeper = void (*)(int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t);

// Sends and hands the message to the keeper that sends it again.
bool sendKept(Keeper keep, Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter,
              Int msb, Int lsb)
{
    // Held while the channel's question is coming, and then sent and kept as now.
    if (channel >= 0 && channel <= 15 && heldForQuestion(channel, msgClass, parameter)) {
        InstrumentPresence::holdForQuestion(std::size_t(channel), [=] {
            sendKept(keep, channel, msgClass, address1, address2, address3, parameter, msb, lsb);
        });
        return true;
    }
    const bool sent = Send_NRPN(channel, msgClass, address1, address2, address3, parameter, msb, lsb);
    // A message refused for its bytes is never one to send again; one the output lost is.
    if (channel >= 0 && channel <= 15 && isDataByte(msgClass) && isDataByte(address1) && isDataByte(address2) &&
        isDataByte(address3) && isDataByte(parameter) && isDataByte(msb) && isDataByte(lsb))
        keep(channel, msgClass, address1, address2, address3, parameter, msb, lsb);
    return sent;
}

bool sendKeptAny(Keeper keep, Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter,
                 Int value)
{
    if (value < -8192 || value > 8191)
        return Send_NRPN_Any(channel, msgClass, address1, address2, address3, parameter, value);
    const Halves h = Split(value);
    return sendKept(keep, channel, msgClass, address1, address2, address3, parameter, h.msb, h.lsb);
}

} // namespace

bool Send_NRPN_Part(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int msb,
                    Int lsb)
{
    return sendKept(&InstrumentPresence::partMessageSent, channel, msgClass, address1, address2, address3, parameter,
                    msb, lsb);
}

bool Send_NRPN_PartAny(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value)
{
    return sendKeptAny(&InstrumentPresence::partMessageSent, channel, msgClass, address1, address2, address3, parameter,
                       value);
}

bool Send_NRPN_ChainAny(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value)
{
    return sendKeptAny(&InstrumentPresence::chainMessageSent, channel, msgClass, address1, address2, address3,
                       parameter, value);
}

void Reset_NRPNs() { NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = -1; }

void Clear_Cached_Class() { NRPN_1 = 0; }

void Send_NRPN_Arp(Int channel, Int msgClass, Int address1, Int address2, Int address3, Int parameter, Int value)
{
    // A program's arpeggiator (class 1) lives outside the whole program's dump; a zone's (class 5)
    // is in the multi's.
    if (msgClass == 1)
        Send_NRPN_PartAny(channel, msgClass, address1, address2, address3, parameter, value);
    else
        Send_NRPN_Any(channel, msgClass, address1, address2, address3, parameter, value);
}

} // namespace NRPN_Module
