// The arrangement engine: a program or multi gathered with its FX chains and algorithms, the rows
// it lists, destination IDs chosen for them, the references re-pointed, and the whole set sent
// to the simulated instrument, whose store afterwards holds exactly what was sent. Nothing reaches
// the editor's store before the instrument confirmed it.
#include "midi/InstrumentPresence.h"
#include "model/SetupArrangeClass.h"

#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Exceptions.h"
#include "model/Win_Manage_Module.h"
#include "midi/IOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "support/SimulatedInstrument.h"
#include "support/ArrangementImages.h"
#include "support/ReceiveTestBench.h"
#include "platform/EventLoop.h"

#include <QTimer>

#include <functional>
#include <map>
#include <set>

using platform::ByteBuffer;
using testsupport::bodyOf;
using testsupport::LayerRefs;
using testsupport::shownMessages;
using Int = SetupArrangeClass::Int;

namespace {

// One row as "kind|curr|new|object|status|zone|layer".
std::string rowText(const DependencyRow& r)
{
    std::string t;
    for (int c = 1; c <= 5; ++c)
        t += r.cells[std::size_t(c)] + "|";
    t += std::to_string(r.zoneTag) + "|" + (r.layerTag ? std::to_string(*r.layerTag) : "-");
    return t;
}

std::vector<std::string> rows(const SetupArrangeClass& a)
{
    std::vector<std::string> out;
    for (const DependencyRow& r : a.DepList.Rows())
        out.push_back(rowText(r));
    return out;
}

int word(const ByteBuffer& b, std::size_t hi, std::size_t lo) { return 256 * b.byte(hi) + b.byte(lo); }

class Arrangement : public testsupport::TransferTestBench {
protected:
    void SetUp() override
    {
        TransferTestBench::SetUp();
        Win_Manage_Module::Mtn_Mode = 0;
        factory.FXXChain[7].CopyFrom(testsupport::chainImage("Factory Room", 70));
        factory.Alg[40].CopyFrom(testsupport::algImage(40));
        // The loader's store: programs and what they use.
        source.FXXChain[7] = factory.FXXChain[7];
        source.Alg[40] = factory.Alg[40];
        source.FXXChain[12].CopyFrom(testsupport::chainImage("Wide Hall", 12));
        source.FXXChain[300].CopyFrom(testsupport::chainImage("Layer Drive", 30));
        source.Alg[1100].CopyFrom(testsupport::algImage(11));
        // Program 4100: insert 12, aux 7 and 7; layer 1 its own chain 300, layer 2 program FX
        // (its chain bytes name 55), layer 3 another layer's FX; algorithms 0, 40, 1100.
        source.Program[4100].CopyFrom(testsupport::programImage(
            "Keys", 12, 7, 7, {{1, 300, 0}, {0, 55, 40}, {2, 300, 1100}}, 4));
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
    std::set<std::pair<int, int>> instrumentKeys() const
    {
        std::set<std::pair<int, int>> keys;
        for (const auto& [key, object] : sim->transferObjects)
            keys.insert(key);
        return keys;
    }
    testsupport::SimulatedInstrument::TransferObject& onInstrument(int type, int id)
    {
        return sim->transferObjects[std::make_pair(type, id)];
    }
    MtnClass factory;
    MtnClass source;
};

} // namespace

TEST_F(Arrangement, AProgramBringsItsChainsAndAlgorithmsInRowOrder)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->mCHAN, 15); // the channel the user works on, not slot 0
    EXPECT_EQ(rows(*a), (std::vector<std::string>{
                            "INSRT|0012||      - Wide Hall|USER|15|-",
                            "AUX1|0007||      - Factory Room|ROM|15|-",
                            "AUX2|0007||      - Factory Room|ROM|15|-",
                            "Lr INS 1|0300||      - Layer Drive|USER|15|0",
                            "Lr ALG 2|0040||      - Layer 2 Alg|ROM|15|1",
                            "Lr ALG 3|1100||      - Layer 3 Alg|USER|15|2",
                        }));
    // A layer through the program's FX has no chain of its own, whatever its bytes say.
    EXPECT_EQ(a->IDL_Ins[15][1], 0);
    EXPECT_EQ(a->IDL_Ins[15][2], 0);
    EXPECT_TRUE(a->DepList.Visible);
    for (const DependencyRow& r : a->DepList.Rows())
        EXPECT_TRUE(r.checked);
    EXPECT_TRUE(a->okIDL_Alg[15][2] && a->okIDP_Ins[15] && !a->okIDP_Ins[0]);
}

