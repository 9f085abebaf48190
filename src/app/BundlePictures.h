#pragma once
// Pictures of the bundle's resources folder, loaded once and cached by name, and the rule by
// which the shared control pictures are built: a 32-bit copy of the picture whose alpha comes
// from its mask picture (black opaque, white transparent, greys between).
#include <QImage>

#include <string>

namespace BundlePictures {

// The bundle picture of that file name; raises NilObjectException when it is missing or
// cannot be read.
const QImage& picture(const std::string& fileName);
// The picture with its mask applied. Pixels the mask does not cover stay opaque.
QImage withMask(const std::string& pictureFile, const std::string& maskFile);
// Forgets every cached picture (a restart reads them again; tests change the folder).
void clearCache();

} // namespace BundlePictures
