// The arpeggiator window of a program on the simulated instrument: opened, it asks for the
// current channel's arpeggiator and shows the reply laid out by mode; edits by wheel, menu and
// keys are sent at once, stored in the channel's edit buffer and reach the instrument's copy;
// another channel's block or a block the reader refuses changes nothing.
#include "ProgramPagesBench.h"
#include "app/EditorCommands.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"

#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SeqClass.h"
#include "controls/ZoneKeyClass.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/layer/Copy_Module.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgComm_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/SpoolClass.h"
#include "model/Global_Module.h"
#include "midi/NRPN_Module.h"
#include "model/ArpBlock.h"
#include "model/Arp_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "support/HostDriver.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QKeyEvent>

using namespace programbench;
namespace D = Declaration_Module;
using platform::ByteBuffer;

namespace {

// The editor's arpeggiator value texts, as the application installs them.
struct ArpLabels : controls::LabelProvider {
    std::string Let_Arp_Label(Int code, Int value) override { return Arp_Module::Let_Arp_Label(code, value); }
};

ByteBuffer classicBlock()
{
    ByteBuffer b(60);
    b.setByte(4, 36);
    b.setByte(5, 96);
    b.setByte(6, 1);
    b.setUInt16(12, 16); // beats 1/16
    b.setByte(15, 50);   // duration 50 %
    b.setUInt16(16, 12000);
    b.setByte(19, 100);
    b.setByte(18, 5);    // velocity fixed
    b.setByte(41, 0);    // classic
    return b;
}

class ArpWindow : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        Arp_Module::clearValues();
        ArpEdit::install();
        controls::setLabelProvider(std::make_shared<ArpLabels>());
        Win_Manage_Module::Mtn_Mode = 0;
        D::CUR_CHANNEL = 3;
        sim.arpBlocks[3] = classicBlock();
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        PopupMenu::setChooser(nullptr);
        controls::setLabelProvider(nullptr);
        ArpEdit::ifOpen([](ArpEdit& w) { w.close(); });
        QApplication::processEvents();
        Bench::TearDown();
    }
    ArpEdit& openWindow()
    {
        ArpEdit::open(Arp_Module::kProgram);
        ArpEdit& w = ArpEdit::instance();
        sim.transport().clearSent();
        w.Event_Activate();
        EXPECT_TRUE(askedFor(3));
        reply(3);
        return w;
    }
    // The request for a channel's arpeggiator went out (type 2, slot, part 6).
    bool askedFor(int ch)
    {
        for (const auto& m : sim.transport().sent())
            if (m.size() == 13 && uint8_t(m[5]) == 2 && uint8_t(m[8]) == ch && uint8_t(m[9]) == 6)
                return true;
        return false;
    }
    // The instrument's reply as the receive dispatcher hands it to the channel's edit buffer.
    void reply(int ch)
    {
        ByteBuffer data(4);
        data.append(sim.arpBlocks[ch]);
        std::string packed = MIDI_codec_Module::Data_Pack(data).toString();
        if (!packed.empty() && uint8_t(packed.back()) == 0xF7)
            packed.pop_back();
        program(ch).Unpack_Arp(packed);
    }
    QvrVirPRGCont& control(Int p) { return *ArpEdit::instance().control(p); }
    testsupport::HostDriver driver() { return testsupport::HostDriver(*ArpEdit::instance().ArpX()); }
    Int shown(Int p) { return Arp_Module::values(Arp_Module::kProgram, 3)[std::size_t(p)]; }
};

} // namespace

