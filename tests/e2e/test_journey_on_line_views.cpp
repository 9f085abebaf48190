// Views after on-line work, on the whole editor and the simulated instrument: a multi just
// written counts as saved, so leaving multi mode asks nothing; the main window's display shows
// what the edit buffer and the edit multi hold whenever they change (the first connect, a
// program received, a program and a multi written, a multi chosen and received); a receive
// cancelled half-way lists what it brought; a duplicated and a removed zone are the
// instrument's too, and the zones after a removed one take their programs and edits with them;
// a zone pasted or turned while the zone a click asked for is on its way keeps the edit; an error
// reply to a receive is said once and changes nothing; and the
// program loader's audition asks before an edited program goes, then shows what plays; and the
// channel mixer's program changes and a mix saved and loaded reach the instrument. Each step is
// checked in the instrument's own copy.
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ZoneSummaryClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/ChanButClass.h"
#include "controls/LCDClass.h"
#include "controls/MixComp.h"
#include "controls/QvrBut.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/loader/SelectLoad.h"
#include "editors/midi/M_REC.h"
#include "platform/Notice.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/select/ProgSelect.h"
#include "midi/Mix_Module.h"
#include "editors/program/Program_Menu_Module.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/setup/WinCopyZone.h"
#include "controls/LayButtonClass.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WriteSTP.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"
#include "model/MixerImage.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "support/SimulatedInstrument.h"
#include "support/BusyMachine.h"
#include "support/MultiEditMenu.h"
#include "support/PlayableMulti.h"
#include "support/ChooserClicks.h"
#include "support/DumpRequests.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/LayerEdits.h"
#include "support/LoaderRig.h"
#include "support/WhileOpen.h"
#include "support/SimMaster.h"
#include "support/MusicianStage.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;
using platform::ByteBuffer;

using testsupport::whenShown;

using testsupport::measuredMulti;
using testsupport::playableMulti;

namespace {

constexpr Int kPlaying = 4098; // the user program the instrument plays on channel 1

using testsupport::clickWidget;
using testsupport::WhileOpen;

void activate(QWidget& w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
}



// A program of three layers named "Walk Strings", from the factory's first program.
ByteBuffer walkStrings()
{
    ObjProgramClass p;
    p.CopyFrom(D::MtnOBJ->Program[1].DATA);
    EXPECT_EQ(p.FUN_Layer_Count(), 1);
    const ByteBuffer layer = p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(0)), ObjProgramClass::kLayerSize);
    for (int n = 1; n < 3; ++n) {
        p.Layer_Insert(n);
        p.SET_Layer(n, layer);
    }
    p.ReName(ByteBuffer::fromString("Walk Strings"));
    EXPECT_EQ(p.FUN_Layer_Count(), 3);
    return p.DATA;
}


class OnLineViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        // The instrument's global settings, so the start-up asks on to the channels' programs.
        MasterClass settings;
        testsupport::masterState(sim()).sections = {{0, settings.DAT_M}, {2, settings.DAT_E}, {5, settings.DAT_MESS}};
        sim().masterFX = settings.DAT_F;
        sim().editPrograms[0] = walkStrings();
        for (int ch = 1; ch < 16; ++ch)
            sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
        sim().channelPrograms[0] = kPlaying;
        sim().objects[{11, 0}] = playableMulti(3, "Stage Set");
        sim().multiFX = sim().objects[{11, 0}].mid(68, 394);
        ASSERT_TRUE(editor.identify());
        W::Pref_Control[0] = 1; // linear knobs: one step a notch
        testsupport::settle();
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        testsupport::settle();
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        Setup_Menu_Module::setRunner({});
        testsupport::EditorOnSimulator::closeWindows();
    }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    static MultiClass& editMulti() { return Program_Banks_Module::MtnSET(); }
    static MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    std::string programLine(int slot) const { return bank->LCD_prg->Caption[std::size_t(slot)]; }
    // A line of the multi display, without the blanks a stored name is padded with.
    std::string multiLine(int slot) const
    {
        std::string line = bank->LCD_mlt->Caption[std::size_t(slot)];
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        return line;
    }

    void choose(const char* item)
    {
        QAction* a = MenuBars::item(MenuBarAppBlm::instance(), item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    }

    // A multi whose zone z plays a stored program of its own, firstId + z, named names[z], in the
    // editor's store and on the instrument; chosen from the main window's multi list in multi
    // mode, it returns once each zone's buffer holds its program.
    void chooseMultiOfNamedZones(const std::vector<std::string>& names, Int firstId, Int multiId, const std::string& title)
    {
        MultiClass m = measuredMulti(playableMulti(int(names.size()), title));
        // A name given again is the same program: the zone plays the ID of its first zone.
        for (std::size_t z = 0; z < names.size(); ++z) {
            const auto first = std::size_t(std::find(names.begin(), names.end(), names[z]) - names.begin());
            const Int id = firstId + Int(first);
            ObjProgramClass p;
            p.CopyFrom(D::MtnOBJ->Program[1].DATA);
            p.ReName(ByteBuffer::fromString(names[z]));
            D::MtnOBJ->Program[std::size_t(id)].CopyFrom(p.DATA);
            sim().objects[{2, int(id)}] = p.DATA;
            m.write_ZONE_Common_Program(Int(z), id);
        }
        D::MtnOBJ->Multi[std::size_t(multiId)].CopyFrom(m.DATA);
        sim().objects[{11, int(multiId)}] = m.DATA;
        clickWidget(*bank->ButMLT);
        ASSERT_EQ(W::Mtn_Mode, 1);
        clickWidget(*bank->FrameView_mlt->button("All Multis"));
        ASSERT_TRUE(testsupport::clickRowOf(*bank->SpGrid, multiId));
        for (std::size_t z = 0; z < names.size(); ++z)
            ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer(Int(z)).ProgramName() == names[z]; }))
                << "zone " << z + 1 << "'s buffer holds \"" << editBuffer(Int(z)).ProgramName() << "\"";
    }

    // What the instrument's edit buffer of a slot holds: the program's name and layer 1's Pan 1.
    std::pair<std::string, Int> heard(Int slot)
    {
        MtnProgClass copy;
        ObjProgramClass stored;
        stored.CopyFrom(sim().editPrograms[int(slot)]);
        copy.CopyFrom_Obj(stored);
        return std::make_pair(copy.ProgramName(), copy.LAY_X[0].lprm(79));
    }

    // A zone chosen in the multi window, its program opened by "Edit Program" and layer 1's Pan 1
    // turned up in the layer window; returns the new Pan 1 once the instrument holds it, with both
    // windows closed again.
    Int turnZonesPanOneUp(SetupWin& w, Int zone)
    {
        clickWidget(*w.ButZ(zone));
        clickWidget(*w.ZonePanel->ButP);
        EXPECT_TRUE(PrgCOMM::isOpen());
        choose("PROGRAMEDITLayer");
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        const Int panned = testsupport::turnPanOneUp();
        EXPECT_NE(panned, 0);
        EXPECT_TRUE(editBuffer(zone).UnsavedEdits);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return heard(zone).second == panned; }));
        LAYR::ifOpen([](LAYR& l) { l.close(); });
        PrgCOMM::ifOpen([](PrgCOMM& c) { c.close(); });
        return panned;
    }

    // Multi mode from the main window (unless it is on), then Mode -> MULTI EDIT -> Zones and the window's "Receive
    // Current Multi"; returns once the instrument's zones are in.
    SetupWin* openMultiWindow(int zones)
    {
        if (W::Mtn_Mode != 1)
            clickWidget(*bank->ButMLT);
        EXPECT_EQ(W::Mtn_Mode, 1);
        choose("SETUPEDITZones");
        SetupWin* w = SetupWin::existing();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        activate(*w);
        Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
            return items.empty() ? std::optional<Int>() : std::optional<Int>(items[0].tag);
        });
        clickWidget(*w->ButtM(2));
        Setup_Menu_Module::setRunner({});
        EXPECT_TRUE(testsupport::pumpUntil(
            [zones] { return editMulti().read_ZONE_COUNT() == zones && editMulti().zoneHeld(zones - 1); }));
        testsupport::settle();
        return w;
    }

    // Channel 1's program opened (Program Common, then its layer window) and layer 1's Pan 1
    // turned up; returns the new Pan 1, with both windows left open.
    Int turnChannelOnesPanOneUp()
    {
        clickWidget(*bank->ButEDIT);
        EXPECT_TRUE(PrgCOMM::isOpen());
        EXPECT_TRUE(testsupport::pumpUntil([] { return editBuffer().ProgramName() == "Walk Strings"; }));
        choose("PROGRAMEDITLayer");
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        EXPECT_TRUE(testsupport::settle());
        return testsupport::turnPanOneUp();
    }

    // The main window's WRITE of the edit multi and Write in its dialog; from then on the
    // instrument's answers `held` picks wait on the wire. Returns the multi's ID once the write
    // waits for its acknowledgement.
    Int writeTheMultiWithAnswersHeld(testsupport::SimulatedInstrument::Pick held)
    {
        Int id = 0;
        bool wrote = false;
        whenShown<WriteSTP>(
            [&](WriteSTP& d) {
                id = d.heldId();
                sim().holdBack(held);
                clickWidget(*d.WriteB);
            },
            wrote);
        clickWidget(*bank->mButWRITE);
        EXPECT_TRUE(wrote) << "the write dialog did not open";
        EXPECT_GE(id, 1);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().heldCount() > 0; }));
        EXPECT_TRUE(PendingWrite::waiting());
        return id;
    }
    // The held answers go: the instrument confirms the write and the multi is read back.
    void releaseTheMultiWrite(Int id)
    {
        sim().holdBack({});
        sim().releaseHeld();
        EXPECT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Multi[std::size_t(id)].OK(); }));
        EXPECT_TRUE(testsupport::settle());
        EXPECT_EQ(sim().currentMulti, id);
    }

    // The main window's WRITE: the ID typed (else the dialog's first free one), the name typed,
    // Write; returns the ID once the instrument confirmed and the editor read it back.
    template <class Dialog>
    Int writeFromMainWindow(const QString& name, const std::function<bool(Int)>& readBack, Int typedId = 0)
    {
        Int id = 0;
        bool wrote = false;
        auto typeInto = [](QLineEdit& field, const QString& text) {
            field.setFocus();
            ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier); // select all: typing replaces it
            for (const QChar c : text)
                ctl::key(field, int(c.toUpper().unicode()), QString(c));
        };
        whenShown<Dialog>(
            [&](Dialog& d) {
                if (typedId > 0)
                    typeInto(*d.EFT, QString::number(typedId));
                id = d.heldId();
                typeInto(*d.NameText, name);
                clickWidget(*d.WriteB);
            },
            wrote);
        clickWidget(*bank->mButWRITE);
        EXPECT_TRUE(wrote) << "the write dialog did not open";
        EXPECT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return id > 0 && readBack(id); }));
        testsupport::settle();
        return id;
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(OnLineViews, AMultiJustWrittenCountsAsSavedSoProgramModeAsksNothing)
{
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    clickWidget(*w->ButZ(0));
    ASSERT_EQ(D::CUR_CHANNEL, 0);

    // Zone 1's volume and pan, three notches each by the wheel.
    SetupZoneCon& strip = *w->ZonePanel;
    testsupport::HostDriver drive(strip);
    Int volume = 0, pan = 0;
    for (auto [param, value] : {std::pair<Int, Int*>{26, &volume}, std::pair<Int, Int*>{28, &pan}}) {
        QvrVirPRGCont& control = New_SetupModule::MLT_ZONE.ref(param, "MLT_ZONE");
        const Int before = editMulti().r_MULTI_PAR_VALUE(43, 0, param);
        drive.hover(control, int(control.width) / 2, int(control.Height / 2));
        drive.wheel(control, int(control.width) / 2, int(control.Height / 2), 3);
        *value = editMulti().r_MULTI_PAR_VALUE(43, 0, param);
        EXPECT_NE(*value, before) << param;
    }
    ASSERT_TRUE(W::SetupHasChanged);
    ASSERT_TRUE(testsupport::settle());
    {
        MultiClass held = measuredMulti(sim().objects[{11, 0}]);
        EXPECT_EQ(held.read_ZONE_Common_Volume(0), volume);
        EXPECT_EQ(held.read_ZONE_Common_Pan(0), pan);
    }

    const Int id = writeFromMainWindow<WriteSTP>("Stage Keep", [](Int id) { return D::MtnOBJ->Multi[std::size_t(id)].OK(); });
    ASSERT_GE(id, 1);
    {
        MultiClass stored = measuredMulti(D::MtnOBJ->Multi[std::size_t(id)].DATA);
        EXPECT_EQ(stored.read_ZONE_Common_Volume(0), volume);
        EXPECT_EQ(stored.read_ZONE_Common_Pan(0), pan);
    }
    EXPECT_FALSE(W::SetupHasChanged);

    // PROGRAM: no question, program mode.
    testsupport::shownMessages().clear();
    w->close();
    clickWidget(*bank->ButPRG);
    EXPECT_EQ(W::Mtn_Mode, 0);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
}

