// The controllers window with real mouse and wheel events on the simulated instrument: each
// slider, knob and button sends its controller on the window's channel, the channel menu moves
// every control to another channel and loads what that channel last held, controllers arriving
// on the channel move the controls without being sent back, and the panel behind them is drawn
// where the layout puts its labels.
#include "PlayBench.h"

#include "controls/ParameterANY.h"
#include "editors/play/CC_Controls.h"
#include "editors/shell/Openers.h"
#include "platform/Exceptions.h"
#include "platform/Miscellaneous.h"

#include <QPainter>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>

using namespace playbench;
namespace M = Mtn_MIDI_Module;

namespace {

class ControllersTest : public Bench {
protected:
    CC_Controls& openOn(Int channel)
    {
        D::CUR_CHANNEL = channel;
        CC_Controls::open();
        clearMidi();
        return CC_Controls::instance();
    }
    std::array<int, 3> last() const
    {
        return sim.controllerMessages.empty() ? std::array<int, 3>{-1, -1, -1} : sim.controllerMessages.back();
    }
};

} // namespace

TEST_F(ControllersTest, EachControlSendsItsControllerOnTheWindowsChannel)
{
    CC_Controls& w = openOn(0);
    EXPECT_TRUE(D::CC_Control_Win);
    EXPECT_EQ(w.MIDIbox()->text().toStdString(), "Channel 1");
    // Slider 0 to 64: the pointer row that gives 64 on the 186-high slider.
    ParameterANY* s0 = w.ParS(0);
    ev::press(s0, QPoint(25, 60));
    int row = 21;
    while (row < 160 && s0->GetValueV(row - 14) > 64)
        ++row;
    ev::move(s0, QPoint(25, row));
    ev::release(s0, QPoint(25, row));
    EXPECT_EQ(last(), (std::array<int, 3>{0, 12, 64}));
    EXPECT_EQ(M::CC_DATA[0][12], 64);
    EXPECT_EQ(s0->shownValue(), 64);
    // Dragging far above and below stays in range.
    ev::press(s0, QPoint(25, 60));
    ev::move(s0, QPoint(25, -100));
    EXPECT_EQ(last(), (std::array<int, 3>{0, 12, 127}));
    ev::move(s0, QPoint(25, 400));
    ev::release(s0, QPoint(25, 400));
    EXPECT_EQ(last(), (std::array<int, 3>{0, 12, 0}));

    // A knob in vertical mode: 10 pixels up and 5 right is 15 steps.
    ParameterANY* k4 = w.ParK(4);
    ev::press(k4, QPoint(25, 25));
    ev::move(k4, QPoint(30, 15));
    ev::release(k4, QPoint(30, 15));
    EXPECT_EQ(last(), (std::array<int, 3>{0, 14, 15}));
    // The wheel steps it (scrolling down raises with the preference at 1).
    ev::wheel(k4, QPoint(25, 25), -1);
    EXPECT_EQ(last(), (std::array<int, 3>{0, 14, 16}));

    // A button sends 127 on and 0 off.
    ev::click(w.ParB(4), QPoint(25, 12));
    EXPECT_EQ(last(), (std::array<int, 3>{0, 85, 127}));
    ev::click(w.ParB(4), QPoint(25, 12));
    EXPECT_EQ(last(), (std::array<int, 3>{0, 85, 0}));
    EXPECT_EQ(sim.badDataBytes, 0);
    EXPECT_TRUE(sim.noteEvents.empty());

    // Captions, help tags and slider labels.
    EXPECT_EQ(w.ParB(0)->Caption, "1");
    EXPECT_EQ(w.ParB(8)->Caption, "9");
    // The sliders and knobs keep the captions they were built with, which they never draw.
    const char* built[] = {"12", "13", "22", "23", "24", "25", "26", "27", "28"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.ParS(i)->Caption, built[i]) << i;
        EXPECT_EQ(w.ParK(i)->Caption, built[i]) << i;
    }
    EXPECT_EQ(w.ParS(0)->toolTip().toStdString(), "CC# 12");
    EXPECT_EQ(w.ParK(0)->toolTip().toStdString(), "CC# 71");
    EXPECT_EQ(w.ParB(0)->toolTip().toStdString(), "CC# 80");
    EXPECT_EQ(w.ParS(8)->GetLabel(), "REVERB");
    EXPECT_EQ(w.ParK(8)->geometry(), QRect(538, 56, 50, 70));
    EXPECT_EQ(w.ParS(0)->geometry(), QRect(42, 136, 50, 186));
}

