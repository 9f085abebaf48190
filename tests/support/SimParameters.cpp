// Parameter messages on controllers 110..119, taken the way the instrument takes them: the
// address controllers are registers that keep their value from one message to the next, and a
// value LSB (controller 119) completes a message. Each completed message is recorded, and its
// value is stored under its full address in the instrument's parameter memory; layer parameters
// are also kept by layer and address as the message bytes give them (the editor's address table
// plays no part, so a wrong address in it shows) and written into the instrument's copy of the
// edit program of that channel. FM parameters (class 22) change the instrument's FM parts
// (SimFMData.cpp).
#include "support/SimulatedInstrument.h"
#include "support/SimMaster.h"

namespace testsupport {

namespace {

constexpr int kFMClass = 22;

class ParameterHandler : public SimHandler {
public:
    bool handle(SimulatedInstrument& sim, const std::string& m) override
    {
        if (m.size() != 3 || (uint8_t(m[0]) & 0xF0) != 0xB0)
            return false;
        const int channel = uint8_t(m[0]) & 0x0F, controller = uint8_t(m[1]), value = uint8_t(m[2]);
        if (controller < 110 || controller > 119)
            return false;
        auto& r = registers_[channel];
        r[controller - 110] = value;
        // 115..117 belong to command messages, which end on 119 as well.
        if (controller == 115)
            command_[channel] = true;
        if (controller != 119)
            return true;
        if (command_[channel]) {
            command_[channel] = false;
            sim.commands.push_back({channel, r[5], r[1], r[2]});
            applyLayerCommand(sim, channel, r[5], r[1], r[2], r[3] * 128 + r[4] - 8192, r[6] * 128 + r[7] - 8192);
            applyZoneCommand(sim, channel, r[5], r[1], r[2], r[3] * 128 + r[4] - 8192);
            return true;
        }
        SimulatedInstrument::ParameterMessage p{channel, r[0], r[1], r[2], r[3], r[4], r[8] * 128 + r[9] - 8192};
        sim.parameterMessages.push_back(p);
        sim.parameterMemory[{p.channel, p.msgClass, p.address1, p.address2, p.address3, p.parameter}] = p.value;
        if (p.msgClass == 2)
            applyLayerParameter(sim, p);
        if (p.msgClass == kFMClass)
            applyFMParameter(sim, p);
        applyPadParameter(sim, p);
        applyArpParameter(sim, p);
        applyCCSParameter(sim, p);
        applyOrganParameter(sim, p);
        applyFXChainParameter(sim, p);
        applyFXBoxParameter(sim, p);
        applyAuxFXParameter(sim, p);
        applyMasterParameter(sim, p);
        applyMasterSectionField(sim, p);
        applyEditMultiParameter(sim, p);
        applyEditMultiZoneField(sim, p);
        applyZoneProgram(sim, p);
        applyModeChange(sim, p);
        if (!applyInfoPageParameter(sim, p))
            applyParameterToEditProgram(sim, p);
        return true;
    }

private:
    static void applyLayerParameter(SimulatedInstrument& sim, const SimulatedInstrument::ParameterMessage& p)
    {
        sim.layerParameters[{p.channel, p.address1, p.address2, p.address3, p.parameter}] = p.value;
    }

    std::array<int, 10> registers_[16]{};
    bool command_[16]{};
};

} // namespace

std::unique_ptr<SimHandler> makeParameterHandler() { return std::make_unique<ParameterHandler>(); }

} // namespace testsupport
