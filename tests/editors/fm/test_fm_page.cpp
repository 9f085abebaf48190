// The FM page of the layer window, driven with real mouse, wheel and key events on an FM program
// of the simulated instrument: the stacking of the groups, the operator tabs, knobs, envelope
// points, group sliders, value menus and keys; the FM messages byte for byte, the layer's FM
// data, the instrument's copy, and the page again after the FM part is received back.
#include "editors/layer/LayerWindowBench.h"

#include "controls/EnvFMClass.h"
#include "controls/LscrollClass.h"
#include "controls/ControlPictures.h"
#include "controls/PopupMenu.h"
#include "support/RecordingDomain.h"
#include "controls/QvrVirFMCont.h"
#include "controls/SMSlidVClass.h"
#include "controls/Button_Class.h"
#include "editors/fm/FMC_Group.h"
#include "editors/fm/fmContainer.h"
#include "editors/layer/LayerBarButton.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/Model_Module.h"
#include "model/Global_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/FMControls.h"
#include "model/FMPageLayout.h"
#include "model/FM_Class.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"
#include "support/HostDriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <functional>
#include <optional>

using namespace layertest;

namespace {

constexpr int kCh = 2;
constexpr int kLayer = 1;

void mouse(QWidget* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w)
{
    mouse(w, QEvent::MouseButtonPress, w->rect().center());
    mouse(w, QEvent::MouseButtonRelease, w->rect().center());
}

// One FM parameter message as the instrument's manual gives it, with nothing left out by the
// address cache: class 22, the layer, section, operator and code, the value + 8192 in two halves.
std::vector<std::string> fmMessage(int layer, int section, int op, int code, int value)
{
    const int v = value + 8192;
    std::vector<std::string> out;
    for (auto [cc, data] : {std::pair{0x6E, 22}, {0x6F, layer}, {0x70, section}, {0x71, op}, {0x72, code},
                            {0x76, v >> 7}, {0x77, v & 0x7F}}) {
        char text[16];
        std::snprintf(text, sizeof text, "%02X %02X %02X", 0xB0 + kCh, cc, data);
        out.push_back(text);
    }
    return out;
}

class FMPage : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0; // knobs drag vertically
        load(kCh, Kind::FM, 2);
    }
    void TearDown() override
    {
        sim.transport().setInputHandler(nullptr);
        PopupMenu::setPopper(nullptr);
        LayerWindowBench::TearDown();
    }
    // From here on the instrument's replies reach the editor through its own input path (the
    // SysEx filter and the reply queue), on line and with the instrument's IDs.
    void readRepliesAsTheEditorDoes()
    {
        sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
        fifo_.emplace();
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        sim.transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
    }
    // The layer window on the FM layer with the FM page in front.
    fmContainer& openPage()
    {
        LAYR& w = openWindow(kLayer, true);
        click(w.ButF(0)); // "FM OPER"
        EXPECT_TRUE(w.fmPage->isVisibleTo(&w));
        QApplication::processEvents();
        sim.transport().clearSent();
        NRPN_Module::Reset_NRPNs();
        return *w.fmPage;
    }
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const auto& s : sim.transport().sent())
            out.push_back(platform::hexString(s));
        sim.transport().clearSent();
        return out;
    }
    FM_Class& fm() { return *program(kCh).FM(kLayer); }
    Int stored(Int number) { return fm().FM_Value_get(kLayer, number); }
    // The instrument's copy of one byte of the layer's FM part.
    int instrumentByte(Int offset)
    {
        if (!testsupport::pumpUntil([&] { return sim.fmBlocks.count({kCh, kLayer}) > 0; }))
            return -1;
        return sim.fmBlocks[{kCh, kLayer}].byte(std::size_t(offset));
    }
    QvrVirFMCont& control(Int number) { return *FMPageControls::QVR_FM(number); }

private:
    std::optional<FIFOClass> fifo_;
};

} // namespace

TEST_F(FMPage, GroupsAndTheirLists)
{
    fmContainer& page = openPage();
    for (int i : {100, 0, 11, 12, 16, 17, 18})
        EXPECT_NE(page.FMC_GR(i), nullptr) << i;
    EXPECT_EQ(page.FMC_GR(19), nullptr);
    EXPECT_EQ(page.FMC_GR(-1), nullptr);
    // Operator 3's main group lists level first and fine ratio last; its operator group the
    // wave form first and the frequency maximum depth last.
    const auto& main3 = page.FMC_GR(4)->entries();
    EXPECT_EQ(page.FMC_GR(4)->caption(), "OP 3");
    EXPECT_EQ(main3.front().number, 471);
    EXPECT_EQ(main3.back().number, 467);
    EXPECT_EQ(page.FMC_GR(5)->entries().front().number, 563);
    EXPECT_EQ(page.FMC_GR(5)->entries().back().number, 552);
    EXPECT_EQ(page.FMC_GR(5)->caption(), "");
    // One number, two controls: 167 is "Detune" of the FM layer and "Vel Track" of the key-map
    // level, each group takes it from its own set.
    EXPECT_EQ(page.FMC_GR(12)->control(167)->caption, "Detune");
    EXPECT_EQ(page.FMC_GR(15)->control(167)->caption, "Vel Track");
    EXPECT_TRUE(page.FMC_GR(15)->LYP());
    EXPECT_EQ(page.FMC_GR(17)->caption(), "FM AMP");
    EXPECT_EQ(page.FMC_GR(18)->entries().front().number, 1050);
    for (int i = 0; i < fmpage::kStacked; ++i)
        EXPECT_EQ(page.FMC_GR(i)->width(), 1000) << i;
    // Each envelope graphic lives in its operator's main group (the pitch envelope's in its own
    // group) with its rate slider under it and its level slider at its right; operator 2's
    // graphic stands one pixel right of its sliders' line.
    struct Place {
        QWidget* control;
        FMC_Group* group;
        QRect rect; // in the group
    };
    const Place places[] = {
        {page.EnvFM(0), page.FMC_GR(0), {576, 40, 400, 100}},  {page.HS(0), page.FMC_GR(0), {576, 142, 400, 10}},
        {page.VS(0), page.FMC_GR(0), {980, 40, 10, 100}},      {page.EnvFM(1), page.FMC_GR(2), {577, 40, 400, 100}},
        {page.HS(1), page.FMC_GR(2), {576, 142, 400, 10}},     {page.VS(1), page.FMC_GR(2), {980, 40, 10, 100}},
        {page.EnvFM(2), page.FMC_GR(4), {576, 40, 400, 100}},  {page.EnvFM(4), page.FMC_GR(8), {576, 40, 400, 100}},
        {page.VS(4), page.FMC_GR(8), {980, 40, 10, 100}},      {page.EnvFM(5), page.FMC_GR(10), {576, 40, 400, 100}},
        {page.EnvEG, page.FMC_GR(13), {535, 39, 400, 100}},    {page.HSEG, page.FMC_GR(13), {535, 141, 400, 10}},
        {page.VSEG, page.FMC_GR(13), {939, 39, 10, 100}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->parentWidget(), p.group) << p.control->objectName().toStdString();
        EXPECT_EQ(p.control->geometry(), p.rect) << p.group->Index() << " " << p.control->objectName().toStdString();
    }
}

