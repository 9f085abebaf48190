#pragma once
// The pictures the parameter controls draw with, drawn here in code (no artwork files) at the
// sizes and frame counts the controls need, each made once on first use and shared by every
// control. They are named by their bundle file names ("iLed_Oval_White_ON.png", "slidVP_C.bmp",
// "ComMainup.bmp", ...) plus the shared pictures "Knob_Filmstrip", "KnobPan_Filmstrip" (55
// frames of 46 x 46 at a pitch of 47), "Knob_Shadow" and "Zud_HestaTmb_V" (the 36 x 14 thumb of
// both sliders), and the main window's front panel: its band, bars, logos and the instrument's
// front ("AlumBar_t.bmp", "Talmero_Logo_350.png", "Vorlan_front_440.png", ...). Pictures are
// ARGB32 with their masks applied as alpha.
#include <QImage>

#include <string>

namespace ControlPictures {

// The picture of that name; a null picture for a name that is not known (or made missing).
const QImage& picture(const std::string& name);
bool exists(const std::string& name);
// Frame 0..54 of "Knob_Filmstrip" (or "KnobPan_Filmstrip" for pan), 46 x 46, the same pixels as
// that frame of the strip, drawn alone the first time it is asked for: a page that shows a few
// knob positions draws those, not all 110. Null for a frame outside the strip or a strip made
// missing.
const QImage& knobFramePicture(bool pan, int frame);

// Tests: makes a picture missing (or brings it back), to check that controls draw what they can.
void setMissing(const std::string& name, bool missing);
void clearMissing();
// Counts the changes to the set of pictures: a picture kept from drawing with them is drawn
// again once it changed.
int generation();

// Geometry of the knob filmstrip.
constexpr int kKnobFrame = 46;
constexpr int kKnobPitch = 47;
constexpr int kKnobFrames = 55;
// Size of every picture of the six LED sets ("iLedR0.bmp" ... "iLedRm2.bmp").
constexpr int kLedWidth = 13;
constexpr int kLedHeight = 10;
// The pointer bearing of frame f, in degrees clockwise from straight up: -145 at frame 0
// (seven o'clock), 0 at frame 27, +145 at frame 54 (five o'clock).
double knobFrameBearing(int frame);

} // namespace ControlPictures
