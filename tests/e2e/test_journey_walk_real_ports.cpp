// Walks a musician takes with the instrument on real JACK MIDI ports (a JACK server of the test's
// own, dummy back end), the whole editor on its RtMidi transport: multi edits made while the
// instrument is unplugged, a program change on the instrument's panel while a question about
// another channel's edits is up, a multi written and its zones sent again, the mixer across an
// unplug, programs picked and renamed while unplugged, the windows' "not read" lines at the
// start. Where JACK cannot start, every test here says so and is skipped.
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupCommonCon.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "editors/shell/Openers.h"
#include "editors/write/WriteSTP.h"
#include "files/ObjectDataFiles.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/Mix_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/LayerIntClass.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Files.h"
#include "platform/MidiTransport.h"
#include "platform/Notice.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/JackInstrument.h"
#include "support/JackServer.h"
#include "support/GridClicks.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/MusicianStage.h"
#include "support/SimMaster.h"
#include "support/MultiEditMenu.h"
#include "support/PlayableMulti.h"
#include "support/JourneyHelpers.h"
#include "support/RealPortsJourney.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"
#include "support/WindowTruth.h"

#include <QGuiApplication>
#include <QWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::JackInstrument;
using testsupport::allShown;
using testsupport::buttonOf;
using testsupport::clickButton;
using testsupport::panOfLayerOne;
using testsupport::pumpUntil;
using testsupport::shownNameOf;

namespace {

constexpr int kNoticeMs = 15000;
// The zone strip's "Pan" and the common page's whole BPM.
constexpr Int kZoneGroup = 43, kZonePan = 28, kBpm = 1025;

// The screen as the musician sees it, written when VORLAN_WALK_PICTURES names a folder.
void picture(const char* name)
{
    const QByteArray folder = qgetenv("VORLAN_WALK_PICTURES");
    if (folder.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// A line shown more than once since the last clear, or empty.
std::string saidTwice()
{
    const auto& shown = testsupport::shownMessages();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (std::count(shown.begin(), shown.end(), shown[i]) > 1)
            return shown[i];
    return {};
}

class WalkOnRealPorts : public testsupport::RealPortsJourney {
protected:
    // The instrument holds a multi of three zones on channels 1-3, each channel playing stored
    // program 1.
    void instrumentAtStart() override
    {
        for (int ch = 0; ch < 16; ++ch)
            sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
        // It stores the programs the zones play as the editor does.
        for (int id = 1; id <= 3; ++id)
            sim().objects[{2, id}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
        MultiClass m = testsupport::measuredMulti(testsupport::playableMulti(3, "Stage Set"));
        for (int z = 0; z < 3; ++z)
            m.write_ZONE_Common_Program(z, z + 1);
        m.write_ZONE_Arp_Tempo(0, 12000); // its own clock, 120 BPM
        sim().objects[{11, 0}] = m.DATA;
        sim().multiFX = m.DATA.mid(68, 394);
    }

    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }
    MultiClass instrumentMulti() { return testsupport::measuredMulti(sim().objects[{11, 0}]); }
    void unplug()
    {
        synth->unplug();
        ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs)) << "the unplug went unnoticed";
    }
    void plug()
    {
        ASSERT_TRUE(synth->plug()) << synth->failure();
        ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not connect again by itself";
    }
    // EDIT, then Mode > PROGRAM EDIT > Layer on the current channel's first layer; Pan 1 dragged
    // up there: the value it took.
    static Int panOneDraggedUp()
    {
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(testsupport::settle());
        return testsupport::turnPanOneUp();
    }
    // Real boxes from here on (the test environment records them otherwise).
    static void showRealBoxes()
    {
        platform::setMessageHandler({});
        MsgWin::install();
    }
    // The instrument's own program change on channel to a stored program, made on its panel.
    void instrumentPlays(int channel, Int id)
    {
        testsupport::playStoredProgram(sim(), channel, int(id));
        sim().send(platform::bytesToString({0xB0 + channel, 0x20, int(id / 128)}));
        sim().send(platform::bytesToString({0xC0 + channel, int(id % 128)}));
    }
    // The dumps of a program part into an edit buffer received since `from`, by channel.
    std::map<int, int> editBufferDumpsSince(std::size_t from)
    {
        std::map<int, int> count;
        const auto& got = sim().received();
        const std::string header = MIDI_Module::SYSEX_HEADER();
        for (std::size_t i = from; i < got.size(); ++i) {
            const std::string& m = got[i];
            if (m.size() > 12 && m.compare(0, header.size(), header) == 0 && m[5] == 2 && m[6] == 0 && m[7] == 0 &&
                (m[11] == 1 || m[11] == 3))
                ++count[int(m[8])];
        }
        return count;
    }
    // The zone strip's Pan of zone `zone` (chosen by its button) turned by `notches` of the wheel.
    static Int turnZonePan(SetupWin& w, int zone, int notches)
    {
        clickButton(*w.ButZ(zone));
        EXPECT_EQ(D::CUR_CHANNEL, zone);
        QvrVirPRGCont& pan = New_SetupModule::MLT_ZONE.ref(kZonePan, "MLT_ZONE");
        EXPECT_TRUE(pan.Visible);
        testsupport::HostDriver drive(*w.ZonePanel);
        drive.hover(pan, int(pan.width / 2), int(pan.Height / 2));
        drive.wheel(pan, int(pan.width / 2), int(pan.Height / 2), notches);
        return multi().r_MULTI_PAR_VALUE(kZoneGroup, zone, kZonePan);
    }
    // The common page's BPM turned by the wheel.
    static Int turnTempo(SetupWin& w, int notches)
    {
        clickButton(*w.Butt(0));
        QvrVirPRGCont& bpm = New_SetupModule::MLT_COMM.ref(kBpm, "MLT_COMM");
        EXPECT_TRUE(bpm.Visible);
        testsupport::HostDriver(*w.SetupCommon).wheel(bpm, int(bpm.width / 2), int(bpm.Height / 2), notches);
        return multi().read_TEMPO_BPM();
    }
};

} // namespace

