// Controls of every kind hosted on a canvas and driven with real press, drag, release, wheel,
// hover and key events: the value they take, the page-module call it becomes and what the
// control shows afterwards.
#include "ControlEvents.h"
#include "ControlTestBench.h"

#include <QApplication>
#include <QLineEdit>

using namespace testsupport;
using controls::Route;

namespace {

class ControlInput : public ControlTestBench {};

} // namespace

TEST_F(ControlInput, KnobFollowsAVerticalDragAndReportsToItsLayerPage)
{
    QvrVirPRGCont& knob = add(knobRow(709, 100, 20));
    drive.press(knob, 40, 40);
    drive.drag(knob, 40, 30); // ten pixels up: one value per pixel for a 0..127 range
    ASSERT_FALSE(page->calls.empty());
    const auto& call = page->calls.back();
    EXPECT_EQ(call.route, Route::LAYR_ValueChanged);
    EXPECT_EQ(call.args.channel, 3);
    EXPECT_EQ(call.args.layer, 2);
    EXPECT_EQ(call.args.param, 40);
    EXPECT_EQ(call.args.value, 10);
    drive.drag(knob, 45, 30); // right raises too
    EXPECT_EQ(page->calls.back().args.value, 15);
    drive.release(knob, 45, 30);
    // The page stored the value; the host's repaint fetched it and the label shows it.
    EXPECT_EQ(knob.mValue, 15);
    EXPECT_EQ(knob.ValueLabel, "L40:15");
}

TEST_F(ControlInput, KnobVerticalStepSizeDependsOnTheRange)
{
    struct Case {
        int64_t max;
        int pixels;
    } cases[] = {{3, 15}, {50, 2}, {127, 1}};
    for (const auto& c : cases) {
        auto row = knobRow(709, 100, 20);
        row.max = c.max;
        row.index = 100 + c.max;
        QvrVirPRGCont& knob = add(row);
        page->calls.clear();
        drive.press(knob, 40, 40);
        drive.drag(knob, 40, 40 - (c.pixels - 1));
        EXPECT_TRUE(page->calls.empty()) << "max " << c.max;
        drive.drag(knob, 40, 40 - c.pixels);
        ASSERT_EQ(page->calls.size(), 1u) << "max " << c.max;
        EXPECT_EQ(page->calls.back().args.value, 1);
        drive.release(knob, 40, 40 - c.pixels);
        knob.Visible = false;
    }
}

TEST_F(ControlInput, CircularKnobDoesNotJumpAcrossItsDeadZone)
{
    Win_Manage_Module::Pref_Control[2] = 1;
    QvrVirPRGCont& knob = add(knobRow(709, 0, 0));
    drive.press(knob, 40, 5);
    drive.drag(knob, 40, 5); // straight up: half the span
    EXPECT_EQ(page->calls.back().args.value, 63);
    drive.drag(knob, 45, 75); // just right of straight down: the top of the range
    EXPECT_EQ(knob.nValue, 127);
    const auto before = page->calls.size();
    drive.drag(knob, 35, 75); // just left of straight down would be the bottom: refused
    drive.drag(knob, 40, 5);  // the lower half of the range is still refused
    EXPECT_EQ(page->calls.size(), before);
    drive.drag(knob, 60, 10); // back into the upper half: follows again
    EXPECT_EQ(page->calls.back().args.value, 78);
    drive.release(knob, 60, 10);
}

TEST_F(ControlInput, VerticalSliderTrackDragsAndItsValueTextOpensThePopUp)
{
    QvrVirPRGCont& s = add(vSliderRow(701, 200, 10));
    ASSERT_EQ(s.KnTop, 14);
    ASSERT_EQ(s.SliderZone, 110);
    drive.press(s, 30, 14 + 7);
    EXPECT_EQ(s.DownB, 1);
    drive.drag(s, 30, 14 + 7 + 47);
    EXPECT_EQ(page->calls.back().route, Route::PCMN_ValueChanged);
    EXPECT_EQ(page->calls.back().args.value, 127 - static_cast<int64_t>(std::floor(47 * (127.0 / 94.0))));
    drive.release(s, 30, 14 + 7 + 47);
    EXPECT_EQ(s.DownB, 0);
    EXPECT_TRUE(popups.empty());

    page->calls.clear();
    drive.press(s, 30, 145); // on the value text
    drive.drag(s, 30, 60);
    EXPECT_TRUE(page->calls.empty());
    drive.release(s, 30, 145);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].request.width, 80); // value field 40 + 40
    EXPECT_FALSE(popups[0].request.modal);
}

