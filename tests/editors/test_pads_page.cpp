// The pads page of the program window on a received program, driven with real events: the Pads
// button shows it arranged by the program's pads settings, the common settings' menus rearrange
// it, a pad's key is dragged and typed into its value pop-up, and each edit lands byte for byte in
// the channel's edit buffer and in the simulated instrument's pads block alike.
#include "ProgramPagesBench.h"

#include "app/EditorCommands.h"

#include "controls/Button_Class.h"
#include "controls/PadValuePopup.h"
#include "controls/PopupMenu.h"
#include "controls/QvrCont.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgComm_Module.h"
#include "editors/program/pads/PadPanels.h"
#include "editors/program/pads/PadsCon.h"
#include "editors/layer/Copy_Module.h"
#include "editors/select/ProgSelect.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "controls/ColourScheme.h"
#include "model/Global_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/SpoolClass.h"
#include "model/EditBufferTestImages.h"
#include "model/PadBlock.h"
#include "model/ProgramSelection.h"
#include "platform/Notice.h"
#include "support/HostDriver.h"
#include "support/PaintCounter.h"
#include "support/TestEnvironment.h"
#include "../controls/ControlEvents.h"

#include <QLineEdit>

using namespace programbench;
namespace D = Declaration_Module;

namespace {

constexpr int kChannel = 3;
using Strings = std::vector<std::string>;

class PadsPage : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        // The layer tiles name their key maps from the object store, as the started editor has it.
        D::MtnOBJ.create();
        ProgComm_Module::install();
        PrgCOMM::installHooks();
        ProgramViews::install(nullptr);
        New_ProgramModule::installProgramViews();
        NRPN_Module::Reset_NRPNs();
        D::CUR_CHANNEL = kChannel;
        program(kChannel).Unpack_Common(editbuftest::commonPart("Drum Pads", editbuftest::commonImage(1)));
        program(kChannel).Set_Layer(0, editbuftest::layerImage(0));
        // The pads as both sides hold them: notes and chords on the current channel, each key
        // its own velocity; pad 4 plays C 4 on its sixth key at velocity 100.
        platform::ByteBuffer pads(PadBlock::kMinSize);
        pads.setByte(19, 2);
        pads.setByte(27, 255);
        pads.setByte(287, 255);
        pads.setByte(57, 60);
        pads.setByte(185, 100);
        for (int i = 0; i < 128; ++i)
            pads.setByte(156 + static_cast<std::size_t>(i), 64);
        pads.setByte(185, 100);
        program(kChannel).DAT_PAD = pads;
        sim.padBlocks[kChannel] = pads;
        connectInput(); // the instrument answers what the page asks as it opens
        window().resize(1000, 740);
        window().show();
        testsupport::settle();
        program(kChannel).Display_Common(kChannel);
        PopupMenu::setChooser([this](const MenuTree::Node& menu, int64_t, int64_t) -> std::optional<int64_t> {
            menus.push_back(menu);
            return choice;
        });
        ctl::click(*window().ButC(12), 10, 10);
        testsupport::settle(); // the instrument's answers to the page's requests are in
        sim.transport().clearSent();
    }
    // The program chooser installed and a stored program the pads can take: 777 "Pad Kit".
    void storePadKit()
    {
        ProgSelect::install();
        if (!D::MtnOBJ)
            D::MtnOBJ.create();
        ObjProgramClass& kit = D::MtnOBJ->Program[777];
        kit.CopyFrom(ObjProgramClass::InitialImage());
        kit.ReName(platform::ByteBuffer::fromString("Pad Kit"));
        connectInput();
    }
    void TearDown() override
    {
        sim.transport().setInputHandler(nullptr);
        PopupMenu::setChooser(nullptr);
        if (controls::Cnt_STPOP_nor::exists())
            delete &controls::Cnt_STPOP_nor::instance();
        if (PrgCOMM::exists())
            delete &PrgCOMM::instance();
        controls::padControlHooks() = {};
        ClockWin::instance().stopAll();
        D::MtnOBJ.clear();
        Bench::TearDown();
    }

    // Everything sent since the last call, as hex messages.
    Strings sentHex()
    {
        Strings out;
        for (const auto& m : sim.transport().sent())
            out.push_back(platform::hexString(m));
        sim.transport().clearSent();
        return out;
    }
    PrgCOMM& window() { return PrgCOMM::instance(); }
    pads::PadsCon& page() { return window().PAD(); }
    pads::Pad_CommonCon& common() { return page().PadCom(); }
    QvrCont& setting(int entry) { return common().PadPar(entry); }
    void expectBothHold(std::size_t offset, int byte)
    {
        EXPECT_EQ(program(kChannel).DAT_PAD.byte(offset), byte) << "edit buffer, byte " << offset;
        EXPECT_EQ(sim.padBlocks[kChannel].byte(offset), byte) << "instrument, byte " << offset;
    }
    // Types text into the pop-up's field, one key event per character.
    void type(const std::string& text)
    {
        QLineEdit* line = controls::Cnt_STPOP_nor::instance().Combo->lineEdit();
        for (char ch : text)
            ctl::key(*line, ch == ' ' ? Qt::Key_Space : Qt::Key_A + (std::toupper(ch) - 'A'), QString(QChar(ch)));
    }
    void keyInPopup(Qt::Key key) { ctl::key(*controls::Cnt_STPOP_nor::instance().Combo->lineEdit(), key); }
    static QRgb centre(const ControlHost& host, const QvrVirPRGCont& c)
    {
        return host.backBuffer().pixel(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    }

    std::vector<MenuTree::Node> menus;
    std::optional<int64_t> choice;
};

