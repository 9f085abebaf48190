#pragma once
// The pictures of the playing controls, drawn in code and made once on first use: the piano's
// key pictures ("key_Cu.png" ... "key_Bd.png", "key_Su.bmp", "key_Sd.bmp"), the wheels' track
// and thumb ("SliderVBlue", "ThumbBlue"), the layer monitor's keyboard strip ("uOct127"), and the
// controller sliders' track and buttons' faces and masks ("Zud_Area.bmp", "hesta_rub_0.bmp",
// "hesta_rub_1.bmp", "hesta_rub_maskL.bmp", "hesta_rub_maskR.bmp"), and the corners of the
// controllers panel's Hesta frame ("lumoframe_LT.png", "lumoframe_RT.png", "lumoframe_LB.png",
// "lumoframe_RB.png"). ARGB32.
#include <QImage>

#include <string>

namespace PlayPictures {

// The picture of that name; a null picture for a name that is not known.
const QImage& picture(const std::string& name);

// Piano key geometry: an octave is 126 pixels, seven white keys on an 18-pixel pitch; black keys
// answer in rows 0-62, white keys down to row 95.
constexpr int kOctaveWidth = 126;
constexpr int kWhiteWidth = 18;
constexpr int kBlackWidth = 11;
constexpr int kBlackHeight = 62;
constexpr int kKeyHeight = 96;
// Left edge of key kind 0-11 in its octave.
int keyOffset(int kind);
bool isBlack(int kind);
// The key-picture file names of a kind, up and down.
std::string keyPictureName(int kind, bool down);

} // namespace PlayPictures