TEST_F(ControlInput, HorizontalSliderDragsFromItsTrackAndNotFromItsValueField)
{
    QvrVirPRGCont& s = add(hSliderRow(713, 20, 300));
    ASSERT_EQ(s.KnLeft, 90);
    ASSERT_EQ(s.CapLeft, 46);
    drive.press(s, 90 + 18, 20);
    drive.drag(s, 90 + 18 + 56, 20);
    EXPECT_EQ(page->calls.back().route, Route::STP_ValueChanged);
    EXPECT_EQ(page->calls.back().args.layer, 2); // the zone the setup page shows
    EXPECT_EQ(page->calls.back().args.value, -64 + static_cast<int64_t>(std::floor(56 * (127.0 / 112.0))));
    drive.release(s, 90 + 18 + 56, 20);
    page->calls.clear();
    drive.press(s, 60, 20); // on the value field
    drive.drag(s, 200, 20);
    EXPECT_TRUE(page->calls.empty());
    drive.release(s, 60, 20);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(ControlInput, LedTogglesOnAReleaseInsideItsLamp)
{
    QvrVirPRGCont& led = add(ledRow(711, 400, 20));
    ASSERT_EQ(led.KnLeft, 30);
    ASSERT_EQ(led.KnTop, 15);
    drive.click(led, 35, 20);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].route, Route::MST_ValueChanged);
    EXPECT_EQ(page->calls[0].args.value, 1);
    EXPECT_EQ(led.mValue, 1);
    drive.click(led, 10, 20); // outside the lamp: not taken
    drive.press(led, 35, 20);
    drive.release(led, 55, 30); // released off the lamp: only redrawn
    EXPECT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(led.mValue, 1);
}

TEST_F(ControlInput, ValueBoxOpensThePopUpOnAClickAndDragsOneValuePerPixel)
{
    QvrVirPRGCont& box = add(valueBoxRow(701, 500, 100));
    drive.click(box, 20, 20);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].request.width, 110);
    EXPECT_TRUE(page->calls.empty());
    drive.press(box, 20, 20);
    drive.drag(box, 25, 20);
    EXPECT_EQ(page->calls.back().route, Route::PCMN_ValueChanged);
    EXPECT_EQ(page->calls.back().args.value, 5);
    drive.drag(box, 200, 20);
    EXPECT_EQ(page->calls.back().args.value, 48); // clamped to Max
    drive.release(box, 200, 20);
    EXPECT_EQ(page->calls.back().route, Route::PCMN_Par_MouseUp);
    EXPECT_EQ(popups.size(), 1u);
    // The press keeps the value it started from in BackValue, as a knob's does.
    ASSERT_EQ(box.mValue, 48);
    drive.press(box, 20, 20);
    EXPECT_EQ(box.BackValue, 48);
    drive.release(box, 21, 20);
    auto row = knobRow(709, 100, 20);
    row.index = 77;
    QvrVirPRGCont& knob = add(row);
    knob.mValue = 30;
    drive.press(knob, 40, 40);
    EXPECT_EQ(knob.BackValue, 30);
    drive.release(knob, 40, 40);
}

TEST_F(ControlInput, PanelAsksForItsMenuFromTheValueFieldAndNeverTakesTheMouse)
{
    QvrVirPRGCont& panel = add(panelRow(709, 600, 200));
    drive.press(panel, 10, 13);
    EXPECT_TRUE(page->calls.empty());
    drive.press(panel, 10, 20);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].route, Route::LAYR_ShowMenu);
    EXPECT_EQ(page->calls[0].args.dx, -10);
    EXPECT_EQ(page->calls[0].args.dy, 18 + 14 - 20);
    EXPECT_EQ(host.pressedControl(), nullptr);
}