TEST_F(PadsPage, ThePadsButtonShowsThePadsArrangedByTheProgramsSettings)
{
    ASSERT_TRUE(window().padsOn());
    ASSERT_TRUE(page().isVisible());
    // Notes and chords: all sixteen pads and the row buttons, at their grid places.
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(page().Pad(i).isVisible()) << i;
        EXPECT_EQ(page().Pad(i).pos(), QPoint(6 + 230 * (i % 4), 87 + 276 * (i / 4))) << i;
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(page().ButP(k).isVisible()) << k;
    EXPECT_EQ(page().ButP(3).Caption, "13 - 16");
    // On the current channel the program is the channel's own: not offered.
    EXPECT_TRUE(setting(1).Visible);
    EXPECT_FALSE(setting(2).Visible);
    EXPECT_TRUE(setting(3).Visible);
    EXPECT_TRUE(setting(4).Visible);
    EXPECT_EQ(setting(0).ValueLabel, "Note/Chords");
    EXPECT_EQ(setting(1).ValueLabel, "Current");
    EXPECT_EQ(setting(3).ValueLabel, "PER NOTE");
    // Pad 4's sixth key and its velocity, shown on its panel.
    pads::Pad_Cntrol& pad = page().Pad(3);
    EXPECT_EQ(pad.PadPar(5).ValueLabel, "C 4");
    EXPECT_EQ(pad.PadPar(13).mValue, 100);
    EXPECT_TRUE(pad.velocitiesShown());
    EXPECT_EQ(centre(pad, pad.PadPar(5)), pad.PadPar(5).ImageQ.pixel(38, 12));
    // Opening the page asked the instrument for the pads again; nothing else was sent.
}

