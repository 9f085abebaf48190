// The key-zone window: one key strip with a row per layer, sized by the layer count, and a drag on
// a row is a layer edit that reaches the edit buffer, the layer's tile and the instrument.
#include "editors/layer/LayerTestBench.h"

#include "controls/KeyZoneClass.h"
#include "editors/layer/KeyZones.h"
#include "controls/Button_Class.h"
#include "controls/ButtonLayerClass.h"
#include "editors/layer/host/LayerSumCon.h"
#include "editors/program/PrgCOMM.h"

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
        New_ProgramModule::Initialize_QVRCOM(); // the program-common window's controls
        controls::setDomain(controls::kLayer, std::make_shared<LayerDispatch>());
    }
    void TearDown() override
    {
        delete KeyZones::existing();
        delete VelZones::existing();
        delete PrgCOMM::existing();
        controls::clearDomains();
        New_ProgramModule::resetAll();
        LayerBench::TearDown();
    }
    // The program-common window's strip as the program's display leaves it: a tile per layer of
    // the channel's program, each showing the layer's key range.
    void showTiles(int channel)
    {
        PrgCOMM& common = PrgCOMM::instance();
        const auto& p = program(channel);
        common.LSUM().Set_BLayers(p.ProgramLayerNo - 1);
        for (Int i = 0; i < p.ProgramLayerNo; ++i) {
            const auto& l = p.LAY_X[static_cast<std::size_t>(i)];
            if (l.MLbL.size() == LayerIntClass::kImageSize)
                common.tile(i).Set_KeyZone(l.lprm_106_KeyZoneL(), l.lprm_107_KeyZoneR());
            else
                common.tile(i).Set_KeyZone(l.DAT_L[106], l.DAT_L[107]);
        }
    }
    // A drag with the left button between two points of the window, on the control under them.
    void drag(QWidget& window, QPoint from, QPoint to)
    {
        QWidget* w = window.childAt(from);
        ASSERT_NE(w, nullptr);
        auto send = [&](QEvent::Type t, QPoint at, Qt::MouseButtons held) {
            const QPointF p = w->mapFrom(&window, QPointF(at));
            QMouseEvent e(t, p, w->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Window points: the strip stands 35 pixels in, its ranges another 35; row r is 16 pixels high
    // from 40 + 17 r.
    static int keyX(Int key) { return 70 + int(KeyZoneClass::GetPos(key)); }
    static int rowY(int row) { return 40 + 17 * row + 8; }
};

} // namespace

TEST_F(KeyZoneWindow, SizedByTheLayerCount)
{
    load(2, Kind::Standard, 1);
    KeyZones& w = KeyZones::instance();
    EXPECT_EQ(D::KeyZones_Win, 0); // made hidden: not open yet
    showTiles(2);
    w.ShowMe("L");
    EXPECT_EQ(D::KeyZones_Win, 1);
    EXPECT_EQ(w.CCount, 1);
    EXPECT_EQ(w.size(), QSize(631, 105));
    EXPECT_EQ(w.ExitC->y(), 73);
    EXPECT_EQ(w.KeyZ->geometry(), QRect(35, 0, 596, 59));
    program(2).ProgramLayerNo = 32;
    showTiles(2);
    w.ShowMe("L");
    EXPECT_EQ(w.KeyZ->ChannelCount, 32);
    EXPECT_EQ(w.KeyZ->geometry(), QRect(35, 0, 596, 586));
    EXPECT_EQ(w.height(), 586 + 46);
    w.close();
    EXPECT_EQ(D::KeyZones_Win, 0);
}

TEST_F(KeyZoneWindow, TheOkButtonIsTheEditorsBoldBarButtonAndClosesTheWindow)
{
    load(2, Kind::Standard, 2);
    showTiles(2);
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

// A drag of a row's low end is parameter 106 of that row's layer, of its high end 107.
TEST_F(KeyZoneWindow, DraggingARowEditsThatLayersKeyZoneEverywhere)
{
    struct Case {
        int row;
        Int grab, to, parameter;
        std::array<int, 5> address; // of the parameter at the simulated instrument
        const char* tile;
    } cases[] = {{2, 20, 48, 106, {2, 2, 1, 0, 3}, "tile 2 keys 48-100"},
                 {1, 90, 110, 107, {2, 1, 1, 0, 4}, "tile 1 keys 10-110"}};
    load(2, Kind::Standard, 3);
    D::PrgCOMM_Win = true;
    program(2).LAY_X[1].SetParameter(106, 10);
    program(2).LAY_X[1].SetParameter(107, 90);
    program(2).LAY_X[2].SetParameter(106, 20);
    program(2).LAY_X[2].SetParameter(107, 100);
    showTiles(2);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("L");
    const Int firstLow = dat(2, 0, 106), firstHigh = dat(2, 0, 107);
    for (const Case& c : cases) {
        drag(w, {keyX(c.grab) + 2, rowY(c.row)}, {keyX(c.to) + 1, rowY(c.row)});
        EXPECT_EQ(dat(2, c.row, c.parameter), c.to) << c.row;
        EXPECT_EQ(views.calls.back(), c.tile);
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            const auto it = sim.layerParameters.find(c.address);
            return it != sim.layerParameters.end() && it->second == c.to;
        })) << c.row;
    }
    EXPECT_EQ(w.KeyZ->ValueL[2], 48);
    EXPECT_EQ(w.KeyZ->ValueR[1], 110);
    EXPECT_EQ(dat(2, 2, 107), 100);
    EXPECT_EQ(dat(2, 1, 106), 10);
    EXPECT_EQ(dat(2, 0, 106), firstLow); // other layers untouched
    EXPECT_EQ(dat(2, 0, 107), firstHigh);
}

