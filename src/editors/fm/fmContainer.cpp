#include "editors/fm/fmContainer.h"

#include "controls/Button_Class.h"
#include "controls/ControlHost.h"
#include "controls/EnvFMClass.h"
#include "controls/LscrollClass.h"
#include "controls/QvrVirFMCont.h"
#include "controls/SMSlidVClass.h"
#include "editors/fm/FMC_Group.h"
#include "model/Declaration_Module.h"
#include "model/FMControls.h"
#include "model/FMPageLayout.h"
#include "model/FM_Class.h"
#include "model/MacModule.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QLabel>
#include <QResizeEvent>

namespace D = Declaration_Module;
using Int = fmContainer::Int;

namespace {

constexpr int kPageWidth = 1028;
constexpr int kScrollLeft = 1008;
constexpr int kScrollWidth = 16;
// The scroll bar ends this far above the page's foot: 18 on the macOS build, 2 elsewhere.
int scrollBottom() { return MacModule::MACX ? 18 : 2; }

// Where the envelope graphic and its sliders sit in an operator's main group and in the pitch
// envelope group (group coordinates).
constexpr QPoint kOperatorEnvelope(576, 40);
constexpr QPoint kPitchEnvelopeAt(535, 39);
constexpr int kEnvelopeWidth = 400, kEnvelopeHeight = 100;

// Where groups 0..16 stand until the page is first arranged (page coordinates). Groups 3 and 4
// overlap from 703 down (group 3 reaches to 865), and the lower ones more so: the page keeps
// these places only while it is no taller than that.
constexpr int kFormTop[17] = {92, 286, 481, 675, 703, 895, 951, 1131, 1167, 1363, 1399, 1601, 1612, 1778, 1632, 1668, 1711};
constexpr int kFormClearHeight = 703;

FM_Class* currentFM()
{
    const Int ch = D::CUR_CHANNEL;
    if (ch < 0 || ch > 15)
        return nullptr;
    auto& ref = Program_Banks_Module::MtnEDIT[std::size_t(ch)];
    return ref ? ref->FM(D::CUR_LAYER) : nullptr;
}

} // namespace

fmContainer::fmContainer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FMLR"));
    // No background of its own: the window shows between and beside the groups.
    setAutoFillBackground(false);
    resize(kPageWidth, 628);
    // The groups and their controls are made when the page is first needed (shown, drawn, asked
    // for a member or told of an FM change): a layer window on a standard layer never makes them.
}

fmContainer::~fmContainer() = default;

namespace {

// Rates and levels of an envelope lie 4 bytes apart, point 1 first.
Int envelopeNumber(Int envelope, Int point, bool rate)
{
    if (point < 1 || point > 4)
        return -1;
    Int first = -1;
    if (envelope == fmContainer::kPitchEnvelope)
        first = rate ? FM_Class::fm_layer_15_PitchEG_R1() : FM_Class::fm_layer_11_PitchEG_L1();
    else if (envelope >= 0 && envelope <= 5)
        first = rate ? FM_Class::fm_main_R1(envelope) : FM_Class::fm_main_L1(envelope);
    return first < 0 ? -1 : first + 4 * (point - 1);
}

} // namespace

Int fmContainer::rateNumber(Int envelope, Int point) { return envelopeNumber(envelope, point, true); }
Int fmContainer::levelNumber(Int envelope, Int point) { return envelopeNumber(envelope, point, false); }

void fmContainer::setVisible(bool visible)
{
    // Made while still hidden, so the groups come into sight with the page.
    if (visible)
        ensureForm();
    QWidget::setVisible(visible);
}

void fmContainer::ensureForm() const
{
    if (!groups_.empty())
        return;
    // Each group is drawn once, by the paint that shows it.
    ControlHost::RepaintBatch batch;
    const_cast<fmContainer*>(this)->buildForm();
}

