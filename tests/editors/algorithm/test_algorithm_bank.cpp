// The algorithm bank window: a click on a row makes that ID the layer's algorithm through its
// "Alg ID" control; "Usage" widens the window and lists the stored program layers that use the
// picked algorithm, and a search runs to its end though the window is closed meanwhile.
// The bank menus: the factory bank is received as the factory range, a load asks first.
#include "files/FactoryPresets.h"
#include "controls/PBarClass.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "editors/layer/LayerWindowBench.h"

#include "controls/AlgGridClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/PopupMenu.h"
#include "editors/algorithm/AlgBank.h"
#include "editors/algorithm/Alg_Menu_Module.h"
#include "editors/program/ProgramPageHooks.h"
#include "model/AlgorithmUsage.h"
#include "model/MtnClass.h"
#include "support/SearchTurns.h"
#include "model/ProgramTestImages.h"
#include "midi/DumpReq_Module.h"
#include "platform/EventLoop.h"
#include "model/Win_Manage_Module.h"
#include "support/SimulatedInstrument.h"

#include <optional>

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <fstream>
#include "files/SingleObjectFiles.h"
#include "midi/ReceiveHooks.h"
#include "tables/Mtn_File_Module.h"
#include "support/PaintCounter.h"
#include "support/TestEnvironment.h"
#include <QTimer>

using namespace layertest;

namespace {

class AlgorithmBankTest : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        load(2, Kind::Standard);
        D::MtnOBJ.create();
        AlgorithmUsage::reset();
        put(12, 3, {0, 4100, 7});
        put(300, 2, {4100, 4100});
        put(40, 1, {4101});
        Alg_Menu_Module::actions() = {};
    }
    void TearDown() override
    {
        delete AlgBank::existing();
        PopupMenu::setChooser({});
        Alg_Menu_Module::actions() = {};
        AlgorithmUsage::reset();
        D::MtnOBJ.clear();
        D::ALGBank_Win = 0;
        LayerWindowBench::TearDown();
    }
    void put(int id, int layers, std::vector<int64_t> algorithms)
    {
        ObjProgramClass p = programtest::makeProgram(layers, false, id);
        for (std::size_t l = 0; l < algorithms.size(); ++l)
            p.Change_LayAlg(int64_t(l), algorithms[l]);
        ASSERT_EQ(p.FUN_Alg_Layer_ID(1 < layers ? 1 : 0), algorithms[1 < layers ? 1 : 0]);
        D::MtnOBJ->Program[std::size_t(id)] = p;
    }
    AlgBank& open()
    {
        AlgBank& w = AlgBank::instance();
        w.C_Layer = 0;
        w.show();
        QApplication::processEvents();
        return w;
    }
    // Presses the row that shows algorithm id.
    static void pick(AlgBank& w, int64_t id)
    {
        w.AlgGrid->TopIndex(id - 1, true);
        ctl::click(*w.AlgGrid, 40, 10);
    }
    static std::string usage(AlgBank& w) { return w.EditF->toPlainText().toStdString(); }
};

} // namespace

