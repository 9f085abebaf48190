#include "editors/layer/Copy_Module.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Program_Banks_Module.h"
#include "model/FX_menu_Module.h"
#include "model/FXPresetNames.h"
#include "editors/dialogs/WaitWin.h"
#include "editors/fx/RecFX.h"
#include "editors/setup/RecMLT.h"
#include "midi/InstrumentPresence.h"
#include "tables/Mtn_File_Module.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/M_REC_SM.h"
#include "midi/NRPN_Module.h"
#include "midi/FXTransferView.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "model/ObjFXChainClass.h"
#include "model/LayerIntClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"


namespace Copy_Module {

std::array<std::string, 1001> Copy_Program;
Int Copy_Program_count = 0;
std::array<std::string, 1001> Copy_Setup;
Int Copy_Setup_count = 0;
std::string Copy_Layer;
std::string Duplicate_Layer;
std::string Copy_Zone;
std::string Copy_ProgCom;
std::string Copy_Alg;

namespace D = Declaration_Module;

namespace {

constexpr Int kAddLayer = 2;
constexpr Int kDuplicateLayer = 3;
constexpr Int kDeleteLayer = 4;
constexpr Int kLayerCommand = 1;
constexpr Int kMaxLayers = 32;

std::string blankName(std::string name)
{
    MacModule::NameStr(name, 20);
    return name;
}

// A channel past 15 raises: the command's status byte B0 + channel would become another kind of
// message (C0 is a program change).
MtnProgClass& editProgram(Int channel)
{
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("MIDI channel " + std::to_string(channel));
    return Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(channel)]();
}

template <std::size_t N>
bool storeAt(std::array<std::string, N>& list, Int& count, bool reset, const std::function<std::string()>& entry)
{
    // A reset empties the list before the entry is made: a source that cannot be read then
    // leaves no current entry.
    if (reset)
        count = 0;
    const Int at = count;
    if (at < 0 || at >= Int(N))
        return false;
    list[std::size_t(at)] = entry();
    count = at + 1;
    return true;
}

Waiter& waiterHook()
{
    static Waiter hook;
    return hook;
}

ProgramReceiver& receiverHook()
{
    static ProgramReceiver hook;
    return hook;
}

bool receiveInWindow(Int channel) { return M_REC_SM::instance().ShowMeModal("LayerCommand", 205, channel, 0, 0); }

// Sends one layer command and waits for the instrument to carry it out. The layer the instrument
// adds, duplicates or deletes is an edit of the channel's program, as a layer pasted or
// initialised is: the buffer is marked edited before anything comes back, so the program that
// comes back (in the receive after the wait, or in a window's later request) is the edit, a
// program chosen next or a quit asks first, and a stored program's reply no longer names it.
void layerCommand(Int channel, Int action, Int x, Int y, const std::string& waitText, int periodMs)
{
    NRPN_Module::Send_TSA(channel, kLayerCommand, 0, action, x, y, 0);
    editProgram(channel).NoteEdit();
    ShowWait(waitText, periodMs);
}

} // namespace

std::string NamedEntry(const std::string& name, const std::string& data)
{
    std::string field = name;
    MacModule::NameStrN(field, 20);
    return field + Mtn_File_Module::Format_DATA(data);
}

std::string Format_Program_Fun(Int channel, Int id)
{
    if (id == 0) {
        MtnProgClass& p = editProgram(channel);
        return blankName(p.ProgramName()) + char(uint8_t(p.ProgramCatM)) + p.Format_PRG(0);
    }
    const ObjProgramClass& p = D::MtnOBJ->Program[id];
    return blankName(p.Name()) + char(uint8_t(p.CatM())) + p.Format_PRG(id);
}

std::string Format_Setup_Fun(Int id)
{
    if (id == 0) {
        MultiClass& m = Program_Banks_Module::MtnSET();
        return blankName(m.getName()) + m.Format_STP(0);
    }
    const ObjMultiClass& m = D::MtnOBJ->Multi[id];
    return blankName(m.Name()) + m.Format_STP(id);
}

bool Copy_Program_Fun(Int channel, Int id, bool reset)
{
    return storeAt(Copy_Program, Copy_Program_count, reset, [&] { return Format_Program_Fun(channel, id); });
}

bool Copy_Setup_Fun(Int id, bool reset)
{
    return storeAt(Copy_Setup, Copy_Setup_count, reset, [&] { return Format_Setup_Fun(id); });
}

