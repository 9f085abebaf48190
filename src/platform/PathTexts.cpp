#include "platform/PathTexts.h"

#include "platform/Files.h"

#include <QByteArray>
#include <QFile>

namespace platform {

QString pathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

QUrl fileAddress(const std::string& path)
{
    // Every byte but the unreserved ones and the separators escaped: QUrl keeps an escape that
    // is not UTF-8 as it is.
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"), QUrl::StrictMode);
}

QImage pictureFile(const std::string& path)
{
    const std::optional<std::string> bytes = readWholeFile(path);
    return bytes ? QImage::fromData(QByteArray::fromStdString(*bytes)) : QImage();
}

} // namespace platform
