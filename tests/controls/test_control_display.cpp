// What each domain shows for a value: the refresh gate, the value-text rules of the layer,
// common, organ, master, setup, arpeggiator and FX domains, the mono and portamento rules,
// button faces, the look presets' geometry and the FX box description.
#include "ControlTestBench.h"

#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MasterClass.h"
#include "model/Win_Manage_Module.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlPictures.h"
#include "controls/QvrVirFMCont.h"
#include "support/PixelCompare.h"
#include "platform/Exceptions.h"

#include <QPainter>

using namespace testsupport;
using controls::Source;

namespace {

class ControlDisplay : public ControlTestBench {
protected:
    std::unique_ptr<QvrVirPRGCont> described(int64_t domainType, int64_t group, int64_t index, int64_t kind,
                                             int64_t domain, int64_t param = 0, int64_t min = 0, int64_t max = 127)
    {
        auto c = std::make_unique<QvrVirPRGCont>();
        c->InitBounds(0, 0, 80, 78, true, 1);
        c->InitParams(index, "cap", domainType, min, max, domain, 5555, 0, param, group, 1111);
        c->InitApear(kind, 50, 0, true, true, 60);
        return c;
    }
};

class FixedCatalogue : public controls::FxCatalogue {
public:
    std::optional<controls::FxParameter> parameter(int64_t a, int64_t n) override
    {
        if (a != 12)
            return std::nullopt;
        if (n == 0)
            return controls::FxParameter{"Mix", 0, 100, 0, 3};
        if (n == 1)
            return controls::FxParameter{"Mode", 0, 2, 5, 0};
        return std::nullopt;
    }
};

} // namespace

TEST_F(ControlDisplay, RefreshDrawsOnceForTheSameValue)
{
    auto knob = described(709, 10, 40, 3, 0);
    knob->SetValue(0, 0, 64);
    EXPECT_EQ(knob->ValueLabel, "L40:64");
    EXPECT_EQ(knob->nValue, 64);
    knob->ImageQ.setPixelColor(40, 40, QColor(255, 0, 255));
    knob->SetValue(0, 0, 64);
    EXPECT_EQ(knob->ImageQ.pixelColor(40, 40), QColor(255, 0, 255));
}

TEST_F(ControlDisplay, AValueBelowTheRangeIsShownAsItCameAndLogged)
{
    // Showing the previous value as if nothing had arrived would hide what the instrument holds.
    auto knob = described(709, 10, 40, 3, -1);
    knob->SetValue(0, 0, 64);
    knob->SetValue(0, 0, -1);
    EXPECT_EQ(knob->nValue, -1);
    EXPECT_EQ(knob->ValueLabel, "-1");
    EXPECT_TRUE(logged("below its minimum"));
    EXPECT_EQ(knob->KnobIndex, 0); // the knob rests at its start, not beyond it
}

TEST_F(ControlDisplay, LayerTextRulesByDomain)
{
    auto a = described(709, 379, 604, 5, 5);
    a->MixP = 2;
    a->SetValue(0, 0, 7);
    EXPECT_EQ(a->ValueLabel, "A2:4:7");
    auto led = described(709, 10, 100, 1, -1);
    led->SetValue(0, 0, 1);
    EXPECT_EQ(led->ValueLabel, "1");
    auto ledOther = described(709, 10, 100, 1, 7);
    ledOther->SetValue(0, 0, 1);
    EXPECT_EQ(ledOther->ValueLabel, "ON");
    auto panel = described(709, 10, 0, 0, 0);
    panel->SetValue(3, 4, 2);
    EXPECT_EQ(panel->ValueLabel, "L0:2");
}

TEST_F(ControlDisplay, CommonAndOrganTextRules)
{
    auto none = described(701, 1, 60, 5, 99, 0, -1, 127);
    none->SetValue(0, 0, -1);
    EXPECT_EQ(none->ValueLabel, "NONE");
    none->SetValue(0, 0, 3);
    EXPECT_EQ(none->ValueLabel, "3");
    auto common = described(701, 1, 61, 5, 1);
    common->SetValue(0, 0, 3);
    EXPECT_EQ(common->ValueLabel, "C61:3");
    auto drawbar = make(drawbarRow(0, 0, 74));
    drawbar->SetValue(0, 0, 0);
    EXPECT_EQ(drawbar->ValueLabel, "8");
    drawbar->SetValue(0, 0, 8);
    EXPECT_EQ(drawbar->ValueLabel, "0");
    auto organ = described(707, 1, 20, 5, 0, 7);
    organ->SetValue(0, 0, 3);
    EXPECT_EQ(organ->ValueLabel, "Z7:3");
}

TEST_F(ControlDisplay, CommonAndOrganValueTextsPaintAlikeAndAPanelOfAnotherAlignmentShowsNone)
{
    for (int64_t kind : {0, 2, 3, 4, 5, 77}) {
        auto common = described(701, 1, 20, kind, -1);
        auto organ = described(707, 1, 20, kind, -1);
        const QImage before = common->ImageQ.copy();
        common->ValueLab("42");
        organ->ValueLab("42");
        EXPECT_EQ(common->ImageQ, organ->ImageQ) << kind;
        EXPECT_NE(common->ImageQ, before) << kind;
    }
    for (int64_t domainType : {701, 707}) {
        auto panel = described(domainType, 1, 20, 0, -1);
        panel->Align = 2;
        const QImage before = panel->ImageQ.copy();
        panel->ValueLab("42");
        EXPECT_EQ(panel->ValueLabel, "42");
        EXPECT_EQ(panel->ImageQ, before) << domainType;
        panel->Align = 1;
        panel->ValueLab("43");
        EXPECT_NE(panel->ImageQ, before) << domainType;
    }
}

TEST_F(ControlDisplay, MasterSetupAndArpeggiatorTextRules)
{
    struct Case {
        int64_t domainType, group;
        std::string text;
    } cases[] = {
        {711, 31, "M203:5"}, {711, 23, "S203:5"}, {711, -1, "5"},  {711, 9, "prior"},
        {713, 43, "S203:5"}, {713, -1, "5"},      {713, 470, "R203:5"}, {701, 470, "R203:5"},
    };
    for (const auto& c : cases) {
        auto ctl = described(c.domainType, c.group, 6, 5, 1, 203, -128, 100);
        ctl->ValueLabel = "prior";
        ctl->SetValue(0, 0, 5);
        EXPECT_EQ(ctl->ValueLabel, c.text) << c.domainType << "/" << c.group;
    }
}

