// Every kind of edit a musician makes, by mouse and keys on the whole editor and the simulated
// instrument, one row each: a program's common part, a layer, a layer's name, the FM part, the
// organ, the CC step sequencer, the channel mixer's strip and its Paste, a multi's zone and the
// zone's CC step sequencer. After the edit the quit question names what holds it (the program on
// its channel, or the multi) and nothing else; after Discard every window that showed the edit
// shows the stored program's value again, the edit buffer holds it, and the quit question names
// nothing.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/MixComp.h"
#include "controls/PopupMenu.h"
#include "controls/QvrBut.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirFMCont.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/arp/ArpEdit.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/fm/FMC_Group.h"
#include "editors/fm/fmContainer.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/RenWin.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/OrganPanels.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/pads/PadsCon.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "editors/setup/SetupWin.h"
#include "midi/Mix_Module.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/FM_Class.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "model/PadBlock.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/MultiEditMenu.h"
#include "support/MusicianStage.h"
#include "support/MusicianWriteActions.h"
#include "support/QuitQuestion.h"
#include "support/SimulatedInstrument.h"
#include "support/WindowTruth.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
namespace W = Win_Manage_Module;
using Int = int64_t;

namespace {

constexpr Int kInitProgram = 1, kInitFM = 2, kInitOrgan = 3;
constexpr int kZone = 1; // zone 2

using testsupport::clickButton;

using Named = testsupport::QuitNamed;

class EveryEditKind : public ::testing::Test {
public:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        // The instrument plays the first program on every channel and holds a multi of three
        // zones on channels 1-3, zone 2 with a sequencer of its own.
        for (int ch = 0; ch < 16; ++ch)
            sim().editPrograms[ch] = D::MtnOBJ->Program[std::size_t(kInitProgram)].DATA;
        // It holds the programs the rows edit, as the editor's store does, each with pads and an
        // arpeggiator of its own, and a program change plays the stored one.
        testsupport::givePadsAndArpeggiators({int(kInitProgram), int(kInitFM), int(kInitOrgan)});
        for (Int id : {kInitProgram, kInitFM, kInitOrgan})
            sim().objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
        sim().arpBlocks[0] = D::MtnOBJ->Program[std::size_t(kInitProgram)].GET_ARP();
        // The pads part as the instrument sends it: the stored program's pads section whole (the
        // short pad block alone is no pads part).
        const ObjProgramClass& init = D::MtnOBJ->Program[std::size_t(kInitProgram)];
        sim().padBlocks[0] = init.DATA.mid(std::size_t(init.OF_PAD()), init.DATA.size() - std::size_t(init.OF_PAD()));
        ASSERT_GE(sim().padBlocks[0].size(), PadBlock::kMinSize);
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < 3; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        MultiClass m;
        m.DATA = multitest::makeImage(zones, "Stage Set");
        sim().objects[{11, 0}] = m.DATA;
        sim().objects[{11, 1}] = m.DATA; // and as its stored multi 1
        sim().multiFX = m.DATA.mid(68, 394);
        sim().ccsZones[kZone] = testsupport::ccsBlock(16);
        sim().ccsMultiMode = true;
        ASSERT_TRUE(editor.identify());
        W::Pref_Control[0] = 1; // linear knobs: one step a pixel
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        clickButton(*bank->FrameView_prg->button("All Programs"));
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        Setup_Menu_Module::setRunner({});
        if (MixerP::exists())
            MixerP::instance().close();
        testsupport::EditorOnSimulator::closeWindows();
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    static MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }

    // The program chosen in the main list on the current channel.
    void choose(Int id)
    {
        clicks_ = (clicks_ + 1) % 4;
        ASSERT_TRUE(testsupport::clickRowOf(*bank->PRGGrid, id, 20 + 40 * clicks_));
        ASSERT_TRUE(testsupport::settle());
    }
    int clicks_ = 0;

    // File > Quit's question, answered with its first button (Cancel where it names unsaved
    // edits): what it names.
    Named quitQuestion() { return testsupport::namedByQuitQuestion(testsupport::quitQuestionAsked()); }

