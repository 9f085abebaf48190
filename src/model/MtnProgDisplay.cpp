// Showing the program of a buffer: the channel's value caches, the layer tiles, the algorithm
// diagram, the channel button and the open program windows. Nothing here opens a window or
// sends a parameter; the windows are told through ProgramViews, and only while open.
#include "model/ObjectNameTexts.h"
#include "model/MtnProgClass.h"

#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/ModToVP_module.h"
#include "midi/DumpReq_Module.h"
#include "model/ProgramViews.h"
#include "platform/EventLoop.h"


void MtnProgClass::Display_Name(Int channel) const
{
    ProgramViews* views = ProgramViews::current();
    if (!views || channel < 0 || channel > 15)
        return;
    std::vector<std::string> captions(5);
    // The name without the blanks the instrument pads it with.
    captions[0] = std::to_string(Declaration_Module::CUR_Prg[static_cast<std::size_t>(channel)]) + "   " +
                  ObjectNames::unpadded(pName);
    captions[1] = Program_Banks_Module::categoryMain(ProgramCatM);
    captions[2] = Program_Banks_Module::categorySub(ProgramCatM, ProgramCatS);
    if (Zuvon) {
        captions[3] = "-Zuv-";
    } else {
        captions[3] = "Layers: " + std::to_string(ProgramLayerNo);
        if (ProgramLayerNo > 0 && is_FML(0))
            captions[4] = "FM";
    }
    views->currentProgramDisplay(channel, captions, ProgramCatM, ProgramCatS);
}

void MtnProgClass::Display_Layer(Int channel, Int layer)
{
    using namespace Declaration_Module;
    ProgramViews* views = ProgramViews::current();
    LayerIntClass& l = layerAt(layer);
    // The shown program's layer is read from its own image: the table and the modulation rows
    // may still hold what another channel's program (or another layer) put there.
    if (channel == CUR_CHANNEL && isShownProgram())
        l.DecodeShown(layer);
    if (views)
        views->applyStdLayer(channel, layer, l.DAT_L);
    // Whether the program is an FM program shows once its first layer is in: shown with the
    // common part only, the program line would call it FM or not by the first layer of the
    // program the buffer held before.
    if (layer == 0)
        Display_Name(channel);
    if (Zuvon) {
        if (channel == CUR_CHANNEL)
            DumpReq_Module::ASK_PROGRAM_VPT(0, channel);
        return;
    }
    Set_Summary(channel, layer);
    if (!views)
        return;
    const auto row = static_cast<std::size_t>(layer);
    views->algorithmTypeConfig(ModToVP_module::Mod_A_Box[row][14], ModToVP_module::Mod_B_Box[row][14],
                               ModToVP_module::Mod_C_Box[row][14], ModToVP_module::Mod_D_Box[row][14]);
    if (channel == CUR_CHANNEL && layer == CUR_LAYER && LAYR_Win) {
        // Until the instrument's algorithm reply (and off line) the algorithm page shows the
        // layer's algorithm from the editor's copy.
        Alg_Fun_Module::TakeStoredLayerAlgorithm(*this, layer);
        views->updateLayerWindow();
    }
    if (channel == CUR_CHANNEL && LayMix_Win > 0) {
        const Int stereo = l.lprm_006_KM_Stereo();
        views->layerMixerRow(layer, stereo, stereo != 0, l.lprm_000_KeyMap1(), l.lprm_001_Keymap2(), l.DAT_L);
    }
    if (channel != CUR_CHANNEL)
        return;
    if (LRARR_Win > 0)
        views->layerArrangementRow(layer, l.lprm_006_KM_Stereo(), l.DAT_L[6] != 0, l.lprm_000_KeyMap1(),
                                   l.lprm_001_Keymap2());
    if (LRMake_Win > 0)
        views->layerMixUpdateControls(layer);
}

