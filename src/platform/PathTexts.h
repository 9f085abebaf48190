#pragma once
// Paths (texts of bytes, as the file system names its files; see Files.h) where Qt wants its own
// texts: shown, as a file address, or a picture file read. A name that is not UTF-8 does not
// come back from a Qt text (its bytes become U+FFFD), so a file is reached only through the
// bytes, never through pathText.
#include <QImage>
#include <QString>
#include <QUrl>

#include <string>

namespace platform {

// The path as a text to show (a byte that is not UTF-8 shows as U+FFFD).
QString pathText(const std::string& path);
// The file: address of a full path, its bytes percent-encoded as they stand, so a browser given
// it opens that very file (a name that is not UTF-8 included).
QUrl fileAddress(const std::string& path);
// The picture of the file at path, read through its bytes; a null image when it is not there or
// is no picture.
QImage pictureFile(const std::string& path);

} // namespace platform
