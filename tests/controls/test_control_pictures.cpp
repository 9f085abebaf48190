// Telling pixels of what the controls draw (knob pointer, slider thumbs, LED, drawbar, meter),
// the support pictures (bevel, knob frames, glass, dimmer, surfaces), the colour scheme and the
// byte-image field readers.
#include "ControlTestBench.h"

#include "controls/AddedFun_Module.h"
#include "controls/ByteFields.h"
#include "controls/ColourScheme.h"
#include "controls/ParameterCanvas.h"
#include "controls/QvrCCont.h"
#include "controls/ZoneKeyClass.h"
#include "controls/ZoneSumClass.h"
#include "controls/ZoneVelClass.h"
#include "model/Global_Module.h"
#include "controls/GlassDimmer.h"
#include "controls/ModuleGraph.h"
#include "platform/Exceptions.h"
#include "controls/Visual_Par_Module.h"
#include "platform/ByteBuffer.h"

#include <QPainter>

#include <cmath>

using namespace testsupport;

namespace {

class ControlPicturesTest : public ControlTestBench {};

int grey(const QImage& img, double x, double y)
{
    return qGray(img.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))));
}

// Where the knob's pointer is at radius r for a bearing (degrees clockwise from up).
QPointF pointer(const QvrVirPRGCont& k, double bearing, double r)
{
    const double cx = k.KnLeft + 23.0, cy = 14 + 23.0;
    const double a = bearing * M_PI / 180.0;
    return {cx + std::sin(a) * r, cy - std::cos(a) * r};
}

} // namespace

TEST_F(ControlPicturesTest, KnobPointerFollowsTheValue)
{
    auto knob = make(knobRow(709));
    struct Case {
        int64_t value;
        double bearing;
    } cases[] = {{0, -145}, {64, 0}, {127, 145}};
    for (const auto& c : cases) {
        knob->SetValue(0, 0, c.value);
        for (const auto& other : cases) {
            const QPointF p = pointer(*knob, other.bearing, 11);
            if (other.value == c.value)
                EXPECT_GT(grey(knob->ImageQ, p.x(), p.y()), 200) << "pointer of " << c.value;
            else
                EXPECT_LT(grey(knob->ImageQ, p.x(), p.y()), 150) << "no pointer at " << other.value;
        }
    }
    EXPECT_EQ(AddedFun_Module::knobFrame(290), 54);
}

// The angle's product and difference are worked out in double precision: over 0..435 the value
// 159 comes to just under 106 degrees, the last angle of frame 19 (frame 20 begins at 106).
TEST_F(ControlPicturesTest, TheKnobAngleIsWorkedOutInDoublePrecision)
{
    EXPECT_LT(AddedFun_Module::knobAngle(159, 0, 435), 106.0f);
    EXPECT_EQ(AddedFun_Module::knobFrame(AddedFun_Module::knobAngle(159, 0, 435)), 19);
    EXPECT_EQ(AddedFun_Module::knobFrame(AddedFun_Module::knobAngle(0, 0, 435)), 0);
    EXPECT_EQ(AddedFun_Module::knobFrame(AddedFun_Module::knobAngle(435, 0, 435)), 54);
    QvrVirPRGCont knob;
    knob.InitBounds(0, 0, 60, 80, true, 0);
    knob.InitParams(1, "Level", 709, 0, 435, 0, 5555, 0, 0, 1, 1111);
    knob.InitApear(3, 60, 1, false, true, 0);
    knob.mValue = 159;
    knob.PaintKnob_Hesta();
    EXPECT_EQ(knob.KnobIndex, 19);
}

