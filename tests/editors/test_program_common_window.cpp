// The program-common window on a received program, driven with real events: its panels, header
// buttons, layer menus, File and Edit menus and the sliders window. After each edit the channel's
// value cache, its edit buffer, the simulated instrument's copy and the control that shows the
// value agree, on the current channel and on another one.
#include "ProgramPagesBench.h"

#include "controls/Button_Class.h"
#include "controls/ControlLog.h"
#include "controls/ButtonLayerClass.h"
#include "controls/LCDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/NoteIndClass.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/midi/MIDI_IO.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/Layer_Module.h"
#include "tables/LayerValueTexts.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/CMN_Sliders.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgCommExtraModule.h"
#include "editors/program/ProgComm_Module.h"
#include "editors/program/ProgramPageHooks.h"
#include "platform/Exceptions.h"
#include "editors/program/Program_Menu_Module.h"
#include "editors/program/SlidWin.h"
#include "editors/program/pads/PadsCon.h"
#include "editors/program/pads/PadPanels.h"
#include "controls/QvrCont.h"
#include "model/PadBlock.h"
#include "editors/shell/MainWindowSeam.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "model/Global_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/InstrumentPresence.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/Write_Module.h"
#include "model/Win_Manage_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Dialogs.h"
#include "support/ChildrenOfType.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"
#include "app/TMAIN.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Paste_Module_Layer.h"

#include <QApplication>
#include <QPointer>
#include "../controls/ControlEvents.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;

namespace {

class CommonWindow : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        // The layer tiles name their key maps from the object store, as the started editor has it.
        D::MtnOBJ.create();
        connectInput(); // the instrument answers what the window asks as it opens
        ProgComm_Module::install();
        PrgCOMM::installHooks();
        ProgramViews::install(nullptr);
        installProgramViews();
        NRPN_Module::Reset_NRPNs();
        Copy_Module::Copy_Program.fill({});
        Copy_Module::Copy_ProgCom.clear();
        D::CUR_CHANNEL = 3;
        window().show();
        testsupport::settle(); // the activation's request goes out
        receive(3, "Warm Pad", 2);
        receive(5, "Deep Bass", 1);
        sim.transport().clearSent();
        sim.parameterMessages.clear();
    }
    void TearDown() override
    {
        PopupMenu::setPopper(nullptr);
        if (PrgCOMM::exists())
            delete &PrgCOMM::instance();
        if (SlidWin::exists())
            delete &SlidWin::instance();
        sim.transport().setInputHandler(nullptr);
        ClockWin::instance().stopAll();
        D::GONOT = false;
        D::MtnOBJ.clear();
        Bench::TearDown();
    }
    // A program as it arrives: its common part and layers unpacked, then shown.
    void receive(int ch, const std::string& name, int layers)
    {
        using namespace editbuftest;
        program(ch).Unpack_Common(commonPart(name, commonImage(layers)));
        for (int l = 0; l < layers; ++l)
            program(ch).Set_Layer(l, layerImage(l));
        program(ch).Display_Common(ch);
        for (int l = 0; l < layers; ++l)
            program(ch).Set_Summary(ch, l);
        program(ch).Origin.read(); // the instrument gave it whole
    }
    PrgCOMM& window() { return PrgCOMM::instance(); }
    std::array<int, 6> commonAddress(Int ch, Int p)
    {
        const auto a = NRPN_Module::Get_Prog_NRPN(p);
        return {int(ch), 1, 0, int(a[0]), int(a[1]), int(a[2])};
    }
    // The control's value, the cache, the edit buffer and the instrument agree on v.
    void expectAgree(Int ch, Int p, Int v, Int sentValue)
    {
        EXPECT_EQ(PRG_COM[ch][p], v) << p;
        EXPECT_EQ(program(int(ch)).CMN_E[p], v) << p;
        EXPECT_EQ(sim.parameterMemory[commonAddress(ch, p)], sentValue) << p;
    }
    static QRgb pixelOf(ControlHost& host, const QvrVirPRGCont& c)
    {
        return host.backBuffer().pixel(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    }
    // The pointer moves over the middle of a control, then the wheel turns there.
    static void wheelOn(ControlHost& host, const QvrVirPRGCont& c, int notches)
    {
        testsupport::HostDriver d(host);
        d.hover(c, int(c.width / 2), int(c.Height / 2));
        d.wheel(c, int(c.width / 2), int(c.Height / 2), notches);
    }
    // The lamp of an LED control.
    static QRgb lampOf(ControlHost& host, const QvrVirPRGCont& c)
    {
        return host.backBuffer().pixel(int(c.Left + c.KnLeft + 8), int(c.Top + c.KnTop + 6));
    }
    static constexpr QRgb kGround = 0xFF141618;
};

} // namespace

TEST_F(CommonWindow, ShowsTheReceivedProgramsNameLayersAndCommonPage)
{
    ASSERT_TRUE(D::PrgCOMM_Win);
    EXPECT_NE(window().LCD().Caption[0].find("Warm Pad"), std::string::npos);
    EXPECT_EQ(window().LCD().Caption[3], "Layers:2");
    EXPECT_EQ(window().L_Count(), 1);
    EXPECT_TRUE(window().tile(0).isVisibleTo(&window()));
    EXPECT_TRUE(window().tile(1).isVisibleTo(&window()));
    EXPECT_FALSE(window().tile(2).isVisibleTo(&window()));
    EXPECT_EQ(window().tile(1).CapName, program(3).LAY_X[1].Layer_Name());
    EXPECT_EQ(window().ArrType(), 1);
    EXPECT_TRUE(window().CMN_Com().isVisible());
    EXPECT_FALSE(window().CMN_FX().isVisible());
    // The gain knob and the bend range are drawn over the panel's ground, the hidden
    // portamento rate is not.
    EXPECT_NE(pixelOf(window().CMN_Com(), commonControl(55)), kGround);
    EXPECT_EQ(commonControl(37).mValue, PRG_COM[3][37]);
}

// The title panel's buttons and the sliders' OK button draw a white caption on their dark bar.
TEST_F(CommonWindow, TheButtonsCaptionsShowInWhite)
{
    auto lightPixels = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) > 200 && qAlpha(img.pixel(x, y)) == 255;
        return n;
    };
    SlidWin& sliders = SlidWin::instance();
    for (Button_Class* b : {window().ButC(0), window().ButC(3), &window().ButMod(), &window().ButCCseq(),
                            &sliders.okButton()}) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->TextColor, QColor(Qt::white)) << b->Caption;
        EXPECT_GT(lightPixels(b->face()), 10) << b->Caption << ": its caption shows";
    }
}

TEST_F(CommonWindow, SoloAndMuteMadeWhileTheWindowIsAwayShowOnItsTilesWhenItComesBack)
{
    window().close();
    ASSERT_FALSE(D::PrgCOMM_Win);
    ASSERT_TRUE(Layer_Module::SoloLayer(3, 1, 1));
    ASSERT_TRUE(Layer_Module::MuteLayer(3, 0, 2));
    // The hidden window's tiles followed.
    EXPECT_EQ(window().tile(1).Solo, 1);
    EXPECT_EQ(window().tile(0).Mute, 1);
    // A window made anew opens with the channel's state.
    delete &PrgCOMM::instance();
    window().show();
    EXPECT_EQ(window().tile(1).Solo, 1);
    EXPECT_EQ(window().tile(0).Solo, 0);
    EXPECT_EQ(window().tile(0).Mute, 1);
    EXPECT_EQ(window().tile(1).Mute, 0);
    Layer_Module::ResetSoloMute();
}

