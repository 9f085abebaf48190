#include "editors/layer/host/LayerSumCon.h"

#include "model/Declaration_Module.h"
#include "controls/ColourScheme.h"
#include "platform/EventLoop.h"

#include <QPointer>

#include <QPainter>

#include <algorithm>

namespace layerhost {

LayerSumCon::LayerSumCon(QWidget* parent) : QWidget(parent)
{
    resize(955, 324);
    // All 32 tiles are made with the strip, hidden, without a turn of the event loop between
    // them: a turn here would run timers and repaints against the program window still being
    // built around the strip.
    for (int i = 0; i < kTiles; ++i) {
        auto* t = new ButtonLayerClass(this);
        t->setGeometry(-23, 180 + 50 * i, 13, 34);
        t->Mute = 0;
        t->Solo = 0;
        t->hide();
        const Int layer = i;
        t->Click = [this, layer] { LYR_Click(layer); };
        t->Pop = [this, layer](Int x, Int y) { LYR_Pop(layer, x, y); };
        t->PopMute = [this, layer](Int state) { LYR_PopMute(layer, state); };
        t->PopSolo = [this, layer](Int state) { LYR_PopSolo(layer, state); };
        tiles_[static_cast<size_t>(i)] = t;
    }
    noteInd_ = new NoteIndClass(this);
    noteInd_->Small = false;
    noteInd_->setGeometry(494, 36, 378, 5);
    scroll_ = new LscrollClass(this);
    scroll_->Orient = 0;
    scroll_->Max = 100;
    scroll_->LargeChange = 10;
    scroll_->setGeometry(939, 0, 16, 324);
    scroll_->Changed = [this] { ScrollMe_Changed(); };
}

void LayerSumCon::LYR_Click(Int layer)
{
    if (actions.editLayer)
        actions.editLayer(Declaration_Module::CUR_CHANNEL, layer);
}

void LayerSumCon::LYR_Pop(Int layer, Int x, Int y)
{
    if (!actions.popLayerMenu)
        return;
    const ButtonLayerClass* t = tiles_[static_cast<size_t>(layer)];
    const QPoint origin = actions.windowOrigin ? actions.windowOrigin() : QPoint();
    actions.popLayerMenu(layer, origin.x() + x + t->x(), origin.y() + y + t->y());
}

void LayerSumCon::LYR_PopMute(Int layer, Int state)
{
    if (actions.muteLayer)
        actions.muteLayer(Declaration_Module::CUR_CHANNEL, layer, state + 1);
}

void LayerSumCon::LYR_PopSolo(Int layer, Int state)
{
    if (actions.soloLayer)
        actions.soloLayer(Declaration_Module::CUR_CHANNEL, layer, state);
}

void LayerSumCon::ScrollMe_Changed() { layOut(scroll_->Value); }

ButtonLayerClass* LayerSumCon::LYR(Int index) const
{
    if (index < 0 || index >= kTiles)
        return nullptr;
    return tiles_[static_cast<size_t>(index)];
}

void LayerSumCon::Set_BLayers(Int n)
{
    L_Count = n;
    tiles_[0]->move(tiles_[0]->x(), 0);
    tiles_[0]->ShowMe();
    QPointer<LayerSumCon> self(this);
    platform::LongLoop loop;
    for (int i = 1; i < kTiles && self; ++i) {
        ButtonLayerClass* t = tiles_[static_cast<size_t>(i)];
        if (i <= n) {
            t->ShowMe();
            t->move(t->x(), tiles_[static_cast<size_t>(i - 1)]->y() + kPitch);
        } else {
            t->HideMe();
        }
        if (loop.accepted())
            loop.yield();
    }
    if (self)
        ScrollON();
}

void LayerSumCon::ScrollON()
{
    const Int h = height();
    if (h < L_Count * kPitch) {
        scroll_->Max = (L_Count * kPitch - h) / kPitch + 2;
        scroll_->show();
    } else {
        scroll_->hide();
    }
}

void LayerSumCon::layOut(Int v)
{
    // A position past the last tile (a strip 40 pixels high or less holding 32 layers reaches it)
    // parks every tile. Below 0 the strip lays out from tile 0: the first tile's place would
    // otherwise be taken from a tile before it, which does not exist.
    v = std::max<Int>(v, 0);
    QPointer<LayerSumCon> self(this);
    platform::LongLoop loop;
    for (int i = 0; i < kTiles && self; ++i) {
        ButtonLayerClass* t = tiles_[static_cast<size_t>(i)];
        int top = kParked;
        if (i == v)
            top = 0;
        else if (i > v)
            top = tiles_[static_cast<size_t>(i - 1)]->y() + kPitch;
        t->move(t->x(), top);
        if (loop.accepted())
            loop.yield();
    }
}

void LayerSumCon::ResizeMe(int w, int h)
{
    const int height = h - y();
    resize(w, height);
    scroll_->setGeometry(w - scroll_->width(), scroll_->y(), scroll_->width(), height - scroll_->y() - 16);
    ScrollON();
}

void LayerSumCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Global_Module::PaintBackground_EDIT(p, width(), height());
}

} // namespace layerhost
