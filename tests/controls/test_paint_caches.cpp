// What the pictures kept between paints must still show: cached texts look as drawn texts do, a
// button's kept face follows its caption, and a page left undrawn while out of sight shows the
// current values as soon as it comes into sight or takes input.
#include "ControlTestBench.h"

#include "controls/Button_Class.h"
#include "controls/ControlDrawing.h"
#include "controls/SparsePicture.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

using namespace testsupport;

namespace {

int maxDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return worst;
}

int inkPixels(const QImage& img, QRect r, QColor ground)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) != ground;
    return n;
}

class PaintCaches : public ControlTestBench {};

} // namespace

TEST_F(PaintCaches, CachedTextLooksAsDrawnTextAtWholeAndFractionalPlaces)
{
    for (QPointF at : {QPointF(5, 20), QPointF(7.5, 21), QPointF(3.25, 19)}) {
        QImage direct(120, 30, QImage::Format_ARGB32_Premultiplied), cached = direct;
        for (QImage* img : {&direct, &cached}) {
            img->fill(QColor(20, 24, 30));
            QPainter p(img);
            p.setFont(controls::controlFont(11, true));
            p.setPen(QColor(230, 200, 40));
            if (img == &direct)
                p.drawText(at, "Cutoff 127");
            else
                controls::drawTextCached(p, at, "Cutoff 127");
        }
        EXPECT_GT(inkPixels(cached, cached.rect(), QColor(20, 24, 30)), 40) << at.x();
        EXPECT_LE(maxDifference(direct, cached), 40) << at.x();
    }
}

TEST_F(PaintCaches, AButtonsKeptFaceFollowsItsCaptionAndState)
{
    Button_Class b;
    b.resize(72, 20);
    b.Style = 100;
    b.Caption = "EDIT";
    const QImage first = b.grab().toImage();
    EXPECT_EQ(b.grab().toImage(), first); // kept
    b.Caption = "CHANNEL";
    const QImage renamed = b.grab().toImage();
    EXPECT_NE(renamed, first);
    b.mValue = true;
    EXPECT_NE(b.grab().toImage(), renamed);
}

TEST_F(PaintCaches, APageOutOfSightIsDrawnWhenItComesIntoSightAndBeforeItTakesInput)
{
    QWidget window;
    window.resize(900, 420);
    host.setParent(&window);
    host.move(0, 0);
    QvrVirPRGCont& led = add(ledRow(709, 300, 100));
    page->set(controls::Source::PRG_LAY, 3, 2, 43, 0);
    window.show();
    QApplication::processEvents();
    host.repaintAll();
    ASSERT_EQ(led.mValue, 0);
    // Scrolled out of the window: the new value is not drawn yet.
    host.move(0, -1000);
    page->set(controls::Source::PRG_LAY, 3, 2, 43, 1);
    host.repaintAll();
    EXPECT_EQ(led.mValue, 0);
    // Back in sight: the next paint draws it.
    host.move(0, 0);
    const QImage shown = host.grab().toImage();
    EXPECT_EQ(led.mValue, 1);
    EXPECT_GT(qGray(shown.pixel(300 + int(led.KnLeft) + 9, 100 + int(led.KnTop) + 6)), 220); // lit
    // Out of sight again, changed, then clicked: the control acts on the value it holds now.
    host.move(0, -1000);
    page->set(controls::Source::PRG_LAY, 3, 2, 43, 0);
    host.repaintAll();
    host.move(0, 0);
    drive.click(led, int(led.KnLeft) + 5, int(led.KnTop) + 5);
    ASSERT_FALSE(page->calls.empty());
    EXPECT_EQ(page->calls.back().args.value, 1); // from 0 (the value now), not from 1
    host.setParent(nullptr);
}

// A picture that is transparent in most places is laid part by part: over any ground it lays
// exactly what drawing it whole lays, within the area asked for and nowhere else.
TEST_F(PaintCaches, ASparsePictureLaysWhatTheWholePictureLays)
{
    QImage picture(300, 260, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient band(0, 0, 0, 150);
        band.setColorAt(0, QColor(78, 80, 84));
        band.setColorAt(1, QColor(44, 46, 50));
        p.fillRect(0, 0, 300, 150, band); // opaque, taller than one strip
        p.setPen(QColor(14, 14, 16));
        p.setBrush(QColor(52, 54, 58, 200)); // partly see-through, with soft corners
        p.drawRoundedRect(QRectF(40.5, 180.5, 200, 60), 6, 6);
    }
    SparsePicture sparse;
    sparse.set(picture);
    int opaqueRows = 0;
    for (const auto& part : sparse.parts()) {
        EXPECT_LE(part.place.height(), 64);
        EXPECT_FALSE(part.place.intersects(QRect(0, 150, 300, 30))) << "the clear rows are skipped";
        opaqueRows += part.opaque ? part.place.height() : 0;
    }
    EXPECT_EQ(opaqueRows, 150);
    QImage ground(300, 260, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255));
    for (const QRect& area : {QRect(0, 0, 300, 260), QRect(30, 100, 120, 130)}) {
        QImage whole = ground.copy(), parts = ground.copy();
        {
            QPainter p(&whole);
            p.setClipRect(area);
            p.drawImage(0, 0, picture);
        }
        {
            QPainter p(&parts);
            sparse.draw(p, area);
        }
        int apart = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                apart += whole.pixel(x, y) != parts.pixel(x, y);
        EXPECT_EQ(apart, 0) << area.width();
    }
}
