// The FX page tables and their dispatch, the box panel's rules, the chain map's geometry, the
// box and chain menus as data, and the transfer window's give-up, each on its own.
#include "midi/InstrumentPresence.h"
#include "FXChainBench.h"

#include "controls/Button_Class.h"
#include "controls/FxbButtonClass.h"
#include "controls/QvrVirCan.h"
#include "controls/QvrVirFXMCont.h"
#include "controls/ColourScheme.h"
#include "editors/fx/New_FXModuleMods.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXBContainer.h"
#include "editors/fx/FXMore.h"
#include "support/TestEnvironment.h"
#include "support/SearchTurns.h"
#include "support/WhileOpen.h"
#include "support/MenuClicks.h"
#include "editors/fx/FX_UsageCont.h"
#include "model/FXChainUsage.h"
#include "controls/PBarClass.h"
#include "platform/EventLoop.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/MacModule.h"
#include <QTextEdit>
#include "editors/program/ProgramPageHooks.h"
#include "tables/FXChainMenuTrees.h"

#include <QTimer>
#include <chrono>
#include <set>
#include "../../controls/ControlEvents.h"

using namespace fxbench;
namespace T = FXChainMenuTrees;

namespace {

std::vector<std::string> captions(const MenuTree::Node& menu)
{
    std::vector<std::string> out;
    for (const auto& c : menu.children)
        out.push_back(c.caption + (c.disabled ? " (off)" : ""));
    return out;
}

using Pages = Bench;

} // namespace

TEST(FXChainMenus, BoxMenuFollowsTheChainAndTheClipboard)
{
    EXPECT_EQ(captions(T::boxMenu("Hall", 2, 5, std::nullopt)),
              (std::vector<std::string>{"Copy FX 3: Hall", "Paste FX Box  (off)", "Paste FX Box from other FX Chains", "-",
                                        "Insert FX Box before...", "Insert FX Box after...", "-", "Remove FX 3: Hall", "-",
                                        "Move Up", "Move Down"}));
    // Sixteen boxes: no insert entries; one box: nothing to remove or move.
    EXPECT_EQ(captions(T::boxMenu("X", 15, 16, std::string("  Plate  "))),
              (std::vector<std::string>{"Copy FX 16: X", "Paste FX Box Plate", "Paste FX Box from other FX Chains", "-",
                                        "Remove FX 16: X", "-", "Move Up", "Move Down (off)"}));
    EXPECT_EQ(captions(T::boxMenu("X", 0, 1, std::nullopt)).at(7), "Remove FX 1: X (off)");
    EXPECT_EQ(captions(T::boxMenu("X", 0, 1, std::nullopt)).at(9), "Move Up (off)");
    EXPECT_EQ(captions(T::chainEditMenu(false)), (std::vector<std::string>{"Copy FX Chain", "-", "Import FX Box"}));
    EXPECT_EQ(captions(T::chainEditMenu(true)).at(1), "Paste FX Chain ");
    EXPECT_EQ(captions(T::chainFileMenu()), (std::vector<std::string>{"Save FX Chain As...", "Load FX Chain "}));
}

TEST_F(Pages, BoxControlsStandOnThePanelsGrid)
{
    for (Int b = 0; b < 16; ++b)
        for (Int p = 0; p < 71; ++p)
            ASSERT_NE(New_FXModule::QVRFXR(b, p), nullptr);
    EXPECT_EQ(New_FXModule::QVRFXR(16, 0), nullptr);
    const QvrVirPRGCont& c = *New_FXModule::QVRFXR(3, 0);
    EXPECT_EQ(c.BoxNo, 3);
    EXPECT_EQ(c.Group, 1);
    EXPECT_EQ(c.DomainType, 705);
    EXPECT_EQ(c.Left, 188);
    EXPECT_EQ(c.Top, 14);
    EXPECT_EQ(c.width, 80);
    EXPECT_EQ(c.Height, 78);
    EXPECT_EQ(c.xIndex, 0);
    EXPECT_FALSE(c.Visible);
    EXPECT_EQ(c.LayParCntColor, 0xE8E8E8u);
    // The set-up gives the value text's colour and size only: the caption and label colours
    // stay a new control's (the description draws its caption in its own colour).
    EXPECT_EQ(c.LayParCaptionColor, QvrVirPRGCont().LayParCaptionColor);
    EXPECT_EQ(c.LayParLabColor, QvrVirPRGCont().LayParLabColor);
    const std::vector<std::array<Int, 3>> cells{{9, 908, 14},  {10, 28, 104}, {11, 28, 104}, {22, 908, 104},
                                                {23, 28, 194}, {24, 28, 194}, {62, 28, 464}, {63, 28, 464},
                                                {70, 588, 464}};
    for (const auto& [p, left, top] : cells) {
        EXPECT_EQ(New_FXModule::QVRFXR(5, p)->Left, left) << p;
        EXPECT_EQ(New_FXModule::QVRFXR(5, p)->Top, top) << p;
    }
    // A rebuild resets the controls in place: hosts keep their pointers.
    QvrVirPRGCont* before = New_FXModule::QVRFXR(2, 2);
    before->Visible = true;
    New_FXModule::Initialize_QVRFX();
    EXPECT_EQ(New_FXModule::QVRFXR(2, 2), before);
    EXPECT_FALSE(before->Visible);
}

