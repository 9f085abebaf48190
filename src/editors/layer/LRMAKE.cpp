#include "editors/layer/LRMAKE.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/ParameterLAY.h"
#include "controls/ParameterLAYM.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LRARR.h"
#include "editors/layer/LayerMixCells.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/program/PrgCOMM.h"
#include "model/Declaration_Module.h"
#include "platform/EventLoop.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <typeinfo>

namespace D = Declaration_Module;
namespace C = LayerMixCells;

namespace {
const QColor kBackground(0x19, 0x1A, 0x1C);
} // namespace

class LRMAKE::Views : public ProgramViews {
public:
    explicit Views(LRMAKE& w) : w_(w) {}
    void layerMixUpdateControls(Int layer) override { w_.UpdateControls(layer); }
    // The program shown again (a layer added or removed, another channel or zone): the control
    // moves the layers the program now has.
    void showProgramCommon(Int channel, const std::vector<std::string>&, Int, Int, Int lastTile) override
    {
        if (channel == D::CUR_CHANNEL)
            w_.follow(lastTile);
    }

private:
    LRMAKE& w_;
};

void LRMAKE::install()
{
    // No menu, button or window of the editor opens it: it comes up only through its own
    // ShowSelf, which the opener "layer-mix" calls.
    TMAIN_Module::setOpener("layer-mix", [](Int, Int) { instance().ShowSelf(C::layerCount() - 1); });
    PrgCOMM::closesWithMe(PrgCOMM::Dependent::LayerMixMaker, [] { ifOpen([](LRMAKE& w) { w.close(); }); });
}

LRMAKE::LRMAKE() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openCount = &D::LRMake_Win, .closesOnModeChange = true, .modeCloseOrder = 26});
    GEN_StrLayer_Module::LoadTLYRLabels();

    struct ButtonRow {
        int left;
        const char* caption;
        const char* tooltip;
    };
    const ButtonRow rows[] = {{4, "Receive", "Receive all layers data"}, {65, "Write", ""}, {144, "Keymaps", ""},
                              {205, "Control", ""}};
    for (Int i = 0; i < 4; ++i) {
        const ButtonRow& r = rows[i];
        auto* b = new Button_Class(this);
        b->setGeometry(r.left, 4, 58, 18);
        b->Caption = r.caption;
        b->setToolTip(QString::fromUtf8(r.tooltip));
        b->FontSize = 10;
        b->TextColor = Qt::white;
        b->RC = 15;
        b->GC = 30;
        b->BC = 50;
        b->Click = [this, i] { ButC_Click(i); };
        butC_[static_cast<std::size_t>(i)] = b;
    }

    parLM_ = new ParameterLAYM(this);
    parLM_->setGeometry(4, 26, 132, 78);
    parLM_->ParamType = 76;
    parLM_->Min = -96;
    parLM_->Max = 24;
    parLM_->SliderSize = 100;
    parLM_->HasBevel = true;
    parLM_->ValueLabWidth = 100;
    parLM_->CntType = 3;
    parLM_->ControlIndex = 0;
    parLM_->Open();
    parLM_->SetMinMax(-96, 24, false);
    parLM_->ValueChanged = [this](Int v) { ParLM_ValueChanged(v); };
    parLM_->GroupChanged = [this](const std::array<Int, kLayers>& values) { ParLM_GroupChanged(values); };

    views_ = std::make_unique<Views>(*this);
    programViews_ = std::make_unique<ViewRegistration<ProgramViews>>(views_.get());
}

LRMAKE::~LRMAKE() { programViews_.reset(); }

Button_Class* LRMAKE::ButC(Int index) const
{
    return index >= 0 && index < 4 ? butC_[static_cast<std::size_t>(index)] : nullptr;
}

ParameterLAYM* LRMAKE::ParLM(Int index) const { return index == 0 ? parLM_ : nullptr; }

void LRMAKE::takeLayers(Int last)
{
    parLM_->SetValue(0);
    lastControlValue_ = 0;
    // A last index past 31 would run the layer loops past the 32 group values.
    CCount = std::clamp<Int>(last, 0, kLayers - 1);
    channel_ = D::CUR_CHANNEL;
    const Int p = parLM_->ParamType;
    QPointer<LRMAKE> self(this);
    platform::LongLoop loop;
    for (Int i = 0; i <= CCount && self; ++i) {
        parLM_->lmValue[static_cast<std::size_t>(i)] = C::layerValue(i, p);
        if (loop.accepted())
            loop.yield();
    }
    if (!self)
        return;
    parLM_->SetGroups();
}

