#include "controls/ControlHost.h"

#include "controls/CanvasSupport.h"
#include "controls/ColourScheme.h"
#include "controls/ControlDomains.h"
#include "controls/ControlDrawing.h"
#include "controls/QvrVirPRGCont.h"
#include "platform/Exceptions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <unordered_map>

namespace {
// The union of the rectangles, joined in pairs and the pairs' unions in pairs again, so many
// places cost a few large unions rather than one growing union per place.
QRegion unionOf(const std::vector<QRect>& rects)
{
    std::vector<QRegion> parts;
    parts.reserve(rects.size());
    for (const QRect& r : rects)
        if (!r.isEmpty())
            parts.emplace_back(r);
    if (parts.empty())
        return {};
    while (parts.size() > 1) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < parts.size(); i += 2)
            parts[kept++] = i + 1 < parts.size() ? parts[i].united(parts[i + 1]) : parts[i];
        parts.resize(kept);
    }
    return parts.front();
}

// A whole repaint limited to what changed clips to at most this many rectangles.
constexpr int kMostParts = 96;
int batchDepth = 0;
bool drawShownAtClose = false;
std::vector<ControlHost*>& batched()
{
    static std::vector<ControlHost*> hosts;
    return hosts;
}
// Whether a skin is opaque throughout, each picture read once: the pages of a window share a few
// skins, set again at each opening. (A picture changed in place gets a new cache key.)
bool skinIsOpaque(const QImage& skin)
{
    static std::unordered_map<qint64, bool> known;
    if (auto it = known.find(skin.cacheKey()); it != known.end())
        return it->second;
    if (known.size() > 256)
        known.clear();
    const bool opaque = controls::everyPixelOpaque(skin);
    known.emplace(skin.cacheKey(), opaque);
    return opaque;
}
} // namespace

