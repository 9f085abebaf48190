// Writes and renames of stored objects, whole-store and dependency spooling into the simulated
// instrument, and the dependency listings.
#include "model/Declaration_Module.h"
#include "midi/ClockWin.h"
#include "midi/ObjectModule.h"
#include "midi/PendingWrite.h"
#include "midi/Write_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/PadBlock.h"
#include "model/Program_Banks_Module.h"
#include "support/SimulatedInstrument.h"
#include "support/ArrangementImages.h"
#include "support/StoreSendBench.h"
#include "support/TestEnvironment.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"

#include "model/ProgramTestImages.h"

#include <QApplication>
#include <QProgressBar>

#include <functional>

using platform::ByteBuffer;
using platform::bytesToString;
using testsupport::shownMessages;

namespace {

ByteBuffer image(const std::string& name, std::size_t body, int fill = 0x21)
{
    std::string text = name;
    text.resize(20, '\0');
    text += std::string(body, char(fill));
    return ByteBuffer::fromString(text);
}

class Writes : public testsupport::StoreSendBench {};

} // namespace

TEST_F(Writes, SaveAsMessagesAndTheIdGuard)
{
    Write_Module::Write_Setup_Obj("Piano", 4200);
    std::string expected = bytesToString({0x0B, 0x20, 0x68, 0, 0, 0, 0x11}) + "Piano" + std::string(13, '\0');
    expected.push_back(char(0xF7));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].substr(5), expected);
    Write_Module::Write_Prog_Obj("A name of twenty ch", 3, 5000);
    EXPECT_EQ(sent()[1].substr(5, 7), bytesToString({2, 0x27, 8, 3, 0, 0, 0x11}));
    EXPECT_EQ(sent()[1].substr(12, 19), std::string("A name of twenty") + std::string(2, '\0') + char(0xF7));

    shownMessages().clear();
    Write_Module::Write_SetupBase(0, "");
    Write_Module::Write_ProgCom(0, ""); // an empty block is dropped before the ID test
    Write_Module::Write_Prog_Obj("x", 0, 0);
    Write_Module::Write_Alg_As(0, 1, 0);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>(3, "Cannot save object with ID# 0!")));
    EXPECT_EQ(sent().size(), 2u);

    EXPECT_EQ(Write_Module::Print_ZeroLayer(4200, 3).substr(5, 7), bytesToString({2, 0x20, 0x68, 0x20, 1, 3, 3}));
    EXPECT_EQ(Write_Module::IPVP_Header(ByteBuffer(300)), ByteBuffer::fromBytes({0, 0, 1, 0x2C}));
}

TEST_F(Writes, AConfirmedSaveAsStoresTheChannelsProgramWholeWithItsPads)
{
    // The channel holds the pads as the instrument sends them, and no arpeggiator block yet.
    ByteBuffer pads(PadBlock::kMinSize + 6);
    for (std::size_t i = 0; i < pads.size(); ++i)
        pads.setByte(i, static_cast<int>((i * 7 + 3) % 100));
    ASSERT_TRUE(PadBlock::write(pads, PadBlock::kPadKey, 3, 2, 60));
    Program_Banks_Module::MtnEDIT[2].create();
    MtnProgClass& edit = Program_Banks_Module::MtnEDIT[2]();
    const ObjProgramClass p = programtest::makeProgram(2, false, 43);
    edit.CopyFrom_Obj(p);
    edit.DAT_PAD = pads;
    edit.DAT_ARP = ByteBuffer();

    // Confirmed, and the read back not in yet: the store holds what the channel held.
    sim->setSilent(true);
    PendingWrite::saveProgramAs(2, 300, "Saved Pads");
    ASSERT_TRUE(PendingWrite::waiting());
    ASSERT_TRUE(PendingWrite::takeAcknowledgement(2, 300));
    const ObjProgramClass& stored = store().Program[300];
    EXPECT_TRUE(stored.Complete());
    EXPECT_EQ(stored.Name(), "Saved Pads          "); // as the instrument answers it: padded with blanks
    EXPECT_EQ(stored.GET_Layer(1), p.GET_Layer(1));
    EXPECT_EQ(stored.GET_ARP(), ByteBuffer(ObjProgramClass::kArpSize));
    EXPECT_EQ(stored.WholePads(), pads);
    EXPECT_EQ(PadBlock::read(stored.WholePads(), PadBlock::kPadKey, 3, 2), 60);
    Program_Banks_Module::MtnEDIT[2].clear();
}

