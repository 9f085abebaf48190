#include "editors/layer/pages/LayerPage.h"

#include "model/Declaration_Module.h"
#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDrawing.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/WidgetPictures.h"
#include "editors/program/New_ProgramModule.h"
#include "tables/LayerBoundsModule.h"
#include "platform/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace layerpages {

namespace NP = New_ProgramModule;

LayerPage::LayerPage(int rectEntry, QString caption, QWidget* parent)
    : ControlHost(parent), rectEntry_(rectEntry), caption_(std::move(caption))
{
    setMouseTracking(true);
    // A value a control changes comes back through the page's own repaint of it: the host draws
    // nothing after the input it forwards.
    setInputDrawing(InputDrawing::Nothing);
}

Int LayerPage::channel() const { return Declaration_Module::CUR_CHANNEL; }
Int LayerPage::layer() const { return Declaration_Module::CUR_LAYER; }

QvrVirPRGCont* LayerPage::controlOf(const PageEntry& e) const
{
    return e.set == ControlSet::Layer ? NP::QVRLAY(e.number) : NP::QVRCOM(e.number);
}

QvrVirPRGCont* LayerPage::existingControl(const PageEntry& e) const
{
    QvrVirPRGCont* c = controlOf(e);
    if (!c)
        throw platform::NilObjectException("no control " + std::to_string(e.number));
    return c;
}

void LayerPage::setEntries(std::vector<PageEntry> entries)
{
    entries_ = std::move(entries);
    std::vector<QvrVirPRGCont*> list;
    list.reserve(entries_.size());
    for (const PageEntry& e : entries_)
        if (QvrVirPRGCont* c = controlOf(e))
            list.push_back(c);
    // In the page's order: where two controls overlap the host gives the earlier one the
    // pointer and draws the later one on top.
    setControls(std::move(list));
}

bool LayerPage::lists(ControlSet set, Int number) const
{
    for (const PageEntry& e : entries_)
        if (e.set == set && e.number == number)
            return true;
    return false;
}

void LayerPage::open()
{
    if (rectEntry_ >= 0 && rectEntry_ < LayerBoundsModule::kPageCount) {
        const auto i = static_cast<size_t>(rectEntry_);
        setGeometry(LayerBoundsModule::LC_L[i], LayerBoundsModule::LC_T[i], LayerBoundsModule::LC_W[i],
                    LayerBoundsModule::LC_H[i]);
    }
    const Skins skins = keptSkins();
    // The glass is taken before the caption and labels are written, so no control carries them;
    // the page takes the skin once, written.
    for (QvrVirPRGCont* c : controls())
        if (c->Visible && takesGlass(*c))
            c->SetParamGlass(skins.ground);
    setSkin(skins.written); // which repaints the page
}

LayerPage::Skins LayerPage::keptSkins() const
{
    // A page's skin is the same at every opening of its window (its kind, size, caption and the
    // picture it is drawn from): drawn and written once a run and shared, so an opening neither
    // draws it again nor reads it again for its opacity (ControlHost keeps that by the picture).
    const int w = std::max(1, width()), h = std::max(1, height());
    const QString kind = QStringLiteral("%1|%2|%3,%4,%5")
                             .arg(QString::fromLatin1(typeid(*this).name()), caption_)
                             .arg(capLeft_)
                             .arg(capTop_)
                             .arg(textSize_);
    const qint64 metal = WidgetPictures::picture("BlackBrushedAluminum.png").cacheKey();
    Skins skins;
    skins.ground = controls::keptPicture(kind + QStringLiteral(" ground"), QSize(w, h), metal,
                                         [&] { return makeSkin(w, h); });
    skins.written = controls::keptPicture(kind + QStringLiteral(" written"), QSize(w, h), skins.ground.cacheKey(), [&] {
        QImage written = skins.ground;
        decorateSkin(written);
        // Kept as the page keeps it: without alpha where it is opaque (the same pixels).
        return controls::opaqueWithoutAlpha(std::move(written));
    });
    return skins;
}

QImage LayerPage::makeSkin(int w, int h) const
{
    // The brushed ground of a size is the same for every page of that size.
    w = std::max(1, w);
    h = std::max(1, h);
    const qint64 metal = WidgetPictures::picture("BlackBrushedAluminum.png").cacheKey();
    return controls::keptPicture(QStringLiteral("group skin"), QSize(w, h), metal, [w, h] {
        QImage pic(w, h, QImage::Format_ARGB32_Premultiplied);
        Graphics_Module::PunchGroupSkin(pic);
        return pic;
    });
}

void LayerPage::drawCaption(QImage& skin) const
{
    if (caption_.isEmpty())
        return;
    QPainter p(&skin);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(textSize_);
    p.setFont(f);
    const auto rgb = Global_Module::GetGrpCaptionColor();
    p.setPen(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    p.drawText(capLeft_, capTop_, caption_);
}

Int LayerPage::FindControl(int x, int y) const
{
    for (const PageEntry& e : entries_) {
        const QvrVirPRGCont* c = existingControl(e);
        if (c->Visible && c->Left < x && x < c->Left + c->width && c->Top < y && y < c->Top + c->Height)
            return e.number;
    }
    return -1;
}

void LayerPage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    Cur_Cnt = FindControl(pos.x(), pos.y());
    ControlHost::mousePressEvent(event);
}

void LayerPage::repaintListed(ControlSet set, Int number)
{
    // Only a control of this page is drawn here: another page's control has its own place, in
    // its own page's coordinates, and drawn into this page it would land over this page's own
    // controls and stay there until the page is drawn whole again.
    QvrVirPRGCont* c = existingControl({set, number});
    if (!lists(set, number))
        return;
    if (valueSkipsHidden_ && !c->Visible)
        return;
    repaintControl(c);
}

void LayerPage::drawHiddenOnWholeRepaint()
{
    setDrawsHiddenControls(true);
    valueSkipsHidden_ = true;
}

void LayerPage::Par_SetValueL(Int parameter) { repaintListed(ControlSet::Layer, parameter); }
void LayerPage::Par_SetValueC(Int parameter) { repaintListed(ControlSet::Common, parameter); }

void LayerPage::Par_SetVisibleL(Int parameter, bool visible)
{
    QvrVirPRGCont* c = existingControl({ControlSet::Layer, parameter});
    c->Visible = visible;
    // As a value's repaint: another page's control is shown or hidden, but not drawn into this
    // page (it would land over this page's own controls, in its own page's coordinates).
    if (lists(ControlSet::Layer, parameter))
        repaintControl(c);
}

void LayerPage::update_Group() { repaintAll(); }

std::vector<PageEntry> layerRange(Int first, Int last)
{
    std::vector<PageEntry> out;
    for (Int n = first; n <= last; ++n)
        out.push_back({ControlSet::Layer, n});
    return out;
}

std::vector<PageEntry> layerList(std::initializer_list<Int> numbers)
{
    std::vector<PageEntry> out;
    for (Int n : numbers)
        out.push_back({ControlSet::Layer, n});
    return out;
}

} // namespace layerpages
