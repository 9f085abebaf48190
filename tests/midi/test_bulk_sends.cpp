// The bulk sends of a store (the object loader's): each object goes once however often the sweep
// meets it, built-in FX chains and algorithms go like any other object (only the send of user
// objects leaves them out), "only if changed" holds for every kind alike, and a send the
// instrument refused is sent again.
#include "model/Declaration_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/StoredObjectViews.h"
#include "support/SimulatedInstrument.h"
#include "support/ArrangementImages.h"
#include "support/StoreSendBench.h"

#include <QApplication>

namespace {

class BulkSends : public testsupport::StoreSendBench {};

} // namespace

// A chain or algorithm equal to one of the instrument's own (flagged ROM when the file was read)
// is written like any other: by the dependency send of the programs naming it and by the
// single-kind commands.
TEST_F(BulkSends, ASharedChainGoesOnceAndBuiltInObjectsGoLikeAnyOther)
{
    MtnClass loaded;
    loaded.FXXChain[4200].CopyFrom(testsupport::chainImage("Shared", 1));
    loaded.FXXChain[30].CopyFrom(testsupport::chainImage("Factory Hall", 2));
    loaded.FXXChain[30].ROM = true; // equal to the instrument's own
    loaded.Alg[1100].CopyFrom(testsupport::algImage(3));
    loaded.Alg[1101].CopyFrom(testsupport::algImage(4));
    loaded.Alg[1101].ROM = true;
    loaded.Program[4100].CopyFrom(testsupport::programImage("One", 4200, 30, 0, {{1, 4200, 1100}}, 1));
    loaded.Program[4101].CopyFrom(testsupport::programImage("Two", 4200, 0, 0, {{1, 0, 1101}}, 2));
    Write_Module::SpoolProgram_ALL_obj(loaded, nullptr, true);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{
                              {138, 4100}, {156, 4200}, {156, 30}, {149, 1100}, {138, 4101}, {149, 1101}}));
    EXPECT_EQ(store().FXXChain[4200].DATA, testsupport::heldImage(loaded.FXXChain[4200].DATA));
    EXPECT_EQ(store().FXXChain[30].DATA, testsupport::heldImage(loaded.FXXChain[30].DATA));
    EXPECT_EQ(store().Alg[1101].DATA, loaded.Alg[1101].DATA);

    // The single-kind commands send them too.
    sim->transport().clearSent();
    store() = MtnClass();
    Write_Module::SpoolFXChain_ALL(loaded, 1, 8191, true);
    Write_Module::SpoolAlg_ALL(loaded, 1, 8191, true);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{{156, 30}, {156, 4200}, {149, 1100}, {149, 1101}}));
}

// "Send All User Data" writes every object the loaded store holds, kind by kind, built-in FX
// chains and algorithms included; only an object the editor already holds as it is stays back.
TEST_F(BulkSends, TheWholeStoreSendWritesBuiltInObjectsToo)
{
    MtnClass loaded;
    loaded.Program[4100].CopyFrom(testsupport::programImage("One", 0, 0, 0, {}, 1));
    loaded.FXXChain[30].CopyFrom(testsupport::chainImage("Factory Hall", 2));
    loaded.FXXChain[30].ROM = true;
    loaded.FXXChain[4200].CopyFrom(testsupport::chainImage("Shared", 1));
    loaded.Alg[1101].CopyFrom(testsupport::algImage(4));
    loaded.Alg[1101].ROM = true;
    Write_Module::Spool_ALL(loaded, true);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{{138, 4100}, {156, 30}, {156, 4200}, {149, 1101}}));
    EXPECT_EQ(store().FXXChain[30].DATA, testsupport::heldImage(loaded.FXXChain[30].DATA));
    EXPECT_EQ(store().Alg[1101].DATA, loaded.Alg[1101].DATA);

    // Sent again with the editor holding them as they are: nothing goes.
    sim->transport().clearSent();
    Write_Module::Spool_ALL(loaded, true);
    EXPECT_TRUE(prepared().empty());
}