TEST_F(ArpWindow, OpensForTheCurrentChannelAndShowsItsBlock)
{
    ArpEdit& w = openWindow();
    EXPECT_TRUE(D::ArpEdit_ON);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Arp Settings"));
    // The panel across the window from 6 at the top, the grid from 6 at 115.
    EXPECT_EQ(w.ArpX()->pos(), QPoint(6, 0));
    EXPECT_EQ(w.ArpX()->width(), 828);
    EXPECT_EQ(w.ArpSeq()->pos(), QPoint(6, 115));
    // The OK button: bold, 10 points, outside the visible area, 20 high in its opened look.
    EXPECT_EQ(w.ExitCC()->Caption, "OK");
    EXPECT_TRUE(w.ExitCC()->Bold);
    EXPECT_EQ(w.ExitCC()->FontSize, 10);
    EXPECT_EQ(w.ExitCC()->x(), -74);
    EXPECT_EQ(w.ExitCC()->y(), 555);
    EXPECT_EQ(w.ExitCC()->width(), 52);
    EXPECT_EQ(w.ExitCC()->height(), 20);
    // The request went out for channel 3 and the reply was arranged.
    EXPECT_EQ(program(3).DAT_ARP, sim.arpBlocks[3]);
    EXPECT_EQ(shown(1), 16);
    EXPECT_EQ(shown(17), 120);
    EXPECT_EQ(shown(9), 0);
    // Classic with a fixed velocity and a fixed duration.
    for (Int p : {9, 16, 7, 14, 8, 1, 13, 19, 20, 3, 2, 17, 18, 5, 6})
        EXPECT_TRUE(control(p).Visible) << p;
    // Sync type is a zone's: a program's panel holds its control, never shown.
    ASSERT_NE(ArpEdit::instance().control(23), nullptr);
    EXPECT_FALSE(control(23).Visible) << "sync type is a zone's";
    for (Int p : {10, 21, 4})
        EXPECT_FALSE(control(p).Visible) << p;
    EXPECT_EQ(control(1).ValueLabel, "1/16");
}

TEST_F(ArpWindow, BeforeAnyAnswerItSaysWhatIsMissingAndShowsNoMadeUpValues)
{
    // Nothing of channel 3's arpeggiator came yet: the window says so, and the settings below
    // their range (Beats and Duration 0, Tempo 0) show no text.
    ArpEdit::open(Arp_Module::kProgram);
    ArpEdit& w = ArpEdit::instance();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.missingLine()->isVisibleTo(&w));
    for (Int p : {1, 2, 17})
        EXPECT_EQ(control(p).ValueLabel, "") << p;
    // The answer arrives: the values show and the line goes.
    reply(3);
    EXPECT_FALSE(w.missingLine()->isVisibleTo(&w));
    EXPECT_EQ(control(1).ValueLabel, "1/16");
    EXPECT_EQ(control(2).ValueLabel, "50%");
    EXPECT_EQ(control(17).ValueLabel, "120 bpm");
    w.close();
    QApplication::processEvents();

    // Opened again, the edit buffer's copy shows at once, before the instrument answers again.
    Arp_Module::clearValues();
    ArpEdit::open(Arp_Module::kProgram);
    ArpEdit& again = ArpEdit::instance();
    EXPECT_FALSE(again.missingLine()->isVisibleTo(&again));
    EXPECT_EQ(control(1).ValueLabel, "1/16");
    EXPECT_EQ(shown(17), 120);
}

TEST_F(ArpWindow, OffLineTheEditsThatGiveItABeatCountAndADurationEndTheMissingLine)
{
    // Off line nothing of channel 3's arpeggiator comes: the window says so once, and its edits
    // work at once. The edit that gives it a duration leaves it without a beat count; the one
    // that gives it a beat count too makes the edit buffer hold an arpeggiator, and the line goes.
    InstrumentPresence::answerTimedOut();
    // The editor's own copy of the program: an arpeggiator block of zeros.
    program(3).DAT_ARP = ByteBuffer(classicBlock().size());
    ArpEdit::open(Arp_Module::kProgram);
    ArpEdit& w = ArpEdit::instance();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.missingLine()->isVisibleTo(&w));
    driver().wheel(control(2), 200, 12, -1);
    ASSERT_GE(ArpBlock::decode(program(3).DAT_ARP, false).values[2], 1);
    EXPECT_TRUE(w.missingLine()->isVisibleTo(&w)) << "still no beat count";
    driver().wheel(control(1), 200, 12, -1);
    const ArpBlock::Decoded held = ArpBlock::decode(program(3).DAT_ARP, false);
    ASSERT_GE(held.values[1], 1);
    EXPECT_FALSE(w.missingLine()->isVisibleTo(&w));
    EXPECT_EQ(control(1).ValueLabel, "1/" + std::to_string(held.values[1]));
    InstrumentPresence::reset();
}

