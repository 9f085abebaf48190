#include "editors/algorithm/AlgWin.h"

#include "platform/Exceptions.h"
#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/MainWindowSeam.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "editors/shell/Openers.h"
#include "controls/AlgClass.h"
#include "controls/AlgGridClass.h"
#include "controls/AlgGroupButton.h"
#include "controls/Button_Class.h"
#include "controls/SchemeButton.h"
#include "controls/ButtonInOutClass.h"
#include "controls/ColourScheme.h"
#include "controls/Graphics_Module.h"
#include "editors/algorithm/AlgBank.h"
#include "editors/layer/AlgFunctionMenu.h"
#include "files/AlgTemplates.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/Master_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/AlgControl.h"
#include "platform/Timer.h"
#include "model/Alg_Fun_Module.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

namespace D = Declaration_Module;
using Int = AlgWin::Int;

constexpr QRgb kBackground = 0x191A1C;
constexpr int kPanelLeft = 11, kPanelTop = 9;

// The panel: the group skin, made once at the panel's size.
class GroupPanel : public QWidget {
public:
    explicit GroupPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (skin_.size() != size()) {
            skin_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
            skin_.fill(QColor(kBackground));
            Graphics_Module::PunchGroupSkin(skin_);
        }
        QPainter p(this);
        p.drawImage(0, 0, skin_);
    }

private:
    QImage skin_;
};

// A caption canvas of a block column: white text at 11 pixels in the system font, its left edge
// at 0 and its baseline 10 pixels below the top; the panel shows through around it.
class StageCaption : public QWidget {
public:
    StageCaption(QWidget* parent, const char* text) : QWidget(parent), text_(QString::fromLatin1(text))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        resize(54, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QPointF(0, 10), text_);
    }

private:
    QString text_;
};

QLabel* label(QWidget* parent, const char* text, int left, int top, int width, int height, QRgb colour = 0xFFFFFF)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(left, top, width, height);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    l->setStyleSheet(QString("QLabel { color: #%1; background: transparent; }").arg(colour & 0xFFFFFF, 6, 16, QChar('0')));
    // A caption never loses its end to a font wider than the one the place was measured for.
    l->resize(std::max(width, QFontMetrics(f).horizontalAdvance(l->text()) + 1), height);
    return l;
}

QScrollBar* bar(QWidget* parent, int left, int top, int maximum)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setGeometry(left, top, 80, 13);
    s->setRange(0, maximum);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    s->setFocusPolicy(Qt::NoFocus);
    return s;
}

bool defaultQuitting()
{
    if (QCoreApplication::closingDown())
        return true;
    return MainWindowSeam::quitting();
}

// The current diagram model, read afresh in every handler; without one the handler fails with the
// nil-object failure.
AlgControl* model()
{
    AlgControl* m = Alg_Fun_Module::AlgCnt.get();
    if (!m)
        throw platform::NilObjectException("no algorithm diagram model");
    return m;
}

} // namespace

AlgWin::Hooks& AlgWin::hooks()
{
    static Hooks h;
    return h;
}

class AlgWin::Views : public ProgramViews {
public:
    explicit Views(AlgWin& w) : w_(w) {}
    void updateLayerWindow() override { w_.layerShownAgain(); }

private:
    AlgWin& w_;
};

AlgWin::AlgWin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      answerTimer_(std::make_unique<platform::Timer>(nullptr, kAnswerMs))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Algorithm Edit");
    setFixedSize(640, 287);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::ALG_Win, .closesOnModeChange = true, .modeCloseOrder = 16, .frontEditorCode = 103});
    answerTimer_->setAction([this] { noAnswer(); });
    build();
    // A program shown on the current channel: another channel became current, or it took
    // another program (whose layer's algorithm the model now holds).
    selection_.programShown = [this](Int channel, Int) {
        if (channel == D::CUR_CHANNEL)
            followCurrentLayer();
    };
    selectionReg_ = std::make_unique<ViewRegistration<ProgramSelection::Views>>(&selection_);
    views_ = std::make_unique<Views>(*this);
    viewsReg_ = std::make_unique<ViewRegistration<ProgramViews>>(views_.get());
}

AlgWin::~AlgWin() = default;

void AlgWin::layerShownAgain()
{
    if (!entered_ || !isVisible() || channel_ != D::CUR_CHANNEL || layer_ != D::CUR_LAYER)
        return;
    if (InstrumentPresence::offLine()) {
        showModel();
        return;
    }
    // Asked once after the showing (however many layers it went through), so the answer comes
    // after the stored algorithm was taken; the answer shows.
    if (askSoon_)
        return;
    askSoon_ = true;
    QPointer<AlgWin> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        self->askSoon_ = false;
        if (self->isVisible() && self->entered_)
            self->askAlgorithm();
    });
}

