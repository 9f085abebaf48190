// Every command a musician chooses either does its work or says in one line why it does not, by
// mouse and keys on the whole editor: the channel mixer pastes a channel that plays a program from
// the library; off line Program Common's "Initial Program" and the layer window's "Receive Layer"
// and "Send Layer" are refused at once in one line; "Edit Program From Lib" off line takes the
// program and says so with no failure; the program's arpeggiator window off line says that
// nothing came from the instrument; off line no window asks the instrument for what its copy
// holds; and the channel mixer and the librarian close with Escape and Ctrl+W, as every other
// window does.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ButtonFrame.h"
#include "controls/ChanButClass.h"
#include "controls/ControlEvents.h"
#include "controls/QvrBut.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/arp/ArpEdit.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "librarian/Prg_LIB.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/LayerIntClass.h"
#include "model/Lib_Prg_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Notice.h"
#include "support/DumpRequests.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/MenuClicks.h"
#include "support/MenuSafety.h"
#include "support/WidgetEvents.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
using Int = int64_t;
using testsupport::chooseFromPopup;
using testsupport::clickRowOf;

namespace {

constexpr Int kInitOrgan = 3;

using testsupport::clickButton;

class CommandsAnswer : public ::testing::Test {
protected:
    void start(bool instrument)
    {
        if (!instrument)
            editor.sim().setSilent(true);
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        if (instrument) {
            for (int ch = 0; ch < 16; ++ch)
                editor.sim().editPrograms[ch] = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[std::size_t(ch)])].DATA;
            ASSERT_TRUE(editor.identify());
        }
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        if (!instrument)
            ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                               InstrumentPresence::kAnswerMs + 3000));
        clickButton(*bank->FrameView_prg->button("All Programs"));
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        if (Prg_LIB* lib = Prg_LIB::existing())
            lib->close();
        if (MixerP::exists())
            MixerP::instance().close();
        L::ClearLibrary();
        Mix_Module::COPY_MIXER_CH.clear();
        testsupport::EditorOnSimulator::closeWindows();
    }
    // Off line, Program Common opened by the main window's EDIT.
    void openProgramCommonOffLine()
    {
        start(false);
        ASSERT_FALSE(HasFatalFailure());
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(PrgCOMM::isOpen());
        ASSERT_TRUE(testsupport::settle());
    }
    // The lines shown since the list was last cleared, each on a line of its own.
    static std::string saidLines()
    {
        std::string said;
        for (const std::string& m : testsupport::shownMessages())
            said += "\n" + m;
        return said;
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    // The dump requests the editor sent from message `from` on, a line each.
    std::string requestsSince(std::size_t from)
    {
        std::string asked;
        for (const std::string& request : testsupport::dumpRequestsIn(editor.sim().received(), from))
            asked += "\n  " + request;
        return asked;
    }
    MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }

    // A library holding the factory organ program renamed, shown in the librarian opened by LIB.
    Prg_LIB& libraryWithOneProgram()
    {
        ObjProgramClass p;
        p.CopyFrom(D::MtnOBJ->Program[std::size_t(kInitOrgan)].DATA);
        p.ReName(platform::ByteBuffer::fromString("Library Organ"));
        EXPECT_TRUE(L::AddPresetToLibLg(p, L::Cur_LPrgCat));
        clickButton(*bank->mButLIB);
        Prg_LIB& lib = *Prg_LIB::existing();
        lib.Libra_DisplayCat(L::Cur_LPrgCat);
        lib.LIBGrid->setRow(-1);
        EXPECT_TRUE(clickRowOf(*lib.LIBGrid, 1, 20, Qt::ShiftModifier));
        return lib;
    }
    // The librarian's Librarian menu > "Edit Program From Lib", clicked.
    static bool editProgramFromLib(Prg_LIB& lib)
    {
        QMenuBar* libBar = lib.menuBar();
        return libBar && testsupport::chooseFromMenu(*libBar, "LibrarianMenu", "mnuLibEdit");
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

// ---- The channel mixer's Paste of a library program -------------------------------------------------

TEST_F(CommandsAnswer, TheMixersPasteOfAChannelPlayingALibraryProgramPutsThatProgramOnTheOtherChannel)
{
    start(true);
    ASSERT_FALSE(HasFatalFailure());
    Prg_LIB& lib = libraryWithOneProgram();
    ASSERT_TRUE(editProgramFromLib(lib));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_Prg[0], 0);
    ASSERT_EQ(editBuffer(0).ProgramName().rfind("Library Organ", 0), 0u) << editBuffer(0).ProgramName();

    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = MixerP::instance().Mix();
    testsupport::shownMessages().clear();
    ASSERT_TRUE(chooseFromPopup([&] { ctl::click(*mix.ToolB(4), 10, 7); }, "Copy Channel 1 "));
    ASSERT_TRUE(chooseFromPopup([&] { ctl::click(*mix.ToolB(5), 10, 7); }, "Paste to Channel 6"));
    ASSERT_TRUE(testsupport::settle());
    // Channel 6 plays the library program, in the editor and on the instrument, under no stored ID.
    EXPECT_EQ(D::CUR_Prg[5], 0);
    EXPECT_EQ(editBuffer(5).ProgramName(), editBuffer(0).ProgramName());
    EXPECT_EQ(mix.ChanBut(5)->nCaption.rfind("Library Organ", 0), 0u) << mix.ChanBut(5)->nCaption;
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        ObjProgramClass playing;
        playing.CopyFrom(editor.sim().editPrograms[5]);
        return playing.Name() == editBuffer(0).ProgramName();
    }));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
}

