// The organ window's layout and descriptors as the start-up builds them, the organ and standard
// layouts of the shared controls, and the window's arrangement, routing, activation and
// deferred sends, on the program pages with the simulated instrument.
#include "ProgramPagesBench.h"

#include "app/ValueTextWiring.h"
#include "controls/EnvASRClass.h"
#include "controls/Graphics_Module.h"
#include "controls/LscrollClass.h"
#include "controls/MoonPanelClass.h"
#include "platform/Timer.h"
#include "editors/organ/OrganPanels.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/Program_Menu_Module.h"
#include "controls/PopupMenu.h"
#include "editors/organ/Zv_BoundsModule.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/layer/FunWinCon.h"
#include "editors/layer/RenWin.h"
#include "controls/ControlEvents.h"
#include "support/ChildrenOfType.h"
#include "support/WidgetEvents.h"
#include "controls/LCDClass.h"
#include "controls/Button_Class.h"
#include "controls/CaptionBadge.h"
#include <QLineEdit>
#include "editors/layer/pages/LayerPages.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/MacModule.h"
#include "support/HostDriver.h"
#include "support/LoopTurns.h"
#include "support/TestEnvironment.h"
#include "platform/Exceptions.h"
#include "tables/LayerBoundsModule.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <functional>
#include <QPointer>
#include <QKeyEvent>

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;
namespace B = Zv_BoundsModule;

namespace {

class OrganWindow : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        ValueTextWiring::install();
        LayerBoundsModule::MakeLayerBounds();
        B::MakeZvbounds();
        D::CUR_CHANNEL = 1;
        D::Zuv_MODE[1] = true;
        program(1).Zuvon = true;
        program(1).DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
        Initialize_QVRLAY_Zuv();
        H::hooks().organWindowGlobals = [] {
            ZuvWin* w = ZuvWin::existing();
            return w ? w->globalsPanel() : nullptr;
        };
    }
    void TearDown() override
    {
        if (ZuvWin* w = ZuvWin::existing())
            delete w;
        controls::setLabelProvider(nullptr);
        Bench::TearDown();
    }
    int organMessages() const
    {
        int n = 0;
        for (const auto& m : sim.parameterMessages)
            n += m.msgClass == 3;
        return n;
    }
};

// The channel 1 cache entry (current layer 0) a control of the organ window shows, or nullptr
// for a control without a range or a place in the organ, common or layer cache.
Int* cachedValue(const QvrVirPRGCont& c)
{
    if (c.xIndex < 0 || c.Max <= c.Min)
        return nullptr;
    const auto i = std::size_t(c.xIndex);
    if (c.DomainType == descriptors::kDomainOrgan && i < PRG_Zuv[1].size())
        return &PRG_Zuv[1][i];
    if (c.DomainType == descriptors::kDomainCommon && i < PRG_COM[1].size())
        return &PRG_COM[1][i];
    if (c.DomainType == descriptors::kDomainLayer && i < PRG_LAY[1][0].size())
        return &PRG_LAY[1][0][i];
    return nullptr;
}

} // namespace

TEST_F(OrganWindow, PanelRectanglesAndRowTops)
{
    const Int rows[9] = {62, 276, 387, 671, 1025, 1161, 1435, 1569, 1703};
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(B::ZvC_Y[std::size_t(r)], rows[r]) << r;
    struct R {
        int i;
        Int l, t, w, h;
    };
    const R rects[] = {{0, 4, 62, 500, 210},    {1, 508, 62, 500, 210},  {2, 4, 276, 1004, 107},
                       {3, 4, 387, 260, 280},   {4, 264, 387, 740, 280}, {5, 4, 1435, 1004, 130},
                       {6, 4, 1569, 500, 130},  {7, 508, 1569, 500, 130}, {8, 4, 1703, 1004, 196},
                       {9, 4, 1161, 1004, 270}, {10, 4, 671, 1004, 350}, {11, 4, 1025, 1004, 132}};
    for (const R& r : rects) {
        const auto i = std::size_t(r.i);
        EXPECT_EQ((std::array<Int, 4>{B::ZvC_L[i], B::ZvC_T[i], B::ZvC_W[i], B::ZvC_H[i]}),
                  (std::array<Int, 4>{r.l, r.t, r.w, r.h}))
            << r.i;
    }
    for (std::size_t i = 12; i < B::ZvC_L.size(); ++i)
        EXPECT_EQ(B::ZvC_L[i] + B::ZvC_T[i] + B::ZvC_W[i] + B::ZvC_H[i] + (i >= 9 ? B::ZvC_Y[i] : 0), 0);
    const auto before = B::ZvC_T;
    B::MakeZvbounds();
    EXPECT_EQ(B::ZvC_T, before);
}

TEST_F(OrganWindow, StartUpDescriptorsOfTheOrganControls)
{
    EXPECT_EQ(organControl(72).Max, 8);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(PRG_Zuv_MAX_8[std::size_t(ch)], 8);
    for (Int n = 14; n <= 22; ++n) {
        EXPECT_TRUE(organControl(n).BlockDragSend) << n;
        EXPECT_EQ(organControl(n).Left, 170 + 54 * (n - 14));
    }
    EXPECT_FALSE(organControl(72).BlockDragSend);
    EXPECT_FALSE(organControl(7).Visible);
    EXPECT_EQ(organControl(7).Left, -413);
    EXPECT_EQ(organControl(9).caption, "Key Click   On/Off");
    EXPECT_EQ((std::pair{organControl(40).Min, organControl(40).Max}), (std::pair<Int, Int>{1, 120}));
    EXPECT_EQ(organControl(65).Left, 535);
    EXPECT_EQ(organControl(65).Group, 255);
    EXPECT_EQ(organControl(67).Left, 1100);
    EXPECT_EQ(organControl(82).Param, 21);
    EXPECT_EQ(organControl(28).BackStyle, 2);
    EXPECT_EQ(organControl(28).ImageQ.size(), QSize(60, 80));
}

namespace {

// Logs the set-up calls of every control of one set, with the set's name, in the order they come.
struct MiscLog {
    std::vector<std::string>* log = nullptr;
    char set = '?';
    std::set<int> missing;
    struct Control {
        std::vector<std::string>* log = nullptr;
        std::string name;
        bool BlockDragSend = false;
        int KnobType = 0;
        void InitBounds(int, int, int, int, bool, int) { log->push_back("B" + name); }
        void InitParams(int, const std::string&, int, int, int, int, int, int, int, int) { log->push_back("P" + name); }
        void InitApear(int, int, int, bool, bool, int) { log->push_back("L" + name); }
    };
    std::map<int, Control> controls;
    Control* operator()(int i)
    {
        if (missing.count(i))
            return nullptr;
        Control& c = controls[i];
        c.log = log;
        c.name = std::string(1, set) + std::to_string(i);
        return &c;
    }
};

} // namespace

// The miscellaneous panel's rows come in the panel's own order, the two pedal rows of the layer
// page after them in three passes; a missing control ends the run where it is met.
TEST(OrganMiscDescriptors, RowsComeInThePanelsOrderThenThePedalRowsInPasses)
{
    std::vector<std::string> log;
    MiscLog organ{&log, 'z'}, layer{&log, 'l'};
    B::describeMisc(organ, layer);
    const std::vector<std::string> expected = {
        "Bz68", "Bz69", "Bz70", "Bz87", "Pz69", "Pz70", "Bz12", "Bz67", "Bz5",  "Bz24", "Pz5",  "Pz12",
        "Pz24", "Pz67", "Pz68", "Pz87", "Lz5",  "Lz12", "Lz24", "Lz67", "Lz68", "Lz69", "Lz70", "Lz87",
        "Bl22", "Bl23", "Pl22", "Pl23", "Ll22", "Ll23"};
    EXPECT_EQ(log, expected);

    // "Leakage" missing: the speed control, the vibrato/chorus pair and the pedal choice have their
    // rectangles, the pair its parameters too; no look is drawn and the layer rows are not reached.
    std::vector<std::string> gapLog;
    MiscLog gapOrgan{&gapLog, 'z'}, gapLayer{&gapLog, 'l'};
    gapOrgan.missing.insert(12);
    EXPECT_THROW(B::describeMisc(gapOrgan, gapLayer), platform::NilObjectException);
    EXPECT_EQ(gapLog, (std::vector<std::string>{"Bz68", "Bz69", "Bz70", "Bz87", "Pz69", "Pz70"}));
    EXPECT_TRUE(gapLayer.controls.empty());
}

