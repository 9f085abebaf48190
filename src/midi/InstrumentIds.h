#pragma once
// The identity bytes of the instrument's SysEx header: F0, manufacturer, family, model, device.
// The manufacturer byte is kept here and only here; until the maker's own ID is set, it is 0x7D,
// the MIDI ID for non-commercial use. The simulated instrument uses the same constant.
namespace InstrumentIds {

inline constexpr int kManufacturerId = 0x7D;
inline constexpr int kDefaultFamilyId = 70;
inline constexpr int kDefaultModelId = 2;
inline constexpr int kDefaultDeviceId = 0;

} // namespace InstrumentIds
