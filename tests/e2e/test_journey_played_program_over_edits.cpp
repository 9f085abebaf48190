// A program change made on the instrument while the channel's edit buffer holds unsaved edits, by
// mouse and keys on the whole editor and the simulated instrument: the editor asks the question it
// asks before every other program replaces an edit (once, for the last of the changes that came
// while the box was up). Discard brings the played program into the buffer and every window;
// Cancel keeps the edit, and the buffer goes back whole to the instrument's channel, so the
// instrument plays what the windows show; Write opens the write dialog once the instrument holds
// the edit again. The control keyboard's program change, which the editor passes on, asks alike.
// An unedited buffer takes the played program unasked.
#include "app/EditorCommands.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankLists.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerCommandBench.h"
#include "editors/loader/ProgCont.h"
#include "editors/loader/ProgramLoader.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "support/MusicianWriteActions.h"
#include "support/TestEnvironment.h"
#include "editors/midi/M_BAR_PN.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "controls/PopupMenu.h"
#include "controls/QvrBut.h"
#include "editors/write/WritePRG.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/PendingWrite.h"
#include "midi/ReceiveHooks.h"
#include "midi/Master_Module.h"
#include "midi/DumpReq_Module.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Win_Manage_Windows.h"
#include "editors/shell/WrittenOver.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/SpoolClass.h"
#include "platform/Notice.h"
#include "support/BusyMachine.h"
#include "support/JourneyHelpers.h"
#include "model/Declaration_Module.h"
#include "model/LayerIntClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/FallsSilentAtAWholeSend.h"
#include "librarian/Prg_LIB.h"
#include "controls/QvrGridControl.h"
#include "support/LayerEdits.h"
#include "support/MusicianStage.h"
#include "support/LoaderRig.h"
#include "support/MenuClicks.h"
#include "support/MultiEditMenu.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"
#include "support/WindowTruth.h"

#include "app/App.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "midi/Write_Module.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/ButtonFrame.h"
#include "controls/ControlEvents.h"
#include "controls/ChanButClass.h"
#include "controls/MixComp.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/select/ProgSelect.h"
#include "support/GridClicks.h"
#include "support/HostDriver.h"

#include <QApplication>

#include <QPushButton>

#include <memory>
#include <string>

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::buttonOf;
using testsupport::nameOf;
using testsupport::panOfLayerOne;

namespace {

constexpr Int kEdited = 1, kPlayed = 2, kPlayedLast = 4100;

MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[0](); }

std::string storedName(Int id) { return D::MtnOBJ->Program[std::size_t(id)].Name(); }

class PlayedProgramOverEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        ASSERT_TRUE(editor.identify());
        // The program the instrument plays last: a user program of one layer, with a Pan 1 of its own.
        ObjProgramClass last;
        last.DATA = layercmdtest::programImage("Played Last", 1);
        LayerIntClass l;
        l.MLbL = last.GET_Layer(0);
        l.SetParameter(79, 23);
        last.SET_Layer(0, l.MLbL);
        D::MtnOBJ->Program[std::size_t(kPlayedLast)].CopyFrom(last.DATA);
        // The instrument stores the three programs as the editor does.
        for (Int id : {kEdited, kPlayed, kPlayedLast})
            editor.sim().objects[{2, int(id)}] = D::MtnOBJ->Program[std::size_t(id)].DATA;
        TMAIN::instance().showMe();
        ASSERT_NE(ObjectNames::shownName(storedName(kEdited)), ObjectNames::shownName(storedName(kPlayed)));
        ASSERT_NE(ObjectNames::shownName(storedName(kPlayed)), ObjectNames::shownName(storedName(kPlayedLast)));
        ASSERT_TRUE(TMAIN_Module::Select_Program(0, kEdited));
        ASSERT_TRUE(testsupport::settle());
        // Each channel of the instrument plays the program the editor shows for it.
        for (int ch = 0; ch < 16; ++ch)
            editor.sim().channelPrograms[ch] = int(D::CUR_Prg[std::size_t(ch)]);
        ASSERT_EQ(editor.sim().channelPrograms[0], kEdited);
        editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(kEdited)].DATA;
        testsupport::shownMessages().clear();
    }
    void TearDown() override { testsupport::EditorOnSimulator::closeWindows(); }

    // In multi mode, `ask` asks zone 1 for a part, its answer held on its way; multi mode is left,
    // its edits discarded, before the answer comes.
    void leaveMultiModeWithAnAnswerOnTheWire(const std::function<void()>& ask)
    {
        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
        ASSERT_TRUE(testsupport::settle());
        editor.sim().holdBack([](const std::string&) { return true; });
        ask();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().heldCount() >= 1; }));
        Win_Manage_Module::SetupHasChanged = true;
        testsupport::setMessageAnswer(0); // discard
        ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
        ASSERT_FALSE(Win_Manage_Module::SetupHasChanged);
    }

    // EDIT, then Mode > PROGRAM EDIT > Layer on channel 1's first layer.
    void openLayerWindow()
    {
        testsupport::clickWidget(*TMAIN::instance().BankCnt->ButEDIT);
        D::CUR_LAYER = 0;
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITLayer"));
        ASSERT_TRUE(LAYR::exists() && D::LAYR_Win);
        ASSERT_TRUE(testsupport::settle());
    }
    // Pan 1 of the first layer dragged up in the layer window: the buffer holds an unsaved edit,
    // which the instrument took too.
    Int edit()
    {
        openLayerWindow();
        const Int panned = testsupport::turnPanOneUp();
        EXPECT_NE(panned, 0);
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return panOfLayerOne(editor.sim().editPrograms[0]) == panned; }));
        return panned;
    }
    // The instrument's own program change on channel 1 to a stored program, made on its panel: it
    // plays it, and tells the editor.
    void instrumentPlays(Int id)
    {
        testsupport::playStoredProgram(editor.sim(), 0, int(id));
        editor.sim().send(platform::bytesToString({0xB0, 0x20, int(id / 128)}));
        editor.sim().send(platform::bytesToString({0xC0, int(id % 128)}));
    }
    // Channel 2 shown, the instrument's panel puts channel 1 on the program played last.
    void playedOnChannelOneWhileTwoIsShown()
    {
        MainWindowSeam::selectChannel(1);
        ASSERT_TRUE(testsupport::settle());
        instrumentPlays(kPlayedLast);
        ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(InstrumentPresence::playsAnother(0));
    }
    // The control keyboard's program change on channel 1, passed on to the instrument.
    static void keyboardPlays(Int id)
    {
        MIDIInPortKbdClass keyboard;
        keyboard.Event_Read({platform::bytesToString({0xB0, 0x20, int(id / 128)}),
                             platform::bytesToString({0xC0, int(id % 128)})});
    }
    // The instrument's channel 1 plays the edited program: its name, the edit's Pan 1.
    bool instrumentPlaysTheEdit(Int panned)
    {
        const platform::ByteBuffer& played = editor.sim().editPrograms[0];
        return nameOf(played) == storedName(kEdited) && panOfLayerOne(played) == panned;
    }
    // The instrument's channel 1 is on the program the editor shows for it, and plays the edit.
    void instrumentAgrees(Int panned)
    {
        EXPECT_EQ(editor.sim().channelPrograms[0], D::CUR_Prg[0])
            << "the instrument plays the edit under another program number than the editor shows";
        EXPECT_TRUE(instrumentPlaysTheEdit(panned));
    }
    // The write dialog's ID typed over (all selected first), then its Write clicked.
    static void writeTo(WritePRG& d, Int id)
    {
        d.EFT->setFocus();
        testsupport::events::keyPress(d.EFT, Qt::Key_A, QString(), false, Qt::ControlModifier); // select all
        testsupport::typeText(*d.EFT, std::to_string(id));
        ASSERT_EQ(d.heldId(), id);
        testsupport::clickWidget(*d.WriteB);
    }
    static bool received(Int id) { return Mtn_MIDI_Module::MIDI_bn[0] * 128 + Mtn_MIDI_Module::MIDI_Pr[0] == id; }
    // The instrument's panel puts channel 2 (not shown) on the user program played last; channel
    // 1's edit is then written over that program. `played`: what channel 2 plays, which the write
    // leaves as it was (each channel keeps its own copy on the instrument).
    void channelTwoPutOnPlayedLastThenWrittenOver(platform::ByteBuffer& played)
    {
        testsupport::playStoredProgram(editor.sim(), 1, int(kPlayedLast));
        editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayedLast / 128)}));
        editor.sim().send(platform::bytesToString({0xC1, int(kPlayedLast % 128)}));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
        played = editor.sim().editPrograms[1];
        ASSERT_EQ(nameOf(played), storedName(kPlayedLast));
        const Int panned = edit();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_NE(panned, panOfLayerOne(played));
        testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) { writeTo(d, kPlayedLast); });
        Win_Manage_Module::Write_Program();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); }));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return panOfLayerOne(editor.sim().objects[{2, int(kPlayedLast)}]) == panned; }))
            << "the edit was not written";
        ASSERT_TRUE(testsupport::pumpUntil([&] { return panOfLayerOne(D::MtnOBJ->Program[std::size_t(kPlayedLast)].DATA) == panned; }));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(editor.sim().editPrograms[1], played) << "the write changed what channel 2 plays";
    }
    // Real boxes from here on (the test environment records them otherwise).
    static void showRealBoxes()
    {
        platform::setMessageHandler({});
        MsgWin::install();
    }
    // Every window shows channel 1's buffer, and the layer window its Pan 1.
    void windowsAgree(Int pan)
    {
        EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
        ASSERT_TRUE(LAYR::exists());
        const std::string title = LAYR::instance().windowTitle().toStdString();
        EXPECT_NE(title.find(std::to_string(D::CUR_Prg[0]) + " " + ObjectNames::shownName(editBuffer().ProgramName())),
                  std::string::npos)
            << title;
        EXPECT_EQ(New_ProgramModule::QVRLAY(79)->mValue, pan);
    }

    // Mode > PROGRAM EDIT > Channel Mixer, its channels received.
    static void openMixer()
    {
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(MixerP::exists());
    }
    // Channel 1 edited, then put on another program by the instrument's panel while channel 2 is
    // shown, and the channel mixer opened: gives the edit's Pan 1.
    Int editedChannelOneMovedByThePanelInTheMixer()
    {
        const Int panned = edit();
        if (!HasFatalFailure())
            playedOnChannelOneWhileTwoIsShown();
        if (!HasFatalFailure())
            openMixer();
        return panned;
    }
    // Channel 1's pan dragged up on its mixer strip: a parameter message of its common part.
    static void dragChannelOnesStripPan()
    {
        const auto before = editBuffer().DAT_C;
        MixComp& strip = *MixerP::instance().Mix().ChnV(0);
        testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 12, 3);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_NE(editBuffer().DAT_C, before) << "the strip's drag edited nothing";
    }
    // The instrument's copy of channel 1 holds the buffer's common part.
    bool instrumentHoldsTheBuffersCommon()
    {
        ObjProgramClass theirs;
        theirs.CopyFrom(editor.sim().editPrograms[0]);
        MtnProgClass instruments;
        instruments.CopyFrom_Obj(theirs);
        return instruments.DAT_C == editBuffer().DAT_C;
    }

    // The questions of the recorded boxes answered by their captions: the first by `first`, every
    // later one by Cancel; `asked` counts them.
    static void answerQuestions(int& asked, const std::string& first)
    {
        testsupport::setQuestionAnswerer(
            [&asked, first](const std::string&, const std::vector<std::string>& buttons) -> std::optional<int> {
                const std::string wanted = ++asked == 1 ? first : "Cancel";
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    if (buttons[i] == wanted)
                        return int(i);
                return std::nullopt;
            });
    }
    // Channel 2 chosen from the channel bar, the one question over its edit answered Discard.
    // Channel 2 given kPlayed and edited (Pan 1 turned up in the layer window), channel 1 shown;
    // the instrument's panel then puts channel 2 on kNotStored, which the editor never read: the
    // instrument holds there channel 2's program under the same name, with a Pan 1 of its own.
    static constexpr Int kNotStored = 999;
    void channelTwoEditedThenPutOnANamesakeNotStored()
    {
        ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kNotStored)].OK());
        ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, 1);
        ASSERT_TRUE(TMAIN_Module::Select_Program(1, kPlayed));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(Program_Banks_Module::MtnEDIT[1]().Origin.known());
        // The instrument holds, under an ID the editor never read, channel 2's program with a Pan 1
        // of its own.
        ObjProgramClass namesake;
        namesake.DATA = D::MtnOBJ->Program[std::size_t(D::CUR_Prg[1])].DATA;
        ASSERT_EQ(ObjectNames::shownName(namesake.Name()), ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()));
        LayerIntClass l;
        l.MLbL = namesake.GET_Layer(0);
        l.SetParameter(79, -17);
        namesake.SET_Layer(0, l.MLbL);
        editor.sim().objects[{2, int(kNotStored)}] = namesake.DATA;
        openLayerWindow();
        ASSERT_FALSE(HasFatalFailure());
        const Int panned = testsupport::turnPanOneUp();
        ASSERT_NE(panned, 0);
        ASSERT_NE(panned, -17);
        ASSERT_TRUE(Program_Banks_Module::MtnEDIT[1]().UnsavedEdits);
        ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, 0);

        testsupport::playStoredProgram(editor.sim(), 1, int(kNotStored));
        editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kNotStored / 128)}));
        editor.sim().send(platform::bytesToString({0xC1, int(kNotStored % 128)}));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
        played = editor.sim().editPrograms[1];
        ASSERT_EQ(panOfLayerOne(played), -17);
    }
    // The instrument's panel puts unedited channel 2, not shown, on kNotStored (the store holds no
    // program under it), where it plays `image`; the instrument then falls silent and channel 2 is
    // chosen from the channel bar: the read of its program goes unanswered and the editor goes off
    // line.
    void channelTwoChosenAsTheReadOfItsProgramGoesUnanswered(const platform::ByteBuffer& image)
    {
        ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kNotStored)].OK());
        BankCont& bank = *TMAIN::instance().BankCnt;
        ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(TMAIN_Module::Select_Program(1, kPlayed));
        ASSERT_TRUE(testsupport::settle());
        ctl::click(*bank.SETCHANNEL->ChanBut(0), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, 0);
        ASSERT_FALSE(Program_Banks_Module::MtnEDIT[1]().UnsavedEdits);
        editor.sim().objects[{2, int(kNotStored)}] = image;
        testsupport::playStoredProgram(editor.sim(), 1, int(kNotStored));
        editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kNotStored / 128)}));
        editor.sim().send(platform::bytesToString({0xC1, int(kNotStored % 128)}));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
        ASSERT_TRUE(testsupport::settle());

        editor.sim().setSilent(true);
        ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); },
                                           InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_CHANNEL, 1);
        EXPECT_EQ(D::CUR_Prg[1], kNotStored);
    }
    platform::ByteBuffer played;
    void chooseChannelTwoAndDiscard()
    {
        answerQuestions(discardAsked, "Discard");
        ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return discardAsked > 0; }));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(discardAsked, 1);
        ASSERT_EQ(D::CUR_CHANNEL, 1);
    }
    int discardAsked = 0;
    // Write answered to a program change over the edit; while the write dialog is up the
    // instrument changes program again, and it stops answering as the dialog's Write (to `id`)
    // sends the buffer whole ahead of the save-as: the editor goes off line with the send stopped.
    void writeWhileTheInstrumentStopsAnswering(Int id)
    {
        showRealBoxes();
        testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
            askedAgain_ = std::make_unique<testsupport::WhileOpen<MsgWin>>([](MsgWin& box) {
                if (QPushButton* cancel = buttonOf(box, "Cancel"))
                    testsupport::clickWidget(*cancel);
            });
            instrumentPlays(kPlayedLast);
            ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
            editor.sim().setSilent(true);
            writeTo(d, id);
        });
        testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
            QPushButton* b = buttonOf(box, "Write");
            ASSERT_TRUE(b);
            testsupport::clickWidget(*b);
        });
        instrumentPlays(kPlayed);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return answer.ran() && write.ran() && !WritePRG::isOpen(); }));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); },
                                           InstrumentPresence::kAnswerMs + testsupport::kBusyMachineMs));
        ASSERT_TRUE(testsupport::settle());
    }

    testsupport::EditorOnSimulator editor;
    // Answers with Cancel a question that comes again (writeWhileTheInstrumentStopsAnswering).
    std::unique_ptr<testsupport::WhileOpen<MsgWin>> askedAgain_;
};

} // namespace