TEST_F(PadsPage, TheCommonSettingsMenusRearrangeThePageAndAreStoredAndSent)
{
    testsupport::HostDriver drive(common());
    // The pads channel: "Auto" offers the program.
    choice = 0;
    drive.click(setting(1), 150, 10);
    ASSERT_FALSE(menus.empty());
    EXPECT_EQ(menus.back().children.size(), 18u); // Current, Auto, Channel 1..16
    // A setting takes its value from its menu, never from the pads value pop-up.
    EXPECT_FALSE(controls::Cnt_STPOP_nor::exists());
    EXPECT_TRUE(setting(2).Visible);
    expectBothHold(27, 0);
    // The velocity mode: "Auto" hides every pad's velocity column.
    choice = 0;
    drive.click(setting(3), 150, 10);
    expectBothHold(287, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(page().Pad(i).velocitiesShown()) << i;
    // A press where a hidden velocity box lies finds nothing.
    testsupport::HostDriver padDrive(page().Pad(3));
    padDrive.pressAt(QPoint(94 + 60, 32 + 150 + 8));
    EXPECT_EQ(page().Pad(3).pressedControl(), nullptr);
    // The pads control: "Arp" hides the pads, the row buttons and the other settings.
    sim.transport().clearSent();
    choice = 0;
    drive.click(setting(0), 150, 10);
    EXPECT_EQ(sentHex(), (Strings{"B3 72 20", "B3 76 40", "B3 77 00"}));
    expectBothHold(19, 0);
    EXPECT_FALSE(page().Pad(0).isVisible());
    EXPECT_FALSE(page().ButP(0).isVisible());
    for (int e = 1; e <= 4; ++e)
        EXPECT_FALSE(setting(e).Visible) << e;
    // And back: the pads come back where they were.
    choice = 2;
    drive.click(setting(0), 150, 10);
    EXPECT_TRUE(page().Pad(15).isVisible());
    EXPECT_EQ(page().Pad(15).pos(), QPoint(696, 87 + 3 * 276));
    EXPECT_TRUE(setting(2).Visible);
}

// A common setting hidden and then asked to show its value leaves no image of it on the panel;
// a pad's hidden velocity box asked the same leaves its panel as it is.
TEST_F(PadsPage, AHiddenCommonSettingAskedToShowItsValueIsWipedFromThePanel)
{
    pads::Pad_CommonCon& com = common();
    QvrCont& velocityMode = setting(3);
    ASSERT_TRUE(velocityMode.Visible) << "the pads play notes";
    com.repaintAll();
    const QPoint at(int(velocityMode.Left + velocityMode.width - 10), int(velocityMode.Top + 12));
    const QRgb shown = com.backBuffer().pixel(at);
    const QRgb ground = com.skin().pixel(at);
    ASSERT_NE(shown, ground) << "the value field stands there";
    velocityMode.Visible = false;
    com.setParValue(3);
    EXPECT_EQ(com.backBuffer().pixel(at), ground);
    velocityMode.Visible = true;
    com.repaintAll();
    // A setting the panel does not have raises.
    EXPECT_THROW(com.setParValue(5), platform::OutOfBoundsException);
    EXPECT_THROW(com.setParValue(-1), platform::OutOfBoundsException);

    pads::Pad_Cntrol& pad = page().Pad(0);
    page().setVeloMode(-1);
    QvrCont& velocity = pad.PadPar(8);
    ASSERT_TRUE(velocity.Visible);
    const QPoint v(int(velocity.Left + velocity.width - 10), int(velocity.Top + 12));
    const QRgb drawn = pad.backBuffer().pixel(v);
    velocity.Visible = false;
    pad.setParValue(8);
    EXPECT_EQ(pad.backBuffer().pixel(v), drawn);
    velocity.Visible = true;

    // The pad panel's redraws by value, by index and of every control draw a changed value;
    // an entry it does not have raises.
    QvrCont& key = pad.PadPar(0);
    const Int keyBefore = key.mValue;
    const auto keyShot = [&] { return pad.backBuffer().copy(int(key.Left), int(key.Top), int(key.width), int(key.Height)); };
    const QImage first = keyShot();
    key.mValue = keyBefore == 60 ? 61 : 60;
    pad.Par_SetValueMT(0);
    const QImage second = keyShot();
    EXPECT_NE(second, first);
    key.mValue = keyBefore == 72 ? 73 : 72;
    pad.setPadParameters();
    EXPECT_NE(keyShot(), second);
    key.mValue = keyBefore;
    pad.setParValue(0, keyBefore);
    EXPECT_EQ(keyShot(), first);
    EXPECT_THROW(pad.setParValue(16), platform::OutOfBoundsException);
}

TEST_F(PadsPage, AKeyDraggedIsSentAndKeptInTheEditBuffer)
{
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);
    testsupport::HostDriver drive(pad);
    const uint64_t edits = program(kChannel).EditCount;
    drive.press(key, 40, 8);
    drive.drag(key, 42, 8);
    drive.drag(key, 43, 8);
    drive.release(key, 43, 8);
    // Edits of the pads are edits of the program.
    EXPECT_TRUE(program(kChannel).UnsavedEdits);
    EXPECT_GT(program(kChannel).EditCount, edits);
    EXPECT_EQ(sentHex(), (Strings{"B3 6E 01", "B3 6F 00", "B3 70 07", "B3 71 03", "B3 72 2A", "B3 76 40", "B3 77 3E",
                               "B3 72 2A", "B3 76 40", "B3 77 3F"}));
    EXPECT_EQ(key.ValueLabel, "D# 4");
    expectBothHold(57, 63);
    EXPECT_EQ(centre(pad, key), key.ImageQ.pixel(38, 12));
    EXPECT_FALSE(controls::Cnt_STPOP_nor::exists() && controls::Cnt_STPOP_nor::instance().isVisible());
}

