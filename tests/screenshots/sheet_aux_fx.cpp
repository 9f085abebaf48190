// The two aux-FX windows: "Master FX" over the global settings (on line and off line) and "Multi FX" over a multi of
// eight zones, each with sends, routings, allocations and an override set.
#include "ScreenshotRegistry.h"

#include "app/ValueTextWiring.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "editors/master/New_MasterControls.h"
#include "editors/setup/New_SetupModule.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"

namespace {

void masterSection()
{
    platform::ByteBuffer f(500);
    for (int c = 0; c < 16; ++c) {
        f.setByte(35 + 2 * c, 60 + 4 * c);     // aux 1 sends
        f.setByte(67 + 2 * c, c % 4 == 0 ? 96 : 40 + 3 * c);
        f.setByte(99 + 2 * c, c % 3);          // aux 1 points
        f.setByte(131 + 2 * c, (c + 1) % 3);   // aux 2 points
    }
    f.setByte(66, 255); // channel 1's aux 2: the program's own
    f.setByte(67, 255);
    for (int c : {0, 2, 9}) {
        f.setByte(2 + c, 1);
        f.setByte(18 + c, c == 9 ? 0 : 1);
    }
    f.setByte(167, 1);  // override 1 on, chain 12
    f.setByte(163, 12);
    f.setByte(171, 1);
    f.setByte(174, 3);
    f.setByte(173, 2);
    Declaration_Module::MtnMASTER().SetFX(MIDI_codec_Module::Data_Pack(f).toString());
}

void multiImage()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 8; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass& m = Program_Banks_Module::MtnSET();
    m.DATA = multitest::makeImage(zones);
    for (std::size_t i = 68; i < 462; ++i)
        m.DATA.setByte(i, 0);
    m.Calculate_Offsets();
    for (int z = 0; z < 8; ++z) {
        m.write_FX_AUX_1_Lev(z, z == 5 ? -1 : 20 + 10 * z);
        m.write_FX_AUX_2_Lev(z, 100 - 9 * z);
    }
    m.DATA.setByte(68 + 2 + 1, 1);
    m.DATA.setByte(68 + 18 + 1, 1);
    m.DATA.setByte(68 + 2 + 4, 1);
    m.write_FX_Override_2_Yes(1);
    m.write_FX_Override_2_Output(2);
    m.write_FX_Override_1_Mod(2);
    m.write_BASE_AUX_FX_Channel(4);
}

screenshots::Sheet sheet("aux-fx", [](const screenshots::Output& out) {
    Declaration_Module::MtnMASTER.create();
    Program_Banks_Module::MtnSET.create();
    ValueTextWiring::install();
    New_MasterModule::Initialize_QVRMSTeffect();
    New_SetupModule::Initialize_QVRSTP();
    masterSection();
    multiImage();

    const auto shootMaster = [&out](const char* file) {
        Master_AFX::ShowMe();
        Master_AFX& master = Master_AFX::instance();
        master.UpdateAFX();
        out.saveWidget(file, master);
        master.close();
    };
    shootMaster("aux-fx-master.png");
    // Off line: the status line says that the values are the editor's own.
    InstrumentPresence::answerTimedOut();
    shootMaster("aux-fx-master-off-line.png");
    InstrumentPresence::reset();

    MultiFX::ShowMe();
    MultiFX& multi = MultiFX::instance();
    out.saveWidget("aux-fx-multi.png", multi);
    multi.close();
});

} // namespace
