// The algorithm window on a layer of the simulated instrument: opened from the layer window's
// "Edit Alg Wiring", it enters algorithm editing, asks for the algorithm and shows it; input
// counts, groupings and connections changed with real mouse events go out byte for byte, and
// the instrument's own copy, the diagram model and the window's controls agree after each.
#include "editors/layer/LayerWindowBench.h"

#include "app/mainwin/MainFunctions.h"
#include "controls/AlgClass.h"
#include "controls/AlgControlPicture.h"
#include "controls/AlgGridClass.h"
#include "controls/AlgGroupButton.h"
#include "controls/Button_Class.h"
#include "controls/ButtonInOutClass.h"
#include "controls/ControlEvents.h"
#include "editors/algorithm/AlgWin.h"
#include "platform/Exceptions.h"
#include "editors/layer/AlgBlockEdit.h"
#include "editors/layer/host/LayerContainer.h"
#include "files/AlgTemplates.h"
#include "model/Global_Module.h"
#include "model/Win_Manage_Module.h"
#include "midi/DumpReq_Module.h"
#include "editors/algorithm/AlgBank.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "controls/AlgGridClass.h"
#include "model/MtnClass.h"
#include "midi/InstrumentIds.h"
#include "midi/ClockWin.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/AlgControl.h"
#include "platform/Timer.h"
#include "support/PaintCounter.h"
#include "support/TestEnvironment.h"
#include "model/Alg_Fun_Module.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>

using namespace layertest;

namespace {

constexpr int kChannel = 2;

// Grouping 1111, one input and one output everywhere; each stage fed by the block before it and
// the output by block 4 (sources in the instrument's numbering: 2k for the box ending at block k).
platform::ByteBuffer fourBlocks()
{
    platform::ByteBuffer a(24);
    const int first[5] = {1, 2, 4, 6, 8};
    for (int s = 0; s < 5; ++s) {
        a.setByte(std::size_t(5 + 2 * s), uint8_t(first[s]));
        a.setByte(std::size_t(6 + 2 * s), 10);
    }
    return a;
}

// A class 11 message with every address register, as the instrument reads it.
std::vector<std::string> algorithmMessage(int layer, int index, int parameter, int value)
{
    const char status = char(0xB0 + kChannel);
    const int v = value + 8192;
    std::vector<std::string> out;
    for (auto [cc, data] : std::initializer_list<std::pair<int, int>>{
             {110, 11}, {111, layer}, {112, 0}, {113, index}, {114, parameter}, {118, v / 128}, {119, v % 128}})
        out.push_back(std::string{status, char(cc), char(data)});
    return out;
}

class AlgorithmWindowTest : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        load(kChannel, Kind::Standard);
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        AlgControlPicture::installDiagram();
        AlgWin::install();
        AlgWin::hooks() = {};
        AlgWin::hooks().quitting = [this] { return quitting; };
        AlgWin::hooks().writeAlgorithm = [this] { ++writeDialogs; };
        sim.editAlgorithms[{kChannel, 0}] = fourBlocks();
        // The instrument, as the editor has identified it, answers through the editor's input.
        saved = {Model_Module::Family_ID, Model_Module::Model_ID, Model_Module::Device_ID};
        savedOffline = Global_Module::offline;
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
        // The timer holder, as the started editor has it: with it each request sent waits for its
        // answer. The instrument's answers come once the send that asked for them has returned,
        // as from real ports (answers(), or a turn of the event loop): delivered inside the send,
        // an answer would come before the editor starts waiting for it, and that wait would run
        // out with the answer long taken.
        ClockWin::instance();
        // And the receive dispatcher start-up makes (a stored algorithm chosen for a layer is
        // asked of it).
        Mtn_MIDI_Declarations_Module::Reset_FIFO();
        sim.transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
    }
    void TearDown() override
    {
        delete AlgWin::existing();
        AlgWin::hooks() = {};
        ReceiveHooks::algorithmWindowLayerAlgorithm = {};
        TMAIN_Module::setOpener("algorithm-window", {});
        AlgClass::diagram = nullptr;
        Alg_Fun_Module::AlgCnt.reset();
        D::ALG_Win = 0;
        sim.transport().setInputHandler({});
        InstrumentPresence::reset();
        Global_Module::offline = savedOffline;
        Model_Module::Family_ID = saved[0];
        Model_Module::Model_ID = saved[1];
        Model_Module::Device_ID = saved[2];
        LayerWindowBench::TearDown();
    }
    // Opens the layer window and presses its "Edit Alg Wiring".
    AlgWin& openFromLayerWindow()
    {
        LAYR& layer = openWindow(0, false);
        ctl::click(*layer.pages->ButALG, 50, 10);
        answers();
        EXPECT_TRUE(AlgWin::isOpen());
        return *AlgWin::existing();
    }
    const platform::ByteBuffer& instrumentCopy() { return sim.editAlgorithms.at({kChannel, 0}); }
    std::string askAlgorithm() const
    {
        return sim.header() + platform::bytesToString({5, 0, 0, kChannel, 1, 0, 0, 0xF7});
    }
    static QPoint centre(QWidget* w) { return w->rect().center(); }
    // What the instrument answered to what was sent, delivered now.
    void answers() { sim.transport().flush(); }
    // A click, and the instrument's answers to what it sent.
    void click(QWidget* on, QPoint at)
    {
        controltest::click(on, at);
        answers();
    }

    bool quitting = false;
    int writeDialogs = 0;
    std::array<int64_t, 3> saved{};
    bool savedOffline = true;
};

} // namespace