TEST_F(ControlDisplay, AnArpeggiatorValueBelowItsRangeShowsNoText)
{
    // Below its range the arpeggiator holds nothing of the setting: neither the text of the value
    // shown before nor one made up from the value stays on the control.
    auto arp = described(713, 470, 6, 5, 1, 203, 0, 100);
    arp->SetValue(0, 0, 5);
    EXPECT_EQ(arp->ValueLabel, "R203:5");
    arp->SetValue(0, 0, -1);
    EXPECT_EQ(arp->nValue, -1);
    EXPECT_EQ(arp->ValueLabel, "");
}

TEST_F(ControlDisplay, PadVelocityMapLeavesTheUserLevelToTheEditSection)
{
    // The map's value is no user level: showing it takes the level from the user type.
    Global_Module::USER_TYPE_ADV = 0;
    Declaration_Module::MtnMASTER.create();
    auto map = described(711, 32, 205, 5, 1);
    map->SetValue(0, 0, 1);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 0);
    Declaration_Module::MtnMASTER().w_MASTER_EDIT_UserType(1);
    map->SetValue(0, 0, 3);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 1);
    map->SetValue(0, 0, 2);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 1);
    Declaration_Module::MtnMASTER.clear();
    Global_Module::USER_TYPE_ADV = 0;
}

TEST_F(ControlDisplay, MonoAndPortamentoShowOnlyTheControlsThatApply)
{
    std::map<int64_t, std::unique_ptr<QvrVirPRGCont>> deps;
    for (int64_t i : {38, 103, 104, 105, 199}) {
        deps[i] = described(701, 1, i, 1, 1, 0, 0, 1);
        deps[i]->Visible = true;
        page->lent[i] = deps[i].get();
    }
    auto mono = described(701, 1, 102, 1, 1, 0, 0, 1);
    page->lent[102] = mono.get();
    mono->SetValue(0, 0, 0);
    for (int64_t i : {38, 103, 104, 105, 199})
        EXPECT_FALSE(deps[i]->Visible) << i;
    deps[104]->mValue = 0;
    mono->SetValue(0, 0, 1);
    EXPECT_TRUE(deps[103]->Visible);
    EXPECT_TRUE(deps[104]->Visible);
    EXPECT_TRUE(deps[199]->Visible);
    EXPECT_FALSE(deps[105]->Visible);
    EXPECT_FALSE(deps[38]->Visible);
    deps[104]->SetValue(0, 0, 1);
    EXPECT_TRUE(deps[105]->Visible);
    EXPECT_TRUE(deps[38]->Visible);
    // Plain-number controls do not run the rules.
    auto plain = described(701, 1, 102, 1, -1, 0, 0, 1);
    plain->SetValue(0, 0, 0);
    EXPECT_TRUE(deps[105]->Visible);
    // A dependant the page does not have raises where the rule reaches it: those before it
    // are already hidden.
    page->lent.erase(199);
    EXPECT_THROW(mono->SetValue(0, 0, 0), platform::NilObjectException);
    EXPECT_FALSE(deps[105]->Visible);
    EXPECT_TRUE(deps[38]->Visible);
    // With no page module for the domain the rule reaches no control either; a value the
    // rules do not name reaches none.
    controls::setDomain(701, nullptr);
    EXPECT_NO_THROW(mono->SetValue(0, 0, 2));
    EXPECT_THROW(mono->SetValue(0, 0, 1), platform::NilObjectException);
}

TEST_F(ControlDisplay, ButtonFacesByDomainParameterAndValue)
{
    struct Case {
        int64_t domainType, index, value;
        std::string word;
    } cases[] = {{709, 275, 0, "Main"}, {709, 275, 1, "Sub"}, {709, 292, 0, "Post"}, {709, 293, 1, "Pre"},
                 {701, 83, 1, "Sub"},   {701, 187, 0, "Post"}, {709, 2, 2, "Sub"},  {701, 3, 0, "Prg"},
                 {709, 275, 2, "keep"}, {701, 275, 0, "keep"}, {709, 83, 0, "keep"}, {711, 83, 0, "keep"},
                 // The FM data's domain (901) is not this class's: its faces are the FM button's.
                 {901, 2, 1, "keep"},   {901, 3, 0, "keep"},   {901, 293, 1, "keep"}, {901, 83, 0, "keep"}};
    for (const auto& c : cases) {
        auto b = make(buttonRow(c.domainType, c.index));
        b->ValueLabel = "keep";
        b->mValue = c.value;
        b->PicUp();
        EXPECT_EQ(b->ValueLabel, c.word) << c.domainType << "/" << c.index << "=" << c.value;
    }
}

TEST_F(ControlDisplay, LookPresetsPlaceTheKindsGraphicAndCaption)
{
    // LED, Align 0 and 1
    auto led = make({0, 0, 40, 30, 1, 1, "Mono", 709, 0, 1, -1, 0, 0, 10, 1, 0, 0, false, true, 0});
    EXPECT_EQ(led->KnLeft, 20);
    EXPECT_EQ(led->KnTop, 15);
    EXPECT_EQ(led->CapLeft, 18);
    auto led1 = make({0, 0, 40, 30, 1, 1, "Mono", 709, 0, 1, -1, 0, 0, 10, 1, 0, 1, false, true, 0});
    EXPECT_EQ(led1->KnLeft, 21);
    EXPECT_EQ(led1->KnTop, 4);
    // Organ drawbar
    auto bar = make(drawbarRow());
    EXPECT_EQ(bar->KnLeft, 2);
    EXPECT_EQ(bar->KnTop, 14);
    EXPECT_EQ(bar->LabP.width(), 30);
    EXPECT_EQ(bar->LabP.height(), 14);
    EXPECT_EQ(bar->CapLeft, 20);
    // Horizontal slider
    auto h = make({0, 0, 200, 34, 1, 1, "Pan", 709, 0, 127, -1, 0, 0, 10, 2, 30, 0, true, true, 120});
    EXPECT_EQ(h->KnLeft, 80);
    EXPECT_EQ(h->CapLeft, 46);
    EXPECT_EQ(h->KnTop, 13);
    // Value-text kind: always its 18-high field; a long caption gives a negative CapLeft
    auto panel = make({0, 0, 40, 34, 1, 1, "0123456789", 709, 0, 9, -1, 0, 0, 10, 0, 40, 0, false, true, 0});
    EXPECT_EQ(panel->LabP.height(), 18);
    EXPECT_EQ(panel->CapLeft, -7);
    // Value box without bevel: a black field
    auto box = make({0, 0, 90, 30, 1, 1, "B", 709, 0, 9, -1, 0, 0, 10, 5, 40, 1, false, true, 0});
    EXPECT_EQ(box->KnLeft, 50);
    EXPECT_EQ(box->LabP.pixelColor(10, 7), QColor(0, 0, 0));
    // Look fields every preset sets
    EXPECT_EQ(box->LayParCntColor, 0xE8E8E8u);
    EXPECT_EQ(box->LayParLabColor, 0xFFD8B0u);
    EXPECT_EQ(box->LayParCaptionColor, 0xCBCBCBu);
    EXPECT_EQ(box->LayParCntFontSize, 10);
    // No preset for the FX box domain
    auto fx = make({0, 0, 90, 30, 1, 1, "B", 705, 0, 9, -1, 0, 0, 10, 5, 40, 1, false, true, 0});
    EXPECT_EQ(fx->LayParCntColor, 0u);
}

