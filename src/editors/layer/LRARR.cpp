#include "editors/layer/LRARR.h"

#include "platform/Exceptions.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/LEDClass.h"
#include "controls/ParameterLAY.h"
#include "controls/ParameterLAYRow.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LayerMixCells.h"
#include "editors/layer/Layer_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnProgClass.h"
#include "model/Win_Manage_Module.h"
#include "platform/EventLoop.h"
#include "tables/LayerMixerTables.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

#include <algorithm>
#include <functional>

namespace D = Declaration_Module;
namespace C = LayerMixCells;

namespace {

using Int = LRARR::Int;

const QColor kBackground(0x19, 0x1A, 0x1C);
const QColor kSliderColour(0x16, 0x14, 0x14);

// Window coordinates of the rows (the pages stand kPageTop lower).
constexpr int kValueTop = 35, kKeyMapTop = 56;

// A page of the window: the window's colour under its controls.
class Page : public QWidget {
public:
    explicit Page(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kBackground);
    }
};

template <class T, std::size_t N>
T* member(const std::array<T*, N>& set, Int index)
{
    return index >= 0 && index < static_cast<Int>(N) ? set[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

// ---- Views: what the layer edit path, the solo command and the program display tell it ----

class LRARR::Views : public LayerViews, public ProgramViews {
public:
    using Int = LRARR::Int;
    explicit Views(LRARR& w) : w_(w) {}
    void arrangementKeyMap1(Int layer, Int value) override { show(w_.ParK1(layer), layer, value); }
    void arrangementKeyMap2(Int layer, Int value) override { show(w_.ParK2(layer), layer, value); }
    void arrangementStereo(Int layer, Int value, bool) override
    {
        show(w_.ParS(layer), layer, value);
        w_.showKeyMapRow(layer);
    }
    void arrangementSolo(Int layer, Int value) override
    {
        if (LEDClass* l = w_.SoloL(layer))
            l->SetValue(value);
    }
    void layerArrangementRow(Int layer, Int, bool, Int, Int) override { w_.showKeyMapRow(layer); }

private:
    void show(ParameterLAY* c, Int layer, Int value)
    {
        if (c)
            C::showValue(*c, layer, value);
    }
    LRARR& w_;
};

// ---- Installation, making and the form ----

LRARR::LRARR() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::LRARR_Win, .closesOnModeChange = true, .modeCloseOrder = 27});
    views_ = std::make_unique<Views>(*this);

    GEN_StrLayer_Module::LoadTLYRLabels();
    buildForm();
    // The rows are made and filled without giving the event loop a turn between them: the window
    // already counts as open, so a mix control moved in such a turn would set the value of a row
    // not yet made, and code reaching for the window then (it counts as open, but is not yet the
    // instance) would make a second one. The same holds for the key-map rows filled below.
    buildRows();

    // The opening: the chosen parameter (Level unless another was chosen), then the layers'
    // key-map rows as the edit buffer holds them. Nothing is sent.
    if (PARANO == 0)
        PARANO = 76;
    LabP->PutValue(PARANO);
    // The program's layers show their key maps and Stereo; the other rows keep the form's values.
    for (Int r = 0; r < kRows && r < C::layerCount(); ++r)
        showKeyMapRow(r);
    LayerViews::add(views_.get());
    programViews_ = std::make_unique<ViewRegistration<ProgramViews>>(views_.get());
}

LRARR::~LRARR()
{
    programViews_.reset();
    LayerViews::remove(views_.get());
}

