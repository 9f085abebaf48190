// The FX modulation cell: its range rules (the "Depth" exceptions), its value and stepping
// rules, the knob drag and wheel in the modulation page's coordinates, its reports with the
// exception code, and a refresh that could not draw leaving nothing stuck.
#include "controls/ControlDomains.h"
#include "controls/ControlLog.h"
#include "controls/QvrVirFXMCont.h"
#include "support/RecordingDomain.h"
#include "midi/ObjectModule.h"
#include "model/FXModRowCaches.h"
#include "model/MacModule.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Int = int64_t;

// A catalogue whose parameter `index` of every algorithm has display type index / 1000, unit
// type index % 1000 / 10 and the range -5..index % 10 + 10.
class TypedCatalogue : public controls::FxCatalogue {
public:
    std::optional<controls::FxParameter> parameter(Int, Int index) override
    {
        controls::FxParameter p;
        p.name = "P" + std::to_string(index);
        p.displayType = index / 1000;
        p.unitType = index % 1000 / 10;
        p.min = -5;
        p.max = index % 10 + 10;
        return p;
    }
};

struct Report {
    Int chain, box, row, value, code;
};

class FXModCell : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::setFxCatalogue(std::make_shared<TypedCatalogue>());
        controls::fxModRowHooks().valueChanged = [this](QvrVirFXMCont&, Int chain, Int box, Int row, Int value,
                                                        Int code) { reports.push_back({chain, box, row, value, code}); };
        controls::fxModRowHooks().showMenu = [this](QvrVirFXMCont&, Int row, Int dx, Int dy) {
            menus.push_back({row, dx, dy});
        };
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        ObjectModule::Cur_Chain = 7;
        New_FXModule::resetModRowCaches();
        controls::clearLog();
    }
    void TearDown() override
    {
        controls::setFxCatalogue(nullptr);
        controls::fxModRowHooks() = {};
        New_FXModule::resetModRowCaches();
    }
    // A cell of row 2 built as the page module builds it.
    std::unique_ptr<QvrVirFXMCont> cell(Int column)
    {
        auto c = std::make_unique<QvrVirFXMCont>();
        const bool knob = column == 503 || column == 505;
        const Int left = column == 501 || column == 502 ? 16 : column == 504 ? 146 : column == 503 ? 276 : 348;
        const Int top = 200 + (knob ? 10 : column == 501 ? 24 : 56);
        c->InitBounds(left, top, knob ? 70 : (column == 501 ? 180 : 120), knob ? 80 : (column == 501 ? 24 : 36),
                      true, 2);
        c->InitParams(2, column == 501 ? "" : "X", controls::kFxModulation, column == 501 ? -1 : 0,
                      column == 504 ? 255 : 2, 0, 5555, 0, column, 7, 1111);
        c->InitApear(knob ? 3 : 0, knob ? 100 : (column == 501 ? 180 : 120), column == 501 || knob ? 1 : 0, !knob,
                     true, 0);
        return c;
    }
    std::vector<Report> reports;
    std::vector<std::array<Int, 3>> menus;
};

} // namespace

TEST_F(FXModCell, DepthRangesFollowTheModulatedParametersTypes)
{
    struct Case {
        Int column, parameter, min, max;
    };
    // parameter = display * 1000 + unit * 10 + k: catalogue range -5..k + 10.
    const Case cases[] = {
        {505, 49000, -104, 104}, {505, 47022, -127, 127}, {505, 90263, -5, 78}, {505, 49012, -5, 12},
        {503, 49000, -5, 10},    {503, 47022, -5, 12},    {505, 5, -5, 15},
    };
    for (const Case& k : cases) {
        auto c = cell(k.column);
        if (k.column == 505)
            c->MFX_SetParam_D(3, k.parameter);
        else
            c->MFX_SetParam_X(3, k.parameter);
        EXPECT_EQ(c->Min, k.min) << k.parameter;
        EXPECT_EQ(c->Max, k.max) << k.parameter;
        if (k.column == 505)
            EXPECT_FLOAT_EQ(c->Range, float(k.max - k.min)) << "the knob's scale follows the depth range";
    }
}

