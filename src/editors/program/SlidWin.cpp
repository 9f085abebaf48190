#include "editors/program/SlidWin.h"

#include "model/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/CMN_Sliders.h"
#include "editors/program/New_ProgramModule.h"
#include "midi/NRPN_Module.h"
#include "controls/ValuePopups.h"
#include "model/Win_Manage_Module.h"

#include <QKeyEvent>
#include <QPainter>

SlidWin::SlidWin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Controls");
    setFixedSize(702, 231);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    attachWindow(this, {.openCount = &Declaration_Module::Slid_Win});
    CMN_Slid = new CMN_Sliders(this);
    CMN_Slid->setGeometry(0, 0, 702, 231);
    CMN_Slid->Event_Open();
    ExitC = new Button_Class(CMN_Slid);
    ExitC->setGeometry(634, 193, 52, 20);
    ExitC->Caption = "OK";
    ExitC->Bold = true;
    ExitC->FontSize = 10;
    ExitC->TextColor = Qt::white; // colour scheme 5: style 100, white caption, 20 high
    ExitC->RC = ExitC->GC = ExitC->BC = 35;
    ExitC->Style = 100;
    ExitC->Click = [this] { close(); };
    // Shown as it is made: nothing else opens it.
    show();
}

void SlidWin::Par_SetValueC(Int parameter)
{
    if (New_ProgramModule::commonControl(parameter).Group == 114)
        CMN_Slid->Par_SetValueC(parameter);
}

void SlidWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(25, 26, 28));
}

void SlidWin::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    activated();
    CMN_Slid->repaintAll();
}

void SlidWin::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

void SlidWin::activated()
{
    // The keys reach the sliders' host first; the next parameter message carries its whole
    // address again; value pop-ups bring this window back to the front when they close.
    CMN_Slid->setFocus();
    NRPN_Module::NRPN_1 = 0;
    controls::setCur_Form(this);
}

void SlidWin::keyPressEvent(QKeyEvent* e)
{
    // The sliders' host has already given Return, Enter and the arrows to the control under the
    // mouse; what reaches the window is answered here.
    e->accept();
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return; // no control under the mouse: nothing changes
    default: break;
    }
    // Any other key plays its note on the computer-keyboard piano.
    const std::string text = e->text().toStdString();
    if (!text.empty() && Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(text);
}