// With no program window, a solo or mute that reaches the tiles makes the window, hidden, and its
// tiles show the change; a mute mode that reaches no tile makes none.
TEST_F(CommonWindow, ASoloOrMuteWithNoProgramWindowMakesItHiddenWithTheChangeOnItsTiles)
{
    struct Row {
        const char* kind;
        std::function<bool()> change;
        bool made;
        std::function<bool(PrgCOMM&)> shows;
    };
    const Row rows[] = {
        {"solo", [] { return Layer_Module::SoloLayer(3, 1, 1); }, true, [](PrgCOMM& w) { return w.tile(1).Solo == 1; }},
        {"mute", [] { return Layer_Module::MuteLayer(3, 0, 2); }, true, [](PrgCOMM& w) { return w.tile(0).Mute == 1; }},
        {"all unmuted", [] { return Layer_Module::MuteLayer(3, 0, 0); }, true, [](PrgCOMM& w) { return w.tile(0).Mute == 0; }},
        {"mode 7", [] { return Layer_Module::MuteLayer(3, 0, 7); }, false, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        Layer_Module::ResetSoloMute();
        if (PrgCOMM::exists())
            delete &PrgCOMM::instance();
        ASSERT_FALSE(D::PrgCOMM_Win);
        ASSERT_TRUE(r.change());
        ASSERT_EQ(PrgCOMM::exists(), r.made);
        if (!r.made)
            continue;
        PrgCOMM& w = *PrgCOMM::existing();
        EXPECT_TRUE(D::PrgCOMM_Win);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(r.shows(w));
    }
    Layer_Module::ResetSoloMute();
}

TEST_F(CommonWindow, TheTilesShowTheSoloAndMuteOfTheChannelWhoseProgramTheyShow)
{
    ASSERT_TRUE(Layer_Module::SoloLayer(3, 1, 1));
    ASSERT_TRUE(Layer_Module::MuteLayer(3, 0, 2));
    ASSERT_EQ(window().tile(1).Solo, 1);
    D::CUR_CHANNEL = 5;
    program(5).Display_Common(5);
    EXPECT_EQ(window().tile(1).Solo, 0);
    EXPECT_EQ(window().tile(0).Mute, 0);
    D::CUR_CHANNEL = 3;
    program(3).Display_Common(3);
    EXPECT_EQ(window().tile(1).Solo, 1);
    EXPECT_EQ(window().tile(0).Mute, 1);
    Layer_Module::ResetSoloMute();
}

TEST_F(CommonWindow, LayerEditsMadeWhileTheWindowIsAwayShowOnItsTilesWhenItComesBack)
{
    window().close();
    ASSERT_FALSE(D::PrgCOMM_Win);
    const std::string before = window().tile(1).CapGain;
    const Int gain = program(3).LAY_X[1].lprm(76) == 100 ? 90 : 100;
    Layer_Module::LAY_Parameter(3, 1, 76, gain);
    window().show();
    EXPECT_EQ(window().tile(1).CapGain, Mtn_Labels_Module::PEPDB(gain));
    EXPECT_NE(window().tile(1).CapGain, before);
}

TEST_F(CommonWindow, NotesOfTheCurrentChannelMarkTheLayerStripsNoteScale)
{
    NoteIndClass& strip = *window().LSUM().NoteInd();
    strip.Open();
    const QColor dark(26, 26, 26), mark(0, 255, 255);
    Mtn_MIDI_Module::Accept_Note = 1;
    Mtn_MIDI_Module::Accept_NT(3, 60, 100); // the current channel: marked at column 125
    Mtn_MIDI_Module::Accept_NT(5, 72, 100); // another channel: not marked
    MIDI_IO::TimerNTO_Action();
    EXPECT_EQ(strip.picture().pixelColor(125, 2), mark);
    EXPECT_EQ(strip.picture().pixelColor(150, 2), dark);
    EXPECT_EQ(strip.Key_Left, 60);
    // The clearing timer takes every mark away.
    MIDI_IO::TimerNT_Action();
    EXPECT_EQ(strip.picture().pixelColor(125, 2), dark);
    // Also when another window takes the notes by the time it fires: the mark does not stay lit.
    Mtn_MIDI_Module::Accept_NT(3, 60, 100);
    MIDI_IO::TimerNTO_Action();
    ASSERT_EQ(strip.picture().pixelColor(125, 2), mark);
    Mtn_MIDI_Module::Accept_Note = 2;
    MIDI_IO::TimerNT_Action();
    EXPECT_EQ(strip.picture().pixelColor(125, 2), dark);
    Mtn_MIDI_Module::Accept_Note = 0;
}

TEST_F(CommonWindow, ActivationAsksForTheCommonPartAndSummaryOfItsChannel)
{
    window().hide();
    const auto expected = sentBy([] {
        DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
        DumpReq_Module::ASK_SUMMARY_PROGRAM(0, 3);
    });
    window().show();
    D::CUR_CHANNEL = 7; // the request keeps the channel it was made for
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sent().size() >= 2; }));
    EXPECT_EQ(sent(), expected);
    D::CUR_CHANNEL = 3;
}

// Hidden for an organ program, the window stays open until the channel's organ program is shown,
// which closes it.
TEST_F(CommonWindow, AWindowHiddenForAnOrganProgramIsClosedWhenTheOrganProgramIsShown)
{
    window().hide();
    D::Zuv_MODE[3] = true;
    window().show();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return window().isHidden(); }));
    EXPECT_TRUE(D::PrgCOMM_Win);
    EXPECT_TRUE(PrgCOMM::isOpen());
    using namespace editbuftest;
    program(3).Unpack_Common(commonPart("Drawbars", organCommonImage()));
    program(3).Display_Common(3);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PrgCOMM::exists(); }));
    EXPECT_FALSE(D::PrgCOMM_Win);
    D::Zuv_MODE[3] = false;
}

TEST_F(CommonWindow, AnOrganProgramHidesTheWindowWithoutARequest)
{
    window().hide();
    D::Zuv_MODE[3] = true;
    window().show();
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(80); // in which a late activation must not ask or show the window
    EXPECT_TRUE(window().isHidden());
    EXPECT_TRUE(D::PrgCOMM_Win); // hidden, still open
    EXPECT_TRUE(sent().empty());
}

TEST_F(CommonWindow, WheelOnTheCommonPanelReachesBufferInstrumentAndView)
{
    CMN_ComCon& panel = window().CMN_Com();
    QvrVirPRGCont& bend = commonControl(37);
    const Int before = PRG_COM[3][37];
    wheelOn(panel, bend, -1);
    const Int after = PRG_COM[3][37];
    ASSERT_NE(after, before);
    expectAgree(3, 37, after, after);
    EXPECT_EQ(bend.mValue, after);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);
    // The other channel is left as it was.
    EXPECT_EQ(program(5).CMN_E[37], PRG_COM[5][37]);
}

// An arrow key steps the control last under the pointer while the window that shows it is open;
// once that window closed, an arrow pressed in another window (which hands its keys on with
// channel 0) steps nothing, on no channel.
TEST_F(CommonWindow, AnArrowKeyInAnotherWindowLeavesAClosedWindowsControlAlone)
{
    CMN_ComCon& panel = window().CMN_Com();
    QvrVirPRGCont& bend = commonControl(37);
    testsupport::HostDriver(panel).hover(bend, int(bend.width / 2), int(bend.Height / 2));
    const Int before = PRG_COM[3][37];
    testsupport::events::keyPress(&window(), Qt::Key_Down, "");
    testsupport::events::keyRelease(&window(), Qt::Key_Down, "");
    ASSERT_EQ(PRG_COM[3][37], before - 1);
    window().close();
    testsupport::settle();
    const auto third = program(3).CMN_E, first = program(0).CMN_E;
    const auto sent = sim.parameterMessages.size();
    MIDI_IO& other = MIDI_IO::instance();
    other.show();
    testsupport::events::keyPress(&other, Qt::Key_Down, "");
    testsupport::events::keyRelease(&other, Qt::Key_Down, "");
    EXPECT_EQ(program(3).CMN_E, third);
    EXPECT_EQ(program(0).CMN_E, first);
    EXPECT_EQ(sim.parameterMessages.size(), sent);
    other.close();
}