// The 30 modulation rows' cells: row r's band begins at 100r; only the box selectors show.
TEST_F(Pages, ModulationCellsStandInTheirRowsBandsAndTheBuildMakesThemAfresh)
{
    std::set<const QvrVirFXMCont*> distinct;
    for (Int i = 0; i < 150; ++i) {
        const QvrVirFXMCont* c = New_FXModule::modControl(i);
        ASSERT_NE(c, nullptr) << i;
        distinct.insert(c);
        EXPECT_EQ(c->xIndex, i % 30) << i;
        EXPECT_EQ(c->Param_FXM, 501 + i / 30) << i;
        EXPECT_EQ(c->DomainType, 703) << i;
        EXPECT_EQ(c->Group, 7) << i;
        EXPECT_EQ(c->Visible, i < 30) << i;
        EXPECT_EQ(c->caption.empty(), i < 30) << i;
    }
    EXPECT_EQ(distinct.size(), 150u);
    EXPECT_EQ(New_FXModule::QVRFXM[150], nullptr);
    const QvrVirFXMCont& parameter7 = *New_FXModule::modControl(37);
    EXPECT_EQ(parameter7.Left, 16);
    EXPECT_EQ(parameter7.Top, 756);
    EXPECT_EQ(New_FXModule::modControl(29)->Top, 2924);
    EXPECT_EQ(New_FXModule::modControl(89)->Top, 2910);
    EXPECT_EQ(New_FXModule::modControl(149)->Top, 2910);
    EXPECT_EQ(New_FXModule::modControl(0)->Top, 24);
    EXPECT_EQ(New_FXModule::modControl(120)->Top, 10);
    EXPECT_EQ(New_FXModule::modControl(120)->Min, 0);
    EXPECT_EQ(New_FXModule::modControl(120)->Max, 2);

    // A rebuild (the opening routine after a restart) gives every cell its starting state again.
    New_FXModule::modControl(3)->SetMinMax(-1, 5);
    New_FXModule::modControl(33)->Visible = true;
    New_FXModule::Initialize_QVRFX();
    EXPECT_EQ(New_FXModule::modControl(3)->Max, -1);
    EXPECT_FALSE(New_FXModule::modControl(33)->Visible);

    // Off macOS the box parameters' and the modulation cells' value texts are 11 points.
    MacModule::MACX = false;
    New_FXModule::Initialize_QVRFX();
    EXPECT_EQ(New_FXModule::QVRFXR(0, 0)->LayParCntFontSize, 11);
    EXPECT_EQ(New_FXModule::modControl(60)->LayParCntFontSize, 11);
    EXPECT_EQ(New_FXModule::modControl(0)->LayParCntFontSize, 11);
    MacModule::MACX = true;
    New_FXModule::Initialize_QVRFX();
    EXPECT_EQ(New_FXModule::QVRFXR(0, 0)->LayParCntFontSize, 10);
    EXPECT_EQ(New_FXModule::modControl(60)->LayParCntFontSize, 10);
}

TEST_F(Pages, FunctionLfoAndAsrControls)
{
    const QvrVirPRGCont& fun1 = *New_FXModule::QVRFXF(120);
    EXPECT_EQ(fun1.Param, 35);
    EXPECT_EQ(fun1.Height, 20);
    EXPECT_EQ(New_FXModule::QVRFXF(121)->Param, 39);
    EXPECT_EQ(New_FXModule::QVRFXF(121)->Height, 18);
    EXPECT_EQ(New_FXModule::QVRFXF(119)->Param, 49);
    EXPECT_EQ(New_FXModule::QVRFXF(8)->Param, 99);
    EXPECT_EQ(New_FXModule::QVRFXF(16)->Param, 99);
    EXPECT_EQ(New_FXModule::QVRFXF(16)->Top, New_FXModule::QVRFXF(8)->Top + 100);
    EXPECT_EQ(New_FXModule::QVRFXF(29)->Param, 92);
    EXPECT_EQ(New_FXModule::QVRFXF(33)->Top, New_FXModule::QVRFXF(25)->Top + 90);
    EXPECT_EQ(New_FXModule::QVRFXF(4)->ParamType, 567);
    EXPECT_EQ(New_FXModule::QVRFXF(5)->ParamType, 0);
    EXPECT_EQ(New_FXModule::QVRFXF(5)->Group, 5);
    EXPECT_EQ(New_FXModule::QVRFXF(112)->Group, 3);
    EXPECT_EQ(New_FXModule::QVRFXF(40), nullptr);
    EXPECT_EQ(New_FXModule::QVRFXF(9)->width, 0); // a spare control
}

TEST_F(Pages, EachGroupOfFunctionLfoAndAsrControlsIsSetUpInIndexOrder)
{
    // The set-up gives each control its picture first: the pictures' serial numbers tell the
    // order in which the controls were set up.
    New_FXModule::InitializeQVRFXF();
    const std::vector<std::vector<Int>> groups = {
        {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123},
        {4, 5, 6, 7, 8, 12, 13, 14, 15, 16},
        {20, 21, 22, 23, 25, 28, 29, 30, 31, 33},
    };
    for (const auto& group : groups) {
        for (std::size_t k = 1; k < group.size(); ++k) {
            const QImage& before = New_FXModule::QVRFXF(group[k - 1])->ImageQ;
            const QImage& after = New_FXModule::QVRFXF(group[k])->ImageQ;
            ASSERT_FALSE(before.isNull() || after.isNull()) << group[k];
            EXPECT_LT(before.cacheKey() >> 32, after.cacheKey() >> 32)
                << "control " << group[k - 1] << " set up after " << group[k];
        }
    }
}