TEST_F(ArpWindow, WheelEditIsSentStoredAndReachesTheInstrument)
{
    openWindow();
    sim.transport().clearSent();
    const uint64_t edits = program(3).EditCount;
    driver().wheel(control(1), 200, 12, -3); // three steps up
    EXPECT_EQ(shown(1), 19);
    EXPECT_EQ(ArpBlock::decode(program(3).DAT_ARP).values[1], 19);
    // An edit of the program: its edit buffer is marked edited.
    EXPECT_TRUE(program(3).UnsavedEdits);
    EXPECT_EQ(program(3).EditCount, edits + 3);
    EXPECT_EQ(ArpBlock::decode(sim.arpBlocks[3]).values[1], 19);
    ASSERT_EQ(sim.parameterMessages.size(), 3u);
    const auto m = sim.parameterMessages.back();
    EXPECT_EQ(m.channel, 3);
    EXPECT_EQ(m.msgClass, 1);
    EXPECT_EQ(m.address2, 6);
    EXPECT_EQ(m.parameter, 8);
    EXPECT_EQ(m.value, 19);
    EXPECT_EQ(control(1).ValueLabel, "1/19");
}

TEST_F(ArpWindow, ModeChosenFromTheMenuSendsItsWholeAddressAndRelaysThePanel)
{
    openWindow();
    std::vector<std::string> offered;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        for (const auto& c : root.children)
            offered.push_back(c.caption);
        return -1;
    });
    sim.transport().clearSent();
    driver().click(control(9), 70, 12);
    EXPECT_EQ(offered, (std::vector<std::string>{"Off", "Classic", "Step Sequencer"}));
    // After the activation the first message carries controllers 110 to 113.
    std::string bytes;
    for (const auto& m : sim.transport().sent())
        bytes += m;
    EXPECT_EQ(bytes, std::string("\xB3\x6E\x01\xB3\x6F\x00\xB3\x70\x06\xB3\x71\x00\xB3\x72\x1C\xB3\x76\x3F\xB3\x77\x7F", 21));
    EXPECT_EQ(shown(9), -1);
    EXPECT_EQ(program(3).DAT_ARP.byte(41), 0xFF);
    EXPECT_EQ(sim.arpBlocks[3].byte(41), 0xFF);
    EXPECT_TRUE(control(9).Visible);
    for (Int p : {1, 2, 16, 17, 19})
        EXPECT_FALSE(control(p).Visible) << p;
}

