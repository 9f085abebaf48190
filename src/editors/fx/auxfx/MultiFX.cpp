#include "editors/fx/auxfx/MultiFX.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Openers.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ParControlRow.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/auxfx/AuxFXAllocation.h"
#include "editors/fx/auxfx/AuxFXLabels.h"
#include "editors/fx/auxfx/AuxFXSendRow.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

using Int = Multi_FXCon::Int;
namespace S = New_SetupModule;

namespace {



Int zoneCount()
{
    if (!Program_Banks_Module::MtnSET)
        return 0;
    const Int n = Program_Banks_Module::MtnSET->Number_Of_Zones();
    return n < 0 ? 0 : n > 16 ? 16 : n;
}

Int stored(Int group, Int param)
{
    return Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET->r_MULTI_PAR_VALUE(group, 0, param) : 0;
}

} // namespace

// ---- The page -----------------------------------------------------------------------------------

Multi_FXCon::Multi_FXCon(QWidget* parent) : ControlHost(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    resize(kWidth, kHeight);
    ParAux2 = makeRow(279, 3400, 2);
    ST1 = auxfx::makeLabel(this, "Allocate FX per Channel:", QRect(12, 6, 135, 14), 11, false);
    ST2 = auxfx::makeLabel(this, "AUX 1", QRect(12, 87, 56, 20), 12, true);
    ST3 = auxfx::makeLabel(this, "AUX 2", QRect(12, 252, 56, 20), 12, true);
    CMN_STPfxalloc = new CMN_STPfxallocCon(this);
    CMN_STPfxalloc->setGeometry(12, 22, 940, 45);
    // "Request" lies wholly above the page's top edge: it never shows and the pointer cannot
    // reach it; run, it asks for the multi's FX section like the opening of the page.
    BevelButton1 = new QPushButton(QStringLiteral("Request"), this);
    BevelButton1->setGeometry(-3, -32, 60, 22);
    BevelButton1->setFocusPolicy(Qt::NoFocus);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    ParAux1 = makeRow(114, 3300, 1);
    Open_Hesta();
}

Multi_FXCon::~Multi_FXCon() { releaseControls(); }

ParControlRow* Multi_FXCon::makeRow(int top, Int base, Int auxNo)
{
    // The rows show the send levels as percentages and carry no FX caption strip here: the
    // override chain of each send is chosen with its "Chain". Their erasers take the page's dark
    // ground: the page's own background colour (white, never painted) would blank every redrawn
    // knob and value in white patches on the dark page.
    ParControlRow* row = auxfx::makeSendRow(
        this, {QRect(12, top, 940, 94), auxNo, 100, false, QColor(20, 22, 24),
               [base](Int n) -> QvrVirPRGCont& { return S::MLT_MFX.ref(base + n, "MLT_MFX"); }},
        [](ParControlRow& r) {
            r.SliderSize = 100;
            r.SliderColor = QColor(20, 20, 22);
        });
    row->CaptionType = 69;
    return row;
}

void Multi_FXCon::Initilize()
{
    std::vector<QvrVirPRGCont*> own;
    for (Int p : {3162, 3164, 3167, 3169, 3174, 3175, 3171, 3173, 1022})
        own.push_back(&S::MLT_MFX.ref(p, "MLT_MFX"));
    setControls(std::move(own));
}

void Multi_FXCon::Open_Hesta()
{
    const Int n = zoneCount();
    CMN_STPfxalloc->setEntryCount(n);
    // 58.5 pixels a zone, to the whole pixel below (none without zones): the last zone's entry
    // and knob (59 apart) still lie inside.
    const int w = int(std::trunc(float(58.5 * double(n))));
    CMN_STPfxalloc->resize(w, CMN_STPfxalloc->height());
    ParAux1->resize(w, ParAux1->height());
    ParAux2->resize(w, ParAux2->height());
    Initilize();
}

