// The channel mixer's kept pictures, with all sixteen channels holding programs: the panel's ground,
// the channel headers, the channel number buttons and the toolbar buttons lay at every paint what
// their plain drawing lays (pressed and raised alike), and a changed name, category, status line or
// press shows at the next paint, drawn again once, while a paint with nothing changed draws nothing.
#include "../ProgramPagesBench.h"

#include "controls/ChanButClass.h"
#include "controls/Migration_Module.h"
#include "controls/MixCatClass.h"
#include "controls/MixComp.h"
#include "controls/QvrBut.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/ProgComm_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/Global_Module.h"
#include "support/MixerChannels.h"
#include "support/PixelCompare.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QPaintEvent>
#include <QPainter>

using namespace programbench;
namespace ev = testsupport::events;

namespace {

class MixerPaint : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        // The programs are shown from the object store, as the started editor has it.
        if (!Declaration_Module::MtnOBJ)
            Declaration_Module::MtnOBJ.create();
        ProgComm_Module::install();
        ProgramViews::install(nullptr);
        New_ProgramModule::installProgramViews();
        testsupport::holdSixteenPrograms();
        Global_Module::offline = false; // no instrument: the strips show the edit buffers
        MixerP::open();
        for (int ch = 0; ch < 16; ++ch)
            mix().UpChannel(ch);
        ASSERT_TRUE(testsupport::settle());
        // (The receive the opening starts has said that it found no instrument.)
        mix().showStatus("", 0, false);
    }
    void TearDown() override
    {
        if (MixerP::exists())
            delete MixerP::existing();
        Bench::TearDown();
    }
    MixerMtnClass& mix() { return MixerP::instance().Mix(); }
    // The window as a paint shows it now.
    QImage shown() { return MixerP::instance().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    // The panel's ground drawn plainly.
    QImage plainGround()
    {
        QImage g(mix().size(), QImage::Format_ARGB32_Premultiplied);
        g.fill(Qt::transparent);
        QPainter p(&g);
        mix().paintGround(p);
        return g;
    }
    // A widget's plain drawing over the panel's plain ground at its place.
    template <class Draw>
    QImage plainOverGround(const QWidget& w, Draw draw)
    {
        QImage img = plainGround().copy(w.geometry());
        QPainter p(&img);
        draw(p);
        return img;
    }
    // The pixels of the window the panel lays itself (no child widget over them) that differ from
    // its plain ground; *compared counts them all.
    int groundPixelsApart(const QImage& window, int* compared)
    {
        QRegion own(QRect(QPoint(0, 0), window.size()));
        for (QObject* o : mix().children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible())
                own -= w->geometry();
        const QImage plain = plainGround();
        int apart = 0;
        *compared = 0;
        for (const QRect& r : own) {
            apart += testsupport::pixelsApart(window, plain, r);
            *compared += r.width() * r.height();
        }
        return apart;
    }
    // What the panel's paints were asked to lay.
    struct PaintedRegion : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    };
    int yellowPixels(const QImage& img, QRect area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 150 && c.blue() < 90;
            }
        return n;
    }
};

} // namespace