// The panel finds its control by the pixel under the pointer, also at fractions of a pixel (a
// scaled screen): the last fraction of a control's last column is on it, the first of its left
// border column is not.
TEST_F(ArpWindow, AClickOrWheelAtAFractionOfAPixelFindsTheControlUnderThePointer)
{
    openWindow();
    int menus = 0;
    PopupMenu::setChooser([&](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> {
        ++menus;
        return -1;
    });
    QWidget& panel = *ArpEdit::instance().ArpX();
    struct Case {
        Int control; // 9 opens its menu on a click, 1 steps on the wheel
        bool fromRight; // x counts back from the control's right edge
        double x;
        bool hits;
    };
    // The wheel first: the menu's answer turns the arpeggiator off, which hides control 1.
    const Case cases[] = {{1, true, 0.4, true}, {1, false, 0.6, false}, {9, true, 0.4, true}};
    for (const Case& c : cases) {
        const QvrVirPRGCont& k = control(c.control);
        const double x = c.fromRight ? double(k.Left + k.width) - c.x : double(k.Left) + c.x;
        const double y = double(k.Top) + 12;
        menus = 0;
        const Int before = shown(1);
        if (c.control == 9) {
            ctl::click(panel, x, y);
            EXPECT_EQ(menus > 0, c.hits) << c.control << " at " << x;
        } else {
            ctl::wheel(panel, x, y, false);
            EXPECT_EQ(shown(1) != before, c.hits) << c.control << " at " << x;
        }
    }
}

TEST_F(ArpWindow, DependentControlsFollowVelocityAndTempo)
{
    openWindow();
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 6; });
    driver().click(control(19), 150, 12);
    EXPECT_FALSE(control(20).Visible);
    EXPECT_TRUE(control(21).Visible);
    // Tempo down to "System" hides the hundredths; one step up shows them again.
    Arp_Module::ARP_ValueChanged(Arp_Module::kProgram, 3, 17, 20);
    driver().wheel(control(17), 200, 12, 1);
    EXPECT_EQ(shown(17), 19);
    EXPECT_EQ(control(17).ValueLabel, "System");
    EXPECT_FALSE(control(18).Visible);
    driver().wheel(control(17), 200, 12, -1);
    EXPECT_TRUE(control(18).Visible);
}

TEST_F(ArpWindow, AnotherChannelsBlockAndARefusedBlockChangeNothing)
{
    openWindow();
    ByteBuffer other = classicBlock();
    other.setUInt16(12, 300);
    sim.arpBlocks[5] = other;
    reply(5);
    EXPECT_EQ(program(5).DAT_ARP, other);
    EXPECT_EQ(shown(1), 16);
    EXPECT_EQ(control(1).ValueLabel, "1/16");

    // A reply too short for the settings is refused whole.
    sim.arpBlocks[3] = ByteBuffer(20);
    controls::clearLog();
    sim.parameterMessages.clear();
    reply(3);
    EXPECT_EQ(shown(1), 16);
    EXPECT_TRUE(control(16).Visible);
    EXPECT_TRUE(sim.parameterMessages.empty());
    bool logged = false;
    for (const auto& l : controls::loggedLines())
        logged |= l.find("block refused") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ArpWindow, ClosesWithTheProgramWindowAndByKeys)
{
    ArpEdit& w = openWindow();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    QApplication::processEvents();
    EXPECT_FALSE(D::ArpEdit_ON);

    // Opened beside the program window, it closes when the program window closes.
    ProgComm_Module::install();
    PrgCOMM::installHooks();
    PrgCOMM::instance().show();
    openWindow();
    ASSERT_TRUE(D::ArpEdit_ON);
    PrgCOMM::instance().close();
    QApplication::processEvents();
    EXPECT_FALSE(D::ArpEdit_ON);
    if (PrgCOMM::exists())
        delete &PrgCOMM::instance();
}

