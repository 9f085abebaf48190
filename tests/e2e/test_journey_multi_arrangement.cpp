// A multi arrangement from another user's instrument: the file holds a multi of three zones with
// their programs, FX chains and algorithms. The editor reads it, gives every object free IDs of
// its own instrument (so nothing of the user's is replaced), renames the multi and sends the set;
// the instrument then holds exactly those objects, pointing at each other under the new IDs. After
// a quit and a start the editor's store still agrees with the instrument.
#include "files/ArrangementFiles.h"
#include "files/ROM_Obj_Module.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/EditorOnSimulator.h"

#include <gtest/gtest.h>

#include <set>

namespace D = Declaration_Module;
using platform::ByteBuffer;
using testsupport::bodyOf;

TEST(Journey, AMultiArrangementFromAFileGoesIntoFreeIdsOfTheInstrument)
{
    testsupport::EditorOnSimulator editor;
    editor.start();
    ASSERT_TRUE(editor.identify());
    auto& sim = editor.sim();
    ROM_Obj_Module::Initialize_ROM_Obj(); // as the multi loader panel does when it opens
    ObjectModule::Chunk_Size_OUT = 512;
    MtnClass& store = D::MtnOBJ();
    // The user's own objects sit where the file's objects came from.
    store.Program[4100].CopyFrom(testsupport::programImage("Mine", 0, 0, 0, {}, 50));
    const ByteBuffer mine = store.Program[4100].DATA;

    MtnClass other;
    for (int zone = 0; zone < 3; ++zone) {
        other.FXXChain[10 + zone].CopyFrom(testsupport::chainImage("Hall " + std::to_string(zone), zone));
        other.Alg[1100 + zone].CopyFrom(testsupport::algImage(zone));
        other.Program[4100 + zone].CopyFrom(testsupport::programImage(
            "Part " + std::to_string(zone), 10 + zone, 0, 0, {{1, 10 + zone, 1100 + zone}}, zone));
    }
    other.Multi[4400].CopyFrom(testsupport::multiImage("Their Split", {4100, 4101, 4102}));
    auto theirs = SetupArrangeClass::ForMulti(other, 4400, nullptr);
    ASSERT_TRUE(theirs);
    const std::string path = editor.folders().path("Their Split.vorlan_mlt");
    std::string why;
    ASSERT_TRUE(ArrangementFiles::SaveMulti(*theirs, 4400, path, &why)) << why;

    auto a = ArrangementFiles::MultiFromFile(path, &why);
    ASSERT_TRUE(a) << why;
    ASSERT_EQ(a->DepList.Count(), 12u);
    for (std::string_view space : {SetupArrangeClass::kProgram, SetupArrangeClass::kInsert, SetupArrangeClass::kLayerAlg})
        a->AssignUnused(store, space);
    for (int zone = 0; zone < 3; ++zone) {
        EXPECT_FALSE(store.Program[a->nIDP_PN[zone]].OK());
        EXPECT_FALSE(store.FXXChain[a->nIDP_Ins[zone]].OK());
        EXPECT_FALSE(store.FXXChain[a->nIDL_Ins[zone][0]].OK());
        EXPECT_FALSE(store.Alg[a->nIDL_Alg[zone][0]].OK());
    }
    a->RenameSet(ByteBuffer::fromString("Imported Split"));
    a->SetNo = 4500;
    ASSERT_TRUE(a->SendSetupArr(false));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    // Exactly the set, under IDs that were free; the user's program 4100 is untouched.
    std::set<std::pair<int, int>> keys;
    for (const auto& [key, object] : sim.transferObjects)
        keys.insert(key);
    std::set<std::pair<int, int>> expected{{155, 4500}};
    for (int zone = 0; zone < 3; ++zone) {
        expected.insert({138, int(a->nIDP_PN[zone])});
        expected.insert({156, int(a->nIDP_Ins[zone])});
        expected.insert({156, int(a->nIDL_Ins[zone][0])});
        expected.insert({149, int(a->nIDL_Alg[zone][0])});
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(a->nIDP_PN[0], 4096);
    EXPECT_EQ(store.Program[4100].DATA, mine);
    ObjMultiClass sent;
    sent.CopyFrom(ByteBuffer::fromString(sim.transferObjects[{155, 4500}].name.substr(0, 14) + std::string(6, '\0') +
                                         sim.transferObjects[{155, 4500}].data.toString()));
    EXPECT_EQ(sent.Name(), "Imported Split");
    for (int zone = 0; zone < 3; ++zone) {
        EXPECT_EQ(sent.FUN_Zone_Program(zone), a->nIDP_PN[zone]);
        ObjProgramClass program;
        program.CopyFrom(ByteBuffer(20));
        program.DATA.append(sim.transferObjects[{138, int(a->nIDP_PN[zone])}].data);
        EXPECT_EQ(program.PAR_GET_Common(84), a->nIDP_Ins[zone]);
        EXPECT_EQ(program.FUN_FX_Layer_ID(0), a->nIDL_Ins[zone][0]);
        EXPECT_EQ(program.FUN_Alg_Layer_ID(0), a->nIDL_Alg[zone][0]);
    }

    // Quit and start again: the editor's store still holds what the instrument holds.
    editor.quit();
    editor.start();
    MtnClass& again = D::MtnOBJ();
    for (const auto& [key, object] : sim.transferObjects) {
        const ByteBuffer& kept = again.ObjectOf(key.first, key.second).DATA;
        EXPECT_EQ(key.first == 149 ? kept : bodyOf(kept), object.data) << key.first << " " << key.second;
    }
    EXPECT_EQ(again.Program[4100].DATA, mine);
}
