#pragma once
// Value texts of layer parameters and of a few program-common parameters, as the instrument
// shows them: each takes the raw parameter value and returns its text (empty: the value has no
// text and value lists leave it out). Pure functions; the LFO phase text
// that follows the platform flag is src/model/PlatformValueTexts.h.
#include <cstdint>
#include <string>

namespace Mtn_Labels_Module {

std::string PEP1Xpose(int64_t v);     // transpose: "12 ST"
std::string PEP1KeyTrk(int64_t v);    // key tracking in cents per key, -120..120
std::string PEP1VelTrk(int64_t v);    // velocity tracking in cents, clamped to -123..123
std::string PEP1AltMethod(int64_t v); // "Switched" / "Continuous"
std::string PEP1PlayBack(int64_t v);  // playback mode
std::string PEP2VelZone(int64_t v);   // "ppp" .. "fff"
std::string PEP2PBMode(int64_t v);    // pitch-bend mode
std::string PEP2MinMax(int64_t v);    // delay in seconds, "0.000s"
std::string PEP2S(int64_t v);         // enable sense
std::string PEP2AltInput(int64_t v);  // "Layer n" / "None"
std::string PEPPERCENT(int64_t v);    // "n %"
std::string PEPLoopSeg(int64_t v);    // "Seg 1 F" .. "Seg 3 B"
std::string PEPLoopX(int64_t v);      // loop count, "Inf" for 0
std::string PEPEnvMode(int64_t v);    // "User" / "Natural"
std::string PEPOutPanMode(int64_t v); // pan mode
std::string PEPDB(int64_t v);         // "n dB"
std::string PEPLASRMODE(int64_t v);   // ASR mode
std::string PEPPANT(int64_t v);       // pan table
std::string PEPLevKeyTrk(int64_t v);  // level key tracking, "0.02 dB/key" steps
std::string PEPPORTO(int64_t v);      // portamento rate in keys per second
std::string PEPASR(int64_t v);        // envelope and ASR times in seconds
std::string PEPLFOMinMax(int64_t v);  // LFO rate, " H"; -1..-4 note values
std::string PEPLFOShape(int64_t v);   // LFO shape names
// LFO phase; the macOS texts say "deg", the others end in the degree sign (UTF-8 U+00B0).
std::string PEPLFOPhase(int64_t v, bool macTexts);
std::string PEPDBFX(int64_t v);       // aux send level in dB, "OFF" for 0
std::string PEPFXMODE(int64_t v);     // layer FX mode
std::string PEPUSEFX(int64_t v);      // "Layer n"
std::string PEPFunFun(int64_t v);     // function operator names
std::string PEPEnvCntAdj(int64_t v);  // envelope time factor, -43..43
std::string PEPEnvDBAdj(int64_t v);   // level adjustment, 0.2 dB steps, "- " for negative
std::string PEPEnvDBKey(int64_t v);   // level key tracking, 0.02 dB steps, "- " for negative
std::string PEP_L10Hz(int64_t v);     // pitch block output in Hz, -100..100
std::string PEPPREPOST(int64_t v);    // "POST" / "PRE"
std::string PEPOFFON(int64_t v);      // "OFF" / "ON"
std::string PEPDBPERCENT(int64_t v);  // "dB" / "%"

} // namespace Mtn_Labels_Module
