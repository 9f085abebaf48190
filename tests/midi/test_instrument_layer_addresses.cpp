// Layer edits as the instrument takes them: the simulated instrument reads a layer parameter's
// address from the message bytes by its own layout, so every setting the editor sends lands on
// the same setting of the instrument's copy, and an address the editor got wrong shows as a
// difference instead of round-tripping.
#include "model/MacModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/LayerIntClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "support/SimLayerAddresses.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kChannel = 3;

class InstrumentLayerAddresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedS_ = NRPN_Module::NR_LAY_S;
        savedI_ = NRPN_Module::NR_LAY_I;
        savedP_ = NRPN_Module::NR_LAY_P;
        savedFilled_ = NRPN_Module::LayerSetNRPN;
        MacModule::MACX = true;
        MIDI_Module::resetState();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        ASSERT_TRUE(sim.transport().outputOpen());

        using namespace editbuftest;
        program.Unpack_Common(commonPart("Addresses", commonImage(2)));
        program.Set_Layer(0, layerImage(0));
        program.Set_Layer(1, layerImage(1));
        program.DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
        sim.editPrograms[kChannel] = program.Render_Obj();
        NRPN_Module::Reset_NRPNs();
    }

    void TearDown() override
    {
        MIDI_OSX_Module::KillMIDI_OSX();
        NRPN_Module::NR_LAY_S = savedS_;
        NRPN_Module::NR_LAY_I = savedI_;
        NRPN_Module::NR_LAY_P = savedP_;
        NRPN_Module::LayerSetNRPN = savedFilled_;
    }

    // Stores the value in the editor's program and sends it as the layer pages do; true once the
    // instrument has taken the message.
    bool edit(int layer, int number, int value)
    {
        const std::size_t before = sim.parameterMessages.size();
        if (!program.Store_LayerParameter(layer, number, value))
            return false;
        const auto& l = program.LAY_X[layer];
        if (!NRPN_Module::Send_NRPN_Layer_Data(kChannel, layer, number, value, l.DAT_L, l.MLbL, false))
            return false;
        return testsupport::pumpUntil([&] { return sim.parameterMessages.size() > before; });
    }

    // The same for a packed setting, its partners read from the layer image as the editor's
    // layer sender reads them (only the layer on show has its parameter table decoded).
    bool editPacked(int layer, int number, int value)
    {
        const std::size_t before = sim.parameterMessages.size();
        if (!program.Store_LayerParameter(layer, number, value))
            return false;
        const auto& l = program.LAY_X[layer];
        std::vector<NRPN_Module::Int> t(l.DAT_L.begin(), l.DAT_L.end());
        for (int n = 0; n < int(t.size()); ++n)
            if (LayerIntClass::hasField(n))
                t[std::size_t(n)] = l.lprm(n);
        if (!NRPN_Module::Send_NRPN_Layer_Data(kChannel, layer, number, value, t, l.MLbL, false))
            return false;
        return testsupport::pumpUntil([&] { return sim.parameterMessages.size() > before; });
    }

    std::unique_ptr<MtnProgClass> onInstrument()
    {
        ObjProgramClass stored;
        stored.CopyFrom(sim.editPrograms[kChannel]);
        auto p = std::make_unique<MtnProgClass>();
        p->CopyFrom_Obj(stored);
        return p;
    }

    testsupport::SimulatedInstrument sim;
    MtnProgClass program;

private:
    std::array<NRPN_Module::Int, NRPN_Module::kLayerTableSize> savedS_{}, savedI_{}, savedP_{};
    bool savedFilled_ = false;
};

TEST_F(InstrumentLayerAddresses, EverySingleSettingLandsOnTheSameSettingOfTheInstrument)
{
    const std::vector<int> numbers = testsupport::simlayer::settingNumbers();
    ASSERT_EQ(numbers.size(), 202u); // 214 addresses, of which 12 carry packed or translated values
    std::vector<int> withoutField;
    for (int n : numbers) {
        if (!LayerIntClass::hasField(n)) {
            withoutField.push_back(n);
            continue;
        }
        const int value = program.LAY_X[1].lprm(n) == 1 ? 0 : 1;
        ASSERT_TRUE(edit(1, n, value)) << "number " << n;
        ASSERT_EQ(program.LAY_X[1].lprm(n), value) << "number " << n;
        const auto instrument = onInstrument();
        EXPECT_EQ(instrument->LAY_X[1].lprm(n), value) << "number " << n;
        EXPECT_EQ(instrument->LAY_X[1].MLbL.toString(), program.LAY_X[1].MLbL.toString()) << "number " << n;
        EXPECT_EQ(instrument->LAY_X[0].MLbL.toString(), program.LAY_X[0].MLbL.toString()) << "number " << n;
    }
    // Field 14 of the four algorithm blocks has an address but no place in the layer image.
    EXPECT_EQ(withoutField, (std::vector<int>{334, 354, 374, 394}));
}

