// What the pictures kept between paints must still show: cached texts look as drawn texts do, a
// button's kept face follows its caption, and a page left undrawn while out of sight shows the
// current values as soon as it comes into sight or takes input. A control's picture known to be
// opaque is opaque and shows each new value on its page; the claim ends when anything else draws
// through the picture; a whole redraw on one painter draws what its steps draw on their own; a
// knob's kept patch of shaded metal is the metal of its own place.
#include "ControlTestBench.h"

#include "controls/Button_Class.h"
#include "controls/ControlDrawing.h"
#include "controls/SparsePicture.h"
#include "support/PixelCompare.h"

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

class PaintCaches : public ControlTestBench {
protected:
    // The value of row's layer parameter for layer 2 on channel 3, the one the pictures are drawn
    // for, and on channel 0.
    void setLayerValue(const ControlRow& row, int64_t value)
    {
        page->set(controls::Source::PRG_LAY, 3, 2, row.index, value);
        page->set(controls::Source::PRG_LAY, 0, 2, row.index, value);
    }
    // A glassed knob (at 0) alone on a page with an opaque skin, drawn once.
    std::unique_ptr<QvrVirPRGCont> glassedKnob(KeptPage& kept)
    {
        kept.resize(900, 420);
        kept.setContext(3, 2);
        kept.setSkin(placedSkin());
        auto knob = make(knobRow(709, 137, 60));
        page->set(controls::Source::PRG_LAY, 3, 2, 40, 0);
        kept.setControls({knob.get()});
        kept.applyGlass();
        kept.show();
        kept.backBuffer();
        return knob;
    }
};

// The pixels of the control's place in the buffer that differ from its picture.
int differingFromPicture(const QImage& buffer, const QvrVirPRGCont& c)
{
    int n = 0;
    for (int y = 0; y < c.ImageQ.height(); ++y)
        for (int x = 0; x < c.ImageQ.width(); ++x)
            n += buffer.pixel(int(c.Left) + x, int(c.Top) + y) != c.ImageQ.pixel(x, y);
    return n;
}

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
    b.FontSize = 11;
    b.TextColor = Qt::white;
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

// The FM page's case: glassed knobs on an opaque skin, every value new at each whole repaint. The
// host takes the knob's word that its redrawn picture is opaque; the word holds, and the page shows
// each new face and text at once.
TEST_F(PaintCaches, AKnobKnownOpaqueStaysOpaqueAndItsPageShowsEachNewValue)
{
    KeptPage kept;
    auto knob = glassedKnob(kept);
    ASSERT_TRUE(controls::everyPixelOpaque(knob->ImageQ));
    ASSERT_TRUE(knob->pictureKnownOpaque(knob->ImageQ));
    QImage before = knob->ImageQ.copy();
    for (int value : {127, 1, 64, 0, 100}) {
        SCOPED_TRACE(value);
        page->set(controls::Source::PRG_LAY, 3, 2, 40, value);
        kept.repaintAll();
        const QImage& buffer = kept.backBuffer();
        ASSERT_EQ(knob->mValue, value);
        // Still claimed, and true.
        EXPECT_TRUE(knob->pictureKnownOpaque(knob->ImageQ));
        EXPECT_TRUE(controls::everyPixelOpaque(knob->ImageQ));
        // The page holds the new picture whole: the face (pointer) and the text strip moved on.
        EXPECT_EQ(differingFromPicture(buffer, *knob), 0);
        EXPECT_GT(testsupport::pixelsApart(before, knob->ImageQ, QRect(int(knob->KnLeft), 14, 46, 46)), 20);
        EXPECT_GT(testsupport::pixelsApart(before, knob->ImageQ, QRect(0, 63, int(knob->width), 15)), 10);
        before = knob->ImageQ.copy();
    }
}

