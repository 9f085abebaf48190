// Off line, by mouse and keys on the whole editor: every paste of the channel mixer and the
// librarian is named by the quit question where only the editor holds it (and Quit gives it up),
// and is there again after a quit and a new start where the library holds it; what needs the
// instrument (a bank file's send, a transmit or receive, a write into the librarian's bank) is
// refused at once in one line, with no question and no window; the program object loader opens
// on the editor's copy without a word; the quit question names a master FX edit as the master
// FX's; and every settings window shows a setting changed in it when it is opened again.
#include "app/App.h"
#include "app/PrefWin.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "controls/Button_Class.h"
#include "controls/ButtonFrame.h"
#include "controls/ChanButClass.h"
#include "controls/ControlEvents.h"
#include "controls/MixComp.h"
#include "controls/ParControlRow.h"
#include "controls/QvrBut.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/master/New_MasterControls.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "librarian/Prg_LIB.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mix_Module.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/MenuClicks.h"
#include "support/MenuSafety.h"
#include "support/MultiEditMenu.h"
#include "support/QuitQuestion.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
namespace W = Win_Manage_Module;
using Int = int64_t;
using testsupport::chooseFromPopup;
using testsupport::clickRowOf;

namespace {

constexpr Int kInitFM = 2, kInitOrgan = 3;

using testsupport::clickButton;

class OffLine : public ::testing::Test {
public:
    void SetUp() override { start(); }
    void start()
    {
        editor.sim().setSilent(true);
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::noAnswer(); },
                                           InstrumentPresence::kAnswerMs + 3000));
        clickButton(*bank->FrameView_prg->button("All Programs"));
        ASSERT_TRUE(testsupport::settle());
        W::Pref_Control[0] = 1; // linear knobs: one step a pixel
        testsupport::shownMessages().clear();
    }
    // The quit's closing saves, and the editor started again in the same folders, off line.
    void restart()
    {
        closeWindows();
        editor.quit();
        testsupport::EditorOnSimulator::closeWindows();
        start();
    }
    void TearDown() override
    {
        Menu_Module::setMenuRunner(nullptr);
        platform::setFileDialogHandler({});
        closeWindows();
        L::ClearLibrary();
        Mix_Module::COPY_MIXER_CH.clear();
        Mix_Module::COPY_MIXER.clear();
        testsupport::EditorOnSimulator::closeWindows();
    }
    static void closeWindows()
    {
        if (Prg_LIB* lib = Prg_LIB::existing())
            lib->close();
        if (MixerP::exists())
            MixerP::instance().close();
        QApplication::processEvents();
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    static MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }

    // File > Quit's question, answered Cancel: what it asks ("" when it names no edit).
    static std::string quitQuestion()
    {
        const std::string asked = testsupport::quitQuestionAsked();
        return asked.find("unsaved edits") == std::string::npos ? std::string() : asked;
    }

    // The librarian opened by LIB.
    Prg_LIB& openLibrarian()
    {
        clickButton(*bank->mButLIB);
        Prg_LIB* lib = Prg_LIB::existing();
        EXPECT_TRUE(lib && lib->isVisible());
        return *lib;
    }
    // Channel 1's program taken from the library: the librarian's "Add Current Program", then the
    // library's new row chosen and Librarian > "Edit Program From Lib" (the library holds what the
    // channel now plays: no unsaved edit).
    void channelOneOnALibraryProgram()
    {
        Prg_LIB& lib = openLibrarian();
        clickButton(*lib.AddCur);
        ASSERT_TRUE(testsupport::settle());
        // Added under the program's own category, the one the empty library now holds a program in.
        ASSERT_EQ(L::TotalPrograms(), 1);
        Int category = 0;
        while (L::LIB_PRG_SIZE.at(std::size_t(category)) == 0)
            ++category;
        lib.Libra_DisplayCat(category);
        lib.LIBGrid->setRow(-1);
        ASSERT_TRUE(clickRowOf(*lib.LIBGrid, 1, 20, Qt::ShiftModifier));
        ASSERT_TRUE(testsupport::chooseFromMenu(*lib.menuBar(), "LibrarianMenu", "mnuLibEdit"));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_Prg[0], 0) << "channel 1 plays the library program, under no stored ID";
        lib.close();
        testsupport::shownMessages().clear();
    }
    MixerMtnClass& openMixer()
    {
        if (!MixerP::exists()) {
            EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
            EXPECT_TRUE(MixerP::exists());
        }
        EXPECT_TRUE(testsupport::settle());
        return MixerP::instance().Mix();
    }
    // The mixer's Copy and Paste tools, each item chosen in its pop-up menu.
    void mixerCopy(const std::string& item)
    {
        MixerMtnClass& mix = openMixer();
        ASSERT_TRUE(chooseFromPopup([&] { ctl::click(*mix.ToolB(4), 10, 7); }, item));
    }
    void mixerPaste(const std::string& item)
    {
        MixerMtnClass& mix = openMixer();
        ASSERT_TRUE(chooseFromPopup([&] { ctl::click(*mix.ToolB(5), 10, 7); }, item));
        ASSERT_TRUE(testsupport::settle());
    }
    // A channel's pan dragged up on its mixer strip.
    void dragPan(Int channel)
    {
        MixComp& strip = *openMixer().ChnV(channel);
        testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 10, 3);
        ASSERT_TRUE(testsupport::settle());
    }
    // The one line shown since the list was cleared ("" when there were none or more).
    static std::string theOneLine()
    {
        const auto& shown = testsupport::shownMessages();
        return shown.size() == 1 ? shown.front() : std::string();
    }
    static std::string saidLines()
    {
        std::string said;
        for (const std::string& m : testsupport::shownMessages())
            said += "\n  " + m;
        return said;
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

// ---- Every paste of the mixer and the librarian against the quit question ----------------------------

struct PasteRoad {
    const char* what;
    std::function<void(OffLine&)> paste;
    std::set<int> named; // the channels the quit question names afterwards
    // Where the library keeps the paste, true once the editor has started again after the quit.
    std::function<bool()> keptAfterRestart;
    bool multi = false; // whether it names the multi too (given its second zone here)
};

void PrintTo(const PasteRoad& r, std::ostream* os) { *os << r.what; }

class Pastes : public OffLine, public ::testing::WithParamInterface<PasteRoad> {
public:
    // Channel 1 on a library program (its pan then turned up where `edited`), copied in the mixer
    // and pasted to channel 7: channel 7 plays the same program, under no stored ID.
    void libraryProgramPastedOnChannelSeven(bool edited)
    {
        channelOneOnALibraryProgram();
        ASSERT_FALSE(HasFatalFailure());
        if (edited) {
            dragPan(0);
            ASSERT_TRUE(editBuffer(0).UnsavedEdits);
        }
        mixerCopy("Copy Channel 1 ");
        mixerPaste("Paste to Channel 7");
        ASSERT_EQ(D::CUR_Prg[6], 0);
        EXPECT_EQ(editBuffer(6).ProgramName(), editBuffer(0).ProgramName());
        EXPECT_EQ(editBuffer(6).CMN_E[58], editBuffer(0).CMN_E[58]);
    }
    // Multi mode, its edit multi given a second zone by the multi window's Edit > Duplicate Zone.
    void multiModeWithTwoZones()
    {
        clickButton(*bank->ButMLT);
        ASSERT_EQ(W::Mtn_Mode, 1);
        ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModeSETUPEDIT", "SETUPEDITZones"));
        SetupWin* w = SetupWin::existing();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, "Duplicate Zone 1"));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(Program_Banks_Module::MtnSET->zoneHeld(1));
        clickButton(*w->ButZ(0));
        ASSERT_EQ(D::CUR_CHANNEL, 0);
        w->close();
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void libraryProgramPastedOnZoneTwo()
    {
        channelOneOnALibraryProgram();
        ASSERT_FALSE(HasFatalFailure());
        dragPan(0);
        ASSERT_TRUE(editBuffer(0).UnsavedEdits);
        mixerCopy("Copy Channel 1 ");
        mixerPaste("Paste to Channel 2");
        EXPECT_EQ(editBuffer(1).ProgramName(), editBuffer(0).ProgramName());
        EXPECT_EQ(editBuffer(1).CMN_E[58], editBuffer(0).CMN_E[58]);
    }
    // Whether any category of the library holds a program of that name.
    static bool libraryHolds(const std::string& name)
    {
        for (Int c = 0; c < Int(L::LIB_PRG_SIZE.size()); ++c)
            for (Int i = 0; i < L::LIB_PRG_SIZE[std::size_t(c)]; ++i)
                if (L::Entry(c, i).Name() == name)
                    return true;
        return false;
    }
};

