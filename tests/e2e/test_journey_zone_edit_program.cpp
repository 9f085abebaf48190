// "Edit Program" on the multi window's zone strip, by mouse on the whole editor: the program
// editor opens on the zone's own edit buffer (numbered like the zone, whatever MIDI channel the
// zone plays on) showing the zone's program (and its ID, which a write offers), and stays there
// while the instrument's answers come in.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

void clickButton(QWidget& b) { ctl::click(b, b.width() / 2, b.height() / 2); }

class ZoneEditProgram : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (TMAIN* w = TMAIN::existing()) {
            w->JustQuit = true;
            delete static_cast<QWidget*>(w);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(ZoneEditProgram, TheProgramEditorStandsOnTheZonesBufferShowingTheZonesProgram)
{
    editor.start();
    ASSERT_TRUE(editor.identify());
    // Program 4101 "Zone Piano"; the multi's zone 1 plays it on MIDI channel 5, zone 2 plays
    // program 1 on channel 1.
    MtnClass& store = D::MtnOBJ();
    store.Program[4101].CopyFrom(store.Program[1].DATA);
    store.Program[4101].ReName(platform::ByteBuffer::fromString("Zone Piano"));
    std::vector<multitest::Zone> zones;
    for (int channel : {5, 1})
        zones.push_back(multitest::makeZone(channel, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Split");
    ASSERT_TRUE(m.Calculate_Offsets());
    m.w_MULTI_PAR_VALUE(43, 0, 2, 2); // active
    m.write_ZONE_Common_Program(0, 4101);
    ASSERT_EQ(m.read_ZONE_Common_Program(0), 4101);
    ASSERT_EQ(m.r_MULTI_PAR_VALUE(43, 0, 3), 5);
    editor.sim().objects[{11, 0}] = m.DATA;
    Program_Banks_Module::MtnSET->DATA = m.DATA;
    ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    const std::string channel5Before = Program_Banks_Module::MtnEDIT[4]->ProgramName();

    TMAIN& main = TMAIN::instance();
    main.showMe();
    BankCont& bank = *main.BankCnt;
    clickButton(*bank.ButMLT);
    D::CUR_CHANNEL = 0;
    clickButton(*bank.ButEDIT);
    ASSERT_TRUE(SetupWin::isOpen());
    SetupWin& setup = *SetupWin::existing();
    testsupport::settle();
    ASSERT_EQ(D::CUR_CHANNEL, 0) << "zone 1 is the current zone";
    ASSERT_TRUE(setup.ZonePanel->ButP->isVisible());

    clickButton(*setup.ZonePanel->ButP);
    ASSERT_TRUE(PrgCOMM::isOpen());
    // The instrument's answers to whatever the editor asked come in meanwhile.
    testsupport::settle();
    EXPECT_EQ(D::CUR_CHANNEL, 0) << "zone 1 stays the current zone";
    EXPECT_EQ(D::CUR_Prg[0], 4101);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), "Zone Piano");
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[4]->ProgramName(), channel5Before) << "zone 5's buffer untouched";
}
