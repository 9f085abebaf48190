// What the program-common window's buttons and menus open, driven by real clicks on the window
// with the simulated instrument on the far end: the layer commands with their waits (the
// instrument carries them out and the strip follows), the add menu, the key-zone window (which
// closes with the window), the write dialog, the initial program, the openers of windows built
// elsewhere; the layer strip at the window's smallest size; activation and the organ program.
#include "editors/layer/LayerCommandBench.h"

#include "app/ProgramCommonWiring.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlDomains.h"
#include "controls/LscrollClass.h"
#include "controls/PopupMenu.h"
#include "controls/ValuePopups.h"
#include "editors/layer/KeyZones.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/Program_Menu_Module.h"
#include "controls/MoonPanelClass.h"
#include "editors/info/ModEditCont.h"
#include "editors/program/pads/PadsCon.h"
#include "controls/QvrGridControl.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/info/VinfoP.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/write/WritePRG.h"
#include "midi/ReceiveHooks.h"
#include "model/VPTClass.h"
#include "model/ProgramViews.h"
#include "../controls/ControlEvents.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace layercmdtest;
namespace D = Declaration_Module;

namespace {

constexpr int kCh = 2;

class CommonOpeners : public LayerCommandBench {
protected:
    void SetUp() override
    {
        LayerCommandBench::SetUp();
        using namespace New_ProgramModule;
        resetAll();
        D::Zuv_MODE.fill(false);
        Initialize_QVRCOM();
        Initialize_QVRLAY();
        Initialize_QVRZuv();
        installDomains();
        ProgramViews::install(nullptr);
        installProgramViews();
        Paste_Module_Layer::install();
        ProgramCommonWiring::install();
        D::CUR_CHANNEL = kCh;
        Win_Manage_Module::Mtn_Mode = 0;
        hold(kCh, 3);
        window().show();
        program(kCh).Display_Common(kCh);
        QApplication::processEvents();
        sim->transport().clearSent();
    }
    void TearDown() override
    {
        PopupMenu::setPopper(nullptr);
        Layer_Menu_Module::setChooser({});
        Layer_Menu_Module::commands() = {};
        Program_Menu_Module::otherCommand() = nullptr;
        for (const char* name : {"controls", "layer-mixer", "program-arp", "layer-monitor", "program-mods",
                                 "program-params", "program-cc-seq"})
            TMAIN_Module::setOpener(name, {});
        controls::setCur_Form(nullptr);
        LayerCommandBench::TearDown();
        controls::clearDomains();
        ProgramViews::install(nullptr);
        New_ProgramModule::resetAll();
        D::Zuv_MODE.fill(false);
    }
    PrgCOMM& window() { return PrgCOMM::instance(); }
    void clickButton(Int index) { ctl::click(*window().ButC(index), 10, 10); }
    // The menu a click pops up answers `tag`.
    static void answerMenus(Int tag)
    {
        PopupMenu::setPopper([tag](const MenuTree::Node&, int64_t, int64_t) { return tag; });
    }
    int visibleTiles() const
    {
        int n = 0;
        for (Int i = 0; i < PrgCOMM::kTiles; ++i)
            n += PrgCOMM::instance().tile(i).isVisibleTo(&PrgCOMM::instance());
        return n;
    }
};

std::vector<std::array<int, 3>> command(int ch, int action, int x)
{
    const int s = 0xB0 + ch, v = x + 8192;
    return {{s, 115, 1}, {s, 111, 0}, {s, 112, action}, {s, 113, v / 128}, {s, 114, v % 128},
            {s, 116, 64}, {s, 117, 0}, {s, 118, 64}, {s, 119, 0}};
}

} // namespace