// Each change of the pop-up's text applies the first row that begins with it: the key is stored,
// shown and sent as it is typed. Return closes the pop-up; Escape closes it and keeps what the
// typing applied.
TEST_F(PadsPage, EachKeyTypedIntoThePopupAppliesTheFirstRowThatBeginsWithItAndEscapeKeepsIt)
{
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);
    testsupport::HostDriver drive(pad);
    drive.click(key, 50, 8);
    ASSERT_TRUE(controls::Cnt_STPOP_nor::exists());
    controls::Cnt_STPOP_nor& popup = controls::Cnt_STPOP_nor::instance();
    ASSERT_TRUE(popup.isVisible());
    // Level with the box, its right edge where the box's value field begins.
    EXPECT_EQ(popup.pos(), pad.mapToGlobal(QPoint(10 + 76 - 40 - 80, 32 + 150)));
    EXPECT_EQ(popup.size(), QSize(80, 20));
    EXPECT_EQ(popup.Combo->geometry(), QRect(0, 0, 80, 20));
    EXPECT_EQ(popup.Combo->count(), 129); // None, C -1 .. G 9
    EXPECT_TRUE(sent().empty());
    type("c");
    EXPECT_EQ(key.mValue, 0) << "c: the row C -1, the first that begins with it";
    EXPECT_FALSE(sent().empty()) << "applied at the keystroke";
    expectBothHold(57, 0);
    type(" 5");
    EXPECT_EQ(key.mValue, 72);
    expectBothHold(57, 72);
    EXPECT_EQ(key.ValueLabel, "C 5");
    sim.transport().clearSent();
    keyInPopup(Qt::Key_Return);
    EXPECT_EQ(key.mValue, 72);
    EXPECT_EQ(centre(pad, key), key.ImageQ.pixel(38, 12));
    ASSERT_TRUE(testsupport::pumpUntil([] {
        const controls::Cnt_STPOP_nor* p = controls::Cnt_STPOP_nor::existing();
        return !p || !p->isVisible();
    })) << "the pop-up stays open";
    EXPECT_TRUE(testsupport::settle());

    // Typed and escaped: what the typing applied stays, in the box and on the instrument.
    drive.click(key, 50, 8);
    ASSERT_TRUE(controls::Cnt_STPOP_nor::instance().isVisible());
    type("n");
    EXPECT_EQ(key.mValue, -1) << "n: None";
    keyInPopup(Qt::Key_Escape);
    ASSERT_TRUE(testsupport::pumpUntil([] {
        const controls::Cnt_STPOP_nor* p = controls::Cnt_STPOP_nor::existing();
        return !p || !p->isVisible();
    })) << "Escape leaves the pop-up open";
    EXPECT_EQ(key.mValue, -1);
    EXPECT_EQ(key.ValueLabel, "None");

    // Typed on past every row: what the typing applied last stays, and the line says so.
    platform::closeNotice();
    drive.click(key, 50, 8);
    ASSERT_TRUE(controls::Cnt_STPOP_nor::instance().isVisible());
    type("d 4x");
    keyInPopup(Qt::Key_Return);
    EXPECT_EQ(key.mValue, 62);
    expectBothHold(57, 62);
    ASSERT_TRUE(platform::noticeOpen());
    EXPECT_EQ(platform::noticeText(), "\"d 4x\" is not a value of this control; it stays at D 4.");
    platform::closeNotice();

    // A control of another group is refused (no rows, not shown, text changes still blocked); no
    // control raises.
    {
        controls::Cnt_STPOP_nor& popup = controls::Cnt_STPOP_nor::instance();
        const auto group = key.Group;
        key.Group = 458;
        EXPECT_FALSE(popup.Combo->Set_Cont(&key, 0, 0, key.mValue));
        EXPECT_EQ(popup.Combo->count(), 0);
        EXPECT_TRUE(popup.Combo->BlockMe);
        key.Group = group;
        EXPECT_THROW(popup.Combo->Set_Cont(nullptr, 0, 0, 0), platform::NilObjectException);
    }

    // Return or Enter reaching the window itself applies and hides without being taken; Escape
    // there is taken.
    for (const auto& [k, taken] : {std::pair{Qt::Key_Return, false}, {Qt::Key_Enter, false}, {Qt::Key_Escape, true}}) {
        drive.click(key, 50, 8);
        controls::Cnt_STPOP_nor& shown = controls::Cnt_STPOP_nor::instance();
        ASSERT_TRUE(shown.isVisible());
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&shown, &press);
        EXPECT_EQ(press.isAccepted(), taken) << k;
        EXPECT_FALSE(shown.isVisible()) << k;
        QApplication::processEvents();
    }
}

// The window of the pads closes (as a change of mode closes it) while the value pop-up of a key
// box is open: the pop-up goes with the box, and nothing typed afterwards reaches a box that went.
TEST_F(PadsPage, TheValuePopupClosesWithTheBoxItWasOpenedFor)
{
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);
    testsupport::HostDriver drive(pad);
    drive.click(key, 50, 8);
    ASSERT_TRUE(controls::Cnt_STPOP_nor::exists());
    ASSERT_TRUE(controls::Cnt_STPOP_nor::instance().isVisible());
    window().close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PrgCOMM::exists(); }));
    const controls::Cnt_STPOP_nor* popup = controls::Cnt_STPOP_nor::existing();
    EXPECT_TRUE(!popup || !popup->isVisible()) << "the pop-up stays open for a box that went";
    EXPECT_TRUE(!popup || popup->Combo->QVRC == nullptr) << "the pop-up keeps the box that went";
}

TEST_F(PadsPage, AVelocityPopupListsOneToOneTwentySevenAndATextNoRowBeginsWithAppliesNothing)
{
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& velocity = pad.PadPar(13);
    testsupport::HostDriver drive(pad);
    drive.click(velocity, 60, 8);
    controls::Cnt_STPOP_nor& popup = controls::Cnt_STPOP_nor::instance();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.Combo->count(), 127);
    std::vector<int64_t> applied;
    for (const char* ch : {"1", "2", "8"}) {
        type(ch);
        applied.push_back(velocity.mValue);
    }
    EXPECT_EQ(applied, (std::vector<int64_t>{1, 12, 12})) << "no row begins with 128";
    keyInPopup(Qt::Key_Return);
    EXPECT_EQ(velocity.mValue, 12);
    expectBothHold(185, 12);
}

