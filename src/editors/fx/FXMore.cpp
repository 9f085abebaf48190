/*
 * Hosts an FXRackCon in extra mode inside a tool window whose fixed size follows the rows of the
 * chosen algorithm. The caller gives the panel its box first and then calls showMore; closing
 * destroys the window.
 */
#include "editors/fx/FXMore.h"
#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/SchemeButton.h"
#include "controls/ValuePopups.h"
#include "editors/fx/FXRackCon.h"
#include "editors/program/New_ProgramModule.h"
#include "midi/NRPN_Module.h"
#include "model/Declaration_Module.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
namespace D = Declaration_Module;
}

FXMore::FXMore() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Effect");
    setFixedSize(1000, 336);
    attachWindow(this, {.openCount = &D::FXMore_Win, .closesOnModeChange = true, .modeCloseOrder = 11});
    FXRack = new FXRackCon(this);
    FXRack->setGeometry(0, 0, 1000, 336);
    // Extra mode must be on before a box is selected, since Select_FX calls sizeWindow only then.
    FXRack->InitializeMoreR();
    ExitOK = controls::schemeButton(FXRack, "OK", QRect(919, 310, 52, 18), QColor(35, 35, 35), 11, 5);
    ExitOK->Click = [this] { close(); };
    // With 20 parameters Select_FX gets one extra line, so d is 192, the height 224 and the
    // button's top 197.
    FXRack->sizeWindow = [this](FXRackCon::Int height, FXRackCon::Int okTop) {
        setFixedSize(1000, int(height));
        ExitOK->move(ExitOK->x(), int(okTop));
    };
}

void FXMore::showMore()
{
    show();
    raise();
    activateWindow();
}

void FXMore::Event_Activate()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0; // the next parameter message carries its whole address
    controls::setCur_Form(this);
}

void FXMore::changeEvent(QEvent* e)
{
    // The event also comes when activation is lost, which must not claim the focus.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    QWidget::changeEvent(e);
}

void FXMore::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

void FXMore::keyPressEvent(QKeyEvent* e)
{
    WindowKeyEvent::handle(this, 0, 0, e);
}

void FXMore::closeEvent(QCloseEvent* e)
{
    D::FXMore_Win = 0;
    // Dropped before WA_DeleteOnClose deletes the window, so a later instance() does not return
    // the dead one.
    forgetInstance();
    e->accept();
}
