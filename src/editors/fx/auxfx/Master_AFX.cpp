/*
 * Builds the Master FX window and keeps its elements in step with the master object. Changes come
 * back through the hooks the constructor sets: a single parameter goes to Par_SetValueM, which
 * picks the element by the control's group, and a stored FX section runs UpdateAFX, which
 * refreshes them all. The parameter number ties the parts together, since a base such as 3100 or
 * 3400 plus the channel index names both the master control and the element's array or row
 * position.
 */
#include "editors/fx/auxfx/Master_AFX.h"

#include "editors/shell/WindowKeyEvent.h"
#include "editors/shell/Openers.h"
#include "controls/Button_Class.h"
#include "controls/ButtonComClass.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ParControlRow.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/ValuePopups.h"
#include "editors/fx/auxfx/AuxFXAllocation.h"
#include "editors/fx/auxfx/AuxFXLabels.h"
#include "editors/fx/auxfx/AuxFXSendRow.h"
#include "editors/master/New_MasterControls.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "model/Declaration_Module.h"
#include "model/MasterClass.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace D = Declaration_Module;
using Int = Master_AFX::Int;

namespace {

const QColor kWindowColour(17, 18, 19);


// Reads 0 while there is no master object, so the window can be built and refreshed before one
// exists.
Int master(Int p) { return D::MtnMASTER ? D::MtnMASTER->read_Master(p) : 0; }

} // namespace

void Master_AFX::install()
{
    TMAIN_Module::setOpener("aux-fx", [](Int, Int) { ShowMe(); });
}

void Master_AFX::ShowMe()
{
    Master_AFX& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

Master_AFX::Master_AFX() : ControlHost(nullptr)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    // The window hands its hosted controls mouse, wheel and hover input only: a press calls no
    // focus handler and frames no control.
    setFramesFocus(false);
    attachWindow(this, {.openCount = &D::Master_AFX_win});

    // The rows must exist before UpdateAFX runs at the end of this constructor, because
    // Par_SetValueM uses their pointers and the button arrays without a null check.
    buildRow(ParAux2, 250, 3400, 502);
    buildRow(ParAux1, 102, 3300, 501);

    ExitC = new Button_Class(this);
    ExitC->Caption = "OK";
    ExitC->FontSize = 11;
    ExitC->setGeometry(858, 375, 52, 18);
    // The scheme's height replaces the 18 pixels set above; the width of 52 stays.
    ExitC->OpenMe = [this] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        ExitC->Style = s.style;
        ExitC->TextColor = QColor(255, 255, 255);
        ExitC->resize(ExitC->width(), static_cast<int>(s.height));
    };
    ExitC->Click = [this] { close(); };

    // The override chains' outputs, between the chain and the modulation override.
    auto output = [this](Int index, int top) {
        auto* b = new ButtonComClass(this);
        b->TypeX = 2;
        b->setGeometry(466, top, 34, 11);
        b->setFocusPolicy(Qt::NoFocus);
        // eventFilter reads this property to find the master control: index 171 gives parameter
        // 3171.
        b->setProperty("masterParameter", QVariant::fromValue<qlonglong>(3000 + index));
        b->installEventFilter(this);
        b->ChangeValue = [this, index](Int v) { ParO_ChangeValue(index, v); };
        return b;
    };
    ParO171 = output(171, 77);
    ST1 = auxfx::makeLabel(this, "Allocate FX per Channel:", QRect(13, 3, 264, 16), 11, false);
    ParO173 = output(173, 225);
    Aux1Cap = auxfx::makeLabel(this, "AUX 1", QRect(20, 72, 56, 20), 12, true);
    Aux2Cap = auxfx::makeLabel(this, "AUX 2", QRect(20, 220, 56, 20), 12, true);
    CMN_MSTfxalloc = new CMN_MSTfxallocCon(this);
    CMN_MSTfxalloc->setGeometry(4, 20, 944, 48);
    Status = auxfx::makeLabel(this, "", QRect(13, 375, 830, 18), 11, false);

    Initilize();

    // These callbacks capture this window, so the destructor has to empty them. They are set once
    // all the elements exist, as a call may reach a knob, a button or the strip.
    auto& h = New_MasterModule::fxWindowHooks();
    h.setValue = [this](Int p) { Par_SetValueM(p); };
    h.setVisible = [this](Int p, bool visible) { Par_SetVisibleM(p, visible); };
    h.allocationSetValue = [this](Int p) { CMN_MSTfxalloc->Par_SetValueM(p); };
    if (D::MtnMASTER)
        D::MtnMASTER->hooks.fxSectionStored = [] { ifOpen([](Master_AFX& w) { w.UpdateAFX(); }); };
    // What the master object holds until the instrument's answer comes: no knob, button or
    // chain stands empty or shows a value the master does not have.
    UpdateAFX();
}

