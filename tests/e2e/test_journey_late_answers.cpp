// Answers that come late, on the whole editor and the simulated instrument: the instrument's
// answer to a request the editor sent is held on its way while the musician edits (or while the
// editor, back on line after an off-line spell, sends the edited multi whole); once it comes, the
// edit stays in the editor's copy, in the window that shows it and on the instrument.
#include "app/App.h"
#include "app/EditorCommands.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/AlgGroupButton.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/CCSeqWidgets.h"
#include "controls/ParControlRow.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/algorithm/AlgWin.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "editors/layer/Copy_Module.h"
#include "editors/setup/MultiControllerPage.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "midi/DumpReq_Module.h"
#include "files/AlgTemplates.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "platform/Timer.h"
#include "midi/Master_Module.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/CCS_Class.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/MultiTestImages.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/MenuClicks.h"
#include "support/MultiEditMenu.h"
#include "support/PlayableMulti.h"
#include "support/SimulatedInstrument.h"
#include "app/mainwin/MainFunctions.h"

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QApplication>
#include "model/ObjectNameTexts.h"
#include "support/WindowTruth.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;

namespace {

constexpr int kZone = 1; // zone 2
// The wheels page's "Pitch Up" row: its scale, as the edit multi keeps it.
constexpr Int kWheelsGroup = 7, kScale = 2;

using testsupport::clickButton;

// The instrument's answer is a dump of the edit multi's part `part` (zone `sub`).
testsupport::SimulatedInstrument::Pick multiAnswer(const testsupport::SimulatedInstrument& sim, int part, int sub)
{
    const std::string start = sim.header() + platform::bytesToString({11, 0, 0, 0, part, sub});
    return [start](const std::string& m) { return m.size() > start.size() + 2 && m.compare(0, start.size(), start) == 0; };
}

// Once the instrument takes the first zone of the editor's whole dump of the edit multi, it keeps
// every answer on its way (its acknowledgement of that zone among them) and the editor asks for
// zone 2, as the multi window does; once the instrument has answered that request from the multi
// it still holds (a whole multi's zones go in with its end), its answers go, in order.
struct HoldsAnswersDuringTheMultisSend : testsupport::SimHandler {
    bool armed = false;
    bool asked = false;
    bool released = false;
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string zoneDump = sim.header() + platform::bytesToString({11, 0, 0, 0, 2});
        const std::string askZone = sim.header() + platform::bytesToString({11, 0, 0, 0, 2, kZone, 0, 0xF7});
        if (armed && m.size() > zoneDump.size() + 3 && m.compare(0, zoneDump.size(), zoneDump) == 0 &&
            uint8_t(m[zoneDump.size() + 1]) == 3) {
            armed = false;
            sim.holdBack([](const std::string&) { return true; });
            QTimer::singleShot(0, [] { DumpReq_Module::ASK_SETUP_ZONE(0, kZone); });
        } else if (!armed && !asked && m == askZone && sim.heldCount() > 0) {
            asked = true;
            QTimer::singleShot(0, [&sim, this] { released = sim.releaseHeld() > 0; });
        }
        return false;
    }
};