void fmContainer::buildForm()
{
    // The controls exist before any group lists them.
    FMPageControls::QVR_FM(0);
    auto makeGroup = [this](int index) {
        auto* g = new FMC_Group(index, this);
        g->openGroup();
        groups_[index] = g;
        return g;
    };
    FMC_Group* main = makeGroup(fmpage::kMainCanvas);
    main->move(main->x(), 0);

    // Operator tabs in the main group: operator 1's last, leftmost; its text white and its face
    // lighter than the others'.
    for (int n : {1, 2, 3, 4, 5, 0}) {
        auto* b = new Button_Class(main);
        b->setObjectName(QStringLiteral("Button_C%1").arg(n));
        b->setGeometry(303 + 80 * n, 43, 80, 20);
        b->Style = 100;
        b->FontSize = 10;
        b->TextColor = n == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xEE, 0xEE, 0xEE);
        b->RC = b->GC = b->BC = n == 0 ? 96 : 35;
        b->OpenMe = [b, n] { b->Caption = "OP " + std::to_string(n + 1); };
        b->Open();
        b->Click = [this, n] { setPosition(n); };
        tabs_[std::size_t(n)] = b;
    }

    auto makeEnvelope = [](FMC_Group* group, QPoint at, const char* name) {
        auto* e = new EnvFMClass(group);
        e->setObjectName(name);
        e->setGeometry(at.x(), at.y(), kEnvelopeWidth, kEnvelopeHeight);
        e->Event_Open();
        return e;
    };
    auto makeSlider = [](FMC_Group* group, QRect place, bool horizontal, const char* name) {
        auto* s = new SMSlidVClass(group);
        s->setObjectName(name);
        s->setGeometry(place);
        s->Min = 0;
        s->Max = 99;
        s->CntType = horizontal ? 1 : 0;
        s->GroupON = true;
        s->Event_Open();
        return s;
    };
    // Operator n's envelope graphic and its two sliders, made in the group given (where the
    // page's form puts them) and in operator n's own main group once the page is made.
    auto makeOperator = [&](int n, FMC_Group* g) {
        const QPoint at = kOperatorEnvelope;
        // Operator 2's graphic stands one pixel right of its sliders' line, where the page's
        // form puts it.
        envFM_[std::size_t(n)] = makeEnvelope(g, n == 1 ? at + QPoint(1, 0) : at, "EnvFM");
        hs_[std::size_t(n)] = makeSlider(g, QRect(at.x(), at.y() + 102, kEnvelopeWidth, 10), true, "HS");
        vs_[std::size_t(n)] = makeSlider(g, QRect(at.x() + 404, at.y(), 10, kEnvelopeHeight), false, "VS");
        // Members n of the operators' rate and level slider sets; the pitch envelope's two
        // sliders stand alone.
        hs_[std::size_t(n)]->Index = n;
        vs_[std::size_t(n)]->Index = n;
        wireEnvelope(envFM_[std::size_t(n)], n);
        wireSliders(hs_[std::size_t(n)], vs_[std::size_t(n)], n);
    };
    // The form's order: each operator's main group, with the graphics the form gives it, the
    // pitch envelope's group, the scroll bar, then the detail, layer and input groups.
    makeOperator(0, makeGroup(0));
    FMC_Group* second = makeGroup(2);
    makeOperator(1, second);
    makeOperator(2, second);
    makeOperator(4, makeGroup(4));
    makeOperator(3, makeGroup(6));
    makeGroup(8);
    makeOperator(5, makeGroup(10));
    FMC_Group* pitch = makeGroup(fmpage::kPitchEnvelopeCanvas);
    EnvEG = makeEnvelope(pitch, kPitchEnvelopeAt, "EnvEG");
    HSEG = makeSlider(pitch, QRect(kPitchEnvelopeAt.x(), kPitchEnvelopeAt.y() + 102, kEnvelopeWidth, 10), true, "HSEG");
    VSEG = makeSlider(pitch, QRect(kPitchEnvelopeAt.x() + 404, kPitchEnvelopeAt.y(), 10, kEnvelopeHeight), false, "VSEG");
    wireEnvelope(EnvEG, kPitchEnvelope);
    wireSliders(HSEG, VSEG, kPitchEnvelope);

    ScrollMe = new LscrollClass(this);
    ScrollMe->setObjectName(QStringLiteral("ScrollMe"));
    ScrollMe->Orient = 0;
    ScrollMe->Max = fmpage::kLastPosition;
    ScrollMe->Value = 0;
    ScrollMe->LargeChange = 1;
    ScrollMe->setGeometry(kScrollLeft, 0, kScrollWidth, std::max(0, height() - scrollBottom()));
    ScrollMe->Changed = [this] { ScrollMe_Changed(); };
    NoData = new QLabel(this);
    NoData->setGeometry(30, 12, 900, 24);
    NoData->setStyleSheet("color: #c8cce0; font-family: Arial; font-size: 13px; background: transparent;");
    NoData->hide();
    for (int i : {1, 3, 5, 7, 9, 11, fmpage::kLayerCanvas, fmpage::kInputCanvas, fmpage::kKeyLevelCanvas,
                  fmpage::kKeyPitchCanvas, fmpage::kAmpCanvas, fmpage::kOutputCanvas})
        makeGroup(i);
    // Every operator's graphic and sliders into its own main group.
    for (int n = 0; n < 6; ++n) {
        FMC_Group* own = groups_.at(2 * n);
        for (QWidget* w : {static_cast<QWidget*>(envFM_[std::size_t(n)]), static_cast<QWidget*>(hs_[std::size_t(n)]),
                           static_cast<QWidget*>(vs_[std::size_t(n)])})
            if (w->parentWidget() != own) {
                const QPoint at = w->pos();
                w->setParent(own);
                w->move(at);
                w->show();
            }
    }
    // Nothing is arranged until the scroll position first changes: the groups stand at their
    // form places (the amp and output groups, which have none, out of sight). Scroll position 0
    // is no change, so a first "FM OPER" shows them there too.
    for (int i = 0; i < fmpage::kStacked; ++i) {
        FMC_Group* g = groups_.at(i);
        if (i < int(std::size(kFormTop)))
            g->move(g->x(), kFormTop[i]);
        else
            g->hide();
    }
    // A page made taller than the form places keep clear of one another is arranged at once.
    if (height() > kFormClearHeight)
        ArrControls(0);
}