TEST_F(Arrangement, MissingDamagedAndOutOfRangeReferencesAreMarkedAndBlockEverything)
{
    const struct {
        const char* what;
        ByteBuffer program;
        std::string firstBadRow;
    } cases[] = {
        {"chain not in the store", testsupport::programImage("A", 13, 0, 0, {}), "INSRT|0013|||!|0|-"},
        {"chain ID above 8191", testsupport::programImage("B", 9000, 0, 0, {}), "INSRT|9000|||!|0|-"},
        {"algorithm ID above 8191", testsupport::programImage("C", 0, 0, 0, {{0, 0, 65535}}), "Lr ALG 1|65535|||!|0|0"},
        {"algorithm not in the store", testsupport::programImage("D", 0, 0, 0, {{0, 0, 41}}), "Lr ALG 1|0041|||!|0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shownMessages().clear();
        ObjProgramClass p;
        p.CopyFrom(c.program);
        auto a = SetupArrangeClass::ForProgram(source, p, 4200, 0, &factory);
        ASSERT_TRUE(a);
        ASSERT_EQ(rows(*a).size(), 1u);
        EXPECT_EQ(rows(*a)[0], c.firstBadRow);
        a->SetNo = 4200;
        EXPECT_FALSE(a->SendProgramArr(false));
        EXPECT_EQ(a->RenderPRG(4200), "");
        ASSERT_EQ(shownMessages().size(), 2u);
        EXPECT_EQ(shownMessages()[0].rfind("Missing object data: ", 0), 0u);
    }
    EXPECT_TRUE(sim->transferObjects.empty());

    // A program naming more than 32 layers is no program the instrument has: refused.
    ByteBuffer many = testsupport::programImage("E", 0, 0, 0, {{0, 0, 0}});
    many.setByte(60, 40);
    ObjProgramClass p;
    p.CopyFrom(many);
    EXPECT_FALSE(SetupArrangeClass::ForProgram(source, p, 4200, 0, &factory));
    // In a multi it is marked and brings nothing.
    source.Program[4200] = p;
    source.Multi[4500].CopyFrom(testsupport::multiImage("Damaged", {4200}));
    auto m = SetupArrangeClass::ForMulti(source, 4500, &factory);
    ASSERT_TRUE(m);
    EXPECT_EQ(rows(*m), (std::vector<std::string>{"PROG_1|4200||E (names 40 layers)|!|0|0"}));
}

TEST_F(Arrangement, AProgramIsSentWithItsUserDependentsUnderTheirDestinations)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    ASSERT_TRUE(a);
    a->ApplyDestination(source, SetupArrangeClass::kInsert, 15, 0, 4300);
    a->ApplyDestination(source, SetupArrangeClass::kLayerAlg, 15, 2, 1500);
    a->ApplyDestination(source, SetupArrangeClass::kAux1, 15, 0, 4301); // a built-in chain
    EXPECT_EQ(a->DepList.Row(0).cells[3], "4300");
    a->SetNo = 4600;
    ASSERT_TRUE(a->SendProgramArr(false));
    EXPECT_FALSE(Write_Module::SendSpoolON);

    // Exactly the program and its user objects; the built-in chain and algorithm stay where the
    // instrument keeps them.
    EXPECT_EQ(instrumentKeys(), (std::set<std::pair<int, int>>{{138, 4600}, {156, 4300}, {156, 300}, {149, 1500}}));
    const ByteBuffer& sent = onInstrument(138, 4600).data;
    ByteBuffer expected = bodyOf(source.Program[4100].DATA);
    auto put = [&expected](std::size_t hi, std::size_t lo, int v) {
        expected.setByte(hi - 20, v / 256);
        expected.setByte(lo - 20, v % 256);
    };
    put(109, 110, 4300);               // insert re-pointed
    put(249 + 636 + 158, 249 + 636 + 160, 1500); // layer 3's algorithm re-pointed, byte 159 kept
    // aux 1 keeps 7: the built-in chain is not written under 4301, so nothing points there
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(onInstrument(156, 4300).data, bodyOf(source.FXXChain[12].DATA));
    EXPECT_EQ(onInstrument(149, 1500).data, source.Alg[1100].DATA);
    // Confirmed, so the editor's store follows.
    EXPECT_EQ(bodyOf(store().Program[4600].DATA), sent);
    EXPECT_EQ(store().FXXChain[4300].DATA, testsupport::heldImage(source.FXXChain[12].DATA));
    EXPECT_FALSE(store().FXXChain[4301].OK());
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
}

// A program's destination past the last ID: the program is not written, its user dependents
// are. A multi's there fails before anything is re-pointed or sent.
TEST_F(Arrangement, PastTheLastIdAProgramIsLeftOutAndAMultiFails)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    ASSERT_TRUE(a);
    a->ApplyDestination(source, SetupArrangeClass::kInsert, 15, 0, 4300);
    a->SetNo = SetupArrangeClass::kLastId + 1;
    ASSERT_TRUE(a->SendProgramArr(false));
    const std::set<std::pair<int, int>> sent = instrumentKeys();
    EXPECT_TRUE(sent.count({156, 4300})) << "the insert chain";
    for (const auto& [type, id] : sent)
        EXPECT_NE(type, 138) << id;

    source.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4100}));
    auto m = SetupArrangeClass::ForMulti(source, 4400, &factory);
    ASSERT_TRUE(m);
    m->SetNo = SetupArrangeClass::kLastId + 1;
    EXPECT_THROW(m->SendSetupArr(false), platform::OutOfBoundsException);
}

// Emptying the model gives a turn after each of the 32 layers of every zone and after each zone;
// every gathering starts with it, and the gathering's own turns come on top.
constexpr int kEmptyingTurns = SetupArrangeClass::kZones * (SetupArrangeClass::kLayers + 1);