class LateAnswers : public ::testing::Test {
public:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        holds = new HoldsAnswersDuringTheMultisSend;
        sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(holds));
        editor.start();
        for (int ch = 0; ch < 16; ++ch)
            sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
        // The instrument holds a multi of three zones on channels 1-3.
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < 3; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        MultiClass m;
        m.DATA = multitest::makeImage(zones, "Stage Set");
        // Its FX section clear but for zone 2's aux 1 send, at 60 %.
        for (std::size_t i = 68; i < 68 + 394; ++i)
            m.DATA.setByte(i, 0);
        m.DATA.setByte(68 + 34 + 2 * kZone + 1, 60);
        sim().objects[{11, 0}] = m.DATA;
        sim().multiFX = m.DATA.mid(68, 394);
        ASSERT_TRUE(editor.identify());
        W::Pref_Control[0] = 1; // linear knobs: one step a pixel
        TMAIN::instance().showMe();
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        Setup_Menu_Module::setRunner({});
        testsupport::EditorOnSimulator::closeWindows();
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    static MultiClass& multi() { return Program_Banks_Module::MtnSET(); }
    // The instrument's edit multi as it holds it.
    MultiClass instrumentMulti() { return testsupport::measuredMulti(sim().objects[{11, 0}]); }

    // The multi window with the instrument's multi received, zone 2 chosen in it and its wheels
    // page shown.
    SetupWin& openMultiWindow()
    {
        SetupWin& w = testsupport::openMultiWindowReceived(bar(), 3, kZone);
        clickButton(*w.Butt(1));
        EXPECT_NE(w.controllerPage(1), nullptr);
        EXPECT_TRUE(testsupport::settle());
        return w;
    }
    // "Pitch Up"'s scale turned three notches down by the wheel; the value it holds then.
    static Int turnPitchUpScale(SetupWin& w)
    {
        MultiControllerRow& up = *w.controllerPage(1)->row(0);
        QvrVirPRGCont& scale = up.field(2);
        EXPECT_TRUE(scale.Visible);
        const Int before = multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale);
        testsupport::HostDriver drive(up);
        drive.hover(scale, int(scale.width) / 2, int(scale.Height / 2));
        drive.wheel(scale, int(scale.width) / 2, int(scale.Height / 2), -3);
        const Int turned = multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale);
        EXPECT_NE(turned, before);
        return turned;
    }
    static Int shownPitchUpScale(SetupWin& w)
    {
        MultiControllerRow& row = *w.controllerPage(1)->row(0);
        (void)row.backBuffer(); // what the row paints now
        return row.field(2).mValue;
    }
    void goOffLine()
    {
        sim().setSilent(true);
        DumpReq_Module::ASK_ROM_PROGRAM(4100);
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                           InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
        ASSERT_TRUE(testsupport::settle());
    }
    bool sendGoing() const { return Write_Module::SendSpool && Write_Module::SendSpool->Running(); }

    testsupport::EditorOnSimulator editor;
    HoldsAnswersDuringTheMultisSend* holds = nullptr;
};

// When the editor's request of zone 2 goes, relative to the whole send of the edit multi back on
// line.
enum class Asked { BeforeTheResend, DuringTheResend };

void PrintTo(Asked a, std::ostream* os) { *os << (a == Asked::BeforeTheResend ? "before the send" : "during the send"); }

class MultiSentWholeBackOnLine : public LateAnswers, public ::testing::WithParamInterface<Asked> {};

// Off line, zone 2's "Pitch Up" scale turned in the multi window. Back on line the editor sends
// the edit multi whole; the instrument's answer to a request of zone 2 asked before that send
// (as the instrument came back) or while it goes comes after it, from the multi the instrument
// held before: it leaves the turned zone in the edit multi and the window, and the instrument
// holds the turn.
TEST_P(MultiSentWholeBackOnLine, AnAnswerFromBeforeTheSendLeavesTheEditedZone)
{
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(goOffLine());
    const Int turned = turnPitchUpScale(w);
    ASSERT_TRUE(W::SetupHasChanged);
    const Int instrumentHad = instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale);
    ASSERT_NE(instrumentHad, turned);

    sim().setSilent(false);
    // Off line no request goes: asked before the send is asked the moment the editor is back on
    // line, before it decides what to send whole (as a window asks that follows the change).
    bool askedBefore = false;
    const std::function<void()> titleFollows = InstrumentPresence::changed;
    if (GetParam() == Asked::BeforeTheResend) {
        sim().holdBack(multiAnswer(sim(), 2, kZone));
        InstrumentPresence::changed = [&askedBefore, titleFollows] {
            if (titleFollows)
                titleFollows();
            if (!askedBefore && !InstrumentPresence::offLine())
                askedBefore = DumpReq_Module::ASK_SETUP_ZONE(0, kZone); // as the window asks
        };
    } else {
        holds->armed = true;
    }
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    InstrumentPresence::changed = titleFollows;
    if (GetParam() == Asked::BeforeTheResend) {
        ASSERT_TRUE(askedBefore) << "the request did not go as the editor came back on line";
        ASSERT_GE(sim().heldCount(), 1u);
    }
    const bool given = testsupport::pumpUntil([&] {
        return instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale) == turned && !sendGoing();
    }, 8000);
    EXPECT_TRUE(given) << "the instrument's zone 2 holds " << instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale);
    if (GetParam() == Asked::BeforeTheResend) {
        EXPECT_EQ(sim().releaseHeld(), 1u);
    } else {
        ASSERT_TRUE(holds->asked) << "the editor's request did not go while the instrument held its answers";
        ASSERT_TRUE(holds->released);
    }
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned)
        << "the answer from before the send replaced the zone";
    EXPECT_EQ(shownPitchUpScale(w), turned);
    EXPECT_EQ(instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned);
    EXPECT_TRUE(W::SetupHasChanged);
    EXPECT_FALSE(InstrumentPresence::offLine());
}