TEST_F(BulkSends, OnlyChangedIsTheSameForEveryKindAndARefusedSendGoesAgain)
{
    MtnClass loaded;
    loaded.Multi[4400].CopyFrom(testsupport::multiImage("Set", {}));
    loaded.Program[4100].CopyFrom(testsupport::programImage("P", 0, 0, 0, {}, 1));
    loaded.FXXChain[4200].CopyFrom(testsupport::chainImage("C", 1));
    loaded.Alg[1100].CopyFrom(testsupport::algImage(3));
    // Equal objects in the editor's store: nothing of any kind goes.
    for (int type : {155, 138, 156, 149})
        for (int id : {4400, 4100, 4200, 1100})
            store().ObjectOf(type, id).DATA = loaded.ObjectOf(type, id).DATA;
    Write_Module::Spool_ALL(loaded, true);
    EXPECT_TRUE(prepared().empty());

    // A refused program stays out of the editor's store and is sent by the next try.
    store() = MtnClass();
    sim->transferRefusals[{138, 4100}] = 8;
    Write_Module::SpoolProgram_ALL(loaded, 1, 8191, true);
    EXPECT_FALSE(store().Program[4100].OK());
    sim->transferRefusals.clear();
    testsupport::shownMessages().clear();
    sim->transport().clearSent();
    Write_Module::SpoolProgram_ALL(loaded, 1, 8191, true);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{{138, 4100}}));
    EXPECT_EQ(store().Program[4100].DATA, testsupport::heldImage(loaded.Program[4100].DATA));
    // The other kinds' ranges agree with the whole-store send's.
    EXPECT_EQ(Write_Module::lastIdOf(103), 132);
    EXPECT_EQ(Write_Module::lastIdOf(164), 8191);
}

// A range send writes what lies within its IDs and nothing else: a range whose first ID lies past
// its last sends nothing (programs too), and slot 0 of a store is never written to the instrument.
TEST_F(BulkSends, ARangeSendsOnlyTheObjectsWithinIt)
{
    MtnClass loaded;
    for (int id : {0, 5, 10})
        loaded.Program[std::size_t(id)].CopyFrom(testsupport::programImage("P" + std::to_string(id), 0, 0, 0, {}, id + 1));
    loaded.Song[0].CopyFrom(loaded.Program[5].DATA);
    struct Case {
        int first, last;
        std::vector<std::pair<int, int>> sent;
    };
    const Case cases[] = {
        {10, 5, {}},
        {5, 5, {{138, 5}}},
        {0, 7, {{138, 5}}},
        {0, 8191, {{138, 5}, {138, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        sim->transport().clearSent();
        store() = MtnClass();
        Write_Module::SpoolProgram_ALL(loaded, c.first, c.last, false);
        EXPECT_EQ(prepared(), c.sent);
        if (c.sent.empty())
            EXPECT_FALSE(Write_Module::SendSpoolON);
    }
    sim->transport().clearSent();
    Write_Module::SpoolSong_ALL(loaded, 0, 8191, false);
    EXPECT_TRUE(prepared().empty());
}

// The main window's multi list shows the editor's store: once the instrument has confirmed the
// multis of a send, which the store then holds, the list is redrawn (once a send), so it does not
// go on naming the multis it held before. A send that wrote no multi leaves it alone.
TEST_F(BulkSends, AfterASendThatWroteMultisTheMultiListIsRedrawnWithTheStoreHoldingThem)
{
    MtnClass loaded;
    loaded.Multi[4400].CopyFrom(testsupport::multiImage("Set A", {}));
    loaded.Multi[4401].CopyFrom(testsupport::multiImage("Set B", {}));
    loaded.Program[4100].CopyFrom(testsupport::programImage("P", 0, 0, 0, {}, 1));
    std::vector<bool> heldWhenRedrawn;
    StoredObjectViews::views().multiGridRedraw = [&] {
        heldWhenRedrawn.push_back(store().Multi[4400].DATA == testsupport::heldImage(loaded.Multi[4400].DATA) &&
                                  store().Multi[4401].DATA == testsupport::heldImage(loaded.Multi[4401].DATA));
    };
    const std::vector<std::pair<const char*, std::function<void()>>> sends = {
        {"whole store", [&] { Write_Module::Spool_ALL(loaded, true); }},
        {"user objects", [&] { Write_Module::Spool_USER_ALL(loaded); }},
        {"multi range", [&] { Write_Module::SpoolSetup_ALL(loaded, 1, 8191, true); }},
        {"multis with programs", [&] { Write_Module::SpoolSetup_ALL_obj(loaded, nullptr, true); }},
    };
    for (const auto& [what, send] : sends) {
        SCOPED_TRACE(what);
        store() = MtnClass();
        heldWhenRedrawn.clear();
        send();
        EXPECT_EQ(heldWhenRedrawn, std::vector<bool>{true});
    }
    // Nothing of the multis went: no redraw.
    heldWhenRedrawn.clear();
    Write_Module::Spool_ALL(loaded, true);
    Write_Module::SpoolProgram_ALL(loaded, 1, 8191, false);
    EXPECT_TRUE(heldWhenRedrawn.empty());
    StoredObjectViews::clear();
}