TEST_F(ControlInput, ButtonShowsItsPressedFaceAndStepsOnRelease)
{
    QvrVirPRGCont& button = add(buttonRow(709, 275, 700, 300));
    page->set(controls::Source::PRG_LAY, 3, 2, 275, 0);
    host.repaintAll();
    EXPECT_EQ(button.ValueLabel, "Main");
    drive.press(button, 10, 5);
    EXPECT_EQ(host.pressedControl(), &button);
    drive.release(button, 10, 5);
    EXPECT_EQ(page->calls.back().route, Route::LAYR_ValueChanged);
    EXPECT_EQ(page->calls.back().args.value, 1);
    EXPECT_EQ(button.ValueLabel, "Sub");
    const auto count = page->calls.size();
    drive.press(button, 10, 5);
    drive.release(button, 60, 5); // outside: back to the released face, no change
    EXPECT_EQ(page->calls.size(), count);
    EXPECT_EQ(button.mValue, 1);
}

TEST_F(ControlInput, OrganDrawbarHoldsItsSendWhileTheOrganWindowDefersIt)
{
    QvrVirPRGCont& bar = add(drawbarRow(300, 200, 72));
    bar.BlockDragSend = true;
    drive.press(bar, 20, 14 + 7);
    drive.drag(bar, 20, 14 + 7 + 60);
    ASSERT_FALSE(page->calls.empty());
    EXPECT_EQ(page->calls.back().route, Route::ZuvL_ValueChanged);
    EXPECT_FALSE(page->calls.back().args.send);
    drive.release(bar, 20, 14 + 7 + 60);
    bar.CEXE_ValueChanging(3, 2, bar.xIndex, bar.mValue);
    EXPECT_TRUE(page->calls.back().args.send);
}

TEST_F(ControlInput, WheelStepsByThePreferenceAndLeavesSourceChoicesAlone)
{
    QvrVirPRGCont& knob = add(knobRow(711, 0, 100));
    page->set(controls::Source::Master, 0, 0, 40, 64);
    host.repaintAll();
    drive.wheel(knob, 40, 40, -1); // scrolling down raises with "Scroll Down to Increase values"
    EXPECT_EQ(page->calls.back().args.value, 65);
    Win_Manage_Module::Pref_Control[0] = -1;
    drive.wheel(knob, 40, 40, 1); // "Scroll Up to Increase values"
    EXPECT_EQ(page->calls.back().args.value, 66);
    knob.ParamType = 567;
    const auto count = page->calls.size();
    drive.wheel(knob, 40, 40, 3);
    EXPECT_EQ(page->calls.size(), count);
    EXPECT_TRUE(knob.EH_MouseWheel(0, 0, 0, 0, 1));
}

TEST_F(ControlInput, KeysGoToTheControlUnderThePointerOnlyWhileOneIsThere)
{
    QvrVirPRGCont& box = add(valueBoxRow(713, 10, 10));
    page->set(controls::Source::Setup, 0, 2, 44, 0);
    host.repaintAll();
    drive.key(Qt::Key_Up);
    EXPECT_TRUE(page->calls.empty());
    drive.hover(box, 20, 20);
    EXPECT_TRUE(controls::ACT_READY);
    EXPECT_EQ(controls::QVRACT, &box);
    drive.key(Qt::Key_Up);
    EXPECT_EQ(page->calls.back().args.value, 1);
    drive.key(Qt::Key_Left);
    EXPECT_EQ(page->calls.back().args.value, 0);
    drive.key(Qt::Key_Return);
    EXPECT_EQ(popups.size(), 1u);
    drive.hoverAt(QPoint(850, 400)); // over no control
    EXPECT_FALSE(controls::ACT_READY);
    const auto count = page->calls.size();
    drive.key(Qt::Key_Up);
    EXPECT_EQ(page->calls.size(), count);
}

TEST_F(ControlInput, ContextualClickIsReportedAndChangesNothing)
{
    QvrVirPRGCont& knob = add(knobRow(707, 0, 0));
    drive.click(knob, 40, 40, Qt::RightButton);
    ASSERT_EQ(page->calls.size(), 1u);
    EXPECT_EQ(page->calls[0].route, Route::ZuvL_RightClick);
    EXPECT_EQ(knob.Cur_X, 0);
    EXPECT_EQ(host.pressedControl(), nullptr);
}

TEST_F(ControlInput, WhereControlsOverlapTheOneListedFirstIsHit)
{
    QvrVirPRGCont& first = add(knobRow(709, 100, 20));
    QvrVirPRGCont& second = add(knobRow(707, 130, 20));
    ASSERT_LT(second.Left, first.Left + first.width);
    const QPoint both(int(second.Left) + 10, 50);
    EXPECT_EQ(host.controlAt(both), &first);
    EXPECT_EQ(host.controlAt(QPoint(int(first.Left + first.width) + 5, 50)), &second);
    // A hidden first control leaves the point to the next one.
    first.Visible = false;
    EXPECT_EQ(host.controlAt(both), &second);
}