INSTANTIATE_TEST_SUITE_P(Answers, MultiSentWholeBackOnLine,
                         ::testing::Values(Asked::BeforeTheResend, Asked::DuringTheResend),
                         [](const ::testing::TestParamInfo<Asked>& info) {
                             return info.param == Asked::BeforeTheResend ? "AskedBeforeTheSend" : "AskedDuringTheSend";
                         });

// One part of the edit multi a window shows, asked for as the window asks; the instrument's
// answer is held while the musician edits the part in that window (open: the window, shown
// once the multi window has zone 2 chosen; edit: by mouse). What the edit multi (or the zone's
// buffer) holds of the edited value, what the window shows and what the instrument holds.
struct PartEdit {
    const char* what;
    int part;
    std::function<void(LateAnswers&, SetupWin&)> open;
    std::function<void(LateAnswers&)> edit;
    std::function<Int()> held;
    std::function<Int()> shown;
    std::function<Int(LateAnswers&)> there;
};

void PrintTo(const PartEdit& e, std::ostream* os) { *os << e.what; }

// The multi FX page's aux 1 row, knob of zone 2.
ParControlRow& auxOneRow() { return *MultiFX::existing()->Multi_AFX->ParAux1; }
QPoint auxKnob(const ParControlRow& row) { return {int(row.Cwspace) * kZone + 26, 50}; }

// The zone's sequencer window, lane 1.
SeqCC_Class& laneOne() { return *ccsWin::existing()->lane(0); }
Int zoneStepOne()
{
    platform::ByteBuffer steps;
    Program_Banks_Module::MtnEDIT[kZone]().CC_S->get_ccSequencer(0, steps);
    return steps.byte(0);
}

const std::vector<PartEdit>& partEdits()
{
    static const std::vector<PartEdit> edits{
        {"TheMultisFXSection", 1,
         [](LateAnswers&, SetupWin&) {
             ASSERT_TRUE(TMAIN_Module::open("multi-fx"));
             ASSERT_NE(MultiFX::existing(), nullptr);
         },
         [](LateAnswers&) {
             ParControlRow& row = auxOneRow();
             ctl::hover(row, auxKnob(row).x(), auxKnob(row).y());
             ctl::wheel(row, auxKnob(row).x(), auxKnob(row).y(), true);
         },
         [] { return LateAnswers::multi().read_FX_AUX_1_Lev(kZone); },
         [] { return Int(auxOneRow().mValue[kZone]); },
         [](LateAnswers& t) { return Int(t.sim().multiFX.byte(34 + 2 * kZone + 1)); }},
        {"AZonesSequencer", 4,
         [](LateAnswers& t, SetupWin& w) {
             t.sim().ccsZones[kZone] = testsupport::ccsBlock(16);
             t.sim().ccsMultiMode = true;
             clickButton(*w.ButCCseq);
             ASSERT_NE(ccsWin::existing(), nullptr);
             ccsWin::existing()->Event_Activate();
             ASSERT_TRUE(testsupport::pumpUntil(
                 [] { return Program_Banks_Module::MtnEDIT[kZone]().CC_S->get_StepNo() == 16; }));
         },
         [](LateAnswers&) {
             // Lane 1's first step dragged to the top.
             ctl::press(laneOne(), 10, 100);
             ctl::drag(laneOne(), 10, 5);
             ctl::release(laneOne(), 10, 5);
         },
         [] { return zoneStepOne(); },
         [] { return Int(laneOne().xValue().byte(0)); },
         [](LateAnswers& t) { return Int(t.sim().ccsZones[kZone].byte(99)); }},
    };
    return edits;
}

class AnAnswerAskedBeforeAnEdit : public LateAnswers, public ::testing::WithParamInterface<PartEdit> {};

// On line, a window of the multi asks for its part; before the instrument's answer comes, the
// musician edits the part there. The answer, from before the edit, leaves the edit in the edit
// multi and in the window, and the part asked for again shows the instrument holding it too.
TEST_P(AnAnswerAskedBeforeAnEdit, LeavesTheEdit)
{
    const PartEdit& e = GetParam();
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(e.open(*this, w));
    ASSERT_TRUE(testsupport::settle());
    const Int before = e.held();

    sim().holdBack(multiAnswer(sim(), e.part, e.part == 1 ? 0 : kZone));
    if (e.part == 1)
        ASSERT_TRUE(DumpReq_Module::ASK_SETUP_FX(0)); // as the page's request button asks
    else
        ASSERT_TRUE(DumpReq_Module::ASK_SETUP_CCS(0, kZone)); // as the window asks when it comes to the front
    ASSERT_EQ(sim().heldCount(), 1u);
    e.edit(*this);
    const Int edited = e.held();
    ASSERT_NE(edited, before);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return e.there(*this) == edited; })) << "the edit did not reach the instrument";

    EXPECT_EQ(sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(e.held(), edited) << "the answer from before the edit replaced it";
    EXPECT_EQ(e.shown(), edited);
    EXPECT_EQ(e.there(*this), edited);
}