// The EQ knobs get every rectangle (the bands' order), then every set of parameters, then every
// look; the drawbar panel's drawbars and knobs come whole, one by one with a turn after each, the
// knobs with their deferred send, then its two settings in three passes.
TEST(OrganEqAndDrawbarDescriptors, EqInPassesDrawbarsAndKnobsWholeWithATurnEach)
{
    std::vector<std::string> log;
    MiscLog organ{&log, 'z'};
    B::describeEq(organ);
    std::vector<std::string> expected;
    for (int i : {28, 29, 64, 30, 31, 32, 33, 34, 35, 36, 37, 65})
        expected.push_back("Bz" + std::to_string(i));
    for (const char* pass : {"P", "L"})
        for (int i : {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65})
            expected.push_back(std::string(pass) + "z" + std::to_string(i));
    EXPECT_EQ(log, expected);

    log.clear();
    MiscLog bars{&log, 'z'};
    B::describeDrawBars(bars, [&] { log.push_back("turn"); });
    expected.clear();
    for (int first : {72, 14})
        for (int i = first; i < first + 9; ++i)
            for (const char* step : {"B", "P", "L", "turn"})
                expected.push_back(std::strcmp(step, "turn") == 0 ? std::string("turn") : step + std::string("z") + std::to_string(i));
    for (const char* step : {"Bz7", "Bz8", "Pz7", "Pz8", "Lz7", "Lz8"})
        expected.push_back(step);
    EXPECT_EQ(log, expected);
    for (int i = 14; i <= 22; ++i)
        EXPECT_TRUE(bars.controls[i].BlockDragSend) << i;
    EXPECT_FALSE(bars.controls[72].BlockDragSend);

    // The third knob missing: the two before it are whole, their sends deferred.
    std::vector<std::string> gapLog;
    MiscLog gap{&gapLog, 'z'};
    gap.missing.insert(16);
    EXPECT_THROW(B::describeDrawBars(gap, [] {}), platform::NilObjectException);
    EXPECT_TRUE(gap.controls[14].BlockDragSend);
    EXPECT_TRUE(gap.controls[15].BlockDragSend);
    EXPECT_EQ(gap.controls.count(7), 0u);
}

// The shared controls' organ layout on the tone-wheel and output panels: single rows whole, the
// others in three passes across their sets, in the panels' order; the output knobs' faces last.
TEST(OrganToneWheelAndOutputDescriptors, RowsComeWholeOrInPassesInThePanelsOrder)
{
    std::vector<std::string> log;
    MiscLog organ{&log, 'z'}, common{&log, 'c'}, layer{&log, 'l'};
    B::describeToneWheel(organ, common, layer);
    const std::vector<std::string> tone = {
        "Bz3",  "Pz3",  "Lz3",  "Bc100", "Pc100", "Lc100", "Bl0",  "Bz85", "Bl2",  "Bz13", "Bz23", "Bz25",
        "Pl0",  "Pz85", "Pl2",  "Pz13",  "Pz23",  "Pz25",  "Ll0",  "Lz85", "Ll2",  "Lz13", "Lz23", "Lz25",
        "Bc37", "Bc53", "Pc37", "Pc53",  "Lc37",  "Lc53"};
    EXPECT_EQ(log, tone);
    log.clear();
    B::describeOutput(common, layer);
    const std::vector<std::string> output = {"Bl76", "Pl76", "Ll76", "Bc55", "Bc57", "Bc58",
                                             "Pc55", "Pc57", "Pc58", "Lc55", "Lc57", "Lc58"};
    EXPECT_EQ(log, output);
    EXPECT_EQ(common.controls[55].KnobType, 1);
    EXPECT_EQ(common.controls[58].KnobType, 2);

    // The key map's layer control missing: only the two single rows are set.
    std::vector<std::string> gapLog;
    MiscLog gapOrgan{&gapLog, 'z'}, gapCommon{&gapLog, 'c'}, gapLayer{&gapLog, 'l'};
    gapLayer.missing.insert(0);
    EXPECT_THROW(B::describeToneWheel(gapOrgan, gapCommon, gapLayer), platform::NilObjectException);
    EXPECT_EQ(gapLog, (std::vector<std::string>{"Bz3", "Pz3", "Lz3", "Bc100", "Pc100", "Lc100"}));
}

// The percussion and key-click panel's 29 controls get every rectangle, then every set of
// parameters, then every look, each pass in the rows' order; a missing control ends its pass.
TEST(OrganPercussionDescriptors, RowsGetRectanglesThenParametersThenLooks)
{
    std::vector<int> order = {9};
    for (int i = 40; i <= 63; ++i)
        order.push_back(i);
    for (int i : {66, 81, 82, 83})
        order.push_back(i);
    std::vector<std::string> log;
    MiscLog organ{&log, 'z'};
    B::describePerc(organ);
    std::vector<std::string> expected;
    for (const char* pass : {"B", "P", "L"})
        for (int i : order)
            expected.push_back(std::string(pass) + "z" + std::to_string(i));
    EXPECT_EQ(log, expected);

    // "Pitch" (40) missing: only the key-click switch has its rectangle; nothing more is set.
    std::vector<std::string> gapLog;
    MiscLog gapOrgan{&gapLog, 'z'};
    gapOrgan.missing.insert(40);
    EXPECT_THROW(B::describePerc(gapOrgan), platform::NilObjectException);
    EXPECT_EQ(gapLog, (std::vector<std::string>{"Bz9"}));
}

// The organ layout of the DSP page's 19 layer controls: every rectangle, then every set of
// parameters, then every look, each pass in index order; a missing control ends its pass.
TEST(OrganDspDescriptors, RowsGetRectanglesThenParametersThenLooks)
{
    std::vector<std::string> log;
    MiscLog layer{&log, 'l'};
    B::describeDsp(layer);
    std::vector<std::string> expected;
    for (const char* pass : {"B", "P", "L"})
        for (int i = 210; i <= 228; ++i)
            expected.push_back(std::string(pass) + "l" + std::to_string(i));
    EXPECT_EQ(log, expected);

    // "Min Depth" (215) missing: the five rows before it have their rectangles; nothing more is set.
    std::vector<std::string> gapLog;
    MiscLog gapLayer{&gapLog, 'l'};
    gapLayer.missing.insert(215);
    EXPECT_THROW(B::describeDsp(gapLayer), platform::NilObjectException);
    EXPECT_EQ(gapLog, (std::vector<std::string>{"Bl210", "Bl211", "Bl212", "Bl213", "Bl214"}));
}

TEST_F(OrganWindow, OrganAndStandardLayoutsOfTheSharedControls)
{
    EXPECT_EQ(commonControl(37).caption, "Bend Range Up");
    EXPECT_EQ(commonControl(37).Group, 111);
    EXPECT_EQ(commonControl(58).KnobType, 2);
    EXPECT_EQ(layerControl(2).Min, -168);
    EXPECT_EQ(layerControl(228).caption, "Hz");
    EXPECT_EQ((std::pair{layerControl(210).Min, layerControl(218).Min}), (std::pair<Int, Int>{-100, -128}));
    for (Int n = 210; n <= 228; ++n)
        EXPECT_EQ(layerControl(n).Group, 252) << n;
    // A second organ program lays nothing out again.
    layerControl(228).caption = "kept";
    Initialize_QVRLAY_Zuv();
    EXPECT_EQ(layerControl(228).caption, "kept");
    Initialize_QVRLAY_STD();
    EXPECT_EQ(layerControl(228).caption, "Output");
    EXPECT_EQ(layerControl(210).Group, 365);
    EXPECT_EQ(layerControl(22).caption, "Sustain Pedal");
    // The organ controls keep their own rows.
    EXPECT_EQ(organControl(85).caption, "Lower XPose");
    Initialize_QVRLAY_Zuv();
    EXPECT_EQ(layerControl(228).caption, "Hz");
}

