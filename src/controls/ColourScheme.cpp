/*
 * Supplies fixed colours and background fills to code that paints itself. The scheme functions are
 * plain lookups by number, while the list-cell functions first ask darkAppearance, which prefers a
 * forced answer to the application's palette. List_CellBack and List_CellText ask it separately,
 * so a forced answer should not change between painting a cell's background and its text.
 */
#include "controls/ColourScheme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace Global_Module {

namespace {
void fill(QPainter& g, int64_t l, int64_t t, int64_t w, int64_t h, Rgb colour)
{
    // Pen and brush are set before the size check, so the painter leaves with this colour in both
    // even when the rectangle is empty and nothing is filled. Later drawing with the same painter
    // inherits them.
    g.setPen(QColor::fromRgb(colour));
    g.setBrush(QColor::fromRgb(colour));
    if (w <= 0 || h <= 0)
        return;
    g.fillRect(QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(w), static_cast<int>(h)),
               QColor::fromRgb(colour));
}
} // namespace

void PaintBackground_MAIN(QPainter& g, int64_t w, int64_t h) { fill(g, 0, 0, w, h, GetColor_MAIN()); }
void PaintBackground_EDIT(QPainter& g, int64_t w, int64_t h) { fill(g, 0, 0, w, h, GetColor_EDIT()); }
void PaintBackground_EDIT_rect(QPainter& g, int64_t l, int64_t t, int64_t w, int64_t h)
{
    fill(g, l, t, w, h, GetColor_EDIT());
}

ButtonScheme Set_But_RGB_Blm(int64_t scheme) { return {scheme == 10 ? 101 : 100, 0xFFFFFF, 20}; }

std::array<Rgb, 13> SetGridColors_Blm(int64_t scheme)
{
    // Columns of the scheme table: scheme 2; schemes 5 and 7; scheme 8; every other scheme.
    constexpr Rgb kTable[10][4] = {
        {0x000000, 0x000000, 0x000000, 0x333333}, // ColorFixBack
        {0xDDBBFF, 0xDDBBFF, 0xDDBBFF, 0xFFFFFF}, // ColorFixFore
        {0x0F0F0F, 0x0F0F0F, 0x0F0F0F, 0x0F0F0F}, // ColorBack
        {0xF8E2B1, 0xB4CDF3, 0xD7FFFF, 0xFFFFFF}, // ColorFore
        {0xD8D8D8, 0xD8D8D8, 0xD8D8D8, 0x999999}, // ColorForeCatM
        {0x4F4F4F, 0x4F4F4F, 0x4F4F4F, 0x4D4D4D}, // ColorGrid
        {0x0D0D0D, 0x131E22, 0x151726, 0x141414}, // RGB_C row 1
        {0x000000, 0x313131, 0x313131, 0x141414}, // RGB_C row 2
        {0x313846, 0x313846, 0x313846, 0x696969}, // ColorSel
        {0xFFFFD2, 0xFFFFD2, 0xFFFFD2, 0xFFFF33}, // ColorForeSel
    };
    // Rows are the entry numbers of the result and columns the scheme groups. Scheme 7 takes
    // column 1, so its entry 3 is 0xB4CDF3; an unknown number such as 99 falls to column 3.
    const int column = scheme == 2 ? 0 : (scheme == 5 || scheme == 7) ? 1 : scheme == 8 ? 2 : 3;
    // The braces zero the array; the loop writes entries 0 to 9 only, and 10 to 12 stay black
    // because of it.
    std::array<Rgb, 13> colours{};
    for (int i = 0; i < 10; ++i)
        colours[static_cast<size_t>(i)] = kTable[i][column];
    return colours;
}

} // namespace Global_Module

namespace Migration_Module {

namespace {
int forced = -1;
}

void forceDarkAppearance(int answer) { forced = answer; }

bool darkAppearance()
{
    // Only 1 means dark; another non-negative answer counts as light, and a negative one leaves
    // the decision to the palette.
    if (forced >= 0)
        return forced == 1;
    // A dark window colour is what a dark appearance gives every palette.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return false;
}

void List_CellBack(QPainter& g, int64_t w, int64_t h)
{
    if (darkAppearance())
        return;
    g.fillRect(QRect(0, 0, static_cast<int>(w), static_cast<int>(h)), QColor(0, 0, 0));
}

QColor List_CellText(int64_t row, int64_t selectedRow, int64_t column, QColor current)
{
    // The dark branch ignores the selection and colours columns 0 and 3. In light appearance the
    // selected row comes first and is black in every column; otherwise columns 0 to 2 have their
    // own colours and column 3 keeps current.
    if (darkAppearance()) {
        if (column == 0)
            return QColor(181, 139, 15);
        if (column == 3)
            return QColor(96, 152, 215);
        return current;
    }
    if (row == selectedRow)
        return QColor(0, 0, 0);
    switch (column) {
    case 0: return QColor(211, 164, 18);
    case 1: return QColor(255, 255, 255);
    case 2: return QColor(96, 152, 215);
    default: return current;
    }
}

} // namespace Migration_Module
