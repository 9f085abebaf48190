/*
 * Keeps text, colour, pixel size and weight from construction and draws them at each paint; it
 * sets no size itself, so the owner gives the geometry.
 */
#include "controls/CaptionBadge.h"

#include <QPainter>

CaptionBadge::CaptionBadge(QWidget* parent, QString text, QColor colour, int size, bool bold)
    : QWidget(parent), text_(std::move(text)), colour_(colour), size_(size), bold_(bold)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptionBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(size_);
    f.setBold(bold_);
    p.setFont(f);
    p.setPen(colour_);
    p.drawText(0, 12, text_);
}
