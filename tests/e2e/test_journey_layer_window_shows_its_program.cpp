// The layer window shows the program it shows, by mouse and keys on the whole editor: a program
// that arrives for another channel leaves the controls of channel 1's program as they are, the
// title names the ID and name the channel's program comes under while the window stays open, and
// a block function chosen on the ALG page's diagram is named in the diagram at once and after the
// page was left, off line and on the simulated instrument. Every road that makes a layer current
// (a tile, the chooser, a duplicate, a removal, a channel, a program of fewer layers, a program
// change on the instrument) is named alike by the chooser, title, name display, key strip and pages.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonLayerClass.h"
#include "controls/JustCont.h"
#include "controls/KeyZoneClass.h"
#include "controls/PopupMenu.h"
#include "controls/AlgClass.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerCommandBench.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/RenWin.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/write/WritePRG.h"
#include "midi/PendingWrite.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/LayerIntClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/WidgetEvents.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/WhileOpen.h"
#include "support/WindowTruth.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

using testsupport::clickButton;

class LayerWindowJourney : public ::testing::Test {
protected:
    void start(bool instrument)
    {
        if (instrument) {
            D::CUR_CHANNEL = 0;
            D::CUR_LAYER = 0;
            editor.start();
            ASSERT_TRUE(editor.identify());
            TMAIN::instance().showMe();
        } else {
            ASSERT_TRUE(editor.startOffLine());
        }
        testsupport::shownMessages().clear();
    }
    // EDIT, then Mode > PROGRAM EDIT > Layer on channel 1's first layer.
    LAYR& openLayerWindow()
    {
        clickButton(*TMAIN::instance().BankCnt->ButEDIT);
        D::CUR_LAYER = 0;
        EXPECT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        testsupport::settle();
        return LAYR::instance();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }

    testsupport::EditorOnSimulator editor;
};

class DiagramJourney : public LayerWindowJourney, public ::testing::WithParamInterface<bool> {};

using testsupport::onBlock;

} // namespace

// ---- A program for another channel ----------------------------------------------------------------

TEST_F(LayerWindowJourney, AProgramArrivingForAnotherChannelLeavesTheShownProgramsControls)
{
    start(true);
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(D::Zuv_MODE[0]);
    ASSERT_FALSE(Program_Banks_Module::MtnEDIT[0]().GlobalsON);

    // Channel 4's common part, as the instrument sends it: a program with program-level
    // modulators, and the factory organ program.
    struct Arrival {
        const char* what;
        Int program;
        bool globals;
    };
    const Arrival arrivals[] = {{"program-level modulators", 1, true}, {"an organ program", 3, false}};
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.what);
        ObjProgramClass p;
        p.CopyFrom(D::MtnOBJ->Program[std::size_t(a.program)].DATA);
        if (a.globals)
            p.Set_GlobalsON(true);
        const int slot = 3;
        std::string reply = editor.sim().header() + platform::bytesToString({2, 0, 0, slot, 0, 0, 1});
        reply += p.EXPORT_Common().toString();
        if (uint8_t(reply.back()) != 0xF7)
            reply.push_back(char(0xF7));
        editor.sim().send(reply);
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            const MtnProgClass& other = Program_Banks_Module::MtnEDIT[slot]();
            return other.Zuvon == p.Zuvon() && other.GlobalsON == a.globals;
        })) << "the reply was not taken";
        testsupport::settle();

        // The shared controls stay as channel 1's standard program needs them: the standard
        // layout, the layer's own second ASR and LFO on the pages.
        EXPECT_EQ(D::CUR_CHANNEL, 0);
        EXPECT_TRUE(New_ProgramModule::Initialize_QVRLAY_STD_OK);
        EXPECT_EQ(New_ProgramModule::QVRLAY(0)->caption.find("Tonewheel"), std::string::npos);
        EXPECT_EQ(New_ProgramModule::QVRLAY(2)->caption, "XPose");
        EXPECT_EQ(New_ProgramModule::QVRLAY(2)->Min, -128);
        for (Int n : {91, 93, 101})
            EXPECT_TRUE(New_ProgramModule::QVRLAY(n)->Visible) << n;
        for (Int n : {61, 63, 71})
            EXPECT_FALSE(New_ProgramModule::QVRCOM(n)->Visible) << n;
        // The window of channel 1 stays, showing its own program's pages.
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        EXPECT_FALSE(w.pages->LRC_ASRP->showsProgramSet());
        clickButton(*w.ButCT(4)); // "ASR - LFO"
        const QvrVirPRGCont& asr2 = *New_ProgramModule::QVRLAY(93);
        EXPECT_EQ(w.pages->LRC_ASRP->FindControl(asr2.Left + asr2.width / 2, asr2.Top + asr2.Height / 2), 93);
    }
}

// ---- The title follows the channel's program ------------------------------------------------------