TEST_F(CommonOpeners, RemoveAndDuplicateRunTheLayerCommandsWithTheirWaits)
{
    ASSERT_EQ(window().L_Count(), 2);
    answerMenus(101); // "Remove 2 L2"
    clickButton(10);
    EXPECT_EQ(controlChanges(), command(kCh, 4, 1));
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0], (std::pair<std::string, int>{"Deleting Layer 2 ...", 1000}));
    EXPECT_EQ(simLayerCount(kCh), 2);
    expectAgree(kCh);
    EXPECT_EQ(window().L_Count(), 1);
    EXPECT_EQ(window().tile(1).CapName, "L3");

    sim->transport().clearSent();
    waits.clear();
    answerMenus(100); // "Duplicate 1 L1"
    clickButton(13);
    EXPECT_EQ(controlChanges(), command(kCh, 3, 0));
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0], (std::pair<std::string, int>{"Duplicating Layer 1 ...", 500}));
    EXPECT_EQ(simLayerCount(kCh), 3);
    expectAgree(kCh);
    EXPECT_EQ(window().L_Count(), 2);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(CommonOpeners, AddOffersTheLayerKindsAndAnFmLayerIsAddedByTheInstrument)
{
    std::vector<std::string> offered;
    Layer_Menu_Module::setChooser([&](const Layer_Menu_Module::Menu& m, Int, Int) -> std::optional<Int> {
        for (const auto& e : m)
            offered.push_back(e.text);
        return 2;
    });
    clickButton(6);
    EXPECT_EQ(offered, (std::vector<std::string>{"Standard Layer", "FM Layer"}));
    EXPECT_EQ(controlChanges(), command(kCh, 2, 2043));
    EXPECT_EQ(simLayerCount(kCh), 4);
    EXPECT_EQ(window().L_Count(), 3);
    // A dismissed add menu sends nothing but the refresh of the strip.
    sim->transport().clearSent();
    Layer_Menu_Module::setChooser([](const Layer_Menu_Module::Menu&, Int, Int) { return std::nullopt; });
    clickButton(6);
    EXPECT_TRUE(controlChanges().empty());
    EXPECT_EQ(simLayerCount(kCh), 4);
}

// A program never read whole from the instrument gets no layer: the add sends the common part
// whole, which would replace what the channel plays with what the editor invented.
TEST_F(CommonOpeners, AddOnAProgramNeverReadSendsNothingAndSaysWhy)
{
    program(kCh).Origin.forget();
    const ByteBuffer played = sim->editPrograms[kCh];
    testsupport::shownMessages().clear();
    Layer_Menu_Module::setChooser([](const Layer_Menu_Module::Menu&, Int, Int) { return std::optional<Int>(1); });
    clickButton(6);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sim->editPrograms[kCh], played);
    EXPECT_EQ(program(kCh).ProgramLayerNo, 3);
    EXPECT_EQ(window().L_Count(), 2);
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Channel 3's program was never read whole from the instrument: no layer was "
                                       "added, so as not to replace what the channel plays."});
}

TEST_F(CommonOpeners, KeyZonesShowsTheLayersAndClosesWithTheWindow)
{
    clickButton(7);
    ASSERT_TRUE(KeyZones::isOpen());
    EXPECT_EQ(KeyZones::instance().Typex, "L");
    EXPECT_EQ(KeyZones::instance().CCount, 3);
    EXPECT_EQ(D::KeyZones_Win, 1);
    ctl::key(window(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(PrgCOMM::isOpen());
    EXPECT_FALSE(KeyZones::isOpen());
    EXPECT_EQ(D::KeyZones_Win, 0);
}

TEST_F(CommonOpeners, WriteOpensTheWriteDialogForTheChannelsProgram)
{
    D::CUR_Prg[kCh] = 4100;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(WritePRG::exists());
        WritePRG& d = WritePRG::instance();
        seen = d.isVisible();
        ctl::click(*d.CancelB, 5, 5);
    });
    clickButton(5);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(WritePRG::exists() && WritePRG::instance().isVisible());
}

TEST_F(CommonOpeners, InitialProgramPutsProgramNineHundredNinetyNineOnTheChannel)
{
    D::CUR_Prg[kCh] = 4100;
    answerMenus(3);
    clickButton(0);
    ASSERT_FALSE(sim->programChanges.empty());
    EXPECT_EQ(sim->programChanges.back(), (std::pair<int, int>{kCh, 999}));
    EXPECT_EQ(D::CUR_Prg[kCh], 999);
}

TEST_F(CommonOpeners, ButtonsOfWindowsBuiltElsewhereRunTheirOpeners)
{
    std::vector<std::string> opened;
    const std::vector<std::pair<const char*, Button_Class*>> cases = {
        {"controls", window().ButC(4)},           {"program-arp", window().ButC(9)},
        {"layer-monitor", window().ButC(11)},     {"program-mods", &window().ButMod()},
        {"program-params", &window().ButVPT()},   {"program-cc-seq", &window().ButCCseq()},
        {"layer-mixer", window().ButC(8)},
    };
    for (const auto& [name, button] : cases)
        TMAIN_Module::setOpener(name, [&opened, n = std::string(name)](Int ch, Int) {
            opened.push_back(n + " " + std::to_string(ch));
        });
    std::vector<std::string> expected;
    for (const auto& [name, button] : cases) {
        ctl::click(*button, 10, 10);
        expected.push_back(std::string(name) + " " + std::to_string(kCh));
    }
    EXPECT_EQ(opened, expected);
}