TEST_F(PlayedProgramOverEdits, DiscardBringsTheLastPlayedProgramAfterOneQuestion)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    showRealBoxes();
    testsupport::ShowWatch<MsgWin> boxes;
    std::string asked;
    bool secondCame = false;
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        asked = box.Stat->text().toStdString();
        // Another change while the box is up: no second box, the question is for the last.
        instrumentPlays(kPlayedLast);
        secondCame = testsupport::pumpUntil([] { return received(kPlayedLast); });
        QPushButton* discard = buttonOf(box, "Discard");
        ASSERT_TRUE(discard);
        testsupport::clickWidget(*discard);
    });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answer.ran() && !MsgWin::existing(); }))
        << "a program change over an unsaved edit asked nothing";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(secondCame);
    EXPECT_NE(asked.find("\"" + ObjectNames::shownName(storedName(kEdited)) + "\" on channel 1 has unsaved edits"),
              std::string::npos)
        << asked;
    EXPECT_EQ(boxes.shown(), 1);
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[0] == kPlayedLast; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().ProgramName(), storedName(kPlayedLast));
    // The buffer, the windows and the instrument hold the played program.
    const Int played = panOfLayerOne(D::MtnOBJ->Program[std::size_t(kPlayedLast)].DATA);
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), played);
    EXPECT_EQ(panOfLayerOne(editor.sim().editPrograms[0]), played);
    EXPECT_NE(editBuffer().LAY_X[0].valueOf(79), panned);
    windowsAgree(played);
}

// Every road that answers Cancel: the Cancel button, Return (Cancel is the focused button) and
// Escape, after a program change made on the instrument or on the control keyboard. The edit
// stays, and the instrument is put back on the edit's own program before the buffer goes back
// whole: its channel plays the edit under the number the editor shows, so a write on either side
// goes to the program the edit belongs to.
struct CancelRoad {
    const char* name;
    enum class Answer { Button, Return, Escape } answer;
    bool keyboard; // the control keyboard's change, passed on to the instrument
};

void PrintTo(const CancelRoad& road, std::ostream* os) { *os << road.name; }

class CancelRoads : public PlayedProgramOverEdits, public ::testing::WithParamInterface<CancelRoad> {};

TEST_P(CancelRoads, KeepTheEditOnItsOwnProgramHereAndOnTheInstrument)
{
    const CancelRoad road = GetParam();
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    showRealBoxes();
    testsupport::ShowWatch<MsgWin> boxes;
    std::string focused;
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
        if (auto* b = qobject_cast<QPushButton*>(focus))
            focused = b->text().toStdString();
        switch (road.answer) {
        case CancelRoad::Answer::Button:
            if (QPushButton* cancel = buttonOf(box, "Cancel"))
                testsupport::clickWidget(*cancel);
            break;
        case CancelRoad::Answer::Return:
            testsupport::events::keyPress(focus, Qt::Key_Return, QStringLiteral("\r"));
            if (box.isVisible())
                testsupport::events::keyRelease(focus, Qt::Key_Return, QStringLiteral("\r"));
            break;
        case CancelRoad::Answer::Escape: testsupport::events::keyPress(focus, Qt::Key_Escape, QString()); break;
        }
    });
    if (road.keyboard)
        keyboardPlays(kPlayed);
    else
        instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answer.ran() && !MsgWin::existing(); }))
        << "a program change over an unsaved edit asked nothing";
    EXPECT_EQ(focused, "Cancel");
    // The instrument plays the edited program again.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); }))
        << "the edited buffer was not sent back: the instrument plays \"" << nameOf(editor.sim().editPrograms[0])
        << "\" with Pan 1 " << panOfLayerOne(editor.sim().editPrograms[0]);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(boxes.shown(), 1);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(D::CUR_Prg[0], kEdited);
    instrumentAgrees(panned);
    EXPECT_EQ(editBuffer().ProgramName(), storedName(kEdited));
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), panned);
    windowsAgree(panned);
}

INSTANTIATE_TEST_SUITE_P(PlayedProgramOverEdits, CancelRoads,
                         ::testing::Values(CancelRoad{"InstrumentCancelButton", CancelRoad::Answer::Button, false},
                                           CancelRoad{"InstrumentReturn", CancelRoad::Answer::Return, false},
                                           CancelRoad{"InstrumentEscape", CancelRoad::Answer::Escape, false},
                                           CancelRoad{"KeyboardCancelButton", CancelRoad::Answer::Button, true},
                                           CancelRoad{"KeyboardReturn", CancelRoad::Answer::Return, true},
                                           CancelRoad{"KeyboardEscape", CancelRoad::Answer::Escape, true}),
                         [](const ::testing::TestParamInfo<CancelRoad>& info) { return std::string(info.param.name); });

// While channel 1's question is up, the instrument changes channel 2's program on its panel. The
// question answered (Cancel), channel 2 chosen: it holds the played program, its ID and its name,
// in the editor's record, its buffer and the main window's display.
TEST_F(PlayedProgramOverEdits, AChangeOnAnotherChannelWhileTheQuestionIsUpIsTakenOnceItIsAnswered)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(D::CUR_Prg[1], kPlayedLast);
    showRealBoxes();
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        testsupport::playStoredProgram(editor.sim(), 1, int(kPlayedLast));
        editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayedLast / 128)}));
        editor.sim().send(platform::bytesToString({0xC1, int(kPlayedLast % 128)}));
        EXPECT_TRUE(testsupport::pumpUntil([] {
            return Mtn_MIDI_Module::MIDI_bn[1] * 128 + Mtn_MIDI_Module::MIDI_Pr[1] == kPlayedLast;
        }));
        if (QPushButton* cancel = buttonOf(box, "Cancel"))
            testsupport::clickWidget(*cancel);
    });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answer.ran() && !MsgWin::existing(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(D::CUR_Prg[0], kEdited);
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], kPlayedLast) << "channel 2's change was lost";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]().ProgramName(), storedName(kPlayedLast));
    EXPECT_FALSE(InstrumentPresence::playsAnother(1));
}

// Write opens the write dialog for the edited program, by then back on the instrument's channel
// (the write stores what the channel plays); the dialog's Cancel keeps the edit.
TEST_F(PlayedProgramOverEdits, WriteOpensTheWriteDialogOnTheEditSentBack)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    showRealBoxes();
    bool instrumentHeldTheEdit = false;
    int instrumentsProgram = -1;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        instrumentHeldTheEdit = instrumentPlaysTheEdit(panned);
        instrumentsProgram = editor.sim().channelPrograms[0];
        testsupport::clickWidget(*d.CancelB);
    });
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        QPushButton* b = buttonOf(box, "Write");
        ASSERT_TRUE(b);
        testsupport::clickWidget(*b);
    });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answer.ran() && write.ran() && !MsgWin::existing(); }))
        << "no question, or no write dialog";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(instrumentHeldTheEdit) << "the write dialog opened while the instrument played another program";
    EXPECT_EQ(instrumentsProgram, kEdited) << "the write dialog opened with the instrument on another program number";
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(D::CUR_Prg[0], kEdited);
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), panned);
    instrumentAgrees(panned);
    windowsAgree(panned);
}

// Write, and while the write dialog is up the instrument changes program again: the dialog's Write
// stores the edit all the same (the buffer goes to the instrument's channel before the save-as).
// The second change is not asked over the dialog, nor while the write waits for the instrument's
// acknowledgement (held on the wire in the second case): once the write has stored the edit
// nothing is left to ask, and the program played last comes in, here and on the instrument.
class WriteWhileTheInstrumentChanges : public PlayedProgramOverEdits, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteWhileTheInstrumentChanges, StoresTheEditAndThenTakesTheProgramPlayedLast)
{
    const bool acknowledgementHeld = GetParam();
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kFree)].OK());
    ASSERT_FALSE(editor.sim().objects.count({2, int(kFree)}));
    showRealBoxes();
    testsupport::ShowWatch<MsgWin> boxes;
    std::unique_ptr<testsupport::WhileOpen<MsgWin>> askedAgain;
    bool secondCame = false;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        // A box after this one would be the second change asked again: it keeps the edit.
        askedAgain = std::make_unique<testsupport::WhileOpen<MsgWin>>([](MsgWin& box) {
            if (QPushButton* cancel = buttonOf(box, "Cancel"))
                testsupport::clickWidget(*cancel);
        });
        instrumentPlays(kPlayedLast);
        secondCame = testsupport::pumpUntil([] { return received(kPlayedLast); });
        writeTo(d, kFree);
    });
    testsupport::WhileOpen<MsgWin> answer([&](MsgWin& box) {
        QPushButton* b = buttonOf(box, "Write");
        ASSERT_TRUE(b);
        testsupport::clickWidget(*b);
    });
    if (acknowledgementHeld)
        editor.sim().holdBack([](const std::string& a) {
            return a.size() == 13 && uint8_t(a[5]) == 2 && uint8_t(a[6]) * 128 + uint8_t(a[7]) == kFree;
        });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return answer.ran() && write.ran() && !WritePRG::isOpen(); }))
        << "no question, or no write dialog";
    if (acknowledgementHeld) {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().heldCount() == 1; }));
        // The turns in which the question would come again (it is posted once the dialog has
        // closed); settling would wait out the write's own time.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
        ASSERT_TRUE(PendingWrite::waiting());
        ASSERT_TRUE(askedAgain);
        EXPECT_FALSE(askedAgain->ran()) << "the second change was asked while the write waited";
        EXPECT_EQ(boxes.shown(), 1);
        EXPECT_EQ(editor.sim().releaseHeld(), 1u);
    }
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[0] == kPlayedLast; }))
        << "the program played last did not come in: the editor shows " << D::CUR_Prg[0];
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(secondCame);
    // The instrument stored the edit, not what it played when Write was pressed.
    ASSERT_TRUE(editor.sim().objects.count({2, int(kFree)})) << "nothing was stored";
    const platform::ByteBuffer& stored = editor.sim().objects[{2, int(kFree)}];
    EXPECT_EQ(panOfLayerOne(stored), panned) << "the instrument stored \"" << nameOf(stored) << "\"";
    EXPECT_NE(nameOf(stored), storedName(kPlayedLast));
    // The editor's store holds what the instrument stored.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Program[std::size_t(kFree)].OK(); }));
    EXPECT_EQ(panOfLayerOne(D::MtnOBJ->Program[std::size_t(kFree)].DATA), panned);
    // One question only; the program played last is on the channel, here and on the instrument.
    EXPECT_EQ(boxes.shown(), 1);
    ASSERT_TRUE(askedAgain);
    EXPECT_FALSE(askedAgain->ran());
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().ProgramName(), storedName(kPlayedLast));
    EXPECT_EQ(editor.sim().channelPrograms[0], kPlayedLast);
    const Int playedPan = panOfLayerOne(D::MtnOBJ->Program[std::size_t(kPlayedLast)].DATA);
    EXPECT_EQ(panOfLayerOne(editor.sim().editPrograms[0]), playedPan);
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), playedPan);
    windowsAgree(playedPan);
}

