#include "controls/SparsePicture.h"

#include <QPainter>

#include <algorithm>

namespace {
// Parts are at most this many rows high: Qt's raster engine hands a draw of more rows to its
// thread pool, whose hand-over costs more than the copy of a strip.
constexpr int kStripRows = 64;

// A run of rows whose shown pixels span the same columns, and whether all of them are opaque.
struct RowSpan {
    int left = 0;
    int right = -1; // inclusive; right < left: nothing shown in the row
    bool opaque = true;
};

RowSpan spanOf(const QImage& img, int y)
{
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    const int w = img.width();
    RowSpan s;
    int first = 0;
    while (first < w && qAlpha(row[first]) == 0)
        ++first;
    if (first == w)
        return s;
    int last = w - 1;
    while (last > first && qAlpha(row[last]) == 0)
        --last;
    s.left = first;
    s.right = last;
    for (int x = first; x <= last && s.opaque; ++x)
        s.opaque = qAlpha(row[x]) == 255;
    return s;
}
} // namespace

void SparsePicture::set(const QImage& picture)
{
    picture_ = picture.format() == QImage::Format_ARGB32_Premultiplied
                   ? picture
                   : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    parts_.clear();
    const int h = picture_.height();
    int y = 0;
    while (y < h) {
        const RowSpan s = spanOf(picture_, y);
        int end = y + 1;
        while (end < h && end - y < kStripRows) {
            const RowSpan n = spanOf(picture_, end);
            if (n.left != s.left || n.right != s.right || n.opaque != s.opaque)
                break;
            ++end;
        }
        if (s.right >= s.left) {
            Part part;
            part.place = QRect(s.left, y, s.right - s.left + 1, end - y);
            part.opaque = s.opaque;
            // An opaque pixel laid over anything is itself: the part is copied without its alpha.
            if (part.opaque)
                part.pixels = picture_.copy(part.place).convertToFormat(QImage::Format_RGB32);
            parts_.push_back(std::move(part));
        }
        y = end;
    }
}

void SparsePicture::draw(QPainter& p, const QRect& area) const
{
    for (const Part& part : parts_) {
        const QRect r = part.place.intersected(area);
        if (r.isEmpty())
            continue;
        if (part.opaque)
            p.drawImage(r.topLeft(), part.pixels, r.translated(-part.place.topLeft()));
        else
            p.drawImage(r.topLeft(), picture_, r);
    }
}
