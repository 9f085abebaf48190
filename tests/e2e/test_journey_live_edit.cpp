// Editing live: a program brought into the edit buffer of channel 3, one layer parameter and one
// program-common parameter changed there, and the instrument's own copy holds the new values.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/NRPN_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

namespace D = Declaration_Module;

TEST(Journey, LayerAndCommonEditsOnChannelThreeReachTheInstrument)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();

    MtnProgClass& program = Program_Banks_Module::MtnEDIT[3]();
    ASSERT_TRUE(D::MtnOBJ->Program[1].OK());
    program.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    ASSERT_GE(program.ProgramLayerNo, 1);

    // Layer 1's "Level" (layer parameter 76), as the layer page applies an edit.
    const auto oldImage = program.LAY_X[0].MLbL;
    ASSERT_TRUE(program.LAY_X[0].SetParameter(76, 100));
    EXPECT_NE(program.LAY_X[0].MLbL, oldImage); // the edit is in the image that is saved
    EXPECT_TRUE(NRPN_Module::Send_NRPN_Layer(3, 0, 76, 100));

    // "Portamento Rate" (program-common parameter 38), stored the way the common page stores it.
    const auto oldCommon = program.DAT_C;
    program.Store_CommonParameter(38, 20);
    EXPECT_EQ(program.CMN_E[38], 20);
    EXPECT_NE(program.DAT_C, oldCommon); // the saved image carries the edit too
    EXPECT_TRUE(NRPN_Module::Send_NRPN_Prg(3, 0, 38, 20));

    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.parameterMessages.size() >= 2; }));
    // The instrument addresses "Level" as block 11, instance 0, parameter 1 of the layer.
    EXPECT_EQ((sim.layerParameters[{3, 0, 11, 0, 1}]), 100);
    EXPECT_EQ((sim.parameterMemory[{3, 1, 0, 1, 0, 4}]), 20);
    // Both went out on channel 3 only.
    for (const auto& p : sim.parameterMessages)
        EXPECT_EQ(p.channel, 3);
    // A second edit of the same layer parameter sends only parameter and value.
    const std::size_t sentBefore = sim.received().size();
    program.LAY_X[0].SetParameter(76, 90);
    NRPN_Module::Send_NRPN_Layer(3, 0, 76, 90);
    NRPN_Module::Send_NRPN_Layer(3, 0, 76, 80);
    EXPECT_EQ(sim.received().size() - sentBefore, 3u + 7u); // after the common message: full, then short
    EXPECT_EQ((sim.layerParameters[{3, 0, 11, 0, 1}]), 80);
}