TEST_F(CommonOpeners, AtTheSmallestSizeTheStripScrollsToAllThirtyTwoLayers)
{
    hold(kCh, 32);
    program(kCh).Display_Common(kCh);
    window().resize(window().minimumSize());
    QApplication::processEvents();
    ASSERT_EQ(window().size(), QSize(935, 250));
    layerhost::LayerSumCon& strip = window().LSUM();
    EXPECT_EQ(strip.geometry().top(), 158);
    EXPECT_EQ(strip.geometry().bottom(), window().height() - 1);
    LscrollClass& scroller = *strip.ScrollMe();
    ASSERT_TRUE(scroller.isVisibleTo(&window()));
    EXPECT_EQ(scroller.geometry().right(), strip.width() - 1);
    EXPECT_EQ(visibleTiles(), 32);
    // The wheel over the tiles is passed on: the strip stays where it is.
    ButtonLayerClass& last = window().tile(31);
    for (bool down : {true, false})
        for (QWidget* w : {static_cast<QWidget*>(&window().tile(1)), static_cast<QWidget*>(&strip)}) {
            ctl::wheel(*w, 200, 10, down);
            EXPECT_EQ(window().tile(0).y(), 0);
            EXPECT_EQ(window().tile(1).y(), 40);
            EXPECT_EQ(scroller.Value, 0);
        }
    // The wheel over the scroller scrolls, one tile per notch, until the last layer shows whole.
    const QRect inside(QPoint(0, 0), strip.size());
    for (int i = 0; i < 40 && !inside.contains(last.geometry()); ++i)
        ctl::wheel(scroller, 8, 40, true);
    ASSERT_TRUE(inside.contains(last.geometry())) << last.geometry().top();
    std::vector<std::pair<Int, Int>> edited;
    PrgCOMM::editLayer() = [&](Int ch, Int layer) { edited.push_back({ch, layer}); };
    ctl::click(last, 200, 10);
    PrgCOMM::editLayer() = nullptr;
    EXPECT_EQ(edited, (std::vector<std::pair<Int, Int>>{{kCh, 31}}));
    // Turned back towards the first layer.
    for (int i = 0; i < 40; ++i)
        ctl::wheel(scroller, 8, 40, false);
    EXPECT_EQ(window().tile(0).y(), 0);
    EXPECT_EQ(scroller.Value, 0);
}

TEST_F(CommonOpeners, ActivationMakesTheWindowTheFormValuePopupsReturnTo)
{
    controls::setCur_Form(nullptr);
    window().hide();
    window().show();
    window().activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(controls::Cur_Form(), &window());
}

TEST_F(CommonOpeners, AnOrganProgramHidesTheWindowAndKeepsWhatBelongsToIt)
{
    clickButton(7);
    ASSERT_TRUE(KeyZones::isOpen());
    ctl::click(*window().ButC(2), 10, 10); // the FX page
    window().hide();
    testsupport::settle(); // the earlier activation's request is out
    sim->transport().clearSent();
    D::Zuv_MODE[kCh] = true;
    window().show();
    testsupport::settle();
    ASSERT_TRUE(PrgCOMM::exists());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(KeyZones::isOpen());
    EXPECT_TRUE(sent().empty());
    D::Zuv_MODE[kCh] = false;
    window().show();
    EXPECT_EQ(window().ArrType(), 2);
}

