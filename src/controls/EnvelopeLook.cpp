#include "controls/EnvelopeLook.h"

#include "controls/GlassDimmer.h"
#include "tables/LayerValueTexts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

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

// The editor's value texts of envelope times and levels, so the readout reads as the controls
// and value lists beside the graphic do (a decimal point whatever the system locale).
std::string timeText(int64_t v) { return Mtn_Labels_Module::PEPASR(v); }

std::string percentText(int64_t v) { return Mtn_Labels_Module::PEPPERCENT(v); }

} // namespace EnvelopeLook