void fmContainer::showGroups(bool shown)
{
    ensureForm();
    NoData->setVisible(!shown);
    groups_.at(fmpage::kMainCanvas)->setVisible(shown);
    ScrollMe->setVisible(shown);
    if (shown) {
        ArrControls(2 * ScrollMe->Value);
        return;
    }
    for (int i = 0; i < fmpage::kStacked; ++i)
        groups_.at(i)->hide();
}

void fmContainer::wireEnvelope(EnvFMClass* graphic, Int envelope)
{
    graphic->ValueChangedX = [envelope](Int point, Int x) {
        const Int number = rateNumber(envelope, point);
        if (number >= 0)
            writeEnvelopeValue(number, 99 - x);
    };
    graphic->ValueChangedY = [envelope](Int point, Int y) {
        const Int number = levelNumber(envelope, point);
        if (number >= 0)
            writeEnvelopeValue(number, y);
    };
}

void fmContainer::writeEnvelopeValue(Int number, Int value)
{
    FM_Class* fm = currentFM();
    if (!fm)
        throw platform::NilObjectException("no FM data in the current layer");
    fm->Set_FM_Parameter(D::CUR_CHANNEL, D::CUR_LAYER, number, value, true);
}

namespace {

// The four rates or levels of an envelope (operator 0..5, or the pitch envelope) as the slider's
// group base, and the slider's value as the origin of the move.
void takeEnvelopeGroup(SMSlidVClass* s, Int envelope, bool ofRates)
{
    if (!s)
        throw platform::NilObjectException("no envelope slider");
    s->HSMem.assign(4, 0);
    for (Int i = 0; i < 4; ++i) {
        const Int number = ofRates ? fmContainer::rateNumber(envelope, i + 1) : fmContainer::levelNumber(envelope, i + 1);
        FMControl* r = FM_Module::QVR_FM(number);
        if (!r)
            throw platform::NilObjectException("no FM control " + std::to_string(number));
        // The value the layer holds now: a control's own value can still be another layer's
        // when its group was not drawn since the layer changed, and a move from it would write
        // that layer's envelope over this one's.
        const auto v = r->valueFor(D::CUR_CHANNEL, D::CUR_LAYER);
        s->HSMem[std::size_t(i)] = v ? *v : r->mValue;
    }
    s->HSMemX = s->mValue;
}

// Every step writes all four, in their order, each one message.
void writeEnvelopeGroup(Int envelope, bool ofRates, const std::vector<Int>& values)
{
    for (Int i = 0; i < 4; ++i) {
        const Int number = ofRates ? fmContainer::rateNumber(envelope, i + 1) : fmContainer::levelNumber(envelope, i + 1);
        QvrVirFMCont* c = FMPageControls::QVR_FM(number);
        if (!c)
            throw platform::NilObjectException("no FM control " + std::to_string(number));
        if (std::size_t(i) >= values.size())
            throw platform::OutOfBoundsException("group value " + std::to_string(i));
        c->PutValue(D::CUR_CHANNEL, D::CUR_LAYER, values[std::size_t(i)]);
    }
}

} // namespace

