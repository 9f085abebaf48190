// The mouse wheel in the layer window: away from the user over a control raises its value, and
// the control keeps the turn; over no control the pages stay where they are; only the scroller
// moves them.
#include "editors/layer/LayerWindowBench.h"

#include "model/Win_Manage_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/host/LayerContainer.h"
#include "tables/LayerBoundsModule.h"

#include <QApplication>
#include <QWheelEvent>


using namespace layertest;

namespace {

class LayerWheel : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        LayerBoundsModule::MakeLayerBounds();
        New_ProgramModule::Initialize_QVRLAY();
        saved = Win_Manage_Module::Pref_Control[0];
        Win_Manage_Module::Pref_Control[0] = -1; // "Scroll Up to Increase values"
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control[0] = saved;
        LayerWindowBench::TearDown();
    }
    // One wheel notch at a point of the window, delivered as the window system's own is: to the
    // widget under the pointer, then up its parents for as long as each ignores it. Returns the
    // widget that took it, or none.
    QWidget* wheel(LAYR& w, QPoint at, int notches)
    {
        QWidget* target = w.childAt(at);
        EXPECT_NE(target, nullptr);
        for (; target; target = target->isWindow() ? nullptr : target->parentWidget()) {
            const QPoint local = target->mapFrom(&w, at);
            QWheelEvent e(QPointF(local), w.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &e);
            if (e.isAccepted())
                return target;
        }
        return nullptr;
    }
    Int saved = 1;
};

// The first visible control of a page that steps by the wheel, with a value inside its range.
QvrVirPRGCont* steppable(ControlHost& page)
{
    for (QvrVirPRGCont* c : page.controls())
        if (c->Visible && c->ParamType != 567 && c->Max - c->Min > 4 && (c->CntType == 2 || c->CntType == 3 || c->CntType == 5))
            return c;
    return nullptr;
}

// A point of the window over a layer page (the panel as it stands now) but over no control.
std::optional<QPoint> gap(LAYR& w)
{
    for (int y = 5; y < w.height(); y += 7)
        for (int x = 5; x < w.width() - 20; x += 7) {
            auto* page = dynamic_cast<ControlHost*>(w.childAt(QPoint(x, y)));
            if (page && page->parentWidget() == w.pages && !page->controlAt(page->mapFrom(&w, QPoint(x, y))))
                return QPoint(x, y);
        }
    return std::nullopt;
}

// Where each page of the panel (and its scroller) stands.
std::vector<QRect> pagePlaces(const layerhost::LayerContainer& panel)
{
    std::vector<QRect> places;
    for (const QWidget* page : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        places.push_back(page->geometry());
    return places;
}

} // namespace

TEST_F(LayerWheel, AwayFromTheUserRaisesTheValueUnderThePointer)
{
    load(2, Kind::Standard);
    LAYR& w = openWindow(0, true);
    ControlHost& page = *w.pages->LRC_Com;
    QvrVirPRGCont* c = steppable(page);
    ASSERT_NE(c, nullptr);
    const Int p = c->xIndex;
    program(2).LAY_X[0].SetParameter(p, (c->Min + c->Max) / 2);
    // The layer cache the control shows holds the layer's value, as a received layer leaves it.
    New_ProgramModule::PRG_LAY[2][0][static_cast<std::size_t>(p)] = (c->Min + c->Max) / 2;
    w.UpdateLR();
    const Int before = program(2).LAY_X[0].lprm(p);
    const QPoint at = page.mapTo(&w, QPoint(int(c->Left + c->width / 2), int(c->Top + c->Height / 2)));
    EXPECT_EQ(wheel(w, at, 1), &page); // the page keeps the turn it stepped a control with
    EXPECT_EQ(program(2).LAY_X[0].lprm(p), before + 1);
    wheel(w, at, -1);
    wheel(w, at, -1);
    EXPECT_EQ(program(2).LAY_X[0].lprm(p), before - 1);
    // The control used the turn: the pages did not scroll as well.
    EXPECT_EQ(w.pages->position(), 0);
}

// The AMP ENVELOPE page's group sliders step by the wheel and keep the turn.
TEST_F(LayerWheel, AGroupSliderStepsAndKeepsTheTurn)
{
    load(2, Kind::Standard);
    LAYR& w = openWindow(0, true);
    w.pages->scrollTo(2); // the AMP ENVELOPE band at the top
    for (SMSlidVClass* slider : {w.pages->EnvSlid[0], w.pages->EnvSlidV[0]}) {
        slider->SetValue((slider->Min + slider->Max) / 2);
        const Int before = slider->mValue;
        const QPoint at = slider->mapTo(&w, QPoint(slider->width() / 2, slider->height() / 2));
        EXPECT_EQ(wheel(w, at, -1), slider);
        EXPECT_EQ(std::abs(slider->mValue - before), 1);
        EXPECT_EQ(w.pages->position(), 2);
    }
}

// A turn over bare page area, either way, at the top band, a middle band and the last one: the
// pages stay where they are.
TEST_F(LayerWheel, OverNoControlTheWheelLeavesThePagesWhereTheyAre)
{
    load(2, Kind::Standard);
    LAYR& w = openWindow(0, true);
    for (const Int band : {0, 5, 11}) {
        w.pages->scrollTo(band);
        ASSERT_EQ(w.pages->position(), band);
        const std::vector<QRect> places = pagePlaces(*w.pages);
        for (const int notches : {-1, 1}) {
            const std::optional<QPoint> spot = gap(w);
            ASSERT_TRUE(spot) << "band " << band;
            wheel(w, *spot, notches);
            EXPECT_EQ(w.pages->position(), band) << "band " << band << ", " << notches << " notch";
            EXPECT_EQ(pagePlaces(*w.pages), places) << "band " << band << ", " << notches << " notch";
        }
    }
}

// The scroller's own wheel moves the pages one band a notch, toward the user down.
TEST_F(LayerWheel, OnTheScrollerTheWheelMovesThePagesABandANotch)
{
    load(2, Kind::Standard);
    LAYR& w = openWindow(0, true);
    ASSERT_EQ(w.pages->position(), 0);
    const QPoint onScroller = w.pages->ScrollMe->mapTo(&w, QPoint(8, w.pages->ScrollMe->height() / 2));
    // The scroller steps and passes the turn on; nothing above it takes it, so one notch is one band.
    EXPECT_EQ(wheel(w, onScroller, -1), nullptr);
    EXPECT_EQ(w.pages->position(), 1);
    EXPECT_EQ(wheel(w, onScroller, 1), nullptr);
    EXPECT_EQ(w.pages->position(), 0);
}
