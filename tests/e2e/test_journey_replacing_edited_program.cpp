// Replacing a program that holds unsaved edits, by mouse on the whole editor and the simulated
// instrument: every way another program reaches the channel (the librarian's Edit button and its
// library's SEND column, the channel mixer's program chooser, its Load and its Paste) asks the
// main list's question first, and Cancel keeps the program, its edit and the windows; so does
// a multi zone's own program control (the arrow keys over the zone display, its program chooser,
// the mixer strip's chooser in multi mode), whose Cancel also puts the zone's program back; a channel
// mixer Load puts the programs its file names into the edit buffers, every window shows them,
// and the load itself leaves nothing marked edited; and "Edit Program From Bank/Lib" with Discard
// puts the program into the editor's copy as into the instrument's edit buffer.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ChanButClass.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "controls/MixComp.h"
#include "controls/PopupMenu.h"
#include "controls/QvrBut.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/global/MasterPage.h"
#include "editors/global/MasterVorlan.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/master/New_MasterControls.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/ProgSelect.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "librarian/Prg_LIB.h"
#include "editors/shell/WrittenOver.h"
#include "support/DamagedPrograms.h"
#include "support/DumpRequests.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/Mix_Module.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MixerImage.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Paths.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"
#include "support/MusicianInstrumentSide.h"
#include "support/PlayableMulti.h"
#include "support/SimMaster.h"
#include "support/SimulatedInstrument.h"

#include <QApplication>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
namespace L = Lib_Prg_Module;
namespace MI = MixerImage;
using Int = int64_t;
using testsupport::clickRowOf;

namespace {

constexpr Int kInitProgram = 1, kInitFM = 2, kInitOrgan = 3;

using testsupport::clickButton;

// The pointer comes onto a widget, as the window system says it (a widget without mouse
// tracking hears no move of a pointer over it).
void pointTo(QWidget& w)
{
    const QPointF p(w.width() / 2, w.height() / 2);
    QEnterEvent e(p, p, w.mapToGlobal(p));
    QApplication::sendEvent(&w, &e);
}

// One way another program may reach an edited channel, done by mouse and keys.
struct Way {
    const char* what;
    std::function<void()> act;
};

class ReplacingEditedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        // The instrument plays the editor's first program on every channel.
        for (int ch = 0; ch < 16; ++ch)
            editor.sim().editPrograms[ch] = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[std::size_t(ch)])].DATA;
        ASSERT_TRUE(editor.identify());
        Win_Manage_Module::Pref_Control[0] = 1; // linear knobs: one step a pixel
        main = &TMAIN::instance();
        main->showMe();
        bank = main->BankCnt;
        clickButton(*bank->FrameView_prg->button("All Programs"));
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        platform::setFileDialogHandler(nullptr);
        if (Prg_LIB* lib = Prg_LIB::existing())
            lib->close();
        if (MixerP::exists())
            MixerP::instance().close();
        L::ClearLibrary();
        testsupport::EditorOnSimulator::closeWindows();
    }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    const ObjProgramClass& stored(Int id) { return D::MtnOBJ->Program[std::size_t(id)]; }
    // Channel (or zone) 1 given a copy of stored program `program` renamed `name`, under no stored
    // ID, as a mixer paste leaves it.
    void putAnUnstoredCopyOnChannelOne(Int program, const std::string& name)
    {
        MtnProgClass unstored;
        unstored.CopyFrom_Obj(stored(program));
        unstored.Rename(name);
        ObjProgramClass image;
        image.CopyFrom(unstored.Render_Obj());
        ASSERT_TRUE(WrittenOver::putUnstoredProgram(0, image));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_Prg[0], 0);
    }

    // The program chosen in the main list.
    void choose(Int id)
    {
        clicks_ = (clicks_ + 1) % 4;
        ASSERT_TRUE(clickRowOf(*bank->PRGGrid, id, 20 + 40 * clicks_));
        ASSERT_EQ(D::CUR_Prg[std::size_t(D::CUR_CHANNEL)], id);
        ASSERT_TRUE(testsupport::settle());
    }
    int clicks_ = 0;

    // Init FM from the main list, EDIT, the layer window's OUTPUT page, Pan 1 turned up.
    void editInitFM()
    {
        choose(kInitFM);
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(PrgCOMM::isOpen());
        ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        ASSERT_TRUE(testsupport::settle());
        panned = testsupport::turnPanOneUp(); // OUTPUT page, Pan 1 dragged up
        ASSERT_NE(panned, 0);
        ASSERT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
        ASSERT_TRUE(editBuffer().UnsavedEdits);
        ASSERT_TRUE(testsupport::settle());
    }
    Int panned = 0;

    // Mode > PROGRAM EDIT > Channel Mixer, once its sixteen channels are in.
    MixerMtnClass& openMixer()
    {
        EXPECT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
        EXPECT_TRUE(MixerP::exists());
        EXPECT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
        EXPECT_TRUE(testsupport::settle()) << "the mixer's requests never finished";
        return MixerP::instance().Mix();
    }
    // A mixer file with `program` on every channel; its Load dialog will choose it.
    void offerMixerFile(Int program)
    {
        MI::Mixer m;
        for (MI::Channel& c : m) {
            c.program = program;
            c.values[11] = 10; // pan
        }
        const std::string path = platform::preferencesFolder() + "/every channel.vorlan_mix";
        ASSERT_TRUE(platform::writeWholeFile(path, MI::packMixer(0, m)));
        platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    }
    // In the program chooser just opened (for the given caller), a click on the row of id; the
    // program its list then shows chosen goes into `highlighted`, when given.
    static void chooseInSelector(const std::string& type, Int id, Int* highlighted = nullptr)
    {
        QApplication::processEvents();
        ProgSelect* chooser = ProgSelect::existing();
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(chooser->TypeX, type);
        QvrPrgGridControl& grid = *chooser->PRGSGrid;
        grid.ChangeMode(0, {}, 8191, "All Programs:");
        grid.SetValue(id, true);
        grid.setRow(-1);
        ASSERT_TRUE(clickRowOf(grid, id));
        if (highlighted)
            *highlighted = grid.GetValue();
        chooser->close();
    }
    // The way done with the question answered Cancel: asked once, with the question given.
    void cancel(const Way& way, const std::string& question)
    {
        testsupport::setMessageAnswer(2);
        testsupport::shownMessages().clear();
        way.act();
        ASSERT_FALSE(HasFatalFailure());
        QApplication::processEvents();
        ASSERT_EQ(testsupport::shownMessages().size(), 1u) << "asked once";
        EXPECT_NE(testsupport::shownMessages()[0].find(question), std::string::npos) << testsupport::shownMessages()[0];
    }
    // The channel mixer's program chooser of channel 1, and id chosen in it.
    void chooseOnStrip(Int id, Int* highlighted = nullptr)
    {
        ChanButClass& plate = *openMixer().ChanBut(0);
        ctl::click(plate, 10, plate.height() / 2);
        chooseInSelector("CMix", id, highlighted);
    }
    static void tool(MixerMtnClass& mix, int index)
    {
        QvrBut& b = *mix.ToolB(index);
        ctl::click(b, 10, 7);
    }

    // The name of a program image as the instrument holds it, as the windows show names.
    static std::string shownName(const platform::ByteBuffer& data)
    {
        ObjProgramClass heard;
        heard.CopyFrom(data);
        MtnProgClass theirs;
        theirs.CopyFrom_Obj(heard);
        return ObjectNames::shownName(theirs.ProgramName());
    }
    // Channel 2's program asked for, its answer held on the wire, and the instrument falling
    // silent: what is sent next is lost.
    void holdAnAnswerAsTheInstrumentFallsSilent()
    {
        auto& sim = editor.sim();
        sim.holdBack([](const std::string&) { return true; });
        DumpReq_Module::ASK_PROGRAM_COMM(0, 1);
        ASSERT_TRUE(testsupport::pumpUntil([&sim] { return sim.heldCount() == 1; }));
        sim.setSilent(true);
    }
    // The held answer arrives and is heard, coming after what was lost; then the editor finds the
    // instrument gone.
    void letTheAnswerArriveAndGoOffLine()
    {
        ASSERT_FALSE(InstrumentPresence::offLine());
        const unsigned long heardBefore = InstrumentPresence::heardCount();
        ASSERT_EQ(editor.sim().releaseHeld(), 1u);
        ASSERT_TRUE(testsupport::pumpUntil([heardBefore] { return InstrumentPresence::heardCount() > heardBefore; }));
        ASSERT_TRUE(editor.goOffLine());
        ASSERT_TRUE(testsupport::settle());
    }
    // The instrument answers again, and the return to on line has sent all it sends.
    void comeBackOnLine()
    {
        editor.sim().setSilent(false);
        MIDI_Module::POLL();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    }

    testsupport::EditorOnSimulator editor;
    TMAIN* main = nullptr;
    BankCont* bank = nullptr;
};

} // namespace

