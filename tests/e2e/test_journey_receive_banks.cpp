// Receiving the instrument's programs and multis: the instrument holds programs and a multi made
// from the factory presets; a bank receive brings each into the store byte for byte, the quit
// keeps them in the data files, and the next start has them again.
#include "model/Declaration_Module.h"
#include "files/ObjectDataFiles.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/FIFOClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/Timer.h"
#include "support/EditorOnSimulator.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

// The instrument's dump parts of a stored program: what the editor would send to store it.
void holdProgramOnInstrument(testsupport::SimulatedInstrument& sim, const ObjProgramClass& program, int id)
{
    MtnProgClass parts;
    parts.CopyFrom_Obj(program);
    for (const auto& m : parts.DumpMessages(id, 0)) {
        if (m.kind != 0 && m.kind != 1)
            continue; // the bank run asks for the common part and the layers
        auto b = [&](std::size_t i) { return int(uint8_t(m.message[i])); };
        sim.dumps[{b(5), b(6) * 128 + b(7), 32, b(9), b(10)}] = m.message.substr(12, m.message.size() - 13);
    }
}

} // namespace

TEST(Journey, ReceiveProgramsAndMultisThenQuitAndStartAgain)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    MtnClass& store = D::MtnOBJ();
    ASSERT_TRUE(store.Program[1].OK());

    for (int id : {4100, 4101, 4102})
        holdProgramOnInstrument(sim, store.Program[1], id);
    ASSERT_FALSE(store.Program[4100].OK());

    FIFOClass& fifo = *Mtn_MIDI_Declarations_Module::FIFO;
    QLabel status;
    QProgressBar bar;
    platform::Timer closing(nullptr, 5);
    int closed = 0;
    closing.setAction([&] { ++closed; });
    fifo.StartRec(3, 4100, 4102, &status, &bar, &closing);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return closed > 0; }, 30000)) << status.text().toStdString();
    for (int id : {4100, 4101, 4102}) {
        ASSERT_TRUE(store.Program[id].OK()) << id;
        EXPECT_EQ(store.Program[id].Name(), store.Program[1].Name()) << id;
    }
    const platform::ByteBuffer received = store.Program[4101].DATA;

    // A two-zone multi on the instrument, received part by part.
    {
        MultiClass m;
        ASSERT_TRUE(m.OBJ_Set_Multi_Data(multitest::makeImage(
            {multitest::makeZone(1, {true}, {true}, 1, 0x41), multitest::makeZone(2, {true}, {false}, 1, 0x42)},
            "Split Strings")));
        {
            auto body = [](const std::string& packed) { return packed.substr(0, packed.size() - 1); };
            sim.dumps[{11, 4200, 32, 0, 0}] = body(m.PackBase());
            sim.dumps[{11, 4200, 32, 1, 0}] = body(m.PackFX());
            for (int z = 0; z < m.read_ZONE_COUNT(); ++z)
                sim.dumps[{11, 4200, 32, 2, z}] = body(m.PackZone(z));
            closed = 0;
            fifo.StartRec(8, 4200, 4200, &status, &bar, &closing);
            ASSERT_TRUE(testsupport::pumpUntil([&] { return closed > 0; }, 30000)) << status.text().toStdString();
            EXPECT_TRUE(store.Multi[4200].OK());
            EXPECT_EQ(store.Multi[4200].Name(), "Split Strings");
        }
    }
    const std::string before = Mtn_File_Module::allDataText(store);

    editor.quit();
    editor.start();
    EXPECT_EQ(D::MtnOBJ->Program[4101].DATA, received);
    EXPECT_EQ(Mtn_File_Module::allDataText(*D::MtnOBJ), before);
}
