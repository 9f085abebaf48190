// The key-zone window: one row per layer, sized by the layer count, and a drag on a row is a
// layer edit that reaches the edit buffer, the layer's tile and the instrument.
#include "editors/layer/LayerTestBench.h"

#include "editors/layer/KeyZoneStrip.h"
#include "editors/layer/KeyZones.h"
#include "controls/Button_Class.h"

#include <QApplication>
#include <QMouseEvent>

using namespace layertest;

namespace {

class KeyZoneWindow : public LayerBench {
protected:
    void SetUp() override
    {
        LayerBench::SetUp();
        New_ProgramModule::resetAll();
        New_ProgramModule::Initialize_QVRLAY();
        controls::setDomain(controls::kLayer, std::make_shared<LayerDispatch>());
    }
    void TearDown() override
    {
        delete KeyZones::existing();
        delete VelZones::existing();
        controls::clearDomains();
        New_ProgramModule::resetAll();
        LayerBench::TearDown();
    }
    void drag(QWidget* w, QPoint from, QPoint to)
    {
        auto send = [&](QEvent::Type t, QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
};

} // namespace

TEST_F(KeyZoneWindow, SizedByTheLayerCount)
{
    load(2, Kind::Standard, 1);
    KeyZones& w = KeyZones::instance();
    EXPECT_EQ(D::KeyZones_Win, 0); // made hidden: not open yet
    w.ShowMe("L");
    EXPECT_EQ(D::KeyZones_Win, 1);
    EXPECT_EQ(w.CCount, 1);
    EXPECT_EQ(w.size(), QSize(631, 105));
    EXPECT_EQ(w.ExitC->y(), 73);
    program(2).ProgramLayerNo = 32;
    w.ShowMe("L");
    EXPECT_EQ(w.rows.size(), 32u);
    EXPECT_EQ(w.height(), 32 * 17 + 42 + 46);
    w.close();
    EXPECT_EQ(D::KeyZones_Win, 0);
}

TEST_F(KeyZoneWindow, TheOkButtonIsTheEditorsBoldBarButtonAndClosesTheWindow)
{
    load(2, Kind::Standard, 2);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("L");
    Button_Class& ok = *w.ExitC;
    EXPECT_EQ(ok.Caption, "OK");
    EXPECT_TRUE(ok.Bold);
    EXPECT_EQ(ok.Style, 100);
    EXPECT_EQ(ok.FontSize, 10);
    EXPECT_EQ(ok.TextColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(ok.geometry(), QRect(515, 2 * 17 + 42 + 14, 52, 20));
    const QPoint at(20, 10);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), ok.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ok, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), ok.mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&ok, &release);
    EXPECT_EQ(D::KeyZones_Win, 0);
}

TEST_F(KeyZoneWindow, DraggingARowEditsThatLayersLowKeyEverywhere)
{
    load(2, Kind::Standard, 3);
    D::PrgCOMM_Win = true;
    program(2).LAY_X[2].SetParameter(106, 20);
    program(2).LAY_X[2].SetParameter(107, 100);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("L");
    KeyZoneStrip* row = w.rows[2];
    const Int otherLow = dat(2, 1, 106);
    EXPECT_EQ(row->low(), 20);
    drag(row, {row->keyX(20) + 1, 8}, {row->keyX(48) + 2, 8});
    EXPECT_EQ(row->low(), 48);
    EXPECT_EQ(dat(2, 2, 106), 48);
    EXPECT_EQ(dat(2, 1, 106), otherLow); // other layers untouched
    EXPECT_EQ(views.calls.back(), "tile 2 keys 48-100");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.layerParameters.count({2, 2, 1, 0, 3}) > 0; }));
    EXPECT_EQ((sim.layerParameters[{2, 2, 1, 0, 3}]), 48);
}

TEST_F(KeyZoneWindow, EachRowShowsTheKeyRangeItsLayerTileShows)
{
    load(2, Kind::Standard, 3);
    // Layer 1 is not the layer being edited: its range lives in its image only.
    program(2).LAY_X[1].MLbL.setByte(2, 30);
    program(2).LAY_X[1].MLbL.setByte(3, 90);
    ASSERT_EQ(program(2).LAY_X[1].lprm_106_KeyZoneL(), 30);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("L");
    ASSERT_EQ(w.rows.size(), 3u);
    EXPECT_EQ(w.rows[1]->low(), 30);
    EXPECT_EQ(w.rows[1]->high(), 90);
    EXPECT_EQ(w.rows[0]->low(), program(2).LAY_X[0].lprm_106_KeyZoneL());
    EXPECT_EQ(w.rows[0]->high(), program(2).LAY_X[0].lprm_107_KeyZoneR());
}

TEST_F(KeyZoneWindow, SetupKindShowsAndChangesNothing)
{
    load(2, Kind::Standard, 3);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("S");
    EXPECT_TRUE(w.rows.empty());
    EXPECT_EQ(w.size(), QSize(752 + 35, 338 + 46)); // the strip at its design size
    EXPECT_EQ(w.ExitC->y(), 338 + 14);
    VelZones& v = VelZones::instance();
    v.ShowMe("L");
    EXPECT_EQ(v.Typex, "L");
    EXPECT_EQ(D::VelZones_Win, 0); // its ShowMe only stores the kind
    v.show();
    EXPECT_EQ(D::VelZones_Win, 1);
    EXPECT_TRUE(sim.transport().sent().empty());
}
