#pragma once
// A set of named pictures drawn in code: each is drawn on its first request and kept, so
// callers may hold the reference for the program's life.
#include <QImage>

#include <functional>
#include <map>
#include <string>

class PictureCache {
public:
    using Makers = std::map<std::string, std::function<QImage()>>;
    explicit PictureCache(const Makers& makers) : makers_(makers) {}

    // Throws platform::NilObjectException for a name with no maker.
    const QImage& picture(const std::string& fileName);

private:
    const Makers& makers_;
    std::map<std::string, QImage> cache_;
};