INSTANTIATE_TEST_SUITE_P(Parts, AnAnswerAskedBeforeAnEdit, ::testing::ValuesIn(partEdits()),
                         [](const ::testing::TestParamInfo<PartEdit>& info) { return std::string(info.param.what); });

// On line, the edit multi is received whole (a run that holds its parts until its last zone);
// while the instrument's answer of the FX section is on its way the musician turns zone 2's aux 1
// send on the multi FX page. The run's section is from before the turn: at the run's end the
// edit multi, the page and the instrument all hold the turn.
TEST_F(LateAnswers, AnEditWhileTheWholeMultiIsReceivedIsInTheEditMultiWhenTheRunEnds)
{
    const PartEdit& e = partEdits().front();
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(e.open(*this, w));
    ASSERT_TRUE(testsupport::settle());
    const Int before = e.held();
    QLabel status;
    QProgressBar progress;
    platform::Timer closing{nullptr, 5};
    bool ended = false;
    closing.setAction([&] { ended = true; });
    sim().holdBack(multiAnswer(sim(), 1, 0));
    Mtn_MIDI_Declarations_Module::FIFO->StartRec(10, 0, 0, &status, &progress, &closing);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().heldCount() == 1; }));
    sim().holdBack({});
    e.edit(*this);
    const Int edited = e.held();
    ASSERT_NE(edited, before);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return e.there(*this) == edited; })) << "the edit did not reach the instrument";

    EXPECT_EQ(sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ended; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(e.held(), edited) << "the run's section from before the edit replaced it";
    EXPECT_EQ(e.shown(), edited);
    EXPECT_EQ(e.there(*this), edited);
    Mtn_MIDI_Declarations_Module::FIFO->ReleaseControls(&status, &closing);
}

// One edit of the layer's algorithm made in the algorithm window (edit: by mouse) while the
// instrument's answer to the window's request of the algorithm is on its way. What the channel's
// edit buffer, the diagram and the instrument hold of it (the blocks' grouping).
struct AlgorithmEdit {
    const char* what;
    Int edited; // the grouping the edit gives
    std::function<void(LateAnswers&, AlgWin&)> prepare; // before the request
    std::function<void(LateAnswers&, AlgWin&)> edit;
};

void PrintTo(const AlgorithmEdit& e, std::ostream* os) { *os << e.what; }

// The layer's algorithm as channel 1's edit buffer holds it: its blocks' grouping.
Int heldGrouping()
{
    const std::string packed = Program_Banks_Module::MtnEDIT[0]().Alg_Data[0];
    return AlgTemplates::groupingOf(MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(packed)).toString());
}

// Grouping n's button pressed and released: its template goes to the layer.
void pressGrouping(AlgWin& w, int n)
{
    ctl::press(*w.AlgB[std::size_t(n)], 25, 8);
    ctl::release(*w.AlgB[std::size_t(n)], 25, 8);
}

const std::vector<AlgorithmEdit>& algorithmEdits()
{
    static const std::vector<AlgorithmEdit> edits{
        {"AGroupingButton", 5, [](LateAnswers&, AlgWin&) {},
         [](LateAnswers&, AlgWin& w) { pressGrouping(w, 5); }},
        {"APasteFromTheEditMenu", 3,
         [](LateAnswers& t, AlgWin& w) {
             // Grouping 3 copied, then grouping 1 given to the layer.
             pressGrouping(w, 3);
             ASSERT_TRUE(testsupport::settle());
             ASSERT_TRUE(testsupport::chooseFromMenu(t.bar(), "EditMenu", "EditCopy"));
             pressGrouping(w, 1);
         },
         [](LateAnswers& t, AlgWin&) { ASSERT_TRUE(testsupport::chooseFromMenu(t.bar(), "EditMenu", "EditPaste")); }},
    };
    return edits;
}

class AnAlgorithmAnswerAskedBeforeAnEdit : public LateAnswers, public ::testing::WithParamInterface<AlgorithmEdit> {};