TEST_F(AlgorithmWindowTest, OpensOnTheLayerEntersAlgorithmEditingAndShowsTheInstrumentsAlgorithm)
{
    NRPN_Module::Reset_NRPNs();
    AlgWin& w = openFromLayerWindow();
    const auto& sent = sim.transport().sent();
    // Enter (parameter 6), with the whole address, then the algorithm request.
    std::vector<std::string> expected = algorithmMessage(0, 0, 6, 0);
    ASSERT_GE(sent.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 7), expected);
    EXPECT_EQ(sent[7], askAlgorithm());
    EXPECT_EQ(D::ALG_Win, 1);
    EXPECT_EQ(w.windowTitle(), "Algorithm Edit");
    EXPECT_EQ(w.size(), QSize(640, 287));
    // The block columns' captions in window coordinates, beside their selectors.
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        EXPECT_EQ(QRect(w.Sti[k]->mapTo(&w, QPoint(0, 0)), w.Sti[k]->size()), QRect(39 + 120 * i, 139, 54, 16)) << i;
        EXPECT_EQ(QRect(w.Sto[k]->mapTo(&w, QPoint(0, 0)), w.Sto[k]->size()), QRect(39 + 120 * i, 159, 54, 16)) << i;
        // "Inputs:" and "Outputs:" stand on a baseline 10 pixels below their canvas's top: the
        // first letter's foot is row 9, nothing of it below.
        for (QWidget* caption : {w.Sti[k], w.Sto[k]}) {
            const QImage shot = caption->grab().toImage();
            int foot = -1;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < 3; ++x)
                    if (shot.pixelColor(x, y).alpha() > 128 && qGray(shot.pixel(x, y)) > 128)
                        foot = y;
            EXPECT_EQ(foot, 9) << i;
        }
        // "Connections:" whole, at least as wide as its place.
        EXPECT_EQ(w.Stc[k]->height(), 15) << i;
        EXPECT_GE(w.Stc[k]->width(), 67) << i;
        EXPECT_GE(w.Stc[k]->width(), QFontMetrics(w.Stc[k]->font()).horizontalAdvance("Connections:")) << i;
    }
    // The reply is shown: four boxes, every column, the bars on the model's sources.
    const AlgControl& m = *Alg_Fun_Module::AlgCnt;
    EXPECT_EQ(m.AlgTypeNo, 0);
    EXPECT_FALSE(w.awaitingAnswer());
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(w.INNO[k]->isVisible()) << k;
    EXPECT_EQ(w.CSS_0[4]->maximum(), 5);
    EXPECT_EQ(w.CSS_0[4]->value(), 5);
    EXPECT_EQ(w.CSS_0[2]->value(), 3);
    EXPECT_FALSE(w.CSS_1[2]->isVisible());
    EXPECT_FALSE(w.Edited);
}