void AlgWin::followCurrentLayer()
{
    if (!entered_ || !isVisible())
        return;
    if (channel_ != D::CUR_CHANNEL || layer_ != D::CUR_LAYER) {
        Master_Module::COM_ALGLeave(channel_, layer_);
        channel_ = D::CUR_CHANNEL;
        layer_ = D::CUR_LAYER;
        Master_Module::COM_ALGEnter(channel_, layer_);
    }
    askAlgorithm();
    // The model takes the channel's layer algorithm from its edit buffer once the program is
    // shown (after this view hears of it): the buttons follow it then.
    QPointer<AlgWin> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->showModel();
    });
}

void AlgWin::build()
{
    Canvas1 = new GroupPanel(this);
    Canvas1->setGeometry(kPanelLeft, kPanelTop, 509, 175);
    // Controls on the panel are placed by window coordinates.
    auto onPanel = [](QWidget* w, int left, int top) { w->move(left - kPanelLeft, top - kPanelTop); };

    AlgC = new AlgClass(Canvas1);
    AlgC->resize(464, 90);
    onPanel(AlgC, 33, 16);
    AlgC->SetEvent = [this](bool b1, bool b2, bool b3) { AlgC_SetEvent(b1, b2, b3); };
    AlgC->ShowMenu = [this](Int x, Int box) { AlgC_ShowMenu(x, box); };

    for (int i = 0; i < 8; ++i) {
        auto* b = new AlgGroupButton(i, Canvas1);
        onPanel(b, 33 + 59 * i, 113);
        b->Pressed = [this] { Edited = true; };
        b->Released = [this, i](Int x, Int y) { AlgB_MouseUp(i, x, y); };
        AlgB[std::size_t(i)] = b;
    }
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        Sti[k] = new StageCaption(Canvas1, "Inputs:");
        onPanel(Sti[k], 39 + 120 * i, 139);
        Sto[k] = new StageCaption(Canvas1, "Outputs:");
        onPanel(Sto[k], 39 + 120 * i, 159);
        INNO[k] = new ButtonInOutClass(Canvas1);
        onPanel(INNO[k], 92 + 120 * i, 139);
        INNO[k]->ChangeValue = [this, i](Int v) { INNO_ChangeValue(i, v); };
        OUTNO[k] = new ButtonInOutClass(Canvas1);
        onPanel(OUTNO[k], 92 + 120 * i, 159);
        OUTNO[k]->ChangeValue = [this, i](Int v) { OUTNO_ChangeValue(i, v); };
    }
    static const int stcLeft[4] = {37, 158, 277, 398};
    static const int css0Left[4] = {39, 157, 277, 398};
    static const int css1Left[4] = {39, 158, 277, 398};
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        Stc[k] = label(this, "Connections:", stcLeft[i], 186, 67, 15);
        CSS_0[k] = bar(this, css0Left[i], 211, i == 0 ? 1 : 3);
        CSS_1[k] = bar(this, css1Left[i], 241, i == 0 ? 1 : 3);
    }
    INNO[4] = new ButtonInOutClass(this);
    INNO[4]->OutMod = true;
    INNO[4]->setGeometry(539, 31, 60, 12);
    INNO[4]->ChangeValue = [this](Int v) { INNO_ChangeValue(4, v); };
    Stoc = label(this, "Output Mode:", 532, 9, 76, 18);
    StcOut = label(this, "Connections:", 532, 51, 82, 18);
    CSS_0[4] = bar(this, 530, 81, 3);
    CSS_1[4] = bar(this, 530, 108, 3);
    for (int s = 0; s < 5; ++s) {
        connect(CSS_0[std::size_t(s)], &QScrollBar::valueChanged, this, [this, s] { CSS_ValueChanged(s, 0); });
        connect(CSS_1[std::size_t(s)], &QScrollBar::valueChanged, this, [this, s] { CSS_ValueChanged(s, 1); });
    }

    AlgGrid = new AlgGridClass(this);
    AlgGrid->setGeometry(683, 27, 185, 240);
    AlgGrid->setFocusPolicy(Qt::NoFocus);
    // The list's own settings are this window's: 2560 rows 30 high, two columns, 12-point text,
    // no header, and its colours.
    AlgGrid->Rows = 2560;

    ButOK = controls::schemeButton(this, "OK", QRect(556, 241, 52, 18), QColor(35, 35, 35), 11, 5);
    ButOK->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ButOK->Click = [this] { close(); };

    // The status line under the columns, hidden until it has something to say: without it an
    // algorithm request the instrument never answers, or a diagram shown off line from the
    // editor's copy, would look like the instrument's own answer.
    Status = label(this, "", 37, 264, 480, 16, 0xF5B030);
    Status->hide();
}