// Collecting a multi lets the event loop run after every layer of a zone's program and after
// every zone.
TEST_F(Arrangement, CollectingAMultiYieldsAfterEachLayerAndEachZone)
{
    source.Multi[4500].CopyFrom(testsupport::multiImage("Two", {4100, 4100}));
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    auto a = SetupArrangeClass::ForMulti(source, 4500, &factory);
    platform::setYieldEnabled(false);
    ASSERT_TRUE(a);
    EXPECT_GE(turns.count(), kEmptyingTurns + 2 * 3 + 2) << "two zones of three layers each";
}

// Emptying the model for a new load gives the event loop a turn after every layer and zone.
TEST_F(Arrangement, ResettingYieldsAfterEachLayerAndEachZone)
{
    SetupArrangeClass a(&factory);
    a.IDL_Alg[15][31] = 40;
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    a.Reset();
    platform::setYieldEnabled(false);
    EXPECT_EQ(a.IDL_Alg[15][31], 0);
    EXPECT_GE(turns.count(), kEmptyingTurns) << "one turn per layer and one per zone";
}

TEST_F(Arrangement, GatheringAProgramAndTickingOrClearingItsRowsYieldAsTheyGo)
{
    // Program 4100 has three layers and six rows.
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    const int gathered = turns.count();
    a->EditSelectAll(false);
    const int ticked = turns.count() - gathered;
    a->ClearAllnewdest();
    const int cleared = turns.count() - gathered - ticked;
    platform::setYieldEnabled(false);
    ASSERT_TRUE(a);
    // The layer fields, then the layer chains and the layer algorithms, each a turn a layer.
    EXPECT_GE(gathered, kEmptyingTurns + 3 * 3);
    EXPECT_GE(ticked, 6) << "a turn after each row";
    EXPECT_GE(cleared, 6 + 16 * 32 + 16) << "after each row, each layer and each zone";
}

// Choosing destinations walks every zone, layer and row, and a search for a free ID may walk
// thousands of IDs of a nearly full store: the event loop has its turns all along.
TEST_F(Arrangement, ChoosingDestinationsYieldsAsItGoes)
{
    // Program 4100 has three layers and six rows; the store's first 100 chains are taken.
    MtnClass store;
    for (int id = 1; id <= 100; ++id)
        store.FXXChain[id].CopyFrom(testsupport::chainImage("Taken", 1));
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 0, &factory);
    ASSERT_TRUE(a);
    const std::size_t rows = a->DepList.Count();
    ASSERT_EQ(rows, 6u);
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    a->AssignUnused(store, SetupArrangeClass::kInsert);
    const int assigned = turns.count();
    a->MakeItSequential(SetupArrangeClass::kInsert, 0, 0, 5000);
    const int numbered = turns.count() - assigned;
    a->Reset_NewIDs();
    const int shown = turns.count() - assigned - numbered;
    const bool taken = a->CheckForObj(SetupArrangeClass::kInsert, 7000, 1, 0);
    const int checked = turns.count() - assigned - numbered - shown;
    platform::setYieldEnabled(false);
    EXPECT_FALSE(taken);
    EXPECT_GE(assigned, 100 + 16 * 32 + 16) << "each ID tried, each layer and each zone";
    EXPECT_GE(numbered, int(rows)) << "a turn after each row";
    EXPECT_GE(shown, int(rows)) << "a turn after each row";
    EXPECT_GE(checked, 16) << "a turn after each zone";
}

// The refresh of the "New ID" column that ends an assignment or a numbering walks every row of
// the list: it gives its turns within the pass, as the pass's own loops do.
TEST_F(Arrangement, TheListRefreshEndingAnAssignmentOrANumberingYieldsAfterEachRow)
{
    MtnClass store;
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 0, &factory);
    ASSERT_TRUE(a);
    const int rows = int(a->DepList.Count());
    ASSERT_EQ(rows, 6);
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    // An aux 1 assignment numbers nothing: it clears the column, walks the zones and layers and
    // shows the new IDs again.
    a->AssignUnused(store, SetupArrangeClass::kAux1);
    const int assigned = turns.count();
    a->MakeItSequential(SetupArrangeClass::kProgram, 0, 0, 5000);
    const int numbered = turns.count() - assigned;
    platform::setYieldEnabled(false);
    EXPECT_GE(assigned, 16 * 32 + 16 + 2 * rows) << "each layer, each zone, each row cleared and each row shown";
    EXPECT_GE(numbered, 16 + rows) << "each zone numbered and each row shown";
}

// The check gives the event loop a turn after every row that passes; pointing the references at
// their destinations after every layer slot and every zone.
TEST_F(Arrangement, CheckingAndRepointingYieldAsTheyGo)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->DepList.Visible);
    const int rows = int(a->DepList.Count());
    ASSERT_EQ(rows, 6);
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    const bool verified = a->VerifyMe();
    const int checked = turns.count();
    a->ApplyNewDest();
    const int repointed = turns.count() - checked;
    platform::setYieldEnabled(false);
    EXPECT_TRUE(verified);
    EXPECT_GE(checked, rows) << "a turn after each row";
    EXPECT_GE(repointed, 16 * 32 + 16) << "a turn after each layer slot and each zone";
}