// Bound under its own names: SetParamFXM takes the parameter's name, types and range (a depth
// cell's exception too); InitializeFXM makes a knob of a range reaching below 0.
TEST_F(FXModCell, SetParamFXMAndInitializeFXMBindTheCell)
{
    auto depth = cell(505);
    depth->SetParamFXM(3, 49000);
    EXPECT_EQ(depth->caption, "P49000");
    EXPECT_EQ(depth->FXnoIndex, 3);
    EXPECT_EQ(depth->FXPmIndex, 49000);
    EXPECT_EQ(depth->Min, -104);
    EXPECT_EQ(depth->Max, 104);
    struct Case {
        Int parameter, kind;
    };
    for (const Case& k : {Case{0, 3}, Case{5, 3}}) {
        auto c = cell(503);
        c->InitializeFXM(3, k.parameter);
        EXPECT_EQ(c->CntType, k.kind) << k.parameter;
        EXPECT_EQ(c->nValue, -999);
        EXPECT_EQ(c->caption, "P" + std::to_string(k.parameter));
    }
}

// The look preset is the one of the control's domain: its value text is 10 points on macOS and
// 11 elsewhere, for a cell of the modulation rows (the FX modulation domain) as for every other.
TEST_F(FXModCell, TheLookPresetOfItsDomainSetsTheValueTextSize)
{
    const bool mac = MacModule::MACX;
    struct Case {
        Int domain, group, offMac, onMac;
    };
    const Case cases[] = {{controls::kCommon, 0, 11, 10},  {controls::kCommon, 470, 11, 10},
                          {controls::kMaster, 0, 11, 10},  {controls::kSetup, 0, 11, 10},
                          {controls::kInfoPage, 0, 11, 10}, {controls::kLayer, 0, 11, 10},
                          {controls::kFxModulation, 7, 11, 10}};
    for (bool onMac : {false, true}) {
        MacModule::MACX = onMac;
        for (const Case& k : cases) {
            QvrVirFXMCont c;
            c.InitBounds(348, 10, 70, 80, true, 2);
            c.InitParams(0, "Depth", k.domain, 0, 2, 0, 5555, 0, 505, k.group, 1111);
            c.InitApear(3, 100, 1, false, true, 0);
            EXPECT_EQ(c.LayParCntFontSize, onMac ? k.onMac : k.offMac) << k.domain << " " << k.group << " " << onMac;
        }
    }
    MacModule::MACX = mac;
}

TEST_F(FXModCell, PutValueAndIncrementReportOnlyInsideTheRange)
{
    auto c = cell(503);
    c->MFX_SetParam_X(3, 5); // -5..15
    c->mValue = 15;
    c->PutValue(0, 0, 16);
    c->PutValue(0, 0, -6);
    c->Increment(0, 0, 1);
    c->Increment(0, 0, 0);
    EXPECT_TRUE(reports.empty());
    c->PutValue(0, 0, 15); // the current value is reported again
    c->Increment(0, 0, -3);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].value, 15);
    EXPECT_EQ(reports[1].value, 12);
    EXPECT_EQ(reports[1].chain, 7);
    EXPECT_EQ(reports[1].row, 2);
    EXPECT_EQ(c->mValue, 12);
}