TEST_F(AlgorithmWindowTest, TheFormsControlsStandInTheirPlacesTakeNoFocusAndCarryNoHelpText)
{
    AlgWin& w = openFromLayerWindow();
    auto place = [&w](QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    struct Place {
        const char* name;
        QWidget* control;
        QRect at;
    };
    std::vector<Place> places = {
        {"Canvas1", w.Canvas1, QRect(11, 9, 509, 175)},
        {"AlgC", static_cast<QWidget*>(w.AlgC), QRect(33, 16, 464, 90)},
        {"INNO 4", static_cast<QWidget*>(w.INNO[4]), QRect(539, 31, 60, 12)},
        {"CSS_0 4", w.CSS_0[4], QRect(530, 81, 80, 13)},
        {"CSS_1 4", w.CSS_1[4], QRect(530, 108, 80, 13)},
        // Right of the 640-wide content: never seen.
        {"AlgGrid", static_cast<QWidget*>(w.AlgGrid), QRect(683, 27, 185, 240)},
    };
    const int css0Left[4] = {39, 157, 277, 398}, css1Left[4] = {39, 158, 277, 398};
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        places.push_back({"INNO", static_cast<QWidget*>(w.INNO[k]), QRect(92 + 120 * i, 139, 17, 12)});
        places.push_back({"OUTNO", static_cast<QWidget*>(w.OUTNO[k]), QRect(92 + 120 * i, 159, 17, 12)});
        places.push_back({"CSS_0", w.CSS_0[k], QRect(css0Left[i], 211, 80, 13)});
        places.push_back({"CSS_1", w.CSS_1[k], QRect(css1Left[i], 241, 80, 13)});
    }
    for (int i = 0; i < 8; ++i)
        places.push_back({"AlgB", static_cast<QWidget*>(w.AlgB[std::size_t(i)]), QRect(33 + 59 * i, 113, 50, 16)});
    for (const Place& p : places) {
        ASSERT_NE(p.control, nullptr) << p.name;
        EXPECT_EQ(place(p.control), p.at) << p.name;
    }
    EXPECT_FALSE(QRect(QPoint(0, 0), w.size()).intersects(place(w.AlgGrid)));
    EXPECT_EQ(w.AlgGrid->Row, -1) << "the list opened with no current row";
    EXPECT_EQ(w.AlgGrid->Rows, 2560);
    // The labels: their places, each at least as wide as the form makes it.
    const int stcLeft[4] = {37, 158, 277, 398};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(place(w.Stc[std::size_t(i)]).topLeft(), QPoint(stcLeft[i], 186)) << i;
    EXPECT_EQ(w.Stoc->text(), "Output Mode:");
    EXPECT_EQ(place(w.Stoc).topLeft(), QPoint(532, 9));
    EXPECT_GE(w.Stoc->width(), 76);
    EXPECT_EQ(w.StcOut->text(), "Connections:");
    EXPECT_EQ(place(w.StcOut).topLeft(), QPoint(532, 51));
    EXPECT_GE(w.StcOut->width(), 82);
    EXPECT_EQ(place(static_cast<QWidget*>(w.ButOK)).topLeft(), QPoint(556, 241));
    EXPECT_EQ(w.ButOK->width(), 52);
    // Keys go to the window, and no control carries a help text of its own.
    for (QWidget* c : w.findChildren<QWidget*>()) {
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->metaObject()->className();
        EXPECT_TRUE(c->toolTip().isEmpty()) << c->metaObject()->className() << " " << c->toolTip().toStdString();
    }
}

TEST_F(AlgorithmWindowTest, AnInputCountClickSendsItsStepAndTheInstrumentAndDiagramAgree)
{
    AlgWin& w = openFromLayerWindow();
    NRPN_Module::Reset_NRPNs();
    sim.transport().clearSent();
    click(w.INNO[2], centre(w.INNO[2]));
    std::vector<std::string> expected = algorithmMessage(0, 3, 1, 1);
    expected.push_back(askAlgorithm());
    const auto& sent = sim.transport().sent();
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + long(expected.size())), expected);
    EXPECT_EQ(instrumentCopy().byte(17), 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns[2], 1);
    EXPECT_EQ(w.INNO[2]->Value, 1);
    EXPECT_TRUE(w.CSS_1[2]->isVisible());
    EXPECT_TRUE(w.Edited);
    // And back: a step of -1.
    click(w.INNO[2], centre(w.INNO[2]));
    EXPECT_EQ(sim.parameterMessages.back().value, -1);
    EXPECT_EQ(instrumentCopy().byte(17), 0);
    EXPECT_FALSE(w.CSS_1[2]->isVisible());
}