TEST_F(ControllersTest, EveryControlSendsItsOwnControllerAndNothingElse)
{
    CC_Controls& w = openOn(6);
    const Int sliders[9] = {12, 13, 22, 23, 24, 25, 26, 27, 28};
    const Int knobs[9] = {71, 73, 72, 79, 14, 17, 18, 3, 9};
    const Int buttons[9] = {80, 81, 82, 83, 85, 86, 87, 89, 90};
    for (int i = 0; i < 9; ++i) {
        const struct {
            ParameterANY* control;
            Int cc;
            int sent;
        } rows[] = {{w.ParS(i), sliders[i], 1}, {w.ParK(i), knobs[i], 1}, {w.ParB(i), buttons[i], 127}};
        for (const auto& r : rows) {
            const std::size_t before = sim.controllerMessages.size();
            ev::wheel(r.control, QPoint(25, 12), -1);
            ASSERT_EQ(sim.controllerMessages.size(), before + 1) << r.cc;
            EXPECT_EQ(last(), (std::array<int, 3>{6, int(r.cc), r.sent}));
            EXPECT_EQ(M::CC_DATA[6][std::size_t(r.cc)], r.sent);
        }
    }
    EXPECT_EQ(sim.controllerMessages.size(), 27u);
    EXPECT_TRUE(sim.noteEvents.empty());
}

TEST_F(ControllersTest, TheChannelMenuMovesEveryControlAndTheBoxNamesTheChannelTheySendOn)
{
    M::CC_DATA[9][13] = 90;
    CC_Controls& w = openOn(2);
    ev::click(w.ParB(4), QPoint(25, 12));
    EXPECT_EQ(last(), (std::array<int, 3>{2, 85, 127}));
    chooseInMenu("Channel 10");
    ev::press(w.MIDIbox(), QPoint(5, 5));
    EXPECT_EQ(w.MIDIbox()->text().toStdString(), "Channel 10");
    EXPECT_EQ(w.ParS(1)->shownValue(), 90);
    EXPECT_EQ(w.ParB(4)->shownValue(), 0);
    ev::wheel(w.ParK(7), QPoint(25, 25), -1);
    EXPECT_EQ(last(), (std::array<int, 3>{9, 3, 1}));
    // Dismissing the menu changes no channel.
    chooseInMenu(std::nullopt);
    ev::press(w.MIDIbox(), QPoint(5, 5));
    EXPECT_EQ(w.M_Channel, 9);
    // The editor's channel changes meanwhile: the box still names the channel the controls use.
    D::CUR_CHANNEL = 4;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.MIDIbox()->text().toStdString(), "Channel 10");
    EXPECT_EQ(w.ParS(0)->Channel, 9);
    // An opener points it at the current channel.
    TMAIN_Module::setOpener("controls", [](Int, Int) { CC_Controls::open(); });
    TMAIN_Module::open("controls");
    EXPECT_EQ(w.MIDIbox()->text().toStdString(), "Channel 5");
    EXPECT_EQ(w.ParK(0)->Channel, 4);
    TMAIN_Module::setOpener("controls", nullptr);
}

TEST_F(ControllersTest, EveryOpeningShowsTheWindowInTheMiddleOfTheScreen)
{
    CC_Controls& w = openOn(0);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto middle = Miscellaneous::centredPosition(area.width(), area.height(), w.width(), w.height());
    const QPoint centred(int(middle.left), int(middle.top));
    EXPECT_EQ(w.pos(), centred);
    // Moved away and opened again while open, by the menu command and by the buttons' opener.
    for (int opener = 0; opener < 2; ++opener) {
        w.move(centred + QPoint(37, 23));
        ASSERT_NE(w.pos(), centred);
        if (opener == 0)
            CC_Controls::open();
        else {
            TMAIN_Module::setOpener("controls", [](Int, Int) { CC_Controls::open(); });
            TMAIN_Module::open("controls");
            TMAIN_Module::setOpener("controls", nullptr);
        }
        EXPECT_EQ(&CC_Controls::instance(), &w);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.pos(), centred) << "opener " << opener;
    }
}

