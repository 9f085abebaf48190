/*
 * Loads resource pictures through one cache keyed by file name, and builds masked copies from two
 * cached pictures without changing either.
 */
#include "app/BundlePictures.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/PathTexts.h"
#include "platform/Paths.h"

#include <QPainter>

#include <map>

namespace BundlePictures {

namespace {
std::map<std::string, QImage>& cache()
{
    static std::map<std::string, QImage> pictures;
    return pictures;
}
} // namespace

const QImage& picture(const std::string& fileName)
{
    auto it = cache().find(fileName);
    if (it != cache().end())
        return it->second;
    const std::string path = platform::joinPath(platform::resourcesFolder(), fileName);
    QImage image = platform::pictureFile(path);
    // A failed read throws before anything is cached, so a later call tries the file again.
    if (image.isNull())
        throw platform::NilObjectException("bundle picture missing: " + fileName);
    return cache().emplace(fileName, std::move(image)).first->second;
}

QImage withMask(const std::string& pictureFile, const std::string& maskFile)
{
    const QImage& source = picture(pictureFile);
    // Inserting into a std::map moves no entries, so loading the mask leaves the source reference
    // valid.
    const QImage& mask = picture(maskFile);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    {
        // The painter must end with this block, before the loop writes the pixels directly.
        QPainter p(&result);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, source);
    }
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    const int w = std::min(result.width(), grey.width());
    const int h = std::min(result.height(), grey.height());
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const uchar* m = grey.constScanLine(y);
        // Grey 0 gives alpha 255, 64 gives 191, 255 gives 0; ARGB32 is not premultiplied, so the
        // colours need no scaling.
        for (int x = 0; x < w; ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - m[x]);
    }
    return result;
}

// References returned by picture() dangle after this.
void clearCache() { cache().clear(); }

} // namespace BundlePictures