// With the pointer over a control of this window while another window has the keyboard, that
// window's arrow keys (handed on with its own channel 0) step nothing, on no channel; this
// window's own arrow keys step the control on its channel.
TEST_F(CommonWindow, AnArrowKeyInAnotherWindowLeavesTheControlUnderThePointerAlone)
{
    CMN_ComCon& panel = window().CMN_Com();
    QvrVirPRGCont& bend = commonControl(37);
    testsupport::HostDriver(panel).hover(bend, int(bend.width / 2), int(bend.Height / 2));
    const auto fourth = program(3).CMN_E, first = program(0).CMN_E;
    MIDI_IO& other = MIDI_IO::instance();
    other.show();
    testsupport::events::keyPress(&other, Qt::Key_Down, "");
    testsupport::events::keyRelease(&other, Qt::Key_Down, "");
    EXPECT_EQ(program(3).CMN_E, fourth);
    EXPECT_EQ(program(0).CMN_E, first);
    EXPECT_TRUE(sim.parameterMessages.empty());
    other.close();
    testsupport::events::keyPress(&window(), Qt::Key_Down, "");
    testsupport::events::keyRelease(&window(), Qt::Key_Down, "");
    EXPECT_EQ(PRG_COM[3][37], fourth[37] - 1);
    expectAgree(3, 37, fourth[37] - 1, fourth[37] - 1);
    EXPECT_EQ(program(0).CMN_E, first);
}

TEST_F(CommonWindow, AnEditOnAnotherChannelGoesToThatChannel)
{
    const Int old3 = program(3).CMN_E[55];
    commonControl(55).PutValue(5, 0, 12); // as the channel mixer edits channel 5
    expectAgree(5, 55, 12, 12);
    EXPECT_EQ(program(3).CMN_E[55], old3);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].channel, 5);
    // The window still shows channel 3's value.
    EXPECT_EQ(commonControl(55).f_ImageX(3, 0).isNull(), false);
    EXPECT_EQ(commonControl(55).mValue, PRG_COM[3][55]);
}

TEST_F(CommonWindow, MonophonicClickShowsAndHidesItsDependants)
{
    CMN_ComCon& panel = window().CMN_Com();
    PRG_COM_SET(3, 102, 0);
    PRG_COM_SET(3, 104, 1);
    window().Par_SetValueC(102);
    ASSERT_FALSE(commonControl(103).Visible);
    QvrVirPRGCont& mono = commonControl(102);
    testsupport::HostDriver(panel).click(mono, int(mono.KnLeft + 8), int(mono.KnTop + 6));
    EXPECT_EQ(PRG_COM[3][102], 1);
    EXPECT_EQ(program(3).CMN_E[102], 1);
    for (Int p : {103, 104, 199, 105, 38})
        EXPECT_TRUE(commonControl(p).Visible) << p;
    EXPECT_NE(lampOf(panel, commonControl(103)), kGround);
    testsupport::pumpFor(600); // a second click, not a double click
    testsupport::HostDriver(panel).click(mono, int(mono.KnLeft + 8), int(mono.KnTop + 6));
    EXPECT_EQ(program(3).CMN_E[102], 0);
    for (Int p : {103, 104, 199, 105, 38})
        EXPECT_FALSE(commonControl(p).Visible) << p;
    EXPECT_EQ(lampOf(panel, commonControl(103)), kGround);
}

TEST_F(CommonWindow, ProgFxButtonShowsTheFxPageWhoseSendReachesTheInstrument)
{
    Button_Class& fx = *window().ButC(2);
    ctl::click(fx, 10, 10);
    EXPECT_EQ(window().ArrType(), 2);
    EXPECT_TRUE(window().CMN_FX().isVisible());
    EXPECT_FALSE(window().CMN_Com().isVisible());
    CMN_FXCon& panel = window().CMN_FX();
    QvrVirPRGCont& send = commonControl(86);
    ASSERT_TRUE(send.Visible);
    const Int before = PRG_COM[3][86];
    wheelOn(panel, send, before > 0 ? 1 : -1);
    const Int after = PRG_COM[3][86];
    ASSERT_NE(after, before);
    EXPECT_EQ(program(3).CMN_E[86], after);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(send.mValue, after);
    ctl::click(*window().ButC(3), 10, 10);
    EXPECT_EQ(window().ArrType(), 1);
    EXPECT_TRUE(window().CMN_Com().isVisible());
}

TEST_F(CommonWindow, AuxOneSendRangeFollowsTheTypeJustReceived)
{
    for (Int type : {0, 1, 0}) {
        PRG_COM_SET(3, 176, type);
        window().CMN_FX().Par_SetValue(176);
        EXPECT_EQ(commonControl(86).Max, type == 0 ? 120 : 100) << type;
    }
    // A number without a control fails, in the repaint and in the imitated click.
    EXPECT_THROW(window().CMN_FX().Par_SetValue(999), platform::NilObjectException);
    EXPECT_THROW(window().CMN_FX().InvvokeCntr(999), platform::NilObjectException);
}

TEST_F(CommonWindow, AnAddresslessEditIsDumpedForTheChannelEdited)
{
    ASSERT_FALSE(NRPN_Module::Send_NRPN_Prg(5, 0, 69, 1));
    sim.transport().clearSent();
    ProgComm_Module::COM_Parameter(5, 69, 2);
    ProgComm_Module::COM_Parameter(5, 69, 3);
    EXPECT_EQ(program(5).CMN_E[69], 3);
    EXPECT_TRUE(sent().empty());
    D::CUR_CHANNEL = 3;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent().empty(); }));
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(350); // in which no second dump may follow
    ASSERT_EQ(sent().size(), 1u);
    const std::string h = sim.header();
    ASSERT_GT(sent()[0].size(), h.size() + 6);
    EXPECT_EQ(uint8_t(sent()[0][h.size() + 3]), 5); // slot: channel 5, not the current one
}

// A number no common control stands for fails on the missing control, shown or hidden.
TEST_F(CommonWindow, ANumberWithoutAControlFailsToShow)
{
    ASSERT_EQ(New_ProgramModule::QVRCOM(350), nullptr);
    EXPECT_THROW(window().Par_SetValueC(350), platform::NilObjectException);
    EXPECT_THROW(window().Par_SetVisibleC(350, true), platform::NilObjectException);
}

// A view that fails to show the value passes its failure to the caller; the edit buffer and the
// instrument have the value already.
TEST_F(CommonWindow, AViewThatFailsPassesItsFailureOnAfterTheSend)
{
    auto& hook = ProgramPageHooks::hooks().programCommonWindow;
    const auto kept = hook;
    hook = [](Int) { throw platform::OutOfBoundsException("a view"); };
    sim.transport().clearSent();
    EXPECT_THROW(ProgComm_Module::COM_Parameter(3, 100, 5), platform::OutOfBoundsException);
    hook = kept;
    EXPECT_EQ(program(3).CMN_E[100], 5);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);
}