// Sending gives the event loop a turn after every layer slot of the program sent, and for a
// multi after every zone it points at its programs, every layer slot and every zone it walks.
// Only changed objects are asked for and the editor's store already holds them: nothing goes out,
// so no transfer's own turns are counted.
TEST_F(Arrangement, SendingYieldsAfterEachLayerSlotAndEachZone)
{
    source.Multi[4500].CopyFrom(testsupport::multiImage("Two", {4100, 4100}));
    auto prg = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    auto mlt = SetupArrangeClass::ForMulti(source, 4500, &factory);
    ASSERT_TRUE(prg && mlt);
    prg->SetNo = 4600;
    mlt->SetNo = 4501;
    store().Program[4600] = prg->ObjPrg(15);
    store().Multi[4501] = mlt->ObjSet();
    const struct {
        const char* what;
        SetupArrangeClass& arrangement;
        std::function<bool()> send;
        int turns;
    } cases[] = {
        {"program", *prg, [&] { return prg->SendProgramArr(true); }, 32},
        {"multi", *mlt, [&] { return mlt->SendSetupArr(true); }, 16 + 16 * (32 + 1)},
    };
    for (const auto& c : cases) {
        c.arrangement.EditSelectAll(false);
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const bool sent = c.send();
        platform::setYieldEnabled(false);
        EXPECT_FALSE(sent) << c.what;
        EXPECT_FALSE(Write_Module::SendSpoolON) << c.what;
        EXPECT_GE(turns.count(), c.turns) << c.what;
    }
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
}

TEST_F(Arrangement, AMultiOfSixteenZonesGoesOutWholeAndSharedObjectsOnce)
{
    // Zones play 4096 + zone, each with an insert chain 2000 + zone; zones 3 and 7 play the
    // same program 4099, which uses algorithm 1100 on its layer.
    std::vector<int> programs;
    for (int zone = 0; zone < 16; ++zone) {
        const int id = zone == 7 ? 4099 : 4096 + zone;
        programs.push_back(id);
        source.FXXChain[2000 + zone].CopyFrom(testsupport::chainImage("Chain " + std::to_string(zone), zone));
        if (zone != 7)
            source.Program[id].CopyFrom(testsupport::programImage("P" + std::to_string(zone), 2000 + zone, 0, 0,
                                                                  {{0, 0, zone == 3 ? 1100 : 0}}, zone));
    }
    source.Multi[4400].CopyFrom(testsupport::multiImage("Big Split", programs));
    auto a = SetupArrangeClass::ForMulti(source, 4400, &factory);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->DepList.Count(), 16u * 2 + 2); // program and insert per zone, zones 3 and 7 an algorithm
    EXPECT_EQ(rowText(a->DepList.Row(0)), "PROG_1|4096||P0|USER|0|0");
    EXPECT_EQ(rowText(a->DepList.Row(1)), "INSRT|2000||      - Chain 0|USER|0|-");

    // New chain IDs from the first free ones of the editor's store; program 4096 goes to 5000.
    store().FXXChain[1].CopyFrom(testsupport::chainImage("Taken", 1));
    a->AssignUnused(store(), SetupArrangeClass::kInsert);
    EXPECT_EQ(a->nIDP_Ins[0], 2);
    EXPECT_EQ(a->nIDP_Ins[15], 17);
    EXPECT_EQ(a->DepList.Row(1).cells[3], "0002");
    a->ApplyDestination(store(), SetupArrangeClass::kProgram, 0, 0, 5000);
    a->SetNo = 4401;
    shownMessages().clear();
    // Zones 3 and 7 play one program whose two copies now name different chains: still one
    // object to the instrument (the lower zone's).
    ASSERT_TRUE(a->SendSetupArr(false));

    std::set<std::pair<int, int>> expected{{155, 4401}, {138, 5000}, {149, 1100}};
    for (int zone = 0; zone < 16; ++zone) {
        expected.insert({156, 2 + zone});
        if (zone != 0 && zone != 7)
            expected.insert({138, 4096 + zone});
    }
    EXPECT_EQ(instrumentKeys(), expected);
    // In transmit order: the multi, then zone by zone its program, its chain and its algorithm.
    std::vector<std::pair<int, int>> order{{155, 4401}};
    for (int zone = 0; zone < 16; ++zone) {
        if (zone != 7)
            order.push_back({138, zone == 0 ? 5000 : 4096 + zone});
        order.push_back({156, 2 + zone});
        if (zone == 3)
            order.push_back({149, 1100});
    }
    std::vector<std::pair<int, int>> prepared;
    for (const std::string& m : sim->transport().sent())
        if (m.size() > 12 && uint8_t(m[5]) == 0x5A && uint8_t(m[6]) == 0x06)
            prepared.push_back({uint8_t(m[8]) + 128 * uint8_t(m[9]), uint8_t(m[10]) + 128 * uint8_t(m[11])});
    EXPECT_EQ(prepared, order);
    const ByteBuffer multi = onInstrument(155, 4401).data;
    ObjMultiClass sentMulti;
    sentMulti.CopyFrom(ByteBuffer::fromString(std::string(20, 'n') + multi.toString()));
    EXPECT_EQ(sentMulti.FUN_Zone_Program(0), 5000);
    EXPECT_EQ(sentMulti.FUN_Zone_Program(7), 4099);
    EXPECT_EQ(word(onInstrument(138, 5000).data, 89, 90), 2);
    EXPECT_EQ(word(onInstrument(138, 4111).data, 89, 90), 17);
    // Sent in transmit order, each confirmed: the editor's store holds what the instrument holds.
    for (const auto& [key, object] : sim->transferObjects) {
        const ByteBuffer& mine = store().ObjectOf(key.first, key.second).DATA;
        EXPECT_EQ(key.first == 149 ? mine : bodyOf(mine), object.data) << key.first << " " << key.second;
    }
}