// In multi mode, the instrument unplugged; zone 1's and zone 2's pans and the multi's tempo
// turned; plugged in again. The instrument takes all three, the window keeps them, and nothing
// says a send stopped or the instrument did not answer.
TEST_F(WalkOnRealPorts, MultiEditsMadeWhileUnpluggedReachTheInstrumentAndStayShown)
{
    SetupWin& w = testsupport::openMultiWindowReceived(*App::instance().menuBar(), 3, 0);
    ASSERT_FALSE(HasFatalFailure());
    picture("multi-1-received");
    ASSERT_NO_FATAL_FAILURE(unplug());
    const Int pan1 = turnZonePan(w, 0, -5);
    const Int pan2 = turnZonePan(w, 1, 7);
    const Int tempo = turnTempo(w, -4);
    ASSERT_NE(pan1, instrumentMulti().r_MULTI_PAR_VALUE(kZoneGroup, 0, kZonePan));
    ASSERT_NE(pan2, instrumentMulti().r_MULTI_PAR_VALUE(kZoneGroup, 1, kZonePan));
    ASSERT_NE(tempo, sim().multiTempo);
    picture("multi-2-edited-off-line");
    testsupport::shownMessages().clear();

    ASSERT_NO_FATAL_FAILURE(plug());
    const bool reached = pumpUntil([&] {
        MultiClass there = instrumentMulti();
        return there.r_MULTI_PAR_VALUE(kZoneGroup, 0, kZonePan) == pan1 &&
               there.r_MULTI_PAR_VALUE(kZoneGroup, 1, kZonePan) == pan2 && there.read_TEMPO_BPM() == tempo;
    }, kConnectMs);
    ASSERT_TRUE(testsupport::settle());
    picture("multi-3-back");
    EXPECT_TRUE(reached) << "the instrument holds pans " << instrumentMulti().r_MULTI_PAR_VALUE(kZoneGroup, 0, kZonePan)
                         << ", " << instrumentMulti().r_MULTI_PAR_VALUE(kZoneGroup, 1, kZonePan) << " and tempo "
                         << sim().multiTempo << " (its multi's base " << instrumentMulti().read_TEMPO_BPM() << ")";
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kZoneGroup, 0, kZonePan), pan1);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kZoneGroup, 1, kZonePan), pan2);
    EXPECT_EQ(multi().read_TEMPO_BPM(), tempo);
    EXPECT_EQ(w.SetupCommon->readout().rfind(std::to_string(tempo), 0), 0u) << w.SetupCommon->readout();
    clickButton(*w.ButZ(1));
    EXPECT_EQ(New_SetupModule::MLT_ZONE.ref(kZonePan, "MLT_ZONE").mValue, pan2);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << allShown();
    EXPECT_TRUE(onLine());
}

