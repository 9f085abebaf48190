// The host canvas every page builds on: its back buffer, skin and glass, single-control and
// whole repaints, the page's own overlay, and what it shows after an edit; plus the spoken
// focus text and the host-background effects a control takes.
#include "ControlTestBench.h"

#include "midi/Speech_Module.h"

#include <QPainter>

using namespace testsupport;
using controls::Source;

namespace {

class ControlHostTest : public ControlTestBench {};

// A page that adds only its own drawing: a marker line over its controls.
class MarkedPage : public ControlHost {
public:
    int overlays = 0;

protected:
    void paintOverlay(QPainter& p) override
    {
        ++overlays;
        p.fillRect(QRect(0, 0, 900, 2), QColor(255, 0, 0));
    }
};

QImage skin(QColor colour)
{
    QImage s(900, 420, QImage::Format_ARGB32);
    s.fill(colour);
    return s;
}

// The first pixel of the picture with that alpha, or (-1, -1).
QPoint pixelWithAlpha(const QImage& picture, int alpha)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == alpha)
                return {x, y};
    return {-1, -1};
}

} // namespace

TEST_F(ControlHostTest, BackBufferHoldsTheSkinAndEachControlAtItsPlace)
{
    host.setSkin(skin(QColor(10, 80, 10)));
    QvrVirPRGCont& led = add(ledRow(709, 300, 100));
    page->set(Source::PRG_LAY, 3, 2, 43, 1);
    host.repaintAll();
    const QImage& buffer = host.backBuffer();
    EXPECT_EQ(buffer.pixelColor(5, 5), QColor(10, 80, 10));
    EXPECT_EQ(buffer.pixelColor(300 + 5, 100 + 28), led.ImageQ.pixelColor(5, 28));
    EXPECT_GT(qGray(buffer.pixel(300 + led.KnLeft + 9, 100 + led.KnTop + 6)), 220); // lit
}

TEST_F(ControlHostTest, AnEditRepaintsOnlyThatControl)
{
    QvrVirPRGCont& a = add(ledRow(709, 0, 0));
    auto rowB = ledRow(709, 100, 0);
    rowB.index = 50;
    QvrVirPRGCont& b = add(rowB);
    host.repaintAll();
    // Scribble over b's place in the buffer: a repaint of a alone must leave it.
    {
        QPainter p(const_cast<QImage*>(&host.backBuffer()));
        p.fillRect(QRect(110, 5, 4, 4), QColor(255, 0, 255));
    }
    drive.click(a, static_cast<int>(a.KnLeft) + 5, static_cast<int>(a.KnTop) + 5);
    EXPECT_EQ(a.mValue, 1);
    EXPECT_EQ(host.backBuffer().pixelColor(111, 6), QColor(255, 0, 255));
    EXPECT_GT(qGray(host.backBuffer().pixel(static_cast<int>(a.KnLeft) + 9, static_cast<int>(a.KnTop) + 6)), 220);
    host.repaintControl(&b);
    EXPECT_NE(host.backBuffer().pixelColor(111, 6), QColor(255, 0, 255));
}

TEST_F(ControlHostTest, PagesAddTheirOwnDrawingOverTheControls)
{
    MarkedPage marked;
    marked.resize(900, 420);
    auto knob = make(knobRow(709, 0, 0));
    marked.setControls({knob.get()});
    EXPECT_EQ(marked.backBuffer().pixelColor(40, 1), QColor(255, 0, 0));
    const int before = marked.overlays;
    marked.repaintControl(knob.get());
    EXPECT_GT(marked.overlays, before);
    EXPECT_EQ(marked.backBuffer().pixelColor(40, 1), QColor(255, 0, 0));
}

TEST_F(ControlHostTest, ABatchDrawsEachPageOnceWhenItIsNextShown)
{
    MarkedPage marked;
    marked.resize(900, 420);
    marked.setContext(3, 2);
    auto led = make(ledRow(709, 10, 10));
    marked.setControls({led.get()});
    page->set(Source::PRG_LAY, 3, 2, 43, 0);
    marked.repaintAll();
    const int x = 10 + static_cast<int>(led->KnLeft) + 9, y = 10 + static_cast<int>(led->KnTop) + 6;
    const int dark = qGray(marked.backBuffer().pixel(x, y));
    const int before = marked.overlays;
    {
        ControlHost::RepaintBatch batch;
        page->set(Source::PRG_LAY, 3, 2, 43, 1);
        marked.repaintAll();
        marked.repaintControl(led.get());
        marked.repaintAll();
        EXPECT_EQ(marked.overlays, before); // nothing drawn while the batch is open
    }
    // The next look at the page draws it once, with the value set inside the batch.
    EXPECT_GT(qGray(marked.backBuffer().pixel(x, y)), std::max(dark, 220));
    marked.backBuffer();
    EXPECT_EQ(marked.overlays, before + 1);
    // A page gone before the batch closes is forgotten by it.
    auto gone = std::make_unique<MarkedPage>();
    {
        ControlHost::RepaintBatch batch;
        gone->repaintAll();
        gone.reset();
    }
    SUCCEED();
}