TEST_P(Pastes, EachIsNamedAtQuitAndGivenUpByItOrKeptOverARestart)
{
    const PasteRoad& road = GetParam();
    ASSERT_EQ(quitQuestion(), "");
    road.paste(*this);
    ASSERT_FALSE(HasFatalFailure());
    const std::string asked = quitQuestion();
    EXPECT_EQ(testsupport::namedByQuitQuestion(asked).channels, road.named) << asked;
    EXPECT_EQ(testsupport::namedByQuitQuestion(asked).multi, road.multi) << asked;
    if (road.named.empty())
        EXPECT_EQ(asked, "");

    // Quit (answered Quit where it asks), and a new start: the edits only the editor held are
    // gone and named no more; what the library holds is there.
    testsupport::setMessageAnswer(road.named.empty() ? 0 : 1); // "Yes" to leaving, or "Quit"
    EXPECT_TRUE(App::instance().confirmQuit());
    restart();
    ASSERT_FALSE(HasFatalFailure());
    // The edit multi's mark is this process's own: a new start of the editor begins unmarked.
    W::SetupHasChanged = false;
    EXPECT_EQ(quitQuestion(), "");
    if (road.keptAfterRestart)
        EXPECT_TRUE(road.keptAfterRestart()) << "the paste was not kept";
    for (int ch : road.named)
        EXPECT_FALSE(editBuffer(ch - 1).UnsavedEdits) << "channel " << ch;
}

