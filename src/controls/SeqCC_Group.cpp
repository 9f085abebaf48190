#include "controls/SeqCC_Group.h"

#include "controls/Graphics_Module.h"
#include "controls/QvrVirCCSCont.h"
#include "model/Declaration_Module.h"
#include "platform/Exceptions.h"
#include "tables/CCSControlRows.h"

#include <QPaintEvent>

#include <string>

SeqCC_Group::SeqCC_Group(QWidget* parent, Int index) : ControlHost(parent), index_(index)
{
    // The panel takes no focus and frames no control: the window keeps the keys.
    setFocusPolicy(Qt::NoFocus);
    setFramesFocus(false);
    // A value a control changes comes back through the window's repaint of it
    // (Par_SetValbyOffs): the panel draws nothing of its own after a press, drag, release or
    // wheel turn.
    setInputDrawing(InputDrawing::Nothing);
    CCSControls::Initialize_CCS();
    std::vector<QvrVirPRGCont*> list;
    if (index_ < 4) {
        resize(276, 170); // up to the step editor at x 276
        for (Int p : CCSControlRows::kLanePanel)
            list.push_back(CCSControls::QVR_CCS(p + index_));
    } else {
        resize(628, 44);
        for (Int p : CCSControlRows::kSharedPanel)
            list.push_back(CCSControls::QVR_CCS(p));
    }
    setControls(list);
    QImage skin(width(), height(), QImage::Format_ARGB32_Premultiplied);
    skin.fill(QColor(0x1B, 0x1B, 0x1B));
    Graphics_Module::PunchGroupSkin(skin);
    setGlazedSkin(skin);
}

SeqCC_Group::Int SeqCC_Group::channel() const { return Declaration_Module::CUR_CHANNEL; }
SeqCC_Group::Int SeqCC_Group::layer() const { return Declaration_Module::CUR_LAYER; }

QvrVirCCSCont* SeqCC_Group::control(Int number) const
{
    for (QvrVirPRGCont* c : controls())
        if (c && c->xIndex == number)
            return static_cast<QvrVirCCSCont*>(c);
    return nullptr;
}

void SeqCC_Group::Par_SetValbyOffs(Int param)
{
    for (QvrVirPRGCont* c : controls()) {
        auto* cc = static_cast<QvrVirCCSCont*>(c);
        if (cc && cc->pOffset == param) {
            if (cc->Visible)
                repaintControl(cc);
            return;
        }
    }
}

void SeqCC_Group::Par_SetVisibleF(Int n, bool visible)
{
    QvrVirCCSCont* c = CCSControls::QVR_CCS(n);
    if (!c)
        throw platform::NilObjectException("no sequencer control " + std::to_string(n));
    c->Visible = visible;
    repaintArea(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void SeqCC_Group::paintEvent(QPaintEvent* event)
{
    // A panel lower than 20 pixels draws nothing.
    if (height() < 20)
        return;
    const QRegion shown = event->region();
    for (QvrVirPRGCont* c : controls())
        if (c && c->Visible && shown.intersects(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height))))
            repaintControl(c, false);
    ControlHost::paintEvent(event);
}
