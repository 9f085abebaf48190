#include "controls/PlayPictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <functional>
#include <map>

namespace PlayPictures {

namespace {

constexpr std::array<int, 12> kOffsets{0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
constexpr std::array<bool, 12> kBlack{false, true, false, true, false, false, true, false, true, false, true, false};

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A white key of kind k: 18 wide and 96 high, cut away where the black keys of its octave lie
// (above row 62), so drawing it alone never covers a black key.
QImage whiteKey(int kind, bool down)
{
    QImage img = blank(kWhiteWidth, kKeyHeight);
    QPainter p(&img);
    const int left = kOffsets[std::size_t(kind)];
    QLinearGradient g(0, 0, 0, kKeyHeight);
    if (down) {
        g.setColorAt(0, QColor(150, 196, 226));
        g.setColorAt(1, QColor(96, 150, 196));
    } else {
        g.setColorAt(0, QColor(236, 236, 232));
        g.setColorAt(0.85, QColor(250, 250, 246));
        g.setColorAt(1, QColor(206, 206, 200));
    }
    p.fillRect(QRect(1, 0, kWhiteWidth - 1, kKeyHeight - 1), g);
    // The gap to the left neighbour and the key's lower edge.
    p.fillRect(QRect(0, 0, 1, kKeyHeight), QColor(40, 44, 50));
    p.fillRect(QRect(1, kKeyHeight - 1, kWhiteWidth - 1, 1), QColor(60, 62, 66));
    if (!down)
        p.fillRect(QRect(1, kKeyHeight - 6, kWhiteWidth - 1, 2), QColor(226, 226, 220));
    p.end();
    // Cut out the black keys that overlap this white key.
    for (int k = 0; k < 12; ++k) {
        if (!kBlack[std::size_t(k)])
            continue;
        const int from = kOffsets[std::size_t(k)] - left, to = from + kBlackWidth;
        for (int x = std::max(0, from); x < std::min(kWhiteWidth, to); ++x)
            for (int y = 0; y <= kBlackHeight; ++y)
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return img;
}

QImage blackKey(bool down)
{
    QImage img = blank(kBlackWidth, kBlackHeight);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(8, 8, 10));
    QLinearGradient g(0, 0, 0, kBlackHeight);
    if (down) {
        g.setColorAt(0, QColor(40, 84, 120));
        g.setColorAt(1, QColor(70, 130, 176));
    } else {
        g.setColorAt(0, QColor(30, 30, 34));
        g.setColorAt(0.9, QColor(58, 58, 64));
        g.setColorAt(1, QColor(20, 20, 22));
    }
    p.fillRect(QRect(1, 0, kBlackWidth - 2, kBlackHeight - (down ? 2 : 5)), g);
    return img;
}

// The wheel's track: a dark slot with a blue rim, 19 x 90.
QImage wheelTrack()
{
    QImage img = blank(19, 90);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(52, 96, 150));
    p.setBrush(QColor(10, 16, 24));
    p.drawRoundedRect(QRectF(0.5, 0.5, 18, 89), 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(9, 6, 1, 78), QColor(40, 64, 96));
    return img;
}

// The wheel's thumb, 11 x 20: the pointer holds it by its middle row.
QImage wheelThumb()
{
    QImage img = blank(11, 20);
    QPainter p(&img);
    QLinearGradient g(0, 0, 11, 0);
    g.setColorAt(0, QColor(96, 160, 226));
    g.setColorAt(1, QColor(40, 92, 160));
    p.fillRect(QRect(0, 0, 11, 20), QColor(12, 26, 44));
    p.fillRect(QRect(1, 1, 9, 18), g);
    p.fillRect(QRect(1, 9, 9, 2), QColor(220, 236, 255));
    return img;
}

// The layer monitor's keyboard strip: notes 0-127 at 25 pixels per octave, 270 x 32.
QImage monitorKeyboard()
{
    QImage img = blank(270, 32);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 266, 32), QColor(226, 226, 222));
    for (int octave = 0; octave <= 10; ++octave) {
        const double x0 = octave * 25.0;
        for (int w = 0; w < 7; ++w) {
            const int x = int(x0 + w * 25.0 / 7.0);
            if (x < 266)
                p.fillRect(QRect(x, 0, 1, 32), QColor(120, 120, 120));
        }
        static constexpr int kBlackAt[5] = {3, 8, 13, 19, 22};
        for (int b : kBlackAt) {
            const int x = int(x0) + b - 1;
            if (x < 266)
                p.fillRect(QRect(x, 0, 3, 19), QColor(20, 20, 24));
        }
        p.fillRect(QRect(int(x0), 0, 1, 32), QColor(60, 60, 60));
    }
    p.fillRect(QRect(0, 31, 266, 1), QColor(60, 60, 60));
    return img;
}

