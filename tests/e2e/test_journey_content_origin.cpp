// Where each edit object's content came from, and what that allows: a buffer the instrument never
// gave is never shown as the instrument's, nor sent whole in place of what the instrument plays.
#include "app/App.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "editors/layer/LAYR.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "midi/Mix_Module.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/Program_Menu_Module.h"
#include "editors/info/VinfoP.h"
#include "editors/layer/Copy_Module.h"
#include "editors/shell/Openers.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/BusyMachine.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/LayerEdits.h"
#include "support/MenuClicks.h"

#include <QApplication>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::chooseFromMenu;
using platform::ByteBuffer;

namespace {

class WhereContentCame : public ::testing::Test {
protected:
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }
    QMenuBar& bar() { return *App::instance().menuBar(); }
    MtnProgClass& editBuffer(Int channel = 0) { return Program_Banks_Module::MtnEDIT[std::size_t(channel)](); }
    // The editor starts on channel 1; the instrument's channels play a program of their own, the
    // store's first renamed "Warm Pad", its pitch bend range changed.
    void startPlayingOwnProgram()
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        MtnProgClass own;
        own.CopyFrom_Obj(D::MtnOBJ->Program[1]);
        own.Rename("Warm Pad");
        own.Store_CommonParameter(37, 5);
        for (int ch = 0; ch < 16; ++ch)
            editor.sim().editPrograms[ch] = own.Render_Obj();
    }
    // On line, channel 1's buffer never read, its bend range edited (9).
    void editNeverRead()
    {
        startPlayingOwnProgram();
        ASSERT_TRUE(editor.identify());
        ASSERT_TRUE(testsupport::settle());
        ASSERT_FALSE(editBuffer().Origin.known());
        editBuffer().Store_CommonParameter(37, 9);
        editBuffer().NoteEdit();
    }
    // Pan 1 of layer 1 of what the instrument's channel plays.
    Int playedPan(int channel)
    {
        ObjProgramClass stored;
        stored.DATA = editor.sim().editPrograms[channel];
        MtnProgClass p;
        p.CopyFrom_Obj(stored);
        return p.layerAt(0).valueOf(79);
    }
    std::string playedName(int channel)
    {
        ObjProgramClass stored;
        stored.DATA = editor.sim().editPrograms[channel];
        return stored.Name();
    }
    // The main window's PROGRAM (mode 0) or MULTI (mode 1) button, until the editor is in it.
    void toMode(int mode)
    {
        testsupport::clickButton(mode == 1 ? *TMAIN::instance().BankCnt->ButMLT : *TMAIN::instance().BankCnt->ButPRG);
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, mode);
        ASSERT_TRUE(testsupport::settle());
    }
    // The instrument answers again: true once the editor is back on line.
    bool instrumentBack()
    {
        editor.sim().setSilent(false);
        MIDI_Module::POLL();
        return testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); });
    }
    // Until channel 1's buffer holds the program played, read whole, and nothing is being sent.
    bool readWhole(const std::string& played)
    {
        return testsupport::pumpUntil([&] {
            return editBuffer().Origin.known() && editBuffer().ProgramName() == played &&
                   !(Write_Module::SendSpool && Write_Module::SendSpool->Running());
        });
    }
    // How often the line went that channel 1's buffer, never read whole, was not sent whole.
    static long notSentWholeSaid()
    {
        const auto& said = testsupport::shownMessages();
        return long(std::count(said.begin(), said.end(),
                               "Channel 1's program was never read whole from the instrument: it was not sent whole, so "
                               "as not to replace what the channel plays."));
    }
    void editThenLayerWindowReadWhatTheChannelPlays(bool ownProgram);
    testsupport::EditorOnSimulator editor;
};

} // namespace