TEST_F(Pages, EachLfoControlTakesItsWholeDescription)
{
    struct Row {
        Int index;
        const char* caption;
        Int cntType, left, top, width, height, min, max, param, paramType, labWidth, align;
        bool bevel;
        Int sliderSize;
    };
    // LFO 1 from its row origin 20, LFO 2 from 120: the same layout 100 pixels lower.
    const Row rows[] = {
        {4, "Rate Control", 0, 250, 50, 196, 24, 0, 998, 98, 567, 120, 1, false, 0},
        {5, "Min Rate", 3, 86, 24, 70, 77, 0, 184, 96, 0, 60, 0, false, 100},
        {6, "Max Rate", 3, 166, 24, 70, 77, 0, 184, 97, 0, 60, 0, false, 100},
        {7, "Phase", 2, 470, 20, 196, 24, 0, 3, 100, 0, 50, 1, true, 100},
        {8, "Shape", 0, 250, 20, 196, 24, 0, 59, 99, 0, 120, 1, false, 0},
    };
    for (Int lfo = 0; lfo < 2; ++lfo) {
        for (const Row& r : rows) {
            const Int index = r.index + 8 * lfo;
            const QvrVirPRGCont* c = New_FXModule::QVRFXF(index);
            ASSERT_NE(c, nullptr) << index;
            EXPECT_EQ(c->caption, r.caption) << index;
            EXPECT_EQ(c->xIndex, index);
            EXPECT_EQ(c->CntType, r.cntType) << index;
            EXPECT_EQ((std::array<Int, 4>{c->Left, c->Top, c->width, c->Height}),
                      (std::array<Int, 4>{r.left, r.top + 100 * lfo, r.width, r.height}))
                << index;
            EXPECT_EQ((std::array<Int, 2>{c->Min, c->Max}), (std::array<Int, 2>{r.min, r.max})) << index;
            EXPECT_EQ(c->Param, r.param) << index;
            EXPECT_EQ(c->ParamType, r.paramType) << index;
            EXPECT_EQ(c->ValueLabWidth, r.labWidth) << index;
            EXPECT_EQ(c->Align, r.align) << index;
            EXPECT_EQ(c->HasBevel, r.bevel) << index;
            EXPECT_EQ(c->SliderSize, r.sliderSize) << index;
            EXPECT_EQ(c->Group, 5) << index;
            EXPECT_TRUE(c->Visible) << index;
        }
    }
}

TEST_F(Pages, ReceivedFunctionLfoAndAsrBytesFillTheCache)
{
    platform::ByteBuffer base(500);
    for (std::size_t i = 0; i < 50; ++i)
        base.setByte(i, int(100 + i));
    base.setByte(7, 200);
    New_FXModule::QVR_FXF.fill(-1);
    New_FXModule::APL_FX_LFO(base);
    New_FXModule::APL_FX_ASR(base);
    New_FXModule::APL_FXFUN(base);
    EXPECT_EQ(New_FXModule::QVR_FXF[7], 200); // unsigned, not -56
    EXPECT_EQ(New_FXModule::QVR_FXF[16], 116);
    EXPECT_EQ(New_FXModule::QVR_FXF[25], 125);
    EXPECT_EQ(New_FXModule::QVR_FXF[33], 133);
    EXPECT_EQ(New_FXModule::QVR_FXF[121], 139);
    EXPECT_EQ(New_FXModule::QVR_FXF[113], 140);
    EXPECT_EQ(New_FXModule::QVR_FXF[117], 141);
    EXPECT_EQ(New_FXModule::QVR_FXF[24], -1);
    EXPECT_EQ(New_FXModule::QVR_FXF[9], -1);
    // A base too short for the settings changes nothing.
    New_FXModule::QVR_FXF.fill(-1);
    EXPECT_THROW(New_FXModule::APL_FXFUN(platform::ByteBuffer(40)), platform::FormatException);
    EXPECT_EQ(New_FXModule::QVR_FXF[120], -1);
}