Master_AFX::~Master_AFX()
{
    // Clears the hooks first, so that no later master change calls into a destroyed window.
    New_MasterModule::fxWindowHooks() = {};
    if (D::MtnMASTER)
        D::MtnMASTER->hooks.fxSectionStored = nullptr;
    // The hosted controls belong to the master table and outlive this window, so the host gives
    // them up here.
    releaseControls();
}

// Makes one send row and its send-point buttons. The base and mode must agree: the mode (501 or
// 502) gives the aux number and the FX selector's argument, while the base (3300 or 3400) picks
// the knobs' controls, the button array and the send-point parameters. With base 3400, knob 4
// edits 3404 and the button with index 4 edits 3204.
void Master_AFX::buildRow(ParControlRow*& row, int top, Int base, Int mode)
{
    // The knobs run from -1 ("PRG") to 120 (+24 dB); a higher master value set elsewhere (the
    // master control allows 127) is shown as it is.
    row = auxfx::makeSendRow(this, {QRect(4, top, 944, 114), mode == 501 ? 1 : 2, 120, true, kWindowColour,
                                    [base](Int n) -> QvrVirPRGCont& { return New_MasterModule::control(base + n); }},
                             [mode](ParControlRow& r) {
                                 r.CaptionType = 0;
                                 r.KnobType = 0;
                                 // The chain strip over knob n picks the aux chain of the program
                                 // playing on MIDI channel n + 1.
                                 r.Click_FX = [mode](Int n) {
                                     ProgramPageHooks::call(ProgramPageHooks::hooks().FXSelect_ShowMe,
                                                            "the FX chain selector", mode, n, Int(0), Int(0));
                                 };
                             });

    // The send points, one under each knob.
    const Int pointBase = base == 3300 ? 3100 : 3200;
    auto& set = base == 3300 ? ParPA1 : ParPA2;
    // The buttons are children of the row, so their positions are relative to it. The step of 59
    // equals the row's knob spacing; the last button starts at 9 + 59 * 15 = 894 and ends at 928,
    // inside the row's width of 944.
    for (int i = 0; i < 16; ++i) {
        auto* b = new ButtonComClass(row);
        b->TypeX = 3;
        b->setGeometry(9 + 59 * i, 94, 34, 11);
        b->setFocusPolicy(Qt::NoFocus);
        b->setProperty("masterParameter", QVariant::fromValue<qlonglong>(pointBase + i));
        b->installEventFilter(this);
        if (pointBase == 3100)
            b->ChangeValue = [this, i](Int v) { ParPA1_ChangeValue(i, v); };
        else
            b->ChangeValue = [this, i](Int v) { ParPA2_ChangeValue(i, v); };
        set[static_cast<std::size_t>(i)] = b;
    }
}

void Master_AFX::ParPA1_ChangeValue(Int index, Int value) { New_MasterModule::control(3100 + index).PutValue(0, 0, value); }
void Master_AFX::ParPA2_ChangeValue(Int index, Int value) { New_MasterModule::control(3200 + index).PutValue(0, 0, value); }
void Master_AFX::ParO_ChangeValue(Int index, Int value) { New_MasterModule::control(3000 + index).PutValue(0, 0, value); }

void Master_AFX::Initilize()
{
    std::vector<QvrVirPRGCont*> hosted;
    // The outputs 3171 and 3173 are not listed, because separate buttons show them; Par_SetValueM
    // finds those through ParO.
    for (Int p : {3162, 3164, 3167, 3169, 3174, 3175})
        hosted.push_back(&New_MasterModule::control(p));
    setControls(std::move(hosted));
}

