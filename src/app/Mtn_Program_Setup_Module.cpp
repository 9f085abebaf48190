#include "app/Mtn_Program_Setup_Module.h"

#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/Program_Banks_Module.h"
#include "app/Win_Manage_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"

namespace Mtn_Program_Setup_Module {

Int ProgramModeChannel = 0;
Int MultiModeChannel = 0;

void InitializeMtnClass()
{
    namespace D = Declaration_Module;
    for (auto& chain : D::MtnChain)
        chain.create();
    D::MtnOBJ.create();
    for (int ch = 0; ch < 16; ++ch) {
        Program_Banks_Module::MtnEDIT[ch].create();
        D::CUR_Prg[ch] = 1;
    }
    D::CUR_SetNo = 1;
    D::MtnMASTER.create();
    Program_Banks_Module::MtnSET.create();
    D::MtnOBJ->Multi[1].Bring_Multi_Obj(1);
    Category_Vor_Load();
}

void Category_Vor_Load()
{
    // The category names come with the program library.
}

void Change_Mode(Int mode)
{
    namespace D = Declaration_Module;
    // Remember the channel of the mode being left.
    if (Win_Manage_Module::Mtn_Mode == 0)
        ProgramModeChannel = D::CUR_CHANNEL;
    else if (Win_Manage_Module::Mtn_Mode == 1)
        MultiModeChannel = D::CUR_CHANNEL;
    Win_Manage_Module::CleanUp();
    Win_Manage_Module::Mtn_Mode = mode;
    if (mode == 1)
        D::CUR_CHANNEL = MultiModeChannel;
    else if (mode == 0)
        D::CUR_CHANNEL = ProgramModeChannel;
    Mtn_MIDI_Module::Accept_Note = 0;
    if (mode == 1)
        Mtn_MIDI_Module::Accept_Note = 3;
    if (App::exists())
        App::instance().FRM_FunctionSet(1);
}

void Select_Prg_Program(Int channel, Int id)
{
    if (channel < 0 || channel > 15 || id < 0 || id > 8191)
        return;
    Declaration_Module::CUR_Prg[static_cast<std::size_t>(channel)] = id;
}

} // namespace Mtn_Program_Setup_Module