INSTANTIATE_TEST_SUITE_P(PlayedProgramOverEdits, WriteWhileTheInstrumentChanges, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AcknowledgementHeld" : "AcknowledgedAtOnce");
                         });

// Write, the instrument changes program again while the write dialog is up, and then refuses the
// edit sent back ahead of the save-as: nothing is stored, and what is said names the write as not
// made besides the program not sent.
TEST_F(PlayedProgramOverEdits, AWriteWhoseEditSentBackIsRefusedSaysTheWriteWasNotMade)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kFree)].OK());
    int questions = 0;
    answerQuestions(questions, "Write");
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        instrumentPlays(kPlayedLast);
        ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
        // The program's first section, sent to channel 1's buffer, is refused from here on.
        editor.sim().refusedDumps[{2, 0, 0, 0, 0}] = 3;
        writeTo(d, kFree);
    });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); })) << "no write dialog";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(editor.sim().objects.count({2, int(kFree)})) << "the instrument stored what it played";
    EXPECT_FALSE(D::MtnOBJ->Program[std::size_t(kFree)].OK());
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), panned);
    const std::vector<std::string>& said = testsupport::shownMessages();
    const bool namesTheWrite = std::any_of(said.begin(), said.end(), [](const std::string& m) {
        return m.find("Not done: the write of program " + std::to_string(kFree) + ".") != std::string::npos;
    });
    EXPECT_TRUE(namesTheWrite) << "said: " << ::testing::PrintToString(said);
}

// Write, the instrument changes program while the write dialog is up, and it stops answering as
// the dialog's Write sends the buffer whole before the save-as: nothing is written, and the
// musician, whose write dialog has closed, is told so (not only that the program was not sent).
TEST_F(PlayedProgramOverEdits, AWriteWhoseBufferSendStopsSaysNothingWasWritten)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    ASSERT_FALSE(editor.sim().objects.count({2, int(kFree)}));
    writeWhileTheInstrumentStopsAnswering(kFree);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(editor.sim().objects.count({2, int(kFree)}));
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), panned);
    std::string told;
    for (const std::string& n : testsupport::shownMessages())
        told += "\n  " + n;
    bool saysNotWritten = false;
    for (const std::string& n : testsupport::shownMessages())
        saysNotWritten = saysNotWritten || n.find("Not done: the write of program " + std::to_string(kFree) + ".") != std::string::npos;
    EXPECT_TRUE(saysNotWritten) << "the write was not made, and the musician was told only:" << told;
}

// The same, and the musician closes the transfer's window (Escape) before the instrument has
// confirmed the edit sent back: the write is not made, and what is said names it.
TEST_F(PlayedProgramOverEdits, AWriteWhoseBufferSendWindowIsClosedSaysTheWriteWasNotMade)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    int questions = 0;
    answerQuestions(questions, "Write");
    bool transferShown = false, held = false;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        instrumentPlays(kPlayedLast);
        ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
        // The acknowledgements of channel 1's buffer are held: the send waits in its window.
        editor.sim().holdBack([](const std::string& a) {
            return a.size() == 13 && uint8_t(a[5]) == 2 && a[6] == 0 && a[7] == 0 && a[11] == 0;
        });
        testsupport::whenShown<M_BAR_PN>(
            [&](M_BAR_PN& w) {
                held = testsupport::pumpUntil([&] { return editor.sim().heldCount() >= 1; });
                testsupport::events::keyPress(&w, Qt::Key_Escape, QString());
            },
            transferShown);
        writeTo(d, kFree);
    });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); })) << "no write dialog";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return transferShown && !SpoolClass::Active(); }))
        << "the send before the write showed no window";
    editor.sim().holdBack({});
    editor.sim().releaseHeld();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(held);
    EXPECT_FALSE(editor.sim().objects.count({2, int(kFree)})) << "the instrument stored what it played";
    EXPECT_FALSE(PendingWrite::waiting());
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().LAY_X[0].valueOf(79), panned);
    const std::vector<std::string>& notices = testsupport::shownMessages();
    const bool namesTheWrite = std::any_of(notices.begin(), notices.end(), [](const std::string& m) {
        return m.find("Not done: the write of program " + std::to_string(kFree) + ".") != std::string::npos;
    });
    EXPECT_TRUE(namesTheWrite) << "said: " << ::testing::PrintToString(notices);
}

// The same stopped send, then the instrument answers again and the musician writes once more:
// the instrument still plays the program it changed to, so what it stores must be the edit.
TEST_F(PlayedProgramOverEdits, AWriteAfterAStoppedBufferSendStillStoresTheEdit)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    writeWhileTheInstrumentStopsAnswering(kFree);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    testsupport::WhileOpen<WritePRG> again([&](WritePRG& d) { writeTo(d, kFree); });
    Win_Manage_Module::Write_Program();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return again.ran() && !WritePRG::isOpen(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().objects.count({2, int(kFree)}) > 0; }))
        << "nothing was stored";
    const platform::ByteBuffer& stored = editor.sim().objects[{2, int(kFree)}];
    EXPECT_EQ(panOfLayerOne(stored), panned) << "the instrument stored \"" << nameOf(stored) << "\", not the edit";
}

// Channel 1 keeps an unsaved edit while channel 2 is chosen; the instrument changes channel 1's
// program meanwhile. Back on channel 1 the edit is still there, and its write must store the edit.
TEST_F(PlayedProgramOverEdits, AChangeOnAChannelNotShownStillLetsItsWriteStoreTheEdit)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    MainWindowSeam::selectChannel(1);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    instrumentPlays(kPlayedLast);
    ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
    ASSERT_TRUE(testsupport::settle());
    MainWindowSeam::selectChannel(0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    ASSERT_EQ(editBuffer().LAY_X[0].valueOf(79), panned);
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) { writeTo(d, kFree); });
    Win_Manage_Module::Write_Program();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().objects.count({2, int(kFree)}) > 0; }))
        << "nothing was stored";
    const platform::ByteBuffer& stored = editor.sim().objects[{2, int(kFree)}];
    EXPECT_EQ(panOfLayerOne(stored), panned) << "the instrument stored \"" << nameOf(stored) << "\", not the edit";
}

// In multi mode the instrument's panel puts zone 1 (in channel 1's place) on another program; back
// in program mode the instrument's channel 1 plays program mode's program again, which its buffer
// holds: nothing counts as playing another program, and a rename of that stored program reaches
// the instrument's channel with the buffer.
TEST_F(PlayedProgramOverEdits, AZoneChangedOnThePanelInMultiModeLeavesChannelOnePlayingItsBufferAfter)
{
    MainWindowSeam::selectChannel(1);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
    ASSERT_TRUE(testsupport::settle());
    instrumentPlays(kPlayedLast);
    ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
    ASSERT_TRUE(testsupport::settle());
    Win_Manage_Module::SetupHasChanged = false;
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(nameOf(editor.sim().editPrograms[0]), storedName(kEdited));
    ASSERT_EQ(D::CUR_Prg[0], kEdited);
    EXPECT_FALSE(InstrumentPresence::playsAnother(0));
    Write_Module::Change_ProgNameRom(kEdited, "Renamed After");
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])), "Renamed After");
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), "Renamed After");
}

// Channel 1's buffer asked for in multi mode (zone 1's program, played on the instrument there),
// its answer still on the wire when multi mode is left: back in program mode the instrument's
// channel plays program mode's program again, and the answer, of the zone's program, does not
// land in the buffer that holds it.
TEST_F(PlayedProgramOverEdits, AnAnswerAskedInMultiModeComingAfterItIsLeftLeavesTheChannelsProgram)
{
    leaveMultiModeWithAnAnswerOnTheWire([&] {
        editor.sim().editPrograms[0] = D::MtnOBJ->Program[std::size_t(kPlayedLast)].DATA;
        DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    editor.sim().holdBack({});
    EXPECT_GE(editor.sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(kEdited)));
    EXPECT_EQ(ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])),
              ObjectNames::shownName(storedName(kEdited)));
}

// The same for a part the whole program's dump does not carry (the pads): asked for zone 1 in multi
// mode, its answer still on the wire when multi mode is left, it does not land in channel 1's
// buffer, which holds program mode's program again.
TEST_F(PlayedProgramOverEdits, APartNoWholeDumpCarriesAskedInMultiModeComingAfterItIsLeftLeavesTheChannelsProgram)
{
    platform::ByteBuffer zonePads(PadBlock::kMinSize);
    for (std::size_t i = 0; i < zonePads.size(); ++i)
        zonePads.setByte(i, 1 + i % 2);
    leaveMultiModeWithAnAnswerOnTheWire([&] {
        editor.sim().padBlocks[0] = zonePads;
        DumpReq_Module::ASK_PROGRAM_PAD(0, 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    const platform::ByteBuffer programModePads = editBuffer().DAT_PAD;
    ASSERT_FALSE(programModePads == zonePads);
    editor.sim().holdBack({});
    EXPECT_GE(editor.sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(editBuffer().DAT_PAD == programModePads) << "zone 1's pads landed in channel 1's buffer";
}

// Channel 1's program changes on the instrument while channel 2 is shown; the musician then picks
// a stored program for channel 1 in the program chooser (as it does in program mode): the
// instrument and channel 1's buffer play the same program again, so nothing counts as playing
// another program any more, and a later write need not send the buffer whole first.
TEST_F(PlayedProgramOverEdits, AProgramPickedAfterAChangeElsewhereLeavesTheChannelPlayingItsBuffer)
{
    playedOnChannelOneWhileTwoIsShown();
    ASSERT_FALSE(HasFatalFailure());
    // ProgSelect::SelectObject's road for a channel in program mode.
    Master_Module::COM_ChangeProgram(0, kPlayed, true);
    DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().channelPrograms[0] == kPlayed; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::playsAnother(0)) << "the flag stays set after the editor took a program";
    MainWindowSeam::selectChannel(0);
    ASSERT_TRUE(testsupport::settle());
    const std::size_t before = editor.sim().received().size();
    constexpr Int kFree = 5000;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) { writeTo(d, kFree); });
    Win_Manage_Module::Write_Program();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().objects.count({2, int(kFree)}) > 0; }));
    ASSERT_TRUE(testsupport::settle());
    int bufferDumps = 0;
    std::string seen;
    for (std::size_t i = before; i < editor.sim().received().size(); ++i) {
        const std::string& m = editor.sim().received()[i];
        seen += " " + std::to_string(m.size()) + ":" + (m.size() > 7 ? std::to_string(int(uint8_t(m[5]))) + "/" + std::to_string(int(uint8_t(m[6]))) + "/" + std::to_string(int(uint8_t(m[7]))) : std::string());
        if (m.size() > 13 && uint8_t(m[5]) == 2 && m[6] == 0 && m[7] == 0)
            ++bufferDumps;
    }
    EXPECT_EQ(bufferDumps, 0) << "the write sent channel 1's buffer whole first; sent:" << seen;
}

// The instrument changes channel 1's program again while the edit goes back to it ahead of a
// write (its acknowledgements held): once the send is confirmed the channel must still count as
// playing another program, as the change came after the send began.
TEST_F(PlayedProgramOverEdits, AChangeDuringTheBufferSendLeavesTheStoreAndTheInstrumentAgreeing)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    MainWindowSeam::selectChannel(1);
    ASSERT_TRUE(testsupport::settle());
    instrumentPlays(kPlayedLast);
    ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayedLast); }));
    ASSERT_TRUE(testsupport::settle());
    MainWindowSeam::selectChannel(0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(InstrumentPresence::playsAnother(0));
    int questions = 0;
    answerQuestions(questions, "Cancel");
    bool transferShown = false, held = false;
    editor.sim().holdBack([](const std::string& a) {
        return a.size() == 13 && uint8_t(a[5]) == 2 && a[6] == 0 && a[7] == 0 && a[11] == 0;
    });
    testsupport::whenShown<M_BAR_PN>(
        [&](M_BAR_PN&) {
            held = testsupport::pumpUntil([&] { return editor.sim().heldCount() >= 1; });
            instrumentPlays(kPlayed);
            testsupport::pumpUntil([&] { return received(kPlayed) && questions > 0; });
            editor.sim().holdBack({});
            editor.sim().releaseHeld();
        },
        transferShown);
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) { writeTo(d, kFree); });
    Win_Manage_Module::Write_Program();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return transferShown && !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(held);
    EXPECT_TRUE(received(kPlayed));
    EXPECT_GT(questions, 0);
    ASSERT_TRUE(editor.sim().objects.count({2, int(kFree)}));
    const platform::ByteBuffer& stored = editor.sim().objects[{2, int(kFree)}];
    EXPECT_EQ(ObjectNames::shownName(nameOf(stored)), ObjectNames::shownName(storedName(kEdited)))
        << "stored under another name";
    EXPECT_EQ(panOfLayerOne(stored), panned) << "the instrument stored \"" << nameOf(stored) << "\", not the edit";
}

