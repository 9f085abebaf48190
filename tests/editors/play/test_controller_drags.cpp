// The controllers window's knobs, sliders and buttons and the piano's wheels with real mouse
// and wheel events: a circular knob drag follows the pointer's angle and never jumps across the
// gap at its bottom, a slider reads the pointer from its own track rows, a button flips at the
// press, a wheel shows and sends what the pointer chose, and each draws its own face.
#include "PlayBench.h"

#include "controls/ParameterANY.h"
#include "controls/ParameterP.h"
#include "controls/PlayPictures.h"
#include "editors/play/CC_Controls.h"
#include "editors/play/VPiano.h"

#include <QImage>

using namespace playbench;

namespace {

class ControllerDrags : public Bench {
protected:
    CC_Controls& open()
    {
        CC_Controls::open();
        clearMidi();
        return CC_Controls::instance();
    }
    // The values the instrument received for one controller on channel 1, in order.
    std::vector<int> sentFor(int cc) const
    {
        std::vector<int> out;
        for (const auto& m : sim.controllerMessages)
            if (m[0] == 0 && m[1] == cc)
                out.push_back(m[2]);
        return out;
    }
    static QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
};

} // namespace

TEST_F(ControllerDrags, ACircularKnobFollowsThePointersAngleAndNeverJumpsAcrossItsGap)
{
    Win_Manage_Module::Pref_Control[2] = 1; // "Circular"
    CC_Controls& w = open();
    ParameterANY* k = w.ParK(0); // controller 71, centre (25, 25)
    ev::press(k, QPoint(25, 10));
    ev::move(k, QPoint(0, 25));  // straight left
    ev::move(k, QPoint(25, 0));  // straight up
    ev::move(k, QPoint(49, 25)); // straight right
    ev::move(k, QPoint(30, 49)); // past 325 degrees: the top end
    // At the top end, the lower left just past the gap and the centre change nothing.
    ev::move(k, QPoint(20, 49));
    ev::move(k, QPoint(25, 25));
    ev::move(k, QPoint(25, 0)); // 63 lies below the middle of the range: still refused
    ev::move(k, QPoint(27, 0)); // 65 is taken
    ev::release(k, QPoint(27, 0));
    EXPECT_EQ(sentFor(71), (std::vector<int>{24, 63, 102, 127, 65}));
    EXPECT_EQ(k->shownValue(), 65);

    // A press on the value strip below the knob drags nothing.
    clearMidi();
    ev::press(k, QPoint(25, 66));
    ev::move(k, QPoint(0, 25));
    ev::release(k, QPoint(0, 25));
    EXPECT_TRUE(sim.controllerMessages.empty());
    EXPECT_EQ(sim.badDataBytes, 0);
}

TEST_F(ControllerDrags, ASliderReadsThePointerFromItsTrackRows)
{
    CC_Controls& w = open();
    ParameterANY* s = w.ParS(1); // controller 13, 50 x 186
    ev::press(s, QPoint(25, 60));
    EXPECT_TRUE(sim.controllerMessages.empty()); // the press alone changes nothing
    ev::move(s, QPoint(25, 21));  // 7 rows below the track's top: the top value
    ev::move(s, QPoint(25, 22));  // within the same value: nothing more
    ev::move(s, QPoint(25, 151)); // one value above the bottom
    ev::move(s, QPoint(25, 152)); // the bottom
    ev::move(s, QPoint(25, 300)); // beyond the track
    ev::release(s, QPoint(25, 300));
    EXPECT_EQ(sentFor(13), (std::vector<int>{127, 1, 0}));

    // Presses on the caption strip and on the value strip do not drag.
    clearMidi();
    for (int row : {5, 178}) {
        ev::press(s, QPoint(25, row));
        ev::move(s, QPoint(25, 21));
        ev::release(s, QPoint(25, 21));
    }
    EXPECT_TRUE(sim.controllerMessages.empty());
}

TEST_F(ControllerDrags, AButtonFlipsAtThePressAndADragChangesNothing)
{
    CC_Controls& w = open();
    ParameterANY* b = w.ParB(2); // controller 82
    // The wheel turns it on; the controller's echo holds what was sent, 127.
    ev::wheel(b, QPoint(25, 12), -1);
    ev::wheel(b, QPoint(25, 12), -1);
    EXPECT_EQ(b->Value(), 127);
    ev::press(b, QPoint(25, 12));
    // Flipped before the release: any value but 0 becomes 0.
    EXPECT_EQ(sentFor(82), (std::vector<int>{127, 0}));
    EXPECT_EQ(b->shownValue(), 0);
    EXPECT_TRUE(b->mDown);
    ev::move(b, QPoint(5, 2));
    ev::release(b, QPoint(5, 2));
    EXPECT_FALSE(b->mDown);
    EXPECT_EQ(sim.controllerMessages.size(), 2u);
    ev::click(b, QPoint(25, 12));
    EXPECT_EQ(b->shownValue(), 1);
    EXPECT_EQ(sentFor(82).back(), 127);
}