TEST_F(CommonWindow, WhileThePortsAreSetUpAnEditIsKeptAndSaidToBeUnsent)
{
    D::GONOT = true;
    ProgComm_Module::COM_Parameter(3, 55, 9);
    EXPECT_EQ(program(3).CMN_E[55], 9);
    EXPECT_TRUE(sent().empty());
    bool logged = false;
    for (const auto& line : controls::loggedLines())
        logged |= line.find("not sent") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(CommonWindow, KeyMenuSendsTheKeyAsAClassOneMessage)
{
    ASSERT_EQ(commonControl(401).Group, 480);
    MenuTree::Node shown;
    PopupMenu::setPopper([&](const MenuTree::Node& m, int64_t, int64_t) {
        shown = m;
        return int64_t(6);
    });
    CMN_ComCon& panel = window().CMN_Com();
    QvrVirPRGCont& key = commonControl(401);
    // A click on a value panel asks for its value menu.
    testsupport::HostDriver(panel).click(key, int(key.width / 2), int(key.Height / 2));
    ASSERT_EQ(shown.children.size(), 12u);
    EXPECT_EQ(shown.children[6].caption, "F#");
    EXPECT_EQ(PRG_COM[3][401], 6);
    EXPECT_EQ(program(3).CMN_E[401], 6);
    EXPECT_EQ((sim.parameterMemory[{3, 1, 0, 10, 0, 1}]), 6);
    EXPECT_EQ(key.mValue, 6);
}

TEST_F(CommonWindow, EditMenuCopiesAndPastesTheCommonPartKeepingNameAndLayers)
{
    using Program_Menu_Module::ProgComEditMenu;
    // Nothing copied yet: the paste entries are placeholders, and the menu ends with the
    // library (it opens no other window).
    const auto fresh = ProgComEditMenu(3);
    std::vector<std::pair<std::string, int64_t>> entries;
    for (const auto& n : fresh.children)
        entries.push_back({n.caption, n.tag.value_or(-1)});
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int64_t>>{{"Copy Program", 3},
                                                                     {"", 0},
                                                                     {"-", 0},
                                                                     {"Copy Program Common", 1},
                                                                     {"", 0},
                                                                     {"Add to Program Library", 10}}));
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(1); });
    ctl::click(*window().ButC(1), 10, 10);
    ASSERT_FALSE(Copy_Module::Copy_ProgCom.empty());
    EXPECT_EQ(ProgComEditMenu(3).children[4].caption, "Paste 'Warm Pad' Common");

    const Int gain3 = program(3).CMN_E[55];
    program(5).Store_CommonParameter(55, gain3 + 1);
    Program_Menu_Module::PasteEditProg(5);
    EXPECT_EQ(program(5).CMN_E[55], gain3);
    EXPECT_EQ(program(5).ProgramName().substr(0, 9), "Deep Bass");
    EXPECT_EQ(program(5).ProgramLayerNo, 1);
    ASSERT_EQ(sent().size(), 1u); // one common dump for channel 5
    EXPECT_EQ(uint8_t(sent()[0][sim.header().size() + 3]), 5);
}

TEST_F(CommonWindow, AMalformedClipboardIsRefusedBeforeAnythingIsSent)
{
    testsupport::shownMessages().clear();
    Copy_Module::Copy_ProgCom = "Short               xx";
    Program_Menu_Module::PasteEditProg(5);
    Copy_Module::Copy_Program[0] = std::string(20, ' ') + "no program here";
    Program_Menu_Module::PasteProgram(5);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(testsupport::shownMessages().size(), 2u);
    EXPECT_EQ(program(5).ProgramName().substr(0, 9), "Deep Bass");
}

TEST_F(CommonWindow, AWholeProgramPasteBecomesTheChannelsEditBuffer)
{
    // Off line "Copy Program" copies the edit buffer at once (on line it receives it first).
    InstrumentPresence::answerTimedOut();
    Program_Menu_Module::RunProgComEdit(3, 3);
    InstrumentPresence::reset();
    connectInput(); // the instrument acknowledges each part of the program
    const auto menu = Program_Menu_Module::ProgComEditMenu(5);
    EXPECT_EQ(menu.children[1].caption, "Paste Warm Pad            ");
    Program_Menu_Module::RunProgComEdit(5, 4);
    EXPECT_EQ(program(5).ProgramName().substr(0, 8), "Warm Pad");
    EXPECT_EQ(program(5).ProgramLayerNo, 2);
    EXPECT_EQ(program(5).CMN_E[55], program(3).CMN_E[55]);
    EXPECT_EQ(PRG_COM[5][55], program(3).CMN_E[55]);
    // An edit of the channel's program, not the stored program it plays.
    EXPECT_TRUE(program(5).UnsavedEdits);
    EXPECT_FALSE(sent().empty());
    // Every part went out and was acknowledged.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !Write_Module::SendSpoolON; }));
    // The organ window offers only organ programs.
    EXPECT_EQ(Program_Menu_Module::ProgComZuvEditMenu(5).children[1].caption, "");
}

TEST_F(CommonWindow, TheOrganEditMenuOffersEveryOrganProgramTheClipboardHoldsAndNothingElse)
{
    using namespace editbuftest;
    // An organ program of the clipboard, whatever its layer count says.
    platform::ByteBuffer image = commonImage(0);
    image.setByte(132, 120);
    program(4).Unpack_Common(commonPart("Tonewheel B", image));
    program(4).DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
    Copy_Module::Copy_Program_Fun(4, 0, true);
    const std::string organ = Copy_Module::Copy_Program[0];
    const std::vector<std::pair<std::string, std::string>> cases = {
        {organ, "Paste Tonewheel B         "},
        // Cut inside its common section: no program is read, and the menu still opens.
        {organ.substr(0, 60), ""},
        {std::string(20, ' ') + "no program here", ""},
        {"", ""},
    };
    for (const auto& [entry, caption] : cases) {
        Copy_Module::Copy_Program[0] = entry;
        const auto menu = Program_Menu_Module::ProgComZuvEditMenu(5);
        ASSERT_EQ(menu.children.size(), 3u);
        EXPECT_EQ(menu.children[1].caption, caption) << entry.size();
        EXPECT_EQ(menu.children[1].tag, caption.empty() ? 0 : 4) << entry.size();
    }
}

TEST_F(CommonWindow, FileMenuNamesTheProgramAndSkipsTheNextRefreshWhateverWasChosen)
{
    const auto file = Program_Menu_Module::ProgComFileMenu(3);
    ASSERT_EQ(file.children.size(), 4u);
    EXPECT_EQ(file.children[0].caption, "Save Program : Warm Pad As...");
    EXPECT_EQ(Program_Menu_Module::ProgComZuvFileMenu(3).children[0].caption, "Save Zuv Program: Warm Pad");
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return MenuTree::kNoChoice; });
    window().NoDump = false;
    ctl::click(*window().ButC(0), 10, 10);
    EXPECT_TRUE(window().NoDump) << "a dismissed menu has still set the flag";
    window().NoDump = false;
    Program_Menu_Module::PopProgComFile(3, 0, 0);
    EXPECT_TRUE(window().NoDump) << "the menu itself sets the flag";
    window().NoDump = false;
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(2); });
    ctl::click(*window().ButC(0), 10, 10);
    EXPECT_TRUE(window().NoDump);
}