TEST_F(FXModCell, VerticalKnobDragInPagePointsAndTheWheel)
{
    auto c = cell(503); // 0..2, at (276, 210) on the page
    const Int cx = 276 + 35, cy = 210 + 30;
    ASSERT_TRUE(c->EH_MouseDown(0, 0, cx, cy));
    c->EH_MouseDrag(0, 0, cx, cy - 14);
    EXPECT_TRUE(reports.empty()) << "14 pixels up is less than one step of a 0..2 knob";
    c->EH_MouseDrag(0, 0, cx, cy - 15);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value, 1);
    c->nValue = 1;
    c->EH_MouseDrag(0, 0, cx - 15, cy - 15); // up and left cancel out: back to the press value
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].value, 0);
    // Beside the knob's column the press is not taken.
    EXPECT_FALSE(c->EH_MouseDown(0, 0, 276 + c->KnLeft - 1, cy));

    reports.clear();
    c->mValue = 2;
    c->EH_MouseWheel(0, 0, 0, 0, 3); // one step per event, and none past the maximum
    EXPECT_TRUE(reports.empty());
    c->EH_MouseWheel(0, 0, 0, 0, -1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value, 1);
}

TEST_F(FXModCell, SelectorsAskForTheirMenuBelowTheCaptionAndTakeNoKeysOrHover)
{
    auto p = cell(502); // Align 0 at (16, 256)
    EXPECT_FALSE(p->EH_MouseDown(0, 0, 16 + 10, 256 + 13));
    EXPECT_TRUE(menus.empty()) << "the caption line opens nothing";
    EXPECT_FALSE(p->EH_MouseDown(0, 0, 16 + 10, 256 + 14));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0][0], 2);
    EXPECT_EQ(menus[0][1], -10);
    EXPECT_EQ(menus[0][2], p->LabP.height() + 14 - 14);
    // A contextual click does nothing.
    EXPECT_FALSE(p->EH_MouseDown(0, 0, 16 + 10, 256 + 20, true));
    EXPECT_EQ(menus.size(), 1u);
    controls::QVRACT = nullptr;
    p->EH_MouseMove(0, 0, 20, 260);
    EXPECT_EQ(controls::QVRACT, nullptr);
    EXPECT_TRUE(reports.empty());
}

TEST_F(FXModCell, KeysAreUsedAndTheArrowsStepOnlyWhileAKeyTargetIsSet)
{
    auto p = cell(504);
    p->PutValue(0, 0, 5);
    reports.clear();
    struct Case {
        char key;
        bool ready;
        Int value; // the value reported, -1 for no report
    };
    const Case cases[] = {{char(30), false, -1}, {'A', true, -1},     {char(30), true, 6},
                          {char(29), true, 7},   {char(31), true, 6}, {char(28), true, 5}};
    for (const Case& k : cases) {
        controls::ACT_READY = k.ready;
        reports.clear();
        EXPECT_TRUE(p->EH_KeyDown(0, 0, std::string(1, k.key))) << int(k.key);
        if (k.value < 0) {
            EXPECT_TRUE(reports.empty()) << int(k.key);
        } else {
            ASSERT_EQ(reports.size(), 1u) << int(k.key);
            EXPECT_EQ(reports[0].value, k.value);
        }
    }
    controls::ACT_READY = false;
}

TEST_F(FXModCell, ARefreshThatCouldNotDrawIsDoneAgainAndAValueBelowTheRangeReplacesTheStaleText)
{
    // A cell whose look preset has not run yet has no value field: its text fails to draw,
    // and nothing is recorded as shown.
    QvrVirFXMCont c;
    c.InitBounds(16, 24, 180, 24, true, 2);
    c.InitParams(0, "", controls::kFxModulation, -1, 3, 0, 5555, 0, 501, 7, 1111);
    New_FXModule::QVR_FXM[0] = 2;
    EXPECT_THROW(c.f_ImageX(0, 0), platform::NilObjectException);
    EXPECT_EQ(c.nValue, -999);
    c.InitApear(0, 180, 1, true, true, 0);
    c.f_ImageX(0, 0);
    EXPECT_EQ(c.nValue, 2);
    EXPECT_EQ(c.mValue, 2);

    // A value below the range is shown as it came, in text and face alike, not left behind the
    // text of the value shown before.
    auto knob = cell(505);
    knob->MFX_SetParam_D(3, 49000); // -104..104
    New_FXModule::QVR_FXM[120 + 2] = 50;
    knob->f_ImageX(0, 0);
    const std::string before = knob->ValueLabel;
    New_FXModule::QVR_FXM[120 + 2] = -120;
    knob->f_ImageX(0, 0);
    EXPECT_NE(knob->ValueLabel, before);
    EXPECT_EQ(knob->mValue, -120);
    EXPECT_EQ(knob->nValue, -120);
    EXPECT_EQ(knob->ValueLabel, controls::labels().Let_FXMOD_VALUELAB(0, 505, 49, 0, -120, knob->FXM_Exceptions()));
}