TEST_F(Writes, ARefusedRenameLeavesTheStoredNameAsItWas)
{
    // A program and a setup held under ID 0, renamed under that ID: the write is refused, so the
    // store keeps the name the instrument still holds.
    store().Program[0].CopyFrom(image("Before", 200));
    store().Multi[0].CopyFrom(image("Before", 200));
    shownMessages().clear();
    const std::size_t before = sent().size();
    Write_Module::Change_ProgNameRom(0, "After");
    Write_Module::Change_SetupNameRom(0, "After");
    EXPECT_EQ(store().Program[0].Name(), "Before");
    EXPECT_EQ(store().Multi[0].Name(), "Before");
    EXPECT_EQ(shownMessages(), (std::vector<std::string>(2, "Cannot save object with ID# 0!")));
    EXPECT_EQ(sent().size(), before);
}

TEST_F(Writes, EmptyPartMessagesSizeHeadersAndNames)
{
    // The fields after the header, then the zero data and its end, of each empty part.
    struct Case {
        std::string message;
        std::vector<int> fields;
        std::size_t zeros;
    };
    const Case cases[] = {
        {Write_Module::Print_ZeroLayer(4200, 3), {2, 0x20, 0x68, 0x20, 1, 3, 3}, 364},
        {Write_Module::Print_ZeroZuv(4200), {2, 0x20, 0x68, 0x20, 2, 0, 3}, 106},
        {Write_Module::Print_Edit_ZeroLayer(5, 31, 1), {2, 0, 0, 5, 1, 31, 1}, 364},
        {Write_Module::Print_Edit_ZeroZuv(5, 3), {2, 0, 0, 5, 2, 0, 3}, 106},
    };
    for (const Case& c : cases) {
        std::string fields;
        for (int f : c.fields)
            fields.push_back(char(f));
        SCOPED_TRACE("slot " + std::to_string(c.fields[3]) + " part " + std::to_string(c.fields[4]));
        EXPECT_EQ(c.message.substr(5, 7), fields);
        EXPECT_EQ(c.message.substr(12), std::string(c.zeros, '\0') + char(0xF7));
    }
    EXPECT_EQ(Write_Module::IPVP_Header(ByteBuffer()), ByteBuffer::fromBytes({0, 0, 0, 0}));
    EXPECT_EQ(Write_Module::IPVP_Header(ByteBuffer(65535)), ByteBuffer::fromBytes({0, 0, 0xFF, 0xFF}));

    // Names are cut by bytes: a two-byte character across the 16th byte loses its second byte,
    // and the first, which is no 7-bit data byte, goes out as "?".
    const std::string name = std::string(15, 'a') + "\xC3\xA9" + "bc";
    Write_Module::Write_Setup_Obj(name, 1);
    Write_Module::Write_Setup_Obj("", 2);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].substr(12), std::string(15, 'a') + "?" + std::string(2, '\0') + char(0xF7));
    EXPECT_EQ(sent()[1].substr(12), std::string(18, '\0') + char(0xF7));

    // A category change of an empty stored program changes and sends nothing.
    sim->transport().clearSent();
    Write_Module::Change_ProgCatMRom(9, 3);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(store().Program[9].OK());
}

TEST_F(Writes, SpoolAllSendsChangedObjectsOnceAndTheStoreFollowsOnlyWhatWasConfirmed)
{
    MtnClass loaded;
    loaded.Multi[3].CopyFrom(image("M", 120));
    loaded.Program[5].CopyFrom(image("P", 300));
    loaded.Song[2].CopyFrom(image("S", 150));
    loaded.Song[4].CopyFrom(image("T", 80)); // 100 bytes: too short to be a song, never sent
    loaded.Patt_Int[140].CopyFrom(image("I", 30)); // beyond the intonation range: never sent
    loaded.Sample[9].CopyFrom(image("X", 30));     // samples are not part of a whole-store send
    Write_Module::Spool_ALL(loaded, true);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{{155, 3}, {138, 5}, {112, 2}}));
    EXPECT_EQ(store().Program[5].DATA, testsupport::heldImage(loaded.Program[5].DATA));
    EXPECT_TRUE(shownMessages().empty());
    // A second run finds everything equal and sends nothing.
    sim->transport().clearSent();
    Write_Module::Spool_ALL(loaded, true);
    EXPECT_TRUE(sent().empty());

    // Refused on the way: what the instrument did not store is put back in the editor's store.
    loaded.Program[6].CopyFrom(image("Q", 300));
    loaded.Program[8].CopyFrom(image("R", 300));
    sim->transferRefusals[{138, 8}] = 8;
    sim->transport().clearSent();
    Write_Module::Spool_ALL(loaded, true);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{{138, 6}, {138, 8}}));
    EXPECT_EQ(store().Program[6].DATA, testsupport::heldImage(loaded.Program[6].DATA));
    EXPECT_FALSE(store().Program[8].OK());
    ASSERT_EQ(shownMessages().size(), 1u);
    // The refusal names what was not sent: the refused program, and nothing the instrument took.
    EXPECT_EQ(shownMessages()[0], "The instrument refused the transfer: not enough memory. Not sent: program 8 \"R\".");
}