// Zone 1's pan turned, the multi written, and while the instrument's acknowledgement is still
// on its way the pan turned again. The instrument stored the multi as the write found it: the
// edit multi keeps the later pan marked changed, the store holds the written pan, and after the
// change to the written multi the instrument's edit multi holds the later pan too.
TEST_F(OnLineViews, AMultiEditWhileItsWriteWaitsStaysChangedAndReachesTheInstrument)
{
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    clickWidget(*w->ButZ(0));
    SetupZoneCon& strip = *w->ZonePanel;
    testsupport::HostDriver drive(strip);
    QvrVirPRGCont& control = New_SetupModule::MLT_ZONE.ref(28, "MLT_ZONE");
    auto turnPan = [&](int notches) {
        drive.hover(control, int(control.width) / 2, int(control.Height / 2));
        drive.wheel(control, int(control.width) / 2, int(control.Height / 2), notches);
        return editMulti().r_MULTI_PAR_VALUE(43, 0, 28);
    };
    const Int written = turnPan(3);
    ASSERT_TRUE(testsupport::settle());

    // Every answer held from the dialog's Write on: the acknowledgement waits on the wire.
    const Int id = writeTheMultiWithAnswersHeld([](const std::string&) { return true; });
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(sim().objects.count({11, int(id)}));
    const Int edited = turnPan(4);
    ASSERT_NE(edited, written);

    releaseTheMultiWrite(id);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(W::SetupHasChanged) << "the edit made while the write waited is not marked changed";
    EXPECT_EQ(editMulti().r_MULTI_PAR_VALUE(43, 0, 28), edited);
    EXPECT_EQ(measuredMulti(D::MtnOBJ->Multi[std::size_t(id)].DATA).read_ZONE_Common_Pan(0), written)
        << "the store does not hold the multi as written";
    EXPECT_EQ(measuredMulti(sim().objects[{11, int(id)}]).read_ZONE_Common_Pan(0), written);
    EXPECT_EQ(measuredMulti(sim().objects[{11, 0}]).read_ZONE_Common_Pan(0), edited)
        << "the instrument's edit multi lost the edit made while the write waited";
}

// Zone 1's program edited in multi mode keeps its edit when the multi then gives zone 1 another
// program. While the multi's write waits for the instrument's answer, that program is picked for
// zone 1 in the main window's list and the edit discarded: the buffer takes the program, and the
// multi is what was written. Once the write is confirmed the multi is not marked changed.
TEST_F(OnLineViews, AZoneGivenTheMultisOwnProgramWhileItsWriteWaitsLeavesTheMultiUnchanged)
{
    clickWidget(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    ASSERT_TRUE(testsupport::settle());
    choose("SETUPEDITZones");
    ASSERT_NE(SetupWin::existing(), nullptr);
    ASSERT_TRUE(testsupport::settle());
    clickWidget(*SetupWin::existing()->ZonePanel->ButP); // zone 1's program in Program Common
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle());
    choose("PROGRAMEDITLayer");
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(testsupport::turnPanOneUp(), 0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    LAYR::ifOpen([](LAYR& l) { l.close(); });
    PrgCOMM::ifOpen([](PrgCOMM& c) { c.close(); });
    ASSERT_TRUE(testsupport::settle());

    // A stored program other than the one zone 1 plays.
    const Int own = D::CUR_Prg[0] == 1 ? 2 : 1;
    ASSERT_TRUE(D::MtnOBJ->Program[std::size_t(own)].OK());
    sim().objects[{2, int(own)}] = D::MtnOBJ->Program[own].DATA;
    {
        MultiClass m = measuredMulti(sim().objects[{11, 0}]);
        m.write_ZONE_Common_Program(0, own);
        m.write_ZONE_Common_MIDI_Bank(0, own / 128);
        m.write_ZONE_Common_MIDI_Program(0, own % 128);
        sim().objects[{11, 0}] = m.DATA;
    }
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    clickWidget(*w->ButZ(0));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editMulti().read_ZONE_Common_Program(0), own);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_NE(D::CUR_Prg[0], own) << "zone 1's buffer holds the multi's program";

    // The write's acknowledgement, the first answer after it, waits on the wire.
    const Int id =
        writeTheMultiWithAnswersHeld([first = true](const std::string&) mutable { return std::exchange(first, false); });
    ASSERT_FALSE(HasFailure());

    testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) -> std::optional<int> {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard")
                return int(i);
        return std::nullopt;
    });
    clickWidget(*bank->FrameView_prg->button("All Programs"));
    ASSERT_TRUE(testsupport::clickRowOf(*bank->PRGGrid, own));
    testsupport::setQuestionAnswerer({});
    ASSERT_TRUE(testsupport::pumpUntil([own] { return D::CUR_Prg[0] == own && !editBuffer().UnsavedEdits; }));
    ASSERT_EQ(editMulti().read_ZONE_Common_Program(0), own);
    ASSERT_TRUE(PendingWrite::waiting());

    releaseTheMultiWrite(id);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(W::SetupHasChanged) << "the multi, as it was written, is marked changed";
}