TEST_F(FXModCell, CircularDepthKnobFollowsTheAngleAndDoesNotJumpAcrossItsDeadZone)
{
    auto c = cell(505);
    c->MFX_SetParam_D(3, 49000); // -104..104: Range 208
    struct Case {
        Int dx, dy, offset;
    };
    // From the centre (35, 35): straight up, straight down (dead zone), 30 degrees either side
    // of straight down.
    const Case cases[] = {{0, -20, 104}, {0, 20, 0}, {-10, 17, 0}, {10, 17, 208}};
    for (const Case& k : cases)
        EXPECT_EQ(c->GetValueK(35 + k.dx, 35 + k.dy), k.offset) << k.dx << "," << k.dy;

    Win_Manage_Module::Pref_Control[2] = 1;
    const Int cx = 348 + 35, cy = 210 + 35;
    c->mValue = c->nValue = 104; // at its maximum, pointer at its lower right
    ASSERT_TRUE(c->EH_MouseDown(0, 0, cx + 10, cy + 17));
    c->EH_MouseDrag(0, 0, cx - 20, cy + 5); // across the bottom to the lower left
    EXPECT_TRUE(reports.empty()) << "a knob at its end does not jump to the far half";
    c->EH_MouseDrag(0, 0, cx + 20, cy - 5); // back up the right side
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_LT(reports[0].value, 104);
    EXPECT_GT(reports[0].value, 0);
    // Any other knob mode takes no press.
    Win_Manage_Module::Pref_Control[2] = 2;
    EXPECT_FALSE(c->EH_MouseDown(0, 0, cx, cy));
}

// The knob's exact centre gives no angle: a circular drag there changes and reports nothing, also
// while the value shown lags the value the cell holds (a refresh that could not draw).
TEST_F(FXModCell, ACircularDragOnTheKnobsCentreReportsNothing)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    auto c = cell(505);
    c->MFX_SetParam_D(3, 49000);
    const Int cx = 348 + c->width / 2, cy = 210 + c->width / 2;
    ASSERT_TRUE(c->EH_MouseDown(0, 0, cx + 10, cy - 20));
    for (Int shown : {5, 3}) {
        c->mValue = 5;
        c->nValue = shown;
        c->EH_MouseDrag(0, 0, cx, cy);
        EXPECT_TRUE(reports.empty()) << "shown " << shown;
        EXPECT_EQ(c->mValue, 5);
    }
    c->EH_MouseDrag(0, 0, cx, cy - 20); // straight up: the middle of the range
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value, 0);
}

TEST_F(FXModCell, TheWheelFollowsTheScrollPreference)
{
    auto c = cell(503);
    c->MFX_SetParam_X(3, 5); // -5..15
    c->mValue = 0;
    c->EH_MouseWheel(0, 0, 0, 0, 1);
    Win_Manage_Module::Pref_Control[0] = -1;
    c->EH_MouseWheel(0, 0, 0, 0, 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].value, 1);
    EXPECT_EQ(reports[1].value, 0);
}