void AlgWin::ShowMe()
{
    AlgWin& w = instance();
    if (!w.entered_) {
        w.entered_ = true;
        w.channel_ = D::CUR_CHANNEL;
        w.layer_ = D::CUR_LAYER;
        Master_Module::COM_ALGEnter(w.channel_, w.layer_);
    }
    w.show();
    w.raise();
    // Activation is the window's own step here, whether or not the window manager reports it.
    w.shownActivation_ = true;
    w.Event_Activate();
    w.activateWindow();
}

void AlgWin::install()
{
    TMAIN_Module::setOpener("algorithm-window", [](Int, Int) { ShowMe(); });
    ReceiveHooks::algorithmWindowLayerAlgorithm = [](int64_t, int64_t) { ifOpen([](AlgWin& w) { w.ShowAlgorithm(); }); };
    AlgBank::install();
}

void AlgWin::Event_Activate()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    askAlgorithm();
}

void AlgWin::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow() && !shownActivation_)
            Event_Activate();
        else if (!isActiveWindow())
            shownActivation_ = false;
        else
            shownActivation_ = false; // the activation ShowMe already ran
    }
    QWidget::changeEvent(e);
}

void AlgWin::askAlgorithm()
{
    // Off line nothing answers: the diagram shows the layer's algorithm as the editor holds it at
    // once, and the status line says so; nothing is asked or waited for.
    if (InstrumentPresence::offLine()) {
        awaiting_ = false;
        answerTimer_->setMode(platform::Timer::Mode::Off);
        Status->setText(QString::fromStdString(
            InstrumentPresence::heldValuesText("the diagram shows the layer's algorithm the editor holds")));
        Status->show();
        showModel();
        return;
    }
    awaiting_ = true;
    answerTimer_->setMode(platform::Timer::Mode::Single);
    DumpReq_Module::ASK_ALG(0, D::CUR_CHANNEL, D::CUR_LAYER);
}

void AlgWin::instrumentBack()
{
    if (!entered_ || !isVisible() || InstrumentPresence::offLine())
        return;
    Master_Module::COM_ALGEnter(channel_, layer_);
    askAlgorithm();
}

void AlgWin::noAnswer()
{
    if (!awaiting_)
        return;
    Status->setText("The instrument has not answered: its algorithm may differ from this diagram.");
    Status->show();
}

void AlgWin::ShowAlgorithm()
{
    awaiting_ = false;
    answerTimer_->setMode(platform::Timer::Mode::Off);
    Status->hide();
    showModel();
}

void AlgWin::showModel()
{
    const AlgControl* m = model();
    for (std::size_t i = 0; i < 4; ++i) {
        INNO[i]->SetValue(m->NoIns[i] != 0 ? 1 : 0);
        OUTNO[i]->SetValue(m->NoOuts[i] != 0 ? 1 : 0);
    }
    INNO[4]->SetValue(m->NoIns[4] != 0 ? 1 : 0);
    AlgC->DisplayAlg();
}

void AlgWin::AlgC_SetEvent(bool b1, bool b2, bool b3)
{
    const AlgControl* m = model();
    const std::array<bool, 4> begins = {true, b1, b2, b3};
    for (std::size_t k = 1; k < 4; ++k) {
        INNO[k]->setVisible(begins[k]);
        OUTNO[k]->setVisible(begins[k]);
        CSS_0[k]->setVisible(begins[k]);
        Sti[k]->setVisible(begins[k]);
        Sto[k]->setVisible(begins[k]);
        Stc[k]->setVisible(begins[k]);
        CSS_1[k]->setVisible(begins[k] && m->NoIns[k] != 0);
    }
    CSS_1[0]->setVisible(m->NoIns[0] != 0);
    CSS_1[4]->setVisible(m->NoIns[4] != 0);
    syncBars();
}

void AlgWin::syncBars()
{
    const AlgControl* m = model();
    const std::array<bool, 4> begins = {true, m->BOXE[1], m->BOXE[2], m->BOXE[3]};
    auto outs = [&](std::size_t j) { return m->NoOuts[j] != 0 ? 2 : 1; };
    std::array<int, 5> maxima{1, 0, 0, 0, 0};
    int most = 1 + outs(0);
    for (std::size_t s = 1; s <= 4; ++s) {
        maxima[s] = most;
        if (s < 4 && begins[s])
            most += outs(s);
    }
    // The bars show the model's sources; settling them is no edit. Left where the user put them,
    // a bar would show a source the layer does not have once the instrument answered otherwise,
    // or once another layer's algorithm came in.
    for (std::size_t s = 0; s <= 4; ++s)
        for (QScrollBar* b : {CSS_0[s], CSS_1[s]}) {
            const QSignalBlocker quiet(b);
            b->setMaximum(maxima[s]);
            b->setValue(static_cast<int>(m->ConnectIN[s][b == CSS_1[s] ? 1 : 0]));
        }
}