TEST_F(PlayedProgramOverEdits, AnUneditedBufferTakesThePlayedProgramUnasked)
{
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(editBuffer().UnsavedEdits);
    showRealBoxes();
    testsupport::ShowWatch<MsgWin> boxes;
    testsupport::WhileOpen<MsgWin> closeIt([](MsgWin& box) { box.reject(); });
    instrumentPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[0] == kPlayed; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(boxes.shown(), 0);
    EXPECT_EQ(editBuffer().ProgramName(), storedName(kPlayed));
    windowsAgree(panOfLayerOne(D::MtnOBJ->Program[std::size_t(kPlayed)].DATA));
}

// Channel 1 edited, channel 2 chosen; the control keyboard puts channel 1 on another program (not
// shown, nothing asked yet). The channel mixer opened then receives every channel: channel 1's
// answer is the played program, and it never replaces the unsaved edit; choosing channel 1 asks
// the question.
TEST_F(PlayedProgramOverEdits, AReceiveAfterAKeyboardChangeOnAChannelNotShownKeepsItsEditUntilAsked)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    keyboardPlays(kPlayed);
    ASSERT_TRUE(testsupport::pumpUntil([] { return received(kPlayed); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(nameOf(editor.sim().editPrograms[0]), storedName(kPlayed));
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(editBuffer().UnsavedEdits) << "the receive dropped the edit";
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), panned) << "the receive replaced the edit";
    EXPECT_EQ(editBuffer().ProgramName(), storedName(kEdited));
    EXPECT_TRUE(testsupport::shownMessages().empty());
    // Channel 1 chosen: the question over the edit.
    bool asked = false;
    ReceiveHooks::programPlayedOverEdits = [&asked](int64_t channel, int64_t id) {
        asked = channel == 0 && id == kPlayed;
    };
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(asked) << "choosing channel 1 asked nothing over its edit";
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), panned);
}

// Channels 1 and 2 play the same user program; the instrument puts channel 2, not shown, on
// another program from its panel; channel 1's main display renames the user program. The rename
// names the buffers of the channels that play it, and only those the instrument still plays it
// on hear the new name: channel 2's program on the instrument keeps its own, and once channel 2
// is chosen its buffer is the program the instrument plays there.
TEST_F(PlayedProgramOverEdits, ARenameNamesNoChannelTheInstrumentPutOnAnotherProgram)
{
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, kPlayedLast));
    ASSERT_TRUE(TMAIN_Module::Select_Program(0, kPlayedLast));
    ASSERT_TRUE(testsupport::settle());
    for (int ch : {0, 1}) {
        editor.sim().channelPrograms[ch] = int(kPlayedLast);
        editor.sim().editPrograms[ch] = D::MtnOBJ->Program[std::size_t(kPlayedLast)].DATA;
    }
    testsupport::playStoredProgram(editor.sim(), 1, int(kPlayed));
    editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayed / 128)}));
    editor.sim().send(platform::bytesToString({0xC1, int(kPlayed % 128)}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
    ASSERT_EQ(D::CUR_CHANNEL, 0);

    ASSERT_TRUE(testsupport::renameOnTheMainDisplay("Take 42"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return nameOf(editor.sim().editPrograms[0]).rfind("Take 42", 0) == 0; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(nameOf(editor.sim().editPrograms[1]), storedName(kPlayed))
        << "the rename reached a channel the instrument plays another program on";

    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], kPlayed);
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()),
              ObjectNames::shownName(nameOf(editor.sim().editPrograms[1])));
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The instrument puts channel 2, not shown and holding an edit, on another program from its
// panel. Choosing channel 2 asks over the edit; a Program Common edit made before the answer is
// the buffer's only. Discard: the program the instrument now plays there keeps its own values.
// Cancel: the channel goes back to the edit's program and holds the buffer, that edit included.
class AnEditBeforeTheQuestionOverAChangeOnAChannelNotShown : public PlayedProgramOverEdits {
protected:
    void editBeforeAnswering(const std::string& answer)
    {
        ASSERT_TRUE(TMAIN_Module::Select_Program(1, kPlayedLast));
        ASSERT_TRUE(testsupport::settle());
        editor.sim().channelPrograms[1] = int(kPlayedLast);
        editor.sim().editPrograms[1] = D::MtnOBJ->Program[std::size_t(kPlayedLast)].DATA;
        Program_Banks_Module::MtnEDIT[1]().UnsavedEdits = true;
        testsupport::playStoredProgram(editor.sim(), 1, int(kPlayed));
        editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayed / 128)}));
        editor.sim().send(platform::bytesToString({0xC1, int(kPlayed % 128)}));
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
        played = editor.sim().editPrograms[1];
        ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "PROGRAMEDITCommon"));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(PrgCOMM::isOpen());

        bool wheeled = false;
        testsupport::setQuestionAnswerer(
            [&wheeled, answer](const std::string&, const std::vector<std::string>& buttons) -> std::optional<int> {
                for (const auto& [host, c] : testsupport::musicianwrite::shownControlsOf(PrgCOMM::instance()))
                    if (!wheeled && c->caption == "Pitch Bend Range Dn") {
                        const int x = int(c->Left + c->width / 2), y = int(c->Top + c->Height / 2);
                        ctl::hover(*host, x, y);
                        ctl::wheel(*host, x, y, true);
                        wheeled = true;
                    }
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    if (buttons[i] == answer)
                        return int(i);
                return std::nullopt;
            });
        ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_TRUE(wheeled);
        ASSERT_EQ(D::CUR_CHANNEL, 1);
        ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::playsAnother(1); }));
    }
    platform::ByteBuffer played;
};

TEST_F(AnEditBeforeTheQuestionOverAChangeOnAChannelNotShown, DiscardedLeavesThePlayedProgram)
{
    editBeforeAnswering("Discard");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[1], kPlayed);
    EXPECT_EQ(editor.sim().editPrograms[1], played) << "the edit reached the program the instrument plays";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

TEST_F(AnEditBeforeTheQuestionOverAChangeOnAChannelNotShown, KeptReachesTheInstrumentWithTheBuffer)
{
    editBeforeAnswering("Cancel");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(D::CUR_Prg[1], kPlayedLast);
    EXPECT_EQ(editor.sim().channelPrograms[1], kPlayedLast);
    EXPECT_TRUE(Program_Banks_Module::MtnEDIT[1]->UnsavedEdits);
    // The instrument's copy of the channel holds the buffer's common part, the edit included.
    ObjProgramClass theirs;
    theirs.CopyFrom(editor.sim().editPrograms[1]);
    MtnProgClass instruments;
    instruments.CopyFrom_Obj(theirs);
    MtnProgClass stored;
    stored.CopyFrom_Obj(D::MtnOBJ->Program[std::size_t(kPlayedLast)]);
    EXPECT_NE(Program_Banks_Module::MtnEDIT[1]->DAT_C, stored.DAT_C) << "the edit made before the answer was lost";
    EXPECT_EQ(instruments.DAT_C, Program_Banks_Module::MtnEDIT[1]->DAT_C);
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The instrument puts channel 2, not shown, on a stored program from its panel; MULTI, where
// buffer 2 is zone 2's and a road of the zone's takes program mode's mark off channel 2, then
// PROGRAM: the instrument's channel 2 plays what its panel chose again, and once chosen channel
// 2's buffer is that program.
struct MultiModeRoad {
    const char* name;
    std::function<void()> inMultiMode;
    // Whether the instrument's channel 2 still holds the panel's program (a zone's whole send puts
    // the zone's buffer in the simulator's one copy of the channel).
    bool instrumentsCopyKept;
};

void PrintTo(const MultiModeRoad& road, std::ostream* os) { *os << road.name; }

class APanelsChangeOnAChannelNotShownOutlastsMultiMode : public PlayedProgramOverEdits,
                                                         public ::testing::WithParamInterface<MultiModeRoad> {};

TEST_P(APanelsChangeOnAChannelNotShownOutlastsMultiMode, AndChannelTwoTakesItOnceChosen)
{
    // Channel 2's buffer holds a program read from the instrument, so a whole send of it can go.
    ASSERT_TRUE(TMAIN_Module::Select_Program(1, kPlayed));
    ASSERT_TRUE(testsupport::settle());
    editor.sim().channelPrograms[1] = int(kPlayed);
    editor.sim().editPrograms[1] = D::MtnOBJ->Program[std::size_t(kPlayed)].DATA;
    testsupport::playStoredProgram(editor.sim(), 1, int(kPlayedLast));
    editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayedLast / 128)}));
    editor.sim().send(platform::bytesToString({0xC1, int(kPlayedLast % 128)}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));

    testsupport::clickWidget(*TMAIN::instance().BankCnt->ButMLT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 1; }));
    ASSERT_TRUE(testsupport::settle());
    GetParam().inMultiMode();
    ASSERT_TRUE(testsupport::settle());
    testsupport::clickWidget(*TMAIN::instance().BankCnt->ButPRG);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 0; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(InstrumentPresence::playsAnother(1)) << "channel 2's change was lost in multi mode";
    if (GetParam().instrumentsCopyKept)
        ASSERT_EQ(nameOf(editor.sim().editPrograms[1]), storedName(kPlayedLast));

    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], kPlayedLast) << "channel 2 did not take the program its panel chose";
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[1]().ProgramName(), storedName(kPlayedLast));
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    PlayedProgramOverEdits, APanelsChangeOnAChannelNotShownOutlastsMultiMode,
    ::testing::Values(
        // A confirmed whole send of zone 2's buffer (as the mode change sends edited buffers).
        MultiModeRoad{"AZonesWholeSend",
                      [] {
                          InstrumentPresence::sendChannels({1});
                          ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::playsAnother(1); }));
                      },
                      false},
        // Zone 2 put on a stored program, as a write of its program ends.
        MultiModeRoad{"AZonesProgramChange", [] { Master_Module::COM_ChangeProgram(1, 2); }, true},
        // The zone put on another program as the program chooser does, the multi then left unchanged.
        MultiModeRoad{"AZonesProgramChosen",
                      [] {
                          Master_Module::COM_ChangeProgram(1, kPlayed, true);
                          ASSERT_TRUE(testsupport::settle());
                          Win_Manage_Module::SetupHasChanged = false;
                      },
                      true}),
    [](const ::testing::TestParamInfo<MultiModeRoad>& info) { return std::string(info.param.name); });

// The instrument puts channel 2, not shown, on a user program from its panel; channel 1's edit is
// then written over that program. The instrument's channel 2 plays on the program it took (each
// channel keeps its own copy there), so once channel 2 is chosen its buffer is that program, not
// the one the store now holds under the ID.
TEST_F(PlayedProgramOverEdits, AWriteOverAProgramAChannelNotShownWasPutOnLeavesThatChannelPlayingTheOldOne)
{
    ASSERT_NE(D::CUR_Prg[1], kPlayedLast);
    platform::ByteBuffer played;
    ASSERT_NO_FATAL_FAILURE(channelTwoPutOnPlayedLastThenWrittenOver(played));

    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], kPlayedLast);
    const MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    EXPECT_EQ(ObjectNames::shownName(channel2.ProgramName()), ObjectNames::shownName(nameOf(played)));
    EXPECT_EQ(channel2.layerAt(0).valueOf(79), panOfLayerOne(played)) << "channel 2 took the program written over the one it plays";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The same over unsaved edits of channel 2: chosen, it asks, and Discard gives it the program the
// instrument's channel 2 plays, not the one written over it since.
TEST_F(PlayedProgramOverEdits, DiscardOnAChannelNotShownAfterAWriteOverItsPlayedProgramTakesTheOldOne)
{
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(testsupport::turnPanOneUp(), 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[1]().UnsavedEdits);
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);

    platform::ByteBuffer played;
    ASSERT_NO_FATAL_FAILURE(channelTwoPutOnPlayedLastThenWrittenOver(played));

    ASSERT_NO_FATAL_FAILURE(chooseChannelTwoAndDiscard());
    EXPECT_EQ(D::CUR_Prg[1], kPlayedLast);
    const MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    EXPECT_FALSE(channel2.UnsavedEdits);
    EXPECT_EQ(ObjectNames::shownName(channel2.ProgramName()), ObjectNames::shownName(nameOf(played)));
    EXPECT_EQ(channel2.layerAt(0).valueOf(79), panOfLayerOne(played)) << "channel 2 took the program written over the one it plays";
    EXPECT_EQ(editor.sim().editPrograms[1], played) << "the question changed what channel 2 plays";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The program the instrument's panel put channel 2 on is one the editor's store does not hold,