// Placed outside the modulation rows, the control reads its value from its own domain's store
// (the function table, an FX box, the master or setup values) and shows its text.
TEST_F(FXModCell, OutsideTheModulationRowsTheValueComesFromTheDomainsStore)
{
    auto store = std::make_shared<testsupport::RecordingDomain>();
    struct Case {
        Int domain, group, index;
        controls::Source source;
    };
    const Case cases[] = {{controls::kFxModulation, 1, 40, controls::Source::QVR_FXF},
                          {controls::kFxBox, 1, 6, controls::Source::QVR_FXR},
                          {controls::kMaster, 0, 3300, controls::Source::Master},
                          {controls::kSetup, 2, 17, controls::Source::Setup}};
    for (const Case& k : cases) {
        controls::setDomain(k.domain, store);
        store->set(k.source, 0, 0, k.index, 9, k.domain == controls::kFxBox ? 3 : 0);
        QvrVirFXMCont c;
        c.InitBounds(348, 10, 70, 80, true, 2);
        c.InitParams(k.index, "Depth", k.domain, 0, 20, -1, 5555, 0, 505, k.group, 1111);
        c.BoxNo = 3;
        c.InitApear(3, 100, 1, false, true, 0);
        c.f_ImageX(0, 0);
        EXPECT_EQ(c.mValue, 9) << k.domain;
        EXPECT_EQ(c.nValue, 9) << k.domain;
    }
    controls::clearDomains();
}

// Given a vertical slider's kind, the control's scale draws its third mark as an oval (its
// ends fade) and the other short marks as bars.
TEST_F(FXModCell, AVerticalSlidersScaleHasAnOvalThirdMark)
{
    QvrVirFXMCont c;
    c.InitBounds(0, 0, 60, 170, true, 1); // SliderZone 130: the marks 13.5 apart
    c.InitParams(4, "Level", controls::kFxModulation, 0, 127, 0, 5555, 0, 0, 1, 1111);
    c.InitApear(4, 50, 0, true, true, 0);
    ASSERT_EQ(c.SliderZone, 130);
    c.PaintSlidV_Hesta();
    const int x = int(c.KnLeft) + 39, top = int(c.KnTop);
    const int third = top + 35, seventh = top + 91; // KnTop + 7 + 2s + 1 and + 6s + 3
    const auto shown = [&](int px, int py) {
        const QRgb p = c.ImageQ.pixel(px, py);
        return qGray(p) * qAlpha(p) / 255;
    };
    EXPECT_GT(shown(x + 6, third), 0xBF - 12) << "the oval's middle is the mark's colour";
    EXPECT_LT(shown(x, third), 0xBF - 30) << "the oval's left end fades";
    EXPECT_EQ(c.ImageQ.pixelColor(x, seventh), QColor(0xBF, 0xBF, 0xBF)) << "the seventh mark is a bar";
}

// Every domain lays a modulation-family control out by the same arithmetic: 5 pixels a caption
// byte for knobs and sliders, 5.5 for panels, LEDs and value boxes, whatever the domain's preset
// (the setup and arpeggiator domains included, which measure nothing here).
TEST_F(FXModCell, EveryDomainPlacesCaptionsKnobsAndLabelsByTheSameArithmetic)
{
    struct Look {
        Int kind, width, valueLabWidth, align, sliderSize;
        const char* caption;
        Int knLeft, knTop, capLeft;
    };
    // -1: not looked at.
    const Look looks[] = {
        {3, 100, 50, 1, 140, "Cutoff", 25, -1, 35},       // knob, 6 bytes
        {0, 40, 40, 0, 0, "Channel Mode", -1, -1, -13},   // panel, 12 bytes: left of the control
        {1, 60, 40, 0, 0, "Gate", 30, 15, 28},            // LED, 4 bytes
        {5, 120, 50, 1, 140, "Key Mode", 70, 0, 38},      // value box, 8 bytes
        {2, 200, 40, 0, 120, "Slide", 80, 13, 36},        // horizontal slider
    };
    const std::pair<Int, Int> domains[] = {{controls::kCommon, 0}, {controls::kCommon, 470}, {controls::kMaster, 0},
                                           {controls::kSetup, 0},  {controls::kInfoPage, 0},  {controls::kLayer, 0},
                                           {controls::kFxModulation, 7}};
    for (const auto& [domain, group] : domains) {
        for (const Look& l : looks) {
            QvrVirFXMCont c;
            c.InitBounds(0, 0, l.width, 40, true, 0);
            c.InitParams(0, l.caption, domain, 0, 10, 0, 5555, 0, 0, group, 1111);
            c.InitApear(l.kind, l.valueLabWidth, l.align, false, true, l.sliderSize);
            const std::string where = std::to_string(domain) + "/" + std::to_string(group) + " kind " +
                                      std::to_string(l.kind);
            if (l.knLeft != -1)
                EXPECT_EQ(c.KnLeft, l.knLeft) << where;
            if (l.knTop != -1)
                EXPECT_EQ(c.KnTop, l.knTop) << where;
            EXPECT_EQ(c.CapLeft, l.capLeft) << where;
        }
    }
}