// Channel 1's buffer was never read (the editor holds the program its store gives the channel's
// ID) when the instrument goes; Program Common shows it and says so, Pan 1 is turned up. Back on
// line the pan goes as its own message to what the channel plays, which is then read: the
// instrument's program is never replaced by the one the editor held.
TEST_F(WhereContentCame, AnEditOfAProgramNeverReadGoesAsItsMessageAndTheProgramIsThenRead)
{
    startPlayingOwnProgram();
    const std::string played = "Warm Pad";
    ASSERT_TRUE(editor.identify());
    TMAIN::instance().showMe();
    ASSERT_TRUE(testsupport::settle());
    const std::string held = editBuffer().ProgramName();
    ASSERT_NE(held, played);
    EXPECT_FALSE(editBuffer().Origin.known());

    ASSERT_TRUE(editor.goOffLine());
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_EQ(PrgCOMM::instance().windowTitle().toStdString(),
              "Program Common - Not read from the instrument: channel 1's program is shown as the editor holds it.");
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    const std::string layerTitle = LAYR::instance().windowTitle().toStdString();
    const std::string notRead = " - Not read from the instrument: channel 1's program is shown as the editor holds it.";
    EXPECT_TRUE(layerTitle.starts_with("Layer 1 - Channel 1: ") && layerTitle.ends_with(notRead)) << layerTitle;
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_NE(pan, 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);

    ASSERT_TRUE(instrumentBack());
    const bool read = readWhole(played);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(playedName(0), played) << "the instrument's program was replaced";
    EXPECT_EQ(playedPan(0), pan) << "the pan did not reach it";
    EXPECT_TRUE(read) << "the buffer holds " << editBuffer().ProgramName();
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), pan);
    EXPECT_EQ(PrgCOMM::instance().windowTitle().toStdString(), "Program Common");
    EXPECT_EQ(LAYR::instance().windowTitle().toStdString(), "Layer 1 - Channel 1: " + std::to_string(D::CUR_Prg[0]) + " " + played);
}

// On line, the layer window open on layer 1 of channel 1 over a program of three layers the
// instrument then gives anew (its common part, then each layer): the read is whole only once the
// last layer has come, and the window then no longer says the read was cut short.
TEST_F(WhereContentCame, TheLayerWindowOnLayerOneSaysTheProgramIsReadOnceItsLastLayerCame)
{
    D::CUR_CHANNEL = 0;
    D::CUR_LAYER = 0;
    editor.start();
    // The store's first program grown to three layers.
    MtnProgClass own;
    own.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    for (std::size_t n = 1; n < 3; ++n)
        own.LAY_X[n].MLbL = own.LAY_X[0].MLbL;
    own.DAT_C.setByte(35, 3);
    own.SetCommonEXP();
    own.Rename("Warm Pad");
    editor.sim().editPrograms[0] = own.Render_Obj();
    ASSERT_TRUE(editor.identify());
    TMAIN::instance().showMe();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().Origin.known(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(editBuffer().ProgramLayerNo, 3);
    const std::string whole = "Layer 1 - Channel 1: " + std::to_string(D::CUR_Prg[0]) + " Warm Pad";
    ASSERT_EQ(LAYR::instance().windowTitle().toStdString(), whole);

    // The instrument's common part comes over a buffer the editor no longer knows to be the
    // instrument's: its layers are asked for too.
    editBuffer().Origin.forget();
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_COMM(0, 0));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().Origin.known(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_LAYER, 0);
    EXPECT_EQ(PrgCOMM::instance().windowTitle().toStdString(), "Program Common");
    EXPECT_EQ(LAYR::instance().windowTitle().toStdString(), whole);
}