// The instrument stops answering while the multi window is open; zone 1's volume is turned
// meanwhile. Once it answers again the edit multi goes to it whole, so it holds what the editor
// shows, and the multi stays marked changed.
TEST_F(OnLineViews, AnEditMultiChangedOffLineReachesTheInstrumentWhenItAnswersAgain)
{
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    clickWidget(*w->ButZ(0));
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    auto volumeOnInstrument = [this] { return measuredMulti(sim().objects[{11, 0}]).read_ZONE_Common_Volume(0); };
    const Int before = volumeOnInstrument();

    sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs))
        << "the silence went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    SetupZoneCon& strip = *w->ZonePanel;
    testsupport::HostDriver drive(strip);
    QvrVirPRGCont& control = New_SetupModule::MLT_ZONE.ref(26, "MLT_ZONE");
    drive.hover(control, int(control.width) / 2, int(control.Height / 2));
    drive.wheel(control, int(control.width) / 2, int(control.Height / 2), 3);
    const Int volume = editMulti().r_MULTI_PAR_VALUE(43, 0, 26);
    ASSERT_NE(volume, before);
    ASSERT_TRUE(W::SetupHasChanged);
    EXPECT_EQ(volumeOnInstrument(), before); // it heard nothing

    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return volumeOnInstrument() == volume; }, 10000))
        << "the edit multi changed off line did not reach the instrument (it holds " << volumeOnInstrument() << ")";
    EXPECT_EQ(editMulti().r_MULTI_PAR_VALUE(43, 0, 26), volume);
    EXPECT_TRUE(W::SetupHasChanged);
}

// Two requests go, the second before the first one's answer came; the instrument answers the
// first and falls silent. The second, left unanswered, takes the editor off line as a first one
// would: the answer to the earlier request does not end the wait for the later.
TEST_F(OnLineViews, ARequestSentWhileAnEarlierOneWaitedTakesTheEditorOffLineWhenLeftUnanswered)
{
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(InstrumentPresence::offLine());
    sim().holdBack([](const std::string&) { return true; });
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_ARP(0, 0));
    sim().setSilent(true);
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_PAD(0, 0));
    ASSERT_EQ(sim().releaseHeld(), 1u) << "the first request was not answered";
    EXPECT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                       InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs))
        << "the second request, left unanswered, went unnoticed";
}

// Off line, zone 2's "Active" switched by a click in the multi window: the edit multi and the
// window take it at once, and no request of the zone goes (on line the zone is asked for after
// it); once the instrument answers again it gets the multi whole, with the switch.
TEST_F(OnLineViews, AZoneSwitchedOffLineAsksNothingAndReachesTheInstrumentWhenItAnswersAgain)
{
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    clickWidget(*w->ButZ(1));
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    auto activeOnInstrument = [this] { return measuredMulti(sim().objects[{11, 0}]).r_MULTI_PAR_VALUE(43, 1, 2); };
    const Int before = editMulti().r_MULTI_PAR_VALUE(43, 1, 2);
    ASSERT_EQ(activeOnInstrument(), before);

    sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs))
        << "the silence went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    const std::size_t sent = sim().received().size();
    SetupZoneCon& strip = *w->ZonePanel;
    testsupport::HostDriver drive(strip);
    QvrVirPRGCont& active = New_SetupModule::MLT_ZONE.ref(2, "MLT_ZONE");
    ASSERT_TRUE(active.Visible);
    drive.hover(active, int(active.width) / 2, int(active.Height / 2));
    drive.click(active, int(active.width) / 2, int(active.Height / 2));
    ASSERT_TRUE(testsupport::settle());
    const Int switched = editMulti().r_MULTI_PAR_VALUE(43, 1, 2);
    ASSERT_NE(switched, before) << "the switch did not turn";
    EXPECT_EQ(active.mValue, switched);
    EXPECT_TRUE(W::SetupHasChanged);
    std::string asked;
    for (const std::string& request : testsupport::dumpRequestsIn(sim().received(), sent))
        asked += "\n  " + request;
    EXPECT_EQ(asked, "") << "switching the zone off line asked the instrument";

    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return activeOnInstrument() == switched; }, 10000))
        << "the switch made off line did not reach the instrument (it holds " << activeOnInstrument() << ")";
    EXPECT_EQ(editMulti().r_MULTI_PAR_VALUE(43, 1, 2), switched);
}

// The instrument plays "Walk Strings" (3 layers) where the editor held another program: the
// channel mixer's receive brings the common part, and the layers come with it, so the edit
// buffer (and every copy of it) is the whole program the instrument holds.
TEST_F(OnLineViews, TheChannelMixerBringsTheWholeProgramAChannelPlays)
{
    const ByteBuffer playing = sim().editPrograms[0];
    choose("SETUPEDITMixer");
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return editBuffer().ProgramName() == "Walk Strings"; }));
    ObjProgramClass there;
    there.CopyFrom(playing);
    auto layer = [](const ObjProgramClass& p, int n) {
        return p.DATA.mid(std::size_t(ObjProgramClass::OF_Layer(n)), ObjProgramClass::kLayerSize);
    };
    auto layersHeld = [&] {
        ObjProgramClass held;
        held.CopyFrom(editBuffer().Render_Obj());
        if (held.FUN_Layer_Count() != 3)
            return 0;
        int same = 0;
        while (same < 3 && layer(held, same) == layer(there, same))
            ++same;
        return same;
    };
    EXPECT_TRUE(testsupport::pumpUntil([&] { return layersHeld() == 3; }))
        << "the edit buffer holds " << layersHeld() << " of the 3 layers the instrument plays";
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    MixerP::instance().close();
}

// The instrument answers two channels' requests with an error: the mixer goes on with the
// others and its status says which channels the instrument refused, never that it did not answer.
TEST_F(OnLineViews, TheChannelMixerSaysWhichChannelsTheInstrumentRefused)
{
    sim().dumpErrors[{2, 0, 2, 0, 0}] = 5;
    sim().dumpErrors[{2, 0, 6, 0, 0}] = 5;
    choose("SETUPEDITMixer");
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received > 0 && !Mix_Module::receiving(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(Mix_Module::progress().received, 16) << "the mixer stopped at a refused channel";
    const std::string status = MixerP::instance().Mix().statusText();
    EXPECT_EQ(status.find("did not answer"), std::string::npos) << status;
    EXPECT_NE(status.find("refused"), std::string::npos) << status;
    EXPECT_NE(status.find("channels 3 and 7"), std::string::npos) << status;
    EXPECT_NE(status.find("error 5"), std::string::npos) << status;
    // Whole in the status line's room.
    const QRect room = MixerMtnClass::kStatusLine;
    EXPECT_TRUE(room.contains(QFontMetrics(MixerMtnClass::statusFont())
                                  .boundingRect(room, MixerMtnClass::kStatusFlags, QString::fromStdString(status))))
        << status;
    EXPECT_TRUE(InstrumentPresence::offLine() == false) << "an error reply is an answer";
    MixerP::instance().close();
}

TEST_F(OnLineViews, InMultiModeTheChannelMixerBringsTheProgramTheZonePlays)
{
    // The instrument's edit multi's first zone (on channel 1) plays a program it stores under a
    // name of its own; in program mode channel 1 plays Walk Strings.
    const Int id = 3;
    MultiClass multi = measuredMulti(sim().objects[{11, 0}]);
    multi.write_ZONE_Common_Program(0, id);
    ASSERT_EQ(multi.r_MULTI_PAR_VALUE(43, 0, 3), 1);
    sim().objects[{11, 0}] = multi.DATA;
    ObjProgramClass zoneProgram;
    zoneProgram.CopyFrom(D::MtnOBJ->Program[1].DATA);
    zoneProgram.ReName(ByteBuffer::fromString("Zone Pad"));
    sim().objects[{2, int(id)}] = zoneProgram.DATA;
    clickWidget(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    choose("SETUPEDITMixer");
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }));
    EXPECT_TRUE(testsupport::pumpUntil([] { return editBuffer().ProgramName() == "Zone Pad"; }))
        << "channel 1's buffer holds \"" << editBuffer().ProgramName() << "\"";
    MixerP::instance().close();
    // Back in program mode the channel plays its own program again.
    clickWidget(*bank->ButPRG);
    ASSERT_EQ(W::Mtn_Mode, 0);
    ObjProgramClass heard;
    heard.CopyFrom(sim().editPrograms[0]);
    EXPECT_EQ(heard.Name(), "Walk Strings");
}

TEST_F(OnLineViews, TheProgramDisplayShowsTheEditBufferAfterItCameAndAfterItWasWritten)
{
    // The first connect: the instrument plays user program 4098, which the editor's store does
    // not hold: its ID alone, no layer count the editor does not know.
    ASSERT_EQ(D::CUR_Prg[0], kPlaying);
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kPlaying)].OK());
    EXPECT_EQ(programLine(0), "4098   ");
    EXPECT_EQ(programLine(3), "");

    // EDIT: Program Common asks for the edit buffer, and the display shows what came.
    clickWidget(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::pumpUntil([] { return editBuffer().ProgramName() == "Walk Strings"; }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editBuffer().ProgramLayerNo, 3);
    EXPECT_EQ(programLine(0), "4098   Walk Strings");
    EXPECT_EQ(programLine(3), "Layers: 3");

    // WRITE to 4104 under another name: the display shows the program under
    // its new ID and name, as the instrument and the store now hold it.
    PrgCOMM::instance().close();
    const Int id = writeFromMainWindow<WritePRG>(
        "Walk Keep", [](Int id) { return D::MtnOBJ->Program[std::size_t(id)].OK(); }, 4104);
    ASSERT_EQ(id, 4104);
    ASSERT_EQ(D::CUR_Prg[0], id);
    ASSERT_TRUE(sim().transferObjects.count({138, int(id)}));
    EXPECT_EQ(D::MtnOBJ->Program[std::size_t(id)].FUN_Layer_Count(), 3);
    EXPECT_EQ(programLine(0), std::to_string(id) + "   Walk Keep");
    EXPECT_EQ(programLine(3), "Layers: 3");
    EXPECT_EQ(editBuffer().ProgramName(), testsupport::heldName("Walk Keep")); // as the instrument's channel holds it
    EXPECT_EQ(D::MtnOBJ->Program[std::size_t(id)].Name().substr(0, 9), "Walk Keep");
    EXPECT_FALSE(editBuffer().UnsavedEdits);
}

