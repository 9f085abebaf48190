#include "controls/ControlDrawing.h"

#include <limits>

#include <QFontMetricsF>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace controls {

QString toQt(const std::string& bytes)
{
    // Plain ASCII (nearly every value text) reads the same as Latin-1: no decoder needed.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QFont controlFont(int64_t size, bool bold)
{
    // Made once per size and weight: a page asks for the same few fonts for every text it draws,
    // and a copy of a made font shares its data (which also lets fontKey know it at once).
    // The size as given; only a size past the platform's int range is held at its end (taken
    // modulo it, it would be another size, or none).
    const int px = static_cast<int>(std::clamp<int64_t>(size, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    static QHash<qint64, QFont> made;
    const qint64 key = qint64(px) * 2 + (bold ? 1 : 0);
    if (auto it = made.constFind(key); it != made.constEnd())
        return *it;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    made.insert(key, f);
    return f;
}

namespace {

// Bounded: a long session of changing values cannot grow it without end.
constexpr qsizetype kMaxCached = 8192;
// A field with its text is some thousand pixels: about 5 MB at most.
constexpr qsizetype kMaxCachedFields = 1024;

QHash<QString, double>& widths()
{
    static QHash<QString, double> cache;
    return cache;
}

struct TextPicture {
    QImage image;
    QPointF offset; // from the drawing position to the picture's top-left corner
    QRect ink;      // the part of the picture that holds ink (alpha above 0)
};


QHash<QString, TextPicture>& pictures()
{
    static QHash<QString, TextPicture> cache;
    return cache;
}

// What of a font decides how a text looks, without QFont::key's cost.
QString fontKey(const QFont& f)
{
    // A page draws most of its texts in a few fonts (the one measured and the painter's copy
    // of it): their keys are kept, found first by shared data, then by equality.
    struct Known {
        QFont font;
        QString key;
    };
    static std::array<std::optional<Known>, 4> known;
    static std::size_t next = 0;
    for (const auto& k : known)
        if (k && f.isCopyOf(k->font))
            return k->key;
    for (const auto& k : known)
        if (k && f == k->font)
            return k->key;
    QString key = f.family();
    key += QChar(2);
    key += QString::number(f.pixelSize());
    key += QChar(f.weight() + 32);
    key += QChar(int(f.italic()) + int(f.styleStrategy()) * 2 + 48);
    key += QString::number(f.pointSizeF());
    key += QChar(int(f.letterSpacing() * 8.0) + 1000);
    known[next] = Known{f, key};
    next = (next + 1) % known.size();
    return key;
}

// A position's fraction of a pixel, in quarters.
int quarter(double v) { return static_cast<int>(std::floor((v - std::floor(v)) * 4.0)) & 3; }

} // namespace

QRect inkOf(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool everyPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    // The controls' pictures are premultiplied ARGB: their alpha bytes are read in place (a line
    // at a time, no branch per pixel), with no converted copy.
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    // Eight pixels a step, in four words of two: a page's skin is read at each opening.
    const std::uint64_t alphas = 0xFF000000FF000000ull;
    for (int y = 0; y < h; ++y) {
        const uchar* line = argb.constScanLine(y);
        std::uint64_t all[4] = {~0ull, ~0ull, ~0ull, ~0ull};
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            std::uint64_t words[4];
            std::memcpy(words, line + 4 * x, sizeof words);
            for (int k = 0; k < 4; ++k)
                all[k] &= words[k];
        }
        std::uint64_t joined = all[0] & all[1] & all[2] & all[3];
        for (; x < w; ++x) {
            QRgb pixel;
            std::memcpy(&pixel, line + 4 * x, sizeof pixel);
            joined &= 0xFFFFFFFF00000000ull | pixel;
        }
        if ((joined & alphas) != alphas)
            return false;
    }
    return true;
}

bool everyPixelOpaqueOrClear(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (const int a = qAlpha(line[x]); a != 0 && a != 255)
                return false;
    }
    return true;
}

QImage keptPicture(const QString& kind, QSize size, qint64 source, const std::function<QImage()>& make)
{
    static QHash<QString, QImage> kept;
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(kind).arg(size.width()).arg(size.height()).arg(source);
    if (auto it = kept.constFind(key); it != kept.constEnd())
        return *it;
    if (kept.size() >= 256)
        kept.clear();
    QImage made = make();
    kept.insert(key, made);
    return made;
}

QImage drawnPicture(QSize size, qreal ratio, const std::function<void(QPainter&)>& draw)
{
    QImage picture(size.expandedTo(QSize(1, 1)) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        draw(p);
    }
    return opaqueWithoutAlpha(std::move(picture));
}

QImage opaqueWithoutAlpha(QImage picture)
{
    if (picture.format() == QImage::Format_ARGB32_Premultiplied && everyPixelOpaque(picture))
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

double textWidth(const QFont& font, const std::string& text)
{
    QString key = fontKey(font);
    key += QChar(1);
    key += QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    auto& cache = widths();
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const double w = QFontMetricsF(font).horizontalAdvance(toQt(text));
    if (cache.size() >= kMaxCached)
        cache.clear();
    cache.insert(key, w);
    return w;
}

void drawTextAt(QPainter& p, double x, double baseline, const std::string& text)
{
    drawTextCached(p, QPointF(coord(x), coord(baseline)), toQt(text));
}

namespace {

// The kept picture of the text at that position in the painter's font and pen colour (made when
// it is not kept yet); nullptr where the painter's state asks for its own drawText. The pointer
// holds until the next text picture is made.
// Whether the painter draws text as its kept picture shows it: no scaling, plain blending, a
// solid pen, full opacity.
bool plainTextPainter(const QPainter& p)
{
    const QPen& pen = p.pen();
    return p.transform().type() <= QTransform::TxTranslate && p.compositionMode() == QPainter::CompositionMode_SourceOver &&
           pen.style() != Qt::NoPen && pen.brush().style() == Qt::SolidPattern && p.opacity() >= 1.0;
}

const TextPicture* textPicture(const QPainter& p, QPointF at, const QString& text)
{
    if (!plainTextPainter(p))
        return nullptr;
    const QPen& pen = p.pen();
    const QFont& font = p.font();
    const int fx = quarter(at.x()), fy = quarter(at.y());
    QString key = fontKey(font);
    key += QChar(1);
    key += QString::number(pen.color().rgba(), 16);
    key += QChar(fx + 'a');
    key += QChar(fy + 'a');
    key += QChar(1);
    key += text;
    auto& cache = pictures();
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const QFontMetricsF metrics(font);
        constexpr int kPad = 3;
        const QRectF bounds = metrics.boundingRect(text);
        const int left = static_cast<int>(std::floor(std::min(0.0, bounds.left()))) - kPad;
        const int top = static_cast<int>(std::floor(std::min(-metrics.ascent(), bounds.top()))) - kPad;
        const int right = static_cast<int>(std::ceil(std::max(metrics.horizontalAdvance(text), bounds.right()))) + kPad + 1;
        const int bottom = static_cast<int>(std::ceil(std::max(metrics.descent(), bounds.bottom()))) + kPad + 1;
        TextPicture picture;
        picture.image = QImage(std::max(1, right - left), std::max(1, bottom - top), QImage::Format_ARGB32_Premultiplied);
        picture.image.fill(Qt::transparent);
        {
            QPainter q(&picture.image);
            q.setRenderHints(p.renderHints());
            q.setFont(font);
            q.setPen(pen.color());
            q.drawText(QPointF(-left + fx / 4.0, -top + fy / 4.0), text);
        }
        picture.offset = QPointF(left, top);
        picture.ink = inkOf(picture.image);
        if (cache.size() >= kMaxCached)
            cache.clear();
        it = cache.insert(key, std::move(picture));
    }
    return &*it;
}

QPointF cornerOf(const TextPicture& t, QPointF at)
{
    return QPointF(std::floor(at.x()) + t.offset.x(), std::floor(at.y()) + t.offset.y());
}

// The kept pictures of value fields with their texts (drawFieldText), bounded like the texts.
QHash<QString, QImage>& fields()
{
    static QHash<QString, QImage> cache;
    return cache;
}

} // namespace

void drawTextCached(QPainter& p, QPointF at, const QString& text)
{
    if (text.isEmpty())
        return;
    const TextPicture* t = textPicture(p, at, text);
    if (!t) {
        p.drawText(at, text);
        return;
    }
    p.drawImage(cornerOf(*t, at), t->image);
}

void drawFieldText(QPainter& p, const QImage& ground, QRect source, QPoint corner, double x, double baseline,
                   const std::string& text)
{
    const QPointF at(coord(x), coord(baseline));
    const QString shown = toQt(text);
    const auto layGround = [&](QPainter& q, QPoint to) {
        const QPainter::CompositionMode mode = q.compositionMode();
        q.setCompositionMode(QPainter::CompositionMode_Source);
        q.drawImage(to, ground, source);
        q.setCompositionMode(mode);
    };
    const auto twoSteps = [&] {
        if (!ground.isNull())
            layGround(p, corner);
        drawTextCached(p, at, shown);
    };
    // Kept only where the pair is exactly what the two steps leave: the field copied whole from
    // the ground, the text drawn from its kept picture, and every pixel of its ink inside the field.
    if (ground.isNull() || source.isEmpty() || !ground.rect().contains(source) ||
        (!shown.isEmpty() && !plainTextPainter(p))) {
        twoSteps();
        return;
    }
    const QPointF within = at - QPointF(corner);
    // The key's numbers go in as their bits, four characters each: no number is formatted.
    QString key = fontKey(p.font());
    key.reserve(key.size() + 48 + shown.size());
    const auto bits = [&key](quint64 v) {
        for (int i = 0; i < 4; ++i)
            key += QChar(char16_t((v >> (16 * i)) & 0xFFFFu));
    };
    const auto real = [&bits](double v) {
        quint64 b = 0;
        std::memcpy(&b, &v, sizeof b);
        bits(b);
    };
    key += QChar(1);
    bits(p.pen().color().rgba());
    bits(quint64(ground.cacheKey()));
    for (int v : {source.x(), source.y(), source.width(), source.height(), int(p.renderHints())})
        bits(quint64(quint32(v)));
    real(within.x());
    real(within.y());
    key += shown;
    auto& cache = fields();
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        // A text whose ink would leave the field is noted with no picture: it is drawn in two steps.
        QImage made;
        const TextPicture* t = shown.isEmpty() ? nullptr : textPicture(p, within, shown);
        if (shown.isEmpty() ||
            (t && QRect(QPoint(0, 0), source.size()).contains(t->ink.translated(cornerOf(*t, within).toPoint())))) {
            made = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter q(&made);
            q.setRenderHints(p.renderHints());
            q.setFont(p.font());
            q.setPen(p.pen());
            layGround(q, QPoint(0, 0));
            drawTextCached(q, within, shown);
        }
        if (cache.size() >= kMaxCachedFields)
            cache.clear();
        it = cache.insert(key, std::move(made));
    }
    if (it->isNull()) {
        twoSteps();
        return;
    }
    const QPainter::CompositionMode mode = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(corner, *it);
    p.setCompositionMode(mode);
}

} // namespace controls
