// Replies about single stored objects outside a run: stored program and setup summaries, the
// current program's display on the main window, and the fixed chains of requests (a stored
// program's info part, then its virtual-parameter part; a stored FX chain's boxes).
#include "midi/FIFOClass.h"

#include "platform/Exceptions.h"

#include "model/ObjectNameTexts.h"
#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/ProgramViews.h"
#include "model/Program_Banks_Module.h"

#include <algorithm>

void FIFOClass::ReceiveROMCur(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int)
{
    // A reply without data (its 11 fields and F7) does nothing. An ID the store has no slot for
    // fails where the store is read.
    if (bufferText.size() == 12)
        return;
    const std::string data = bufferText.size() > 11 ? bufferText.substr(11) : std::string();
    switch (type) {
    case 2:
        if (part == 0) {
            Receive_ROM_Prog_Comm_Cur(id, data);
            if (Declaration_Module::VinfoP_Win == 1)
                DumpReq_Module::ASK_PROGRAM_INFO(id, 0);
        } else if (part == 3) {
            Receive_ROM_LayerSumary(id, data);
        } else if (part == 4 && Declaration_Module::VinfoP_Win == 1) {
            DumpReq_Module::ASK_PROGRAM_VPT(id, 0);
        }
        break;
    case 11:
        if (part == 3)
            Receive_ROM_SetupSumary(id, data);
        break;
    case 13:
        ZoneNo = part - 16;
        if (part == 0) {
            Receive_ROM_FX_Chain_Cur(id, data);
            DumpReq_Module::ASK_FX_CHAINBOX(id, 0, 0, 0);
        } else if (part >= 16 && part <= 32) {
            Receive_ROM_FX_ChainBox_Cur(id, ZoneNo, data);
            // The count of the chain the store holds under this ID, not the reply's. A chain the
            // store holds no image of, or one whose image ends before its count (a damaged file),
            // has no count to read: it has no box to ask for, as in a run.
            auto& stored = Declaration_Module::MtnOBJ().FXXChain[id];
            Int n = 0;
            if (stored.OK()) {
                try {
                    n = stored.FUN_Box_Count();
                } catch (const platform::OutOfBoundsException&) {
                }
            }
            if (ZoneNo < n - 1)
                DumpReq_Module::ASK_FX_CHAINBOX(id, 0, ZoneNo + 1, 0);
        }
        break;
    default:
        break;
    }
}

void FIFOClass::Receive_ROM_Prog_Comm_Cur(Int id, const std::string&)
{
    ReceiveHooks::programListChanged();
    const Int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel >= Int(Declaration_Module::CUR_Prg.size()))
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    if (id != Declaration_Module::CUR_Prg[std::size_t(channel)])
        return;
    const ObjProgramClass& p = Declaration_Module::MtnOBJ().Program[id];
    ProgramViews* views = ProgramViews::current();
    std::vector<std::string> captions(4);
    captions[0] = std::to_string(id) + "   " + p.Name();
    const Int m = p.CatM(), s = p.CatS();
    captions[1] = Program_Banks_Module::categoryMain(m);
    captions[2] = Program_Banks_Module::categorySub(m, s);
    std::string channelLine = captions[0];
    if (p.Zuvon()) {
        captions[3] = "-Zuv-";
        channelLine += "     -Zuv-";
    } else {
        captions[3] = "Layers: " + std::to_string(p.FUN_Layer_Count());
    }
    ReceiveHooks::currentProgram(captions, m, s);
    if (Declaration_Module::ProgProp_Win > 0)
        ReceiveHooks::programProperties(id);
    if (views)
        views->channelButtonCaption(channel, ObjectNames::channelButtonCaption(channel, channelLine));
}

void FIFOClass::Receive_ROM_FX_Chain_Cur(Int, const std::string&) {}
void FIFOClass::Receive_ROM_FX_ChainBox_Cur(Int, Int, const std::string&) {}
