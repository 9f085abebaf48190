// The progress bar and the note indicator strip.
#include "ControlEvents.h"
#include "controls/NoteIndClass.h"
#include "controls/PBarClass.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Checks two small indicators that build up a picture and copy it to the screen: a bar that adds
// one segment for each new step, and a strip that marks notes. Both place a mark by arithmetic,
// step times Multip for the bar and an octave table for the strip, and keep earlier marks until
// Reset. The tests read the kept picture as well as a painted shot, because the bar's paint also
// draws the current step.
TEST(ProgressBar, EachStepAddsASegmentThatAFullRepaintKeeps)
{
    PBarClass bar;
    bar.resize(137, 6);
    bar.Multip = 3;
    bar.SetValue(5);
    bar.SetValue(6);
    QImage shot = ctl::shot(bar);
    // Step 5 starts at 5 * 3 = 15 and is two pixels wide; its top and bottom rows take Forecolor,
    // the rows between BAckColor.
    EXPECT_EQ(shot.pixelColor(15, 0), bar.Forecolor);
    EXPECT_EQ(shot.pixelColor(16, 3), bar.BAckColor);
    EXPECT_EQ(shot.pixelColor(16, 5), bar.Forecolor);
    EXPECT_EQ(shot.pixelColor(18, 2), bar.BAckColor); // step 6 at 18-19
    EXPECT_EQ(bar.segments().pixelColor(17, 2).alpha(), 0); // the gap of Multip 3
}

TEST(ProgressBar, HiddenBarAndSameValueChangeNothing)
{
    PBarClass bar;
    bar.Multip = 2;
    bar.SetValue(4);
    bar.hide();
    bar.SetValue(9);
    EXPECT_EQ(bar.VAlue, 4);
    bar.show();
    bar.SetValue(4);
    // x 18 is where step 9 would start (9 * 2), so the step set while hidden was dropped and not
    // drawn later.
    EXPECT_EQ(bar.segments().pixelColor(18, 2).alpha(), 0);
    bar.SetValue(200); // past the right edge: nothing visible, nothing fails
    EXPECT_EQ(bar.VAlue, 200);
}

TEST(ProgressBar, ResetEmptiesTheBarAndKeepsTheStep)
{
    PBarClass bar;
    bar.SetValue(3);
    ASSERT_EQ(bar.segments().pixelColor(3, 2), bar.BAckColor);
    bar.Reset();
    EXPECT_EQ(bar.VAlue, 3);
    EXPECT_EQ(bar.segments().pixelColor(3, 2).alpha(), 0);
    // A next run starting at step 0 draws its first segment.
    bar.SetValue(0);
    // The kept step is 3, so 0 counts as a change and is drawn.
    EXPECT_EQ(bar.segments().pixelColor(0, 2), bar.BAckColor);
}

TEST(ProgressBar, EveryPaintDrawsTheCurrentStep)
{
    PBarClass bar;
    bar.resize(137, 6);
    bar.Multip = 4;
    EXPECT_EQ(ctl::shot(bar).pixelColor(1, 2), bar.BAckColor) << "a fresh bar shows step 0";
    bar.VAlue = 5; // a host's assignment
    // Assigning VAlue draws nothing by itself; the repaint puts step 5 at 5 * 4 = 20.
    bar.reDraw(false);
    EXPECT_EQ(ctl::shot(bar).pixelColor(20, 0), bar.Forecolor);
    bar.Reset();
    EXPECT_EQ(ctl::shot(bar).pixelColor(21, 3), bar.BAckColor) << "Reset repaints the current step";
}

TEST(NoteIndicator, PositionsFollowTheOctaveTable)
{
    EXPECT_EQ(NoteIndClass::notePosition(60), 125);
    EXPECT_EQ(NoteIndClass::notePosition(61), 128);
    EXPECT_EQ(NoteIndClass::notePosition(71), 150);
    // An octave is 25 pixels wide, so note 71 at 125 + 25 shares its place with note 72 at 6 * 25.
    EXPECT_EQ(NoteIndClass::notePosition(72), 150);
    // 127 is note 7 of octave 10: 250 + 15 = 265.
    EXPECT_EQ(NoteIndClass::notePosition(127), 265);
    EXPECT_EQ(NoteIndClass::notePosition(-1), 0);
}

TEST(NoteIndicator, MarksAccumulateUntilReset)
{
    NoteIndClass strip;
    strip.resize(307, 5);
    // The picture exists only after Open, so marking a note earlier throws.
    EXPECT_THROW(strip.set_Left(60), platform::NilObjectException);
    strip.Open();
    const QColor back(26, 26, 26), mark(0, 255, 255);
    EXPECT_EQ(strip.picture().pixelColor(200, 2), back);
    for (int n : {60, 64, 67})
        strip.set_Left(n);
    EXPECT_EQ(strip.Key_Left, 67);
    // Each mark is two pixels wide from its note's position: 60 at 125, 64 at 134, 67 at 140.
    for (int x : {125, 126, 134, 135, 140, 141})
        EXPECT_EQ(strip.picture().pixelColor(x, 4), mark) << x;
    EXPECT_EQ(strip.picture().pixelColor(127, 2), back);
    QImage shot = ctl::shot(strip);
    EXPECT_EQ(shot.pixelColor(134, 0), mark);
    strip.Reset();
    EXPECT_EQ(strip.picture().pixelColor(125, 2), back);
}

} // namespace