// On line, the algorithm window asks for channel 1's layer 1 algorithm; before the instrument's
// answer comes, the musician edits the algorithm in the window. The answer, from before the
// edit, leaves the edit in the edit buffer and the diagram, and the instrument holds it too.
TEST_P(AnAlgorithmAnswerAskedBeforeAnEdit, LeavesTheEdit)
{
    const AlgorithmEdit& e = GetParam();
    // Four blocks in a row, none joined: grouping 0.
    platform::ByteBuffer four(24);
    for (int s = 0; s < 5; ++s) {
        four.setByte(std::size_t(5 + 2 * s), uint8_t(s == 0 ? 1 : 2 * s));
        four.setByte(std::size_t(6 + 2 * s), 10);
    }
    sim().editAlgorithms[{0, 0}] = four;
    ASSERT_TRUE(TMAIN_Module::open("algorithm-window"));
    ASSERT_TRUE(AlgWin::isOpen());
    AlgWin& w = *AlgWin::existing();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.awaitingAnswer(); }));
    ASSERT_NO_FATAL_FAILURE(e.prepare(*this, w));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.awaitingAnswer(); }));
    ASSERT_NE(heldGrouping(), e.edited);
    auto there = [&] { return AlgTemplates::groupingOf(sim().editAlgorithms.at({0, 0}).toString()); };

    // The instrument's answer: a dump of channel 1's layer 1 algorithm.
    const std::string answer = sim().header() + platform::bytesToString({5, 0, 0, 0, 1, 0, 1});
    sim().holdBack([answer](const std::string& m) {
        return m.size() > answer.size() + 2 && m.compare(0, answer.size(), answer) == 0;
    });
    ASSERT_TRUE(DumpReq_Module::ASK_ALG(0, 0, 0)); // as the window asks when it comes to the front
    ASSERT_EQ(sim().heldCount(), 1u);
    ASSERT_NO_FATAL_FAILURE(e.edit(*this, w));
    ASSERT_EQ(heldGrouping(), e.edited);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return there() == e.edited; })) << "the edit did not reach the instrument";

    EXPECT_GE(sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.awaitingAnswer(); }));
    EXPECT_EQ(heldGrouping(), e.edited) << "the answer from before the edit replaced it";
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, e.edited); // the diagram the window draws
    EXPECT_EQ(there(), e.edited);
}

INSTANTIATE_TEST_SUITE_P(Edits, AnAlgorithmAnswerAskedBeforeAnEdit, ::testing::ValuesIn(algorithmEdits()),
                         [](const ::testing::TestParamInfo<AlgorithmEdit>& info) { return std::string(info.param.what); });

namespace {
// The instrument falls silent as it takes the first zone of the editor's whole dump of the edit
// multi: the send stops short.
struct FallsSilentAtTheMultisSend : testsupport::SimHandler {
    bool armed = false;
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string zoneDump = sim.header() + platform::bytesToString({11, 0, 0, 0, 2});
        if (armed && m.size() > zoneDump.size() + 3 && m.compare(0, zoneDump.size(), zoneDump) == 0 &&
            uint8_t(m[zoneDump.size() + 1]) == 3) {
            armed = false;
            sim.setSilent(true);
            return true;
        }
        return false;
    }
};
} // namespace

// Off line, zone 2's "Pitch Up" scale turned. Back on line the edit multi's whole send stops
// short (the instrument falls silent at its first zone): the edit is kept, no answer of the
// instrument replaces it, and once the instrument is back it is sent again and reaches it.
TEST_F(LateAnswers, AMultiSendStoppedShortKeepsTheEditAndSendsItAgain)
{
    auto* silent = new FallsSilentAtTheMultisSend;
    sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(goOffLine());
    const Int turned = turnPitchUpScale(w);
    ASSERT_NE(instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned);

    silent->armed = true;
    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !silent->armed; })) << "the edit multi was not sent";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return InstrumentPresence::offLine() && !sendGoing(); }, 20000));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned);

    // Back again: the instrument is given the edit, and an answer of zone 2 leaves it.
    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    const bool given = testsupport::pumpUntil([&] {
        return instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale) == turned && !sendGoing();
    }, 8000);
    EXPECT_TRUE(given) << "the instrument's zone 2 holds " << instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale);
    DumpReq_Module::ASK_SETUP_ZONE(0, kZone);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned) << "the edit was replaced";
    EXPECT_EQ(shownPitchUpScale(w), turned);
    EXPECT_TRUE(W::SetupHasChanged);
}