TEST_F(ControlPicturesTest, TheMidiControllerKnobIsTheParameterKnobWithItsBareValue)
{
    QvrCCont knob(0);
    knob.InitBounds(0, 0, 70, 80, true);
    knob.InitParams(3, 74);
    knob.InitApear(3, 100, 1, false, true, 0);
    knob.SetCaption("Mod Wheel");
    struct Case {
        int64_t value;
        double bearing;
        int64_t frame;
    } cases[] = {{0, -145, 0}, {64, 0, 27}, {127, 145, 54}};
    for (const auto& c : cases) {
        knob.mValue = c.value;
        const QImage& img = knob.f_ImageX();
        EXPECT_EQ(knob.KnobIndex, c.frame) << c.value;
        EXPECT_EQ(knob.KnLeft, 12);
        // The filmstrip's pointer, where the parameter knob of the same value has it.
        const double a = c.bearing * M_PI / 180.0;
        EXPECT_GT(grey(img, 12 + 23.0 + std::sin(a) * 11, 37 - std::cos(a) * 11), 200) << c.value;
        // The value text alone: its ink stays within a few columns of the middle, on its baseline.
        int left = 70, right = -1, bottom = -1;
        for (int y = 64; y < 80; ++y)
            for (int x = 0; x < 70; ++x)
                if (grey(img, x, y) > 120) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left) << c.value;
        EXPECT_LE(right - left, 18) << "no controller number beside the value " << c.value;
        EXPECT_NEAR((left + right) / 2.0, 35, 3) << c.value;
        EXPECT_EQ(bottom, 73) << c.value;
    }
    // The caption is centred in the strip above the knob, its ink ending on baseline 8.
    int left = 70, right = -1, bottom = -1;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 70; ++x)
            if (grey(knob.ImageQ, x, y) > 120) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0, 35, 3);
    EXPECT_EQ(bottom, 7);
}

TEST_F(ControlPicturesTest, KnobWithoutSpanRestsAtItsStart)
{
    auto row = knobRow(709);
    row.min = row.max = 5;
    auto knob = make(row);
    knob->SetValue(0, 0, 5);
    EXPECT_EQ(knob->KnobIndex, 0);
    const QPointF p = pointer(*knob, -145, 11);
    EXPECT_GT(grey(knob->ImageQ, p.x(), p.y()), 200);
}

TEST_F(ControlPicturesTest, VerticalSliderThumbSitsAtTheValue)
{
    auto s = make(vSliderRow(709));
    const int x = static_cast<int>(s->KnLeft) + 8;
    const int top = static_cast<int>(s->KnTop);
    s->SetValue(0, 0, 127); // thumb top at y 1 of the track
    EXPECT_GT(grey(s->ImageQ, x, top + 3), 150);
    EXPECT_LT(grey(s->ImageQ, x, top + s->SliderZone - 8), 60);
    s->SetValue(0, 0, 0); // thumb top at SliderZone - 15
    EXPECT_LT(grey(s->ImageQ, x, top + 3), 60);
    EXPECT_GT(grey(s->ImageQ, x, top + s->SliderZone - 12), 150);
    // The tick scale right of the track.
    EXPECT_EQ(s->ImageQ.pixelColor(static_cast<int>(s->KnLeft) + 40, top + 7), QColor(0xBF, 0xBF, 0xBF));
}

TEST_F(ControlPicturesTest, HorizontalSliderThumbSitsAtTheValue)
{
    auto s = make(hSliderRow(709));
    const int y = static_cast<int>(s->KnTop) + 5;
    const int left = static_cast<int>(s->KnLeft);
    s->SetValue(0, 0, -64);
    EXPECT_GT(grey(s->ImageQ, left + 5, y), 150);
    EXPECT_LT(grey(s->ImageQ, left + s->SliderZone - 10, y), 60);
    s->SetValue(0, 0, 63);
    EXPECT_LT(grey(s->ImageQ, left + 5, y), 60);
    EXPECT_GT(grey(s->ImageQ, left + s->SliderZone - 30, y), 150);
}

