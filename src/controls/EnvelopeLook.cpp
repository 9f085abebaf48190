#include "controls/EnvelopeLook.h"

#include "controls/GlassDimmer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include <cstdio>

namespace EnvelopeLook {

QColor back() { return QColor(8, 8, 8); }
QColor grid() { return QColor(49, 49, 49); }
QColor fill() { return QColor(45, 56, 64); }
QColor draw() { return QColor(121, 145, 162); }
QColor gridAlt() { return QColor(11, 156, 172); }
QColor fillAlt() { return QColor(12, 40, 54); }
QColor drawAlt() { return QColor(13, 183, 202); }

namespace {
// The glass of one size and level, made once: an envelope repaints often (every layer shown,
// every point dragged), and the glass is the dearest part of it.
const QImage& sheen(int width, int height, int level)
{
    struct Entry {
        int width, height, level;
        QImage picture;
    };
    static std::vector<Entry> kept;
    for (const Entry& e : kept)
        if (e.width == width && e.height == height && e.level == level)
            return e.picture;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter q(&picture);
        Global_Module::SetGlass_1(q, 0, 0, width, height, level);
    }
    if (kept.size() >= 16)
        kept.erase(kept.begin());
    kept.push_back({width, height, level, std::move(picture)});
    return kept.back().picture;
}
} // namespace

QFont readoutFont()
{
    QFont f;
    f.setPixelSize(9);
    return f;
}

void glass(QPainter& p, int x, int y, int width, int height, int level)
{
    if (width <= 0 || height <= 0)
        return;
    p.drawImage(QPoint(x, y), sheen(width, height, level));
}

void frame(QPainter& p, int W, int H)
{
    auto line = [&](QColor c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    line(QColor(48, 49, 51), 1, H - 1, W - 2, H - 1);
    line(QColor(48, 49, 51), W - 1, 0, W - 1, H - 1);
    line(QColor(65, 66, 68), 0, H - 2, W - 2, H - 2);
    line(QColor(65, 66, 68), W - 2, 0, W - 2, H - 2);
    line(QColor(56, 57, 54), 0, H - 3, W - 3, H - 3);
    line(QColor(56, 57, 54), W - 3, 0, W - 3, H - 3);
    line(QColor(19, 20, 21), 0, 0, W, 0);
    line(QColor(19, 20, 21), 0, 0, 0, H - 1);
    line(QColor(12, 12, 12), 1, 1, W - 2, 1);
    line(QColor(12, 12, 12), 1, 1, 1, H - 2);
    line(QColor(12, 12, 12), 2, 2, W - 3, 2);
    line(QColor(12, 12, 12), 2, 2, 2, H - 3);
}

std::string timeText(int64_t v)
{
    if (v == 0)
        return "0 s";
    if (v == 1)
        return "0.002 s";
    if (v == 2)
        return "0.005 s";
    float s = 0;
    if (v == 3)
        s = 0.01f;
    else if (v >= 4 && v <= 102)
        s = 0.02f * float(v - 3);
    else if (v >= 103 && v <= 178)
        s = 2.0f + 0.04f * float(v - 103);
    else if (v >= 179 && v <= 228)
        s = 5.0f + 0.1f * float(v - 178);
    else if (v >= 229 && v <= 238)
        s = 10.0f + 0.5f * float(v - 228);
    else if (v >= 239 && v <= 248)
        s = float(v - 223);
    else if (v >= 249 && v <= 255)
        s = float(5 * v - 1215);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fs", double(s));
    return buf;
}

std::string percentText(int64_t v) { return std::to_string(v) + " %"; }

} // namespace EnvelopeLook