TEST_F(OrganWindow, ArrangementPutsTheChosenRowAtTheTop)
{
    ZuvWin& w = ZuvWin::instance();
    // The layer editor's pages stand across as its page rectangles put them, in this window too.
    struct Page {
        QWidget* page;
        std::size_t rect;
    };
    for (const Page& p : {Page{w.LRC_ASRP, 8}, Page{w.LRC_LFO1, 9}, Page{w.LRC_LFO2, 10}, Page{w.LRC_Fun, 15}})
        EXPECT_EQ(p.page->x(), LayerBoundsModule::LC_L[p.rect]) << p.rect;
    EXPECT_EQ(w.ZvC_ToneWh->y(), 62);
    EXPECT_EQ(w.ZvC_Percus->y(), 671);
    w.ArrControls(8);
    EXPECT_EQ(w.LRC_Fun->y(), 62);
    for (int row = 0; row < 8; ++row)
        for (QWidget* p : w.rowWidgets(row))
            EXPECT_EQ(p->y(), ZuvWin::kOut) << row;
    w.ArrControls(3);
    EXPECT_EQ(w.ZvC_Percus->y(), 62);
    EXPECT_EQ(w.ZvC_Misc->y(), 62 + 1025 - 671);
    EXPECT_EQ(w.CMN_FX->y(), ZuvWin::kOut);
    // "Pitch Amp" brings row 5, "Functions" row 8; the scroll bar follows.
    w.show();
    w.resize(ZuvWin::kWidth, 600);
    QApplication::processEvents();
    EXPECT_EQ(w.ScrollMe->height(), 600 - 62 - 18);
}

// The arrangement, the whole repaints, the drawbar mode's showing and the repaint of received
// drawbars give the event loop a turn after each step; a row the row tops lack raises.
TEST_F(OrganWindow, LongRepaintsAndTheArrangementGiveATurnAfterEachStep)
{
    ZuvWin& w = ZuvWin::instance();
    EXPECT_GE(testsupport::turnsDuring([&] { w.ArrControls(0); }), 12);
    EXPECT_GE(testsupport::turnsDuring([&] { w.DisplayZv(); }), 74);
    EXPECT_GE(testsupport::turnsDuring([&] { w.DisplayLayer(); }), 39);
    EXPECT_GE(testsupport::turnsDuring([&] { w.Par_SetValueK(7); }), 9);
    EXPECT_GE(testsupport::turnsDuring([&] { w.TimCC_Action(); }), 101);
    EXPECT_THROW(w.ArrControls(-1), platform::OutOfBoundsException);
    EXPECT_THROW(w.ArrControls(std::int64_t(Zv_BoundsModule::ZvC_Y.size())), platform::OutOfBoundsException);
    EXPECT_EQ(w.ZvC_ToneWh->y(), 62);
}

TEST_F(OrganWindow, SingleRepaintsGoToThePanelOfTheControlsGroup)
{
    ZuvWin& w = ZuvWin::instance();
    D::ZuvWin_win = true;
    PRG_Zuv[1][31] = 90;
    w.Par_SetValueK(31);
    EXPECT_EQ(organControl(31).mValue, 90);
    EXPECT_EQ(organControl(31).ValueLabel, "2960 Hz");
    // A group without a route changes nothing.
    commonControl(88).Group = 323;
    PRG_COM[1][88] = 5;
    const Int shown = commonControl(88).mValue;
    w.Par_SetValueC(88);
    EXPECT_EQ(commonControl(88).mValue, shown);
    // Percussion values are repainted on the percussion panel (also from the full repaint).
    PRG_Zuv[1][41] = 192;
    w.DisplayZv();
    EXPECT_EQ(organControl(41).ValueLabel, "0 dB");
}

