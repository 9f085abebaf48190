// FM edits as the instrument takes them: every FM setting edited through Set_FM_Parameter (or,
// for the FM values of the layer image, FML_Parameter_set) goes out as a class-22 message, and
// the simulated instrument, reading the address by its own layout, changes the same byte of its
// copy, so its FM part and layer image stay equal to the editor's. Hostile FM parts from the
// instrument (short, long, a layer without FM data) change nothing.
#include "midi/DumpReq_Module.h"
#include "midi/FM_NRPN.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/FM_Class.h"
#include "model/FMControls.h"
#include "model/ObjProgramClass.h"
#include "support/ReceiveTestBench.h"
#include "tables/FMDescriptors.h"

#include <gtest/gtest.h>

namespace {

namespace fd = fmdescriptors;
using Int = FM_Class::Int;

constexpr int kChannel = 3;

// The first offset where two blocks differ (or where one ends), -1 when they are equal.
long firstDifference(const platform::ByteBuffer& a, const platform::ByteBuffer& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a.byte(i) != b.byte(i))
            return long(i);
    return a.size() == b.size() ? -1 : long(n);
}
constexpr int kLayer = 1;

class InstrumentFMAddresses : public testsupport::ReceiveRunBench {
protected:
    void SetUp() override
    {
        ReceiveRunBench::SetUp();
        using namespace editbuftest;
        program().Unpack_Common(commonPart("FM", commonImage(3)));
        for (int l = 0; l < 3; ++l)
            program().Set_Layer(l, layerImage(l));
        program().DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
        sim->editPrograms[kChannel] = program().Render_Obj();
        sim->fmBlocks[{kChannel, kLayer}] = fm().DATA;
        Declaration_Module::CUR_CHANNEL = kChannel;
        Declaration_Module::CUR_LAYER = kLayer;
        NRPN_Module::Reset_NRPNs();
        sim->transport().clearSent();
    }

    MtnProgClass& program() { return Program_Banks_Module::MtnEDIT[kChannel](); }
    FM_Class& fm() { return *program().FM(kLayer); }
    const platform::ByteBuffer& instrumentPart() { return sim->fmBlocks[{kChannel, kLayer}]; }
    platform::ByteBuffer instrumentLayerImage()
    {
        return sim->editPrograms[kChannel].mid(std::size_t(ObjProgramClass::OF_Layer(kLayer)),
                                               ObjProgramClass::kLayerSize);
    }

    // A value inside the row's range that differs from the one stored.
    static Int otherValue(const fd::ControlDescriptor& r, Int current, Int number)
    {
        Int lo = r.min, hi = r.max > 255 ? 255 : r.max;
        if (fd::isFrequency(number))
            hi = fmDataFixed(number) ? 399 : 63;
        Int v = lo + (hi - lo) * 2 / 3;
        return v == current ? (v > lo ? v - 1 : v + 1) : v;
    }
    static bool fmDataFixed(Int frequencyNumber)
    {
        return Program_Banks_Module::MtnEDIT[kChannel]().FM(kLayer)->DATA.byte(std::size_t(frequencyNumber - 4)) != 0;
    }

    // Edits every FM data setting of the rows once; each edit reaches the instrument's copy.
    void editAll(std::span<const fd::ControlDescriptor> rows, int& sentCount)
    {
        for (const fd::ControlDescriptor& r : rows) {
            const Int n = r.index;
            const Int before = fm().FM_Value_get(kLayer, n);
            const Int v = otherValue(r, before, n);
            const std::size_t messages = sim->parameterMessages.size();
            if (!FM_Module::hasAddress(n)) {
                const platform::ByteBuffer kept = fm().DATA;
                EXPECT_FALSE(fm().Set_FM_Parameter(kChannel, kLayer, n, v, true)) << n;
                EXPECT_EQ(fm().DATA, kept) << n;
                EXPECT_EQ(sim->parameterMessages.size(), messages) << n;
                continue;
            }
            ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, n, v, true)) << n;
            ASSERT_EQ(fm().FM_Value_get(kLayer, n), v) << n;
            ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->parameterMessages.size() > messages; })) << n;
            testsupport::pumpUntil([&] { return instrumentPart() == fm().DATA; }, 30000);
            EXPECT_EQ(firstDifference(instrumentPart(), fm().DATA), -1) << "number " << n << " '" << r.caption << "'";
            const auto& last = sim->parameterMessages.back();
            EXPECT_EQ(last.msgClass, 22);
            EXPECT_EQ(last.address1, kLayer);
            ++sentCount;
        }
    }
};