// The instrument falls silent unnoticed: zone 2's "Pitch Up" scale turned goes nowhere, and so
// does the first message of zone 1's program sent (as the mixer's Send does). While that send
// waits, the editor finds the instrument gone and then back: the edit multi's whole send goes
// behind the waiting one, which then stops unconfirmed and takes it along. The edit is kept, no
// answer of the instrument replaces it, and at the instrument's next return it reaches it.
TEST_F(LateAnswers, AMultiSendCutBehindAnotherSendKeepsTheEditAndSendsItAgain)
{
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    sim().setSilent(true);
    const Int turned = turnPitchUpScale(w);
    ASSERT_NE(instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned);

    // Inside the waiting send's window: the editor asks for the instrument, finds it gone, and
    // finds it back; the edit multi's send then queues behind the waiting one.
    enum { Asking, Gone, Back, Queued } stage = Asking;
    SpoolClass* waiting = nullptr;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (stage == Asking && SpoolClass::Active()) {
            waiting = SpoolClass::Active();
            stage = Gone;
            MIDI_Module::POLL();
        } else if (stage == Gone && InstrumentPresence::noAnswer()) {
            stage = Back;
            sim().setSilent(false);
            MIDI_Module::POLL();
        } else if (stage == Back && SpoolClass::Active() == waiting && Write_Module::SendSpool.get() != waiting &&
                   !InstrumentPresence::noAnswer()) {
            stage = Queued;
        }
    });
    watch.start();
    InstrumentPresence::sendChannels({0});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return stage == Queued && !SpoolClass::Active(); }, 30000))
        << "stage " << stage;
    watch.stop();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned) << "the multi was sent";
    DumpReq_Module::ASK_SETUP_ZONE(0, kZone);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned) << "the edit was replaced";

    ASSERT_NO_FATAL_FAILURE(goOffLine());
    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale) == turned && !sendGoing();
    }, 20000)) << "the instrument's zone 2 holds " << instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale);
    EXPECT_EQ(shownPitchUpScale(w), turned);
}

// Channel 1 plays an organ program whose lower transpose is -1 (byte 255), in the editor and on
// the instrument alike. Edit > Paste puts a copied organ program with its lower transpose at 0
// into the channel; shown before it goes, it asks for its organ part, and the instrument's answer
// comes once the paste has gone, from the program it held before. It leaves the pasted program in
// the buffer: what the buffer holds is what the paste sent, and the instrument holds it too.
TEST_F(LateAnswers, AnAnswerAskedBeforeAPasteGoesLeavesThePastedProgram)
{
    constexpr Int kLowerTranspose = 85;
    Int organ = -1;
    for (Int id = 1; id < 100 && organ < 0; ++id)
        if (D::MtnOBJ->Program[id].OK() && D::MtnOBJ->Program[id].Zuvon())
            organ = id;
    ASSERT_GT(organ, 0) << "the stage holds no organ program";
    ObjProgramClass played;
    played.CopyFrom(D::MtnOBJ->Program[organ].DATA);
    played.PAR_SET_Zuv(kLowerTranspose, -1, false);
    ASSERT_EQ(played.PAR_GET_Zuv(kLowerTranspose), 255);
    sim().editPrograms[0] = played.DATA;
    played.Bring_Program_Obj(0, 0);
    ASSERT_TRUE(testsupport::settle());
    MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[0]();
    ASSERT_EQ(buffer.DAT_K.byte(std::size_t(kLowerTranspose)), 255);
    ASSERT_TRUE(Copy_Module::Copy_Program_Fun(0, organ, true));
    ASSERT_EQ(D::MtnOBJ->Program[organ].PAR_GET_Zuv(kLowerTranspose), 0);
    const auto instrumentHolds = [this] {
        ObjProgramClass p;
        p.CopyFrom(sim().editPrograms[0]);
        return p.PAR_GET_Zuv(kLowerTranspose);
    };

    const std::string organAnswer = sim().header() + platform::bytesToString({2, 0, 0, 0, 2});
    // The organ part itself (an acknowledgement of the paste's organ part is short).
    sim().holdBack([organAnswer](const std::string& m) {
        return m.size() > organAnswer.size() + 40 && m.compare(0, organAnswer.size(), organAnswer) == 0;
    });
    ASSERT_TRUE(EditorCommands::PasteProgramToChannel(0));
    // The paste showed the pasted program, which asked for its organ part before it went.
    ASSERT_TRUE(testsupport::pumpUntil([this] { return sim().heldCount() == 1; }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sendGoing() && instrumentHolds() == 0; }))
        << "the paste did not reach the instrument";

    EXPECT_GE(sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(buffer.DAT_K.byte(std::size_t(kLowerTranspose)), 0) << "the answer from before the paste replaced it";
    EXPECT_EQ(instrumentHolds(), 0);
    ObjProgramClass there;
    there.CopyFrom(sim().editPrograms[0]);
    EXPECT_TRUE(buffer.DAT_K == there.GET_Zuv()) << "the buffer's organ part is not the instrument's";
}

} // namespace