// The page's controls are made in its form's order: each operator's main group with the graphics
// the form gives it, the pitch envelope's group, the scroll bar, then the other groups; the tabs
// operator 1's last. Later siblings lie over earlier ones. Operator 1's tab has a lighter face.
TEST_F(FMPage, ControlsAreMadeInTheFormsOrderAndTheFirstTabHasItsOwnFace)
{
    fmContainer& page = openPage();
    std::vector<int> groups;
    bool scrollBarSeen = false;
    std::vector<int> groupsAfterScrollBar;
    for (QObject* child : page.children()) {
        if (auto* g = dynamic_cast<FMC_Group*>(child))
            (scrollBarSeen ? groupsAfterScrollBar : groups).push_back(int(g->Index()));
        else if (child == page.ScrollMe)
            scrollBarSeen = true;
    }
    EXPECT_EQ(groups, (std::vector<int>{100, 0, 2, 4, 6, 8, 10, 13}));
    EXPECT_EQ(groupsAfterScrollBar, (std::vector<int>{1, 3, 5, 7, 9, 11, 12, 14, 15, 16, 17, 18}));
    std::vector<int> tabs;
    for (QObject* child : page.FMC_GR(100)->children())
        for (int n = 0; n < 6; ++n)
            if (child == page.Button_C(n))
                tabs.push_back(n);
    EXPECT_EQ(tabs, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    // Operator 3's graphics were made in operator 2's group and moved to their own after operator
    // 5's: they lie last in it.
    const QObjectList inThird = page.FMC_GR(4)->children();
    ASSERT_GE(inThird.size(), 3);
    EXPECT_EQ(inThird[inThird.size() - 3], page.EnvFM(2));
    EXPECT_EQ(inThird[inThird.size() - 1], page.VS(2));
    for (int n = 0; n < 6; ++n) {
        const Button_Class& tab = *page.Button_C(n);
        const int face = n == 0 ? 96 : 35;
        EXPECT_EQ(tab.RC, face) << n;
        EXPECT_EQ(tab.GC, face) << n;
        EXPECT_EQ(tab.BC, face) << n;
    }
}

TEST(FMPageArrangement, TopsAndVisibilityByPosition)
{
    struct Case {
        int position;
        std::vector<std::pair<int, int>> tops; // canvas, top
        std::vector<int> shown;                // at a page 628 high
    };
    const Case cases[] = {
        {0, {{0, 89}, {1, 279}, {2, 473}, {3, 663}, {14, 2781}, {15, 2915}, {16, 3049}, {17, 3183}, {18, 3377}},
         {0, 1, 2}},
        {5, {{10, 89}, {11, 279}, {12, 473}, {13, 663}, {14, 857}, {15, 991}, {16, 1125}}, {10, 11, 12}},
        {7, {{14, 89}, {15, 223}, {16, 357}, {17, 491}, {18, 685}}, {14, 15, 16, 17}},
        {8, {{0, 0}, {14, 0}, {15, 134}, {16, 268}, {17, 402}, {18, 596}}, {15, 16, 17, 18}},
        {9, {{16, 0}, {17, 89}, {18, 283}}, {17, 18}},
    };
    for (const Case& c : cases) {
        const auto places = fmpage::arrange(c.position, 628);
        for (auto [canvas, top] : c.tops)
            EXPECT_EQ(places[std::size_t(canvas)].top, top) << c.position << " canvas " << canvas;
        for (int i = 0; i < fmpage::kStacked; ++i) {
            const bool want = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
            EXPECT_EQ(places[std::size_t(i)].visible, want) << c.position << " canvas " << i;
        }
    }
    // A group whose top equals the height shows; one pixel more hides it.
    EXPECT_TRUE(fmpage::arrange(0, 473)[2].visible);
    EXPECT_FALSE(fmpage::arrange(0, 472)[2].visible);
    // Positions outside the bar's range are taken as its ends.
    EXPECT_EQ(fmpage::arrange(-3, 628)[0].top, 89);
    EXPECT_EQ(fmpage::arrange(40, 628)[17].top, 89);
}

TEST_F(FMPage, TheScrollBarEndsAboveThePagesFootByThePlatformsMargin)
{
    fmContainer& page = openPage();
    // At the page's right edge, beside the 1000-wide groups.
    EXPECT_EQ(page.width(), 1028);
    EXPECT_EQ(page.ScrollMe->x(), 1008);
    EXPECT_EQ(page.ScrollMe->width(), 16);
    const bool macx = MacModule::MACX;
    for (const auto& [mac, margin] : {std::pair{true, 18}, std::pair{false, 2}}) {
        MacModule::MACX = mac;
        page.resize(page.width(), 600);
        page.resize(page.width(), 628);
        EXPECT_EQ(page.ScrollMe->y() + page.ScrollMe->height(), 628 - margin) << mac;
        // However low the page, the bar keeps that margin.
        page.resize(page.width(), 19);
        EXPECT_EQ(page.ScrollMe->height(), 19 - margin) << mac;
        page.resize(page.width(), 628);
    }
    MacModule::MACX = macx;
}

TEST_F(FMPage, TabsAndTheScrollBarBringGroupsToTheFront)
{
    fmContainer& page = openPage();
    page.resize(page.width(), 628);
    click(page.Button_C(5)); // "OP 6"
    EXPECT_EQ(page.Button_C(5)->Caption, "OP 6");
    EXPECT_EQ(page.position(), 5);
    EXPECT_EQ(page.FMC_GR(10)->y(), 89);
    EXPECT_TRUE(page.FMC_GR(10)->isVisibleTo(&page));
    EXPECT_TRUE(page.FMC_GR(12)->isVisibleTo(&page));
    EXPECT_FALSE(page.FMC_GR(0)->isVisibleTo(&page));
    // The envelope of operator 6 moves with its group.
    EXPECT_TRUE(page.EnvFM(5)->isVisibleTo(&page));
    EXPECT_EQ(page.EnvFM(5)->mapTo(&page, QPoint(0, 0)).y(), 89 + 40);
    // A wheel turn over the page where no control is leaves it where it is; the scroll bar's
    // wheel moves one position on.
    QWheelEvent wheel(QPointF(1004, 300), QPointF(page.mapToGlobal(QPoint(1004, 300))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&page, &wheel);
    EXPECT_EQ(page.position(), 5);
    EXPECT_EQ(page.FMC_GR(10)->y(), 89);
    const QPoint onBar(8, 300);
    QWheelEvent barWheel(QPointF(onBar), QPointF(page.ScrollMe->mapToGlobal(onBar)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page.ScrollMe, &barWheel);
    EXPECT_EQ(page.position(), 6);
    EXPECT_EQ(page.FMC_GR(12)->y(), 89);
    // The window's page buttons: "FM INPUT" is position 7.
    LAYR& w = *LAYR::existing();
    click(w.ButF(2));
    EXPECT_EQ(page.position(), 7);
    EXPECT_EQ(page.FMC_GR(14)->y(), 89);
}

// The window opened at its own size (a page 628 high) and "FM OPER" pressed: position 0 is no
// change, so the groups stand at their form places. A taller window keeps them there until the
// scroll position changes. Once arranged, an enlarged page shows no further group until the
// scroll position changes again; its scroll bar follows the new height at once.
TEST_F(FMPage, TheGroupsStandAtTheirFormPlacesUntilTheScrollPositionFirstChanges)
{
    LAYR& w = openWindow(kLayer, true);
    w.resize(1024, 740);
    click(w.ButF(0)); // "FM OPER"
    fmContainer& page = *w.fmPage;
    ASSERT_EQ(page.height(), 628);
    EXPECT_EQ(page.position(), 0);
    const std::pair<int, int> formTops[] = {{0, 92}, {1, 286}, {2, 481}, {3, 675}};
    for (const auto& [group, top] : formTops) {
        EXPECT_EQ(page.FMC_GR(group)->geometry(), QRect(4, top, 1000, 190)) << group;
        EXPECT_TRUE(page.FMC_GR(group)->isVisibleTo(&page)) << group;
    }
    EXPECT_EQ(page.EnvFM(0)->mapTo(&page, QPoint(0, 0)), QPoint(580, 132));
    w.resize(1024, 112 + 700);
    EXPECT_EQ(page.FMC_GR(0)->y(), 92);
    EXPECT_EQ(page.FMC_GR(3)->y(), 675);

    click(w.ButF(1)); // "FM LAYER": position 6
    EXPECT_EQ(page.FMC_GR(12)->y(), 89);
    EXPECT_TRUE(page.FMC_GR(15)->isVisibleTo(&page));
    EXPECT_FALSE(page.FMC_GR(16)->isVisibleTo(&page));
    w.resize(1024, 112 + 800);
    EXPECT_EQ(page.FMC_GR(16)->y(), 741);
    EXPECT_FALSE(page.FMC_GR(16)->isVisibleTo(&page)) << "shown only by the next arrangement";
    EXPECT_EQ(page.ScrollMe->height(), page.height() - page.ScrollMe->y() - (MacModule::MACX ? 18 : 2));
    click(w.ButF(2)); // "FM INPUT": position 7
    EXPECT_EQ(page.FMC_GR(16)->y(), 357);
    EXPECT_TRUE(page.FMC_GR(16)->isVisibleTo(&page));
}

// A window enlarged before the first scroll change, so far that the form places would show
// groups over one another, shows them stacked.
TEST_F(FMPage, AWindowEnlargedPastWhereTheFormPlacesOverlapShowsTheGroupsStacked)
{
    LAYR& w = openWindow(kLayer, true);
    w.resize(1024, 740);
    click(w.ButF(0)); // "FM OPER"
    fmContainer& page = *w.fmPage;
    w.resize(1024, 112 + 900);
    EXPECT_EQ(page.position(), 0);
    EXPECT_EQ(page.FMC_GR(3)->y(), 663);
    EXPECT_EQ(page.FMC_GR(4)->y(), 857);
    EXPECT_TRUE(page.FMC_GR(4)->isVisibleTo(&page));
    EXPECT_FALSE(page.FMC_GR(5)->isVisibleTo(&page));
}

TEST_F(FMPage, DraggingAKnobStoresAndSendsByteForByte)
{
    fmContainer& page = openPage();
    QvrVirFMCont& r2 = control(FM_Class::fm_main_R2(0)); // "R2" of operator 1
    testsupport::HostDriver drive(*page.FMC_GR(0));
    drive.dragFromTo(r2, 40, 40, 40, 30, 2); // up 10 pixels: +10
    EXPECT_EQ(stored(247), 10);
    const auto messages = sent();
    ASSERT_GE(messages.size(), 7u);
    // The first step, +5, in full; the last message carries 10.
    const auto first = fmMessage(kLayer, 0, 0, 106, 5);
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + 7), first);
    char last[16];
    std::snprintf(last, sizeof last, "%02X 77 %02X", 0xB0 + kCh, (10 + 8192) & 0x7F);
    EXPECT_EQ(messages.back(), last);
    EXPECT_EQ(instrumentByte(247), 10);
    // The envelope follows: point 2's segment is 99 - rate.
    EXPECT_EQ(page.EnvFM(0)->ValueX[2], 89);
    EXPECT_EQ(r2.ValueLabel, "10");
}

// The value text is asked of the data: the control takes the value the FM data holds first, and
// one of another domain answers the text it holds.
TEST_F(FMPage, TheValueTextTakesTheValueFromTheDataFirst)
{
    openPage();
    QvrVirFMCont& r2 = control(FM_Class::fm_main_R2(0));
    ASSERT_TRUE(fm().Set_FM_Parameter(kCh, kLayer, FM_Class::fm_main_R2(0), 42, false));
    r2.mValue = 3; // what the control last held, before the data changed
    r2.nValue = 3;
    r2.ValueLabel = "3";
    EXPECT_EQ(r2.ValueText(kCh, kLayer), "42");
    EXPECT_EQ(r2.mValue, 42);
    r2.DomainType = 705;
    r2.ValueLabel = "held";
    EXPECT_EQ(r2.ValueText(kCh, kLayer), "held");
    r2.DomainType = 901;
}

// A control whose domain is neither the FM data nor the layer image routes no change.
TEST_F(FMPage, AControlOfAnotherDomainStoresAndSendsNothing)
{
    openPage();
    QvrVirFMCont& r2 = control(FM_Class::fm_main_R2(0));
    const Int before = stored(247);
    sent();
    r2.DomainType = 705;
    r2.CEXE_ValueChanged(kCh, kLayer, r2.xIndex, before + 7);
    r2.DomainType = 901;
    EXPECT_EQ(stored(247), before);
    EXPECT_TRUE(sent().empty());
    // Back in its domain the same change is stored and sent.
    r2.CEXE_ValueChanged(kCh, kLayer, r2.xIndex, before + 7);
    EXPECT_EQ(stored(247), before + 7);
    EXPECT_FALSE(sent().empty());
}

TEST_F(FMPage, DraggingAnEnvelopePointWritesItsRateThenItsLevel)
{
    fmContainer& page = openPage();
    EnvFMClass& env = *page.EnvFM(2);
    // All zero: point 2 sits at segment length 99 (rate 0) and level 0.
    const QPoint start(int(env.XX[2]), int(env.YY[2]));
    mouse(&env, QEvent::MouseButtonPress, start);
    mouse(&env, QEvent::MouseMove, start + QPoint(-6, -8));
    mouse(&env, QEvent::MouseButtonRelease, start + QPoint(-6, -8));
    const Int rate = stored(FM_Class::fm_main_R2(2)), level = stored(FM_Class::fm_main_L2(2));
    EXPECT_EQ(rate, 99 - env.ValueX[2]);
    EXPECT_EQ(level, env.ValueY[2]);
    EXPECT_GT(rate, 0);
    EXPECT_GT(level, 0);
    // Rate first (code 106), then level (code 102), operator 2.
    auto expected = fmMessage(kLayer, 0, 2, 106, int(rate));
    const auto secondFull = fmMessage(kLayer, 0, 2, 102, int(level));
    expected.insert(expected.end(), secondFull.begin() + 4, secondFull.end());
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(instrumentByte(FM_Class::fm_main_R2(2)), rate);
    EXPECT_EQ(instrumentByte(FM_Class::fm_main_L2(2)), level);
    // Only operator 3's bytes changed.
    EXPECT_EQ(stored(FM_Class::fm_main_R2(1)), 0);
}

TEST_F(FMPage, AGroupSliderMovesFourRatesAndSendsFourMessagesAStep)
{
    fmContainer& page = openPage();
    fm().Set_FM_Parameter(kCh, kLayer, FM_Class::fm_main_R1(0), 95, false);
    fm().Set_FM_Parameter(kCh, kLayer, FM_Class::fm_main_R3(0), 20, false);
    SMSlidVClass& hs = *page.HS(0);
    ASSERT_EQ(hs.mValue, 0);
    const int y = hs.height() / 2;
    mouse(&hs, QEvent::MouseButtonPress, {4, y});
    sim.transport().clearSent();
    mouse(&hs, QEvent::MouseMove, {4 + 40, y});
    const Int moved = hs.mValue;
    ASSERT_GT(moved, 0);
    const auto step = sent();
    int codes = 0;
    for (const auto& m : step)
        codes += m.substr(3, 2) == "72";
    EXPECT_EQ(codes, 4);
    EXPECT_EQ(stored(FM_Class::fm_main_R1(0)), std::min<Int>(99, 95 + moved));
    EXPECT_EQ(stored(FM_Class::fm_main_R2(0)), moved);
    EXPECT_EQ(stored(FM_Class::fm_main_R3(0)), 20 + moved);
    // Back to the start within the drag: the values of the press come back, also the limited one.
    mouse(&hs, QEvent::MouseMove, {3, y});
    mouse(&hs, QEvent::MouseButtonRelease, {3, y});
    EXPECT_EQ(stored(FM_Class::fm_main_R1(0)), 95);
    EXPECT_EQ(stored(FM_Class::fm_main_R3(0)), 20);
    EXPECT_EQ(instrumentByte(FM_Class::fm_main_R3(0)), 20);
    // The graphic follows every write; the slider stays where it was left.
    EXPECT_EQ(page.EnvFM(0)->ValueX[1], 99 - 95);
}

// A wheel turn over an envelope slider steps the slider and stays with it: the page behind it
// does not move on as well.
TEST_F(FMPage, AWheelTurnOverAnEnvelopeSliderStepsItWithoutScrollingThePage)
{
    fmContainer& page = openPage();
    SMSlidVClass& vs = *page.VS(0);
    const Int position = page.position();
    const Int before = vs.mValue;
    const QPoint at(vs.width() / 2, vs.height() / 2);
    QWheelEvent wheel(QPointF(at), QPointF(vs.mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&vs, &wheel);
    EXPECT_NE(vs.mValue, before);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(page.position(), position);
    // The pitch envelope's sliders belong to no set of sliders: a turn leaves them as they are.
    for (SMSlidVClass* alone : {page.HSEG, page.VSEG}) {
        const Int kept = alone->mValue;
        const QPoint mid(alone->width() / 2, alone->height() / 2);
        QWheelEvent turn(QPointF(mid), QPointF(alone->mapToGlobal(mid)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(alone, &turn);
        EXPECT_EQ(alone->mValue, kept) << alone->objectName().toStdString();
    }
}

TEST_F(FMPage, AValueMenuChoiceIsStoredAndSent)
{
    fmContainer& page = openPage();
    click(page.Button_C(1)); // operator 2 in front
    QvrVirFMCont& wave = control(FM_Class::fm_oper_00_WaveForm(1));
    std::vector<std::string> offered;
    PopupMenu::setPopper([&](const MenuTree::Node& menu, int64_t, int64_t) -> int64_t {
        for (const auto& c : menu.children)
            offered.push_back(c.caption);
        return 2;
    });
    testsupport::HostDriver drive(*page.FMC_GR(3));
    drive.click(wave, 20, 25); // the value field under the caption
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_EQ(stored(FM_Class::fm_oper_00_WaveForm(1)), 2);
    EXPECT_EQ(instrumentByte(FM_Class::fm_oper_00_WaveForm(1)), 2);
    EXPECT_EQ(wave.ValueLabel, offered.back());
}

TEST_F(FMPage, TheWheelStepsTheControlUnderThePointerAndKeysActWhereItRests)
{
    fmContainer& page = openPage();
    FMC_Group& g = *page.FMC_GR(0);
    testsupport::HostDriver drive(g);
    QvrVirFMCont& r1 = control(FM_Class::fm_main_R1(0));
    QvrVirFMCont& l1 = control(FM_Class::fm_main_L1(0));
    drive.hover(r1, 40, 40);
    // The wheel over L1 without a move there first: L1 takes the turn.
    drive.wheel(l1, 40, 40, -3);
    EXPECT_EQ(stored(FM_Class::fm_main_L1(0)), 3);
    EXPECT_EQ(stored(FM_Class::fm_main_R1(0)), 0);
    // Keys go to the control the pointer rests on.
    drive.hover(r1, 40, 40);
    drive.key(Qt::Key_Right);
    drive.key(Qt::Key_Up);
    EXPECT_EQ(stored(FM_Class::fm_main_R1(0)), 2);
    EXPECT_EQ(instrumentByte(FM_Class::fm_main_R1(0)), 2);
    // Return offers the value menu of the control the pointer rests on.
    int menus = 0;
    PopupMenu::setPopper([&](const MenuTree::Node&, int64_t, int64_t) -> int64_t {
        ++menus;
        return 40;
    });
    drive.key(Qt::Key_Return);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(stored(FM_Class::fm_main_R1(0)), 40);
    // Over no control the keys do nothing.
    drive.hoverAt(QPoint(5, 100));
    drive.key(Qt::Key_Right);
    drive.key(Qt::Key_Return);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(stored(FM_Class::fm_main_R1(0)), 40);
}

TEST_F(FMPage, TheAlgorithmBandAndTheAmpAndOutputGroupsAreEditable)
{
    fmContainer& page = openPage();
    fm().Set_FM_Parameter(kCh, kLayer, 11, 4, false);
    FMC_Group& main = *page.FMC_GR(100);
    QWheelEvent wheel(QPointF(200, 40), QPointF(main.mapToGlobal(QPoint(200, 40))), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&main, &wheel);
    EXPECT_EQ(stored(11), 5);
    EXPECT_EQ(main.FAlgNo, 5);
    EXPECT_EQ(instrumentByte(11), 5);
    page.setPosition(fmpage::kLastPosition);
    ASSERT_TRUE(page.FMC_GR(17)->isVisibleTo(&page));
    QvrVirFMCont& vel = control(FM_Class::fm_amp_01_VelTrack());
    testsupport::HostDriver drive(*page.FMC_GR(17));
    drive.dragFromTo(vel, 40, 40, 40, 20, 2);
    EXPECT_EQ(stored(FM_Class::fm_amp_01_VelTrack()), 20);
    EXPECT_EQ(instrumentByte(FM_Class::fm_amp_01_VelTrack()), 20);
    // Key Track shows its amount in dB per key after its three marks, wherever a drag leaves it.
    QvrVirFMCont& keyTrack = control(FM_Class::fm_amp_02_KeyTrack());
    drive.dragFromTo(keyTrack, 40, 40, 40, 20, 2);
    const Int track = stored(FM_Class::fm_amp_02_KeyTrack());
    EXPECT_GT(track, 0);
    EXPECT_EQ(keyTrack.ValueLabel, "***" + std::to_string(track - 2) + " dB/key");
    // "Crossfade" has no message the instrument takes: a key step on it is refused and said so.
    QvrVirFMCont& crossfade = control(FM_Class::fm_out_01_Crossfade());
    testsupport::HostDriver output(*page.FMC_GR(18));
    sim.transport().clearSent();
    output.hover(crossfade, 30, 20);
    output.key(Qt::Key_Right);
    EXPECT_EQ(stored(FM_Class::fm_out_01_Crossfade()), 0);
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_NE(platform::noticeText().find("Crossfade"), std::string::npos);
    EXPECT_EQ(crossfade.mValue, 0);
}

TEST_F(FMPage, TheModeRuleShowsAndHidesTheFineRatio)
{
    fmContainer& page = openPage();
    QvrVirFMCont& fine = control(FM_Class::fm_main_RatioFine(0));
    EXPECT_TRUE(fine.Visible);
    // A click on the two-state "Mode" panel flips it to fixed frequency.
    testsupport::HostDriver drive(*page.FMC_GR(0));
    drive.click(control(FM_Class::fm_main_Mode(0)), 30, 25);
    EXPECT_EQ(stored(FM_Class::fm_main_Mode(0)), 1);
    EXPECT_EQ(instrumentByte(FM_Class::fm_main_Mode(0)), 1);
    EXPECT_EQ(control(FM_Class::fm_main_Mode(0)).ValueLabel, "Fixed");
    EXPECT_FALSE(fine.Visible);
    EXPECT_EQ(control(FM_Class::fm_main_Freq_ms(0)).Max, 399);
    // The hidden control is neither hit nor drawn: the group finds nothing there.
    EXPECT_EQ(page.FMC_GR(0)->FindControl(int(fine.Left + 5), int(fine.Top + 5)), -1);
    ASSERT_TRUE(FM_Module::QVR_FM(FM_Class::fm_main_Mode(0))->PutValue(kCh, kLayer, 0));
    EXPECT_TRUE(fine.Visible);
    EXPECT_EQ(control(FM_Class::fm_main_Freq_ms(0)).Max, 63);
}

// A press on a two-state panel is taken by Toggle, which reports the flip of the value it is
// given and leaves the control's own value to the page's refresh; a range other than 0..1 is not toggled.
TEST_F(FMPage, ToggleReportsTheFlipOfTheGivenValueOnlyForATwoStateControl)
{
    fmContainer& page = openPage();
    QvrVirFMCont& mode = control(FM_Class::fm_main_Mode(0));
    testsupport::HostDriver drive(*page.FMC_GR(0));
    drive.click(mode, 30, 25);
    EXPECT_TRUE(mode.Toggled);
    EXPECT_EQ(stored(FM_Class::fm_main_Mode(0)), 1);
    struct Case {
        Int given, third, reported;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 999, 0}, Case{0, -3, 1}, Case{5, 0, 0}}) {
        EXPECT_TRUE(mode.Toggle(kCh, kLayer, c.third, c.given)) << c.given;
        EXPECT_EQ(stored(FM_Class::fm_main_Mode(0)), c.reported) << c.given;
        // The control shows what the data took, through the page's refresh.
        EXPECT_EQ(mode.mValue, c.reported) << c.given;
    }
    // A three-step control is not a toggle: nothing is reported.
    QvrVirFMCont& r2 = control(FM_Class::fm_main_R2(0));
    const Int before = stored(FM_Class::fm_main_R2(0));
    const Int min = r2.Min, max = r2.Max;
    r2.Min = 0;
    r2.Max = 2;
    EXPECT_FALSE(r2.Toggle(kCh, kLayer, r2.xIndex, 0));
    EXPECT_EQ(stored(FM_Class::fm_main_R2(0)), before);
    r2.Min = min;
    r2.Max = max;
}

TEST_F(FMPage, ThePageAndTheInstrumentAgreeAfterAReload)
{
    fmContainer& page = openPage();
    testsupport::HostDriver drive(*page.FMC_GR(0));
    drive.dragFromTo(control(FM_Class::fm_main_Level(0)), 30, 100, 30, 60, 4);
    drive.dragFromTo(control(FM_Class::fm_main_L3(0)), 40, 40, 40, 15, 2);
    const Int level = stored(FM_Class::fm_main_Level(0));
    ASSERT_GT(level, 0);
    ASSERT_EQ(instrumentByte(FM_Class::fm_main_L3(0)), 25);
    // The instrument's copy changes behind the editor's back; a reload brings it to the page
    // through the editor's own input path.
    readRepliesAsTheEditorDoes();
    sim.fmBlocks[{kCh, kLayer}].setByte(std::size_t(FM_Class::fm_main_R4(0)), 42);
    DumpReq_Module::ASK_PROGRAM_FM(0, kCh, kLayer);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return stored(FM_Class::fm_main_R4(0)) == 42; }));
    QApplication::processEvents();
    for (Int number : {FM_Class::fm_main_Level(0), FM_Class::fm_main_L3(0), FM_Class::fm_main_R4(0)})
        EXPECT_EQ(control(number).mValue, instrumentByte(number)) << number;
    EXPECT_EQ(page.EnvFM(0)->ValueX[4], 99 - 42);
    EXPECT_EQ(page.EnvFM(0)->ValueY[3], 25);
    sim.transport().setInputHandler(nullptr);
}