// On line after a plain start (the channel's buffer never read), EDIT opens Program Common and
// then the layer window: the program the channel plays is read whole, both windows show it, and
// neither says it was not read. played: what the instrument's channel 1 plays, ownProgram: a
// program of its own, else the one the store holds under its ID.
void WhereContentCame::editThenLayerWindowReadWhatTheChannelPlays(bool ownProgram)
{
    if (ownProgram) {
        startPlayingOwnProgram();
    } else {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[0])].DATA;
    }
    ObjProgramClass playedObj;
    playedObj.DATA = editor.sim().editPrograms[0];
    MtnProgClass played;
    played.CopyFrom_Obj(playedObj);
    ASSERT_TRUE(editor.identify());
    TMAIN::instance().showMe();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(editBuffer().Origin.known());
    testsupport::shownMessages().clear();

    QWidget& edit = *TMAIN::instance().BankCnt->ButEDIT;
    ctl::click(edit, edit.width() / 2, edit.height() / 2);
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    const bool read = testsupport::pumpUntil([&] { return editBuffer().Origin.known(); });
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(read) << (editBuffer().Origin.cutShort() ? "the read stopped short" : "no read began");
    EXPECT_EQ(editBuffer().ProgramName(), played.ProgramName());
    EXPECT_EQ(editBuffer().CMN_E[37], played.CMN_E[37]);
    EXPECT_EQ(editBuffer().ProgramLayerNo, played.ProgramLayerNo);
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    EXPECT_EQ(PrgCOMM::instance().windowTitle().toStdString(), "Program Common");
    EXPECT_EQ(LAYR::instance().windowTitle().toStdString(),
              "Layer 1 - Channel 1: " + std::to_string(D::CUR_Prg[0]) + " " + played.ProgramName());
    EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{});
}

TEST_F(WhereContentCame, OnLineEditThenTheLayerWindowReadTheChannelsOwnProgram)
{
    editThenLayerWindowReadWhatTheChannelPlays(true);
}

TEST_F(WhereContentCame, OnLineEditThenTheLayerWindowReadTheStoredProgramTheChannelPlays)
{
    editThenLayerWindowReadWhatTheChannelPlays(false);
}

// On line, a send of channel 1's buffer whole (as the mixer's Send Channel, a send back after a
// question and a write's send first go) while the buffer was never read: nothing goes whole, the
// instrument keeps what it plays, the buffer keeps its edit, and one line says why.
TEST_F(WhereContentCame, AWholeSendOfABufferNeverReadOnLineSendsNothingAndSaysWhy)
{
    editNeverRead();
    ASSERT_FALSE(HasFatalFailure());
    testsupport::shownMessages().clear();

    bool confirmed = false;
    InstrumentPresence::sendChannels({0}, [&confirmed] { confirmed = true; });
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(playedName(0), "Warm Pad") << "the instrument's program was replaced";
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().CMN_E[37], 9);
    EXPECT_TRUE(confirmed);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0],
              "Channel 1's program was never read whole from the instrument: it was not sent whole, so as not to "
              "replace what the channel plays.");
}

// On line, channel 1's buffer never read and edited (its bend range); the instrument goes, and
// MULTI meanwhile: zone 1's buffer keeps the edit, made on program mode's channel 1. At the return
// in multi mode the instrument's zone 1 plays the multi's program for it, not the one the edit was
// made on: the buffer is not read from the zone (the read would replace the edit with the zone's
// program, no question asked); it keeps its edit, the zone is marked as playing another program,
// and one line says why nothing went.
TEST_F(WhereContentCame, AnEditNeverReadKeptIntoMultiModeWhileAwayIsNotReadFromTheZoneAtTheReturn)
{
    editNeverRead();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(editor.goOffLine());
    TMAIN::instance().showMe();
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_EQ(editBuffer().CMN_E[37], 9);
    ASSERT_FALSE(editBuffer().Origin.known());
    testsupport::shownMessages().clear();

    ASSERT_TRUE(instrumentBack());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().CMN_E[37], 9) << "zone 1's program replaced the edit: the buffer holds "
                                         << editBuffer().ProgramName();
    EXPECT_TRUE(InstrumentPresence::playsAnother(0));
    EXPECT_EQ(notSentWholeSaid(), 1);
}

// Off line in multi mode, zone 1's buffer never read (its edit kept into multi mode): Program
// Common and the layer window say it is zone 1's program that is shown as the editor holds it, as
// the layer window's title names the zone.
TEST_F(WhereContentCame, InMultiModeTheWindowsSayTheZonesProgramIsNotRead)
{
    editNeverRead();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(editor.goOffLine());
    TMAIN::instance().showMe();
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_FALSE(editBuffer().Origin.known());
    const std::string notRead = "Not read from the instrument: zone 1's program is shown as the editor holds it.";
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
    ASSERT_TRUE(PrgCOMM::isOpen());
    EXPECT_EQ(PrgCOMM::instance().windowTitle().toStdString(), "Program Common - " + notRead);
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    const std::string layerTitle = LAYR::instance().windowTitle().toStdString();
    EXPECT_TRUE(layerTitle.starts_with("Layer 1 - Zone 1: ") && layerTitle.ends_with(" - " + notRead)) << layerTitle;
}