TEST_F(CommonOpeners, ATilesContextualClickOpensThatLayersMenuAndRunsItsCommand)
{
    std::vector<std::string> offered;
    QPoint at;
    Layer_Menu_Module::setChooser([&](const Layer_Menu_Module::Menu& m, Int x, Int y) -> std::optional<Int> {
        for (const auto& e : m)
            offered.push_back(e.text);
        at = QPoint(int(x), int(y));
        return 9; // "Duplicate Layer 3"
    });
    std::vector<std::pair<Int, Int>> edited;
    PrgCOMM::editLayer() = [&](Int ch, Int layer) { edited.push_back({ch, layer}); };
    ButtonLayerClass& third = window().tile(2);
    ctl::click(third, 300, 12, Qt::RightButton);
    PrgCOMM::editLayer() = nullptr;
    EXPECT_TRUE(edited.empty()); // the menu, never the layer editor
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Duplicate Layer 3"), offered.end());
    EXPECT_EQ(at, third.mapToGlobal(QPoint(300, 12)));
    EXPECT_EQ(controlChanges(), command(kCh, 3, 2));
    EXPECT_EQ(simLayerCount(kCh), 4);
    EXPECT_EQ(window().L_Count(), 3);
}

// The modulation panel's window installed for one test: the hooks it sets are put back after.
struct ModulationPanelInstalled {
    std::remove_reference_t<decltype(ProgramPageHooks::hooks())>& hooks = ProgramPageHooks::hooks();
    const decltype(hooks.VP_Zuv_Map) savedMap = hooks.VP_Zuv_Map;
    const decltype(hooks.Send_NRPN_VPT) savedSend = hooks.Send_NRPN_VPT;
    const std::decay_t<decltype(VPTClass::tableControlSink())> savedSink = VPTClass::tableControlSink();
    const decltype(ReceiveHooks::infoPageBlockStored) savedStored = ReceiveHooks::infoPageBlockStored;
    ModulationPanelInstalled() { VinfoP::install(); }
    ~ModulationPanelInstalled()
    {
        for (const char* name : {"info", "program-params-afresh"})
            TMAIN_Module::setOpener(name, {});
        hooks.VP_Zuv_Map = savedMap;
        hooks.Send_NRPN_VPT = savedSend;
        VPTClass::tableControlSink() = savedSink;
        ReceiveHooks::infoPageBlockStored = savedStored;
    }
};

// "Mods" covers the window with the modulation panel: the header and the strip go, the pages move
// out of sight; "Close" brings them back with the page arranged last, here the program FX page.
TEST_F(CommonOpeners, TheModulationPanelPutsTheHeaderStripAndPagesAsideUntilItCloses)
{
    const ModulationPanelInstalled installed;
    PrgCOMM& w = window();
    clickButton(2);
    ASSERT_TRUE(w.CMN_FX().isVisibleTo(&w));
    ctl::click(w.ButMod(), 10, 10);
    auto* panel = w.findChild<ModEditCont*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisibleTo(&w));
    EXPECT_FALSE(w.MoonC().isVisibleTo(&w));
    EXPECT_FALSE(w.LSUM().isVisibleTo(&w));
    EXPECT_EQ(w.MoonC().x(), -3000);
    EXPECT_EQ(w.CMN_FX().x(), -2000);
    EXPECT_EQ(w.CMN_Com().x(), -2000);

    ctl::click(*panel->closeButton(), 10, 10);
    EXPECT_FALSE(panel->isVisibleTo(&w));
    EXPECT_TRUE(w.MoonC().isVisibleTo(&w));
    EXPECT_TRUE(w.LSUM().isVisibleTo(&w));
    EXPECT_EQ(w.MoonC().x(), 12);
    EXPECT_EQ(w.CMN_FX().geometry().topLeft(), QPoint(12, 60));
    EXPECT_TRUE(w.CMN_FX().isVisibleTo(&w));
    EXPECT_FALSE(w.CMN_Com().isVisibleTo(&w));
    EXPECT_EQ(w.ArrType(), 2);

}

// The pads page opened while the modulation panel covers the window moves the panel out of sight
// with the strip and the pages, and puts it back where it stood when the page closes.
TEST_F(CommonOpeners, ThePadsPageMovesTheOpenModulationPanelAsideAndBack)
{
    const ModulationPanelInstalled installed;
    PrgCOMM& w = window();
    ctl::click(w.ButMod(), 10, 10);
    auto* panel = w.findChild<ModEditCont*>();
    ASSERT_NE(panel, nullptr);
    const int left = panel->x();
    ASSERT_NE(left, -4300);

    w.ShowPads();
    ASSERT_TRUE(w.padsOn());
    EXPECT_EQ(panel->x(), -4300);
    EXPECT_EQ(w.LSUM().x(), -4000);
    w.ShowPads();
    EXPECT_FALSE(w.padsOn());
    EXPECT_EQ(panel->x(), left);
    EXPECT_TRUE(panel->isVisibleTo(&w));

    ctl::click(*panel->closeButton(), 10, 10);
}