void LRMAKE::follow(Int last)
{
    // The same layers of the same channel keep the move in hand; another count or channel
    // starts a new one from the layers' present levels. Kept from the last opening, the next
    // move would write the levels of the program shown then over the layers of the one shown
    // now (another channel's program), and leave a layer added since unmoved.
    if (std::clamp<Int>(last, 0, kLayers - 1) != CCount || channel_ != D::CUR_CHANNEL)
        takeLayers(last);
}

void LRMAKE::ShowSelf(Int last)
{
    QPointer<LRMAKE> self(this);
    takeLayers(last);
    if (!self)
        return;
    // The receive starts first; this window then comes up in front of its progress window.
    ReceiveData();
    show();
    raise();
    activateWindow();
}

void LRMAKE::ReceiveData() { M_REC_SM::instance().ShowMe("LMix", 205, D::CUR_CHANNEL, 0, 0, 0, 0); }

void LRMAKE::UpdateControls(Int layer)
{
    // A layer outside 0..31 has no group value: taking it would write past them.
    if (layer < 0 || layer >= kLayers)
        return;
    const Int p = parLM_->ParamType;
    const Int value = C::layerValue(layer, p);
    parLM_->lmValue[static_cast<std::size_t>(layer)] = value;
    parLM_->SetGroups();
    lastControlValue_ = parLM_->Value();
    LRARR::ifOpen([&](LRARR& w) {
        if (ParameterLAY* row = w.ParV(layer); row && row->ParamType == p)
            C::showValue(*row, layer, value);
    });
}

void LRMAKE::adoptOutsideEdits()
{
    const Int p = parLM_->ParamType;
    const Int moved = lastControlValue_ - parLM_->HSMemX;
    for (Int i = 0; i <= CCount; ++i) {
        Int& base = parLM_->HSMem[static_cast<std::size_t>(i)];
        const Int expected = std::clamp(base + moved, parLM_->Min, parLM_->Max);
        const Int now = C::layerValue(i, p);
        if (now != expected)
            base = now - moved;
    }
}

void LRMAKE::ParLM_ValueChanged(Int value)
{
    adoptOutsideEdits();
    parLM_->SetValue(value);
    lastControlValue_ = value;
    parLM_->GroupChange();
}

void LRMAKE::ParLM_GroupChanged(const std::array<Int, kLayers>& values)
{
    const Int p = parLM_->ParamType;
    QPointer<LRMAKE> self(this);
    // Each layer's value goes out with a turn of the event loop after it. A turn takes no user
    // input, so the whole move is sent before the next is taken: moves never run inside each
    // other.
    platform::LongLoop loop;
    for (Int j = 0; j <= CCount && self; ++j) {
        if (C::editApplies(p))
            C::putLayerValue(p, j, values[static_cast<std::size_t>(j)]);
        if (loop.accepted())
            loop.yield();
    }
    for (Int i = 0; i <= CCount && self; ++i) {
        if (!LRARR::isOpen())
            break;
        if (ParameterLAY* row = LRARR::existing()->ParV(i); row && row->ParamType == p)
            C::showValue(*row, i, values[static_cast<std::size_t>(i)]);
        if (loop.accepted())
            loop.yield();
    }
}

void LRMAKE::ButC_Click(Int index)
{
    switch (index) {
    case 0:
        ReceiveData();
        return;
    case 1:
        Win_Manage_Module::Write_Program();
        return;
    case 2:
    case 3: {
        const Int last = CCount;
        const Int p = parLM_->ParamType;
        LRARR& w = LRARR::instance();
        w.setPage(index - 2);
        w.ShowMe(last, p);
        return;
    }
    default:
        return;
    }
}

void LRMAKE::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The window's own colour; the buttons and the mix control draw themselves over it.
    p.fillRect(rect(), kBackground);
}

void LRMAKE::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void LRMAKE::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void LRMAKE::closeEvent(QCloseEvent* e)
{
    programViews_.reset();
    forgetInstance();
    QWidget::closeEvent(e);
}
