// The self-drawn scroll bar: QScrollBar's steps, pages, wheel and drag where the style places its
// parts, drawn with plain fills in the colours it is given.
#include "ControlEvents.h"
#include "controls/FlatScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

namespace {

const FlatScrollBar::Colours kColours{.groove = QColor(8, 15, 20),
                                      .button = QColor(29, 39, 63),
                                      .arrow = QColor(140, 154, 168),
                                      .handle = QColor(52, 72, 94),
                                      .handleActive = QColor(32, 142, 172)};

struct Bar : FlatScrollBar {
    Bar() : FlatScrollBar(Qt::Vertical, kColours)
    {
        setGeometry(0, 0, 16, 300);
        setRange(0, 31);
        setSingleStep(1);
        setPageStep(20);
    }
    QRect part(QStyle::SubControl c) const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_ScrollBar, &opt, c, this);
    }
};

QRgb at(QWidget& w, QPoint p) { return ctl::shot(w).pixel(p) & 0xFFFFFF; }
QRgb rgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }

TEST(FlatScrollBar, StepsPagesWheelAndDragWhereItsPartsAreDrawn)
{
    Bar bar;
    bar.show();
    // The handle is drawn at the style's place for it, the groove around it.
    const QRect handle = bar.part(QStyle::SC_ScrollBarSlider);
    ASSERT_FALSE(handle.isEmpty());
    EXPECT_EQ(at(bar, handle.center()), rgb(kColours.handle));
    const QRect page = bar.part(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(at(bar, page.center()), rgb(kColours.groove));
    EXPECT_EQ(at(bar, QPoint(8, handle.top() + 1)), rgb(kColours.handle));
    EXPECT_EQ(at(bar, QPoint(0, handle.center().y())), rgb(kColours.groove)); // inset across the bar
    const QRect down = bar.part(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(at(bar, down.topLeft() + QPoint(2, 2)), rgb(kColours.button));

    // A click on the lower button steps one, a click below the handle pages, the wheel steps.
    ctl::click(bar, down.center().x(), down.center().y());
    EXPECT_EQ(bar.value(), 1);
    ctl::click(bar, page.center().x(), page.center().y());
    EXPECT_EQ(bar.value(), 21);
    ctl::wheel(bar, 8, 150, false);
    EXPECT_LT(bar.value(), 21);
    const int afterWheel = bar.value();
    ctl::click(bar, bar.part(QStyle::SC_ScrollBarSubLine).center().x(), bar.part(QStyle::SC_ScrollBarSubLine).center().y());
    EXPECT_EQ(bar.value(), afterWheel - 1);

    // The handle dragged to the far end: the last value, lit while held.
    bar.setValue(0);
    const QPoint grip = bar.part(QStyle::SC_ScrollBarSlider).center();
    ctl::press(bar, grip.x(), grip.y());
    EXPECT_TRUE(bar.isSliderDown());
    ctl::drag(bar, grip.x(), grip.y() + 400);
    EXPECT_EQ(bar.value(), 31);
    EXPECT_EQ(at(bar, bar.part(QStyle::SC_ScrollBarSlider).center()), rgb(kColours.handleActive));
    ctl::release(bar, grip.x(), grip.y() + 400);
    EXPECT_FALSE(bar.isSliderDown());
    EXPECT_EQ(at(bar, bar.part(QStyle::SC_ScrollBarSlider).center()), rgb(kColours.handle));

    // Nothing to scroll: the groove alone, no handle.
    bar.setRange(0, 0);
    EXPECT_EQ(at(bar, QPoint(8, 150)), rgb(kColours.groove));
}

} // namespace