TEST_F(ControlPicturesTest, LitAndUnlitLedsDiffer)
{
    auto led = make(ledRow(709));
    const double cx = led->KnLeft + 9, cy = led->KnTop + 6;
    led->SetValue(0, 0, 1);
    EXPECT_GT(grey(led->ImageQ, cx, cy), 220);
    led->SetValue(0, 0, 0);
    EXPECT_LT(grey(led->ImageQ, cx, cy), 100);
}

TEST_F(ControlPicturesTest, DrawbarStandsOutByItsValue)
{
    auto bar = make(drawbarRow(0, 0, 72));
    bar->SetValue(0, 0, 0); // stored 0: pulled fully out (shown as 8)
    const QColor handleLow = bar->ImageQ.pixelColor(20, 135);
    EXPECT_GT(handleLow.red(), handleLow.blue() + 30); // brown
    bar->SetValue(0, 0, 8);
    EXPECT_EQ(bar->ImageQ.pixelColor(20, 135), QColor(0x16, 0x16, 0x16));
    const QColor handleHigh = bar->ImageQ.pixelColor(20, 45);
    EXPECT_GT(handleHigh.red(), handleHigh.blue() + 30);
    // The shadow darkens the top rows.
    const QImage shadow = bar->f_AddShadow(40, 18, 150, 10, 18);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 0)), 105);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 8)), 87);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 12)), 15);
    EXPECT_EQ(qAlpha(shadow.pixel(5, 13)), 0);
}

// The drawbar and the meter stop with the nil-object failure where a picture they draw with or
// into is missing; the shadow takes any size a picture can have and stops at one none can have.
TEST_F(ControlPicturesTest, PictureEffectsStopWhereAPictureIsMissing)
{
    QvrVirPRGCont none;
    none.CntType = 77;
    none.xIndex = 72;
    EXPECT_THROW(none.PaintDrawBar(), platform::NilObjectException);
    EXPECT_THROW(none.Indic_SliderBlmV(), platform::NilObjectException);

    auto bar = make(drawbarRow(0, 0, 72));
    ControlPictures::setMissing("Drawbar_Brown.bmp", true);
    bar->ImageQ.fill(Qt::white);
    EXPECT_THROW(bar->PaintDrawBar(), platform::NilObjectException);
    ControlPictures::setMissing("Drawbar_Brown.bmp", false);
    // The background is filled, without bar and shadow (the shadow darkens the top rows).
    EXPECT_EQ(bar->ImageQ.pixelColor(5, 0), QColor(0x16, 0x16, 0x16));
    EXPECT_EQ(bar->ImageQ.pixelColor(20, 100), QColor(0x16, 0x16, 0x16));

    auto meter = make(vSliderRow(701));
    ControlPictures::setMissing("led_indicator.bmp", true);
    EXPECT_THROW(meter->Indic_SliderBlmV(), platform::NilObjectException);
    ControlPictures::setMissing("led_indicator.bmp", false);

    EXPECT_EQ(bar->f_AddShadow(5000, 18, 150, 10, 18).size(), QSize(5000, 18));
    // A size no picture can have stops the call, as a control's own picture does.
    EXPECT_THROW(bar->f_AddShadow(0, 18, 150, 10, 18), platform::RuntimeException);
    EXPECT_THROW(bar->f_AddShadow(40, int64_t(1) << 32, 150, 10, 18), platform::RuntimeException);
}

// The meter lights every segment up to the picture's top, however many there are.
TEST_F(ControlPicturesTest, MeterLightsEverySegmentThatFallsInThePicture)
{
    QvrVirPRGCont tall;
    tall.InitBounds(0, 0, 80, 900, true, 0);
    tall.KnLeft = 0;
    tall.KnTop = 700;
    tall.ImageQ.fill(Qt::black);
    tall.mValue = 12 * 80;
    tall.Indic_SliderBlmV();
    const QImage& lit = ControlPictures::picture("led_indic_on.bmp");
    // Segment 70 stands at 700 + 116 - 770 = 46.
    const QPoint inLit(2, 3);
    EXPECT_EQ(tall.ImageQ.pixel(QPoint(42, 46) + inLit), lit.pixel(inLit));
}