// The layer window is open on the first layer of channel 1's program; the program then comes
// under another ID or name without the window closing.
TEST_F(LayerWindowJourney, TheTitleNamesTheIDAndNameTheChannelsProgramComesUnder)
{
    struct Case {
        const char* what;
        Int program; // channel 1 plays it first (4100: a copy of program 1)
        std::function<void(LAYR&)> change;
        const char* title;
    };
    const Case cases[] = {
        {"written under another ID by the layer window's Write", 1,
         [](LAYR& w) {
             ASSERT_FALSE(D::MtnOBJ->Program[5000].OK());
             testsupport::WhileOpen<WritePRG> write([](WritePRG& d) {
                 d.EFT->setFocus();
                 ctl::key(*d.EFT, Qt::Key_A, QString(), Qt::ControlModifier); // select all: typing replaces it
                 testsupport::typeText(*d.EFT, "5000");
                 ASSERT_EQ(d.heldId(), 5000);
                 testsupport::clickWidget(*d.WriteB);
             });
             clickButton(*w.ButL(3)); // "Write"
             ASSERT_TRUE(write.ran()) << "the layer window's Write opened no dialog";
             ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
             ASSERT_EQ(D::CUR_Prg[0], 5000);
         },
         "5000"},
        {"renamed on the main window's name display", 4100,
         [](LAYR&) {
             ctl::click(*TMAIN::instance().BankCnt->LCD_prg, 20, 28); // the name line
             ASSERT_TRUE(testsupport::pumpUntil([] { return RenWin::isOpen(); }));
             RenWin& box = RenWin::instance();
             box.RenText->selectAll();
             testsupport::typeText(*box.RenText, "Warm Pad");
             ctl::key(*box.RenText, Qt::Key_Return, "\r");
             ASSERT_TRUE(testsupport::pumpUntil([] { return !RenWin::isOpen(); }));
         },
         "4100 Warm Pad"},
    };
    start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[1].DATA);
        ASSERT_TRUE(TMAIN_Module::Select_Program(0, c.program));
        testsupport::settle();
        // The instrument plays the editor's program on channel 1, so it can store it.
        editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(c.program)].DATA;
        LAYR& w = openLayerWindow();
        ASSERT_FALSE(HasFatalFailure());
        const std::string name = ObjectNames::shownName(D::MtnOBJ->Program[1].Name());
        ASSERT_EQ(w.windowTitle().toStdString(), "Layer 1 - Channel 1: " + std::to_string(c.program) + " " + name);
        c.change(w);
        ASSERT_FALSE(HasFatalFailure());
        testsupport::settle();
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        // The ID alone: the program keeps its name.
        const std::string title = std::string(c.title).find(' ') == std::string::npos ? std::string(c.title) + " " + name
                                                                                      : std::string(c.title);
        EXPECT_EQ(w.windowTitle().toStdString(), "Layer 1 - Channel 1: " + title);
        w.close();
        testsupport::settle();
    }
}

// ---- The ALG page's diagram ----------------------------------------------------------------------------

TEST_P(DiagramJourney, TheDiagramNamesTheFunctionChosenForABlock)
{
    start(GetParam());
    LAYR& w = openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*w.ButF(0)); // "ALG"
    ASSERT_EQ(w.ButF(0)->caption(), QStringLiteral("ALG"));
    ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
    AlgClass& picture = *w.pages->AlgC;
    ASSERT_TRUE(picture.isVisible());
    ASSERT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "NONE");
    const QPoint block1 = onBlock(picture, 0);
    ASSERT_GE(block1.x(), 0) << "no box of block 1 in the picture";
    const QImage before = picture.grab().toImage();

    // Block 1's box, then LOPASS from its function menu with the keys.
    QString chosen;
    testsupport::whenMenuOpens([&](QMenu& m) {
        for (QAction* a : m.actions())
            if (a->text() == QStringLiteral("LOPASS")) {
                m.setActiveAction(a);
                chosen = a->text();
            }
        ctl::key(m, Qt::Key_Return);
    });
    ctl::press(picture, block1.x(), block1.y());
    ASSERT_EQ(chosen, QStringLiteral("LOPASS"));
    ASSERT_EQ(ModToVP_module::Mod_A_Box[0][14], 15);
    // The block's controls are there.
    EXPECT_TRUE(New_ProgramModule::QVRLAY(400)->Visible);

    // The diagram names LOPASS at once, after the instrument's replies, and after the page was left.
    auto namesLopass = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(Alg_Fun_Module::AlgCnt);
        EXPECT_EQ(Alg_Fun_Module::AlgCnt->Caption[0], "LOPASS");
        // The box's caption is drawn anew: the picture's box is no longer as it was with "NONE".
        const QImage shown = picture.grab().toImage();
        int changed = 0;
        for (int x = std::max(0, block1.x() - 40); x < std::min(shown.width(), block1.x() + 40); ++x)
            for (int y = std::max(0, block1.y() - 10); y < std::min(shown.height(), block1.y() + 10); ++y)
                changed += shown.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
        EXPECT_GT(changed, 10);
    };
    namesLopass("at once");
    testsupport::settle();
    namesLopass("after the replies");
    clickButton(*w.ButCT(0)); // "KEYMAPS"
    clickButton(*w.ButF(0));  // "ALG"
    namesLopass("after changing pages");
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(OffLineAndOnTheInstrument, DiagramJourney, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "OnTheInstrument" : "OffLine"; });