TEST_F(Pages, BoxParameterMessagesAreAddressedByTheChain)
{
    struct Case {
        Int chain, layer;
        std::optional<std::pair<Int, Int>> address;
    };
    const std::vector<Case> cases{{3, 4, std::pair<Int, Int>{8, 4}}, {32, 0, std::pair<Int, Int>{7, 0}},
                                  {33, 0, std::pair<Int, Int>{7, 1}}, {35, 2, std::pair<Int, Int>{7, 3}},
                                  {34, 0, std::nullopt}, {40, 0, std::nullopt}, {-1, 0, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(New_FXModule::boxAddress(c.chain, c.layer), c.address) << c.chain;

    // Box 2, slot 5, value -3 in a layer's chain, layer 4, channel 1: 8, 4, 4, 2, 5 and 8189.
    D::CUR_CHANNEL = 1;
    D::CUR_LAYER = 4;
    ObjectModule::Cur_Chain = 3;
    sim.transport().clearSent();
    QvrVirPRGCont& c = *New_FXModule::QVRFXR(2, 5);
    New_FXModule::FX_ValueChanged(c, 3, 2, 5, -3, 0);
    EXPECT_EQ(New_FXModule::QVR_FXR[2][5], -3);
    const std::vector<std::string> expected{{char(0xB1), char(110), char(8)}, {char(0xB1), char(111), char(4)},
                                            {char(0xB1), char(112), char(4)}, {char(0xB1), char(113), char(2)},
                                            {char(0xB1), char(114), char(5)}, {char(0xB1), char(118), char(63)},
                                            {char(0xB1), char(119), char(125)}};
    EXPECT_EQ(sim.received(), expected);
    EXPECT_TRUE(FX_Module::FXCHANGED);
    // A chain without an address: nothing goes out and the value is not shown as sent.
    FX_Module::FXCHANGED = false;
    sim.transport().clearSent();
    New_FXModule::FX_ValueChanged(c, 34, 2, 5, 9, 0);
    EXPECT_TRUE(sim.received().empty());
    EXPECT_EQ(New_FXModule::QVR_FXR[2][5], -3);
    EXPECT_FALSE(FX_Module::FXCHANGED);
    // A box or a control the tables lack raises.
    EXPECT_THROW(New_FXModule::FX_ValueChanged(c, 3, 17, 5, 1, 0), platform::OutOfBoundsException);
    EXPECT_THROW(New_FXModule::FX_ValueChanged(*New_FXModule::QVRFXF(7), 3, 0, -1, 1, 0), platform::OutOfBoundsException);
    EXPECT_THROW(New_FXModule::FX_ValueChanged(*New_FXModule::QVRFXF(121), 3, 0, -1, 1, 0),
                 platform::OutOfBoundsException);
}

TEST_F(Pages, LfoAndFunctionEditsGoThroughTheChainObject)
{
    ObjectModule::Cur_Chain = 32;
    sim.transport().clearSent();
    New_FXModule::FX_ValueChanged(*New_FXModule::QVRFXF(7), 32, 0, 7, 2, 0); // LFO 1 phase
    EXPECT_EQ(New_FXModule::QVR_FXF[7], 2);
    EXPECT_EQ(inEditor().DAT_C.byte(7), 0); // chain 35's object is untouched
    EXPECT_EQ(D::MtnChain[32]().DAT_C.byte(7), 2);
    New_FXModule::FX_ValueChanged(*New_FXModule::QVRFXF(121), 32, 0, 121, 9, 0); // function 2
    EXPECT_EQ(D::MtnChain[32]().DAT_C.byte(39), 9);
    EXPECT_FALSE(sim.received().empty());
}

TEST_F(Pages, ValueMenusOfFunctionAndLfoControls)
{
    std::vector<std::string> asked;
    ProgramPageHooks::hooks().PopMenuLayerPar = [&](Int layer, Int p, Int mn, Int mx, ProgramPageHooks::ScreenPoint) {
        asked.push_back(std::to_string(layer) + "/" + std::to_string(p) + " " + std::to_string(mn) + ".." +
                        std::to_string(mx));
        return std::optional<Int>(3);
    };
    ProgramPageHooks::hooks().cursorPosition = [] { return ProgramPageHooks::ScreenPoint{0, 0}; };
    D::CUR_LAYER = 2;
    ObjectModule::Cur_Chain = 32;
    New_FXModule::FX_ShowMenu(*New_FXModule::QVRFXF(118), 0, 0, 118, 0, 0);
    New_FXModule::FX_ShowMenu(*New_FXModule::QVRFXF(4), 0, 0, 4, 0, 0);
    New_FXModule::FX_ShowMenu(*New_FXModule::QVRFXR(0, 0), 32, 0, 0, 0, 0); // no menu
    EXPECT_EQ(asked, (std::vector<std::string>{"0/118 0..998", "2/98 0..998"}));
    EXPECT_EQ(New_FXModule::QVR_FXF[118], 3);
    EXPECT_EQ(New_FXModule::QVR_FXF[4], 3);
    // The modulation rows' class has the same menus for these groups.
    asked.clear();
    QvrVirFXMCont rowKind;
    rowKind.SetMinMax(0, 998);
    for (Int group : {3, 5}) {
        rowKind.Group = group;
        rowKind.Param = 98;
        rowKind.mValue = 0;
        New_FXModule::FXM_ShowMenu(rowKind, 0, 0, 118, 0, 0);
        EXPECT_EQ(rowKind.mValue, 3) << group;
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"0/118 0..998", "2/98 0..998"}));
    ProgramPageHooks::clear();
}