TEST_F(Arrangement, TwoObjectsNeverShareADestinationAndTakenIdsAreAskedAbout)
{
    source.FXXChain[13].CopyFrom(testsupport::chainImage("Plate", 13));
    source.Program[4100].CopyFrom(testsupport::programImage("Keys", 12, 13, 0, {}, 4));
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 0, &factory);
    ASSERT_TRUE(a);
    // Picking an ID another object of the arrangement already has is refused at once.
    a->ApplyDestination(store(), SetupArrangeClass::kAux1, 0, 0, 12);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], " ID# 0012 is already assigned.");
    EXPECT_EQ(a->nIDP_Aux1[0], 0);
    // Consecutive numbering does not look: the send does, and refuses.
    a->MakeItSequential(SetupArrangeClass::kInsert, 0, 0, 13);
    EXPECT_EQ(a->nIDP_Ins[0], 13);
    EXPECT_EQ(a->nIDP_Aux1[0], 14);
    a->nIDP_Aux1[0] = 0; // the aux chain stays at 13, where the insert chain now goes
    a->SetNo = 4600;
    shownMessages().clear();
    EXPECT_FALSE(a->SendProgramArr(false));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "FX Chain ID# 0013 is given to two different objects (0012 and 0013). Give one of "
                                  "them another new ID.");
    EXPECT_EQ(a->RenderPRG(4100), "");
    EXPECT_TRUE(sim->transferObjects.empty());

    // A destination the editor's store holds another object under is replaced only when agreed.
    a->nIDP_Ins[0] = 4300;
    store().FXXChain[4300].CopyFrom(testsupport::chainImage("Mine", 99));
    const ByteBuffer mine = store().FXXChain[4300].DATA;
    shownMessages().clear();
    testsupport::setMessageAnswer(1); // Cancel
    EXPECT_FALSE(a->SendProgramArr(false));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_NE(shownMessages()[0].find("FX Chain 4300 \"Mine\""), std::string::npos) << shownMessages()[0];
    EXPECT_TRUE(sim->transferObjects.empty());
    EXPECT_EQ(store().FXXChain[4300].DATA, mine);
    testsupport::setMessageAnswer(0); // Replace
    EXPECT_TRUE(a->SendProgramArr(false));
    EXPECT_EQ(onInstrument(156, 4300).data, bodyOf(source.FXXChain[12].DATA));
    EXPECT_EQ(store().FXXChain[4300].DATA, testsupport::heldImage(source.FXXChain[12].DATA));
}

TEST_F(Arrangement, AStoppedTransferLeavesTheStoreAsItWasAndARepeatSendsAgain)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 2, &factory);
    ASSERT_TRUE(a);
    a->SetNo = 4600;
    // The instrument refuses the layer chain: the program and insert chain before it were saved.
    sim->transferRefusals[{156, 300}] = IOClass::kNackBeingEdited;
    EXPECT_TRUE(a->SendProgramArr(false));
    EXPECT_EQ(instrumentKeys(), (std::set<std::pair<int, int>>{{138, 4600}, {156, 12}}));
    EXPECT_TRUE(store().Program[4600].OK());
    EXPECT_TRUE(store().FXXChain[12].OK());
    EXPECT_FALSE(store().FXXChain[300].OK());
    EXPECT_FALSE(store().Alg[1100].OK());

    // A silent instrument: nothing confirmed, nothing stored.
    sim->transferRefusals.clear();
    sim->transferObjects.clear();
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    sim->setSilent(true);
    shownMessages().clear();
    EXPECT_TRUE(a->SendProgramArr(false));
    for (int type : {138, 156, 149})
        for (int id : {4600, 12, 300, 1100})
            EXPECT_FALSE(store().ObjectOf(type, id).OK()) << type << " " << id;

    // The silence put the editor off line; the instrument is back (it answered the identity
    // request). Sending again sends everything, also with only changed objects asked for.
    EXPECT_TRUE(InstrumentPresence::offLine());
    sim->setSilent(false);
    InstrumentPresence::identified();
    EXPECT_TRUE(a->SendProgramArr(true));
    EXPECT_EQ(instrumentKeys(), (std::set<std::pair<int, int>>{{138, 4600}, {156, 12}, {156, 300}, {149, 1100}}));
    for (const auto& [key, object] : sim->transferObjects) {
        const ByteBuffer& mine = store().ObjectOf(key.first, key.second).DATA;
        EXPECT_EQ(key.first == 149 ? mine : bodyOf(mine), object.data) << key.first << " " << key.second;
    }
    // And once more: nothing differs, so nothing is sent.
    sim->transport().clearSent();
    EXPECT_FALSE(a->SendProgramArr(true));
    EXPECT_TRUE(sim->transport().sent().empty());
}