TEST_F(ReplacingEditedProgram, EveryWayAnotherProgramComesAsksFirstAndCancelKeepsTheEditAndTheWindows)
{
    // A library holding Init Program, shown in the librarian.
    ASSERT_TRUE(L::AddPresetToLibLg(stored(kInitProgram), L::Cur_LPrgCat));
    editInitFM();
    ASSERT_FALSE(HasFatalFailure());
    const std::string name = editBuffer().ProgramName();
    const std::string question = "\"" + ObjectNames::shownName(name) + "\" on channel 1 has unsaved edits";

    // The edited program's own row in the main list, clicked again (as the first press of a
    // double click is): it already plays, nothing is asked, and the edit stays.
    testsupport::shownMessages().clear();
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM, 150));
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(D::CUR_Prg[0], kInitFM);
    EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
    EXPECT_TRUE(editBuffer().UnsavedEdits);

    const std::vector<Way> paths{
        {"the librarian's Edit button on a bank program",
         [&] {
             clickButton(*bank->mButLIB);
             Prg_LIB& lib = *Prg_LIB::existing();
             // Shift and a press: the row is chosen without choosing its program.
             lib.PRGGrid->setRow(-1);
             ASSERT_TRUE(clickRowOf(*lib.PRGGrid, kInitProgram, 20, Qt::ShiftModifier));
             ASSERT_EQ(lib.PRGGrid->GetValue(), kInitProgram);
             ASSERT_TRUE(testsupport::shownMessages().empty());
             clickButton(*lib.PushEditBut);
         }},
        {"the library's SEND column",
         [&] {
             clickButton(*bank->mButLIB);
             Prg_LIB& lib = *Prg_LIB::existing();
             lib.Libra_DisplayCat(L::Cur_LPrgCat);
             ASSERT_GE(lib.LIBGrid->getRows(), 1);
             const int send = int(lib.LIBGrid->ColWidth[0] + lib.LIBGrid->ColWidth[1]) + 20;
             ctl::click(*lib.LIBGrid, send, int(lib.LIBGrid->HeadHeight) + 10);
         }},
        {"the mixer strip's program chooser",
         [&] { chooseOnStrip(kInitProgram); }},
        {"the mixer's Load",
         [&] {
             offerMixerFile(kInitProgram);
             tool(openMixer(), 2);
         }},
        {"the mixer's Paste to Channel 1",
         [&] {
             MixerMtnClass& mix = openMixer();
             PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 2; });
             tool(mix, 4); // Copy > Copy Channel 2
             PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 1; });
             tool(mix, 5); // Paste > Paste to Channel 1
             PopupMenu::setChooser({});
         }},
    };
    for (const Way& path : paths) {
        SCOPED_TRACE(path.what);
        const std::size_t changes = editor.sim().programChanges.size();
        cancel(path, question);
        ASSERT_FALSE(HasFatalFailure());
        // The program, its edit, the instrument's program and the editor's windows all stay.
        EXPECT_EQ(D::CUR_Prg[0], kInitFM);
        EXPECT_EQ(editBuffer().ProgramName(), name);
        EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        EXPECT_EQ(editor.sim().programChanges.size(), changes);
        EXPECT_TRUE(PrgCOMM::isOpen());
        ASSERT_TRUE(D::LAYR_Win);
        EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, panned);
        if (Prg_LIB* lib = Prg_LIB::existing())
            lib->close();
        if (MixerP::exists())
            MixerP::instance().close();
        QApplication::processEvents();
    }
}

TEST_F(ReplacingEditedProgram, AMixerLoadPutsTheNamedProgramOnEveryChannelEverywhereAndMarksNothingEdited)
{
    // Init Organ on channel 1 from the main list.
    choose(kInitOrgan);
    ASSERT_TRUE(D::Zuv_MODE[0]);
    MixerMtnClass& mix = openMixer();
    offerMixerFile(kInitProgram);
    testsupport::shownMessages().clear();
    tool(mix, 2); // Load
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();

    const std::string name = stored(kInitProgram).Name();
    for (Int ch = 0; ch < 16; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(D::CUR_Prg[std::size_t(ch)], kInitProgram);
        // The edit buffer holds the program, with the file's pan.
        EXPECT_EQ(editBuffer(ch).ProgramName(), name);
        EXPECT_FALSE(editBuffer(ch).Zuvon);
        EXPECT_FALSE(D::Zuv_MODE[std::size_t(ch)]);
        EXPECT_EQ(editBuffer(ch).layerAt(0).MLbL, stored(kInitProgram).GET_Layer(0));
        EXPECT_EQ(editBuffer(ch).CMN_E[58], 10);
        EXPECT_FALSE(editBuffer(ch).UnsavedEdits);
        // The strip says the same.
        EXPECT_EQ(mix.ChanBut(ch)->xNum, "1");
        EXPECT_EQ(mix.ChanBut(ch)->nCaption, ObjectNames::shownName(name));
    }
    EXPECT_TRUE(TMAIN_Module::ChannelsWithUnsavedEdits().empty());
    // The main window, and EDIT: the standard editor on Init Program, no organ window.
    EXPECT_EQ(bank->LCD_prg->Caption[0].substr(0, 2), "1 ") << bank->LCD_prg->Caption[0];
    EXPECT_NE(bank->LCD_prg->Caption[0].find(ObjectNames::shownName(name)), std::string::npos) << bank->LCD_prg->Caption[0];
    MixerP::instance().close();
    QApplication::processEvents();
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_FALSE(ZuvWin::isOpen());
    PrgCOMM& common = PrgCOMM::instance();
    EXPECT_NE(common.LCD().Caption[0].find(ObjectNames::shownName(name)), std::string::npos) << common.LCD().Caption[0];

    // An edited channel 1, a load again and Discard: asked once, and the file's program comes in.
    ASSERT_TRUE(testsupport::settle());
    common.close();
    QApplication::processEvents();
    editInitFM();
    ASSERT_FALSE(HasFatalFailure());
    testsupport::setMessageAnswer(1);
    testsupport::shownMessages().clear();
    tool(openMixer(), 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("has unsaved edits"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_EQ(D::CUR_Prg[0], kInitProgram);
    EXPECT_EQ(editBuffer().ProgramName(), name);
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    if (D::LAYR_Win)
        EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, editBuffer().LAY_X[0].lprm(79));
}

TEST_F(ReplacingEditedProgram, EditProgramFromBankOrLibWithDiscardPutsThatProgramIntoTheEditorAsOnTheInstrument)
{
    ObjProgramClass libraryProgram;
    libraryProgram.CopyFrom(stored(kInitOrgan).DATA);
    libraryProgram.ReName(platform::ByteBuffer::fromString("Library Organ"));
    ASSERT_TRUE(L::AddPresetToLibLg(libraryProgram, L::Cur_LPrgCat));
    struct Path {
        const char* what;
        std::function<void(Prg_LIB&)> act;
        std::string name;
        Int id; // the channel's program afterwards (0: a program the store does not hold)
    };
    const std::vector<Path> paths{
        {"Edit Program From Bank (the Edit button)",
         [](Prg_LIB& lib) {
             lib.PRGGrid->setRow(-1);
             ASSERT_TRUE(clickRowOf(*lib.PRGGrid, kInitProgram, 20, Qt::ShiftModifier));
             clickButton(*lib.PushEditBut);
         },
         stored(kInitProgram).Name(), kInitProgram},
        {"Edit Program From Lib",
         [](Prg_LIB& lib) {
             lib.Libra_DisplayCat(L::Cur_LPrgCat);
             lib.LIBGrid->setRow(-1);
             ASSERT_TRUE(clickRowOf(*lib.LIBGrid, 1, 20, Qt::ShiftModifier));
             lib.menuItem("mnuLibEdit")->trigger();
         },
         // A library program is stored under no ID: the channel then plays no stored ID.
         libraryProgram.Name(), 0},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        editInitFM();
        ASSERT_FALSE(HasFatalFailure());
        clickButton(*bank->mButLIB);
        Prg_LIB& lib = *Prg_LIB::existing();
        testsupport::setMessageAnswer(1); // Discard
        testsupport::shownMessages().clear();
        path.act(lib);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(testsupport::shownMessages().size(), 1u);
        // The instrument's edit buffer and the editor's copy hold the same program.
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            ObjProgramClass playing;
            playing.CopyFrom(editor.sim().editPrograms[0]);
            return playing.Name() == path.name;
        }));
        EXPECT_EQ(editBuffer().ProgramName(), path.name);
        EXPECT_FALSE(editBuffer().UnsavedEdits);
        EXPECT_EQ(D::CUR_Prg[0], path.id);
        if (PrgCOMM::isOpen())
            EXPECT_NE(PrgCOMM::instance().LCD().Caption[0].find(ObjectNames::shownName(path.name)), std::string::npos)
                << PrgCOMM::instance().LCD().Caption[0];
        if (Prg_LIB* open = Prg_LIB::existing())
            open->close();
        for (QWidget* w : std::initializer_list<QWidget*>{LAYR::existing(), PrgCOMM::existing(), ZuvWin::existing()})
            if (w)
                w->close();
        QApplication::processEvents();
    }
}

