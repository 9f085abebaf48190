#include "controls/ControlDrawing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>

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
    const int px = static_cast<int>(std::clamp<int64_t>(size, 1, 200));
    static QHash<int, QFont> made;
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = made.constFind(key); it != made.constEnd())
        return *it;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    made.insert(key, f);
    return f;
}

namespace {

// Bounded: a long session of changing values cannot grow it without end.
constexpr qsizetype kMaxCached = 8192;

QHash<QString, double>& widths()
{
    static QHash<QString, double> cache;
    return cache;
}

struct TextPicture {
    QImage image;
    QPointF offset; // from the drawing position to the picture's top-left corner
};

QHash<QString, TextPicture>& pictures()
{
    static QHash<QString, TextPicture> cache;
    return cache;
}

// What of a font decides how a text looks, without QFont::key's cost.
QString fontKey(const QFont& f)
{
    // A page draws most of its texts in one font: its key is made once.
    static QFont last;
    static QString lastKey;
    static bool known = false;
    if (known && (f.isCopyOf(last) || f == last))
        return lastKey;
    QString key = f.family();
    key += QChar(2);
    key += QString::number(f.pixelSize());
    key += QChar(f.weight() + 32);
    key += QChar(int(f.italic()) + int(f.styleStrategy()) * 2 + 48);
    key += QString::number(f.pointSizeF());
    key += QChar(int(f.letterSpacing() * 8.0) + 1000);
    last = f;
    lastKey = key;
    known = true;
    return key;
}

// A position's fraction of a pixel, in quarters.
int quarter(double v) { return static_cast<int>(std::floor((v - std::floor(v)) * 4.0)) & 3; }

} // namespace

bool everyPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    // The controls' pictures are premultiplied ARGB: their alpha bytes are read in place (a line
    // at a time, no branch per pixel), with no converted copy.
    const bool direct = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32;
    const QImage argb = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb all = 0xFFFFFFFFu;
        for (int x = 0; x < w; ++x)
            all &= line[x];
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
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

void drawTextCached(QPainter& p, QPointF at, const QString& text)
{
    if (text.isEmpty())
        return;
    const QPen& pen = p.pen();
    if (p.transform().type() > QTransform::TxTranslate || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern || p.opacity() < 1.0) {
        p.drawText(at, text);
        return;
    }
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
        if (cache.size() >= kMaxCached)
            cache.clear();
        it = cache.insert(key, std::move(picture));
    }
    p.drawImage(QPointF(std::floor(at.x()) + it->offset.x(), std::floor(at.y()) + it->offset.y()), it->image);
}

} // namespace controls