    // ---- the windows the edits are made in ----------------------------------------------------
    PrgCOMM& openProgramCommon()
    {
        clickButton(*bank->ButEDIT);
        EXPECT_TRUE(PrgCOMM::isOpen());
        EXPECT_TRUE(testsupport::settle());
        return PrgCOMM::instance();
    }
    LAYR& openLayerWindow()
    {
        clickButton(*bank->ButEDIT);
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        EXPECT_TRUE(testsupport::settle());
        return LAYR::instance();
    }
    ZuvWin& openOrgan()
    {
        clickButton(*bank->ButEDIT);
        EXPECT_TRUE(testsupport::pumpUntil([] { return ZuvWin::isOpen(); }));
        ZuvWin& w = ZuvWin::instance();
        w.activateWindow();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !w.requestChainRunning() && D::ZuvWin_win; }, 30000));
        EXPECT_TRUE(testsupport::settle());
        EXPECT_TRUE(testsupport::pumpUntil([&] { return !w.requestChainRunning(); }, 30000));
        return w;
    }
    MixerMtnClass& openMixer()
    {
        if (!MixerP::exists()) {
            EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
            EXPECT_TRUE(MixerP::exists());
            EXPECT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
        }
        EXPECT_TRUE(testsupport::settle()) << "the mixer's requests never finished";
        return MixerP::instance().Mix();
    }
    // Channel 1's (or the given channel's) pan dragged up on the mixer's strip.
    void dragPan(Int channel = 0)
    {
        MixComp& strip = *openMixer().ChnV(channel);
        testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 10, 3);
        ASSERT_TRUE(testsupport::settle());
    }
    // The windows the rows make their edits in, closed by their close boxes.
    static void closeEditWindows()
    {
        if (ccsWin* w = ccsWin::existing())
            w->close();
        if (ArpEdit::exists())
            ArpEdit::instance().close();
        if (MixerP::exists())
            MixerP::instance().close();
        if (ZuvWin::isOpen())
            ZuvWin::instance().close();
        if (LAYR::exists())
            LAYR::instance().close();
        if (PrgCOMM::isOpen())
            PrgCOMM::instance().close();
        EXPECT_TRUE(testsupport::settle());
    }
    static void tool(MixerMtnClass& mix, int index)
    {
        QvrBut& b = *mix.ToolB(index);
        ctl::click(b, 10, 7);
    }
    // The multi window with the instrument's multi received, zone 2 chosen in it.
    SetupWin& openMultiWindow() { return testsupport::openMultiWindowReceived(bar(), 3, kZone); }
    // Mode > PROGRAM, the multi's question answered Discard.
    void leaveMultiModeDiscarding()
    {
        testsupport::setMessageAnswer(0); // "Discard"
        testsupport::shownMessages().clear();
        ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModeMenu", "ModePROGRAM"));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(W::Mtn_Mode, 0);
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << "the multi's question was asked once";
        EXPECT_NE(testsupport::shownMessages()[0].find("multi"), std::string::npos) << testsupport::shownMessages()[0];
        testsupport::shownMessages().clear();
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

// One kind of edit of the program on channel 1: the program it is made on, the window it is made
// in (opened), the edit itself by mouse and keys, what the window shows of the edited value and
// what the edit buffer holds of it.
struct ProgramEdit {
    const char* what;
    Int program;
    std::function<void(EveryEditKind&)> open;
    std::function<void(EveryEditKind&)> edit;
    std::function<std::string()> shown;
    std::function<std::string()> held;
};

std::string number(Int v) { return std::to_string(v); }

std::string bytes(const platform::ByteBuffer& b) { return b.toString(); }

// The values every control of a window shows, one after another.
std::string shownValues(QWidget& window)
{
    std::string values;
    for (const auto& [host, c] : testsupport::musicianwrite::shownControlsOf(window))
        values += number(c->mValue) + " ";
    return values;
}

// One wheel notch on each control the window shows, until one changes what `held` reads.
void wheelUntilEdited(QWidget& window, const std::function<std::string()>& held)
{
    const std::string before = held();
    for (const auto& [host, c] : testsupport::musicianwrite::shownControlsOf(window)) {
        for (int notches : {1, -1}) {
            testsupport::HostDriver drive(*host);
            drive.hover(*c, int(c->width / 2), int(c->Height / 2));
            drive.wheel(*c, int(c->width / 2), int(c->Height / 2), notches);
            ASSERT_TRUE(testsupport::settle());
            if (held() != before)
                return;
        }
    }
}

} // namespace

