// A performance set up on the whole editor and the simulated instrument, through the menus,
// buttons and controls a musician uses: the global settings' "Tune" dragged; a channel's pan
// dragged in the channel mixer; the multi window opened in multi mode and the instrument's multi
// received; on zone 2 the key range and the velocity range caught from played notes, a
// controller's scale turned on the wheels page, knob 1 turned off on the knobs page, the
// arpeggiator's latch turned and a step of the CC sequencer dragged; the multi written with the write dialog. The editor quits and starts
// again on the same folders, the instrument keeping its memory, and every edit is found: in the
// stored multi the editor kept, in the multi the instrument sends, in the sequencer, the mixer
// and the global settings.
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ControlEvents.h"
#include "controls/MixComp.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneVelClass.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/master/New_MasterControls.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/MultiControllerRow.h"
#include "editors/setup/NoteCatch.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/setup/VeloCatch.h"
#include "editors/write/WriteSTP.h"
#include "midi/Mix_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/PendingWrite.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MasterValueTexts.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"
#include "support/WhileOpen.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/SimMaster.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;
using platform::ByteBuffer;

using testsupport::whenShown;

namespace {

constexpr int kZone = 1;       // the musician's zone 2
constexpr int kMixChannel = 3; // the mixer strip of channel 4
constexpr int kKnob1 = 19;     // knob 1's controller record

// The instrument's edit multi: three zones on channels 1-3, every controller and switch with a
// whole record, an FX section of zeros.
ByteBuffer instrumentMulti()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 3; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Stage Set");
    for (std::size_t i = 68; i < 462; ++i)
        m.DATA.setByte(i, 0);
    EXPECT_TRUE(m.Calculate_Offsets());
    for (int z = 0; z < 3; ++z) {
        m.w_MULTI_PAR_VALUE(43, z, 2, 2);  // active
        m.w_MULTI_PAR_VALUE(43, z, 37, 0); // traditional velocity
        m.write_ZONE_Common_Key_Zone_Low(z, 0);
        m.write_ZONE_Common_Key_Zone_High(z, 127);
        m.write_ZONE_Common_Velocity_Low(z, 1);
        m.write_ZONE_Common_Velocity_High(z, 127);
        m.write_ZONE_Common_Vel_Curve(z, 1);
    }
    return m.DATA;
}

MultiClass measured(const ByteBuffer& image)
{
    MultiClass m;
    m.DATA = image;
    EXPECT_TRUE(m.Calculate_Offsets());
    return m;
}


void clickWidget(QWidget& w) { ctl::click(w, w.width() / 2, w.height() / 2); }

void activate(QWidget& w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
}

// What the musician did, to be found again.
struct Edits {
    Int tune = 0;
    Int pan = 0;
    Int keyLow = 0, keyHigh = 0, velocityLow = 0, velocityHigh = 0;
    Int scale = 0;
    Int knobMode = 0;
    Int latch = 0;
    Int multiId = 0;
};

class PerformanceSetupJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        // The instrument's own memory: global settings, sixteen channel programs, the edit multi,
        // the sequencer of zone 2.
        MasterClass settings;
        for (auto [p, v] : std::vector<std::pair<Int, Int>>{{4, 5}, {8, 1}, {10, 1}, {43, 1}, {59, 1}, {141, 1},
                                                            {205, 1}, {301, 1}, {345, 1}, {400, 120}})
            settings.write_Master(p, v);
        testsupport::masterState(sim()).sections = {{0, settings.DAT_M}, {2, settings.DAT_E}, {5, settings.DAT_MESS}};
        sim().masterFX = settings.DAT_F;
        for (int ch = 0; ch < 16; ++ch)
            sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
        sim().objects[{11, 0}] = instrumentMulti();
        sim().multiFX = sim().objects[{11, 0}].mid(68, 394);
        sim().ccsZones[kZone] = testsupport::ccsBlock(16);
        sim().ccsMultiMode = true;
        ASSERT_TRUE(editor.identify());
        prepare();
    }
    void TearDown() override
    {
        Setup_Menu_Module::setRunner({});
        PopupMenu::setChooser({});
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }

    // What every start of the editor has the musician find: one wheel notch one step, linear
    // knobs, the start-up's own requests answered.
    void prepare()
    {
        W::Pref_Control[0] = 1;
        W::Pref_Control[2] = 0;
        NRPN_Module::Reset_NRPNs();
        testsupport::settle();
        TMAIN::instance().showMe();
    }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

    void choose(const char* item)
    {
        QAction* a = MenuBars::item(MenuBarAppBlm::instance(), item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }

    // Mode -> GLOBAL SETTINGS, waiting for its sections.
    MasterVorlan& openGlobalSettings()
    {
        choose("ModeMASTER");
        MasterVorlan* w = MasterVorlan::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(testsupport::pumpUntil([w] { return w && !w->loading(); }));
        return *w;
    }
    // Mode -> PROGRAM EDIT -> Channel Mixer, waiting for the sixteen channels.
    MixerMtnClass& openMixer()
    {
        choose("SETUPEDITMixer");
        EXPECT_TRUE(MixerP::exists());
        EXPECT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
        EXPECT_TRUE(testsupport::settle()) << "the mixer's requests never finished";
        return MixerP::instance().Mix();
    }
    // Mode -> MULTI, Mode -> MULTI EDIT -> Zones, then the window's MIDI menu's "Receive Current
    // Multi"; returns once the three zones are in.
    SetupWin& openMultiWindow()
    {
        choose("ModeSETUP");
        EXPECT_EQ(W::Mtn_Mode, 1);
        choose("SETUPEDITZones");
        SetupWin* w = SetupWin::existing();
        EXPECT_NE(w, nullptr);
        activate(*w);
        Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
            EXPECT_FALSE(items.empty());
            return items.empty() ? std::optional<Int>() : std::optional<Int>(items[0].tag);
        });
        clickWidget(*w->ButtM(2));
        Setup_Menu_Module::setRunner({});
        EXPECT_TRUE(testsupport::pumpUntil([] { return multi().read_ZONE_COUNT() == 3 && multi().zoneHeld(2); }, 30000));
        testsupport::settle();
        return *w;
    }

    Edits setUpThePerformance()
    {
        Edits e;
        const int failures = platform::droppedFailureCount();

        // The global settings: "Tune" dragged up on Main 1; closing goes back to program mode.
        {
            MasterVorlan& g = openGlobalSettings();
            QvrVirPRGCont& tune = New_MasterModule::control(4);
            testsupport::HostDriver(*g.CMN_MST_main1).dragFromTo(tune, 100, 12, 115, 12, 5);
            e.tune = D::MtnMASTER->read_Master(4);
            EXPECT_NE(e.tune, 5);
            EXPECT_EQ((testsupport::masterState(sim()).settings[{14, 0, 0, 0, 1}]), e.tune);
            g.close();
            QApplication::processEvents();
            EXPECT_EQ(W::Mtn_Mode, 0);
        }

        // The channel mixer: channel 4's pan dragged up.
        {
            MixerMtnClass& mix = openMixer();
            MixComp& strip = *mix.ChnV(kMixChannel);
            const Int before = strip.Par_Value[11];
            testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 10, 3);
            e.pan = strip.Par_Value[11];
            EXPECT_NE(e.pan, before);
            EXPECT_EQ(Program_Banks_Module::MtnEDIT[kMixChannel]->CMN_E[58], e.pan);
            EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentProgram(kMixChannel)->CMN_E[58] == e.pan; }));
            MixerP::instance().close();
            QApplication::processEvents();
        }

        // The multi window on zone 2.
        SetupWin& w = openMultiWindow();
        clickWidget(*w.ButZ(kZone));
        EXPECT_EQ(D::CUR_CHANNEL, kZone);
        SetupZoneCon& strip = *w.ZonePanel;

        // The key range caught from two notes played on the instrument.
        clickWidget(*strip.ZoneKey);
        NoteCatch* keys = NoteCatch::existing();
        EXPECT_NE(keys, nullptr);
        if (!keys)
            return e;
        // It hears the instrument once it is the active window.
        EXPECT_TRUE(testsupport::pumpUntil([&] { return keys->isActiveWindow(); }));
        sim().send(std::string{char(0x90), char(76), char(100)});
        sim().send(std::string{char(0x80), char(76), char(0)});
        sim().send(std::string{char(0x90), char(41), char(90)});
        EXPECT_TRUE(testsupport::pumpUntil([&] { return keys->ValueL == 41 && keys->ValueH == 76; }));
        clickWidget(*keys->ButOK);
        e.keyLow = 41;
        e.keyHigh = 76;
        EXPECT_EQ(strip.ZoneKey->mValueL, 41);
        EXPECT_EQ(strip.ZoneKey->mValueR, 76);
        testsupport::pumpUntil([] { return !NoteCatch::existing(); });

        // The velocity range caught the same way.
        ctl::click(*strip.VelZone, 20, 8);
        VeloCatch* vel = VeloCatch::existing();
        EXPECT_NE(vel, nullptr);
        if (!vel)
            return e;
        EXPECT_TRUE(testsupport::pumpUntil([&] { return vel->isActiveWindow(); }));
        sim().send(std::string{char(0x90), char(60), char(35)});
        sim().send(std::string{char(0x90), char(62), char(112)});
        EXPECT_TRUE(testsupport::pumpUntil([&] { return vel->ValueL == 35 && vel->ValueH == 112; }));
        clickWidget(*vel->ButOK);
        e.velocityLow = 35;
        e.velocityHigh = 112;
        EXPECT_EQ(strip.VelZone->mValueB, 35);
        EXPECT_EQ(strip.VelZone->mValueT, 112);
        testsupport::pumpUntil([] { return !VeloCatch::existing(); });

        // The wheels page: "Pitch Up"'s scale three notches by the wheel.
        clickWidget(*w.Butt(1));
        MultiControllerPage* wheels = w.controllerPage(1);
        EXPECT_NE(wheels, nullptr);
        if (!wheels)
            return e;
        MultiControllerRow& up = *wheels->row(0);
        QvrVirPRGCont& scale = up.field(2);
        EXPECT_TRUE(scale.Visible);
        const Int scaleBefore = multi().r_MULTI_PAR_VALUE(7, kZone, 2);
        testsupport::HostDriver drive(up);
        drive.hover(scale, int(scale.width) / 2, int(scale.Height / 2));
        drive.wheel(scale, int(scale.width) / 2, int(scale.Height / 2), -3);
        e.scale = multi().r_MULTI_PAR_VALUE(7, kZone, 2);
        EXPECT_NE(e.scale, scaleBefore);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(7, 0, 2), scaleBefore) << "zone 1 keeps its own";

        // The knobs page: knob 1 turned "Off" from its mode menu; its row keeps only the mode.
        clickWidget(*w.Butt(22));
        MultiControllerPage* knobs = w.controllerPage(22);
        EXPECT_NE(knobs, nullptr);
        if (!knobs)
            return e;
        MultiControllerRow& knob1 = *knobs->row(0);
        QvrVirPRGCont& mode = knob1.field(7);
        EXPECT_TRUE(knob1.field(2).Visible);
        PopupMenu::setChooser([](const MenuTree::Node&, Int, Int) { return std::optional<Int>(-1); });
        testsupport::HostDriver(knob1).click(mode, int(mode.width) - 10, int(mode.Height / 2));
        PopupMenu::setChooser({});
        e.knobMode = multi().read_ZONE_Control_Mode(kZone, kKnob1);
        EXPECT_EQ(e.knobMode, -1);
        EXPECT_FALSE(knob1.field(2).Visible);
        clickWidget(*w.Butt(0)); // back to the common page and the zone strip

        // "ARP": the zone's latch one notch by the wheel.
        clickWidget(*w.Butt(6));
        EXPECT_TRUE(D::ArpEdit_ON);
        if (!D::ArpEdit_ON)
            return e;
        ArpEdit& arp = ArpEdit::instance();
        activate(arp);
        arp.Event_Activate();
        testsupport::settle();
        QvrVirPRGCont& latch = *arp.ArpX()->control(7);
        testsupport::HostDriver arpDrive(*arp.ArpX());
        arpDrive.hover(latch, 150, 12);
        arpDrive.wheel(latch, 150, 12, -1);
        e.latch = multi().read_ZONE_Arp_Latch(kZone);
        EXPECT_EQ(e.latch, 1);
        arp.close();
        QApplication::processEvents();

        // "CC SEQ": the first step of lane 1 dragged to the top.
        clickWidget(*w.ButCCseq);
        ccsWin* seq = ccsWin::existing();
        EXPECT_NE(seq, nullptr);
        if (!seq)
            return e;
        seq->Event_Activate();
        EXPECT_TRUE(testsupport::pumpUntil([] { return Program_Banks_Module::MtnEDIT[kZone]->CC_S->get_StepNo() == 16; }));
        ctl::press(*seq->lane(0), 10, 100);
        ctl::drag(*seq->lane(0), 10, 5);
        ctl::release(*seq->lane(0), 10, 5);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().ccsZones[kZone].byte(99) == 127; }));
        seq->close();
        QApplication::processEvents();

        // Every zone edit reached the instrument's edit multi.
        {
            MultiClass held = measured(sim().objects[{11, 0}]);
            expectZoneEdits(held, e, "the instrument's edit multi");
        }

        // The main window's WRITE in multi mode: the write dialog's first free ID, a name, Write.
        bool wrote = false;
        whenShown<WriteSTP>(
            [&](WriteSTP& d) {
                e.multiId = d.heldId();
                d.NameText->setFocus();
                d.NameText->selectAll();
                for (QChar ch : QString("Stage Keep"))
                    ctl::key(*d.NameText, 0, QString(ch));
                clickWidget(*d.WriteB);
            },
            wrote);
        clickWidget(*TMAIN::instance().BankCnt->mButWRITE);
        EXPECT_TRUE(wrote) << "the multi write dialog did not open";
        EXPECT_GE(e.multiId, 1);
        EXPECT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Multi[std::size_t(e.multiId)].OK(); }));
        EXPECT_EQ(platform::droppedFailureCount(), failures) << "a failure was dropped on the way";
        return e;
    }

    std::unique_ptr<MtnProgClass> instrumentProgram(int channel)
    {
        ObjProgramClass stored;
        stored.CopyFrom(sim().editPrograms.at(channel));
        auto p = std::make_unique<MtnProgClass>();
        p->CopyFrom_Obj(stored);
        return p;
    }

    static void expectZoneEdits(MultiClass& m, const Edits& e, const char* where)
    {
        SCOPED_TRACE(where);
        ASSERT_TRUE(m.zoneHeld(kZone));
        EXPECT_EQ(m.read_ZONE_Common_Key_Zone_Low(kZone), e.keyLow);
        EXPECT_EQ(m.read_ZONE_Common_Key_Zone_High(kZone), e.keyHigh);
        EXPECT_EQ(m.read_ZONE_Common_Velocity_Low(kZone), e.velocityLow);
        EXPECT_EQ(m.read_ZONE_Common_Velocity_High(kZone), e.velocityHigh);
        EXPECT_EQ(m.r_MULTI_PAR_VALUE(7, kZone, 2), e.scale);
        EXPECT_EQ(m.read_ZONE_Control_Mode(kZone, kKnob1), e.knobMode);
        EXPECT_EQ(m.read_ZONE_Arp_Latch(kZone), e.latch);
        // Zone 1 kept its own.
        EXPECT_EQ(m.read_ZONE_Common_Key_Zone_Low(0), 0);
        EXPECT_EQ(m.read_ZONE_Common_Key_Zone_High(0), 127);
        EXPECT_EQ(m.read_ZONE_Control_Mode(0, kKnob1), 0);
    }

    void restart()
    {
        editor.quit();
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        testsupport::resetEditorState();
        editor.start();
        ASSERT_TRUE(editor.identify());
        prepare();
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(PerformanceSetupJourney, EveryEditOfTheSetUpIsFoundAfterAQuitAndAStart)
{
    const Edits e = setUpThePerformance();
    if (HasFailure())
        return;
    const ByteBuffer written = D::MtnOBJ->Multi[std::size_t(e.multiId)].DATA;
    {
        MultiClass stored = measured(written);
        expectZoneEdits(stored, e, "the multi as written");
    }

    restart();
    if (HasFailure())
        return;

    // The stored multi from the data files the quit wrote.
    ASSERT_TRUE(D::MtnOBJ->Multi[std::size_t(e.multiId)].OK());
    EXPECT_EQ(D::MtnOBJ->Multi[std::size_t(e.multiId)].DATA, written);
    EXPECT_EQ(D::MtnOBJ->Multi[std::size_t(e.multiId)].Name().substr(0, 10), "Stage Keep");
    {
        MultiClass kept = measured(D::MtnOBJ->Multi[std::size_t(e.multiId)].DATA);
        expectZoneEdits(kept, e, "the multi the editor kept");
    }

    // The multi the instrument sends, shown on zone 2's strip.
    SetupWin& w = openMultiWindow();
    expectZoneEdits(multi(), e, "the multi received again");
    clickWidget(*w.ButZ(kZone));
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueL, e.keyLow);
    EXPECT_EQ(w.ZonePanel->ZoneKey->mValueR, e.keyHigh);
    EXPECT_EQ(w.ZonePanel->VelZone->mValueB, e.velocityLow);
    EXPECT_EQ(w.ZonePanel->VelZone->mValueT, e.velocityHigh);

    // The zone's sequencer step.
    clickWidget(*w.ButCCseq);
    ccsWin* seq = ccsWin::existing();
    ASSERT_NE(seq, nullptr);
    seq->Event_Activate();
    ASSERT_TRUE(testsupport::pumpUntil([] { return Program_Banks_Module::MtnEDIT[kZone]->CC_S->get_StepNo() == 16; }));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[kZone]->CC_S->Data.byte(99), 127);
    seq->close();
    w.close();
    QApplication::processEvents();

    // Back in program mode: the mixer's channel 4 pan and the global settings' tune.
    choose("ModePROGRAM");
    MixerMtnClass& mix = openMixer();
    EXPECT_EQ(mix.ChnV(kMixChannel)->Par_Value[11], e.pan);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[kMixChannel]->CMN_E[58], e.pan);
    MixerP::instance().close();
    QApplication::processEvents();
    openGlobalSettings();
    EXPECT_EQ(D::MtnMASTER->read_Master(4), e.tune);
    EXPECT_EQ(New_MasterModule::control(4).ValueLabel,
              Mtn_MIDI_MODE_Module::Let_MASTER_Label(New_MasterModule::control(4).Param, e.tune));
}