// Without a diagram model each change fails where the model is read, and nothing goes out.
TEST_F(AlgorithmWindowTest, AChangeWithoutADiagramModelFailsAndSendsNothing)
{
    AlgWin& w = openFromLayerWindow();
    const std::shared_ptr<AlgControl> kept = Alg_Fun_Module::AlgCnt;
    Alg_Fun_Module::AlgCnt.reset();
    sim.transport().clearSent();
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an input count", [&] { w.INNO_ChangeValue(2, 1); }},
        {"an output count", [&] { w.OUTNO_ChangeValue(1, 1); }},
        {"a connection", [&] { w.CSS_ValueChanged(1, 0); }},
        {"the diagram's adjustment", [&] { w.AlgC_SetEvent(true, true, true); }},
    };
    for (const auto& [what, change] : changes)
        EXPECT_THROW(change(), platform::NilObjectException) << what;
    EXPECT_TRUE(sim.transport().sent().empty());
    Alg_Fun_Module::AlgCnt = kept;
}

TEST_F(AlgorithmWindowTest, AGroupingButtonSendsItsCheckedTemplateAndTheColumnsFollow)
{
    AlgWin& w = openFromLayerWindow();
    sim.transport().clearSent();
    AlgGroupButton* b5 = w.AlgB[5];
    ctl::press(*b5, 25, 8);
    EXPECT_TRUE(b5->down());
    ctl::release(*b5, 25, 8);
    answers();
    EXPECT_FALSE(b5->down());
    const AlgTemplates::Template t = AlgTemplates::read(5, false);
    ASSERT_TRUE(t.ok()) << t.error;
    const std::string dump =
        sim.header() + platform::bytesToString({5, 0, 0, kChannel, 1, 0, 1}) + t.data;
    const auto& sent = sim.transport().sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), dump), 1);
    EXPECT_EQ(instrumentCopy(), MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(t.data)));
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 5);
    // 2 + 2: only the column of block 3 besides block 1's.
    EXPECT_TRUE(w.INNO[0]->isVisible());
    EXPECT_FALSE(w.INNO[1]->isVisible());
    EXPECT_TRUE(w.INNO[2]->isVisible());
    EXPECT_FALSE(w.INNO[3]->isVisible());
    EXPECT_FALSE(w.CSS_0[3]->isVisible());
    EXPECT_TRUE(w.Edited);
    // A release outside the button sends nothing.
    sim.transport().clearSent();
    ctl::press(*w.AlgB[3], 25, 8);
    ctl::release(*w.AlgB[3], 25, 17);
    answers();
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 5);
    // Any mouse button presses it: a contextual click sends its template as well.
    ctl::press(*w.AlgB[2], 25, 8, Qt::RightButton);
    EXPECT_TRUE(w.AlgB[2]->down());
    ctl::release(*w.AlgB[2], 25, 8, Qt::RightButton);
    answers();
    EXPECT_FALSE(w.AlgB[2]->down());
    EXPECT_FALSE(sim.transport().sent().empty());
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 2);
}

// The window rebuilds a grouping button's picture on demand: the raised face with its grouping
// picture at (2, 2); an index outside the row is the out-of-bounds failure.
TEST_F(AlgorithmWindowTest, DrawABRebuildsAGroupingButtonsPicture)
{
    AlgWin& w = openFromLayerWindow();
    w.DrawAB(6, false);
    const QImage& buffer = w.AlgB[6]->buffer();
    const QImage& face = AlgGroupButton::picture("AlgBlockUp.bmp");
    const QImage& group = AlgGroupButton::picture(AlgGroupButton::groupingPictureName(6));
    EXPECT_EQ(buffer.pixelColor(0, 0), face.pixelColor(0, 0));
    EXPECT_EQ(buffer.pixelColor(2 + 5, 2 + 5), group.pixelColor(5, 5));
    EXPECT_THROW(w.DrawAB(8, true), platform::OutOfBoundsException);
}