TEST_F(CommonWindow, LayerMenusListTheTilesAndTheLastLayerCannotBeRemoved)
{
    const auto menu = window().layerMenu(true);
    ASSERT_EQ(menu.children.size(), 2u);
    EXPECT_EQ(menu.children[1].caption, "Remove 2 " + window().tile(1).CapName);
    EXPECT_EQ(*menu.children[1].tag, 101);
    EXPECT_EQ(window().layerMenu(false).children[0].caption, "Duplicate 1 " + window().tile(0).CapName);
    // The menu hands the choice to the layer commands, which refuse to remove a program's only
    // layer.
    struct CommandsBack {
        Layer_Menu_Module::Commands before = Layer_Menu_Module::commands();
        ~CommandsBack() { Layer_Menu_Module::commands() = before; }
    } commandsBack;
    Paste_Module_Layer::install();
    program(3).ProgramLayerNo = 1;
    testsupport::shownMessages().clear();
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(100); });
    ctl::click(*window().ButC(10), 10, 10);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Layer 1 cannot be removed!");
    EXPECT_TRUE(sent().empty());
}

// "Add" asks for the common part and summary 50 ms later also off line and with the add menu
// dismissed: the request then goes nowhere, and nothing is said or waited for.
TEST_F(CommonWindow, AddArmsTheCommonRequestOffLineAsOnLineAndADismissedMenuSaysNothing)
{
    struct OnLineAfter {
        ~OnLineAfter() { InstrumentPresence::reset(); }
    } onLineAfter;
    InstrumentPresence::answerTimedOut();
    ClockWin::instance().stopAll();
    testsupport::shownMessages().clear();
    Layer_Menu_Module::setChooser([](const Layer_Menu_Module::Menu&, Int, Int) -> std::optional<Int> {
        return std::nullopt;
    });
    ctl::click(*window().ButC(6), 10, 10);
    Layer_Menu_Module::setChooser({});
    EXPECT_EQ(ClockWin::instance().PrgCOMM_Dreq->mode(), platform::Timer::Mode::Single);
    EXPECT_TRUE(ClockWin::instance().PrgCOMM_Dreq_channels[3]);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !ClockWin::instance().PrgCOMM_Dreq_channels[3]; }));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_TRUE(InstrumentPresence::offLine());
}

// The window decides nothing about a removal itself: even a program's only layer goes to the
// layer commands, whose refusal is theirs.
TEST_F(CommonWindow, TheRemoveMenuHandsEveryLayerToTheLayerCommands)
{
    struct CommandsBack {
        Layer_Menu_Module::Commands before = Layer_Menu_Module::commands();
        ~CommandsBack() { Layer_Menu_Module::commands() = before; }
    } commandsBack;
    std::vector<std::pair<int64_t, int64_t>> removed;
    Layer_Menu_Module::commands().removeLayer = [&](int64_t channel, int64_t layer) {
        removed.emplace_back(channel, layer);
    };
    program(3).ProgramLayerNo = 1;
    testsupport::shownMessages().clear();
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return int64_t(100); });
    ctl::click(*window().ButC(10), 10, 10);
    EXPECT_EQ(removed, (std::vector<std::pair<int64_t, int64_t>>{{3, 0}}));
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

// The sixteen pads are built only for a window that shows them: a pads part that came before
// the page was made is shown as the Pads button first shows it.
TEST_F(CommonWindow, ThePadsPageIsMadeWhenFirstShownAndShowsThePadsPartThatCameBefore)
{
    EXPECT_FALSE(window().padsMade());
    platform::ByteBuffer pads(PadBlock::kMinSize);
    pads.setByte(19, 2);  // notes and chords: the pads show
    pads.setByte(57, 60); // pad 4's sixth key: C 4
    program(3).DAT_PAD = pads;
    program(3).Display_Pads();
    EXPECT_FALSE(window().padsMade());
    ctl::click(*window().ButC(12), 10, 10);
    ASSERT_TRUE(window().padsMade());
    EXPECT_TRUE(window().PAD().isVisible());
    EXPECT_TRUE(window().PAD().Pad(3).isVisible());
    EXPECT_EQ(window().PAD().Pad(3).PadPar(5).ValueLabel, "C 4");
}

TEST_F(CommonWindow, PadsButtonCoversThePagesWithThePadsPageAndAnyButtonBringsThemBack)
{
    // The pads page holds its controls and paints opaquely, so it takes the wheel and clicks it
    // shows; the button asks for the channel's pads part.
    ASSERT_FALSE(window().PAD().findChildren<QWidget*>().isEmpty());
    ctl::click(*window().ButC(2), 10, 10); // Prog FX
    EXPECT_EQ(window().ArrType(), 2);
    const auto expected = sentBy([] { DumpReq_Module::ASK_PROGRAM_PAD(0, 3); });
    const int strip = window().LSUM().x(), fx = window().CMN_FX().x(), com = window().CMN_Com().x();
    ctl::click(*window().ButC(12), 10, 10);
    EXPECT_TRUE(window().padsOn());
    EXPECT_TRUE(window().PAD().isVisible());
    EXPECT_EQ(window().PAD().geometry(), QRect(0, 60, window().width(), window().height() - 60));
    EXPECT_EQ(window().LSUM().x(), -4000);
    EXPECT_EQ(window().CMN_FX().x(), -4100);
    EXPECT_EQ(window().CMN_Com().x(), -4200);
    EXPECT_EQ(window().MoonC().x(), 12);
    EXPECT_EQ(sent(), expected);
    ctl::click(*window().ButC(3), 10, 10); // only closes the pads page
    EXPECT_FALSE(window().padsOn());
    EXPECT_FALSE(window().PAD().isVisible());
    EXPECT_EQ(window().PAD().x(), -5000);
    EXPECT_EQ(window().LSUM().x(), strip);
    EXPECT_EQ(window().CMN_FX().x(), fx);
    EXPECT_EQ(window().CMN_Com().x(), com);
    EXPECT_EQ(window().ArrType(), 2);
}

TEST_F(CommonWindow, SlidersWindowEditsAndFollowsItsSliders)
{
    SlidWin& w = SlidWin::instance();
    // Shown as it is made.
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(D::Slid_Win, 1);
    // A number without a control fails; one outside the group changes nothing.
    EXPECT_THROW(w.Par_SetValueC(999), platform::NilObjectException);
    EXPECT_THROW(w.sliders().Par_SetValueC(999), platform::NilObjectException);
    EXPECT_NO_THROW(w.Par_SetValueC(37));
    CMN_Sliders& panel = w.sliders();
    QvrVirPRGCont& mod = commonControl(50);
    const Int before = PRG_COM[3][50];
    wheelOn(panel, mod, before > 0 ? 1 : -1);
    const Int after = PRG_COM[3][50];
    ASSERT_NE(after, before);
    EXPECT_EQ(program(3).CMN_E[50], after);
    EXPECT_EQ(mod.mValue, after);
    // A letter the sliders' host passes on plays its note; Return with no control under the
    // mouse changes nothing; Escape closes.
    std::vector<std::string> played;
    const auto piano = Win_Manage_Module::PlayNoteON;
    Win_Manage_Module::PlayNoteON = [&played](const std::string& k) { played.push_back(k); };
    ctl::key(panel, Qt::Key_Z, "z");
    controls::ACT_READY = false;
    ctl::key(w, Qt::Key_Return);
    Win_Manage_Module::PlayNoteON = piano;
    EXPECT_EQ(played, std::vector<std::string>{"z"});
    EXPECT_EQ(D::Slid_Win, 1);
    EXPECT_EQ(PRG_COM[3][50], after);
    ctl::key(w, Qt::Key_Escape);
    EXPECT_EQ(D::Slid_Win, 0);
}