TEST_F(PadsPage, RowButtonsBringARowToTheTop)
{
    ctl::click(page().ButP(3), 10, 10);
    EXPECT_EQ(page().Pad(12).y(), 88);
    EXPECT_LT(page().Pad(0).y() + page().Pad(0).height(), 0);
    EXPECT_LT(page().Pad(8).y() + page().Pad(8).height(), 0);
    ctl::click(page().ButP(1), 10, 10);
    EXPECT_EQ(page().Pad(4).y(), 88);
    EXPECT_EQ(page().Pad(12).y(), 88 + 2 * 276);
    ctl::click(page().ButP(0), 10, 10);
    EXPECT_EQ(page().Pad(0).y(), 88);
    // Resizing the window resizes the page and moves no pad.
    window().resize(1100, 700);
    EXPECT_EQ(page().size(), QSize(1100, 640));
    EXPECT_EQ(page().Pad(0).y(), 88);
}

TEST_F(PadsPage, OpeningThePageAgainShowsThePadsTheInstrumentHolds)
{
    connectInput();
    // The instrument's pads changed behind the editor's back (edited on its own panel).
    sim.padBlocks[kChannel].setByte(28, 48);
    sim.padBlocks[kChannel].setByte(287, 0);
    ctl::click(*window().ButC(12), 10, 10); // closes the page
    ASSERT_FALSE(window().padsOn());
    ctl::click(*window().ButC(12), 10, 10); // opens it and asks again
    ASSERT_TRUE(testsupport::pumpUntil([&] { return program(kChannel).DAT_PAD == sim.padBlocks[kChannel]; }))
        << "the instrument's pads never arrive";
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(page().Pad(0).PadPar(0).ValueLabel, "C 3");
    EXPECT_EQ(setting(3).ValueLabel, "Auto");
    EXPECT_FALSE(page().Pad(0).velocitiesShown());
    EXPECT_TRUE(program(kChannel).DAT_PAD == sim.padBlocks[kChannel]);
}

TEST_F(PadsPage, ArrivingPadsRefreshThePageAndTheNextTogglesBack)
{
    platform::ByteBuffer pads = program(kChannel).DAT_PAD;
    pads.setByte(19, 1); // CC Sequencer
    pads.setByte(28, 36);
    program(kChannel).DAT_PAD = pads;
    program(kChannel).Display_Pads();
    EXPECT_EQ(setting(0).ValueLabel, "CC Sequencer");
    EXPECT_FALSE(page().Pad(0).isVisible());
    EXPECT_EQ(page().Pad(0).PadPar(0).ValueLabel, "C 2");
    // Any header button closes the pads page again.
    ctl::click(*window().ButC(2), 10, 10);
    EXPECT_FALSE(window().padsOn());
    EXPECT_FALSE(page().isVisible());
}

// The page shows the current channel's pads: a pads part that another channel's buffer takes
// makes it read them again.
TEST_F(PadsPage, APadsPartOfAnotherChannelRereadsTheCurrentChannelsPads)
{
    constexpr int kOther = 5;
    QvrCont& key = page().Pad(3).PadPar(5);
    ASSERT_EQ(key.ValueLabel, "C 4");
    platform::ByteBuffer pads = program(kChannel).DAT_PAD;
    pads.setByte(57, 50);
    program(kChannel).DAT_PAD = pads;
    sim.padBlocks[kChannel] = pads;
    program(kOther).Unpack_Pads(MIDI_codec_Module::Data_Pack(platform::ByteBuffer(PadBlock::kMinSize)).toString());
    EXPECT_EQ(key.ValueLabel, "D 3");
    EXPECT_EQ(program(kOther).DAT_PAD.size(), std::size_t(PadBlock::kMinSize));
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(key.ValueLabel, "D 3");

    // The current channel told of another program (its program change came first), and before
    // its own parts arrive another channel's pads: the page reads again and asks for nothing.
    const uint64_t edits = program(kChannel).EditCount;
    sim.transport().clearSent();
    const Int played = D::CUR_Prg[kChannel];
    D::CUR_Prg[kChannel] = played + 1;
    program(kOther).Unpack_Pads(MIDI_codec_Module::Data_Pack(platform::ByteBuffer(PadBlock::kMinSize)).toString());
    EXPECT_TRUE(sentHex().empty()) << "another channel's pads sent a request";
    EXPECT_EQ(key.ValueLabel, "D 3");
    EXPECT_EQ(program(kChannel).EditCount, edits);
    D::CUR_Prg[kChannel] = played;
}

