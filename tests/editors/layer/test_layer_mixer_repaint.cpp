// The layer mixer's kept pictures of its rows and its strip of buttons stay true: what changes
// while a row is scrolled away shows when it comes back, layers that come and go show or leave
// their rows at once, a taller and wider window is laid to its edges, and a repaint with nothing
// changed lays the kept pictures without composing any of them again.
#include "editors/layer/MixerOnInstrument.h"

#include <QScreen>

using namespace mixertest;

namespace {

// What the screen shows of the window: its backing store, after the events that are due ran.
QImage onScreen(QWidget& w)
{
    QApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the control's own face is opaque, how many pixels of the screen differ from it (and in
// `opaque`, how many such pixels the face has).
int differsFromFace(QWidget& control, const QImage& screen, int* opaque = nullptr)
{
    const QImage face = control.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0, differ = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qAlpha(face.pixel(x, y)) == 255) {
                ++n;
                differ += (face.pixel(x, y) & 0xFFFFFF) != (screen.pixel(control.x() + x, control.y() + y) & 0xFFFFFF);
            }
    if (opaque)
        *opaque = n;
    return differ;
}

int pixelsNotOfColour(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF);
    return n;
}

const QRgb kWindowColour = qRgb(0x0D, 0x17, 0x1E);

// The instrument's copy of layer n changed behind the editor's back.
template <class Change>
void changeInInstrument(testsupport::SimulatedInstrument& sim, int n, Change change)
{
    ObjProgramClass stored;
    stored.CopyFrom(sim.editPrograms[kChannel]);
    LayerIntClass l;
    l.MLbL = stored.GET_Layer(n);
    change(l);
    stored.SET_Layer(n, l.MLbL);
    sim.editPrograms[kChannel] = stored.DATA;
}

} // namespace

class LayerMixerRepaint : public LayerMixerOnInstrument {
protected:
    // A click on Receive at its place in the window, until the edit buffer holds what arrived.
    void receive(LayMix& w, const std::function<bool()>& arrived)
    {
        const QPoint at = w.ButC(0)->geometry().center();
        ctl::click(w, at.x(), at.y());
        ASSERT_TRUE(testsupport::pumpUntil(arrived, 30000));
        ASSERT_TRUE(receiveRunEnded()) << "the receive run ends";
    }
    void wheelScrollBar(LayMix& w, bool down, int notches)
    {
        for (int i = 0; i < notches; ++i)
            ctl::wheel(*w.ScrollB, 8, 200, down);
        EXPECT_TRUE(testsupport::settle()) << "what the wheel set going has run";
    }
};

TEST_F(LayerMixerRepaint, RowsChangedWhileScrolledAwayShowTheNewValueAndNameWhenTheyComeBack)
{
    hold(32);
    LayMix& w = openMixer();
    ParameterLAY& cell = *w.ParL(0, 1);
    ASSERT_EQ(cell.ParamType, 2); // "XPose"
    const QRect cellPlace = cell.geometry();
    // Row 2's name stands at the left of its ground, right of "L.3:".
    const QRect nameArea(60, w.ParL(0, 2)->y() + 6, 120, 16);
    const QImage before = onScreen(w);

    // Scrolled down by the wheel on the scroll bar: rows 1 and 2 leave the window.
    wheelScrollBar(w, true, 4);
    ASSERT_EQ(w.MostTop, 12);
    EXPECT_LT(cell.y(), 0);
    const QImage scrolled = onScreen(w);
    EXPECT_EQ(differsFromFace(*w.ParL(0, 12), scrolled), 0); // row 12 now stands at the top

    // Meanwhile the instrument's layer 2 gets another transposition and layer 3 another name;
    // the mixer receives them.
    const Int now = dat(1, 2) == 7 ? -5 : 7;
    changeInInstrument(sim(), 1, [&](LayerIntClass& l) { l.SetParameter(2, now); });
    changeInInstrument(sim(), 2, [&](LayerIntClass& l) { l.RenameLayer("Low Brass"); });
    receive(w, [&] { return dat(1, 2) == now; });
    ASSERT_EQ(cell.Value(), now);
    EXPECT_EQ(w.MostTop, 12);

    // Back at the top: the rows show the new value and name, the first row as it was.
    wheelScrollBar(w, false, 4);
    ASSERT_EQ(w.MostTop, 0);
    ASSERT_EQ(cell.geometry(), cellPlace);
    const QImage back = onScreen(w);
    int opaque = 0;
    EXPECT_EQ(differsFromFace(cell, back, &opaque), 0);
    EXPECT_GT(opaque, 100);
    const auto changedIn = [&](QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += before.pixel(x, y) != back.pixel(x, y);
        return n;
    };
    EXPECT_GT(changedIn(cellPlace), 10);
    EXPECT_GT(changedIn(nameArea), 10);
    EXPECT_EQ(changedIn(QRect(0, 0, w.width(), cellPlace.top() - 2)), 0);
    EXPECT_EQ(differsFromFace(*w.ParL(0, 0), back), 0);
}