// Cancel at the question of the mixer's program chooser: the channel plays its program still,
// and the chooser shows that one chosen, not the declined one.
TEST_F(ReplacingEditedProgram, CancelInTheMixersChooserShowsTheProgramTheChannelStillPlays)
{
    editInitFM();
    ASSERT_FALSE(HasFatalFailure());
    Int highlighted = -1;
    cancel({"the mixer strip's program chooser", [&] { chooseOnStrip(kInitOrgan, &highlighted); }},
           "on channel 1 has unsaved edits");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[0], kInitFM);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(highlighted, kInitFM) << "the chooser shows the declined program chosen";
}

TEST_F(ReplacingEditedProgram, AZonesOwnProgramControlAsksFirstAndCancelPutsItBack)
{
    // Channel 1's program edited, then multi mode and the multi window on zone 1, whose program
    // goes into channel 1's edit buffer: the multi gives zone 1 Init FM too, so the edit goes on
    // in zone 1 (a zone of another program takes its own, and the edit waits for program mode).
    editInitFM();
    ASSERT_FALSE(HasFatalFailure());
    {
        ObjMultiClass& stored = D::MtnOBJ->Multi[1];
        stored.Change_Zone_Prg(0, kInitFM);
        ASSERT_TRUE(stored.OK());
        for (const int id : {0, 1})
            if (auto held = editor.sim().objects.find({11, id}); held != editor.sim().objects.end())
                held->second = stored.DATA;
    }
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_TRUE(editBuffer().UnsavedEdits) << "the switch to multi mode keeps the edit";
    D::CUR_CHANNEL = 0;
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(SetupWin::isOpen());
    SetupWin& setup = *SetupWin::existing();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    MultiClass& multi = Program_Banks_Module::MtnSET();
    const Int program = multi.read_ZONE_Common_Program(0);
    const std::string name = editBuffer().ProgramName();
    LCDClass& display = *setup.ZonePanel->LCD;
    const std::string shown = display.Caption[0];
    const bool layerOpen = D::LAYR_Win, commonOpen = PrgCOMM::isOpen();
    const Int other = program == kInitProgram ? kInitOrgan : kInitProgram;

    const std::vector<Way> paths{
        {"the zone display's arrow key",
         [&] {
             pointTo(display);
             ctl::key(setup, Qt::Key_Up);
         }},
        {"the zone display's program chooser",
         [&] {
             ctl::click(display, 20, 22);
             Int highlighted = -1;
             chooseInSelector("Szone", other, &highlighted);
             EXPECT_EQ(highlighted, program) << "the chooser shows the declined program chosen";
         }},
        {"the mixer strip's program chooser on the zone's channel",
         [&] {
             Int highlighted = -1;
             chooseOnStrip(other, &highlighted);
             EXPECT_EQ(highlighted, program) << "the chooser shows the declined program chosen";
             MixerP::instance().close();
         }},
    };
    for (const Way& path : paths) {
        SCOPED_TRACE(path.what);
        const auto parameters = editor.sim().parameterMemory;
        const std::size_t changes = editor.sim().programChanges.size();
        const auto playing = editor.sim().editPrograms[0];
        cancel(path, "on channel 1 has unsaved edits");
        ASSERT_FALSE(HasFatalFailure());
        // The zone, its program control, the edit, the instrument and the windows all stay.
        EXPECT_EQ(multi.read_ZONE_Common_Program(0), program);
        EXPECT_EQ(New_SetupModule::MLT_ZONE.ref(93, "MLT_ZONE").mValue, program);
        EXPECT_EQ(multi.r_MULTI_PAR_VALUE(43, 0, 11), program / 128);
        EXPECT_EQ(display.Caption[0], shown);
        EXPECT_EQ(editBuffer().ProgramName(), name);
        EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        // Nothing sent: the instrument's parameters, programs and edit buffer as they were.
        EXPECT_EQ(editor.sim().parameterMemory, parameters);
        EXPECT_EQ(editor.sim().programChanges.size(), changes);
        EXPECT_EQ(editor.sim().editPrograms[0], playing);
        EXPECT_EQ(bool(D::LAYR_Win), layerOpen);
        EXPECT_EQ(PrgCOMM::isOpen(), commonOpen);
        EXPECT_TRUE(SetupWin::isOpen());
        EXPECT_EQ(D::CUR_CHANNEL, 0);
    }

    // Discard: the zone's next program comes into the edit buffer, the edit is given up.
    testsupport::setMessageAnswer(1);
    testsupport::shownMessages().clear();
    pointTo(display);
    ctl::key(setup, Qt::Key_Up);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(multi.read_ZONE_Common_Program(0), program + 1);
    EXPECT_EQ(editBuffer().ProgramName(), stored(program + 1).Name());
    EXPECT_FALSE(editBuffer().UnsavedEdits);
}

// In multi mode zone 1's buffer holds a program under no stored ID (as a mixer paste leaves it),
// which the instrument's zone plays too, while the multi still names its own program for the
// zone. That program, chosen again on the zone display, comes into the buffer; the multi is as it
// was, so it does not go at the return: the stored copy goes whole then, and the instrument's zone
// plays what the multi window shows, not the program it held before. Chosen off line; on line as
// the instrument falls silent, its zone's messages lost; or so with an answer to a request asked
// before the choice still on its way, which comes after them and shows nothing of them reached it.
enum class ZoneChoice { OffLine, AsTheInstrumentFallsSilent, WithAnAnswerOnItsWay };

