// Receive runs: a window starts a run with its status label, progress bar and closing timer; each
// reply stores its data and asks for the next part or object; the last reply sets the closing
// timer going. Also the run step for stored algorithms.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "model/MultiClass.h"
#include "midi/ReceiveHooks.h"
#include "platform/Timer.h"

#include <algorithm>

namespace {
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), int(text.size())); }
constexpr FIFOClass::Int kLastObjectId = 8191;
} // namespace

void FIFOClass::StartRec(Int code, Int x, Int y, QLabel* label, QProgressBar* bar, platform::Timer* timer)
{
    stopWatchdog();
    dropHeldParts();
    runRequest_.clear();
    notReceived_.clear();
    RecType = code;
    STAT = label;
    PBAR = bar;
    TMR = timer;
    TIMR_ON = true;
    FON = true;
    const Int id = x * 128 + y;
    // A run started without a label or a progress bar still sends its request: failing on the
    // missing widget would leave the run flagged as started with nothing asked for, and its
    // window waiting for a reply that never comes.
    auto setMaximum = [this](Int max) {
        if (PBAR)
            PBAR->setMaximum(int(max));
    };
    auto setStatus = [this](const std::string& text) {
        if (STAT)
            STAT->setText(latin1(text));
    };
    switch (code) {
    case 8:
        setMaximum(8192);
        Obj_End = kLastObjectId;
        startBankObject(1);
        DumpReq_Module::ASK_SETUP_BASE(1);
        break;
    case 9:
        Obj_End = id;
        startBankObject(id);
        DumpReq_Module::ASK_SETUP_BASE(id);
        break;
    case 10:
        heldSetup_ = std::make_unique<MultiClass>();
        noteHeldEdits(11, 0);
        DumpReq_Module::ASK_SETUP_BASE(0);
        break;
    case 13:
        Obj_End = kLastObjectId;
        setMaximum(Obj_End + 1);
        DumpReq_Module::ASK_FX_CHAIN(1, 0, 0);
        break;
    case 200:
        setMaximum(8192);
        Obj_End = kLastObjectId;
        DumpReq_Module::ASK_ALG(1, 0, 0);
        break;
    case 201:
        algorithmFor = {Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER};
        DumpReq_Module::ASK_ALG(id, 0, 0);
        break;
    case 205:
        ChanX = y;
        holdProgramParts(y);
        DumpReq_Module::ASK_PROGRAM_COMM(0, y);
        break;
    case 206:
        ChanX = x;
        LrNo = y;
        setStatus("Requesting Layer " + std::to_string(y + 1) + "...");
        DumpReq_Module::ASK_PROGRAM_LAYER(0, x, y);
        break;
    case 501:
        DumpReq_Module::ASK_FX_CHAIN(id, 0, 0);
        break;
    case 502:
        heldChain_ = ObjectModule::Cur_Chain;
        noteHeldEdits(13, heldChain_);
        // What the chain held before is no longer known to be the channel's until the whole
        // chain has come.
        if (heldChain_ >= 0 && heldChain_ < Declaration_Module::kFXChainSlots)
            Declaration_Module::MtnChain[std::size_t(heldChain_)]().Origin.readBegun(1);
        DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
        break;
    case 505:
        DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, y, ObjectModule::Cur_Chain);
        break;
    case 2006:
        ChanX = x;
        ZoneNo = y;
        setStatus("Requesting Zone " + std::to_string(y + 1) + "...");
        DumpReq_Module::ASK_SETUP_ZONE(0, y);
        break;
    default:
        return; // 300 and unknown codes request nothing, so nothing is awaited
    }
    requestSent();
}

void FIFOClass::RequestOne(Int code, Int id)
{
    // A single algorithm goes to the current layer of the current channel, taken as it is asked
    // for: the answer may come after another channel or layer was chosen.
    if (code == 201)
        algorithmFor = {Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER};
    requestOne(code, id);
}

void FIFOClass::requestOne(Int code, Int id)
{
    notReceived_.clear(); // what an earlier run was refused is not this one's
    RecType = code;
    FON = true;
    if (code == 8)
        DumpReq_Module::ASK_SETUP_BASE(id);
    else if (code == 201)
        DumpReq_Module::ASK_ALG(id, 0, 0);
    else
        return;
    requestSent();
}

void FIFOClass::RequestStoredAlgorithm(Int id, Int channel, Int layer)
{
    algorithmFor = {channel, layer};
    requestOne(201, id);
}

void FIFOClass::StartRecNil(const std::string&, Int code, Int channel, Int layer)
{
    notReceived_.clear();
    RecType = code;
    FON = true;
    if (code == 206) {
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        requestSent();
    }
}

void FIFOClass::CloseMe(Int, Int, Int)
{
    setClosingTimerGoing();
    RecType = 0;
    FON = true;
}

void FIFOClass::TerminateREC(Int type)
{
    if (type == 2 || type == 5 || type == 11 || type == 13)
        setClosingTimerGoing();
    if (type == 13 && Declaration_Module::FXSelect_Win > 0)
        ReceiveHooks::storedChainsChanged();
}

void FIFOClass::ReceiveROM(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode)
{
    switch (type) {
    case 11:
        // The setup bank runs take their replies: left untaken, a run would stop at its first
        // request and its window would wait for ever.
        if (RecType == 8 || RecType == 9)
            ReceiveROM_Setup(bufferText, id, part, sub);
        break;
    case 5:
        ReceiveROM_Alg(bufferText, id, type, part, sub, mode);
        break;
    case 13:
        if (part == 0)
            ReceiveROM_FXChain(bufferText, id, type, part, sub, mode);
        else if (part >= 16 && part <= 32)
            ReceiveROM_FXChainBox(bufferText, id, type, part, sub, mode);
        break;
    case 12:
        ReceiveROM_FXBox(bufferText, id, type, part, sub, mode);
        break;
    default:
        break;
    }
}

void FIFOClass::ReceiveROM_ProgInfo(const std::string&, Int id, Int, Int, Int, Int)
{
    if (RecType == 3 || RecType == 5) {
        LrNo = 0;
        DumpReq_Module::ASK_PROGRAM_Zuv(id, 0);
        requestSent();
    }
}

void FIFOClass::ReceiveROM_Alg(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode)
{
    if (bufferText.size() != 40) {
        SendAgain(id, type, part, sub, mode, Int(bufferText.size()), 40);
        return;
    }
    const std::string data = bufferText.substr(11);
    if (RecType == 200) {
        if (PBAR)
            PBAR->setValue(int(id));
        const std::string text = Receive_ROM_Alg(id, data, false);
        if (STAT)
            STAT->setText(latin1("Received: " + text));
        if (id < Obj_End) {
            DumpReq_Module::ASK_ALG(id + 1, 0, 0);
            requestSent();
        } else {
            // The highest ID ends the run: no algorithm lies beyond it, and a request past it
            // would be answered by nothing the store can keep, the window waiting for ever.
            TerminateREC(5);
        }
    } else if (RecType == 201) {
        Receive_ROM_Alg(id, data, true);
        FON = false;
        setClosingTimerGoing();
    }
}

void FIFOClass::ReleaseControls(const QLabel* status, const platform::Timer* closingTimer)
{
    if (STAT != status && TMR != closingTimer)
        return;
    dropHeldParts();
    notReceived_.clear();
    RecType = 0;
    TIMR_ON = false;
    FON = false;
    STAT = nullptr;
    PBAR = nullptr;
    TMR = nullptr;
}