// A resize while the modulation panel covers the window lays the panel out again over the whole
// window, its frame centred; closing it then brings the header back to its own place.
TEST_F(CommonOpeners, TheModulationPanelFollowsTheWindowsSizeAndClosesOntoTheHeader)
{
    const ModulationPanelInstalled installed;
    PrgCOMM& w = window();
    ctl::click(w.ButMod(), 10, 10);
    auto* panel = w.findChild<ModEditCont*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->size(), w.size());
    for (const QSize size : {QSize(1200, 700), QSize(935, 250), QSize(1001, 640)}) {
        w.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(panel->geometry(), QRect(QPoint(0, 0), size)) << size.width();
        EXPECT_EQ(panel->frame()->x(), (size.width() - panel->frame()->width()) / 2) << size.width();
        EXPECT_TRUE(panel->isVisibleTo(&w));
        EXPECT_FALSE(w.MoonC().isVisibleTo(&w));
    }
    ctl::click(*panel->closeButton(), 10, 10);
    EXPECT_FALSE(panel->isVisibleTo(&w));
    EXPECT_TRUE(w.MoonC().isVisibleTo(&w));
    EXPECT_EQ(w.MoonC().x(), 12);
}

// With the pads page on, "Mods" covers the window all the same, and a resize lays the panel out
// again over the whole window.
TEST_F(CommonOpeners, AResizeWithThePadsPageOnLaysTheModulationPanelOverTheWindow)
{
    const ModulationPanelInstalled installed;
    PrgCOMM& w = window();
    clickButton(12);
    ASSERT_TRUE(w.padsOn());
    ctl::click(w.ButMod(), 10, 10);
    auto* panel = w.findChild<ModEditCont*>();
    ASSERT_NE(panel, nullptr);
    w.resize(1100, 700);
    QApplication::processEvents();
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 1100, 700));
    EXPECT_EQ(w.PAD().geometry(), QRect(0, 60, 1100, 640));
    ctl::click(*panel->closeButton(), 10, 10);
}

// An activation while the panel is up asks its assignment grid for its rows again.
TEST_F(CommonOpeners, AnActivationRedrawsTheModulationPanelsAssignments)
{
    const ModulationPanelInstalled installed;
    PrgCOMM& w = window();
    ctl::click(w.ButMod(), 10, 10);
    auto* panel = w.findChild<ModEditCont*>();
    ASSERT_NE(panel, nullptr);
    ctl::click(*panel->slotGrid(), 40, 5); // the first slot: the layers' assignments show
    ASSERT_TRUE(panel->parameterGrid()->isVisibleTo(&w));
    testsupport::settle();
    int asked = 0;
    auto caption = panel->parameterGrid()->GetCaption;
    panel->parameterGrid()->GetCaption = [&asked, caption](Int row, Int column) {
        ++asked;
        return caption(row, column);
    };
    // Another window in front, then this one again.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return other.isActiveWindow(); }));
    testsupport::settle();
    asked = 0;
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    testsupport::settle();
    EXPECT_GT(asked, 0);
    panel->parameterGrid()->GetCaption = caption;
}

// Closing the window closes the windows that belong to it, in their order.
TEST_F(CommonOpeners, ClosingTheWindowClosesItsDependentsInTheirOrder)
{
    std::vector<int> closed;
    using Dep = PrgCOMM::Dependent;
    const Dep order[] = {Dep::Arpeggiator, Dep::LayerMixMaker, Dep::KeyZones, Dep::NoteMonitor, Dep::LayerMixer};
    for (Dep d : order)
        PrgCOMM::closesWithMe(d, [&closed, d] { closed.push_back(int(d)); });
    window().close();
    QApplication::processEvents();
    EXPECT_EQ(closed, (std::vector<int>{int(Dep::NoteMonitor), int(Dep::KeyZones), int(Dep::LayerMixer),
                                        int(Dep::LayerMixMaker), int(Dep::Arpeggiator)}));
    PrgCOMM::closesWithMe(Dep::KeyZones, [] { KeyZones::ifOpen([](KeyZones& k) { k.close(); }); });
    for (Dep d : {Dep::NoteMonitor, Dep::LayerMixer, Dep::LayerMixMaker, Dep::Arpeggiator})
        PrgCOMM::closesWithMe(d, {});
}