// Program mode. Channel 1's first layer's Pan 1 edited. The instrument's panel puts channel 1 on
// program 2: the question comes. While it is up, the panel puts channel 2 on program 3. The
// question answered (Cancel, or Discard): channel 2 chosen shows program 3, as the instrument
// plays it, in its buffer, the main display and every window.
class AChangeWhileTheQuestionIsUp : public WalkOnRealPorts, public ::testing::WithParamInterface<const char*> {};

TEST_P(AChangeWhileTheQuestionIsUp, IsTakenOnceTheQuestionIsAnswered)
{
    const std::string answerWith = GetParam();
    static constexpr Int kEdited = 1, kPlayed = 2, kOther = 3;
    for (Int id : {kEdited, kPlayed, kOther})
        sim().objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, kEdited));
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, kEdited));
    ASSERT_TRUE(testsupport::settle());
    for (int ch = 0; ch < 16; ++ch)
        sim().channelPrograms[ch] = int(D::CUR_Prg[std::size_t(ch)]);
    sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(kEdited)].DATA;
    sim().editPrograms[1] = D::MtnOBJ->Program[std::size_t(kEdited)].DATA;
    clickButton(*TMAIN::instance().BankCnt->ButEDIT);
    const Int panned = panOneDraggedUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(pumpUntil([&] { return panOfLayerOne(sim().editPrograms[0]) == panned; }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    showRealBoxes();
    bool otherCame = false;
    std::string question;
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        question = box.windowTitle().toStdString();
        instrumentPlays(1, kOther);
        otherCame = pumpUntil([] { return Mtn_MIDI_Module::MIDI_bn[1] * 128 + Mtn_MIDI_Module::MIDI_Pr[1] == kOther; },
                              kConnectMs);
        pumpUntil([&] { return box.windowHandle() && box.windowHandle()->isExposed(); });
        picture("question-1-up");
        if (QPushButton* b = buttonOf(box, answerWith))
            clickButton(*b);
        else
            ADD_FAILURE() << "the question has no " << answerWith;
    });
    instrumentPlays(0, kPlayed);
    ASSERT_TRUE(pumpUntil([&] { return answer.ran() && !MsgWin::existing(); }, kConnectMs)) << "no question came";
    ASSERT_TRUE(otherCame) << "channel 2's change did not reach the editor";
    ASSERT_TRUE(testsupport::settle());
    if (answerWith == "Cancel")
        EXPECT_TRUE(pumpUntil([&] { return panOfLayerOne(sim().editPrograms[0]) == panned; }, kConnectMs))
            << "channel 1 does not play its edit again";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], answerWith == "Cancel" ? kEdited : kPlayed);
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    picture("question-2-channel-2");
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], kOther) << "channel 2's change was lost";
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()),
              ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(kOther)].Name()));
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
    EXPECT_EQ(sim().channelPrograms[1], kOther);
    EXPECT_FALSE(InstrumentPresence::playsAnother(1));
    const std::string& display = TMAIN::instance().BankCnt->LCD_prg->Caption[0];
    EXPECT_EQ(display.rfind("3 ", 0), 0u) << display;
}