std::string Format_FXChain_Fun(Int chain, Int id)
{
    // Every FX chain entry carries chunk number 0, stored or not.
    if (id == 0) {
        if (chain < 0 || chain >= D::kFXChainSlots)
            throw platform::OutOfBoundsException("FX chain " + std::to_string(chain));
        const FXChainClass& c = D::MtnChain[std::size_t(chain)]();
        return blankName(c.ChainName()) + c.Format_FXC(0);
    }
    const ObjFXChainClass& c = D::MtnOBJ->FXXChain[id];
    return blankName(c.Name()) + c.Format_FXC(0);
}

bool Copy_FXChain_Fun(Int chain, Int id, bool reset)
{
    return storeAt(FX_menu_Module::Copy_FXChain, FX_menu_Module::Copy_FXChain_count, reset,
                   [&] { return Format_FXChain_Fun(chain, id); });
}

void Copy_FXBox_Fun(Int mode, Int box)
{
    if (mode != 0)
        return;
    if (box < 0 || box >= FXChainClass::kBoxes)
        throw platform::OutOfBoundsException("FX box " + std::to_string(box));
    const Int chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= D::kFXChainSlots)
        throw platform::OutOfBoundsException("FX chain " + std::to_string(chain));
    const FXChainClass& c = D::MtnChain[std::size_t(chain)]();
    auto clip = std::make_unique<FXBoxObjClass>();
    clip->FromBX[0] = box;
    clip->FID[0] = c.FXID[std::size_t(box)];
    clip->NameX[0] = FXPresetNamesModule::FXPresetName(clip->FID[0]);
    clip->DATAX[0] = c.DAT_X[std::size_t(box)]; // a copy: later edits of the chain leave it alone
    FX_menu_Module::Copy_FXBox = std::move(clip);
}

void Copy_ProgCom_Fun(const std::string& text) { Copy_ProgCom = text; }
void Copy_Layer_Fun(const std::string& name, const std::string& data) { Copy_Layer = NamedEntry(name, data); }
void Copy_Zone_Fun(const std::string& name, const std::string& data) { Copy_Zone = NamedEntry(name, data); }
void Duplicate_Layer_Fun(const std::string& name, const std::string& data) { Duplicate_Layer = NamedEntry(name, data); }

void CALL_Layer_Copy(Int mode, Int channel, Int layer)
{
    if (mode != 0)
        return;
    MtnProgClass& p = editProgram(channel);
    if (layer < 0 || layer >= kMaxLayers)
        throw platform::OutOfBoundsException("layer " + std::to_string(layer));
    // On line the layer is received again first ("Copying Layer..."), so the clipboard also holds
    // what was changed on the instrument's own panel. Off line the edit buffer's image is copied
    // at once: it holds every edit made here.
    if (!InstrumentPresence::offLine()) {
        M_BAR_PN::instance().ShowRecR(1011, 206, channel, layer, 0);
        return;
    }
    const LayerIntClass& l = p.LAY_X[std::size_t(layer)];
    if (l.MLbL.size() != LayerIntClass::kImageSize) {
        platform::messageBox("Layer " + std::to_string(layer + 1) + " holds no data to copy.");
        return;
    }
    Copy_Layer_Fun(l.Layer_Name(), l.MLbL.toString());
}

void CALL_Zone_Copy(Int mode, Int zone)
{
    if (mode != 0)
        return;
    RecMLT::instance().ShowMe(RecMLT::kCopyZone, zone, 0);
}

void CALL_FXBox_Copy(Int mode, Int, Int box)
{
    if (mode != 0)
        return;
    RecFX::instance().ShowMe(FXTransferView::kCopyBox, box, 0);
}

void CALL_Program_Copy(Int mode, Int channel)
{
    if (mode != 0)
        return;
    editProgram(channel);
    // On line the program is received again first ("Copying Program.."), so the clipboard also
    // holds what was changed on the instrument's own panel. Off line the edit buffer is copied at
    // once: it holds every edit made here.
    if (InstrumentPresence::offLine()) {
        Copy_Program_Fun(channel, 0, true);
        return;
    }
    M_BAR_PN::instance().ShowRecR(1201, 205, channel, 0, 0);
}

void CALL_Layer_Duplicate(Int mode, Int channel, Int layer)
{
    if (mode == 0)
        Fun_Duplicate_Layer(channel, layer);
}

void setWaiter(Waiter waiter) { waiterHook() = std::move(waiter); }

void ShowWait(const std::string& text, int periodMs)
{
    if (const Waiter& hook = waiterHook()) {
        hook(text, periodMs);
        return;
    }
    WaitWin::ShowWait(text, WaitWin::kNothing, periodMs);
}

void setProgramReceiver(ProgramReceiver receiver) { receiverHook() = std::move(receiver); }

bool ReceiveProgram(Int channel)
{
    if (const ProgramReceiver& hook = receiverHook())
        return hook(channel);
    return receiveInWindow(channel);
}