TEST_F(AlgorithmBankTest, PickingARowSetsTheLayersAlgorithmAndUsageListsItsProgramLayers)
{
    AlgBank& w = open();
    EXPECT_EQ(w.size(), QSize(323, 456));
    pick(w, 4100);
    EXPECT_EQ(w.cur_Obj, 4100);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[2][0][300], 4100);
    EXPECT_TRUE(usage(w).empty()); // the panel is hidden: nothing listed
    ctl::click(*w.ButU, 40, 8);
    EXPECT_EQ(w.width(), 760);
    EXPECT_TRUE(w.EditF->isVisible());
    const std::string n12 = D::MtnOBJ->Program[12].Name(), n300 = D::MtnOBJ->Program[300].Name();
    EXPECT_EQ(usage(w), "0012  " + n12 + ":  Layer 2\n0300  " + n300 + ":  Layer 1\n0300  " + n300 + ":  Layer 2\n");
    // The bar took one step every 16 programs and keeps the last one.
    EXPECT_EQ(w.pbAR->VAlue, 8191 / 16);
    // The search gives the event loop a turn after every program and every layer: a timer due at
    // once runs on the turn after the first, with the bar at its first step.
    {
        const int64_t layers = testsupport::storedProgramLayers();
        ASSERT_GT(layers, 0);
        const auto run = testsupport::runSearchWithTurns([&] { w.DisplayUsage(4100); }, [&] { return w.pbAR->VAlue; });
        EXPECT_EQ(run.barAtFirstTurn, 0);
        EXPECT_GE(run.turns, 8191 + layers);
    }
    pick(w, 4101);
    EXPECT_EQ(usage(w), "0040  " + D::MtnOBJ->Program[40].Name() + ":  Layer 1\n");
    pick(w, 5000);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[2][0][300], 5000);
    EXPECT_TRUE(usage(w).empty());
    // Hidden again: 380 wide.
    ctl::click(*w.ButU, 40, 8);
    EXPECT_EQ(w.width(), 380);
    EXPECT_FALSE(w.EditF->isVisible());
}

TEST_F(AlgorithmBankTest, ThePickedAlgorithmsWiringReachesTheLayerAndItsDiagramAtOnce)
{
    // One group of four blocks into a two-input output: wired unlike the layer's algorithm.
    const platform::ByteBuffer image = FactoryPresets::templateImage(7, true);
    D::MtnOBJ->Alg[4102].DATA = image;
    // The receive dispatcher the editor makes at start-up shows an algorithm as it comes in.
    auto& fifo = Mtn_MIDI_Declarations_Module::FIFO;
    const bool ownFifo = !fifo;
    if (ownFifo)
        fifo = std::make_unique<FIFOClass>();
    AlgBank& w = open();
    pick(w, 4102);
    LayerIntClass expected;
    expected.UnPackAlg(image);
    const LayerIntClass& layer = Program_Banks_Module::MtnEDIT[2]().LAY_X[0];
    EXPECT_EQ(layer.AlgType, expected.AlgType);
    EXPECT_EQ(layer.ConnectIN, expected.ConnectIN);
    EXPECT_EQ(layer.NoOuts, expected.NoOuts);
    // The one algorithm model the diagrams draw from.
    ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, expected.AlgType);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->ConnectIN, expected.ConnectIN);
    // An ID the editor holds no algorithm for changes the ID only.
    pick(w, 4103);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[2]().LAY_X[0].ConnectIN, expected.ConnectIN);
    if (ownFifo)
        fifo.reset();
}

// A close while the search yields does not stop it: the closed window is not deleted while the
// search uses it, and the search runs to its end, lists the layers and leaves the cache built.
TEST_F(AlgorithmBankTest, ASearchRunsToItsEndThoughTheWindowIsClosedMeanwhile)
{
    AlgBank& w = open();
    ctl::click(*w.ButU, 40, 8);
    AlgorithmUsage::reset();
    w.EditF->setPlainText("before");
    QPointer<AlgBank> alive(&w);
    bool closedInSearch = false;
    QTimer::singleShot(0, &w, [&w, &closedInSearch] {
        closedInSearch = true;
        w.close();
    });
    platform::setYieldEnabled(true);
    w.DisplayUsage(4100);
    platform::setYieldEnabled(false);
    EXPECT_TRUE(closedInSearch);
    EXPECT_TRUE(AlgorithmUsage::cached());
    ASSERT_TRUE(alive);
    const std::string n12 = D::MtnOBJ->Program[12].Name(), n300 = D::MtnOBJ->Program[300].Name();
    EXPECT_EQ(usage(w), "0012  " + n12 + ":  Layer 2\n0300  " + n300 + ":  Layer 1\n0300  " + n300 + ":  Layer 2\n");
    // A new window lists from the cache the search left.
    QApplication::processEvents();
    AlgBank& again = open();
    ctl::click(*again.ButU, 40, 8);
    pick(again, 4101);
    EXPECT_TRUE(AlgorithmUsage::cached());
    EXPECT_EQ(usage(again), "0040  " + D::MtnOBJ->Program[40].Name() + ":  Layer 1\n");
}