TEST_F(ControllersTest, ControllersArrivingOnTheChannelMoveTheControlsAndAreNotSentBack)
{
    CC_Controls& w = openOn(0);
    sim.send(std::string("\xB0\x16\x64", 3)); // controller 22 = 100: slider 2
    sim.send(std::string("\xB0\x47\x30", 3)); // 71: knob 0
    sim.send(std::string("\xB0\x50\x7F", 3)); // 80: button 0
    sim.send(std::string("\xB1\x17\x55", 3)); // another channel: only stored
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ParS(2)->shownValue() == 100; }, 30000));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ParK(0)->shownValue() == 48 && w.ParB(0)->shownValue() == 127; }, 30000));
    EXPECT_EQ(w.ParS(3)->shownValue(), 0);
    EXPECT_EQ(M::CC_DATA[1][23], 0x55);
    EXPECT_TRUE(sim.received().empty());
    // The status line empties a second after the last controller.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return w.Stat()->text().isEmpty(); }, 30000));

    // Closed and opened again on the same channel, the window shows what the channel holds.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(D::CC_Control_Win);
    CC_Controls& again = openOn(1);
    EXPECT_EQ(again.ParS(3)->shownValue(), 0x55);
}

// On the macOS path a controller is stored and painted by the window's 10 ms timer, with the others
// of its burst; on the other path the control takes and shows it at once. Neither sends it back.
TEST_F(ControllersTest, ArrivingControllersArePaintedByTheTimerOnMacAndAtOnceElsewhere)
{
    struct Keep {
        bool macx = MacModule::MACX;
        ~Keep() { MacModule::MACX = macx; }
    } keep;
    for (const bool mac : {true, false}) {
        SCOPED_TRACE(mac ? "macOS" : "other");
        CC_Controls& w = openOn(0);
        w.ParS(2)->SetValue(0);
        w.ParK(0)->SetValue(0);
        MacModule::MACX = mac;
        M::Update_CC(0, 22, 100); // slider 2
        M::Update_CC(0, 71, 48);  // knob 0
        EXPECT_EQ(w.ParS(2)->Value(), 100);
        EXPECT_EQ(w.ParK(0)->Value(), 48);
        EXPECT_EQ(w.ParS(2)->shownValue(), mac ? 0 : 100);
        EXPECT_EQ(w.ParK(0)->shownValue(), mac ? 0 : 48);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ParS(2)->shownValue() == 100 && w.ParK(0)->shownValue() == 48; }, 30000));
        EXPECT_TRUE(sim.received().empty());
    }
}

// A value outside the range is refused whole: held but not shown, the next wheel step would send
// a value far from the one on screen.
TEST_F(ControllersTest, ValuesOutsideAControlsRangeAreNotStoredSoTheWheelStepsFromTheShownValue)
{
    CC_Controls& w = openOn(0);
    ParameterANY* s = w.ParS(0);
    EXPECT_TRUE(s->SetValue(100));
    EXPECT_FALSE(s->SetValue(128));
    EXPECT_FALSE(s->SetValue(-1));
    EXPECT_EQ(s->Value(), 100);
    EXPECT_EQ(s->shownValue(), 100);
    ev::wheel(s, QPoint(25, 60), -1);
    EXPECT_EQ(last(), (std::array<int, 3>{0, 12, 101}));
    // The wheel stops at the end of the range.
    for (int i = 0; i < 40; ++i)
        ev::wheel(s, QPoint(25, 60), -1);
    EXPECT_EQ(s->Value(), 127);
    EXPECT_EQ(last(), (std::array<int, 3>{0, 12, 127}));
    EXPECT_EQ(sim.badDataBytes, 0);
    // A value change outside the range is still stored and sent (within 0..127); the message,
    // fed back as a received one, moves the control to what was sent.
    s->ValueChanged(-5);
    EXPECT_EQ(last(), (std::array<int, 3>{0, 12, 0}));
    EXPECT_EQ(s->Value(), 0);
    EXPECT_EQ(sim.badDataBytes, 0);
}