ControlHost::ControlHost(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ControlHost::~ControlHost()
{
    dropKeyTarget();
    auto& hosts = batched();
    hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

ControlHost::RepaintBatch::RepaintBatch(bool drawShown)
{
    ++batchDepth;
    drawShownAtClose = drawShownAtClose || drawShown;
}

ControlHost::RepaintBatch::~RepaintBatch()
{
    if (--batchDepth > 0)
        return;
    const bool drawShown = drawShownAtClose;
    drawShownAtClose = false;
    // The pages asked are drawn by their own next paint (catchUp), the one that shows them; for a
    // window being shown, those in sight now.
    std::vector<ControlHost*> hosts;
    hosts.swap(batched());
    for (ControlHost* host : hosts) {
        if (drawShown && host->stale_ && host->window()->isVisible() && !host->outOfSight())
            host->paintWhole();
        else
            host->update();
    }
}

std::unique_ptr<ControlHost::RepaintBatch> ControlHost::RepaintBatch::whileShown(const QWidget& window)
{
    return window.isVisible() ? std::make_unique<RepaintBatch>(/*drawShown=*/true) : nullptr;
}

bool ControlHost::deferRepaint()
{
    if (batchDepth > 0) {
        auto& hosts = batched();
        if (std::find(hosts.begin(), hosts.end(), this) == hosts.end())
            hosts.push_back(this);
        stale_ = true;
        return true;
    }
    if (outOfSight()) {
        stale_ = true;
        return true;
    }
    return false;
}

void ControlHost::setControls(std::vector<QvrVirPRGCont*> list)
{
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    if (std::find(list.begin(), list.end(), controls::QVRACT) == list.end())
        dropKeyTarget();
    controls_ = std::move(list);
    pressed_ = nullptr;
    focused_ = nullptr;
    wholeKept_ = false;
    repaintAll();
}

void ControlHost::releaseControls()
{
    dropKeyTarget();
    controls_.clear();
    copied_.clear();
    wholeKept_ = false;
    pressed_ = nullptr;
    focused_ = nullptr;
}

void ControlHost::addControl(QvrVirPRGCont* control)
{
    if (!control)
        return;
    controls_.push_back(control);
    wholeKept_ = false;
    repaintControl(control);
}

void ControlHost::setContext(Int channel, Int layer)
{
    channel_ = channel;
    layer_ = layer;
    repaintAll();
}


void ControlHost::setSkin(QImage skin)
{
    // An opaque skin is kept without alpha, so laying it is a copy rather than a blend, and the
    // ground under it need not be filled first.
    skinOpaque_ = !skin.isNull() && skinIsOpaque(skin);
    skin_ = skinOpaque_ ? skin.convertToFormat(QImage::Format_RGB32) : std::move(skin);
    wholeKept_ = false;
    repaintAll();
}

void ControlHost::applyGlass()
{
    if (skin_.isNull())
        return;
    glaze(skin_);
    repaintAll();
}

void ControlHost::setGlazedSkin(QImage skin)
{
    glaze(skin);
    setSkin(std::move(skin));
}

void ControlHost::glaze(const QImage& from)
{
    if (from.isNull())
        return;
    for (QvrVirPRGCont* c : controls_)
        if (c->Visible || glazesHidden_)
            c->SetParamGlass(from);
}

QvrVirPRGCont* ControlHost::controlAt(QPoint point) const
{
    const Int x = point.x(), y = point.y();
    // Where two controls overlap, the one listed first takes the point.
    for (QvrVirPRGCont* c : controls_) {
        if ((c->Visible || hitsHidden_) && c->Left < x && x < c->Left + c->width && c->Top < y &&
            y < c->Top + c->Height)
            return c;
    }
    return nullptr;
}

void ControlHost::ensureBuffer()
{
    const QSize want = size().expandedTo(QSize(1, 1));
    if (buffer_.size() != want) {
        // The page covers itself whole (the host paints opaquely), so its buffer needs no alpha
        // and reaches the screen as a copy rather than a blend.
        buffer_ = QImage(want, QImage::Format_RGB32);
        wholeKept_ = false;
        buffer_.fill(QColor::fromRgb(0xFF000000u | Global_Module::GetColor_EDIT()));
        QPainter p(&buffer_);
        paintBackground(p);
    }
}

void ControlHost::paintBackground(QPainter& painter)
{
    if (!skin_.isNull()) {
        if (!skinOpaque_ || skin_.width() < buffer_.width() || skin_.height() < buffer_.height())
            Global_Module::PaintBackground_EDIT(painter, buffer_.width(), buffer_.height());
        painter.drawImage(QPoint(0, 0), skin_);
    } else {
        Global_Module::PaintBackground_EDIT(painter, buffer_.width(), buffer_.height());
    }
}

void ControlHost::paintOverlay(QPainter&) {}

QRegion ControlHost::overlayArea() const { return QRegion(rect()); }

bool ControlHost::drawn(const QvrVirPRGCont& control) const { return control.Visible || drawsHidden_; }

const QImage* ControlHost::fetchPicture(QvrVirPRGCont* control)
{
    if (!drawn(*control))
        return nullptr;
    // Whole repaints also run outside event delivery (a page filled by a received program): one
    // control whose picture fails must not leave the rest of the page unpainted.
    if (!valuesHeld())
        return &control->ImageQ;
    if (control == asItStands_)
        return &control->ImageQ;
    const QImage* picture = nullptr;
    platform::guardEvent("control paint", [&] { picture = &control->f_ImageX(channel(), layer()); });
    if (control == pressed_ && control->DownB != 0)
        heldDrawn_ = control;
    return picture;
}

void ControlHost::drawPicture(QPainter& painter, QvrVirPRGCont* control, const QImage* picture, bool opaquePicture)
{
    if (!drawn(*control))
        return;
    if (picture && !picture->isNull()) {
        const QPoint at(static_cast<int>(control->Left), static_cast<int>(control->Top));
        const QImage::Format f = picture->format();
        if (opaquePicture && (f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_ARGB32)) {
            // An opaque picture's pixels are the buffer's own (alpha 255 throughout): seen as
            // RGB32, in place, it is copied line by line instead of blended pixel by pixel.
            const QImage same(picture->constBits(), picture->width(), picture->height(), picture->bytesPerLine(),
                              QImage::Format_RGB32);
            painter.drawImage(at, same);
        } else {
            painter.drawImage(at, *picture);
        }
    }
    // The focus frame belongs to this host's view of the control, not to its picture: a control
    // shown in several places, or repainted in parts, never keeps a frame it no longer has.
    if (control == focused_)
        QvrVirPRGCont::paintFocusFrame(painter, *control);
}

void ControlHost::copyControl(QPainter& painter, QvrVirPRGCont* control)
{
    const QImage* picture = fetchPicture(control);
    drawPicture(painter, control, picture, picture && control->pictureKnownOpaque(*picture));
    noteCopied(control, picture);
}

ControlHost::Copied ControlHost::copiedOf(QvrVirPRGCont* control, const QImage* picture, const Copied* known) const
{
    Copied c;
    c.control = control;
    c.place = QRect(static_cast<int>(control->Left), static_cast<int>(control->Top), static_cast<int>(control->width),
                    static_cast<int>(control->Height));
    c.focused = drawn(*control) && control == focused_;
    // A picture that failed is never taken for one drawn.
    c.picture = !drawn(*control) ? 0 : picture ? picture->cacheKey() : -1;
    if (c.picture > 0 && !picture->isNull()) {
        const QPoint at(static_cast<int>(control->Left), static_cast<int>(control->Top));
        // Only within the control's place, where a repaint of the place draws the picture again.
        const QRect drawn = QRect(at, picture->size()) & c.place;
        if (known && known->control == control && known->picture == c.picture)
            c.covers = known->covers.isEmpty() ? QRect() : drawn;
        else if (control->pictureKnownOpaque(*picture) || controls::everyPixelOpaque(*picture)) {
            c.covers = drawn;
            control->notePictureOpaque(*picture);
        }
    }
    return c;
}

void ControlHost::layBackground(QPainter& painter, const QRegion& area)
{
    // An opaque picture replaces what lies under it, so the skin is not laid there first: on a
    // page of knobs that halves what a repaint copies.
    QRegion bare = area;
    for (const Copied& c : copied_)
        if (!c.covers.isEmpty() && bare.intersects(c.covers))
            bare -= c.covers;
    // One rectangle at a time: a rectangular clip keeps the skin's copy a plain copy of lines,
    // where a clip of many parts would blend it span by span.
    for (const QRect& part : bare) {
        painter.setClipRect(part);
        paintBackground(painter);
    }
    painter.setClipping(false);
}

void ControlHost::noteCopied(QvrVirPRGCont* control, const QImage* picture)
{
    if (!wholeKept_)
        return;
    for (std::size_t i = 0; i < copied_.size() && i < controls_.size(); ++i) {
        if (controls_[i] != control)
            continue;
        const Copied now = copiedOf(control, picture, &copied_[i]);
        // A control that moved still shows at its old place until everything is laid again.
        if (copied_[i].place != now.place)
            wholeKept_ = false;
        copied_[i] = now;
    }
}

void ControlHost::forgetCopiedOver(QRect place, const QvrVirPRGCont* except)
{
    for (Copied& c : copied_)
        if (c.control != except && c.place.intersects(place))
            c.picture = -1;
}

bool ControlHost::paintChanged(bool refresh)
{
    if (!wholeKept_ || copied_.size() != controls_.size() ||
        groundKey_ != static_cast<Int>(Global_Module::GetColor_EDIT()))
        return false;
    const QRegion overlay = overlayArea() & rect();
    if (QRegion(rect()).subtracted(overlay).isEmpty())
        return false;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (copied_[i].control != controls_[i])
            return false;
    std::vector<QRect> changed;
    std::vector<const QImage*> pictures(controls_.size(), nullptr);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QvrVirPRGCont* c = controls_[i];
        pictures[i] = fetchPicture(c);
        const Copied now = copiedOf(c, pictures[i], &copied_[i]);
        if (now == copied_[i] && now.picture != -1)
            continue;
        changed.push_back(copied_[i].place);
        changed.push_back(now.place);
        copied_[i] = now;
    }
    QRegion dirty = overlay + unionOf(changed);
    dirty &= rect();
    if (dirty.isEmpty())
        return true;
    // Much changed (another layer shown): laying everything anew is quicker than many parts.
    if (dirty.rectCount() > kMostParts)
        return false;
    ++drawings_;
    {
        QPainter p(&buffer_);
        layBackground(p, dirty);
        // One rectangle at a time, as the background: every copy stays a plain copy of lines.
        for (const QRect& part : dirty) {
            p.setClipRect(part);
            for (std::size_t i = 0; i < controls_.size(); ++i)
                if (part.intersects(copied_[i].place))
                    drawPicture(p, controls_[i], pictures[i], !copied_[i].covers.isEmpty());
            paintOverlay(p);
        }
    }
    if (refresh)
        update(dirty);
    return true;
}

bool ControlHost::outOfSight() const
{
    // Only a page of a window on the screen can be out of sight; a page never shown (built, or
    // drawn for a picture) paints at once.
    const QWidget* top = window();
    return top && top->isVisible() && (!isVisible() || visibleRegion().isEmpty());
}

void ControlHost::catchUp() const
{
    if (stale_)
        const_cast<ControlHost*>(this)->paintWhole();
}

const QImage& ControlHost::backBuffer() const
{
    catchUp();
    return buffer_;
}

void ControlHost::repaintAll()
{
    // A page scrolled out of view or hidden is drawn when it comes into sight (its next paint),
    // so a layer shown draws only the pages the musician sees.
    if (deferRepaint())
        return;
    paintWhole();
}

void ControlHost::rebuildBuffer()
{
    if (deferRepaint())
        return;
    paintWhole(false);
}

void ControlHost::paintWhole(bool refresh)
{
    stale_ = false;
    // The back buffer is kept while the size stays (a page repaints often: every layer shown);
    // the background is laid again under the controls, so nothing of the old state shows.
    ensureBuffer();
    if (paintChanged(refresh))
        return;
    // Every picture first, so the background is laid only where none covers the page.
    std::vector<Copied> known;
    known.swap(copied_);
    std::vector<const QImage*> pictures;
    pictures.reserve(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QvrVirPRGCont* c = controls_[i];
        pictures.push_back(fetchPicture(c));
        copied_.push_back(copiedOf(c, pictures.back(), i < known.size() ? &known[i] : nullptr));
    }
    ++drawings_;
    QPainter p(&buffer_);
    layBackground(p, QRegion(buffer_.rect()));
    for (std::size_t i = 0; i < controls_.size(); ++i)
        drawPicture(p, controls_[i], pictures[i], !copied_[i].covers.isEmpty());
    paintOverlay(p);
    wholeKept_ = true;
    groundKey_ = static_cast<Int>(Global_Module::GetColor_EDIT());
    if (refresh)
        update();
}

void ControlHost::repaintControl(QvrVirPRGCont* control, bool refresh)
{
    if (!control)
        return;
    if (stale_ || deferRepaint())
        return;
    // The control's place is laid again as a whole repaint lays it: the skin, then every
    // control there in the page's order, so where controls share an edge the later one stays
    // on top and no picture with transparent parts piles up over its previous state.
    repaintArea(QRect(static_cast<int>(control->Left), static_cast<int>(control->Top),
                      static_cast<int>(control->width), static_cast<int>(control->Height)),
                refresh);
}

void ControlHost::repaintArea(QRect area, bool refresh)
{
    if (stale_ || deferRepaint())
        return;
    ensureBuffer();
    ++drawings_;
    QPainter p(&buffer_);
    p.setClipRect(area);
    paintBackground(p);
    for (QvrVirPRGCont* c : controls_) {
        const QRect place(static_cast<int>(c->Left), static_cast<int>(c->Top), static_cast<int>(c->width),
                          static_cast<int>(c->Height));
        if (!place.intersects(area))
            continue;
        copyControl(p, c);
        // Only a control wholly inside the area is wholly what the buffer now holds of it.
        if (!area.contains(place))
            forgetCopiedOver(place, nullptr);
    }
    paintOverlay(p);
    if (refresh)
        update(area);
}

void ControlHost::controlHandled(QvrVirPRGCont* control) { repaintControl(control); }

void ControlHost::copyPictureAsItStands(QvrVirPRGCont* control)
{
    asItStands_ = control;
    repaintControl(control);
    asItStands_ = nullptr;
}

void ControlHost::inputHandled(QvrVirPRGCont* control, Forwarded event, bool taken)
{
    switch (inputDrawing_) {
    case InputDrawing::EveryEvent: controlHandled(control); return;
    case InputDrawing::Nothing: return;
    case InputDrawing::PressedLedOrButton: break;
    }
    if (event == Forwarded::Press) {
        pressedFace_ = nullptr;
        if (taken && (control->CntType == 1 || control->CntType == 11)) {
            copyPictureAsItStands(control);
            if (control->CntType == 11)
                pressedFace_ = control;
        }
    }
}

void ControlHost::paintEvent(QPaintEvent* event)
{
    catchUp();
    ensureBuffer();
    // Only what the paint exposes is copied to the screen.
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : event->region() & buffer_.rect())
        p.drawImage(part.topLeft(), buffer_, part);
}