class MultisOwnProgramForAZone : public ReplacingEditedProgram {
protected:
    void chooseThenBack(ZoneChoice road)
    {
        clickButton(*bank->ButMLT);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
        MultiClass& multi = Program_Banks_Module::MtnSET();
        const Int program = multi.read_ZONE_Common_Program(0);
        ASSERT_TRUE(stored(program).OK());
        const std::string storedName = ObjectNames::shownName(stored(program).Name());
        ASSERT_NO_FATAL_FAILURE(putAnUnstoredCopyOnChannelOne(program == kInitOrgan ? kInitFM : kInitOrgan, "Pasted Zone"));
        ASSERT_EQ(shownName(editor.sim().editPrograms[0]), "Pasted Zone");
        ASSERT_EQ(multi.read_ZONE_Common_Program(0), program);

        D::CUR_CHANNEL = 0;
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(SetupWin::isOpen());
        SetupWin& setup = *SetupWin::existing();
        ASSERT_TRUE(testsupport::settle());
        if (road == ZoneChoice::OffLine) {
            ASSERT_TRUE(editor.goOffLine());
        } else if (road == ZoneChoice::WithAnAnswerOnItsWay) {
            // Channel 2's program asked for, its answer on the wire as the instrument falls silent.
            editor.sim().holdBack([](const std::string&) { return true; });
            DumpReq_Module::ASK_PROGRAM_COMM(0, 1);
            ASSERT_TRUE(testsupport::pumpUntil([this] { return editor.sim().heldCount() == 1; }));
            editor.sim().setSilent(true);
        } else {
            editor.sim().setSilent(true);
        }
        testsupport::setMessageAnswer(1); // Discard, should the pasted program be asked over
        ctl::click(*setup.ZonePanel->LCD, 20, 22);
        chooseInSelector("Szone", program);
        ASSERT_FALSE(HasFatalFailure());
        if (road == ZoneChoice::WithAnAnswerOnItsWay) {
            // The answer comes while the editor is on line still, after the zone's messages.
            ASSERT_FALSE(InstrumentPresence::offLine());
            const unsigned long heardBefore = InstrumentPresence::heardCount();
            ASSERT_EQ(editor.sim().releaseHeld(), 1u);
            ASSERT_TRUE(testsupport::pumpUntil([heardBefore] { return InstrumentPresence::heardCount() > heardBefore; }));
            ASSERT_FALSE(InstrumentPresence::offLine());
        }
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_Prg[0], program);
        ASSERT_EQ(ObjectNames::shownName(editBuffer(0).ProgramName()), storedName);
        EXPECT_FALSE(Win_Manage_Module::SetupHasChanged) << "the multi is as it was";
        if (road != ZoneChoice::OffLine)
            ASSERT_TRUE(editor.goOffLine());

        editor.sim().setSilent(false);
        MIDI_Module::POLL();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        EXPECT_EQ(shownName(editor.sim().editPrograms[0]), storedName)
            << "the instrument's zone 1 kept the program the buffer held before";
        MtnProgClass theirs;
        {
            ObjProgramClass heard;
            heard.CopyFrom(editor.sim().editPrograms[0]);
            theirs.CopyFrom_Obj(heard);
        }
        EXPECT_EQ(theirs.CMN_E, editBuffer(0).CMN_E);
        EXPECT_EQ(theirs.ProgramLayerNo, editBuffer(0).ProgramLayerNo);
    }
};

TEST_F(MultisOwnProgramForAZone, ChosenOffLineReachesTheZoneAtTheReturn) { chooseThenBack(ZoneChoice::OffLine); }
TEST_F(MultisOwnProgramForAZone, ChosenAsTheInstrumentFallsSilentReachesTheZoneAtTheReturn)
{
    chooseThenBack(ZoneChoice::AsTheInstrumentFallsSilent);
}
TEST_F(MultisOwnProgramForAZone, ChosenWithAnAnswerOnItsWayAsTheInstrumentFallsSilentReachesTheZoneAtTheReturn)
{
    chooseThenBack(ZoneChoice::WithAnAnswerOnItsWay);
}

// PROGRAM pressed in multi mode as the instrument falls silent, with an answer to a request asked
// before the switch still on its way: the mode message is lost, and the answer, coming after it,
// shows nothing of it reached the instrument. At the return the instrument is told program mode
// again and plays program mode's channels, not the zones.
TEST_F(ReplacingEditedProgram, ProgramModeToldWithAnAnswerOnItsWayAsTheInstrumentFallsSilentIsToldAgainAtTheReturn)
{
    auto& sim = editor.sim();
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_TRUE(sim.programModePrograms) << "the instrument plays the zones";

    ASSERT_NO_FATAL_FAILURE(holdAnAnswerAsTheInstrumentFallsSilent());
    clickButton(*bank->ButPRG);
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_NO_FATAL_FAILURE(letTheAnswerArriveAndGoOffLine());
    ASSERT_TRUE(sim.programModePrograms) << "the mode message never reached the instrument";

    ASSERT_NO_FATAL_FAILURE(comeBackOnLine());
    EXPECT_FALSE(sim.programModePrograms) << "the instrument still plays the zones of multi mode";
}

// A program picked in the main list as the instrument falls silent, with an answer to a request
// asked before the pick still on its way: the pick's message is lost, and the answer, coming
// after it, shows nothing of it reached the instrument. At the return the channel is put on the
// program picked.
TEST_F(ReplacingEditedProgram, APickWithAnAnswerOnItsWayAsTheInstrumentFallsSilentReachesTheChannelAtTheReturn)
{
    auto& sim = editor.sim();
    sim.objects[{2, int(kInitOrgan)}] = stored(kInitOrgan).DATA; // the instrument stores it too
    const std::string picked = ObjectNames::shownName(stored(kInitOrgan).Name());
    ASSERT_NE(shownName(sim.editPrograms[0]), picked);

    ASSERT_NO_FATAL_FAILURE(holdAnAnswerAsTheInstrumentFallsSilent());
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitOrgan));
    ASSERT_EQ(D::CUR_Prg[0], kInitOrgan);
    ASSERT_NO_FATAL_FAILURE(letTheAnswerArriveAndGoOffLine());
    ASSERT_NE(shownName(sim.editPrograms[0]), picked) << "the pick never reached the instrument";

    ASSERT_NO_FATAL_FAILURE(comeBackOnLine());
    EXPECT_EQ(shownName(sim.editPrograms[0]), picked) << "the instrument's channel 1 plays the program it played before";
}

namespace {

// A user program the instrument holds under an ID the editor's store holds none under (not
// received yet), and each way the channel mixer puts that ID on channel 9.
constexpr Int kUnreceived = 300;
constexpr const char* kUnreceivedName = "Their Organ";

struct MixerRoad {
    const char* what;
    Int channel; // the channel it puts the ID on
    std::function<void(ReplacingEditedProgram&)> act;
};

void PrintTo(const MixerRoad& r, std::ostream* os) { *os << r.what; }

class MixerOnAnUnreceivedId : public ReplacingEditedProgram, public ::testing::WithParamInterface<MixerRoad> {
public:
    // Copy (the menu's item `from`), then Paste (its item `to`), by the mixer's tools.
    void copyAndPaste(int64_t from, int64_t to)
    {
        MixerMtnClass& mix = openMixer();
        PopupMenu::setChooser([from](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return from; });
        tool(mix, 4);
        PopupMenu::setChooser([to](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return to; });
        tool(mix, 5);
        PopupMenu::setChooser({});
    }
    // The instrument holds a program of its own under 300, and channel 1 is put on it in the main list.
    void channelOneOnTheirs()
    {
        MtnProgClass theirs;
        theirs.CopyFrom_Obj(stored(kInitOrgan));
        theirs.Rename(kUnreceivedName);
        ObjProgramClass image;
        image.CopyFrom(theirs.Render_Obj());
        ASSERT_FALSE(stored(kUnreceived).OK());
        editor.sim().objects[{2, int(kUnreceived)}] = image.DATA;
        choose(kUnreceived);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(ObjectNames::shownName(editBuffer(0).ProgramName()), kUnreceivedName);
    }
    // Channel `index` chosen from the main window's channel bar, which is then put away.
    void toChannel(Int index)
    {
        clickButton(*bank->ButCHN);
        ChannelCon& bar = *bank->SETCHANNEL;
        ASSERT_TRUE(bar.isVisible());
        clickButton(*bar.ChanBut(int(index)));
        const QRect r = bar.BarCan4()->geometry();
        ctl::press(bar, r.left(), r.top() + 5);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, index);
    }
    // The instrument's own program under 300 (Init Organ under another name), as it gives it.
    platform::ByteBuffer theirsUnderTheUnreceivedId()
    {
        MtnProgClass theirs;
        theirs.CopyFrom_Obj(stored(kInitOrgan));
        theirs.Rename(kUnreceivedName);
        ObjProgramClass image;
        image.CopyFrom(theirs.Render_Obj());
        editor.sim().objects[{2, int(kUnreceived)}] = image.DATA;
        return image.DATA;
    }
    // The instrument's panel puts channel 2 on `id` (channel 1 shown).
    void panelPutsChannelTwoOn(Int id)
    {
        auto& sim = editor.sim();
        testsupport::playStoredProgram(sim, 1, int(id));
        sim.send(platform::bytesToString({0xB1, 0x20, int(id / 128)}));
        sim.send(platform::bytesToString({0xC1, int(id % 128)}));
        ASSERT_TRUE(testsupport::settle());
    }
    // Channel 9 given 300 too, Copy All Channels, channel 9 given Init Program again, channel 1
    // chosen, then Paste to All Channels.
    void copyAllAndPasteAll()
    {
        toChannel(8);
        choose(kUnreceived);
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 17; });
        tool(openMixer(), 4);
        MixerP::instance().close();
        choose(kInitProgram);
        toChannel(0);
        ASSERT_EQ(ObjectNames::shownName(editBuffer(8).ProgramName()), ObjectNames::shownName(stored(kInitProgram).Name()));
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 17; });
        tool(openMixer(), 5);
        PopupMenu::setChooser({});
    }
    void load()
    {
        offerMixerFile(kUnreceived);
        tool(openMixer(), 2);
    }
    // The panel puts channel 2 on 300, and channel 2 is shown off line: its buffer is not known.
    void channelTwoOnItShownOffLine()
    {
        toChannel(1);
        toChannel(0);
        panelPutsChannelTwoOn(kUnreceived);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(editor.goOffLine());
        toChannel(1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(editBuffer(1).Origin.known());
        toChannel(0);
    }
    // Channel 2's buffer, not known and not edited, is read: it holds (and every window shows) the
    // 300 the channel plays, which stays as it was.
    void expectChannelTwoRead(const platform::ByteBuffer& theirs)
    {
        EXPECT_TRUE(testsupport::pumpUntil([&] { return editBuffer(1).Origin.known(); })) << "channel 2 was not read";
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(ObjectNames::shownName(editBuffer(1).ProgramName()), ObjectNames::shownName(kUnreceivedName));
        EXPECT_FALSE(editBuffer(1).UnsavedEdits);
        EXPECT_EQ(editor.sim().editPrograms[1], theirs) << "the channel's program was replaced";
    }
};

} // namespace