// A modulation-row control of the page class opens the rows' menus as the rows' own cells do: a
// click on the value field of a Source control opens the FX modulation sources, and the choice
// goes into the row's source cell.
TEST_F(Pages, AClickOnAModulationRowsSourceControlOpensTheSourceMenu)
{
    QvrVirPRGCont& c = *New_FXModule::QVRFXF(4);
    const Int group = c.Group, param = c.Param, index = c.xIndex;
    c.Group = 7;
    c.Param = 504;
    c.xIndex = 2;
    ASSERT_EQ(c.DomainType, 703);
    ASSERT_EQ(c.Align, 1);
    QvrVirPRGCont& source = *New_FXModule::modControl(92);
    source.mValue = 0;
    QvrVirCan can;
    can.Initialize(&c, 0, 0);
    const bool chosen = testsupport::chooseFromPopup([&] { ctl::press(can, double(c.width - 4), 4.0); }, "ON");
    ctl::release(can, double(c.width - 4), 4.0);
    c.Group = group;
    c.Param = param;
    c.xIndex = index;
    EXPECT_TRUE(chosen) << "no source menu opened";
    EXPECT_EQ(source.mValue, 127);
}

TEST_F(Pages, ModulationMarksComeFromTheChainsOwnRecordsOnly)
{
    FXChainClass& chain = inEditor();
    ObjectModule::Cur_Chain = kChain;
    chain.ModExists[0] = 1;
    chain.ModNo[0] = 2;
    chain.ModExists[1] = 0; // another box
    chain.ModNo[1] = 3;
    chain.ModExists[2] = 1;
    chain.ModNo[2] = 65535; // names no parameter: no mark
    chain.ModExists[3] = 1;
    chain.ModNo[3] = 300;
    FXRackCon rack;
    rack.setBox(1);
    rack.exists = true;
    rack.InitializeR();
    rack.Select_FX(alg, 5, "TEST");
    EXPECT_TRUE(New_FXModule::QVRFXR(1, 2)->FXMoD);
    EXPECT_EQ(New_FXModule::QVRFXR(1, 2)->CntType, 100);
    EXPECT_FALSE(New_FXModule::QVRFXR(1, 0)->FXMoD);
    EXPECT_FALSE(New_FXModule::QVRFXR(1, 3)->FXMoD);
    EXPECT_TRUE(New_FXModule::QVRFXR(1, 4)->Visible);
    EXPECT_FALSE(New_FXModule::QVRFXR(1, 5)->Visible);
    // No longer modulated: the earlier look comes back.
    chain.ModExists[0] = -1;
    rack.Select_FX(alg, 5, "TEST");
    EXPECT_FALSE(New_FXModule::QVRFXR(1, 2)->FXMoD);
    EXPECT_NE(New_FXModule::QVRFXR(1, 2)->CntType, 100);
    // "More" for a box outside the chain or with no chain edited raises.
    rack.BoxNumber = 16;
    EXPECT_THROW(rack.ButC_Click(2), platform::OutOfBoundsException);
    rack.BoxNumber = 1;
    ObjectModule::Cur_Chain = -1;
    EXPECT_THROW(rack.ButC_Click(2), platform::OutOfBoundsException);
    ObjectModule::Cur_Chain = kChain;
}

TEST_F(Pages, ABoxsCaptionsStandWhereTheirOwnLayoutPutsThemFromTheFirstDescription)
{
    ObjectModule::Cur_Chain = kChain;
    FXRackCon rack;
    rack.setBox(2);
    rack.exists = true;
    rack.InitializeR();
    rack.Select_FX(alg, 5, "TEST");
    // The caption's first drawn column (the orange text on the metal of its top rows).
    auto firstCaptionColumn = [](const QvrVirPRGCont& c) {
        for (int x = 0; x < c.ImageQ.width(); ++x)
            for (int y = 0; y < 12; ++y) {
                const QColor px = c.ImageQ.pixelColor(x, y);
                if (px.red() > 120 && px.red() > px.blue() + 50 && px.green() > px.blue() + 20)
                    return x;
            }
        return -1;
    };
    for (Int p = 0; p < 5; ++p) {
        const QvrVirPRGCont& c = *New_FXModule::QVRFXR(2, p);
        ASSERT_FALSE(c.caption.empty()) << p;
        ASSERT_GT(c.CapLeft, 2) << p;
        const int x = firstCaptionColumn(c);
        EXPECT_GE(x, c.CapLeft - 1) << p << " " << c.caption;
        EXPECT_LE(x, c.CapLeft + 3) << p << " " << c.caption;
    }
}

TEST(FXRackRows, ExtraPanelRowsFollowTheParameterCount)
{
    const std::vector<std::pair<Int, Int>> cases{{1, 0}, {10, 0}, {11, 1}, {23, 1}, {24, 2}, {62, 4}, {63, 5}, {73, 5}};
    for (const auto& [count, rows] : cases)
        EXPECT_EQ(FXRackCon::rowsFor(count, 9), rows) << count;
    EXPECT_EQ(FXRackCon::rowsFor(0, 3), 3);
    EXPECT_EQ(FXRackCon::rowsFor(74, 2), 2);
    EXPECT_FALSE(FXRackCon::onLed(166, 10));
    EXPECT_FALSE(FXRackCon::onLed(184, 10));
    EXPECT_TRUE(FXRackCon::onLed(167, 10));
}

namespace {
// The extra box window shown for box 4 holding the algorithm with all its count rows.
FXMore& extraWindowOnBoxFour(Int alg, Int count)
{
    FXMore& more = FXMore::instance();
    more.FXRack->setBox(4);
    more.FXRack->Select_FX(alg, count, "TEST");
    more.showMore();
    return more;
}
} // namespace

