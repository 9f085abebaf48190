/*
 * Turns a note range into pixel columns and builds the keyboard picture by copying those columns
 * from a lit picture over a dimmed one. Both pictures share one layout, so the same columns serve
 * as source and target.
 */
#include "controls/KeyRangePicture.h"

#include "controls/ButtonArt.h"
#include "tables/NoteNames.h"

#include <QPainter>

#include <algorithm>

namespace KeyRangePicture {
namespace {

constexpr int kLeftOffset[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
constexpr int kRightOffset[12] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};

} // namespace

int64_t xLeft(int64_t note)
{
    int64_t r = note % 12;
    // Note 61 gives 25 x 5 + 3 = 128. A negative note has a negative remainder in C++, which must
    // not index the table.
    return 25 * (note / 12) + (r >= 0 ? kLeftOffset[r] : 0);
}

int64_t xRight(int64_t note)
{
    int64_t r = note % 12;
    return 25 * (note / 12) + (r >= 0 ? kRightOffset[r] : 0) + 1;
}

QImage build(int64_t low, int64_t high)
{
    low = std::clamp<int64_t>(low, 0, 127);
    high = std::clamp<int64_t>(high, 0, 127);
    QImage result(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.drawImage(0, 0, ButtonArt::picture("uOct127drk.bmp"));
    int64_t xl = xLeft(low);
    int64_t xr = xRight(high);
    // For notes 60 to 61 the columns run from 125 up to but not including 130.
    if (low <= high && xr - xl > 0) {
        const QImage& lit = ButtonArt::picture("uOct127.bmp");
        p.drawImage(QPoint(static_cast<int>(xl), 0), lit,
                    QRect(static_cast<int>(xl), 0, static_cast<int>(xr - xl), kHeight));
    }
    return result;
}

std::string noteName(int64_t note) { return NoteNames::keyName(note); }

} // namespace KeyRangePicture