// Channel 1 plays the instrument's own program 300 (picked in the main list); the mixer then puts
// 300 on a channel that plays another program: the instrument plays its own program there, and
// the channel's buffer takes that program rather than keeping the one it held before.
TEST_P(MixerOnAnUnreceivedId, TheChannelsBufferTakesTheProgramTheInstrumentPlaysUnderIt)
{
    channelOneOnTheirs();
    ASSERT_FALSE(HasFatalFailure());
    const Int ch = GetParam().channel;
    GetParam().act(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[std::size_t(ch)], kUnreceived);
    const auto& changes = editor.sim().programChanges;
    ASSERT_NE(std::find(changes.begin(), changes.end(), std::make_pair(int(ch), int(kUnreceived))), changes.end());
    MtnProgClass played;
    ObjProgramClass playedImage;
    playedImage.CopyFrom(editor.sim().editPrograms[int(ch)]);
    played.CopyFrom_Obj(playedImage);
    ASSERT_EQ(ObjectNames::shownName(played.ProgramName()), kUnreceivedName);
    EXPECT_EQ(ObjectNames::shownName(editBuffer(ch).ProgramName()), kUnreceivedName);
    EXPECT_TRUE(editBuffer(ch).Zuvon) << "the buffer keeps the kind of the program it held before";
    EXPECT_EQ(editBuffer(ch).CMN_E, played.CMN_E);
}

INSTANTIATE_TEST_SUITE_P(
    Journey, MixerOnAnUnreceivedId,
    ::testing::Values(MixerRoad{"Paste to Channel 9", 8, [](ReplacingEditedProgram& t) {
                                    static_cast<MixerOnAnUnreceivedId&>(t).copyAndPaste(1, 9);
                                }},
                      MixerRoad{"Paste to All Channels", 8, [](ReplacingEditedProgram& t) {
                                    static_cast<MixerOnAnUnreceivedId&>(t).copyAllAndPasteAll();
                                }},
                      MixerRoad{"a mixer file's Load", 8, [](ReplacingEditedProgram& t) {
                                    static_cast<MixerOnAnUnreceivedId&>(t).load();
                                }}),
    [](const ::testing::TestParamInfo<MixerRoad>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// Off line the instrument cannot give its program under such an ID: a paste of a channel on it
// leaves channel 9 on the program it plays (put on the ID, it would keep that buffer and play the
// ID at the instrument's return).
TEST_F(MixerOnAnUnreceivedId, OffLineAPasteOfItLeavesTheChannelOnItsProgram)
{
    channelOneOnTheirs();
    ASSERT_FALSE(HasFatalFailure());
    MixerMtnClass& mix = openMixer();
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 1; });
    tool(mix, 4); // Copy > Copy Channel 1
    ASSERT_TRUE(editor.goOffLine());
    const Int program = D::CUR_Prg[8];
    const std::string name = editBuffer(8).ProgramName();
    std::vector<std::string> notices;
    platform::setNoticeObserver([&](const std::string& text, int) { notices.push_back(text); });
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 9; });
    tool(mix, 5); // Paste > Paste to Channel 9
    PopupMenu::setChooser({});
    ASSERT_TRUE(testsupport::settle());
    platform::setNoticeObserver(nullptr);
    EXPECT_EQ(D::CUR_Prg[8], program);
    EXPECT_EQ(editBuffer(8).ProgramName(), name);
    EXPECT_FALSE(editBuffer(8).UnsavedEdits);
    // The musician is told the paste did not reach the channel, once.
    EXPECT_EQ(notices, std::vector<std::string>{InstrumentPresence::offLineText(
                           "putting channel 9 on " + std::to_string(kUnreceived) + ", which the editor holds no copy of,") +
                       " The channel keeps its program."});
}

// Off line, channel 1's program under no stored ID pasted to channel 9: the buffer takes it, and at
// the instrument's return channel 9 gets it whole, so it plays what the editor shows. The same
// where MULTI is pressed before the return: the paste goes once program mode is back, to program
// mode's channel 9, not at the return to zone 9.
class APasteOfAProgramUnderNoStoredIdOffLine : public MixerOnAnUnreceivedId {
public:
    void pasteToChannelNineAway()
    {
        ASSERT_NO_FATAL_FAILURE(putAnUnstoredCopyOnChannelOne(kInitOrgan, "Pasted Away"));
        MixerMtnClass& mix = openMixer();
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 1; });
        tool(mix, 4); // Copy > Copy Channel 1
        ASSERT_TRUE(editor.goOffLine());
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 9; });
        tool(mix, 5); // Paste > Paste to Channel 9
        PopupMenu::setChooser({});
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(ObjectNames::shownName(editBuffer(8).ProgramName()), "Pasted Away");
    }
    void answerAgain()
    {
        editor.sim().setSilent(false);
        MIDI_Module::POLL();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
        ASSERT_TRUE(testsupport::settle());
    }
    void expectChannelNinePlaysThePaste()
    {
        MtnProgClass theirs;
        ObjProgramClass heard;
        heard.CopyFrom(editor.sim().editPrograms[8]);
        theirs.CopyFrom_Obj(heard);
        EXPECT_EQ(ObjectNames::shownName(theirs.ProgramName()), "Pasted Away") << "the paste did not reach channel 9";
        EXPECT_EQ(theirs.CMN_E, editBuffer(8).CMN_E);
        EXPECT_EQ(theirs.ProgramLayerNo, editBuffer(8).ProgramLayerNo);
    }
};

TEST_F(APasteOfAProgramUnderNoStoredIdOffLine, ReachesTheChannelAtTheReturn)
{
    ASSERT_NO_FATAL_FAILURE(pasteToChannelNineAway());
    ASSERT_NO_FATAL_FAILURE(answerAgain());
    expectChannelNinePlaysThePaste();
}

TEST_F(APasteOfAProgramUnderNoStoredIdOffLine, ThenMultiModeReachesTheChannelBackInProgramMode)
{
    ASSERT_NO_FATAL_FAILURE(pasteToChannelNineAway());
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_NO_FATAL_FAILURE(answerAgain());
    ASSERT_TRUE(editor.sim().programModePrograms.has_value()) << "the instrument was not told multi mode";
    clickButton(*bank->ButPRG);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_FALSE(editor.sim().programModePrograms.has_value());
    ASSERT_EQ(ObjectNames::shownName(editBuffer(8).ProgramName()), "Pasted Away");
    expectChannelNinePlaysThePaste();
}

