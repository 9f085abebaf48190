/*
 * Shows a caption over a plate picture, painting from a cached image. SetCatCap stores the text
 * and requests a repaint; the next paint goes through DrawMe to keptLabel, which redraws the cache
 * only when it is out of date.
 */
#include "controls/MixCatClass.h"

#include "controls/WidgetPictures.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
QFont captionFont()
{
    QFont f("Arial");
    f.setPixelSize(8);
    return f;
}
} // namespace

MixCatClass::MixCatClass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(58, 17);
}

void MixCatClass::SetCatCap(const std::string& caption)
{
    CatCap = caption;
    reDraw(false);
}

void MixCatClass::reDraw(bool) { update(); }

int MixCatClass::captionX() const
{
    const QFontMetricsF m(captionFont());
    return int((double(width()) - m.horizontalAdvance(QString::fromStdString(CatCap))) / 2.0);
}

const QImage& MixCatClass::keptLabel()
{
    const QImage& plate = WidgetPictures::picture("MixCat");
    // The cache key stands for the plate's content, so a replaced picture forces a redraw as a new
    // caption or width does. The first call always draws, as kept_ is null.
    if (kept_.isNull() || keptCaption_ != CatCap || keptWidth_ != width() || keptPlate_ != plate.cacheKey()) {
        // A deep copy, so the text never lands on the shared plate picture.
        kept_ = plate.copy();
        QPainter p(&kept_);
        p.setFont(captionFont());
        p.setPen(QColor(0xEA, 0xEA, 0xEA));
        p.drawText(QPoint(captionX(), 11), QString::fromStdString(CatCap));
        p.end();
        keptCaption_ = CatCap;
        keptWidth_ = width();
        keptPlate_ = plate.cacheKey();
        ++drawings_;
    }
    return kept_;
}

void MixCatClass::DrawMe(QPainter& g) { g.drawImage(0, 0, keptLabel()); }

void MixCatClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawMe(p);
}
