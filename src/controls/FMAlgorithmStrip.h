#pragma once
// The strip of FM algorithm pictures the FM page's main group shows: one 128 x 75 picture per
// algorithm 1..32, each 76 pixels below the one before (algorithm a at y = (a - 1) * 76), drawn
// here in code once on first use: a framed display panel with the algorithm's number.
#include <QImage>
#include <QRect>

namespace FMAlgorithmStrip {

inline constexpr int kWidth = 128;
inline constexpr int kHeight = 75;
inline constexpr int kPitch = 76;
inline constexpr int kAlgorithms = 32;

const QImage& strip();
// The strip's rectangle of algorithm a; an algorithm outside 1..32 has none (an empty rect).
QRect frameOf(int algorithm);

} // namespace FMAlgorithmStrip
