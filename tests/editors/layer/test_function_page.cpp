// The FUNCTIONS page: its hosted controls, row captions and sliders with the program's globals
// off and on, the strict hit test, the mouse routing by set, the sliders writing the input
// under them (layer or program-level) and showing the value of the input they write.
#include "../ProgramPagesBench.h"

#include "controls/HSlider.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/FunWinCon.h"
#include "support/HostDriver.h"
#include "tables/LayerBoundsModule.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;

namespace {

class FunctionPage : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        LayerBoundsModule::MakeLayerBounds();
        D::CUR_CHANNEL = 4;
        D::CUR_LAYER = 2;
        D::LAYR_Win = true;
    }
    void TearDown() override
    {
        page.reset();
        Bench::TearDown();
    }
    void open(bool globals)
    {
        program(4).GlobalsON = globals;
        page = std::make_unique<FunWinCon>();
    }
    // Drags a slider to x (its own coordinates) with real events.
    void dragSlider(HSlider& s, int x)
    {
        const QPoint from(int(s.thumbX()) + 3, 6);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), QPointF(s.mapToGlobal(from)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s, &press);
        const QPoint to(x, 6);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(s.mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&s, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), QPointF(s.mapToGlobal(to)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&s, &release);
    }
    std::unique_ptr<FunWinCon> page;
};

} // namespace

TEST_F(FunctionPage, HostsTheLayerSetOrWithGlobalsTheProgramLevelRows)
{
    struct Case {
        bool globals;
        std::array<Int, 12> list;
        std::string row2, row4;
        uint32_t colour;
    };
    const Case cases[] = {
        {false, {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123}, "FUNCTION 2", "FUNCTION 4", 0xD4D4D4},
        {true, {112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77}, "GLB FUN 2", "GLB FUN 4", 0x0DB7CA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.globals ? "globals on" : "globals off");
        open(c.globals);
        EXPECT_EQ(page->geometry(), QRect(0, 2604, 1004, 196));
        EXPECT_EQ(page->hosted(), c.list);
        EXPECT_EQ(page->controls().size(), 12u);
        // The dispatch relabels rows 2 and 4 through the globals panel.
        const auto caption1 = FunctionPageLayout::rowCaption(1, c.globals);
        const auto caption3 = FunctionPageLayout::rowCaption(3, c.globals);
        page->setRowLabel(1, std::string(caption1.text), caption1.colour);
        page->setRowLabel(3, std::string(caption3.text), caption3.colour);
        EXPECT_EQ(page->ST(1)->text().toStdString(), c.row2);
        EXPECT_EQ(page->ST(3)->text().toStdString(), c.row4);
        EXPECT_TRUE(page->ST(1)->styleSheet().contains(QString("%1").arg(c.colour, 6, 16, QChar('0'))));
        EXPECT_EQ(page->ST(0)->text().toStdString(), "FUNCTION 1");
        EXPECT_EQ(page->ST(6)->text().toStdString(), "Function");
        for (Int k = 112; k <= 119; ++k) {
            ASSERT_NE(page->SliD(k), nullptr);
            EXPECT_EQ(page->SliD(k)->geometry().top(), FunWinCon::controlOf(k)->Top + 19);
            EXPECT_EQ(page->SliD(k)->Min(), 133);
            EXPECT_EQ(page->SliD(k)->Max(), 251);
        }
        EXPECT_EQ(page->SliD(120), nullptr);
    }
}

TEST_F(FunctionPage, HitTestIsStrictAndFollowsTheSet)
{
    open(false);
    EXPECT_EQ(page->FindControl(270, 40), -1);
    EXPECT_EQ(page->FindControl(271, 40), 112);
    EXPECT_EQ(page->FindControl(399, 56), 112);
    EXPECT_EQ(page->FindControl(400, 56), -1);
    EXPECT_EQ(page->FindControl(271, 57), -1);
    EXPECT_EQ(page->FindControl(300, 60), -1); // slider row
    EXPECT_EQ(page->FindControl(300, 80), 113);
    program(4).GlobalsON = true;
    page->InitializeC();
    EXPECT_EQ(page->FindControl(300, 80), 68);
}

TEST_F(FunctionPage, PressOnFunctionTwoInputGoesToTheLayerOrProgramControl)
{
    open(false);
    testsupport::HostDriver drive(*page);
    drive.pressAt(QPoint(200, 100)); // background
    EXPECT_EQ(page->Cur_Cnt, -1);
    drive.pressAt(QPoint(300, 80));
    drive.releaseAt(QPoint(300, 80));
    EXPECT_EQ(page->Cur_Cnt, 113);
    program(4).GlobalsON = true;
    page->InitializeC();
    drive.pressAt(QPoint(300, 80));
    drive.releaseAt(QPoint(300, 80));
    EXPECT_EQ(page->Cur_Cnt, 68);
}

// The wheel steps the control under the last move, and only with the pointer still on it: with no
// move before nothing steps; after a hover over no control a turn over a function, and after a
// hover over it a turn over no control, step nothing; a turn over it after a hover over it steps
// it (and sends it).
TEST_F(FunctionPage, WheelActsOnTheControlOfTheLastMoveOnlyWhileThePointerIsOnIt)
{
    open(false);
    PRG_LAY[4][2][120] = 5;
    page->update_Group();
    testsupport::HostDriver drive(*page);
    auto& fn = layerControl(120);
    const QPoint off(2, 2);
    ASSERT_EQ(page->FindControl(off.x(), off.y()), -1);
    drive.wheel(fn, 10, 9, 1);
    EXPECT_EQ(PRG_LAY[4][2][120], 5) << "no move before";
    drive.hoverAt(off);
    drive.wheel(fn, 10, 9, 1);
    EXPECT_EQ(PRG_LAY[4][2][120], 5) << "a turn over the function after a hover over no control";
    drive.hover(fn, 10, 9);
    drive.wheel(fn, off.x() - int(fn.Left), off.y() - int(fn.Top), 1);
    EXPECT_EQ(PRG_LAY[4][2][120], 5) << "a turn over no control after a hover over the function";
    drive.wheel(fn, 10, 9, 1);
    EXPECT_EQ(std::abs(PRG_LAY[4][2][120] - 5), 1) << "a turn over the function after a hover over it";
    EXPECT_TRUE(has("LAY 4/2/120=" + str(PRG_LAY[4][2][120])));
}

