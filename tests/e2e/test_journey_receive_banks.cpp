// Receiving the instrument's programs and multis: the instrument holds programs and a multi made
// from the factory presets; a receive brings each into the store byte for byte, the quit
// keeps them in the data files, and the next start has them again.
#include "model/Declaration_Module.h"
#include "files/ObjectDataFiles.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/FIFOClass.h"
#include "midi/IOClass.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "platform/Timer.h"
#include "support/EditorOnSimulator.h"

#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace D = Declaration_Module;

namespace {

// The instrument's copy of a stored program, as it hands it over by object transfer.
void holdProgramOnInstrument(testsupport::SimulatedInstrument& sim, const ObjProgramClass& program, int id)
{
    const platform::ByteBuffer& image = program.DATA;
    sim.transferObjects[{138, id}] = {program.Name(), image.mid(20, image.size() - 20)};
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

    QLabel status;
    QProgressBar bar;
    platform::Timer closing(nullptr, 5);
    int closed = 0;
    closing.setAction([&] { ++closed; });
    IOClass& io = ObjectModule::I_O_I();
    io.PREPARE_CONTROLS(&bar, &status, &closing);
    io.REQUEST_ROM_BANK(138, 4100, 4102, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return closed > 0; }, 30000)) << status.text().toStdString();
    for (int id : {4100, 4101, 4102}) {
        ASSERT_TRUE(store.Program[id].OK()) << id;
        std::string name = store.Program[id].Name(); // the transfer pads the name with spaces
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(name, store.Program[1].Name()) << id;
        EXPECT_EQ(store.Program[id].DATA.mid(20, store.Program[id].DATA.size() - 20),
                  store.Program[1].DATA.mid(20, store.Program[1].DATA.size() - 20))
            << id;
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
            FIFOClass& fifo = *Mtn_MIDI_Declarations_Module::FIFO;
            fifo.StartRec(9, 4200 / 128, 4200 % 128, &status, &bar, &closing);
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
