/*
 * Runs the panel on one StepPattern, pattern_, which holds the values while the rows of widgets
 * only display them. An edit from a slider, LED, arrow, key, chord or function changes pattern_
 * first, and showStep then copies the result to the widgets. Length changes and loaded patterns go
 * through SetPatLen, which resizes the rows, resets the step range and redraws. PatSlid carries
 * state that the rest depends on: Min and Max bound the edits, X_From and X_To bound chords and
 * functions, and a value below Min means the step is off.
 */
#include "editors/patterns/PattShiftControl.h"

#include "editors/write/WriteObj.h"

#include "controls/Button_Class.h"
#include "controls/ControlLog.h"
#include "controls/SMSlidVClass.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include <algorithm>

using namespace stepwidgets;

namespace {

// One hook serves all panels. As a local static it is built at first use, so it can be set before
// any panel exists.
PattShiftControl::WriteHook& writeHook()
{
    static PattShiftControl::WriteHook hook;
    return hook;
}

// The step and length texts are in Arial; the range texts and the hint in the system font.
enum class Face { Arial, System };

// The parent owns the label. The size is in pixels, so the fixed rectangles keep fitting whatever
// the screen's font scaling.
QLabel* label(QWidget* parent, const char* text, int x, int y, int w, int h, const char* colour, int size,
              Face face = Face::System)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(x, y, w, h);
    QFont f = face == Face::Arial ? QFont(QStringLiteral("Arial")) : l->font();
    f.setPixelSize(size);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
    return l;
}

// Tracking makes valueChanged fire during the drag, so the marked range moves along with the
// handle and not just on release.
QSlider* rangeSlider(QWidget* parent, int x, int y, int value)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(x, y, 100, 16);
    s->setRange(1, 48);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    return s;
}

// An octave arrow: a small orange triangle, up or down; a press acts once.
class OctaveArrow : public QWidget {
public:
    // The handler runs on the press itself. Qt's default double-click handling calls
    // mousePressEvent too, so two fast clicks shift two octaves.
    OctaveArrow(QWidget* parent, bool down, std::function<void()> pressed)
        : QWidget(parent), down_(down), pressed_(std::move(pressed))
    {
        // Clicking the arrow leaves the keyboard focus where it is, so a length field being typed
        // in is not closed by it (see eventFilter).
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0x8A, 0x1E));
        // The points follow the widget's size: at 18 by 10, the down arrow is (4,1), (14,1),
        // (9,9).
        const double w = width(), h = height();
        QPolygonF tri;
        if (down_)
            tri << QPointF(4, 1) << QPointF(w - 4, 1) << QPointF(w / 2, h - 1);
        else
            tri << QPointF(4, h - 1) << QPointF(w - 4, h - 1) << QPointF(w / 2, 1);
        p.drawPolygon(tri);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        e->accept();
        if (pressed_)
            pressed_();
    }

private:
    bool down_;
    std::function<void()> pressed_;
};

// Callers attach Change after this returns, so the handler is not yet in place when the starting
// value is set.
SMSlidVClass* smallSlider(QWidget* parent, QRect place, bool horizontal, int min, int max, int value)
{
    auto* s = new SMSlidVClass(parent);
    s->CntType = horizontal ? 1 : 0;
    s->setGeometry(place);
    s->Min = min;
    s->Max = max;
    s->SetMinMax(min, max);
    s->SetValue(value);
    return s;
}

} // namespace

// An empty hook brings back the object write dialog, because buttonClicked tests the hook before
// using it.
void PattShiftControl::setWriteHook(WriteHook hook)
{
    writeHook() = std::move(hook);
}