// A block whose mode the panel does not offer (2 here) still shows its own values, laid out as
// "Classic" with the mode's number in "Mode", after a channel or block whose mode is known;
// showing it sends nothing and leaves the edit buffer as it came.
TEST_F(ArpWindow, ABlockOfAnUnknownModeShowsItsOwnValuesInTheClassicLayout)
{
    ByteBuffer unknown = classicBlock();
    unknown.setUInt16(12, 24); // beats 1/24
    unknown.setByte(4, 40);
    unknown.setByte(5, 90);
    unknown.setByte(41, 2);
    const ArpBlock::Decoded zone = ArpBlock::decode(unknown, false);
    ASSERT_NE(zone.values[6], ArpBlock::decode(classicBlock(), false).values[6]);
    struct Case {
        int before;        // the mode byte of the block shown first on channel 3
        bool fromChannel;  // channel 5's edit buffer made current, or the instrument's reply
    };
    const Case cases[] = {{0xFF, false}, {0xFF, true}, {0, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.fromChannel ? " channel 5" : " reply"));
        D::CUR_CHANNEL = 3;
        sim.arpBlocks[3] = classicBlock();
        sim.arpBlocks[3].setByte(41, c.before);
        program(5).DAT_ARP = ByteBuffer();
        ArpEdit& w = openWindow();
        ASSERT_EQ(control(9).ValueLabel, c.before == 0 ? "Classic" : "Off");
        sim.parameterMessages.clear();
        int ch = 3;
        if (c.fromChannel) {
            ch = 5;
            D::CUR_CHANNEL = 5;
            program(5).DAT_ARP = unknown;
            w.Event_Activate();
        } else {
            sim.arpBlocks[3] = unknown;
            reply(3);
        }
        ASSERT_EQ(w.target(), ch);
        EXPECT_EQ(Arp_Module::values(Arp_Module::kProgram, ch)[9], 2);
        EXPECT_EQ(control(9).ValueLabel, "2");
        EXPECT_EQ(control(1).ValueLabel, "1/24");
        for (Int p : {9, 16, 7, 14, 8, 1, 13, 19, 20, 3, 2, 17, 18, 5, 6})
            EXPECT_TRUE(control(p).Visible) << p;
        for (Int p : {10, 21, 4})
            EXPECT_FALSE(control(p).Visible) << p;
        EXPECT_TRUE(w.ArpX()->ParKZ->isVisibleTo(&w));
        EXPECT_EQ(w.ArpX()->ParKZ->mValueL, zone.values[6]);
        EXPECT_EQ(w.ArpX()->ParKZ->mValueR, zone.values[5]);
        EXPECT_FALSE(w.ArpSeq()->isVisibleTo(&w));
        EXPECT_TRUE(sim.parameterMessages.empty());
        EXPECT_EQ(program(ch).DAT_ARP, unknown);
        w.close();
        QApplication::processEvents();
        Arp_Module::clearValues();
    }
}

TEST_F(ArpWindow, ThePanelHitTestsAndPaintsItsControlsInParameterOrder)
{
    struct Case {
        Int domain;
        std::vector<Int> order;
    };
    const Case cases[] = {
        {Arp_Module::kProgram, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {Arp_Module::kZone, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 23}},
    };
    for (const Case& c : cases) {
        ArpPanel panel(nullptr);
        panel.Initilize(c.domain);
        std::vector<Int> order;
        for (const QvrVirPRGCont* k : panel.controls())
            order.push_back(k->xIndex);
        EXPECT_EQ(order, c.order) << c.domain;
    }
}

// The second column's places: the sliders are as wide as those of the first column, the lists
// as wide as theirs; a control not placed in a domain stays hidden there.
TEST_F(ArpWindow, TheSecondColumnHasItsPlacesInEachDomain)
{
    struct Case {
        Int domain, n, top, width; // top -1: not placed
    };
    const Case cases[] = {
        {Arp_Module::kProgram, 23, -1, 0},   {Arp_Module::kProgram, 17, 62, 336}, {Arp_Module::kProgram, 18, 90, 336},
        {Arp_Module::kProgram, 8, 118, 184}, {Arp_Module::kProgram, 1, 146, 336}, {Arp_Module::kProgram, 13, 174, 336},
        {Arp_Module::kProgram, 11, 202, 184}, {Arp_Module::kZone, 23, 34, 184},    {Arp_Module::kZone, 17, -1, 0},
        {Arp_Module::kZone, 18, -1, 0},      {Arp_Module::kZone, 8, 62, 184},     {Arp_Module::kZone, 1, 90, 336},
        {Arp_Module::kZone, 13, 118, 336},   {Arp_Module::kZone, 11, 146, 184},
    };
    for (const Case& c : cases) {
        ArpPanel panel(nullptr);
        panel.Initilize(c.domain);
        const QvrVirPRGCont& k = *panel.control(c.n);
        if (c.top < 0) {
            EXPECT_FALSE(k.Visible) << c.domain << " " << c.n;
            continue;
        }
        EXPECT_EQ(k.Left, 460) << c.domain << " " << c.n;
        EXPECT_EQ(k.Top, c.top) << c.domain << " " << c.n;
        EXPECT_EQ(k.width, c.width) << c.domain << " " << c.n;
        EXPECT_EQ(k.Height, 24) << c.domain << " " << c.n;
    }
}