INSTANTIATE_TEST_SUITE_P(Answers, AChangeWhileTheQuestionIsUp, ::testing::Values("Cancel", "Discard"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// Multi mode entered from the Mode menu, then the instrument's edit multi received from the multi
// window's MIDI menu: it is another multi than the one the editor chose (the instrument's panel
// changed it), its zones on stored programs 1, 2 and 3. Zones 1 and 2's programs edited (Pan 1 of
// the first layer, in the layer window), the multi written: the instrument stores it, its zones
// play their stored programs again, and the editor sends the zones' edited programs again.
class AMultiWritten : public WalkOnRealPorts {
protected:
    static constexpr Int kMulti = 4106;
    // Both zones edited; each zone's buffer holds the program the zone plays.
    void editZonesOneAndTwo()
    {
        SetupWin& w = testsupport::openMultiWindowReceived(*App::instance().menuBar(), 3, 0);
        ASSERT_FALSE(HasFatalFailure());
        pan1 = panOneDraggedUp();
        ASSERT_NE(pan1, 0);
        clickButton(*w.ButZ(1));
        ASSERT_EQ(D::CUR_CHANNEL, 1);
        EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()),
                  ObjectNames::shownName(D::MtnOBJ->Program[2].Name()))
            << "zone 2's buffer does not hold the program the zone plays";
        pan2 = panOneDraggedUp();
        ASSERT_NE(pan2, 0);
        ASSERT_TRUE(pumpUntil([&] { return panOfLayerOne(sim().editPrograms[1]) == pan2; }, kConnectMs));
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
        from = sim().received().size();
    }
    static bool sendEnded()
    {
        return !SpoolClass::Active() && !(M_BAR_PN::existing() && M_BAR_PN::existing()->isVisible());
    }
    Int pan1 = 0, pan2 = 0;
    std::size_t from = 0;
};