// under the same name and with as many layers as channel 2's edited buffer: Discard reads the
// channel, and its layers come with its common part (the buffer's edited layer is not the
// program's).
TEST_F(PlayedProgramOverEdits, DiscardOnAChannelNotShownPutOnAProgramNotStoredTakesItsLayersToo)
{
    ASSERT_NO_FATAL_FAILURE(channelTwoEditedThenPutOnANamesakeNotStored());
    ASSERT_NO_FATAL_FAILURE(chooseChannelTwoAndDiscard());
    EXPECT_EQ(D::CUR_Prg[1], kNotStored);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Program_Banks_Module::MtnEDIT[1]().Origin.known(); }));
    ASSERT_TRUE(testsupport::settle());
    const MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    EXPECT_FALSE(channel2.UnsavedEdits);
    EXPECT_EQ(channel2.layerAt(0).valueOf(79), -17) << "channel 2 kept the discarded edit's layer over the program it plays";
    EXPECT_EQ(editor.sim().editPrograms[1], played) << "the question changed what channel 2 plays";
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// As above, but off line when channel 2 is chosen and the question answered Discard: the program
// cannot be read, so the buffer (which still holds the discarded edit) is not known, and its
// button and the name display name it as its buffer holds it, as every window does.
TEST_F(PlayedProgramOverEdits, OffLineADiscardOnAChannelNotShownPutOnAProgramNotStoredNamesItAsItsBuffer)
{
    ASSERT_NO_FATAL_FAILURE(channelTwoEditedThenPutOnANamesakeNotStored());
    ASSERT_TRUE(editor.goOffLine());
    ASSERT_NO_FATAL_FAILURE(chooseChannelTwoAndDiscard());
    EXPECT_EQ(D::CUR_Prg[1], kNotStored);
    const MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    EXPECT_FALSE(channel2.Origin.known()) << "the discarded edit's buffer is taken as the instrument's " << kNotStored;
    const std::string name = ObjectNames::unpadded(channel2.ProgramName());
    const std::string& display = TMAIN::instance().BankCnt->LCD_prg->Caption[0];
    EXPECT_NE(display.find(name), std::string::npos) << display;
    const std::string button = TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1)->Caption();
    EXPECT_NE(button.find(name), std::string::npos) << button;
}

// The instrument's panel puts unedited channel 2, not shown, on a program the store holds none
// under; the instrument then falls silent and channel 2 is chosen. Its read goes unanswered and the
// editor goes off line: the buffer goes on holding the program it was on before, and its button
// and the name display name it as its buffer holds it (as when the read could not be asked at
// all), not by the ID alone.
TEST_F(PlayedProgramOverEdits, AReadOfAPlayedProgramLeftUnansweredNamesTheChannelAsItsBuffer)
{
    ASSERT_NO_FATAL_FAILURE(channelTwoChosenAsTheReadOfItsProgramGoesUnanswered(D::MtnOBJ->Program[std::size_t(kPlayed)].DATA));
    BankCont& bank = *TMAIN::instance().BankCnt;
    const std::string name = ObjectNames::unpadded(Program_Banks_Module::MtnEDIT[1]().ProgramName());
    ASSERT_FALSE(name.empty());
    const std::string& display = bank.LCD_prg->Caption[0];
    EXPECT_EQ(display.rfind(std::to_string(kNotStored) + " ", 0), 0u) << display;
    EXPECT_NE(display.find(name), std::string::npos) << display;
    const std::string button = bank.SETCHANNEL->ChanBut(1)->Caption();
    EXPECT_NE(button.find(name), std::string::npos) << button;
    editor.sim().setSilent(false);
}

// As above, the instrument's channel 2 playing there a program of its own; then, off line, Pan 1
// of channel 2 turned up in the layer window, and the instrument answers again. The buffer held the
// program the channel was on before, not the one it plays: at the return the edit reaches the
// program the channel plays (as its own message), and the channel's program is read, the edit in
// it; the buffer never goes whole over what the channel plays (as when the read could not be asked
// at all).
TEST_F(PlayedProgramOverEdits, AnEditAfterAPlayedProgramsReadLeftUnansweredReachesTheProgramTheChannelPlays)
{
    ObjProgramClass theirs;
    theirs.DATA = layercmdtest::programImage("Played There", 1);
    ASSERT_NO_FATAL_FAILURE(channelTwoChosenAsTheReadOfItsProgramGoesUnanswered(theirs.DATA));
    MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    ASSERT_NE(ObjectNames::shownName(channel2.ProgramName()), ObjectNames::shownName(theirs.Name()));
    EXPECT_FALSE(channel2.Origin.known()) << "the buffer holds the program channel 2 was on before, taken as the one it plays";
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    const Int panned = testsupport::turnPanOneUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(channel2.UnsavedEdits);

    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    const platform::ByteBuffer& plays = editor.sim().editPrograms[1];
    EXPECT_EQ(ObjectNames::shownName(nameOf(plays)), ObjectNames::shownName(theirs.Name()))
        << "the buffer went whole over the program channel 2 plays";
    EXPECT_EQ(panOfLayerOne(plays), panned);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return channel2.Origin.known(); })) << "channel 2's program was not read";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(channel2.ProgramName()), ObjectNames::shownName(theirs.Name()));
    EXPECT_EQ(channel2.layerAt(0).valueOf(79), panned);
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// Off line, channel 2 is put on a program the editor holds no copy of (Discard over its edit): its
// read waits for the instrument. The librarian's edit of a user-bank program then takes channel
// 2's buffer, and Pan 1 is dragged. The instrument comes back and falls silent at the first whole
// send; at its next return channel 2's buffer, the library's program with the edit, goes whole.
TEST_F(PlayedProgramOverEdits, AProgramTakenOverAPlayedProgramNeverReadGoesWholeAfterASendCutShort)
{
    ASSERT_NO_FATAL_FAILURE(channelTwoEditedThenPutOnANamesakeNotStored());
    ASSERT_TRUE(editor.goOffLine());
    ASSERT_NO_FATAL_FAILURE(chooseChannelTwoAndDiscard());
    MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    ASSERT_FALSE(channel2.Origin.known());
    Prg_LIB& librarian = Prg_LIB::instance();
    librarian.Bank_DisplayAllx(1); // the user bank
    librarian.PRGGrid->SetValue(kPlayedLast, false);
    ASSERT_EQ(librarian.PRGGrid->GetValue(), kPlayedLast);
    librarian.Edit_BankProg();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(ObjectNames::shownName(channel2.ProgramName()), ObjectNames::shownName(storedName(kPlayedLast)));
    ASSERT_TRUE(channel2.Origin.known());
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    const Int panned = testsupport::turnPanOneUp();
    ASSERT_NE(panned, 0);
    ASSERT_TRUE(channel2.UnsavedEdits);

    auto* silent = new testsupport::FallsSilentAtAWholeSend;
    editor.sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    silent->armed = true;
    editor.sim().setSilent(false);
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !silent->armed; }, 20000)) << "nothing went whole";
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
    ASSERT_TRUE(testsupport::settle());

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(editor.sim()));
    const platform::ByteBuffer& plays = editor.sim().editPrograms[1];
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return ObjectNames::shownName(nameOf(plays)) == ObjectNames::shownName(storedName(kPlayedLast)) &&
               panOfLayerOne(plays) == panned;
    }))
        << "the instrument's channel 2 plays \"" << nameOf(plays) << "\" with Pan 1 at " << panOfLayerOne(plays);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(channel2.Origin.known());
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The instrument's panel puts channel 2, not shown, on a user program; in multi mode zone 2 (in
// channel 2's place) is given a program and sent whole from the channel mixer, and program mode
// comes back: the instrument's channel 2
// plays the program its panel gave it again, and once chosen channel 2's buffer is that program,
// not the one the buffer held before multi mode.
TEST_F(PlayedProgramOverEdits, AProgramTheInstrumentPutAChannelNotShownOnIsItsAgainAfterMultiMode)
{
    // The instrument answers no volume/pan section request (which would report each channel's
    // program): what the editor knows of channel 2 is what it recorded.
    editor.sim().channelPrograms.clear();
    // A user program of the instrument's that the store holds none under.
    constexpr Int kTheirs = 999;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kTheirs)].OK());
    ObjProgramClass theirs;
    theirs.DATA = layercmdtest::programImage("Their Own", 1);
    editor.sim().objects[{2, int(kTheirs)}] = theirs.DATA;
    const std::string before = Program_Banks_Module::MtnEDIT[1]().ProgramName();
    testsupport::playStoredProgram(editor.sim(), 1, int(kTheirs));
    editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kTheirs / 128)}));
    editor.sim().send(platform::bytesToString({0xC1, int(kTheirs % 128)}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
    const platform::ByteBuffer played = editor.sim().editPrograms[1];
    ASSERT_EQ(nameOf(played), "Their Own");

    // MULTI, and zone 1 duplicated into zone 2 in the multi window.
    BankCont& bank = *TMAIN::instance().BankCnt;
    testsupport::clickWidget(*bank.ButMLT);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModeSETUPEDIT", "SETUPEDITZones"));
    SetupWin* w = SetupWin::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(testsupport::chooseFromMultiEditMenu(*w, "Duplicate Zone 1"));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(Program_Banks_Module::MtnSET->zoneHeld(1));
    w->close();
    ASSERT_TRUE(testsupport::settle());
    // The channel mixer's MIDI > Send Channel 2: zone 2's buffer goes whole.
    ASSERT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "ModePROGRAMEDIT", "SETUPEDITMixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(testsupport::settle());
    const std::size_t sent = editor.sim().transport().sent().size();
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 102; });
    QvrBut& midi = *MixerP::instance().Mix().ToolB(6);
    ctl::click(midi, 10, 7);
    PopupMenu::setChooser({});
    ASSERT_TRUE(testsupport::settle());
    ASSERT_GT(editor.sim().transport().sent().size(), sent) << "nothing was sent";
    MixerP::instance().close();
    ASSERT_TRUE(testsupport::settle());

    // PROGRAM, the multi's changes given up, then channel 2 chosen.
    int asked = 0;
    answerQuestions(asked, "Discard");
    testsupport::clickWidget(*bank.ButPRG);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_EQ(editor.sim().editPrograms[1], played) << "the instrument's channel 2 plays its program again";
    ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(D::CUR_Prg[1], kTheirs);
    const MtnProgClass& channel2 = Program_Banks_Module::MtnEDIT[1]();
    EXPECT_EQ(ObjectNames::shownName(channel2.ProgramName()), ObjectNames::shownName(nameOf(played)))
        << "channel 2's buffer held " << before << " before multi mode";
    EXPECT_EQ(channel2.layerAt(0).valueOf(79), panOfLayerOne(played));
    EXPECT_EQ(testsupport::windowTruth(1).problems(), std::vector<std::string>{});
}

// The instrument's panel puts channel 1, not shown, on a user program the store holds none under,
// of the same name and layer count as the program channel 1's buffer holds but with a Pan 1 of its
// own; channel 1 chosen takes it unasked, every layer of it and not only its common part.
TEST_F(PlayedProgramOverEdits, AnUnreceivedProgramOfTheSameNameAndLayersIsTakenWhole)
{
    constexpr Int kTheirs = 999;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kTheirs)].OK());
    ObjProgramClass theirs;
    theirs.CopyFrom(D::MtnOBJ->Program[std::size_t(kEdited)].DATA);
    LayerIntClass l;
    l.MLbL = theirs.GET_Layer(0);
    const Int pan = l.valueOf(79) == 23 ? 24 : 23;
    l.SetParameter(79, pan);
    theirs.SET_Layer(0, l.MLbL);
    editor.sim().objects[{2, int(kTheirs)}] = theirs.DATA;
    ASSERT_EQ(nameOf(theirs.DATA), editBuffer().ProgramName());
    ASSERT_NE(editBuffer().layerAt(0).valueOf(79), pan);

    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    instrumentPlays(kTheirs);
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(0); }));
    ctl::click(*bank.SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(D::CUR_Prg[0], kTheirs);
    EXPECT_EQ(editBuffer().layerAt(0).valueOf(79), pan) << "the buffer kept its own layer under the instrument's common part";
    EXPECT_FALSE(editBuffer().UnsavedEdits);
}

// The instrument puts edited channel 1 on another program; before the question over the edits is
// asked, an arpeggiator value is turned (held for the answer) and multi mode begins, so the
// question is not asked: the held edit reaches no program of the instrument, and one line says it
// was not sent.
TEST_F(PlayedProgramOverEdits, AnEditHeldForAQuestionMultiModeTookAwayIsSaidNotSent)
{
    edit();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    testsupport::shownMessages().clear();
    // As the instrument's change over the edits is taken: the question is on its way.
    InstrumentPresence::setQuestionComing(0, true);
    ReceiveHooks::programPlayedOverEdits(0, kPlayedLast);
    editor.sim().transport().clearSent();
    NRPN_Module::Send_NRPN_Arp(0, 1, 0, 6, 1, 34, 5);
    EXPECT_TRUE(editor.sim().transport().sent().empty()) << "the edit went before the answer";
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(1));
    ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::questionComing(0); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(InstrumentPresence::takeHeldForQuestion(0).empty());
    const std::vector<std::string>& said = testsupport::shownMessages();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& m) { return m.find("were not sent") != std::string::npos; }),
              1)
        << "said: " << ::testing::PrintToString(said);
    ASSERT_TRUE(Mtn_Program_Setup_Module::Change_Mode(0));
    ASSERT_TRUE(testsupport::settle());
}

// The instrument's panel puts channel 2, not shown, on another program; a program is then put on
// channel 2 and sent to it whole (one under no stored ID, as a library program or a channel's
// copied in the mixer goes; or a stored program pasted). A send the instrument refuses leaves the
// mark; once the instrument has confirmed a send, channel 2 plays its buffer: chosen, it asks
// nothing and keeps the program sent.
struct WholeSendRoad {
    const char* name;
    // Puts a program on channel 2 and sends it whole; gives the name it goes under.
    std::function<std::string()> put;
};
void PrintTo(const WholeSendRoad& road, std::ostream* os) { *os << road.name; }

