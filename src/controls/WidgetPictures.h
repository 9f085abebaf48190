#pragma once
// Pictures of the small drawn widgets (scroll-bar ends and thumbs, key-range octaves, category
// icons, MIDI LEDs, slider caps, display backgrounds, button faces). Each is drawn in code the first
// time it is asked for and kept for the run, so the widgets need no bundle files.
#include <QImage>

#include <string>

namespace WidgetPictures {

// The picture of that name (the names the widgets use: "Top_Ver", "OctaveSM12", "Piano_Cat_sm",
// "msLED_Ch0" ...). An unknown name gives a null picture.
const QImage& picture(const std::string& name);

// The grid's scroll thumb: the shared start-up picture when it is there, else a drawn one.
const QImage& gridThumb();

// Shared colour arithmetic of the drawn cells: a channel offset, clamped to 0..255.
QColor shade(int r, int g, int b, int n);

} // namespace WidgetPictures