// Off line the strip's program chooser given such an ID leaves channel 9 on its program too, and
// says so once.
TEST_F(MixerOnAnUnreceivedId, OffLineTheStripsChooserGivenItLeavesTheChannelOnItsProgram)
{
    MixerMtnClass& mix = openMixer();
    ASSERT_TRUE(editor.goOffLine());
    const Int program = D::CUR_Prg[8];
    const std::string name = editBuffer(8).ProgramName();
    std::vector<std::string> notices;
    platform::setNoticeObserver([&](const std::string& text, int) { notices.push_back(text); });
    ChanButClass& plate = *mix.ChanBut(8);
    ctl::click(plate, 10, plate.height() / 2);
    chooseInSelector("CMix", kUnreceived);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    platform::setNoticeObserver(nullptr);
    EXPECT_EQ(D::CUR_Prg[8], program);
    EXPECT_EQ(editBuffer(8).ProgramName(), name);
    EXPECT_EQ(notices, std::vector<std::string>{InstrumentPresence::offLineText(
                           "putting channel 9 on " + std::to_string(kUnreceived) + ", which the editor holds no copy of,") +
                       " The channel keeps its program."});
    if (ProgSelect* chooser = ProgSelect::existing())
        chooser->close();
}

// Off line a mixer file naming such an ID on every channel loads onto none of them, and one line
// names each channel it passed over.
TEST_F(MixerOnAnUnreceivedId, OffLineALoadOfItNamesEachChannelItPassedOver)
{
    MixerMtnClass& mix = openMixer();
    ASSERT_TRUE(editor.goOffLine());
    const auto programs = D::CUR_Prg;
    offerMixerFile(kUnreceived);
    std::vector<std::string> notices;
    platform::setNoticeObserver([&](const std::string& text, int) { notices.push_back(text); });
    tool(mix, 2); // Load
    ASSERT_TRUE(testsupport::settle());
    platform::setNoticeObserver(nullptr);
    EXPECT_EQ(D::CUR_Prg, programs);
    std::string list;
    for (int ch = 1; ch <= 16; ++ch)
        list += (ch == 1 ? "" : ch == 16 ? " and " : ", ") + std::string("channel ") + std::to_string(ch) + " on " +
                std::to_string(kUnreceived);
    EXPECT_EQ(notices, std::vector<std::string>{InstrumentPresence::offLineText("putting " + list +
                                                                                ", which the editor holds no copy of,") +
                                                " Those channels keep their programs."});
}

// Channel 2 shown once (its buffer read), then the instrument's panel puts it, while channel 1 is
// shown, on its own program 300, which the editor's store lacks; off line, channel 2 is shown
// again. The editor takes 300 for it but cannot read it: the buffer, which still holds the
// program channel 2 was on before, is not known, so it is not taken (nor sent whole) as the
// instrument's 300. Its button and the name display name it as every window does.
TEST_F(MixerOnAnUnreceivedId, OffLineAChannelThePanelPutOnItIsShownNotKnown)
{
    theirsUnderTheUnreceivedId();
    toChannel(1);
    toChannel(0);
    const std::string before = ObjectNames::shownName(editBuffer(1).ProgramName());
    ASSERT_TRUE(editBuffer(1).Origin.known());
    panelPutsChannelTwoOn(kUnreceived);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(editor.goOffLine());
    toChannel(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[1], kUnreceived);
    EXPECT_FALSE(editBuffer(1).Origin.known());
    const std::string& display = bank->LCD_prg->Caption[0];
    EXPECT_EQ(display.rfind(std::to_string(kUnreceived) + " ", 0), 0u) << display;
    EXPECT_NE(display.find(before), std::string::npos) << display;
    const std::string button = bank->SETCHANNEL->ChanBut(1)->Caption();
    EXPECT_NE(button.find(before), std::string::npos) << button;
}

// As above with the mixer open, on a program the store holds but renamed since the panel put
// channel 2 on it: the store's copy is not what the channel plays, so off line the buffer stays
// not known, and channel 2's strip names the buffer as its button does, not the stored program.
TEST_F(MixerOnAnUnreceivedId, OffLineAChannelThePanelPutOnAProgramRenamedSinceNamesItsBufferOnItsStrip)
{
    toChannel(1);
    toChannel(0);
    const std::string before = editBuffer(1).ProgramName();
    ASSERT_TRUE(editBuffer(1).Origin.known());
    MixerMtnClass& mix = openMixer();
    ASSERT_FALSE(HasFatalFailure());
    panelPutsChannelTwoOn(kInitOrgan);
    ASSERT_FALSE(HasFatalFailure());
    MtnProgClass renamed;
    renamed.CopyFrom_Obj(stored(kInitOrgan));
    renamed.Rename("Renamed Organ");
    D::MtnOBJ->Program[std::size_t(kInitOrgan)].CopyFrom(renamed.Render_Obj());
    ASSERT_EQ(before.find("Renamed Organ"), std::string::npos);
    ASSERT_TRUE(editor.goOffLine());
    toChannel(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[1], kInitOrgan);
    EXPECT_FALSE(editBuffer(1).Origin.known());
    const ChanButClass& strip = *mix.ChanBut(1);
    EXPECT_EQ(strip.xNum, std::to_string(kInitOrgan));
    ASSERT_FALSE(strip.nCaption.empty());
    EXPECT_NE(before.find(strip.nCaption), std::string::npos) << strip.nCaption << " / " << before;
}

// As the first above, then the instrument comes back: channel 2's buffer, not known and not
// edited, is read, so it holds (and every window shows) the 300 the channel plays.
TEST_F(MixerOnAnUnreceivedId, AChannelThePanelPutOnItShownOffLineIsReadAtTheReturn)
{
    const platform::ByteBuffer theirs = theirsUnderTheUnreceivedId();
    auto& sim = editor.sim();
    channelTwoOnItShownOffLine();
    ASSERT_FALSE(HasFatalFailure());

    sim.setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    expectChannelTwoRead(theirs);
}

// The same where MULTI is pressed before the return: the instrument comes back in multi mode, and
// channel 2 is read once program mode is back, not zone 2 at the return in its place.
TEST_F(MixerOnAnUnreceivedId, AChannelThePanelPutOnItShownOffLineThenMultiModeIsReadBackInProgramMode)
{
    const platform::ByteBuffer theirs = theirsUnderTheUnreceivedId();
    auto& sim = editor.sim();
    channelTwoOnItShownOffLine();
    ASSERT_FALSE(HasFatalFailure());
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);

    sim.setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(sim.programModePrograms.has_value()) << "the instrument was not told multi mode";
    clickButton(*bank->ButPRG);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    expectChannelTwoRead(theirs);
}

namespace {

// The store's copy of a program names more layers than a program holds (as a damaged file gave
// it), while the instrument holds a sound program of its own under the same ID.
constexpr Int kMany = 310;
constexpr const char* kTheirsName = "Theirs Whole";

struct PickRoad {
    const char* what;
    bool multi; // in multi mode: the pick is zone 1's
    std::function<void(ReplacingEditedProgram&)> act;
};

void PrintTo(const PickRoad& r, std::ostream* os) { *os << r.what; }

class PickOfADamagedStoredCopy : public ReplacingEditedProgram, public ::testing::WithParamInterface<PickRoad> {
public:
    void chooseFromMixerStrip(Int id) { chooseOnStrip(id); }
    void chooseOnZoneDisplay(Int id)
    {
        D::CUR_CHANNEL = 0;
        clickButton(*bank->ButEDIT);
        ASSERT_TRUE(SetupWin::isOpen());
        ASSERT_TRUE(testsupport::settle());
        ctl::click(*SetupWin::existing()->ZonePanel->LCD, 20, 22);
        chooseInSelector("Szone", id);
    }
    void chooseInMainList(Int id) { choose(id); }
};

} // namespace

