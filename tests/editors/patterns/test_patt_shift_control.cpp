// The step-pattern editor panel driven by real mouse and key events: drags in both drawing modes,
// LED clicks, held arrows, the typed length, the range, the menus, key entry and Write.
#include "editors/patterns/PattShiftControl.h"

#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/SMSlidVClass.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using platform::ByteBuffer;
using Int = StepPattern::Int;

namespace {

ByteBuffer dataPart(int length, int value)
{
    ByteBuffer out = ByteBuffer::fromBytes({0, 1, 1, 0, 0, length});
    for (int i = 0; i < length; ++i)
        out.append(static_cast<uint8_t>(value & 0xFF));
    for (int i = 0; i < 3; ++i)
        out.append(0);
    return out;
}

// x in the middle of step s of any step row.
int mid(Int s) { return static_cast<int>(s * stepwidgets::kStepSize + 10); }

// Chooses `item` of the next pop-up menu, as the user would with the keyboard.
void chooseFromNextMenu(const QString& item)
{
    QTimer::singleShot(0, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == item)
                menu->setActiveAction(a);
        ctl::key(*menu, Qt::Key_Return, QStringLiteral("\r"));
    });
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetEditorState();
        panel.SetPatType(StepPattern::kShiftPatternType);
        ASSERT_TRUE(panel.SetPattern(3, dataPart(16, 0), "Up Down"));
        panel.show();
    }
    testsupport::TempFolders folders;
    PattShiftControl panel;
};

TEST_F(PanelTest, SliderDragEditsThePressedStepAndFreeHandFollowsThePointer)
{
    auto& sliders = *panel.PatSlid;
    EXPECT_EQ(sliders.width(), 16 * 21);
    ctl::press(sliders, mid(2), 135);
    ctl::drag(sliders, mid(2), 0);
    ctl::drag(sliders, mid(5), 0);  // sideways: slider mode keeps to step 2
    ctl::release(sliders, mid(5), 0);
    EXPECT_EQ(panel.pattern().value(2), 127);
    EXPECT_EQ(panel.pattern().value(5), 0);
    EXPECT_EQ(panel.StepVC->text(), "127");
    EXPECT_EQ(panel.PatLab->caption(2), "127");

    // The bar of step 2 is drawn above the zero line in the bar colour.
    const QImage picture = sliders.grab().toImage();
    EXPECT_EQ(picture.pixelColor(mid(2), 20), QColor(0xBF, 0x8B, 0x20));
    EXPECT_NE(picture.pixelColor(mid(5), 20), QColor(0xBF, 0x8B, 0x20));

    chooseFromNextMenu("Free Hand");
    ctl::click(*panel.ButF[0], 5, 5);
    EXPECT_EQ(sliders.grmode, 1);
    ctl::press(sliders, mid(3), 200);
    ctl::drag(sliders, mid(3), 270);
    ctl::drag(sliders, mid(4), 270);
    ctl::drag(sliders, 40 * 21, 270);  // past the last column: the last shown step, never a hidden one
    ctl::release(sliders, 40 * 21, 270);
    EXPECT_EQ(panel.pattern().value(3), -127);
    EXPECT_EQ(panel.pattern().value(4), -127);
    EXPECT_EQ(panel.pattern().value(15), -127);
    for (Int s = 16; s < 48; ++s)
        EXPECT_EQ(panel.pattern().value(s), 0) << s;
}

TEST_F(PanelTest, SliderValuesAndBarHeightsFollowTheSingleRangeAndScale)
{
    auto& sliders = *panel.PatSlid;
    ASSERT_EQ(sliders.height(), 271);
    ASSERT_EQ(sliders.Min, -127);
    ASSERT_EQ(sliders.Max, 127);
    // Range and scale are kept in single precision: 271 / 254 is a hair below its exact value, so
    // the bar of 127 is 134 pixels high, not 135.
    for (const auto& [value, height] : {std::pair<Int, Int>{127, -134}, {2, -1}, {1, -1}, {0, 0}, {-1, 1}, {-127, 135}})
        EXPECT_EQ(sliders.barHeight(value), height) << value;
    for (const auto& [y, value] : {std::pair<double, Int>{0, 127}, {133, 2}, {134, 1}, {135, 0}, {136, -1}, {270, -127}})
        EXPECT_EQ(sliders.valueAtY(y), value) << y;
    sliders.Min = -12;
    sliders.Max = 12;
    EXPECT_EQ(sliders.barHeight(2), -22);
    EXPECT_EQ(sliders.barHeight(1), -1);
    sliders.Min = -127;
    sliders.Max = 127;
}

