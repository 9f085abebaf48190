#pragma once
// FX parameter value texts on piecewise scales: delay times, rates, factors, pitches, gains,
// ratios and semitone frequencies. Each takes the raw value (or the magnitude the caller passes
// for a signed display type) and returns its text; the empty text where no range applies.
#include <cstdint>
#include <string>

namespace FX_Fun_Module {

std::string FXF_D100S(int64_t v);     // seconds, 0-500
std::string FXF_S200mS(int64_t v);    // signed milliseconds, |v| 0-200
std::string FXF_D620mS(int64_t v);    // whole milliseconds, 0-300
std::string FXF_R30inf(int64_t v);    // time without unit, 45 "INF"
std::string FXF_R60S(int64_t v);      // signed milliseconds, two decimals; "-" alone beyond
std::string FXF_D720mS(int64_t v);    // milliseconds, 0-300
std::string FXF_L10Hz(int64_t v);     // rate in hertz, 0-127
std::string FXF_10x(int64_t v);       // factor, every value
std::string FXF_D230mS(int64_t v);    // milliseconds, every value
std::string FXF_LFODepth(int64_t v);  // percent, every value
std::string FXF_D230dbs(int64_t v);   // dB per second, every value
std::string FXF_Gain(int64_t v);      // signed gain in dB, -128 "OFF"
std::string FXF_CompRatio(int64_t v); // compressor ratio, 0-89
std::string FXF_2150sec(int64_t v);   // seconds, two decimals, every value
std::string FXF_5400ct(int64_t v);    // signed cents; "-" alone beyond
std::string FXF_12x(int64_t v);       // factor, every value
std::string FXF_300db(int64_t v);     // dB per second, every value
std::string FXF_CT100100(int64_t v);  // cents, 0-189
std::string FXF_D720AmS(int64_t v);   // milliseconds, 0-300
std::string FXF_D300DBS(int64_t v);   // dB per second, 0-300
std::string FXF_D620AmS(int64_t v);   // whole milliseconds, 0-300
std::string FXF_D100AS(int64_t v);    // seconds, 0-189
std::string FXF_CT5(int64_t v);       // fine cents, every value
std::string FXF_DphB(int64_t v);      // percent, every value
std::string FXF_D22msd(int64_t v);    // milliseconds, two decimals, every value
std::string FXF_34x(int64_t v);       // factor, 0-300
std::string FXF_1000(int64_t v);      // plain number, 0-125
std::string FXF_25088HZ(int64_t v);   // note 0-139 in whole hertz; "0 Hz" outside
std::string FXF_294Hz(int64_t v);     // low frequencies, 0-66

} // namespace FX_Fun_Module

namespace SemitoneHertz {

// Equal-tempered frequency of note n (440 Hz at 69), rounded to whole hertz, halves up.
int64_t noteHertz(int64_t n);

} // namespace SemitoneHertz
