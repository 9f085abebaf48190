// Arrangement files: a program or multi with its chains and algorithms written chunk by chunk
// under their destination IDs, read back into a new arrangement; damaged files refused whole;
// images holding marker bytes framed safely; files written through a temporary name.
#include "files/ArrangementFiles.h"
#include "files/ROM_Obj_Module.h"

#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/TestEnvironment.h"
#include "tables/ArrangementChunks.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using platform::ByteBuffer;
using testsupport::LayerRefs;
using testsupport::shownMessages;
namespace AC = ArrangementChunks;
using Int = SetupArrangeClass::Int;

namespace {

int word(const std::string& b, std::size_t hi, std::size_t lo) { return 256 * uint8_t(b[hi]) + uint8_t(b[lo]); }

std::vector<std::string> kindsAndIds(const SetupArrangeClass& a)
{
    std::vector<std::string> out;
    for (const DependencyRow& r : a.DepList.Rows())
        out.push_back(r.cells[1] + " " + r.cells[2] + " " + r.cells[5]);
    return out;
}

class ArrangementFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shownMessages().clear();
        factory.FXXChain[7].CopyFrom(testsupport::chainImage("Factory Room", 70));
        store.FXXChain[7] = factory.FXXChain[7];
        store.FXXChain[12].CopyFrom(testsupport::chainImage("Wide Hall", 12));
        store.FXXChain[300].CopyFrom(testsupport::chainImage("Layer Drive", 30));
        store.Alg[1100].CopyFrom(testsupport::algImage(11));
        store.Program[4100].CopyFrom(
            testsupport::programImage("Keys", 12, 7, 0, {{1, 300, 0}, {0, 0, 1100}}, 4));
    }
    std::unique_ptr<SetupArrangeClass> program(Int slot = 0)
    {
        return SetupArrangeClass::ForProgram(store, store.Program[4100], 4100, slot, &factory);
    }
    testsupport::TempFolders folders;
    MtnClass factory;
    MtnClass store;
};

} // namespace

TEST_F(ArrangementFilesTest, AProgramFileHoldsItsChunksUnderTheDestinationsAndReadsBack)
{
    auto a = program(15);
    ASSERT_TRUE(a);
    a->ApplyDestination(store, SetupArrangeClass::kInsert, 15, 0, 4100);
    const std::string text = a->RenderPRG(4100);
    const std::string image = store.Program[4100].DATA.toString();
    // The program first, under the ID it was loaded from, naming its insert chain's new ID.
    ASSERT_EQ(text.compare(0, 24, "Prog*Dat*>4100Prog_Dat*>"), 0);
    EXPECT_EQ(word(text, 24 + 109, 24 + 110), 4100);
    const std::size_t programEnd = image.size() + 48;
    EXPECT_EQ(text.substr(programEnd - 24, 24), "<Prog_Dat*<Prog*Dat*4100");
    // Then the chains and the algorithm, in file order; the algorithm chunk is 52 bytes.
    AC::Walk w = AC::walk(text);
    ASSERT_EQ(w.error, "");
    ASSERT_EQ(w.chunks.size(), 5u);
    EXPECT_EQ(w.chunks[1].id, 4100); // the insert chain, under its new ID
    EXPECT_EQ(w.chunks[1].image, store.FXXChain[12].DATA.toString());
    EXPECT_EQ(w.chunks[2].id, 7);
    EXPECT_EQ(w.chunks[3].id, 300);
    EXPECT_EQ(w.chunks[4].length, 52u);
    EXPECT_EQ(text.substr(text.size() - 52, 14), "Alg**Data>1100");

    const std::string path = folders.path("Keys.vorlan_prg");
    std::string why;
    ASSERT_TRUE(ArrangementFiles::SaveProgram(*a, 4100, path, &why)) << why;
    EXPECT_EQ(*platform::readWholeFile(path), text);
    EXPECT_FALSE(platform::fileExists(platform::temporaryNameOf(path)));

    // Read back on another channel: the objects under the IDs the file gives them, all ticked.
    auto b = ArrangementFiles::ProgramFromText(text, 3, &why, &factory);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->mCHAN, 3);
    EXPECT_EQ(b->PrgId, 4100);
    EXPECT_EQ(kindsAndIds(*b), (std::vector<std::string>{"INSRT 4100 USER", "AUX1 0007 ROM", "Lr INS 1 0300 USER",
                                                         "Lr ALG 2 1100 USER"}));
    EXPECT_EQ(b->ObjFXins(3).DATA, store.FXXChain[12].DATA);
    EXPECT_EQ(b->Obj_Alg(3, 1).DATA, store.Alg[1100].DATA);
    EXPECT_EQ(b->nIDP_Ins[3], 0);
    for (const DependencyRow& r : b->DepList.Rows())
        EXPECT_TRUE(r.checked);
}