// "Arp Preset" has no place on the panel (the preset display stands for it), but it is shown and
// hidden like every other parameter when asked; it takes no part in hit-testing all the same.
TEST_F(ArpWindow, ThePresetParameterIsShownAndHiddenWhenAsked)
{
    ArpPanel panel(nullptr);
    panel.Initilize(Arp_Module::kProgram);
    ASSERT_FALSE(panel.control(22)->Visible);
    panel.Par_SetVisibleS(22, true);
    EXPECT_TRUE(panel.control(22)->Visible);
    EXPECT_EQ(panel.FindControl(panel.control(22)->Left + 1, panel.control(22)->Top + 1), -1);
    panel.Par_SetVisibleS(22, false);
    EXPECT_FALSE(panel.control(22)->Visible);
}

// Showing a shown control or hiding a hidden one lays its place again all the same.
TEST_F(ArpWindow, ShowingOrHidingAControlRedrawsItsPlaceThoughItsVisibilityStays)
{
    openWindow();
    ArpPanel& panel = *ArpEdit::instance().ArpX();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return panel.isVisible(); }));
    ASSERT_TRUE(control(20).Visible);
    ASSERT_FALSE(control(21).Visible);
    const int before = panel.drawings();
    panel.Par_SetVisibleS(20, true);
    EXPECT_EQ(panel.drawings(), before + 1);
    panel.Par_SetVisibleS(21, false);
    EXPECT_EQ(panel.drawings(), before + 2);
    EXPECT_TRUE(control(20).Visible);
    EXPECT_FALSE(control(21).Visible);
}

// A channel whose arpeggiator is off shows only "Mode": the settings the block holds below it
// (a Latch of 1 here) show, as the block holds them, once the musician turns it on.
TEST_F(ArpWindow, AnArpeggiatorTurnedOnShowsTheSettingsItHeldWhileOff)
{
    sim.arpBlocks[3] = classicBlock();
    sim.arpBlocks[3].setByte(41, 128); // off
    sim.arpBlocks[3].setByte(7, 1);    // latch on
    sim.arpBlocks[3].setByte(23, 1);   // and a limit option
    openWindow();
    ASSERT_EQ(control(9).ValueLabel, "Off");
    for (Int p : {7, 8, 1})
        EXPECT_FALSE(control(p).Visible) << p;
    EXPECT_EQ(shown(7), 1);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 0; });
    driver().click(control(9), 70, 12);
    EXPECT_EQ(shown(9), 0);
    EXPECT_EQ(control(9).ValueLabel, "Classic");
    for (Int p : {7, 8, 1})
        ASSERT_TRUE(control(p).Visible) << p;
    EXPECT_EQ(control(7).mValue, 1);
    EXPECT_EQ(control(8).mValue, 1);
    EXPECT_EQ(control(1).ValueLabel, "1/16");
    EXPECT_EQ(ArpBlock::decode(program(3).DAT_ARP).values[7], 1);
}

// Another program picked on the window's channel: the window shows the picked program's own
// arpeggiator, which its image holds, not the one of the program before.
TEST_F(ArpWindow, AProgramPickedOnTheChannelShowsItsOwnArpeggiator)
{
    openWindow();
    ASSERT_EQ(shown(1), 16);
    ObjProgramClass stored;
    stored.CopyFrom(ObjProgramClass::InitialImage());
    ByteBuffer arp = classicBlock();
    arp.resize(ObjProgramClass::kArpSize);
    arp.setUInt16(12, 8); // beats 1/8
    arp.setByte(19, 90);
    const std::size_t at = std::size_t(stored.OF_ARP()), after = std::size_t(stored.OF_PAD());
    ByteBuffer image = stored.DATA.mid(0, at);
    image.append(arp);
    image.append(stored.DATA.mid(after, stored.DATA.size() - after));
    stored.DATA = image;
    ASSERT_EQ(stored.GET_ARP(), arp);

    stored.Bring_Program_Obj(3, 0);
    EXPECT_EQ(program(3).DAT_ARP, arp);
    EXPECT_EQ(shown(1), 8);
    EXPECT_EQ(control(1).ValueLabel, "1/8");
}

