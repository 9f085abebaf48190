#pragma once
// Showing a window centred in the main screen's available area.
#include <cstdint>

class QWidget;

namespace Miscellaneous {

// The minimum when value is below it; otherwise the smaller of value and maximum.
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum);
// The top-left corner that centres a window of the given size in an available area of the
// given size (relative to the area's origin, never negative).
struct Position { int64_t left; int64_t top; };
Position centredPosition(int64_t availableWidth, int64_t availableHeight, int64_t width, int64_t height);
// Shows the window and moves it to the centre of the main screen's available area.
void CenterWithSize(QWidget* window);

} // namespace Miscellaneous