// ---- Every road to a layer ---------------------------------------------------------------------

namespace {

// A stored program of `layers` layers, "L1".."Ln" (with the mark after a dash), each with a key
// range and Pan 1 of its own, so the window's pages tell one layer from another.
ObjProgramClass walkProgram(const std::string& name, int layers, int mark)
{
    ObjProgramClass p;
    p.DATA = layercmdtest::programImage(name, layers);
    for (int n = 0; n < layers; ++n) {
        LayerIntClass l;
        l.MLbL = p.GET_Layer(n);
        l.RenameLayer("L" + std::to_string(n + 1) + (mark ? "-" + std::to_string(mark) : std::string()));
        l.SetParameter(106, 10 + 5 * n + mark);
        l.SetParameter(107, 90 + n + mark);
        l.SetParameter(79, 20 + 7 * n + mark);
        // The three-layer program's last layer is an FM layer: the window changes its look
        // with the layer it names.
        if (layers == 3 && n == 2)
            l.MLbL.setByte(17, uint8_t(l.MLbL.byte(17) | 0x20));
        p.SET_Layer(n, l.MLbL);
    }
    return p;
}

} // namespace

// Every road that makes a layer current names it in the layer window's chooser, title, name
// display, key strip and pages, each as the edit buffer holds it: a tile of Program Common, the
// chooser by its list and by the wheel, Program Common's Duplicate and Remove (the current last
// layer removed), another channel, a program of fewer layers from the main list, and a program
// change on the instrument.
TEST_F(LayerWindowJourney, EveryRoadToALayerIsNamedByTheWholeWindow)
{
    constexpr Int kThree = 1, kTwo = 2, kOne = 4;
    start(true);
    Win_Manage_Module::Pref_Control[0] = 1; // the wheel turned up steps down
    for (const auto& [id, name, layers, mark] :
         {std::tuple{kThree, "Three Layers", 3, 0}, std::tuple{kTwo, "Two Layers", 2, 1}, std::tuple{kOne, "One Layer", 1, 2}}) {
        const ObjProgramClass p = walkProgram(name, layers, mark);
        D::MtnOBJ->Program[std::size_t(id)].CopyFrom(p.DATA);
        editor.sim().objects[{2, int(id)}] = p.DATA;
    }
    BankCont& bank = *TMAIN::instance().BankCnt;
    clickButton(*bank.FrameView_prg->button("All Programs"));
    ASSERT_TRUE(testsupport::settle());
    // Channel 2 plays the program of two layers, channel 1 that of three.
    for (const auto& [channel, id] : {std::pair{1, kTwo}, std::pair{0, kThree}}) {
        clickButton(*bank.SETCHANNEL->ChanBut(channel));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, id));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(Program_Banks_Module::MtnEDIT[std::size_t(channel)]().ProgramName().substr(0, 5),
                  D::MtnOBJ->Program[std::size_t(id)].Name().substr(0, 5));
    }
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[0]().is_FML(2));
    ASSERT_FALSE(Program_Banks_Module::MtnEDIT[0]().is_FML(1));
    // A program chosen after a layer command lets its edit go.
    testsupport::setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard" || buttons[i] == "Don't Save")
                return std::optional<int>(int(i));
        return std::optional<int>();
    });

    clickButton(*bank.ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::settle());
    PrgCOMM& common = PrgCOMM::instance();

    const auto names = [&](Int channel, Int layer, Int layers, const std::string& road) {
        SCOPED_TRACE(road);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(LAYR::isOpen());
        LAYR& w = LAYR::instance();
        const MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
        EXPECT_EQ(D::CUR_CHANNEL, channel);
        ASSERT_EQ(p.ProgramLayerNo, layers);
        ASSERT_EQ(D::CUR_LAYER, layer) << "the window is on another layer";
        const std::string n = std::to_string(layer + 1);
        // The chooser: the layer, and the program's layers to choose from.
        EXPECT_EQ(w.SwLayer->Value(), layer);
        EXPECT_EQ(w.SwLayer->ValueLabel, "Layer " + n);
        EXPECT_EQ(w.SwLayer->Min, 0);
        EXPECT_EQ(w.SwLayer->Max, layers - 1);
        // The title and the name display.
        const std::string title = w.windowTitle().toStdString();
        EXPECT_EQ(title.rfind("Layer " + n + " - Channel " + std::to_string(channel + 1) + ": ", 0), 0u) << title;
        EXPECT_NE(title.find(ObjectNames::shownName(p.ProgramName())), std::string::npos) << title;
        const LayerIntClass& l = p.LAY_X[std::size_t(layer)];
        EXPECT_EQ(w.LCD->Caption[0], (layer < 9 ? "0" : "") + n + "   " + l.Layer_Name());
        // The key strip and the pages: the layer's own values.
        EXPECT_EQ(w.KeyZone->ValueL[0], l.valueOf(106));
        EXPECT_EQ(w.KeyZone->ValueR[0], l.valueOf(107));
        clickButton(*w.ButCT(1)); // "OUTPUT"
        (void)w.pages->LRC_Out->backBuffer();
        EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, l.valueOf(79)) << "Pan 1";
        EXPECT_EQ(w.FM, p.is_FML(layer));
        EXPECT_TRUE(testsupport::windowTruth(channel).problems().empty());
        // Program Common's strip shows the program's layers.
        EXPECT_EQ(common.L_Count() + 1, layers);
    };

    // The roads, each with the channel, layer and layer count it leads to.
    const auto tile = [](Int layer) { return [layer] { ctl::click(PrgCOMM::instance().tile(layer), 200, 10); }; };
    const auto chooser = [] { return LAYR::instance().SwLayer; };
    const auto fromList = [&](Int offered, Int chosen) {
        return [&, offered, chosen] {
            const auto saved = JustCont::chooseFromList;
            JustCont::chooseFromList = [offered, chosen](const std::vector<std::string>& items, QPoint) {
                EXPECT_EQ(Int(items.size()), offered);
                return chosen;
            };
            ctl::click(*chooser(), chooser()->width() - 4, 10);
            JustCont::chooseFromList = saved;
        };
    };
    // Program Common's Duplicate (13) or Remove (10) of a layer: the program the instrument
    // sends back has `layers` layers.
    const auto command = [&](Int button, Int layer, Int layers) {
        return [&, button, layer, layers] {
            PopupMenu::setPopper([layer](const MenuTree::Node&, int64_t, int64_t) { return 100 + layer; });
            clickButton(*common.ButC(button));
            PopupMenu::setPopper(nullptr);
            ASSERT_TRUE(testsupport::pumpUntil([layers] { return Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo == layers; }));
        };
    };
    const auto channel = [&](Int ch) { return [&, ch] { clickButton(*bank.SETCHANNEL->ChanBut(ch)); }; };
    const auto instrumentPlays = [&](Int id) {
        return [&, id] {
            editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(id)].DATA;
            editor.sim().send(platform::bytesToString({0xB0, 0x20, 0x00}));
            editor.sim().send(platform::bytesToString({0xC0, int(id)}));
            ASSERT_TRUE(testsupport::pumpUntil([id] { return D::CUR_Prg[0] == id; }));
        };
    };
    struct Road {
        std::string what;
        std::function<void()> take;
        Int channel, layer, layers;
    };
    const Road roads[] = {
        {"a tile of Program Common", tile(1), 0, 1, 3},
        {"the chooser's list", fromList(3, 2), 0, 2, 3},
        {"the wheel on the chooser", [&] { testsupport::events::wheel(chooser(), QPoint(chooser()->width() - 4, 10), 1); },
         0, 1, 3},
        // A copy of layer 2 behind it: the window stays on layer 2.
        {"Duplicate 2", command(13, 1, 4), 0, 1, 4},
        {"the last tile", tile(3), 0, 3, 4},
        // The removal of the current last layer: the window goes to the layer now last.
        {"Remove 4", command(10, 3, 3), 0, 2, 3},
        // Channel 2 plays a program of two layers: its last.
        {"another channel", channel(1), 1, 1, 2},
        {"channel 1 again", channel(0), 0, 1, 3},
        {"the third tile", tile(2), 0, 2, 3},
        {"a program of one layer from the main list", [&] { ASSERT_TRUE(testsupport::clickRowOf(*bank.PRGGrid, kOne)); }, 0,
         0, 1},
        {"a program change on the instrument to three layers", instrumentPlays(kThree), 0, 0, 3},
        {"the third tile once more", tile(2), 0, 2, 3},
        {"a program change on the instrument to two layers", instrumentPlays(kTwo), 0, 1, 2},
    };
    for (const Road& r : roads) {
        r.take();
        ASSERT_FALSE(HasFatalFailure()) << r.what;
        names(r.channel, r.layer, r.layers, r.what);
        ASSERT_FALSE(HasFatalFailure()) << r.what;
    }
    testsupport::setQuestionAnswerer({});
}