// ---- Off line: refused at once in one line --------------------------------------------------------------

TEST_F(CommandsAnswer, InitialProgramOffLineSaysOnceThatItNeedsTheInstrument)
{
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(D::MtnOBJ->Program[999].OK());
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    PrgCOMM& common = PrgCOMM::instance();
    ASSERT_TRUE(testsupport::settle());
    const Int before = D::CUR_Prg[0];
    const std::string name = editBuffer().ProgramName();
    testsupport::shownMessages().clear();
    ASSERT_TRUE(chooseFromPopup([&] { clickButton(*common.ButC(0)); }, "Initial Program"));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], InstrumentPresence::offLineText("loading the initial program"));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::shownMessages().back();
    EXPECT_EQ(D::CUR_Prg[0], before);
    EXPECT_EQ(editBuffer().ProgramName(), name);
}

TEST_F(CommandsAnswer, TheLayerWindowsReceiveAndSendLayerOffLineSayOnceThatTheyNeedTheInstrument)
{
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    LAYR& layer = LAYR::instance();
    ASSERT_TRUE(testsupport::settle());
    for (const char* what : {"Receive Layer 1", "Send Layer 1"}) {
        SCOPED_TRACE(what);
        testsupport::shownMessages().clear();
        const std::size_t sent = editor.sim().received().size();
        ASSERT_TRUE(chooseFromPopup([&] { clickButton(*layer.ButL(2)); }, what)); // "MIDI"
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        const std::string line = std::string(what) == "Send Layer 1" ? "sending layer 1" : "receiving layer 1";
        EXPECT_EQ(testsupport::shownMessages()[0], InstrumentPresence::offLineText(line));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(testsupport::shownMessages().size(), 1u) << testsupport::shownMessages().back();
        // Nothing went out but the off-line polls for the instrument's identity.
        for (std::size_t i = sent; i < editor.sim().received().size(); ++i)
            EXPECT_EQ(editor.sim().received()[i].rfind("\xF0\x7E", 0), 0u) << "something besides an identity request went out";
    }
}

// ---- Off line: the work done, and said without a failure ---------------------------------------------------