TEST_F(InstrumentFMAddresses, EveryFMDataSettingLandsOnTheSameByteOfTheInstrumentsPart)
{
    int sent = 0;
    for (auto rows : {fd::mainRows(), fd::operatorRows(), fd::layerRows(), fd::pitchEnvelopeRows(), fd::ampRows(),
                      fd::outMiscRows()})
        editAll(rows, sent);
    // 73 + 138 + 15 + 8 + 9 + 7 settings, of which "Crossfade" has no address.
    EXPECT_EQ(sent, 249);
    // The main rows again: every mode goes back to ratio, so both frequency forms were sent.
    editAll(fd::mainRows(), sent);
    for (int op = 0; op < 6; ++op)
        EXPECT_EQ(fm().DATA.byte(std::size_t(FM_Class::fm_main_Mode(op))), 0) << op;
    EXPECT_EQ(firstDifference(instrumentPart(), fm().DATA), -1);
}

TEST_F(InstrumentFMAddresses, EveryFMValueOfTheLayerImageLandsOnTheInstrumentsLayer)
{
    LayerIntClass& layer = program().LAY_X[kLayer];
    int sent = 0;
    for (auto rows : {fd::inputSourceRows(), fd::keyLevelRows(), fd::keyPitchRows()}) {
        for (const fd::ControlDescriptor& r : rows) {
            const Int before = layer.FML_Value_get(kLayer, r.index);
            Int v = r.min + (std::min(r.max, 255) - r.min) / 3;
            if (v == before)
                ++v;
            const std::size_t messages = sim->parameterMessages.size();
            layer.FML_Parameter_set(kChannel, kLayer, r.index, v, true);
            ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->parameterMessages.size() > messages; })) << r.index;
            EXPECT_EQ(firstDifference(instrumentLayerImage(), layer.MLbL), -1) << "number " << r.index;
            ++sent;
        }
    }
    EXPECT_EQ(sent, 29);
    // "None" as the source layer.
    layer.FML_Parameter_set(kChannel, kLayer, 131, -1, true);
    testsupport::pumpUntil([&] { return instrumentLayerImage() == layer.MLbL; }, 30000);
    EXPECT_EQ(firstDifference(instrumentLayerImage(), layer.MLbL), -1);
    EXPECT_EQ(layer.FML_Value_get(kLayer, 131), -1);
}

TEST_F(InstrumentFMAddresses, FrequencyDepthBeyondTheCentsStopsAt123)
{
    for (Int op : {0, 5})
        for (Int v : {127, -127, 124}) {
            const Int n = FM_Class::fm_oper_18_Freq_Depth(op);
            const std::size_t messages = sim->parameterMessages.size();
            ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, n, v, true));
            EXPECT_EQ(fm().FM_Value_get(kLayer, n), v < 0 ? -123 : 123);
            ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->parameterMessages.size() > messages; }));
            EXPECT_EQ(firstDifference(instrumentPart(), fm().DATA), -1) << op << " " << v;
        }
}

TEST_F(InstrumentFMAddresses, AWrongAddressShowsOnTheInstrument)
{
    // Operator 0's level sent to operator 1's: the instrument changes the other byte.
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Any(kChannel, 22, kLayer, 0, 1, 4, 77));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim->parameterMessages.empty(); }));
    EXPECT_EQ(instrumentPart().byte(std::size_t(FM_Class::fm_main_Level(1))), 77);
    EXPECT_EQ(instrumentPart().byte(std::size_t(FM_Class::fm_main_Level(0))), 0);
    EXPECT_NE(firstDifference(instrumentPart(), fm().DATA), -1);
}

TEST_F(InstrumentFMAddresses, TheFMPartComesBackFromTheInstrument)
{
    platform::ByteBuffer part(FM_Class::kBlockSize);
    for (std::size_t i = 0; i < part.size(); ++i)
        part.setByte(i, int((i * 7 + 3) % 251));
    sim->fmBlocks[{kChannel, kLayer}] = part;
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_FM(0, kChannel, kLayer));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return fm().DATA == part; }));
    // The other layers' FM data stays.
    EXPECT_EQ(program().FM(0)->DATA, FM_Class().DATA);
}