void LRARR::buildForm()
{
    PageP = new QStackedWidget(this);
    PageP->setGeometry(0, kPageTop, kWidth, kHeight - kPageTop);
    auto* keyMaps = new Page(PageP);
    auto* controls = new Page(PageP);
    PageP->addWidget(keyMaps);
    PageP->addWidget(controls);
    PageP->setCurrentIndex(0);

    for (Int i = 0; i < 2; ++i) {
        auto* b = new Button_Class(this);
        b->setGeometry(i == 0 ? 4 : 64, 2, i == 0 ? 58 : 178, 18);
        b->Caption = i == 0 ? "Keymaps" : "Controls";
        b->FontSize = 10;
        b->TextColor = Qt::white;
        b->RC = b->GC = b->BC = 35;
        b->setFocusPolicy(Qt::NoFocus);
        b->Click = [this, i] { ButC_Click(i); };
        butC_[static_cast<std::size_t>(i)] = b;
    }

    LabP = new ParameterLAY(controls);
    LabP->setGeometry(8, 35 - kPageTop, 150, 19);
    LabP->CntType = 0;
    LabP->Domain = 99;
    LabP->Align = 2;
    LabP->Min = 0;
    LabP->Max = 500;
    LabP->ValueLabWidth = 130;
    LabP->HasCaption = true;
    LabP->SliderColor = kSliderColour;
    LabP->installEventFilter(this);
    LabP->Open();
    LabP->ShowMenu = [this] { LabP_ShowMenu(); };
    LabP->ValueChanged = [this](Int v) { LabP_ValueChanged(v); };
    LabP->Pop_Cnt = [this] { PopCntOf(*LabP); };
    pointed_.add(LabP, 400);

    ST = new QLabel(QStringLiteral("0"), controls);
    ST->setGeometry(33, 66 - kPageTop, 100, 20);
    ST->setStyleSheet(QStringLiteral("color: #00FFFF;"));
}

void LRARR::buildRows()
{
    QWidget* keyMaps = PageP->widget(0);
    QWidget* controls = PageP->widget(1);
    auto canvas = [this](ParameterLAY* c, int left, int top, int width, int height) {
        c->setGeometry(left, top, width, height);
        c->HasCaption = true;
        c->SliderColor = kSliderColour;
        c->installEventFilter(this);
        return c;
    };
    for (Int r = 0; r < kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int v = kValueTop - kPageTop + static_cast<int>(Spacer_Q * r);
        const int k = kKeyMapTop - kPageTop + static_cast<int>(Spacer_K * r);

        // One row pitch high, not 41: rows 41 high at a pitch of 20 would lie over each other, and a
        // click on a row's value text would edit the layer of the row below it.
        ParameterLAY* value =
            &C::valueCell(*canvas(new ParameterLAYRow(controls), 170, v, 150, static_cast<int>(Spacer_Q)), r);
        value->ValueChanged = [this, r](Int x) { ParV_ValueChanged(r, x); };
        value->ShowMenu = [this, r] { ParV_ShowMenu(r); };
        value->Pop_Cnt = [this, value] { PopCntOf(*value); };
        value->hide();
        parV_[i] = value;
        pointed_.add(value, 1000 + r);

        // The key map boxes likewise one row pitch high, not 24: at a pitch of 21 a 24-pixel box
        // would reach into the row below, and a click there would edit the wrong layer.
        for (Int slot = 0; slot < 2; ++slot) {
            ParameterLAY* box = &C::keyMapBox(*canvas(new ParameterLAY(keyMaps), slot == 0 ? 47 : 245, k, 171, 20), slot, r);
            box->ValueChanged = [this, slot, r](Int x) { ParK_ValueChanged(slot, r, x); };
            box->ShowMenu = [this, slot, r] { ParK_ShowMenu(slot, r); };
            box->Pop_Cnt = [this, box] { PopCntOf(*box); };
            box->Open();
            (slot == 0 ? parK1_ : parK2_)[i] = box;
            pointed_.add(box, (slot == 0 ? 100 : 200) + r, slot == 1);
        }
        parK2_[i]->hide();

        ParameterLAY* stereo = &C::stereoSwitch(*canvas(new ParameterLAY(keyMaps), 218, k, 24, 14), r);
        stereo->setFocusPolicy(Qt::NoFocus);
        stereo->ValueChanged = [this, r](Int x) { ParS_ValueChanged(r, x); };
        stereo->Open();
        parS_[i] = stereo;
        pointed_.add(stereo, 300 + r);

        muteL_[i] = C::muteLed(keyMaps, r, 8, k + 8, [this, r](Int x) { MuteL_Click(r, x); });
        soloL_[i] = C::soloLed(keyMaps, r, 26, k + 8, [this, r](Int x) { SoloL_Click(r, x); });
        muteL_[i]->setToolTip(QStringLiteral("Mute Layer"));
        soloL_[i]->setToolTip(QStringLiteral("Solo Layer"));
    }
}