TEST_F(Pages, TheExtraWindowShowsEveryRowOfTheBox)
{
    const Int count = FXALGModule::FX_Alg_Obj->algParCount(alg);
    FXMore& more = extraWindowOnBoxFour(alg, count);
    const Int rows = FXRackCon::rowsFor(count, 0);
    EXPECT_EQ(more.height(), 92 * rows + 132);
    EXPECT_EQ(more.ExitOK->y(), 92 * rows + 105);
    EXPECT_EQ(D::FXMore_Win, 1);
    more.close();
    EXPECT_EQ(D::FXMore_Win, 0);
}

// The extra window sets up all its parameters for each algorithm, the last rows (59 to 70)
// too: those below the count show, the others hide, whatever an earlier algorithm left there.
TEST_F(Pages, TheExtraWindowsLastRowsFollowEachAlgorithmsCount)
{
    FXMore& more = extraWindowOnBoxFour(alg, 62);
    EXPECT_EQ(more.FXRack->Xlines, 4);
    for (Int p = 0; p <= 70; ++p)
        EXPECT_EQ(New_FXModule::QVRFXR(4, p)->Visible, p < 62) << p;
    more.FXRack->Select_FX(alg, 5, "TEST");
    EXPECT_EQ(more.FXRack->Xlines, 0);
    for (Int p = 0; p <= 70; ++p)
        EXPECT_EQ(New_FXModule::QVRFXR(4, p)->Visible, p < 5) << p;
    more.close();
}

// The rack of box slots makes its sixteen panels, named by slot, with their starting places:
// the first five 103 pixels apart, only the first shown, every one still on box 0.
TEST_F(Pages, TheRackMakesItsSixteenSlotPanelsInTheirStartingPlaces)
{
    FXBContainer rack;
    EXPECT_EQ(rack.size(), QSize(1138, 518));
    const std::array<FXRackCon*, 16> panels{rack.FXRack00(), rack.FXRack01(), rack.FXRack02(), rack.FXRack03(),
                                           rack.FXRack04(), rack.FXRack05(), rack.FXRack06(), rack.FXRack07(),
                                           rack.FXRack08(), rack.FXRack09(), rack.FXRack10(), rack.FXRack11(),
                                           rack.FXRack12(), rack.FXRack13(), rack.FXRack14(), rack.FXRack15()};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        FXRackCon* panel = panels[std::size_t(i)];
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget(), &rack);
        EXPECT_EQ(panel->objectName(), QString("FXRack%1").arg(i, 2, 10, QChar('0')));
        EXPECT_EQ(panel->size(), QSize(1000, 100));
        if (i < 5)
            EXPECT_EQ(panel->pos(), QPoint(0, 103 * i));
        EXPECT_EQ(panel->isVisibleTo(&rack), i == 0);
        EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(panel->BoxNumber, 0);
        EXPECT_FALSE(panel->exists);
        EXPECT_FALSE(panel->MoreON);
    }
    EXPECT_EQ(std::set<FXRackCon*>(panels.begin(), panels.end()).size(), 16u);
}