INSTANTIATE_TEST_SUITE_P(
    Journey, Pastes,
    ::testing::Values(
        PasteRoad{"the mixer's Paste to Channel 7 of a channel playing a library program",
                  [](OffLine& t) { static_cast<Pastes&>(t).libraryProgramPastedOnChannelSeven(true); },
                  {1, 7},
                  {}},
        PasteRoad{"the mixer's Paste to Channel 7 of a channel playing a library program unedited",
                  [](OffLine& t) { static_cast<Pastes&>(t).libraryProgramPastedOnChannelSeven(false); },
                  {}, // the library holds what both channels play
                  {}},
        PasteRoad{"the mixer's Paste to Channel 7 of a bank program's channel with its pan turned",
                  [](OffLine& t) {
                      Pastes& p = static_cast<Pastes&>(t);
                      p.dragPan(2);
                      p.mixerCopy("Copy Channel 3 ");
                      p.mixerPaste("Paste to Channel 7");
                      EXPECT_EQ(Pastes::editBuffer(6).CMN_E[58], Pastes::editBuffer(2).CMN_E[58]);
                  },
                  {3, 7},
                  {}},
        PasteRoad{"the mixer's Paste to All Channels bringing channel 1's library program back",
                  [](OffLine& t) {
                      Pastes& p = static_cast<Pastes&>(t);
                      p.channelOneOnALibraryProgram();
                      ASSERT_FALSE(::testing::Test::HasFatalFailure());
                      p.dragPan(0);
                      p.mixerCopy("Copy All Channels");
                      // Channel 1 given Init FM from the main list, its edit discarded.
                      testsupport::setMessageAnswer(1);
                      ASSERT_TRUE(clickRowOf(*p.bank->PRGGrid, kInitFM));
                      ASSERT_TRUE(testsupport::settle());
                      ASSERT_EQ(D::CUR_Prg[0], kInitFM);
                      ASSERT_FALSE(Pastes::editBuffer(0).UnsavedEdits);
                      p.mixerPaste("Paste to All Channels");
                      EXPECT_EQ(D::CUR_Prg[0], 0) << "channel 1 plays the library program again";
                  },
                  {1},
                  {}},
        PasteRoad{"in multi mode, the mixer's Paste to Zone 2 of a zone playing a library program",
                  [](OffLine& t) {
                      Pastes& p = static_cast<Pastes&>(t);
                      p.multiModeWithTwoZones();
                      p.libraryProgramPastedOnZoneTwo();
                  },
                  {1, 2},
                  {},
                  true},
        PasteRoad{"in multi mode, the mixer's Paste to Zone 2 of a bank program's zone with its pan turned",
                  [](OffLine& t) {
                      Pastes& p = static_cast<Pastes&>(t);
                      p.multiModeWithTwoZones();
                      p.dragPan(0);
                      p.mixerCopy("Copy Channel 1 ");
                      p.mixerPaste("Paste to Channel 2");
                      EXPECT_EQ(Pastes::editBuffer(1).CMN_E[58], Pastes::editBuffer(0).CMN_E[58]);
                  },
                  {1, 2},
                  {},
                  true},
        PasteRoad{"the librarian's Paste into the library of a bank program",
                  [](OffLine& t) {
                      Pastes& p = static_cast<Pastes&>(t);
                      Prg_LIB& lib = p.openLibrarian();
                      lib.PRGGrid->setRow(-1);
                      ASSERT_TRUE(clickRowOf(*lib.PRGGrid, kInitOrgan, 20, Qt::ShiftModifier));
                      ASSERT_TRUE(testsupport::chooseFromMenu(*lib.menuBar(), "BankMenu", "mnuBankCopy"));
                      ASSERT_TRUE(testsupport::chooseFromMenu(*lib.menuBar(), "LibrarianMenu", "mnuLibPaste"));
                      ASSERT_TRUE(testsupport::settle());
                      ASSERT_TRUE(Pastes::libraryHolds(D::MtnOBJ->Program[std::size_t(kInitOrgan)].Name()));
                  },
                  {},
                  [] { return Pastes::libraryHolds(D::MtnOBJ->Program[std::size_t(kInitOrgan)].Name()); }}),
    [](const ::testing::TestParamInfo<PasteRoad>& info) { return "road" + std::to_string(info.index); });

