#include "editors/play/VPiano.h"

#include "controls/Button_Class.h"
#include "controls/GrandPiano_Class.h"
#include "controls/LabelClass.h"
#include "controls/ParameterP.h"
#include "controls/PopupMenu.h"
#include "editors/shell/WindowKeyEvent.h"
#include "midi/MIDI_Module.h"
#include "model/ChordClass.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "tables/MenuTree.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>

namespace D = Declaration_Module;
namespace K = Key_Piano_Module;
using Int = int64_t;

namespace {

constexpr QRgb kBackground = 0xFF0B131A;
// A resize keeps the opening layout's column of controls, 122 from the window's right edge, and
// the keyboard fills the rest after the wheels. Moving the column to 6 right of the keyboard's
// end, with the opacity spot 50 and the value slider 54 right of it, would put the spot over the
// right end of SUSTAIN (a click there would open the opacity pop-up instead of switching
// sustain) and push the chord label and the value slider past the window's edge.
constexpr int kColumnFromRight = 122;
constexpr int kKeysLeft = 70;

QLabel* smallLabel(QWidget* parent, const QRect& r, int points, QRgb colour, const char* tip)
{
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    QFont f = l->font();
    f.setPixelSize(points);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    l->setPalette(pal);
    if (tip)
        l->setToolTip(QString::fromUtf8(tip));
    return l;
}

Int chordMenuChoice(QWidget* anchor)
{
    MenuTree::Node root = MenuTree::Node::submenu("Chord");
    for (Int i = 0; i < ChordClass::kChords; ++i)
        root.add(MenuTree::Node::leaf(ChordClass::ChordName(i), i + 1));
    const QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    const auto chosen = PopupMenu::choose(root, at.x(), at.y());
    if (!chosen || *chosen < 1 || *chosen > ChordClass::kChords)
        return MenuTree::kNoChoice;
    return *chosen - 1;
}

} // namespace

// The opacity hot spot: it draws nothing of its own; its tooltip names it.
class TransSpot : public QWidget {
public:
    explicit TransSpot(QWidget* parent) : QWidget(parent) {}
    std::function<void()> Pressed;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && Pressed)
            Pressed();
    }
};

VPiano::VPiano() : QWidget(nullptr, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Piano"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setMinimumSize(kMinWidth, kHeight);
    setMaximumSize(kMaxWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    resize(kWidth, kHeight);
    attachWindow(this, {.openCount = &K::VPiano_Win});

    slidWh_ = new ParameterP(ParameterP::kPitch, this);
    slidWh_->move(10, 10);
    slidMd_ = new ParameterP(ParameterP::kModulation, this);
    slidMd_->move(37, 10);
    setTabOrder(slidMd_, slidWh_);

    grandP_ = new GrandPiano_Class(this);
    grandP_->setGeometry(kKeysLeft, 8, 639, GrandPiano_Class::kHeight);
    grandP_->DragMe = true;
    grandP_->Key_ON = [this](Int index) { keyOn(index); };
    grandP_->Key_OFF = [this](Int index) { keyOff(index); };

    susBut_ = new Button_Class(this);
    susBut_->setGeometry(718, 6, 53, 20);
    susBut_->Caption = "SUSTAIN";
    susBut_->Style = 100;
    susBut_->FontSize = 9;
    susBut_->TextColor = QColor(0xE5, 0xE5, 0xE5);
    susBut_->Click = [this] { toggleSustain(); };

    midiBox_ = smallLabel(this, {719, 29, 40, 13}, 12, 0xFFA6A6FF, "MIDI Channel");
    labVol_ = smallLabel(this, {719, 48, 46, 13}, 12, 0xFFA6A6FF, "Piano Note Velocity");
    labOct_ = smallLabel(this, {719, 65, 53, 13}, 12, 0xFFA6A6FF, nullptr);
    labChor1_ = smallLabel(this, {724, 83, 69, 13}, 11, 0xFFC0C0C0, nullptr);
    labChor1_->setText(QStringLiteral("Play Chord:"));
    labChor1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {midiBox_, labVol_, labOct_}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }

    labChord_ = new LabelClass(this);
    labChord_->setGeometry(719, 99, 74, 16);
    labChord_->Centered = true;
    labChord_->FontSize = 10;
    labChord_->TextColor = Qt::white;
    labChord_->BackColor = Qt::black;
    labChord_->HasBorder = false;
    labChord_->HasBackGround = false;
    // The label opens with the window, on its form caption: the captions set from then on (the
    // chord shown at each showing) are placed by the caption rule, not again by the opening one.
    labChord_->mCaption = "NONE";
    labChord_->Event_Open();
    labChord_->setCursor(Qt::PointingHandCursor);
    labChord_->Click = [this] { chooseChord(); };

    auto* spot = new TransSpot(this);
    spot->setGeometry(783, 7, 17, 18);
    spot->setToolTip(QStringLiteral("Window Transparency"));
    spot->Pressed = [this] { TransWin::instance().ShowMe(this, 9); };
    cTrans_ = spot;

    slid_ = new QSlider(Qt::Vertical, this);
    slid_->setGeometry(805, 21, 30, 82);
    slid_->setTracking(true);
    slid_->setSingleStep(1);
    slid_->setPageStep(20);
    slid_->hide();
    slid_->installEventFilter(this);
    connect(slid_, &QSlider::valueChanged, this, [this](int v) { sliderMoved(v); });

    slidMd_->ValueChanged = [this](Int v) {
        grandP_->SetParamerStat("Modulation: " + std::to_string(v));
        MIDI_Module::Send_CC(0xB0 + K::MIDI_CH, 1, std::clamp<Int>(v, 0, 127));
    };
    slidWh_->ValueChanged = [this](Int v) {
        grandP_->SetParamerStat("Pitch: " + std::to_string(v));
        MIDI_Module::Send_CC(0xE0 + K::MIDI_CH, 0, std::clamp<Int>(v, 0, 127));
    };
    slidWh_->Released = [this] {
        slidWh_->SetValue(64);
        MIDI_Module::Send_CC(0xE0 + K::MIDI_CH, 0, 64);
    };

    incoming_.pianoNoteOn = [this](Int note) { NoteON(note); };
    incoming_.pianoNoteOff = [this](Int note) { NoteOFF(note); };
    incoming_.pianoPitchWheel = [this](Int v) { slidWh_->SetValue(v); };
    incoming_.pianoModWheel = [this](Int v) { slidMd_->SetValue(v); };
    incomingReg_ = std::make_unique<ViewRegistration<IncomingViews::Views>>(&incoming_);

    K::hooks().sustainButton = [this](bool on) { susBut_->SetValue(on); };
    // A piano channel set elsewhere shows in the box at once: waiting for the next activation
    // would leave it naming a channel the keys no longer play on.
    K::hooks().channelChanged = [this] { showSettings(); };
    showSettings();
}