namespace {
// Counts the range set-ups of a look preset and the top each one saw.
class RangeCounted : public QvrVirPRGCont {
public:
    std::vector<int64_t> topsSeen;
    void SetMinMax(Int min, Int max) override
    {
        topsSeen.push_back(KnTop);
        QvrVirPRGCont::SetMinMax(min, max);
    }
};
} // namespace

TEST_F(ControlDisplay, LookPresetsTakeAnyFieldWidthFailOnAMissingSurfaceAndSetASliderRangeOnce)
{
    // The plain fields of the horizontal slider and the value box take the width they are given.
    for (int64_t kind : {2, 5}) {
        auto wide = make({0, 0, 6000, 34, 1, 1, "W", 709, 0, 127, -1, 0, 0, 10, kind, 5000, 0, false, true, 150});
        EXPECT_EQ(wide->LabP.width(), 5000) << kind;
        EXPECT_EQ(wide->LabP.height(), 14) << kind;
        auto none = make({0, 0, 90, 34, 1, 1, "W", 709, 0, 127, -1, 0, 0, 10, kind, 0, 0, false, true, 50});
        EXPECT_TRUE(none->LabP.isNull()) << kind;
    }
    // A horizontal slider without bevel: a surface number outside the shared array fails out of
    // bounds, an empty surface as a nil object; the new field is in place, the places not set.
    struct SurfaceCase {
        int64_t surface;
        bool outOfBounds;
    };
    for (const SurfaceCase& k : {SurfaceCase{42, true}, SurfaceCase{-1, true}, SurfaceCase{1, false}}) {
        QvrVirPRGCont c;
        c.InitBounds(0, 0, 200, 34, true, 1);
        c.InitParams(1, "Pan", 709, 0, 127, -1, 5555, 0, 0, 10, 1111);
        c.BackValue = k.surface;
        if (k.outOfBounds)
            EXPECT_THROW(c.InitApear(2, 30, 0, false, true, 120), platform::OutOfBoundsException) << k.surface;
        else
            EXPECT_THROW(c.InitApear(2, 30, 0, false, true, 120), platform::NilObjectException) << k.surface;
        EXPECT_EQ(c.LabP.width(), 30) << k.surface;
        EXPECT_EQ(c.KnLeft, 0) << k.surface;
        EXPECT_EQ(c.CapLeft, 0) << k.surface;
    }
    // The vertical slider and the drawbar set their range once, after their top.
    for (int64_t kind : {4, 77}) {
        RangeCounted c;
        c.InitBounds(0, 0, 40, 164, true, 1);
        c.InitParams(1, "", 707, 0, 8, 0, 5555, 0, 25, 1, 1111);
        c.InitApear(kind, 30, 0, true, false, 0);
        EXPECT_EQ(c.topsSeen, std::vector<int64_t>{14}) << kind;
    }
}

TEST_F(ControlDisplay, SetupPresetCentresValueBoxCaptionsOnTheirMeasuredWidth)
{
    const ControlRow row{0, 0, 90, 34, 1, 1, "Key Mode", 713, 0, 9, -1, 0, 0, 10, 0, 80, 0, false, true, 0};
    auto setup = make(row);
    ControlRow layerRow = row;
    layerRow.domainType = 709;
    auto layer = make(layerRow);
    EXPECT_EQ(layer->CapLeft, static_cast<int64_t>(90 - 5.5 * 8) / 2);
    EXPECT_NE(setup->CapLeft, layer->CapLeft);
    EXPECT_GT(setup->CapLeft, 0);
}

TEST_F(ControlDisplay, FxBoxControlsAreDescribedFromTheCatalogue)
{
    controls::setFxCatalogue(std::make_shared<FixedCatalogue>());
    QvrVirPRGCont fx;
    fx.InitFXR(3, 0, 80, 78);
    EXPECT_FALSE(fx.Visible);
    EXPECT_EQ(fx.DomainType, 705);
    fx.InitializeFX(12, 0);
    EXPECT_EQ(fx.caption, "Mix");
    EXPECT_EQ(fx.CntType, 3);
    EXPECT_EQ(fx.KnLeft, 15);
    EXPECT_EQ(fx.nValue, -999);
    fx.SetValue(0, 0, 50);
    EXPECT_EQ(fx.ValueLabel, "F0/3:50");
    fx.InitializeFX(12, 1);
    EXPECT_EQ(fx.CntType, 5); // 0..2: a value box
    EXPECT_EQ(fx.ValueLabWidth, 80);
    fx.SetFXMOD(true);
    EXPECT_EQ(fx.CntType, 100);
    EXPECT_TRUE(fx.Visible);
    fx.ValueLabel = "kept";
    fx.SetValue(0, 0, 1);
    EXPECT_EQ(fx.ValueLabel, "kept"); // the badge only
    fx.SetFXMOD(false);
    EXPECT_EQ(fx.CntType, 5);
    // Past the catalogue: described empty, no failure.
    fx.InitializeFX(12, 40);
    EXPECT_EQ(fx.caption, "");
    controls::setFxCatalogue(nullptr);
}

// An FX box control's picture depends on its value alone: a knob, a value box and a modulated
// control (its badge) taken to one end of the range, the other, back and to a value between show
// what the same control made afresh shows at that value.
TEST_F(ControlDisplay, FxBoxPicturesShowTheirValueAsAFreshControlShowsIt)
{
    controls::setFxCatalogue(std::make_shared<FixedCatalogue>());
    std::vector<std::string> differing;
    for (int64_t index : {0, 1})
        for (bool modulated : {false, true}) {
            auto made = [&] {
                auto fx = std::make_unique<QvrVirPRGCont>();
                fx->InitFXR(3, 0, 80, 78);
                fx->InitializeFX(12, index);
                if (modulated)
                    fx->SetFXMOD(true);
                return fx;
            };
            auto walked = made(), fresh = made();
            const int64_t between = walked->Min + (walked->Max - walked->Min) * 2 / 5;
            for (int64_t v : {walked->Min, walked->Max, walked->Min, between})
                walked->SetValue(0, 0, v);
            fresh->SetValue(0, 0, between);
            if (testsupport::pixelsApart(walked->ImageQ, fresh->ImageQ, fresh->ImageQ.rect()) != 0)
                differing.push_back("FX parameter " + std::to_string(index) + (modulated ? " modulated" : ""));
        }
    EXPECT_EQ(differing, std::vector<std::string>{});
    controls::setFxCatalogue(nullptr);
}