// The program and every dependency the instrument confirmed are stored as the instrument holds
// them: each name field padded with blanks where the loader's copies are padded with zeros (an
// algorithm has no name and is stored as it is). A second send of only what changed sends nothing.
TEST_F(Arrangement, TheSentProgramAndItsDependenciesAreStoredAsTheInstrumentHoldsThem)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 2, &factory);
    ASSERT_TRUE(a);
    a->SetNo = 4600;
    ASSERT_EQ(source.FXXChain[12].DATA.byte(19), 0); // zero-padded in the loader's store
    EXPECT_TRUE(a->SendProgramArr(false));
    EXPECT_EQ(instrumentKeys(), (std::set<std::pair<int, int>>{{138, 4600}, {156, 12}, {156, 300}, {149, 1100}}));
    for (const auto& [key, object] : sim->transferObjects) {
        const ByteBuffer& mine = store().ObjectOf(key.first, key.second).DATA;
        if (key.first == 149) {
            EXPECT_EQ(mine, object.data);
            continue;
        }
        EXPECT_EQ(mine.mid(0, 20).toString(), object.name) << key.first << " " << key.second;
        EXPECT_EQ(bodyOf(mine), object.data) << key.first << " " << key.second;
    }
    EXPECT_EQ(store().FXXChain[12].DATA.mid(0, 20).toString(), testsupport::heldName("Wide Hall"));
    sim->transport().clearSent();
    EXPECT_FALSE(a->SendProgramArr(true));
    EXPECT_TRUE(sim->transport().sent().empty());
    // Sent whole again: what the instrument holds under the destinations is these objects, so
    // nothing is asked about replacing them.
    shownMessages().clear();
    EXPECT_TRUE(a->SendProgramArr(false));
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
    EXPECT_FALSE(sim->transport().sent().empty());
}

TEST_F(Arrangement, DestinationAnswersAndNumberingFollowTheirRules)
{
    // Two layers with algorithms, one without in between; the store holds every algorithm from 2
    // up but 1050, 1051 and 1052.
    source.Program[4101].CopyFrom(
        testsupport::programImage("Algs", 0, 0, 0, {{0, 0, 1100}, {0, 0, 0}, {0, 0, 1100}}, 2));
    MtnClass full;
    for (int id = 2; id <= 8191; ++id)
        if (id < 1050 || id > 1052)
            full.Alg[id].CopyFrom(testsupport::algImage(1));
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4101], 4101, 0, &factory);
    ASSERT_TRUE(a);
    a->AssignUnused(full, SetupArrangeClass::kLayerAlg);
    EXPECT_EQ(a->nIDL_Alg[0][0], 1050);
    EXPECT_EQ(a->nIDL_Alg[0][2], 1052); // 1051 passed over by the layer without an algorithm

    const struct {
        Int answer;
        Int expected;
    } answers[] = {{-1, 1052}, {8192, 1052}, {10000, 1052}, {8191, 8191}, {1100, 8191}, {10001, 1}};
    for (const auto& c : answers) {
        a->ApplyDestination(full, SetupArrangeClass::kLayerAlg, 0, 2, c.answer);
        EXPECT_EQ(a->nIDL_Alg[0][2], c.expected) << c.answer; // its own source ID changes nothing
    }
    EXPECT_EQ(a->nIDL_Alg[0][0], 1050); // rows above the clicked one keep theirs
    a->ClearAllnewdest();
    EXPECT_EQ(a->nIDL_Alg[0][2], 0);
    for (const DependencyRow& r : a->DepList.Rows())
        EXPECT_EQ(r.cells[3], "");

    // The dialog is asked through the hook, with the row's object text without indentation.
    std::string asked;
    SetupArrangeClass::hooks().chooseDestination = [&asked](const SetupArrangeClass&, std::string_view kind, Int id,
                                                            const std::string& text) {
        asked = std::string(kind) + "/" + std::to_string(id) + "/" + text;
        return Int(2000);
    };
    a->DestObj(full, SetupArrangeClass::kLayerAlg, 1100, 0, 2, 1, "      - Layer 3 Alg");
    SetupArrangeClass::hooks().chooseDestination = nullptr;
    EXPECT_EQ(asked, "Lr ALG /1100/Layer 3 Alg");
    EXPECT_EQ(a->nIDL_Alg[0][2], 2000);

    // Programs are written to the user range only.
    source.Multi[4500].CopyFrom(testsupport::multiImage("M", {4101, 4100}));
    auto m = SetupArrangeClass::ForMulti(source, 4500, &factory);
    ASSERT_TRUE(m);
    shownMessages().clear();
    m->ApplyDestination(full, SetupArrangeClass::kProgram, 1, 0, 100);
    EXPECT_EQ(m->nIDP_PN[1], 0);
    EXPECT_EQ(shownMessages().size(), 1u);
    // Free program IDs are sought in the user range, the first free one from 4096 on.
    full.Program[4096].CopyFrom(source.Program[4100].DATA);
    m->AssignUnused(full, SetupArrangeClass::kProgram);
    EXPECT_EQ(m->nIDP_PN[0], 4097);
    EXPECT_EQ(m->nIDP_PN[1], 4098);
    m->MakeItSequential(SetupArrangeClass::kProgram, 0, 0, 8191);
    EXPECT_EQ(m->nIDP_PN[0], 8191);
    EXPECT_EQ(m->nIDP_PN[1], 0);
    // A zone's new program ID reaches the multi copy through a render, not through ApplyNewDest.
    m->ApplyNewDest();
    EXPECT_EQ(m->ObjSet().FUN_Zone_Program(0), 4101);
    EXPECT_FALSE(m->RenderSTP(4500).empty());
    EXPECT_EQ(m->ObjSet().FUN_Zone_Program(0), 8191);
    EXPECT_TRUE(m->CheckForObj(SetupArrangeClass::kProgram, 4100, 0, 0));
    EXPECT_FALSE(m->CheckForObj(SetupArrangeClass::kProgram, 4100, 1, 0));
    EXPECT_FALSE(m->CheckForObj(SetupArrangeClass::kSetup, 4100, 0, 0));

    EXPECT_EQ(SetupArrangeClass::Det_Type("Lr INS 12"), 156);
    EXPECT_EQ(SetupArrangeClass::Det_Type("PROG_3"), 138);
    EXPECT_EQ(SetupArrangeClass::Det_Type("Lr ALG 1"), 149);
    EXPECT_EQ(SetupArrangeClass::Det_Type("Lr"), 0);
    EXPECT_EQ(SetupArrangeClass::Det_Type("SETUP"), 155);
}