TEST_F(Writes, UserObjectsSkipFactoryObjects)
{
    MtnClass loaded;
    loaded.Program[5].CopyFrom(image("P", 300));
    loaded.Program[6].CopyFrom(image("F", 300));
    loaded.Program[6].ROM = true;
    loaded.FXXChain[7].CopyFrom(image("Hall", 80));
    loaded.FXXChain[7].ROM = true;
    loaded.Alg[1100].CopyFrom(ByteBuffer(24));
    loaded.Alg[1100].ROM = true;
    loaded.KeyMap[4].CopyFrom(image("K", 30));
    Write_Module::Spool_USER_ALL(loaded);
    EXPECT_EQ(prepared(), (std::vector<std::pair<int, int>>{{138, 5}}));
    // Confirmed by the instrument: the editor's program is the one sent.
    EXPECT_EQ(store().Program[5].DATA, testsupport::heldImage(loaded.Program[5].DATA));
}

TEST_F(Writes, ProgramsGoWithTheirChainsAndUserAlgorithms)
{
    MtnClass loaded;
    ObjProgramClass program = programtest::makeProgram(1);
    program.PAR_SET_Common(84, 100); // insert chain
    loaded.Program[5] = program;
    loaded.FXXChain[100].CopyFrom(image("Chain", 80));
    QProgressBar bar;
    bar.setMaximum(8192);
    const std::vector<std::string> lines = Write_Module::DisplayProgram_ALL_obj(loaded, &bar);
    EXPECT_FALSE(bar.isVisible());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 9), "PRG 0005 ");
    EXPECT_EQ(lines[1], "FXC 0100 Chain");
    Write_Module::SpoolProgram_ALL_obj(loaded, &bar, true);
    const auto order = prepared();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], std::make_pair(138, 5));
    EXPECT_EQ(order[1], std::make_pair(156, 100));
    EXPECT_TRUE(sim->transferObjects.count({156, 100}));
    // An empty store lists and sends nothing.
    sim->transport().clearSent();
    MtnClass empty;
    EXPECT_TRUE(Write_Module::DisplaylSetup_ALL_obj(empty, &bar).empty());
    Write_Module::SpoolSetup_ALL_obj(empty, &bar, true);
    EXPECT_TRUE(sent().empty());
    // The listings take the bar their caller gives: without one they fail before listing anything.
    EXPECT_THROW(Write_Module::DisplayProgram_ALL_obj(loaded, nullptr), platform::NilObjectException);
    EXPECT_THROW(Write_Module::DisplaylSetup_ALL_obj(loaded, nullptr), platform::NilObjectException);
}

// The listings keep the window live while they walk: the event loop has a turn after every ID of
// the outer walk and after every dependency of the inner walks (a zone's program, each of its
// chains and algorithms), whether the store holds it or not.
TEST_F(Writes, DependencyListingsYieldAfterEveryIdAndEveryDependency)
{
    MtnClass loaded;
    const std::vector<testsupport::LayerRefs> layers{{1, 103, 1100}, {1, 104, 1101}};
    loaded.Program[5].CopyFrom(testsupport::programImage("Pad", 100, 101, 102, layers));
    loaded.Multi[9].CopyFrom(testsupport::multiImage("Sixteen", std::vector<int>(16, 5)));
    ASSERT_EQ(loaded.Program[5].Get_ObjDep_PrgFX().size() + loaded.Program[5].Get_ObjDep_PrgAlg().size(), 7u);
    QProgressBar bar;
    bar.setMaximum(8192);
    struct Case {
        bool setups;
        int dependencies; // of the inner walks
    };
    for (const Case& c : {Case{false, 7}, Case{true, 16 * (1 + 7)}}) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const auto lines = c.setups ? Write_Module::DisplaylSetup_ALL_obj(loaded, &bar)
                                    : Write_Module::DisplayProgram_ALL_obj(loaded, &bar);
        platform::setYieldEnabled(false);
        EXPECT_EQ(lines.size(), c.setups ? 17u : 1u);
        EXPECT_GE(turns.count(), 8191 + c.dependencies) << (c.setups ? "setups" : "programs");
    }
}