bool ConfirmProgram(Int channel, Int expectedLayers, const std::string& what)
{
    // Off line there is no program to compare with: the editor's copy stands as it was made.
    if (InstrumentPresence::offLine())
        return true;
    if (!ReceiveProgram(channel)) {
        platform::messageBox(what + ": the instrument's program could not be received. "
                                    "Receive the program before editing it further.");
        return false;
    }
    const Int layers = editProgram(channel).ProgramLayerNo;
    if (layers != expectedLayers) {
        platform::messageBox(what + ": the instrument's program has " + std::to_string(layers) +
                             (layers == 1 ? " layer" : " layers") + "; the editor now shows it as the instrument holds it.");
        return false;
    }
    return true;
}

void Fun_Add_Layer(Int channel, Int x, Int y)
{
    // Neither the layer nor the count is checked here: the instrument carries the command out or
    // not, and the program taken back after the wait says which (a count it did not reach is
    // reported). The instrument makes the layer: off line the wait would tell a command that went
    // nowhere as carried out, so that is said in one line instead.
    const Int before = editProgram(channel).ProgramLayerNo;
    if (InstrumentPresence::refuseOffLine("adding a layer"))
        return;
    layerCommand(channel, kAddLayer, x, y, "Duplicating Layer " + std::to_string(y + 1) + " ...", 500);
    ConfirmProgram(channel, before + 1, "Adding a layer");
}

void Fun_Duplicate_Layer(Int channel, Int layer)
{
    const Int before = editProgram(channel).ProgramLayerNo;
    if (InstrumentPresence::refuseOffLine("duplicating a layer"))
        return;
    layerCommand(channel, kDuplicateLayer, layer, 0, "Duplicating Layer " + std::to_string(layer + 1) + " ...", 500);
    ConfirmProgram(channel, before + 1, "Duplicating layer " + std::to_string(layer + 1));
}

void Fun_Delete_Layer(Int channel, Int layer)
{
    const Int before = editProgram(channel).ProgramLayerNo;
    if (InstrumentPresence::refuseOffLine("deleting a layer"))
        return;
    layerCommand(channel, kDeleteLayer, layer, 0, "Deleting Layer " + std::to_string(layer + 1) + " ...", 1000);
    ConfirmProgram(channel, before - 1, "Deleting layer " + std::to_string(layer + 1));
}

void clear()
{
    Copy_Program.fill("");
    Copy_Setup.fill("");
    Copy_Program_count = Copy_Setup_count = 0;
    Copy_Layer.clear();
    Duplicate_Layer.clear();
    Copy_Zone.clear();
    Copy_ProgCom.clear();
    Copy_Alg.clear();
    FX_menu_Module::Copy_FXChain.fill("");
    FX_menu_Module::Copy_FXChain_count = 0;
    FX_menu_Module::Copy_FXBox.reset();
}

void install()
{
    auto& actions = M_BAR_PN::EndActions();
    // The layer as the instrument sent it; a reply that is no whole layer image is not copied.
    actions[1011] = [](M_BAR_PN& w) {
        if (w.ChanX < 0 || w.ChanX > 15 || w.LayerX < 0 || w.LayerX >= kMaxLayers)
            return;
        const LayerIntClass& l = editProgram(w.ChanX).LAY_X[std::size_t(w.LayerX)];
        if (l.MLbL.size() == LayerIntClass::kImageSize)
            Copy_Layer_Fun(l.Layer_Name(), l.MLbL.toString());
    };
    actions[1201] = [](M_BAR_PN& w) {
        if (w.ChanX >= 0 && w.ChanX <= 15)
            Copy_Program_Fun(w.ChanX, 0, true);
    };
    // The FX chain being edited, as just received, becomes the one chain on the clipboard; a
    // chain that came without its base is not copied.
    actions[1200] = [](M_BAR_PN& w) {
        if (w.ChanX >= 0 && w.ChanX < D::kFXChainSlots && !D::MtnChain[std::size_t(w.ChanX)]().Chain.empty())
            Copy_FXChain_Fun(w.ChanX, 0, true);
    };
    // Stored objects fetched by number: copied only when the fetch brought an object.
    actions[2008] = [](M_BAR_PN& w) {
        if (w.PrNo >= 1 && w.PrNo <= 8191 && D::MtnOBJ && D::MtnOBJ->Program[w.PrNo].OK())
            Copy_Program_Fun(0, w.PrNo, true);
    };
    actions[2009] = [](M_BAR_PN& w) {
        if (w.PrNo >= 1 && w.PrNo <= 8191 && D::MtnOBJ && D::MtnOBJ->Multi[w.PrNo].OK())
            Copy_Setup_Fun(w.PrNo, true);
    };
}

} // namespace Copy_Module