// The multi window open on zone 2; the instrument's panel puts zone 2 on stored program 3. The
// window, brought to the front again, asks for the zone: the zone's program comes into its
// buffer with it, as a multi chosen or received whole brings it, so the windows of zone 2 show
// and edit what the zone plays, and a whole send of the buffer sends that.
TEST_F(LateAnswers, AZoneAskedAgainOnAnotherProgramBringsThatProgramIntoItsBuffer)
{
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kPlayed = 3;
    MultiClass there = instrumentMulti();
    ASSERT_NE(there.read_ZONE_Common_Program(kZone), kPlayed);
    there.write_ZONE_Common_Program(kZone, kPlayed);
    sim().objects[{11, 0}] = there.DATA;
    sim().editPrograms[kZone] = D::MtnOBJ->Program[kPlayed].DATA;
    const auto asksZone = [&] {
        return std::count_if(sim().received().begin(), sim().received().end(), [&](const std::string& m) {
            return m == sim().header() + platform::bytesToString({11, 0, 0, 0, 2, kZone, 0, 0xF7});
        });
    };
    const auto asked = asksZone();
    // Sent to the back and to the front until it asks (the first return after a whole receive
    // asks for nothing).
    for (int turn = 0; turn < 2 && asksZone() == asked; ++turn) {
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &away);
        QEvent back(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &back);
        ASSERT_TRUE(testsupport::settle());
    }
    ASSERT_GT(asksZone(), asked) << "the window did not ask for the zone";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return multi().read_ZONE_Common_Program(kZone) == kPlayed; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[kZone], kPlayed);
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[kZone]().ProgramName()),
              ObjectNames::shownName(D::MtnOBJ->Program[kPlayed].Name()));
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The instrument answers channel 1's common part once without it (a window asked for it): with
// an error reply, or with a data reply that carries no data. A program then chosen from the main
// list, and a user program the editor's store does not hold then chosen on the control keyboard:
// the instrument's answer for the channel is the one asked after the keyboard's change, and the
// channel's buffer and the main display name the user program. An answer without the part answers
// its request as a reply does; before, the next reply was taken for that request's, judged to be
// from before the main list's change and dropped.
TEST_F(LateAnswers, ARequestAnsweredWithoutItsPartLeavesTheNextAnswerToTheRequestItWasSentFor)
{
    struct Case {
        const char* what;
        int mode;
        Int user;
        std::string name;
    };
    for (const Case& c : {Case{"an error reply", 5, 4102, "Keyboard Pick"}, Case{"a reply with no data", 1, 4103, "Keyboard Take"}}) {
        SCOPED_TRACE(c.what);
        ObjProgramClass theirs;
        theirs.CopyFrom(D::MtnOBJ->Program[1].DATA);
        theirs.ReName(platform::ByteBuffer::fromString(c.name + std::string(20 - c.name.size(), ' ')));
        sim().objects[{2, int(c.user)}] = theirs.DATA;
        D::MtnOBJ->Program[std::size_t(c.user)].DATA = {};
        ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(c.user)].OK());

        sim().dumpErrors[{2, 0, 0, 0, 0}] = c.mode;
        const auto asked = sim().received().size();
        ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0)); // as Program Common asks when it comes to the front
        ASSERT_GT(sim().received().size(), asked);
        ASSERT_TRUE(testsupport::settle());
        sim().dumpErrors.clear();

        Master_Module::COM_ChangeProgram(0, 2, true); // as the main list's pick does
        ASSERT_TRUE(testsupport::settle());
        MIDIInPortKbdClass keyboard;
        keyboard.Event_Read({platform::bytesToString({0xB0, 0x20, int(c.user / 128)}),
                             platform::bytesToString({0xC0, int(c.user % 128)})});
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[0]().ProgramName()), c.name);
        EXPECT_EQ(TMAIN::instance().BankCnt->LCD_prg->Caption[0], std::to_string(c.user) + "   " + c.name);
    }
}

namespace {
// The edit multi's content not known: the store holds no multi under the ID multi mode enters on,
// so the edit multi keeps what the editor held at its start.
class MultiNotKnown : public LateAnswers {
protected:
    static constexpr const char* kNotRead =
        "Multi - Not read from the instrument: the edit multi is shown as the editor holds it.";
    SetupWin& enterMultiModeOnTheStoresEmptySlot()
    {
        D::MtnOBJ->Multi[std::size_t(D::CUR_SetNo)].DATA = {};
        EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModeMenu", "ModeSETUP"));
        EXPECT_EQ(W::Mtn_Mode, 1);
        EXPECT_FALSE(multi().Origin.known());
        EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModeSETUPEDIT", "SETUPEDITZones"));
        SetupWin* w = SetupWin::existing();
        EXPECT_NE(w, nullptr);
        return *w;
    }
};
} // namespace