PattShiftControl::PattShiftControl(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2B, 0x2D, 0x31));
    setPalette(pal);
    // Qt holds back the resize event of a widget that has not been shown, so resizeEvent, which
    // uses the child widgets, does not run here before they exist.
    resize(1039, 372);

    // The rows are stacked from x 24: LEDs at y 40, up arrows at 59, sliders from 70 to 341, down
    // arrows at 342, captions at 352. resizeEvent repeats the lower part of this layout, so the
    // two must change together.
    PatLed = new PatGridClass(this);
    PatLed->setGeometry(24, 40, kStepSize, 18);
    ButUp = new SlidButClass(this, false);
    ButUp->setGeometry(24, 59, kStepSize, 10);
    PatSlid = new SliderGroupClass(this);
    PatSlid->setGeometry(24, 70, kStepSize, 271);
    ButDn = new SlidButClass(this, true);
    ButDn->setGeometry(24, 342, kStepSize, 10);
    PatLab = new SlidLabClass(this);
    PatLab->setGeometry(24, 352, kStepSize, 14);

    // The position in this array is the index that buttonClicked switches on and that SetPatType
    // uses for ButF; reordering the captions means changing both.
    const char* captions[6] = {" Mode", "Chords", "Functions", "File", "Write", "Keys"};
    const int lefts[6] = {24, 144, 84, 24, 273, 204};
    for (int i = 0; i < 6; ++i) {
        auto* b = new Button_Class(this);
        b->Caption = captions[i];
        b->FontSize = 10;
        b->TextColor = Qt::white;
        b->RC = i == 4 ? 100 : 96;
        b->GC = i == 4 ? 20 : 96;
        b->BC = i == 4 ? 50 : 96;
        b->setGeometry(lefts[i], i == 3 ? -28 : 0, 60, 18);
        b->setFocusPolicy(Qt::NoFocus);
        b->Click = [this, i] { buttonClicked(i); };
        ButF[i] = b;
    }
    ButF[3]->hide();

    // labels_ collects the texts that share the hint's row, so that showHint can swap them for
    // StatN. "From Step" sits one row higher and is left out.
    labels_[0] = label(this, "Length:", 165, 22, 46, 16, "#DADADA", 11, Face::Arial);
    StepsNum = label(this, "1", 208, 22, 28, 16, "#F4F4F4", 11, Face::Arial);
    labels_[1] = StepsNum;
    labels_[2] = label(this, "Step No.", 241, 22, 46, 16, "#DADADA", 11, Face::Arial);
    labels_[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StepNC = label(this, "-", 294, 22, 14, 16, "#DADADA", 11, Face::Arial);
    labels_[3] = StepNC;
    // 40 wide rather than 30: at 30 the readout of a switched-off step would be cut and read
    // "NON" rather than "NONE".
    StepVC = label(this, "-", 318, 22, 40, 16, "#DADADA", 11, Face::Arial);
    labels_[4] = StepVC;
    label(this, "From Step", 372, -1, 58, 16, "#C0C0C0", 11);
    labels_[5] = label(this, "To Step", 372, 22, 58, 16, "#C0C0C0", 11);
    StatN = label(this, "Mouse over a step and press keys on the Mtn.", 165, 22, 333, 15, "#E5E5E5", 11);
    StatN->hide();
    StepsNum->installEventFilter(this);

    EditLEN = new QLineEdit(this);
    // The field is parked above the panel's top edge until eventFilter moves it over the length
    // number.
    EditLEN->setGeometry(244, -30, 33, 16);
    EditLEN->setFrame(false);
    QFont lengthFont = EditLEN->font();
    lengthFont.setPixelSize(11);
    EditLEN->setFont(lengthFont);
    EditLEN->setStyleSheet(QStringLiteral("color:#DADADA;background:black;"));
    EditLEN->installEventFilter(this);
    // Every change of the text counts, the panel's own too: the number copied in when the field
    // opens sets the length again (and with it the step range to all steps).
    connect(EditLEN, &QLineEdit::textChanged, this, [this](const QString& t) { lengthTyped(t); });

    S_From = rangeSlider(this, 442, 2, 1);
    S_To = rangeSlider(this, 442, 22, 48);
    auto* labFrom = label(this, "1", 542, 0, 30, 16, "#E0E0E0", 10);
    auto* labTo = label(this, "48", 542, 18, 30, 16, "#E0E0E0", 10);
    labFrom->setAlignment(Qt::AlignCenter);
    labTo->setAlignment(Qt::AlignCenter);
    // The sliders count steps from 1 and PatSlid from 0: From 1 and To 16 mark steps 0 to 15.
    auto rangeChanged = [this, labFrom, labTo] {
        labFrom->setText(QString::number(S_From->value()));
        labTo->setText(QString::number(S_To->value()));
        PatSlid->SetToFrom(S_From->value() - 1, S_To->value() - 1);
    };
    connect(S_From, &QSlider::valueChanged, this, rangeChanged);
    connect(S_To, &QSlider::valueChanged, this, rangeChanged);

    // The length by the small slider reaches 24 steps; typing reaches 48.
    ScrollL = smallSlider(this, QRect(24, 26, 120, 10), true, 1, 24, 1);
    ScrollL->Change = [this](Int v) { SetPatLen(v); };
    ScrollV = smallSlider(this, QRect(6, 70, 10, 270), false, 1, 11, 11);
    ScrollV->Change = [this](Int v) { setZoom(static_cast<int>(v)); };
    CanUP = new OctaveArrow(this, false, [this] { ApplyFunction(StepPattern::OctaveUp); });
    CanUP->setGeometry(595, 10, 18, 10);
    CanDN = new OctaveArrow(this, true, [this] { ApplyFunction(StepPattern::OctaveDown); });
    CanDN->setGeometry(595, 20, 18, 10);

    // Timer1 repeats for as long as an arrow is held; Timer2 fires once, to take the hint away
    // after three seconds.
    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { arrowRepeat(); });
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(3000);
    connect(Timer2, &QTimer::timeout, this, [this] { showHint(false); });

    PatSlid->ValueChanged = [this](Int step, Int value) {
        SetValue(step, value);
        CapStep(step);
    };
    // Moving over a step makes it the target of SetByKey; currentStep_ is set nowhere else.
    PatSlid->MouseMoveAct = [this](Int step) {
        currentStep_ = step;
        CapStep(step);
    };
    // One below Min is the value for "off": with Min at -24 the step gets -25, and showStep then
    // clears its LED and caption.
    PatLed->Click = [this](Int step) {
        SetValue(step, PatSlid->Min - 1);
        CapStep(step);
    };
    ButUp->Click = [this](Int step) { arrowPress(step, 0); };
    ButDn->Click = [this](Int step) { arrowPress(step, 1); };
    ButUp->MouseUpAct = [this](Int) { Timer1->stop(); };
    ButDn->MouseUpAct = [this](Int) { Timer1->stop(); };
}