TEST_F(EveryEditKind, EachEditOfAProgramIsNamedByTheQuitQuestionAndDiscardPutsTheStoredProgramBackInEveryWindow)
{
    const std::vector<ProgramEdit> rows{
        {"a program's common part", kInitProgram, [](EveryEditKind& t) { t.openProgramCommon(); },
         [](EveryEditKind&) {
             QvrVirPRGCont& c = *NP::QVRCOM(53);
             ASSERT_TRUE(c.Visible);
             testsupport::HostDriver(PrgCOMM::instance().CMN_Com()).wheel(c, int(c.width / 2), int(c.Height / 2), 1);
         },
         [] { return number(NP::QVRCOM(53)->mValue); }, [] { return number(editBuffer().CMN_E[53]); }},
        {"a layer", kInitProgram, [](EveryEditKind& t) { t.openLayerWindow(); },
         [](EveryEditKind&) { ASSERT_NE(testsupport::turnPanOneUp(), 0); },
         [] { return number(NP::QVRLAY(79)->mValue); }, [] { return number(editBuffer().LAY_X[0].lprm(79)); }},
        {"a layer's name", kInitProgram, [](EveryEditKind& t) { t.openLayerWindow(); },
         [](EveryEditKind&) {
             LAYR& w = LAYR::instance();
             ctl::click(*w.LCD, 60, 12);
             ASSERT_TRUE(RenWin::exists());
             QLineEdit& text = *RenWin::instance().RenText;
             ctl::typeInto(text, "Bright Pad");
             ctl::key(text, Qt::Key_Return);
             ASSERT_TRUE(testsupport::settle());
         },
         [] { return LAYR::instance().LCD->Caption[0].substr(5); }, [] { return editBuffer().LAY_X[0].Layer_Name(); }},
        {"the FM part", kInitFM,
         [](EveryEditKind& t) {
             LAYR& w = t.openLayerWindow();
             ASSERT_TRUE(editBuffer().is_FML(0));
             clickButton(*w.ButF(0)); // "FM OPER"
             ASSERT_TRUE(w.fmPage->isVisibleTo(&w));
             ASSERT_TRUE(testsupport::settle());
             QApplication::processEvents();
         },
         [](EveryEditKind&) {
             LAYR& w = LAYR::instance();
             QvrVirFMCont& r2 = *FMPageControls::QVR_FM(FM_Class::fm_main_R2(0));
             testsupport::HostDriver(*w.fmPage->FMC_GR(0)).dragFromTo(r2, 40, 40, 40, 30, 2);
         },
         [] { return number(FMPageControls::QVR_FM(FM_Class::fm_main_R2(0))->mValue); },
         [] { return number(editBuffer().FM(0)->FM_Value_get(0, FM_Class::fm_main_R2(0))); }},
        {"the organ", kInitOrgan, [](EveryEditKind& t) { t.openOrgan(); },
         [](EveryEditKind&) {
             QvrVirPRGCont& bar = NP::organControl(76); // 2 2/3'
             testsupport::HostDriver(*ZuvWin::instance().ZvC_DrawBar).dragFromTo(bar, 20, 30, 20, 140, 6);
         },
         [] { return number(NP::organControl(76).mValue); }, [] { return number(NP::PRG_Zuv[0][76]); }},
        {"the CC step sequencer", kInitProgram,
         [](EveryEditKind& t) {
             t.openProgramCommon();
             ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
             ASSERT_TRUE(ccsWin::existing());
             ASSERT_TRUE(testsupport::settle());
         },
         [](EveryEditKind&) {
             SeqCC_Class& lane = *ccsWin::existing()->lane(0);
             ctl::press(lane, 10, 100);
             ctl::drag(lane, 10, 143 - 70);
             ctl::release(lane, 10, 143 - 70);
         },
         [] { return number(ccsWin::existing()->lane(0)->xValue().byte(0)); },
         [] {
             platform::ByteBuffer steps;
             editBuffer().CC_S->get_ccSequencer(0, steps);
             return number(steps.byte(0));
         }},
        {"the arpeggiator", kInitFM, // its arpeggiator plays (Init Program's is off)
         [](EveryEditKind& t) {
             PrgCOMM& w = t.openProgramCommon();
             clickButton(*w.ButC(9)); // "Arp"
             ASSERT_TRUE(ArpEdit::exists());
             ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().DAT_ARP == t.sim().arpBlocks[0]; }));
             ASSERT_TRUE(testsupport::settle());
         },
         [](EveryEditKind&) { wheelUntilEdited(ArpEdit::instance(), [] { return bytes(editBuffer().DAT_ARP); }); },
         [] { return shownValues(ArpEdit::instance()); }, [] { return bytes(editBuffer().DAT_ARP); }},
        {"the pads", kInitProgram,
         [](EveryEditKind& t) {
             PrgCOMM& w = t.openProgramCommon();
             if (!w.padsOn())
                 clickButton(*w.ButC(12)); // "Pads"
             ASSERT_TRUE(w.padsOn());
             ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().DAT_PAD == t.sim().padBlocks[0]; }));
             ASSERT_TRUE(testsupport::settle());
         },
         [](EveryEditKind&) { wheelUntilEdited(PrgCOMM::instance().PAD(), [] { return bytes(editBuffer().DAT_PAD); }); },
         [] { return shownValues(PrgCOMM::instance().PAD()); }, [] { return bytes(editBuffer().DAT_PAD); }},
        {"a program's name", kInitOrgan, [](EveryEditKind& t) { t.openOrgan(); },
         [](EveryEditKind&) {
             ctl::click(*ZuvWin::instance().LCD, 60, 12);
             ASSERT_TRUE(RenWin::exists());
             QLineEdit& text = *RenWin::instance().RenText;
             ctl::typeInto(text, "Evening Organ");
             ctl::key(text, Qt::Key_Return);
             ASSERT_TRUE(testsupport::settle());
         },
         [] { return ZuvWin::instance().LCD->Caption[0]; }, [] { return editBuffer().ProgramName(); }},
        {"the channel mixer's strip", kInitProgram, [](EveryEditKind& t) { t.openMixer(); },
         [](EveryEditKind& t) { t.dragPan(); },
         [] { return number(MixerP::instance().Mix().ChnV(0)->Par_Value[11]); },
         [] { return number(editBuffer().CMN_E[58]); }},
        {"the channel mixer's Paste", kInitProgram, [](EveryEditKind& t) { t.openMixer(); },
         [](EveryEditKind& t) {
             // Channel 3's pan dragged up, channel 3 copied and pasted onto channel 1.
             t.dragPan(2);
             MixerMtnClass& mix = t.openMixer();
             PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 3; });
             tool(mix, 4); // Copy > Copy Channel 3
             PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 1; });
             const Int copied = mix.ChnV(2)->Par_Value[11];
             ASSERT_NE(copied, editBuffer().CMN_E[58]);
             tool(mix, 5); // Paste > Paste to Channel 1
             PopupMenu::setChooser({});
             EXPECT_EQ(editBuffer().CMN_E[58], copied) << "at once";
             ASSERT_TRUE(testsupport::settle());
         },
         [] { return number(MixerP::instance().Mix().ChnV(0)->Par_Value[11]); },
         [] { return number(editBuffer().CMN_E[58]); }},
    };
    for (const ProgramEdit& row : rows) {
        SCOPED_TRACE(row.what);
        D::CUR_CHANNEL = 0;
        choose(row.program);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(D::CUR_Prg[0], row.program);
        ASSERT_FALSE(editBuffer().UnsavedEdits);
        row.open(*this);
        ASSERT_FALSE(HasFatalFailure());
        const std::string stored = row.held(), shownBefore = row.shown();
        EXPECT_TRUE(quitQuestion().channels.count(1) == 0) << "channel 1 named before any edit";

        row.edit(*this);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(row.held(), stored) << "the edit never reached the edit buffer";
        EXPECT_NE(row.shown(), shownBefore) << "the window does not show the edit";
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        const Named named = quitQuestion();
        EXPECT_TRUE(named.channels.count(1)) << "the quit question does not name channel 1";
        EXPECT_FALSE(named.multi);

        // Discard: another program chosen, the question answered Discard, the program chosen
        // again; the window opened on it shows the stored program's value.
        testsupport::setMessageAnswer(1); // "Discard"
        choose(row.program == kInitProgram ? kInitFM : kInitProgram);
        ASSERT_FALSE(HasFatalFailure());
        choose(row.program);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(editBuffer().UnsavedEdits);
        row.open(*this);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(row.held(), stored) << "the edit buffer kept the edit";
        EXPECT_EQ(row.shown(), shownBefore) << "the window still shows the edit";
        EXPECT_TRUE(quitQuestion().channels.count(1) == 0) << "channel 1 still named after Discard";
        const auto problems = testsupport::windowTruth(0).problems();
        EXPECT_TRUE(problems.empty()) << problems.front();

        // The other channels the row edited go too, and the windows close for the next row.
        for (Int ch : TMAIN_Module::ChannelsWithUnsavedEdits())
            editBuffer(ch).UnsavedEdits = false;
        closeEditWindows();
    }
}