// The settings that travel packed with their partners or translated (the pitch-bend mode in the
// instrument's own order, the alternate method as its bit): each edit reaches the instrument's
// layer image byte for byte, the partners and the free bits of the byte kept.
TEST_F(InstrumentLayerAddresses, EveryPackedOrTranslatedSettingLandsOnTheInstrumentsImage)
{
    struct Case {
        int number, value;
    };
    const Case cases[] = {
        {10, 3},  {11, 5},  {6, 1},   {13, 1},  {85, 1},  {12, 0},  {12, 2},  {18, 1},  {21, 1},
        {8, 3},   {42, 5},  {43, 17}, {58, 2},  {59, 31}, {74, 6},  {75, 9},  {275, 1}, {290, 1},
        {291, 1}, {278, 100}, {292, 1}, {279, 77}, {293, 1}, {320, 3}, {5, 1},  {5, 0},   {218, -3},
        {7, 5},   {218, 12}, {2, -7},
    };
    // Free bits of the velocity and playback-mode bytes that no setting covers, carried along.
    program.LAY_X[1].MLbL.setByte(4, uint8_t(program.LAY_X[1].MLbL.byte(4) | 0xC0));
    program.LAY_X[1].MLbL.setByte(159, uint8_t(program.LAY_X[1].MLbL.byte(159) | 0x81));
    sim.editPrograms[kChannel] = program.Render_Obj();
    for (const Case& c : cases) {
        ASSERT_TRUE(editPacked(1, c.number, c.value)) << "number " << c.number;
        ASSERT_EQ(program.LAY_X[1].lprm(c.number), c.value) << "number " << c.number;
        const auto instrument = onInstrument();
        EXPECT_EQ(instrument->LAY_X[1].lprm(c.number), c.value) << "number " << c.number;
        EXPECT_EQ(instrument->LAY_X[1].MLbL.toString(), program.LAY_X[1].MLbL.toString()) << "number " << c.number;
    }
}

TEST_F(InstrumentLayerAddresses, ValuesAboveOneTwentySevenComeBackWhole)
{
    struct Case {
        int number;
        int value;
    };
    // An amplitude envelope time, a signed block field, an envelope-control source, a plain level.
    const Case cases[] = {{28, 200}, {173, 200}, {236, 255}, {136, 130}, {76, 100}};
    for (const Case& c : cases) {
        ASSERT_TRUE(edit(0, c.number, c.value)) << c.number;
        // The block fields are signed bytes in the image: 200 reads back as -56 on both sides.
        EXPECT_EQ(onInstrument()->LAY_X[0].lprm(c.number), program.LAY_X[0].lprm(c.number)) << c.number;
        EXPECT_EQ(onInstrument()->LAY_X[0].MLbL.toString(), program.LAY_X[0].MLbL.toString()) << c.number;
        EXPECT_EQ(program.LAY_X[0].lprm(c.number) & 0xFF, c.value) << c.number;
    }
}

TEST_F(InstrumentLayerAddresses, AWrongAddressInTheEditorShowsOnTheInstrument)
{
    NRPN_Module::Set_Layer_NRPN();
    const int pan2Before = program.LAY_X[0].lprm(80);
    const int levelBefore = program.LAY_X[0].lprm(76);
    const int level = levelBefore == 20 ? 21 : 20;
    ASSERT_NE(pan2Before, level);

    // "Level" (block 11, instance 0, parameter 1) mistakenly sent to parameter 2, "Pan 2".
    NRPN_Module::NR_LAY_P[76] = 2;
    ASSERT_TRUE(edit(0, 76, level));
    auto instrument = onInstrument();
    EXPECT_EQ(instrument->LAY_X[0].lprm(76), levelBefore); // the instrument's level never changed
    EXPECT_EQ(instrument->LAY_X[0].lprm(80), level);       // its Pan 2 did
    EXPECT_NE(instrument->LAY_X[0].MLbL.toString(), program.LAY_X[0].MLbL.toString());

    // Sent to a parameter the instrument's level segment has no setting for: nothing changes.
    sim.editPrograms[kChannel] = program.Render_Obj();
    NRPN_Module::NR_LAY_P[76] = 11;
    ASSERT_TRUE(edit(0, 76, level + 1));
    instrument = onInstrument();
    EXPECT_EQ(instrument->LAY_X[0].lprm(76), level);
    EXPECT_NE(program.LAY_X[0].lprm(76), instrument->LAY_X[0].lprm(76));
}

} // namespace
