#include "controls/ControlDrawing.h"

#include <QFontMetricsF>
#include <QStringDecoder>

namespace controls {

QString toQt(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QFont controlFont(int64_t size, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(static_cast<int>(std::clamp<int64_t>(size, 1, 200)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

double textWidth(const QFont& font, const std::string& text)
{
    return QFontMetricsF(font).horizontalAdvance(toQt(text));
}

void drawTextAt(QPainter& p, double x, double baseline, const std::string& text)
{
    p.drawText(QPointF(coord(x), coord(baseline)), toQt(text));
}

} // namespace controls