TEST_F(ControlHostTest, GlassLaysThePanelBehindEachControlIntoItsPicture)
{
    QImage panel = skin(QColor(60, 60, 90));
    panel.setPixelColor(176, 29 + 50, QColor(200, 10, 10));
    host.setSkin(panel);
    auto row = panelRow(709, 176, 29);
    row.width = 40;
    row.height = 164;
    QvrVirPRGCont& c = add(row);
    host.applyGlass();
    EXPECT_EQ(c.ImageQ.pixelColor(0, 50), QColor(200, 10, 10));
    EXPECT_EQ(c.ImageQ.pixelColor(35, 100), QColor(60, 60, 90));
    // Past the background's edge the picture keeps what it had.
    QvrVirPRGCont edge;
    edge.InitBounds(890, 400, 40, 40, true, 1);
    edge.SetParamGlass(panel);
    EXPECT_EQ(edge.ImageQ.pixelColor(5, 5), QColor(60, 60, 90));
}

// A page glazed and skinned in one step (setGlazedSkin) looks as one skinned and then glazed
// (setSkin, applyGlass): on an opaque skin (kept without alpha) and on one with a punched hole,
// and again after its look changes. A page that glazes from its bare skin and then shows a
// decorated one (glaze, setSkin) looks as one that set the bare skin, glazed and set the other.
TEST_F(ControlHostTest, ASkinGlazedInOneStepLooksAsOneSetThenGlazed)
{
    const auto varied = [](QColor ground, bool punched) {
        QImage s = skin(ground);
        QPainter p(&s);
        p.fillRect(QRect(180, 40, 30, 90), QColor(200, 30, 30));
        p.setPen(QColor(240, 240, 240));
        p.drawText(QRect(170, 30, 160, 60), QStringLiteral("caption"));
        p.fillRect(QRect(395, 115, 20, 20), QColor(10, 200, 200, 120));
        if (punched) {
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.fillRect(QRect(400, 120, 60, 12), Qt::transparent);
        }
        return s;
    };
    ControlHost old;
    old.resize(host.size());
    old.setContext(3, 2);
    std::vector<std::unique_ptr<QvrVirPRGCont>> oldOwned;
    for (const ControlRow& row : {panelRow(709, 176, 29), panelRow(709, 390, 110), valueBoxRow(709, 600, 200)}) {
        add(row);
        oldOwned.push_back(make(row));
        old.addControl(oldOwned.back().get());
    }
    const auto same = [&](const std::string& what) {
        SCOPED_TRACE(what);
        host.repaintAll();
        old.repaintAll();
        EXPECT_TRUE(host.backBuffer() == old.backBuffer());
        for (std::size_t i = 0; i < owned.size(); ++i)
            EXPECT_TRUE(owned[i]->ImageQ == oldOwned[i]->ImageQ) << "control " << i;
    };
    for (const bool punched : {false, true}) {
        const std::string kind = punched ? "punched " : "opaque ";
        // The first look, then another one at run time; the glass follows the look.
        std::vector<QImage> pictures;
        for (const QColor ground : {QColor(60, 60, 90), QColor(20, 90, 40)}) {
            const QImage s = varied(ground, punched);
            host.setGlazedSkin(s);
            old.setSkin(s);
            old.applyGlass();
            same(kind + ground.name().toStdString());
            pictures.push_back(owned[0]->ImageQ);
        }
        EXPECT_FALSE(pictures[0] == pictures[1]);
        const QImage bare = varied(QColor(60, 60, 90), punched);
        QImage shown = bare;
        {
            QPainter p(&shown);
            p.fillRect(QRect(170, 30, 50, 20), QColor(0, 0, 255));
        }
        host.glaze(bare);
        host.setSkin(shown);
        old.setSkin(bare);
        old.applyGlass();
        old.setSkin(shown);
        same(kind + "decorated");
    }
}

