#include "editors/program/CMN_FXCon.h"

#include "model/Declaration_Module.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "tables/LayerBoundsModule.h"

#include <QFont>
#include <QPainter>

namespace {
const QColor kGround(20, 22, 24);
}

CMN_FXCon::CMN_FXCon(int style, QWidget* parent) : ControlHost(parent), style_(style == 1 ? 1 : 0)
{
    // A value a control changes comes back through the page's own repaint of it; after a press
    // the host copies only the face a pressed LED or button drew itself.
    setInputDrawing(InputDrawing::PressedLedOrButton);
}

const std::vector<CMN_FXCon::Int>& CMN_FXCon::hostedParameters()
{
    static const std::vector<Int> list = {84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187};
    return list;
}

CMN_FXCon::Int CMN_FXCon::channel() const { return Declaration_Module::CUR_CHANNEL; }

void CMN_FXCon::Initialize()
{
    LayerBoundsModule::Switch_FXCom_ControlStype(style_, [](int slot) { return New_ProgramModule::QVRCOM(slot); });
    std::vector<QvrVirPRGCont*> list;
    for (Int n : hostedParameters())
        list.push_back(New_ProgramModule::QVRCOM(n));
    setControls(std::move(list));
    if (style_ == 1) {
        QImage skin(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        Graphics_Module::PunchGroupSkin(skin);
        setGlazedSkin(skin);
    }
}

void CMN_FXCon::Par_SetValue(Int parameter)
{
    if (parameter == 176) {
        // The type the channel holds now (just received or edited), not the one the type control
        // last showed: read before that control is drawn again, it is the type before the change,
        // and the send would take the range of the type it no longer has.
        const auto ch = static_cast<size_t>(Declaration_Module::CUR_CHANNEL);
        New_ProgramModule::commonControl(86).SetMinMax(0, New_ProgramModule::PRG_COM[ch][176] == 0 ? 120 : 100);
    }
    QvrVirPRGCont& c = New_ProgramModule::commonControl(parameter);
    if (c.Visible)
        repaintControl(&c);
}

void CMN_FXCon::InvvokeCntr(Int parameter)
{
    QvrVirPRGCont& c = New_ProgramModule::commonControl(parameter);
    if (c.EH_MouseDown(channel(), Declaration_Module::CUR_LAYER, 125, 30))
        c.EH_MouseUp(channel(), Declaration_Module::CUR_LAYER, 125, 30);
}

void CMN_FXCon::paintBackground(QPainter& painter)
{
    if (style_ == 1 && !skin().isNull()) {
        if (skin().hasAlphaChannel())
            painter.fillRect(rect(), kGround);
        painter.drawImage(QPoint(0, 0), skin());
        return;
    }
    painter.fillRect(rect(), kGround);
}

void CMN_FXCon::paintOverlay(QPainter& painter)
{
    // A repaint in parts lays the captions only in the parts on their line.
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(QRectF(overlayArea().boundingRect())))
        return;
    QFont f("Arial");
    f.setPixelSize(12);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(style_ == 1 ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xD3, 0xD3, 0xD3));
    const int base = captionBaseline();
    painter.drawText(40, base, "Insert FX");
    painter.drawText(308, base, "Aux 1 FX");
    painter.drawText(580, base, "Aux 2 FX");
}

QRegion CMN_FXCon::overlayArea() const
{
    // The captions' line (their ink ends a few pixels under the baseline): values shown again lay
    // again only that line and the controls whose pictures changed.
    return QRegion(0, 0, width(), captionBaseline() + 6);
}