VPiano::~VPiano()
{
    held_.endAll();
    K::hooks().sustainButton = nullptr;
    K::hooks().channelChanged = nullptr;
}

void VPiano::showPiano()
{
    VPiano& w = instance();
    w.showSettings();
    w.show();
    w.raise();
    w.activateWindow();
}

void VPiano::showSettings()
{
    midiBox_->setText(QStringLiteral("Chn. %1").arg(K::MIDI_CH + 1));
    labVol_->setText(QStringLiteral("Vel.%1").arg(D::MIDIVolume));
    labOct_->setText(QStringLiteral(" Oct + %1").arg(Transp / 12));
    labChord_->setCaption(D::Chord ? ChordClass::ChordName(D::Chord->ChordNo) : ChordClass::ChordName(0));
}

void VPiano::keyOn(Int index)
{
    const Int note = index + Transp;
    std::vector<Int> notes;
    const bool chord = D::Chord && D::Chord->ChordNo > 0;
    if (D::Chord)
        notes = D::Chord->notesOf(note);
    else if (note <= 127)
        notes.push_back(note);
    // The piano's own note-offs carry velocity 0; a chord's end as the chord player ends them,
    // with the velocity in force at the release.
    held_.start(index, K::MIDI_CH, notes, D::MIDIVolume, chord ? K::HeldNotes::kVelocityAtRelease : 0);
    grandP_->SetParamerStat("Play Chn: " + std::to_string(K::MIDI_CH + 1) + " Key: " + K::KEYLIST(note) +
                            " Vel: " + std::to_string(D::MIDIVolume));
}

void VPiano::keyOff(Int index) { held_.end(index); }

void VPiano::NoteON(Int note) { grandP_->Paint_KeyDN(note - Transp); }
void VPiano::NoteOFF(Int note) { grandP_->Paint_KeyUP(note - Transp); }

void VPiano::toggleSustain()
{
    K::SUS_ON = !K::SUS_ON;
    MIDI_Module::Send_CC(0xB0 + K::MIDI_CH, 64, K::SUS_ON ? 127 : 0);
    susBut_->SetValue(K::SUS_ON);
}

void VPiano::chooseChord()
{
    const Int chosen = chordMenuChoice(labChord_);
    if (chosen == MenuTree::kNoChoice || !D::Chord)
        return;
    D::Chord->select(chosen);
    labChord_->setCaption(ChordClass::ChordName(chosen));
}

void VPiano::openSlider(Int what)
{
    Adj = 0;
    slid_->setMinimum(0);
    slid_->setMaximum(what == 1 ? 15 : what == 2 ? 127 : 6);
    slid_->setValue(int(what == 1 ? K::MIDI_CH : what == 2 ? D::MIDIVolume : Transp / 12));
    Adj = what;
    slid_->show();
    slid_->raise();
}