TEST_F(Arrangement, SelectionAndRenamingActOnTheChosenSlot)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    ASSERT_TRUE(a);
    a->EditSelectAll(false);
    a->ObjEnable(SetupArrangeClass::kLayerAlg, 15, 2, true);
    a->DepList.Row(5).checked = true;
    a->RenamePrg(ByteBuffer::fromString("Renamed"));
    EXPECT_EQ(a->ObjPrg(15).Name(), "Renamed");
    a->SetNo = 4700;
    ASSERT_TRUE(a->SendProgramArr(false));
    // Only the program, always, and the one selected dependent.
    EXPECT_EQ(instrumentKeys(), (std::set<std::pair<int, int>>{{138, 4700}, {149, 1100}}));
    EXPECT_EQ(onInstrument(138, 4700).name.substr(0, 7), "Renamed");
}

TEST_F(Arrangement, TheOneWalkLayerPassListsEveryLayerChainAndAlgorithm)
{
    source.FXXChain[7] = factory.FXXChain[7];
    source.Program[4102].CopyFrom(testsupport::programImage("Walk", 0, 0, 0, {{0, 7, 0}, {2, 0, 40}}, 3));
    SetupArrangeClass a(&factory);
    a.Reset();
    a.NewPrg(4).CopyFrom(source.Program[4102].DATA);
    a.Ad_ProgLayObj(source, 4);
    EXPECT_EQ(a.IDP_PNLAYS[4], 1);
    EXPECT_EQ(rows(a), (std::vector<std::string>{"Lr INS |0007||      - Factory Room|ROM|4|0",
                                                 "Lr ALG |0040||      - Alg: 0040|ROM|4|1"}));
}

TEST_F(Arrangement, APackedAlgorithmIsComparedUnpackedByTheZonePassAndAsStoredByTheOneWalkPass)
{
    // The store holds algorithm 40 in its packed form; unpacked it equals the factory algorithm.
    source.Alg[40].DATA = MIDI_codec_Module::Data_Pack(factory.Alg[40].DATA);
    ASSERT_NE(source.Alg[40].DATA.size(), factory.Alg[40].DATA.size());
    source.Program[4102].CopyFrom(testsupport::programImage("Walk", 0, 0, 0, {{0, 0, 40}}, 3));
    SetupArrangeClass a(&factory);
    a.Reset();
    a.NewPrg(2).CopyFrom(source.Program[4102].DATA);
    a.IDP_PNLAYS[2] = 0;
    a.IDL_Alg[2][0] = 40;
    a.Ad_LayAlg(source, 2);
    a.NewPrg(3).CopyFrom(source.Program[4102].DATA);
    a.Ad_ProgLayObj(source, 3);
    EXPECT_EQ(rows(a), (std::vector<std::string>{"Lr ALG 1|0040||      - Layer 1 Alg|ROM|2|0",
                                                 "Lr ALG |0040||      - Alg: 0040|USER|3|0"}));
    // Both copies hold the unpacked image.
    EXPECT_EQ(a.Obj_Alg(2, 0).DATA, factory.Alg[40].DATA);
    EXPECT_EQ(a.Obj_Alg(3, 0).DATA, factory.Alg[40].DATA);
}

