#include "controls/AddedFun_Module.h"

#include "controls/ControlLog.h"
#include "controls/ControlPictures.h"

#include <QPainter>

#include <cmath>
#include <unordered_map>
#include <vector>

namespace AddedFun_Module {

int knobFrame(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    const double f = std::trunc(angle / 5.3);
    if (f < 0)
        return 0;
    if (f > 53)
        return 54;
    return static_cast<int>(f);
}

void Paint_Knob(QPainter& graphics, int64_t knobType, int64_t x, int64_t y, float angle)
{
    if (knobType > 2)
        return;
    const QImage& face = ControlPictures::knobFramePicture(knobType == 2, knobFrame(angle));
    if (face.isNull()) {
        controls::logLine("knob filmstrip missing; knob drawn without its frame");
        return;
    }
    graphics.drawImage(QPointF(static_cast<double>(x), static_cast<double>(y)), face);
}

namespace {

// The knob box's patch of the ground (source, within the ground) with the shadow laid over it
// where paintKnob lays it (4 right and 8 down of the box's corner); kept per patch.
const QImage& shadedGround(const QImage& ground, QRect source, const QImage& shadow)
{
    struct Made {
        qint64 ground, shadow;
        QRect source;
        QImage image;
    };
    static std::vector<Made> made;
    for (const Made& m : made)
        if (m.ground == ground.cacheKey() && m.shadow == shadow.cacheKey() && m.source == source)
            return m.image;
    // Bounded: a ground's patches are as many as the knob places across it.
    if (made.size() >= 512)
        made.clear();
    QImage image = ground.copy(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!shadow.isNull()) {
        QPainter q(&image);
        q.drawImage(QPointF(4, 8), shadow);
    }
    made.push_back({ground.cacheKey(), shadow.cacheKey(), source, std::move(image)});
    return made.back().image;
}

// The shaded patch with the filmstrip's frame laid on it at its corner: the knob's whole box as
// paintKnob leaves it, kept per patch and frame (a page shows many knobs at the same places on the
// ground, and a knob shows the same few frames again and again).
const QImage& knobFace(const QImage& ground, QRect source, const QImage& shadow, const QImage& frame)
{
    struct Key {
        qint64 ground, shadow, frame;
        int x, y, w, h;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const
        {
            std::size_t h = std::hash<qint64>()(k.ground) ^ (std::hash<qint64>()(k.shadow) << 1) ^
                            (std::hash<qint64>()(k.frame) << 2);
            for (int v : {k.x, k.y, k.w, k.h})
                h = h * 1000003u ^ std::hash<int>()(v);
            return h;
        }
    };
    static std::unordered_map<Key, QImage, Hash> made;
    const Key key{ground.cacheKey(), shadow.cacheKey(), frame.cacheKey(), source.x(), source.y(), source.width(),
                  source.height()};
    if (auto it = made.find(key); it != made.end())
        return it->second;
    // Bounded (about 5 MB): a long session of many places and frames cannot grow it without end.
    if (made.size() >= 512)
        made.clear();
    QImage face = shadedGround(ground, source, shadow).copy();
    {
        QPainter q(&face);
        q.drawImage(QPointF(0, 0), frame);
    }
    return made.emplace(key, std::move(face)).first->second;
}

} // namespace

float knobAngle(int64_t value, int64_t min, int64_t max)
{
    const float range = static_cast<float>(max - min);
    if (range == 0.0f)
        return 0.0f;
    const float f = static_cast<float>(290.0 / static_cast<double>(range));
    // The product and the difference are worked out in double precision, the angle kept in single.
    return static_cast<float>(290.0 - (static_cast<double>(range) - static_cast<double>(value - min)) *
                                          static_cast<double>(f));
}

void paintKnob(QPainter& p, int64_t knobType, int64_t knobLeft, float angle, const QImage& ground,
               const QRectF& groundSource)
{
    const double left = static_cast<double>(knobLeft);
    // The stamp lies inside the box, which is laid over it opaquely (filled, or replaced by the
    // ground's patch): it shows only where the ground ends before the box does.
    const QRectF box(left, 14, 50, 54);
    const QImage& stamp = ControlPictures::picture("Knob_Lumo_Stamp.png");
    const bool covered = box.contains(QRectF(QPointF(left, 14), stamp.size())) &&
                         (ground.isNull() || QRectF(ground.rect()).contains(groundSource));
    if (!stamp.isNull() && !covered)
        p.drawImage(QPointF(left, 14), stamp);
    const QImage& shadow = ControlPictures::picture("Knob_Shadow");
    const bool whole = QRectF(groundSource.toRect()) == groundSource && QRectF(box.toRect()) == box;
    if (!ground.isNull() && whole && QRectF(ground.rect()).contains(groundSource) && groundSource.size() == box.size()) {
        // The ground's patch with the shadow (and the frame) laid on it is the same for every
        // knob over the same part of the ground: made once, then copied in one step.
        static const QImage noFrame;
        const QImage& frame = knobType <= 2 ? ControlPictures::knobFramePicture(knobType == 2, knobFrame(angle)) : noFrame;
        const QPainter::CompositionMode mode = p.compositionMode();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (!frame.isNull()) {
            p.drawImage(box.topLeft(), knobFace(ground, groundSource.toRect(), shadow, frame));
            p.setCompositionMode(mode);
            return;
        }
        p.drawImage(box.topLeft(), shadedGround(ground, groundSource.toRect(), shadow));
        p.setCompositionMode(mode);
        Paint_Knob(p, knobType, knobLeft, 14, angle);
        return;
    }
    if (!ground.isNull()) {
        const QPainter::CompositionMode mode = p.compositionMode();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(box, ground, groundSource);
        p.setCompositionMode(mode);
    } else {
        p.fillRect(box, QColor(20, 22, 24));
    }
    if (!shadow.isNull())
        p.drawImage(QPointF(left + 4, 22), shadow);
    Paint_Knob(p, knobType, knobLeft, 14, angle);
}

} // namespace AddedFun_Module