void VPiano::sliderMoved(int value)
{
    switch (Adj) {
    case 1: K::setChannel(std::clamp(value, 0, 15)); break;
    case 2: D::MIDIVolume = std::clamp(value, 0, 127); break;
    case 3:
        // Notes started at the old shift still end as they were started.
        Transp = std::clamp(value, 0, 6) * 12;
        break;
    default: return;
    }
    showSettings();
}

bool VPiano::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == slid_ && event->type() == QEvent::Leave) {
        slid_->hide();
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    const Int what = watched == midiBox_ ? 1 : watched == labVol_ ? 2 : watched == labOct_ ? 3 : 0;
    if (what == 0)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        openSlider(what);
        return true;
    }
    if (event->type() == QEvent::Wheel && what == 1) {
        const auto* e = static_cast<QWheelEvent*>(event);
        const Int p = Win_Manage_Module::Pref_Control[0] < 0 ? -1 : 1;
        const int dy = e->angleDelta().y();
        // Qt's negative delta is the wheel turned towards the user (scrolling down).
        const Int next = dy < 0 ? K::MIDI_CH + p : dy > 0 ? K::MIDI_CH - p : K::MIDI_CH;
        if (next >= 0 && next <= 15 && next != K::MIDI_CH) {
            K::setChannel(next);
            showSettings();
        }
        // The wheel event goes on to the window, as every other control's does.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void VPiano::ResizeMe()
{
    // The column keeps the form's distances from the right edge. Placed from the keyboard's
    // right end plus 6 (the keyboard then W - 146 wide), the chord label and the value slider
    // would stand past the window's right edge, cut off, at every width.
    const int w = width();
    const int column = w - kColumnFromRight;
    grandP_->resize(std::max(0, column - 9 - kKeysLeft), GrandPiano_Class::kHeight);
    for (QWidget* c : std::initializer_list<QWidget*>{midiBox_, labVol_, labOct_, labChord_})
        c->move(column, c->y());
    susBut_->move(column - 1, susBut_->y());
    labChor1_->move(column, labChor1_->y());
    cTrans_->move(column + 64, cTrans_->y());
    slid_->move(column + 86, slid_->y());
}

void VPiano::resizeEvent(QResizeEvent* e)
{
    // The form's own layout stands until the window is first resized.
    if (e->oldSize().isValid())
        ResizeMe();
}

void VPiano::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(kBackground));
}

void VPiano::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        showSettings();
        setFocus(Qt::ActiveWindowFocusReason);
    }
    QWidget::changeEvent(e);
}

void VPiano::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    if (WindowKeyEvent::asksClose(e)) {
        close();
        return;
    }
    if (text.isEmpty() || text.at(0).unicode() < 32) {
        e->ignore();
        return;
    }
    Win_Manage_Module::PlayNoteON ? Win_Manage_Module::PlayNoteON(text.toStdString())
                                  : K::PlayNoteON(text.toStdString());
    // The player has just taken the editor's channel: the box names it now, not at the next
    // activation, or it would name a channel the keys no longer play on while the window stays
    // in front.
    showSettings();
}

void VPiano::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window; it keeps its settings for the next showing.
    e->ignore();
    hide();
}

void VPiano::hideEvent(QHideEvent* e)
{
    held_.endAll();
    QWidget::hideEvent(e);
}

// ---- The opacity pop-up ----

TransWin::TransWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setGeometry(9, 6, 100, 23);
    slider_->setRange(10, 100);
    slider_->setValue(100);
    slider_->setSingleStep(1);
    slider_->setPageStep(20);
    slider_->setTracking(true);
    static_ = new QLabel(this);
    static_->setGeometry(121, 6, 34, 20);
    static_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = static_->font();
    f.setPixelSize(12);
    static_->setFont(f);
    connect(slider_, &QSlider::valueChanged, this, [this](int v) { valueChanged(v); });
    attachWindow(this);
}

void TransWin::ShowMe(QWidget* window, int index)
{
    target_ = window;
    index_ = std::clamp(index, 0, int(D::TransPar.size()) - 1);
    const Int kept = D::TransPar[std::size_t(index_)];
    {
        const QSignalBlocker block(slider_);
        if (kept > 0)
            slider_->setValue(int(std::clamp<Int>(kept, 10, 100)));
    }
    static_->setText(QStringLiteral("%1 %").arg(slider_->value()));
    if (window)
        move(window->mapToGlobal(QPoint(window->width() - kWidth - 10, 30)));
    show();
    raise();
    activateWindow();
}

void TransWin::valueChanged(int value)
{
    static_->setText(QStringLiteral("%1 %").arg(value));
    if (target_)
        target_->setWindowOpacity(double(value) / 100.0);
    D::TransPar[std::size_t(index_)] = value;
}

void TransWin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
    QWidget::changeEvent(e);
}