// Channel 1's buffer never read, Pan 1 turned up off line, then multi mode and back to program
// mode while the instrument is away: the edit is program mode's own again, so at the return it
// goes as its message to what channel 1 plays, which is then read, as an edit taken through no
// mode change does; the channel is not taken as playing another program.
TEST_F(WhereContentCame, AnOffLineEditNeverReadTakenIntoMultiModeAndBackGoesAsItsMessageAtTheReturn)
{
    startPlayingOwnProgram();
    const std::string played = "Warm Pad";
    ASSERT_TRUE(editor.identify());
    TMAIN::instance().showMe();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(editBuffer().Origin.known());
    ASSERT_TRUE(editor.goOffLine());
    ASSERT_TRUE(chooseFromMenu(bar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
    ASSERT_TRUE(LAYR::exists());
    const Int pan = testsupport::turnPanOneUp();
    ASSERT_NE(pan, 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_NO_FATAL_FAILURE(toMode(1));
    ASSERT_NO_FATAL_FAILURE(toMode(0));
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_FALSE(editBuffer().Origin.known());
    testsupport::shownMessages().clear();

    ASSERT_TRUE(instrumentBack());
    const bool read = readWhole(played);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::playsAnother(0));
    EXPECT_EQ(playedName(0), played) << "the instrument's program was replaced";
    EXPECT_EQ(playedPan(0), pan) << "the pan did not reach it";
    EXPECT_TRUE(read) << "the buffer holds " << editBuffer().ProgramName();
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), pan);
    EXPECT_EQ(notSentWholeSaid(), 0);
}

// On line, channel 1's buffer never read and edited: each road that sends its common part whole
// from the buffer (a rename, a category change, the common part's paste, a parameter that goes
// only with the common part, the info page's send) is refused in one line; the instrument keeps
// what it plays and the buffer its edit.
TEST_F(WhereContentCame, EachWholeSendOfTheCommonPartOverABufferNeverReadIsRefusedInOneLine)
{
    editNeverRead();
    ASSERT_FALSE(HasFatalFailure());
    MtnProgClass copied;
    copied.CopyFrom_Obj(D::MtnOBJ->Program[2]);
    copied.CollectCommon();
    Copy_Module::Copy_ProgCom = copied.PackCommon();
    const std::string heldName = editBuffer().ProgramName();
    const Int heldCatM = editBuffer().ProgramCatM;
    struct Road {
        const char* name;
        std::function<void()> run;
        const char* notDone;
    };
    const std::vector<Road> roads = {
        {"rename", [] { Write_Module::Change_ProgNameEdit(0, "Renamed Pad"); }, "it was not renamed"},
        {"main category", [&] { Write_Module::Change_ProgCatMEdit(0, heldCatM == 3 ? 4 : 3); }, "its category was not changed"},
        {"sub-category", [] { Write_Module::Change_ProgCatSEdit(0, 2); }, "its category was not changed"},
        {"common part pasted", [] { Program_Menu_Module::PasteEditProg(0); }, "the common part was not pasted"},
        {"a parameter that goes with the common part", [] { ClockWin::instance().StartPrgCOMM_snd(0); },
         "the change was not sent"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const ByteBuffer played = editor.sim().editPrograms[0];
        testsupport::shownMessages().clear();
        road.run();
        EXPECT_TRUE(testsupport::pumpUntil([] { return !testsupport::shownMessages().empty(); }));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(editor.sim().editPrograms[0], played) << "the instrument's program was replaced";
        EXPECT_EQ(testsupport::shownMessages(),
                  std::vector<std::string>{"Channel 1's program was never read whole from the instrument: " +
                                           std::string(road.notDone) + ", so as not to replace what the channel plays."});
        EXPECT_EQ(editBuffer().ProgramName(), heldName);
        EXPECT_EQ(editBuffer().ProgramCatM, heldCatM);
        EXPECT_EQ(editBuffer().CMN_E[37], 9);
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        EXPECT_FALSE(editBuffer().Origin.known());
    }

    // The info page's opener reads the program first, so its send goes from known content; after
    // a read of it cut short it is refused likewise.
    ASSERT_TRUE(TMAIN_Module::open("info"));
    ASSERT_NE(VinfoP::existing(), nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([this] { return editBuffer().Origin.known(); }));
    ASSERT_TRUE(testsupport::settle());
    editBuffer().Origin.readBegun(1);
    const ByteBuffer played = editor.sim().editPrograms[0];
    testsupport::shownMessages().clear();
    EXPECT_FALSE(VinfoP::existing()->Function_SendBuffer());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editor.sim().editPrograms[0], played) << "the instrument's program was replaced";
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Channel 1's program was never read whole from the instrument: the info page "
                                       "was not sent, so as not to replace what the channel plays."});
}