TEST_F(OrganWindow, PercussionAndOutputPanelsHostTheirListsAndHitStrictlyAndTheOutputDrawsItsHidden)
{
    ZuvWin& w = ZuvWin::instance();
    // The percussion panel: 9, 40 to 63, 66, 81, 82, 83, all organ controls of group 253.
    std::vector<Int> expected{9};
    for (Int n = 40; n <= 63; ++n)
        expected.push_back(n);
    for (Int n : {66, 81, 82, 83})
        expected.push_back(n);
    std::vector<Int> listed;
    for (const organpanels::Entry& e : w.ZvC_Percus->entries()) {
        EXPECT_EQ(e.set, organpanels::Set::Organ) << e.number;
        EXPECT_EQ(organControl(e.number).Group, 253) << e.number;
        listed.push_back(e.number);
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(w.ZvC_Percus->x(), 4);
    EXPECT_EQ(w.ZvC_Percus->size(), QSize(1004, 350));

    // Its two single refreshes: by number (shown controls only), and by number for its own group
    // only; the whole refresh goes through the second, control by control.
    w.show();
    QApplication::processEvents();
    w.ArrControls(3);
    organpanels::ZvC_PercCon& perc = *w.ZvC_Percus;
    perc.DisplayMe();
    int drawn = perc.drawings();
    perc.DisplayMe();
    EXPECT_EQ(perc.drawings(), drawn + 29);
    QvrVirPRGCont& volume = organControl(41);
    volume.Group = 250;
    drawn = perc.drawings();
    perc.Par_SetValueK(41);
    EXPECT_EQ(perc.drawings(), drawn) << "another group's control";
    perc.Par_SetValue(41);
    EXPECT_EQ(perc.drawings(), drawn + 1);
    volume.Group = 253;
    volume.Visible = false;
    perc.Par_SetValue(41);
    EXPECT_EQ(perc.drawings(), drawn + 1) << "a hidden control";
    volume.Visible = true;
    EXPECT_THROW(perc.Par_SetValue(5000), platform::NilObjectException);
    w.ArrControls(0);

    // The output panel: the layer's level and three program-common controls, edges excluded.
    organpanels::ZvC_OutputCon& out = *w.ZvC_Output;
    EXPECT_EQ(out.geometry(), QRect(4, 387, 260, 280));
    EXPECT_EQ(out.FindControl(16, 100), -1);
    EXPECT_EQ(out.FindControl(76, 100), -1);
    EXPECT_EQ(out.FindControl(17, 100), 76);
    EXPECT_EQ(out.controlAt(QPoint(17, 100)), &layerControl(76));
    EXPECT_EQ(out.FindControl(104, 60), -1);
    EXPECT_EQ(out.FindControl(105, 61), 55);
    EXPECT_EQ(out.controlAt(QPoint(105, 61)), &commonControl(55));
    EXPECT_EQ(out.controlAt(QPoint(117, 151)), &commonControl(57));
    EXPECT_EQ(out.controlAt(QPoint(165, 61)), &commonControl(58));
    // The hit test's first pass looks at every listed number in the layer set: the layer editor's
    // control 55 (a page of that editor, right of this panel) is found there by its number.
    QvrVirPRGCont& layerGain = layerControl(55);
    ASSERT_TRUE(layerGain.Visible);
    ASSERT_GT(layerGain.Left, 260);
    EXPECT_EQ(out.FindControl(layerGain.Left + 1, layerGain.Top + 1), 55);
    // The layer level's refresh: 76 only.
    w.show();
    QApplication::processEvents();
    drawn = out.drawings();
    out.Par_SetValueLL(55);
    EXPECT_EQ(out.drawings(), drawn);
    out.Par_SetValueLL(76);
    EXPECT_EQ(out.drawings(), drawn + 1);

    // A hidden control of the output panel is still drawn, but no point finds it.
    QvrVirPRGCont& gain = commonControl(55);
    const QRect place(int(gain.Left), int(gain.Top), int(gain.width), int(gain.Height));
    out.DisplayMe();
    const QImage shown = out.backBuffer().copy(place);
    gain.Visible = false;
    out.DisplayMe();
    EXPECT_EQ(out.backBuffer().copy(place), shown);
    EXPECT_EQ(out.FindControl(105, 61), -1);
    EXPECT_EQ(out.controlAt(QPoint(105, 61)), nullptr);
    gain.Visible = true;
}

// The EQ panel knows no hidden control: a hidden EQ knob is still drawn, a single refresh draws
// it too, and a point over it finds it.
TEST_F(OrganWindow, TheEqPanelDrawsAndFindsItsControlsShownOrNot)
{
    ZuvWin& w = ZuvWin::instance();
    organpanels::ZvC_EQCon& eq = *w.ZvC_EQ;
    QvrVirPRGCont& gain = organControl(30);
    const QRect place(int(gain.Left), int(gain.Top), int(gain.width), int(gain.Height));
    gain.Visible = false;
    PRG_Zuv[1][30] = -100;
    eq.Par_SetValueK(30);
    const QImage low = eq.backBuffer().copy(place);
    PRG_Zuv[1][30] = 100;
    eq.Par_SetValueK(30);
    const QImage high = eq.backBuffer().copy(place);
    EXPECT_NE(high, low);
    PRG_Zuv[1][30] = -100;
    eq.DisplayMe();
    EXPECT_EQ(eq.backBuffer().copy(place), low);
    EXPECT_EQ(eq.FindControl(place.x() + 1, place.y() + 1), 30);
    EXPECT_EQ(eq.controlAt(place.topLeft() + QPoint(1, 1)), &gain);
    gain.Visible = true;
}

// The tone-wheel, EQ, percussion and miscellaneous panels draw and find every listed control,
// shown or not; a single refresh of a hidden one draws it except for the tone wheels' organ
// controls and the percussion controls, and only the tone-wheel and EQ panels lay their skin
// behind a hidden control when they are built.
TEST_F(OrganWindow, FourPanelsDrawAndFindTheirHiddenControls)
{
    ZuvWin& w = ZuvWin::instance();
    using organpanels::Set;
    struct Case {
        organpanels::OrganPanel* panel;
        Set set;
        Int number;
        Int low, high;
        bool refreshDraws; // a single refresh draws the hidden control
        bool glass;        // the panel's skin goes behind the hidden control
    } cases[] = {
        {w.ZvC_ToneWh, Set::Organ, 25, -90, 20, false, true},
        {w.ZvC_ToneWh, Set::Common, 37, -100, 100, true, true},
        {w.ZvC_EQ, Set::Organ, 29, 0, 120, true, true},
        {w.ZvC_Percus, Set::Organ, 51, 0, 90, false, false},
        {w.ZvC_Misc, Set::Organ, 12, 0, 120, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        organpanels::OrganPanel& panel = *k.panel;
        QvrVirPRGCont& c = *organpanels::controlOf(k.set, k.number);
        auto& value = k.set == Set::Organ ? PRG_Zuv[1][std::size_t(k.number)] : PRG_COM[1][std::size_t(k.number)];
        auto set = [&](Int v) { value = v; };
        auto refresh = [&] {
            if (k.set == Set::Organ)
                panel.Par_SetValueK(k.number);
            else
                panel.Par_SetValueC(k.number);
        };
        const QRect place(int(c.Left), int(c.Top), int(c.width), int(c.Height));
        const QRgb marked = qRgb(255, 0, 255);
        c.ImageQ.fill(marked);
        c.Visible = false;
        panel.open();
        EXPECT_EQ(c.ImageQ.pixel(0, 0) != marked, k.glass);
        set(k.low);
        panel.DisplayMe();
        const QImage low = panel.backBuffer().copy(place);
        set(k.high);
        panel.DisplayMe();
        const QImage high = panel.backBuffer().copy(place);
        EXPECT_NE(low, high);
        set(k.low);
        refresh();
        EXPECT_EQ(panel.backBuffer().copy(place), k.refreshDraws ? low : high);
        EXPECT_EQ(panel.FindControl(place.x() + 1, place.y() + 1), k.number);
        EXPECT_EQ(panel.controlAt(place.topLeft() + QPoint(1, 1)), &c);
        // A turn over it steps it.
        const Int before = value;
        testsupport::events::wheel(&panel, place.center(), -1);
        EXPECT_NE(value, before);
        c.Visible = true;
        panel.open();
    }
}

// The DSP page draws every listed control, shown or not, but finds and glazes only shown ones;
// a press reaches the control's mouse handling alone: no focus call, no frame, no keyboard focus.
TEST_F(OrganWindow, TheDspPageDrawsItsHiddenControlsAndFramesNoPressedOne)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    organpanels::TRC_DspCon& dsp = *w.ZvC_ModWin;
    QvrVirPRGCont& depth = layerControl(213);
    const QRect place(int(depth.Left), int(depth.Top), int(depth.width), int(depth.Height));
    dsp.DisplayMe();
    const QImage shown = dsp.backBuffer().copy(place);
    const QRgb marked = qRgb(255, 0, 255);
    depth.ImageQ.fill(marked);
    depth.Visible = false;
    dsp.open();
    EXPECT_EQ(depth.ImageQ.pixel(0, 0), marked) << "a hidden control takes no glass";
    depth.Visible = true;
    dsp.open();
    dsp.DisplayMe();
    ASSERT_EQ(dsp.backBuffer().copy(place), shown);
    depth.Visible = false;
    dsp.DisplayMe();
    EXPECT_EQ(dsp.backBuffer().copy(place), shown) << "a hidden control is still drawn";
    EXPECT_EQ(dsp.FindControl(place.x() + 1, place.y() + 1), -1);
    depth.Visible = true;
    dsp.DisplayMe();
    // A single refresh names its control by number: a number without a control raises.
    EXPECT_THROW(dsp.Par_SetValueLL(5000), platform::NilObjectException);

    QvrVirPRGCont& keyTrack = layerControl(210);
    testsupport::HostDriver drive(dsp);
    drive.press(keyTrack, 37, 30);
    drive.release(keyTrack, 37, 30);
    EXPECT_EQ(dsp.focusedControl(), nullptr);
    EXPECT_FALSE(dsp.hasFocus());
    EXPECT_NE(QColor(dsp.backBuffer().pixel(int(keyTrack.Left), int(keyTrack.Top))).rgb(), qRgb(0x00, 0xFF, 0xFF));
    // The keys stay with the window, which steps the control under the pointer.
    drive.hover(keyTrack, 37, 30);
    const Int before = keyTrack.mValue;
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(&w, &right);
    EXPECT_EQ(keyTrack.mValue, before + 1);
}

// The drawbar and output panels lay their skin behind a hidden control too, so a drawbar hidden
// (Mode LIVE) when the panel is built shows on its backdrop once it shows.
TEST_F(OrganWindow, TheDrawbarAndOutputPanelsGlazeTheirHiddenControls)
{
    ZuvWin& w = ZuvWin::instance();
    using organpanels::Set;
    const std::pair<organpanels::OrganPanel*, QvrVirPRGCont*> cases[] = {
        {w.ZvC_DrawBar, organpanels::controlOf(Set::Organ, 72)},
        {w.ZvC_Output, organpanels::controlOf(Set::Layer, 76)},
        {w.ZvC_Output, organpanels::controlOf(Set::Common, 55)},
    };
    for (const auto& [panel, c] : cases) {
        SCOPED_TRACE(c->Param);
        const QRgb marked = qRgb(255, 0, 255);
        c->ImageQ.fill(marked);
        c->Visible = false;
        panel->open();
        EXPECT_NE(c->ImageQ.pixel(0, 0), marked);
        c->Visible = true;
        panel->open();
    }
}

TEST_F(OrganWindow, EveryActivationAsksAndAStandardProgramHidesTheWindow)
{
    ZuvWin& w = ZuvWin::instance();
    sim.setSilent(true);
    auto requests = [&] {
        int n = 0;
        for (const std::string& m : sim.received())
            n += m.size() == 13 && uint8_t(m[5]) == 2 && uint8_t(m[9]) == 0;
        return n;
    };
    w.NoDump = true;
    w.Event_Activate();
    EXPECT_EQ(requests(), 0);
    EXPECT_FALSE(w.NoDump);
    // Each activation asks, even while the answers to the last request are still awaited.
    w.Event_Activate();
    EXPECT_TRUE(w.requestChainRunning());
    w.Event_Activate();
    EXPECT_EQ(requests(), 2);
    EXPECT_TRUE(w.requestChainRunning());
    D::Zuv_MODE[1] = false;
    w.show();
    w.Event_Activate();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(OrganWindow, TheFileMenuSetsTheSkipOfTheNextActivationWhateverWasChosen)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    PopupMenu::setPopper([](const MenuTree::Node&, int64_t, int64_t) { return MenuTree::kNoChoice; });
    w.NoDump = false;
    ctl::click(*w.ButF(1), 10, 10);
    EXPECT_TRUE(w.NoDump) << "a dismissed menu has still set the flag";
    w.NoDump = false;
    Program_Menu_Module::PopProgComZuvFile(1, 0, 0);
    EXPECT_TRUE(w.NoDump) << "the menu itself sets the flag";
    PopupMenu::setPopper(nullptr);
}

TEST_F(OrganWindow, AWindowItsActivationHidesStaysOpenAndTakesRepaintsUntilItIsClosed)
{
    ZuvWin::install(); // the program pages' repaints lead into the window
    Mtn_MIDI_Module::set_cc_controllers_Vor();
    sim.setSilent(true);
    for (const bool modeChange : {false, true}) {
        SCOPED_TRACE(modeChange ? "closed by a mode change" : "closed by the user");
        D::Zuv_MODE[1] = true;
        QPointer<ZuvWin> w(&ZuvWin::instance());
        EXPECT_FALSE(D::ZuvWin_win); // made, not yet shown
        w->show();
        EXPECT_TRUE(D::ZuvWin_win);
        // The channel holds a standard program now: the window's next activation hides it.
        D::Zuv_MODE[1] = false;
        const std::size_t sent = sim.received().size();
        w->Event_Activate();
        EXPECT_TRUE(w->isHidden());
        EXPECT_TRUE(D::ZuvWin_win);
        // It stays open: an edit and a drawbar from the instrument repaint its controls (out of
        // sight, a panel draws what it was asked when its picture is wanted), and nothing shows it
        // or sends anything.
        const Int value = modeChange ? 91 : 90;
        w->ZvC_EQ->backBuffer(); // drawn: nothing waits
        PRG_Zuv[1][31] = value;
        ZuvL_Update(1, 31);
        w->ZvC_EQ->backBuffer();
        EXPECT_EQ(organControl(31).mValue, value);
        PRG_Zuv[1][8] = 0;
        Mtn_MIDI_Module::Update_CC(1, Mtn_MIDI_Module::CNT_Slider[2], value);
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            w->ZvC_DrawBar->backBuffer();
            return organControl(74).mValue == value;
        }));
        EXPECT_TRUE(w->isHidden());
        EXPECT_EQ(sim.received().size(), sent);
        if (modeChange)
            Win_Manage_Module::CleanUp();
        else
            w->close();
        EXPECT_FALSE(D::ZuvWin_win);
        testsupport::runHeldAndDeletions();
        EXPECT_TRUE(w.isNull());
        EXPECT_FALSE(ZuvWin::exists());
    }
}