TEST_F(MixerPaint, EveryKeptPictureLaysWhatThePlainDrawingLays)
{
    // The ground between the columns, with and without a status line.
    for (const std::string status : {"", "Receiving channel 7 of 16..."}) {
        SCOPED_TRACE(status);
        mix().showStatus(status, 6, false);
        int compared = 0;
        EXPECT_EQ(groundPixelsApart(shown(), &compared), 0);
        EXPECT_GT(compared, 50000); // the top band, the gaps between the columns and the foot
    }
    // Headers of a one-line and a two-line name, raised, with the plate pressed and with the edit
    // button pressed (a press held, then released outside, which raises nothing).
    for (int ch : {4, 3}) {
        ChanButClass& h = *mix().ChanBut(ch);
        ASSERT_EQ(h.xCaptionB.empty(), ch == 4); // "Brass"; "Strings" over "Ensemble"
        for (const QPoint at : {QPoint(-1, -1), QPoint(20, 30), QPoint(50, 5)}) {
            SCOPED_TRACE(testing::Message() << "channel " << ch << " press " << at.x());
            if (at.x() >= 0)
                ev::press(&h, at);
            QImage plain(h.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter p(&plain);
            h.PaintMe(p);
            p.end();
            EXPECT_EQ(testsupport::pixelsApart(h.grab().toImage(), plain), 0);
            EXPECT_EQ(testsupport::pixelsApart(shown().copy(h.geometry()), plain), 0);
            if (at.x() >= 0)
                ev::release(&h, QPoint(-5, -5));
        }
    }
    // A channel number button raised and held down.
    QWidget& number = *mix().ButCH(9);
    for (bool down : {false, true}) {
        SCOPED_TRACE(down);
        if (down)
            ev::press(&number, QPoint(20, 7));
        const QImage plain = plainOverGround(number, [&](QPainter& p) { mix().Paint_ButCH(9, p); });
        EXPECT_EQ(testsupport::pixelsApart(shown().copy(number.geometry()), plain), 0);
    }
    ev::release(&number, QPoint(20, 7));
    // The toolbar's Load button raised, held down and lit, each over the panel's ground.
    QvrBut& load = *mix().ToolB(2);
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(look);
        if (look == 1)
            ev::press(&load, QPoint(10, 7));
        if (look == 2) {
            ev::release(&load, QPoint(-5, -5));
            load.SetValue(true, QColor(0x80, 0x20, 0x20), QColor(0xFF, 0xFF, 0xFF));
        }
        const QImage plain = plainOverGround(load, [&](QPainter& p) { load.PaintMe(p); });
        EXPECT_EQ(testsupport::pixelsApart(shown().copy(load.geometry()), plain), 0);
        EXPECT_FALSE(load.keptFace().isNull());
    }
    // A look with partly see-through pixels is not kept (laid over the ground it would not show
    // what drawing it there shows) but drawn at each paint, so it still shows the same.
    load.Initialize("Load", 80, QColor(0x46, 0x46, 0x46, 0x80), QColor(0x20, 0x20, 0x20), QColor(0xFF, 0xC2, 0x00),
                    QColor(0x73, 0x73, 0x73), QColor(0, 0, 0), 0);
    EXPECT_TRUE(load.keptFace().isNull());
    const QImage plain = plainOverGround(load, [&](QPainter& p) { load.PaintMe(p); });
    EXPECT_EQ(testsupport::pixelsApart(shown().copy(load.geometry()), plain), 0);
}

TEST_F(MixerPaint, AChangeShowsAtTheNextPaintAndAnUnchangedPaintDrawsNothingAgain)
{
    ChanButClass& header = *mix().ChanBut(4);
    MixCatClass& cat = *mix().MixCat(4);
    QvrBut& save = *mix().ToolB(3);
    QWidget& number = *mix().ButCH(3);
    QImage before = shown();
    const int headerDrawn = header.drawings(), catDrawn = cat.drawings(), saveDrawn = save.drawings(),
              groundDrawn = mix().groundDrawings();
    // Painted again with nothing changed: every picture is laid as kept.
    QImage again = shown();
    EXPECT_EQ(testsupport::pixelsApart(before, again), 0);
    EXPECT_EQ(header.drawings(), headerDrawn);
    EXPECT_EQ(cat.drawings(), catDrawn);
    EXPECT_EQ(save.drawings(), saveDrawn);
    EXPECT_EQ(mix().groundDrawings(), groundDrawn);

    // Another program on channel 5 ("Brass" before): its name and category show at the next paint.
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[4]();
    platform::ByteBuffer image = editbuftest::commonImage(1, 40);
    image.setByte(5, (program.ProgramCatM + 5) % 13 + 1); // another main category
    program.Unpack_Common(editbuftest::commonPart("Cello", image));
    const std::string oldCategory = cat.CatCap;
    ASSERT_EQ(header.xCaptionT, "Brass");
    mix().UpChannel(4);
    ASSERT_EQ(header.xCaptionT, "Cello");
    ASSERT_EQ(header.xCaptionB, "");
    ASSERT_NE(cat.CatCap, oldCategory);
    QImage now = shown();
    QImage plainHeader(header.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&plainHeader);
        header.PaintMe(p);
    }
    EXPECT_EQ(testsupport::pixelsApart(now.copy(header.geometry()), plainHeader), 0);
    EXPECT_GT(testsupport::pixelsApart(now, before, header.geometry()), 30);
    EXPECT_GT(testsupport::pixelsApart(now, before, cat.geometry()), 10);
    EXPECT_EQ(header.drawings(), headerDrawn + 1);
    EXPECT_EQ(cat.drawings(), catDrawn + 1);
    // The other columns were laid as kept.
    EXPECT_EQ(testsupport::pixelsApart(now, before, mix().ChanBut(3)->geometry()), 0);

    // The status line comes and goes.
    const QRect statusArea = MixerMtnClass::kStatusLine;
    EXPECT_EQ(yellowPixels(now, statusArea), 0);
    mix().showStatus("Receiving channel 7 of 16...", 6, true);
    now = shown();
    EXPECT_GT(yellowPixels(now, statusArea), 40);
    int compared = 0;
    EXPECT_EQ(groundPixelsApart(now, &compared), 0);
    EXPECT_EQ(mix().groundDrawings(), groundDrawn); // the backdrop stays as kept
    // A change of the line repaints all of it on the screen, its longest text included.
    PaintedRegion painted;
    mix().installEventFilter(&painted);
    mix().showStatus("The instrument did not answer for channel 16.", 15, false);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !painted.region.isEmpty(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(QRegion(statusArea).subtracted(painted.region).isEmpty());
    mix().removeEventFilter(&painted);
    mix().showStatus("", 16, false);
    now = shown();
    EXPECT_EQ(yellowPixels(now, statusArea), 0);
    EXPECT_EQ(testsupport::pixelsApart(now, again, statusArea), 0);

    // A press shows at once, and so does its release.
    before = shown();
    ev::press(&save, QPoint(10, 7));
    now = shown();
    EXPECT_GT(testsupport::pixelsApart(now, before, save.geometry()), 20);
    EXPECT_EQ(save.drawings(), saveDrawn + 1);
    ev::release(&save, QPoint(-5, -5));
    EXPECT_EQ(testsupport::pixelsApart(shown(), before, save.geometry()), 0);
    ev::press(&number, QPoint(20, 7));
    now = shown();
    // The pressed number button's frame: its bottom line lit, its top line dark.
    const QPoint corner = number.geometry().topLeft();
    EXPECT_EQ(now.pixelColor(corner + QPoint(20, 13)), QColor(0x5B, 0x5B, 0x5B));
    EXPECT_EQ(now.pixelColor(corner + QPoint(20, 0)), QColor(0, 0, 0));
    ev::release(&number, QPoint(20, 7));
    now = shown();
    EXPECT_EQ(now.pixelColor(corner + QPoint(20, 13)), QColor(0, 0, 0));
    EXPECT_EQ(testsupport::pixelsApart(now, before, number.geometry()), 0);
}