// The page put away is not labelled again at each pads part that arrives (a pick brings one):
// shown again after several, it shows the last one's values at once.
TEST_F(PadsPage, APagePutAwayShowsTheLastPadsWhenItIsShownAgain)
{
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);
    ASSERT_EQ(key.ValueLabel, "C 4");
    ctl::click(*window().ButC(12), 10, 10); // puts the page away
    ASSERT_FALSE(window().padsOn());
    const QImage before = pad.backBuffer();
    platform::ByteBuffer pads = program(kChannel).DAT_PAD;
    for (int note : {50, 52, 55}) {
        pads.setByte(57, note);
        program(kChannel).DAT_PAD = pads;
        program(kChannel).Display_Pads();
    }
    EXPECT_EQ(key.ValueLabel, "C 4") << "the page put away was labelled again";
    EXPECT_EQ(pad.backBuffer(), before) << "the page put away was drawn again";

    sim.padBlocks[kChannel] = pads; // the instrument holds what the buffer holds
    ctl::click(*window().ButC(12), 10, 10);
    ASSERT_TRUE(window().padsOn());
    EXPECT_EQ(key.ValueLabel, "G 3") << "shown at once from the buffer";
    EXPECT_NE(pad.backBuffer(), before) << "the key's face shows the last pads";
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(key.ValueLabel, "G 3");
}

// Another channel becoming current (the channel bar, a zone row) brings its pads onto the open
// page: asked for when its buffer holds none, and read from its buffer when it does, so a key is
// stepped from and sent as the current channel's own.
TEST_F(PadsPage, FollowsTheCurrentChannel)
{
    constexpr int kOther = 4;
    program(kOther).Unpack_Common(editbuftest::commonPart("Lead Pads", editbuftest::commonImage(1)));
    program(kOther).Set_Layer(0, editbuftest::layerImage(0));
    // Channel 5 on the instrument: pad 4's sixth key D 3, one velocity for every key.
    platform::ByteBuffer other = sim.padBlocks[kChannel];
    other.setByte(57, 50);
    other.setByte(287, 0);
    sim.padBlocks[kOther] = other;
    ASSERT_TRUE(program(kOther).DAT_PAD.empty());
    connectInput();
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);

    D::CUR_CHANNEL = kOther;
    ProgramSelection::currentChannelShown();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return program(kOther).DAT_PAD == other; }))
        << "channel 5's pads were never asked for";
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(key.ValueLabel, "D 3");
    EXPECT_EQ(setting(3).ValueLabel, "Auto");
    EXPECT_FALSE(pad.velocitiesShown());

    // A key dragged up steps from channel 5's D 3 and lands in channel 5 alone.
    testsupport::HostDriver drive(pad);
    sim.transport().clearSent();
    drive.press(key, 40, 8);
    drive.drag(key, 42, 8);
    drive.release(key, 42, 8);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    EXPECT_GT(key.mValue, 50);
    EXPECT_EQ(program(kOther).DAT_PAD.byte(57), key.mValue);
    EXPECT_EQ(sim.padBlocks[kOther].byte(57), key.mValue);
    expectBothHold(57, 60);
    for (const std::string& m : sentHex())
        EXPECT_EQ(m.substr(0, 2), "B4") << m << ": sent on another channel than 5";

    // Back on channel 4 the page shows its pads from its buffer at once.
    D::CUR_CHANNEL = kChannel;
    ProgramSelection::currentChannelShown();
    EXPECT_EQ(key.ValueLabel, "C 4");
    EXPECT_EQ(setting(3).ValueLabel, "PER NOTE");
    EXPECT_TRUE(pad.velocitiesShown());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    EXPECT_EQ(key.ValueLabel, "C 4");
}

// Another program picked on the page's own channel: the buffer lets go of the pads of the program
// before (the picked program's image holds none the page reads), and the open page asks the
// instrument for the pads of the program it now plays and shows them.
TEST_F(PadsPage, AProgramPickedOnTheChannelBringsItsPads)
{
    connectInput();
    platform::ByteBuffer picked = sim.padBlocks[kChannel];
    picked.setByte(57, 50);
    picked.setByte(287, 0);
    sim.padBlocks[kChannel] = picked; // the instrument plays the picked program
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);
    ASSERT_EQ(key.ValueLabel, "C 4");

    ObjProgramClass stored;
    stored.CopyFrom(ObjProgramClass::InitialImage());
    D::CUR_Prg[kChannel] = 7; // the program change names it first
    stored.Bring_Program_Obj(kChannel, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return program(kChannel).DAT_PAD == picked; }))
        << "the picked program's pads were never asked for";
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(key.ValueLabel, "D 3");
    EXPECT_EQ(setting(3).ValueLabel, "Auto");
    EXPECT_FALSE(pad.velocitiesShown());
}