void fmContainer::HS_SetGroups(Int op) { takeEnvelopeGroup(HS(op), op, true); }
void fmContainer::VS_SetGroups(Int op) { takeEnvelopeGroup(VS(op), op, false); }
void fmContainer::HSEG_SetGroups() { takeEnvelopeGroup(HSEG, kPitchEnvelope, true); }
void fmContainer::VSEG_SetGroups() { takeEnvelopeGroup(VSEG, kPitchEnvelope, false); }
void fmContainer::HS_GroupChanged(Int op, const std::vector<Int>& values) { writeEnvelopeGroup(op, true, values); }
void fmContainer::VS_GroupChanged(Int op, const std::vector<Int>& values) { writeEnvelopeGroup(op, false, values); }
void fmContainer::HSEG_GroupChanged(const std::vector<Int>& values) { writeEnvelopeGroup(kPitchEnvelope, true, values); }
void fmContainer::VSEG_GroupChanged(const std::vector<Int>& values) { writeEnvelopeGroup(kPitchEnvelope, false, values); }

void fmContainer::wireSliders(SMSlidVClass* rates, SMSlidVClass* levels, Int envelope)
{
    if (envelope == kPitchEnvelope) {
        rates->SetGroups = [this] { HSEG_SetGroups(); };
        rates->GroupChanged = [this](const std::vector<Int>& v) { HSEG_GroupChanged(v); };
        levels->SetGroups = [this] { VSEG_SetGroups(); };
        levels->GroupChanged = [this](const std::vector<Int>& v) { VSEG_GroupChanged(v); };
        return;
    }
    rates->SetGroups = [this, envelope] { HS_SetGroups(envelope); };
    rates->GroupChanged = [this, envelope](const std::vector<Int>& v) { HS_GroupChanged(envelope, v); };
    levels->SetGroups = [this, envelope] { VS_SetGroups(envelope); };
    levels->GroupChanged = [this, envelope](const std::vector<Int>& v) { VS_GroupChanged(envelope, v); };
}

FMC_Group* fmContainer::FMC_GR(Int index) const
{
    ensureForm();
    auto it = groups_.find(index);
    return it == groups_.end() ? nullptr : it->second;
}

EnvFMClass* fmContainer::EnvFM(Int op) const
{
    ensureForm();
    return op >= 0 && op < 6 ? envFM_[std::size_t(op)] : nullptr;
}
SMSlidVClass* fmContainer::HS(Int op) const
{
    ensureForm();
    return op >= 0 && op < 6 ? hs_[std::size_t(op)] : nullptr;
}
SMSlidVClass* fmContainer::VS(Int op) const
{
    ensureForm();
    return op >= 0 && op < 6 ? vs_[std::size_t(op)] : nullptr;
}
Button_Class* fmContainer::Button_C(Int op) const
{
    ensureForm();
    return op >= 0 && op < 6 ? tabs_[std::size_t(op)] : nullptr;
}

EnvFMClass* fmContainer::envelope(Int e) const
{
    ensureForm();
    return e == kPitchEnvelope ? EnvEG : EnvFM(e);
}

void fmContainer::setPosition(Int p)
{
    ensureForm();
    ScrollMe->SetPosition(p, true);
}

Int fmContainer::position() const
{
    ensureForm();
    return ScrollMe->Value;
}

void fmContainer::ScrollMe_Changed()
{
    const Int v = ScrollMe->Value;
    ArrControls(v >= 1 && v <= fmpage::kLastPosition ? 2 * v : 0);
}