// The multi window opens on an edit multi the instrument never gave, its answers held: its title
// says so. The base that comes reads the rest (FX section and every zone it counts), and once
// all is in the window shows the instrument's multi and the line goes.
TEST_F(MultiNotKnown, TheMultiWindowSaysSoUntilTheBaseItAsksForHasBroughtTheRest)
{
    sim().holdBack([](const std::string&) { return true; });
    SetupWin& w = enterMultiModeOnTheStoresEmptySlot();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().heldCount() > 0; }));
    EXPECT_EQ(w.windowTitle().toStdString(), kNotRead);

    sim().holdBack({});
    sim().releaseHeld();
    const bool read = testsupport::pumpUntil([] { return multi().Origin.known(); });
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(read);
    EXPECT_EQ(multi().read_ZONE_COUNT(), 3);
    for (Int z = 0; z < 3; ++z)
        EXPECT_EQ(multi().GET_ZONE(z), instrumentMulti().GET_ZONE(z)) << "zone " << z + 1;
    EXPECT_EQ(multi().EXPORT_FX(), instrumentMulti().EXPORT_FX());
    EXPECT_EQ(w.windowTitle().toStdString(), "Multi");
}

// The multi window opens on an edit multi the instrument never gave; the answer of its FX section
// to the read its base starts is held, and zone 2's aux 1 send is turned on the multi FX page
// meanwhile. The held answer (from before the edit) is not taken, but once the section has come
// again the edit multi is the instrument's, with the edit, and the window's line goes.
TEST_F(MultiNotKnown, AnEditMadeWhileItIsReadIsReadOnceItsPartHasComeAgain)
{
    holds->asked = true; // the fixture's release at the zone's request is not wanted here
    sim().holdBack(multiAnswer(sim(), 1, 0));
    SetupWin& w = enterMultiModeOnTheStoresEmptySlot();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().heldCount() > 0 && multi().Origin.cutShort(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(TMAIN_Module::open("multi-fx"));
    ASSERT_NE(MultiFX::existing(), nullptr);
    ASSERT_TRUE(testsupport::settle());
    const Int before = multi().read_FX_AUX_1_Lev(kZone);
    ParControlRow& row = auxOneRow();
    ctl::hover(row, auxKnob(row).x(), auxKnob(row).y());
    ctl::wheel(row, auxKnob(row).x(), auxKnob(row).y(), true);
    const Int turned = multi().read_FX_AUX_1_Lev(kZone);
    ASSERT_NE(turned, before);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return Int(sim().multiFX.byte(34 + 2 * kZone + 1)) == turned; }));

    sim().holdBack({});
    sim().releaseHeld();
    const bool read = testsupport::pumpUntil([] { return multi().Origin.known(); });
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(read) << "the edit multi stays cut short";
    EXPECT_EQ(multi().read_FX_AUX_1_Lev(kZone), turned);
    EXPECT_EQ(w.windowTitle().toStdString(), "Multi");
}

// Off line, zone 2's "Pitch Up" scale turned on an edit multi whose content is not known (here
// its read stopped short, and it holds a name the instrument's multi does not have). Back on line
// the edit goes as its own message, never the multi whole: the instrument keeps its multi with
// the edit in it, and the edit multi is then read from it.
TEST_F(MultiNotKnown, AnEditMadeOffLineGoesAsItsMessageAndTheMultiIsThenRead)
{
    SetupWin& w = openMultiWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(goOffLine());
    multi().pName = "Invented";
    multi().Origin.readBegun(MultiClass::kOriginFirstZone + 3);
    const Int turned = turnPitchUpScale(w);
    ASSERT_NE(instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned);

    sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    const bool read = testsupport::pumpUntil([] { return multi().Origin.known(); });
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(instrumentMulti().Name()), "Stage Set") << "the instrument's multi was replaced";
    EXPECT_EQ(instrumentMulti().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned) << "the edit did not reach it";
    EXPECT_TRUE(read);
    EXPECT_EQ(ObjectNames::shownName(multi().Name()), "Stage Set");
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(kWheelsGroup, kZone, kScale), turned);
    EXPECT_EQ(shownPitchUpScale(w), turned);
    EXPECT_EQ(w.windowTitle().toStdString(), "Multi");
}
