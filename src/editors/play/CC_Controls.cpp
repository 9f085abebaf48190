/*
 * Runs a window of three rows of nine MIDI controls over a panel image that is painted once. A
 * user's move reaches sent() through the control's ValueChanged, which updates the stored
 * controller table and sends the message; an arriving controller enters through the incoming_
 * callbacks and changes only what is shown. pointAt() gives the controls one shared channel and
 * reloads them from CC_DATA, so that table carries values from one channel to the next. The
 * constructor must lay out the controls before it paints, because the panel's measures are read
 * from their geometry.
 */
#include "editors/play/CC_Controls.h"
#include "editors/shell/WindowKeyEvent.h"

#include "controls/ParameterANY.h"
#include "controls/PlayPictures.h"
#include "editors/play/PlayMenus.h"
#include "midi/MIDI_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/Exceptions.h"
#include "platform/Miscellaneous.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace D = Declaration_Module;
namespace M = Mtn_MIDI_Module;

namespace {

constexpr QRgb kBack = 0xFF151515;
constexpr QRgb kRule = 0xFFA8A8A8;
constexpr QRgb kTitle = 0xFF2168A3;
constexpr QRgb kLabel = 0xFFDBDBDB;

constexpr const char* kSliderCaptions[9] = {"FILTER 1", "FILTER 2", "ATTACK", "RELEASE", "MOTION",
                                            "FX 1",     "FX 2",     "DELAY",  "REVERB"};
constexpr const char* kFootages[9] = {"16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'"};
constexpr const char* kButtonCaptions[9] = {"BRAKE",     "ON/OFF",    "CHOR/VIB",  "DEPTH",    "ON/OFF'",
                                            "LOUD/SOFT", "DECAY F/S", "PITCH H/L", "KEY CLICK"};

// Kind is the row number: 0 sliders, 1 knobs, and anything else falls to the buttons.
const std::array<M::Int, 21>& table(int kind) { return kind == 0 ? M::CNT_Slider : kind == 1 ? M::CNT_Knob : M::CNT_Button; }

QFont arial(int pixels, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

const char* CC_Controls::sliderCaption(int i) { return i >= 0 && i < 9 ? kSliderCaptions[i] : ""; }

void CC_Controls::open()
{
    CC_Controls& w = instance();
    // Every opener points the window at the editor's current channel: the mixer's openers make
    // a channel current first and expect the controls to work on it.
    w.pointAt(std::clamp<Int>(D::CUR_CHANNEL, 0, 15));
    // Every opening shows it in the middle of the screen, also when it was open elsewhere.
    Miscellaneous::CenterWithSize(&w);
    w.raise();
    w.activateWindow();
    w.setFocus(Qt::OtherFocusReason);
}

CC_Controls::CC_Controls() : QWidget(nullptr, Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Controllers"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = &D::CC_Control_Win});

    // A zero in the first slider entry is taken to mean that the tables are not filled yet. This
    // has to come before slider(0), since layOutMember() copies the controller numbers out of
    // them.
    if (M::CNT_Slider[0] == 0)
        M::set_cc_controllers_Vor();
    // The controls in the layout's order: slider 0, the channel box and the controllers timer,
    // the other sliders, the knobs, the buttons, the status line, the status timer. Every member
    // gets its column's caption, the slider's controller number; only a button draws its caption,
    // and the opening gives the buttons "1" to "9".
    auto slider = [this](int i) {
        // The word "class" is needed: the accessor ParS(int) hides the class of the same name
        // inside CC_Controls.
        auto* c = new class ParS(i);
        layOutMember(*c, 0, i);
        sliders_[std::size_t(i)] = c;
    };
    slider(0);
    midiBox_ = new QLabel(QStringLiteral("Ch"), this);
    midiBox_->setGeometry(640, 38, 77, 20);
    midiBox_->setFont(arial(12, false, false));
    midiBox_->setToolTip(QStringLiteral("MIDI Channel"));
    midiBox_->setCursor(Qt::PointingHandCursor);
    QPalette pal = midiBox_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    midiBox_->setPalette(pal);
    // A QLabel has no click signal, so the press is caught in eventFilter().
    midiBox_->installEventFilter(this);

    timCC_.setSingleShot(true);
    timCC_.setInterval(10);
    connect(&timCC_, &QTimer::timeout, this, [this] { TimCC_Action(); });

    for (int i = 1; i < kColumns; ++i)
        slider(i);
    for (int i = 0; i < kColumns; ++i) {
        auto* c = new class ParK(i);
        layOutMember(*c, 1, i);
        knobs_[std::size_t(i)] = c;
    }
    for (int i = 0; i < kColumns; ++i) {
        auto* c = new class ParB(i);
        layOutMember(*c, 2, i);
        c->Caption = std::to_string(i + 1);
        buttons_[std::size_t(i)] = c;
    }

    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setGeometry(42, 431, 546, 16);
    QFont sf = stat_->font();
    sf.setPixelSize(11);
    stat_->setFont(sf);
    pal.setColor(QPalette::WindowText, QColor(0xDF, 0xDF, 0xDF));
    stat_->setPalette(pal);

    timerStat_.setSingleShot(true);
    timerStat_.setInterval(1000);
    connect(&timerStat_, &QTimer::timeout, this, [this] { stat_->clear(); });

    // The image takes the fixed window size set above. The inner scope ends the painter before
    // anything else uses BUFF.
    BUFF = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter g(&BUFF);
        Frame_CC_Vorlan(g);
    }

    // Slider 0 can answer for the whole window because pointAt() gives the same channel to all the
    // controls.
    incoming_.ccControlsChannel = [this] { return sliders_[0]->Channel; };
    incoming_.ccControlsMove = [this](int kind, Int index, Int value) {
        // The accessors below clamp their index, so without this test a controller for index 9
        // would move member 8.
        if (index < 0 || index > 8)
            return;
        ParameterANY* c = kind == 0 ? ParS(int(index)) : kind == 1 ? ParK(int(index)) : ParB(int(index));
        // On the macOS path the value is held and a burst of controllers is painted by the
        // timer's next run; elsewhere the control takes and shows it at once. Neither sends it.
        if (MacModule::MACX) {
            c->holdValue(value);
            // Starting a running timer restarts it, so the repaint comes 10 ms after the last
            // value of a burst, not after the first.
            timCC_.start();
        } else {
            c->SetValue(value);
        }
    };
    incoming_.ccControlsStat = [this](Int channel, Int controller, Int value) { setStat(channel, controller, value); };
    // Registering comes last, when the controls and labels that the callbacks use exist.
    // incomingReg_ is declared after incoming_ and is therefore destroyed before it, and before
    // QWidget deletes the child controls.
    incomingReg_ = std::make_unique<ViewRegistration<IncomingViews::Views>>(&incoming_);
}

CC_Controls::~CC_Controls() = default;

void CC_Controls::layOutMember(ParameterANY& c, int row, int i)
{
    static constexpr const char* kLayoutCaptions[kColumns] = {"12", "13", "22", "23", "24", "25", "26", "27", "28"};
    static constexpr int kTops[3] = {136, 56, 364};
    // sent() uses this index to look up the row's table, so it must be set before the control can
    // report a change.
    c.ControlIndex = i;
    c.setParent(this);
    c.setObjectName(QString::fromLatin1(kRowNames[row]));
    c.move(42 + 62 * i, kTops[row]);
    c.Caption = kLayoutCaptions[i];
    c.CCNumber = table(row)[std::size_t(i)];
    c.setToolTip(QStringLiteral("CC# %1").arg(c.CCNumber));
    // The handler carries the row because sent() sees only a ParameterANY and needs the row to
    // choose the table and the on/off rule of the buttons. The captured control owns the handler,
    // so the reference lasts as long as the handler does.
    c.ValueChanged = [this, &c, row](Int v) { sent(c, row, v); };
    if (row == 0) {
        c.SetMinMax(0, 127, false);
        c.GetCaption = [] { return std::string(); };
        c.GetLabel = [i] { return std::string(sliderCaption(i)); };
    }
    c.show();
}

void CC_Controls::addFurtherMember(ParameterANY& c, int row)
{
    // Runs inside the member's own constructor. existing() is used so that a missing window is
    // reported, not created, and the throw comes before setParent(), while no window holds the
    // half-built member.
    CC_Controls* w = existing();
    if (!w)
        throw platform::RuntimeException(std::string("a further ") + kRowNames[row] + " member needs the controllers window");
    w->layOutMember(c, row, 0);
}

CC_Controls::ParS::ParS(Int index) : ParameterANY(kSlider, index) {}
CC_Controls::ParS::ParS() : ParameterANY(kSlider, 0) { addFurtherMember(*this, 0); }
CC_Controls::ParK::ParK(Int index) : ParameterANY(kKnob, index) {}
CC_Controls::ParK::ParK() : ParameterANY(kKnob, 0) { addFurtherMember(*this, 1); }
CC_Controls::ParB::ParB(Int index) : ParameterANY(kButton, index) {}
CC_Controls::ParB::ParB() : ParameterANY(kButton, 0) { addFurtherMember(*this, 2); }

// The channel is clamped before it is stored because SetSliders() uses M_Channel as an index into
// CC_DATA. The box counts from 1, so channel 9 reads "Channel 10". Loading goes through
// SetValue(), which shows the values without sending them.
void CC_Controls::pointAt(Int channel)
{
    M_Channel = std::clamp<Int>(channel, 0, 15);
    midiBox_->setText(QStringLiteral("Channel %1").arg(M_Channel + 1));
    for (int i = 0; i < kColumns; ++i)
        for (ParameterANY* c : {sliders_[std::size_t(i)], buttons_[std::size_t(i)], knobs_[std::size_t(i)]})
            c->Channel = M_Channel;
    SetSliders();
}

void CC_Controls::SetSliders()
{
    const auto& data = M::CC_DATA[std::size_t(M_Channel)];
    auto stored = [&](int kind, int i) {
        const Int cc = table(kind)[std::size_t(i)];
        // sent() stores a value as the control reported it, so it is limited here before display:
        // a stored 200 shows as 127. A table entry that is no controller number loads as 0.
        return cc >= 0 && cc <= 127 ? std::clamp<Int>(data[std::size_t(cc)], 0, 127) : 0;
    };
    for (int i = 0; i < kColumns; ++i) {
        sliders_[std::size_t(i)]->SetValue(stored(0, i));
        knobs_[std::size_t(i)]->SetValue(stored(1, i));
        buttons_[std::size_t(i)]->SetValue(stored(2, i));
    }
}

// Handles a move made by the user. The control must accept the value first; then it is stored for
// the control's channel, and last the message goes out.
void CC_Controls::sent(ParameterANY& control, int kind, Int value)
{
    if (!control.SetValue(value))
        return; // a value outside the control's range is neither stored nor sent
    const Int channel = std::clamp<Int>(control.Channel, 0, 15);
    const Int cc = table(kind)[std::size_t(control.ControlIndex)];
    // A data byte of 128 or more would end the controller message early: the value goes out
    // within 0-127 whatever range a knob was given.
    const Int w = kind == 2 ? (value != 0 ? 127 : 0) : std::clamp<Int>(value, 0, 127);
    // The table keeps the control's own value while w goes out: a button reporting 1 is stored as
    // 1 and sent as 127. The test keeps an entry outside 0-127 from being used as an index.
    if (cc >= 0 && cc <= 127)
        M::CC_DATA[std::size_t(channel)][std::size_t(cc)] = value;
    // 0xB0 is the control change status, with the channel in its low four bits: channel 2 gives
    // 0xB2. An unclamped 16 would give 0xC0, a program change.
    MIDI_Module::Send_CC(0xB0 + channel, control.CCNumber, w);
}

// Sets each control to its own Value(), which brings the values parked by holdValue() onto the
// screen in one pass.
void CC_Controls::TimCC_Action()
{
    for (int i = 0; i < kColumns; ++i)
        for (ParameterANY* c : {sliders_[std::size_t(i)], knobs_[std::size_t(i)], buttons_[std::size_t(i)]})
            c->SetValue(c->Value());
}

// The text stays empty when the channel has no entry in INFOVP, which also wipes the previous
// message. Each call restarts the one-second timer, so the line stays up while controllers keep
// moving.
void CC_Controls::setStat(Int channel, Int controller, Int)
{
    std::string text;
    if (channel >= 0 && channel < Int(VP_Module::INFOVP.size()) && VP_Module::INFOVP[std::size_t(channel)])
        text = VP_Module::INFOVP[std::size_t(channel)]->Control_Description(controller);
    stat_->setText(QString::fromStdString(text));
    timerStat_.start();
}

void CC_Controls::MIDIbox_MouseDown()
{
    // The label's position is relative to this window, so the window does the mapping, not the
    // label.
    const QPoint at = mapToGlobal(midiBox_->pos());
    const Int c = PlayMenus::Popchannel(at.x(), at.y());
    if (c >= 0)
        M_Channel = c;
    // Also runs after a dismissed menu: the channel stays the same and the controls are reloaded
    // from CC_DATA.
    pointAt(M_Channel);
}

bool CC_Controls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == midiBox_ && event->type() == QEvent::MouseButtonPress) {
        MIDIbox_MouseDown();
        // The press is used up here and does not reach the label.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CC_Controls::keyPressEvent(QKeyEvent* e)
{
    // Tested first so that a closing key does not also play a note.
    if (WindowKeyEvent::asksClose(e)) {
        close();
        return;
    }
    const QString text = e->text();
    // Keys that produce no text, such as Shift alone, are not offered to the player.
    if (!text.isEmpty() && Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(text.toStdString());
    e->ignore();
}

void CC_Controls::paintEvent(QPaintEvent*)
{
    // Only copies the finished image; a change to the panel's look has to be painted into BUFF
    // first.
    QPainter p(this);
    p.drawImage(0, 0, BUFF);
}

// ---- The panel behind the controls ----

CC_Controls::PanelGeometry CC_Controls::panelGeometry() const
{
    // Measured from the live controls, in window coordinates. With knob 0 at (42, 56), knob 8 at x
    // 538 and the buttons at y 364, the origin is (27, 26), W is 526 plus a knob's width, H is 358
    // plus a button's height and Y is 387 plus a button's height. The 30 in W leaves 15 pixels on
    // either side of the knobs.
    const QRect K0 = knobs_[0]->geometry(), K8 = knobs_[8]->geometry(), B0 = buttons_[0]->geometry(),
                B1 = buttons_[1]->geometry();
    PanelGeometry p;
    p.W = K8.left() + K0.width() - K0.left() + 30;
    p.H = B0.top() + B0.height() - K0.top() + 50;
    p.origin = QPoint(K0.left() - 15, K0.top() - 30);
    p.Y = B1.top() + B1.height() + 23;
    return p;
}

void CC_Controls::Frame_CC_Vorlan(QPainter& g)
{
    g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(kBack));
    const PanelGeometry pg = panelGeometry();
    const int W = pg.W, H = pg.H;

    // The second title bar is drawn at row 394, which an image of only H rows would cut off if H
    // were 394 or less; hence the 16 extra rows.
    QImage panel(W, H + 16, QImage::Format_ARGB32_Premultiplied);
    panel.fill(QColor::fromRgb(kBack));
    {
        QPainter p(&panel);
        p.fillRect(QRect(96, H - 1, W - 94 - 96 + 1, 1), QColor::fromRgb(kRule));
        p.fillRect(QRect(12, 0, W - 24, 14), QColor::fromRgb(kTitle));
        p.fillRect(QRect(12, 394, W - 24, 2), QColor::fromRgb(kTitle));
        drawTitle(p, W, Qt::white);
    }
    g.drawImage(pg.origin, panel);
    // The labels use window coordinates and must follow the panel, which is opaque and would cover
    // them.
    drawLabels(g);
}

void CC_Controls::Frame_CC_Hesta(QPainter& g)
{
    g.fillRect(QRect(0, 0, width(), height()), QColor::fromRgb(kBack));
    const PanelGeometry pg = panelGeometry();
    const int W = pg.W, H = pg.H;

    QImage panel(W, H, QImage::Format_ARGB32_Premultiplied);
    panel.fill(QColor::fromRgb(kBack));
    {
        QPainter p(&panel);
        const QColor rule = QColor::fromRgb(kRule);
        // The edges stop short of the corners, which the four pictures fill afterwards.
        p.fillRect(QRect(0, 26, 1, H - 14 - 26 + 1), rule);      // the left edge
        p.fillRect(QRect(W - 1, 25, 1, H - 14 - 25 + 1), rule);  // the right edge, from row 25
        p.fillRect(QRect(14, H - 1, W - 14 - 14 + 1, 1), rule); // the bottom edge
        p.fillRect(QRect(12, 0, W - 24, 14), rule);              // the title tab
        p.drawImage(0, 0, PlayPictures::picture("lumoframe_LT.png"));
        p.drawImage(W - 12, 0, PlayPictures::picture("lumoframe_RT.png"));
        p.drawImage(0, H - 14, PlayPictures::picture("lumoframe_LB.png"));
        p.drawImage(W - 14, H - 14, PlayPictures::picture("lumoframe_RB.png"));
        drawTitle(p, W, Qt::black);
    }
    g.drawImage(pg.origin, panel);
    drawLabels(g);
}

void CC_Controls::Frame_CC_Hesta_SE(QPainter&) {}

void CC_Controls::drawTitle(QPainter& p, int W, const QColor& colour)
{
    p.setFont(arial(11, true, false));
    p.setPen(colour);
    const QString title = QStringLiteral("CONTROL");
    p.drawText(int((W - int(p.fontMetrics().horizontalAdvance(title))) / 2), 11, title);
}

void CC_Controls::drawLabels(QPainter& g)
{
    // drawBarVal(), drawCap() and drawGroup() measure and draw with the font set here, so it must
    // come first.
    g.setFont(arial(10, false, true));
    g.setPen(QColor::fromRgb(kLabel));
    for (int i = 0; i < kColumns; ++i) {
        drawBarVal(g, i);
        drawCap(g, i);
    }
    auto B = [this](int i) { return buttons_[std::size_t(i)]->geometry(); };
    // A span runs from the first button's left edge to the last one's right edge: with buttons 62
    // apart, 124 plus a button's width here and 186 plus that width for percussion.
    drawChorus(g, B(3).left() + B(3).width() - B(1).left());
    drawPerc(g, B(7).left() + B(7).width() - B(4).left());
    drawBottom(g);
}

void CC_Controls::drawBarVal(QPainter& g, int i)
{
    const QRect b = buttons_[std::size_t(i)]->geometry();
    const QString foot = QString::fromUtf8(kFootages[i]);
    const QFontMetricsF fm(g.font());
    // Truncated to a whole pixel: a button at 42, 40 wide, with a text of 25.5 gives 49.25, drawn
    // at 49. A text wider than the button sticks out on both sides.
    g.drawText(QPointF(std::trunc(b.left() + (b.width() - fm.horizontalAdvance(foot)) / 2.0), b.top() - 24), foot);
}

void CC_Controls::drawCap(QPainter& g, int i)
{
    const QRect b = buttons_[std::size_t(i)]->geometry();
    const QString cap = QString::fromUtf8(kButtonCaptions[i]);
    const QFontMetricsF fm(g.font());
    g.drawText(QPointF(std::trunc(b.left() + (b.width() - fm.horizontalAdvance(cap)) / 2.0), b.top() - 8), cap);
}

// Y is the text's baseline. The panel's bottom line lies at window row origin.y + H - 1, which
// works out as Y - 4, so clearing rows Y - 5 to Y - 1 cuts it behind the name with 5 pixels to
// spare at each end.
void CC_Controls::drawGroup(QPainter& g, const QString& text, int left, int span)
{
    const int Y = panelGeometry().Y;
    const QFontMetricsF fm(g.font());
    const double tw = fm.horizontalAdvance(text);
    const int x = int(left + (span - tw) / 2.0);
    g.fillRect(QRectF(x - 5, Y - 5, tw + 10, 5), QColor::fromRgb(kBack));
    g.setPen(QColor::fromRgb(kLabel));
    g.drawText(QPointF(x, Y), text);
}

void CC_Controls::drawChorus(QPainter& g, int span)
{
    drawGroup(g, QStringLiteral("CHORUS/VIBRATO"), buttons_[1]->geometry().left(), span);
}

void CC_Controls::drawPerc(QPainter& g, int span)
{
    drawGroup(g, QStringLiteral("PERCUSSION"), buttons_[4]->geometry().left(), span);
}

void CC_Controls::drawBottom(QPainter& g)
{
    auto B = [this](int i) { return buttons_[std::size_t(i)]->geometry(); };
    // The horizontal centre of a button, where a bracket's upright stands.
    auto c = [&](int i) { return int(B(i).left() + B(i).width() / 2.0); };
    const int Y = panelGeometry().Y;
    const QColor back = QColor::fromRgb(kBack), rule = QColor::fromRgb(kRule);
    g.fillRect(QRect(c(1) - 10, Y - 5, 10, 5), back);
    // Eleven rows from Y - 14 reach down to Y - 4, the row of the bottom line, so the upright
    // meets it in a corner.
    g.fillRect(QRect(c(1), Y - 14, 1, 11), rule);
    g.fillRect(QRect(c(3), Y - 14, 1, 11), rule);
    // Separates the two brackets: with buttons 62 apart the cut is 61 wide, from the pixel after
    // upright 3 to the one before upright 4.
    g.fillRect(QRect(c(3) + 1, Y - 5, B(4).left() - B(3).left() - 1, 5), back);
    g.fillRect(QRect(c(4), Y - 14, 1, 11), rule);
    g.fillRect(QRect(c(7), Y - 14, 1, 11), rule);
    g.fillRect(QRect(c(7) + 1, Y - 5, 10, 5), back);
}
