// The layer window's header bar in the real window: the two velocity zone controls on the group
// skin, under the window's own header controls; a wheel turn on "Hi Velocity" is a layer edit
// that reaches the edit buffer and the instrument, and the bar shows each layer it is given.
#include "editors/layer/LayerWindowBench.h"

#include "model/Win_Manage_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/pages/LayerPages.h"
#include "support/HostDriver.h"

#include <QApplication>

using namespace layertest;

namespace {

// The layer dispatch that also answers the values the channel's cache holds, as the program
// pages do.
class CachedLayer : public LayerDispatch {
public:
    std::optional<Int> readValue(const QvrVirPRGCont&, const controls::ValueQuery& q) override
    {
        return New_ProgramModule::PRG_LAY[q.channel][q.layer][q.index];
    }
};

class LayerHeaderBar : public LayerWindowBench<CachedLayer> {};

} // namespace

TEST_F(LayerHeaderBar, TheVelocityControlsStandOnTheBarBesideTheKeyStrip)
{
    load(2, Kind::Standard);
    LAYR& w = openWindow(1, true);
    layerpages::LRC_BARcon& bar = *w.LRC_BAR;
    EXPECT_EQ(bar.geometry(), QRect(2, 6, 1004, 103));
    const QvrVirPRGCont& hi = *New_ProgramModule::QVRLAY(10);
    const QvrVirPRGCont& low = *New_ProgramModule::QVRLAY(11);
    EXPECT_EQ(hi.caption, "Hi Velocity");
    EXPECT_EQ(low.caption, "Low Velocity");
    EXPECT_EQ(bar.FindControl(int(hi.Left) + 2, int(hi.Top) + 2), 10);
    EXPECT_EQ(bar.FindControl(int(low.Left) + 2, int(low.Top) + 2), 11);
    // Neither lies under a header control of the window.
    const QRect hiRect(int(hi.Left), int(hi.Top), int(hi.width), int(hi.Height));
    const QRect lowRect(int(low.Left), int(low.Top), int(low.width), int(low.Height));
    for (QWidget* child : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&bar))
            continue;
        EXPECT_FALSE(child->geometry().intersects(hiRect)) << child->objectName().toStdString();
        EXPECT_FALSE(child->geometry().intersects(lowRect)) << child->objectName().toStdString();
    }
    // The bar draws the controls: the value field is not the bare skin.
    bar.repaintAll();
    const QImage& buffer = bar.backBuffer();
    bool drawn = false;
    for (int x = int(hi.Left); x < int(hi.Left + hi.width) && !drawn; ++x)
        drawn = buffer.pixel(x, int(hi.Top + hi.Height / 2)) != buffer.pixel(int(hi.Left) - 3, int(hi.Top + hi.Height / 2));
    EXPECT_TRUE(drawn);
}

TEST_F(LayerHeaderBar, AWheelOnHiVelocityIsALayerEditThatReachesTheInstrument)
{
    load(2, Kind::Standard);
    program(2).LAY_X[1].SetParameter(10, 3);
    program(2).LAY_X[1].SetParameter(11, 0);
    LAYR& w = openWindow(1, true);
    New_ProgramModule::PRG_LAY[2][1][10] = 3;
    w.UpdateLR();
    QvrVirPRGCont& hi = *New_ProgramModule::QVRLAY(10);
    EXPECT_EQ(hi.mValue, 3);
    const auto step = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1; // one step per notch
    testsupport::HostDriver drive(*w.LRC_BAR);
    drive.hover(hi, int(hi.width / 2), int(hi.Height / 2));
    drive.wheel(hi, int(hi.width / 2), int(hi.Height / 2), 1);
    const Int now = dat(2, 1, 10);
    EXPECT_NE(now, 3);
    EXPECT_GE(now, 0);
    EXPECT_LE(now, 7);
    EXPECT_EQ(hi.mValue, now);
    Win_Manage_Module::Pref_Control[0] = step;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 1, 1, 0, 5}) > 0; }));
    // Another layer shown: the bar follows it.
    program(2).LAY_X[0].SetParameter(10, 6);
    New_ProgramModule::PRG_LAY[2][0][10] = 6;
    D::CUR_LAYER = 0;
    w.UpdateLR();
    QApplication::processEvents();
    EXPECT_EQ(hi.mValue, 6);
}

// The bar takes no keyboard focus (the window's layer chooser alone does): a press on one of its
// controls neither asks for the focus nor frames the control.
TEST_F(LayerHeaderBar, APressOnAVelocityControlTakesNoFocus)
{
    load(2, Kind::Standard);
    LAYR& w = openWindow(1, true);
    QvrVirPRGCont& hi = *New_ProgramModule::QVRLAY(10);
    testsupport::HostDriver drive(*w.LRC_BAR);
    drive.press(hi, int(hi.width / 2), int(hi.Height / 2));
    EXPECT_EQ(w.LRC_BAR->focusedControl(), nullptr);
    EXPECT_FALSE(w.LRC_BAR->hasFocus());
    drive.releaseAt(QPoint(2, 2));
}
