/*
 * Renders skin and caption into the image Gg on the first show, and each later paint just copies
 * it. Caption, Textsize and position must therefore be set before that show; a later change, or a
 * resize, is seen only after another Punch.
 */
#include "controls/MoonPanelClass.h"

#include "controls/Graphics_Module.h"

#include <QPainter>

MoonPanelClass::MoonPanelClass(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void MoonPanelClass::Punch(Int width, Int height, bool)
{
    // At least one pixel each way, since an empty QImage is null and can't be painted on.
    Gg = QImage(int(std::max<Int>(width, 1)), int(std::max<Int>(height, 1)), QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(Gg);
    QPainter p(&Gg);
    QFont f("Arial");
    f.setPixelSize(int(std::max<Int>(Textsize, 1)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(244, 244, 244));
    p.drawText(QPoint(int(CapLeft), int(CapTop)), QString::fromStdString(Caption));
}

void MoonPanelClass::Event_Open()
{
    opened_ = true;
    Punch(width(), height(), true);
    if (PaintMore && OpenME)
        OpenME();
}

void MoonPanelClass::showEvent(QShowEvent*)
{
    if (!opened_)
        Event_Open();
}

void MoonPanelClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Gg.isNull())
        p.drawImage(0, 0, Gg);
}