// ---- What needs the instrument, refused at once -------------------------------------------------------

struct Refusal {
    const char* what;
    std::function<void(OffLine&)> act;
    std::string line; // the one line shown
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class RefusedAtOnce : public OffLine, public ::testing::WithParamInterface<Refusal> {
public:
    // A bank file saved by a FILE menu item (tag) and loaded again by another, the file dialog
    // answered with a file in the test's folders.
    void saveAndLoad(Int saveTag, Int loadTag)
    {
        auto path = std::make_shared<std::string>();
        platform::setFileDialogHandler([this, path](const platform::FileDialogRequest& r) {
            if (path->empty())
                *path = editor.folders().path("bank" + r.extension);
            return std::optional<std::string>(*path);
        });
        Menu_Module::setMenuRunner([saveTag](const std::vector<Menu_Module::MenuItem>&) { return saveTag; });
        clickButton(*bank->mButFILE);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(platform::fileExists(*path)) << "the bank was not saved:" << saidLines();
        testsupport::shownMessages().clear();
        Menu_Module::setMenuRunner([loadTag](const std::vector<Menu_Module::MenuItem>&) { return loadTag; });
        testsupport::setMessageAnswer(1); // "Yes", were the send offered
        clickButton(*bank->mButFILE);
        Menu_Module::setMenuRunner(nullptr);
    }
    // The main window's MIDI button, its menu answered with tag.
    void mainMidiMenu(Int tag)
    {
        testsupport::shownMessages().clear();
        Menu_Module::setMenuRunner([tag](const std::vector<Menu_Module::MenuItem>&) { return tag; });
        clickButton(*bank->mButMIDI);
        Menu_Module::setMenuRunner(nullptr);
    }
    // The librarian on the user bank with the library holding one program, that program chosen
    // in the library and program 4096 in the bank.
    Prg_LIB& librarianOnTheUserBank()
    {
        ObjProgramClass p;
        p.CopyFrom(D::MtnOBJ->Program[std::size_t(kInitOrgan)].DATA);
        p.ReName(platform::ByteBuffer::fromString("Library Organ"));
        EXPECT_TRUE(L::AddPresetToLibLg(p, L::Cur_LPrgCat));
        Prg_LIB& lib = openLibrarian();
        lib.Bank_DisplayAllx(1);
        lib.Libra_DisplayCat(L::Cur_LPrgCat);
        lib.LIBGrid->setRow(-1);
        EXPECT_TRUE(clickRowOf(*lib.LIBGrid, 1, 20, Qt::ShiftModifier));
        lib.PRGGrid->setRow(-1);
        EXPECT_TRUE(clickRowOf(*lib.PRGGrid, 4096, 20, Qt::ShiftModifier));
        testsupport::shownMessages().clear();
        return lib;
    }
};

TEST_P(RefusedAtOnce, InOneLineWithNoQuestionAndNoWindow)
{
    const Refusal& r = GetParam();
    const platform::ByteBuffer user = D::MtnOBJ->Program[4096].DATA;
    testsupport::ShowWatch<M_TRN> transmit;
    testsupport::ShowWatch<M_REC> receive;
    // A window that opened all the same is cancelled, so the test does not wait on it.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (M_TRN* d = M_TRN::existing(); d && d->isVisible())
            ctl::click(*d->CancelCom, 5, 5);
        if (M_REC* d = M_REC::existing(); d && d->isVisible())
            ctl::click(*d->CancelCom, 5, 5);
    });
    cancel.start(20);
    r.act(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(theOneLine(), r.line) << saidLines();
    EXPECT_EQ(transmit.shown(), 0) << "the transmit window opened";
    EXPECT_EQ(receive.shown(), 0) << "the receive window opened";
    EXPECT_EQ(D::MtnOBJ->Program[4096].DATA, user) << "the user bank changed";
}