TEST_F(ControlPicturesTest, MeterLightsOneSegmentPerTwelveSteps)
{
    auto s = make(vSliderRow(701));
    s->SliderType = 1;
    const int x = static_cast<int>(s->KnLeft) + 44;
    const int top = static_cast<int>(s->KnTop);
    s->SetValue(0, 0, 64);
    EXPECT_GT(s->ImageQ.pixelColor(x, top + 61 + 4).green(), 150); // sixth segment
    EXPECT_LT(s->ImageQ.pixelColor(x, top + 50 + 4).green(), 80);  // seventh dark
    s->SetValue(0, 0, 0);
    EXPECT_LT(s->ImageQ.pixelColor(x, top + 61 + 4).green(), 80); // dark again
    EXPECT_GT(s->ImageQ.pixelColor(x, top + 116 + 4).green(), 150);
}

TEST_F(ControlPicturesTest, BrushedMetalIsOneStripAcrossNeighbours)
{
    QvrVirPRGCont a, b;
    a.InitBounds(100, 0, 50, 40, true, 2);
    b.InitBounds(150, 0, 50, 40, true, 2);
    const QImage& metal = ControlPictures::picture("BlackBrushedAluminum.png");
    for (int y : {0, 17, 39}) {
        EXPECT_EQ(a.ImageQ.pixel(49, y), metal.pixel(149, y));
        EXPECT_EQ(b.ImageQ.pixel(0, y), metal.pixel(150, y));
    }
}

// A picture takes any size a picture can have, also one past the largest control; a size none
// can have and a missing brushed-metal picture stop the set-up, the place stored.
TEST_F(ControlPicturesTest, ThePictureTakesAnySizeAndStopsWhereNoneCanBeMade)
{
    QvrVirPRGCont big;
    big.InitBounds(0, 0, 9000, 2, true, 1);
    EXPECT_EQ(big.ImageQ.size(), QSize(9000, 2));
    for (const auto& [w, h] : {std::pair<int64_t, int64_t>{0, 40}, {80, -1}, {int64_t(1) << 33, 40}}) {
        QvrVirPRGCont c;
        EXPECT_THROW(c.InitBounds(7, 9, w, h, true, 0), platform::RuntimeException) << w << " x " << h;
        EXPECT_EQ(c.Left, 7);
        EXPECT_EQ(c.width, w);
        EXPECT_EQ(c.Height, h);
        EXPECT_TRUE(c.ImageQ.isNull());
        EXPECT_EQ(c.ScaleWN, 0.0f);
    }
    ControlPictures::setMissing("BlackBrushedAluminum.png", true);
    QvrVirPRGCont metal;
    EXPECT_THROW(metal.InitBounds(100, 0, 50, 40, true, 2), platform::NilObjectException);
    ControlPictures::setMissing("BlackBrushedAluminum.png", false);
    EXPECT_EQ(metal.Left, 100);
    EXPECT_EQ(metal.BackStyle, 2);
}

TEST_F(ControlPicturesTest, ValueFieldBevelFramesTheDisplay)
{
    QvrVirPRGCont c;
    c.InitBounds(0, 0, 400, 40, true, 0);
    for (int64_t w : {159, 160, 320}) {
        c.DrawBevel(w, 14);
        EXPECT_EQ(c.LabP.width(), w);
        EXPECT_EQ(c.LabP.pixelColor(5, 0), QColor(0x61, 0x61, 0x61));
        EXPECT_EQ(c.LabP.pixelColor(0, 5), QColor(0x61, 0x61, 0x61));
        EXPECT_EQ(c.LabP.pixelColor(5, 13), QColor(0, 0, 0));
        EXPECT_EQ(c.LabP.pixelColor(static_cast<int>(w) - 1, 5), QColor(0, 0, 0));
    }
}