// The program the instrument plays on channel 1 at the first connect is one the editor does not
// hold yet: its ID alone. Once a receive brings it in, the display shows its name, category
// and layers, and the channel button its name, without EDIT.
TEST_F(OnLineViews, TheProgramDisplayShowsTheChannelsProgramOnceAReceiveBringsIt)
{
    ASSERT_EQ(D::CUR_Prg[0], kPlaying);
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kPlaying)].OK());
    EXPECT_EQ(programLine(0), "4098   ");
    const ByteBuffer image = walkStrings();
    sim().transferObjects[{138, int(kPlaying)}] = {"Warm Strings", image.mid(20, image.size() - 20)};

    // MIDI > "Receive USER programs" for 4098 alone.
    bool ran = false;
    whenShown<M_REC>(
        [&](M_REC& d) {
            d.E_From->setText(QString::number(kPlaying));
            d.E_To->setText(QString::number(kPlaying));
            clickWidget(*d.StartCom);
        },
        ran);
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>& items) {
        for (const auto& item : items)
            if (item.caption == "Receive USER programs ")
                return item.tag;
        return Int(0);
    });
    clickWidget(*bank->mButMIDI);
    Menu_Module::setMenuRunner(nullptr);
    ASSERT_TRUE(ran) << "the receive dialog did not open";
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[std::size_t(kPlaying)].OK(); }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_REC::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
    const ObjProgramClass& p = D::MtnOBJ->Program[std::size_t(kPlaying)];
    ASSERT_EQ(p.FUN_Layer_Count(), 3);
    EXPECT_EQ(programLine(0).substr(0, 19), "4098   Warm Strings");
    EXPECT_EQ(programLine(1), Program_Banks_Module::categoryMain(p.CatM()));
    EXPECT_EQ(programLine(2), Program_Banks_Module::categorySub(p.CatM(), p.CatS()));
    EXPECT_EQ(programLine(3), "Layers: 3");
    EXPECT_NE(bank->SETCHANNEL->ChanBut(0)->Caption().find("Warm Strings"), std::string::npos)
        << bank->SETCHANNEL->ChanBut(0)->Caption();
}

TEST_F(OnLineViews, TheMultiDisplayShowsTheEditMultiAfterAWriteAChoiceAndAReceive)
{
    constexpr Int kStageSet = 4097;
    D::MtnOBJ->Multi[std::size_t(kStageSet)].CopyFrom(playableMulti(3, "Stage Set"));
    sim().objects[{11, int(kStageSet)}] = D::MtnOBJ->Multi[std::size_t(kStageSet)].DATA;
    clickWidget(*bank->ButMLT);
    ASSERT_EQ(W::Mtn_Mode, 1);
    clickWidget(*bank->FrameView_mlt->button("All Multis"));
    ASSERT_TRUE(testsupport::clickRowOf(*bank->SpGrid, kStageSet));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multiLine(0), "4097   Stage Set");
    EXPECT_EQ(multiLine(3), "Zones: 3");

    // Written as "Stage Keep": the instrument holds it under the new ID, which is current there
    // and here, and the display says so.
    const Int id = writeFromMainWindow<WriteSTP>("Stage Keep", [](Int id) { return D::MtnOBJ->Multi[std::size_t(id)].OK(); });
    ASSERT_GE(id, 1);
    ASSERT_NE(id, kStageSet);
    ASSERT_TRUE(sim().objects.count({11, int(id)}));
    EXPECT_EQ(sim().currentMulti, id);
    EXPECT_EQ(D::CUR_SetNo, id);
    const std::string written = std::to_string(id) + "   Stage Keep";
    EXPECT_EQ(multiLine(0), written);
    EXPECT_EQ(multiLine(3), "Zones: 3");

    // Chosen again from the list, after the other one.
    for (Int chosen : {kStageSet, id}) {
        ASSERT_TRUE(testsupport::clickRowOf(*bank->SpGrid, chosen, chosen == id ? 60 : 20));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(D::CUR_SetNo, chosen);
    }
    EXPECT_EQ(multiLine(0), written);
    EXPECT_EQ(multiLine(3), "Zones: 3");

    // On the instrument the edit multi became a four-zone one; the multi window receives it and
    // the display and the zone rows show its four zones.
    sim().objects[{11, 0}] = playableMulti(4, "Four Hands");
    SetupWin* w = openMultiWindow(4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(multiLine(0), std::to_string(id) + "   Four Hands");
    EXPECT_EQ(multiLine(3), "Zones: 4");
    for (Int zone = 0; zone < 4; ++zone)
        EXPECT_TRUE(bank->ZoneArr->ZoneSum(zone) && bank->ZoneArr->ZoneSum(zone)->isVisible()) << zone;
    w->close();
}

TEST_F(OnLineViews, AReceiveCancelledHalfWayListsWhatItBrought)
{
    // The instrument holds two hundred user programs from 4100 on; the list shows the user
    // programs the editor holds.
    static constexpr int kFirst = 4100, kLast = 4299;
    const ByteBuffer image = walkStrings();
    for (int id = kFirst; id <= kLast; ++id)
        sim().transferObjects[{138, id}] = {"Walk " + std::to_string(id), image.mid(20, image.size() - 20)};
    clickWidget(*bank->FrameView_prg->button("USER"));
    auto listed = [this](Int id) {
        for (Int r = 0; r < bank->PRGGrid->getRows(); ++r)
            if (bank->PRGGrid->rowValue(r) == id)
                return true;
        return false;
    };
    ASSERT_FALSE(listed(kFirst));

    // The instrument is slow to answer after the third program (as under a long bank), and the
    // musician does not wait.
    struct Slows : testsupport::SimHandler {
        bool handle(testsupport::SimulatedInstrument& sim, const std::string&) override
        {
            if (D::MtnOBJ->Program[kFirst + 2].OK())
                sim.setSilent(true);
            return false;
        }
    };
    sim().addHandlerFirst(std::make_unique<Slows>());

    // MIDI > "Receive USER programs", the range typed, Start, and Cancel once a few came.
    bool ran = false;
    whenShown<M_REC>(
        [&](M_REC& d) {
            d.E_From->setText(QString::number(kFirst));
            d.E_To->setText(QString::number(kLast));
            clickWidget(*d.StartCom);
            EXPECT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[kFirst + 2].OK(); }));
            clickWidget(*d.CancelCom);
        },
        ran);
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>& items) {
        for (const auto& item : items)
            if (item.caption == "Receive USER programs ")
                return item.tag;
        return Int(0);
    });
    clickWidget(*bank->mButMIDI);
    Menu_Module::setMenuRunner(nullptr);
    ASSERT_TRUE(ran) << "the receive dialog did not open";
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_REC::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(D::MtnOBJ->Program[kLast].OK());
    sim().setSilent(false);

    // What came before the Cancel is in the store and in the list; nothing else is listed.
    int came = 0;
    for (Int id = kFirst; id <= kLast; ++id) {
        const bool held = D::MtnOBJ->Program[std::size_t(id)].OK();
        came += held;
        EXPECT_EQ(listed(id), held) << id;
    }
    EXPECT_GE(came, 3);
}

// In multi mode zone 2 plays a user ID the editor holds no program under: its zone row and the
// multi window's zone display name nothing. A receive of the user programs brings one under that
// ID, and both name it; zone 1's row goes on naming its own program.
TEST_F(OnLineViews, TheZoneRowsNameTheProgramAReceiveBringsUnderTheirZonesID)
{
    constexpr Int kEmpty = 4100;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kEmpty)].OK());
    MultiClass multi = measuredMulti(sim().objects[{11, 0}]);
    multi.write_ZONE_Common_Program(1, kEmpty);
    sim().objects[{11, 0}] = multi.DATA;
    const ByteBuffer image = walkStrings();
    sim().transferObjects[{138, int(kEmpty)}] = {"Warm Strings", image.mid(20, image.size() - 20)};

    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    clickWidget(*w->ButZ(1));
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    ASSERT_TRUE(testsupport::settle());
    ZoneArrayCont& rows = *bank->ZoneArr;
    ASSERT_EQ(rows.shownRows(), 3);
    const std::string firstRow = rows.ZoneSum(0)->mProgName;
    const auto trimmed = [](std::string t) {
        while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
            t.pop_back();
        return t;
    };
    ASSERT_EQ(trimmed(rows.ZoneSum(1)->mProgName), "");
    const std::string nameLine = w->ZonePanel->LCD->Caption[0];
    ASSERT_EQ(nameLine.find("Warm Strings"), std::string::npos) << nameLine;

    // MIDI > Receive Data > Programs for 4100 alone.
    bool ran = false;
    whenShown<M_REC>(
        [&](M_REC& d) {
            d.E_From->setText(QString::number(kEmpty));
            d.E_To->setText(QString::number(kEmpty));
            clickWidget(*d.StartCom);
        },
        ran);
    choose("ReceiveProgramBank");
    ASSERT_TRUE(ran) << "the receive dialog did not open";
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[std::size_t(kEmpty)].OK(); }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_REC::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());

    EXPECT_EQ(trimmed(rows.ZoneSum(1)->mProgName), "Warm Strings");
    EXPECT_EQ(rows.ZoneSum(0)->mProgName, firstRow);
    EXPECT_NE(w->ZonePanel->LCD->Caption[0].find("Warm Strings"), std::string::npos) << w->ZonePanel->LCD->Caption[0];
    w->close();
}