void ControlHost::resizeEvent(QResizeEvent*) { repaintAll(); }

void ControlHost::setFocusedControl(QvrVirPRGCont* control)
{
    if (focused_ == control)
        return;
    QvrVirPRGCont* old = focused_;
    focused_ = control;
    // The frame is the host's own drawing over the pictures: where the page draws nothing after
    // a press, moving it copies the two pictures as they stand, without drawing them again.
    const bool asTheyStand = inputDrawing_ != InputDrawing::EveryEvent;
    if (old) {
        old->EH_LostFocus(channel(), layer());
        if (asTheyStand)
            copyPictureAsItStands(old);
        else
            controlHandled(old);
    }
    if (control) {
        control->EH_GotFocus(channel(), layer());
        if (asTheyStand)
            copyPictureAsItStands(control);
        else
            repaintControl(control);
    }
}

void ControlHost::mousePressEvent(QMouseEvent* event)
{
    catchUp(); // the controls hold the values they show before they take input
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    QvrVirPRGCont* c = controlAt(pos);
    if (!c) {
        event->ignore();
        return;
    }
    const bool contextual = event->button() == Qt::RightButton ||
                            (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
    bool taken = false;
    taken = c->EH_MouseDown(channel(), layer(), pos.x(), pos.y(), contextual);
    if (!contextual && framesFocus_) {
        // A press on a control gives the page the keyboard focus (as Qt's click focus does for a
        // click from the window system), so the frame goes when the focus goes elsewhere.
        if ((focusPolicy() & Qt::ClickFocus) && !hasFocus())
            setFocus(Qt::MouseFocusReason);
        setFocusedControl(c);
    }
    pressed_ = taken ? c : nullptr;
    heldDrawn_ = nullptr;
    inputHandled(c, Forwarded::Press, taken);
    event->setAccepted(taken);
}

void ControlHost::mouseMoveEvent(QMouseEvent* event)
{
    catchUp(); // the controls hold the values they show before they take input
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    if (pressed_ && (event->buttons() & Qt::LeftButton)) {
        QvrVirPRGCont* c = pressed_;
        c->EH_MouseDrag(channel(), layer(), pos.x(), pos.y());
        inputHandled(c, Forwarded::Drag, true);
        return;
    }
    QvrVirPRGCont* c = controlAt(pos);
    if (c)
        c->EH_MouseMove(channel(), layer(), pos.x(), pos.y());
    else
        controls::ACT_READY = false;
}

void ControlHost::mouseReleaseEvent(QMouseEvent* event)
{
    catchUp(); // the controls hold the values they show before they take input
    QvrVirPRGCont* c = pressed_;
    pressed_ = nullptr;
    if (!c || !releaseReaches(*c))
        return;
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    const bool pressedFace = c == pressedFace_;
    pressedFace_ = nullptr;
    const bool heldDrawn = c == heldDrawn_;
    heldDrawn_ = nullptr;
    const Int before = c->mValue;
    c->EH_MouseUp(channel(), layer(), pos.x(), pos.y());
    if (pressedFace && c->mValue == before && inputDrawing_ == InputDrawing::PressedLedOrButton) {
        // A button released away from itself changes nothing, so no repaint of its value comes:
        // the pressed face copied at the press would stay on the page, the button looking held
        // down when it is not. The face its release drew is copied as it stands instead.
        copyPictureAsItStands(c);
    }
    if (heldDrawn && inputDrawing_ != InputDrawing::EveryEvent) {
        // A slider held by its thumb is drawn, by the repaints of the values a drag gives it, with
        // the thumb held down. Its release changes no value, so no repaint comes after it: the
        // page would go on showing the thumb held when it is not. The released thumb the release
        // drew is copied as it stands instead.
        copyPictureAsItStands(c);
    }
    inputHandled(c, Forwarded::Release, true);
}

void ControlHost::wheelEvent(QWheelEvent* event)
{
    catchUp(); // the controls hold the values they show before they take input
    // The wheel steps the control under the pointer where the wheel turned, not the one under the
    // last mouse move: that point is stale whenever a window opens or a page is laid out anew
    // under a resting pointer (no move comes until the pointer moves), and a turn would edit, and
    // send to the instrument, a control the musician is not pointing at. Every page follows it.
    const QPoint pos = CanvasSupport::pixelAt(event).point();
    QvrVirPRGCont* c = controlAt(pos);
    const int dy = event->angleDelta().y();
    if (!c || dy == 0) {
        event->ignore();
        return;
    }
    // Scrolling down (a negative angle delta in Qt) is a positive step for the control.
    const Int delta = dy < 0 ? 1 : -1;
    c->EH_MouseWheel(channel(), layer(), pos.x(), pos.y(), delta);
    inputHandled(c, Forwarded::Wheel, true);
    // Every turn over a control is used up here, whatever the control answered: passed on, a turn
    // at a control's end of range would scroll the window behind the page as well.
    event->accept();
}

void ControlHost::keyPressEvent(QKeyEvent* event)
{
    catchUp(); // the controls hold the values they show before they take input
    char code = 0;
    switch (event->key()) {
    case Qt::Key_Enter: code = 3; break;
    case Qt::Key_Return: code = 13; break;
    case Qt::Key_Left: code = 28; break;
    case Qt::Key_Right: code = 29; break;
    case Qt::Key_Up: code = 30; break;
    case Qt::Key_Down: code = 31; break;
    default: break;
    }
    QvrVirPRGCont* target = controls::QVRACT;
    const bool ours = std::find(controls_.begin(), controls_.end(), target) != controls_.end();
    if (code == 0 || !ours) {
        QWidget::keyPressEvent(event);
        return;
    }
    target->EH_KeyDown(channel(), layer(), std::string(1, code));
    inputHandled(target, Forwarded::Key, true);
    event->accept();
}

// The pointer leaving the page lets go of the keys, as a move over its empty surface does:
// otherwise an arrow key pressed after the pointer has gone elsewhere (over another window, or
// off the page without crossing its empty surface) would edit and send the control it last
// passed over, one the musician is no longer pointing at.
void ControlHost::leaveEvent(QEvent*) { controls::ACT_READY = false; }

void ControlHost::hideEvent(QHideEvent* event)
{
    dropKeyTarget();
    QWidget::hideEvent(event);
}

void ControlHost::dropKeyTarget()
{
    if (!controls::QVRACT || std::find(controls_.begin(), controls_.end(), controls::QVRACT) == controls_.end())
        return;
    controls::QVRACT = nullptr;
    controls::ACT_READY = false;
}

void ControlHost::focusOutEvent(QFocusEvent*) { setFocusedControl(nullptr); }