INSTANTIATE_TEST_SUITE_P(
    Journey, RefusedAtOnce,
    ::testing::Values(
        Refusal{"a user program bank file loaded: its send",
                [](OffLine& t) {
                    D::MtnOBJ->Program[4100].CopyFrom(D::MtnOBJ->Program[std::size_t(kInitOrgan)].DATA);
                    static_cast<RefusedAtOnce&>(t).saveAndLoad(600, 500);
                    // The file's programs are in the editor's bank all the same.
                    EXPECT_EQ(D::MtnOBJ->Program[4100].Name(), D::MtnOBJ->Program[std::size_t(kInitOrgan)].Name());
                },
                InstrumentPresence::offLineText("sending the loaded user programs")},
        Refusal{"a multi bank file loaded: its send",
                [](OffLine& t) {
                    clickButton(*t.bank->ButMLT);
                    ASSERT_EQ(W::Mtn_Mode, 1);
                    static_cast<RefusedAtOnce&>(t).saveAndLoad(6, 5);
                },
                InstrumentPresence::offLineText("sending the loaded multis")},
        Refusal{"the main window's MIDI > Send USER programs",
                [](OffLine& t) { static_cast<RefusedAtOnce&>(t).mainMidiMenu(300); },
                InstrumentPresence::offLineText("sending to the instrument")},
        Refusal{"the main window's MIDI > Receive USER programs",
                [](OffLine& t) { static_cast<RefusedAtOnce&>(t).mainMidiMenu(200); },
                InstrumentPresence::offLineText("receiving objects")},
        Refusal{"MIDI > Transmit Data > Multi",
                [](OffLine& t) {
                    ASSERT_TRUE(testsupport::chooseFromMenu(t.bar(), "MIDITransmit", "TransmitDataSetups"));
                },
                InstrumentPresence::offLineText("sending to the instrument")},
        Refusal{"MIDI > Receive Data > Programs",
                [](OffLine& t) {
                    ASSERT_TRUE(testsupport::chooseFromMenu(t.bar(), "MIDIReceive", "ReceiveProgramBank"));
                },
                InstrumentPresence::offLineText("receiving objects")},
        Refusal{"the librarian's Paste into the user bank",
                [](OffLine& t) {
                    Prg_LIB& lib = static_cast<RefusedAtOnce&>(t).librarianOnTheUserBank();
                    ASSERT_TRUE(testsupport::chooseFromMenu(*lib.menuBar(), "LibrarianMenu", "mnuLibCopy"));
                    ASSERT_EQ(lib.PRGGrid->GetValue(), 4096);
                    testsupport::shownMessages().clear();
                    ASSERT_TRUE(testsupport::chooseFromMenu(*lib.menuBar(), "BankMenu", "mnuBankPaste"));
                },
                InstrumentPresence::offLineText("writing programs into the bank")},
        Refusal{"the librarian's move of a library program into the user bank",
                [](OffLine& t) { clickButton(*static_cast<RefusedAtOnce&>(t).librarianOnTheUserBank().MoveToBankBut); },
                InstrumentPresence::offLineText("writing programs into the bank")}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return "road" + std::to_string(info.index); });