TEST_F(FMPage, AnFMLayerWithoutFMDataShowsNoValuesOfAnotherLayer)
{
    load(kCh, Kind::FM, 10);
    fmContainer& page = openPage();
    ASSERT_TRUE(page.FMC_GR(0)->isVisibleTo(&page));
    // The ninth layer keeps no FM data: the page shows a line in place of the groups.
    D::CUR_LAYER = 8;
    LAYR::existing()->UpdateLR();
    click(LAYR::existing()->ButF(0));
    EXPECT_FALSE(page.NoData->isHidden());
    EXPECT_TRUE(page.NoData->text().contains("Layer 9"));
    EXPECT_FALSE(page.FMC_GR(100)->isVisibleTo(&page));
    EXPECT_FALSE(page.FMC_GR(0)->isVisibleTo(&page));
    page.setPosition(3);
    EXPECT_FALSE(page.FMC_GR(6)->isVisibleTo(&page));
    // Back on an FM layer with data, the groups come back where the scroll bar stands.
    D::CUR_LAYER = kLayer;
    LAYR::existing()->UpdateLR();
    EXPECT_TRUE(page.NoData->isHidden());
    EXPECT_TRUE(page.FMC_GR(6)->isVisibleTo(&page));
    EXPECT_TRUE(page.FMC_GR(100)->isVisibleTo(&page));
}