TEST_F(CommandsAnswer, EditProgramFromLibOffLineTakesTheProgramAndSaysSoWithNoFailure)
{
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    Prg_LIB& lib = libraryWithOneProgram();
    QPointer<Prg_LIB> open = &lib;
    testsupport::shownMessages().clear();
    ASSERT_TRUE(editProgramFromLib(lib));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], 0);
    EXPECT_EQ(editBuffer(0).ProgramName().rfind("Library Organ", 0), 0u) << editBuffer(0).ProgramName();
    EXPECT_TRUE(!open || !open->isVisible()) << "the librarian hides, as on line";
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    const std::string& line = testsupport::shownMessages()[0];
    EXPECT_EQ(line.find(InstrumentPresence::kNoAnswerText), std::string::npos) << line;
    EXPECT_EQ(line.find("needs the instrument"), std::string::npos) << line;
    EXPECT_NE(line.find("Channel 1 now holds \"Library Organ\""), std::string::npos) << line;
    EXPECT_NE(line.find("not sent"), std::string::npos) << line;
}

TEST_F(CommandsAnswer, ProgramCommonsPasteProgramOffLineTakesTheProgramWithNoRefusalAfterIt)
{
    openProgramCommonOffLine();
    ASSERT_FALSE(HasFatalFailure());
    PrgCOMM& common = PrgCOMM::instance();
    ASSERT_TRUE(chooseFromPopup([&] { clickButton(*common.ButC(1)); }, "Copy Program"));
    const uint64_t edits = editBuffer().EditCount;
    testsupport::shownMessages().clear();
    ASSERT_TRUE(chooseFromPopup([&] { clickButton(*common.ButC(1)); }, "Paste "));
    ASSERT_TRUE(testsupport::settle());
    // The paste is an edit of the channel's program, kept to reach the instrument once it answers.
    EXPECT_GT(editBuffer().EditCount, edits);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    const std::string said = saidLines();
    EXPECT_EQ(said.find("needs the instrument"), std::string::npos) << said;
}

TEST_F(CommandsAnswer, TheMainEditMenusCopyOffLineCopiesTheEditBuffersProgramAndLayerAsTheirWindowsCopiesDo)
{
    openProgramCommonOffLine();
    ASSERT_FALSE(HasFatalFailure());
    PrgCOMM& common = PrgCOMM::instance();
    Copy_Module::Copy_Program.fill({});
    Copy_Module::Copy_Layer.clear();
    testsupport::shownMessages().clear();

    // Program Common in front: the Edit menu's Copy takes the channel's program.
    common.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return common.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "EditMenu", "EditCopy"));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(Copy_Module::Copy_Program[0], Copy_Module::Format_Program_Fun(0, 0));
    ASSERT_FALSE(editBuffer().ProgramName().empty());
    EXPECT_EQ(Copy_Module::Copy_Program[0].rfind(editBuffer().ProgramName(), 0), 0u) << "the clipboard names another program";

    // The layer window in front: its layer.
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    LAYR& layer = LAYR::instance();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return layer.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "EditMenu", "EditCopy"));
    ASSERT_TRUE(testsupport::settle());
    const LayerIntClass& first = editBuffer().LAY_X[0];
    ASSERT_EQ(first.MLbL.size(), LayerIntClass::kImageSize);
    EXPECT_EQ(Copy_Module::Copy_Layer, Copy_Module::NamedEntry(first.Layer_Name(), first.MLbL.toString()));

    const std::string said = saidLines();
    EXPECT_EQ(said.find("needs the instrument"), std::string::npos) << said;
}

TEST_F(CommandsAnswer, TheProgramsArpSettingsOffLineSaysThatNothingCameFromTheInstrument)
{
    openProgramCommonOffLine();
    ASSERT_FALSE(HasFatalFailure());
    PrgCOMM& common = PrgCOMM::instance();
    clickButton(*common.ButC(9)); // "Arp"
    ASSERT_TRUE(testsupport::pumpUntil([] { return ArpEdit::isOpen(); }));
    ArpEdit& arp = *ArpEdit::existing();
    ASSERT_TRUE(testsupport::settle());
    const MtnProgClass& e = editBuffer();
    SCOPED_TRACE("the edit buffer's block holds " + std::to_string(e.DAT_ARP.size()) + " bytes");
    EXPECT_TRUE(arp.missingLine()->isVisibleTo(&arp));
    arp.close();
}