// An FX box knob stands on the solid dark patch of the knob box, not on the rack's metal: the
// corner of the box right of the knob frame and above its shadow shows the patch colour.
TEST_F(ControlDisplay, FxBoxKnobStandsOnItsDarkPatch)
{
    controls::setFxCatalogue(std::make_shared<FixedCatalogue>());
    QvrVirPRGCont fx;
    fx.InitFXR(3, 0, 80, 78);
    fx.InitializeFX(12, 0);
    ASSERT_EQ(fx.CntType, 3);
    fx.SetValue(0, 0, 50);
    EXPECT_EQ(fx.KnLeft, 17);
    for (const QPoint at : {QPoint(65, 15), QPoint(64, 18), QPoint(66, 20)})
        EXPECT_EQ(QColor(fx.ImageQ.pixel(at)), QColor(20, 22, 24)) << at.x() << "," << at.y();
    controls::setFxCatalogue(nullptr);
}

// The range picks the kind; a ten-byte caption is centred by the kind's own rule.
TEST_F(ControlDisplay, FxBoxKindsAndCaptionPlacesFollowTheRange)
{
    struct Range : controls::FxCatalogue {
        std::optional<controls::FxParameter> parameter(int64_t, int64_t n) override
        {
            static const std::pair<int64_t, int64_t> ranges[] = {{0, 2}, {0, 3}, {-1, 1}, {0, 0}};
            if (n < 0 || n > 3)
                return std::nullopt;
            return controls::FxParameter{"Feedback12", ranges[n].first, ranges[n].second, 0, 0};
        }
    };
    controls::setFxCatalogue(std::make_shared<Range>());
    struct Case {
        int64_t parameter;
        bool modulated;
        int64_t kind, capLeft;
    };
    for (const Case& c : {Case{0, false, 5, 12}, Case{1, false, 3, 15}, Case{2, false, 3, 15},
                          Case{3, false, 5, 12}, Case{1, true, 100, 12}}) {
        QvrVirPRGCont fx;
        fx.InitFXR(0, c.parameter, 80, 78);
        fx.FXMoD = c.modulated;
        fx.InitializeFX(1, c.parameter);
        EXPECT_EQ(fx.CntType, c.kind) << c.parameter;
        EXPECT_EQ(fx.CapLeft, c.capLeft) << c.parameter;
        EXPECT_EQ(fx.mcntTypex, c.modulated ? 0 : c.kind) << c.parameter;
    }
    controls::setFxCatalogue(nullptr);
}

TEST_F(ControlDisplay, ModulationCellsTakeTheTargetsTypesAndTheDepthCellItsScale)
{
    controls::setFxCatalogue(std::make_shared<FixedCatalogue>());
    auto adjust = described(703, 7, 2, 2, 0, 503, 0, 10);
    const float before = adjust->Range;
    adjust->MFX_SetParam_X(12, 0);
    EXPECT_EQ(adjust->Max, 100);
    EXPECT_EQ(adjust->Unit_type, 3);
    EXPECT_EQ(adjust->Range, before);
    auto depth = described(703, 7, 2, 2, 0, 505, 0, 10);
    depth->MFX_SetParam_D(12, 0);
    EXPECT_NE(depth->Range, before);
    page->set(Source::MOD_BoxFXID, 0, 0, 2, 12);
    depth->SetValue(0, 0, 4);
    EXPECT_EQ(depth->ValueLabel, "X12/505:4e0");
    auto function = described(703, 3, 112, 0, 0);
    function->SetValue(0, 0, 9);
    EXPECT_EQ(function->ValueLabel, "L112:9");
    auto lfo = described(703, 5, 3, 0, 0, 96);
    lfo->SetValue(0, 0, 9);
    EXPECT_EQ(lfo->ValueLabel, "L96:9");
    controls::setFxCatalogue(nullptr);
}

TEST_F(ControlDisplay, ValueTextRefreshesFromTheStoreAndReturnsTheText)
{
    page->set(Source::PRG_LAY, 1, 2, 278, 40);
    page->limits[controls::Limit::PRG_LAY_MAX_278] = 63;
    auto send = described(709, 363, 278, 3, 0);
    EXPECT_EQ(send->ValueText(1, 2), "L278:40");
    EXPECT_EQ(send->Max, 63);
    auto info = described(799, 0, 250, 5, 1);
    info->ValueLabel = "stored";
    EXPECT_EQ(info->ValueText(0, 0), "stored");

    // A channel or layer outside the caches raises before the range or the text changes.
    page->limits[controls::Limit::PRG_LAY_MAX_278] = 31;
    struct Case {
        int64_t domainType, group, index, channel, layer;
    };
    for (const Case& k : {Case{709, 363, 278, 16, 0}, Case{709, 363, 278, -1, 0}, Case{709, 363, 278, 1, 33},
                          Case{709, 363, 278, 1, -1}, Case{701, 0, 87, 16, 0}, Case{707, 0, 72, 16, 0}}) {
        auto c = described(k.domainType, k.group, k.index, 3, 0);
        c->ValueLabel = "before";
        const int64_t max = c->Max;
        EXPECT_THROW(c->ValueText(k.channel, k.layer), platform::OutOfBoundsException)
            << k.domainType << " " << k.channel << "/" << k.layer;
        EXPECT_EQ(c->ValueLabel, "before");
        EXPECT_EQ(c->Max, max);
    }
}

