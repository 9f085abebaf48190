// An edit through a control of each set, driven with real wheel events on a host canvas, reaches
// the channel's value cache, its edit buffer, the simulated instrument and the window that shows
// it, once. The layer and program-common apply routines of the windows still to come stand here
// as the edit buffer's own store and send. And received programs (standard, organ, with an FM
// layer) shown by the edit buffer fill the caches, the layout and the visibility of the controls.
#include "ProgramPagesBench.h"

#include "controls/ControlHost.h"
#include "midi/DumpReq_Module.h"
#include "midi/NRPN_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ViewHub.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"

using namespace New_ProgramModule;
using namespace programbench;
namespace D = Declaration_Module;

namespace {

class EditsReachInstrument : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        using namespace editbuftest;
        auto& h = H::hooks();
        h.LAY_Parameter = [this](Int ch, Int l, Int p, Int v) {
            add("LAY " + key(ch, l, p) + "=" + str(v));
            program(static_cast<int>(ch)).Store_LayerParameter(l, p, v);
            NRPN_Module::Send_NRPN_Layer(ch, l, p, v);
        };
        h.COM_Parameter = [this](Int ch, Int p, Int v) {
            add("COM " + str(ch) + "/" + str(p) + "=" + str(v));
            program(static_cast<int>(ch)).Store_CommonParameter(p, v);
            NRPN_Module::Send_NRPN_Prg(ch, 0, p, v);
        };
        program(3).Unpack_Common(commonPart("Warm Pad", commonImage(2)));
        program(3).Set_Layer(0, layerImage(0));
        program(3).Set_Layer(1, layerImage(1));
        program(3).DAT_K = platform::ByteBuffer(MtnProgClass::kOrganSize);
        NRPN_Module::Reset_NRPNs();
        host.resize(1000, 600);
        host.setContext(3, 0);
        sim.parameterMessages.clear();
    }
    // Shows one control on the host, its value fetched from the cache, and turns the wheel over it.
    void wheel(QvrVirPRGCont& c, int notches)
    {
        c.Visible = true;
        host.setControls({&c});
        host.repaintAll();
        testsupport::HostDriver(host).wheel(c, static_cast<int>(c.width / 2), static_cast<int>(c.Height / 2),
                                            notches);
    }
    std::array<int, 6> commonAddress(Int ch, Int p)
    {
        const auto a = NRPN_Module::Get_Prog_NRPN(p);
        return {static_cast<int>(ch), 1, 0, static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2])};
    }
    ControlHost host;
};

} // namespace

TEST_F(EditsReachInstrument, LayerLevel)
{
    D::LAYR_Win = true;
    PRG_LAY[3][0][76] = -10;
    wheel(layerControl(76), -1); // one step up
    EXPECT_EQ(PRG_LAY[3][0][76], -9);
    EXPECT_EQ(program(3).LAY_X[0].DAT_L[76], -9);
    // The instrument addresses "Level" as block 11, instance 0, parameter 1 of the layer.
    EXPECT_EQ((sim.layerParameters[{3, 0, 11, 0, 1}]), -9);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(count("layer window L76"), 1);
    EXPECT_EQ(starting("LAY ").size(), 1u);
}

TEST_F(EditsReachInstrument, SustainPedalSendsItsMessageAndAgainThroughTheApplyRoutine)
{
    D::LAYR_Win = true;
    D::CUR_LAYER = 1;
    host.setContext(3, 1);
    program(3).LAY_X[1].PED_VALUE[22] = 0;
    // As at the start of a run, whatever ran before: no layer message has filled the address
    // tables yet. The first sustain edit's own pedal message finds them empty and sends nothing;
    // the apply routine's sender fills them and sends the value, and from then on both go.
    NRPN_Module::LayerSetNRPN = false;
    NRPN_Module::NR_LAY_S.fill(0);
    NRPN_Module::NR_LAY_I.fill(0);
    NRPN_Module::NR_LAY_P.fill(0);
    for (auto [value, messages] : {std::pair{1, 1u}, std::pair{2, 2u}}) {
        SCOPED_TRACE(value);
        sim.parameterMessages.clear();
        wheel(layerControl(22), -1);
        EXPECT_EQ(program(3).LAY_X[1].PED_VALUE[22], value);
        ASSERT_EQ(sim.parameterMessages.size(), messages);
        for (const auto& m : sim.parameterMessages) {
            EXPECT_EQ(m.channel, 3);
            EXPECT_EQ(m.value, value);
        }
    }
    EXPECT_EQ(count("layer window L22"), 2);
}

TEST_F(EditsReachInstrument, CommonBendRange)
{
    D::PrgCOMM_Win = true;
    QvrVirPRGCont& bend = commonControl(37);
    ASSERT_EQ(bend.Group, 112);
    PRG_COM[3][37] = 2;
    wheel(bend, -1);
    EXPECT_EQ(PRG_COM[3][37], 3);
    EXPECT_EQ(program(3).CMN_E[37], 3);
    EXPECT_EQ(sim.parameterMemory[commonAddress(3, 37)], 3);
    EXPECT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(count("common window C37"), 1);
}

