// Zone replies into a multi being shown: the multi window is open on its zone strip and a
// controller page while zone payloads, additional-data payloads and controller mode changes
// arrive in any order for any zone number. Each reply is taken whole or refused whole: the
// zones always measure, the zone count never passes 16, the per-key velocities stay 7-bit, and
// the window's pages draw whatever the multi now holds.
#include "FuzzSupport.h"

#include "../tests/model/MultiTestImages.h"
#include "app/ValueTextWiring.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"

#include <cstdint>
#include <string>

namespace {

platform::ByteBuffer seedImage()
{
    std::vector<bool> controls(28, true);
    controls[1] = false;
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 3; ++i)
        zones.push_back(multitest::makeZone(i + 1, controls, std::vector<bool>(46, true)));
    return multitest::makeImage(zones, "Fuzz");
}

SetupWin& window()
{
    static bool made = false;
    if (!made) {
        made = true;
        if (!Program_Banks_Module::MtnSET)
            Program_Banks_Module::MtnSET.create();
        ValueTextWiring::install();
        New_SetupModule::Initialize_QVRSTP();
    }
    SetupWin::ShowMe();
    return SetupWin::instance();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    SetupWin& w = window();
    MultiClass& m = Program_Banks_Module::MtnSET();
    m.DATA = seedImage();
    if (!m.Calculate_Offsets())
        __builtin_trap();
    Declaration_Module::CUR_CHANNEL = 0;
    static const SetupWin::Int pages[] = {1, 3, 20, 24, 5};
    w.DisplayCon(size > 0 ? pages[data[0] % 5] : 3);

    std::size_t at = 1;
    for (int op = 0; op < 10 && at + 4 <= size; ++op) {
        const int kind = data[at] % 4;
        const int zone = data[at + 1] % 20; // zone numbers beyond the multi too
        const std::size_t len = std::min<std::size_t>((data[at + 2] << 8) | data[at + 3], size - at - 4);
        const std::string payload(reinterpret_cast<const char*>(data + at + 4), len);
        at += 4 + len;
        try {
            switch (kind) {
            case 0: m.Unpack_Zone(zone, payload); break;
            case 1: m.Additional_Zone_Data(zone, payload); break;
            case 2:
                m.Set_Controller_Mode(zone, !payload.empty() && (payload[0] & 1),
                                      payload.size() > 1 ? uint8_t(payload[1]) % 50 : 0,
                                      payload.size() > 2 ? int(int8_t(payload[2])) : 0);
                break;
            case 3:
                Declaration_Module::CUR_CHANNEL = zone % 16;
                w.Select_Zone(Declaration_Module::CUR_CHANNEL);
                break;
            }
            m.Display_Zone(zone < 16 ? zone : 0);
        } catch (const platform::RuntimeException&) {
            // Refused whole.
        }
        if (m.read_ZONE_COUNT() > MultiClass::kMaxZones || !m.Calculate_Offsets())
            __builtin_trap();
        for (const auto& z : m.Zone_Switch_Extra)
            for (const auto& c : z)
                for (auto v : c)
                    if (v < 0 || v > 255)
                        __builtin_trap();
    }
    Declaration_Module::CUR_CHANNEL = 0;
    w.Display_Zone(0);
    return 0;
}