TEST_F(ControlDisplay, UnsetFieldsAreLoggedAndMissingPicturesSurfacesAndValueFieldsRaise)
{
    // A press on a panel, slider or value box without a value field (no look preset ran) stops
    // with the nil-object failure, the press position kept; other kinds need none.
    for (const int64_t kind : {0, 2, 5, 3}) {
        QvrVirPRGCont bare;
        bare.InitBounds(0, 0, 80, 40, true, 0);
        bare.InitParams(5, "x", 709, 0, 10, -1, 0, 0, 0, 1, 0);
        bare.CntType = kind;
        if (kind == 3) {
            EXPECT_NO_THROW(bare.EH_MouseDown(0, 0, 10, 20));
            continue;
        }
        EXPECT_THROW(bare.EH_MouseDown(0, 0, 10, 20), platform::NilObjectException) << kind;
        EXPECT_EQ(bare.Cur_X, 10) << kind;
        EXPECT_EQ(bare.Cur_Y, 20) << kind;
    }
    // So does a release on a horizontal slider without one, after it has let go of the track.
    QvrVirPRGCont slider;
    slider.InitBounds(0, 0, 80, 40, true, 0);
    slider.InitParams(5, "x", 709, 0, 10, -1, 0, 0, 0, 1, 0);
    slider.CntType = 2;
    slider.DownB = 1;
    EXPECT_THROW(slider.EH_MouseUp(0, 0, 10, 20), platform::NilObjectException);
    EXPECT_EQ(slider.DownB, 0);
    // A surface number outside the shared array fails out of bounds, an empty surface as a nil
    // object; the text stays stored.
    auto v = make(vSliderRow(709));
    v->HasBevel = false;
    v->BackValue = 42;
    EXPECT_THROW(v->SetValue(0, 0, 5), platform::OutOfBoundsException);
    EXPECT_EQ(v->ValueLabel, "5");
    v->BackValue = 1;
    EXPECT_THROW(v->SetValue(0, 0, 6), platform::NilObjectException);
    EXPECT_EQ(v->ValueLabel, "6");
    // A value box without its value field.
    auto box = make(valueBoxRow(709));
    box->LabP = QImage();
    EXPECT_THROW(box->SetValue(0, 0, 7), platform::NilObjectException);
    // A knob's text strip on the metal without the metal picture (no bevel).
    auto strip = make(knobRow(709));
    strip->BackStyle = 2;
    ASSERT_FALSE(strip->HasBevel);
    ControlPictures::setMissing("BlackBrushedAluminum.png", true);
    EXPECT_THROW(strip->ValueLab("12"), platform::NilObjectException);
    ControlPictures::setMissing("BlackBrushedAluminum.png", false);
    // The pictures the looks draw: each one missing fails at its use.
    struct Case {
        const char* picture;
        ControlRow row;
    };
    for (const Case& c : {Case{"iLed_Oval_White_ON.png", ledRow(709)}, Case{"slidVP_T.bmp", vSliderRow(709)},
                          Case{"slidVP_C.bmp", vSliderRow(709)}, Case{"slidHP_R.bmp", hSliderRow(709)},
                          Case{"Zud_HestaTmb_V", hSliderRow(709)}, Case{"Knob_Lumo_Stamp.png", knobRow(709)},
                          Case{"Knob_Shadow", knobRow(709)}}) {
        SCOPED_TRACE(c.picture);
        auto ctl = make(c.row);
        ControlPictures::setMissing(c.picture, true);
        EXPECT_THROW(ctl->SetValue(0, 0, 1), platform::NilObjectException);
        ControlPictures::setMissing(c.picture, false);
    }
    // A control that never got a picture.
    QvrVirPRGCont nothing;
    nothing.CntType = 3;
    EXPECT_THROW(nothing.Repaint(), platform::NilObjectException);
}

// A slider whose track has no length draws an empty body: nothing fails and nothing is logged.
TEST_F(ControlDisplay, ASliderWithoutATrackDrawsNothingOfItsBody)
{
    auto h = make(hSliderRow(709));
    h->SliderZone = 0;
    const QImage before = h->ImageQ.copy();
    controls::clearLog();
    h->PaintSlidH_Hesta();
    EXPECT_EQ(h->ImageQ, before);
    EXPECT_FALSE(logged("track"));
    auto v = make(vSliderRow(709));
    v->SliderZone = -5;
    controls::clearLog();
    v->PaintSlidV_Hesta(); // the tick scale is still drawn beside it
    EXPECT_FALSE(logged("track"));
}

TEST_F(ControlDisplay, ADrawbarDrawsItsValueTextInTheLayerDomainOnly)
{
    struct Case {
        int64_t domainType, group;
        bool drawn;
    };
    for (const Case& c : {Case{709, 10, true}, Case{711, -1, false}, Case{713, 10, false}}) {
        auto bar = described(c.domainType, c.group, 40, 77, -1);
        const QImage before = bar->ImageQ.copy();
        bar->SetValue(0, 0, 64);
        EXPECT_FALSE(bar->ValueLabel.empty()) << c.domainType;
        EXPECT_EQ(bar->ImageQ != before, c.drawn) << c.domainType;
    }
}

TEST_F(ControlDisplay, SetupKnobTextDoesNotPileUpOverThePreviousText)
{
    auto row = knobRow(713);
    row.backStyle = 1;
    auto knob = make(row);
    knob->SetValue(0, 0, 127);
    knob->SetValue(0, 0, 1);
    auto fresh = make(row);
    fresh->SetValue(0, 0, 1);
    for (int y = 63; y < 78; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(knob->ImageQ.pixel(x, y), fresh->ImageQ.pixel(x, y)) << x << "," << y;
}

// The vertical slider's LED meter and dotted scale need the control's picture: a control that
// never got one, or whose bounds gave it none, raises before anything is drawn. A meter picture
// that cannot be read raises at its step: the dark column stays drawn when a lit LED is missing.
TEST_F(ControlDisplay, TheMeterAndTheDotScaleRaiseWithoutTheirPictures)
{
    using Indicator = void (*)(QvrVirPRGCont&);
    const struct {
        const char* what;
        Indicator draw;
    } indicators[] = {{"meter", [](QvrVirPRGCont& c) { c.Indic_SliderBlmV(); }},
                      {"dot scale", [](QvrVirPRGCont& c) { c.Indic_SliderDrvV(); }}};
    // (A control given no drawable size stops at its set-up already: no picture is made.)
    for (const auto& i : indicators) {
        QvrVirPRGCont c;
        c.SliderZone = 100;
        c.mValue = 50;
        ASSERT_TRUE(c.ImageQ.isNull());
        EXPECT_THROW(i.draw(c), platform::NilObjectException) << i.what;
        EXPECT_TRUE(c.ImageQ.isNull()) << i.what;
    }
    for (const char* missing : {"led_indicator.bmp", "led_indic_on.bmp"}) {
        SCOPED_TRACE(missing);
        auto meter = make(vSliderRow(709));
        const QImage before = meter->ImageQ.copy();
        ControlPictures::setMissing(missing, true);
        EXPECT_THROW(meter->Indic_SliderBlmV(), platform::NilObjectException);
        ControlPictures::setMissing(missing, false);
        EXPECT_EQ(meter->ImageQ == before, std::string(missing) == "led_indicator.bmp");
    }
}

namespace {

// The left edge of the first caption pixel in the rows above the caption's baseline, -1 for none.
int captionLeft(const QImage& picture)
{
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y <= 9; ++y)
            if (qAlpha(picture.pixel(x, y)) > 0)
                return x;
    return -1;
}

} // namespace