void Multi_FXCon::paintEvent(QPaintEvent* event)
{
    const QRegion shown = event->region();
    for (QvrVirPRGCont* c : controls())
        if (c->Visible && shown.intersects(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height))))
            repaintControl(c, false);
    ControlHost::paintEvent(event);
}

void Multi_FXCon::Par_SetValueS(Int param, bool redraw)
{
    QvrVirPRGCont& c = S::MLT_MFX.ref(param, "MLT_MFX");
    switch (c.Group) {
    case 17: ParAux1->SetValue(param - 3300, stored(17, param)); break;
    case 23: ParAux2->SetValue(param - 3400, stored(23, param)); break;
    case 27:
    case 29:
    case 31:
    case 33:
    case 3:
        if (c.Visible && (c.Group != 3 || param == 1022))
            repaintControl(&c);
        // Shown at once whatever redraw says: a page refresh that only waited for some later
        // paint would leave the page showing the values from before the FX section arrived.
        (void)redraw;
        break;
    default: break;
    }
}

void Multi_FXCon::Par_SetVisibleS(Int param, bool visible)
{
    QvrVirPRGCont& c = S::MLT_MFX.ref(param, "MLT_MFX");
    c.Visible = visible;
    repaintControl(&c);
}

void Multi_FXCon::UpdateAFX()
{
    for (Int i = 0; i < 16; ++i)
        CMN_STPfxalloc->Par_SetValueS(3000 + i, false);
    CMN_STPfxalloc->reDrawAll();
    const Int n = zoneCount();
    for (Int i = 0; i < n; ++i)
        for (Int base : {3100, 3200, 3300, 3400, 3700})
            Par_SetValueS(base + i, true);
    for (Int p : {3167, 3169, 3162, 3164, 3171, 3173, 3174, 3175, 1022})
        Par_SetValueS(p, false);
}

void Multi_FXCon::BevelButton1_Action() { DumpReq_Module::ASK_SETUP_FX(0); }

void Multi_FXCon::HideMe()
{
    setVisible(false);
    setGeometry(50, -1001, 20, 10);
}

void Multi_FXCon::RestoreMe()
{
    setGeometry(110, 250, 860, 454);
    setVisible(true);
}

// ---- The window -----------------------------------------------------------------------------

// The multi's FX section arrived (or a whole multi was set): the page shows it.
class MultiFX::Views : public MultiViews {
public:
    explicit Views(MultiFX& w) : w_(w) {}
    void setupDisplayFX() override { w_.Multi_AFX->UpdateAFX(); }

private:
    MultiFX& w_;
};

void MultiFX::install()
{
    TMAIN_Module::setOpener("multi-fx", [](Int, Int) { ShowMe(); });
}

void MultiFX::ShowMe()
{
    MultiFX& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
    w.Multi_AFX->UpdateAFX();
    DumpReq_Module::ASK_SETUP_FX(0);
}

MultiFX::MultiFX() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Multi FX"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    resize(952, 518);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);
    attachWindow(this, {.openFlag = &S::MultiFX_ON, .closesOnModeChange = true, .modeCloseOrder = 32});
    Multi_AFX = new Multi_FXCon(this);
    Multi_AFX->setGeometry(0, 0, Multi_FXCon::kWidth, Multi_FXCon::kHeight);

    auto& h = S::pageHooks();
    h.fxPageSetValue = [this](Int p, bool redraw) { Multi_AFX->Par_SetValueS(p, redraw); };
    h.fxAllocationSetValue = [this](Int p, bool redraw) { Multi_AFX->CMN_STPfxalloc->Par_SetValueS(p, redraw); };
    views_ = std::make_unique<Views>(*this);
    viewsReg_ = std::make_unique<ViewRegistration<MultiViews>>(views_.get());
}

MultiFX::~MultiFX()
{
    auto& h = S::pageHooks();
    h.fxPageSetValue = nullptr;
    h.fxAllocationSetValue = nullptr;
}

void MultiFX::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void MultiFX::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void MultiFX::closeEvent(QCloseEvent* e)
{
    forgetInstance();
    QWidget::closeEvent(e);
}
