// Every window that shows a program's categories names them from the category tables once the
// program has reached the editor: a standard and an organ program of main category 1 and
// sub-category 1 ("PIANO", "German"), chosen from the main window on the simulated instrument,
// show those names in the main window's display, the program-common or organ window, the write
// dialog, the librarian's bank list and the channel mixer.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/MixCatClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/JourneyHelpers.h"
#include "support/WhileOpen.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace D = Declaration_Module;
using Int = int64_t;

namespace {

constexpr int kOrganId = 5;
constexpr int kStandardId = 6;

// A program made from the factory's first one, of main category 1 and sub-category 1.
platform::ByteBuffer pianoImage(const char* name, bool organ)
{
    return editbuftest::programFrom(D::MtnOBJ->Program[1], name, [organ](platform::ByteBuffer& common) {
        common.setByte(5, 1);
        common.setByte(6, 1);
        common.setByte(35, 1);
        if (organ)
            common.setByte(132, 120);
    });
}

using testsupport::clickButton;

class ProgramCategories : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        const platform::ByteBuffer organ = pianoImage("Piano Organ", true), standard = pianoImage("Grand Piano", false);
        for (auto [id, image] : {std::pair{kOrganId, organ}, std::pair{kStandardId, standard}}) {
            D::MtnOBJ->Program[std::size_t(id)].CopyFrom(image);
            editor.sim().objects[{2, id}] = image;
        }
        TMAIN::instance().showMe();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    // The program on channel 1, chosen from the main window's list; returns once it is shown.
    static void choose(Int id)
    {
        TMAIN_Module::BBankClick_prg(bank(), 0); // ROM Bank 1
        EXPECT_TRUE(testsupport::clickRowAcross(*bank().PRGGrid, id));
        EXPECT_TRUE(testsupport::settle()) << "the program's selection never finished";
        // The channel's edit buffer holds the program once the instrument's copy has come in.
        EXPECT_TRUE(testsupport::pumpUntil([id] {
            return Program_Banks_Module::MtnEDIT[0]->ProgramName().rfind(id == kOrganId ? "Piano Organ" : "Grand Piano", 0) == 0;
        }));
        EXPECT_TRUE(testsupport::settle());
    }
    static BankCont& bank() { return *TMAIN::instance().BankCnt; }
    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(ProgramCategories, EveryWindowThatShowsAProgramsCategoriesNamesThem)
{
    using Names = std::pair<std::string, std::string>; // main, sub ("" where a window shows no sub)
    auto lcd = [](const LCDClass& l) { return Names{l.Caption[1], l.Caption[2]}; };
    struct Case {
        const char* window;
        int program;
        std::function<Names()> open; // opens the window and reads what it shows
        bool sub;                    // the window names the sub-category too
    };
    const std::vector<Case> cases{
        {"main window display", kStandardId, [&] { return lcd(*bank().LCD_prg); }, true},
        {"main window display, organ program", kOrganId, [&] { return lcd(*bank().LCD_prg); }, true},
        {"program common", kStandardId,
         [&] {
             clickButton(*bank().ButEDIT);
             EXPECT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
             EXPECT_TRUE(testsupport::pumpUntil([] { return D::PrgCOMM_Win; }));
             EXPECT_TRUE(testsupport::settle());
             return lcd(PrgCOMM::instance().LCD());
         },
         true},
        {"organ", kOrganId,
         [&] {
             clickButton(*bank().ButEDIT);
             EXPECT_TRUE(testsupport::pumpUntil([] { return ZuvWin::isOpen() && D::ZuvWin_win; }));
             EXPECT_TRUE(testsupport::settle());
             return lcd(*ZuvWin::instance().LCD);
         },
         true},
        {"write dialog", kStandardId,
         [&] {
             Names shown;
             testsupport::WhileOpen<WritePRG> dialog([&](WritePRG& d) {
                 EXPECT_TRUE(testsupport::settle()); // the edit buffer's common part it asks for is in
                 shown = {d.CatMainMenu->currentText().toStdString(), d.CatSubMenu->currentText().toStdString()};
                 clickButton(*d.CancelB);
             });
             clickButton(*bank().mButWRITE);
             EXPECT_TRUE(dialog.ran());
             return shown;
         },
         true},
        {"librarian", kStandardId,
         [&] {
             clickButton(*bank().mButLIB);
             Prg_LIB* lib = Prg_LIB::existing();
             EXPECT_TRUE(lib && lib->isVisible());
             return lib ? Names{lib->PRGGrid_GetCaption(kStandardId, 2), ""} : Names{};
         },
         false},
        {"mixer", kStandardId,
         [&] {
             MixerP::open();
             EXPECT_TRUE(testsupport::settle());
             return Names{MixerP::instance().Mix().MixCat(0)->CatCap, ""};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        choose(c.program);
        ASSERT_EQ(D::CUR_Prg[0], c.program);
        EXPECT_EQ(c.open(), (Names{"PIANO", c.sub ? "German" : ""}));
        // The window goes as its close box would take it; the main window stays.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != static_cast<QWidget*>(&TMAIN::instance()) && w->isVisible())
                w->close();
        EXPECT_TRUE(testsupport::settle());
    }
}