// An envelope write on a layer that keeps no FM data has no FM object to go to: it fails, and
// nothing is sent.
TEST_F(FMPage, AnEnvelopeWriteOnALayerWithoutFMDataFails)
{
    load(kCh, Kind::FM, 10);
    fmContainer& page = openPage();
    D::CUR_LAYER = 8;
    EXPECT_THROW(page.EnvFM(0)->ValueChangedX(1, 94), platform::NilObjectException);
    EXPECT_TRUE(sent().empty());
    D::CUR_LAYER = kLayer;
}

TEST_F(FMPage, MissingPicturesLeaveAWholePageThatStillEdits)
{
    // (Without the brushed metal the controls that take it stop their set-up: the controls' own
    // tests have it.)
    for (const char* name : {"Knob_Filmstrip", "slidVP_C.bmp", "Zud_HestaTmb_V"})
        ControlPictures::setMissing(name, true);
    fmContainer& page = openPage();
    for (int i : {100, 0, 1, 12, 13, 14, 15, 16, 17, 18})
        ASSERT_NE(page.FMC_GR(i), nullptr) << i;
    EXPECT_EQ(page.FMC_GR(0)->entries().size(), 12u);
    EXPECT_EQ(page.FMC_GR(1)->entries().size(), 23u);
    // The knob has no face to draw but takes its drag, and the value reaches the instrument.
    testsupport::HostDriver drive(*page.FMC_GR(0));
    drive.dragFromTo(control(FM_Class::fm_main_R3(0)), 40, 40, 40, 34, 2);
    EXPECT_EQ(stored(FM_Class::fm_main_R3(0)), 6);
    EXPECT_EQ(instrumentByte(FM_Class::fm_main_R3(0)), 6);
    EXPECT_EQ(control(FM_Class::fm_main_R3(0)).ValueLabel, "6");
    ControlPictures::clearMissing();
}

