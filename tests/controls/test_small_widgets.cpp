// The small drawn widgets, each through its states with real mouse, wheel and key events.
#include "ControlEvents.h"
#include "SharedLeds.h"
#include "support/MenuSafety.h"

#include "model/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/ButtonComClass.h"
#include "controls/ColourScheme.h"
#include "controls/Graphics_Module.h"
#include "controls/HSlider.h"
#include "controls/LCDClass.h"
#include "controls/LEDClass.h"
#include "controls/LabelClass.h"
#include "controls/MChannelClass.h"
#include "controls/MSButton.h"
#include "controls/WidgetPictures.h"
#include "controls/MixCatClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/RenameContainer.h"
#include "controls/SMSlidVClass.h"
#include "controls/StatClass.h"
#include "controls/msCheckClass.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace controltest;

namespace {

using Int = int64_t;

QImage grabOf(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

TEST(LedButton, ClickTogglesAndReportsTheNewValue)
{
    LEDClass led;
    std::vector<Int> got;
    led.Click = [&](Int v) { got.push_back(v); };
    const std::pair<Int, Int> steps[] = {{0, 1}, {1, 0}, {2, 0}};
    for (auto [from, to] : steps) {
        led.SetValue(from);
        click(&led, QPoint(13, 9));
        EXPECT_EQ(led.Value, to) << from;
    }
    EXPECT_EQ(got, (std::vector<Int>{1, 0, 0}));
    // Released outside (x = width): no click, back to the up look.
    press(&led, QPoint(5, 5));
    EXPECT_TRUE(led.mDown);
    release(&led, QPoint(14, 5));
    EXPECT_FALSE(led.mDown);
    EXPECT_EQ(got.size(), 3u);
    // The lit mute LED is red; the unlit one dark.
    led.SetValue(1);
    const QColor lit = grabOf(led).pixelColor(7, 5);
    led.SetValue(0);
    const QColor unlit = grabOf(led).pixelColor(7, 5);
    EXPECT_GT(lit.red(), 200);
    EXPECT_LT(unlit.red(), 120);
    // An unknown colour type draws nothing but still toggles.
    led.Typex = 6;
    EXPECT_EQ(grabOf(led).pixelColor(7, 5).alpha(), 0);
    click(&led, QPoint(5, 5));
    EXPECT_EQ(led.Value, 1);
}

// Every colour type draws its set of the shared LED pictures: the value's picture when up, the
// third one while held; the sets' lamps show their colours lit and go dark unlit.
TEST(LedButton, EachColourTypeDrawsItsSharedLedSet)
{
    using namespace Visual_Par_Module;
    const std::array<QImage, 3>* sets[] = {&LedRd, &LedYe, &LedGr, &LedPi, &LedYem, &LedRdm};
    for (Int type = 0; type < 6; ++type) {
        LEDClass led;
        led.Typex = type;
        for (Int value = 0; value < 3; ++value) {
            led.SetValue(value);
            const QImage* want = Visual_Par_Module::led(type, value);
            ASSERT_NE(want, nullptr) << type << "," << value;
            EXPECT_EQ(want->cacheKey(), (*sets[type])[size_t(value)].cacheKey()) << type;
            EXPECT_EQ(ledcheck::missedPixels(grabOf(led), want, 0, 0), 0) << type << "," << value;
        }
        led.SetValue(1);
        press(&led, QPoint(5, 5));
        EXPECT_EQ(ledcheck::missedPixels(grabOf(led), Visual_Par_Module::led(type, 2), 0, 0), 0) << type;
        release(&led, QPoint(40, 40));
    }
    // Telling pixels at the lamp's centre: the mute LED lit red, the solo LED lit yellow, the
    // green one green; unlit they are dark.
    struct Lamp {
        Int type;
        bool red, green;
    };
    const Lamp lamps[] = {{kLedMute, true, false}, {kLedSolo, true, true}, {kLedGreen, false, true}};
    for (const Lamp& l : lamps) {
        const QColor lit = Visual_Par_Module::led(l.type, 1)->pixelColor(6, 5);
        EXPECT_EQ(lit.red() > 200, l.red) << l.type;
        EXPECT_EQ(lit.green() > 160, l.green) << l.type;
        EXPECT_LT(lit.blue(), 150) << l.type;
        EXPECT_LT(qGray(Visual_Par_Module::led(l.type, 0)->pixel(6, 5)), 70) << l.type;
    }
}

TEST(RoutingButton, FamiliesCycleOrToggleAndTheHitAreaIsFixed)
{
    ButtonComClass b;
    std::vector<Int> got;
    b.ChangeValue = [&](Int v) { got.push_back(v); };
    b.TypeX = 3;
    for (int i = 0; i < 3; ++i)
        click(&b, QPoint(10, 5));
    EXPECT_EQ(got, (std::vector<Int>{1, 2, 0}));
    grabOf(b);
    EXPECT_EQ(b.ValueLabel, "Program");
    b.TypeX = 2;
    b.SetValue(2);
    click(&b, QPoint(34, 11));
    EXPECT_EQ(b.Value, 0);
    click(&b, QPoint(35, 5));
    EXPECT_EQ(b.Value, 0) << "outside the fixed 34 x 11 area";
    b.SetValue(5);
    click(&b, QPoint(5, 5));
    EXPECT_EQ(b.Value, 5);
    b.TypeX = 0;
    click(&b, QPoint(5, 5));
    EXPECT_EQ(b.Value, 0);
    got.clear();
    b.PutValue(2);
    EXPECT_TRUE(got.empty());
    b.TypeX = 2;
    b.PutValue(2);
    EXPECT_EQ(got, std::vector<Int>{2});
    b.PutValue(-1);
    EXPECT_EQ(got.size(), 1u);
}

// A new button has no face until its host gives it a style; a click still counts.
TEST(SilverButton, ANewButtonDrawsNothingUntilItIsGivenAStyle)
{
    MSButton b;
    b.resize(198, 16);
    b.Caption = "DEFAULT VALUES";
    int changed = 0;
    b.Changed = [&] { ++changed; };
    EXPECT_EQ(b.Style, 0);
    const QImage blank = grabOf(b);
    for (QPoint at : {QPoint(3, 3), QPoint(99, 8), QPoint(190, 12)})
        EXPECT_EQ(blank.pixelColor(at).alpha(), 0) << at.x() << "," << at.y();
    click(&b, QPoint(5, 5));
    EXPECT_EQ(changed, 1);
    b.Style = 16;
    EXPECT_EQ(grabOf(b).pixelColor(3, 3), WidgetPictures::picture("msButtSlvL").pixelColor(3, 3));
}

// A release given in fractions of a pixel (a scaled screen) counts by the pixel it lies in.
void releaseAt(QWidget& w, QPointF p)
{
    QMouseEvent e(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&w, &e);
}

TEST(LedAndRoutingButtons, AReleaseCountsByThePixelItLiesIn)
{
    LEDClass led; // 14 x 10
    ButtonComClass routing; // hit area 0..34 x 0..11
    routing.TypeX = 0;
    struct Case {
        QPointF at;
        bool clicks;
    };
    const Case cases[] = {{{13.6, 5}, true}, {{5, 9.6}, true}, {{-0.4, 5}, false}, {{5, -0.4}, false}};
    for (const Case& c : cases) {
        led.SetValue(0);
        press(&led, QPoint(5, 5));
        releaseAt(led, c.at);
        EXPECT_EQ(led.Value, c.clicks ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
    const Case routingCases[] = {{{34.6, 5}, true}, {{5, 11.6}, true}, {{-0.4, 5}, false}};
    for (const Case& c : routingCases) {
        routing.SetValue(0);
        press(&routing, QPoint(5, 5));
        releaseAt(routing, c.at);
        EXPECT_EQ(routing.Value, c.clicks ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
}

TEST(SmallHorizontalSlider, MappingDragContextClickAndWheel)
{
    HSlider s;
    s.resize(130, 12);
    s.setMin(133);
    s.setMax(251);
    EXPECT_FLOAT_EQ(s.Range, 1.01724136f);
    const std::pair<Int, Int> map[] = {{6, 133}, {7, 134}, {64, 191}, {122, 250}};
    for (auto [x, v] : map)
        EXPECT_EQ(s.GetValueS(x), v) << x;
    s.SetValue(0); // the form's value, held to Min
    std::vector<Int> got;
    s.Change = [&](Int v) { got.push_back(v); };
    press(&s, QPoint(10, 6));
    EXPECT_EQ(s.Value(), 133) << "a press alone changes nothing";
    drag(&s, QPoint(64, 6));
    drag(&s, QPoint(64, 8));
    drag(&s, QPoint(300, 6));
    drag(&s, QPoint(-20, 6));
    release(&s, QPoint(-20, 6));
    EXPECT_EQ(got, (std::vector<Int>{191, 251, 133}));
    s.SetValue(191);
    const int t = int(s.thumbX());
    click(&s, QPoint(t + 6, 6), Qt::RightButton);
    EXPECT_EQ(s.Value(), 192);
    click(&s, QPoint(t, 6), Qt::RightButton);
    EXPECT_EQ(s.Value(), 191);
    // A Ctrl (Command) press is a plain press: it steps nothing.
    click(&s, QPoint(t, 6), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(s.Value(), 191);
    Win_Manage_Module::Pref_Control[0] = 1;
    wheel(&s, QPoint(20, 6), true);
    EXPECT_EQ(s.Value(), 192);
    s.SetValue(999);
    EXPECT_EQ(s.Value(), 251);
    got.clear();
    wheel(&s, QPoint(20, 6), true);
    EXPECT_TRUE(got.empty()) << "no step past Max";
}

// A drag given in fractions of a pixel (a scaled screen) maps the pixel it lies in.
TEST(SmallHorizontalSlider, ADragAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    HSlider s;
    s.resize(130, 12);
    s.setMin(133);
    s.setMax(251);
    const double xs[] = {6.6, 64.6, 121.5, 7.4};
    for (double x : xs) {
        s.SetValue(200);
        press(&s, QPoint(int(s.thumbX()) + 3, 6));
        drag(&s, QPointF(x, 6.5));
        release(&s, QPointF(x, 6.5));
        EXPECT_EQ(s.Value(), s.GetValueS(Int(x))) << x;
    }
}

TEST(ThinSlider, GroupMovesOfferShiftedStartValues)
{
    SMSlidVClass s;
    s.CntType = 1;
    s.resize(424, 10);
    s.Min = 0;
    s.Max = 99;
    s.Event_Open();
    s.GroupON = true;
    s.SetValue(10);
    std::vector<std::vector<Int>> offers;
    std::vector<std::string> order;
    s.SetGroups = [&] {
        s.HSMem = {20, 95, 0};
        s.HSMemX = s.Value();
    };
    s.Change = [&](Int) { order.push_back("change"); };
    s.GroupChanged = [&](const std::vector<Int>& v) {
        order.push_back("group");
        offers.push_back(v);
    };
    const int g = int(s.handlePos());
    press(&s, QPoint(g + 2, 5));
    // Drag to the pixel of value 15.
    int x15 = 3;
    while (s.GetValueH(x15) < 15)
        ++x15;
    drag(&s, QPoint(x15, 5));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0], (std::vector<Int>{25, 99, 5}));
    int x10 = 3;
    while (s.GetValueH(x10) < 10)
        ++x10;
    drag(&s, QPoint(x10, 5));
    EXPECT_EQ(offers.back(), (std::vector<Int>{20, 95, 0}));
    EXPECT_EQ(order.front(), "change");
    release(&s, QPoint(x10, 5));
    // A press beside the handle steps once and raises no group offer.
    const size_t before = offers.size();
    press(&s, QPoint(int(s.handlePos()) + 9, 5));
    EXPECT_EQ(s.Value(), 11);
    EXPECT_EQ(offers.size(), before);
}

TEST(ThinSlider, VerticalScaleKeysAndLimits)
{
    SMSlidVClass s;
    s.resize(10, 100);
    s.Min = 0;
    s.Max = 100;
    s.Event_Open();
    EXPECT_FLOAT_EQ(s.Range, 100.0f / 92.0f);
    const std::pair<Int, Int> ys[] = {{3, 100}, {50, 49}, {95, 1}};
    for (auto [y, v] : ys)
        EXPECT_EQ(s.GetValueV(y), v) << y;
    s.SetValue(50);
    key(&s, Qt::Key_Up);
    EXPECT_EQ(s.Value(), 49) << "the up arrow lowers the value";
    s.SetValue(100);
    int changes = 0;
    s.Change = [&](Int) { ++changes; };
    key(&s, Qt::Key_Right);
    EXPECT_EQ(changes, 0);
    s.SetValue(500);
    EXPECT_EQ(s.Value(), 100);
}

TEST(ThinSlider, DragsClampAtTheEndsAndARepeatedValueRaisesNothing)
{
    SMSlidVClass s;
    s.resize(10, 100);
    s.Min = 0;
    s.Max = 100;
    s.GroupON = true;
    s.Event_Open();
    s.SetValue(100);
    int groups = 0, offers = 0;
    std::vector<Int> changes;
    s.SetGroups = [&] { ++groups; };
    s.Change = [&](Int v) { changes.push_back(v); };
    s.GroupChanged = [&](const std::vector<Int>&) { ++offers; };
    press(&s, QPoint(5, int(s.handlePos()) + 3));
    EXPECT_EQ(groups, 1);
    for (int y : {50, 96, 120, 97})
        drag(&s, QPoint(5, y));
    EXPECT_EQ(changes, (std::vector<Int>{49, 0})) << "below the scale's end the value holds at Min";
    EXPECT_EQ(offers, 2);
    release(&s, QPoint(5, 97));
    // A press two pixels past the handle of a horizontal slider: the group is asked, one step up,
    // no group offer.
    SMSlidVClass h;
    h.CntType = 1;
    h.resize(120, 10);
    h.Min = 1;
    h.Max = 24;
    h.GroupON = true;
    h.Event_Open();
    h.SetValue(5);
    groups = offers = 0;
    changes.clear();
    h.SetGroups = [&] { ++groups; };
    h.Change = [&](Int v) { changes.push_back(v); };
    h.GroupChanged = [&](const std::vector<Int>&) { ++offers; };
    press(&h, QPoint(int(h.handlePos()) + 8, 5));
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(changes, std::vector<Int>{6});
    EXPECT_EQ(offers, 0);
}

TEST(Labels, CentringEstimatesAndClicks)
{
    LabelClass chord;
    chord.resize(74, 16);
    chord.Centered = true;
    chord.mCaption = "NONE";
    chord.Event_Open();
    EXPECT_EQ(chord.CapLeft, 22);
    chord.setCaption("NONE");
    EXPECT_EQ(chord.CapLeft, 26);
    LabelClass narrow;
    narrow.resize(10, 16);
    narrow.Centered = true;
    narrow.mCaption = "abc";
    narrow.Event_Open();
    EXPECT_EQ(narrow.CapLeft, -6);
    int clicks = 0;
    chord.Click = [&] { ++clicks; };
    press(&chord, QPoint(5, 5));
    release(&chord, QPoint(74, 16));
    EXPECT_EQ(clicks, 1);
    press(&chord, QPoint(5, 5));
    release(&chord, QPoint(80, 5));
    EXPECT_EQ(clicks, 1);
    // The plain background fills with BackColor; the framed one leaves its corners.
    chord.TextColor = Qt::white;
    chord.BackColor = QColor(10, 20, 30);
    EXPECT_EQ(grabOf(chord).pixelColor(1, 14), QColor(10, 20, 30));
    chord.HasBorder = true;
    const QImage framed = grabOf(chord);
    EXPECT_EQ(framed.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(framed.pixelColor(0, 5), QColor(Qt::black));
}

TEST(Labels, StatusTextDrawsOnlyItsText)
{
    StatClass s;
    s.resize(136, 15);
    const QImage empty = grabOf(s);
    for (int x = 0; x < 136; x += 7)
        EXPECT_EQ(empty.pixelColor(x, 8).alpha(), 0);
    s.setCaption("Receiving");
    const QImage text = grabOf(s);
    int inked = 0;
    for (int x = 0; x < 136; ++x)
        for (int y = 0; y < 15; ++y)
            inked += text.pixelColor(x, y).alpha() > 0;
    EXPECT_GT(inked, 20);
}

TEST(DisplayImitation, SlotsHitTestsAndLimits)
{
    LCDClass lcd;
    lcd.resize(270, 38);
    int clicked = -1;
    lcd.Click = [&](Int s) { clicked = int(s); };
    lcd.Add_Label(0, 0, 280, 20, false, 14, true, Qt::white);
    lcd.Add_Label(3, 21, 87, 15, false, 11, false, QColor(0xE9, 0xE9, 0xE9));
    for (int i = 0; i < 4; ++i)
        lcd.Add_Label(200, 200, 1, 1, false, 9, false, Qt::white);
    EXPECT_THROW(lcd.Add_Label(1, 1, 1, 1, false, 9, false, Qt::white), platform::OutOfBoundsException)
        << "the display has six slots";
    EXPECT_EQ(lcd.Count, 6);
    const std::pair<QPoint, int> hits[] = {{QPoint(3, 30), -1}, {QPoint(90, 30), -1}, {QPoint(50, 36), -1},
                                           {QPoint(4, 22), 1},  {QPoint(89, 35), 1},   {QPoint(0, 5), -1}};
    for (auto [pt, slot] : hits) {
        clicked = -1;
        press(&lcd, pt);
        release(&lcd, pt);
        EXPECT_EQ(clicked, slot) << pt.x() << "," << pt.y();
    }
    lcd.SetCaption(0, "Grand Piano", 1, 2);
    // A slot past the six fails once the categories are taken; more than six texts fail after
    // the first six.
    EXPECT_THROW(lcd.SetCaption(7, "nothing", 9, 9), platform::OutOfBoundsException);
    EXPECT_EQ(lcd.Cat_M, 9);
    EXPECT_THROW(lcd.SetCaptions({"a", "b", "c", "d", "FM", "f", "g", "h"}, 2, 3), platform::OutOfBoundsException);
    EXPECT_EQ(lcd.Caption[5], "f");
    EXPECT_EQ(lcd.Cat_M, 2);
    grabOf(lcd);
    // The FM mark is drawn in white at (126, 49) - outside this short display - and the title's
    // white text appears in the first row.
    int white = 0;
    for (int x = 4; x < 100; ++x)
        for (int y = 2; y < 18; ++y)
            white += qGray(lcd.picture().pixel(x, y)) > 200;
    EXPECT_GT(white, 5);
    const auto c = LCDClass::categoryPicture(2, 3);
    EXPECT_EQ(c.picture, "epiano_cat");
    EXPECT_EQ(c.frame, 3);
    EXPECT_TRUE(LCDClass::categoryPicture(14, 0).picture.empty());
    EXPECT_EQ(LCDClass::categoryPicture(11, 2).picture, "Bass_cat");
}

// A slot's text starts 4 pixels into its box with its baseline FontSize + 1 below the box's top,
// on the plain displays of the windows (the title of a 20-pixel display, the second line of a
// 38-pixel one): the rows it covers are those of the same text drawn there on its own.
TEST(DisplayImitation, APlainDisplaysTextStandsOnItsSlotsBaseline)
{
    struct Case {
        int w, h;
        Int top, size;
        bool bold;
    };
    const Case cases[] = {{220, 20, 0, 13, true}, {270, 38, 0, 14, true}, {270, 38, 21, 11, false}};
    // The first and last rows the text changes, as drawn by the display and on its own.
    const auto rows = [](const QImage& a, const QImage& b) {
        int first = -1, last = -1;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
        return std::make_pair(first, last);
    };
    for (const Case& c : cases) {
        LCDClass lcd;
        lcd.resize(c.w, c.h);
        lcd.Add_Label(0, c.top, c.w, 15, false, c.size, c.bold, Qt::white);
        const QImage empty = grabOf(lcd);
        lcd.SetCaption(0, "HIgH", 0, 0);
        const QImage shown = grabOf(lcd);
        QImage alone(c.w, c.h, QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::black);
        const QImage blank = alone;
        {
            QPainter p(&alone);
            QFont f("Arial");
            f.setBold(c.bold);
            f.setPixelSize(int(c.size));
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QPoint(4, int(c.top + c.size + 1)), "HIgH");
        }
        const auto drawn = rows(shown, empty);
        ASSERT_GE(drawn.first, 0) << c.h << " " << c.top;
        EXPECT_EQ(drawn, rows(alone, blank)) << c.h << "-pixel display, slot at " << c.top;
    }
}

TEST(CategoryLabel, CentresByDrawnWidth)
{
    MixCatClass m;
    m.SetCatCap("");
    const int emptyX = m.captionX();
    EXPECT_EQ(emptyX, 29);
    m.SetCatCap("Strings");
    EXPECT_LT(m.captionX(), 29);
    EXPECT_GT(m.captionX(), 0);
    m.SetCatCap("An extremely long category caption");
    EXPECT_LT(m.captionX(), 0);
}

TEST(CategoryLabel, AnEmptyCaptionShowsTheBarePictureAndACaptionIsLightGreyOnIt)
{
    const QImage& plate = WidgetPictures::picture("MixCat");
    ASSERT_FALSE(plate.isNull());
    MixCatClass m;
    auto drawn = [&] {
        QImage out(plate.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        m.DrawMe(p);
        return out;
    };
    m.SetCatCap("");
    EXPECT_EQ(drawn(), plate.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    m.SetCatCap("Bass");
    const QImage withText = drawn();
    // Small antialiased text: the changed pixels move toward the light grey caption colour.
    const QImage bare = plate.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int changed = 0, lightest = 0;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if (withText.pixel(x, y) != bare.pixel(x, y)) {
                ++changed;
                lightest = std::max(lightest, qGray(withText.pixel(x, y)));
                EXPECT_GE(qGray(withText.pixel(x, y)), qGray(bare.pixel(x, y))) << x << "," << y;
            }
    EXPECT_GT(changed, 10);
    EXPECT_GE(lightest, 0x90);
    // The caption goes when it is set back to empty: the picture covers the previous one.
    m.SetCatCap("");
    EXPECT_EQ(drawn(), plate.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(SkinsAndPanels, SkinFrameLabelsAndTitlePanel)
{
    QImage skin(300, 56, QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(skin);
    EXPECT_EQ(skin.pixelColor(299, 0), QColor(0x57, 0x5C, 0x63));
    EXPECT_EQ(skin.pixelColor(299, 55), QColor(0, 0, 0));
    EXPECT_EQ(skin.pixelColor(0, 55), QColor(0x57, 0x5C, 0x63));
    const QImage lg = Graphics_Module::f_DrawMltLabelLg("", 76);
    EXPECT_EQ(lg.size(), QSize(76, 14));
    EXPECT_EQ(lg.pixelColor(40, 7), QColor(0x14, 0x16, 0x18));
    const QImage sm = Graphics_Module::f_DrawMltLabelSmCnt("Ribbon", 80);
    EXPECT_EQ(sm.size(), QSize(80, 13));
    MoonPanelClass moon;
    moon.resize(400, 56);
    moon.Caption = "PROGRAM COMMON";
    moon.PaintMore = true;
    int opened = 0;
    moon.OpenME = [&] { ++opened; };
    moon.Event_Open();
    EXPECT_EQ(opened, 1);
    int bright = 0;
    for (int x = 26; x < 150; ++x)
        for (int y = 10; y < 22; ++y)
            bright += qGray(moon.picture().pixel(x, y)) > 200;
    EXPECT_GT(bright, 30);
    moon.resize(600, 80);
    EXPECT_EQ(moon.picture().size(), QSize(400, 56)) << "built once, when it opens";
}

TEST(RenamePanel, HandsTheTextOnAsTypedAndPlacesItsBox)
{
    QWidget host;
    host.resize(600, 400);
    RenameContainer r(&host);
    std::vector<std::string> got;
    int hides = 0;
    r.RenameObj = [&](const std::string& kind, Int n, const std::string& text) {
        got.push_back(kind + "/" + std::to_string(n) + "/" + text);
    };
    r.OnHide = [&] { ++hides; };
    // The field is focused and its text selected before the panel says it shows, and the panel
    // becomes visible after that.
    std::string selectedAtShow;
    bool visibleAtShow = true;
    r.OnShow = [&] {
        selectedAtShow = r.field()->selectedText().toStdString();
        visibleAtShow = r.isVisible();
    };
    host.show();
    r.ShowMe("Bank", "  Warm Pad  ", 0, 0, 600, 400, 4200, 290);
    EXPECT_EQ(r.field()->text().toStdString(), "Warm Pad");
    EXPECT_EQ(r.field()->selectedText().toStdString(), "Warm Pad");
    EXPECT_EQ(selectedAtShow, "Warm Pad");
    EXPECT_FALSE(visibleAtShow);
    EXPECT_EQ(r.box()->x(), 320);
    key(r.field(), Qt::Key_Return);
    EXPECT_TRUE(got.empty()) << "unchanged: no rename";
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(r.isVisible());

    r.ShowMe("Bank", "Warm Pad", 0, 0, 600, 400, 4200, 290);
    r.field()->setText("Warm Pad ");
    // The editor's own buttons, in button scheme 5 beside the box's right edge.
    EXPECT_EQ(r.okButton()->Style, Global_Module::Set_But_RGB(5).style);
    EXPECT_EQ(r.okButton()->geometry(), QRect(214, 60, 52, 20));
    EXPECT_EQ(r.cancelButton()->geometry(), QRect(150, 60, 52, 20));
    press(r.okButton(), QPoint(5, 5));
    release(r.okButton(), QPoint(5, 5));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "Bank/4200/Warm Pad ") << "passed on exactly as typed";

    host.resize(901, 400);
    r.ShowMe("FXMod", "Row", 0, 0, 901, 400, 3, 500);
    EXPECT_EQ(r.box()->x(), 200);
    // A press on the dimmed area cancels; one inside the box does not.
    press(&r, QPoint(r.box()->x() + 10, 140));
    EXPECT_TRUE(r.isVisible());
    press(&r, QPoint(10, 10));
    EXPECT_FALSE(r.isVisible());
    r.HideMe();
    EXPECT_EQ(hides, 4);
}

// A press or release given in fractions of a pixel (a scaled screen) counts by the pixel it lies
// in: the last fraction of an edge column is still on it, the first fraction before it is not.
TEST(SmallControls, APressOrReleaseAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    struct Case {
        const char* control;
        double x, y;
        bool hits;
    };
    LabelClass label; // clicks for a release from (0, 0) to (74, 16)
    label.resize(74, 16);
    int clicks = 0;
    label.Click = [&] { ++clicks; };
    LCDClass lcd; // slot 0 takes x 4..89, y 22..35
    lcd.resize(270, 38);
    lcd.Add_Label(3, 21, 87, 15, false, 11, false, Qt::white);
    Int slot = -1;
    lcd.Click = [&](Int s) { slot = s; };
    SMSlidVClass slider; // its handle takes a press on columns g..g+6, a press beside it steps
    slider.CntType = 1;
    slider.resize(120, 10);
    slider.Min = 1;
    slider.Max = 24;
    slider.Event_Open();
    QWidget host;
    host.resize(600, 400);
    RenameContainer rename(&host); // a press off its box (inside 1..288 x 1..89) cancels it
    host.show();
    const Case cases[] = {{"label", 74.6, 5, true},  {"label", -0.4, 5, false}, {"label", 5, 16.6, true},
                          {"lcd", 89.6, 30, true},   {"lcd", 3.6, 30, false},   {"lcd", 40, 35.6, true},
                          {"slider", 6.6, 5, true},  {"slider", -0.4, 5, false}, {"rename", 289.6, 10, true},
                          {"rename", 0.6, 10, false}, {"rename", 10, 0.6, false}};
    for (const Case& c : cases) {
        bool hit = false;
        if (std::string(c.control) == "label") {
            const int before = clicks;
            press(&label, QPoint(5, 5));
            release(&label, QPointF(c.x, c.y));
            hit = clicks > before;
        } else if (std::string(c.control) == "lcd") {
            slot = -1;
            press(&lcd, QPointF(c.x, c.y));
            release(&lcd, QPointF(c.x, c.y));
            hit = slot == 0;
        } else if (std::string(c.control) == "slider") {
            slider.SetValue(5);
            const double g = std::floor(slider.handlePos());
            press(&slider, QPointF(g + c.x, c.y));
            release(&slider, QPointF(g + c.x, c.y));
            hit = slider.Value() == 5; // taken by the handle: no step
        } else {
            rename.ShowMe("Bank", "Warm Pad", 0, 0, 600, 400, 1, 290);
            const QRect b = rename.box()->geometry();
            ASSERT_EQ(b.width(), 290);
            press(&rename, QPointF(b.left() + c.x, b.top() + c.y)); // from the box's corner
            hit = rename.isVisible(); // a press inside keeps the box
            rename.HideMe();
        }
        EXPECT_EQ(hit, c.hits) << c.control << " at " << c.x << "," << c.y;
    }
}

TEST(SilverButton, ReleaseInsideClicksAndThePressedFaceIsDarker)
{
    MSButton b;
    b.resize(198, 16);
    b.Style = 16;
    b.Caption = "MIDI PORT CONNECTIONS";
    int changed = 0;
    b.Changed = [&] { ++changed; };
    b.show();
    EXPECT_EQ(b.topOffset, 0) << "opening resets the caption offset";
    const QImage up = grabOf(b);
    press(&b, QPoint(5, 5));
    const QImage down = grabOf(b);
    // Released, the face is the pictures as they are; pressed, 30 darker.
    const QColor picture = WidgetPictures::picture("msButtSlvL").pixelColor(3, 3);
    EXPECT_EQ(up.pixelColor(3, 3), picture);
    EXPECT_EQ(down.pixelColor(3, 3).red(), picture.red() - 30);
    EXPECT_EQ(down.pixelColor(3, 3).blue(), picture.blue() - 30);
    release(&b, QPoint(0, 5));
    EXPECT_EQ(changed, 0) << "x = 0 is outside";
    click(&b, QPoint(198, 16));
    EXPECT_EQ(changed, 1);
    b.Style = 0;
    EXPECT_EQ(grabOf(b).pixelColor(50, 8).alpha(), 0);
    click(&b, QPoint(5, 5));
    EXPECT_EQ(changed, 2);
}

// A release given in fractions of a pixel counts by the pixel it lies in: column 0 and the row
// above the button are outside, the last fraction of the last column inside.
TEST(SilverButton, AReleaseAtAFractionOfAPixelTakesThePixelUnderThePointer)
{
    MSButton b;
    b.resize(198, 16);
    int changed = 0;
    b.Changed = [&] { ++changed; };
    struct Case {
        QPointF at;
        bool clicks;
    };
    const Case cases[] = {{{0.6, 5}, false}, {{5, -0.4}, false}, {{198.6, 5}, true}, {{5, 16.6}, true}, {{1.0, 5}, true}};
    for (const Case& c : cases) {
        const int before = changed;
        press(&b, QPoint(5, 5));
        release(&b, c.at);
        EXPECT_EQ(changed - before, c.clicks ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
}

TEST(MidiSetupControls, CheckBoxAndChannelSelector)
{
    msCheckClass c;
    int clicks = 0;
    c.Clicked = [&] { ++clicks; };
    click(&c, QPoint(10, 10));
    EXPECT_TRUE(c.mValue);
    click(&c, QPoint(10, 10));
    EXPECT_FALSE(c.mValue);
    EXPECT_EQ(clicks, 2);
    c.resize(22, 16);
    c.show(); // its opening sizes it once; a size given later stands
    EXPECT_EQ(c.size(), QSize(20, 20));
    c.resize(30, 30);
    EXPECT_EQ(c.size(), QSize(30, 30));
    c.resize(20, 20);
    c.SetValue(true);
    EXPECT_EQ(clicks, 2);
    EXPECT_GT(grabOf(c).pixelColor(10, 10).green(), 150);

    MChannelClass m;
    m.OpenMe = [&] { m.resize(50, 50); };
    m.show();
    EXPECT_EQ(m.size(), QSize(110, 18)) << "opened at its own size, after OpenMe";
    m.resize(120, 18);
    EXPECT_EQ(m.width(), 120);
    m.resize(110, 18);
    m.SetChannel(16);
    EXPECT_EQ(m.Cap, "Channel 17") << "the caption names the channel given, unchecked";
    m.SetChannel(0);
    EXPECT_EQ(m.Cap, "Channel 1");
    std::vector<int> got;
    m.Changed = [&](int ch) { got.push_back(ch); };
    // The menu is waited for: the choice is made while it is open, and dismissing it does nothing.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(m.openMenu(), nullptr);
        m.openMenu()->close();
    });
    click(&m, QPoint(10, 9));
    EXPECT_TRUE(got.empty());
    int items = 0, firstTag = 0;
    QTimer::singleShot(0, [&] {
        QMenu* menu = m.openMenu();
        ASSERT_NE(menu, nullptr);
        const auto actions = menu->actions();
        items = int(actions.size());
        firstTag = actions[0]->data().toInt();
        testsupport::closeIfLeftOpen(*menu);
        const QRect r = menu->actionGeometry(actions[15]);
        ctl::click(*menu, r.center().x(), r.center().y());
    });
    click(&m, QPoint(10, 9));
    EXPECT_EQ(items, 16);
    EXPECT_EQ(firstTag, 100);
    EXPECT_EQ(got, std::vector<int>{15});
    EXPECT_EQ(m.Cap, "Channel 16");
    // The box is black with a grey frame and a light arrow at (96..104, 7..11).
    const QImage img = grabOf(m);
    EXPECT_EQ(img.pixelColor(50, 16), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(0, 5), QColor(0xB6, 0xB6, 0xB6));
    EXPECT_EQ(img.pixelColor(100, 7), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace

// The small sliders against the wheel preference: the horizontal slider steps by it (with "Scroll
// Up to Increase values" a turn up raises, with "Scroll Down" a turn down); the thin slider steps
// by one, a turn down raising, whatever the preference, as it always has.
TEST(SmallSliders, EachTakesTheWheelInItsOwnDirection)
{
    HSlider h;
    h.resize(130, 12);
    h.setMin(0);
    h.setMax(100);
    SMSlidVClass thin;
    thin.resize(10, 100);
    thin.Min = 0;
    thin.Max = 100;
    thin.Index = 0; // a member of its host's set of sliders
    thin.Event_Open();
    const struct Case {
        const char* what;
        QWidget* widget;
        std::function<void(Int)> set;
        std::function<Int()> value;
        bool followsPreference;
    } cases[] = {
        {"horizontal slider", &h, [&](Int v) { h.SetValue(v); }, [&] { return h.Value(); }, true},
        {"thin slider", &thin, [&](Int v) { thin.SetValue(v); }, [&] { return thin.Value(); }, false},
    };
    const Int kept = Win_Manage_Module::Pref_Control[0];
    for (const Case& c : cases)
        for (const Int pref : {Int(-1), Int(1)})
            for (const bool down : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (pref < 0 ? ", Scroll Up" : ", Scroll Down") +
                             (down ? ", a turn down" : ", a turn up"));
                Win_Manage_Module::Pref_Control[0] = pref;
                c.set(50);
                wheel(c.widget, QPoint(5, 5), down);
                const bool raises = c.followsPreference ? down == (pref > 0) : down;
                EXPECT_EQ(c.value(), raises ? 51 : 49);
            }
    Win_Manage_Module::Pref_Control[0] = kept;
}

// A thin slider that is no member of a set of sliders takes no wheel turn: its value stays and the
// turn is passed on to what lies behind it.
TEST(SmallSliders, AThinSliderOfNoSetTakesNoWheelTurn)
{
    SMSlidVClass thin;
    thin.resize(10, 100);
    thin.Min = 0;
    thin.Max = 100;
    thin.Event_Open();
    ASSERT_EQ(thin.Index, -1);
    thin.SetValue(50);
    int changes = 0;
    thin.Change = [&](Int) { ++changes; };
    for (const int dy : {-120, 120}) {
        QWheelEvent e(QPointF(5, 5), QPointF(thin.mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&thin, &e);
        EXPECT_FALSE(e.isAccepted()) << dy;
    }
    EXPECT_FALSE(thin.Event_MouseWheel(0, 1));
    EXPECT_EQ(thin.Value(), 50);
    EXPECT_EQ(changes, 0);
}