TEST_F(EditsReachInstrument, SendTypeLeavesCacheEditBufferAndInstrumentAgreeing)
{
    PRG_COM[3][87] = 70;
    program(3).Store_CommonParameter(87, 70);
    PRG_COM[3][177] = 0;
    commonControl(177).Visible = true;
    PCMN_ShowMenu(3, 177, 0, 0); // an on/off control steps
    EXPECT_EQ(PRG_COM[3][177], 1);
    EXPECT_EQ(program(3).CMN_E[177], 1);
    // The instrument takes the type packed with the output settings, the level with its pre/post.
    const auto& e = program(3).CMN_E;
    EXPECT_EQ(sim.parameterMemory[commonAddress(3, 83)], e[83] + 2 * e[176] + 4);
    EXPECT_EQ(PRG_COM[3][87], 0);
    EXPECT_EQ(e[87], 0);
    const auto a87 = commonAddress(3, 87);
    const auto levelMessages = std::count_if(sim.parameterMessages.begin(), sim.parameterMessages.end(), [&](auto m) {
        return m.address2 == a87[3] && m.address3 == a87[4] && m.parameter == a87[5] && m.value == 128 * e[187];
    });
    EXPECT_EQ(levelMessages, 1);
    EXPECT_EQ(PRG_COM_MAX_87[3], 100);
    EXPECT_EQ(sim.parameterMessages.size(), 2u); // the type and its cleared level, each once
}

// The FX routing switches and sends that the instrument keeps together in one byte of the common
// image, and the globals switch among the flags: each edit leaves the instrument's common image
// as the edit buffer's, byte for byte.
TEST_F(EditsReachInstrument, PackedCommonSettingsLeaveTheInstrumentsCommonImageAsTheEditBuffers)
{
    D::PrgCOMM_Win = true;
    sim.editPrograms[3] = program(3).Render_Obj();
    auto instrumentCommon = [&] {
        ObjProgramClass stored;
        stored.CopyFrom(sim.editPrograms.at(3));
        MtnProgClass p;
        p.CopyFrom_Obj(stored);
        return p.DAT_C;
    };
    for (const int n : {83, 176, 177, 86, 186, 87, 187, 95, 107, 100}) {
        SCOPED_TRACE(n);
        QvrVirPRGCont& c = commonControl(n);
        const Int before = PRG_COM[3][n];
        wheel(c, before > c.Min ? 1 : -1);
        ASSERT_NE(PRG_COM[3][n], before);
        EXPECT_EQ(program(3).CMN_E[std::size_t(n)], PRG_COM[3][n]);
        EXPECT_EQ(instrumentCommon(), program(3).DAT_C);
    }
}

TEST_F(EditsReachInstrument, OrganUpperVolume)
{
    D::ZuvWin_win = true;
    QvrVirPRGCont& c = organControl(25);
    c.InitBounds(10, 10, 110, 18, true, 0);
    c.InitParams(25, "Upper Vol", 707, -96, 24, 0, 0, 0, 8, 254, 1111); // shown in decibels, as the organ table has it
    c.InitApear(0, 40, 0, false, true, 0);
    PRG_Zuv[3][25] = -1;
    wheel(c, 1); // one step down
    EXPECT_EQ(PRG_Zuv[3][25], -2);
    EXPECT_EQ(program(3).DAT_K.byte(25), 254);
    ASSERT_EQ(sim.parameterMessages.size(), 1u);
    EXPECT_EQ(sim.parameterMessages[0].msgClass, 3);
    EXPECT_EQ(sim.parameterMessages[0].value, -2);
    EXPECT_EQ(calls, std::vector<std::string>{"organ window K25"});
}

// ---- Received programs ----

class ReceivedPrograms : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        ProgramViews::install(nullptr);
        installProgramViews();
    }
};

TEST_F(ReceivedPrograms, StandardProgramFillsCachesAndShowsItsModulators)
{
    using namespace editbuftest;
    platform::ByteBuffer common = commonImage(2);
    common.setByte(36, common.byte(36) | 4); // "Globals" on
    program(0).Unpack_Common(commonPart("Strings", common));
    program(0).Set_Layer(1, layerImage(1));
    program(0).Display_Common(0);
    program(0).Display_Layer(0, 1);
    const MtnProgClass& p = program(0);
    ASSERT_EQ(p.CMN_E[100], 1);
    for (Int n : {8, 37, 55, 84, 96, 176, 61, 75, 52})
        EXPECT_EQ(PRG_COM[0][static_cast<size_t>(n)], p.CMN_E[static_cast<size_t>(n)]) << n;
    EXPECT_EQ(PRG_COM[0][53], -p.CMN_E[53]);
    EXPECT_TRUE(commonControl(63).Visible);
    EXPECT_FALSE(layerControl(93).Visible);
    EXPECT_TRUE(Initialize_QVRLAY_STD_OK);
    for (Int n : {0, 7, 76, 79, 112, 144, 300})
        EXPECT_EQ(PRG_LAY[0][1][static_cast<size_t>(n)], p.LAY_X[1].DAT_L[static_cast<size_t>(n)]) << n;
    EXPECT_EQ(PRG_LAY[0][1][302], p.LAY_X[1].DAT_L[76]);
    EXPECT_TRUE(sent().empty()); // nothing goes back to the instrument
}