TEST_F(ControlHostTest, PaintEventShowsTheBackBuffer)
{
    QvrVirPRGCont& led = add(ledRow(709, 10, 10));
    page->set(Source::PRG_LAY, 3, 2, 43, 1);
    host.repaintAll();
    const QImage shown = host.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10 + led.KnLeft + 9, 10 + led.KnTop + 6),
              host.backBuffer().pixelColor(10 + led.KnLeft + 9, 10 + led.KnTop + 6));
}

TEST_F(ControlHostTest, FocusSpeaksCaptionAndValue)
{
    std::vector<std::string> spoken;
    Speech_Module::SpeechON = true;
    QvrVirPRGCont& knob = add(knobRow(709, 0, 0));
    page->set(Source::PRG_LAY, 3, 2, 40, 9);
    host.repaintAll();
    knob.InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, "Cutoff L40:9");
    QvrVirPRGCont& led = add(ledRow(709, 200, 0));
    led.HelpTag = "Mono";
    led.mValue = 1;
    led.InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, "Mono ON");
    led.mValue = 3;
    led.InFocus();
    EXPECT_EQ(Speech_Module::SpeakText, "");
    Speech_Module::SpeechON = false;
}

TEST_F(ControlHostTest, InfoPageControlsOnlyRecordTheirValue)
{
    auto row = valueBoxRow(799);
    auto info = make(row);
    info->SetValue(0, 0, 5);
    EXPECT_EQ(info->nValue, 5);
    EXPECT_EQ(info->ValueLabel, "");
    info->SetValue(0, 0, -60); // below Min: not recorded
    EXPECT_EQ(info->nValue, 5);
}

TEST_F(ControlHostTest, DotScaleMarksFollowTheTrackLength)
{
    auto s = make(vSliderRow(709));
    s->SliderZone = 107;
    s->ImageQ.fill(Qt::black);
    s->Indic_SliderDrvV();
    const int x = static_cast<int>(s->KnLeft) + 40;
    const int T = static_cast<int>(s->KnTop) + 7;
    for (int dy : {0, 9, 17, 25, 34, 43, 51, 59, 68})
        EXPECT_GT(qGray(s->ImageQ.pixel(x + 1, T + dy + 1)), 90) << dy;
    EXPECT_EQ(qGray(s->ImageQ.pixel(x + 1, T + 5)), 0);
}

TEST_F(ControlHostTest, ShadowWithoutStepsKeepsItsStartGrey)
{
    QvrVirPRGCont c;
    const QImage shadow = c.f_AddShadow(10, 18, 150, 0, 18);
    for (int y : {0, 9, 17})
        EXPECT_EQ(qAlpha(shadow.pixel(3, y)), 105);
}

// Another layer shown changes one, a few or every control of a page: the next paint shows each
// changed control's new picture, leaves the others, and shows the skin around them and through
// the clear parts of a picture that is not opaque (nothing of its old state piles up).
TEST_F(ControlHostTest, AWholeRepaintShowsEveryChangedControlOverTheSkin)
{
    for (int changed : {1, 3, 40}) {
        SCOPED_TRACE(changed);
        KeptPage kept;
        kept.resize(900, 420);
        kept.setContext(3, 2);
        kept.setSkin(placedSkin());
        std::vector<std::unique_ptr<QvrVirPRGCont>> leds;
        for (int i = 0; i < 40; ++i) {
            auto row = ledRow(709, 10 + 110 * (i % 8), 10 + 80 * (i / 8));
            row.index = 100 + i;
            row.backStyle = i % 2; // filled (opaque) and clear in turn
            leds.push_back(make(row));
            page->set(Source::PRG_LAY, 3, 2, 100 + i, 0);
        }
        std::vector<QvrVirPRGCont*> list;
        for (auto& c : leds)
            list.push_back(c.get());
        kept.setControls(list);
        kept.show();
        kept.backBuffer();
        // Scribble over every control's place: what a changed control's place shows after the
        // repaint was laid anew, skin first.
        {
            QPainter p(const_cast<QImage*>(&kept.backBuffer()));
            for (auto& c : leds)
                p.fillRect(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)), QColor(255, 0, 255));
        }
        for (int i = 0; i < changed; ++i)
            page->set(Source::PRG_LAY, 3, 2, 100 + i, 1);
        kept.repaintAll();
        const QImage buffer = kept.backBuffer();
        const QImage shown = kept.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < 40; ++i) {
            const QvrVirPRGCont& c = *leds[std::size_t(i)];
            const int left = int(c.Left), top = int(c.Top);
            const QPoint lamp(left + int(c.KnLeft) + 9, top + int(c.KnTop) + 6);
            EXPECT_EQ(shown.pixel(lamp), buffer.pixel(lamp)) << i;
            if (i >= changed) {
                // Unchanged: not laid again.
                EXPECT_EQ(buffer.pixelColor(lamp), QColor(255, 0, 255)) << i;
                continue;
            }
            EXPECT_GT(qGray(buffer.pixel(lamp)), 220) << i;
            const QPoint solid = pixelWithAlpha(c.ImageQ, 255);
            ASSERT_GE(solid.x(), 0) << i;
            EXPECT_EQ(buffer.pixelColor(left + solid.x(), top + solid.y()), c.ImageQ.pixelColor(solid)) << i;
            if (i % 2 == 0) {
                const QPoint clear = pixelWithAlpha(c.ImageQ, 0);
                ASSERT_GE(clear.x(), 0) << i;
                EXPECT_EQ(buffer.pixelColor(left + clear.x(), top + clear.y()),
                          skinAt(left + clear.x(), top + clear.y()))
                    << i;
            }
            // Between the controls, the skin.
            EXPECT_EQ(buffer.pixelColor(left - 5, top + 20), skinAt(left - 5, top + 20)) << i;
            EXPECT_EQ(buffer.pixelColor(left + 20, top + 50), skinAt(left + 20, top + 50)) << i;
        }
    }
}