TEST_F(CommonWindow, APressOnAHiddenSliderStillReachesIt)
{
    SlidWin& w = SlidWin::instance();
    w.show();
    CMN_Sliders& panel = w.sliders();
    QvrVirPRGCont& slider = commonControl(41);
    slider.Visible = false;
    testsupport::HostDriver drive(panel);
    const int x = int(slider.width / 2);
    const int top = int(slider.Height) - 30, bottom = 40;
    const Int before = PRG_COM[3][41];
    drive.dragFromTo(slider, x, before > 64 ? bottom : top, x, before > 64 ? top : bottom);
    EXPECT_NE(PRG_COM[3][41], before);
    EXPECT_EQ(program(3).CMN_E[41], PRG_COM[3][41]);
    slider.Visible = true;
}

TEST_F(CommonWindow, TheActivationsReplyIsShownThroughTheEditBuffer)
{
    using namespace editbuftest;
    connectInput();
    const std::string common = commonPart("Glass Bells", commonImage(1, 7));
    sim.dumps[{2, 0, 3, 0, 0}] = common.substr(0, common.size() - 1);
    window().hide();
    window().show();
    const bool shown = testsupport::pumpUntil(
        [&] { return window().LCD().Caption[0].find("Glass Bells") != std::string::npos; });
    ASSERT_TRUE(shown);
    EXPECT_EQ(program(3).ProgramName().substr(0, 11), "Glass Bells");
    EXPECT_EQ(window().L_Count(), 0);
    EXPECT_EQ(commonControl(55).mValue, PRG_COM[3][55]);
    EXPECT_EQ(PRG_COM[3][55], program(3).CMN_E[55]);
}

TEST_F(CommonWindow, ALayerSummaryNamesABlankNamedLayerAfterItsOwnKeyMap)
{
    // Key map 12 is "Strings", key map 13 "Choir"; the tile last showed a layer of key map 12.
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    for (auto [id, name] : {std::pair<int, std::string>{12, "Strings"}, {13, "Choir"}}) {
        name.resize(22, '\0');
        D::MtnOBJ->KeyMap[id].DATA = platform::ByteBuffer::fromString(name);
    }
    ButtonLayerClass& tile = window().tile(0);
    tile.Set_KeyMap(0, 12);
    // The summary's layer has a blank name and key map 13: the tile shows "Choir".
    platform::ByteBuffer record(52);
    for (std::size_t k = 0; k < 20; ++k)
        record.setByte(2 + k, ' ');
    record.setByte(45, 13);
    FIFOClass().Receive_Edit_LayerSumary(
        3, std::string(1, char(1)) + MIDI_codec_Module::Data_Pack(record).toString() + "\xF7");
    EXPECT_EQ(tile.CapKeyMap[0], "13 Choir");
    EXPECT_EQ(tile.CapName.substr(0, 5), "Choir");
}

TEST_F(CommonWindow, TheOrganFxPanelKeepsItsOwnLayoutAcrossRepaints)
{
    CMN_FXCon organ(1);
    organ.resize(1004, 107);
    organ.Initialize();
    ASSERT_EQ(commonControl(84).Group, 121);
    for (int i = 0; i < 3; ++i) {
        organ.repaintAll();
        organ.Par_SetValue(86);
    }
    EXPECT_EQ(commonControl(84).Group, 121);
    EXPECT_EQ(commonControl(86).Group, 121);
    // The program-common window's page lays them out for itself when it is shown.
    window().ArrangeComm(2);
    EXPECT_EQ(commonControl(84).Group, 122);
}

TEST_F(CommonWindow, ExtraParametersShowTheirValueTexts)
{
    EXPECT_EQ(ProgCommExtraModule::ExtraLabel(400, 0), "NONE");
    EXPECT_EQ(ProgCommExtraModule::ExtraLabel(400, 5).rfind("5", 0), 0u);
    EXPECT_EQ(ProgCommExtraModule::ExtraLabel(401, 11), "B");
    EXPECT_EQ(ProgCommExtraModule::ExtraLabel(401, 12), "");
    EXPECT_EQ(ProgCommExtraModule::ExtraLabel(402, 17), "17");
    const auto menu = ProgCommExtraModule::ExtraMenu(401, 0, 11);
    ASSERT_EQ(menu.children.size(), 12u);
    EXPECT_EQ(*menu.children[11].tag, 11);
    PRG_COM_SET(3, 401, 4);
    window().Par_SetValueC(401);
    EXPECT_EQ(controls::labels().Let_PrgCommon_Label(3, 401, commonControl(401).mValue), "E");
    // A key outside 0..11 is not taken.
    commonControl(401).PutValue(3, 0, 12);
    EXPECT_EQ(PRG_COM[3][401], 4);
    EXPECT_TRUE(sent().empty());
}

TEST_F(CommonWindow, TheArpPresetIsDrawnOnNoPanelEvenWhenItsGroupIsRoutedToTheCommonPage)
{
    // 402 shares the extra group with 400 and 401 and stands, visible, inside the common page's
    // rectangle; the page does not host it, so a value change of it leaves the page's ground.
    const QvrVirPRGCont& preset = commonControl(402);
    ASSERT_TRUE(preset.Visible);
    ASSERT_EQ(preset.Group, 480);
    CMN_ComCon& panel = window().CMN_Com();
    ASSERT_LT(preset.Top + preset.Height / 2, panel.height());
    EXPECT_EQ(pixelOf(panel, preset), kGround);
    PRG_COM_SET(3, 402, 17);
    window().Par_SetValueC(402);
    EXPECT_EQ(pixelOf(panel, preset), kGround);
    EXPECT_EQ(panel.controlAt(QPoint(int(preset.Left + preset.width / 2), int(preset.Top + preset.Height / 2))), nullptr);
}

TEST_F(CommonWindow, TheHeaderButtonsStandSideBySideWithoutOverlapping)
{
    // The header's places in window coordinates, as the opened window has them (the title panel
    // lies at 12, 2): File, Edit, Write at the left, two rows of page and command buttons at the
    // right, the program display between them.
    auto at = [&](const QWidget& w) { return QRect(w.mapTo(&window(), QPoint(0, 0)), w.size()); };
    struct Place {
        Int index;
        int left, top, width;
    };
    for (const Place& p : std::initializer_list<Place>{{0, 35, 29, 53},  {1, 88, 29, 53},   {5, 141, 29, 53},
                                                        {3, 512, 10, 56}, {2, 568, 10, 56},  {4, 624, 10, 56},
                                                        {7, 680, 10, 56}, {12, 736, 10, 56}, {6, 798, 10, 56},
                                                        {10, 854, 10, 52}, {9, 568, 32, 56}, {13, 798, 32, 76},
                                                        {11, 874, 32, 32}})
        EXPECT_EQ(at(*window().ButC(p.index)), QRect(p.left, p.top, p.width, 20)) << p.index;
    EXPECT_EQ(at(window().ButVPT()), QRect(512, 32, 56, 20));
    EXPECT_EQ(at(window().ButCCseq()), QRect(624, 32, 56, 20));
    EXPECT_EQ(at(window().ButMod()), QRect(680, 32, 56, 20));
    EXPECT_EQ(at(window().LCD()).topLeft(), QPoint(222, 11));
    EXPECT_LE(at(window().LCD()).right(), 511); // clear of "Common"
    // The layer mixer's button once lay over "Mods": it stands on the title panel with the other
    // header buttons, after Mods under "Pads", and a click on its middle reaches it.
    Button_Class* mixer = window().ButC(8);
    Button_Class* arp = window().ButC(9); // same row, left of Mods
    ASSERT_TRUE(mixer && arp);
    EXPECT_EQ(mixer->parentWidget(), arp->parentWidget());
    EXPECT_EQ(at(*mixer), QRect(736, 32, 56, 20));
    const QPoint middle = mixer->mapTo(&window(), QPoint(mixer->width() / 2, mixer->height() / 2));
    EXPECT_EQ(window().childAt(middle), mixer);
    const QPoint leftEdge = mixer->mapTo(&window(), QPoint(2, mixer->height() / 2));
    EXPECT_EQ(window().childAt(leftEdge), mixer);
}