TEST_F(AlgorithmWindowTest, AJumpOnAConnectionBarStepsOncePerPositionAndBothSidesAgree)
{
    AlgWin& w = openFromLayerWindow();
    QScrollBar* out = w.CSS_0[4];
    ASSERT_EQ(out->value(), 5);
    // One click on the left arrow: one step down.
    const std::size_t before = sim.parameterMessages.size();
    click(out, QPoint(3, 6));
    ASSERT_EQ(sim.parameterMessages.size(), before + 1);
    EXPECT_EQ(sim.parameterMessages.back().parameter, 5);
    EXPECT_EQ(sim.parameterMessages.back().address3, 5);
    EXPECT_EQ(sim.parameterMessages.back().value, -1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN[4][0], 4);
    EXPECT_EQ(instrumentCopy().byte(13), 6);
    // A jump of three positions (a drag of the thumb): three steps, one request.
    sim.transport().clearSent();
    out->setValue(1);
    answers();
    int steps = 0;
    for (auto it = sim.parameterMessages.begin() + long(before + 1); it != sim.parameterMessages.end(); ++it)
        steps += it->parameter == 5 && it->value == -1;
    EXPECT_EQ(steps, 3);
    const auto& sent = sim.transport().sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), askAlgorithm()), 1);
    EXPECT_EQ(instrumentCopy().byte(13), 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN[4][0], 1);
    EXPECT_EQ(out->value(), 1);
    // The window shows what the instrument holds; nothing is pending.
    EXPECT_FALSE(w.awaitingAnswer());
    EXPECT_FALSE(w.Status->isVisible());
}

TEST_F(AlgorithmWindowTest, AnUnansweredChangeIsShownNotSilentlyKept)
{
    AlgWin& w = openFromLayerWindow();
    sim.setSilent(true);
    click(w.OUTNO[1], centre(w.OUTNO[1]));
    EXPECT_TRUE(w.awaitingAnswer());
    EXPECT_FALSE(w.Status->isVisible());
    w.answerTimer().fire();
    EXPECT_TRUE(w.Status->isVisible());
    EXPECT_NE(w.Status->text().toStdString().find("not answered"), std::string::npos);
    // The answer, when it comes, clears it.
    sim.setSilent(false);
    click(w.OUTNO[1], centre(w.OUTNO[1]));
    EXPECT_FALSE(w.Status->isVisible());
}

// Off line the window opens on the editor's copy of the layer's algorithm and says so at once;
// an input count clicked changes the diagram and waits for no answer either.
TEST_F(AlgorithmWindowTest, OffLineItShowsTheEditorsAlgorithmAtOnceAndWaitsForNoAnswer)
{
    sim.setSilent(true);
    InstrumentPresence::waitTimedOut("a test's wait");
    ASSERT_TRUE(InstrumentPresence::offLine());
    sim.transport().clearSent();
    AlgWin& w = openFromLayerWindow();
    const std::string said = InstrumentPresence::heldValuesText("the diagram shows the layer's algorithm the editor holds");
    EXPECT_FALSE(w.awaitingAnswer());
    EXPECT_TRUE(w.Status->isVisible());
    EXPECT_EQ(w.Status->text().toStdString(), said);
    for (const std::string& m : sim.transport().sent())
        EXPECT_NE(m, askAlgorithm()) << "asked the instrument off line";

    const int64_t before = Alg_Fun_Module::AlgCnt->NoIns[2];
    click(w.INNO[2], centre(w.INNO[2]));
    EXPECT_FALSE(w.awaitingAnswer());
    EXPECT_NE(Alg_Fun_Module::AlgCnt->NoIns[2], before);
    EXPECT_EQ(w.INNO[2]->Value, Alg_Fun_Module::AlgCnt->NoIns[2] != 0 ? 1 : 0);
    EXPECT_EQ(w.Status->text().toStdString(), said);
    for (const std::string& m : sim.transport().sent())
        EXPECT_NE(m, askAlgorithm()) << "asked the instrument off line";
}

