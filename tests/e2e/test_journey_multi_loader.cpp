// A multi with its programs, FX chains and algorithms as a musician moves it: the main window in
// multi mode, the multi chosen in its list, FILE → "Save Multi Arrangement As..." gathers it from
// the instrument and saves it; later FILE → "Load/Write Multi Arrangement from File" reads the
// file, "Select Loading Mode" → Custom shows it in the Multi Loader, Options → "Assign IDs to
// Empty Locations" gives every object a free place, Send with "Write Multi" puts the set into the
// instrument under the new IDs. Saved again from the instrument, the new multi comes back with the
// same objects, every reference pointing at the new places, and the user's own objects untouched.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlLog.h"
#include "controls/DependencyTable.h"
#include "controls/QvrGridControl.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetProgCont.h"
#include "editors/loader/SetupLoader.h"
#include "editors/write/WriteSTP.h"
#include "files/ArrangementFiles.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/ObjectNameTexts.h"
#include "platform/Files.h"
#include "support/LoaderRig.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace D = Declaration_Module;
using platform::ByteBuffer;
using testsupport::clickWidget;
using testsupport::WhileOpen;

namespace {

using Int = int64_t;

// The set on the instrument: two zones; the first plays a program with an insert chain and a layer
// with its own chain and algorithm, the second a program with the same insert chain.
constexpr int kHall = 4200, kPlate = 4201, kAlg = 1100, kPad = 4100, kBass = 4101, kMulti = 4400;

// Names as the instrument keeps them, padded with blanks to 20 characters.
std::string named(std::string name)
{
    name.resize(20, ' ');
    return name;
}
ByteBuffer padImage(int insert, int layerChain, int alg)
{
    return testsupport::programImage(named("Pad Stack"), insert, 0, 0, {{1, layerChain, alg}}, 4);
}
ByteBuffer bassImage(int insert) { return testsupport::programImage(named("Bass Split"), insert, 0, 0, {}, 5); }
ByteBuffer hallImage() { return testsupport::chainImage(named("Big Hall"), 2); }
ByteBuffer plateImage() { return testsupport::chainImage(named("Plate"), 3); }

// Where two images differ first, for a failure message.
std::string firstDifference(const ByteBuffer& a, const ByteBuffer& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a.byte(i) != b.byte(i))
            return "byte " + std::to_string(i) + ": " + std::to_string(a.byte(i)) + " vs " + std::to_string(b.byte(i));
    return a.size() == b.size() ? "none" : "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
}

class MultiLoaderJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::clearLog();
        editor.start();
        ASSERT_TRUE(editor.identify());
        ObjectModule::Chunk_Size_OUT = 512;
        auto& sim = editor.sim();
        using namespace testsupport;
        holdEverywhere(sim, 156, kHall, hallImage());
        holdEverywhere(sim, 156, kPlate, plateImage());
        holdEverywhere(sim, 149, kAlg, algImage(6));
        holdEverywhere(sim, 138, kPad, padImage(kHall, kPlate, kAlg));
        holdEverywhere(sim, 138, kBass, bassImage(kHall));
        holdEverywhere(sim, 155, kMulti, multiImage(named("Live Set"), {kPad, kBass}));
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
    }
    void TearDown() override
    {
        if (SetupLoader* w = SetupLoader::existing())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }

    // Multi mode, the multi chosen with a click on its row of the multi list's "Found" view.
    void chooseMulti(Int id)
    {
        clickWidget(*bank->ButMLT);
        clickWidget(*bank->FrameView_mlt->button("Found"));
        QvrGridControl& list = *bank->SpGrid;
        ASSERT_TRUE(list.isVisible());
        int row = -1;
        for (Int r = 0; r < list.getRows(); ++r)
            if (list.rowValue(r) == id)
                row = int(r);
        ASSERT_GE(row, 0) << id << " is not listed";
        const int y = int(list.HeadHeight + (row - list.IndexTop) * list.RowHeight + list.RowHeight / 2);
        ASSERT_LT(y, list.height()) << "row " << row << " is not in view";
        // Each choice at another place across the name, so two choices in a row are never taken for
        // a double click (which opens the multi window).
        static int turn = 0;
        ctl::click(list, 30 + 50 * (turn++ % 3), y);
        // The multi becomes current once the instrument has changed to it.
        ASSERT_TRUE(testsupport::pumpUntil([&] { return D::CUR_SetNo == id; })) << D::CUR_SetNo;
    }
    // The FILE button of multi mode and an item of its pop-up menu.
    void fileMenu(const std::string& item)
    {
        testsupport::ChoosePopupItem choose(item);
        clickWidget(*bank->mButFILE);
        EXPECT_TRUE(choose.ran()) << item;
    }
    const testsupport::SimulatedInstrument::TransferObject* held(int type, Int id)
    {
        const auto it = editor.sim().transferObjects.find({type, int(id)});
        return it == editor.sim().transferObjects.end() ? nullptr : &it->second;
    }

    testsupport::EditorOnSimulator editor;
    testsupport::FileAnswers files;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