TEST_F(ControlInput, HitTestIsStrictAndSkipsHiddenControls)
{
    QvrVirPRGCont& knob = add(knobRow(709, 100, 20));
    EXPECT_EQ(host.controlAt(QPoint(100, 50)), nullptr); // on the left edge
    EXPECT_EQ(host.controlAt(QPoint(101, 50)), &knob);
    EXPECT_EQ(host.controlAt(QPoint(180, 50)), nullptr); // Left + width
    knob.Visible = false;
    EXPECT_EQ(host.controlAt(QPoint(140, 50)), nullptr);
}

// The host hands on the pixel under the pointer when positions come in fractions of a pixel (a
// scaled screen): the knob takes columns 101..179 of the host, the LED's lamp columns 430..449.
TEST_F(ControlInput, AtAFractionOfAPixelTheHostTakesThePixelUnderThePointer)
{
    add(knobRow(709, 100, 20));
    QvrVirPRGCont& led = add(ledRow(711, 400, 20));
    host.repaintAll();
    enum Kind { Press, Wheel, Release };
    struct Case {
        Kind kind;
        double x;
        bool hits; // the lamp takes the press or toggles on the release, the knob steps on the wheel
    };
    const Case cases[] = {{Press, 429.6, false}, {Press, 449.6, true}, {Wheel, 100.6, false}, {Wheel, 179.6, true},
                          {Release, 429.6, false}, {Release, 449.6, true}};
    for (const Case& c : cases) {
        const size_t calls = page->calls.size();
        const int64_t lamp = led.mValue;
        bool hit = false;
        if (c.kind == Press) {
            ctl::press(host, c.x, 40);
            hit = host.pressedControl() == &led;
            drive.release(led, 55, 30); // off the lamp: no toggle
        } else if (c.kind == Wheel) {
            ctl::wheel(host, c.x, 50, true);
            hit = page->calls.size() > calls;
        } else {
            drive.press(led, 35, 20);
            ctl::release(host, c.x, 40);
            hit = led.mValue != lamp;
        }
        EXPECT_EQ(hit, c.hits) << c.kind << " at " << c.x;
    }
}

// The wheel steps the control under the pointer where it turned, whatever the last mouse move
// said: before any move (a window opened under a resting pointer) the knob under the wheel steps;
// the pointer last moved over an empty place, then a page laid out anew under it put the knob
// there, and the wheel reaches the knob; a hover over the knob then a turn over an empty place
// steps nothing.
TEST_F(ControlInput, TheWheelStepsTheControlWhereItTurnsNotWhereThePointerLastMoved)
{
    add(knobRow(709, 100, 20));
    host.repaintAll();
    struct Case {
        const char* what;
        int hoverX; // -1: no move before the turn
        int wheelX;
        bool steps;
    };
    for (const Case& c : {Case{"no move before, a turn over the knob", -1, 140, true},
                          Case{"a hover over no control, a turn over the knob", 300, 140, true},
                          Case{"a hover over the knob, a turn over no control", 140, 300, false}}) {
        if (c.hoverX >= 0)
            ctl::hover(host, c.hoverX, 50);
        const size_t calls = page->calls.size();
        ctl::wheel(host, c.wheelX, 50, true);
        EXPECT_EQ(page->calls.size() > calls, c.steps) << c.what;
    }
}

namespace {
// Whether the whole cyan frame lies around the control's place in the host's buffer: the middle
// and both ends of each of the four edges.
bool wholeFrame(const ControlHost& host, const QvrVirPRGCont& c)
{
    const QColor cyan(0, 255, 255);
    const int l = int(c.Left), t = int(c.Top), r = int(c.Left + c.width - 1), b = int(c.Top + c.Height - 1);
    for (QPoint p : {QPoint(l, t), QPoint((l + r) / 2, t), QPoint(r, t), QPoint(l, (t + b) / 2), QPoint(r, (t + b) / 2),
                     QPoint(l, b), QPoint((l + r) / 2, b), QPoint(r, b)})
        if (host.backBuffer().pixelColor(p) != cyan)
            return false;
    return true;
}
bool anyFramePixel(const ControlHost& host, const QvrVirPRGCont& c)
{
    const QColor cyan(0, 255, 255);
    const int l = int(c.Left), t = int(c.Top), r = int(c.Left + c.width - 1), b = int(c.Top + c.Height - 1);
    for (int x = l; x <= r; ++x)
        if (host.backBuffer().pixelColor(x, t) == cyan || host.backBuffer().pixelColor(x, b) == cyan)
            return true;
    for (int y = t; y <= b; ++y)
        if (host.backBuffer().pixelColor(l, y) == cyan || host.backBuffer().pixelColor(r, y) == cyan)
            return true;
    return false;
}
} // namespace