TEST_F(OrganWindow, PendingSendsGoOutOnceEachAndNoneIsLostOnClose)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    D::ZuvWin_win = true;
    organControl(33).PutValue(1, 0, 7);
    organControl(60).PutValue(1, 0, -30);
    organControl(33).PutValue(1, 0, 8);
    EXPECT_EQ(organMessages(), 0);
    EXPECT_EQ(w.pendingSends(), 2u);
    w.ParTimer_Action();
    EXPECT_EQ(organMessages(), 2);
    EXPECT_EQ(w.pendingSends(), 0u);
    organControl(34).PutValue(1, 0, 64);
    w.close();
    EXPECT_EQ(organMessages(), 3);
    EXPECT_EQ(sim.parameterMessages.back().value, 64);
}

TEST_F(OrganWindow, TheGlobalsSwitchPutsEveryPageOnTheSetItNamesAtOnce)
{
    ZuvWin& w = ZuvWin::instance();
    D::ZuvWin_win = true;
    program(1).GlobalsON = true;
    PRGGLB_SET_K();
    EXPECT_TRUE(w.LRC_Fun->programSet());
    EXPECT_TRUE(w.LRC_ASRP->showsProgramSet());
    EXPECT_TRUE(w.LRC_LFO2->showsProgramSet());
    EXPECT_FALSE(w.GLASR->isHidden());
    EXPECT_FALSE(w.GLLFO->isHidden());
    EXPECT_TRUE(w.ASRCap(2)->isHidden());
    // The ASR badge reads "GLB:" where "ASR 2" stood, the LFO badge "GLOBAL": over black, each
    // shows the ink of a badge of its own text and not the other's.
    auto ink = [](QWidget* badge) {
        QImage img(55, 15, QImage::Format_ARGB32);
        img.fill(Qt::black);
        badge->render(&img, QPoint(), QRegion(0, 0, 55, 15), QWidget::DrawChildren);
        return img;
    };
    auto badgeOf = [&](const char* text) {
        CaptionBadge b(nullptr, QString::fromLatin1(text), QColor(0x0D, 0xB7, 0xCA), 11, false);
        b.resize(55, 15);
        return ink(&b);
    };
    QImage blank(55, 15, QImage::Format_ARGB32);
    blank.fill(Qt::black);
    EXPECT_NE(ink(w.GLASR), blank);
    EXPECT_EQ(ink(w.GLASR), badgeOf("GLB:"));
    EXPECT_EQ(ink(w.GLLFO), badgeOf("GLOBAL"));
    EXPECT_NE(ink(w.GLLFO), ink(w.GLASR));
    // The second envelope now edits the program-level ASR.
    PRG_COM[1][64] = 0;
    w.EnvASR(1)->ValueChangedX(2, 40);
    EXPECT_EQ(PRG_COM[1][64], 40);
    program(1).GlobalsON = false;
    PRGGLB_SET_K();
    EXPECT_FALSE(w.LRC_Fun->programSet());
    EXPECT_FALSE(w.LRC_ASRP->showsProgramSet());
    EXPECT_TRUE(w.GLASR->isHidden());
    PRG_LAY[1][0][94] = 0;
    w.EnvASR(1)->ValueChangedX(2, 30);
    EXPECT_EQ(PRG_LAY[1][0][94], 30);
    w.EnvASR(0)->ValueChangedX(3, 25);
    EXPECT_EQ(PRG_LAY[1][0][90], 25);
}

TEST_F(OrganWindow, LiveModeShowsTheRailWhereTheDrawbarsStood)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    D::ZuvWin_win = true;
    QvrVirPRGCont& bar = organControl(72);
    PRG_Zuv[1][72] = 0; // pulled fully out
    w.Par_SetValueK(72);
    const QPoint inside(int(bar.Left + 20), int(bar.Top + 140));
    const QRgb drawn = w.ZvC_DrawBar->backBuffer().pixel(inside);
    PRG_Zuv[1][7] = 1;
    w.Par_SetValueK(7);
    const QRgb rail = w.ZvC_DrawBar->backBuffer().pixel(inside);
    EXPECT_NE(drawn, rail);
    EXPECT_LT(qGray(rail), 40); // the dark slot of the rail
    PRG_Zuv[1][7] = 0;
    w.Par_SetValueK(7);
    EXPECT_EQ(w.ZvC_DrawBar->backBuffer().pixel(inside), drawn);
    // Showing a drawbar draws it with its current value, also when it was shown already.
    PRG_Zuv[1][72] = 8;
    w.ZvC_DrawBar->Par_SetVisibleK(72, true);
    const QImage shown = w.ZvC_DrawBar->backBuffer();
    EXPECT_NE(shown.pixel(inside), drawn);
    w.ZvC_DrawBar->DisplayMe();
    EXPECT_EQ(w.ZvC_DrawBar->backBuffer(), shown);
}

TEST_F(OrganWindow, ADrawbarControllerOnAnUnknownScaleStoresNothingAndRepaintsTheHeldValue)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    struct Keep {
        bool macx = MacModule::MACX;
        ~Keep() { MacModule::MACX = macx; }
    } keep;
    MacModule::MACX = true; // as the opening routine sets it: received drawbars wait for the timer
    Mtn_MIDI_Module::set_cc_controllers_Vor();
    PRG_Zuv[1][8] = 2;
    PRG_Zuv[1][73] = 5;
    Mtn_MIDI_Module::Update_CC(1, Mtn_MIDI_Module::CNT_Slider[1], 100);
    EXPECT_EQ(PRG_Zuv[1][73], 5);
    EXPECT_EQ(w.TimCC->mode(), platform::Timer::Mode::Single);
    w.TimCC->fire();
    EXPECT_EQ(organControl(73).mValue, 5);
    PRG_Zuv[1][8] = 0;
    Mtn_MIDI_Module::Update_CC(1, Mtn_MIDI_Module::CNT_Slider[1], 100);
    EXPECT_EQ(PRG_Zuv[1][73], 100);
    EXPECT_EQ(w.TimCC->mode(), platform::Timer::Mode::Single);
    w.TimCC->fire();
    EXPECT_EQ(organControl(73).mValue, 100);
    // A drawbar once received stays marked: a later run, for another drawbar, repaints it too.
    PRG_Zuv[1][73] = 42;
    Mtn_MIDI_Module::Update_CC(1, Mtn_MIDI_Module::CNT_Slider[3], 90);
    w.TimCC->fire();
    EXPECT_EQ(organControl(75).mValue, 90);
    EXPECT_EQ(organControl(73).mValue, 42);
}