TEST_F(PanelTest, LedClickTurnsAStepOffAtTheCurrentRange)
{
    ctl::click(*panel.PatLed, mid(4), 9);
    EXPECT_EQ(panel.pattern().value(4), -128);
    EXPECT_EQ(panel.PatLed->state(4), 0);
    EXPECT_EQ(panel.PatLab->caption(4), "");
    EXPECT_EQ(panel.StepVC->text(), "NONE");
    EXPECT_EQ(panel.RenderPattern().byte(26 + 4), 0x80);

    // The zoom slider dragged from its top (11) to its bottom (1): -12 .. 12.
    ctl::press(*panel.ScrollV, 5, 3);
    ctl::drag(*panel.ScrollV, 5, 269);
    ctl::release(*panel.ScrollV, 5, 269);
    ASSERT_EQ(panel.PatSlid->Max, 12);
    ctl::click(*panel.PatLed, mid(6), 9);
    EXPECT_EQ(panel.pattern().value(6), -13);
    ctl::hover(*panel.PatSlid, mid(6), 100);
    EXPECT_EQ(panel.StepNC->text(), "7");
    EXPECT_EQ(panel.StepVC->text(), "NONE");
}

TEST_F(PanelTest, TheSmallSlidersAndOctaveArrowsStandInTheHeaderAndAct)
{
    // The length slider under the buttons, the zoom slider left of the steps, the octave arrows
    // beside the step range.
    EXPECT_EQ(panel.ScrollL->geometry(), QRect(24, 26, 120, 10));
    EXPECT_EQ(panel.ScrollV->geometry(), QRect(6, 70, 10, 270));
    EXPECT_EQ(panel.CanUP->geometry(), QRect(595, 10, 18, 10));
    EXPECT_EQ(panel.CanDN->geometry(), QRect(595, 20, 18, 10));

    // The length slider dragged to its right end: 24 steps, not 48.
    ctl::press(*panel.ScrollL, 3, 5);
    ctl::drag(*panel.ScrollL, 119, 5);
    ctl::release(*panel.ScrollL, 119, 5);
    EXPECT_EQ(panel.pattern().length(), 24);
    EXPECT_EQ(panel.StepsNum->text(), "24");

    // Steps 2 to 4 up an octave, then down again; a step that would pass the range stays.
    panel.SetValue(2, 5);
    panel.SetValue(3, 120);
    panel.setRange(2, 4);
    ctl::click(*panel.CanUP, 9, 5);
    EXPECT_EQ(panel.pattern().value(2), 17);
    EXPECT_EQ(panel.pattern().value(3), 120);
    EXPECT_EQ(panel.pattern().value(1), 12);
    EXPECT_EQ(panel.pattern().value(4), 0) << "outside the range";
    // The readout shows the last step the shift moved (step 3), not the one it left.
    EXPECT_EQ(panel.StepNC->text(), "3");
    EXPECT_EQ(panel.StepVC->text(), "17");
    ctl::click(*panel.CanDN, 9, 5);
    EXPECT_EQ(panel.pattern().value(2), 5);
    EXPECT_EQ(panel.pattern().value(1), 0);
    // Nothing moved: the readout stays as it was.
    panel.setRange(4, 4);
    panel.SetValue(3, 127);
    ctl::click(*panel.CanUP, 9, 5);
    EXPECT_EQ(panel.pattern().value(3), 127);
    EXPECT_EQ(panel.StepNC->text(), "4");
    EXPECT_EQ(panel.StepVC->text(), "108");
}

