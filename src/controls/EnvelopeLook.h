#pragma once
// What the two envelope graphics share: their colours, the glass sheen laid over them, the
// sunken frame around the kept picture, and the texts of their value labels.
#include <QColor>
#include <QFont>

#include <cstdint>
#include <string>

class QPainter;

namespace EnvelopeLook {

QColor back();     // (8, 8, 8)
QColor grid();     // (49, 49, 49)
QColor fill();     // (45, 56, 64)
QColor draw();     // (121, 145, 162)
QColor gridAlt();  // (11, 156, 172)
QColor fillAlt();  // (12, 40, 54)
QColor drawAlt();  // (13, 183, 202)

// The glass over the rectangle: a grey of the given level shaped by the glass mask picture.
void glass(QPainter& p, int x, int y, int width, int height, int level);
// The fixed sunken frame of a control of W x H.
void frame(QPainter& p, int W, int H);
// The font of the readout beside a held point: the application's default face, 9 pixels.
QFont readoutFont();

// An envelope or ASR time: "0 s", "0.002 s", "0.005 s", else seconds with two decimals and "s".
std::string timeText(int64_t value);
// A level in percent: the number, a blank and "%".
std::string percentText(int64_t value);

} // namespace EnvelopeLook