// A zone's edit in multi mode is the multi's: the quit question names the multi (and no
// channel), and Discard at leaving multi mode gives it up.
TEST_F(EveryEditKind, AZonesEditIsNamedAsTheMultisAndGoesWithItsDiscard)
{
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(W::SetupHasChanged);
    // The wheels page: "Pitch Up"'s scale three notches by the wheel.
    clickButton(*w.Butt(1));
    MultiControllerPage* wheels = w.controllerPage(1);
    ASSERT_NE(wheels, nullptr);
    MultiControllerRow& up = *wheels->row(0);
    QvrVirPRGCont& scale = up.field(2);
    ASSERT_TRUE(scale.Visible);
    const Int before = multi().r_MULTI_PAR_VALUE(7, kZone, 2);
    testsupport::HostDriver drive(up);
    drive.hover(scale, int(scale.width) / 2, int(scale.Height / 2));
    drive.wheel(scale, int(scale.width) / 2, int(scale.Height / 2), -3);
    ASSERT_NE(multi().r_MULTI_PAR_VALUE(7, kZone, 2), before);
    Named named = quitQuestion();
    EXPECT_TRUE(named.multi);
    EXPECT_TRUE(named.channels.empty());

    leaveMultiModeDiscarding();
    ASSERT_FALSE(HasFatalFailure());
    named = quitQuestion();
    EXPECT_FALSE(named.multi);
    EXPECT_TRUE(named.channels.empty());

    // Back in multi mode the multi window's wheels page shows the stored multi's scale, as the
    // edit multi holds it.
    SetupWin& again = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*again.Butt(1));
    ASSERT_NE(again.controllerPage(1), nullptr);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(7, kZone, 2), before);
    MultiControllerRow& row = *again.controllerPage(1)->row(0);
    (void)row.backBuffer(); // what the row paints now
    EXPECT_EQ(row.field(2).mValue, before);
    EXPECT_FALSE(W::SetupHasChanged);
}

