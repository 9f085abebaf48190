#pragma once
// Value texts of a setup's master EQ and compressor: frequencies, widths, times and ratios.
#include <cstdint>
#include <string>

namespace Mtn_Labels_Module {

std::string SCE_25088_Frq(int64_t v); // semitone index to whole hertz, "440 Hz"; "0 Hz" outside
std::string SCE_EQWidth(int64_t v);   // bandwidth, three decimals, no unit
std::string SCE_228ms(int64_t v);     // attack and smoothing, "0.0 mS"
std::string SCE_3000ms(int64_t v);    // release, "0 mS"
std::string SCE_EQRatio(int64_t v);   // compression ratio, "1.0:1" .. "INF"

} // namespace Mtn_Labels_Module

namespace WidthTexts {

// The three-decimal bandwidth scale that the setup EQ width and the FX compressor side-chain
// width share: fixed texts for 0-24, then 0.005, 0.01 and 0.02 steps up to 0.480 at 59, then
// 0.05 steps from 0.500 at 60. lastValue ends the top band (the setup EQ stops at 151) and values
// above it give the empty text. Negative values give the empty text too, unless
// negativesOnTopBand: then they take the top band's formula (written as a magnitude).
std::string bandwidth(int64_t v, int64_t lastValue, bool negativesOnTopBand);

} // namespace WidthTexts
