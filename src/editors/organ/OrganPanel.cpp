#include "editors/organ/OrganPanel.h"

#include "controls/CanvasSupport.h"
#include "model/Declaration_Module.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDrawing.h"
#include "controls/Graphics_Module.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/WidgetPictures.h"
#include "editors/program/New_ProgramModule.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <typeinfo>

namespace organpanels {

namespace NP = New_ProgramModule;

QvrVirPRGCont* controlOf(Set set, Int number)
{
    switch (set) {
    case Set::Organ: return NP::QVRZuv(number);
    case Set::Layer: return NP::QVRLAY(number);
    case Set::Common: return NP::QVRCOM(number);
    }
    return nullptr;
}

OrganPanel::OrganPanel(QWidget* parent) : ControlHost(parent)
{
    setMouseTracking(true);
    // A value a control changes comes back through the organ window's repaint of it
    // (Par_SetValueK, Par_SetValueC, Par_SetValueL): the panel draws nothing of its own after a
    // press, drag, release, wheel turn or key.
    setInputDrawing(InputDrawing::Nothing);
}

OrganPanel::~OrganPanel() { releaseControls(); }

Int OrganPanel::channel() const { return Declaration_Module::CUR_CHANNEL; }
Int OrganPanel::layer() const { return Declaration_Module::CUR_LAYER; }

void OrganPanel::open()
{
    setGeometry(place());
    entries_ = list();
    std::vector<QvrVirPRGCont*> shown;
    for (const Entry& e : entries_)
        if (QvrVirPRGCont* c = controlOf(e.set, e.number)) {
            if (defers())
                c->BlockDragSend = true;
            shown.push_back(c);
        }
    // In the panel's order: where two controls overlap the host gives the earlier one the
    // pointer and draws the later one on top.
    setControls(std::move(shown));
    // A panel's skin is the same at every opening of the window (its kind, size and the picture
    // it is drawn from): drawn and written once a run and shared, so an opening neither draws it
    // again nor reads it again for its opacity (ControlHost keeps that by the picture).
    const QSize skinAt = skinSize().expandedTo(QSize(1, 1));
    const QString kind = QStringLiteral("organ panel %1").arg(QString::fromLatin1(typeid(*this).name()));
    const qint64 metal = WidgetPictures::picture("BlackBrushedAluminum.png").cacheKey();
    const QImage ground = controls::keptPicture(kind + QStringLiteral(" ground"), skinAt, metal,
                                                [&] { return makeSkin(skinAt.width(), skinAt.height()); });
    // The controls take the bare skin, so no caption shows inside a control's place; the panel
    // is given its finished skin once and drawn once.
    glaze(ground);
    setSkin(controls::keptPicture(kind + QStringLiteral(" written"), size(), ground.cacheKey(), [&] {
        QImage written = ground;
        decorate(written);
        // Kept as the panel keeps it: without alpha where it is opaque (the same pixels).
        return controls::opaqueWithoutAlpha(shownSkin(written));
    }));
}

QImage OrganPanel::shownSkin(const QImage& skin) const
{
    return skin.size() == size() ? skin : skin.copy(QRect(QPoint(0, 0), size()));
}

QImage OrganPanel::shiftedSkin(const QImage& skin) const
{
    QImage shown(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter p(&shown);
    p.drawImage(0, 0, skin);
    p.drawImage(-2, 0, skin);
    return shown;
}

void OrganPanel::closePanel()
{
    if (!defers())
        return;
    for (const Entry& e : entries_)
        if (e.set != Set::Organ)
            if (QvrVirPRGCont* c = controlOf(e.set, e.number))
                c->BlockDragSend = false;
}

QImage OrganPanel::makeSkin(int w, int h) const
{
    QImage pic(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(pic);
    return pic;
}

QColor OrganPanel::captionColour()
{
    const auto rgb = Global_Module::GetGrpCaptionColor();
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void OrganPanel::drawText(QImage& skin, const QString& text, int x, int baseline, int size, bool bold, QColor colour,
                          bool italic)
{
    QPainter p(&skin);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(x, baseline, text);
}

bool OrganPanel::lists(Set set, Int number) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.set == set && e.number == number; });
}

void OrganPanel::repaintListed(Set set, Int number)
{
    // Only a control of this panel is drawn here: another panel's control drawn at its rectangle
    // would show a control the panel does not hold, which no click reaches and the next whole
    // repaint wipes.
    if (!lists(set, number))
        return;
    QvrVirPRGCont* c = controlOf(set, number);
    if (c && !c->Visible && refreshSkipsHidden(set))
        return;
    repaintControl(c);
}

Int OrganPanel::FindControl(Int x, Int y) const
{
    for (const Entry& e : entries_) {
        const QvrVirPRGCont* c = controlOf(e.set, e.number);
        if (c && (c->Visible || hitsHiddenControls()) && c->Left < x && x < c->Left + c->width && c->Top < y && y < c->Top + c->Height)
            return e.number;
    }
    return -1;
}

void OrganPanel::hand(QvrVirPRGCont* control)
{
    if (control && control->BlockDragSend && handOff)
        handOff(*control);
}

void OrganPanel::mouseMoveEvent(QMouseEvent* event)
{
    QvrVirPRGCont* dragged = (event->buttons() & Qt::LeftButton) ? pressedControl() : nullptr;
    const Int before = dragged ? dragged->mValue : 0;
    ControlHost::mouseMoveEvent(event);
    if (dragged && dragged->mValue != before)
        hand(dragged);
}

void OrganPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QvrVirPRGCont* released = pressedControl();
    ControlHost::mouseReleaseEvent(event);
    hand(released);
}

void OrganPanel::wheelEvent(QWheelEvent* event)
{
    QvrVirPRGCont* c = controlAt(CanvasSupport::pixelAt(event).point());
    ControlHost::wheelEvent(event);
    if (c && event->angleDelta().y() != 0)
        hand(c);
    else if (!c && keepsStrayWheel())
        event->accept();
}

} // namespace organpanels