// The instrument holds no user programs: the receive of the whole user range goes through it,
// says once that nothing came, and the program list keeps its heading, the current channel.
TEST_F(OnLineViews, AReceiveThatBringsNothingSaysSoOnceAndTheListKeepsItsHeading)
{
    for (int id = 4096; id <= 8191; ++id)
        sim().transferObjects.erase({138, id});
    ASSERT_EQ(bank->PRGGrid->Heading, "Channel: 1");
    const int boxes = testsupport::modalBoxesShown();

    bool ran = false;
    whenShown<M_REC>(
        [&](M_REC& d) {
            EXPECT_EQ(d.E_From->text(), "4096");
            EXPECT_EQ(d.E_To->text(), "8191");
            clickWidget(*d.StartCom);
        },
        ran);
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>& items) {
        for (const auto& item : items)
            if (item.caption == "Receive USER programs ")
                return item.tag;
        return Int(0);
    });
    clickWidget(*bank->mButMIDI);
    Menu_Module::setMenuRunner(nullptr);
    ASSERT_TRUE(ran) << "the receive dialog did not open";
    ASSERT_TRUE(testsupport::pumpUntil([] { return !M_REC::isOpen(); }, 120000));
    ASSERT_TRUE(testsupport::settle());

    EXPECT_EQ(bank->PRGGrid->Heading, "Channel: 1");
    // One notice, said once; no box.
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Receive Programs: the instrument holds none from 4096 to 8191. Nothing was received."});
    EXPECT_EQ(platform::noticeCount(), 1);
    EXPECT_EQ(testsupport::modalBoxesShown(), boxes);
    platform::closeNotice();
}

TEST_F(OnLineViews, ADuplicatedAndARemovedZoneAreTheInstrumentsToo)
{
    // Four zones, each on its own key range.
    Int stored = 1;
    {
        MultiClass m = measuredMulti(playableMulti(4, "Four Hands"));
        for (int z = 0; z < 4; ++z) {
            m.write_ZONE_Common_Key_Zone_Low(z, 24 * z);
            m.write_ZONE_Common_Key_Zone_High(z, 24 * z + 23);
        }
        // Zone 2 plays a stored program while its "MIDI Bank" and "MIDI Program" name none
        // (as the factory's multis leave them).
        while (stored < MtnClass::kSlots && !D::MtnOBJ->Program[std::size_t(stored)].OK())
            ++stored;
        ASSERT_LT(stored, MtnClass::kSlots);
        m.write_ZONE_Common_Program(1, stored);
        m.write_ZONE_Common_MIDI_Bank(1, 0);
        m.write_ZONE_Common_MIDI_Program(1, 0);
        sim().objects[{11, 0}] = m.DATA;
    }
    SetupWin* w = openMultiWindow(4);
    ASSERT_NE(w, nullptr);
    auto zonesHere = [] {
        std::vector<Int> lows;
        for (Int z = 0; z < editMulti().read_ZONE_COUNT(); ++z)
            lows.push_back(editMulti().read_ZONE_Common_Key_Zone_Low(z));
        return lows;
    };
    auto zonesThere = [this] {
        MultiClass m = measuredMulti(sim().objects[{11, 0}]);
        std::vector<Int> lows;
        for (Int z = 0; z < m.read_ZONE_COUNT(); ++z)
            lows.push_back(m.read_ZONE_Common_Key_Zone_Low(z));
        return lows;
    };
    auto zoneEdit = [&](Int zone, const std::string& item) {
        clickWidget(*w->ButZ(zone));
        ASSERT_EQ(D::CUR_CHANNEL, zone);
        ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, item));
        ASSERT_TRUE(testsupport::settle());
    };

    // Zone 2 duplicated: a fifth zone like it, here, on the instrument and in the main window.
    zoneEdit(1, "Duplicate Zone 2");
    EXPECT_EQ(zonesHere(), (std::vector<Int>{0, 24, 48, 72, 24}));
    EXPECT_EQ(zonesThere(), zonesHere());
    // The copy plays zone 2's program, and the instrument's copy of the zone is the editor's byte
    // for byte (the bank and program the copy was given are in both).
    {
        MultiClass there = measuredMulti(sim().objects[{11, 0}]);
        ASSERT_EQ(there.read_ZONE_COUNT(), 5);
        EXPECT_EQ(editMulti().read_ZONE_Common_Program(4), stored);
        EXPECT_EQ(there.read_ZONE_Common_MIDI_Program(4), editMulti().read_ZONE_Common_MIDI_Program(4));
        const std::string here = editMulti().GET_ZONE(4).toString(), theirs = there.GET_ZONE(4).toString();
        std::size_t k = 0;
        while (k < here.size() && k < theirs.size() && here[k] == theirs[k])
            ++k;
        EXPECT_TRUE(here == theirs) << "the copied zone differs at byte " << k;
    }
    EXPECT_EQ(multiLine(3), "Zones: 5");
    EXPECT_TRUE(W::SetupHasChanged);

    // Zone 1 removed: the others move up, here and there.
    zoneEdit(0, "Remove Zone 1");
    EXPECT_EQ(zonesHere(), (std::vector<Int>{24, 48, 72, 24}));
    EXPECT_EQ(zonesThere(), zonesHere());
    EXPECT_EQ(multiLine(3), "Zones: 4");
    w->close();
}

// Three zones, each on a program of its own. Zone 1 copied, then pasted onto zone 3 by Edit >
// Paste, which makes the unchanged multi a changed one, and onto zone 2 from the zone's Edit menu:
// each takes zone 1's program in the edit multi and in its edit buffer, so what the multi names is
// what the zone plays, here and on the instrument.
TEST_F(OnLineViews, APastedZonePlaysTheProgramItNames)
{
    const std::vector<std::string> names{"Zone One", "Zone Two", "Zone Three"};
    constexpr Int kFirstId = 20, kMulti = 4097;
    ASSERT_NO_FATAL_FAILURE(chooseMultiOfNamedZones(names, kFirstId, kMulti, "Three Hands"));
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    auto zoneMenu = [&](Int zone, const std::string& item) {
        clickWidget(*w->ButZ(zone));
        ASSERT_EQ(D::CUR_CHANNEL, zone);
        Setup_Menu_Module::setRunner([item](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
            for (const auto& i : items)
                if (i.caption.rfind(item, 0) == 0)
                    return std::optional<Int>(i.tag);
            ADD_FAILURE() << "no item " << item;
            return std::optional<Int>();
        });
        clickWidget(*w->ButtM(1));
        Setup_Menu_Module::setRunner({});
        ASSERT_TRUE(testsupport::settle());
    };
    auto expectPlaysZoneOne = [&](Int zone) {
        SCOPED_TRACE("zone " + std::to_string(zone + 1));
        EXPECT_EQ(editMulti().read_ZONE_Common_Program(zone), kFirstId);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return editBuffer(zone).ProgramName() == names[0]; }))
            << "its buffer holds \"" << editBuffer(zone).ProgramName() << "\"";
        EXPECT_EQ(D::CUR_Prg[std::size_t(zone)], kFirstId);
        EXPECT_FALSE(editBuffer(zone).UnsavedEdits);
    };

    zoneMenu(0, "Copy Zone 1");
    EXPECT_TRUE(W::SetupHasChanged) << "a copy chosen from the zone menu marks the multi changed";
    W::SetupHasChanged = false;

    // Edit > Paste makes the multi a changed one.
    clickWidget(*w->ButZ(2));
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    activate(*w);
    choose("EditPaste");
    ASSERT_TRUE(testsupport::settle());
    expectPlaysZoneOne(2);
    EXPECT_TRUE(W::SetupHasChanged);

    zoneMenu(1, "Paste Zone");
    expectPlaysZoneOne(1);
    w->close();
}