TEST_F(Arrangement, AReloadAsksTheInstrumentAgainAndAnAuditionStoresNothing)
{
    onInstrument(138, 4300) = {"Fetched", bodyOf(source.Program[4100].DATA)};
    // The multi being edited, whose zone strip a reload refreshes.
    ObjectRef<MultiClass> edited;
    edited.create();
    swap(Program_Banks_Module::MtnSET, edited);
    SetupArrangeClass::ReloadObj(155, 4300); // a multi row asks for nothing
    EXPECT_FALSE(store().Program[4300].OK());
    SetupArrangeClass::ReloadObj(138, 4300);
    EXPECT_EQ(bodyOf(store().Program[4300].DATA), bodyOf(source.Program[4100].DATA));
    // The zone strip is drawn from the multi being edited: without one, the nil-object failure.
    swap(Program_Banks_Module::MtnSET, edited);
    EXPECT_THROW(SetupArrangeClass::ReloadObj(155, 4300), platform::NilObjectException);
    swap(Program_Banks_Module::MtnSET, edited);
    SetupArrangeClass::ReloadObj(155, 0); // ID 0: nothing at all
    swap(Program_Banks_Module::MtnSET, edited);

    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 5, &factory);
    ASSERT_TRUE(a);
    a->SetNo = 4600;
    sim->transport().clearSent();
    a->SendProgramAudit();
    EXPECT_FALSE(sim->transport().sent().empty());
    for (const std::string& m : sim->transport().sent())
        EXPECT_NE(uint8_t(m.at(5)), 0x5A); // edit-buffer dumps, no object written
    EXPECT_FALSE(store().Program[4600].OK());
    EXPECT_FALSE(store().FXXChain[12].OK());
}

TEST_F(Arrangement, FreeAndConsecutiveChainIdsRunOverTheWholeFamily)
{
    // Zone 0: insert, aux 2 and a layer chain; zone 1: aux 1 and a layer algorithm.
    source.Program[4200].CopyFrom(testsupport::programImage("Z0", 12, 0, 7, {{1, 300, 0}}, 1));
    source.Program[4201].CopyFrom(testsupport::programImage("Z1", 0, 12, 0, {{0, 0, 1100}}, 2));
    source.Multi[4500].CopyFrom(testsupport::multiImage("Two", {4200, 4201}));
    auto m = SetupArrangeClass::ForMulti(source, 4500, &factory);
    ASSERT_TRUE(m);
    MtnClass empty;
    m->AssignUnused(empty, SetupArrangeClass::kInsert);
    EXPECT_EQ(m->nIDP_Ins[0], 1);
    EXPECT_EQ(m->nIDP_Aux2[0], 2);
    EXPECT_EQ(m->nIDL_Ins[0][0], 3);
    EXPECT_EQ(m->nIDP_Aux1[1], 4);
    EXPECT_EQ(m->nIDL_Alg[1][0], 0); // another family

    // From zone 0's aux 2 row on, every chain row takes the next number; other rows are passed
    // over, and a number past 8191 is used up without being written.
    m->ClearAllnewdest();
    m->MakeItSequential(SetupArrangeClass::kAux2, 0, 0, 8190);
    EXPECT_EQ(m->nIDP_Ins[0], 0); // above the clicked row
    EXPECT_EQ(m->nIDP_Aux2[0], 8190);
    EXPECT_EQ(m->nIDL_Ins[0][0], 8191);
    EXPECT_EQ(m->nIDP_Aux1[1], 0);
    std::vector<std::string> newIds;
    for (const DependencyRow& r : m->DepList.Rows())
        newIds.push_back(r.cells[1] + "=" + r.cells[3]);
    EXPECT_EQ(newIds, (std::vector<std::string>{"PROG_1=", "INSRT=", "AUX2=8190", "Lr INS 1=8191", "PROG_2=", "AUX1=",
                                                "Lr ALG 1="}));
    m->MakeItSequential(SetupArrangeClass::kAux2, 0, 0, 8192); // past the last ID: nothing
    EXPECT_EQ(m->nIDP_Aux2[0], 8190);
}

TEST_F(Arrangement, NewDestinationsRepointTheProgramCopyWhatRowsAreSent)
{
    auto a = SetupArrangeClass::ForProgram(source, source.Program[4100], 4100, 15, &factory);
    ASSERT_TRUE(a);
    const ByteBuffer before = a->ObjPrg(15).DATA;
    // No new ID anywhere: the copy stays byte for byte.
    a->ApplyNewDest();
    EXPECT_EQ(a->ObjPrg(15).DATA, before);

    a->ApplyDestination(source, SetupArrangeClass::kInsert, 15, 0, 4100);
    a->ApplyDestination(source, SetupArrangeClass::kLayerAlg, 15, 2, 300);
    a->ApplyDestination(source, SetupArrangeClass::kAux1, 15, 0, 4301); // a built-in chain
    a->okIDP_Ins[15] = false; // its row not to be sent
    a->ApplyNewDest();
    ByteBuffer expected = before;
    auto put = [&expected](std::size_t hi, std::size_t lo, int v) {
        expected.setByte(hi, v / 256);
        expected.setByte(lo, v % 256);
    };
    put(109, 110, 4100);           // 16 and 4
    put(121, 122, 4301);           // referred to under its new ID wherever the object stays
    put(249 + 636 + 158, 249 + 636 + 160, 300); // 1 and 44, byte 159 kept
    EXPECT_EQ(a->ObjPrg(15).DATA, expected);
    EXPECT_EQ(a->ObjPrg(15).DATA.byte(109), 16);
    EXPECT_EQ(a->ObjPrg(15).DATA.byte(1045), 44);
    // Applied again: the same image.
    a->ApplyNewDest();
    EXPECT_EQ(a->ObjPrg(15).DATA, expected);
}