TEST_F(PanelTest, TheHeaderTextsStandInTheirPlaces)
{
    std::map<QString, QRect> at;
    for (QLabel* l : panel.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!at.count(l->text()))
            at[l->text()] = l->geometry();
    EXPECT_EQ(at["Length:"], QRect(165, 22, 46, 16));
    EXPECT_EQ(at["Step No."], QRect(241, 22, 46, 16));
    EXPECT_EQ(at["From Step"], QRect(372, -1, 58, 16));
    EXPECT_EQ(at["To Step"], QRect(372, 22, 58, 16));
    EXPECT_EQ(panel.StepsNum->geometry(), QRect(208, 22, 28, 16));
    EXPECT_EQ(panel.StepNC->geometry(), QRect(294, 22, 14, 16));
}

TEST_F(PanelTest, TheStepTextsAreInArialAndTheHintAndLengthFieldInTheSystemFont)
{
    for (QLabel* l : {panel.StepsNum, panel.StepNC, panel.StepVC}) {
        EXPECT_EQ(l->font().family(), "Arial");
        EXPECT_EQ(l->font().pixelSize(), 11);
    }
    EXPECT_EQ(panel.StatN->font().family(), panel.font().family()); // the system font
    EXPECT_EQ(panel.StatN->font().pixelSize(), 11);
    EXPECT_EQ(panel.EditLEN->font().family(), panel.font().family());
    EXPECT_EQ(panel.EditLEN->font().pixelSize(), 11);
}

TEST_F(PanelTest, ACaptionIsDrawnFromTheLeftOfItsCellAndCutAtSixteenPixels)
{
    auto& captions = *panel.PatLab;
    captions.SetCaption(3, "-127");
    captions.SetCaption(4, "");
    const QImage picture = captions.grab().toImage();
    const int left = 3 * 21;
    bool lit = false;
    for (int x = left; x < left + 16; ++x)
        for (int y = 0; y < picture.height(); ++y)
            lit = lit || picture.pixelColor(x, y).lightness() > 100;
    EXPECT_TRUE(lit) << "the caption shows in the first 16 pixels of its cell";
    // In Arial of 8 pixels, from x 1 with its baseline at y 9: the same ink rows and columns as
    // that text drawn alone.
    QImage alone(16, 11, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::black);
    {
        QPainter p(&alone);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(8);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QPointF(1, 9), QStringLiteral("-127"));
    }
    auto ink = [](const QImage& img, int x0) {
        QRect box;
        for (int x = x0; x < x0 + 16; ++x)
            for (int y = 0; y < std::min(img.height(), 11); ++y)
                if (img.pixelColor(x, y).lightness() > 100)
                    box = box.united(QRect(x - x0, y, 1, 1));
        return box;
    };
    EXPECT_EQ(ink(picture, left), ink(alone, 0));
    for (int x = left + 16; x < left + 2 * 21; ++x)
        for (int y = 0; y < picture.height(); ++y)
            ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
}

TEST_F(PanelTest, HeldArrowRepeatsUntilReleased)
{
    ctl::press(*panel.ButUp, mid(1), 5);
    EXPECT_EQ(panel.pattern().value(1), 1);
    // Two repeats, at 300 ms each, however late the timer comes.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return panel.pattern().value(1) >= 3; }, 30000));
    ctl::release(*panel.ButUp, mid(1), 5);
    EXPECT_EQ(panel.pattern().value(1), 3);
    testsupport::pumpFor(400); // longer than a repeat: none may come after the release
    EXPECT_EQ(panel.pattern().value(1), 3);
    EXPECT_FALSE(panel.Timer1->isActive());

    ctl::click(*panel.ButDn, mid(0), 5);
    EXPECT_EQ(panel.pattern().value(0), -1);
    EXPECT_EQ(panel.StepVC->text(), "-1");
}

TEST_F(PanelTest, TypedLengthIsBounded)
{
    // Opening the field copies the length into it, which sets the length again: the step range
    // becomes all steps.
    panel.setRange(2, 4);
    ctl::click(*panel.StepsNum, 5, 5);
    ASSERT_TRUE(panel.EditLEN->isVisible());
    EXPECT_EQ(panel.PatSlid->X_From, 0);
    EXPECT_EQ(panel.PatSlid->X_To, 15);
    panel.EditLEN->setFocus();
    panel.EditLEN->selectAll();
    ctl::key(*panel.EditLEN, Qt::Key_6, "6");
    EXPECT_EQ(panel.pattern().length(), 6);
    ctl::key(*panel.EditLEN, Qt::Key_0, "0");
    EXPECT_EQ(panel.EditLEN->text(), "48");
    EXPECT_EQ(panel.pattern().length(), 48);
    EXPECT_EQ(panel.PatSlid->width(), 48 * 21);
    EXPECT_EQ(panel.S_To->value(), 48);
    EXPECT_EQ(panel.PatSlid->X_To, 47);
    panel.EditLEN->selectAll();
    ctl::key(*panel.EditLEN, Qt::Key_X, "x");
    EXPECT_EQ(panel.EditLEN->text(), "");
    EXPECT_EQ(panel.pattern().length(), 48);
}

