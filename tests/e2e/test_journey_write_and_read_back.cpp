// Editing live and keeping the result: a program sent to the edit buffer of channel 3, a layer
// parameter and a program-common parameter changed there, each edit found in the instrument's
// own copy of the program; then the program saved on the instrument as ID 4100 and read back by
// object transfer, identical to what the editor holds.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/DumpReq_Module.h"
#include "editors/midi/M_BAR_PN.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

#include <memory>

namespace D = Declaration_Module;

namespace {

// The instrument's program as the editor's program class reads it.
std::unique_ptr<MtnProgClass> instrumentProgram(const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.CopyFrom(image);
    auto program = std::make_unique<MtnProgClass>();
    program->CopyFrom_Obj(stored);
    return program;
}

// Where two images differ, for the failure message.
std::string difference(const platform::ByteBuffer& a, const platform::ByteBuffer& b)
{
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a.byte(i) == b.byte(i))
        ++i;
    if (i == a.size() && i == b.size())
        return "same";
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

// The parts of a program image a program dump carries: name, common part, organ segment and
// layers (the info page and table stay as the instrument had them when the program has none).
platform::ByteBuffer dumpedParts(const platform::ByteBuffer& image, int layers)
{
    const std::size_t size = 20 + 5 + MtnProgClass::kCommonSize + MtnProgClass::kOrganSize - 1 +
                             std::size_t(layers) * ObjProgramClass::kLayerSize + 1;
    return image.mid(0, std::min(size, image.size()));
}

// The image after its name (a stored name is the save-as name, padded as the instrument pads it).
platform::ByteBuffer body(const platform::ByteBuffer& image) { return image.mid(20, image.size() - 20); }

std::string trimmed(std::string name)
{
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.pop_back();
    return name;
}

} // namespace

TEST(Journey, EditOnChannelThreeWriteToUserIdAndReadBackByObjectTransfer)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    ObjectModule::Chunk_Size_OUT = 256;
    ObjectModule::Chunk_Size_IN = 200; // the read back takes several chunks

    // The factory's program into channel 3's edit buffer, here and on the instrument.
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[3]();
    ASSERT_TRUE(D::MtnOBJ->Program[1].OK());
    program.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    ASSERT_GE(program.ProgramLayerNo, 1);
    // The instrument's edit buffers hold the initial program until the editor sends another.
    sim.editPrograms[3] = D::MtnOBJ->Program[2047].DATA;
    program.Send(3, 0, true);
    ASSERT_TRUE(sim.editPrograms.count(3));
    // The instrument assembled the same program.
    const int layers = int(program.ProgramLayerNo);
    EXPECT_EQ(difference(dumpedParts(sim.editPrograms[3], layers), dumpedParts(program.Render_Obj(), layers)), "same");

    // Layer 1's "Level" (76) and "Portamento Rate" (38), as the pages apply and send an edit.
    ASSERT_NE(program.LAY_X[0].lprm(76), 100);
    program.Store_LayerParameter(0, 76, 100);
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(3, 0, 76, 100));
    ASSERT_NE(program.CMN_E[38], 20);
    program.Store_CommonParameter(38, 20);
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(3, 0, 38, 20));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.parameterMessages.size() >= 2; }));

    // The instrument's own program holds both edits, and nothing else changed.
    auto onInstrument = instrumentProgram(sim.editPrograms[3]);
    EXPECT_EQ(onInstrument->LAY_X[0].lprm(76), 100);
    EXPECT_EQ(onInstrument->CMN_E[38], 20);
    EXPECT_EQ(difference(dumpedParts(sim.editPrograms[3], layers), dumpedParts(program.Render_Obj(), layers)), "same");

    // Saved on the instrument as user program 4100 under the program's own name.
    const std::string name = program.ProgramName();
    Write_Module::Write_Prog_Obj(name, 3, 4100);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transferObjects.count({138, 4100}) > 0; }));

    // Read back by object transfer into the editor's store: the same program, byte for byte.
    ASSERT_FALSE(D::MtnOBJ->Program[4100].OK());
    sim.transferReads.clear();
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    EXPECT_FALSE(M_BAR_PN::exists());
    EXPECT_GT(sim.transferReads.size(), 1u);
    for (auto [offset, size] : sim.transferReads)
        EXPECT_LE(size, 200);
    ASSERT_TRUE(D::MtnOBJ->Program[4100].OK());
    EXPECT_EQ(difference(body(D::MtnOBJ->Program[4100].DATA), body(sim.editPrograms[3])), "same");
    EXPECT_EQ(difference(body(dumpedParts(D::MtnOBJ->Program[4100].DATA, layers)),
                         body(dumpedParts(program.Render_Obj(), layers))),
              "same");
    EXPECT_EQ(trimmed(D::MtnOBJ->Program[4100].Name()), trimmed(name));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
}