// The zone's CC step sequencer is the multi's: a step edit of zone 2 is named as the multi's,
// not as channel 2's program, and after Discard channel 2's program holds its own sequencer again.
TEST_F(EveryEditKind, AZonesSequencerEditIsTheMultisAndLeavesChannelTwosProgramWithItsOwn)
{
    const platform::ByteBuffer own = editBuffer(kZone).CC_S->Data;
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*w.ButCCseq);
    ccsWin* seq = ccsWin::existing();
    ASSERT_NE(seq, nullptr);
    seq->Event_Activate();
    ASSERT_TRUE(testsupport::pumpUntil([] { return editBuffer(kZone).CC_S->get_StepNo() == 16; }));
    ASSERT_TRUE(testsupport::settle());
    SeqCC_Class& lane = *seq->lane(0);
    ctl::press(lane, 10, 100);
    ctl::drag(lane, 10, 143 - 70);
    ctl::release(lane, 10, 143 - 70);
    ASSERT_EQ(lane.xValue().byte(0), 70);
    Named named = quitQuestion();
    EXPECT_TRUE(named.multi) << "the zone's sequencer edit is not named as the multi's";
    EXPECT_TRUE(named.channels.empty()) << "a program is named for the zone's sequencer edit";

    leaveMultiModeDiscarding();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(editBuffer(kZone).UnsavedEdits);
    EXPECT_EQ(editBuffer(kZone).CC_S->Data, own) << "channel 2's program holds the zone's sequencer";
    named = quitQuestion();
    EXPECT_FALSE(named.multi);
    EXPECT_TRUE(named.channels.empty()) << "channel 2 named, never touched in program mode";
    // Program mode's sequencer window on channel 2 shows channel 2's own steps.
    D::CUR_CHANNEL = kZone;
    ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
    ASSERT_NE(ccsWin::existing(), nullptr);
    platform::ByteBuffer steps;
    editBuffer(kZone).CC_S->get_ccSequencer(0, steps);
    EXPECT_EQ(ccsWin::existing()->lane(0)->xValue().byte(0), steps.byte(0));
}