TEST_F(MixerPaint, AChannelNumberIsDrawnInArialTenFromItsStartPoint)
{
    // The lit pixels inside the button's edges.
    auto litBox = [](const QImage& img) {
        QRect box;
        for (int y = 1; y < 13; ++y)
            for (int x = 1; x < 57; ++x)
                if (qRed(img.pixel(x, y)) > 0x60)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const struct {
        Int index;
        QPoint start;
    } cases[] = {{8, {26, 11}}, {12, {23, 11}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        QImage drawn(59, 15, QImage::Format_RGB32);
        {
            QPainter p(&drawn);
            mix().Paint_ButCH(c.index, p);
        }
        QImage expected(59, 15, QImage::Format_RGB32);
        expected.fill(QColor(0x24, 0x24, 0x24));
        {
            QPainter p(&expected);
            QFont f("Arial");
            f.setPixelSize(10);
            p.setFont(f);
            p.setPen(QColor(0xF0, 0xF0, 0xF0));
            p.drawText(c.start, QString::number(c.index + 1) + ".");
        }
        const QRect got = litBox(drawn), want = litBox(expected);
        ASSERT_FALSE(want.isEmpty());
        EXPECT_LE(std::abs(got.left() - want.left()), 1);
        EXPECT_LE(std::abs(got.right() - want.right()), 1) << "the width of size-10 digits";
        EXPECT_LE(std::abs(got.top() - want.top()), 1) << "the height of size-10 digits";
        EXPECT_LE(std::abs(got.bottom() - want.bottom()), 1);
    }
}

TEST(ChannelHeader, AWideBottomLineIsShortenedTo50PixelsAndDrawnWholeWhilePressed)
{
    ChanButClass header;
    header.resize(58, 44);
    header.InitializeMe("", "Arial", 11, QColor(0xDD, 0xF8, 0xF8), false, 0);
    auto face = [&](const std::string& name, bool pressed) {
        header.SetCaptions(4100, name);
        header.DownAOn = pressed;
        QImage img(header.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        header.PaintMe(p);
        return img;
    };
    // "Ab " on the top line, the long rest below it.
    const std::string wide = "Ab Wwwwwwwwwwwwwwwwwwww";
    const QRect pastFifty(55, 28, 3, 14); // right of 4 + 50, around the bottom baseline
    for (bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        const QImage withBottom = face(wide, pressed);
        ASSERT_EQ(header.xCaptionT, "Ab ");
        const QImage without = face("Ab", pressed);
        const int apart = testsupport::pixelsApart(withBottom, without, pastFifty);
        if (pressed)
            EXPECT_GT(apart, 0) << "drawn whole";
        else
            EXPECT_EQ(apart, 0) << "shortened to 50 pixels";
    }
}


// The maker's logo stands with its top-left corner at (620, 10) of the panel, unscaled: a logo
// whose first two columns are clear shows its first opaque column at x 622.
TEST_F(MixerPaint, TheLogoStandsAtItsPlaceOnTheGround)
{
    QImage logo(30, 12, QImage::Format_ARGB32_Premultiplied);
    logo.fill(QColor(200, 40, 40));
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < 2; ++x)
            logo.setPixelColor(x, y, Qt::transparent);
    const QImage kept = Migration_Module::talmlogo_M;
    Migration_Module::talmlogo_M = logo;
    const QImage ground = plainGround();
    Migration_Module::talmlogo_M = kept;
    EXPECT_EQ(ground.pixelColor(622, 10), QColor(200, 40, 40));
    EXPECT_EQ(ground.pixelColor(649, 21), QColor(200, 40, 40));
    EXPECT_EQ(ground.pixelColor(621, 10), QColor(0x14, 0x16, 0x18));
    EXPECT_EQ(ground.pixelColor(622, 22), QColor(0x14, 0x16, 0x18));
}

// The two toolbar frames are rounded outlines 270 x 30 at (8, 7) and 150 x 30 at (288, 7): their
// straight edges lie on the first and last column and row of those rectangles, none outside.
TEST_F(MixerPaint, TheToolbarFramesAreOutlinesOfTheirGivenSize)
{
    const QImage ground = plainGround();
    const QColor frame(0x77, 0x77, 0x77), dark(0x14, 0x16, 0x18);
    const struct {
        QRect box;
    } cases[] = {{QRect(8, 7, 270, 30)}, {QRect(288, 7, 150, 30)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.x());
        const int midX = c.box.center().x(), midY = c.box.center().y();
        EXPECT_EQ(ground.pixelColor(c.box.left(), midY), frame);
        EXPECT_EQ(ground.pixelColor(c.box.right(), midY), frame);
        EXPECT_EQ(ground.pixelColor(midX, c.box.top()), frame);
        EXPECT_EQ(ground.pixelColor(midX, c.box.bottom()), frame);
        EXPECT_EQ(ground.pixelColor(c.box.left() - 1, midY), dark);
        EXPECT_EQ(ground.pixelColor(c.box.right() + 1, midY), dark);
        EXPECT_EQ(ground.pixelColor(midX, c.box.top() - 1), dark);
        EXPECT_EQ(ground.pixelColor(midX, c.box.bottom() + 1), dark);
    }
}

TEST_F(MixerPaint, AProgramBroughtIntoAChannelDrawsItsStripOnceWithEveryValue)
{
    ControlHost& strip = *mix().ChnV(4);
    shown();
    const int drawn = strip.drawings();
    // Another program on channel 5: every value of its strip is new.
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[4]();
    program.Unpack_Common(editbuftest::commonPart("Cello", editbuftest::commonImage(1, 40)));
    mix().UpChannel(4);
    const QImage now = shown();
    EXPECT_EQ(strip.drawings(), drawn + 1);
    // What it shows is what a whole repaint of the strip shows.
    strip.repaintAll();
    const QRect place(strip.mapTo(&MixerP::instance(), QPoint(0, 0)), strip.size());
    EXPECT_EQ(testsupport::pixelsApart(shown(), now, place), 0);
}

// The panel's backdrop depends only on its size and the logo: a mixer closed and opened again
// lays the one the first drew (drawn once a run), and it is what the plain drawing lays.
TEST_F(MixerPaint, AMixerOpenedAgainLaysTheBackdropTheFirstDrew)
{
    shown();
    MixerP::instance().close();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(MixerP::exists() && MixerP::instance().isVisible());
    MixerP::open();
    for (int ch = 0; ch < 16; ++ch)
        mix().UpChannel(ch);
    ASSERT_TRUE(testsupport::settle());
    mix().showStatus("", 0, false);
    int compared = 0;
    EXPECT_EQ(groundPixelsApart(shown(), &compared), 0);
    EXPECT_GT(compared, 50000);
    EXPECT_EQ(mix().groundDrawings(), 0);
}

// The instrument's answers to the opening's requests bring every channel's program again: one
// the strip already shows draws nothing of the strip again, and the strip shows what a whole
// repaint of it shows.
TEST_F(MixerPaint, AProgramBroughtAgainUnchangedDrawsNothingOfItsStrip)
{
    ControlHost& strip = *mix().ChnV(4);
    const QImage before = shown();
    const int drawn = strip.drawings();
    mix().UpChannel(4);
    const QImage now = shown();
    EXPECT_EQ(strip.drawings(), drawn);
    EXPECT_EQ(testsupport::pixelsApart(now, before), 0);
    strip.repaintAll();
    const QRect place(strip.mapTo(&MixerP::instance(), QPoint(0, 0)), strip.size());
    EXPECT_EQ(testsupport::pixelsApart(shown(), now, place), 0);
}
