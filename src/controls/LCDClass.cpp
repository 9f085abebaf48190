/*
 * Paints a display of up to six text slots into a cached image and turns mouse releases into slot
 * clicks. Add_Label fills the slot at Count, SetCaption and SetCaptions store texts and ask for a
 * repaint, and PaintMe rebuilds BackPic only when drawnKey differs from the key of the last build.
 * DrawLCD_Vor lays the ground first, then PaintMe adds texts and edges. Anything new that painting
 * reads has to enter drawnKey too, or a stale image stays on screen.
 */
#include "controls/LCDClass.h"

#include "controls/CanvasSupport.h"
#include "controls/ModuleGraph.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/WidgetPictures.h"
#include "platform/Exceptions.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

#include <string>

// WA_OpaquePaintEvent tells Qt not to clear the widget before a paint, so PaintMe must cover every
// pixel; the black-filled BackPic does.
LCDClass::LCDClass(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void LCDClass::Add_Label(Int left, Int top, Int width, Int height, bool centred, Int fontSize, bool bold,
                         QColor colour)
{
    // Checked before any write, so a refused slot leaves Count and the arrays as they were.
    if (Count < 0 || Count >= kSlots)
        throw platform::OutOfBoundsException("display slot " + std::to_string(Count));
    const size_t i = size_t(Count);
    CapLeft[i] = left;
    capTop[i] = top;
    CapWidth[i] = width;
    CapHeight[i] = height;
    Centered[i] = centred;
    FontSize[i] = fontSize;
    Bold[i] = bold;
    TextColors[i] = colour;
    ++Count;
}

void LCDClass::SetCaption(Int slot, const std::string& text, Int m, Int s)
{
    Cat_S = s;
    Cat_M = m;
    if (slot < 0 || slot >= kSlots)
        throw platform::OutOfBoundsException("display slot " + std::to_string(slot));
    Caption[size_t(slot)] = text;
    reDraw(false);
}

void LCDClass::SetCaptions(const std::vector<std::string>& texts, Int m, Int s)
{
    Cat_S = s;
    Cat_M = m;
    // A list shorter than six leaves the captions of the remaining slots as they were.
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i >= size_t(kSlots))
            throw platform::OutOfBoundsException("display slot " + std::to_string(i));
        Caption[i] = texts[i];
    }
    reDraw(false);
}

void LCDClass::reDraw(bool) { update(); }

LCDClass::Choice LCDClass::categoryPicture(Int m, Int s)
{
    // The same table as the program grid's icons, with the large pictures.
    const auto small = QvrPrgGridControl::iconFor(m, s);
    if (!small.picture)
        return {std::string(), 0};
    std::string name = small.picture;
    name.resize(name.size() - 3); // drop "_sm"
    return {name, small.frame};
}

void LCDClass::DrawLCD_Vor()
{
    // This painter closes when the method returns, before PaintMe opens its own on the same image;
    // Qt allows one active painter per image.
    QPainter p(&BackPic);
    const int W = BackPic.width(), H = BackPic.height();
    if (style != 1) {
        p.drawImage(QRect(0, 0, W, H), WidgetPictures::picture("LCD_pic.jpg"), QRect(0, 0, 160, 38));
        return;
    }
    if (Cat_Type == 0) {
        const Choice c = categoryPicture(Cat_M, Cat_S);
        // The frames are stacked 73 pixels apart in one picture: frame 2 is read from y = 146.
        if (!c.picture.empty())
            p.drawImage(QRect(0, 0, 150, 73), WidgetPictures::picture(c.picture), QRect(0, 73 * c.frame, 150, 73));
    } else if (Cat_Type == 1 || Cat_Type == 2) {
        p.drawImage(QRect(0, 0, 150, 73), WidgetPictures::picture("LCD_Belmar_Stp"), QRect(0, 0, 150, 73));
    }
    // Drawn over the category picture, which therefore shows only where this one is see-through.
    if (!ModuleGraph::LCD_IMG.isNull()) {
        p.drawImage(QRect(0, 0, W, H), ModuleGraph::LCD_IMG, QRect(0, 0, 150, 82));
    } else {
        // Without the start-up frame picture: a dark glass band under the picture.
        QLinearGradient g(0, 73, 0, H);
        g.setColorAt(0, QColor(0x20, 0x22, 0x26));
        g.setColorAt(1, QColor(0x08, 0x08, 0x0A));
        p.fillRect(QRect(0, 73, W, H - 73), g);
    }
}