TEST_F(Pages, ABoxParameterChangeRedrawsThatParameterInTheExtraWindowWhateverBoxItShows)
{
    const Int count = FXALGModule::FX_Alg_Obj->algParCount(alg);
    FXMore& more = extraWindowOnBoxFour(alg, count);
    // The rack redraws a control at once only while it is in sight.
    for (int i = 0; i < 1000 && more.FXRack->visibleRegion().isEmpty(); ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(more.FXRack->visibleRegion().isEmpty());
    (void)more.FXRack->backBuffer(); // the page draws what it left for its first paint
    ASSERT_EQ(D::FXMore_Win, 1);
    ASSERT_EQ(D::FXWin_Win, 0);
    ASSERT_TRUE(FXMore::isOpen());
    QvrVirPRGCont& shown = *New_FXModule::QVRFXR(4, 1);
    ASSERT_TRUE(shown.Visible);
    struct Case {
        Int changedBox;
        Int cached;
    };
    // The extra window's control for the parameter is drawn again from the cache of the box it
    // shows (4), whichever box's parameter changed.
    const Case cases[] = {{4, shown.Max}, {3, shown.Min}, {0, shown.Max}, {15, shown.Min}};
    for (const Case& c : cases) {
        New_FXModule::QVR_FXR[4][1] = c.cached;
        QvrVirPRGCont& changed = *New_FXModule::QVRFXR(c.changedBox, 1);
        New_FXModule::FXM_Update(changed, c.changedBox, 1);
        EXPECT_EQ(shown.mValue, c.cached) << c.changedBox;
    }
    // The refresh entry of the modulation row controls routes a box parameter the same way.
    QvrVirFXMCont boxKind;
    boxKind.Group = 1;
    for (const Case& c : cases) {
        New_FXModule::QVR_FXR[4][1] = c.cached;
        New_FXModule::FXMM_Update(boxKind, c.changedBox, 1);
        EXPECT_EQ(shown.mValue, c.cached) << "modulation kind, box " << c.changedBox;
    }
    more.close();
}

TEST(FXChainMap, GeometryAndHits)
{
    EXPECT_EQ(FXChainPanel::connector(8), std::vector<QRect>{QRect(0, 16, 500, 2)});
    const auto nine = FXChainPanel::connector(9);
    ASSERT_EQ(nine.size(), 5u);
    EXPECT_EQ(nine.back(), QRect(0, 47, 80, 2));
    EXPECT_EQ(FXChainPanel::slotOf(8), QPoint(20, 38));
    EXPECT_EQ(FXChainPanel::slotOf(15), QPoint(440, 38));
    FXChainPanel map;
    map.resize(513, 60);
    EXPECT_EQ(map.FindBev(50, 15), -1);
    map.setChain(10);
    EXPECT_EQ(map.FindBev(50, 15), 0);
    EXPECT_EQ(map.FindBev(20, 15), -1);
    EXPECT_EQ(map.FindBev(80, 15), -1);
    EXPECT_EQ(map.FindBev(30, 45), 8);
    EXPECT_EQ(map.FindBev(90, 45), 9);
    EXPECT_EQ(map.FindBev(150, 45), -1);
    std::vector<Int> clicked, popped;
    map.Click = [&](Int k) { clicked.push_back(k); };
    map.PopUp = [&](Int k, Int, Int) { popped.push_back(k); };
    ctl::click(map, 110, 15);
    ctl::click(map, 110, 15, Qt::RightButton);
    // A control-click (reported as Meta on macOS) is a contextual click too.
    ctl::click(map, 170, 15, Qt::LeftButton, Qt::MetaModifier);
    EXPECT_EQ(clicked, std::vector<Int>{1});
    EXPECT_EQ(popped, (std::vector<Int>{1, 2}));
    // The box count is taken as given; a box past the caption list raises.
    map.setChain(17);
    EXPECT_EQ(map.NoOfFX, 17);
    QImage pic(600, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&pic);
    EXPECT_THROW(map.DrawChain(g, 18), platform::OutOfBoundsException);
}

TEST(FXBoxButton, CaptionPlaceAndClicks)
{
    FxbButtonClass b;
    b.resize(185, 20);
    b.setCaption("Hall");
    EXPECT_EQ(b.CapLeft, 81);
    b.setCaption("");
    EXPECT_EQ(b.CapLeft, 92);
    b.NotCentered = true;
    b.setCaption("Hall");
    EXPECT_EQ(b.CapLeft, 6);
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    ctl::press(b, 5, 5);
    ctl::release(b, 400, 400);
    EXPECT_EQ(clicks, 1);
    ctl::key(b, Qt::Key_Space, " ");
    EXPECT_EQ(clicks, 1);
    ctl::key(b, Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, 2);
    // The two looks are the preset pictures with the button's texts; the value keeps the pressed
    // one after a release.
    b.setTypeCaption("REV");
    EXPECT_EQ(b.Caption(), "Hall");
    EXPECT_EQ(b.TypeCaption(), "REV");
    QImage up(185, 20, QImage::Format_ARGB32_Premultiplied), down = up, expected = up;
    {
        QPainter g(&up);
        b.Pic_Up(g);
        QPainter e(&expected);
        FXPresetNamesModule::FXP_PicUp(e, "Hall", "REV");
    }
    EXPECT_EQ(up, expected);
    {
        QPainter g(&down);
        b.Pic_Dn(g);
    }
    EXPECT_NE(down, up);
    b.SetValue(true);
    ctl::press(b, 5, 5);
    ctl::release(b, 5, 5);
    EXPECT_EQ(b.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), down);
}

TEST_F(Pages, TheTransferWindowGivesUpWithAMessageWhenNoAnswerComes)
{
    sim.setSilent(true);
    ObjectModule::Cur_Chain = kChain;
    RecFX::setGiveUpTime(150);
    testsupport::shownMessages().clear();
    RecFX::instance().ShowMe(0, 0, 0); // modal until it gives up
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(FXTransferView::current(), nullptr);
    // Said once, in the notice window, and the editor now knows it is off line.
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0].find(InstrumentPresence::kNoAnswerText), 0u);
    EXPECT_NE(testsupport::shownMessages()[0].find("(reading the FX chain was not finished)"), std::string::npos)
        << testsupport::shownMessages()[0];
    EXPECT_EQ(testsupport::modalBoxesShown(), 0);
    EXPECT_TRUE(InstrumentPresence::offLine());
    InstrumentPresence::reset();
}

TEST_F(Pages, TheTransferWindowClosesWhenAnotherRunReplacesItsDispatcher)
{
    sim.setSilent(true);
    ObjectModule::Cur_Chain = kChain;
    // Another run replaces the dispatcher once the window is up.
    bool replaced = false;
    testsupport::whenShown<RecFX>([](RecFX&) { Mtn_MIDI_Declarations_Module::Reset_FIFO(); }, replaced);
    testsupport::shownMessages().clear();
    RecFX::instance().ShowMe(FXTransferView::kMoveBoxes, 1, 2);
    EXPECT_TRUE(replaced);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    // Said once: the move was left unfinished.
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Moving boxes 2 and 3 was not finished: another transfer with the instrument took over."});
}