// ---- Reports that say what happened -------------------------------------------------------------------------

// FILE > "Program Object Loader " opens the loader on channel 1's program as the editor holds it,
// and says nothing of the instrument.
TEST_F(OffLine, TheProgramObjectLoaderOpensOnTheEditorsCopyWithoutAWord)
{
    const std::string name = editBuffer().ProgramName();
    Menu_Module::setMenuRunner([](const std::vector<Menu_Module::MenuItem>&) { return Int(900); });
    clickButton(*bank->mButFILE);
    Menu_Module::setMenuRunner(nullptr);
    ASSERT_TRUE(testsupport::settle());
    ProgramLoader* loader = ProgramLoader::existing();
    ASSERT_TRUE(loader && loader->isVisible());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << saidLines();
    ASSERT_NE(loader->ArrPrgC->program(), nullptr);
    EXPECT_EQ(loader->ArrPrgC->program()->Name(), name);
    loader->close();
}

// A master FX edit alone is named as the master FX's; with a global setting edited too, both.
TEST_F(OffLine, TheQuitQuestionNamesAMasterFXEditAsTheMasterFXs)
{
    ASSERT_TRUE(TMAIN_Module::open("aux-fx"));
    Master_AFX* fx = Master_AFX::existing();
    ASSERT_TRUE(fx && fx->isVisible());
    ASSERT_TRUE(testsupport::settle());
    ParControlRow& row = *fx->ParAux1;
    const QPoint knob(int(row.Cwspace) * 2 + 26, 50);
    const Int before = D::MtnMASTER->read_Master(3302);
    ctl::hover(row, knob.x(), knob.y());
    ctl::wheel(row, knob.x(), knob.y(), true);
    ASSERT_NE(D::MtnMASTER->read_Master(3302), before);
    EXPECT_EQ(quitQuestion(), "The master FX has unsaved edits.\nQuit and discard them?");
    fx->close();

    ASSERT_TRUE(TMAIN_Module::open("global"));
    MasterVorlan* global = MasterVorlan::existing();
    ASSERT_TRUE(global);
    ASSERT_TRUE(testsupport::pumpUntil([global] { return !global->loading(); }));
    QvrVirPRGCont& transpose = *New_MasterModule::MSTPAR(6);
    testsupport::HostDriver main1(*global->CMN_MST_main1);
    const Int transposed = D::MtnMASTER->read_Master(6);
    main1.hover(transpose, 50, 12);
    main1.wheel(transpose, 50, 12, -1);
    ASSERT_NE(D::MtnMASTER->read_Master(6), transposed);
    EXPECT_EQ(quitQuestion(), "The global settings and the master FX have unsaved edits.\nQuit and discard them?");
    global->close();
}

// ---- Every settings window against a reopen -------------------------------------------------------------

struct SettingsWindow {
    const char* what;
    std::function<QWidget*(OffLine&)> open;     // the window, opened from its menu
    std::function<void(QWidget&)> change;       // a setting changed in it by mouse or keys
    std::function<std::string(QWidget&)> shown; // what the window shows of that setting
    std::string named;                          // what the quit question asks afterwards
};

QWidget* openedBy(OffLine& t, const char* menu, const char* item, const std::function<QWidget*()>& window)
{
    EXPECT_TRUE(testsupport::chooseFromMenu(t.bar(), menu, item)) << item;
    EXPECT_TRUE(testsupport::settle());
    QWidget* w = window();
    EXPECT_TRUE(w && w->isVisible()) << item;
    return w && w->isVisible() ? w : nullptr;
}

void PrintTo(const SettingsWindow& r, std::ostream* os) { *os << r.what; }