TEST_F(ControlDisplay, FMCaptionsCentreKnobsAndLampsOnTheirMeasuredWidthAndPutValueBoxesAtCapLeft)
{
    // A wide caption, so its measured width and the look's 5-pixel-a-byte estimate lie far apart.
    const std::string text = "MMMMMM";
    const double measured = controls::textWidth(controls::controlFont(11), text);
    const int centred = int((80 - measured) / 2);
    struct Case {
        int64_t kind, align, capLeft;
        int expected;
    } cases[] = {
        {3, 0, 25, centred}, {3, 1, 25, centred}, {3, 2, 25, centred}, // a knob whatever its placement
        {1, 0, 40, centred},                                          // a lamp under its caption
        {5, 0, 3, 3},                                                 // a value box from CapLeft
        {4, 1, 20, 20},                                               // a vertical slider from CapLeft
    };
    for (const Case& c : cases) {
        QvrVirFMCont control(false, 1999); // no FM record: set up by hand below
        control.InitBounds(0, 0, 80, 80, true, 0);
        control.InitParams(1999, text, 901, 0, 127, 6, 5555, 0, 0, 600, 1);
        control.InitApear(c.kind, 60, c.align, false, true, 0);
        control.ImageQ.fill(Qt::transparent);
        control.CapLeft = c.capLeft;
        control.SetCaption(text);
        const int left = captionLeft(control.ImageQ);
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " align " + std::to_string(c.align));
        EXPECT_GE(left, c.expected);
        EXPECT_LE(left, c.expected + 2); // the first glyph's own side bearing
    }
}

// An FM control shows a value set into it by its text kind (Domain): the layer parameter's text
// (0), the plain number (-1), and no text for a kind it does not know, where a lamp keeps its
// "ON"; for the FM data (901) as for the layer image (709).
TEST_F(ControlDisplay, FMSetValueShowsTheValueTextOfItsTextKind)
{
    struct Case {
        int64_t domainType, kind, domain, value;
        const char* text;
    } cases[] = {
        {901, 3, 0, 64, "L40:64"}, {709, 3, 0, 64, "L40:64"}, {901, 3, -1, -5, "-5"},
        {709, 5, -1, 0, "0"},      {901, 1, 3, 1, "ON"},      {709, 1, 3, 0, "OFF"},
    };
    for (const Case& c : cases) {
        QvrVirFMCont control(false, 1999); // no FM record: set up by hand
        control.InitBounds(0, 0, 80, 80, true, 0);
        control.InitParams(40, "Level", c.domainType, -10, 127, c.domain, 5555, 0, 0, 600, 1);
        control.InitApear(c.kind, 60, 0, false, true, 0);
        control.SetValue(0, 0, c.value);
        SCOPED_TRACE("domain type " + std::to_string(c.domainType) + " text kind " + std::to_string(c.domain));
        EXPECT_EQ(control.nValue, c.value);
        EXPECT_EQ(control.ValueLabel, c.text);
    }
}

// An FM control set up for another domain (an FX parameter, 705) keeps a value text given to it
// without drawing it.
TEST_F(ControlDisplay, AnFMControlOfAnotherDomainKeepsItsValueTextUndrawn)
{
    const QColor marker(255, 0, 255);
    for (int64_t domainType : {705, 901}) {
        QvrVirFMCont control(false, 1999); // no FM record: set up by hand
        control.InitBounds(0, 0, 80, 80, true, 0);
        control.InitParams(40, "Level", domainType, 0, 127, 6, 5555, 0, 0, 600, 1);
        control.InitApear(5, 60, 0, true, true, 0);
        control.ImageQ.fill(marker);
        const QImage before = control.ImageQ.copy();
        control.ValueLab("12");
        EXPECT_EQ(control.ValueLabel, "12");
        EXPECT_EQ(control.ImageQ == before, domainType == 705) << domainType;
    }
}

// An FM control's repaint: hidden, its picture becomes the brushed metal stretched over it
// (caption and value text go with it); a button keeps the face it holds; a shown knob redraws.
TEST_F(ControlDisplay, FMRepaintCoversAHiddenControlWithMetalAndLeavesAButtonsFace)
{
    const QColor marker(255, 0, 255);
    auto made = [](int64_t kind, bool visible) {
        auto c = std::make_unique<QvrVirFMCont>(false, 1999); // no FM record: set up by hand
        c->InitBounds(30, 0, 80, 80, visible, 0);
        c->InitParams(1999, "Level", 901, 0, 127, 6, 5555, 0, 0, 600, 1);
        c->InitApear(kind, 60, 0, false, true, 0);
        return c;
    };
    {
        auto hidden = made(3, false);
        hidden->ImageQ.fill(marker);
        hidden->Repaint();
        QImage expected(80, 80, hidden->ImageQ.format());
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QRectF(0, 0, 80, 80), ControlPictures::picture("BlackBrushedAluminum.png"));
        }
        EXPECT_EQ(hidden->ImageQ, expected);
    }
    {
        auto button = made(11, true);
        button->ImageQ.fill(marker);
        button->Repaint();
        EXPECT_EQ(button->ImageQ.pixelColor(40, 40), marker);
        EXPECT_EQ(button->ImageQ.pixelColor(2, 2), marker);
    }
    {
        auto knob = made(3, true);
        knob->ImageQ.fill(marker);
        knob->Repaint();
        EXPECT_NE(knob->ImageQ.pixelColor(40, 40), marker);
    }
}

// An FM button has faces only for the FM data (901) and the FM values of the layer (709): the
// same rows there, none for any other domain, whose index and value would have a face on a
// program page.
TEST_F(ControlDisplay, FMButtonFacesOnlyForItsTwoDomains)
{
    const QColor marker(255, 0, 255);
    struct Case {
        int64_t domainType, index, value;
        std::string word;
    } cases[] = {{709, 2, 1, "Main"}, {901, 2, 1, "Main"}, {709, 3, 0, "Prg"},  {901, 292, 0, "Post"},
                 {901, 293, 1, "Pre"}, {709, 275, 2, "keep"}, {701, 83, 1, "keep"}, {701, 3, 0, "keep"},
                 {701, 187, 0, "keep"}, {705, 2, 1, "keep"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.domainType) + "/" + std::to_string(c.index) + "=" + std::to_string(c.value));
        QvrVirFMCont button(false, 1999); // no FM record: set up by hand
        button.InitBounds(0, 0, 80, 40, true, 0);
        button.InitParams(c.index, "Out", c.domainType, 0, 2, -1, 5555, 0, 0, 600, 1);
        button.InitApear(11, 60, 0, false, true, 0);
        for (bool pressed : {true, false}) {
            button.ImageQ.fill(marker);
            button.ValueLabel = "keep";
            button.mValue = c.value;
            pressed ? button.PicDn() : button.PicUp();
            EXPECT_EQ(button.ValueLabel, pressed ? std::string("keep") : c.word) << pressed;
            EXPECT_EQ(button.ImageQ.pixelColor(1, 1) == marker, c.word == "keep") << pressed;
        }
    }
}