TEST_F(Pages, TheUsagePanelListsTheProgramsThatUseAChain)
{
    FXChainUsage::reset();
    ObjProgramClass& p = D::MtnOBJ->Program[12];
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReName(platform::ByteBuffer::fromString("Warm Pad"));
    p.Layer_Insert(1);
    p.Layer_Insert(2);
    p.Change_Insert(77);
    p.Change_LayInsert(0, 77);
    p.Change_LayInsert(1, 77);
    p.Change_LayInsert(2, 77);
    // Layers 1 and 3 play their FX; layer 2's is off, so its chain field is no use.
    for (int64_t l : {0, 2})
        p.DATA.setByte(std::size_t(ObjProgramClass::OF_Layer(l) + 280), 1);
    p.DATA.setByte(std::size_t(ObjProgramClass::OF_Layer(1) + 280), 0);
    FX_UsageCont panel;
    bool shown = true;
    panel.usageShown = [&] { return shown; };
    // The search gives the event loop a turn after every program and every layer: a timer due at
    // once runs on the turn after the first, with the bar at its first step.
    const int64_t layers = testsupport::storedProgramLayers();
    ASSERT_GE(layers, 3);
    const auto run = testsupport::runSearchWithTurns([&] { panel.DisplayUsage(77); }, [&] { return panel.pbAR->VAlue; });
    EXPECT_EQ(run.barAtFirstTurn, 0);
    EXPECT_GE(run.turns, 8191 + layers);
    EXPECT_EQ(panel.pbAR->VAlue, 8191 / 16);
    const std::string text = panel.EditF->toPlainText().toStdString();
    EXPECT_EQ(text, "0012  " + p.Name() + ":  FX Insert\n0012  " + p.Name() + ":  Layer 1\n0012  " + p.Name() +
                        ":  Layer 3\n");
    EXPECT_TRUE(FXChainUsage::cached());
    // Chain 0, or the usage view off: the text stays.
    panel.DisplayUsage(0);
    shown = false;
    panel.DisplayUsage(5);
    EXPECT_EQ(panel.EditF->toPlainText().toStdString(), text);
    // A chain nobody uses: an empty list.
    shown = true;
    panel.DisplayUsage(5);
    EXPECT_TRUE(panel.EditF->toPlainText().isEmpty());
    int hidden = 0;
    panel.HideMe = [&] { ++hidden; };
    ctl::click(*panel.ButClose, 10, 8);
    EXPECT_EQ(hidden, 1);
}

namespace {
// A control that records what its host hands it.
struct RecordingControl : QvrVirPRGCont {
    std::vector<std::string> calls;
    bool take = true;
    bool EH_MouseDown(Int ch, Int l, Int x, Int y, bool) override
    {
        calls.push_back("down " + std::to_string(ch) + "/" + std::to_string(l) + " " + std::to_string(x) + "," +
                        std::to_string(y));
        return take;
    }
    void EH_MouseDrag(Int, Int, Int x, Int y) override { calls.push_back("drag " + std::to_string(x) + "," + std::to_string(y)); }
    void EH_MouseUp(Int, Int, Int x, Int y) override { calls.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
    bool EH_MouseWheel(Int, Int, Int x, Int y, Int d) override
    {
        calls.push_back("wheel " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(d));
        return false;
    }
    const QImage& f_ImageX(Int, Int) override
    {
        calls.push_back("picture");
        return ImageQ;
    }
};
} // namespace

// The control's place on its home page: 50 x 60 at (300, 40), with a picture of that size.
static void placeAtHome(RecordingControl& c)
{
    c.Left = 300;
    c.Top = 40;
    c.width = 50;
    c.Height = 60;
    c.ImageQ = QImage(50, 60, QImage::Format_ARGB32_Premultiplied);
}

TEST(SingleControlCanvas, ForwardsInHomePageCoordinates)
{
    RecordingControl c;
    placeAtHome(c);
    QvrVirCan can;
    can.resize(60, 80);
    can.Initialize(&c, 3, 2);
    EXPECT_EQ(can.size(), QSize(50, 60));
    can.repaint(); // hidden: nothing asked
    EXPECT_TRUE(c.calls.empty());
    ctl::press(can, 0, 0);
    ctl::drag(can, 5, 6);
    ctl::release(can, 5, 6);
    ctl::hover(can, 7, 8);
    // The wheel steps as on the control's home page: down is a positive step, up a negative one.
    ctl::wheel(can, 20, 20, true);
    ctl::wheel(can, 20, 20, false);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"down 3/2 300,40", "drag 305,46", "up 305,46", "wheel 307,48 1",
                                                 "wheel 307,48 -1"}));
    // A press the control does not take: no drag or release reaches it.
    c.calls.clear();
    c.take = false;
    ctl::press(can, 1, 1);
    ctl::drag(can, 2, 2);
    ctl::release(can, 2, 2);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"down 3/2 301,41"}));
}

// Positions in fractions of a pixel (a scaled screen) reach the control as the pixel under the
// pointer: the last fraction of a pixel is still that pixel.
TEST(SingleControlCanvas, ForwardsThePixelUnderThePointer)
{
    RecordingControl c;
    placeAtHome(c);
    QvrVirCan can;
    can.Initialize(&c, 3, 2);
    ctl::press(can, 0.6, 0.5);
    ctl::drag(can, 5.6, 6.7);
    ctl::release(can, 49.6, 59.6);
    ctl::hover(can, 7.5, 8.9);
    ctl::wheel(can, 7.5, 8.9, true);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"down 3/2 300,40", "drag 305,46", "up 349,99", "wheel 307,48 1"}));
}