TEST_F(OrganWindow, PageButtonsAndTheNameDisplay)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    // "Pitch Amp" shows row 5, "ASR LFO" row 6, "Functions" row 8; the scroll bar follows.
    const std::pair<int, int> pages[] = {{4, 5}, {5, 6}, {6, 8}, {0, 0}};
    for (auto [button, row] : pages) {
        ctl::click(*w.ButCT(button), 20, 8);
        EXPECT_EQ(w.ScrollMe->Value, row) << button;
        EXPECT_EQ(w.rowWidgets(row).front()->y(), ZuvWin::kContentTop) << button;
    }
    EXPECT_EQ(w.ButF(2), nullptr);
    EXPECT_EQ(w.ButCT(8), nullptr);
    // The sound generator button: member 2 only, above the content area and hidden.
    for (Int index : {0, 1, 3})
        EXPECT_EQ(w.ButSG(index), nullptr) << index;
    ASSERT_NE(w.ButSG(2), nullptr);
    EXPECT_EQ(w.ButSG(2)->Caption, "Zuv Sound Generator");
    // The form's place; its opening restyles the height.
    EXPECT_EQ(w.ButSG(2)->pos(), QPoint(561, -54));
    EXPECT_EQ(w.ButSG(2)->width(), 158);
    EXPECT_FALSE(w.ButSG(2)->isVisible());
    // A click on the program name opens the rename box with the name, trimmed.
    w.LCD->SetCaptions({"  Tonewheel B ", "Organ", "Jazz"}, 4, 1);
    ctl::click(*w.LCD, 20, 10);
    RenWin& box = RenWin::instance();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.RenText->text(), "Tonewheel B");
    box.hide();
    // The category slots do nothing.
    ctl::click(*w.LCD, 150, 30);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(OrganWindow, TheFormMakesItsControlsInItsOrderAndItsSetsAnswerOnlyTheirMembers)
{
    ZuvWin& w = ZuvWin::instance();
    // The window's own controls in the order they were made (later ones lie above earlier ones).
    const std::vector<QObject*> form = {w.MoonC1,     w.LRC_ASRP,    w.LRC_LFO2,  w.LRC_LFO1,  w.LRC_Fun,
                                        w.ZvC_ToneWh, w.CMN_FX,      w.ButCT(7),  w.ButSG(2),  w.ZvC_ModWin,
                                        w.ZvC_EQ,     w.ZvC_DrawBar, w.ZvC_Misc,  w.TimCC,     w.ParTimer,
                                        w.ScrollMe,   w.ZvC_Percus,  w.ZvC_Output};
    auto madeIn = [](QObject* parent, const std::vector<QObject*>& wanted) {
        std::vector<QObject*> made;
        for (QObject* c : parent->children())
            if (std::find(wanted.begin(), wanted.end(), c) != wanted.end())
                made.push_back(c);
        return made;
    };
    EXPECT_EQ(madeIn(&w, form), form);
    const std::vector<QObject*> bar = {w.ButCT(4), w.ButCT(3), w.ButCT(0), w.ButCT(2), w.ButF(1),
                                       w.ButF(0),  w.ButF(5),  w.ButF(6),  w.LCD,      w.ButCT(5),
                                       w.ButCT(6), w.ButCT(1), w.ButARP};
    EXPECT_EQ(madeIn(w.MoonC1, bar), bar);
    const std::vector<QObject*> asr = {w.EnvASR(0), w.EnvASR(1), w.GLASR, w.ASRCap(1), w.ASRCap(2)};
    EXPECT_EQ(madeIn(w.LRC_ASRP, asr), asr);
    // The sets answer their members only.
    for (Int index : {-1, 2})
        EXPECT_EQ(w.EnvASR(index), nullptr) << index;
    for (Int index : {-1, 0, 3})
        EXPECT_EQ(w.ASRCap(index), nullptr) << index;
    // "Perc / KeyC" is a page button like the others, only out of view: not hidden, in the
    // scheme's look, and its click brings the first row back.
    Button_Class* perc = w.ButCT(7);
    ASSERT_NE(perc, nullptr);
    EXPECT_FALSE(perc->isHidden());
    EXPECT_EQ(perc->geometry(), QRect(443, -55, 79, 20));
    EXPECT_EQ(perc->TextColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_TRUE(w.ButSG(2)->isHidden());
    w.ArrControls(5);
    ASSERT_TRUE(perc->Click);
    perc->Click();
    EXPECT_EQ(w.rowWidgets(0).front()->y(), ZuvWin::kContentTop);
    // A dragged point is handed on unchecked: a point no control has raises, and so does the
    // second graphic on a channel without an edit buffer.
    EXPECT_THROW(w.EnvASR(0)->ValueChangedX(5000, 10), platform::NilObjectException);
    Program_Banks_Module::MtnEDIT[1].clear();
    EXPECT_THROW(w.EnvASR(1)->ValueChangedX(2, 10), platform::NilObjectException);
}

TEST_F(OrganWindow, APartArrivingWhileAnEditWaitsDoesNotUndoTheEdit)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    D::ZuvWin_win = true;
    organControl(33).PutValue(1, 0, 7);
    // The answer to an older request: the instrument's earlier value.
    APL_ZuvLayer(1, platform::ByteBuffer(MtnProgClass::kOrganSize));
    EXPECT_EQ(PRG_Zuv[1][33], 0);
    w.ParTimer_Action();
    ASSERT_EQ(organMessages(), 1);
    EXPECT_EQ(sim.parameterMessages.back().value, 7);
    EXPECT_EQ(PRG_Zuv[1][33], 7);
    EXPECT_EQ(program(1).DAT_K.byte(33), 7);
    // An activation sends what still waits before it asks for the program.
    organControl(34).PutValue(1, 0, 9);
    w.Event_Activate();
    EXPECT_EQ(organMessages(), 2);
    EXPECT_EQ(w.pendingSends(), 0u);
}

TEST_F(OrganWindow, AWheelTurnOverNoControlEndsOnMostPanelsAndNeverScrollsTheColumn)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    struct Case {
        QWidget* panel;
        QPoint empty; // a point of the panel that no control covers
        bool kept;    // the panel uses the turn up; otherwise it goes on to the window
    } cases[] = {
        {w.ZvC_ToneWh, {300, 5}, true}, {w.ZvC_EQ, {5, 5}, true},     {w.ZvC_Percus, {5, 5}, true},
        {w.ZvC_Misc, {5, 5}, true},     {w.ZvC_ModWin, {5, 5}, true}, {w.ZvC_DrawBar, {5, 5}, false},
        {w.ZvC_Output, {5, 5}, false},
    };
    int panel = 0;
    for (const Case& c : cases) {
        ++panel;
        ASSERT_EQ(c.panel->childAt(c.empty), nullptr);
        QWheelEvent e(QPointF(c.empty), QPointF(c.panel->mapToGlobal(c.empty)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c.panel, &e);
        EXPECT_EQ(e.isAccepted(), c.kept) << "panel " << panel;
    }
    // The window moves the column only by its page buttons and scroll bar: a turn that no panel
    // keeps, or one over the window's own background, leaves it where it stands.
    w.ScrollMe->SetPosition(0, true);
    testsupport::events::wheel(w.ZvC_DrawBar, {5, 5}, -1);
    testsupport::events::wheel(&w, {500, 300}, -1);
    EXPECT_EQ(w.ScrollMe->Value, 0);
    EXPECT_EQ(w.ZvC_ToneWh->y(), ZuvWin::kContentTop);
    // The scroll bar's own turn moves the column one row; going on to the window, it adds no step.
    testsupport::events::wheel(w.ScrollMe, {8, 20}, -1);
    testsupport::events::wheel(&w, w.ScrollMe->mapTo(&w, QPoint(8, 20)), -1);
    EXPECT_EQ(w.ScrollMe->Value, 1);
    EXPECT_EQ(w.CMN_FX->y(), ZuvWin::kContentTop);
}