// The dependency walks: an object named twice is queued at each mention unless "only if changed"
// keeps back what is already queued; a zone program or a layer algorithm outside the store's IDs
// ends the walk with that failure, before anything is sent, leaving the bar shown.
TEST_F(Writes, DependencyWalksQueueEachMentionAndFailOnAnIdOutsideTheStore)
{
    MtnClass loaded;
    // Program 5 names chain 100 as its insert chain and in its layer.
    loaded.Program[5].CopyFrom(testsupport::programImage("Pad", 100, 0, 0, {{1, 100, 0}}));
    loaded.FXXChain[100].CopyFrom(image("Chain", 80));
    for (bool onlyIfChanged : {true, false}) {
        SCOPED_TRACE(onlyIfChanged);
        store().Program[5].CopyFrom(ByteBuffer());
        store().FXXChain[100].CopyFrom(ByteBuffer());
        sim->transport().clearSent();
        Write_Module::SpoolProgram_ALL_obj(loaded, nullptr, onlyIfChanged);
        std::vector<std::pair<int, int>> expected{{138, 5}, {156, 100}};
        if (!onlyIfChanged)
            expected.push_back({156, 100});
        EXPECT_EQ(prepared(), expected);
    }

    // The program walk redraws the program list once at its end, also when it queued nothing.
    struct Redraws : StoredProgramViews {
        int count = 0;
        void redrawProgramGrid() override { ++count; }
    } redraws;
    StoredProgramViews::install(&redraws);
    MtnClass empty;
    Write_Module::SpoolProgram_ALL_obj(empty, nullptr, true);
    EXPECT_EQ(redraws.count, 1);
    // The setup walk redraws it after each zone entry whose program holds an image, queued or
    // not (a multi of three zones, two of them on program 5, one on a program the store lacks).
    redraws.count = 0;
    MtnClass zones;
    zones.Program[5] = loaded.Program[5];
    zones.Multi[3].CopyFrom(testsupport::multiImage("Z", {5, 6, 5}));
    store().Program[5] = loaded.Program[5];
    store().FXXChain[100] = loaded.FXXChain[100];
    Write_Module::SpoolSetup_ALL_obj(zones, nullptr, true);
    StoredProgramViews::install(nullptr);
    EXPECT_EQ(redraws.count, 2);

    struct Case {
        const char* what;
        std::function<void(MtnClass&)> fill;
        bool setups;
    };
    const std::vector<Case> cases = {
        {"a zone program past 8191",
         [](MtnClass& s) {
             ObjMultiClass& m = s.Multi[2];
             m.CopyFrom(testsupport::multiImage("M", {5, 5}));
             m.Get_ObjDep_Setup(); // its zones found: the table of their program fields filled
             m.DATA.setUInt16(std::size_t(m.Ob_Zone_program()[1]), 9000);
             ASSERT_EQ(m.Get_ObjDep_Setup(), (std::vector<int64_t>{5, 9000}));
         },
         true},
        {"a layer algorithm past 8191",
         [](MtnClass& s) { s.Program[7].CopyFrom(testsupport::programImage("Alg", 0, 0, 0, {{0, 0, 9000}})); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MtnClass damaged;
        damaged.Program[5] = loaded.Program[5];
        c.fill(damaged);
        store().Program[5].CopyFrom(ByteBuffer());
        sim->transport().clearSent();
        QProgressBar bar;
        bar.setMaximum(8192);
        if (c.setups)
            EXPECT_THROW(Write_Module::SpoolSetup_ALL_obj(damaged, &bar, true), platform::OutOfBoundsException);
        else
            EXPECT_THROW(Write_Module::SpoolProgram_ALL_obj(damaged, &bar, true), platform::OutOfBoundsException);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(bar.isVisible());
    }
}