// The horizontal slider of the Mor and Vor looks is the Hesta look's; the Bvs and Lumo looks of
// the slider and the knob draw nothing.
TEST_F(ControlDisplay, FMSliderLooksOtherThanHestaDrawItsSliderOrNothing)
{
    const QColor marker(255, 0, 255);
    auto made = [&](int64_t kind) {
        auto c = std::make_unique<QvrVirFMCont>(false, 1999); // no FM record: set up by hand
        c->InitBounds(0, 0, 200, 34, true, 0);
        c->InitParams(1999, "Ratio Fine", 901, 0, 199, -1, 5555, 0, 0, 600, 1);
        c->InitApear(kind, 30, 0, true, true, 100);
        c->mValue = 99;
        c->ImageQ.fill(marker);
        return c;
    };
    auto hesta = made(2);
    hesta->PaintSlidH_Hesta();
    ASSERT_NE(hesta->ImageQ, made(2)->ImageQ) << "the Hesta look draws a slider";
    auto mor = made(2);
    mor->PaintSlidH_Mor();
    EXPECT_EQ(mor->ImageQ, hesta->ImageQ);
    auto vor = made(2);
    vor->PaintSlidH_Vor();
    EXPECT_EQ(vor->ImageQ, hesta->ImageQ);
    for (int64_t kind : {2, 3}) {
        auto c = made(kind);
        const QImage before = c->ImageQ.copy();
        c->PaintSlidH_Bvs();
        c->PaintSlidH_Lumo();
        c->PaintKnob_Bvs();
        c->PaintKnob_Lumo();
        EXPECT_EQ(c->ImageQ, before) << kind;
    }
}

// An FX box control draws a value text as a knob or a value box only: a control of that domain
// set up as a panel (either alignment) or as a lamp takes the FX value text into ValueLabel and
// draws nothing of it, and the lamp's refresh lays no lamp.
TEST_F(ControlDisplay, FxBoxPanelsAndLampsKeepTheirFxTextAndDrawNone)
{
    struct Case {
        int64_t kind, align;
    };
    for (const Case& k : {Case{0, 0}, Case{0, 1}, Case{1, 0}}) {
        QvrVirPRGCont c;
        c.InitBounds(0, 0, 120, 32, true, 1);
        c.InitParams(3, "cap", 705, k.kind == 1 ? -1 : 0, k.kind == 1 ? 1 : 127, 0, 5555, 0, 0, 1, 1111);
        c.InitApear(k.kind, 60, k.align, false, true, 0);
        c.Display_Type = 7;
        c.Unit_type = 2;
        // The FX box domain has no look preset: a field and colours as another domain's give them.
        c.DrawBevel(60, 18);
        c.LayParLabColor = Global_Module::GetColor_Label();
        const QImage before = c.ImageQ.copy();
        c.SetValue(0, 0, 1);
        EXPECT_EQ(c.ValueLabel, controls::labels().Let_FX_VALUELAB(7, 2, 1)) << k.kind << "/" << k.align;
        EXPECT_EQ(c.ImageQ, before) << k.kind << "/" << k.align;
    }
}

// A lamp of the FX function domain outside the modulation and layer-labelled groups shows "ON"
// for a value above 0 and "OFF" otherwise.
TEST_F(ControlDisplay, FxLampsShowOnOrOff)
{
    QvrVirPRGCont c;
    c.InitBounds(0, 0, 60, 32, true, 1);
    c.InitParams(3, "cap", 703, -1, 1, 0, 5555, 0, 0, 1, 1111);
    c.InitApear(1, 40, 0, false, true, 0);
    const QImage off = c.ImageQ.copy();
    c.SetValue(0, 0, 1);
    EXPECT_EQ(c.ValueLabel, "ON");
    EXPECT_NE(c.ImageQ, off) << "the lamp is lit";
    c.SetValue(0, 0, 0);
    EXPECT_EQ(c.ValueLabel, "OFF");
    c.SetValue(0, 0, -1);
    EXPECT_EQ(c.ValueLabel, "OFF");
}

// InitFXR sets the box control's eight fields and nothing else (the caption and label colours
// stay as they were); a description, a badge or a value text that cannot be drawn raises: the
// rack's metal or the badge that cannot be opened, a control with no picture to draw into.
TEST_F(ControlDisplay, FxBoxSetUpTakesItsFieldsAndAPictureItCannotDrawRaises)
{
    controls::setFxCatalogue(std::make_shared<FixedCatalogue>());
    QvrVirPRGCont fx;
    fx.LayParCaptionColor = 0x123456;
    fx.LayParLabColor = 0x654321;
    fx.InitFXR(3, 7, 80, 78);
    EXPECT_EQ(fx.LayParCaptionColor, 0x123456u);
    EXPECT_EQ(fx.LayParLabColor, 0x654321u);
    EXPECT_EQ(fx.LayParCntColor, 0xE8E8E8u);
    EXPECT_EQ(fx.Group, 1);
    EXPECT_EQ(fx.BoxNo, 3);
    EXPECT_EQ(fx.xIndex, 7);

    ControlPictures::setMissing("BlackBrushedAluminum.png", true);
    EXPECT_THROW(fx.InitializeFX(12, 0), platform::NilObjectException);
    ControlPictures::setMissing("BlackBrushedAluminum.png", false);
    fx.InitializeFX(12, 0);
    ASSERT_EQ(fx.CntType, 3);
    ControlPictures::setMissing("BlackBrushedAluminum.png", true);
    EXPECT_THROW(fx.SetValue(0, 0, 50), platform::NilObjectException) << "the knob's text strip";
    ControlPictures::setMissing("BlackBrushedAluminum.png", false);

    fx.SetFXMOD(true);
    ControlPictures::setMissing("FXModup.bmp", true);
    EXPECT_THROW(fx.SetValue(0, 0, 40), platform::NilObjectException);
    ControlPictures::clearMissing();

    QvrVirPRGCont sizeless;
    sizeless.InitFXR(0, 0, 0, 78);
    EXPECT_THROW(sizeless.InitializeFX(12, 0), platform::NilObjectException);
    // Described without a picture, whatever its kind, before its range is taken.
    QvrVirPRGCont unbounded;
    unbounded.InitFXR(0, 0, 80, 78);
    unbounded.CntType = 2;
    EXPECT_THROW(unbounded.SetParamFXC(12, 0), platform::NilObjectException);
    EXPECT_EQ(unbounded.Max, QvrVirPRGCont().Max);
    controls::setFxCatalogue(nullptr);
}