TEST_F(OrganWindow, PanelSkinsStandWhereTheirPanelsShowThem)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    auto skinOf = [](int width, int height) {
        QImage pic(width, height, QImage::Format_ARGB32_Premultiplied);
        Graphics_Module::PunchGroupSkin(pic);
        return pic;
    };
    // A row of each panel that no control, caption or separator crosses: the bare skin shows.
    struct Case {
        QWidget* panel;
        const QImage* shown;
        QImage skin; // the skin the panel is built on
        int row;
        int shift;       // the skin stands this many pixels left of the panel's own columns
        int unshiftedAt; // from this column on the skin stands at 0
    } cases[] = {
        {w.ZvC_ToneWh, &w.ZvC_ToneWh->backBuffer(), skinOf(424, 210), 205, 0, 394},
        {w.ZvC_EQ, &w.ZvC_EQ->backBuffer(), skinOf(612, 210), 205, 2, 610},
        {w.ZvC_Misc, &w.ZvC_Misc->backBuffer(), skinOf(1004, 132), 125, 2, 1002},
        {w.ZvC_ModWin, &w.ZvC_ModWin->backBuffer(), skinOf(1004, 270), 265, 2, 1002},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.shown->width(), c.panel->width());
        for (int x = 0; x < c.panel->width(); ++x) {
            const int from = x < c.unshiftedAt ? x + c.shift : x;
            ASSERT_EQ(QColor(c.shown->pixel(x, c.row)).rgb(), QColor(c.skin.pixel(from, c.row)).rgb())
                << "panel width " << c.panel->width() << " column " << x;
        }
    }
    // Where the two panels meet, neither the tone-wheel panel's dark right edge nor the EQ
    // panel's light left edge shows.
    EXPECT_NE(QColor(w.ZvC_ToneWh->backBuffer().pixel(393, 205)).rgb(), qRgb(0, 0, 0));
    EXPECT_NE(QColor(w.ZvC_EQ->backBuffer().pixel(0, 205)).rgb(), qRgb(0x57, 0x5C, 0x63));
}

TEST_F(OrganWindow, TheDrawbarRailRunsOnToThePanelsRightEdge)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    QApplication::processEvents();
    const QImage& shown = w.ZvC_DrawBar->backBuffer();
    ASSERT_EQ(shown.width(), 740);
    // The rail's dark brown beside the last drawbar and at the panel's last column; the skin's
    // grey above and below it.
    for (int x : {700, 739}) {
        const QColor rail(shown.pixel(x, 110));
        EXPECT_GT(rail.red(), rail.blue() + 4) << "column " << x;
        EXPECT_LT(qGray(rail.rgb()), 60) << "column " << x;
        const QColor skin(shown.pixel(x, 12));
        EXPECT_LE(skin.red(), skin.blue()) << "column " << x;
    }
}

TEST_F(OrganWindow, AnOrganPartShownDrawsEachPanelOnceHoweverManyOfItsControlsChange)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    D::ZuvWin_win = true;
    ASSERT_TRUE(testsupport::settle());
    w.grab();
    // Another organ part: the tone wheels, drawbars and equaliser all take new values.
    for (Int n = 28; n <= 37; ++n)
        PRG_Zuv[1][std::size_t(n)] = 40 + n;
    for (Int n = 14; n <= 22; ++n)
        PRG_Zuv[1][std::size_t(n)] = 3;
    int drawnAgain = 0;
    for (const auto& show : std::vector<std::function<void()>>{[&] { w.DisplayZv(); }, [&] { w.DisplayLayer(); },
                                                                [&] { w.DisplayCOM(1); }}) {
        std::vector<std::pair<ControlHost*, int>> panels;
        for (ControlHost* host : testsupport::childrenOfType<ControlHost>(w))
            panels.push_back({host, host->drawings()});
        show();
        w.grab();
        for (const auto& [host, drawn] : panels) {
            EXPECT_LE(host->drawings(), drawn + 1) << host->objectName().toStdString();
            drawnAgain += host->drawings() > drawn;
        }
    }
    // The values are in the controls at once.
    EXPECT_EQ(organControl(31).mValue, 71);
    EXPECT_GT(drawnAgain, 0);
}

TEST_F(OrganWindow, AWindowOpenedAgainTakesEachPanelsKeptSkinAndShowsTheSame)
{
    // What a panel shows of each opening, by its name: its skin's picture and its back buffer.
    using Seen = std::vector<std::pair<qint64, QImage>>;
    auto open = [] {
        ZuvWin& w = ZuvWin::instance();
        w.show();
        D::ZuvWin_win = true;
        EXPECT_TRUE(testsupport::settle());
        Seen seen;
        for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
            seen.push_back({panel->skin().cacheKey(), panel->backBuffer().copy()});
        delete &w;
        return seen;
    };
    const Seen first = open();
    const Seen again = open();
    ASSERT_EQ(first.size(), 7u);
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The same picture, not one drawn again, and the panel shows the same pixels.
        EXPECT_EQ(again[i].first, first[i].first) << "panel " << i;
        EXPECT_EQ(again[i].second, first[i].second) << "panel " << i;
    }
}

TEST_F(OrganWindow, AnOrganPartShownAgainDrawsNoPanelAndAChangedOneShowsWhatAWholeRepaintShows)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    D::ZuvWin_win = true;
    ASSERT_TRUE(testsupport::settle());
    w.grab();
    auto drawings = [&] {
        std::vector<int> n;
        for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
            n.push_back(panel->drawings());
        return n;
    };
    // The same part again (the instrument's answer to a request, as it comes at every switch):
    // no panel is drawn again.
    const std::vector<int> before = drawings();
    w.DisplayZv();
    w.DisplayLayer();
    w.grab();
    EXPECT_EQ(drawings(), before);
    // Another part: each changed control is laid again, and every panel ends as a window built
    // on that part draws it whole.
    for (Int n = 28; n <= 37; ++n)
        PRG_Zuv[1][std::size_t(n)] = 40 + n;
    for (Int n = 14; n <= 22; ++n)
        PRG_Zuv[1][std::size_t(n)] = 3;
    PRG_Zuv[1][7] = 1; // LIVE: the drawbars go
    w.DisplayZv();
    w.grab();
    EXPECT_NE(drawings(), before);
    std::vector<QImage> shown;
    for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
        shown.push_back(panel->backBuffer().copy());
    delete &w;
    ZuvWin& fresh = ZuvWin::instance();
    fresh.show();
    ASSERT_TRUE(testsupport::settle());
    fresh.DisplayZv();
    fresh.grab();
    const auto panels = testsupport::childrenOfType<organpanels::OrganPanel>(fresh);
    ASSERT_EQ(panels.size(), shown.size());
    for (std::size_t i = 0; i < panels.size(); ++i)
        EXPECT_EQ(panels[i]->backBuffer(), shown[i]) << "panel " << i;
}

TEST_F(OrganWindow, TheProgramFxPanelShowsNewCommonValuesAsAWholeRepaintShowsThem)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    D::ZuvWin_win = true;
    ASSERT_TRUE(testsupport::settle());
    w.grab();
    const QImage before = w.CMN_FX->backBuffer().copy();
    // New FX levels and sends: the panel lays again its captions' line and the changed controls.
    for (Int n : {84, 86, 87, 90, 91})
        PRG_COM[1][std::size_t(n)] = 30 + n % 50;
    w.DisplayCOM(1);
    w.grab();
    const QImage shown = w.CMN_FX->backBuffer().copy();
    EXPECT_NE(shown, before);
    delete &w;
    ZuvWin& fresh = ZuvWin::instance();
    fresh.show();
    ASSERT_TRUE(testsupport::settle());
    fresh.DisplayCOM(1);
    fresh.grab();
    EXPECT_EQ(fresh.CMN_FX->backBuffer(), shown);
}

TEST_F(OrganWindow, EveryHostShowsEveryControlOfAnotherPartAsAWholeRepaintOfThatPartShowsIt)
{
    ZuvWin& w = ZuvWin::instance();
    w.show();
    D::ZuvWin_win = true;
    ASSERT_TRUE(testsupport::settle());
    w.grab();
    // Every control the panels, the program FX panel and the functions page show takes another
    // value of its range in the channel's cache: organ, layer and common parts alike.
    std::vector<ControlHost*> hosts;
    for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
        hosts.push_back(panel);
    hosts.push_back(w.CMN_FX);
    hosts.push_back(w.LRC_Fun);
    int changed = 0;
    for (ControlHost* host : hosts)
        for (QvrVirPRGCont* c : host->controls()) {
            Int* value = cachedValue(*c);
            if (!value)
                continue;
            *value = *value == c->Max ? c->Min : c->Max;
            ++changed;
        }
    ASSERT_GT(changed, 40);
    w.DisplayZv();
    w.DisplayLayer();
    w.DisplayCOM(1);
    w.grab();
    // What each host shows against the same host laid again whole (a skin given again lays
    // everything), in the same state.
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        const QImage shown = hosts[i]->backBuffer().copy();
        hosts[i]->setSkin(QImage(hosts[i]->skin()));
        EXPECT_EQ(hosts[i]->backBuffer(), shown) << "host " << i;
    }
}