TEST_F(PanelTest, AnOpenLengthFieldFollowsALengthSetElsewhere)
{
    ctl::click(*panel.StepsNum, 5, 5);
    ASSERT_TRUE(panel.EditLEN->isVisible());
    EXPECT_EQ(panel.EditLEN->text(), "16");
    // A pattern loaded while the field is open: the field shows the new length, not the old one.
    ASSERT_TRUE(panel.SetPattern(4, dataPart(30, 2), "Thirty"));
    EXPECT_EQ(panel.StepsNum->text(), "30");
    EXPECT_EQ(panel.EditLEN->text(), "30");
}

TEST_F(PanelTest, DamagedPatternIsRefusedWithAMessage)
{
    testsupport::shownMessages().clear();
    ByteBuffer cut = dataPart(30, 5);
    cut.resize(20);
    EXPECT_FALSE(panel.SetPattern(9, cut, "Broken"));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("Broken"), std::string::npos);
    EXPECT_EQ(panel.pattern().length(), 16);
    EXPECT_EQ(panel.pattern().id(), 3);
    EXPECT_EQ(panel.PatSlid->width(), 16 * 21);
}

TEST_F(PanelTest, MenusApplyOverTheChosenRange)
{
    for (Int s = 0; s < 16; ++s)
        panel.SetValue(s, s + 1);
    panel.S_From->setFocus();
    for (int i = 0; i < 4; ++i)
        ctl::key(*panel.S_From, Qt::Key_Right);  // From 5
    panel.setRange(5, 8);
    chooseFromNextMenu("Reverse");
    ctl::click(*panel.ButF[2], 5, 5);
    EXPECT_EQ(panel.pattern().value(3), 4);
    EXPECT_EQ(panel.pattern().value(4), 8);
    EXPECT_EQ(panel.pattern().value(7), 5);
    EXPECT_EQ(panel.pattern().value(8), 9);

    chooseFromNextMenu("Major");
    ctl::click(*panel.ButF[1], 5, 5);
    EXPECT_EQ(panel.pattern().value(4), 8);
    EXPECT_EQ(panel.pattern().value(5), 12);
    EXPECT_EQ(panel.pattern().value(6), 15);
    EXPECT_EQ(panel.pattern().value(7), 8);
    EXPECT_EQ(panel.PatLab->caption(6), "15");

    chooseFromNextMenu("Invert");
    ctl::click(*panel.ButF[2], 5, 5);
    chooseFromNextMenu("Invert");
    ctl::click(*panel.ButF[2], 5, 5);
    EXPECT_EQ(panel.pattern().value(6), 15);
}

TEST_F(PanelTest, KeysEnterNotesAndWriteHandsOutTheImage)
{
    ctl::click(*panel.ButF[5], 5, 5);
    EXPECT_TRUE(panel.acceptArpKey());
    EXPECT_TRUE(panel.StatN->isVisibleTo(&panel));
    ctl::hover(*panel.PatSlid, mid(9), 100);
    panel.SetByKey(76);
    EXPECT_EQ(panel.pattern().value(9), 12);
    EXPECT_EQ(panel.StepVC->text(), "12");
    ctl::click(*panel.ButF[5], 5, 5);
    EXPECT_FALSE(panel.acceptArpKey());
    EXPECT_FALSE(panel.StatN->isVisibleTo(&panel));

    ByteBuffer written;
    Int writtenType = 0;
    PattShiftControl::setWriteHook([&](Int, Int type, const ByteBuffer& image, const std::string&) {
        written = image;
        writtenType = type;
    });
    ctl::click(*panel.ButF[4], 5, 5);
    PattShiftControl::setWriteHook({});
    EXPECT_EQ(writtenType, 163);
    ASSERT_EQ(written.size(), 29u + 16u);
    EXPECT_EQ(written.stringValue(0, 7), "Up Down");
    EXPECT_EQ(written.byte(26 + 9), 12);
}