TEST_F(ControlInput, OnlyTheFocusedControlShowsAWholeFocusFrame)
{
    QWidget window;
    window.resize(900, 500);
    host.setParent(&window);
    QLineEdit elsewhere(&window);
    elsewhere.setGeometry(0, 450, 100, 20);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QvrVirPRGCont& knob = add(knobRow(709, 100, 20));
    auto second = knobRow(709, 300, 20);
    second.index = 41;
    QvrVirPRGCont& other = add(second);
    auto third = valueBoxRow(709, 500, 20);
    QvrVirPRGCont& box = add(third);
    page->set(controls::Source::PRG_LAY, 3, 2, 40, 7);
    host.repaintAll();

    drive.click(knob, 40, 40);
    EXPECT_TRUE(host.hasFocus());
    EXPECT_EQ(host.focusedControl(), &knob);
    EXPECT_TRUE(wholeFrame(host, knob));
    // The picture itself stays clean, so every other place that shows the control shows no frame.
    EXPECT_NE(knob.ImageQ.pixelColor(0, 40), QColor(0, 255, 255));

    drive.click(other, 40, 40);
    drive.click(box, 20, 10);
    EXPECT_TRUE(wholeFrame(host, box));
    EXPECT_FALSE(anyFramePixel(host, knob));
    EXPECT_FALSE(anyFramePixel(host, other));

    // The keyboard focus goes elsewhere: no frame is left behind.
    elsewhere.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(host.focusedControl(), nullptr);
    EXPECT_FALSE(anyFramePixel(host, box));
    host.setParent(nullptr);
}

// Every kind of parameter control takes the wheel the way the preference says: with "Scroll Up to
// Increase values" a turn up raises the value the control shows, with "Scroll Down to Increase
// values" a turn down does. A drawbar shows its maximum minus the value it holds (a bar pushed in
// is 0), and it is what it shows that the turn raises.
TEST_F(ControlInput, EveryKindTakesTheWheelInTheDirectionOfThePreference)
{
    const struct Kind {
        const char* what;
        testsupport::ControlRow row;
        int64_t start;
        bool showsMaxMinus;
    } kinds[] = {
        {"knob", testsupport::knobRow(711, 0, 0), 64, false},
        {"vertical slider", testsupport::vSliderRow(711, 100, 0), 64, false},
        {"horizontal slider", testsupport::hSliderRow(711, 200, 0), 0, false},
        {"LED", testsupport::ledRow(711, 450, 0), 0, false},
        {"value box", testsupport::valueBoxRow(713, 520, 0), 0, false},
        {"panel", testsupport::panelRow(713, 620, 0), 50, false},
        {"organ drawbar", testsupport::drawbarRow(720, 0, 72), 4, true},
    };
    const int64_t kept = Win_Manage_Module::Pref_Control[0];
    for (const Kind& k : kinds) {
        QvrVirPRGCont& c = add(k.row);
        host.repaintAll();
        const std::tuple<int64_t, int, const char*> turns[] = {{-1, 1, "Scroll Up to Increase, a turn up"},
                                                               {1, -1, "Scroll Down to Increase, a turn down"}};
        for (const auto& [pref, notches, name] : turns) {
            SCOPED_TRACE(std::string(k.what) + ": " + name);
            Win_Manage_Module::Pref_Control[0] = pref;
            // The LED's range is 0..1: it is raised from 0 each time.
            c.mValue = k.showsMaxMinus ? c.Max - k.start : k.start;
            const auto shown = [&] { return k.showsMaxMinus ? c.Max - c.mValue : c.mValue; };
            const int64_t before = shown();
            drive.wheel(c, int(k.row.width / 2), int(k.row.height / 2), notches);
            EXPECT_EQ(shown(), before + 1);
        }
    }
    Win_Manage_Module::Pref_Control[0] = kept;
}
