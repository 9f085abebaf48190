// The context menu on a multi of the main window's multi list: its items for a factory multi, a
// stored user multi and an empty user place; a right click on a row makes the multi current and
// offers its menu; "Save ... As..." goes through the multi loader (gathered from the instrument,
// then saved) and "Load/Write Multi from File" asks the loading mode before anything is sent.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/MultiBankMenu.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/QvrGridControl.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SetupLoader.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/LoaderRig.h"
#include "support/WhileOpen.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace M = Menu_Module;
using Int = int64_t;

namespace {

std::vector<std::pair<std::string, Int>> rows(const std::vector<M::MenuItem>& items)
{
    std::vector<std::pair<std::string, Int>> out;
    for (const auto& i : items)
        out.emplace_back(i.caption, i.tag);
    return out;
}

class MultiBankMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ObjectModule::Chunk_Size_OUT = 512;
        auto& sim = editor.sim();
        testsupport::holdEverywhere(sim, 156, 4200, testsupport::chainImage("Big Hall", 2));
        testsupport::holdEverywhere(sim, 138, 4100, testsupport::programImage("Pad Stack", 4200, 0, 0, {}, 4));
        testsupport::holdEverywhere(sim, 155, 4400, testsupport::multiImage("Live Set", {4100}));
        TMAIN::instance().showMe();
        bank = TMAIN::instance().BankCnt;
    }
    void TearDown() override
    {
        M::setMenuRunner(nullptr);
        if (SetupLoader* w = SetupLoader::existing())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
    }
    // The next menu's items are kept and the item of that tag chosen.
    void choose(Int tag)
    {
        M::setMenuRunner([this, tag](const std::vector<M::MenuItem>& items) {
            offered = rows(items);
            return tag;
        });
    }
    // A right click on the multi list's row of the multi (the "Found" view lists the user multis).
    void rightClickOn(Int id)
    {
        ctl::click(*bank->ButMLT, 5, 5);
        ctl::click(*bank->FrameView_mlt->button("Found"), 5, 5);
        QvrGridControl& list = *bank->SpGrid;
        int row = -1;
        for (Int r = 0; r < list.getRows(); ++r)
            if (list.rowValue(r) == id)
                row = int(r);
        ASSERT_GE(row, 0);
        ctl::click(list, 60, int(list.HeadHeight + (row - list.IndexTop) * list.RowHeight + 10), Qt::RightButton);
    }

    testsupport::EditorOnSimulator editor;
    testsupport::FileAnswers files;
    BankCont* bank = nullptr;
    std::vector<std::pair<std::string, Int>> offered;
};

TEST_F(MultiBankMenu, ItemsFollowTheRangeAndWhetherTheMultiHoldsData)
{
    D::MtnOBJ->Multi[5].CopyFrom(testsupport::multiImage("Factory", {1}));
    EXPECT_EQ(rows(M::multiMenuItems(5)),
              (std::vector<std::pair<std::string, Int>>{{"Copy  5 " + D::MtnOBJ->Multi[5].Name(), 1}}));
    EXPECT_TRUE(M::multiMenuItems(6).empty()); // an empty factory place
    EXPECT_TRUE(M::multiMenuItems(0).empty());
    EXPECT_TRUE(M::multiMenuItems(8192).empty());
    const auto user = M::multiMenuItems(4400);
    const std::string label = " 4400 " + D::MtnOBJ->Multi[4400].Name();
    EXPECT_EQ(rows(user), (std::vector<std::pair<std::string, Int>>{{"Copy " + label, 1},
                                                                    {"Paste/Write Multi", 0},
                                                                    {"Rename " + label, 6},
                                                                    {"-", 0},
                                                                    {"Load/Write Multi from File", 4},
                                                                    {"Save " + label + " As...", 3},
                                                                    {"-", 0},
                                                                    {"Delete " + label, 5}}));
    EXPECT_FALSE(user[1].enabled); // nothing copied: the paste item is offered disabled
    EXPECT_EQ(rows(M::multiMenuItems(4401)),
              (std::vector<std::pair<std::string, Int>>{{"Paste/Write Multi", 0}, {"Load/Write Multi from File", 4}}));
}

TEST_F(MultiBankMenu, SaveAsGathersFromTheInstrumentAndLoadAsksTheLoadingModeFirst)
{
    const std::string path = editor.folders().path("Live Set.vorlan_mlt");
    files.answers = {path};
    const std::size_t reads = editor.sim().transferReads.size();
    choose(3);
    rightClickOn(4400);
    EXPECT_EQ(D::CUR_SetNo, 4400);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front().first.rfind("Copy  4400 ", 0), 0u);
    ASSERT_TRUE(platform::fileExists(path));
    EXPECT_GT(editor.sim().transferReads.size(), reads);

    // Loading: the loading mode is asked; Cancel sends nothing and closes the loader.
    editor.sim().transferObjects.clear();
    files.answers = {path};
    testsupport::WhileOpen<SelectLoad> mode([](SelectLoad& d) { testsupport::clickWidget(*d.PushB(SelectLoad::kCancel)); });
    choose(4);
    rightClickOn(4400);
    EXPECT_TRUE(mode.ran());
    EXPECT_TRUE(editor.sim().transferObjects.empty());
    EXPECT_FALSE(SetupLoader::exists() && SetupLoader::isOpen());
}

} // namespace