TEST(PanelTypes, VelocityPatternHidesChordsAndKeysAndHostlessButtonsDoNothing)
{
    testsupport::TempFolders folders;
    PattShiftControl velocity;
    velocity.SetPatType(StepPattern::kVelocityPatternType);
    EXPECT_TRUE(velocity.ButF[1]->isHidden());
    EXPECT_TRUE(velocity.ButF[5]->isHidden());
    EXPECT_EQ(velocity.ButF[4]->x(), 144);

    PattShiftControl hostless;
    hostless.show();
    int writes = 0;
    PattShiftControl::setWriteHook([&](Int, Int, const ByteBuffer&, const std::string&) { ++writes; });
    ctl::click(*hostless.ButF[4], 5, 5);
    ctl::click(*hostless.ButF[2], 5, 5);  // no menu opens
    PattShiftControl::setWriteHook({});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace

namespace {

TEST_F(PanelTest, WheelStepsTheValueAndResizeKeepsTheRowsTogether)
{
    // A turn towards the user steps by the wheel preference, a turn away against it: with the
    // first-start -1 a turn away raises the step under the pointer; with 1 it lowers it.
    const Int saved = Win_Manage_Module::Pref_Control[0];
    for (auto [pref, away] : std::vector<std::pair<Int, Int>>{{1, -1}, {-1, 1}}) {
        Win_Manage_Module::Pref_Control[0] = pref;
        const Int before7 = panel.pattern().value(7), before8 = panel.pattern().value(8);
        ctl::wheel(*panel.PatSlid, mid(7), 100, false);
        ctl::wheel(*panel.PatSlid, mid(7), 100, false);
        ctl::wheel(*panel.PatSlid, mid(8), 100, true);
        EXPECT_EQ(panel.pattern().value(7), before7 + 2 * away) << pref;
        EXPECT_EQ(panel.pattern().value(8), before8 - away) << pref;
    }
    Win_Manage_Module::Pref_Control[0] = saved;

    panel.setRange(2, 4);
    panel.resize(1039, 386);
    EXPECT_EQ(panel.PatSlid->height(), 285);
    EXPECT_EQ(panel.ButDn->y(), 356);
    EXPECT_EQ(panel.PatLab->y(), 366);
    EXPECT_EQ(panel.PatSlid->X_From, 1);  // the range the sliders show survives the resize
    EXPECT_EQ(panel.PatSlid->X_To, 3);
    // The rule holds at any height: 90 gives the sliders 90 - 101 and the rows follow from it.
    panel.resize(1039, 90);
    EXPECT_EQ(panel.ButDn->y(), 70 + panel.PatSlid->height() + 1);
    EXPECT_EQ(panel.ButDn->y(), 60);
    EXPECT_EQ(panel.PatLab->y(), 70);
}

} // namespace

namespace {
// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// Dragging a lit step repaints its slider and caption, not the LED row; a step going off or
// coming on repaints the row.
TEST_F(PanelTest, TheLedRowIsRepaintedOnlyWhenAStepGoesOffOrComesOn)
{
    QApplication::processEvents();
    PaintCounter counter;
    panel.PatLed->installEventFilter(&counter);
    struct Case {
        const char* what;
        Int value;
        bool repaints;
    };
    const Case cases[] = {{"lit step to another value", 40, false},
                          {"lit step to the lowest value shown", -127, false},
                          {"lit step off", -128, true},
                          {"dark step off again", -128, true},
                          {"dark step on", 5, true},
                          {"lit step again", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counter.paints = 0;
        panel.SetValue(2, c.value);
        QApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, c.repaints);
        EXPECT_EQ(panel.PatLed->state(2), c.value < panel.PatSlid->Min ? 0 : 1);
    }
    panel.PatLed->removeEventFilter(&counter);
}

TEST_F(PanelTest, TypedLengthKeepsItsTextAndTakesItsLeadingNumber)
{
    ctl::click(*panel.StepsNum, 5, 5);
    panel.EditLEN->setFocus();
    const std::pair<const char*, int> cases[] = {{"7.9", 7}, {"30x", 30}, {"12.5", 12}};
    for (const auto& [typed, length] : cases) {
        panel.EditLEN->selectAll();
        for (const char* c = typed; *c; ++c)
            ctl::key(*panel.EditLEN, Qt::Key_unknown, QString(QChar(*c)));
        EXPECT_EQ(panel.EditLEN->text(), QString::fromLatin1(typed));
        EXPECT_EQ(panel.pattern().length(), length) << typed;
    }
}

TEST_F(PanelTest, AZoomThatSwitchesAStepOffTellsItInTheReadoutAndLeavesLedAndCaption)
{
    panel.SetValue(8, -20);
    panel.SetValue(9, 5);
    ASSERT_EQ(panel.PatLed->state(8), 1);
    // The zoom slider dragged from its top (11) to its bottom (1): -12 .. 12.
    ctl::press(*panel.ScrollV, 5, 3);
    ctl::drag(*panel.ScrollV, 5, 269);
    ctl::release(*panel.ScrollV, 5, 269);
    ASSERT_EQ(panel.PatSlid->Min, -12);
    ctl::hover(*panel.PatSlid, mid(8), 100);
    EXPECT_EQ(panel.StepVC->text(), "NONE");
    EXPECT_EQ(panel.PatLed->state(8), 1);
    EXPECT_EQ(panel.PatLab->caption(8), "-20");
    EXPECT_EQ(panel.pattern().value(8), -20);
    EXPECT_EQ(panel.PatLed->state(9), 1);
    EXPECT_EQ(panel.PatLab->caption(9), "5");
}

namespace {
// Gathers the areas a widget is asked to paint.
struct PaintedArea : QObject {
    QRegion area;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            area += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};
} // namespace

// A new value of one step repaints that step's column of the sliders only: a drag and a wheel
// turn on step 2 leave the other columns and the grid between the columns as they were drawn.
TEST_F(PanelTest, AStepsNewValueRepaintsOnlyItsSliderColumn)
{
    auto& sliders = *panel.PatSlid;
    QApplication::processEvents();
    PaintedArea painted;
    sliders.installEventFilter(&painted);
    const QRect column(static_cast<int>(2 * stepwidgets::kStepSize + 4), 0, 13, sliders.height());
    ctl::press(sliders, mid(2), 135);
    ctl::drag(sliders, mid(2), 40);
    ctl::release(sliders, mid(2), 40);
    QApplication::processEvents();
    ctl::wheel(sliders, mid(2), 100, false);
    QApplication::processEvents();
    sliders.removeEventFilter(&painted);
    EXPECT_FALSE(painted.area.isEmpty());
    EXPECT_EQ(painted.area.boundingRect(), column);
}

// The lines of every eighth step are drawn over the zero line; the other step lines under it.
TEST_F(PanelTest, TheEighthStepLinesCrossTheZeroLineInTheirOwnColour)
{
    auto& sliders = *panel.PatSlid;
    const QImage picture = sliders.grab().toImage();
    const int zero = sliders.height() / 2;
    for (const auto& [x, colour] : {std::pair<int, QColor>{0, QColor(0xC0, 0xC0, 0xC0)},
                                    {8 * 21, QColor(0xC0, 0xC0, 0xC0)},
                                    {21, QColor(0x80, 0x80, 0x80)},
                                    {2, QColor(0x80, 0x80, 0x80)}})
        EXPECT_EQ(picture.pixelColor(x, zero), colour) << x;
}

TEST_F(PanelTest, AStepOutsideTheFortyEightOfARowRaises)
{
    using Raise = platform::OutOfBoundsException;
    for (Int step : {Int(-1), Int(48)}) {
        EXPECT_THROW(panel.PatSlid->SetValue(step, 3), Raise) << step;
        EXPECT_THROW(panel.PatSlid->Increment(step, 1), Raise) << step;
        EXPECT_THROW(panel.PatLed->SetValue(step, 1), Raise) << step;
        EXPECT_THROW(panel.PatLab->SetCaption(step, "x"), Raise) << step;
    }
    // A step past the pattern's length but within the row is kept.
    panel.PatSlid->SetValue(47, 3);
    EXPECT_EQ(panel.PatSlid->value(47), 3);
}