TEST_F(AlgorithmBankTest, TheMenusReceiveTheFactoryRangeAsFactoryAndLoadWithoutAQuestion)
{
    std::vector<std::string> done;
    auto& a = Alg_Menu_Module::actions();
    a.receive = [&](int64_t kind) { done.push_back("receive " + std::to_string(kind)); };
    a.transmit = [&](int64_t kind) { done.push_back("transmit " + std::to_string(kind)); };
    a.saveBank = [&] { done.push_back("save"); };
    a.loadBank = [&] { done.push_back("load"); };
    std::optional<int64_t> answer;
    PopupMenu::setChooser([&](const MenuTree::Node&, int64_t, int64_t) { return answer; });

    for (int64_t tag : {1, 2, 3}) {
        answer = tag;
        Alg_Menu_Module::PopAlgMidi(2, 0, 0, 0);
    }
    answer.reset();
    Alg_Menu_Module::PopAlgMidi(2, 0, 0, 0);
    Alg_Menu_Module::PopAlgFile(2, 0, 0, 0);
    answer = 4;
    Alg_Menu_Module::PopAlgFile(2, 0, 0, 0);
    answer = 3;
    Alg_Menu_Module::PopAlgFile(2, 0, 0, 0);
    EXPECT_EQ(done, (std::vector<std::string>{"receive 201", "receive 200", "transmit 200", "load",
                                              "save"}));
    EXPECT_EQ(Alg_Menu_Module::midiMenu().children.at(0).caption, "Receive Algorithm Factory Bank");
    EXPECT_EQ(Alg_Menu_Module::fileMenu().children.at(1).caption, "Load Algorithm Bank");
}

TEST_F(AlgorithmBankTest, TheLayerAlgorithmControlOpensTheWindowModallyAndEscapeClosesIt)
{
    AlgBank::install();
    ASSERT_TRUE(ProgramPageHooks::hooks().AlgBank_ShowMe);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        AlgBank* w = AlgBank::existing();
        ASSERT_NE(w, nullptr);
        seen = w->isVisible() && D::ALGBank_Win == 1 && w->windowTitle() == "Algorithm Bank (Layer 3)";
        ctl::key(*w, Qt::Key_Escape);
    });
    ProgramPageHooks::hooks().AlgBank_ShowMe(2);
    EXPECT_TRUE(seen);
    EXPECT_EQ(D::ALGBank_Win, 0);
    QApplication::processEvents();
    EXPECT_FALSE(AlgBank::isOpen());
    ProgramPageHooks::hooks().AlgBank_ShowMe = {};
}

namespace {
using testsupport::PaintCounter;
} // namespace

TEST_F(AlgorithmBankTest, TheListRepaintsAfterABankLoadAndAReceivedAlgorithm)
{
    AlgBank::install();
    AlgBank& w = open();
    PaintCounter counter;
    w.AlgGrid->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("algs.bank").toStdString();
    const std::string image(24, '\x02');
    {
        std::ofstream out(path, std::ios::binary);
        out << "Alg**Bank>" << Mtn_File_Module::formatChunk("Alg**Data>", "<Alg**Data", 5, image) << "<Alg**Bank";
    }
    testsupport::setMessageAnswer(2); // "No": nothing is sent
    ASSERT_TRUE(Mtn_File_Module::LoadTo_Bank_Alg_File(false, path));
    testsupport::setMessageAnswer(0);
    EXPECT_EQ(D::MtnOBJ->Alg[5].DATA.toString(), image);
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1) << "the list shows the loaded algorithms";

    counter.paints = 0;
    ReceiveHooks::storedAlgorithmsChanged();
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1) << "the list shows a received algorithm";
    w.AlgGrid->removeEventFilter(&counter);
}