TEST_F(FunctionPage, SlidersWriteTheInputUnderThemLayerOrProgramLevel)
{
    for (bool globals : {false, true}) {
        SCOPED_TRACE(globals ? "globals on" : "globals off");
        calls.clear();
        open(globals);
        HSlider& s = *page->SliD(113);
        dragSlider(s, 200); // past the right end
        if (globals) {
            EXPECT_EQ(PRG_COM[4][68], 251);
            EXPECT_TRUE(has("COM 4/68=251"));
            EXPECT_TRUE(starting("LAY").empty());
        } else {
            EXPECT_EQ(PRG_LAY[4][2][113], 251);
            EXPECT_TRUE(has("LAY 4/2/113=251"));
        }
        dragSlider(s, -20);
        EXPECT_EQ(globals ? PRG_COM[4][68] : PRG_LAY[4][2][113], 133);
        // Slider 112 always writes the layer's FUNCTION 1 input a.
        dragSlider(*page->SliD(112), 200);
        EXPECT_EQ(PRG_LAY[4][2][112], 251);
    }
}

TEST_F(FunctionPage, SlidersShowTheValueOfTheInputTheyWrite)
{
    open(true);
    PRG_LAY[4][2][113] = 140;
    PRG_COM[4][68] = 200;
    page->Par_SetValueL(113); // the layer's own input is not on the page now
    EXPECT_NE(page->SliD(113)->Value(), 140);
    page->Par_SetValueC(68);
    EXPECT_EQ(page->SliD(113)->Value(), 200);
    PRG_COM[4][79] = 1; // a modulation source below the constants
    page->Par_SetValueC(79);
    EXPECT_EQ(page->SliD(119)->Value(), 133);
    PRG_LAY[4][2][114] = 900; // above the constants
    page->Par_SetValueL(114);
    EXPECT_EQ(page->SliD(114)->Value(), 251);
    // Back to the layer set: the sliders show the layer's inputs again.
    program(4).GlobalsON = false;
    page->InitializeL();
    EXPECT_EQ(page->SliD(113)->Value(), 140);
    // A function control has no slider; repainting it leaves them alone.
    const Int before = page->SliD(116)->Value();
    PRG_LAY[4][2][120] = 9;
    page->Par_SetValueL(120);
    EXPECT_EQ(page->SliD(116)->Value(), before);
}

TEST_F(FunctionPage, PaintsEveryHostedControlOverTheSkin)
{
    open(false);
    page->update_Group();
    const QImage& buf = page->backBuffer();
    const auto& c = layerControl(121);
    const QImage& pic = c.ImageQ;
    ASSERT_FALSE(pic.isNull());
    EXPECT_EQ(buf.pixelColor(int(c.Left) + 5, int(c.Top) + 9), pic.pixelColor(5, 9));
}

// The page hosts its set whatever the controls' shown flags: taking a set leaves the flags as
// they were, and a hosted control marked hidden is still hit.
TEST_F(FunctionPage, TheHostedSetIsHitWhateverItsShownFlags)
{
    open(false);
    QvrVirPRGCont& input = layerControl(113);
    input.Visible = false;
    page->InitializeL();
    EXPECT_FALSE(input.Visible);
    EXPECT_EQ(page->FindControl(300, 80), 113);
    testsupport::HostDriver drive(*page);
    drive.pressAt(QPoint(300, 80));
    drive.releaseAt(QPoint(300, 80));
    EXPECT_EQ(page->Cur_Cnt, 113);
    input.Visible = true;
}

TEST_F(FunctionPage, OpeningAgainLaysThePageOutWithoutASecondSetOfLabelsAndSliders)
{
    open(false);
    const auto labels = page->findChildren<QLabel*>().size();
    const auto sliders = page->findChildren<HSlider*>().size();
    ASSERT_GT(labels, 0u);
    ASSERT_GT(sliders, 0u);
    // The host's own open (the layer window opens its pages once more), now with Globals on.
    program(4).GlobalsON = true;
    page->Event_Open();
    EXPECT_EQ(page->findChildren<QLabel*>().size(), labels);
    EXPECT_EQ(page->findChildren<HSlider*>().size(), sliders);
    // It still takes up the set the switch names, at its place.
    EXPECT_EQ(page->hosted(), (std::array<Int, 12>{112, 68, 114, 78, 116, 69, 118, 79, 120, 67, 122, 77}));
    EXPECT_EQ(page->geometry(), QRect(0, 2604, 1004, 196));
}

// The page takes its row of the rectangle tables as the tables give it, an empty row too.
TEST_F(FunctionPage, OpensAtItsRowAsTheTablesGiveIt)
{
    namespace LB = LayerBoundsModule;
    LB::LC_L[15] = 3;
    LB::LC_T[15] = 40;
    LB::LC_W[15] = 0;
    LB::LC_H[15] = 0;
    open(false);
    LayerBoundsModule::MakeLayerBounds();
    EXPECT_EQ(page->geometry(), QRect(3, 40, 0, 0));
    EXPECT_TRUE(page->skin().size().isEmpty());
}