// The value field takes the size it is given, also one wider than any control; a missing display
// picture raises, and so do a lamp and a caption drawn on a control that has no picture.
TEST_F(ControlPicturesTest, ValueFieldTakesAnySizeAndAMissingPictureRaises)
{
    QvrVirPRGCont c;
    c.InitBounds(0, 0, 400, 40, true, 0);
    c.DrawBevel(5000, 14);
    EXPECT_EQ(c.LabP.size(), QSize(5000, 14));
    EXPECT_EQ(c.LabP.pixelColor(4999, 5), QColor(0, 0, 0));

    ControlPictures::setMissing("LCD_pic.jpg", true);
    EXPECT_THROW(c.DrawBevel(80, 18), platform::NilObjectException);
    EXPECT_EQ(c.LabP.size(), QSize(80, 18)); // made before the picture was wanted
    ControlPictures::setMissing("LCD_pic.jpg", false);

    QvrVirPRGCont none;
    none.CntType = 1;
    EXPECT_THROW(none.PaintLed(), platform::NilObjectException);
    none.HasCaption = true;
    EXPECT_THROW(none.SetCaption("Level"), platform::NilObjectException);
    EXPECT_EQ(none.caption, "Level");
}

// The value field of a size is drawn once and shared (a control set laid out again gives hundreds
// of controls theirs): each control has the same pixels as its own drawing gave, and a control
// that writes on its field leaves the others' and the next one's as drawn.
TEST_F(ControlPicturesTest, ControlsOfOneFieldSizeShareOneValueField)
{
    QvrVirPRGCont a, b, c;
    for (QvrVirPRGCont* x : {&a, &b, &c})
        x->InitBounds(0, 0, 200, 40, true, 0);
    a.DrawBevel(61, 14);
    b.DrawBevel(61, 14);
    EXPECT_EQ(a.LabP.cacheKey(), b.LabP.cacheKey()) << "the field was drawn twice";
    EXPECT_EQ(a.LabP, b.LabP);
    EXPECT_EQ(b.LabP.pixelColor(5, 0), QColor(0x61, 0x61, 0x61));
    EXPECT_EQ(b.LabP.pixelColor(60, 5), QColor(0, 0, 0));
    const QImage drawn = b.LabP.copy();
    {
        QPainter p(&a.LabP);
        p.fillRect(0, 0, 61, 14, Qt::red);
    }
    c.DrawBevel(61, 14);
    EXPECT_EQ(b.LabP, drawn);
    EXPECT_EQ(c.LabP, drawn);
    // Another size is a field of its own.
    c.DrawBevel(62, 14);
    EXPECT_EQ(c.LabP.width(), 62);
    EXPECT_EQ(c.LabP.pixelColor(61, 5), QColor(0, 0, 0));
}

TEST_F(ControlPicturesTest, GlobalBevelRowsEdgesAndCorners)
{
    const QImage b = Visual_Par_Module::f_DrawBevelGlobal(32, 14);
    EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(b.pixel(31, 13)), 0);
    EXPECT_EQ(b.pixelColor(5, 0), QColor(70, 62, 64));
    EXPECT_EQ(b.pixelColor(0, 5), QColor(70, 62, 64));
    EXPECT_EQ(b.pixelColor(5, 13), QColor(118, 103, 107));
    EXPECT_EQ(b.pixelColor(31, 5), QColor(118, 103, 107));
    EXPECT_EQ(b.pixelColor(30, 12), QColor(118, 103, 107));
    EXPECT_EQ(b.pixelColor(1, 1), QColor(70, 62, 64));
    EXPECT_EQ(b.pixelColor(1, 12), QColor(70, 62, 64));
    EXPECT_EQ(b.pixelColor(10, 10), QColor(35, 35, 35));
    EXPECT_EQ(b.pixelColor(10, 3), QColor(14, 14, 14));
    EXPECT_EQ(b.pixelColor(10, 11), QColor(29, 29, 29));
}

