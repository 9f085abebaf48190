// Importing a program that needs an FX chain and a user algorithm: a file from another store
// holds the program, its insert chain and its layer's algorithm; the object loader reads it
// into a store of its own, and sending its programs writes each with what it depends on, and
// only what differs from the editor's store, into the instrument by object transfer. Once the
// instrument confirms them, the editor's store holds all three.
#include "model/Declaration_Module.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/ObjectDataFiles.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/SimulatedInstrument.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace D = Declaration_Module;
namespace L = Load_Obj_from_File_Module;

namespace {

platform::ByteBuffer image(const std::string& name, std::size_t body, int seed)
{
    std::string text = name;
    text.resize(20, '\0');
    for (std::size_t i = 0; i < body; ++i)
        text.push_back(char((i * 11 + seed) % 251));
    return platform::ByteBuffer::fromString(text);
}

platform::ByteBuffer body(const platform::ByteBuffer& b) { return b.mid(20, b.size() - 20); }

} // namespace

TEST(Journey, ImportAProgramWithItsFXChainAndAlgorithmIntoTheInstrument)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    ObjectModule::Chunk_Size_OUT = 512;
    MtnClass& store = D::MtnOBJ();
    ASSERT_TRUE(store.Program[1].OK());

    // Another user's store: user program 4101 with insert chain 4300 on the program and user
    // algorithm 1100 on its first layer, saved as an all-data file.
    auto other = std::make_unique<MtnClass>();
    other->Program[4101].CopyFrom(store.Program[1].DATA);
    other->Program[4101].ReName(platform::ByteBuffer::fromString("Imported Keys"));
    other->Program[4101].Change_Insert(4300);
    other->Program[4101].Change_LayAlg(0, 1100);
    other->FXXChain[4300].CopyFrom(image("Wide Hall", 700, 3));
    other->Alg[1100].CopyFrom(image("", 4, 9).mid(0, 24));
    ASSERT_EQ(other->Alg[1100].DATA.size(), 24u);
    const std::vector<int64_t> fxDeps = other->Program[4101].Get_ObjDep_PrgFX();
    ASSERT_NE(std::find(fxDeps.begin(), fxDeps.end(), 4300), fxDeps.end());
    ASSERT_EQ(other->Program[4101].Get_ObjDep_PrgAlg(), std::vector<int64_t>{1100});
    const std::string path = editor.folders().path("Other.mtn");
    ASSERT_TRUE(platform::writeWholeFile(path, Mtn_File_Module::allDataText(*other)));

    // The object loader reads the file's programs, chains and algorithms into its own store.
    auto text = platform::readWholeFile(path);
    ASSERT_TRUE(text);
    auto loader = std::make_unique<MtnClass>();
    L::LoadedDATA = *text;
    ASSERT_TRUE(L::LoadTo_Program_All(*loader));
    ASSERT_TRUE(L::LoadTo_FXChain_All(*loader));
    ASSERT_TRUE(L::LoadTo_Alg_All(*loader));
    EXPECT_EQ(loader->Program[4101].DATA, other->Program[4101].DATA);
    ASSERT_FALSE(store.Program[4101].OK());
    ASSERT_FALSE(store.FXXChain[4300].OK());
    ASSERT_FALSE(store.Alg[1100].OK());

    // Sent with what they depend on: the three objects, and nothing the editor's store already
    // holds as it is.
    Write_Module::SpoolProgram_ALL_obj(*loader, nullptr, true);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    ASSERT_EQ(sim.transferObjects.size(), 3u);
    EXPECT_EQ(sim.transferObjects[std::make_pair(138, 4101)].data, body(other->Program[4101].DATA));
    EXPECT_EQ(sim.transferObjects[std::make_pair(156, 4300)].data, body(other->FXXChain[4300].DATA));
    EXPECT_EQ(sim.transferObjects[std::make_pair(149, 1100)].data, other->Alg[1100].DATA); // an algorithm has no name
    EXPECT_EQ(sim.transferObjects[std::make_pair(138, 4101)].name.substr(0, 13), "Imported Keys");

    // Confirmed by the instrument: the editor's store follows, each name as the instrument holds it.
    EXPECT_EQ(store.Program[4101].DATA, testsupport::heldImage(other->Program[4101].DATA));
    EXPECT_EQ(store.FXXChain[4300].DATA, testsupport::heldImage(other->FXXChain[4300].DATA));
    EXPECT_EQ(store.Alg[1100].DATA, other->Alg[1100].DATA);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    // Sending again finds nothing changed and writes nothing.
    sim.transferObjects.clear();
    Write_Module::SpoolProgram_ALL_obj(*loader, nullptr, true);
    EXPECT_TRUE(sim.transferObjects.empty());
}
