#pragma once
// The fixed colours the editor's self-drawn surfaces share, the two background fills, the
// button colour scheme, the list-grid colour sets and the list-cell colours of light and dark
// appearance. Colours are 24-bit RGB values (0xRRGGBB).
#include <QColor>

#include <array>
#include <cstdint>

class QPainter;

namespace Global_Module {

using Rgb = uint32_t;

constexpr Rgb GetColor_EDIT() { return 0x141618; }
constexpr Rgb GetColor_MAIN() { return 0x030405; }
constexpr Rgb GetGrpCaptionColor() { return 0xF4F4F4; }
constexpr Rgb GetColor_Label() { return 0xFFD8B0; }
constexpr Rgb GetColor_Envelope_Back() { return 0x080808; }
constexpr Rgb GetColor_Envelope_Grid() { return 0x313131; }
constexpr Rgb GetColor_Envelope_Fill() { return 0x2D3840; }
constexpr Rgb GetColor_Envelope_Draw() { return 0x7991A2; }
constexpr Rgb GetColor_Envelope_Grid_Alt() { return 0x0B9CAC; }
constexpr Rgb GetColor_Envelope_Fill_Alt() { return 0x0C2836; }
constexpr Rgb GetColor_Envelope_Draw_Alt() { return 0x0DB7CA; }

// Fills (0, 0, width, height) with the main-window or editor background colour; nothing for an
// empty rectangle.
void PaintBackground_MAIN(QPainter& g, int64_t width, int64_t height);
void PaintBackground_EDIT(QPainter& g, int64_t width, int64_t height);
void PaintBackground_EDIT_rect(QPainter& g, int64_t left, int64_t top, int64_t width, int64_t height);

// What a button scheme number gives a button: its painter style, text colour and height.
struct ButtonScheme {
    int64_t style;
    Rgb textColor;
    int64_t height;
};
ButtonScheme Set_But_RGB_Blm(int64_t scheme);
inline ButtonScheme Set_But_RGB(int64_t scheme) { return Set_But_RGB_Blm(scheme); }

// The 13 colours of a list grid's scheme (entries 10..12 black); a new array on every call.
std::array<Rgb, 13> SetGridColors_Blm(int64_t scheme);
inline std::array<Rgb, 13> SetGridColors(int64_t scheme) { return SetGridColors_Blm(scheme); }

} // namespace Global_Module

namespace Migration_Module {

// Whether the system appearance is dark (Qt's colour scheme); tests may force an answer.
bool darkAppearance();
void forceDarkAppearance(int answer); // -1 ask the system, 0 light, 1 dark

// Fills the whole cell black in light appearance; nothing in dark appearance.
void List_CellBack(QPainter& g, int64_t cellWidth, int64_t cellHeight);
// The text colour of one list cell: current is the colour the list set, which stays for the
// columns no rule names.
QColor List_CellText(int64_t row, int64_t selectedRow, int64_t column, QColor current);

} // namespace Migration_Module
