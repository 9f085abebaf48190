// Windows that show a channel's program follow it whichever window changed it: the program
// librarian's bank list highlights the current channel's program after the main window's list
// chose another, when it opens, after a click in its own list and after a change of channel; a click there on a row that is
// not the channel's program puts that program on. The channel mixer opened off line shows every
// channel's program the editor holds, and says once that nothing can come from the instrument; a
// program chosen from its channel header shows there and in the librarian.
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/ChanButClass.h"
#include "controls/ControlEvents.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/select/ProgSelect.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "librarian/Prg_LIB.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/JourneyHelpers.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;

namespace {

using testsupport::clickButton;

// A click on the row that shows id; successive clicks move across the name column, so two are
// never a double click.
bool clickRowOf(QvrGridBase& grid, Int id) { return testsupport::clickRowAcross(grid, id); }

// The rows a list highlights.
std::vector<Int> highlighted(const QvrGridBase& grid)
{
    std::vector<Int> ids;
    for (Int r = 0; r < grid.getRows(); ++r)
        if (grid.isSelected(r))
            ids.push_back(grid.rowValue(r));
    return ids;
}

class ViewsFollowTheProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.startOffLine());
        main = &TMAIN::instance();
        bank = main->BankCnt;
        clickButton(*bank->FrameView_prg->button("All Programs"));
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    static std::string editName() { return Program_Banks_Module::MtnEDIT[0]().ProgramName(); }
    static std::string storedName(Int id) { return D::MtnOBJ->Program[std::size_t(id)].Name(); }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(ViewsFollowTheProgram, TheLibrariansBankListHighlightsTheChannelsProgramWhicheverWindowChoseIt)
{
    constexpr Int kInitProgram = 1, kInitFM = 2;
    ASSERT_NE(storedName(kInitProgram), storedName(kInitFM));

    // Init FM from the main list, then the librarian: it opens on the channel's program.
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM));
    ASSERT_EQ(D::CUR_Prg[0], kInitFM);
    clickButton(*bank->mButLIB);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());
    ASSERT_EQ(lib->LibCur_objBank, 0);
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{kInitFM});

    struct Step {
        const char* path;
        bool inLibrarian;
        Int program;
    };
    // Back and forth through both lists; a click on Init FM in the librarian after the main list
    // took Init Program back is the tester's lost click.
    for (const Step& s : {Step{"main list", false, kInitProgram}, Step{"librarian", true, kInitFM},
                          Step{"librarian", true, kInitProgram}, Step{"main list", false, kInitFM},
                          Step{"main list", false, kInitProgram}, Step{"librarian", true, kInitFM}}) {
        SCOPED_TRACE(std::string(s.path) + " chooses " + storedName(s.program));
        ASSERT_TRUE(clickRowOf(s.inLibrarian ? static_cast<QvrGridBase&>(*lib->PRGGrid) : *bank->PRGGrid, s.program));
        EXPECT_EQ(D::CUR_Prg[0], s.program);
        EXPECT_EQ(editName(), storedName(s.program));
        EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{s.program});
        EXPECT_EQ(bank->PRGGrid->GetValue(), s.program);
    }

    // Another channel from the channel bar: the list shows that channel's program, and back.
    for (const Int channel : {Int(1), Int(0)}) {
        SCOPED_TRACE(channel + 1);
        clickButton(*bank->ButCHN);
        ChannelCon& bar = *bank->SETCHANNEL;
        ASSERT_TRUE(bar.isVisible());
        clickButton(*bar.ChanBut(int(channel)));
        ASSERT_EQ(D::CUR_CHANNEL, channel);
        const QRect r = bar.BarCan4()->geometry();
        ctl::press(bar, r.left(), r.top() + 5); // a press on the bar's edge closes it
        ASSERT_FALSE(bar.isVisible());
        EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{D::CUR_Prg[std::size_t(channel)]});
    }
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{kInitFM});

    // Multi mode, where the librarian puts Init Program on channel 1, and back to program mode,
    // which gives channel 1 its Init FM back: the list shows channel 1's program each time.
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(W::Mtn_Mode, 1);
    ASSERT_TRUE(lib->isVisible());
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{D::CUR_Prg[0]});
    ASSERT_TRUE(clickRowOf(*lib->PRGGrid, kInitProgram));
    ASSERT_EQ(D::CUR_Prg[0], kInitProgram);
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{kInitProgram});
    clickButton(*bank->ButPRG);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(W::Mtn_Mode, 0);
    EXPECT_EQ(D::CUR_Prg[0], kInitFM);
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{kInitFM});
}

TEST_F(ViewsFollowTheProgram, TheChannelMixerOffLineShowsTheProgramsTheEditorHoldsAndSaysOnceThatNothingCame)
{
    constexpr Int kInitFM = 2;
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM));
    ASSERT_EQ(D::CUR_Prg[0], kInitFM);
    testsupport::shownMessages().clear();

    clickButton(*bank->ButMix);
    ASSERT_TRUE(MixerP::exists());
    MixerP& window = MixerP::instance();
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = window.Mix();
    for (Int ch = 0; ch < 16; ++ch) {
        SCOPED_TRACE(ch + 1);
        const MtnProgClass& edit = Program_Banks_Module::MtnEDIT[std::size_t(ch)]();
        ASSERT_TRUE(edit.holdsProgram());
        const ChanButClass& header = *mix.ChanBut(ch);
        EXPECT_EQ(header.xNum, std::to_string(D::CUR_Prg[std::size_t(ch)]));
        EXPECT_FALSE(header.nCaption.empty());
        EXPECT_NE(edit.ProgramName().find(header.nCaption), std::string::npos) << header.nCaption;
    }
    EXPECT_NE(mix.ChanBut(0)->nCaption, mix.ChanBut(1)->nCaption);
    // Channel 1 back to Init Program from the main list: its header says so, in its painted
    // picture too.
    ChanButClass& first = *mix.ChanBut(0);
    const QImage before = first.grab().toImage();
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, 1));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(first.xNum, "1");
    EXPECT_EQ(first.nCaption, mix.ChanBut(1)->nCaption);
    EXPECT_NE(first.grab().toImage(), before);
    // Said once, in the window's status line; no box.
    EXPECT_EQ(mix.statusText(), "Off line: the channels cannot be received.");
    EXPECT_TRUE(testsupport::shownMessages().empty());

    // Init FM from the program chooser of channel 1's header: the header and the librarian's bank
    // list both show it.
    clickButton(*bank->mButLIB);
    Prg_LIB* lib = Prg_LIB::existing();
    ASSERT_TRUE(lib && lib->isVisible());
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{1});
    ctl::click(first, 10, first.height() - 10);
    QApplication::processEvents();
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_TRUE(chooser && chooser->isVisible());
    ASSERT_TRUE(clickRowOf(*chooser->PRGSGrid, kInitFM));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], kInitFM);
    EXPECT_EQ(editName(), storedName(kInitFM));
    EXPECT_EQ(first.xNum, std::to_string(kInitFM));
    EXPECT_EQ(highlighted(*lib->PRGGrid), std::vector<Int>{kInitFM});
    chooser->close();
    lib->close();
    window.close();
}