TEST_F(ArrangementFilesTest, AClearedNewIdPointsTheReferencesBack)
{
    auto a = program();
    ASSERT_TRUE(a);
    a->ApplyDestination(store, SetupArrangeClass::kInsert, 0, 0, 4100);
    a->ApplyDestination(store, SetupArrangeClass::kLayerAlg, 0, 1, 1500);
    ASSERT_NE(a->RenderPRG(4100), "");
    a->ClearAllnewdest();
    const std::string text = a->RenderPRG(4100);
    // Every reference of the program names a chunk the file holds.
    AC::Walk w = AC::walk(text);
    ASSERT_EQ(w.error, "");
    ObjProgramClass p;
    p.DATA = ByteBuffer::fromString(w.chunks[0].image);
    EXPECT_EQ(p.PAR_GET_Common(84), 12);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(1), 1100);
    EXPECT_EQ(p.DATA, store.Program[4100].DATA); // byte for byte as it was
    for (Int id : {12, 7, 300})
        EXPECT_TRUE(AC::first(w.chunks, AC::Kind::FXChain, id)) << id;
    EXPECT_TRUE(AC::first(w.chunks, AC::Kind::Algorithm, 1100));
    EXPECT_FALSE(AC::first(w.chunks, AC::Kind::FXChain, 4100));
}

TEST_F(ArrangementFilesTest, AMultiFileCarriesItsZonesAndReadsBack)
{
    store.Program[4200].CopyFrom(testsupport::programImage("Pad", 12, 0, 0, {{0, 0, 1100}}, 8));
    store.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4100, 4200, 4100}));
    auto a = SetupArrangeClass::ForMulti(store, 4400, &factory);
    ASSERT_TRUE(a);
    a->ApplyDestination(store, SetupArrangeClass::kProgram, 1, 0, 4500);
    const std::string text = a->RenderSTP(4400);
    ASSERT_FALSE(text.empty());
    const std::string path = folders.path("Split.vorlan_mlt");
    std::string why;
    ASSERT_TRUE(ArrangementFiles::SaveMulti(*a, 4400, path, &why)) << why;
    ROM_Obj_Module::Initialize_ROM_Obj(); // as a loader panel does when it opens
    EXPECT_TRUE(ArrangementFiles::MultiFromFile(path, &why)) << why;
    auto b = ArrangementFiles::MultiFromText(*platform::readWholeFile(path), &why, &factory);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->SetID, 4400);
    EXPECT_EQ(b->ObjSet().FUN_Zone_Program(1), 4500);
    EXPECT_EQ(b->IDP_PN[1], 4500);
    EXPECT_EQ(b->ObjPrg(1).DATA, store.Program[4200].DATA);
    // Zones 0 and 2 play one program: written twice, read from its first chunk.
    EXPECT_EQ(b->ObjPrg(2).DATA, b->ObjPrg(0).DATA);
    EXPECT_EQ(b->DepList.Count(), a->DepList.Count());
    for (std::size_t i = 0; i < b->DepList.Count(); ++i)
        EXPECT_EQ(b->DepList.Row(i).cells[5], a->DepList.Row(i).cells[5]) << i;
}