class SettingsReopened : public OffLine, public ::testing::WithParamInterface<SettingsWindow> {};

TEST_P(SettingsReopened, AWindowOpenedAgainShowsTheSettingChangedInIt)
{
    const SettingsWindow& row = GetParam();
    QWidget* w = row.open(*this);
    ASSERT_NE(w, nullptr);
    const std::string before = row.shown(*w);
    row.change(*w);
    ASSERT_TRUE(testsupport::settle());
    const std::string changed = row.shown(*w);
    ASSERT_NE(changed, before) << "the setting did not change";
    w->close();
    ASSERT_TRUE(testsupport::settle());

    QWidget* again = row.open(*this);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(row.shown(*again), changed) << "the window opened again shows another value";
    EXPECT_EQ(quitQuestion(), row.named);
    again->close();
    ASSERT_TRUE(testsupport::settle());
}

std::string number(Int v) { return std::to_string(v); }

INSTANTIATE_TEST_SUITE_P(
    Journey, SettingsReopened,
    ::testing::Values(
        SettingsWindow{"the global settings: Transpose",
                       [](OffLine& t) {
                           QWidget* w = openedBy(t, "ModeMenu", "ModeMASTER", [] { return MasterVorlan::existing(); });
                           if (auto* g = MasterVorlan::existing())
                               EXPECT_TRUE(testsupport::pumpUntil([g] { return !g->loading(); }));
                           return w;
                       },
                       [](QWidget& w) {
                           QvrVirPRGCont& transpose = *New_MasterModule::MSTPAR(6);
                           testsupport::HostDriver main1(*static_cast<MasterVorlan&>(w).CMN_MST_main1);
                           main1.hover(transpose, 50, 12);
                           main1.wheel(transpose, 50, 12, -1);
                       },
                       [](QWidget&) {
                           const QvrVirPRGCont& c = *New_MasterModule::MSTPAR(6);
                           return number(c.mValue) + " " + c.ValueLabel;
                       },
                       "The global settings have unsaved edits.\nQuit and discard them?"},
        SettingsWindow{"the master FX: aux 1's send of channel 3",
                       [](OffLine&) -> QWidget* {
                           EXPECT_TRUE(TMAIN_Module::open("aux-fx"));
                           EXPECT_TRUE(testsupport::settle());
                           return Master_AFX::existing();
                       },
                       [](QWidget& w) {
                           ParControlRow& row = *static_cast<Master_AFX&>(w).ParAux1;
                           const QPoint knob(int(row.Cwspace) * 2 + 26, 50);
                           ctl::hover(row, knob.x(), knob.y());
                           ctl::wheel(row, knob.x(), knob.y(), true);
                       },
                       [](QWidget& w) {
                           const ParControlRow& row = *static_cast<Master_AFX&>(w).ParAux1;
                           return number(row.mValue[2]) + " " + row.ValueLabel[2];
                       },
                       "The master FX has unsaved edits.\nQuit and discard them?"},
        SettingsWindow{"the MIDI setup: the note play velocity",
                       [](OffLine& t) {
                           return openedBy(t, "MIDIMenu", "MIDIMidiSetup",
                                           [] { return MIDI_IO::exists() ? &MIDI_IO::instance() : nullptr; });
                       },
                       [](QWidget& w) {
                           QSlider& s = *static_cast<MIDI_IO&>(w).SliderVol;
                           s.setFocus();
                           ctl::key(s, Qt::Key_PageUp);
                       },
                       [](QWidget& w) { return number(static_cast<MIDI_IO&>(w).SliderVol->value()); }, ""},
        SettingsWindow{"the preferences: the wheel's direction",
                       [](OffLine& t) {
                           return openedBy(t, "FileMenu", "FilePreferences", [] { return PrefWin::existing(); });
                       },
                       [](QWidget& w) {
                           QComboBox& c = *static_cast<PrefWin&>(w).ECcom[0];
                           ctl::key(c, c.currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                       },
                       [](QWidget& w) { return number(static_cast<PrefWin&>(w).ECcom[0]->currentIndex()); }, ""}),
    [](const ::testing::TestParamInfo<SettingsWindow>& info) { return "window" + std::to_string(info.index); });

} // namespace