// Needs every element in place. Values are read from the master object at the time of the call, so
// it can be run again whenever that object changes.
void Master_AFX::UpdateAFX()
{
    for (Int i = 0; i < 16; ++i)
        CMN_MSTfxalloc->Par_SetValueM(3000 + i);
    for (Int j = 0; j < 16; ++j)
        for (Int base : {3100, 3200, 3300, 3400})
            Par_SetValueM(base + j);
    // Visibility is settled before the values: 3167 decides whether 3162 shows and 3169 decides
    // the same for 3164, zero hiding the control. The loop below then passes over a hosted control
    // that is hidden, as Par_SetValueM repaints visible ones only.
    Par_SetValueM(3167);
    Par_SetVisibleM(3162, master(3167) != 0);
    Par_SetValueM(3169);
    Par_SetVisibleM(3164, master(3169) != 0);
    for (Int p : {3162, 3164, 3171, 3173, 3174, 3175})
        Par_SetValueM(p);
    showPresence();
}

void Master_AFX::showPresence()
{
    // The title says so while the FX section was never read from the instrument.
    const std::string line =
        D::MtnMASTER ? D::MtnMASTER->originOf({1}).line("the master FX settings", true) : std::string();
    // With an empty line, which is also the case without a master object, the title is plain
    // "Master FX".
    setWindowTitle(QString::fromStdString(line.empty() ? std::string("Master FX") : "Master FX - " + line));
    Status->setText(InstrumentPresence::offLine()
                        ? QString::fromStdString(InstrumentPresence::heldValuesText(
                              "the window shows the master FX settings the editor holds"))
                        : QString());
}

void Master_AFX::Par_SetValueM(Int p)
{
    // The group selects the kind of element and the parameter's offset its place: 3105 in group 13
    // is ParPA1[5], and 3402 in group 19 is knob 2 of the aux 2 row. A number outside its group's
    // range would index past the array. Groups not listed are ignored.
    QvrVirPRGCont& c = New_MasterModule::control(p);
    switch (c.Group) {
    case 11: ParAux1->SetValue(p - 3300, master(p)); break;
    case 19: ParAux2->SetValue(p - 3400, master(p)); break;
    case 13: ParPA1[static_cast<std::size_t>(p - 3100)]->SetValue(master(p)); break;
    case 21: ParPA2[static_cast<std::size_t>(p - 3200)]->SetValue(master(p)); break;
    case 25:
    case 29:
        // ParO returns null for an index other than 171 or 173, and such a parameter is passed
        // over.
        if (ButtonComClass* b = ParO(p - 3000))
            b->SetValue(master(p));
        break;
    case 23:
    case 27:
        if (c.Visible)
            repaintControl(&c);
        break;
    default: break;
    }
}

void Master_AFX::Par_SetVisibleM(Int p, bool visible)
{
    QvrVirPRGCont& c = New_MasterModule::control(p);
    // The flag sits on the control in the master table, and Par_SetValueM reads it there. It has
    // to change before the repaint, which draws according to it.
    c.Visible = visible;
    // A hidden control's place shows the plain background.
    repaintControl(&c);
}

bool Master_AFX::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return ControlHost::event(e);
}

bool Master_AFX::eventFilter(QObject* watched, QEvent* e)
{
    // Entering a routing button makes its master control the key target.
    if (e->type() == QEvent::Enter) {
        // Only the send-point and output buttons carry this property, so for another watched
        // object the value is invalid and no control is touched.
        const QVariant p = watched->property("masterParameter");
        if (p.isValid())
            New_MasterModule::control(p.toLongLong()).EH_MouseMove(0, 0, -1, -1);
    }
    return ControlHost::eventFilter(watched, e);
}

void Master_AFX::Event_Activate()
{
    // Only sends the request. The title and status are refreshed now from what is known so far,
    // and again by UpdateAFX once the section has been stored.
    DumpReq_Module::ASK_MASTER_FX();
    showPresence();
    controls::setCur_Form(this);
    setFocus(Qt::ActiveWindowFocusReason);
}

void Master_AFX::keyPressEvent(QKeyEvent* e)
{
    // Keys that the shared window handler does not take go on to the control host.
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        ControlHost::keyPressEvent(e);
}


void Master_AFX::closeEvent(QCloseEvent* e)
{
    // WA_DeleteOnClose destroys the window after it closes, so the singleton lets go of it here.
    forgetInstance();
    ControlHost::closeEvent(e);
}