// Brings slider, LED and caption of one step in line with pattern_. Code that changes pattern_
// directly must call this for the steps concerned, or they keep showing the old values.
void PattShiftControl::showStep(Int step)
{
    const Int v = pattern_.value(step);
    const bool off = v < PatSlid->Min;
    PatSlid->SetValue(step, v);
    // The LED row is touched when a step goes off or comes on, never for one already lit.
    if (off || PatLed->state(step) == 0)
        PatLed->SetValue(step, off ? 0 : 1);
    PatLab->SetCaption(step, off ? std::string() : std::to_string(v));
}

// Steps outside 0 to kMaxSteps - 1 are ignored. The test is against the longest pattern, not the
// current length, and the value is stored without being limited to Min and Max.
void PattShiftControl::SetValue(Int step, Int value)
{
    if (step < 0 || step >= StepPattern::kMaxSteps)
        return;
    pattern_.setValue(step, value);
    showStep(step);
}

void PattShiftControl::CapStep(Int step)
{
    StepNC->setText(QString::number(step + 1));
    const Int v = pattern_.value(step);
    StepVC->setText(v < PatSlid->Min ? QStringLiteral("NONE") : QString::number(v));
}

// The length is read back from pattern_, so the widgets follow what it accepted. Writing the
// number into EditLEN fires textChanged and comes back here through lengthTyped; that inner call
// has typingLength_ set, does not write the text again, and so the recursion ends after one level.
void PattShiftControl::SetPatLen(Int length)
{
    pattern_.setLength(length);
    const Int n = pattern_.length();
    StepsNum->setText(QString::number(n));
    // The length field, while it is open over the length, shows the length now in force; while the
    // user types in it the text stays as typed ("7." must not lose its point before the next key).
    if (EditLEN->isVisible() && !typingLength_)
        EditLEN->setText(StepsNum->text());
    PatSlid->ChangeCols(n);
    PatLed->ChangeCols(n);
    PatLab->ChangeCols(n);
    ButUp->ChangeCols(n);
    ButDn->ChangeCols(n);
    // The range sliders follow the length; their labels and the marked range follow them.
    S_From->setMaximum(static_cast<int>(n));
    S_To->setMaximum(static_cast<int>(n));
    setRange(1, static_cast<int>(n));
    for (Int s = 0; s < n; ++s)
        showStep(s);
}

// Values beyond a slider's limits are cut by the slider, which is why they are read back. The
// direct SetToFrom is needed because a slider that already holds its value sends no signal.
void PattShiftControl::setRange(int from, int to)
{
    S_From->setValue(from);
    S_To->setValue(to);
    PatSlid->SetToFrom(S_From->value() - 1, S_To->value() - 1);
}

// SetPatLen does the whole redraw here, even when the new pattern is as long as the one before.
bool PattShiftControl::SetPattern(Int id, const platform::ByteBuffer& data, const std::string& name)
{
    std::string why;
    // A damaged pattern is refused with the reason: refused in silence, the pick would leave the
    // panel on the pattern before while the selector shows the picked one as chosen.
    if (!pattern_.load(id, data, name, &why)) {
        platform::messageBox("The pattern \"" + name + "\" was not loaded. " + why);
        return false;
    }
    SetPatLen(pattern_.length());
    return true;
}