// ---- Off line: nothing asked of the instrument -------------------------------------------------------------

// Off line nothing would answer a dump request, and none goes; what the editor's copy holds is
// shown at once. Program Common's "Monophonic" switch (on line the instrument's new common part
// is asked for after it), the channel mixer and its EFFECT button's Master FX window (on line
// each asks for the instrument's sections as it opens).
TEST_F(CommandsAnswer, OffLineTheWindowsShowTheEditorsCopyAndAskTheInstrumentNothing)
{
    openProgramCommonOffLine();
    ASSERT_FALSE(HasFatalFailure());
    PrgCOMM& common = PrgCOMM::instance();
    clickButton(*common.ButC(3)); // "Common"
    ASSERT_TRUE(testsupport::settle());
    QvrVirPRGCont& mono = *New_ProgramModule::QVRCOM(102);
    ASSERT_TRUE(mono.Visible);
    const Int before = editBuffer().CMN_E[102];
    std::size_t sent = editor.sim().received().size();
    testsupport::HostDriver drive(common.CMN_Com());
    drive.hover(mono, int(mono.width / 2), int(mono.Height / 2));
    drive.wheel(mono, int(mono.width / 2), int(mono.Height / 2), before == 0 ? -1 : 1); // towards the user raises
    ASSERT_TRUE(testsupport::settle());
    EXPECT_NE(editBuffer().CMN_E[102], before) << "the switch did not turn";
    EXPECT_EQ(mono.mValue, editBuffer().CMN_E[102]);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(requestsSince(sent), "") << "turning \"Monophonic\" off line asked the instrument";

    sent = editor.sim().received().size();
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::settle());
    MixerMtnClass& mix = MixerP::instance().Mix();
    clickButton(*mix.ButFX()); // "EFFECT"
    ASSERT_TRUE(testsupport::pumpUntil([] { return Master_AFX::exists() && Master_AFX::instance().isVisible(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(requestsSince(sent), "") << "the mixer and the Master FX window asked the instrument off line";
    Master_AFX::instance().close();
}

// ---- Closing keys -------------------------------------------------------------------------------------------

TEST_F(CommandsAnswer, TheChannelMixerAndTheLibrarianCloseWithEscapeAndWithCtrlW)
{
    start(false);
    ASSERT_FALSE(HasFatalFailure());
    struct Way {
        const char* what;
        std::function<QWidget*()> open;
    };
    const Way ways[] = {
        {"the channel mixer",
         [&]() -> QWidget* {
             EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
             return MixerP::exists() ? &MixerP::instance() : nullptr;
         }},
        {"the librarian",
         [&]() -> QWidget* {
             clickButton(*bank->mButLIB);
             return Prg_LIB::existing();
         }},
    };
    for (const Way& way : ways) {
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)},
                                             std::pair{Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
            SCOPED_TRACE(std::string(way.what) + (key == Qt::Key_W ? ", Ctrl+W" : ", Escape"));
            QPointer<QWidget> w = way.open();
            ASSERT_TRUE(w);
            ASSERT_TRUE(testsupport::pumpUntil([&] { return w && w->isVisible(); }));
            w->activateWindow();
            ASSERT_TRUE(testsupport::settle());
            testsupport::events::typeInWindow(*w, key, modifiers);
            EXPECT_TRUE(testsupport::pumpUntil([&] { return !w || !w->isVisible(); }, 5000));
            if (w && w->isVisible())
                w->close();
            ASSERT_TRUE(testsupport::settle());
        }
    }
}