// Every road that puts a program on channel 1 (or zone 1) keeps the order in which the change
// goes to the instrument; the store's copy, which no edit buffer takes, is said once, and the
// buffer then holds what the instrument plays under the ID, read from it: never the program the
// channel played before, nor the damaged copy. The instrument's copy is its own, untouched.
TEST_P(PickOfADamagedStoredCopy, TheBufferTakesWhatTheInstrumentPlaysAndTheCopyIsSaidOnce)
{
    const ObjProgramClass many = testsupport::programNamingTooManyLayers("Many");
    D::MtnOBJ->Program[std::size_t(kMany)].CopyFrom(many.DATA);
    ASSERT_TRUE(stored(kMany).OK());
    MtnProgClass theirs;
    theirs.CopyFrom_Obj(stored(kInitProgram));
    theirs.Rename(kTheirsName);
    ObjProgramClass theirsImage;
    theirsImage.CopyFrom(theirs.Render_Obj());
    editor.sim().objects[{2, int(kMany)}] = theirsImage.DATA;
    if (GetParam().multi) {
        clickButton(*bank->ButMLT);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
        ASSERT_NE(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), kMany);
    }
    const std::string before = ObjectNames::shownName(editBuffer(0).ProgramName());
    ASSERT_NE(before, kTheirsName);
    const std::size_t changes = editor.sim().programChanges.size();
    // The notices, heard here (a test before may have taken the run's recording away); the run's
    // recording is given back after.
    std::vector<std::string> notices;
    platform::setNoticeObserver([&](const std::string& text, int) { notices.push_back(text); });
    struct Heard {
        ~Heard()
        {
            platform::setNoticeObserver([](const std::string& text, int count) {
                auto& shown = testsupport::shownMessages();
                if (count == 1 || shown.empty() || shown.back() != text)
                    shown.push_back(text);
            });
        }
    } heard;

    GetParam().act(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());

    // Sent: the channel (the zone) plays the instrument's own program under the ID.
    if (GetParam().multi) {
        EXPECT_EQ(Program_Banks_Module::MtnSET().read_ZONE_Common_Program(0), kMany);
    } else {
        const auto& sent = editor.sim().programChanges;
        EXPECT_NE(std::find(sent.begin() + std::ptrdiff_t(changes), sent.end(), std::make_pair(0, int(kMany))), sent.end());
    }
    // (The instrument's zone, as its channel, plays its own program once given the ID.)
    EXPECT_EQ(editor.sim().editPrograms[0], theirsImage.DATA) << "not put on the ID, or its copy was changed";
    EXPECT_EQ(D::CUR_Prg[0], kMany);
    // The buffer: read from the instrument, whole, and sound.
    EXPECT_TRUE(testsupport::pumpUntil([&] { return editBuffer(0).Origin.known(); })) << "channel 1 was not read";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(editBuffer(0).ProgramName()), kTheirsName);
    EXPECT_EQ(editBuffer(0).ProgramLayerNo, theirs.ProgramLayerNo);
    EXPECT_EQ(editBuffer(0).CMN_E, theirs.CMN_E);
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
    EXPECT_NO_THROW(editBuffer(0).Render_Obj());
    // The store's copy as it came, and one notice.
    EXPECT_EQ(stored(kMany).DATA, many.DATA);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Program \"Many\" was not put into the edit buffer of channel 1: it names 40 layers; a "
                          "program holds at most 32.");
}

INSTANTIATE_TEST_SUITE_P(
    Journey, PickOfADamagedStoredCopy,
    ::testing::Values(PickRoad{"the main list", false,
                               [](ReplacingEditedProgram& t) {
                                   static_cast<PickOfADamagedStoredCopy&>(t).chooseInMainList(kMany);
                               }},
                      PickRoad{"the mixer strip's chooser", false,
                               [](ReplacingEditedProgram& t) {
                                   static_cast<PickOfADamagedStoredCopy&>(t).chooseFromMixerStrip(kMany);
                               }},
                      PickRoad{"the mixer strip's chooser in multi mode", true,
                               [](ReplacingEditedProgram& t) {
                                   static_cast<PickOfADamagedStoredCopy&>(t).chooseFromMixerStrip(kMany);
                               }},
                      PickRoad{"the zone display's chooser", true,
                               [](ReplacingEditedProgram& t) {
                                   static_cast<PickOfADamagedStoredCopy&>(t).chooseOnZoneDisplay(kMany);
                               }}),
    [](const ::testing::TestParamInfo<PickRoad>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
        return name;
    });

// Multi mode: zone 1 given the program whose store's copy no edit buffer takes, from the main
// list, as the instrument falls silent (its program messages taken, the read of what it plays
// unanswered). At the return the zone plays the instrument's own program under the ID, and its
// buffer is read from it: the program the buffer held before is never sent whole over the zone.
TEST_F(ReplacingEditedProgram, AZonePutOnADamagedStoredCopyAsTheInstrumentFallsSilentIsReadAtTheReturn)
{
    const ObjProgramClass many = testsupport::programNamingTooManyLayers("Many");
    D::MtnOBJ->Program[std::size_t(kMany)].CopyFrom(many.DATA);
    MtnProgClass theirs;
    theirs.CopyFrom_Obj(stored(kInitProgram));
    theirs.Rename(kTheirsName);
    ObjProgramClass theirsImage;
    theirsImage.CopyFrom(theirs.Render_Obj());
    auto& sim = editor.sim();
    sim.objects[{2, int(kMany)}] = theirsImage.DATA;
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    const std::string before = ObjectNames::shownName(editBuffer(0).ProgramName());
    ASSERT_NE(before, kTheirsName);

    sim.setSilent(true);
    choose(kMany);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                       InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
    ASSERT_TRUE(testsupport::settle());

    sim.setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return editBuffer(0).Origin.known() &&
                                                    ObjectNames::shownName(editBuffer(0).ProgramName()) == kTheirsName; }))
        << "zone 1's buffer holds " << editBuffer(0).ProgramName();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(sim.editPrograms[0], theirsImage.DATA) << "the buffer went whole over the zone's program";
    EXPECT_EQ(D::CUR_Prg[0], kMany);
    EXPECT_FALSE(editBuffer(0).UnsavedEdits);
}

// With the program windows open, a program picked in the main list and edited in the layer window,
// both heard, while the answer to a request asked before the pick is on its way, and the answers
// to what the pick asks (its summary) are slower still: the earlier answer comes after the edit,
// and the instrument is unplugged before the others come. Back, channel 1 plays the program
// picked with the edit the windows show, not the stored program alone.
TEST_F(ReplacingEditedProgram, AnEditHeardBeforeAnEarlierAnswerIsWhatTheChannelPlaysAfterAnUnplug)
{
    auto& sim = editor.sim();
    sim.objects[{2, int(kInitFM)}] = stored(kInitFM).DATA; // the instrument stores it too
    const std::string picked = ObjectNames::shownName(stored(kInitFM).Name());
    ASSERT_NE(D::CUR_Prg[0], kInitFM);
    clickButton(*bank->ButEDIT);
    ASSERT_TRUE(PrgCOMM::isOpen());
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
    ASSERT_TRUE(testsupport::settle());
    // Every answer from now on is held on its way.
    std::vector<std::string> onTheirWay;
    bool letOneThrough = false;
    sim.holdBack([&onTheirWay, &letOneThrough](const std::string& answer) {
        if (std::exchange(letOneThrough, false))
            return false;
        onTheirWay.push_back(answer);
        return true;
    });
    DumpReq_Module::ASK_PROGRAM_COMM(0, 1);
    ASSERT_TRUE(testsupport::pumpUntil([&sim] { return sim.heldCount() == 1; }));

    // No settling while answers are held: it would wait out the requests, and the editor would go
    // off line.
    ASSERT_TRUE(clickRowOf(*bank->PRGGrid, kInitFM));
    ASSERT_EQ(D::CUR_Prg[0], kInitFM);
    QApplication::processEvents();
    ASSERT_EQ(shownName(sim.editPrograms[0]), picked) << "the pick reached the instrument";
    panned = testsupport::turnPanOneUp();
    QApplication::processEvents();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    const auto theirPan = [&sim] {
        ObjProgramClass heard;
        heard.CopyFrom(sim.editPrograms[0]);
        MtnProgClass theirs;
        theirs.CopyFrom_Obj(heard);
        return theirs.LAY_X[0].lprm(79);
    };
    ASSERT_EQ(theirPan(), panned) << "the edit reached the instrument";

    // Only the earlier answer arrives; then the instrument is unplugged.
    const unsigned long heardBefore = InstrumentPresence::heardCount();
    ASSERT_FALSE(InstrumentPresence::offLine());
    letOneThrough = true;
    sim.send(onTheirWay.at(0));
    ASSERT_TRUE(testsupport::pumpUntil([heardBefore] { return InstrumentPresence::heardCount() > heardBefore; }));
    ASSERT_FALSE(InstrumentPresence::offLine());
    testsupport::musicianinstrument::takeAway(sim, true, [] {});
    ASSERT_TRUE(InstrumentPresence::offLine());
    sim.holdBack({}); // what was on its way is lost with the unplug

    const std::size_t changesBefore = sim.programChanges.size();
    testsupport::musicianinstrument::bringBack(sim);
    ASSERT_FALSE(InstrumentPresence::offLine());
    // The pick, never shown heard, goes again; the stored program comes into the channel's buffer.
    ASSERT_EQ(std::count(sim.programChanges.begin() + std::ptrdiff_t(changesBefore), sim.programChanges.end(),
                         std::pair<int, int>{0, int(kInitFM)}),
              1);
    EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), panned);
    EXPECT_EQ(shownName(sim.editPrograms[0]), picked);
    EXPECT_EQ(theirPan(), panned) << "the instrument's channel 1 plays the stored program without the edit";
}