TEST_F(ControlPicturesTest, ZoneBarsAndCanvasLabelsTakeTheBevelWithFourClearCorners)
{
    ZoneKeyClass key;
    ZoneVelClass vel;
    ZoneSumClass sum;
    key.Open();
    vel.Open();
    sum.Open();
    QImage label = ParameterCanvas::bevel(40, 14);
    for (const QImage* b : {&key.LabP, &vel.LabP, &sum.LabP, &label}) {
        const int w = b->width(), h = b->height();
        ASSERT_EQ(h, 14);
        for (QPoint c : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1)})
            EXPECT_EQ(qAlpha(b->pixel(c)), 0) << c.x() << "," << c.y();
        EXPECT_EQ(b->pixelColor(1, h - 2), QColor(70, 62, 64));
        EXPECT_EQ(b->pixelColor(w - 2, h - 2), QColor(118, 103, 107));
        EXPECT_EQ(b->pixelColor(5, 10), QColor(35, 35, 35));
    }
}

TEST_F(ControlPicturesTest, KnobFrameChoiceAndFilmstripLayout)
{
    struct Case {
        double angle;
        int frame;
    } cases[] = {{0, 0}, {5.29, 0}, {5.3, 1}, {145, 27}, {290, 54}, {300, 54}, {-6, 0}, {NAN, 0}, {INFINITY, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AddedFun_Module::knobFrame(c.angle), c.frame) << c.angle;
    const QImage& strip = ControlPictures::picture("Knob_Filmstrip");
    EXPECT_GE(strip.width(), 2584);
    EXPECT_EQ(strip.height(), 46);
    // Kind 3 draws nothing; kinds 0 and 1 draw the same frame.
    QImage a(46, 46, QImage::Format_ARGB32), b(46, 46, QImage::Format_ARGB32), c3(46, 46, QImage::Format_ARGB32);
    for (QImage* img : {&a, &b, &c3})
        img->fill(Qt::black);
    {
        QPainter pa(&a), pb(&b), pc(&c3);
        AddedFun_Module::Paint_Knob(pa, 0, 0, 0, 100);
        AddedFun_Module::Paint_Knob(pb, 1, 0, 0, 100);
        AddedFun_Module::Paint_Knob(pc, 3, 0, 0, 100);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(c3.pixelColor(23, 23), QColor(Qt::black));
    EXPECT_NE(a.pixelColor(23, 23), QColor(Qt::black));
}

TEST_F(ControlPicturesTest, EachKnobFrameAloneIsThatFrameOfItsStrip)
{
    for (bool pan : {false, true}) {
        const std::string name = pan ? "KnobPan_Filmstrip" : "Knob_Filmstrip";
        const QImage& strip = ControlPictures::picture(name);
        ASSERT_FALSE(strip.isNull()) << name;
        for (int f = 0; f < ControlPictures::kKnobFrames; ++f) {
            const QImage& frame = ControlPictures::knobFramePicture(pan, f);
            ASSERT_EQ(frame.size(), QSize(46, 46)) << name << " " << f;
            EXPECT_EQ(frame.format(), strip.format()) << name << " " << f;
            EXPECT_EQ(frame, strip.copy(ControlPictures::kKnobPitch * f, 0, 46, 46)) << name << " frame " << f;
        }
    }
    EXPECT_TRUE(ControlPictures::knobFramePicture(false, -1).isNull());
    EXPECT_TRUE(ControlPictures::knobFramePicture(false, ControlPictures::kKnobFrames).isNull());
    // A missing strip has no frames; the other strip keeps its own.
    ControlPictures::setMissing("Knob_Filmstrip", true);
    EXPECT_TRUE(ControlPictures::knobFramePicture(false, 3).isNull());
    EXPECT_FALSE(ControlPictures::knobFramePicture(true, 3).isNull());
    ControlPictures::setMissing("Knob_Filmstrip", false);
    EXPECT_FALSE(ControlPictures::knobFramePicture(false, 3).isNull());
}

TEST_F(ControlPicturesTest, SurfacesLedSetsAndTheirLoading)
{
    Visual_Par_Module::LoadAllControlSupport();
    ASSERT_FALSE(Visual_Par_Module::ContrLabSurf[0].isNull());
    EXPECT_EQ(Visual_Par_Module::ContrLabSurf[0].size(), QSize(60, 14));
    EXPECT_TRUE(Visual_Par_Module::ContrLabSurf[1].isNull());
    EXPECT_EQ(Visual_Par_Module::surface(11), nullptr);
    EXPECT_EQ(Visual_Par_Module::surface(-1), nullptr);
    for (auto* set : {&Visual_Par_Module::LedRd, &Visual_Par_Module::LedGr, &Visual_Par_Module::LedRdm}) {
        EXPECT_FALSE((*set)[0].isNull());
        EXPECT_GT(qGray((*set)[1].pixel(6, 6)), qGray((*set)[0].pixel(6, 6)) + 40); // on brighter than off
    }
}

TEST_F(ControlPicturesTest, DimmerAndGlass)
{
    EXPECT_EQ(qAlpha(Global_Module::f_MakeDimmer(10, 10, 0).pixel(3, 3)), 255);
    EXPECT_EQ(qAlpha(Global_Module::f_MakeDimmer(10, 10, 255).pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(Global_Module::f_MakeDimmer(10, 10, 64).pixel(3, 3)), 191);
    QImage target(200, 100, QImage::Format_ARGB32);
    target.fill(Qt::black);
    {
        QPainter p(&target);
        Global_Module::SetGlass_1(p, 0, 0, 200, 100, 255);
    }
    // A white sheen over the top, nothing at the bottom.
    EXPECT_GT(qGray(target.pixel(100, 2)), 60);
    EXPECT_EQ(qGray(target.pixel(100, 98)), 0);
    // A bevel of any width is drawn whole.
    const QImage wideBevel = Visual_Par_Module::f_DrawBevelGlobal(5000, 14);
    EXPECT_EQ(wideBevel.size(), QSize(5000, 14));
    EXPECT_EQ(wideBevel.pixelColor(4999, 5), QColor(118, 103, 107));
    // Over a rectangle of any width, the dimmer and the glass cover it whole.
    EXPECT_EQ(Global_Module::f_MakeDimmer(9000, 3, 127).size(), QSize(9000, 3));
    QImage wide(9000, 4, QImage::Format_ARGB32);
    wide.fill(Qt::black);
    {
        QPainter p(&wide);
        Global_Module::SetGlass_1(p, 0, 0, 9000, 4, 255);
    }
    EXPECT_GT(qGray(wide.pixel(8800, 0)), 60);
}

TEST_F(ControlPicturesTest, ColourSchemeTables)
{
    using namespace Global_Module;
    EXPECT_EQ(GetColor_EDIT(), 0x141618u);
    EXPECT_EQ(GetColor_Label(), 0xFFD8B0u);
    EXPECT_EQ(Set_But_RGB(10).style, 101);
    EXPECT_EQ(Set_But_RGB(0).style, 100);
    EXPECT_EQ(Set_But_RGB(-4).height, 20);
    EXPECT_EQ(SetGridColors(1), SetGridColors(9));
    EXPECT_EQ(SetGridColors(1)[0], 0x333333u);
    EXPECT_EQ(SetGridColors(5), SetGridColors(7));
    EXPECT_EQ(SetGridColors(2)[3], 0xF8E2B1u);
    EXPECT_EQ(SetGridColors(8)[6], 0x151726u);
    EXPECT_EQ(SetGridColors(2)[12], 0u);
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        PaintBackground_EDIT(p, 0, 4); // empty: nothing painted
    }
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));
    Migration_Module::forceDarkAppearance(0);
    EXPECT_EQ(Migration_Module::List_CellText(2, 2, 5, Qt::red), QColor(0, 0, 0));
    EXPECT_EQ(Migration_Module::List_CellText(1, 2, 1, Qt::red), QColor(255, 255, 255));
    Migration_Module::forceDarkAppearance(1);
    EXPECT_EQ(Migration_Module::List_CellText(2, 2, 1, Qt::red), QColor(Qt::red));
    EXPECT_EQ(Migration_Module::List_CellText(2, 2, 3, Qt::red), QColor(96, 152, 215));
    Migration_Module::forceDarkAppearance(-1);
}

