#include "editors/program/CMN_ComCon.h"

#include "model/Declaration_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"

#include <QPainter>

namespace {
const QColor kGround(20, 22, 24);
}

CMN_ComCon::CMN_ComCon(QWidget* parent) : ControlHost(parent)
{
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
    Event_Open();
}

const std::vector<CMN_ComCon::Int>& CMN_ComCon::hostedParameters()
{
    static const std::vector<Int> list = {37, 38, 40, 53, 55, 57, 58, 100, 102, 103, 104, 105, 199, 400, 401};
    return list;
}

void CMN_ComCon::Event_Open()
{
    std::vector<QvrVirPRGCont*> list;
    for (Int n : hostedParameters())
        list.push_back(New_ProgramModule::QVRCOM(n));
    setControls(std::move(list));
}

CMN_ComCon::Int CMN_ComCon::channel() const { return Declaration_Module::CUR_CHANNEL; }

void CMN_ComCon::Par_SetValue(Int parameter)
{
    QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter);
    if (c && c->Visible)
        repaintControl(c);
}

void CMN_ComCon::Par_SetVisible(Int parameter, bool /*show*/)
{
    // repaintControl lays the ground under the control's place first and draws it only while it
    // is visible, so a hidden control leaves plain ground.
    if (QvrVirPRGCont* c = New_ProgramModule::QVRCOM(parameter))
        repaintControl(c);
}

void CMN_ComCon::paintBackground(QPainter& painter) { painter.fillRect(rect(), kGround); }