TEST_F(AlgorithmWindowTest, ClosingOffersTheWriteOnceLeavesTheEnteredLayerAndNotWhileQuitting)
{
    // What was changed: nothing, an input count, an output count, a second input, a first input.
    enum Edit { None, Inputs, Outputs, SecondInput, FirstInput };
    struct Case {
        Edit edit;
        bool quitting;
        int dialogs;
    };
    for (const Case c : {Case{None, false, 0}, Case{Inputs, false, 1}, Case{Inputs, true, 0}, Case{Outputs, false, 0},
                         Case{SecondInput, false, 0}, Case{FirstInput, false, 1}}) {
        writeDialogs = 0;
        quitting = c.quitting;
        AlgWin& w = openFromLayerWindow();
        if (c.edit == Inputs)
            click(w.INNO[0], centre(w.INNO[0]));
        else if (c.edit == Outputs)
            click(w.OUTNO[1], centre(w.OUTNO[1]));
        else if (c.edit == SecondInput)
            w.CSS_1[4]->setValue(w.CSS_1[4]->value() == 0 ? 1 : 0);
        else if (c.edit == FirstInput)
            w.CSS_0[4]->setValue(w.CSS_0[4]->value() - 1);
        D::CUR_LAYER = 1; // the leave command still names the layer that was entered
        sim.transport().clearSent();
        NRPN_Module::Reset_NRPNs();
        controltest::key(&w, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(writeDialogs, c.dialogs) << c.edit << c.quitting;
        EXPECT_FALSE(AlgWin::isOpen());
        EXPECT_EQ(D::ALG_Win, 0);
        const auto& sent = sim.transport().sent();
        const std::vector<std::string> leave = algorithmMessage(0, 0, 8, 0);
        ASSERT_GE(sent.size(), leave.size());
        EXPECT_EQ(std::vector<std::string>(sent.end() - long(leave.size()), sent.end()), leave);
        testsupport::applyAlgorithmEdits(sim);
        EXPECT_TRUE(sim.algorithmEditing.empty());
        D::CUR_LAYER = 0;
    }
}


TEST_F(AlgorithmWindowTest, AllBlocksJoinedReopeningKeysAndTheDiagramsMenu)
{
    AlgWin& w = openFromLayerWindow();
    // All four blocks joined: the stage 0 and output columns alone; every later stage's bars
    // reach 1 + block 1's outputs, stage 0's keep 1.
    ctl::press(*w.AlgB[7], 25, 8);
    ctl::release(*w.AlgB[7], 25, 8);
    answers();
    const AlgControl& m = *Alg_Fun_Module::AlgCnt;
    ASSERT_EQ(m.AlgTypeNo, 7);
    const int most = 1 + (m.NoOuts[0] != 0 ? 2 : 1);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_FALSE(w.INNO[k]->isVisible()) << k;
        EXPECT_FALSE(w.CSS_0[k]->isVisible()) << k;
        EXPECT_FALSE(w.Stc[k]->isVisible()) << k;
    }
    EXPECT_TRUE(w.INNO[0]->isVisible() && w.INNO[4]->isVisible() && w.CSS_0[4]->isVisible());
    for (std::size_t s = 1; s <= 4; ++s)
        EXPECT_EQ(w.CSS_0[s]->maximum(), most) << s;
    EXPECT_EQ(w.CSS_0[0]->maximum(), 1);
    EXPECT_EQ(w.CSS_1[0]->maximum(), 1);

    // Opened again while open: asked again, not entered again.
    sim.transport().clearSent();
    const std::size_t messages = sim.parameterMessages.size();
    AlgWin::ShowMe();
    {
        const auto& sent = sim.transport().sent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), askAlgorithm()), 1);
        EXPECT_EQ(sim.parameterMessages.size(), messages);
    }

    // The arrow keys do nothing; a letter goes to the computer-keyboard piano.
    std::vector<std::string> played;
    auto savedPiano = Win_Manage_Module::PlayNoteON;
    Win_Manage_Module::PlayNoteON = [&](const std::string& k) { played.push_back(k); };
    sim.transport().clearSent();
    controltest::key(&w, Qt::Key_Left);
    controltest::key(&w, Qt::Key_Up);
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_TRUE(played.empty());
    controltest::key(&w, Qt::Key_Z, "z");
    EXPECT_EQ(played, std::vector<std::string>{"z"});
    Win_Manage_Module::PlayNoteON = savedPiano;

    // A press outside every box opens nothing; on a box, a dismissed menu still asks for the
    // layer and its algorithm.
    int menus = 0;
    AlgWin::hooks().functionMenu = [&](AlgWin::Int, AlgWin::Int, AlgWin::Int) { ++menus; };
    ASSERT_NE(AlgClass::diagram, nullptr);
    QPoint on(-1, -1), off(-1, -1);
    for (int x = 0; x < w.AlgC->width() && (on.x() < 0 || off.x() < 0); ++x)
        for (int y = 0; y < w.AlgC->height(); ++y) {
            const bool hit = AlgClass::diagram->blockAt(x, y) >= 0;
            if (hit && on.x() < 0)
                on = QPoint(x, y);
            if (!hit && off.x() < 0)
                off = QPoint(x, y);
        }
    ASSERT_GE(on.x(), 0);
    ASSERT_GE(off.x(), 0);
    sim.transport().clearSent();
    click(w.AlgC, off);
    EXPECT_EQ(menus, 0);
    EXPECT_TRUE(sim.transport().sent().empty());
    click(w.AlgC, on);
    EXPECT_EQ(menus, 1);
    const auto& sent = sim.transport().sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), askAlgorithm()), 1);
    EXPECT_GE(sent.size(), 2u);
}