void MtnProgClass::Set_Summary(Int channel, Int layer)
{
    using namespace Declaration_Module;
    if (!PrgCOMM_Win || channel != CUR_CHANNEL || Zuvon)
        return;
    if (layer < 0 || layer > 31)
        throw platform::OutOfBoundsException("no layer tile " + std::to_string(layer));
    ProgramViews* views = ProgramViews::current();
    if (!views)
        return;
    const LayerIntClass& l = layerAt(layer);
    ProgramViews::LayerTile tile;
    tile.name = l.Layer_Name();
    tile.keyMap1 = l.lprm_000_KeyMap1();
    tile.keyMap2 = l.lprm_006_KM_Stereo() > 0 ? l.lprm_001_Keymap2() : 0;
    tile.gain = std::to_string(l.lprm_076_Level()) + " dB";
    tile.keyLow = l.lprm_106_KeyZoneL();
    tile.keyHigh = l.lprm_107_KeyZoneR();
    tile.asr = {l.MLbL.byte(24), l.MLbL.byte(25), l.MLbL.byte(26), l.MLbL.byte(30), l.MLbL.byte(31), l.MLbL.byte(32)};
    views->showLayerTile(layer, tile);
}

void MtnProgClass::Display_Common(Int channel)
{
    using namespace Declaration_Module;
    if (channel < 0 || channel > 15)
        throw platform::OutOfBoundsException("channel " + std::to_string(channel));
    ProgramViews* views = ProgramViews::current();
    std::vector<std::string> captions(5);
    // The name as stored, its blanks included, up to a zero byte: the zero bytes that fill a name
    // field would each be drawn as a box after the name.
    captions[0] = ProgramName();
    const std::string programText = std::to_string(CUR_Prg[static_cast<std::size_t>(channel)]) + "   " + captions[0];
    captions[1] = Program_Banks_Module::categoryMain(ProgramCatM);
    captions[2] = Program_Banks_Module::categorySub(ProgramCatM, ProgramCatS);
    if (views) {
        views->channelButtonCaption(channel, ObjectNames::channelButtonCaption(channel, programText));
    }
    Display_Name(channel);
    Zuv_MODE[static_cast<std::size_t>(channel)] = Zuvon;
    if (views)
        views->applyProgramCommon(channel, CMN_E);
    // The program windows show the current channel's program: only a program arriving there
    // changes which of them may stay open. Another channel's program leaves them as they are:
    // closing them for it would shut the window the user is editing in, whose program did not change.
    const bool current = channel == CUR_CHANNEL;
    // The current layer is one the current channel's program holds: after the removal of the
    // layer that was last, or on a program of fewer layers, it is the program's last, so every
    // window names the same layer (the layers shown next take it).
    if (current && !Zuvon && ProgramLayerNo >= 1 && CUR_LAYER >= ProgramLayerNo)
        CUR_LAYER = ProgramLayerNo - 1;
    if (Zuv_MODE[static_cast<std::size_t>(channel)]) {
        if (views && PrgCOMM_Win && current)
            views->closeProgramCommon();
        if (views && LAYR_Win && current)
            views->closeLayerWindow();
        if (views && ZuvWin_win && current)
            views->showOrganCommon(channel, captions, ProgramCatM, ProgramCatS);
        DumpReq_Module::ASK_PROGRAM_Zuv(0, channel);
    } else {
        if (views && ZuvWin_win && current)
            views->closeOrganWindow();
        if (views && PrgCOMM_Win && current) {
            captions[3] = "Layers:" + std::to_string(ProgramLayerNo);
            views->showProgramCommon(channel, captions, ProgramCatM, ProgramCatS, ProgramLayerNo - 1);
        }
    }
    if (views && views->writeDialogShown()) {
        // The current channel's program, whichever channel was displayed.
        if (CUR_CHANNEL < 0 || CUR_CHANNEL > 15)
            throw platform::OutOfBoundsException("current channel " + std::to_string(CUR_CHANNEL));
        const auto& current = Program_Banks_Module::MtnEDIT[static_cast<std::size_t>(CUR_CHANNEL)];
        if (current)
            views->writeDialogSet(CUR_CHANNEL, current->ProgramName(), current->ProgramCatM, current->ProgramCatS);
    }
    if (views && MixerP_Win > 0)
        views->mixerUpChannel(channel);
}

void MtnProgClass::Bring_Program(Int channel)
{
    if (DAT_C.size() < 10)
        return;
    Display_Common(channel);
    if (Zuvon) {
        Display_Zuv(channel);
        Display_Layer(channel, 0);
        return;
    }
    // The windows stay responsive between layers (when no other long loop is yielding). A layer
    // count beyond the buffer's layers raises at the first layer it does not hold.
    platform::LongLoop loop;
    for (Int n = 0; n < ProgramLayerNo; ++n) {
        Display_Layer(channel, n);
        loop.yield();
    }
}