TEST_F(ControlPicturesTest, ByteFieldReaders)
{
    using platform::ByteBuffer;
    struct Case {
        std::initializer_list<int> bytes;
        int64_t v32;
    } cases[] = {{{0, 0, 1, 0x2C}, 300}, {{0, 0, 0xFF, 0xFF}, 65535}, {{0, 1, 0, 0}, -1},
                 {{0x80, 0, 0, 0}, -1},  {{0xFF, 0xFF, 0xFF, 0xFF}, -1}, {{5}, -1}, {{0, 0, 1}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Global_Module::get_ValInt32(ByteBuffer::fromBytes(c.bytes), 0), c.v32);
    EXPECT_EQ(Global_Module::get_ValInt16(ByteBuffer::fromBytes({1, 0x2C}), 0), 300);
    EXPECT_EQ(Global_Module::get_ValInt16(ByteBuffer::fromBytes({0x80, 0}), 0), -32768);
    EXPECT_EQ(Global_Module::get_ValInt16(ByteBuffer::fromBytes({0xFF, 0xFF}), 0), -1);
    EXPECT_EQ(Global_Module::get_ValInt16(ByteBuffer::fromBytes({0xFF}), 5), 0);
}

TEST_F(ControlPicturesTest, UserLevelRedrawsTheBankViewOnlyInMultiModeAndOnlyWhenItChanges)
{
    int redraws = 0;
    Global_Module::BankViewRedraw = [&] { ++redraws; };
    Global_Module::USER_TYPE_ADV = 0;
    Win_Manage_Module::Mtn_Mode = 1;
    Global_Module::Change_Advanced_type(0);
    EXPECT_EQ(redraws, 0);
    Global_Module::Change_Advanced_type(1);
    EXPECT_EQ(redraws, 1);
    Win_Manage_Module::Mtn_Mode = 0;
    Global_Module::Change_Advanced_type(2);
    EXPECT_EQ(Global_Module::USER_TYPE_ADV, 2);
    EXPECT_EQ(redraws, 1);
    Global_Module::BankViewRedraw = nullptr;
    Global_Module::USER_TYPE_ADV = 0;
}

namespace {

TEST(PictureBlit, DrawsAtItsOwnSizeAndOffsetAndRefusesNothingToDraw)
{
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::white);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::red);
    {
        QPainter p(&target);
        ModuleGraph::draw_picture(&p, dot, 0, 0);
    }
    int changed = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            changed += target.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::red));
    // A picture larger than the target at a negative place: the part inside, unscaled.
    QImage big(12, 12, QImage::Format_RGB32);
    big.fill(Qt::blue);
    big.setPixelColor(5, 5, Qt::green);
    {
        QPainter p(&target);
        ModuleGraph::draw_picture(&p, big, -3, -2);
    }
    EXPECT_EQ(target.pixelColor(2, 3), QColor(Qt::green));
    EXPECT_EQ(target.pixelColor(7, 7), QColor(Qt::blue));
    QPainter p(&target);
    EXPECT_THROW(ModuleGraph::draw_picture(&p, QImage(), 0, 0), platform::NilObjectException);
    EXPECT_THROW(ModuleGraph::draw_picture(nullptr, dot, 0, 0), platform::NilObjectException);
}

} // namespace