TEST_F(ArrangementFilesTest, DamagedFilesAreRefusedWholeAndMissingObjectsMarked)
{
    auto a = program();
    ASSERT_TRUE(a);
    const std::string good = a->RenderPRG(4100);
    ByteBuffer many = testsupport::programImage("Many", 0, 0, 0, {{0, 0, 0}});
    many.setByte(60, 40);
    ObjProgramClass manyLayers;
    manyLayers.DATA = many;
    const struct {
        const char* what;
        std::string text;
        const char* reason; // empty: read
    } cases[] = {
        {"empty", "", "holds no program"},
        {"not a chunk", "hello there", "begin no object"},
        {"cut short", good.substr(0, good.size() - 1), "cut short"},
        {"cut in the first chunk", good.substr(0, 300), "cut short"},
        {"bytes after the chunks", good + "x", "begin no object"},
        {"ID above 8191", "FX***Data>9000FX*-*Data><FX*-*Data<FX***Data9000", "above the highest ID 8191"},
        {"no digits", "Prog*Dat*>12a4", "no object number"},
        {"too many layers", manyLayers.Format_PRG(4100), "at most 32"},
        {"no program", store.FXXChain[12].Format_FXC(12), "holds no program"},
        // A long chunk whose image, past bytes that are no section, is a few bytes: read, it
        // would be saved as a file that does not read back.
        {"image too short", "Prog*Dat*>4100" + std::string(120, ' ') + "Prog_Dat*>tiny<Prog_Dat*<Prog*Dat*4100",
         "holds no program"},
        {"whole", good, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        auto b = ArrangementFiles::ProgramFromText(c.text, 0, &why, &factory);
        if (*c.reason) {
            EXPECT_FALSE(b);
            EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        } else {
            EXPECT_TRUE(b) << why;
        }
    }

    // A chain the program names but the file lacks: read, its row marked, nothing can go out.
    const std::string chainChunk = store.FXXChain[300].Format_FXC(300);
    std::string lacking = good;
    lacking.erase(lacking.find(chainChunk), chainChunk.size());
    std::string why;
    auto b = ArrangementFiles::ProgramFromText(lacking, 0, &why, &factory);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(kindsAndIds(*b)[2], "Lr INS 1 0300 !");
    b->SetNo = 4100;
    EXPECT_EQ(b->RenderPRG(4100), "");
    EXPECT_FALSE(b->SendProgramArr(false));
    EXPECT_EQ(shownMessages().back(), "Missing object data: Lr INS 1 0300 ");
}

TEST_F(ArrangementFilesTest, AChainImageUnderEightyBytesReadsBackAsMissing)
{
    // A chunk's body is its image between the two 10-byte inner tags: under 100 bytes it holds
    // no chain.
    const struct {
        std::size_t imageBytes;
        const char* status;
    } cases[] = {{60, "!"}, {79, "!"}, {80, "USER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imageBytes);
        ByteBuffer image = testsupport::chainImage("Small Room", 12);
        ByteBuffer cut(c.imageBytes);
        for (std::size_t i = 0; i < c.imageBytes; ++i)
            cut.setByte(i, i < image.size() ? image.byte(i) : 0);
        store.FXXChain[12].DATA = cut;
        auto a = program();
        ASSERT_TRUE(a);
        ASSERT_EQ(kindsAndIds(*a)[0], "INSRT 0012 USER");
        std::string why;
        auto b = ArrangementFiles::ProgramFromText(a->RenderPRG(4100), 0, &why, &factory);
        ASSERT_TRUE(b) << why;
        EXPECT_EQ(kindsAndIds(*b)[0], std::string("INSRT 0012 ") + c.status);
    }
}

TEST_F(ArrangementFilesTest, ImagesHoldingMarkerBytesAreFramedSafely)
{
    // A chain whose image holds its closing marker by chance, and an algorithm holding the bytes
    // of its own: both come back whole.
    std::string odd = store.FXXChain[12].DATA.toString();
    odd.replace(100, 10, "<FX*-*Data");
    store.FXXChain[12].DATA = ByteBuffer::fromString(odd);
    std::string alg(24, 'a');
    alg.replace(4, 14, "<Alg**Data1100");
    store.Alg[1100].DATA = ByteBuffer::fromString(alg);
    auto a = program();
    ASSERT_TRUE(a);
    const std::string text = a->RenderPRG(4100);
    std::string why;
    auto b = ArrangementFiles::ProgramFromText(text, 0, &why, &factory);
    ASSERT_TRUE(b) << why;
    EXPECT_EQ(b->ObjFXins(0).DATA.toString(), odd);
    EXPECT_EQ(b->Obj_Alg(0, 1).DATA.toString(), alg);

    // An image holding a whole closing sequence cannot be framed: refused, and the file at the
    // path stays as it was.
    odd.replace(150, 20, "<FX*-*Data<FX***Data");
    store.FXXChain[12].DATA = ByteBuffer::fromString(odd);
    auto c = program();
    ASSERT_TRUE(c);
    const std::string path = folders.path("Keys.vorlan_prg");
    ASSERT_TRUE(platform::writeWholeFile(path, "the earlier file"));
    shownMessages().clear();
    EXPECT_FALSE(ArrangementFiles::SaveProgram(*c, 4100, path, &why));
    EXPECT_EQ(*platform::readWholeFile(path), "the earlier file");
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_NE(shownMessages()[0].find("closing marker"), std::string::npos) << shownMessages()[0];
}

TEST_F(ArrangementFilesTest, FilesAsTheEarlierWriterLeftThemStillRead)
{
    // A multi file whose layer algorithm had no data: its chunk has an empty body.
    store.Program[4200].CopyFrom(testsupport::programImage("Pad", 0, 0, 0, {{0, 0, 300}}, 8));
    const ByteBuffer multi = testsupport::multiImage("Old", {4200});
    ObjMultiClass m;
    m.DATA = multi;
    const std::string text = m.Format_STP(4096) + store.Program[4200].Format_PRG(4200) + "Alg**Data>0300<Alg**Data0300";
    std::string why;
    auto a = ArrangementFiles::MultiFromText(text, &why, &factory);
    ASSERT_TRUE(a) << why;
    EXPECT_EQ(kindsAndIds(*a), (std::vector<std::string>{"PROG_1 4200 USER", "Lr ALG 1 0300 !"}));
}

// Reading a program file gives the event loop a turn after each of the program's layers in each
// of its three layer passes: the program's own fields, the layer chains and the layer algorithms.
TEST_F(ArrangementFilesTest, ReadingAProgramFileYieldsAfterEachLayerOfEachLayerPass)
{
    auto a = program(0);
    ASSERT_TRUE(a);
    const std::string text = a->RenderPRG(4100);
    std::string why;
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    auto b = ArrangementFiles::ProgramFromText(text, 0, &why, &factory);
    platform::setYieldEnabled(false);
    ASSERT_TRUE(b) << why;
    // The emptying before the read has a turn after each of the 32 layers of every zone and after
    // each zone.
    const int emptying = SetupArrangeClass::kZones * (SetupArrangeClass::kLayers + 1);
    EXPECT_GE(turns.count(), emptying + 3 * 2) << "three passes over two layers";
    EXPECT_EQ(kindsAndIds(*b), (std::vector<std::string>{"INSRT 0012 USER", "AUX1 0007 ROM", "Lr INS 1 0300 USER",
                                                         "Lr ALG 2 1100 USER"}));
}

// A window's close that the event loop's turns deliver while an arrangement is built, from the
// store or from a file, waits until the build is done: the emptying, the zones or the program's
// passes and the ticking of the rows run in one long loop, and the close comes after its last turn.
TEST_F(ArrangementFilesTest, AWindowClosedWhileAnArrangementIsBuiltClosesAfterTheBuild)
{
    store.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4100, 4100}));
    auto multi = SetupArrangeClass::ForMulti(store, 4400, &factory);
    auto single = program(0);
    ASSERT_TRUE(multi && single);
    const std::string multiText = multi->RenderSTP(4400), programText = single->RenderPRG(4100);
    struct Window : QWidget {
        std::function<void()> closing;
        void closeEvent(QCloseEvent* e) override
        {
            closing();
            QWidget::closeEvent(e);
        }
    };
    const struct {
        const char* what;
        std::function<std::unique_ptr<SetupArrangeClass>()> build;
    } cases[] = {
        {"multi from the store", [&] { return SetupArrangeClass::ForMulti(store, 4400, &factory); }},
        {"program from the store", [&] { return program(0); }},
        {"multi file", [&] { return ArrangementFiles::MultiFromText(multiText, nullptr, &factory); }},
        {"program file", [&] { return ArrangementFiles::ProgramFromText(programText, 0, nullptr, &factory); }},
    };
    for (const auto& c : cases) {
        Window w;
        w.show();
        testsupport::EventLoopTurns turns;
        int closedAt = -1;
        w.closing = [&] { closedAt = turns.count(); };
        QTimer::singleShot(0, &w, [&w] { w.close(); });
        platform::setYieldEnabled(true);
        auto a = c.build();
        platform::setYieldEnabled(false);
        ASSERT_TRUE(a) << c.what;
        EXPECT_FALSE(w.isVisible()) << c.what;
        EXPECT_EQ(closedAt, turns.count()) << c.what << ": closed after turn " << closedAt << " of " << turns.count();
    }
}

// Writing a file gives the event loop a turn after each of the 32 layer slots of every program it
// holds, and for a multi after each zone as well, both while the zones are pointed at their
// programs' destinations and while their chunks are written.
TEST_F(ArrangementFilesTest, WritingAFileYieldsAfterEachLayerSlotAndEachZone)
{
    store.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4100}));
    auto prg = program(0);
    auto mlt = SetupArrangeClass::ForMulti(store, 4400, &factory);
    ASSERT_TRUE(prg && mlt);
    const struct {
        const char* what;
        std::function<std::string()> render;
        int turns;
    } cases[] = {
        {"program", [&] { return prg->RenderPRG(4100); }, 32},
        {"multi", [&] { return mlt->RenderSTP(4400); }, 16 + 16 * (32 + 1)},
    };
    for (const auto& c : cases) {
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        const std::string text = c.render();
        platform::setYieldEnabled(false);
        EXPECT_FALSE(text.empty()) << c.what;
        EXPECT_GE(turns.count(), c.turns) << c.what;
    }
}