// Every time the window comes to the front, the first opening too, it asks once for the
// algorithm of its layer on the current channel.
TEST_F(AlgorithmBankTest, EachActivationAlsoTheFirstAsksOnceForTheLayersAlgorithm)
{
    AlgBank::install();
    const std::string ask = DumpReq_Module::requestMessage(0, 5, D::CUR_CHANNEL, 1, 2);
    ASSERT_FALSE(ask.empty());
    auto asks = [&] {
        const auto& sent = sim.transport().sent();
        return std::count(sent.begin(), sent.end(), ask);
    };
    sim.transport().clearSent();
    QWidget other;
    other.resize(100, 100);
    long onFirst = -1, onReturn = -1;
    QTimer::singleShot(0, [&] {
        AlgBank* w = AlgBank::existing();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return w->isActiveWindow(); }));
        QApplication::processEvents();
        onFirst = asks();
        // Another window takes the front, then this one comes back.
        other.show();
        other.activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }));
        EXPECT_EQ(asks(), onFirst) << "losing the front asks nothing";
        w->activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return w->isActiveWindow(); }));
        QApplication::processEvents();
        onReturn = asks();
        w->reject();
    });
    ProgramPageHooks::hooks().AlgBank_ShowMe(2);
    EXPECT_EQ(onFirst, 1) << "the first opening asks once";
    EXPECT_EQ(onReturn, 2) << "each later activation asks once more";
    ProgramPageHooks::hooks().AlgBank_ShowMe = {};
}

// "Usage" makes the list first and shows the panel once it holds it: during the search's turns
// the panel is still hidden.
TEST_F(AlgorithmBankTest, UsageShowsThePanelOnceItsListIsMade)
{
    AlgBank& w = open();
    pick(w, 4100);
    std::optional<bool> shownDuringSearch;
    QTimer::singleShot(0, &w, [&] {
        shownDuringSearch = w.EditF->isVisible() || w.StatCap->isVisible() || w.ResetB->isVisible();
    });
    platform::setYieldEnabled(true);
    ctl::click(*w.ButU, 40, 8);
    platform::setYieldEnabled(false);
    ASSERT_TRUE(shownDuringSearch.has_value()) << "the search gave the event loop no turn";
    EXPECT_FALSE(*shownDuringSearch);
    EXPECT_EQ(w.width(), 760);
    EXPECT_TRUE(w.EditF->isVisible());
    EXPECT_TRUE(w.StatCap->isVisible());
    EXPECT_TRUE(w.ResetB->isVisible());
    EXPECT_FALSE(usage(w).empty());
}

// An activation asks for the layer's algorithm first and then makes the window the front editor
// (the algorithm editors' Edit menu).
TEST_F(AlgorithmBankTest, AnActivationAsksForTheAlgorithmBeforeTakingTheEditMenu)
{
    const std::string ask = DumpReq_Module::requestMessage(0, 5, D::CUR_CHANNEL, 1, 0);
    ASSERT_FALSE(ask.empty());
    struct Watch : testsupport::SimHandler {
        const std::string* ask = nullptr;
        std::vector<int64_t> frontAtAsk;
        bool handle(testsupport::SimulatedInstrument&, const std::string& m) override
        {
            if (m == *ask)
                frontAtAsk.push_back(Win_Manage_Module::FRMcur);
            return false;
        }
    };
    auto watch = std::make_unique<Watch>();
    watch->ask = &ask;
    Watch* seen = watch.get();
    sim.addHandlerFirst(std::move(watch));
    Win_Manage_Module::FRMcur = 0;
    AlgBank& w = open();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !seen->frontAtAsk.empty(); }));
    EXPECT_EQ(seen->frontAtAsk.front(), 0) << "the window took the Edit menu before it asked";
    EXPECT_EQ(Win_Manage_Module::FRMcur, 103);
}