Button_Class* LRARR::ButC(Int index) const { return member(butC_, index); }
ParameterLAY* LRARR::ParV(Int row) const { return member(parV_, row); }
ParameterLAY* LRARR::ParS(Int row) const { return member(parS_, row); }
ParameterLAY* LRARR::ParK1(Int row) const { return member(parK1_, row); }
ParameterLAY* LRARR::ParK2(Int row) const { return member(parK2_, row); }
LEDClass* LRARR::MuteL(Int row) const { return member(muteL_, row); }
LEDClass* LRARR::SoloL(Int row) const { return member(soloL_, row); }

// ---- Rows ----

// Edits of a row past the program's last layer are refused: they would write a layer the program
// does not have and send it to the instrument.
bool LRARR::rowExists(Int row) const
{
    return row >= 0 && row < C::layerCount() && (row == 0 || row <= CCount);
}

void LRARR::showKeyMapRow(Int row)
{
    if (row < 0 || row >= kRows)
        return;
    showKeyMapValues(row);
    // Key Map 2 is the layer's while its Stereo is on.
    parK2_[static_cast<std::size_t>(row)]->setVisible(C::layerValue(row, 6) != 0);
}

void LRARR::showKeyMapValues(Int row)
{
    if (row < 0 || row >= kRows)
        return;
    const auto i = static_cast<std::size_t>(row);
    C::showValue(*parS_[i], row, C::layerValue(row, 6));
    C::showValue(*parK1_[i], row, C::layerValue(row, 0));
    C::showValue(*parK2_[i], row, C::layerValue(row, 1));
}

void LRARR::showLeds()
{
    for (Int r = 0; r < kRows; ++r) {
        soloL_[static_cast<std::size_t>(r)]->SetValue(C::soloState(r));
        muteL_[static_cast<std::size_t>(r)]->SetValue(C::muteState(r));
    }
}

void LRARR::ShowMe(Int last, Int parameter)
{
    CCount = last;
    QPointer<LRARR> self(this);
    {
        // Each pass gives the event loop a turn after each row (its own loop ends before the
        // parameter's passes, which give theirs).
        platform::LongLoop loop;
        // Rows 1 on are shown up to the last one asked for, Key Map 2 with the rest of its row;
        // row 0 stays as it is.
        for (Int r = 1; r < kRows && self; ++r) {
            const auto i = static_cast<std::size_t>(r);
            for (QWidget* w : std::initializer_list<QWidget*>{parV_[i], soloL_[i], muteL_[i], parS_[i], parK1_[i], parK2_[i]})
                w->setVisible(r <= CCount);
            if (loop.accepted())
                loop.yield();
        }
        for (Int r = 0; r < kRows && self; ++r) {
            soloL_[static_cast<std::size_t>(r)]->SetValue(C::soloState(r));
            muteL_[static_cast<std::size_t>(r)]->SetValue(C::muteState(r));
            if (loop.accepted())
                loop.yield();
        }
    }
    if (!self)
        return; // closed meanwhile
    SetParamet(parameter);
    if (!self)
        return;
    if (Button_Class* b = ButC(1))
        b->SetCaption(GEN_StrLayer_Module::label(PARANO));
    show();
    raise();
    activateWindow();
}

void LRARR::SetParamet(Int n)
{
    PARANO = n;
    // The chooser's change prepares the rows; they are prepared once more here.
    LabP->PutValue(n);
    QPointer<LRARR> self(this);
    platform::LongLoop loop;
    for (Int r = 0; r < kRows && self; ++r) {
        PrepareMix(D::CUR_CHANNEL, r, n);
        if (loop.accepted())
            loop.yield();
    }
}

void LRARR::SetParLayControl(Int n)
{
    if (const auto look = LayerMixerTables::arrangementLook(n)) {
        CTM = look->kind;
        HB = look->bevel;
        LW = look->width;
    }
}

