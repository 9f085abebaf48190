#pragma once
// FX parameter value texts: plain numbers with a unit, linear scales, fixed name lists, room
// types, the side-chain width table and times in twelfths of a beat. Each takes the raw value
// and returns its text; the empty text where the formatter has none.
#include <cstdint>
#include <string>

namespace FX_Fun_Module {

// Numbers and linear scales.
std::string FXF_DB(int64_t v);          // "n dB"
std::string FXF_Scale1X(int64_t v);     // "n X"
std::string FXF_PerCent(int64_t v);     // "n%"
std::string FXF_WetDry(int64_t v);      // "n% Wet"
std::string FXF_CT01_1(int64_t v);      // "n ct"
std::string FXF_D500mS(int64_t v);      // 4v, " mS"
std::string FXF_D5000mS(int64_t v);     // 20v, " mS"
std::string FXF_BMP(int64_t v);         // "n bpm"; 0 "Sync"
std::string FXF_RoomSize4m(int64_t v);  // 0.05 m steps
std::string FXF_ScaleBy2X(int64_t v);   // 0.02 steps, " X"
std::string FXF_ScaleBy5X(int64_t v);   // 0.05 steps, " X"
std::string FXF_25mS(int64_t v);        // 0.1 ms steps
std::string FXF_RoomSize16m(int64_t v); // 0.2 m steps, 0-200
std::string FXF_CompRatioM(int64_t v);  // 1 + 0.2v, ":1"
std::string FXF_Scale01X(int64_t v);    // signed, 0.01 steps, " X"
std::string FXF_510Hz(int64_t v);       // signed, 0.02 Hz steps
std::string FXF_1020ct(int64_t v);      // signed, 0.04 steps, " Ct"
std::string FXF_D20mS(int64_t v);       // signed, 0.2 ms steps
std::string FXF_Phase360(int64_t v);    // signed, 1.5 degree steps
std::string FXF_180deg(int64_t v);      // the same as FXF_Phase360
std::string FXF_Phase360A(int64_t v);   // signed, 3 degree steps

// Fixed name lists.
std::string FXF_OffOn(int64_t v);
std::string FXF_LFOCfg(int64_t v);
std::string FXF_GateSC(int64_t v);
std::string FXF_LFOMode(int64_t v);
std::string FXF_DlySel(int64_t v);
std::string FXF_LFOShape(int64_t v);
std::string FXF_CabPst(int64_t v);
std::string FXF_FiltType(int64_t v);
std::string FXF_VibChor(int64_t v);     // "V 1".."V 3", "C 1".."C 3"
std::string FXF_RevEnv(int64_t v);      // "FWD R1S1" .. "REV R3S3"

// Room-type lists.
std::string FXF_BoothGate(int64_t v);
std::string FXF_BoothLarge(int64_t v);
std::string FXF_RoomDelay(int64_t v);
std::string FXF_RoomDelay2(int64_t v);

std::string FXF_CmpSCMidW(int64_t v);   // side-chain width, three decimals, no unit
std::string FXF_DphA(int64_t v);        // twelfths of a beat, 0-143: "0", "11/12", "1 ", "1 1/12"

} // namespace FX_Fun_Module