TEST_F(LayerMixerRepaint, LayersThatGoAndComeLeaveAndTakeTheirRowsAtOnce)
{
    hold(3);
    LayMix& w = openMixer();
    ParameterLAY& third = *w.ParL(0, 2);
    const QRect row2(0, third.y(), 996, 90);
    const QImage three = onScreen(w);
    EXPECT_GT(pixelsNotOfColour(three, row2, kWindowColour), 1000); // its ground and cells

    // The instrument's program now has two layers: the third row is the window colour alone.
    sim().editPrograms[kChannel] = programImage(2);
    receive(w, [] { return LayMix::layerCount() == 2; });
    ASSERT_EQ(LayMix::layerCount(), 2);
    EXPECT_TRUE(third.isHidden());
    const QImage two = onScreen(w);
    EXPECT_EQ(pixelsNotOfColour(two, row2, kWindowColour), 0);
    EXPECT_EQ(differsFromFace(*w.ParL(0, 1), two), 0);

    // Four layers: the third and fourth rows stand with their cells.
    sim().editPrograms[kChannel] = programImage(4);
    receive(w, [] { return LayMix::layerCount() == 4; });
    ASSERT_EQ(LayMix::layerCount(), 4);
    const QImage four = onScreen(w);
    for (int r : {2, 3}) {
        ParameterLAY& cell = *w.ParL(0, r);
        ASSERT_FALSE(cell.isHidden()) << r;
        int opaque = 0;
        EXPECT_EQ(differsFromFace(cell, four, &opaque), 0) << r;
        EXPECT_GT(opaque, 100) << r;
        EXPECT_EQ(differsFromFace(*w.MuteL(r), four), 0) << r;
    }
}

TEST_F(LayerMixerRepaint, ATallerWiderWindowIsLaidToItsEdgesAndARepaintOfNothingChangedComposesNothing)
{
    hold(8);
    LayMix& w = openMixer();
    w.resize(1300, 760);
    EXPECT_TRUE(testsupport::settle()) << "what the resize set going has run";
    const QImage shown = onScreen(w);
    ASSERT_EQ(shown.width(), 1300);
    // The last row, below the window's first height, with its cells; right of the rows up to the
    // scroll bar the window colour; the scroll bar at the right edge draws itself there.
    ParameterLAY& last = *w.ParL(1, 7);
    ASSERT_LT(last.geometry().bottom(), 760);
    int opaque = 0;
    EXPECT_EQ(differsFromFace(last, shown, &opaque), 0);
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(pixelsNotOfColour(shown, QRect(996, 0, w.ScrollB->x() - 996, 760), kWindowColour), 0);
    EXPECT_EQ(pixelsNotOfColour(shown, QRect(LayMix::kWidth, 0, w.ScrollB->x() - LayMix::kWidth, 760), kWindowColour), 0);
    EXPECT_GT(pixelsNotOfColour(shown, w.ScrollB->geometry(), kWindowColour), 1000);
    // The buttons and headers strip reaches the new width (the window colour right of them).
    EXPECT_EQ(differsFromFace(*w.LabP(4), shown), 0);
    EXPECT_EQ(differsFromFace(*w.ButC(0), shown), 0);

    // Painted again with nothing changed: the same pixels, nothing composed again.
    const qint64 composed = w.compositions();
    w.repaint();
    EXPECT_EQ(w.compositions(), composed);
    EXPECT_EQ(onScreen(w), shown);
    // A mute clicked through the window: its row is composed again and shows it, no other is.
    const QPoint mute = w.MuteL(5)->geometry().center();
    ctl::click(w, mute.x(), mute.y());
    ASSERT_EQ(w.MuteL(5)->Value, 1);
    const QImage muted = onScreen(w);
    EXPECT_EQ(w.compositions(), composed + 1);
    EXPECT_EQ(differsFromFace(*w.MuteL(5), muted), 0);
    EXPECT_NE(muted.copy(w.MuteL(5)->geometry()), shown.copy(w.MuteL(5)->geometry()));
}

// The window hands a click to the control under the pointer by the pixel it lies in, also at
// fractions of a pixel (a scaled screen): the last fraction of a mute's last column or row is on it.
TEST_F(LayerMixerRepaint, AClickAtAFractionOfAPixelReachesTheControlUnderThePointer)
{
    hold(8);
    LayMix& w = openMixer();
    const QRect g = w.MuteL(5)->geometry();
    const QPointF cases[] = {{g.right() + 0.6, g.center().y() + 0.0}, {g.center().x() + 0.0, g.bottom() + 0.6}};
    for (QPointF at : cases) {
        const auto before = w.MuteL(5)->Value;
        ctl::click(w, at.x(), at.y());
        EXPECT_NE(w.MuteL(5)->Value, before) << at.x() << "," << at.y();
    }
}