TEST_F(MultiLoaderJourney, SavedLoadedIntoNewIdsSentAndReceivedBackTheSameSet)
{
    auto& sim = editor.sim();
    const std::string first = editor.folders().path("Live Set.vorlan_mlt");

    // 1. Saved from the main window: gathered from the instrument, then the save dialog.
    chooseMulti(kMulti);
    const std::size_t readsBefore = sim.transferReads.size();
    files.answers = {first};
    fileMenu("Save Multi Arrangement As...");
    ASSERT_TRUE(platform::fileExists(first));
    EXPECT_GT(sim.transferReads.size(), readsBefore) << "the multi is gathered from the instrument";
    ASSERT_FALSE(files.requests.empty());
    EXPECT_EQ(files.requests.back().suggestedName.rfind("Live Set", 0), 0u) << files.requests.back().suggestedName;
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen()) << "the loader closes once the file is written";

    // Meanwhile the musician has put another sound at 4100; loading the file must not replace it.
    const ByteBuffer other = testsupport::programImage(named("Other Sound"), 0, 0, 0, {}, 9);
    testsupport::holdEverywhere(sim, 138, kPad, other);

    // 2. Loaded from the main window: the loading mode asked, Custom shows the Multi Loader.
    std::string line;
    WhileOpen<SelectLoad> mode([&](SelectLoad& d) {
        line = d.StatO->text().toStdString();
        clickWidget(*d.PushB(SelectLoad::kCustom));
    });
    files.answers = {first};
    fileMenu("Load/Write Multi Arrangement from File");
    ASSERT_TRUE(mode.ran()) << "the loading mode is asked";
    EXPECT_EQ(line, "Live Set     ( USER ID# 4400 )");
    ASSERT_TRUE(SetupLoader::exists() && SetupLoader::isOpen());
    SetupLoader& w = SetupLoader::instance();
    SetProgCont& panel = *w.SetPrgC;
    DependencyTable& list = *panel.DepList;
    ASSERT_EQ(list.rowCount(), 6);
    EXPECT_EQ(list.cellText(0, 1), "PROG_1");
    EXPECT_TRUE(w.ButtonO->isVisible());

    // 3. Options → "Assign IDs to Empty Locations": every object a place the instrument has free.
    testsupport::ChoosePopupItem assign("Assign IDs to Empty Locations");
    clickWidget(*w.ButtonO);
    ASSERT_TRUE(assign.ran());
    SetupArrangeClass& a = *panel.SA();
    const Int pad = a.nIDP_PN[0], bass = a.nIDP_PN[1], hall = a.nIDP_Ins[0], hall2 = a.nIDP_Ins[1],
              plate = a.nIDL_Ins[0][0], alg = a.nIDL_Alg[0][0];
    for (Int id : {pad, bass})
        EXPECT_FALSE(held(138, id)) << id;
    for (Int id : {hall, hall2, plate})
        EXPECT_FALSE(held(156, id)) << id;
    EXPECT_FALSE(held(149, alg)) << alg;
    for (int r = 0; r < list.rowCount(); ++r)
        EXPECT_FALSE(list.cellText(r, 3).empty()) << r;

    // 4. Send: "Write Multi" chooses the multi's place and name.
    bool wrote = false;
    WhileOpen<WriteSTP> write([&](WriteSTP& d) {
        d.EFT->clear();
        testsupport::typeText(*d.EFT, "4500");
        d.NameText->selectAll();
        testsupport::typeText(*d.NameText, "Live Set B");
        clickWidget(*d.WriteB);
        wrote = true;
    });
    testsupport::shownMessages().clear();
    clickWidget(*w.ButtF(3));
    ASSERT_TRUE(write.ran() && wrote);
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    // The instrument holds the set under the new IDs, each object as it was with its references
    // pointing at the new places; the user's own objects are untouched.
    auto expectHeld = [&](int type, Int id, const ByteBuffer& image) {
        const auto* h = held(type, id);
        ASSERT_TRUE(h) << type << " " << id;
        EXPECT_EQ(h->data, type == 149 ? image : testsupport::bodyOf(image)) << type << " " << id;
    };
    expectHeld(138, pad, padImage(int(hall), int(plate), int(alg)));
    expectHeld(138, bass, bassImage(int(hall2)));
    expectHeld(156, hall, hallImage());
    expectHeld(156, plate, plateImage());
    expectHeld(149, alg, testsupport::algImage(6));
    ASSERT_TRUE(held(155, 4500));
    expectHeld(138, kPad, other);
    expectHeld(138, kBass, bassImage(kHall));
    expectHeld(156, kHall, hallImage());
    expectHeld(155, kMulti, testsupport::multiImage(named("Live Set"), {kPad, kBass}));
    EXPECT_EQ(D::MtnOBJ->Program[kPad].DATA, other);

    // 5. Received back: the new multi saved from the main window is gathered from the
    //    instrument again (the editor's copies made stale first, so what is compared can only have
    //    come from the instrument) and holds the same set.
    if (SetupLoader* open = SetupLoader::existing())
        open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto [type, id] : {std::pair<int, Int>{138, pad}, {138, bass}, {156, hall}, {156, plate}, {149, alg}}) {
        ByteBuffer& copy = D::MtnOBJ->ObjectOf(type, id).DATA;
        ASSERT_GT(copy.size(), 21u);
        copy.setByte(copy.size() - 1, 101);
    }
    const std::string back = editor.folders().path("Live Set B.vorlan_mlt");
    chooseMulti(4500);
    files.answers = {back};
    fileMenu("Save Multi Arrangement As...");
    ASSERT_TRUE(platform::fileExists(back));
    std::string why;
    auto original = ArrangementFiles::MultiFromFile(first, &why);
    ASSERT_TRUE(original) << why;
    auto received = ArrangementFiles::MultiFromFile(back, &why);
    ASSERT_TRUE(received) << why;
    EXPECT_EQ(received->SetID, 4500);
    EXPECT_EQ(ObjectNames::shownName(received->ObjSet().Name()), "Live Set B");
    ASSERT_EQ(received->DepList.Count(), original->DepList.Count());
    EXPECT_EQ(received->ObjSet().FUN_Zone_Program(0), pad);
    EXPECT_EQ(received->ObjSet().FUN_Zone_Program(1), bass);
    auto same = [](const ByteBuffer& got, const ByteBuffer& want) {
        EXPECT_TRUE(got == want) << firstDifference(got, want);
    };
    same(received->ObjPrg(0).DATA, padImage(int(hall), int(plate), int(alg)));
    same(received->ObjPrg(1).DATA, bassImage(int(hall2)));
    same(received->ObjFXins(0).DATA, original->ObjFXins(0).DATA);
    same(received->ObjFXins(0).DATA, hallImage());
    for (auto [type, id] : {std::pair<int, Int>{138, pad}, {138, bass}, {156, hall}, {156, plate}, {149, alg}}) {
        const ByteBuffer& copy = D::MtnOBJ->ObjectOf(type, id).DATA;
        EXPECT_EQ(type == 149 ? copy : testsupport::bodyOf(copy), held(type, id)->data) << type << " " << id;
    }
    // Nothing on the way ended in a hook that is not installed.
    for (const std::string& l : controls::loggedLines())
        EXPECT_EQ(l.find("not installed"), std::string::npos) << l;
}

} // namespace