// A global setting turned in its window as the instrument falls silent, with an answer to a
// request asked before it still on its way: the setting's message is lost, and the answer, coming
// after it, shows nothing of it reached the instrument. At the return the setting goes again.
TEST_F(ReplacingEditedProgram, AGlobalSettingTurnedWithAnAnswerOnItsWayAsTheInstrumentFallsSilentGoesAgainAtTheReturn)
{
    auto& sim = editor.sim();
    ASSERT_TRUE(testsupport::chooseFromMenu(bar(), "ModeMenu", "ModeMASTER"));
    MasterVorlan* global = MasterVorlan::existing();
    ASSERT_TRUE(global && global->isVisible());
    ASSERT_TRUE(testsupport::pumpUntil([global] { return !global->loading(); }));
    ASSERT_TRUE(testsupport::settle());
    QvrVirPRGCont& transpose = *New_MasterModule::MSTPAR(6);
    testsupport::HostDriver main1(*global->CMN_MST_main1);
    const auto turnDown = [&] {
        const Int before = D::MtnMASTER->read_Master(6);
        main1.hover(transpose, 50, 12);
        main1.wheel(transpose, 50, 12, -1);
        ASSERT_NE(D::MtnMASTER->read_Master(6), before);
    };
    // Turned once on line, heard: the instrument's own setting it changes.
    const auto settingsBefore = testsupport::masterState(sim).settings;
    ASSERT_NO_FATAL_FAILURE(turnDown());
    ASSERT_TRUE(testsupport::settle());
    std::optional<std::array<int, 5>> key;
    for (const auto& [at, value] : testsupport::masterState(sim).settings)
        if (!settingsBefore.count(at) || settingsBefore.at(at) != value)
            key = at;
    ASSERT_TRUE(key) << "the instrument took no transpose";
    const int heard = testsupport::masterState(sim).settings.at(*key);

    ASSERT_NO_FATAL_FAILURE(holdAnAnswerAsTheInstrumentFallsSilent());
    ASSERT_NO_FATAL_FAILURE(turnDown());
    ASSERT_NO_FATAL_FAILURE(letTheAnswerArriveAndGoOffLine());
    ASSERT_EQ(testsupport::masterState(sim).settings.at(*key), heard) << "the setting's message never reached it";

    ASSERT_NO_FATAL_FAILURE(comeBackOnLine());
    EXPECT_NE(testsupport::masterState(sim).settings.at(*key), heard)
        << "the instrument keeps the transpose it had before the turn the window shows";
    global->close();
}

// In multi mode, a multi chosen in the main list as the instrument falls silent, with an answer to
// a request asked before the choice still on its way: the change of multi is lost, and the answer,
// coming after it, shows nothing of it reached the instrument. At the return the instrument is put
// on the multi chosen.
TEST_F(ReplacingEditedProgram, AMultiChosenWithAnAnswerOnItsWayAsTheInstrumentFallsSilentIsCurrentAtTheReturn)
{
    auto& sim = editor.sim();
    constexpr Int kStageSet = 4097;
    D::MtnOBJ->Multi[std::size_t(kStageSet)].CopyFrom(testsupport::playableMulti(3, "Stage Set"));
    sim.objects[{11, int(kStageSet)}] = D::MtnOBJ->Multi[std::size_t(kStageSet)].DATA;
    clickButton(*bank->ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    clickButton(*bank->FrameView_mlt->button("All Multis"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(sim.currentMulti, kStageSet);

    ASSERT_NO_FATAL_FAILURE(holdAnAnswerAsTheInstrumentFallsSilent());
    ASSERT_TRUE(clickRowOf(*bank->SpGrid, kStageSet));
    ASSERT_EQ(D::CUR_SetNo, kStageSet);
    ASSERT_NO_FATAL_FAILURE(letTheAnswerArriveAndGoOffLine());
    ASSERT_NE(sim.currentMulti, kStageSet) << "the change of multi never reached the instrument";

    ASSERT_NO_FATAL_FAILURE(comeBackOnLine());
    EXPECT_EQ(sim.currentMulti, kStageSet) << "the instrument plays the multi it played before";
}

// A stored program renamed as the instrument falls silent, with an answer to a request asked
// before the rename still on its way: the rename is lost, and the answer, coming after it, shows
// nothing of it reached the instrument. At the return the instrument's program takes the name.
TEST_F(ReplacingEditedProgram, AProgramRenamedWithAnAnswerOnItsWayAsTheInstrumentFallsSilentTakesTheNameAtTheReturn)
{
    auto& sim = editor.sim();
    sim.objects[{2, int(kInitFM)}] = stored(kInitFM).DATA; // the instrument stores it too
    const auto theirName = [&sim] {
        ObjProgramClass theirs;
        theirs.CopyFrom(sim.objects[{2, int(kInitFM)}]);
        return theirs.Name();
    };
    ASSERT_EQ(theirName().find("Renamed FM"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(holdAnAnswerAsTheInstrumentFallsSilent());
    Write_Module::Change_ProgNameRom(kInitFM, "Renamed FM");
    ASSERT_NE(stored(kInitFM).Name().find("Renamed FM"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(letTheAnswerArriveAndGoOffLine());
    ASSERT_EQ(theirName().find("Renamed FM"), std::string::npos) << "the rename never reached the instrument";

    ASSERT_NO_FATAL_FAILURE(comeBackOnLine());
    EXPECT_NE(theirName().find("Renamed FM"), std::string::npos)
        << "the instrument holds the program as \"" << theirName() << "\"";
}

// A program's parameter turned in the layer window as the instrument falls silent, with an answer
// to a request asked before the turn still on its way: the parameter's message is lost, and the
// answer, coming after it, shows nothing of it reached the instrument. At the return the
// instrument's channel 1 holds the edit the window shows.
TEST_F(ReplacingEditedProgram, AnEditWithAnAnswerOnItsWayAsTheInstrumentFallsSilentReachesTheChannelAtTheReturn)
{
    auto& sim = editor.sim();
    sim.objects[{2, int(kInitFM)}] = stored(kInitFM).DATA; // the instrument stores it too
    ASSERT_NO_FATAL_FAILURE(editInitFM());
    const auto theirPan = [&sim] {
        ObjProgramClass heard;
        heard.CopyFrom(sim.editPrograms[0]);
        MtnProgClass theirs;
        theirs.CopyFrom_Obj(heard);
        return theirs.LAY_X[0].lprm(79);
    };
    ASSERT_EQ(theirPan(), panned);

    ASSERT_NO_FATAL_FAILURE(holdAnAnswerAsTheInstrumentFallsSilent());
    const Int turned = testsupport::turnPanOneUp();
    ASSERT_NE(turned, panned);
    ASSERT_EQ(editBuffer().LAY_X[0].lprm(79), turned);
    ASSERT_NO_FATAL_FAILURE(letTheAnswerArriveAndGoOffLine());
    ASSERT_EQ(theirPan(), panned) << "the edit's message never reached the instrument";

    ASSERT_NO_FATAL_FAILURE(comeBackOnLine());
    EXPECT_EQ(editBuffer().LAY_X[0].lprm(79), turned);
    EXPECT_EQ(theirPan(), turned) << "the instrument's channel 1 keeps the pan it had before the turn";
}