// Three zones, each on a program of its own, zone 3's edited in the layer window; another stored
// multi whose zone 2 names "Other Hand". That zone pasted onto zone 2 from the zone menu's "Paste
// Zone from other Multi": the edit multi, the zone's buffer and the instrument's copy of both name
// and hold "Other Hand". Pasted onto zone 3, whose buffer holds an edit, the edit stays what the
// zone's buffer holds and the instrument plays, without a question, as a zone duplicated or pasted
// from the clipboard keeps it.
TEST_F(OnLineViews, AZonePastedFromAnotherMultiPlaysTheProgramItNames)
{
    const std::vector<std::string> names{"Zone One", "Zone Two", "Zone Three"};
    constexpr Int kFirstId = 20, kMulti = 4097, kOtherMulti = 4099, kOtherProgram = 30;
    {
        ObjProgramClass p;
        p.CopyFrom(D::MtnOBJ->Program[1].DATA);
        p.ReName(ByteBuffer::fromString("Other Hand"));
        D::MtnOBJ->Program[std::size_t(kOtherProgram)].CopyFrom(p.DATA);
        sim().objects[{2, int(kOtherProgram)}] = p.DATA;
        MultiClass other = measuredMulti(playableMulti(2, "Other Set"));
        other.write_ZONE_Common_Program(1, kOtherProgram);
        D::MtnOBJ->Multi[std::size_t(kOtherMulti)].CopyFrom(other.DATA);
        sim().objects[{11, int(kOtherMulti)}] = other.DATA;
    }
    ASSERT_NO_FATAL_FAILURE(chooseMultiOfNamedZones(names, kFirstId, kMulti, "Three Hands"));
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);

    // Zone 3's Pan 1 turned up.
    Int panned = 0;
    ASSERT_NO_FATAL_FAILURE(panned = turnZonesPanOneUp(*w, 2));

    // The other multi's zone 2 onto the current zone, from the paste window's list of user multis.
    auto pasteOtherZoneTwo = [&](Int zone) {
        clickWidget(*w->ButZ(zone));
        ASSERT_EQ(D::CUR_CHANNEL, zone);
        ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, "Paste Zone from other Multi"));
        WinCopyZone* paste = WinCopyZone::existing();
        ASSERT_NE(paste, nullptr);
        for (int i = 0; i < 4 && paste->ButF->Caption != "User"; ++i)
            clickWidget(*paste->ButF);
        ASSERT_TRUE(testsupport::clickRowOf(*paste->SpGrid, kOtherMulti));
        ASSERT_TRUE(paste->ButL[1]->isVisible());
        clickWidget(*paste->ButL[1]);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return paste->StatCompleted->text() == "Completed."; }));
        paste->close();
        ASSERT_TRUE(testsupport::settle());
    };
    auto instrumentZoneProgram = [&](Int zone) { return measuredMulti(sim().objects[{11, 0}]).read_ZONE_Common_Program(zone); };

    testsupport::shownMessages().clear();
    const int boxes = testsupport::modalBoxesShown();
    ASSERT_NO_FATAL_FAILURE(pasteOtherZoneTwo(1));
    EXPECT_EQ(editMulti().read_ZONE_Common_Program(1), kOtherProgram);
    EXPECT_EQ(instrumentZoneProgram(1), kOtherProgram);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return editBuffer(1).ProgramName() == "Other Hand"; }))
        << "its buffer holds \"" << editBuffer(1).ProgramName() << "\"";
    EXPECT_EQ(D::CUR_Prg[1], kOtherProgram);
    EXPECT_FALSE(editBuffer(1).UnsavedEdits);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return heard(1).first == "Other Hand"; }))
        << "the instrument's zone 2 plays \"" << heard(1).first << "\"";
    EXPECT_TRUE(W::SetupHasChanged);

    ASSERT_NO_FATAL_FAILURE(pasteOtherZoneTwo(2));
    EXPECT_EQ(editMulti().read_ZONE_Common_Program(2), kOtherProgram);
    EXPECT_EQ(instrumentZoneProgram(2), kOtherProgram);
    EXPECT_EQ(editBuffer(2).ProgramName(), "Zone Three");
    EXPECT_TRUE(editBuffer(2).UnsavedEdits);
    EXPECT_EQ(editBuffer(2).LAY_X[0].lprm(79), panned);
    EXPECT_EQ(heard(2), std::make_pair(std::string("Zone Three"), panned));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(testsupport::modalBoxesShown(), boxes);
    w->close();
}

// A click on zone 2's button asks the instrument for the zone; its answer is still on the way
// when the musician turns the zone's volume or pan. That answer holds the zone as it was before
// the turn: the edit multi keeps the turn, as the instrument does, and the zone is asked for once
// again (the whole multi received as the window opened asked for it too, and took those answers).
TEST_F(OnLineViews, AZoneControlTurnedBeforeTheZoneAskedForCameKeepsTheTurn)
{
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    testsupport::HostDriver drive(*w->ZonePanel);
    auto there = [this](Int param) { return measuredMulti(sim().objects[{11, 0}]).r_MULTI_PAR_VALUE(43, 1, param); };
    const std::string askZoneTwo = sim().header() + platform::bytesToString({11, 0, 0, 0, 2, 1, 0});
    auto asksOfZoneTwo = [&] {
        return std::count_if(sim().received().begin(), sim().received().end(),
                             [&](const std::string& m) { return m.compare(0, askZoneTwo.size(), askZoneTwo) == 0; });
    };
    for (Int param : {26, 28}) { // volume, pan
        SCOPED_TRACE("parameter " + std::to_string(param));
        clickWidget(*w->ButZ(0));
        ASSERT_TRUE(testsupport::settle());
        sim().holdBack(sim().editMultiZoneDump(1));
        clickWidget(*w->ButZ(1));
        ASSERT_EQ(D::CUR_CHANNEL, 1);
        ASSERT_TRUE(testsupport::pumpUntil([this] { return sim().heldCount() > 0; })) << "the click asked for no zone";
        QvrVirPRGCont& control = New_SetupModule::MLT_ZONE.ref(param, "MLT_ZONE");
        const Int before = editMulti().r_MULTI_PAR_VALUE(43, 1, param);
        drive.hover(control, int(control.width) / 2, int(control.Height / 2));
        drive.wheel(control, int(control.width) / 2, int(control.Height / 2), 3);
        const Int turned = editMulti().r_MULTI_PAR_VALUE(43, 1, param);
        ASSERT_NE(turned, before);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return there(param) == turned; })) << "the turn did not reach the instrument";
        const auto asked = asksOfZoneTwo();
        sim().releaseHeld();
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(editMulti().r_MULTI_PAR_VALUE(43, 1, param), turned);
        EXPECT_EQ(there(param), turned);
        EXPECT_EQ(asksOfZoneTwo(), asked + 1);
    }
    w->close();
}

// Five zones, each on a program of its own, zone 4's edited in the layer window. Zone 2 removed:
// the zones after it take their programs up with them, zone 4's edit too, here and on the
// instrument; the place the last zone left keeps no edit. The removed zone's program, picked
// then for the new zone 2, is what it plays.
TEST_F(OnLineViews, TheZonesAfterARemovedOneTakeTheirProgramsAndEditsWithThem)
{
    const std::vector<std::string> names{"Zone One", "Zone Two", "Zone Three", "Zone Four", "Zone Five"};
    constexpr Int kFirstId = 20, kMulti = 4097;
    // Chosen in multi mode: each zone's buffer takes the zone's program.
    ASSERT_NO_FATAL_FAILURE(chooseMultiOfNamedZones(names, kFirstId, kMulti, "Five Hands"));
    SetupWin* w = openMultiWindow(5);
    ASSERT_NE(w, nullptr);

    // Zone 4's Pan 1 turned up.
    Int panned = 0;
    ASSERT_NO_FATAL_FAILURE(panned = turnZonesPanOneUp(*w, 3));

    // Zone 2 removed.
    clickWidget(*w->ButZ(1));
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, "Remove Zone 2"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editMulti().read_ZONE_COUNT(), 4);
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    const std::vector<std::string> after{"Zone One", "Zone Three", "Zone Four", "Zone Five"};
    for (Int z = 0; z < 4; ++z) {
        const std::string& name = after[std::size_t(z)];
        EXPECT_EQ(editBuffer(z).ProgramName(), name) << "zone " << z + 1;
        if (z >= 1) // the channel buttons of the zones that moved
            EXPECT_NE(bank->SETCHANNEL->ChanBut(int(z))->Caption().find(name), std::string::npos)
                << bank->SETCHANNEL->ChanBut(int(z))->Caption();
        EXPECT_EQ(editBuffer(z).UnsavedEdits, z == 2) << "zone " << z + 1;
        EXPECT_EQ(heard(z).first, name) << "the instrument's zone " << z + 1;
        EXPECT_EQ(heard(z).second, editBuffer(z).LAY_X[0].lprm(79)) << "the instrument's zone " << z + 1;
    }
    EXPECT_EQ(editBuffer(2).LAY_X[0].lprm(79), panned);
    EXPECT_FALSE(editBuffer(4).UnsavedEdits) << "the place the last zone left keeps an edit";
    EXPECT_NE(bank->SETCHANNEL->ChanBut(4)->Caption().find(editBuffer(4).ProgramName()), std::string::npos)
        << bank->SETCHANNEL->ChanBut(4)->Caption();

    // The removed zone's program for the new zone 2: the multi and the zone's buffer take it.
    ctl::click(*w->ZonePanel->LCD, 20, 22);
    testsupport::pickFromTheChooser(kFirstId + 1);
    EXPECT_EQ(editMulti().read_ZONE_Common_Program(1), kFirstId + 1);
    EXPECT_EQ(editBuffer(1).ProgramName(), "Zone Two");
    EXPECT_TRUE(testsupport::pumpUntil([&] { return heard(1).first == "Zone Two"; }))
        << "the instrument's zone 2 plays \"" << heard(1).first << "\"";
    w->close();
}

