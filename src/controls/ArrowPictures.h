#pragma once
// The arrow pictures of the library windows' move and write buttons, drawn in code the first
// time each is asked for and kept for the run: "Arrowright_X" (the manager panel's write button),
// "Arrowright.png" and "Arrowleft.png" (bank to library and back), "ArrowRedLeft.png" (move to
// another category) and "Arrowright_Lib.png" (the marker of the current category).
#include <QImage>

#include <string>

namespace ArrowPictures {

// The picture of that name; an unknown name gives a null picture.
const QImage& picture(const std::string& name);

} // namespace ArrowPictures