TEST_F(InstrumentFMAddresses, AnFMLayerOfTheEditProgramHasItsPartFromTheStart)
{
    sim->fmBlocks.clear();
    // Layer 2 becomes an FM layer on the instrument; layer 0 stays a standard one.
    ObjProgramClass p;
    p.CopyFrom(sim->editPrograms[kChannel]);
    platform::ByteBuffer l = p.GET_Layer(2);
    l.setByte(17, l.byte(17) | 0x20);
    p.SET_Layer(2, l);
    sim->editPrograms[kChannel] = p.DATA;
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_FM(0, kChannel, 2));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return program().FM(2)->DATA.byte(11) == 1; }));
    EXPECT_EQ(sim->fmBlocks.count({kChannel, 2}), 1u);
    const std::size_t asked = sim->received().size();
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_FM(0, kChannel, 0));
    // The request went out and whatever the instrument said to it has been handled.
    ASSERT_TRUE(testsupport::pumpUntil(
        [&] { return sim->received().size() > asked && sim->transport().pending() == 0; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(sim->fmBlocks.count({kChannel, 0}), 0u);
    EXPECT_EQ(program().FM(0)->DATA.byte(11), FM_Class().DATA.byte(11)); // as it was made
}

TEST_F(InstrumentFMAddresses, HostileFMPartsChangeNothing)
{
    platform::ByteBuffer before(FM_Class::kBlockSize);
    before.setByte(215, 42);
    for (int l = 0; l < 8; ++l)
        program().FM(l)->DATA = before;
    const auto fmPart = [&](int sub, std::size_t size) {
        platform::ByteBuffer b(size);
        for (std::size_t i = 0; i < size; ++i)
            b.setByte(i, int(i % 100));
        return dump(2, 0, kChannel, 9, sub, 1, MIDI_codec_Module::Data_Pack(b).toString());
    };
    struct Case {
        int sub;
        std::size_t size;
    };
    const Case hostile[] = {
        {kLayer, 0}, {kLayer, 99}, {kLayer, 100}, {kLayer, FM_Class::kFieldsEnd - 1}, // short
        {8, FM_Class::kBlockSize}, {31, FM_Class::kBlockSize}, {127, FM_Class::kBlockSize}, // no FM data there
    };
    for (const Case& c : hostile) {
        sim->send(fmPart(c.sub, c.size));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->transport().pending() == 0; }))
            << "sub " << c.sub << " size " << c.size << " was not delivered";
        for (int l = 0; l < 8; ++l)
            ASSERT_EQ(program().FM(l)->DATA, before) << "sub " << c.sub << " size " << c.size;
    }
    // A part that holds every field the editor reads is taken into a whole block, the bytes it
    // did not bring zero; a whole part is taken as it is.
    sim->send(fmPart(kLayer, FM_Class::kFieldsEnd));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return fm().DATA.byte(215) == 215 % 100; }));
    EXPECT_EQ(fm().DATA.size(), FM_Class::kBlockSize);
    EXPECT_EQ(fm().DATA.byte(FM_Class::kFieldsEnd - 1), (FM_Class::kFieldsEnd - 1) % 100);
    EXPECT_EQ(fm().DATA.byte(FM_Class::kFieldsEnd), 0);
    sim->send(fmPart(kLayer, FM_Class::kBlockSize));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return fm().DATA.byte(1999) == 1999 % 100; }));
    EXPECT_EQ(program().FM(0)->DATA, before);
}

} // namespace

TEST_F(InstrumentFMAddresses, AnAnswerAskedForBeforeAnEditKeepsTheEdit)
{
    // The FM page asks for the layer's FM part; the answer is still on the wire when operator 1's
    // level is set.
    const Int level = FM_Class::fm_main_Level(0);
    ASSERT_NE(fm().FM_Value_get(kLayer, level), 77);
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_FM(0, kChannel, kLayer));
    ASSERT_GE(sim->transport().pending(), 1u);
    ASSERT_TRUE(fm().Set_FM_Parameter(kChannel, kLayer, level, 77, true));
    ASSERT_GE(sim->transport().pending(), 1u) << "the answer was taken before the edit";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim->transport().pending() == 0; }) && testsupport::settle());
    EXPECT_EQ(instrumentPart().byte(std::size_t(level)), 77);
    EXPECT_EQ(fm().FM_Value_get(kLayer, level), 77);
    EXPECT_EQ(firstDifference(instrumentPart(), fm().DATA), -1);
}