// Where a clear control lies over an opaque one, a repaint of the clear one alone shows the
// opaque picture through it, and the skin where it lies over nothing.
TEST_F(ControlHostTest, AControlOverAnotherShowsItThroughItsClearParts)
{
    KeptPage kept;
    kept.resize(900, 420);
    kept.setContext(3, 2);
    kept.setSkin(placedSkin());
    auto under = ledRow(709, 100, 100);
    under.index = 60;
    under.backStyle = 1;
    auto over = ledRow(709, 130, 110);
    over.index = 61;
    over.backStyle = 0;
    auto a = make(under), b = make(over);
    page->set(Source::PRG_LAY, 3, 2, 60, 0);
    page->set(Source::PRG_LAY, 3, 2, 61, 0);
    kept.setControls({a.get(), b.get()});
    {
        QPainter p(const_cast<QImage*>(&kept.backBuffer()));
        p.fillRect(QRect(130, 110, int(b->width), int(b->Height)), QColor(255, 0, 255));
    }
    page->set(Source::PRG_LAY, 3, 2, 61, 1);
    kept.repaintAll();
    const QImage& buffer = kept.backBuffer();
    EXPECT_GT(qGray(buffer.pixel(130 + int(b->KnLeft) + 9, 110 + int(b->KnTop) + 6)), 220);
    int throughA = 0, throughSkin = 0;
    for (int y = 0; y < b->ImageQ.height(); ++y)
        for (int x = 0; x < b->ImageQ.width(); ++x) {
            if (qAlpha(b->ImageQ.pixel(x, y)) != 0)
                continue;
            const int px = 130 + x, py = 110 + y;
            const bool overA = QRect(100, 100, a->ImageQ.width(), a->ImageQ.height()).contains(px, py);
            const QColor want = overA ? a->ImageQ.pixelColor(px - 100, py - 100) : skinAt(px, py);
            ASSERT_EQ(buffer.pixelColor(px, py), want) << px << "," << py;
            ++(overA ? throughA : throughSkin);
        }
    EXPECT_GT(throughA, 0);
    EXPECT_GT(throughSkin, 0);
}

// Controls of a page may share an edge row (the LAYER page's rows are 24 high at a 23-pixel pitch):
// a repaint of one control keeps the page's order there, so the later control of the list stays
// on top, as a whole repaint draws them.
TEST_F(ControlHostTest, ARepaintOfOneControlKeepsTheListOrderWhereControlsOverlap)
{
    host.setSkin(placedSkin());
    auto upper = panelRow(709, 100, 100);
    upper.index = 60;
    auto lower = panelRow(709, 100, 133); // its first row is the upper one's last
    lower.index = 61;
    lower.caption = "Velocity";
    QvrVirPRGCont& a = add(upper);
    QvrVirPRGCont& b = add(lower);
    page->set(Source::PRG_LAY, 3, 2, 60, 1);
    page->set(Source::PRG_LAY, 3, 2, 61, 2);
    host.repaintAll();
    for (int x = 0; x < int(b.width); ++x)
        ASSERT_EQ(host.backBuffer().pixelColor(100 + x, 133), b.ImageQ.pixelColor(x, 0)) << x;
    page->set(Source::PRG_LAY, 3, 2, 60, 5);
    host.repaintControl(&a);
    EXPECT_EQ(a.mValue, 5);
    int differ = 0;
    for (int x = 0; x < int(b.width); ++x) {
        EXPECT_EQ(host.backBuffer().pixelColor(100 + x, 133), b.ImageQ.pixelColor(x, 0)) << x;
        differ += a.ImageQ.pixelColor(x, 33) != b.ImageQ.pixelColor(x, 0);
    }
    EXPECT_GT(differ, 0); // the two pictures differ on that row: the test tells them apart
}