void fmContainer::ArrControls(Int front)
{
    const Int p = front / 2;
    ensureForm();
    if (NoData && !NoData->isHidden())
        return;
    arranged_ = true;
    const FMC_Group* main = groups_.at(fmpage::kMainCanvas);
    const auto places = fmpage::arrange(int(p), height(), main->y(), main->height());
    for (int i = 0; i < fmpage::kStacked; ++i) {
        FMC_Group* g = groups_.at(i);
        g->move(g->x(), places[std::size_t(i)].top);
        g->setVisible(places[std::size_t(i)].visible);
    }
}

void fmContainer::fillEnvelope(EnvFMClass* graphic, Int e, Int layer)
{
    const FM_Class* fm = currentFM();
    if (!graphic || !fm)
        return;
    for (Int k = 1; k <= 4; ++k)
        graphic->SetValueX(k, 99 - fm->FM_Value_get(layer, rateNumber(e, k)));
    // SetValueY leaves a point whose stored level is outside 0..99 where it was.
    for (Int k = 1; k <= 4; ++k)
        graphic->SetValueY(k, fm->FM_Value_get(layer, levelNumber(e, k)));
    graphic->Paint_Me(true);
}

void fmContainer::Display_FM(Int layer)
{
    if (layer != D::CUR_LAYER)
        return;
    ensureForm();
    FM_Class* fm = currentFM();
    if (!fm) {
        // No values to show: none of another layer's either.
        NoData->setText(QStringLiteral("Layer %1 keeps no FM data in the editor: only the FM layers in "
                                       "positions 1 to 8 can be edited here.")
                            .arg(layer + 1));
        showGroups(false);
        return;
    }
    if (!NoData->isHidden())
        showGroups(true);
    // Every group is drawn once for the layer shown, however many of its controls change.
    ControlHost::RepaintBatch batch;
    fm->ApplyModeRules(layer);
    FMPageControls::followAll();
    groups_.at(fmpage::kMainCanvas)->update_Group();
    for (int i = 0; i < fmpage::kStacked; ++i)
        groups_.at(i)->update_Group();
    for (Int n = 0; n < 6; ++n)
        fillEnvelope(EnvFM(n), n, layer);
    fillEnvelope(EnvEG, kPitchEnvelope, layer);
}

void fmContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!ScrollMe)
        return;
    ScrollMe->resize(kScrollWidth, std::max(0, height() - ScrollMe->y() - scrollBottom()));
    // Which groups show is decided again only when the scroll position changes. The one
    // exception: before the first arrangement, a page tall enough to show where the form places
    // overlap (controls over one another, a press taken by the wrong group) is arranged at once.
    if (!arranged_ && height() > kFormClearHeight)
        ArrControls(2 * ScrollMe->Value);
}

// ---- ProgramViews ------------------------------------------------------------------------------

void fmContainer::fmPageRepaint(Int canvas, Int control)
{
    if (FMC_Group* g = FMC_GR(canvas))
        g->Par_SetValueF(control);
}

void fmContainer::fmPageRelabel(Int canvas, Int control)
{
    if (FMC_Group* g = FMC_GR(canvas))
        g->Par_Repaint(control);
}

void fmContainer::fmPageVisible(Int canvas, Int control, bool visible)
{
    if (FMC_Group* g = FMC_GR(canvas))
        g->Par_SetVisibleF(control, visible);
}

void fmContainer::fmPageAlgorithm(Int alg)
{
    if (FMC_Group* g = FMC_GR(fmpage::kMainCanvas))
        g->Set_Alg(alg, true);
}

void fmContainer::fmEnvelopePoint(Int e, Int point, bool x, Int value)
{
    EnvFMClass* graphic = envelope(e);
    if (!graphic)
        return;
    if (x)
        graphic->SetValueX(point, value);
    else
        graphic->SetValueY(point, value);
    graphic->Paint_Me(true);
}

void fmContainer::fmPageDisplay(Int layer) { Display_FM(layer); }

void fmContainer::fmValueNotSent(Int, Int, Int control)
{
    ensureForm();
    // The stored value stays; the control shows it again.
    for (auto& [index, g] : groups_)
        if (!g->LYP())
            g->Par_SetValueF(control);
    const FMControl* r = FM_Module::QVR_FM(control);
    platform::notice("\"" + (r ? r->caption : std::to_string(control)) +
                     "\" is not sent to the instrument, so the editor does not change it.");
}