TEST_F(ControllersTest, ThePanelIsDrawnWhereTheLayoutPutsItsLabels)
{
    CC_Controls& w = openOn(0);
    const QImage& panel = w.panel();
    ASSERT_EQ(panel.size(), QSize(737, 450));
    auto is = [&](int x, int y, QRgb c) { return (panel.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF); };
    EXPECT_TRUE(is(100, 30, 0x2168A3));  // title bar
    EXPECT_TRUE(is(100, 420, 0x2168A3)); // bottom rule
    EXPECT_TRUE(is(26, 30, 0x151515));
    // The bracket ends rise from row 407 to 397 at x 129, 253, 315 and 501.
    for (int x : {129, 253, 315, 501}) {
        EXPECT_TRUE(is(x, 400, 0xA8A8A8)) << x;
        EXPECT_TRUE(is(x, 407, 0xA8A8A8)) << x;
        EXPECT_TRUE(is(x, 395, 0x151515)) << x;
    }
    // The line between and beyond the brackets is cut.
    EXPECT_TRUE(is(280, 407, 0x151515));
    EXPECT_TRUE(is(122, 407, 0x151515));
    EXPECT_TRUE(is(140, 407, 0xA8A8A8));
}

TEST_F(ControllersTest, TheHestaLooksFrameThePanelInGreyOrDrawNothing)
{
    CC_Controls& w = openOn(0);
    QImage hesta(w.size(), QImage::Format_ARGB32_Premultiplied);
    hesta.fill(Qt::red);
    {
        QPainter g(&hesta);
        w.Frame_CC_Hesta(g);
    }
    auto is = [&](int x, int y, QRgb c) { return (hesta.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF); };
    // The panel (576 x 382) stands at (27, 26): a grey title tab, no blue anywhere.
    struct Point {
        int x, y;
        QRgb colour;
    } points[] = {
        {100, 30, 0xA8A8A8},  // the title tab, 12 in from the panel's left edge, 14 high
        {36, 30, 0x151515},   // left of the tab
        {27, 100, 0xA8A8A8},  // the left edge, from panel row 26 on
        {27 + 575, 100, 0xA8A8A8}, // the right edge
        {140, 26 + 381, 0xA8A8A8}, // the bottom edge, the brackets' stroke
        {100, 420, 0x151515}, // no bottom rule
        {26, 30, 0x151515},   // outside the panel: the window's ground
        {700, 440, 0x151515},
    };
    for (const Point& p : points)
        EXPECT_TRUE(is(p.x, p.y, p.colour)) << p.x << "," << p.y << " " << std::hex << hesta.pixel(p.x, p.y);
    // The bracket ends and cuts as in the other look.
    for (int x : {129, 253, 315, 501})
        EXPECT_TRUE(is(x, 400, 0xA8A8A8)) << x;
    EXPECT_TRUE(is(280, 407, 0x151515));
    // The title in black on the tab: some pixels of its middle are dark.
    int dark = 0;
    for (int x = 27 + 250; x < 27 + 330; ++x)
        for (int y = 26; y < 26 + 14; ++y)
            dark += qGray(hesta.pixel(x, y)) < 60;
    EXPECT_GT(dark, 10);
    // Nothing of the blue title bar.
    for (int x = 40; x < 590; x += 7)
        EXPECT_FALSE(is(x, 30, 0x2168A3)) << x;

    // The Hesta Vista look leaves what it is given untouched.
    QImage vista(w.size(), QImage::Format_ARGB32_Premultiplied);
    vista.fill(Qt::red);
    const QImage before = vista;
    {
        QPainter g(&vista);
        w.Frame_CC_Hesta_SE(g);
    }
    EXPECT_EQ(vista, before);
}