// A right click on the window offers full screen where the system has no button for it, at the
// click's place on the screen; where it has one, the click offers nothing.
TEST_F(CommonWindow, ARightClickOffersFullScreenWhereTheSystemHasNoButtonForIt)
{
    auto& h = MainWindowSeam::hooks();
    const auto keptOn = h.windowMenuOnContextClick;
    const auto keptMenu = h.windowMenu;
    QWidget* poppedFor = nullptr;
    QPoint poppedAt;
    h.windowMenu = [&](QWidget* w, Int x, Int y) {
        poppedFor = w;
        poppedAt = QPoint(int(x), int(y));
    };
    for (const bool offered : {false, true}) {
        poppedFor = nullptr;
        h.windowMenuOnContextClick = [offered] { return offered; };
        const QPoint local(400, 120);
        QContextMenuEvent e(QContextMenuEvent::Mouse, local, window().mapToGlobal(local));
        QApplication::sendEvent(&window(), &e);
        EXPECT_EQ(poppedFor, offered ? &window() : nullptr);
        if (offered)
            EXPECT_EQ(poppedAt, window().mapToGlobal(local));
    }
    h.windowMenuOnContextClick = keptOn;
    h.windowMenu = keptMenu;
    EXPECT_EQ(window().ButVPT().toolTip(), QStringLiteral("Virtual Parameter Table"));
}

// The layer strip starts at -4, 158 and is as wide as the window, down to its bottom edge.
TEST_F(CommonWindow, TheLayerStripFollowsTheWindowsSize)
{
    for (const QSize size : {QSize(955, 600), QSize(1100, 250)}) {
        window().resize(size);
        EXPECT_EQ(window().size(), size);
        EXPECT_EQ(window().LSUM().geometry(), QRect(-4, 158, size.width(), size.height() - 158));
    }
}

TEST_F(CommonWindow, AStoredProgramBroughtInShowsOneTilePerLayerOnTheCurrentChannelOnly)
{
    using namespace editbuftest;
    auto stored = [&](int layers) {
        MtnProgClass& scratch = program(9);
        scratch.Unpack_Common(commonPart("Stored", commonImage(layers)));
        for (int l = 0; l < layers; ++l)
            scratch.Set_Layer(l, layerImage(l));
        ObjProgramClass p;
        p.DATA = scratch.Render_Obj();
        return p;
    };
    auto shownTiles = [&] {
        int n = 0;
        for (int i = 0; i < PrgCOMM::kTiles; ++i)
            n += window().tile(i).isVisibleTo(&window());
        return n;
    };
    ASSERT_EQ(shownTiles(), 2);
    // Another channel's program fills that channel's buffer and leaves the strip alone.
    stored(3).Bring_Program_Obj(5, 0);
    EXPECT_EQ(program(5).ProgramLayerNo, 3);
    EXPECT_EQ(shownTiles(), 2);
    for (int layers : {3, 20, 1, 0}) {
        stored(layers).Bring_Program_Obj(3, 0);
        EXPECT_EQ(program(3).ProgramLayerNo, layers);
        EXPECT_EQ(shownTiles(), layers) << layers << " layers";
        EXPECT_EQ(window().L_Count(), layers - 1);
    }
}

TEST_F(CommonWindow, AnotherProgramShownDrawsEachPanelOnceHoweverManyOfItsControlsChange)
{
    window().grab();
    std::vector<std::pair<ControlHost*, int>> panels;
    for (ControlHost* host : testsupport::childrenOfType<ControlHost>(window()))
        panels.push_back({host, host->drawings()});
    // Another program on the window's channel: its common values all differ.
    program(3).Unpack_Common(editbuftest::commonPart("Cello", editbuftest::commonImage(2, 40)));
    program(3).Display_Common(3);
    window().grab();
    EXPECT_EQ(window().LCD().Caption[0].find("Cello") != std::string::npos, true);
    EXPECT_EQ(commonControl(55).mValue, PRG_COM[3][55]);
    int drawnAgain = 0;
    for (const auto& [host, drawn] : panels) {
        EXPECT_LE(host->drawings(), drawn + 1) << host->objectName().toStdString();
        drawnAgain += host->drawings() > drawn;
    }
    EXPECT_GT(drawnAgain, 0);
}

TEST_F(CommonWindow, TheSameProgramShownAgainDrawsNoCommonPageAndAnotherOneShowsWhatAWholeRepaintShows)
{
    CMN_ComCon& page = window().CMN_Com();
    window().grab();
    ASSERT_TRUE(page.isVisible());
    // The same program again (the instrument's answer to a request): the page is not drawn again.
    const int drawn = page.drawings();
    program(3).Display_Common(3);
    window().grab();
    EXPECT_EQ(page.drawings(), drawn);
    // Another program: the page lays again the controls that changed, and ends as a page drawn
    // whole on that program.
    const QImage before = page.backBuffer().copy();
    program(3).Unpack_Common(editbuftest::commonPart("Cello", editbuftest::commonImage(2, 40)));
    program(3).Display_Common(3);
    window().grab();
    EXPECT_NE(page.backBuffer(), before);
    CMN_ComCon whole;
    whole.resize(page.size());
    whole.Event_Open();
    EXPECT_EQ(whole.backBuffer(), page.backBuffer());
}

TEST_F(CommonWindow, EveryCommonHostShowsAnotherProgramAsAWholeRepaintOfItShowsIt)
{
    window().grab();
    std::vector<ControlHost*> hosts;
    for (ControlHost* host : testsupport::childrenOfType<ControlHost>(window()))
        if (dynamic_cast<CMN_ComCon*>(host) || dynamic_cast<CMN_FXCon*>(host) || dynamic_cast<CMN_Sliders*>(host))
            hosts.push_back(host);
    ASSERT_GE(hosts.size(), 2u);
    for (int seed : {40, 90}) {
        program(3).Unpack_Common(editbuftest::commonPart("Cello", editbuftest::commonImage(2, seed)));
        program(3).Display_Common(3);
        window().grab();
        // What each host shows against the same host laid again whole (a skin given again lays
        // everything), in the same state.
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            const QImage shown = hosts[i]->backBuffer().copy();
            hosts[i]->setSkin(QImage(hosts[i]->skin()));
            EXPECT_EQ(hosts[i]->backBuffer(), shown) << "seed " << seed << " host " << i;
        }
    }
}