TEST_F(AlgorithmWindowTest, AFunctionChosenForTheShownLayerRedrawsTheWindowsDiagram)
{
    AlgWin& w = openFromLayerWindow();
    testsupport::PaintCounter paints;
    ASSERT_TRUE(testsupport::settle());
    w.AlgC->installEventFilter(&paints);
    // Not the shown layer: the diagram model stays, and so does the picture.
    AlgBlockEdit::LAY_Mod_Parameter(0, 14, kChannel, 1, 15);
    testsupport::pumpFor(50);
    EXPECT_EQ(paints.paints, 0);
    // The shown layer: the window's own picture is drawn again with the new box caption.
    AlgBlockEdit::LAY_Mod_Parameter(0, 14, kChannel, D::CUR_LAYER, 15);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return paints.paints > 0; }));
    w.AlgC->removeEventFilter(&paints);
}

TEST_F(AlgorithmWindowTest, AnotherChannelsLayerAlgorithmArrivingLeavesTheShownOneAlone)
{
    AlgWin& w = openFromLayerWindow();
    ASSERT_FALSE(w.awaitingAnswer());
    // An edit on another channel asks for that channel's layer algorithm, which differs from the
    // shown one at stage 2's inputs; its answer comes in while the window shows channel 3.
    constexpr int other = 5;
    load(other, Kind::Standard);
    platform::ByteBuffer theirs = fourBlocks();
    theirs.setByte(16, 1);
    sim.editAlgorithms[{other, 0}] = theirs;
    ASSERT_TRUE(DumpReq_Module::ASK_ALG(0, other, 0));
    ASSERT_TRUE(testsupport::settle());
    // That channel's layer keeps it; the window, its model and the layer page keep the shown one.
    EXPECT_EQ(program(other).layerAt(0).NoIns[1], 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns[1], 0);
    EXPECT_EQ(w.INNO[1]->Value, 0);
    EXPECT_EQ(instrumentCopy().byte(16), 0);
    // The shown layer's own answer still shows.
    click(w.INNO[1], centre(w.INNO[1]));
    EXPECT_EQ(instrumentCopy().byte(16), 1);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns[1], 1);
    EXPECT_EQ(w.INNO[1]->Value, 1);
    EXPECT_EQ(program(other).layerAt(0).NoIns[1], 1);
}

TEST_F(AlgorithmWindowTest, AStoredAlgorithmChosenForALayerNotShownReachesThatLayerOnly)
{
    // The layer window shows layer 1; the layer mixer's algorithm bank chooses for layer 2 an
    // algorithm the instrument holds under 4102, wired unlike layer 1's at stage 2's inputs.
    openWindow(0, false);
    New_ProgramModule::installDomains();
    D::MtnOBJ.create();
    platform::ByteBuffer chosen = fourBlocks();
    chosen.setByte(16, uint8_t(program(kChannel).layerAt(0).NoIns[1] == 0 ? 1 : 0));
    sim.objects[{5, 4102}] = chosen;
    const std::string shown = program(kChannel).Alg_Data[0];
    const Int shownInputs = program(kChannel).layerAt(0).NoIns[1];
    const std::shared_ptr<AlgControl> model = Alg_Fun_Module::AlgCnt;
    AlgBank& bank = AlgBank::instance();
    bank.C_Layer = 1;
    bank.show();
    QApplication::processEvents();
    bank.AlgGrid->TopIndex(4102 - 1, true);
    ctl::click(*bank.AlgGrid, 40, 10);
    ASSERT_TRUE(testsupport::settle());
    // The instrument's copy of 4102 came in and went to layer 2, whose algorithm it now is.
    ASSERT_EQ(D::MtnOBJ->Alg[4102].DATA, chosen);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[kChannel][1][300], 4102);
    EXPECT_EQ(program(kChannel).layerAt(1).NoIns[1], chosen.byte(16));
    // The shown layer keeps its own algorithm, and the model and diagrams stay its.
    EXPECT_EQ(program(kChannel).Alg_Data[0], shown);
    EXPECT_EQ(program(kChannel).layerAt(0).NoIns[1], shownInputs);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt, model);
    delete AlgBank::existing();
    D::MtnOBJ.clear();
}