// Anything other than the control's own redraw that draws into its picture ends the claim: the
// host looks at the picture again and lays the skin under its clear part, so no stale pixel of the
// page shows through.
TEST_F(PaintCaches, AnOpaqueClaimEndsWhenSomethingElseDrawsThroughThePicture)
{
    KeptPage kept;
    auto knob = glassedKnob(kept);
    ASSERT_TRUE(knob->pictureKnownOpaque(knob->ImageQ));
    {
        QPainter p(&knob->ImageQ);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRect(1, 1, 4, 4), Qt::transparent);
    }
    EXPECT_FALSE(knob->pictureKnownOpaque(knob->ImageQ));
    {
        QPainter p(const_cast<QImage*>(&kept.backBuffer()));
        p.fillRect(QRect(137, 60, int(knob->width), int(knob->Height)), QColor(255, 0, 255));
    }
    page->set(controls::Source::PRG_LAY, 3, 2, 40, 90);
    kept.repaintAll();
    const QImage& buffer = kept.backBuffer();
    ASSERT_EQ(knob->mValue, 90);
    EXPECT_FALSE(knob->pictureKnownOpaque(knob->ImageQ));
    EXPECT_EQ(qAlpha(knob->ImageQ.pixel(2, 2)), 0);
    EXPECT_EQ(buffer.pixelColor(137 + 2, 60 + 2), skinAt(137 + 2, 60 + 2));
    EXPECT_EQ(buffer.pixel(137 + 40, 60 + 70), knob->ImageQ.pixel(40, 70));
}

// A whole redraw (f_ImageX) draws every step on one painter; each look ends as the same steps
// leave it when each takes a painter of its own.
TEST_F(PaintCaches, AWholeRedrawDrawsAsItsStepsDoAlone)
{
    // (An LED and a button draw their face in the value's refresh, before the redraw.)
    const ControlRow rows[] = {knobRow(709), vSliderRow(709), hSliderRow(709), valueBoxRow(709), panelRow(709),
                               drawbarRow()};
    page->limits[controls::Limit::PRG_Zuv_MAX_8] = 8; // the organ's drawbar limit, as its cache holds it
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.cntType);
        auto whole = make(row), steps = make(row);
        const QImage ground = placedSkin();
        for (auto* c : {whole.get(), steps.get()})
            c->SetParamGlass(ground);
        const bool organ = row.domainType == 707;
        const auto source = organ ? controls::Source::PRG_Zuv : controls::Source::PRG_LAY;
        const int64_t layer = organ ? 0 : 2; // the organ's values are the channel's
        page->set(source, 3, layer, row.index, row.min);
        whole->f_ImageX(3, 2);
        steps->f_ImageX(3, 2);
        const int64_t value = row.max;
        page->set(source, 3, layer, row.index, value);
        whole->f_ImageX(3, 2);
        ASSERT_EQ(whole->mValue, value);
        steps->mValue = value;
        steps->ValueLabel = whole->ValueLabel;
        steps->Repaint();
        EXPECT_EQ(testsupport::pixelsApart(whole->ImageQ, steps->ImageQ, whole->ImageQ.rect()), 0);
    }
}

// Knobs keep their patch of shaded metal per place on the metal: each shows the metal of its
// box's own place in the picture at the corner of its box, wherever the control stands, and the
// shadow under its face.
TEST_F(PaintCaches, AKnobsShadedMetalIsTheMetalOfItsOwnPlace)
{
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    ASSERT_FALSE(metal.isNull());
    std::vector<std::unique_ptr<QvrVirPRGCont>> knobs;
    for (int64_t left : {0, 137, 301, 137}) {
        knobs.push_back(make(knobRow(709, left, 60)));
        QvrVirPRGCont& k = *knobs.back();
        page->set(controls::Source::PRG_LAY, 3, 2, 40, 64);
        k.f_ImageX(3, 2);
        const int x0 = int(k.KnLeft);
        for (QPoint at : {QPoint(x0 + 49, 14), QPoint(x0 + 2, 60), QPoint(x0 + 49, 60)})
            EXPECT_EQ(k.ImageQ.pixel(at), metal.pixel(at)) << left << " " << at.x();
        // The shadow darkens the metal just inside its rim, below the face.
        const QPoint shade(x0 + 27, 61);
        EXPECT_LT(qGray(k.ImageQ.pixel(shade)), qGray(metal.pixel(shade))) << left;
    }
}