TEST_F(FMPage, ThePitchEnvelopeAndItsLevelSlider)
{
    fmContainer& page = openPage();
    click(LAYR::existing()->ButF(1)); // "FM LAYER": the layer and pitch envelope groups in front
    EXPECT_EQ(page.position(), fmpage::kPositionLayer);
    ASSERT_TRUE(page.EnvEG->isVisibleTo(&page));
    EnvFMClass& env = *page.EnvEG;
    const QPoint start(int(env.XX[1]), int(env.YY[1]));
    // A straight upward drag (the graphic takes the level from the second step on, its first
    // step only noting where the pointer stands).
    mouse(&env, QEvent::MouseButtonPress, start);
    mouse(&env, QEvent::MouseMove, start + QPoint(0, -6));
    mouse(&env, QEvent::MouseMove, start + QPoint(0, -12));
    mouse(&env, QEvent::MouseButtonRelease, start + QPoint(0, -12));
    const Int level = stored(FM_Class::fm_layer_11_PitchEG_L1());
    EXPECT_EQ(level, env.ValueY[1]);
    ASSERT_GT(level, 0);
    // Only the level moved: its messages, section 2, operator 0, code 101; the last carries it.
    const auto messages = sent();
    ASSERT_GE(messages.size(), 7u);
    const auto full = fmMessage(kLayer, 2, 0, 101, int(level));
    EXPECT_EQ(std::vector<std::string>(messages.end() - 3, messages.end()),
              std::vector<std::string>(full.end() - 3, full.end()));
    EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + 5),
              std::vector<std::string>(full.begin(), full.begin() + 5));
    EXPECT_EQ(instrumentByte(FM_Class::fm_layer_11_PitchEG_L1()), level);
    // The level slider moves all four pitch levels; up raises them.
    SMSlidVClass& vs = *page.VSEG;
    const Int top = Int(vs.handlePos());
    mouse(&vs, QEvent::MouseButtonPress, {5, int(top) + 2});
    mouse(&vs, QEvent::MouseMove, {5, int(top) - 30});
    const Int moved = vs.mValue;
    mouse(&vs, QEvent::MouseButtonRelease, {5, int(top) - 30});
    ASSERT_GT(moved, 0);
    EXPECT_EQ(stored(FM_Class::fm_layer_11_PitchEG_L1()), std::min<Int>(99, level + moved));
    EXPECT_EQ(stored(FM_Class::fm_layer_14_PitchEG_L4()), moved);
    EXPECT_EQ(page.EnvEG->ValueY[4], moved);
}