// Edit > Paste with the program window in front: the channel's buffer takes the copied program,
// and the open page shows the pads the buffer then holds, which the instrument is sent too. A
// program copied with its whole pads block brings them; one copied without (from a channel's
// program, whose text holds no pads) sends none, and the channel keeps its own.
TEST_F(PadsPage, APastedProgramLeavesThePageShowingThePadsTheChannelThenHolds)
{
    struct Case {
        const char* what;
        bool withPads;
        const char* key;     // pad 4's sixth key after the paste
        const char* control; // the pads control after the paste
    };
    const Case cases[] = {
        {"a stored program holding its pads", true, "D 3", "CC Sequencer"},
        {"a channel's program, its text without pads", false, "C 4", "Note/Chords"},
    };
    connectInput();
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    const platform::ByteBuffer own = program(kChannel).DAT_PAD;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program(kChannel).DAT_PAD = own;
        sim.padBlocks[kChannel] = own;
        program(kChannel).Display_Pads();
        ASSERT_EQ(page().Pad(3).PadPar(5).ValueLabel, "C 4");
        platform::ByteBuffer pasted = own;
        pasted.setByte(19, 1); // CC Sequencer
        pasted.setByte(57, 50);
        if (c.withPads) {
            ObjProgramClass& stored = D::MtnOBJ->Program[4321];
            stored.CopyFrom(ObjProgramClass::InitialImage());
            platform::ByteBuffer image = stored.DATA.mid(0, std::size_t(stored.OF_PAD()));
            image.append(pasted);
            stored.CopyFrom(image);
            stored.ReName(platform::ByteBuffer::fromString("Kit Copy"));
            ASSERT_TRUE(Copy_Module::Copy_Program_Fun(0, 4321, true));
        } else {
            constexpr int kSource = 6;
            program(kSource).Unpack_Common(editbuftest::commonPart("Kit Copy", editbuftest::commonImage(1)));
            program(kSource).Set_Layer(0, editbuftest::layerImage(0));
            program(kSource).DAT_I = platform::ByteBuffer::fromBytes({1, 2, 0, 0});
            program(kSource).DAT_VPS = platform::ByteBuffer::fromBytes({0, 3, 0, 0});
            program(kSource).DAT_PAD = pasted;
            ASSERT_TRUE(Copy_Module::Copy_Program_Fun(kSource, 0, true));
        }
        const platform::ByteBuffer held = c.withPads ? pasted : own;

        ASSERT_TRUE(EditorCommands::PasteProgramToChannel(kChannel));
        EXPECT_EQ(program(kChannel).ProgramName().substr(0, 8), "Kit Copy");
        EXPECT_TRUE(program(kChannel).DAT_PAD == held) << "the buffer's pads block";
        EXPECT_EQ(page().Pad(3).PadPar(5).ValueLabel, c.key);
        EXPECT_EQ(setting(0).ValueLabel, c.control);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !Write_Module::SendSpoolON; }));
        EXPECT_TRUE(testsupport::settle());
        EXPECT_TRUE(sim.padBlocks[kChannel] == held) << "the instrument's pads block";
        EXPECT_TRUE(program(kChannel).DAT_PAD == held) << "the buffer's pads block, once the paste is sent";
        EXPECT_EQ(page().Pad(3).PadPar(5).ValueLabel, c.key);
    }
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

} // namespace

// The "Pads Program" setting opens the program chooser; a row click sets the pads program of
// the current channel's program, in the edit buffer and on the instrument alike, and the page
// shows it; OK closes the chooser and keeps the pick.
TEST_F(PadsPage, ThePadsProgramSettingOpensTheProgramChooserAndARowSetsIt)
{
    storePadKit();
    // The pads channel "Auto" offers the program.
    testsupport::HostDriver drive(common());
    choice = 0;
    drive.click(setting(1), 150, 10);
    menus.clear();
    QvrCont& programSetting = setting(2);
    ASSERT_TRUE(programSetting.Visible);
    drive.click(programSetting, 150, 10);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr) << "the click opened the program chooser";
    EXPECT_EQ(w->TypeX, "Pad");
    EXPECT_FALSE(w->ButNONE->isVisibleTo(w));
    EXPECT_TRUE(menus.empty()) << "no value menu";

    QvrPrgGridControl& grid = *w->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(777, true);
    grid.setRow(-1);
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == 777)
            row = r;
    ASSERT_GE(row, 0);
    sim.transport().clearSent();
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(grid.GetValue(), 777);
    EXPECT_EQ(programSetting.mValue, 777);
    const auto place = PadBlock::placeOf(PadBlock::kProgram, 0, 0);
    ASSERT_TRUE(place.has_value());
    expectBothHold(place->offset, 777 / 256);
    expectBothHold(place->offset + 1, 777 % 256);
    EXPECT_FALSE(sentHex().empty());
    EXPECT_EQ(w->StatPN->text().toStdString(), "ID# 777  Pad Kit");
    ctl::click(*w->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing(), nullptr);
    EXPECT_EQ(program(kChannel).DAT_PAD.byte(place->offset + 1), 777 % 256);
}