// The controller slider's track: a slot 14 x 146 with a centre groove.
QImage sliderTrack()
{
    QImage img = blank(14, 146);
    QPainter p(&img);
    p.fillRect(QRect(4, 4, 6, 138), QColor(4, 4, 4));
    p.fillRect(QRect(5, 5, 4, 136), QColor(30, 30, 32));
    p.fillRect(QRect(6, 6, 2, 134), QColor(10, 10, 10));
    p.fillRect(QRect(4, 141, 6, 1), QColor(74, 74, 78));
    return img;
}

// A rubber button face, 124 x 24; its right end lies in columns 100-123.
QImage rubberFace(bool pressed)
{
    QImage img(124, 24, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 24);
    if (pressed) {
        g.setColorAt(0, QColor(28, 30, 34));
        g.setColorAt(1, QColor(54, 58, 66));
    } else {
        g.setColorAt(0, QColor(78, 80, 84));
        g.setColorAt(1, QColor(40, 41, 44));
    }
    p.fillRect(img.rect(), QColor(12, 12, 12));
    p.fillRect(QRect(1, 1, 122, 22), g);
    p.fillRect(QRect(2, pressed ? 20 : 2, 120, 1), pressed ? QColor(70, 74, 82) : QColor(110, 112, 116));
    return img;
}

// The masks of the button's ends: white keeps, black cuts (3 x 24 each).
QImage endMask(bool right)
{
    QImage img(3, 24, QImage::Format_ARGB32);
    img.fill(Qt::white);
    const int cut[3] = {2, 1, 0};
    for (int i = 0; i < 3; ++i) {
        const int x = right ? 2 - i : i;
        for (int y = 0; y < cut[i]; ++y) {
            img.setPixel(x, y, qRgb(0, 0, 0));
            img.setPixel(x, 23 - y, qRgb(0, 0, 0));
        }
    }
    return img;
}

// A corner of the controllers panel's frame in its Hesta look: a quarter circle in the rule
// grey on a transparent ground, joining the frame's edge lines. The top corners reach down to
// where the side lines begin (26 and 25 rows); the bottom ones are 14 x 14.
QImage frameCorner(bool right, bool bottom)
{
    const int w = bottom ? 14 : 12;
    const int h = bottom ? 14 : (right ? 25 : 26);
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xA8, 0xA8, 0xA8), 1));
    const double r = w - 1;
    const double cx = right ? 0.5 : w - 0.5;
    const double cy = bottom ? 0.5 : r + 0.5;
    int start = 0; // degrees, counter-clockwise from three o'clock
    if (!bottom)
        start = right ? 0 : 90;
    else
        start = right ? 270 : 180;
    p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), start * 16, 90 * 16);
    if (!bottom) {
        // On down to where the frame's side line begins.
        const double x = right ? w - 0.5 : 0.5;
        p.drawLine(QPointF(x, cy), QPointF(x, h - 0.5));
    }
    return img;
}

const std::map<std::string, std::function<QImage()>>& makers()
{
    static const std::map<std::string, std::function<QImage()>> m = [] {
        std::map<std::string, std::function<QImage()>> out;
        for (int k = 0; k < 12; ++k) {
            for (bool down : {false, true}) {
                const std::string name = keyPictureName(k, down);
                if (kBlack[std::size_t(k)])
                    out[name] = [down] { return blackKey(down); };
                else
                    out[name] = [k, down] { return whiteKey(k, down); };
            }
        }
        out["SliderVBlue"] = wheelTrack;
        out["ThumbBlue"] = wheelThumb;
        out["uOct127"] = monitorKeyboard;
        out["Zud_Area.bmp"] = sliderTrack;
        out["hesta_rub_0.bmp"] = [] { return rubberFace(false); };
        out["hesta_rub_1.bmp"] = [] { return rubberFace(true); };
        out["hesta_rub_maskL.bmp"] = [] { return endMask(false); };
        out["hesta_rub_maskR.bmp"] = [] { return endMask(true); };
        out["lumoframe_LT.png"] = [] { return frameCorner(false, false); };
        out["lumoframe_RT.png"] = [] { return frameCorner(true, false); };
        out["lumoframe_LB.png"] = [] { return frameCorner(false, true); };
        out["lumoframe_RB.png"] = [] { return frameCorner(true, true); };
        return out;
    }();
    return m;
}

} // namespace

int keyOffset(int kind) { return kind >= 0 && kind < 12 ? kOffsets[std::size_t(kind)] : 0; }
bool isBlack(int kind) { return kind >= 0 && kind < 12 && kBlack[std::size_t(kind)]; }

std::string keyPictureName(int kind, bool down)
{
    static constexpr const char* kWhiteLetters[12] = {"C", "", "D", "", "E", "F", "", "G", "", "A", "", "B"};
    if (kind < 0 || kind > 11)
        return {};
    if (isBlack(kind))
        return down ? "key_Sd.bmp" : "key_Su.bmp";
    return std::string("key_") + kWhiteLetters[kind] + (down ? "d.png" : "u.png");
}

const QImage& picture(const std::string& name)
{
    static std::map<std::string, QImage> cache;
    static const QImage none;
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    auto maker = makers().find(name);
    if (maker == makers().end())
        return none;
    return cache.emplace(name, maker->second()).first->second;
}

} // namespace PlayPictures