class AWholeSendToAChannelThePanelMoved : public PlayedProgramOverEdits,
                                          public ::testing::WithParamInterface<WholeSendRoad> {};

TEST_P(AWholeSendToAChannelThePanelMoved, IsWhatItPlaysAfter)
{
    testsupport::playStoredProgram(editor.sim(), 1, int(kPlayedLast));
    editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayedLast / 128)}));
    editor.sim().send(platform::bytesToString({0xC1, int(kPlayedLast % 128)}));
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::playsAnother(1); }));
    // Refused by the instrument, the send leaves the channel playing another program.
    editor.sim().refusedDumps[{2, 0, 1, 1, 0}] = 3; // channel 2's first layer
    GetParam().put();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(InstrumentPresence::playsAnother(1)) << "refused, yet taken for what the channel plays";
    EXPECT_EQ(nameOf(editor.sim().editPrograms[1]), storedName(kPlayedLast));
    editor.sim().refusedDumps.clear();
    const std::string name = GetParam().put();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(ObjectNames::shownName(name), ObjectNames::shownName(storedName(kPlayedLast)));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return nameOf(editor.sim().editPrograms[1]) == name; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::playsAnother(1));
    int asked = 0;
    answerQuestions(asked, "Discard");
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(ObjectNames::shownName(Program_Banks_Module::MtnEDIT[1]().ProgramName()), ObjectNames::shownName(name));
    EXPECT_EQ(nameOf(editor.sim().editPrograms[1]), name);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, AWholeSendToAChannelThePanelMoved,
    ::testing::Values(WholeSendRoad{"UnderNoStoredId",
                                    [] {
                                        ObjProgramClass unstored;
                                        unstored.DATA = layercmdtest::programImage("Under No ID", 1);
                                        EXPECT_TRUE(WrittenOver::putUnstoredProgram(1, unstored));
                                        return std::string("Under No ID");
                                    }},
                      WholeSendRoad{"AStoredProgramPasted",
                                    [] {
                                        EXPECT_TRUE(Copy_Module::Copy_Program_Fun(0, kPlayed, true));
                                        EXPECT_TRUE(EditorCommands::PasteProgramToChannel(1));
                                        return storedName(kPlayed);
                                    }}),
    [](const ::testing::TestParamInfo<WholeSendRoad>& p) { return std::string(p.param.name); });

// The panel puts channel 1, edited and not shown, on another program; shown again, it keeps its
// edit. The program loader's Audition then sends its program whole to the channel, the question
// over the edit answered Discard: refused by the instrument, the channel still plays another
// program; confirmed, it plays the program auditioned.
TEST_F(PlayedProgramOverEdits, AnAuditionSentWholeIsWhatTheChannelPlaysOnceConfirmed)
{
    edit();
    ASSERT_FALSE(HasFatalFailure());
    playedOnChannelOneWhileTwoIsShown();
    ASSERT_FALSE(HasFatalFailure());
    MainWindowSeam::selectChannel(0);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(InstrumentPresence::playsAnother(0));

    testsupport::holdEverywhere(editor.sim(), 138, int(kPlayed), D::MtnOBJ->Program[std::size_t(kPlayed)].DATA);
    ProgramLoader::instance().ShowMeX(0, kPlayed);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(ProgramLoader::isOpen());
    ASSERT_GT(ProgramLoader::instance().ArrPrgC->DepList->rowCount(), 0);
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "confirmed");
        editor.sim().refusedDumps.clear();
        if (refused)
            editor.sim().refusedDumps[{2, 0, 0, 1, 0}] = 3; // channel 1's first layer
        const std::size_t before = editor.sim().received().size();
        int asked = 0;
        answerQuestions(asked, "Discard");
        // A click beside the last one, so the two make no double click.
        Button_Class& audition = *ProgramLoader::instance().ButtF(4);
        ctl::click(audition, audition.width() / (refused ? 3 : 2), audition.height() / 2);
        ASSERT_TRUE(testsupport::settle());
        ASSERT_GT(editor.sim().received().size(), before) << "nothing was auditioned";
        EXPECT_EQ(nameOf(editor.sim().editPrograms[0]) == storedName(kPlayed), !refused);
        EXPECT_EQ(InstrumentPresence::playsAnother(0), refused);
    }
    ProgramLoader::instance().close();
    // Channel 2 chosen and channel 1 again: channel 1 keeps the program auditioned.
    int asked = 0;
    answerQuestions(asked, "Discard");
    for (int ch : {1, 0}) {
        ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(ch), 10, 10);
        ASSERT_TRUE(testsupport::settle());
    }
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(kPlayed)));
    EXPECT_EQ(nameOf(editor.sim().editPrograms[0]), storedName(kPlayed));
}

// Channel 1's plate clicked on its mixer strip, and the program `id` picked in the chooser that
// opens (the question over channel 1's edit, if any, comes on the pick).
static void pickOnChannelOnesStrip(Int id)
{
    ChanButClass& plate = *MixerP::instance().Mix().ChanBut(0);
    ctl::click(plate, 10, plate.height() / 2);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ProgSelect::existing() != nullptr; })) << "the plate opened no chooser";
    ProgSelect* chooser = ProgSelect::existing();
    ASSERT_EQ(chooser->TypeX, "CMix");
    QvrPrgGridControl& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(id, true);
    grid.setRow(-1);
    ASSERT_TRUE(testsupport::clickRowOf(grid, id));
    if (ProgSelect* open = ProgSelect::existing())
        open->close();
}

// The program `id` clicked in the main window's program list, all programs shown, for channel 1
// (shown): the question over channel 1's edit, if any, comes on the click.
static void pickFromTheMainList(Int id)
{
    BankCont& bank = *TMAIN::instance().BankCnt;
    testsupport::clickWidget(*bank.FrameView_prg->button("All Programs"));
    QvrPrgGridControl& grid = *bank.PRGGrid;
    grid.SetValue(id, true);
    ASSERT_TRUE(testsupport::clickRowOf(grid, id));
}

// Channel 1 holds an unsaved edit; channel 2 shown, the instrument's panel puts channel 1 on
// another program. The musician picks a program for channel 1 on its mixer strip and answers the
// question over the edit Cancel: the edit is kept here and on the instrument, as the question over
// the instrument's own change keeps it (the channel goes back to the edit's program, its buffer
// whole). The strip's pan dragged after reaches that program, not the one the panel put there.
// The mixer's channel list, which names the panel's program for channel 1, leaves the edit its ID.
TEST_F(PlayedProgramOverEdits, ACancelOnAPickForAChannelThePanelMovedKeepsTheEditOnTheInstrument)
{
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    playedOnChannelOneWhileTwoIsShown();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(instrumentPlaysTheEdit(panned));
    openMixer();
    ASSERT_FALSE(HasFatalFailure());
    // The mixer's channel list names what each channel plays; the edit keeps its own ID.
    EXPECT_EQ(D::CUR_Prg[0], kEdited) << "the channel list gave the kept edit the ID the panel chose";
    int asked = 0;
    answerQuestions(asked, "Cancel");
    pickOnChannelOnesStrip(kPlayed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(D::CUR_Prg[0], kEdited);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); }))
        << "Cancel kept the edit in the editor only: the instrument plays \"" << nameOf(editor.sim().editPrograms[0])
        << "\" on channel 1";
    EXPECT_EQ(editor.sim().channelPrograms[0], kEdited);
    EXPECT_FALSE(InstrumentPresence::playsAnother(0));
    dragChannelOnesStripPan();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(instrumentPlaysTheEdit(panned));
    EXPECT_TRUE(instrumentHoldsTheBuffersCommon()) << "the strip's edit did not reach channel 1's program";
}

// Channel 1 holds an unsaved edit; channel 2 shown, the instrument's panel puts channel 1 on
// another program, and the musician drags channel 1's pan on its mixer strip. The edit is the
// buffer's: the program the panel put there does not take it. Channel 1 chosen, the question over
// the edits decides: Cancel sends the buffer back, the strip's edit with it; Discard leaves the
// panel's program as it came.
class AStripEditOfAChannelThePanelMoved : public PlayedProgramOverEdits,
                                          public ::testing::WithParamInterface<const char*> {};

TEST_P(AStripEditOfAChannelThePanelMoved, WaitsForTheQuestionOverItsEdits)
{
    const std::string answer = GetParam();
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    playedOnChannelOneWhileTwoIsShown();
    ASSERT_FALSE(HasFatalFailure());
    const platform::ByteBuffer played = editor.sim().editPrograms[0];
    openMixer();
    ASSERT_FALSE(HasFatalFailure());
    dragChannelOnesStripPan();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(editor.sim().editPrograms[0], played) << "the strip's edit went to the program the panel put there";
    int asked = 0;
    answerQuestions(asked, answer);
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(asked, 1);
    if (answer == "Cancel") {
        ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); }));
        EXPECT_TRUE(instrumentHoldsTheBuffersCommon()) << "the strip's edit did not reach channel 1 with its buffer";
    } else {
        EXPECT_EQ(editor.sim().editPrograms[0], played);
        EXPECT_EQ(editBuffer().ProgramName(), storedName(kPlayedLast));
    }
}

INSTANTIATE_TEST_SUITE_P(PlayedProgramOverEdits, AStripEditOfAChannelThePanelMoved, ::testing::Values("Cancel", "Discard"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// Channel 1 holds an unsaved edit; channel 2 shown, the instrument's panel puts channel 1 on
// another program. The musician picks a program for channel 1 on its mixer strip and answers the
// question over the edit Write: the write dialog opens on channel 1 with the edit back on the
// instrument, and the write stores it. Asked once: neither the write nor channel 1 chosen after
// asks again, and channel 1 then plays the program written, here and on the instrument.
TEST_F(PlayedProgramOverEdits, AWriteOnAPickForAChannelThePanelMovedStoresTheEditAskedOnce)
{
    const Int panned = editedChannelOneMovedByThePanelInTheMixer();
    ASSERT_FALSE(HasFatalFailure());
    constexpr Int kFree = 5000;
    ASSERT_FALSE(D::MtnOBJ->Program[std::size_t(kFree)].OK());
    int asked = 0;
    answerQuestions(asked, "Write");
    bool instrumentHeldTheEdit = false;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        instrumentHeldTheEdit = testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); });
        writeTo(d, kFree);
    });
    pickOnChannelOnesStrip(kPlayed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return write.ran() && !WritePRG::isOpen(); })) << "no write dialog";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return panOfLayerOne(editor.sim().objects[{2, int(kFree)}]) == panned; }))
        << "the edit was not written";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_TRUE(instrumentHeldTheEdit) << "the write dialog opened while the instrument played the panel's program";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(editBuffer().UnsavedEdits);
    EXPECT_EQ(D::CUR_Prg[0], kFree);
    EXPECT_FALSE(InstrumentPresence::questionComing(0));
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(D::CUR_Prg[0], kFree);
    EXPECT_EQ(editor.sim().channelPrograms[0], kFree);
    EXPECT_EQ(panOfLayerOne(editor.sim().editPrograms[0]), panned);
}

// Channel 1 holds an unsaved edit; channel 2 shown, the instrument's panel puts channel 1 on
// another program. The musician picks a program for channel 1 on its mixer strip and answers the
// question over the edit Discard: channel 1 plays the program picked, here and on the instrument,
// and the strip's pan dragged after reaches it; chosen later, channel 1 asks nothing and keeps it.
TEST_F(PlayedProgramOverEdits, ADiscardOnAPickForAChannelThePanelMovedLeavesNoQuestionWaiting)
{
    editedChannelOneMovedByThePanelInTheMixer();
    ASSERT_FALSE(HasFatalFailure());
    int asked = 0;
    answerQuestions(asked, "Discard");
    pickOnChannelOnesStrip(kPlayed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editor.sim().channelPrograms[0] == kPlayed; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(D::CUR_Prg[0], kPlayed);
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(kPlayed)));
    dragChannelOnesStripPan();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(InstrumentPresence::questionComing(0));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentHoldsTheBuffersCommon(); }))
        << "the strip's edit of the program picked did not reach channel 1";
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(asked, 1) << "channel 1 chosen asked again over the program the panel put there before the pick";
    EXPECT_EQ(D::CUR_Prg[0], kPlayed);
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(kPlayed)));
}

// Channel 1 holds an unsaved edit; channel 2 shown, the instrument's panel puts channel 1 on
// another program, and the musician drags channel 1's pan on its mixer strip. Then a road leaves
// and comes back (multi mode and back to program mode before channel 1 is chosen; the instrument
// silent while channel 1 is chosen and its question answered Cancel, answering again after): the
// question comes at most once, and the instrument's channel 1 ends up holding the buffer with the
// strip's edit; the strip's pan dragged after reaches it too.
struct AwayAndBack {
    const char* name;
    std::function<void(testsupport::EditorOnSimulator&)> beforeChoosing, afterChoosing;
};
void PrintTo(const AwayAndBack& road, std::ostream* os) { *os << road.name; }

class AStripEditOfAChannelThePanelMovedOutlasts : public PlayedProgramOverEdits,
                                                  public ::testing::WithParamInterface<AwayAndBack> {};