// A page whose values come back through its own repaint of a control draws nothing after a drag,
// a release or a wheel turn; after a press it copies only an LED or a button that took it, with
// the picture the press left, not drawn again from the value.
TEST_F(ControlHostTest, APageWhoseValuesComeBackCopiesOnlyAPressedLedOrButtonAsItStands)
{
    host.setInputDrawing(ControlHost::InputDrawing::PressedLedOrButton);
    host.setFramesFocus(false); // the focus frame apart
    QvrVirPRGCont& slider = add(vSliderRow(709, 200, 10));
    QvrVirPRGCont& led = add(ledRow(709, 400, 20));
    page->set(Source::PRG_LAY, 3, 2, 41, 20);
    page->set(Source::PRG_LAY, 3, 2, 43, 0);
    host.repaintAll();
    const int drawn = host.drawings();
    drive.press(slider, 30, 14 + 7);
    drive.drag(slider, 30, 14 + 7 + 47);
    EXPECT_NE(slider.mValue, 20) << "the drag changed the value";
    drive.release(slider, 30, 14 + 7 + 47);
    drive.wheel(slider, 30, 40, -1);
    EXPECT_EQ(host.drawings(), drawn) << "drag, release and wheel";

    // A mark in the LED's picture where its lamp is drawn: a picture drawn again loses it.
    const QPoint lamp(int(led.KnLeft + 9), int(led.KnTop + 6));
    led.ImageQ.setPixelColor(lamp, QColor(1, 2, 3));
    drive.press(led, 35, 20);
    EXPECT_EQ(host.drawings(), drawn + 1) << "the LED's press";
    EXPECT_EQ(host.backBuffer().pixelColor(QPoint(400, 20) + lamp), QColor(1, 2, 3));
    drive.release(led, 35, 20);
    EXPECT_EQ(host.drawings(), drawn + 1) << "the LED's release";
    EXPECT_EQ(led.mValue, 1);
}

// A button released away from itself changes no value, so nothing else draws it again: the host
// copies the released face, and the page does not show the button held down.
TEST_F(ControlHostTest, AButtonReleasedAwayFromItselfShowsItsReleasedFace)
{
    host.setInputDrawing(ControlHost::InputDrawing::PressedLedOrButton);
    host.setFramesFocus(false); // the focus frame apart
    QvrVirPRGCont& button = add(buttonRow(709, 275, 700, 300));
    page->set(Source::PRG_LAY, 3, 2, 275, 0);
    host.repaintAll();
    const QImage released = host.backBuffer().copy(700, 300, int(button.width), int(button.Height));
    drive.press(button, 10, 5);
    ASSERT_NE(host.backBuffer().copy(700, 300, int(button.width), int(button.Height)), released)
        << "the pressed face shows";
    drive.release(button, 60, 5);
    EXPECT_EQ(button.mValue, 0);
    EXPECT_EQ(host.backBuffer().copy(700, 300, int(button.width), int(button.Height)), released);
}

// An arrow key steps the control under the pointer; on a page whose values come back through its
// own repaint of a control the host draws nothing after it, as after a wheel turn, while a page
// that draws after every event draws the control once.
TEST_F(ControlHostTest, AnArrowKeyIsDrawnByThePageOnlyWhereItDrawsAfterEveryEvent)
{
    host.setFramesFocus(false); // the focus frame apart
    QvrVirPRGCont& slider = add(vSliderRow(709, 200, 10));
    page->set(Source::PRG_LAY, 3, 2, 41, 20);
    host.repaintAll();
    for (auto drawing : {ControlHost::InputDrawing::PressedLedOrButton, ControlHost::InputDrawing::Nothing,
                         ControlHost::InputDrawing::EveryEvent}) {
        host.setInputDrawing(drawing);
        drive.hover(slider, 30, 40);
        const int drawn = host.drawings();
        const int64_t before = slider.mValue;
        drive.key(Qt::Key_Up);
        EXPECT_NE(slider.mValue, before) << "the key stepped the value";
        EXPECT_EQ(host.drawings(), drawn + (drawing == ControlHost::InputDrawing::EveryEvent ? 1 : 0))
            << int(drawing);
    }
}