void LRARR::PrepareMix(Int channel, Int row, Int n)
{
    ParameterLAY* R = ParV(row);
    if (!R)
        throw platform::OutOfBoundsException("no value row " + std::to_string(row));
    if (n < 0 || n > LayerMixerTables::kLastNumber)
        throw platform::OutOfBoundsException("no layer parameter " + std::to_string(n));
    (void)channel; // the window shows the current channel's program
    auto v = [row](Int p) { return C::layerValue(row, p); };
    R->hide();
    R->ParamType = n;
    R->HasBevel = HB;
    R->ValueLabWidth = LW;
    R->CntType = CTM;
    R->Init();
    // The range is set under the new look, so a row that was a switch takes the parameter's own.
    R->SetMinMax(LayerMixerTables::minimum(n), LayerMixerTables::maximum(n), false);
    if (n == 2)
        R->SetMinMax(v(7) - 128, v(7) + 127, false);
    else if (n == 218)
        R->SetMinMax(-128 - v(7), 127 - v(7), false);
    const Int mode = v(280);
    if (LayerMixerTables::isAuxSend(n)) {
        if (mode != 1)
            return; // hidden, showing what it showed
        if (const auto range = C::auxSendRange(n, row))
            R->SetMinMax(range->first, range->second, false);
    }
    // The numbers no chooser offers keep what they showed; every other row shows its layer.
    if (!LayerMixerTables::label(n).empty() || n == 106 || n == 107 || n == 144 || n == 275)
        C::showValue(*R, row, v(n));
    R->setVisible(row < C::layerCount() && C::appliesInFxMode(n, mode));
}

void LRARR::LabP_ValueChanged(Int n)
{
    SetParLayControl(n);
    QPointer<LRARR> self(this);
    platform::LongLoop loop;
    for (Int r = 0; r < kRows; ++r) {
        PrepareMix(D::CUR_CHANNEL, r, n);
        if (loop.accepted())
            loop.yield();
        if (!self)
            return; // closed meanwhile
    }
    C::showValue(*LabP, 0, n);
    ST->setText(QString::number(n));
}

void LRARR::LabP_ShowMenu()
{
    const QPoint at =
        LabP->mapToGlobal(QPoint(LabP->width() - static_cast<int>(LabP->ValueLabWidth), 0));
    const Int n = GEN_StrLayer_Module::PopLayParNo(D::CUR_CHANNEL, 0, at.x(), at.y());
    if (n < 0)
        return;
    LabP_ValueChanged(n);
}

// ---- Edits ----

void LRARR::ParV_ValueChanged(Int row, Int value)
{
    ParameterLAY* R = ParV(row);
    if (!R)
        return;
    const Int n = R->ParamType;
    QPointer<LRARR> self(this);
    if (rowExists(row) && C::editApplies(n))
        C::putLayerValue(n, row, value);
    // The row shows what the layer holds now: the value sent, or the old one when it was not
    // applied (Alg Alt Input; an ASR 2 or LFO 2 value while the program's Globals hold it). A row
    // left at a value never applied would tell the musician the layer holds a value that neither
    // the edit buffer nor the instrument has.
    if (self)
        C::showValue(*R, row, C::layerValue(row, n));
}

void LRARR::ParV_ShowMenu(Int row)
{
    ParameterLAY* R = ParV(row);
    if (!R || !rowExists(row))
        return;
    const Int n = R->ParamType;
    QPointer<LRARR> self(this);
    if (R->Min == 0 && R->Max == 1) {
        // A toggle is a row edit like a drag: it writes no layer value the row's edits leave alone.
        // While the program's Globals switch is on the layer's own ASR 2 and LFO 2 settings are not
        // in force and no layer page shows them: a toggle would change and send a value the
        // musician can neither see nor hear.
        if (C::editApplies(n))
            C::putLayerValue(n, row, R->Value() == 0 ? 1 : 0);
    } else {
        const QPoint at = R->mapToGlobal(QPoint(R->width() - static_cast<int>(R->ValueLabWidth), 0));
        Showpopup(n, row, at.x(), at.y(), R->Value());
    }
    if (self)
        if (ParameterLAY* again = ParV(row))
            C::showValue(*again, row, C::layerValue(row, n));
}

void LRARR::Showpopup(Int n, Int row, Int x, Int y, Int value)
{
    if (rowExists(row))
        C::chooseValue(n, row, x, y, value);
}

void LRARR::SetValues(ParameterLAY& control, Int row, Int n)
{
    auto L = [row](Int p) { return C::layerValue(row, p); };
    const bool plain = n == 0 || n == 1 || (n >= 3 && n <= 76) || n == 79 || n == 80 || (n >= 83 && n <= 90) ||
                       (n >= 96 && n <= 100) || n == 106 || n == 107 || n == 275 || n == 277 ||
                       (n >= 280 && n <= 283) || (n >= 290 && n <= 293) || n == 320 || n == 323 || n == 325 ||
                       n == 326;
    if (plain) {
        control.SetValue(L(n));
    } else if (n == 2) {
        control.SetMinMax(L(7) - 128, L(7) + 127, false);
        control.SetValue(L(2));
    } else if (n == 278 || n == 279) {
        const Int type = L(n == 278 ? 290 : 291);
        if (type == 0)
            control.SetMinMax(0, 120, false);
        else if (type == 1)
            control.SetMinMax(0, 100, false);
    }
}

