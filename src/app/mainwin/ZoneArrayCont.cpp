#include "app/mainwin/ZoneArrayCont.h"

#include "controls/LscrollClass.h"
#include "controls/ZoneSumClass.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

ZoneArrayCont::ZoneArrayCont(QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < kRows; ++i) {
        auto* row = new ZoneSumClass(this);
        row->hide();
        row->Click = [this, i] {
            if (ZoneClicked)
                ZoneClicked(i);
        };
        rows_[std::size_t(i)] = row;
    }
    scroll_ = new LscrollClass(this);
    scroll_->Orient = 0;
    scroll_->LargeChange = 4;
    scroll_->Changed = [this] {
        ZoneTop = scroll_->Value;
        PosZones();
    };
    scroll_->hide();
}

ZoneSumClass* ZoneArrayCont::ZoneSum(Int index) const
{
    return index >= 0 && index < kRows ? rows_[std::size_t(index)] : nullptr;
}

void ZoneArrayCont::ArrZones(Int count, const std::function<std::array<Int, 5>(Int zone)>& values)
{
    shown_ = std::clamp<Int>(count, 0, kRows);
    for (Int i = 0; i < shown_; ++i)
        rows_[std::size_t(i)]->SetZone(values ? values(i) : std::array<Int, 5>{});
    ZoneTop = 0;
    scroll_->Value = 0;
    PosZones();
}

void ZoneArrayCont::PosZones()
{
    const Int fit = std::max<Int>(1, height() / kRowStep);
    const Int maxTop = std::max<Int>(0, shown_ - fit);
    ZoneTop = std::clamp<Int>(ZoneTop, 0, maxTop);
    for (Int i = 0; i < kRows; ++i) {
        ZoneSumClass* row = rows_[std::size_t(i)];
        const Int pos = i - ZoneTop;
        const bool visible = i < shown_ && pos >= 0 && pos < fit;
        if (visible)
            row->move(0, int(pos * kRowStep));
        row->setVisible(visible);
    }
    scroll_->setGeometry(row0Width() + 6, 0, 16, std::max(0, height() - 4));
    scroll_->Max = maxTop;
    scroll_->Value = ZoneTop;
    scroll_->setVisible(maxTop > 0);
    scroll_->reDraw(false);
    update();
}

int ZoneArrayCont::row0Width() const { return rows_[0]->width(); }

void ZoneArrayCont::resizeEvent(QResizeEvent*) { PosZones(); }

void ZoneArrayCont::wheelEvent(QWheelEvent* e)
{
    ZoneTop += e->angleDelta().y() < 0 ? 1 : -1;
    PosZones();
    e->accept();
}

void ZoneArrayCont::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (shown_ == 0) {
        p.setPen(QColor(150, 150, 150));
        QFont f("Liberation Sans");
        f.setPixelSize(12);
        p.setFont(f);
        p.drawText(QRect(0, 0, row0Width(), 38), Qt::AlignCenter, "No zones received for this multi yet");
    }
}