// The same removal while the instrument was away, zones 4 and 5 playing one program and zone 5's
// Pan 1 turned up before: the instrument heard no removal, so its zone 4 plays zone 4's unedited
// copy while the zone's buffer now holds zone 5's edit. At its return each zone that moved goes
// whole, and the instrument's zones play what their buffers hold.
TEST_F(OnLineViews, TheZonesAfterOneRemovedWhileTheInstrumentWasAwayGoWholeAtItsReturn)
{
    const std::vector<std::string> names{"Zone One", "Zone Two", "Zone Three", "Zone Four", "Zone Four"};
    constexpr Int kFirstId = 20, kMulti = 4097;
    ASSERT_NO_FATAL_FAILURE(chooseMultiOfNamedZones(names, kFirstId, kMulti, "Five Hands"));
    ASSERT_EQ(editMulti().read_ZONE_Common_Program(3), editMulti().read_ZONE_Common_Program(4));
    SetupWin* w = openMultiWindow(5);
    ASSERT_NE(w, nullptr);
    Int panned = 0;
    ASSERT_NO_FATAL_FAILURE(panned = turnZonesPanOneUp(*w, 4));
    ASSERT_EQ(heard(4).second, panned);
    ASSERT_NE(heard(3).second, panned);

    testsupport::unplugTheInstrument(sim());
    ASSERT_TRUE(testsupport::settle());
    clickWidget(*w->ButZ(3));
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, "Remove Zone 4"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editMulti().read_ZONE_COUNT(), 4);
    ASSERT_EQ(editBuffer(3).LAY_X[0].lprm(79), panned);

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim()));
    for (Int z = 0; z < 4; ++z) {
        EXPECT_EQ(heard(z).first, editBuffer(z).ProgramName()) << "the instrument's zone " << z + 1;
        EXPECT_EQ(heard(z).second, editBuffer(z).LAY_X[0].lprm(79)) << "the instrument's zone " << z + 1;
    }
    w->close();
}

// The other way round: zone 4's Pan 1 turned up, zones 4 and 5 playing one program, and zone 4
// removed while the instrument was away. Zone 5's unedited buffer moves up into place 4, which
// names the same program as before; the instrument, which heard no removal, still plays zone 4's
// edited copy there. At its return the moved zone goes whole all the same (its program's ID
// unchanged, its buffer unedited), and the instrument's zone 4 plays what its buffer holds.
TEST_F(OnLineViews, AZoneMovedUpOverAnEditedOneRemovedWhileTheInstrumentWasAwayGoesWholeAtItsReturn)
{
    const std::vector<std::string> names{"Zone One", "Zone Two", "Zone Three", "Zone Four", "Zone Four"};
    constexpr Int kFirstId = 20, kMulti = 4097;
    ASSERT_NO_FATAL_FAILURE(chooseMultiOfNamedZones(names, kFirstId, kMulti, "Five Hands"));
    SetupWin* w = openMultiWindow(5);
    ASSERT_NE(w, nullptr);
    Int panned = 0;
    ASSERT_NO_FATAL_FAILURE(panned = turnZonesPanOneUp(*w, 3));
    const Int unedited = heard(4).second;
    ASSERT_NE(unedited, panned);

    testsupport::unplugTheInstrument(sim());
    ASSERT_TRUE(testsupport::settle());
    clickWidget(*w->ButZ(3));
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, "Remove Zone 4"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editMulti().read_ZONE_COUNT(), 4);
    ASSERT_FALSE(editBuffer(3).UnsavedEdits);
    ASSERT_EQ(editBuffer(3).LAY_X[0].lprm(79), unedited);
    ASSERT_EQ(heard(3).second, panned) << "the instrument heard the removal while it was away";

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim()));
    ASSERT_TRUE(testsupport::settle());
    for (Int z = 0; z < 4; ++z) {
        EXPECT_EQ(heard(z).first, editBuffer(z).ProgramName()) << "the instrument's zone " << z + 1;
        EXPECT_EQ(heard(z).second, editBuffer(z).LAY_X[0].lprm(79)) << "the instrument's zone " << z + 1;
    }
    w->close();
}

TEST_F(OnLineViews, AnErrorReplyToAReceiveIsSaidOnceAndTheEditorKeepsItsCopy)
{
    constexpr int kCode = 5;
    const int boxes = testsupport::modalBoxesShown();
    auto saidOnce = [](const std::string& what) {
        const auto& said = testsupport::shownMessages();
        EXPECT_EQ(said.size(), 1u) << what;
        if (!said.empty())
            EXPECT_NE(said.front().find("Error"), std::string::npos) << said.front();
        testsupport::shownMessages().clear();
    };

    // EDIT: Program Common asks for the edit buffer, and the instrument answers its common part
    // with an error. The editor's copy stays, in the window and the display.
    sim().dumpErrors[{2, 0, 0, 0, 0}] = kCode;
    const std::string name = editBuffer().ProgramName();
    const Int layers = editBuffer().ProgramLayerNo;
    clickWidget(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editBuffer().ProgramName(), name);
    EXPECT_EQ(editBuffer().ProgramLayerNo, layers);
    EXPECT_EQ(programLine(0), "4098   " + name);
    saidOnce("program common");
    PrgCOMM::instance().close();

    // Multi mode, the multi received; then the instrument's edit multi has four zones, and the
    // next receive gets an error for its third zone: the edit multi stays as it came.
    SetupWin* w = openMultiWindow(3);
    ASSERT_NE(w, nullptr);
    testsupport::shownMessages().clear();
    const ByteBuffer received = editMulti().DATA;
    sim().objects[{11, 0}] = playableMulti(4, "Four Hands");
    sim().dumpErrors[{11, 0, 0, 2, 2}] = kCode;
    Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
        return items.empty() ? std::optional<Int>() : std::optional<Int>(items[0].tag);
    });
    clickWidget(*w->ButtM(2));
    Setup_Menu_Module::setRunner({});
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editMulti().DATA, received);
    EXPECT_EQ(multiLine(3), "Zones: 3");
    saidOnce("receive current multi");
    EXPECT_EQ(testsupport::modalBoxesShown(), boxes) << "an error reply opens no modal box";
    w->close();
}