// A value field with its text laid as one kept picture is the field copied and the text drawn as
// two steps: at whole and fractional places, on the metal and on a field of its own, drawn again
// from the kept picture, with another text at the same place, and with a text too large for its
// field (laid as the two steps).
TEST_F(PaintCaches, AFieldWithItsTextIsTheFieldAndTheTextAsTwoSteps)
{
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    ASSERT_FALSE(metal.isNull());
    QImage field(70, 15, QImage::Format_RGB32);
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
            field.setPixelColor(x, y, QColor(20 + x, 30 + 5 * y, 60));
    struct Case {
        const QImage* ground;
        QRect source;
        QPoint corner;
        double x, baseline;
        const char* text;
        int size;
    };
    const Case cases[] = {
        {&metal, QRect(137, 63, 80, 15), QPoint(0, 63), 21, 74, "L40:64", 10},
        {&metal, QRect(137, 63, 80, 15), QPoint(0, 63), 21, 74, "L40:64", 10}, // kept
        {&metal, QRect(137, 63, 80, 15), QPoint(0, 63), 21, 74, "L40:127", 10}, // another text
        {&metal, QRect(301, 63, 80, 15), QPoint(0, 63), 18.5, 74, "L40:64", 10},
        {&field, field.rect(), QPoint(6, 40), 13.25, 51, "-12", 11},
        {&field, field.rect(), QPoint(6, 40), 13.25, 51, "+48", 11},
        {&field, field.rect(), QPoint(6, 40), 10, 51, "Wide", 30}, // ink leaves the field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QImage kept(120, 100, QImage::Format_ARGB32_Premultiplied), steps = kept;
        for (QImage* img : {&kept, &steps}) {
            img->fill(QColor(200, 100, 50));
            QPainter p(img);
            p.setFont(controls::controlFont(c.size));
            p.setPen(QColor(230, 220, 90));
            if (img == &kept) {
                controls::drawFieldText(p, *c.ground, c.source, c.corner, c.x, c.baseline, c.text);
            } else {
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(c.corner, *c.ground, c.source);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                controls::drawTextAt(p, c.x, c.baseline, c.text);
            }
        }
        EXPECT_GT(inkPixels(kept, QRect(c.corner, c.source.size()), QColor(200, 100, 50)), 100);
        EXPECT_EQ(testsupport::pixelsApart(kept, steps, kept.rect()), 0);
    }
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

namespace {

// The vertical slider of the FM, FX modulation and pads controls: its scale's third mark is an oval.
struct RoundTickControl : QvrVirPRGCont {
    bool roundThirdTick() const override { return true; }
};

} // namespace

// A control's picture depends on the value it shows, not on the values it showed before: each
// kind of every domain, taken to one end of its range, the other, back and then to a value
// between (as program parts and a musician's drag change it), shows what the same control built
// and glazed afresh shows at that value. (The FX box's controls are built by InitializeFX.)
TEST_F(PaintCaches, APictureShowsItsValueAsAFreshControlShowsItWhateverItShowedBefore)
{
    const QImage ground = placedSkin();
    auto setValue = [&](int64_t index, int64_t value) {
        using controls::Source;
        for (Source s : {Source::PRG_LAY, Source::PRG_COM, Source::PRG_Zuv, Source::Master, Source::Setup,
                         Source::QVR_FXR, Source::QVR_FXF, Source::ARP_VAL})
            for (int64_t layer : {0, 2}) {
                page->set(s, 3, layer, index, value);
                page->set(s, 0, layer, index, value);
            }
    };
    std::vector<std::string> differing;
    // The limit caches as they hold the ranges of the drawbars and of layer button 2.
    page->limits[controls::Limit::PRG_Zuv_MAX_8] = 8;
    page->limits[controls::Limit::PRG_LAY_MIN_2] = 0;
    page->limits[controls::Limit::PRG_LAY_MAX_2] = 1;
    for (int64_t domain : {701, 703, 707, 709, 711, 713}) {
        std::vector<ControlRow> rows = {knobRow(domain, 137, 60), vSliderRow(domain, 211, 40),
                                        hSliderRow(domain, 33, 90),  ledRow(domain, 301, 77),
                                        valueBoxRow(domain, 95, 12), panelRow(domain, 400, 150)};
        for (int64_t face : {275, 2, 83})
            rows.push_back(buttonRow(domain, face, 57, 31));
        if (domain == 707)
            rows.push_back(drawbarRow(250, 100));
        for (const ControlRow& row : rows)
            for (bool roundTick : {false, true}) {
            if (roundTick && row.cntType != 4)
                continue;
            const std::string name = std::to_string(domain) + " kind " + std::to_string(row.cntType) + " control " +
                                     std::to_string(row.index) + (roundTick ? " (oval third tick)" : "");
            const int64_t between = row.min + (row.max - row.min) * 2 / 5;
            auto glazed = [&] {
                auto c = roundTick ? make<RoundTickControl>(row) : make(row);
                c->SetParamGlass(ground);
                return c;
            };
            auto walked = glazed();
            for (int64_t v : {row.min, row.max, row.min}) {
                setValue(row.index, v);
                walked->f_ImageX(3, 2);
            }
            // A drag: each step refreshes the control before its page draws it.
            for (int64_t v : {row.max, row.min}) {
                setValue(row.index, v);
                walked->SetValue(3, 2, v);
                walked->f_ImageX(3, 2);
            }
            setValue(row.index, between);
            walked->f_ImageX(3, 2);
            auto fresh = glazed();
            fresh->f_ImageX(3, 2);
            ASSERT_EQ(fresh->mValue, walked->mValue) << name;
            if (testsupport::pixelsApart(walked->ImageQ, fresh->ImageQ, fresh->ImageQ.rect()) != 0)
                differing.push_back(name);
            }
    }
    EXPECT_EQ(differing, std::vector<std::string>{});
}

// A picture that someone else holds a copy of (a screenshot, a test, a page keeping what it
// copied) is copied away from on the next drawing, which gives it a new cache key: it is still
// the same ground, and the lamps drawn on it afterwards still land on the glass, not on the lamp
// the copy was taken with.
TEST_F(PaintCaches, ALampDrawnAfterItsPictureWasCopiedStillLiesOnTheGlass)
{
    const QImage ground = placedSkin();
    const ControlRow row = ledRow(709, 301, 77);
    auto setValue = [&](int64_t value) { setLayerValue(row, value); };
    auto glazed = [&] {
        auto c = make(row);
        c->SetParamGlass(ground);
        return c;
    };
    auto walked = glazed();
    setValue(row.max);
    walked->f_ImageX(3, 2);
    {
        const QImage held = walked->ImageQ; // shares the pixels until the next drawing
        setValue(row.min);
        walked->SetValue(3, 2, row.min);
        walked->f_ImageX(3, 2);
        EXPECT_NE(held.cacheKey(), walked->ImageQ.cacheKey());
    }
    setValue(row.max);
    walked->f_ImageX(3, 2);
    setValue(row.min);
    walked->f_ImageX(3, 2);
    auto fresh = glazed();
    fresh->f_ImageX(3, 2);
    ASSERT_EQ(fresh->mValue, walked->mValue);
    EXPECT_EQ(testsupport::pixelsApart(walked->ImageQ, fresh->ImageQ, fresh->ImageQ.rect()), 0);
}

// The ground is the one under the lamp now, whatever came first: a lamp drawn before the glass
// was laid, or a picture made anew (the control laid out again) after lamps were drawn on the
// glass of its old picture, shows as a fresh control of the same history shows.
TEST_F(PaintCaches, ALampLiesOnTheGroundLaidLastWhicheverCameFirst)
{
    const QImage ground = placedSkin();
    const ControlRow row = ledRow(709, 301, 77);
    auto setValue = [&](int64_t value) { setLayerValue(row, value); };
    auto walk = [&](QvrVirPRGCont& c) {
        for (int64_t v : {row.max, row.min, row.max}) {
            setValue(v);
            c.f_ImageX(3, 2);
        }
    };
    // Lamps before the glass.
    auto early = make(row);
    walk(*early);
    early->SetParamGlass(ground);
    walk(*early);
    // Lamps on the glass, then the control laid out again on a plain ground.
    auto again = make(row);
    again->SetParamGlass(ground);
    walk(*again);
    again->InitBounds(row.left, row.top, row.width, row.height, true, row.backStyle);
    again->InitApear(row.cntType, row.valueLabWidth, row.align, row.hasBevel, row.hasCaption, row.sliderSize);
    walk(*again);

    auto glazed = make(row);
    glazed->SetParamGlass(ground);
    glazed->f_ImageX(3, 2);
    auto plain = make(row);
    plain->f_ImageX(3, 2);
    ASSERT_EQ(glazed->mValue, early->mValue);
    EXPECT_EQ(testsupport::pixelsApart(early->ImageQ, glazed->ImageQ, glazed->ImageQ.rect()), 0);
    EXPECT_EQ(testsupport::pixelsApart(again->ImageQ, plain->ImageQ, plain->ImageQ.rect()), 0);
}