// On line, channel 1's buffer never read nor edited, the stored program under its ID renamed: the
// buffer takes the name, and nothing goes to the channel, whose program the editor's common part
// would replace.
TEST_F(WhereContentCame, ARenamedStoredProgramGoesToNoChannelWhoseProgramWasNeverRead)
{
    startPlayingOwnProgram();
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(editBuffer().Origin.known());
    ASSERT_FALSE(editBuffer().UnsavedEdits);
    const ByteBuffer played = editor.sim().editPrograms[0];

    Write_Module::Rename_ChannelsPlaying(D::CUR_Prg[0], "Renamed Store");
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editor.sim().editPrograms[0], played) << "the instrument's program was replaced";
    EXPECT_EQ(playedName(0), "Warm Pad");
    EXPECT_NE(editBuffer().ProgramName().find("Renamed Store"), std::string::npos) << editBuffer().ProgramName();
}

// The instrument put channel 1 on another program while its buffer, never read, kept an edit; a
// write of it would send the buffer first, which cannot go whole, and would then store the other
// program in place of the edit: the write is refused in one line, nothing is stored, the edit is
// kept and the channel plays on.
TEST_F(WhereContentCame, AWriteOfABufferNeverReadWhileTheChannelPlaysAnotherIsRefusedAndSaysWhy)
{
    editNeverRead();
    ASSERT_FALSE(HasFatalFailure());
    InstrumentPresence::setPlaysAnother(0, true);
    const auto before = editor.sim().objects;
    testsupport::shownMessages().clear();

    PendingWrite::saveProgramAs(0, 300, "Edited Pad");
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editor.sim().objects, before) << "the write stored what the channel plays, not the edit";
    EXPECT_EQ(playedName(0), "Warm Pad");
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().CMN_E[37], 9);
    EXPECT_EQ(testsupport::shownMessages(),
              std::vector<std::string>{"Program 300 was not written: channel 1 now plays another program and its own "
                                       "was never read whole from the instrument, so the write would not store your "
                                       "edit. Your edit is kept."});
}

// Off line before any program was read, the channel mixer shows what the editor holds for every
// channel, and its title says which were not read; back on line its receive reads them all
// and the line goes.
TEST_F(WhereContentCame, TheChannelMixerSaysWhichChannelsWereNotReadUntilItsReceiveReadsThem)
{
    startPlayingOwnProgram();
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(editBuffer().Origin.known());
    ASSERT_TRUE(editor.goOffLine());
    MixerP::instance().showMe();
    MixerP::instance().Event_Activate();
    ASSERT_TRUE(testsupport::settle());
    const std::string offLine = MixerP::instance().windowTitle().toStdString();
    EXPECT_NE(offLine.find("Channel Mixer - Not read from the instrument: channels 1, 2,"), std::string::npos) << offLine;

    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::settle());
    MixerP::instance().Event_Activate();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().Origin.known() && !Mix_Module::progress().running; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(MixerP::instance().windowTitle().toStdString(), "Channel Mixer");
}