// The envelope sliders' handlers fail as any lookup does for a slider the page has not or for a
// list of values shorter than the envelope's four; the values before the missing one are written.
TEST_F(FMPage, TheEnvelopeSliderHandlersFailForASliderOrValueThereIsNot)
{
    fmContainer& page = openPage();
    EXPECT_THROW(page.HS_SetGroups(6), platform::NilObjectException);
    EXPECT_THROW(page.VS_SetGroups(-1), platform::NilObjectException);
    EXPECT_THROW(page.HS_GroupChanged(0, {11, 12}), platform::OutOfBoundsException);
    EXPECT_EQ(stored(fmContainer::rateNumber(0, 1)), 11);
    EXPECT_EQ(stored(fmContainer::rateNumber(0, 2)), 12);
    EXPECT_THROW(page.VSEG_GroupChanged({}), platform::OutOfBoundsException);
}

TEST_F(FMPage, ALayerImageValueTakesItsChoiceThroughTheFMLayerMessage)
{
    fmContainer& page = openPage();
    page.setPosition(fmpage::kPositionInput);
    QvrVirFMCont& adjust = *FMPageControls::QVR_LFM(186); // "Adjust" of the alternative input
    std::pair<int64_t, int64_t> offered{0, 0};
    PopupMenu::setPopper([&](const MenuTree::Node& menu, int64_t, int64_t) -> int64_t {
        offered = {*menu.children.front().tag, *menu.children.back().tag};
        return -12;
    });
    testsupport::HostDriver drive(*page.FMC_GR(fmpage::kInputCanvas));
    drive.click(adjust, 40, 70); // the value text under the knob
    // The menu lists the control's own range, and the choice goes out as an FM message.
    EXPECT_EQ(offered, (std::pair<int64_t, int64_t>{-96, 48}));
    EXPECT_EQ(*FM_Module::QVR_LFM(186)->valueFor(kCh, kLayer), -12);
    const auto messages = sent();
    ASSERT_FALSE(messages.empty());
    char fmClass[16];
    std::snprintf(fmClass, sizeof fmClass, "%02X 6E 16", 0xB0 + kCh);
    EXPECT_EQ(messages.front(), fmClass);
    EXPECT_EQ(adjust.mValue, -12);
}

