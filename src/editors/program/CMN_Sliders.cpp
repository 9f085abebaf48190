#include "editors/program/CMN_Sliders.h"

#include "model/Declaration_Module.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"

#include <QFont>
#include <QPainter>

CMN_Sliders::CMN_Sliders(QWidget* parent) : ControlHost(parent)
{
    // A slider that some rule has hidden still takes the press made at its place.
    setHitsHiddenControls(true);
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
}

const std::vector<CMN_Sliders::Int>& CMN_Sliders::hostedParameters()
{
    static const std::vector<Int> list = {50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    return list;
}

CMN_Sliders::Int CMN_Sliders::channel() const { return Declaration_Module::CUR_CHANNEL; }

void CMN_Sliders::Event_Open()
{
    QImage pic(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(pic);
    // The lettered strip: tab j labels slider 41 + j.
    QImage strip(450, 13, QImage::Format_ARGB32_Premultiplied);
    strip.fill(QColor(25, 26, 28));
    {
        QPainter s(&strip);
        for (int j = 0; j < 9; ++j)
            s.fillRect(50 * j + 1, 0, 48, 15, QColor(53, 50, 67));
        QFont f("Arial");
        f.setPixelSize(10);
        f.setBold(true);
        f.setItalic(true);
        s.setFont(f);
        s.setPen(QColor(183, 179, 198));
        for (int j = 0; j < 9; ++j)
            s.drawText(50 * j + 22, 10, QString(QChar('A' + j)));
    }
    {
        QPainter p(&pic);
        p.drawImage(166, 198, strip);
    }
    std::vector<QvrVirPRGCont*> list;
    for (Int n : hostedParameters())
        if (QvrVirPRGCont* c = New_ProgramModule::QVRCOM(n)) {
            if (c->Visible)
                c->SliderType = 1;
            list.push_back(c);
        }
    setControls(std::move(list));
    setGlazedSkin(pic);
}

void CMN_Sliders::Par_SetValueC(Int parameter)
{
    QvrVirPRGCont& c = New_ProgramModule::commonControl(parameter);
    if (c.Visible)
        repaintControl(&c);
}
