// The caption plate of a modulation row: its picture takes the size it is given.
#include "controls/FXVP_LabelClass.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(CaptionPlate, ThePictureTakesTheSizeItIsGiven)
{
    struct Case {
        int64_t w, h;
        QSize picture; // empty: no picture
    };
    for (const Case& c : {Case{180, 20, {180, 20}}, Case{5000, 30, {5000, 30}}, Case{0, 20, {}}, Case{180, -4, {}}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        FXVP_LabelClass plate;
        plate.Initialize(c.w, c.h);
        EXPECT_EQ(plate.Width, c.w);
        EXPECT_EQ(plate.Height, c.h);
        EXPECT_EQ(plate.PB.isNull() ? QSize() : plate.PB.size(), c.picture);
        // A plate with no picture draws nothing.
        QImage target(200, 40, QImage::Format_ARGB32);
        target.fill(Qt::white);
        {
            QPainter p(&target);
            plate.Paint(p, "Rate", 0, 0);
        }
        EXPECT_EQ(QColor(target.pixel(1, 1)) == QColor(Qt::white), c.picture.isEmpty());
    }
}