void LRARR::KeyMapTops(Int first, Int pitch)
{
    MostTop = first;
    QPointer<LRARR> self(this);
    platform::LongLoop loop;
    for (Int r = 0; r < kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int step = static_cast<int>(pitch * r);
        auto top = [step](QWidget* w, int windowTop) { w->move(w->x(), windowTop + step - kPageTop); };
        top(soloL_[i], 64);
        top(muteL_[i], 64);
        top(parS_[i], 32);
        top(parK1_[i], 48);
        top(parK2_[i], 72);
        if (loop.accepted())
            loop.yield();
        if (!self)
            return; // closed meanwhile
    }
}

void LRARR::ParS_ValueChanged(Int row, Int value)
{
    QPointer<LRARR> self(this);
    if (rowExists(row))
        C::putLayerValue(6, row, value);
    // The edit path shows the new Stereo (and Key Map 2) while the layer mix window is open. The
    // row shows what the layer holds now: a value the layer control refused would otherwise stand
    // in the switch or box as if the layer held it.
    if (self)
        showKeyMapValues(row);
}

void LRARR::ParK_ValueChanged(Int slot, Int row, Int value)
{
    QPointer<LRARR> self(this);
    if (rowExists(row))
        C::putLayerValue(slot, row, value);
    if (self)
        showKeyMapValues(row);
}

void LRARR::ParK_ShowMenu(Int slot, Int row)
{
    ParameterLAY* box = slot == 0 ? ParK1(row) : ParK2(row);
    if (box && rowExists(row))
        C::chooseKeyMap(slot, row, *box, box->mapToGlobal(QPoint(box->width(), 0)));
}

void LRARR::MuteL_Click(Int row, Int value)
{
    // The LED means what it says: lit mutes the layer, dark unmutes that layer alone. Passing
    // the LED's state on as the mute mode would unmute on lighting and unmute every layer on
    // going dark.
    C::muteClicked(row, value, rowExists(row));
    if (LEDClass* l = MuteL(row))
        l->SetValue(C::muteState(row));
}

void LRARR::SoloL_Click(Int row, Int value)
{
    C::soloClicked(row, value, rowExists(row));
    showLeds();
}

void LRARR::PopCntOf(ParameterLAY& control)
{
    // The pop-up stands beside the control, counted from the control's parent.
    const QPoint origin = control.parentWidget()->mapToGlobal(QPoint(0, 0));
    control.PopCnt(origin.x(), origin.y());
}

void LRARR::setPage(Int page)
{
    if (page == 0 || page == 1)
        PageP->setCurrentIndex(static_cast<int>(page));
}

LRARR::Int LRARR::page() const { return PageP->currentIndex(); }

void LRARR::ButC_Click(Int index) { setPage(index); }

// ---- Keys and window events ----

ParameterLAY* LRARR::activeControl() const
{
    return pointed_.shown(ActCnt);
}

bool LRARR::Event_KeyDown(int code, const std::string& key, bool command)
{
    if (code == 27) {
        close();
        return true;
    }
    if (const auto handled = C::controlKey(code, activeControl(), [this](ParameterLAY& c) { PopCntOf(c); }))
        return *handled;
    return Win_Manage_Module::Win_Key_Down(this, 0, 0, code, key, command);
}

void LRARR::keyPressEvent(QKeyEvent* e)
{
    C::keyPress(*this, e, {3, 13, 27, 28, 29, 30, 31},
                [this](int code) { return Event_KeyDown(code, std::string(1, static_cast<char>(code)), false); });
}

bool LRARR::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Enter || t == QEvent::Leave)
        pointed_.follow(watched, t == QEvent::Enter, ActCnt);
    return QWidget::eventFilter(watched, event);
}

void LRARR::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
}

void LRARR::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Back from the key map selector or another editor: the rows as the layers are now.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        for (Int r = 0; r < kRows; ++r)
            showKeyMapValues(r);
        showLeds();
    }
}

void LRARR::closeEvent(QCloseEvent* e)
{
    programViews_.reset();
    LayerViews::remove(views_.get());
    forgetInstance();
    QWidget::closeEvent(e);
}