namespace {

// Each control of the organ panels by a name that tells it (its panel, set, number, caption and
// kind) with the pixels its panel shows at its place; no panel frames a focused control.
std::map<std::string, QImage> organPanelPictures(ZuvWin& w)
{
    std::map<std::string, QImage> seen;
    int p = 0;
    for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w)) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(panel, &out);
        for (const organpanels::Entry& e : panel->entries()) {
            const QvrVirPRGCont* c = organpanels::controlOf(e.set, e.number);
            if (!c)
                continue;
            const char* set = e.set == organpanels::Set::Organ   ? "organ"
                              : e.set == organpanels::Set::Layer ? "layer"
                                                                 : "common";
            const std::string name = "panel " + std::to_string(p) + " " + set + " " + std::to_string(e.number) + " \"" +
                                     c->caption + "\" (kind " + std::to_string(c->CntType) + ")";
            seen[name] = panel->backBuffer().copy(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
        }
        ++p;
    }
    return seen;
}

// A value inside the range that is neither end.
Int chosenValue(const QvrVirPRGCont& c) { return c.Min + (c.Max - c.Min) * 2 / 5; }

// The organ window's panels as a musician sees them while the values change: each part drawn and
// every panel's canvas as it shows when scrolled into sight.
class OrganWindowPictures : public OrganWindow {
protected:
    ZuvWin& openWindow()
    {
        ZuvWin& w = ZuvWin::instance();
        w.show();
        D::ZuvWin_win = true;
        EXPECT_TRUE(testsupport::settle());
        w.grab();
        return w;
    }
    static void look(ZuvWin& w)
    {
        w.grab();
        for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
            panel->backBuffer();
    }
    // A program part with the values of the channel's cache.
    static void showPart(ZuvWin& w)
    {
        w.DisplayZv();
        w.DisplayLayer();
        w.DisplayCOM(1);
        look(w);
    }
    // The listed controls that show a value of the channel's cache.
    static std::vector<QvrVirPRGCont*> valuedControls(ZuvWin& w)
    {
        std::vector<QvrVirPRGCont*> all;
        for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
            for (const organpanels::Entry& e : panel->entries())
                if (QvrVirPRGCont* c = organpanels::controlOf(e.set, e.number); c && cachedValue(*c))
                    all.push_back(c);
        return all;
    }
    // The controls whose pictures, after walk took them through other values and a program part
    // then gave each its chosen value, differ from a window opened on a fresh start with those values.
    std::vector<std::string> differingFromFresh(const std::function<void(ZuvWin&)>& walk)
    {
        ZuvWin* w = &openWindow();
        const std::vector<QvrVirPRGCont*> controls = valuedControls(*w);
        EXPECT_GT(controls.size(), 80u);
        walk(*w);
        for (QvrVirPRGCont* c : controls)
            *cachedValue(*c) = chosenValue(*c);
        showPart(*w);
        const std::map<std::string, QImage> walked = organPanelPictures(*w);
        delete w;
        // New control sets, caches and window.
        TearDown();
        SetUp();
        w = &openWindow();
        for (QvrVirPRGCont* c : valuedControls(*w))
            *cachedValue(*c) = chosenValue(*c);
        showPart(*w);
        const std::map<std::string, QImage> fresh = organPanelPictures(*w);
        EXPECT_EQ(fresh.size(), walked.size());
        std::vector<std::string> differing;
        for (const auto& [name, picture] : fresh)
            if (auto it = walked.find(name); it == walked.end() || it->second != picture)
                differing.push_back(name);
        return differing;
    }
};

} // namespace

// Program parts take every control of the organ panels to one end of its range, the other and
// back, then to a value between: each shows the pixels a window opened afresh on that value shows.
TEST_F(OrganWindowPictures, EveryControlShowsItsValueAfterProgramPartsAsAFreshWindowShowsIt)
{
    const auto differing = differingFromFresh([](ZuvWin& w) {
        for (bool top : {false, true, false}) {
            for (QvrVirPRGCont* c : valuedControls(w))
                *cachedValue(*c) = top ? c->Max : c->Min;
            showPart(w);
        }
    });
    EXPECT_EQ(differing, std::vector<std::string>{});
}

// A musician presses every control of the organ panels and drags it far up and right, then far
// down and left (a switch turns at the press); a program part then brings a value between.
TEST_F(OrganWindowPictures, EveryControlShowsItsValueAfterDragsAsAFreshWindowShowsIt)
{
    const auto differing = differingFromFresh([](ZuvWin& w) {
        for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w)) {
            testsupport::HostDriver drive(*panel);
            for (const organpanels::Entry& e : panel->entries()) {
                QvrVirPRGCont* c = organpanels::controlOf(e.set, e.number);
                if (!c || !cachedValue(*c))
                    continue;
                const int x = int(c->width) / 2, y = int(c->Height) / 2;
                drive.press(*c, x, y);
                for (int k = 1; k <= 6; ++k) {
                    drive.drag(*c, x + 60 * k, y - 60 * k);
                    look(w);
                }
                for (int k = 1; k <= 12; ++k) {
                    drive.drag(*c, x + 360 - 60 * k, y - 360 + 60 * k);
                    look(w);
                }
                drive.release(*c, x - 360, y + 360);
                look(w);
            }
        }
        EXPECT_TRUE(testsupport::settle());
    });
    EXPECT_EQ(differing, std::vector<std::string>{});
}

// A control turned or stepped by a key on any host of the organ window is drawn by the window's
// repaint of its value alone: the host draws nothing of its own after the turn or the key, and
// then looks as laid again whole.
TEST_F(OrganWindow, AControlTurnedOnEveryHostIsDrawnByTheRepaintOfItsValueAlone)
{
    ZuvWin::install(); // the program pages' repaints lead into the window
    ZuvWin& w = ZuvWin::instance();
    w.resize(1100, 2000);
    w.show();
    D::ZuvWin_win = true;
    ASSERT_TRUE(testsupport::settle());
    Win_Manage_Module::Pref_Control[0] = 1;
    std::vector<ControlHost*> hosts;
    for (organpanels::OrganPanel* panel : testsupport::childrenOfType<organpanels::OrganPanel>(w))
        hosts.push_back(panel);
    hosts.push_back(w.LRC_Fun);
    int tried = 0;
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        ControlHost& host = *hosts[i];
        if (host.visibleRegion().isEmpty())
            continue; // scrolled out of the window's column
        for (QvrVirPRGCont* c : host.controls()) {
            Int* value = cachedValue(*c);
            if (!value || !c->Visible || c->ParamType == 567 || c->CntType == 0)
                continue;
            *value = chosenValue(*c);
            host.repaintAll();
            const int start = host.drawings();
            c->PutValue(D::CUR_CHANNEL, 0, *value + 1);
            const int road = host.drawings() - start;
            if (road == 0)
                continue; // a value this host does not show again itself
            testsupport::HostDriver drive(host);
            const int cx = int(c->width / 2), cy = int(c->Height / 2);
            drive.hover(*c, cx, cy);
            int drawn = host.drawings();
            Int before = *value;
            drive.wheel(*c, cx, cy, -1);
            if (*value == before)
                continue; // the turn lands elsewhere on this control
            EXPECT_EQ(host.drawings(), drawn + road) << "host " << i << " " << c->caption << " the wheel";
            drawn = host.drawings();
            before = *value;
            drive.key(Qt::Key_Up);
            EXPECT_EQ(host.drawings(), drawn + (*value == before ? 0 : road)) << "host " << i << " " << c->caption
                                                                               << " the key";
            const QImage shown = host.backBuffer().copy();
            host.repaintAll();
            EXPECT_EQ(host.backBuffer(), shown) << "host " << i << " " << c->caption;
            ++tried;
            break;
        }
    }
    EXPECT_GE(tried, 4);
}