// Velocity patterns have no use for chords or key entry here, so Write takes the place of the
// hidden "Chords" button.
void PattShiftControl::SetPatType(Int type)
{
    pattern_.setType(type);
    if (type == StepPattern::kVelocityPatternType) {
        ButF[1]->hide();
        ButF[5]->hide();
        ButF[4]->move(ButF[1]->pos());
    }
}

// Note 64 stands for 0, so note 76 gives 12 and note 52 gives -12. The value goes to the step the
// mouse was last over, or to the first step if there was none.
void PattShiftControl::SetByKey(Int note)
{
    SetValue(currentStep_, note - 64);
    StepVC->setText(QString::number(pattern_.value(currentStep_)));
}

// The end of the range is cut to the last step in use: in a 16-step pattern nothing past step 15
// is passed on.
void PattShiftControl::ApplyChord(Int code)
{
    pattern_.applyChord(code, PatSlid->X_From, std::min(PatSlid->X_To, pattern_.length() - 1), PatSlid->Max);
    for (Int s = 0; s < pattern_.length(); ++s)
        showStep(s);
}

void PattShiftControl::ApplyFunction(Int code)
{
    const Int to = std::min(PatSlid->X_To, pattern_.length() - 1);
    // An octave shift shows the last step it moved in the readout; steps it leaves (their
    // octave would pass the range) are not shown.
    Int lastMoved = -1;
    // This has to run before applyFunction, while pattern_ still holds the old values. With Max at
    // 24, a step at 12 may go up to 24 and counts as moved; one at 13 would reach 25 and does not.
    if (code == StepPattern::OctaveUp || code == StepPattern::OctaveDown)
        for (Int s = std::max<Int>(PatSlid->X_From, 0); s <= to; ++s) {
            const Int v = pattern_.value(s);
            if (code == StepPattern::OctaveUp ? v + 12 <= PatSlid->Max : v - 12 >= PatSlid->Min)
                lastMoved = s;
        }
    pattern_.applyFunction(code, PatSlid->X_From, to, PatSlid->Min, PatSlid->Max);
    for (Int s = 0; s < pattern_.length(); ++s)
        showStep(s);
    if (lastMoved >= 0)
        CapStep(lastMoved);
}

// Position 3 gives -36 to 36; position 11 would give 132 and is held at 127. The slider is set
// first so that it also follows when the call comes from elsewhere. The stored values do not
// change.
void PattShiftControl::setZoom(int position)
{
    ScrollV->SetValue(position);
    const Int a = std::min<Int>(12 * position, 127);
    PatSlid->Min = -a;
    PatSlid->Max = a;
    PatSlid->Initialize();
    // The range sliders keep what they show, so the marked range stays the one they show.
    PatSlid->SetToFrom(S_From->value() - 1, S_To->value() - 1);
    // The LEDs and captions stay as drawn: they show what the steps hold, which the zoom leaves.
}

// Direction 0 is up and 1 is down. The step changes by 1 at once; ort_ and stepCur_ then tell
// arrowRepeat what to continue. Up takes a step from Min - 1 to Min and so switches it on, while
// down stops at Min and never switches one off.
void PattShiftControl::arrowPress(Int step, Int direction)
{
    const Int v = pattern_.value(step);
    if (direction == 0 && v < PatSlid->Max)
        SetValue(step, v + 1);
    else if (direction == 1 && PatSlid->Min < v)
        SetValue(step, v - 1);
    ort_ = direction;
    stepCur_ = step;
    CapStep(step);
    Timer1->start();
}

// Runs every 300 ms until the button is released: a step pressed at 5 is 6 at once, then 7, 8 and
// 9 within a second. At the limit the value stays put while the timer runs on.
void PattShiftControl::arrowRepeat()
{
    const Int v = pattern_.value(stepCur_);
    if (ort_ == 0 && v < PatSlid->Max)
        SetValue(stepCur_, v + 1);
    else if (ort_ != 0 && PatSlid->Min < v)
        SetValue(stepCur_, v - 1);
    CapStep(stepCur_);
}