TEST_F(PadsPage, AnAnswerToTheOpeningRequestThatComesAfterAKeyDragKeepsTheEdit)
{
    connectInput();
    ctl::click(*window().ButC(12), 10, 10); // closes the page
    ctl::click(*window().ButC(12), 10, 10); // opens it and asks again
    ASSERT_GE(sim.transport().pending(), 1u);
    // Pad 4's sixth key dragged up from C 4 before the instrument's answer is in.
    pads::Pad_Cntrol& pad = page().Pad(3);
    QvrCont& key = pad.PadPar(5);
    testsupport::HostDriver drive(pad);
    drive.press(key, 40, 8);
    drive.drag(key, 43, 8);
    drive.release(key, 43, 8);
    ASSERT_GE(sim.transport().pending(), 1u) << "the answer was taken before the edit";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim.transport().pending() == 0; }) && testsupport::settle());
    expectBothHold(57, 63);
    EXPECT_EQ(program(kChannel).DAT_PAD, sim.padBlocks[kChannel]);
    EXPECT_EQ(key.ValueLabel, "D# 4");
}

// A change of the pads channel offers "Pads Program" for "Auto" or a channel and hides it for
// "Current", whatever the pads control says; the next arrangement by the pads control settles
// what the page shows.
TEST_F(PadsPage, APadsChannelChangeOffersTheProgramWhateverThePadsControlSays)
{
    struct Case {
        int control, channel;
        bool programShown;
    };
    const Case cases[] = {{0, 0, true}, {0, -1, false}, {1, 5, true}, {2, 0, true}, {2, -1, false}};
    for (const Case& c : cases) {
        setting(0).mValue = c.control;
        setting(1).mValue = c.channel;
        setting(2).Visible = !c.programShown;
        page().setCommParameters(1);
        EXPECT_EQ(setting(2).Visible, c.programShown) << c.control << " / " << c.channel;
    }
    // Under "Arp" the pads control's own arrangement hides it again.
    setting(0).mValue = 0;
    setting(1).mValue = 0;
    page().setCommParameters(1);
    page().setCommParameters(0);
    EXPECT_FALSE(setting(2).Visible);
}

// The page draws no ground of its own: between its panels the window's ground shows, in every
// arrangement of the rows.
TEST_F(PadsPage, BetweenItsPanelsThePageShowsTheWindowsGround)
{
    ASSERT_TRUE(window().padsOn());
    const QColor ground = QColor::fromRgb(Global_Module::GetColor_EDIT());
    for (int row = 0; row < 4; ++row) {
        page().PadsPosition(row);
        QApplication::processEvents();
        const QImage shot = window().grab().toImage();
        // The gap between the first two columns of pads, below the common panel.
        const QPoint gap = page().mapTo(&window(), QPoint(6 + 224 + 3, 87 + 100));
        EXPECT_EQ(shot.pixelColor(gap), ground) << row;
    }
}

// A hidden common setting asked to show its value lays the panel's buffer anew and asks for no
// paint: the page shows the panel itself once it has arranged its settings.
TEST_F(PadsPage, AHiddenCommonSettingAskedToShowItsValueAsksForNoPaint)
{
    pads::Pad_CommonCon& com = common();
    ASSERT_TRUE(com.isVisible());
    testsupport::settle();
    testsupport::PaintCounter paints;
    com.installEventFilter(&paints);
    QvrCont& velocityMode = setting(3);
    ASSERT_TRUE(velocityMode.Visible);
    velocityMode.Visible = false;
    const int drawn = com.drawings();
    com.setParValue(3);
    EXPECT_GT(com.drawings(), drawn) << "the buffer is laid anew";
    testsupport::settle();
    EXPECT_EQ(paints.paints, 0);
    velocityMode.Visible = true;
    com.setParValue(3);
    testsupport::settle();
    EXPECT_GT(paints.paints, 0) << "a shown setting is painted";
    com.removeEventFilter(&paints);
}

// A click on "Pads Program" opens the program chooser and a pick there sets the program: the
// common panel shows the setting as it does drawn whole from the values, after the click and
// after the pick.
TEST_F(PadsPage, ThePadsProgramSettingIsShownAsItStandsAfterItsClickAndAfterThePick)
{
    storePadKit();
    pads::Pad_CommonCon& com = common();
    testsupport::HostDriver drive(com);
    choice = 0;
    drive.click(setting(1), 150, 10);
    menus.clear();
    QvrCont& programSetting = setting(2);
    ASSERT_TRUE(programSetting.Visible);
    const auto shownAsWhole = [&com] {
        const QImage shown = com.backBuffer().copy();
        com.repaintAll();
        return com.backBuffer() == shown;
    };
    drive.click(programSetting, 150, 10);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr) << "the click opened the program chooser";
    EXPECT_TRUE(shownAsWhole()) << "after the click";
    QvrPrgGridControl& grid = *w->PRGSGrid;
    grid.ChangeMode(0, {}, 8191, "All Programs:");
    grid.SetValue(777, true);
    grid.setRow(-1);
    Int row = -1;
    for (Int r = 0; r < grid.getRows() && row < 0; ++r)
        if (grid.rowValue(r) == 777)
            row = r;
    ASSERT_GE(row, 0);
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + 10));
    ASSERT_EQ(programSetting.mValue, 777);
    EXPECT_TRUE(shownAsWhole()) << "after the pick";
    ctl::click(*w->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing(), nullptr);
}