// Edit > Paste of a copied program with its own arpeggiator: the open window shows the block the
// channel's buffer then holds, which goes to the instrument with the program.
TEST_F(ArpWindow, APastedProgramShowsItsOwnArpeggiator)
{
    openWindow();
    ASSERT_EQ(shown(1), 16);
    if (!D::MtnOBJ)
        D::MtnOBJ.create();
    ObjProgramClass& stored = D::MtnOBJ->Program[4321];
    stored.CopyFrom(ObjProgramClass::InitialImage());
    ByteBuffer arp = classicBlock();
    arp.resize(ObjProgramClass::kArpSize);
    arp.setUInt16(12, 8); // beats 1/8
    const std::size_t at = std::size_t(stored.OF_ARP()), after = std::size_t(stored.OF_PAD());
    ByteBuffer image = stored.DATA.mid(0, at);
    image.append(arp);
    image.append(stored.DATA.mid(after, stored.DATA.size() - after));
    stored.DATA = image;
    ASSERT_TRUE(Copy_Module::Copy_Program_Fun(0, 4321, true));
    // The instrument acknowledges each part of the pasted program.
    Global_Module::offline = false;
    Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
    Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
    Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
    sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
    sim.transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
        if (role == platform::MidiInputRole::Instrument)
            Mtn_MIDI_Module::SysexFilter(bytes);
    });

    ASSERT_TRUE(EditorCommands::PasteProgramToChannel(3));
    EXPECT_EQ(program(3).DAT_ARP, arp);
    EXPECT_EQ(shown(1), 8);
    EXPECT_EQ(control(1).ValueLabel, "1/8");
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !Write_Module::SendSpoolON; }));
    EXPECT_EQ(sim.arpBlocks[3], arp);
    sim.transport().setInputHandler(nullptr);
}

// A program's "Limit Option" sits under "Fraction" in the classic layout; in the step-sequencer
// layout the panel is only as high as the space above the grid, and the setting moves up beside
// "Latch", inside the panel, where it can be reached.
TEST_F(ArpWindow, TheLimitOptionStaysInsideTheShortPanelOfTheStepMode)
{
    ArpEdit& w = openWindow();
    EXPECT_EQ(control(8).Left, 460);
    EXPECT_EQ(control(8).Top, 118);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> { return 1; });
    driver().click(control(9), 70, 12);
    ASSERT_EQ(shown(9), 1);
    ASSERT_EQ(w.ArpX()->height(), 122);
    EXPECT_TRUE(control(8).Visible);
    EXPECT_LE(control(8).Top + control(8).Height, w.ArpX()->height()) << "the whole setting lies inside the panel";
    EXPECT_LE(control(8).Top + control(8).Height, w.ArpSeq()->y()) << "and above the grid";
}

// A wheel turn is drawn once, by the panel's own repaint of the value: the host draws nothing
// after the turn, and the panel then looks as it does drawn whole from the values.
TEST_F(ArpWindow, AWheelTurnIsDrawnOnceByThePanelsRepaintOfTheValue)
{
    openWindow();
    ArpPanel& panel = *ArpEdit::instance().ArpX();
    const Int before = shown(1);
    const int drawn = panel.drawings();
    driver().wheel(control(1), 200, 12, -1);
    ASSERT_NE(shown(1), before);
    EXPECT_EQ(panel.drawings(), drawn + 1);
    const QImage picture = panel.backBuffer().copy();
    panel.repaintAll();
    EXPECT_EQ(panel.backBuffer(), picture);
}