// The rows are the program-common window's tiles: their count and each tile's range, as the tiles
// stand when the window is shown.
TEST_F(KeyZoneWindow, EachRowShowsTheKeyRangeItsLayerTileShows)
{
    load(2, Kind::Standard, 3);
    PrgCOMM& common = PrgCOMM::instance();
    common.LSUM().Set_BLayers(1); // two tiles in use
    common.tile(0).Set_KeyZone(12, 60);
    common.tile(1).Set_KeyZone(30, 90);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("L");
    ASSERT_EQ(w.CCount, 2);
    ASSERT_EQ(w.KeyZ->ChannelCount, 2);
    EXPECT_EQ(w.KeyZ->ValueL[0], 12);
    EXPECT_EQ(w.KeyZ->ValueR[0], 60);
    EXPECT_EQ(w.KeyZ->ValueL[1], 30);
    EXPECT_EQ(w.KeyZ->ValueR[1], 90);
}

TEST_F(KeyZoneWindow, SetupKindShowsAndChangesNothing)
{
    load(2, Kind::Standard, 3);
    KeyZones& w = KeyZones::instance();
    w.ShowMe("l"); // only "L" is the kind of the layers
    EXPECT_EQ(w.KeyZ->ChannelCount, 0);
    EXPECT_EQ(w.Typex, "l");
    w.ShowMe("S");
    EXPECT_EQ(w.KeyZ->ChannelCount, 0);
    // No row loaded: the strip, opened with the window and no rows, sizes it.
    EXPECT_EQ(w.KeyZ->geometry(), QRect(35, 0, 596, 42));
    EXPECT_EQ(w.size(), QSize(596 + 35, 42 + 46));
    EXPECT_EQ(w.ExitC->y(), 42 + 14);
    // The rows of an earlier kind stay, and a drag on them edits nothing.
    program(2).LAY_X[0].SetParameter(106, 10);
    program(2).LAY_X[0].SetParameter(107, 90);
    showTiles(2);
    w.ShowMe("L");
    for (const char* kind : {"S", "l"}) {
        w.ShowMe(kind);
        ASSERT_EQ(w.KeyZ->ChannelCount, 3);
        drag(w, {keyX(10) + 2, rowY(0)}, {keyX(60) + 1, rowY(0)});
        EXPECT_EQ(w.KeyZ->ValueL[0], 60) << kind; // the strip moves, the layer does not
        EXPECT_EQ(dat(2, 0, 106), 10) << kind;
        drag(w, {keyX(60) + 2, rowY(0)}, {keyX(10) + 1, rowY(0)});
    }
    VelZones& v = VelZones::instance();
    v.ShowMe("L");
    EXPECT_EQ(v.Typex, "L");
    EXPECT_EQ(D::VelZones_Win, 0); // its ShowMe only stores the kind
    v.show();
    EXPECT_EQ(D::VelZones_Win, 1);
    EXPECT_TRUE(sim.transport().sent().empty());
}