TEST_P(AStripEditOfAChannelThePanelMovedOutlasts, ARoadAwayAndBack)
{
    const Int panned = editedChannelOneMovedByThePanelInTheMixer();
    ASSERT_FALSE(HasFatalFailure());
    dragChannelOnesStripPan();
    ASSERT_FALSE(HasFatalFailure());
    GetParam().beforeChoosing(editor);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    int asked = 0;
    answerQuestions(asked, "Cancel");
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    GetParam().afterChoosing(editor);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(asked, 1);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_FALSE(InstrumentPresence::questionComing(0));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); }))
        << "the instrument plays \"" << nameOf(editor.sim().editPrograms[0]) << "\" on channel 1";
    EXPECT_TRUE(instrumentHoldsTheBuffersCommon()) << "the strip's edit did not reach channel 1 with its buffer";
    dragChannelOnesStripPan();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentHoldsTheBuffersCommon(); }))
        << "the strip's edit after did not reach channel 1's program";
    EXPECT_TRUE(instrumentPlaysTheEdit(panned));
}

INSTANTIATE_TEST_SUITE_P(
    PlayedProgramOverEdits, AStripEditOfAChannelThePanelMovedOutlasts,
    ::testing::Values(AwayAndBack{"MultiMode",
                                  [](testsupport::EditorOnSimulator&) {
                                      testsupport::clickWidget(*TMAIN::instance().BankCnt->ButMLT);
                                      ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 1; }));
                                      ASSERT_TRUE(testsupport::settle());
                                      testsupport::clickWidget(*TMAIN::instance().BankCnt->ButPRG);
                                      ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 0; }));
                                      ASSERT_TRUE(testsupport::settle());
                                  },
                                  [](testsupport::EditorOnSimulator&) {}},
                      AwayAndBack{"OffLine",
                                  [](testsupport::EditorOnSimulator& editor) { ASSERT_TRUE(editor.goOffLine()); },
                                  [](testsupport::EditorOnSimulator& editor) {
                                      editor.sim().setSilent(false);
                                      MIDI_Module::POLL();
                                      ASSERT_TRUE(testsupport::pumpUntil([] { return !InstrumentPresence::offLine(); }));
                                      ASSERT_TRUE(testsupport::settle());
                                  }}),
    [](const ::testing::TestParamInfo<AwayAndBack>& p) { return std::string(p.param.name); });

// A program sent whole to channel 1 by a road that takes it into the buffer at once (the program
// loader's Audition, a program under no stored ID put on the channel as the mixer's paste and the
// librarian's SEND do, the librarian's Edit Program of a bank program), the send refused by the
// instrument or cut short by a silence: the stop names the channel once, the buffer shows the
// program and stays to go whole, and at the instrument's next return it goes, so the instrument
// plays what the buffer shows. (The librarian's Edit Program opens the program window, which reads
// the channel: after a refusal the buffer shows the instrument's own program again.)
struct StopShortRoad {
    const char* name;
    // Sends a program whole to channel 1; gives the name it goes under.
    std::function<std::string(testsupport::EditorOnSimulator&)> put;
    bool readsTheChannel = false;
};
void PrintTo(const StopShortRoad& road, std::ostream* os) { *os << road.name; }

class AWholeSendThatStopsShort : public PlayedProgramOverEdits,
                                 public ::testing::WithParamInterface<std::tuple<StopShortRoad, bool>> {};

TEST_P(AWholeSendThatStopsShort, LeavesTheBufferToGoWholeAtTheReturn)
{
    const auto& [road, bySilence] = GetParam();
    auto* silent = new testsupport::FallsSilentAtAWholeSend;
    editor.sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    if (bySilence)
        silent->armed = true;
    else
        editor.sim().refusedDumps[{2, 0, 0, 1, 0}] = 3; // channel 1's first layer
    testsupport::shownMessages().clear();
    const std::string name = road.put(editor);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(ObjectNames::shownName(name), ObjectNames::shownName(storedName(kEdited)));
    if (bySilence) {
        ASSERT_FALSE(silent->armed) << "the program was not sent whole";
        ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
    }
    ASSERT_TRUE(testsupport::settle());
    const bool readBack = road.readsTheChannel && !bySilence;
    const std::string shown = readBack ? storedName(kEdited) : name;
    ASSERT_NE(ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])), ObjectNames::shownName(name))
        << "the instrument took the program";
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(shown));
    EXPECT_TRUE(readBack || InstrumentPresence::bufferToGoWhole(0)) << "the buffer shows a program the instrument did not take";
    const std::vector<std::string>& said = testsupport::shownMessages();
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& m) { return m.find("Not sent: channel 1") != std::string::npos; }),
              1)
        << "said: " << ::testing::PrintToString(said);

    // The instrument's next return (after a refusal, the next time it was away).
    editor.sim().refusedDumps.clear();
    if (!bySilence)
        testsupport::unplugTheInstrument(editor.sim());
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(editor.sim()));
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])) == ObjectNames::shownName(shown);
    }))
        << "the instrument's channel 1 plays \"" << nameOf(editor.sim().editPrograms[0]) << "\"";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::bufferToGoWhole(0));
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(shown));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, AWholeSendThatStopsShort,
    ::testing::Combine(
        ::testing::Values(StopShortRoad{"TheLoadersAudition",
                                        [](testsupport::EditorOnSimulator& editor) {
                                            testsupport::holdEverywhere(editor.sim(), 138, int(kPlayed),
                                                                        D::MtnOBJ->Program[std::size_t(kPlayed)].DATA);
                                            ProgramLoader::instance().ShowMeX(0, kPlayed);
                                            EXPECT_TRUE(testsupport::settle());
                                            EXPECT_TRUE(ProgramLoader::isOpen());
                                            Button_Class& audition = *ProgramLoader::instance().ButtF(4);
                                            ctl::click(audition, audition.width() / 2, audition.height() / 2);
                                            return storedName(kPlayed);
                                        }},
                          StopShortRoad{"UnderNoStoredId",
                                        [](testsupport::EditorOnSimulator&) {
                                            ObjProgramClass unstored;
                                            unstored.DATA = layercmdtest::programImage("Under No ID", 1);
                                            EXPECT_TRUE(WrittenOver::putUnstoredProgram(0, unstored));
                                            return std::string("Under No ID");
                                        }},
                          StopShortRoad{"TheLibrariansEditOfABankProgram",
                                        [](testsupport::EditorOnSimulator&) {
                                            Prg_LIB& librarian = Prg_LIB::instance();
                                            librarian.Bank_DisplayAllx(1); // the user bank
                                            librarian.PRGGrid->SetValue(kPlayedLast, false);
                                            EXPECT_EQ(librarian.PRGGrid->GetValue(), kPlayedLast);
                                            librarian.Edit_BankProg();
                                            return storedName(kPlayedLast);
                                        },
                                        true}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<StopShortRoad, bool>>& p) {
        return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "CutShortBySilence" : "Refused");
    });

// The same send cut short by a silence, and multi mode chosen before the instrument's return: the
// channel still to go whole is program mode's channel 1, not zone 1. The return in multi mode
// leaves it waiting; back in program mode it goes, so the instrument's channel 1 plays what the
// buffer shows (it played the program before the send).
TEST_F(PlayedProgramOverEdits, AWholeSendCutShortBeforeMultiModeGoesBackInProgramMode)
{
    auto* silent = new testsupport::FallsSilentAtAWholeSend;
    editor.sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    silent->armed = true;
    ObjProgramClass unstored;
    unstored.DATA = layercmdtest::programImage("Under No ID", 1);
    ASSERT_TRUE(WrittenOver::putUnstoredProgram(0, unstored));
    ASSERT_FALSE(silent->armed) << "the program was not sent whole";
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(InstrumentPresence::bufferToGoWhole(0));

    testsupport::clickWidget(*TMAIN::instance().BankCnt->ButMLT);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 1; }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(editor.sim()));
    ASSERT_TRUE(testsupport::settle());

    testsupport::clickWidget(*TMAIN::instance().BankCnt->ButPRG);
    ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 0; }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName("Under No ID"));
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])) == ObjectNames::shownName("Under No ID");
    }))
        << "the instrument's channel 1 plays \"" << nameOf(editor.sim().editPrograms[0]) << "\"";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(InstrumentPresence::bufferToGoWhole(0));
}

// Every question and dialog over channel 1's unsaved edit that can be answered while the
// instrument is away, each answer, checked at the instrument's return against what it plays: the
// question over the panel's program change (the instrument unplugged, or fallen silent, while it is
// up; asked again after a change during its write dialog; asked as channel 1 is chosen after a
// change made while another was shown), the question over a program picked on channel 1's mixer
// strip (for a channel the panel had moved, and for one it had not), the question over a program
// picked from the main window's list (the replace question), the program write dialog and the quit
// question. An answer that keeps the edit
// leaves the instrument's channel 1 on the edit's own program with the edit once it is back, the
// editor naming that program and a later Write proposing its slot; the next edit reaches it. A
// Discard leaves the channel on the program played or picked, here and on the instrument. Quit ends
// the editor with the instrument away: nothing of it waits on the instrument, every window closes,
// and the instrument keeps playing the edit it took.
struct AwayAnswer {
    const char* name;
    // PanelChangeAgainDuringTheWrite: Write answered on line, the panel changes the program again
    // while the write dialog is up, the instrument is unplugged and the dialog cancelled: the
    // question comes again, answered while the instrument is away.
    enum class Question {
        PanelChange,
        PanelChangeAgainDuringTheWrite,
        ChosenAfterAPanelChangeWhileNotShown,
        PickOnAChannelThePanelMoved,
        Pick,
        MainListPick,
        WriteDialog,
        Quit
    } question;
    // The box's button; for the write dialog, "Write" (refused while away, then its Cancel) or "Cancel".
    const char* answer;
    // Away by a silence (its ports still listed, a wait left unanswered) in place of an unplug.
    bool bySilence = false;
};
void PrintTo(const AwayAnswer& row, std::ostream* os) { *os << row.name; }

class AnAnswerGivenWhileTheInstrumentIsAway : public PlayedProgramOverEdits,
                                              public ::testing::WithParamInterface<AwayAnswer> {};