void AlgWin::INNO_ChangeValue(Int index, Int value)
{
    Edited = true;
    AlgControl* m = model();
    m->NoIns[std::size_t(index)] = value;
    m->SetAlg();
    AlgC->DisplayAlg();
    if (index < 4)
        Master_Module::AL_Input_no(D::CUR_CHANNEL, D::CUR_LAYER, index, value);
    else
        Master_Module::AL_Out_Mode(D::CUR_CHANNEL, D::CUR_LAYER, value);
    askAlgorithm();
}

void AlgWin::OUTNO_ChangeValue(Int index, Int value)
{
    // An output count alone is no edit worth writing: only inputs, the mode, the first
    // connections and a grouping are.
    AlgControl* m = model();
    m->NoOuts[std::size_t(index)] = value;
    m->SetAlg();
    AlgC->DisplayAlg();
    Master_Module::AL_Output_no(D::CUR_CHANNEL, D::CUR_LAYER, index, value);
    askAlgorithm();
}

void AlgWin::CSS_ValueChanged(Int stage, Int input)
{
    if (input == 0)
        Edited = true;
    AlgControl* m = model();
    QScrollBar* b = (input == 0 ? CSS_0 : CSS_1)[std::size_t(stage)];
    const Int now = b->value();
    Int& held = m->ConnectIN[std::size_t(stage)][std::size_t(input)];
    const Int old = held;
    held = now;
    m->SetAlg();
    AlgC->DisplayAlg();
    // The instrument takes steps, not values: one step for every position the bar moved, so a
    // jump leaves the instrument where the diagram is.
    const Int step = now > old ? 1 : -1;
    for (Int n = std::llabs(now - old); n > 0; --n)
        Master_Module::AL_Connect_no(D::CUR_CHANNEL, D::CUR_LAYER, stage + 5 * input, step);
    askAlgorithm();
}

void AlgWin::DrawAB(Int index, bool refresh)
{
    if (index < 0 || index >= static_cast<Int>(AlgB.size()) || !AlgB[std::size_t(index)])
        throw platform::OutOfBoundsException("no grouping button " + std::to_string(index));
    AlgB[std::size_t(index)]->DrawAB(refresh);
}

void AlgWin::AlgB_MouseUp(Int index, Int x, Int y)
{
    // The template is checked before it goes out; a missing or damaged one is reported and
    // sends nothing.
    AlgTemplates::AlgB_MouseUp(index, x, y, 50, 16);
}

void AlgWin::AlgC_ShowMenu(Int x, Int box)
{
    const QPoint at = AlgC->mapToGlobal(QPoint(static_cast<int>(x), 20));
    if (hooks().functionMenu)
        hooks().functionMenu(box, at.x(), at.y());
    else
        AlgFunctionMenu::PopMenuAlgFun(box, at.x(), at.y());
    // The window may have closed while the menu was up.
    DumpReq_Module::ASK_PROGRAM_LAYER(0, D::CUR_CHANNEL, D::CUR_LAYER);
    DumpReq_Module::ASK_ALG(0, D::CUR_CHANNEL, D::CUR_LAYER);
}

void AlgWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kBackground));
}

void AlgWin::keyPressEvent(QKeyEvent* e)
{
    if (WindowKeyEvent::asksClose(e)) {
        close();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return;
    default:
        break;
    }
    const std::string key = e->text().toStdString();
    if (!key.empty() && Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(key);
}

void AlgWin::closeEvent(QCloseEvent* e)
{
    // While the application quits no write dialog opens: a modal box would run its own event
    // loop in the middle of the shutdown, among windows that are already closing.
    const bool quitting = hooks().quitting ? hooks().quitting() : defaultQuitting();
    if (Edited && !quitting) {
        Edited = false; // asked once, whatever the answer
        if (hooks().writeAlgorithm)
            hooks().writeAlgorithm();
        else
            TMAIN_Module::open("write-alg");
    }
    awaiting_ = false;
    answerTimer_->setMode(platform::Timer::Mode::Off);
    D::ALG_Win = 0;
    if (entered_) {
        entered_ = false;
        // The layer that was entered, whatever is current now: the instrument must leave it.
        Master_Module::COM_ALGLeave(channel_, layer_);
    }
    forgetInstance();
    QWidget::closeEvent(e);
}
