/*
 * Sets up the process-wide state the FX chain editor works on and takes it down again. The
 * constructor fills the catalogue and model objects, brings up MIDI, installs the domains and
 * windows, and last picks alg, from which sampleChain builds its boxes. A test calls sampleChain,
 * then openEditor with the same box count, and settle after edits that start transfers. As the
 * state is global, two rigs must not overlap: the destructor of one clears what the other uses.
 */
#include "support/FXEditorRig.h"

#include "app/ValueTextWiring.h"
#include "controls/ControlDomains.h"
#include "controls/PopupMenu.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/fx/RecFX.h"
#include "editors/layer/Copy_Module.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/Master_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "files/FactoryPresets.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_menu_Module.h"
#include "model/MacModule.h"
#include "model/MtnClass.h"
#include "model/New_FXModule.h"
#include "model/FXModRowCaches.h"
#include "model/Win_Manage_Module.h"
#include "platform/BundleTexts.h"
#include "platform/Paths.h"
#include "support/FXChainImages.h"
#include "support/TestEnvironment.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

namespace testsupport {

namespace {
namespace D = Declaration_Module;

// Candidates need a name and a record for each parameter. The strict comparison keeps the lowest
// number among equals, and 0 comes back when nothing beats entry 0.
FXEditorRig::Int algorithmWithMostParameters()
{
    const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
    FXEditorRig::Int best = 0;
    for (FXEditorRig::Int n = 1; n < 1500; ++n)
        if (cat.recordCount(n) >= cat.algParCount(n) && !cat.algName(n).empty() &&
            cat.algParCount(n) > cat.algParCount(best))
            best = n;
    return best;
}
} // namespace

FXEditorRig::FXEditorRig()
{
    // Cleared before the folder changes, so that no text cached from an earlier folder carries
    // over.
    BundleTexts::clearCache();
    platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>();
    FXALGModule::FX_Alg_Obj->Constructor();
    D::MtnOBJ.reset(std::make_unique<MtnClass>());
    FactoryPresets::fill(*D::MtnOBJ); // the FX presets the boxes are named by
    for (auto& chain : D::MtnChain)
        chain.reset(std::make_unique<FXChainClass>());
    Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
    MacModule::MACX = true;
    Model_Module::Family_ID = 70;
    Model_Module::Model_ID = 2;
    Model_Module::Device_ID = 0;
    MIDI_Module::resetState();
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    D::CUR_CHANNEL = kChannel;
    D::CUR_LAYER = 0;
    ObjectModule::Cur_Chain = 0;
    // This flag and the copied box and chain below are globals that outlive a rig, so they are put
    // back to a known start.
    FX_Module::FXCHANGED = false;
    FX_menu_Module::Copy_FXBox.reset();
    FX_menu_Module::Copy_FXChain[0].clear();
    New_FXModule::resetBypass();
    New_FXModule::Initialize_QVRFX();
    New_FXModule::installDomains();
    ValueTextWiring::install(); // the FX value texts, as start-up connects them
    RecFX::install();
    FXWin::install();
    FXMODWin::install(); // the modulation rows and the FX modulation window behind "Modulation"
    Copy_Module::install(); // what the receive window does when a copy has come, as start-up installs it
    NRPN_Module::Reset_NRPNs();
    Win_Manage_Module::Pref_Control[0] = 1; // one wheel notch, one step
    // Has to follow the construction of the catalogue, which the search reads.
    alg = algorithmWithMostParameters();
    // The instrument's own table of where an algorithm's values start in a box.
    sim.fxValueOffsets[int(alg)] = int(FXALGModule::FX_Alg_Obj->algParOffset(alg));
}

FXEditorRig::~FXEditorRig()
{
    // A test may have replaced the chooser or the give-up time, and neither belongs to the rig, so
    // both are set again for whatever runs next.
    PopupMenu::setChooser({});
    RecFX::setGiveUpTime(4000);
    // The member sim is destroyed only after this body, so the MIDI side shuts down while the
    // instrument still exists.
    MIDI_OSX_Module::KillMIDI_OSX();
    platform::setResourcesFolderOverride("");
    BundleTexts::clearCache();
    FXALGModule::FX_Alg_Obj.reset();
    D::MtnOBJ.reset(nullptr);
    for (auto& chain : D::MtnChain)
        chain.reset(nullptr);
    Mtn_MIDI_Declarations_Module::FIFO.reset();
    controls::clearDomains();
    New_FXModule::resetModRowCaches();
}

FXEditorRig::Int FXEditorRig::valueOf(int k, int i) const
{
    const FX_Alg_Class& cat = *FXALGModule::FX_Alg_Obj;
    const Int lo = cat.get_Param_Min(alg, i), hi = cat.get_Param_Max(alg, i);
    // The max keeps the modulus at 1 or more. For a range of 0 to 20, box 2's value 0 comes to 20
    // and is pulled in to 19, and box 0's value 0 is raised to 1. In a two-value range the top
    // moves down to lo and stays there, so each value is lo.
    Int v = lo + (10 * k + i) % std::max<Int>(hi - lo + 1, 1);
    if (v == hi && hi > lo)
        v = hi - 1;
    if (v == lo && hi > lo + 1)
        v = lo + 1;
    return v;
}

platform::ByteBuffer FXEditorRig::boxImage(Int algorithm, const std::vector<int>& values) const
{
    return fxBoxImage(algorithm, values);
}

void FXEditorRig::sampleChain(int n, const std::string& name)
{
    // Replaces any chain stored under this key. The callback runs before fxChainImage returns, so
    // changing alg later leaves the stored boxes as they are.
    sim.fxChains[{kChannel, kChain}] = fxChainImage(name, n, alg, [this](int k, int i) { return valueOf(k, i); });
}

FXWin& FXEditorRig::openEditor(Int n)
{
    ObjectModule::Cur_Chain = kChain;
    Master_Module::COM_FXBOXenter(kChain);
    FXWin& w = FXWin::instance();
    w.openFor(503, 0);
    // Both conditions matter: the box count alone could match while a transfer is still running.
    // If n differs from the count on the instrument, the condition is not met, and the window is
    // returned all the same once the wait ends.
    pumpUntil([&] { return w.ChainMap->NoOfFX == n && !New_FXModule::RecFX_ON; });
    testsupport::settle(); // what the window deferred after its chain came has run
    return w;
}

bool FXEditorRig::settle(int ms)
{
    // The result is kept in a variable so that the deferred work below runs even when the wait
    // timed out; testing done first would skip it. That call needs its namespace, because a plain
    // settle() would name this member and recurse.
    const bool done = pumpUntil([] { return !New_FXModule::RecFX_ON && !RecFX::existing(); }, ms);
    // And what the transfer's end deferred has run.
    return testsupport::settle() && done;
}

} // namespace testsupport