TEST_F(OnLineViews, AProgramLoadersAuditionAsksBeforeAnEditedProgramGoesAndShowsWhatPlays)
{
    // Channel 1's program edited in the layer window.
    const Int panned = turnChannelOnesPanOneUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_TRUE(testsupport::settle());
    const ByteBuffer playing = sim().editPrograms[0];

    // A program saved as an arrangement file, loaded into the program loader of channel 1.
    ByteBuffer image = walkStrings();
    {
        ObjProgramClass p;
        p.CopyFrom(image);
        p.ReName(ByteBuffer::fromString("Pad Stack"));
        image = p.DATA;
    }
    testsupport::holdEverywhere(sim(), 138, 4100, image);
    testsupport::FileAnswers files;
    const std::string path = editor.folders().path("Pad Stack.vorlan_prg");
    files.answers = {path};
    ProgramLoader::instance().SaveProgram(4100, 0);
    ASSERT_TRUE(testsupport::settle()); // the saving window closes and goes
    files.answers = {path};
    WhileOpen<SelectLoad> mode([](SelectLoad& d) { testsupport::clickWidget(*d.PushB(SelectLoad::kCustom)); });
    Program_Menu_Module::otherCommand()("Load", 0);
    ASSERT_TRUE(mode.ran());
    ASSERT_TRUE(ProgramLoader::isOpen());
    ASSERT_EQ(ProgramLoader::instance().ArrPrgC->mCHAN, 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_EQ(sim().editPrograms[0], playing);

    // Audition, the question answered Cancel: nothing goes to the instrument, the edit stays.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(2);
    clickWidget(*ProgramLoader::instance().ButtF(4));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(ProgramLoader::isOpen());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages().front().find("unsaved edits"), std::string::npos)
        << testsupport::shownMessages().front();
    EXPECT_EQ(sim().editPrograms[0], playing);
    EXPECT_EQ(editBuffer().ProgramName(), "Walk Strings");
    EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
    EXPECT_TRUE(editBuffer().UnsavedEdits);

    // Audition, Discard: the instrument plays the loader's program, and the editor shows it.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(1);
    {
        // A click beside the first one, so the two make no double click.
        Button_Class& audition = *ProgramLoader::instance().ButtF(4);
        ctl::click(audition, audition.width() / 3, audition.height() / 2);
    }
    ASSERT_TRUE(testsupport::pumpUntil([this] {
        ObjProgramClass p;
        p.CopyFrom(sim().editPrograms[0]);
        return p.Name().rfind("Pad Stack", 0) == 0;
    }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(editBuffer().ProgramName().rfind("Pad Stack", 0), 0u) << editBuffer().ProgramName();
    EXPECT_EQ(programLine(0).find("Pad Stack"), 7u) << programLine(0);
    EXPECT_EQ(programLine(3), "Layers: 3");
    ProgramLoader::instance().close();
}

TEST_F(OnLineViews, TheChannelMixersProgramChangesAndAMixSavedAndLoadedAreTheInstrumentsToo)
{
    // The instrument holds the factory's first two programs; every channel plays the first.
    constexpr Int kInitProgram = 1, kInitFM = 2, kChannel = 2;
    for (Int id : {kInitProgram, kInitFM})
        sim().objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
    for (int ch = 0; ch < 16; ++ch) {
        sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
        sim().channelPrograms[ch] = 1;
    }
    auto playing = [this](Int channel) {
        ObjProgramClass p;
        p.CopyFrom(sim().editPrograms[int(channel)]);
        return p;
    };
    auto panPlaying = [&](Int channel) {
        MtnProgClass p;
        p.CopyFrom_Obj(playing(channel));
        return p.CMN_E[58];
    };
    choose("SETUPEDITMixer");
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }));
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = MixerP::instance().Mix();
    auto chooseOnHeader = [&](Int id) {
        ChanButClass& header = *mix.ChanBut(kChannel);
        ctl::click(header, 10, header.height() - 10);
        testsupport::pickFromTheChooser(id);
    };
    auto expectPlays = [&](Int id, const char* when) {
        SCOPED_TRACE(when);
        const std::string name = D::MtnOBJ->Program[std::size_t(id)].Name();
        // The channel's last program change on the instrument.
        int last = -1;
        for (const auto& [channel, changed] : sim().programChanges)
            if (channel == kChannel)
                last = changed;
        EXPECT_EQ(last, id);
        EXPECT_EQ(playing(kChannel).Name(), name);
        EXPECT_EQ(D::CUR_Prg[kChannel], id);
        EXPECT_EQ(editBuffer(kChannel).ProgramName(), name);
        EXPECT_EQ(mix.ChanBut(kChannel)->xNum, std::to_string(id));
    };

    chooseOnHeader(kInitFM);
    expectPlays(kInitFM, "chosen");
    MixComp& strip = *mix.ChnV(kChannel);
    testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 10, 3);
    const Int pan = strip.Par_Value[11];
    ASSERT_TRUE(testsupport::pumpUntil([&] { return panPlaying(kChannel) == pan; }));
    EXPECT_EQ(editBuffer(kChannel).CMN_E[58], pan);

    // Saved as a mix file.
    const std::string path = editor.folders().path("Evening.vorlan_mix");
    platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    testsupport::shownMessages().clear();
    ctl::click(*mix.ToolB(3), 10, 7); // Save
    ASSERT_TRUE(testsupport::settle());
    platform::setFileDialogHandler(nullptr);
    {
        const std::optional<std::string> text = platform::readWholeFile(path);
        ASSERT_TRUE(text.has_value()) << path;
        const auto saved = MixerImage::readMixer(*text, 0);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ((*saved)[kChannel].program, kInitFM);
        EXPECT_EQ((*saved)[kChannel].values[11], pan);
        EXPECT_EQ((*saved)[0].program, kInitProgram);
    }

    // Back to Init Program (the pan was an edit of Init FM: asked once, Discard), then the mix
    // loaded: channel 3 plays Init FM with its pan again.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(1);
    chooseOnHeader(kInitProgram);
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    expectPlays(kInitProgram, "chosen back");
    testsupport::shownMessages().clear();
    platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    ctl::click(*mix.ToolB(2), 10, 7); // Load
    ASSERT_TRUE(testsupport::settle());
    platform::setFileDialogHandler(nullptr);
    expectPlays(kInitFM, "loaded");
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(panPlaying(kChannel), pan);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[58], pan);
    EXPECT_EQ(strip.Par_Value[11], pan);
    EXPECT_FALSE(editBuffer(kChannel).UnsavedEdits);
    EXPECT_EQ(playing(0).Name(), D::MtnOBJ->Program[1].Name());
    MixerP::instance().close();
}

TEST(OnLineViewsOffLine, TheProgramLoadersAuditionIsRefusedAtOnceOffLine)
{
    testsupport::EditorOnSimulator editor;
    ASSERT_TRUE(editor.startOffLine());
    testsupport::FileAnswers files;
    const std::string path = editor.folders().path("Init.vorlan_prg");
    files.answers = {path};
    ProgramLoader::instance().SaveProgram(1, 0);
    ASSERT_TRUE(testsupport::settle());
    files.answers = {path};
    WhileOpen<SelectLoad> mode([](SelectLoad& d) { testsupport::clickWidget(*d.PushB(SelectLoad::kCustom)); });
    Program_Menu_Module::otherCommand()("Load", 0);
    ASSERT_TRUE(mode.ran());
    ASSERT_TRUE(ProgramLoader::isOpen());
    const std::string name = Program_Banks_Module::MtnEDIT[0]->ProgramName();
    const std::size_t sent = editor.sim().received().size();
    testsupport::shownMessages().clear();
    clickWidget(*ProgramLoader::instance().ButtF(4));
    ASSERT_TRUE(testsupport::settle());
    // Said once, at once; nothing sent, the editor's copy as it was.
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages().front().find("auditioning the program"), std::string::npos)
        << testsupport::shownMessages().front();
    EXPECT_EQ(editor.sim().received().size(), sent);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->ProgramName(), name);
    ProgramLoader::instance().close();
    testsupport::EditorOnSimulator::closeWindows();
}

// Off line, zone 2 of three (each on a stored program of its own) duplicated from the multi
// window's Edit menu: the new zone 4 plays zone 2's program in the editor. Once the instrument
// answers again it gets the multi whole, and its zone 4 plays that program too, not what that
// place played before.
TEST_F(OnLineViews, AZoneDuplicatedOffLinePlaysItsProgramOnTheInstrumentAtItsReturn)
{
    chooseMultiOfNamedZones({"Zone Bells", "Zone Brass", "Zone Keys"}, 4200, 4300, "Named Set");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(heard(1).first, "Zone Brass");
    ASSERT_NE(heard(3).first, "Zone Brass");
    choose("SETUPEDITZones");
    SetupWin* w = SetupWin::existing();
    ASSERT_NE(w, nullptr);
    activate(*w);
    clickWidget(*w->ButZ(1));
    ASSERT_EQ(D::CUR_CHANNEL, 1);

    sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs))
        << "the silence went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>& items, Int, Int) {
        for (const auto& item : items)
            if (item.caption == "Duplicate Zone 2")
                return std::optional<Int>(item.tag);
        return std::optional<Int>();
    });
    clickWidget(*w->ButtM(1));
    Setup_Menu_Module::setRunner({});
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editMulti().read_ZONE_COUNT(), 4);
    ASSERT_EQ(editMulti().read_ZONE_Common_Program(3), 4201);
    ASSERT_EQ(editBuffer(3).ProgramName(), "Zone Brass");

    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return measuredMulti(sim().objects[{11, 0}]).read_ZONE_COUNT() == 4; }, 10000))
        << "the multi edited off line did not reach the instrument";
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(heard(3).first, "Zone Brass") << "the instrument's zone 4 plays another program than the editor shows";
    EXPECT_EQ(editBuffer(3).ProgramName(), "Zone Brass");
    EXPECT_EQ(heard(1).first, "Zone Brass");
}

namespace {

class ProgramPickedOffLine : public OnLineViews, public ::testing::WithParamInterface<bool> {};

} // namespace

// Off line, channel 1 (playing user program 4098) put on program 1 from the main list: nothing
// reaches the instrument then. Once it answers again the channel is put on program 1 there too,
// so it plays what the editor shows; also when multi mode was entered after the pick, before the
// return, and left after it (the instrument plays its program mode's programs again then).
TEST_P(ProgramPickedOffLine, IsPlayedByTheInstrumentsChannelAtItsReturn)
{
    const bool multiMeanwhile = GetParam();
    constexpr Int kPicked = 1;
    ASSERT_TRUE(D::MtnOBJ->Program[kPicked].OK());
    const std::string name = D::MtnOBJ->Program[kPicked].Name();
    sim().objects[{2, int(kPicked)}] = D::MtnOBJ->Program[kPicked].DATA; // the instrument holds it too
    ASSERT_EQ(sim().channelPrograms[0], kPlaying);
    sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs))
        << "the silence went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    clickWidget(*bank->FrameView_prg->button("All Programs"));
    ASSERT_TRUE(testsupport::clickRowOf(*bank->PRGGrid, kPicked));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[0], kPicked);
    ASSERT_EQ(editBuffer(0).ProgramName(), name);
    EXPECT_EQ(sim().channelPrograms[0], kPlaying); // it heard nothing
    if (multiMeanwhile) {
        clickWidget(*bank->ButMLT);
        ASSERT_EQ(W::Mtn_Mode, 1);
    }

    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    if (multiMeanwhile) {
        clickWidget(*bank->ButPRG);
        ASSERT_EQ(W::Mtn_Mode, 0);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
    }
    EXPECT_EQ(sim().channelPrograms[0], kPicked) << "the instrument's channel 1 was not put on the program picked";
    EXPECT_EQ(heard(0).first, name);
    EXPECT_EQ(editBuffer(0).ProgramName(), name);
}

INSTANTIATE_TEST_SUITE_P(ThenMultiModeOrNot, ProgramPickedOffLine, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ThenMultiModeMeanwhile" : "InProgramMode"; });