// Every look preset of an FM control gives the one FM look: the setup preset too places a panel's
// and a value box's caption by its estimated width (5.5 pixels a byte), not by its measured one.
TEST_F(ControlDisplay, FMSetupPresetGivesTheFMLook)
{
    for (int64_t kind : {0, 5}) {
        QvrVirFMCont control(false, 1999); // no FM record: set up by hand
        control.InitBounds(0, 0, 41, 40, true, 0);
        control.InitParams(1999, "Level Control", 901, 0, 127, 6, 5555, 0, 0, 600, 1);
        control.InitApear(kind, 30, 0, false, true, 0);
        control.CapLeft = 99;
        control.InitSTP();
        SCOPED_TRACE("kind " + std::to_string(kind));
        EXPECT_EQ(control.CapLeft, -15); // trunc(41 - 5.5 * 13) div 2
    }
}

// A look's text size is taken as it is given, large ones too.
TEST(ControlFonts, ALooksTextSizeIsTakenAsGiven)
{
    for (int64_t size : {9, 11, 200, 240, 300}) {
        EXPECT_EQ(controls::controlFont(size).pixelSize(), size) << size;
        EXPECT_EQ(controls::controlFont(size, true).pixelSize(), size) << size;
    }
}

// What an FM control's set-up and stepping take from its own codes: the look preset runs only for
// the FM data (901) and the layer image (709); the value texts are the layer parameter's (0), the
// algorithm block's (5) and the plain number (-1), none for another kind; and a step by Increase
// goes through Increment whatever the instance number given at set-up.
TEST_F(ControlDisplay, AnFMControlsLookTextsAndStepsFollowItsOwnCodes)
{
    auto made = [](int64_t domainType, int64_t domain, int64_t instance) {
        auto c = std::make_unique<QvrVirFMCont>(false, 1999); // no FM record: set up by hand
        c->InitBounds(0, 0, 80, 80, true, 0);
        c->InitParams(40, "Level", domainType, 0, 127, domain, 5555, instance, 0, 600, 1);
        c->InitApear(3, 60, 0, false, true, 0);
        return c;
    };
    {
        SCOPED_TRACE("look preset");
        EXPECT_EQ(made(901, 6, 0)->KnLeft, 15);
        EXPECT_EQ(made(709, 6, 0)->KnLeft, 15);
        EXPECT_EQ(made(705, 6, 0)->KnLeft, 0);
    }
    {
        SCOPED_TRACE("value texts");
        EXPECT_EQ(made(901, -1, 0)->FindLabel(12), "12");
        EXPECT_EQ(made(901, 6, 0)->FindLabel(12), "");
        EXPECT_EQ(made(901, 1, 0)->FindLabel(12), "");
    }
    {
        SCOPED_TRACE("stepping");
        const int64_t kept = Win_Manage_Module::Pref_Control[0];
        Win_Manage_Module::Pref_Control[0] = 1;
        for (int64_t instance : {0, -1, 567}) {
            auto c = made(705, 6, instance);
            c->mValue = 20;
            c->Increase(0, 0, 3);
            EXPECT_EQ(c->mValue, 21) << instance;
            c->Increase(0, 0, -3);
            EXPECT_EQ(c->mValue, 20) << instance;
        }
        Win_Manage_Module::Pref_Control[0] = kept;
    }
}

// The wheel over an FM control: a control-source (567) or source-layer (222) choice answers true
// and keeps its value; any other steps one notch by the wheel preference and answers false,
// whatever the instance number it was set up with.
TEST_F(ControlDisplay, TheWheelStepsAnFMControlByItsKindOfValueAlone)
{
    const int64_t kept = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    struct Case {
        int64_t param, instance, after;
        bool answer;
    } cases[] = {{567, 0, 20, true}, {222, 0, 20, true}, {0, 0, 21, false}, {0, 567, 21, false}};
    for (const Case& c : cases) {
        QvrVirFMCont control(false, 1999); // no FM record: set up by hand
        control.InitBounds(0, 0, 80, 80, true, 0);
        control.InitParams(40, "Level", 705, 0, 127, 6, 5555, c.instance, c.param, 600, 1);
        control.InitApear(3, 60, 0, false, true, 0);
        control.mValue = 20;
        SCOPED_TRACE("param " + std::to_string(c.param) + " instance " + std::to_string(c.instance));
        EXPECT_EQ(control.EH_MouseWheel(0, 0, 40, 40, 1), c.answer);
        EXPECT_EQ(control.mValue, c.after);
    }
    Win_Manage_Module::Pref_Control[0] = kept;
}

// An FM control set up as an FX box parameter takes the FM look's colours and value-text size,
// stays hidden and lays out nothing.
TEST_F(ControlDisplay, AnFMControlSetUpAsAnFXParameterTakesTheFMColours)
{
    QvrVirFMCont control(false, 1999); // no FM record: set up by hand
    control.InitFXR(3, 7, 80, 78);
    EXPECT_FALSE(control.Visible);
    EXPECT_EQ(control.DomainType, 705);
    EXPECT_EQ(control.Group, 1);
    EXPECT_EQ(control.LayParCntColor, QRgb(0xE8E8E8));
    EXPECT_EQ(control.LayParLabColor, Global_Module::GetColor_Label());
    EXPECT_EQ(control.LayParCaptionColor, QRgb(0xCBCBCB));
    EXPECT_EQ(control.KnLeft, 0);
}

// An FM control's value text alone: SetLabel makes the text of the value it holds by its text
// kind and neither redraws the face nor counts the value as shown; a kind without texts keeps
// the text it has. setVisible only marks it, and CEXE_VIM changes nothing.
TEST_F(ControlDisplay, AnFMControlsLabelVisibilityAndVimTouchNothingElse)
{
    QvrVirFMCont control(false, 1999); // no FM record: set up by hand
    control.InitBounds(0, 0, 80, 80, true, 0);
    control.InitParams(40, "Level", 901, 0, 127, -1, 5555, 0, 0, 600, 1);
    control.InitApear(3, 60, 0, false, true, 0);
    control.SetValue(0, 0, 5);
    control.mValue = 12;
    const QImage knob = control.ImageQ.copy(0, 0, 80, 60);
    control.SetLabel(0, 0);
    EXPECT_EQ(control.ValueLabel, "12");
    EXPECT_EQ(control.nValue, 5);
    EXPECT_EQ(control.ImageQ.copy(0, 0, 80, 60), knob);
    control.Domain = 3;
    control.mValue = 13;
    control.SetLabel(0, 0);
    EXPECT_EQ(control.ValueLabel, "12");
    const QImage before = control.ImageQ.copy();
    control.setVisible(false);
    control.CEXE_VIM(0, 0);
    EXPECT_FALSE(control.Visible);
    EXPECT_EQ(control.ImageQ, before);
    EXPECT_EQ(control.mValue, 13);
}