// Outside the modulation rows a cell reports to the page module of its own domain, and only the
// reports that domain takes: an FX box parameter its changes (code 0) and menus, an info-page
// parameter its changes, a layer parameter its menus, releases and contextual clicks.
TEST_F(FXModCell, ACellOfAnotherDomainReportsOnlyWhatThatDomainTakes)
{
    using controls::Route;
    auto store = std::make_shared<testsupport::RecordingDomain>();
    store->storeChanges = false;
    const Route none = Route::None;
    struct Case {
        Int domain, group, index;
        Route change, menu, release, rightClick;
    };
    const Case cases[] = {
        {controls::kFxBox, 1, 6, Route::FX_ValueChanged, Route::FX_ShowMenu, none, none},
        {controls::kInfoPage, 0, 4, Route::Send_NRPN_VPT, none, none, none},
        {controls::kLayer, 363, 277, none, Route::FXSelect_ShowMe, Route::LAYR_Par_MouseUp, Route::LAYR_RightClick},
        {controls::kLayer, 363, 278, none, Route::LAYR_ShowMenu, Route::LAYR_Par_MouseUp, Route::LAYR_RightClick},
        {controls::kCommon, 0, 5, none, none, none, none},
        {controls::kMaster, 0, 5, none, none, none, none},
    };
    for (const Case& k : cases) {
        controls::setDomain(k.domain, store);
        QvrVirFXMCont c;
        c.InitBounds(146, 56, 120, 36, true, 2);
        c.InitParams(k.index, "Source", k.domain, 0, 20, 0, 5555, 0, 504, k.group, 1111);
        c.InitApear(0, 120, 0, true, true, 0);
        c.BoxNo = 3;
        const Route expected[] = {k.change, k.change, k.menu, k.release, k.rightClick};
        for (int call = 0; call < 5; ++call) {
            store->calls.clear();
            switch (call) {
            case 0: c.CEXE_ValueChanged(1, 0, k.index, 7); break;
            case 1: c.CEXE_ValueChanging(1, 0, k.index, 7); break;
            case 2: c.CEXE_Show_Menu(1, 0, k.index, 7, 0, 0); break;
            case 3: c.CEXE_MouseUp(1, 0, k.index, 7); break;
            default: c.CEXE_RightClick(1, 0, k.index, 7); break;
            }
            const std::string where = std::to_string(k.domain) + "/" + std::to_string(k.index) + " call " +
                                      std::to_string(call);
            if (expected[call] == none) {
                EXPECT_TRUE(store->calls.empty()) << where;
            } else {
                ASSERT_EQ(store->calls.size(), 1u) << where;
                EXPECT_EQ(store->calls[0].route, expected[call]) << where;
                if (expected[call] == Route::FX_ValueChanged) {
                    EXPECT_EQ(store->calls[0].args.exceptionCode, 0) << where;
                    EXPECT_EQ(store->calls[0].args.box, 3) << where;
                }
            }
        }
        EXPECT_TRUE(reports.empty()) << k.domain << ": nothing reaches the modulation rows' path";
        controls::clearDomains();
    }
}