// Programs take every control of the common page, the FX panel and the sliders to one end of its
// range, the other and back, then to a value between: each shows the pixels that a window opened
// on a fresh start with that value shows.
TEST_F(CommonWindow, EveryCommonControlShowsItsValueAfterOtherProgramsAsAFreshWindowShowsIt)
{
    using Pictures = std::map<std::string, QImage>;
    auto hosts = [&] {
        std::vector<ControlHost*> all;
        for (ControlHost* host : testsupport::childrenOfType<ControlHost>(window()))
            if (dynamic_cast<CMN_ComCon*>(host) || dynamic_cast<CMN_FXCon*>(host) || dynamic_cast<CMN_Sliders*>(host))
                all.push_back(host);
        return all;
    };
    auto show = [&](const std::function<Int(const QvrVirPRGCont&)>& valueOf) {
        for (ControlHost* host : hosts())
            for (QvrVirPRGCont* c : host->controls())
                if (c->DomainType == 701 && c->xIndex >= 0 && c->Max > c->Min &&
                    std::size_t(c->xIndex) < program(3).CMN_E.size())
                    program(3).CMN_E[std::size_t(c->xIndex)] = valueOf(*c);
        program(3).Display_Common(3);
        window().grab();
        Pictures seen;
        int h = 0;
        for (ControlHost* host : hosts()) {
            for (QvrVirPRGCont* c : host->controls())
                seen["host " + std::to_string(h) + " control " + std::to_string(c->xIndex) + " \"" + c->caption +
                     "\" (kind " + std::to_string(c->CntType) + ")"] =
                    host->backBuffer().copy(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
            ++h;
        }
        return seen;
    };
    auto between = [](const QvrVirPRGCont& c) { return c.Min + (c.Max - c.Min) * 2 / 5; };
    ASSERT_GE(hosts().size(), 2u);
    show([](const QvrVirPRGCont& c) { return c.Min; });
    show([](const QvrVirPRGCont& c) { return c.Max; });
    show([](const QvrVirPRGCont& c) { return c.Min; });
    const Pictures walked = show(between);
    // New control sets, caches and window.
    TearDown();
    SetUp();
    const Pictures fresh = show(between);
    ASSERT_EQ(fresh.size(), walked.size());
    std::vector<std::string> differing;
    for (const auto& [name, picture] : fresh)
        if (auto it = walked.find(name); it == walked.end() || it->second != picture)
            differing.push_back(name);
    EXPECT_EQ(differing, std::vector<std::string>{});
}

// Escape closes the window and leaves the keyboard with the main window: the application's keys
// (Ctrl+Q) work at once, with no click first.
TEST_F(CommonWindow, EscapeClosesItAndTheMainWindowHasTheKeyboard)
{
    TMAIN& main = TMAIN::instance();
    main.showMe();
    main.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &main; }));
    const QPointer<PrgCOMM> shown(&window());
    window().show();
    window().activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &window(); }));

    // A window opened from it gives the keyboard back to it, as a window manager would.
    SlidWin& sliders = SlidWin::instance();
    const QPointer<SlidWin> slidersShown(&sliders);
    sliders.show();
    sliders.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &sliders; }));
    testsupport::events::keyAtFocus(sliders, Qt::Key_Escape);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !slidersShown || !slidersShown->isVisible(); }));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &window(); }))
        << "the keyboard is not back in Program Common";

    testsupport::events::keyAtFocus(window(), Qt::Key_Escape);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !shown || !shown->isVisible(); })) << "Escape left it up";
    EXPECT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &main; }))
        << "no window has the keyboard";
    main.hide();
}

// A knob dragged or turned is drawn once for each value it takes, by the page's own repaint of
// it: the host draws nothing after the drag, the release or the wheel turn, and the page then
// looks as it does drawn whole from the values.
TEST_F(CommonWindow, AKnobDraggedOrTurnedIsDrawnOnceForEachValueItTakes)
{
    CMN_ComCon& panel = window().CMN_Com();
    window().grab();
    QvrVirPRGCont& gain = commonControl(55);
    testsupport::HostDriver drive(panel);
    const int x = int(gain.KnLeft + 25), y = 40;
    const Int before = PRG_COM[3][55];
    const int step = before > 64 ? 6 : -6; // up raises the value
    drive.press(gain, x, y);
    const int drawn = panel.drawings();
    drive.drag(gain, x, y + step);
    ASSERT_NE(PRG_COM[3][55], before);
    EXPECT_EQ(panel.drawings(), drawn + 1) << "the drag";
    drive.release(gain, x, y + step);
    EXPECT_EQ(panel.drawings(), drawn + 1) << "the release";
    const Int dragged = PRG_COM[3][55];
    wheelOn(panel, gain, before > 64 ? 1 : -1);
    ASSERT_NE(PRG_COM[3][55], dragged);
    EXPECT_EQ(panel.drawings(), drawn + 2) << "the wheel";
    const QImage shown = panel.backBuffer().copy();
    panel.repaintAll();
    EXPECT_EQ(panel.backBuffer(), shown);
}

// A slider turned is drawn once, by the sliders panel's own repaint of its value: the host draws
// nothing after the wheel turn, and the panel then looks as it does drawn whole from the values.
TEST_F(CommonWindow, ASliderTurnedIsDrawnOnceByThePanelsRepaintOfItsValue)
{
    SlidWin& w = SlidWin::instance();
    w.show();
    w.grab();
    CMN_Sliders& panel = w.sliders();
    QvrVirPRGCont& mod = commonControl(50);
    testsupport::HostDriver drive(panel);
    const int x = int(mod.width / 2), y = int(mod.Height / 2);
    drive.hover(mod, x, y);
    const Int before = PRG_COM[3][50];
    const int drawn = panel.drawings();
    drive.wheel(mod, x, y, before > 0 ? 1 : -1);
    ASSERT_NE(PRG_COM[3][50], before);
    EXPECT_EQ(panel.drawings(), drawn + 1);
    const QImage shown = panel.backBuffer().copy();
    panel.repaintAll();
    EXPECT_EQ(panel.backBuffer(), shown);
}

// A slider dragged by its thumb is drawn held while the drag lasts; after the release the panel
// shows it released, as it does drawn whole from the values.
TEST_F(CommonWindow, ASliderDraggedAndReleasedIsShownReleased)
{
    SlidWin& w = SlidWin::instance();
    w.show();
    w.grab();
    CMN_Sliders& panel = w.sliders();
    QvrVirPRGCont& slider = commonControl(41);
    testsupport::HostDriver drive(panel);
    const int x = int(slider.width / 2);
    const int top = int(slider.Height) - 30, bottom = 40;
    const Int before = PRG_COM[3][41];
    drive.dragFromTo(slider, x, before > 64 ? bottom : top, x, before > 64 ? top : bottom);
    ASSERT_NE(PRG_COM[3][41], before);
    const QImage shown = panel.backBuffer().copy();
    panel.repaintAll();
    EXPECT_EQ(panel.backBuffer(), shown);
}

// A knob on the FX page turned is drawn once, by the page's own repaint of its value: the host
// draws nothing after the wheel turn, and the page then looks as it does drawn whole.
TEST_F(CommonWindow, AnFxKnobTurnedIsDrawnOnceByThePagesRepaintOfItsValue)
{
    ctl::click(*window().ButC(2), 10, 10);
    CMN_FXCon& panel = window().CMN_FX();
    ASSERT_TRUE(panel.isVisible());
    window().grab();
    QvrVirPRGCont& send = commonControl(86);
    ASSERT_TRUE(send.Visible);
    testsupport::HostDriver drive(panel);
    const int x = int(send.width / 2), y = int(send.Height / 2);
    drive.hover(send, x, y);
    const Int before = PRG_COM[3][86];
    const int drawn = panel.drawings();
    drive.wheel(send, x, y, before > 0 ? 1 : -1);
    ASSERT_NE(PRG_COM[3][86], before);
    EXPECT_EQ(panel.drawings(), drawn + 1);
    const QImage shown = panel.backBuffer().copy();
    panel.repaintAll();
    EXPECT_EQ(panel.backBuffer(), shown);
    ctl::click(*window().ButC(3), 10, 10);
}