TEST_F(ControllerDrags, TheControlsDrawTheirOwnFaces)
{
    CC_Controls& w = open();
    // The slider's scale: long marks on rows 21, 85 and 149 from x 45; the ground beside the
    // strip; the black value box.
    const QImage slider = w.ParS(0)->grab().toImage();
    ASSERT_EQ(slider.size(), QSize(50, 186));
    for (int row : {21, 85, 149})
        EXPECT_EQ(rgb(slider, 46, row), 0xBFBFBFu) << row;
    EXPECT_EQ(rgb(slider, 46, 60), 0x151515u);
    EXPECT_EQ(rgb(slider, 2, 100), 0x151515u);
    EXPECT_EQ(rgb(slider, 6, 184), 0x000000u);

    // A button shows the pressed face while it is on, the released one while it is off.
    ParameterANY* b = w.ParB(3);
    const QImage& up = PlayPictures::picture("hesta_rub_0.bmp");
    const QImage& down = PlayPictures::picture("hesta_rub_1.bmp");
    ASSERT_NE(up.pixel(10, 3), down.pixel(10, 3));
    EXPECT_EQ(rgb(b->grab().toImage(), 10, 3), up.pixel(10, 3) & 0xFFFFFF);
    ev::click(b, QPoint(25, 12));
    EXPECT_EQ(rgb(b->grab().toImage(), 10, 3), down.pixel(10, 3) & 0xFFFFFF);
}

// A slider draws into a picture of its own: the caption strip is filled and drawn only while
// its host gives a caption, so once the caption is given no more the strip keeps the one drawn
// last, and the bold style the caption left stays with the value text.
TEST_F(ControllerDrags, ASliderWhoseCaptionGoesKeepsTheStripItDrewAndItsBoldValue)
{
    std::string label = "FILTER 1";
    ParameterANY labelled(ParameterANY::kSlider, 0);
    labelled.GetLabel = [&label] { return label; };
    ParameterANY plain(ParameterANY::kSlider, 1);
    plain.GetLabel = [] { return std::string(); };
    for (ParameterANY* c : {&labelled, &plain})
        c->SetValue(64);
    const QImage withCaption = labelled.grab().toImage();
    int lit = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < withCaption.width(); ++x)
            lit += qGray(withCaption.pixel(x, y)) > 120;
    ASSERT_GT(lit, 0) << "the caption is drawn";

    label.clear();
    for (ParameterANY* c : {&labelled, &plain})
        c->SetValue(65);
    const QImage after = labelled.grab().toImage();
    const QImage never = plain.grab().toImage();
    EXPECT_TRUE(after.copy(0, 0, after.width(), 12) == withCaption.copy(0, 0, withCaption.width(), 12))
        << "the strip is left as it was";
    for (int x = 0; x < never.width(); ++x)
        EXPECT_EQ(rgb(never, x, 5), 0x151515u) << x;
    // The same value, bold in the slider that drew a caption, regular in the other.
    const QRect box(5, 170, 40, 16);
    EXPECT_TRUE(after.copy(box) != never.copy(box)) << "the value is drawn regular";
}

TEST_F(ControllerDrags, APianoWheelShowsAndSendsWhatThePointerChose)
{
    VPiano::showPiano();
    clearMidi();
    ParameterP* mod = VPiano::instance().SlidMd();
    const QImage& thumb = PlayPictures::picture("ThumbBlue");
    const QPoint thumbMiddle(thumb.width() / 2, thumb.height() / 2);
    const QRgb thumbPixel = thumb.pixel(thumbMiddle) & 0xFFFFFF;
    // At 0 the thumb stands at the bottom of the track.
    EXPECT_EQ(rgb(mod->grab().toImage(), 4 + thumbMiddle.x(), mod->height() - thumb.height() + thumbMiddle.y()), thumbPixel);

    // A press and a release without a move send nothing.
    ev::press(mod, QPoint(5, 60));
    ev::release(mod, QPoint(5, 60));
    EXPECT_TRUE(sim.controllerMessages.empty());
    // The pointer holds the thumb 10 rows below its top edge; a move within one value sends
    // nothing more.
    ev::press(mod, QPoint(5, 60));
    ev::move(mod, QPoint(5, 10));
    ev::move(mod, QPoint(5, 2));
    ev::move(mod, QPoint(5, 1000));
    ev::release(mod, QPoint(5, 1000));
    EXPECT_EQ(sentFor(1), (std::vector<int>{127, 0}));
    EXPECT_EQ(mod->Value(), 0);
    // The wheel steps it, shown at once.
    ev::wheel(mod, QPoint(5, 5), -1);
    EXPECT_EQ(sentFor(1).back(), 1);
    EXPECT_EQ(mod->nValue, 1);
    ev::press(mod, QPoint(5, 60));
    ev::move(mod, QPoint(5, 0));
    EXPECT_EQ(rgb(mod->grab().toImage(), 4 + thumbMiddle.x(), thumbMiddle.y()), thumbPixel);
    ev::release(mod, QPoint(5, 0));
    EXPECT_EQ(sim.badDataBytes, 0);
}