TEST_F(FMPage, AValueReceivedFromTheInstrumentShowsAtOnceWhereThePageKeepsItsPictures)
{
    fmContainer& page = openPage();
    FMC_Group& group = *page.FMC_GR(0);
    QvrVirFMCont& knob = control(FM_Class::fm_main_R4(0));
    ASSERT_TRUE(group.control(FM_Class::fm_main_R4(0)));
    const QRect place(int(knob.Left), int(knob.Top), int(knob.width), int(knob.Height));
    // A neighbour that keeps its value keeps its pixels.
    QvrVirFMCont& level = control(FM_Class::fm_main_Level(0));
    const QRect levelPlace(int(level.Left), int(level.Top), int(level.width), int(level.Height));
    // An edit gives the instrument its copy of the layer's FM part.
    testsupport::HostDriver(group).dragFromTo(control(FM_Class::fm_main_L3(0)), 40, 40, 40, 15, 2);
    ASSERT_GE(instrumentByte(FM_Class::fm_main_L3(0)), 0);
    group.update_Group();
    const QImage before = group.backBuffer().copy(place);
    const QImage levelBefore = group.backBuffer().copy(levelPlace);
    const Int old = stored(FM_Class::fm_main_R4(0));
    const Int now = old == 90 ? 10 : 90;

    // The reply arrives through the editor's own input path and changes the layer's FM data.
    readRepliesAsTheEditorDoes();
    sim.fmBlocks[{kCh, kLayer}].setByte(std::size_t(FM_Class::fm_main_R4(0)), std::uint8_t(now));
    DumpReq_Module::ASK_PROGRAM_FM(0, kCh, kLayer);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return stored(FM_Class::fm_main_R4(0)) == now; }));
    QApplication::processEvents();
    sim.transport().setInputHandler(nullptr);

    // The page shows the new value at once: the knob's place changed, with the new text.
    const QImage after = group.backBuffer().copy(place);
    int changed = 0;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    EXPECT_GT(changed, 20);
    EXPECT_EQ(knob.ValueLabel, knob.record()->labelFor(kCh, kLayer, now));
    EXPECT_EQ(group.backBuffer().copy(levelPlace), levelBefore);
    // A full repaint again keeps the pictures: the page holds what drawing everything anew gives.
    group.update_Group();
    EXPECT_EQ(group.backBuffer().copy(place), after);
    group.setSkin(group.skin()); // the page laid anew from its skin up
    EXPECT_EQ(group.backBuffer().copy(place), after);
    EXPECT_EQ(group.backBuffer().copy(levelPlace), levelBefore);
}

// How the page draws an operator's level slider and envelope knobs: the slider's scale has its
// third mark as an oval (ends fading) among bars; a knob on the brushed metal ("R2", 320 pixels
// into its group) stands on the metal of its box's own place in its picture.
TEST_F(FMPage, TheLevelScalesThirdMarkIsAnOvalAndAKnobStandsOnTheMetalOfItsBox)
{
    openPage();
    QvrVirFMCont& level = control(FM_Class::fm_main_Level(0));
    ASSERT_EQ(level.SliderZone, 130); // 170 high: the marks 13.5 apart
    const QImage& pic = level.ImageQ;
    const int x = int(level.KnLeft) + 39, top = int(level.KnTop);
    const QColor tick(0xBF, 0xBF, 0xBF);
    EXPECT_GT(qGray(pic.pixel(x + 6, top + 35)), 0xBF - 12); // the oval's middle
    EXPECT_LT(qGray(pic.pixel(x, top + 35)), 0xBF - 30);     // its left end fades into the skin
    EXPECT_EQ(pic.pixelColor(x, top + 91), tick); // the seventh mark: a bar
    EXPECT_EQ(pic.pixelColor(x + 6, top + 91), tick); // (the picture ends 9 pixels into the marks)

    QvrVirFMCont& r2 = control(FM_Class::fm_main_R2(0));
    ASSERT_EQ(r2.BackStyle, 2);
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    ASSERT_FALSE(metal.isNull());
    const int x0 = int(r2.KnLeft);
    for (QPoint at : {QPoint(x0 + 49, 14), QPoint(x0 + 2, 60), QPoint(x0 + 49, 60)})
        EXPECT_EQ(r2.ImageQ.pixel(at), metal.pixel(at)) << at.x() << "," << at.y();
}

// What reaches the layer page module from an FM control, and how many menus open meanwhile.
struct LayerPageCalls {
    LayerPageCalls()
    {
        controls::setDomain(controls::kLayer, layers);
        PopupMenu::setPopper([this](const MenuTree::Node&, int64_t, int64_t) -> int64_t {
            ++menus;
            return -1;
        });
    }
    ~LayerPageCalls() { PopupMenu::setPopper(nullptr); }
    LayerPageCalls(const LayerPageCalls&) = delete;
    LayerPageCalls& operator=(const LayerPageCalls&) = delete;
    std::shared_ptr<testsupport::RecordingDomain> layers = std::make_shared<testsupport::RecordingDomain>();
    int menus = 0;
};

// A value menu asked of an FM data control of group 363 at index 277 (the layer's insert chain)
// goes to the layer page module as the FX chain selector in mode 504, with the channel, the layer
// and the control's value; any other index of that group opens the FM value menu.
TEST_F(FMPage, TheInsertChainOfGroup363OpensTheFXChainSelector)
{
    openPage();
    QvrVirFMCont& r2 = control(FM_Class::fm_main_R2(0));
    const Int group = r2.Group;
    r2.Group = 363;
    LayerPageCalls seen;
    r2.CEXE_Show_Menu(kCh, kLayer, 277, 42, 0, 0);
    ASSERT_EQ(seen.layers->calls.size(), 1u);
    const controls::RouteCall& call = seen.layers->calls[0].args;
    EXPECT_EQ(call.route, controls::Route::FXSelect_ShowMe);
    EXPECT_EQ(call.mode, 504);
    EXPECT_EQ(call.channel, kCh);
    EXPECT_EQ(call.layer, kLayer);
    EXPECT_EQ(call.value, 42);
    EXPECT_EQ(seen.menus, 0);
    r2.CEXE_Show_Menu(kCh, kLayer, r2.xIndex, r2.mValue, 0, 0);
    EXPECT_EQ(seen.layers->calls.size(), 1u);
    EXPECT_EQ(seen.menus, 1);
    r2.Group = group;
}