TEST_F(ControllersTest, TheRowsAreMembersOfTheirClassesAndAFurtherMemberIsLaidOutAsMemberZero)
{
    // Without a controllers window a further member joins nothing and fails.
    if (CC_Controls* open = CC_Controls::existing()) {
        open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_FALSE(CC_Controls::exists());
    EXPECT_THROW(new class CC_Controls::ParS(), platform::RuntimeException);
    EXPECT_THROW(new class CC_Controls::ParK(), platform::RuntimeException);
    EXPECT_THROW(new class CC_Controls::ParB(), platform::RuntimeException);
    EXPECT_FALSE(CC_Controls::exists());

    CC_Controls& w = openOn(0);
    const char* layoutCaptions[9] = {"12", "13", "22", "23", "24", "25", "26", "27", "28"};
    const struct Row {
        const char* name;
        ParameterANY* (CC_Controls::*member)(int) const;
        Int kind;
        int top, height;
        ParameterANY* (*further)();
        Int firstCC;
        int sent;
    } rows[] = {
        {"ParS", &CC_Controls::ParS, ParameterANY::kSlider, 136, 186, []() -> ParameterANY* { return new class CC_Controls::ParS(); }, 12, 1},
        {"ParK", &CC_Controls::ParK, ParameterANY::kKnob, 56, 70, []() -> ParameterANY* { return new class CC_Controls::ParK(); }, 71, 1},
        {"ParB", &CC_Controls::ParB, ParameterANY::kButton, 364, 24, []() -> ParameterANY* { return new class CC_Controls::ParB(); }, 80, 127},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The layout's nine, each of its row's class, under the row's name, in its column.
        const auto named = [&] { return w.findChildren<ParameterANY*>(QString::fromLatin1(r.name), Qt::FindDirectChildrenOnly); };
        ASSERT_EQ(named().size(), 9);
        for (int i = 0; i < 9; ++i) {
            ParameterANY* c = (w.*r.member)(i);
            EXPECT_TRUE(named().contains(c));
            EXPECT_EQ(c->ControlIndex, i);
            EXPECT_EQ(c->CntType, r.kind);
            EXPECT_EQ(c->geometry(), QRect(42 + 62 * i, r.top, 50, r.height));
            EXPECT_EQ(c->Caption, r.kind == ParameterANY::kButton ? std::to_string(i + 1) : std::string(layoutCaptions[i]));
        }
        EXPECT_EQ(dynamic_cast<class CC_Controls::ParS*>((w.*r.member)(0)) != nullptr, r.kind == ParameterANY::kSlider);
        EXPECT_EQ(dynamic_cast<class CC_Controls::ParK*>((w.*r.member)(8)) != nullptr, r.kind == ParameterANY::kKnob);
        EXPECT_EQ(dynamic_cast<class CC_Controls::ParB*>((w.*r.member)(4)) != nullptr, r.kind == ParameterANY::kButton);

        // A further member: member 0's place, size, layout caption and handlers, index 0, added
        // under the row's name; the row's accessor still gives the layout's member 0.
        ParameterANY* first = (w.*r.member)(0);
        ParameterANY* extra = r.further();
        EXPECT_EQ(extra->parentWidget(), &w);
        EXPECT_TRUE(extra->isVisible());
        EXPECT_EQ(named().size(), 10);
        EXPECT_EQ(extra->ControlIndex, 0);
        EXPECT_EQ(extra->CntType, r.kind);
        EXPECT_EQ(extra->geometry(), first->geometry());
        EXPECT_EQ(extra->Caption, "12");
        EXPECT_EQ(extra->Min, 0);
        EXPECT_EQ(extra->Max, 127);
        EXPECT_EQ((w.*r.member)(0), first);
        clearMidi();
        ev::wheel(extra, QPoint(25, 12), -1);
        ASSERT_EQ(sim.controllerMessages.size(), 1u);
        EXPECT_EQ(last(), (std::array<int, 3>{0, int(r.firstCC), r.sent}));
        delete extra;
    }
}

// A button's two Hesta painters: the released face with the grey caption, the pressed one with
// the blue caption; the slider painters of the two other looks leave the picture as it was.
TEST_F(ControllersTest, TheButtonsHestaPaintersDrawTheirCaptionsColourAndTheOtherLooksDrawNothing)
{
    CC_Controls& w = openOn(0);
    ParameterANY& button = *w.ParB(2);
    auto paint = [&](void (ParameterANY::*painter)(QPainter&), ParameterANY& c) {
        QImage img(c.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0x12, 0x34, 0x56));
        QPainter g(&img);
        (c.*painter)(g);
        g.end();
        return img;
    };
    auto bluePixels = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() > 200 && c.red() < 80 && c.green() > 60 && c.green() < 180;
            }
        return n;
    };
    const QImage up = paint(&ParameterANY::Draw_Hesta_Up, button);
    const QImage down = paint(&ParameterANY::Draw_Hesta_Dn, button);
    EXPECT_EQ(bluePixels(up), 0);
    EXPECT_GT(bluePixels(down), 0) << "the pressed caption is blue";
    EXPECT_NE(up.copy(0, 0, 26, 24), down.copy(0, 0, 26, 24)) << "the faces differ";

    for (ParameterANY* c : {w.ParS(0), w.ParK(0), w.ParB(0)}) {
        QImage untouched(c->size(), QImage::Format_ARGB32_Premultiplied);
        untouched.fill(QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(paint(&ParameterANY::PaintSlidV_Lumo, *c), untouched);
        EXPECT_EQ(paint(&ParameterANY::PaintSlidV_Bvs, *c), untouched);
    }
}