// Every edited zone is sent, the instrument plays both edits, and nothing is said.
TEST_F(AMultiWritten, SendsEveryEditedZoneAgain)
{
    ASSERT_NO_FATAL_FAILURE(editZonesOneAndTwo());
    picture("resend-1-edited");
    PendingWrite::saveMultiAs(kMulti, "Night Multi");
    ASSERT_TRUE(pumpUntil([] { return !PendingWrite::waiting(); }, kConnectMs));
    ASSERT_TRUE(pumpUntil([] { return sendEnded(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    picture("resend-2-after");
    EXPECT_TRUE(sim().transferObjects.count({155, int(kMulti)}));
    const auto dumps = editBufferDumpsSince(from);
    EXPECT_TRUE(dumps.count(0) && dumps.count(1)) << "not every edited zone was sent again";
    EXPECT_EQ(panOfLayerOne(sim().editPrograms[0]), pan1) << "zone 1's edit was not sent again";
    EXPECT_EQ(panOfLayerOne(sim().editPrograms[1]), pan2) << "zone 2's edit was not sent again";
    EXPECT_TRUE(testsupport::shownMessages().empty()) << allShown();
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// Unplugged as zone 2's program goes again (the send runs on in the read back's window): one line
// says the send stopped and names what was not sent; plugged in again, zone 2's edit reaches the
// instrument.
TEST_F(AMultiWritten, AnUnplugDuringTheZonesSendSaysWhatWasNotSent)
{
    ASSERT_NO_FATAL_FAILURE(editZonesOneAndTwo());
    bool cut = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!cut && sim().transferObjects.count({155, int(kMulti)}) && editBufferDumpsSince(from).count(1)) {
            cut = true;
            synth->unplug();
        }
    });
    watch.start();
    PendingWrite::saveMultiAs(kMulti, "Night Multi");
    ASSERT_TRUE(pumpUntil([&] { return cut; }, kConnectMs)) << "zone 2's program was not sent again";
    watch.stop();
    ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs)) << "the unplug went unnoticed";
    ASSERT_TRUE(pumpUntil([] { return sendEnded(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    picture("resend-cut-1-stopped");
    EXPECT_EQ(shownContaining("Not sent: channel 2 "), 1) << allShown();
    ASSERT_NO_FATAL_FAILURE(plug());
    ASSERT_TRUE(pumpUntil([&] { return panOfLayerOne(sim().editPrograms[1]) == pan2; }, kConnectMs))
        << "zone 2's edit never reached the instrument";
    ASSERT_TRUE(testsupport::settle());
    picture("resend-cut-2-back");
    EXPECT_EQ(panOfLayerOne(sim().editPrograms[0]), pan1);
}

// The mixer open with every channel received; the instrument unplugged and the receive asked
// again: the status line says the instrument is gone or did not answer, never that the request
// could not be sent by the editor's fault; plugged in again, the channels are received again and
// the line no longer says off line.
TEST_F(WalkOnRealPorts, TheMixersStatusLineAcrossAnUnplugAndTheReturn)
{
    for (int ch = 0; ch < 16; ++ch)
        sim().editPrograms[ch] = D::MtnOBJ->Program[D::CUR_Prg[std::size_t(ch)]].DATA;
    ASSERT_TRUE(TMAIN_Module::open("mixer"));
    ASSERT_TRUE(TMAIN_Module::open("mixer-receive"));
    MixerMtnClass& mix = MixerP::instance().Mix();
    ASSERT_TRUE(pumpUntil([] { return Mix_Module::progress().received == 16 && !Mix_Module::receiving(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    const std::string received = mix.statusText();
    ASSERT_NO_FATAL_FAILURE(unplug());
    ASSERT_TRUE(TMAIN_Module::open("mixer-receive"));
    ASSERT_TRUE(testsupport::settle());
    picture("mixer-1-unplugged");
    const std::string gone = mix.statusText();
    EXPECT_EQ(gone.find("could not be sent"), std::string::npos) << gone;
    EXPECT_FALSE(gone.empty());
    ASSERT_NO_FATAL_FAILURE(plug());
    ASSERT_TRUE(pumpUntil([] { return Mix_Module::progress().received == 16 && !Mix_Module::receiving(); }, kConnectMs))
        << "the channels were not received again at the return: " << mix.statusText();
    ASSERT_TRUE(testsupport::settle());
    picture("mixer-2-back");
    const std::string back = mix.statusText();
    EXPECT_EQ(back.find("Off line"), std::string::npos) << back;
    EXPECT_EQ(back, received);
    mix.close();
}

// Program mode, the instrument unplugged: channel 1 given user program 4096, channels 2 and 3
// programs 2 and 3 from the main list, and 4096 renamed on the main display; with `Mode > MULTI`
// chosen too, or not. Plugged in again: the instrument stores the name under 4096 and its
// channels play the picked programs (in multi mode once program mode is chosen again), and no
// line is said twice.
class WithAUserProgram : public WalkOnRealPorts {
protected:
    void instrumentAtStart() override
    {
        WalkOnRealPorts::instrumentAtStart();
        // The user bank's one program.
        MtnProgClass user;
        user.CopyFrom_Obj(D::MtnOBJ->Program[1]);
        user.Rename("User Lead");
        D::MtnOBJ->Program[4096].CopyFrom(user.Render_Obj());
        ASSERT_TRUE(D::MtnOBJ->Program[4096].OK());
        sim().objects[{2, 4096}] = D::MtnOBJ->Program[4096].DATA;
    }
};

class PickedWhileUnplugged : public WithAUserProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(PickedWhileUnplugged, ReachTheInstrumentAtItsReturn)
{
    const bool toMulti = GetParam();
    static const std::map<int, Int> picks{{0, 4096}, {1, 2}, {2, 3}};
    BankCont& bank = *TMAIN::instance().BankCnt;
    ASSERT_NO_FATAL_FAILURE(unplug());
    for (int ch : {1, 2, 0}) {
        ctl::click(*bank.SETCHANNEL->ChanBut(ch), 10, 10);
        clickButton(*bank.FrameView_prg->button(ch == 0 ? "USER" : "All Programs"));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, picks.at(ch)));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_Prg[std::size_t(ch)], picks.at(ch));
    }
    ASSERT_TRUE(testsupport::renameOnTheMainDisplay("Walk Take"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()), "Walk Take");
    if (toMulti) {
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModeSETUP"));
        ASSERT_TRUE(testsupport::settle());
    }
    picture(toMulti ? "picked-multi-1-unplugged" : "picked-1-unplugged");
    ASSERT_NE(shownNameOf(sim().editPrograms[0]), "Walk Take") << "it reached an unplugged instrument";

    ASSERT_NO_FATAL_FAILURE(plug());
    EXPECT_TRUE(pumpUntil([&] { return shownNameOf(sim().objects[{2, 4096}]) == "Walk Take"; }, kConnectMs))
        << "the instrument's 4096 is " << shownNameOf(sim().objects[{2, 4096}]);
    ASSERT_TRUE(pumpUntil([] { return !SpoolClass::Active(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    picture(toMulti ? "picked-multi-2-back" : "picked-2-back");
    EXPECT_EQ(sim().programModePrograms.has_value(), toMulti) << "the instrument is in the wrong mode";
    if (toMulti) {
        EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModePROGRAM"));
        ASSERT_TRUE(pumpUntil([&] { return !sim().programModePrograms; }, kConnectMs));
        ASSERT_TRUE(pumpUntil([] { return !SpoolClass::Active(); }, kConnectMs));
        ASSERT_TRUE(testsupport::settle());
    }
    EXPECT_EQ(shownNameOf(sim().editPrograms[0]), "Walk Take") << "channel 1";
    for (int ch : {1, 2})
        EXPECT_EQ(shownNameOf(sim().editPrograms[ch]), shownNameOf(D::MtnOBJ->Program[std::size_t(picks.at(ch))].DATA))
            << "channel " << ch + 1 << " does not play its pick";
    EXPECT_EQ(saidTwice(), "") << allShown();
    for (int ch : {0, 1, 2})
        EXPECT_EQ(testsupport::windowTruth(ch).problems(), std::vector<std::string>{}) << "channel " << ch + 1;
    EXPECT_TRUE(onLine());
}

INSTANTIATE_TEST_SUITE_P(Modes, PickedWhileUnplugged, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "ThenMulti" : "ProgramMode"; });

// The layer window, the Channel Mixer's Master FX, Global Settings and the multi window opened
// one after another, the instrument unplugged before anything was read from it, or on line from
// the start. Unplugged, each title but the multi window's (multi mode brings in the stored multi)
// says it shows what the editor holds; plugged in, each window opened again loses its line once
// it has read the instrument. On line from the start, no window says so once it has read.
class TheWindowsAtTheStart : public WalkOnRealPorts, public ::testing::WithParamInterface<bool> {
protected:
    bool pluggedAtStart() const override { return GetParam(); }
    // The instrument answers for its global settings too, so the start-up reads on to the
    // channels' programs.
    void instrumentAtStart() override
    {
        WalkOnRealPorts::instrumentAtStart();
        const MasterClass& master = D::MtnMASTER();
        testsupport::masterState(sim()).sections = {{0, master.DAT_M}, {2, master.DAT_E}, {5, master.DAT_MESS}};
        sim().masterFX = master.DAT_F;
    }
    static constexpr const char* kNotRead = "Not read from the instrument";
    // Each window opened in turn, and the title it shows once settled; the multi window is left
    // open.
    static std::map<std::string, std::string> titlesOpenedInTurn()
    {
        QMenuBar& bar = *App::instance().menuBar();
        std::map<std::string, std::string> titles;
        // On line, the title once the window's read has had its time.
        const auto title = [](QWidget& w) {
            EXPECT_TRUE(testsupport::settle());
            if (!InstrumentPresence::offLine())
                pumpUntil([&] { return w.windowTitle().indexOf(kNotRead) < 0; }, kNoticeMs);
            return w.windowTitle().toStdString();
        };
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(bar, "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(pumpUntil([] { return LAYR::isOpen(); }));
        titles["layer"] = title(LAYR::instance());
        picture("start-layer");
        LAYR::instance().close();
        EXPECT_TRUE(testsupport::chooseFromMenu(bar, "ModePROGRAMEDIT", "SETUPEDITMixer"));
        EXPECT_TRUE(MixerP::isOpen());
        clickButton(*MixerP::instance().Mix().ButFX());
        EXPECT_TRUE(pumpUntil([] { return Master_AFX::isOpen(); }));
        titles["master FX"] = title(*Master_AFX::existing());
            picture("start-master-fx");
        Master_AFX::existing()->close();
        MixerP::instance().close();
        EXPECT_TRUE(testsupport::chooseFromMenu(bar, "ModeMenu", "ModeMASTER"));
        EXPECT_TRUE(pumpUntil([] { return MasterVorlan::existing() && MasterVorlan::existing()->isVisible(); }));
        titles["global"] = title(*MasterVorlan::existing());
        picture("start-global");
        MasterVorlan::existing()->close();
        EXPECT_TRUE(testsupport::settle());
        EXPECT_TRUE(testsupport::chooseFromMenu(bar, "ModeMenu", "ModeSETUP"));
        EXPECT_TRUE(testsupport::chooseFromMenu(bar, "ModeSETUPEDIT", "SETUPEDITZones"));
        EXPECT_TRUE(pumpUntil([] { return SetupWin::existing() && SetupWin::existing()->isVisible(); }));
        titles["multi"] = title(*SetupWin::existing());
        picture("start-multi");
        return titles;
    }
    static std::string notReadIn(const std::map<std::string, std::string>& titles)
    {
        std::string said;
        for (const auto& [window, title] : titles)
            if (title.find(kNotRead) != std::string::npos)
                said += window + ": " + title + "; ";
        return said;
    }
};

TEST_P(TheWindowsAtTheStart, SayNotReadOnlyUntilTheInstrumentIsRead)
{
    const bool plugged = GetParam();
    const auto first = titlesOpenedInTurn();
    ASSERT_EQ(first.size(), 4u);
    if (plugged) {
        EXPECT_EQ(notReadIn(first), "");
        return;
    }
    // Multi mode brings the stored multi into the edit multi: the editor made it.
    for (const auto& [window, title] : first)
        EXPECT_EQ(title.find(kNotRead) != std::string::npos, window != "multi") << window << ": " << title;
    ASSERT_NO_FATAL_FAILURE(plug());
    ASSERT_TRUE(testsupport::settle());
    picture("start-multi-back");
    SetupWin::existing()->close();
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeMenu", "ModePROGRAM"));
    ASSERT_TRUE(testsupport::settle());
    // Opened again on line, each window reads what it shows and says nothing of it.
    EXPECT_EQ(notReadIn(titlesOpenedInTurn()), "");
    EXPECT_EQ(saidTwice(), "") << allShown();
}

INSTANTIATE_TEST_SUITE_P(Starts, TheWindowsAtTheStart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnLine" : "Unplugged"; });

// Program mode. The instrument's panel puts channel 6, not shown, on user program 4096; channel
// 1's Pan 1 edited and the edit written over 4096; channel 6 chosen: it shows what the instrument's
// channel 6 plays (the 4096 it took before the write), and nothing is said twice.
TEST_F(WithAUserProgram, APanelChangeOnAChannelNotShownThenAWriteOverItsProgramShowsWhatItPlays)
{
    const platform::ByteBuffer before = sim().objects[{2, 4096}];
    instrumentPlays(5, 4096);
    ASSERT_TRUE(pumpUntil([] { return Mtn_MIDI_Module::MIDI_bn[5] * 128 + Mtn_MIDI_Module::MIDI_Pr[5] == 4096; },
                          kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    clickButton(*TMAIN::instance().BankCnt->ButEDIT);
    ASSERT_TRUE(testsupport::settle());
    const Int panned = panOneDraggedUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(pumpUntil([&] { return panOfLayerOne(sim().editPrograms[0]) == panned; }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    testsupport::shownMessages().clear();
    PendingWrite::saveProgramAs(0, 4096, "Written Over");
    ASSERT_TRUE(pumpUntil([] { return !PendingWrite::waiting(); }, kConnectMs));
    ASSERT_TRUE(pumpUntil([] { return !SpoolClass::Active(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(shownNameOf(sim().objects[{2, 4096}]), "Written Over") << "the write did not reach the store";
    ASSERT_TRUE(sim().editPrograms[5] == before) << "the instrument's channel 6 changed";
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(5), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(pumpUntil([] { return shownNameOf(Program_Banks_Module::MtnEDIT[5]().Render_Obj()) == "User Lead"; },
                          kConnectMs))
        << "channel 6 shows " << ObjectNames::shownName(Program_Banks_Module::MtnEDIT[5]().ProgramName());
    ASSERT_TRUE(testsupport::settle());
    picture("panel-write-channel-6");
    EXPECT_EQ(panOfLayerOne(Program_Banks_Module::MtnEDIT[5]().Render_Obj()), panOfLayerOne(before));
    EXPECT_EQ(D::CUR_Prg[5], 4096);
    EXPECT_EQ(testsupport::windowTruth(5).problems(), std::vector<std::string>{});
    EXPECT_EQ(saidTwice(), "") << allShown();
}

// Channel 1's program written over user program 4096 while the instrument, its ports still
// listed, answers nothing, or answers the write's messages but never confirms the write: one
// line says the write was not done and why, never blaming a silence when the instrument spoke;
// the store keeps its 4096.
class AWriteLeftUnconfirmed : public WithAUserProgram, public ::testing::WithParamInterface<bool> {
protected:
    // It answers for its global settings too.
    void instrumentAtStart() override
    {
        WithAUserProgram::instrumentAtStart();
        const MasterClass& master = D::MtnMASTER();
        testsupport::masterState(sim()).sections = {{0, master.DAT_M}, {2, master.DAT_E}, {5, master.DAT_MESS}};
        sim().masterFX = master.DAT_F;
    }
};

TEST_P(AWriteLeftUnconfirmed, SaysWhatTheInstrumentDid)
{
    const bool spoke = GetParam();
    const platform::ByteBuffer before = sim().objects[{2, 4096}];
    const std::string h = sim().header();
    if (spoke)
        // The confirmation of a write to 4096 (program type, its ID).
        sim().holdBack([h](const std::string& a) {
            return a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 2 &&
                   a[h.size() + 1] == 32 && a[h.size() + 2] == 0;
        });
    else
        sim().setSilent(true);
    testsupport::shownMessages().clear();
    PendingWrite::saveProgramAs(0, 4096, "Unsaid Take");
    ASSERT_TRUE(pumpUntil([] { return !PendingWrite::waiting(); }, kConnectMs));
    ASSERT_TRUE(pumpUntil([] { return !SpoolClass::Active(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    picture(spoke ? "write-unconfirmed" : "write-silent");
    EXPECT_EQ(shownContaining("was not written"), 1) << allShown();
    EXPECT_EQ(shownContaining("No instrument answered"), spoke ? 0 : 1) << allShown();
    EXPECT_EQ(shownContaining("did not confirm the write"), spoke ? 1 : 0) << allShown();
    EXPECT_EQ(saidTwice(), "") << allShown();
    EXPECT_EQ(InstrumentPresence::offLine(), !spoke);
    EXPECT_EQ(ObjectNames::shownName(D::MtnOBJ->Program[4096].Name()), "User Lead");
    if (!spoke)
        EXPECT_TRUE((sim().objects[{2, 4096}] == before)) << "a silent instrument stored it";
}

INSTANTIATE_TEST_SUITE_P(Instruments, AWriteLeftUnconfirmed, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Speaking" : "Silent"; });