// A value menu asked of an FM value of the layer image that is neither a source nor the source
// layer goes to the layer page module's layer value menu, with the control's number, value and
// menu offset; the FM menus stay closed.
TEST_F(FMPage, ALayerImageValuesMenuIsTheLayerValueMenu)
{
    openPage();
    QvrVirFMCont& adjust = *FMPageControls::QVR_LFM(186);
    LayerPageCalls seen;
    adjust.CEXE_Show_Menu(kCh, kLayer, 186, -7, 3, -4);
    ASSERT_EQ(seen.layers->calls.size(), 1u);
    const controls::RouteCall& call = seen.layers->calls[0].args;
    EXPECT_EQ(call.route, controls::Route::LAYR_ShowMenu);
    EXPECT_EQ(call.channel, kCh);
    EXPECT_EQ(call.layer, kLayer);
    EXPECT_EQ(call.param, 186);
    EXPECT_EQ(call.dx, 3);
    EXPECT_EQ(call.dy, -4);
    EXPECT_EQ(seen.menus, 0);
}

TEST_F(FMPage, AHiddenControlsValueChangeDrawsNothingAndShowingItDrawsItsValue)
{
    fmContainer& page = openPage();
    FMC_Group& group = *page.FMC_GR(0);
    const Int fineNumber = FM_Class::fm_main_RatioFine(0);
    QvrVirFMCont& fine = control(fineNumber);
    group.Par_SetVisibleF(fineNumber, false);
    ASSERT_FALSE(fine.Visible);
    QApplication::processEvents();

    // Paints that reach the group, and the place each one covers.
    struct PaintCount : QObject {
        int paints = 0;
        QRegion covered;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                ++paints;
                covered += static_cast<QPaintEvent*>(e)->region();
            }
            return false;
        }
    } count;
    group.installEventFilter(&count);
    const QRect place(int(fine.Left), int(fine.Top), int(fine.width), int(fine.Height));

    // A value change of the hidden control: its place is neither drawn nor brought to the screen.
    group.Par_SetValueF(fineNumber);
    QApplication::processEvents();
    EXPECT_FALSE(count.covered.intersects(place)) << count.paints << " paints";

    // Shown again, it is drawn with its value and its place is brought to the screen.
    group.Par_SetVisibleF(fineNumber, true);
    EXPECT_TRUE(fine.Visible);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return count.covered.intersects(place); }));
    group.removeEventFilter(&count);
}

// Each layout sets the canvas's frame (left 4, width 1000, its height; the top stays), its title
// and the title's place and size (the operator group keeps its own: none), which kind of numbers
// it lists, and appends its numbers in hosting order.
TEST(FMGroupLayouts, EachLayoutSetsItsFrameTitleKindAndAppendsItsNumbers)
{
    FMPageControls::QVR_FM(0);
    using Int = int64_t;
    struct Case {
        const char* name;
        std::function<void(FMC_Group&)> run;
        int height;
        QString title;
        bool layerImage;
        std::vector<Int> numbers;
    };
    const Case cases[] = {
        {"init_MAIN", [](FMC_Group& g) { g.init_MAIN(); }, 85, "FM", false, {11}},
        {"init_MAIN_OPER(2)", [](FMC_Group& g) { g.init_MAIN_OPER(2); }, 190, "OP 3", false,
         {471, 459, 463, 499, 483, 503, 487, 507, 491, 511, 495, 467}},
        {"init_OPER(5)", [](FMC_Group& g) { g.init_OPER(5); }, 190, "", false,
         {947, 931, 859, 903, 899, 907, 911, 915, 923, 919, 927, 938, 939, 943, 940, 941, 942, 932, 933, 937, 934, 935, 936}},
        {"init_LAYER", [](FMC_Group& g) { g.init_LAYER(); }, 190, "FM LAYER", false,
         {27, 167, 19, 23, 51, 55, 59, 39, 35, 107, 155, 43, 47, 111, 159}},
        {"init_AMP", [](FMC_Group& g) { g.init_AMP(); }, 190, "FM AMP", false,
         {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}},
        {"init_INPUT_SOURCE", [](FMC_Group& g) { g.init_INPUT_SOURCE(); }, 130, "FM ALT INPUT", true,
         {131, 186, 189, 188, 190, 191, 195, 192, 193, 194}},
        {"init_PITCHEG", [](FMC_Group& g) { g.init_PITCHEG(); }, 190, "PITCH EG", false, {67, 71, 75, 79, 83, 87, 91, 95}},
        {"init_INPUT_KEYLEVEL", [](FMC_Group& g) { g.init_INPUT_KEYLEVEL(); }, 130, "KEYMAP LEVEL", true,
         {164, 167, 166, 168, 169, 173, 170, 171, 172}},
        {"init_INPUT_KEYPITCH", [](FMC_Group& g) { g.init_INPUT_KEYPITCH(); }, 130, "KEYMAP PITCH", true,
         {148, 151, 149, 161, 152, 153, 157, 154, 155, 156}},
        {"init_AMP_OUTMISC", [](FMC_Group& g) { g.init_AMP_OUTMISC(); }, 190, "OUTPUT", false,
         {1050, 1051, 1052, 1053, 1040, 1041, 1042}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QWidget page;
        FMC_Group g(-1, &page); // an index with no layout of its own
        g.setGeometry(30, 77, 10, 10);
        k.run(g);
        EXPECT_EQ(g.geometry(), QRect(4, 77, 1000, k.height));
        EXPECT_EQ(g.caption(), k.title);
        EXPECT_EQ(g.LYP(), k.layerImage);
        EXPECT_EQ(g.CntP(), k.numbers);
        EXPECT_EQ(g.CntPCount, Int(k.numbers.size()) - 1);
        // A second run appends to the list.
        k.run(g);
        EXPECT_EQ(g.CntP().size(), 2 * k.numbers.size());
        EXPECT_EQ(g.CntPCount, Int(2 * k.numbers.size()) - 1);
    }
    // The operator number is not limited: operator 6's group lists its own numbers.
    QWidget page;
    FMC_Group g(-1, &page);
    g.init_MAIN_OPER(6);
    EXPECT_EQ(g.caption(), "OP 7");
    EXPECT_EQ(g.CntP().front(), 6 * 128 + 215);
}

// The value text is rebuilt for a control of any number; a number without a control fails.
TEST(FMGroupLayouts, ARelabelOfANumberWithoutAControlFails)
{
    FMPageControls::QVR_FM(0);
    QWidget page;
    FMC_Group g(0, &page);
    g.openGroup();
    EXPECT_THROW(g.Par_Repaint(9999), platform::NilObjectException);
    EXPECT_THROW(g.Par_Repaint(1), platform::NilObjectException);
}