void PattShiftControl::lengthTyped(const QString& text)
{
    // The leading number of the text, as typed: "7.9" is 7, "0012" is 12, letters alone are
    // nothing; a long run of digits stops growing once it is past the longest pattern.
    int n = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        // The cap keeps the int from overflowing: "12345" goes 1, 12, 123, 1000, 1000.
        n = std::min(n * 10 + c.digitValue(), 1000);
    }
    // Without a leading number of at least 1 the field is emptied and the length stays as it was.
    // Clearing fires textChanged once more, but clearing an empty field fires nothing, so this
    // ends.
    if (n < 1) {
        EditLEN->clear();
        return;
    }
    if (n > 48) {
        // Changing the text runs lengthTyped again with "48"; the outer call then sets the same
        // length a second time, with the same result.
        EditLEN->setText(QStringLiteral("48"));
        n = 48;
    }
    typingLength_ = true;
    SetPatLen(n);
    typingLength_ = false;
}

bool PattShiftControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StepsNum && event->type() == QEvent::MouseButtonRelease) {
        // The number is copied in on release, before the field is shown over the label.
        EditLEN->move(StepsNum->pos());
        EditLEN->setText(StepsNum->text());
        EditLEN->show();
        EditLEN->raise();
        return true;
    }
    // The press is swallowed so that it does not travel on to the panel.
    if (watched == StepsNum && event->type() == QEvent::MouseButtonPress)
        return true;
    // Losing the focus only hides the field; the length was already applied while typing. The
    // event still goes on to the field itself.
    if (watched == EditLEN && event->type() == QEvent::FocusOut)
        EditLEN->hide();
    return QWidget::eventFilter(watched, event);
}

void PattShiftControl::buttonClicked(int index)
{
    const Int type = pattern_.type();
    // Only these four types get Write and the menus. "Keys" is handled whatever the type, and
    // index 3, the hidden "File" button, does nothing.
    const bool hosted = type == 163 || type == 164 || type == 168 || type == 174;
    if (index == 5) {
        switchKeys();
        return;
    }
    if (!hosted)
        return;
    if (index == 4) {
        const auto image = RenderPattern();
        if (writeHook())
            writeHook()(pattern_.id(), type, image, pattern_.name());
        else
            WriteObj::ShowMe(pattern_.id(), type, 0, image, pattern_.name());
        return;
    }
    if (index < 0 || index > 2)
        return;
    // exec blocks until the menu closes, so the menu can live on the stack and the chosen action
    // runs while it still exists.
    QMenu menu(this);
    if (index == 0) {
        menu.addAction(QStringLiteral("Silder"), this, [this] { PatSlid->grmode = 0; });
        menu.addAction(QStringLiteral("Free Hand"), this, [this] { PatSlid->grmode = 1; });
    } else if (index == 1) {
        for (Int c = 0; c < StepPattern::ChordCount; ++c)
            menu.addAction(QString::fromUtf8(StepPattern::chordName(c)), this, [this, c] { ApplyChord(c); });
    } else {
        const std::pair<const char*, Int> items[] = {
            {"Reset", StepPattern::Reset}, {"Copy steps", StepPattern::CopySteps},
            {"Paste steps", StepPattern::PasteSteps}, {"Reverse", StepPattern::Reverse},
            {"Invert", StepPattern::Invert}, {"Randomize", StepPattern::Randomize},
            {"Octave Up", StepPattern::OctaveUp}, {"Octave Down", StepPattern::OctaveDown}};
        // The code is copied into the lambda under a new name because a structured binding cannot
        // be captured directly before C++20.
        for (const auto& [text, code] : items)
            menu.addAction(QString::fromUtf8(text), this, [this, c = code] { ApplyFunction(c); });
    }
    menu.exec(ButF[index]->mapToGlobal(QPoint(0, ButF[index]->height())));
}

void PattShiftControl::switchKeys()
{
    // The hint goes after three seconds, but the flag stays until the next click. SetByKey does
    // not test it; the flag is there for callers, through acceptArpKey().
    acceptArpKey_ = !acceptArpKey_;
    ButF[5]->SetValue(acceptArpKey_);
    showHint(acceptArpKey_);
    Timer2->start();
}

void PattShiftControl::showHint(bool on)
{
    StatN->setVisible(on);
    for (QLabel* l : labels_)
        l->setVisible(!on);
}

void PattShiftControl::resizeEvent(QResizeEvent*)
{
    // 101 is the 70 above the sliders plus 31 for the rows below and the margin: a height of 372
    // gives 271, which puts the down arrows at 342 and the captions at 352. As in setZoom, the
    // marked range is set again after Initialize.
    PatSlid->resize(PatSlid->width(), height() - 101);
    PatSlid->Initialize();
    PatSlid->SetToFrom(S_From->value() - 1, S_To->value() - 1);
    ButDn->move(ButDn->x(), PatSlid->y() + PatSlid->height() + 1);
    PatLab->move(PatLab->x(), ButDn->y() + 10);
}
