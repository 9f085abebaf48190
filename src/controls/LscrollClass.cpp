#include "controls/LscrollClass.h"

#include "controls/CanvasSupport.h"
#include "controls/ModuleGraph.h"
#include "controls/WidgetPictures.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

using WidgetPictures::picture;

LscrollClass::LscrollClass(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

float LscrollClass::scale() const
{
    // A Max of 0 or less would divide by zero: the thumb then stays at the start.
    if (Max <= 0)
        return 0.0f;
    const int L = vertical() ? height() : width();
    return float(double(L - 74) / double(Max));
}

LscrollClass::Int LscrollClass::CalculateTop() const { return Int(double(Value) * double(scale()) + 16); }

void LscrollClass::Increase(Int delta)
{
    Int v = Value + delta;
    v = std::max<Int>(v, 0);
    v = std::min(v, Max);
    SetPosition(v, true);
}

void LscrollClass::SetPosition(Int position, bool repaint)
{
    if (position == Value)
        return;
    position = std::max<Int>(position, 0);
    position = std::min(position, Max);
    if (position == Value)
        return;
    Value = position;
    // The host's handler may close the window that holds the bar: what follows would then run on
    // a deleted bar.
    QPointer<LscrollClass> self(this);
    if (Changed)
        Changed();
    if (!self)
        return;
    if (LSB) {
        SetMax(false);
        if (auto* model = LSB->model(); model && Value < model->rowCount(LSB->rootIndex()))
            LSB->scrollTo(model->index(int(Value), 0, LSB->rootIndex()), QAbstractItemView::PositionAtTop);
    }
    if (repaint)
        reDraw(false);
}

void LscrollClass::SetMax(bool repaint)
{
    if (LSB) {
        auto* model = LSB->model();
        const Int count = model ? model->rowCount(LSB->rootIndex()) : 0;
        Max = count - 1;
        Int rowH = LSB->sizeHintForRow(0);
        if (rowH <= 0)
            rowH = 1;
        const Int rows = LSB->height() / rowH;
        setVisible(Max >= rows);
        Max = Max - rows + 2;
        resize(width(), LSB->height());
    }
    if (repaint)
        reDraw(false);
}

void LscrollClass::reDraw(bool) { update(); }

bool LscrollClass::Event_MouseDown(Int x, Int y)
{
    if (LSB)
        SetMax(true);
    const Int p = vertical() ? y : x;
    const Int L = vertical() ? height() : width();
    const Int T = vertical() ? width() : height();
    const Int t = CalculateTop();
    if (p < T) {
        Increase(vertical() ? -LargeChange : -1);
        return false;
    }
    if (p > L - T) {
        Increase(vertical() ? LargeChange : 1);
        return false;
    }
    if (p < t) {
        Increase(-LargeChange);
        return false;
    }
    if (p <= t + 42)
        return true;
    Increase(LargeChange);
    return false;
}

void LscrollClass::Event_MouseDrag(Int x, Int y)
{
    const Int p = vertical() ? y : x;
    const float s = scale();
    const Int v = s == 0.0f ? 0 : Int(float(float(p - 37) / s));
    SetPosition(v, true);
}

bool LscrollClass::Event_MouseWheel(Int, Int dy)
{
    if (dy < 0)
        Increase(-1);
    else if (dy > 0)
        Increase(1);
    return false;
}

QImage LscrollClass::f_Scroll_Ver() const
{
    const int h = height() - 32 < 0 ? 10 : height() - 32;
    QImage img(16, std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x53, 0x53, 0x53));
    QPainter p(&img);
    const Int o = Int(double(Value) * double(scale()));
    p.drawImage(0, int(o), picture("Thumb_Ver"));
    return img;
}

QImage LscrollClass::f_Scroll_Hor() const
{
    const int w = std::max(width() - 32, 1);
    QImage img(w, 16, QImage::Format_ARGB32_Premultiplied);
    // Only the outline is drawn: whatever lies under the bar shows through the track's inside.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, w - 1, 15);
    const Int o = Int(double(Value) * double(scale()));
    p.drawImage(int(o), 0, picture("Thumb_Hor"));
    std::string text;
    if (GetCaption)
        text = GetCaption();
    QFont f("Arial");
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    const QString qs = QString::fromStdString(text);
    const int tw = p.fontMetrics().horizontalAdvance(qs);
    p.drawText(QPoint(int(o) + (42 - tw) / 2, 12), qs);
    return img;
}

void LscrollClass::DrawMe(QPainter& p)
{
    if (vertical()) {
        p.drawImage(0, 0, picture("Top_Ver"));
        p.drawImage(0, height() - 16, picture("Bottom_Ver"));
        ModuleGraph::draw_picture(&p, f_Scroll_Ver(), 0, 16);
    } else {
        p.drawImage(0, 0, picture("Left_Hor"));
        p.drawImage(width() - 16, 0, picture("right_Hor"));
        ModuleGraph::draw_picture(&p, f_Scroll_Hor(), 16, 0);
    }
}

void LscrollClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawMe(p);
}

void LscrollClass::mousePressEvent(QMouseEvent* e)
{
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    tracking_ = Event_MouseDown(pt.x, pt.y);
}

void LscrollClass::mouseMoveEvent(QMouseEvent* e)
{
    if (!tracking_ || e->buttons() == Qt::NoButton)
        return;
    const CanvasSupport::PixelPoint pt = CanvasSupport::pixelAt(e);
    Event_MouseDrag(pt.x, pt.y);
}

void LscrollClass::mouseReleaseEvent(QMouseEvent*) { tracking_ = false; }

void LscrollClass::wheelEvent(QWheelEvent* e)
{
    const int dy = -e->angleDelta().y();
    // The turn is left unhandled, as the handler's result says: it goes on to the host.
    e->setAccepted(Event_MouseWheel(0, dy));
}