// Packs the values into one byte string, so a single comparison finds any change. Centered,
// CapWidth and CapHeight are left out because painting does not use them.
std::string LCDClass::drawnKey() const
{
    std::string key;
    const auto number = [&key](int64_t n) { key.append(reinterpret_cast<const char*>(&n), sizeof n); };
    const auto text = [&](const std::string& t) {
        // The length goes first, so the bytes of a text cannot be mistaken for the fields that
        // follow it.
        number(int64_t(t.size()));
        key += t;
    };
    for (int64_t n : {int64_t(width()), int64_t(height()), style, Cat_Type, Cat_M, Cat_S, Count,
                      int64_t(ModuleGraph::LCD_IMG.cacheKey())})
        number(n);
    // The pictures the ground is made of, as they are now.
    if (style != 1) {
        // QImage's cacheKey changes when the image is replaced or altered, so a new picture under
        // the same name also forces a rebuild.
        number(WidgetPictures::picture("LCD_pic.jpg").cacheKey());
    } else if (Cat_Type == 0) {
        const Choice c = categoryPicture(Cat_M, Cat_S);
        if (!c.picture.empty())
            number(WidgetPictures::picture(c.picture).cacheKey());
    } else if (Cat_Type == 1 || Cat_Type == 2) {
        number(WidgetPictures::picture("LCD_Belmar_Stp").cacheKey());
    }
    for (size_t k = 0; k < size_t(kSlots); ++k) {
        number(Bold[k]);
        number(FontSize[k]);
        number(TextColors[k].rgba());
        number(CapLeft[k]);
        number(capTop[k]);
        text(Caption[k]);
    }
    return key;
}

void LCDClass::PaintMe(QPainter& g)
{
    // Drawn again only when something it shows changed (its fields may be set from outside
    // without a reDraw, so the key is taken at every paint).
    std::string key = drawnKey();
    if (!BackPic.isNull() && key == drawnKey_) {
        g.drawImage(0, 0, BackPic);
        return;
    }
    drawnKey_ = std::move(key);
    // A zero-sized QImage is null and cannot be painted on, hence at least 1 by 1.
    const int W = std::max(1, width()), H = std::max(1, height());
    BackPic = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    BackPic.fill(Qt::black);
    DrawLCD_Vor();
    QPainter p(&BackPic);
    QFont f("Arial");
    // Slot 0 is drawn even while Count is 0, though Event_MouseUp never reports it then.
    const Int last = std::max<Int>(Count, 1);
    for (Int i = 0; i < last; ++i) {
        const size_t k = size_t(i);
        f.setBold(Bold[k]);
        f.setPixelSize(int(std::max<Int>(FontSize[k], 1)));
        p.setFont(f);
        p.setPen(TextColors[k]);
        // The slot's baseline lies FontSize + 1 below its top, in every look: text past the
        // display's edge is cut by the picture's edge.
        const int baseline = int(capTop[k] + FontSize[k] + 1);
        p.drawText(QPoint(int(CapLeft[k] + 4), baseline), QString::fromStdString(Caption[k]));
    }
    // The edges come after the texts, so they cover any text that runs into them.
    p.setPen(Qt::black);
    p.drawLine(0, 0, W, 0);
    p.drawLine(0, 0, 0, H - 1);
    p.setPen(style != 0 ? QColor(0x40, 0x40, 0x40) : QColor(0x5C, 0x5C, 0x5C));
    p.drawLine(W - 1, 0, W - 1, H);
    p.drawLine(0, H - 1, W, H - 1);
    // Tested whatever Count is. The font keeps the weight of the last slot drawn; only its size
    // changes here.
    if (Caption[4] == "FM") {
        f.setPixelSize(8);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QPoint(126, 49), "FM");
    }
    p.end();
    g.drawImage(0, 0, BackPic);
}

void LCDClass::Event_MouseUp(Int x, Int y)
{
    if (x < 1 || y < 1)
        return;
    // The box edges are excluded: left 10 and width 50 take x from 11 to 59. Where boxes overlap,
    // the lowest slot wins.
    for (Int i = 0; i < Count; ++i) {
        const size_t k = size_t(i);
        if (CapLeft[k] < x && x < CapLeft[k] + CapWidth[k] && capTop[k] < y && y < capTop[k] + CapHeight[k]) {
            if (Click)
                Click(i);
            return;
        }
    }
}

void LCDClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintMe(p);
}

// Accepting the press makes Qt send the matching release here and not to the parent.
void LCDClass::mousePressEvent(QMouseEvent* e) { e->accept(); }

void LCDClass::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    Event_MouseUp(pt.x(), pt.y());
}