TEST_F(ReceivedPrograms, OrganProgramLaysOutTheOrganControlsAndDecodesItsSegment)
{
    using namespace editbuftest;
    D::CUR_CHANNEL = 2; // the program shown
    program(2).Unpack_Common(commonPart("Tonewheel", organCommonImage()));
    ASSERT_TRUE(program(2).Zuvon);
    program(2).Display_Common(2);
    EXPECT_TRUE(D::Zuv_MODE[2]);
    EXPECT_TRUE(Initialize_QVRLAY_Zuv_OK);
    EXPECT_FALSE(Initialize_QVRLAY_STD_OK);
    EXPECT_EQ(commonControl(63).Group, 116);
    EXPECT_EQ(layerControl(112).Group, 349);

    platform::ByteBuffer seg = organSegment();
    seg.setByte(8, 255);
    program(2).Unpack_Zuv(packed(seg));
    program(2).Display_Zuv(2);
    EXPECT_EQ(PRG_Zuv[2][28], seg.byte(28) > 127 ? seg.byte(28) - 256 : seg.byte(28));
    EXPECT_EQ(PRG_Zuv[2][72], 8 - Drawbar_8_Value_Get(seg.byte(72)));
    EXPECT_EQ(PRG_Zuv_MAX_8[2], 8);
    // A standard program after it puts the standard layout back.
    program(2).Unpack_Common(commonPart("Piano", commonImage(1)));
    program(2).Display_Common(2);
    EXPECT_TRUE(Initialize_QVRLAY_STD_OK);
    EXPECT_EQ(commonControl(63).Group, 118);
    EXPECT_EQ(commonControl(100).Left, 30);
}

TEST_F(ReceivedPrograms, FmLayerValuesAreCachedLikeAnyLayer)
{
    using namespace editbuftest;
    program(1).Unpack_Common(commonPart("Bell", commonImage(1)));
    platform::ByteBuffer fm = layerImage(4);
    fm.setByte(17, fm.byte(17) | 0x20);
    program(1).Set_Layer(0, fm);
    ASSERT_TRUE(program(1).is_FML(0));
    program(1).Display_Common(1);
    program(1).Display_Layer(1, 0);
    const LayerIntClass& l = program(1).LAY_X[0];
    for (Int n : {2, 9, 76, 91, 218, 301})
        EXPECT_EQ(PRG_LAY[1][0][static_cast<size_t>(n)], l.DAT_L[static_cast<size_t>(n)]) << n;
    EXPECT_EQ(commonControl(63).Visible, program(1).CMN_E[100] == 1);
}

TEST_F(ReceivedPrograms, OrganProgramWithoutSegmentKeepsTheCacheAndGoesOn)
{
    D::CUR_CHANNEL = 4;
    PRG_Zuv[4][28] = 12;
    program(4).DAT_K = platform::ByteBuffer();
    const auto expected = sentBy([] { DumpReq_Module::ASK_PROGRAM_LAYER(0, 4, 0); });
    EXPECT_NO_THROW(program(4).Display_Zuv(4));
    EXPECT_EQ(PRG_Zuv[4][28], 12);
    EXPECT_EQ(sent(), expected); // the display's own request still goes out
}

namespace {
bool cachesRegistered()
{
    bool found = false;
    ViewHub<ProgramViews>::get().each([&](ProgramViews& v) { found |= dynamic_cast<ProgramCacheViews*>(&v) != nullptr; });
    return found;
}
} // namespace

TEST_F(ReceivedPrograms, CachesHearBesideOtherViews)
{
    ProgramViews other;
    ProgramViews::install(&other);
    installProgramViews();
    installProgramViews(); // registered once
    EXPECT_TRUE(cachesRegistered());
    EXPECT_EQ(ViewHub<ProgramViews>::get().size(), 2u);
    ProgramViews::install(nullptr);
    EXPECT_TRUE(cachesRegistered());
}

// ---- At start-up ----

TEST(ProgramPagesAtStartUp, OpeningRoutineWiresControlsToTheDispatchAndTheEditBuffersToTheCaches)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    EXPECT_TRUE(cachesRegistered());
    for (Int d : {701, 707, 709, 799})
        EXPECT_NE(controls::domain(d), nullptr) << d;
    std::vector<std::string> applied;
    H::hooks().LAY_Parameter = [&](Int ch, Int l, Int p, Int v) {
        applied.push_back(str(ch) + "/" + str(l) + "/" + str(p) + "=" + str(v));
    };
    layerControl(79).PutValue(1, 2, 5);
    EXPECT_EQ(PRG_LAY[1][2][79], 5);
    EXPECT_EQ(applied, std::vector<std::string>{"1/2/79=5"});
    H::clear();
    editor.quit();
    ProgramViews::install(nullptr);
    controls::clearDomains();
    resetAll();
}