TEST_P(AnAnswerGivenWhileTheInstrumentIsAway, IsWhatTheInstrumentPlaysAtItsReturn)
{
    using Q = AwayAnswer::Question;
    const AwayAnswer row = GetParam();
    const std::string answer = row.answer;
    const bool kept = answer != "Discard";
    const auto goAway = [&] {
        if (row.bySilence)
            EXPECT_TRUE(editor.goOffLine());
        else
            testsupport::unplugTheInstrument(editor.sim());
    };
    const bool again = row.question == Q::PanelChangeAgainDuringTheWrite;
    const bool chosen = row.question == Q::ChosenAfterAPanelChangeWhileNotShown;
    const Int discardedTo = again || chosen ? kPlayedLast : kPlayed;
    const Int panned = edit();
    ASSERT_FALSE(HasFatalFailure());
    // The slot a Write proposes for the edit, asked before anything else happens.
    const auto proposedSlot = [] {
        Int proposed = -1;
        testsupport::WhileOpen<WritePRG> proposal([&](WritePRG& d) {
            proposed = d.heldId();
            testsupport::clickWidget(*d.CancelB);
        });
        Win_Manage_Module::Write_Program();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return proposal.ran() && !WritePRG::isOpen(); }));
        return proposed;
    };
    const Int proposedBefore = proposedSlot();
    ASSERT_GE(proposedBefore, 1);
    if (row.question == Q::PickOnAChannelThePanelMoved || chosen) {
        playedOnChannelOneWhileTwoIsShown();
        ASSERT_FALSE(HasFatalFailure());
    }
    if (row.question == Q::Pick || row.question == Q::PickOnAChannelThePanelMoved) {
        openMixer();
        ASSERT_FALSE(HasFatalFailure());
    }
    showRealBoxes();
    testsupport::ShowWatch<MsgWin> boxes;
    // The write dialog, where the answer opens it: its Write is refused while the instrument is
    // away and the dialog stays; then its Cancel.
    bool writeRefusedStayed = false;
    const bool writes = answer == "Write";
    std::optional<testsupport::WhileOpen<MsgWin>> askedAgain;
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) {
        if (again) {
            askedAgain.emplace([&](MsgWin& box) {
                ASSERT_TRUE(InstrumentPresence::offLine());
                QPushButton* b = buttonOf(box, answer);
                ASSERT_TRUE(b) << box.Stat->text().toStdString();
                testsupport::clickWidget(*b);
            });
            instrumentPlays(kPlayedLast);
            ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::questionComing(0); }));
            goAway();
        }
        if (writes) {
            testsupport::clickWidget(*d.WriteB);
            ASSERT_TRUE(testsupport::settle());
            writeRefusedStayed = d.isVisible();
        }
        if (d.isVisible())
            testsupport::clickWidget(*d.CancelB);
    });
    std::optional<testsupport::WhileOpen<MsgWin>> question;
    if (row.question != Q::WriteDialog)
        question.emplace([&](MsgWin& box) {
            if (!InstrumentPresence::offLine() && !again)
                goAway();
            QPushButton* b = buttonOf(box, again ? "Write" : answer);
            ASSERT_TRUE(b) << box.Stat->text().toStdString();
            testsupport::clickWidget(*b);
        });
    if (row.question != Q::PanelChange && !again)
        goAway();
    switch (row.question) {
    case Q::PanelChange:
    case Q::PanelChangeAgainDuringTheWrite:
        instrumentPlays(kPlayed);
        ASSERT_TRUE(testsupport::pumpUntil([&] {
            return question->ran() && (!again || (askedAgain && askedAgain->ran())) && !MsgWin::existing();
        })) << "a program change over an unsaved edit asked nothing";
        break;
    case Q::ChosenAfterAPanelChangeWhileNotShown:
        ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return question->ran() && !MsgWin::existing(); }))
            << "channel 1 chosen asked nothing over its edit";
        break;
    case Q::PickOnAChannelThePanelMoved:
    case Q::Pick: pickOnChannelOnesStrip(kPlayed); break;
    case Q::MainListPick: pickFromTheMainList(kPlayed); break;
    case Q::WriteDialog: Win_Manage_Module::Write_Program(); break;
    case Q::Quit:
        if (answer == "Quit")
            EXPECT_TRUE(testsupport::chooseFromMenu(*App::instance().menuBar(), "FileMenu", "FileExit"));
        else
            EXPECT_FALSE(App::instance().confirmQuit());
        break;
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !WritePRG::isOpen() && !MsgWin::existing(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(InstrumentPresence::offLine()) << "answered with the instrument there";
    if (question)
        EXPECT_TRUE(question->ran());
    EXPECT_EQ(write.ran(), writes || again || row.question == Q::WriteDialog);
    if (writes)
        EXPECT_TRUE(writeRefusedStayed) << "the write dialog closed at a Write refused while the instrument is away";
    const int asked = again ? 2 : question ? 1 : 0;
    EXPECT_EQ(boxes.shown(), asked);
    if (answer == "Quit") {
        EXPECT_TRUE(App::instance().quitting());
        EXPECT_FALSE(TMAIN::instance().isVisible()) << "the quit left the main window open";
        EXPECT_FALSE(LAYR::exists() && LAYR::instance().isVisible()) << "the quit left the layer window open";
        EXPECT_TRUE(instrumentPlaysTheEdit(panned)) << "the instrument's channel 1 plays \""
                                                    << nameOf(editor.sim().editPrograms[0]) << "\"";
        editor.quit();
        return;
    }

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(editor.sim()));
    if (kept) {
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentPlaysTheEdit(panned); }))
            << "at the return the instrument's channel 1 plays \"" << nameOf(editor.sim().editPrograms[0])
            << "\" with Pan 1 " << panOfLayerOne(editor.sim().editPrograms[0]);
        ASSERT_TRUE(testsupport::settle());
        EXPECT_TRUE(editBuffer().UnsavedEdits);
        EXPECT_EQ(editBuffer().ProgramName(), storedName(kEdited));
        instrumentAgrees(panned);
        EXPECT_EQ(D::CUR_Prg[0], kEdited) << "the editor names another program for the kept edit";
        EXPECT_FALSE(InstrumentPresence::playsAnother(0));
    } else {
        EXPECT_TRUE(testsupport::pumpUntil([&] {
            return editor.sim().channelPrograms[0] == discardedTo &&
                   nameOf(editor.sim().editPrograms[0]) == storedName(discardedTo);
        })) << "at the return the instrument's channel 1 is on "
            << editor.sim().channelPrograms[0] << ", \"" << nameOf(editor.sim().editPrograms[0]) << "\"";
        ASSERT_TRUE(testsupport::settle());
        EXPECT_FALSE(editBuffer().UnsavedEdits);
        EXPECT_EQ(D::CUR_Prg[0], discardedTo);
        EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(discardedTo)));
    }
    // Channel 1 chosen asks nothing again; a Write proposes the program the channel plays, and
    // the next edit reaches it.
    ctl::click(*TMAIN::instance().BankCnt->SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(boxes.shown(), asked) << "a question came again after the return";
    const Int playing = kept ? kEdited : discardedTo;
    if (kept)
        EXPECT_EQ(proposedSlot(), proposedBefore) << "the write dialog proposes another slot for the kept edit";
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    const Int next = testsupport::turnPanOneUp();
    ASSERT_NE(next, 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return panOfLayerOne(editor.sim().editPrograms[0]) == next; }))
        << "the next edit did not reach channel 1's program";
    EXPECT_EQ(editor.sim().channelPrograms[0], playing);
    EXPECT_EQ(ObjectNames::shownName(nameOf(editor.sim().editPrograms[0])), ObjectNames::shownName(storedName(playing)));
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, AnAnswerGivenWhileTheInstrumentIsAway,
    ::testing::Values(AwayAnswer{"PanelChangeWrite", AwayAnswer::Question::PanelChange, "Write"},
                      AwayAnswer{"PanelChangeDiscard", AwayAnswer::Question::PanelChange, "Discard"},
                      AwayAnswer{"PanelChangeCancel", AwayAnswer::Question::PanelChange, "Cancel"},
                      AwayAnswer{"PanelChangeWriteSilent", AwayAnswer::Question::PanelChange, "Write", true},
                      AwayAnswer{"PanelChangeDiscardSilent", AwayAnswer::Question::PanelChange, "Discard", true},
                      AwayAnswer{"PanelChangeCancelSilent", AwayAnswer::Question::PanelChange, "Cancel", true},
                      AwayAnswer{"PanelChangeAgainDuringTheWriteDiscard",
                                 AwayAnswer::Question::PanelChangeAgainDuringTheWrite, "Discard"},
                      AwayAnswer{"PanelChangeAgainDuringTheWriteCancel",
                                 AwayAnswer::Question::PanelChangeAgainDuringTheWrite, "Cancel"},
                      AwayAnswer{"ChosenAfterAPanelChangeWhileNotShownWrite",
                                 AwayAnswer::Question::ChosenAfterAPanelChangeWhileNotShown, "Write"},
                      AwayAnswer{"ChosenAfterAPanelChangeWhileNotShownDiscard",
                                 AwayAnswer::Question::ChosenAfterAPanelChangeWhileNotShown, "Discard"},
                      AwayAnswer{"ChosenAfterAPanelChangeWhileNotShownCancel",
                                 AwayAnswer::Question::ChosenAfterAPanelChangeWhileNotShown, "Cancel"},
                      AwayAnswer{"PickOnAChannelThePanelMovedWrite", AwayAnswer::Question::PickOnAChannelThePanelMoved,
                                 "Write"},
                      AwayAnswer{"PickOnAChannelThePanelMovedDiscard",
                                 AwayAnswer::Question::PickOnAChannelThePanelMoved, "Discard"},
                      AwayAnswer{"PickOnAChannelThePanelMovedCancel", AwayAnswer::Question::PickOnAChannelThePanelMoved,
                                 "Cancel"},
                      AwayAnswer{"PickWrite", AwayAnswer::Question::Pick, "Write"},
                      AwayAnswer{"PickDiscard", AwayAnswer::Question::Pick, "Discard"},
                      AwayAnswer{"PickCancel", AwayAnswer::Question::Pick, "Cancel"},
                      AwayAnswer{"MainListPickWrite", AwayAnswer::Question::MainListPick, "Write"},
                      AwayAnswer{"MainListPickDiscard", AwayAnswer::Question::MainListPick, "Discard"},
                      AwayAnswer{"MainListPickCancel", AwayAnswer::Question::MainListPick, "Cancel"},
                      AwayAnswer{"WriteDialogWrite", AwayAnswer::Question::WriteDialog, "Write"},
                      AwayAnswer{"WriteDialogCancel", AwayAnswer::Question::WriteDialog, "Cancel"},
                      AwayAnswer{"QuitCancel", AwayAnswer::Question::Quit, "Cancel"},
                      AwayAnswer{"QuitQuit", AwayAnswer::Question::Quit, "Quit"}),
    [](const ::testing::TestParamInfo<AwayAnswer>& p) { return std::string(p.param.name); });

// Channel 2 holds an unsaved edit, channel 1 is shown; a program is picked on channel 2's mixer
// strip, and while the question over channel 2's edit is up the instrument's panel puts channel 1
// on another program. Whatever the answer, channel 1 (shown) then plays the panel's program here
// too: its button, its current program and its buffer, with no further choice.
class AChangeOfTheShownChannelWhileAnotherChannelsQuestionIsUp
    : public PlayedProgramOverEdits,
      public ::testing::WithParamInterface<const char*> {};

TEST_P(AChangeOfTheShownChannelWhileAnotherChannelsQuestionIsUp, IsShownOnceItIsAnswered)
{
    const std::string answer = GetParam();
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(testsupport::turnPanOneUp(), 0);
    ASSERT_TRUE(Program_Banks_Module::MtnEDIT[1]().UnsavedEdits);
    ctl::click(*bank.SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    ASSERT_NE(D::CUR_Prg[0], kPlayedLast);
    openMixer();
    ASSERT_FALSE(HasFatalFailure());
    showRealBoxes();
    testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) { testsupport::clickWidget(*d.CancelB); });
    testsupport::WhileOpen<MsgWin> question([&](MsgWin& box) {
        instrumentPlays(kPlayedLast);
        ASSERT_TRUE(testsupport::pumpUntil([] { return D::CUR_Prg[0] == kPlayedLast; }))
            << "the shown channel did not take the program its panel put it on";
        QPushButton* b = buttonOf(box, answer);
        ASSERT_TRUE(b) << box.Stat->text().toStdString();
        testsupport::clickWidget(*b);
    });
    ChanButClass& plate = *MixerP::instance().Mix().ChanBut(1);
    ctl::click(plate, 10, plate.height() / 2);
    ASSERT_TRUE(testsupport::pumpUntil([] { return ProgSelect::existing() != nullptr; })) << "the plate opened no chooser";
    ProgSelect* chooser = ProgSelect::existing();
    QvrPrgGridControl& grid = *chooser->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(kPlayed, true);
    grid.setRow(-1);
    ASSERT_TRUE(testsupport::clickRowOf(grid, kPlayed));
    if (ProgSelect* open = ProgSelect::existing())
        open->close();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return question.ran() && !MsgWin::existing() && !WritePRG::isOpen(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_NE(bank.SETCHANNEL->ChanBut(0)->Caption().find(ObjectNames::shownName(storedName(kPlayedLast))),
              std::string::npos)
        << bank.SETCHANNEL->ChanBut(0)->Caption();
    EXPECT_EQ(D::CUR_Prg[0], kPlayedLast);
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(kPlayedLast)));
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(PlayedProgramOverEdits, AChangeOfTheShownChannelWhileAnotherChannelsQuestionIsUp,
                         ::testing::Values("Write", "Discard", "Cancel"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// Channel 2 shown holds an unsaved edit. The instrument's panel puts channel 1 (not shown) on
// another program: with no question up, and while the question over a panel change of channel 2
// is up, each answer. Either way the change is kept as one on a channel not shown is: channel 1's
// windows go on naming its buffer, which still holds the program it had, and once channel 1 is
// chosen it takes the program played, in its button, its current program and its buffer.
class AChangeOnAChannelNotShownWhileAQuestionIsUp : public PlayedProgramOverEdits,
                                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(AChangeOnAChannelNotShownWhileAQuestionIsUp, IsKeptAsWithNoQuestionAndTakenOnceChosen)
{
    const std::string answer = GetParam();
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.SETCHANNEL->ChanBut(1), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    openLayerWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(testsupport::turnPanOneUp(), 0);
    const Int before = D::CUR_Prg[0];
    ASSERT_NE(before, kPlayedLast);
    const auto playOnChannelOne = [&] {
        instrumentPlays(kPlayedLast);
        EXPECT_TRUE(testsupport::pumpUntil(
            [] { return InstrumentPresence::playedWhileNotShown(0) == std::optional<int64_t>(kPlayedLast); }));
    };
    if (answer == "none") {
        playOnChannelOne();
    } else {
        showRealBoxes();
        testsupport::WhileOpen<WritePRG> write([&](WritePRG& d) { testsupport::clickWidget(*d.CancelB); });
        testsupport::WhileOpen<MsgWin> question([&](MsgWin& box) {
            playOnChannelOne();
            QPushButton* b = buttonOf(box, answer);
            ASSERT_TRUE(b) << box.Stat->text().toStdString();
            testsupport::clickWidget(*b);
        });
        testsupport::playStoredProgram(editor.sim(), 1, int(kPlayed));
        editor.sim().send(platform::bytesToString({0xB1, 0x20, int(kPlayed / 128)}));
        editor.sim().send(platform::bytesToString({0xC1, int(kPlayed % 128)}));
        ASSERT_TRUE(testsupport::pumpUntil([&] { return question.ran() && !MsgWin::existing() && !WritePRG::isOpen(); }));
    }
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 1);
    EXPECT_EQ(InstrumentPresence::playedWhileNotShown(0), std::optional<int64_t>(kPlayedLast));
    EXPECT_EQ(D::CUR_Prg[0], before);
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
    EXPECT_EQ(editor.sim().channelPrograms[0], kPlayedLast);
    ctl::click(*bank.SETCHANNEL->ChanBut(0), 10, 10);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(D::CUR_CHANNEL, 0);
    EXPECT_EQ(D::CUR_Prg[0], kPlayedLast);
    EXPECT_EQ(ObjectNames::shownName(editBuffer().ProgramName()), ObjectNames::shownName(storedName(kPlayedLast)));
    EXPECT_NE(bank.SETCHANNEL->ChanBut(0)->Caption().find(ObjectNames::shownName(storedName(kPlayedLast))),
              std::string::npos)
        << bank.SETCHANNEL->ChanBut(0)->Caption();
    EXPECT_EQ(testsupport::windowTruth(0).problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(PlayedProgramOverEdits, AChangeOnAChannelNotShownWhileAQuestionIsUp,
                         ::testing::Values("none", "Write", "Discard", "Cancel"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param) == "none" ? std::string("NoQuestion") : std::string(p.param);
                         });
