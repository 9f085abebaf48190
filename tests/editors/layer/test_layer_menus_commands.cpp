// The layer command menus: their entries (positions kept, separators, a disabled paste), their
// handlers on the simulated instrument, the clipboard checked before anything is sent, and the
// sync flags.
#include "editors/layer/LayerTestBench.h"

#include "editors/program/New_ProgramModule.h"
#include "tables/LayerBoundsModule.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "files/SingleObjectFiles.h"
#include "midi/InstrumentPresence.h"

#include <QApplication>
#include <QMouseEvent>

using namespace layertest;
using namespace Layer_Menu_Module;

namespace {

// Runs the menu handlers against the bench's simulated instrument, whose list of sent messages
// shows what would have gone out. The clipboard, the sync flags, the command hooks and the message
// list are globals, so they are reset around each test.
class LayerCommandMenus : public LayerBench {
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so what this class adds is built
        // on the bench and removed before it.
        LayerBench::SetUp();
        // The control sets and the pages' rectangles, as start-up builds them before any window.
        New_ProgramModule::Initialize_QVRCOM();
        New_ProgramModule::Initialize_QVRLAY();
        LayerBoundsModule::MakeLayerBounds();
        Copy_Module::Copy_Layer.clear();
        testsupport::shownMessages().clear();
        for (bool& f : SyncLayON)
            f = false;
        SyncLayer = false;
    }
    void TearDown() override
    {
        // Choosers and commands installed by the tests capture local variables by reference, so
        // they must be dropped once the test body has ended.
        setChooser({});
        commands() = {};
        Copy_Module::Copy_Layer.clear();
        // The window obtained through LAYR::instance() outlives the test that opened it, so it is
        // destroyed here, before the bench goes down.
        delete LAYR::existing();
        LAYR::hooks() = {};
        Mtn_File_Module::editSendHooks = {};
        New_ProgramModule::resetAll();
        LayerBench::TearDown();
    }
    // Reduces a menu to its captions. Blank entries and the "-" separators stay in the list, so a
    // comparison also pins the position of each entry.
    std::vector<std::string> texts(const Menu& m)
    {
        std::vector<std::string> out;
        for (const auto& e : m)
            out.push_back(e.text);
        return out;
    }
    // Layer 0 of the channel made a well-formed layer: no alternative input, the program's FX.
    void wellFormedFirstLayer(int channel)
    {
        // Works on a copy of the image and hands it back through Set_Layer. Tests that paste this
        // layer need it, because an image whose layer references name no layer is refused.
        platform::ByteBuffer image = program(channel).LAY_X[0].MLbL;
        image.setByte(131, 127);
        image.setByte(280, 0);
        program(channel).Set_Layer(0, image);
    }
    std::vector<std::string> layerDumps(int channel, int layer)
    {
        std::vector<std::string> out;
        // A layer request also carries 1 in byte 9, so the length test is what keeps short
        // requests out and lets whole dumps through. The casts to uint8_t avoid comparing bytes as
        // signed characters.
        for (const auto& m : sim.transport().sent())
            if (m.size() > 100 && uint8_t(m[8]) == channel && uint8_t(m[9]) == 1 && uint8_t(m[10]) == layer)
                out.push_back(m);
        return out;
    }
};

} // namespace

TEST_F(LayerCommandMenus, EntriesWithAndWithoutAClipboardLayer)
{
    EXPECT_EQ(texts(FileMenu(0)), (std::vector<std::string>{"Save Layer 1 As...", "Load Layer from file"}));
    EXPECT_EQ(texts(MIDIMenu(2)), (std::vector<std::string>{"Receive Layer 3", "Send Layer 3"}));
    const Menu empty = EditMenu(0);
    EXPECT_EQ(texts(empty), (std::vector<std::string>{"Copy Layer 1", "Paste", "Paste Layer From..."}));
    // Without a copied layer the paste entry stays in its place but cannot be chosen, so the entry
    // after it does not move.
    EXPECT_FALSE(empty[1].enabled);
    // Layer numbers are counted from 0 in the calls and from 1 in the captions, so layer 0 appears
    // as "Layer 1".
    EXPECT_EQ(texts(OneLayerMenu(0)),
              (std::vector<std::string>{"Copy Layer 1", "", "-", "Paste Layer From...", "Import Layer", "Add New Layer",
                                        "Duplicate Layer 1", "-", "Remove Layer 1", "-", "Initialize Layer 1"}));
    EXPECT_EQ(OneLayerMenu(0)[1].value, 0); // the empty entry does nothing
    Copy_Module::Copy_Layer = ClipboardEntry("Pad", std::string(318, '\1'));
    // The name field is 20 bytes, so "Pad" is followed by 17 zero bytes. The entry keeps them all.
    const std::string name = "Pad" + std::string(17, '\0'); // the whole name field
    EXPECT_EQ(EditMenu(0)[1], (Entry{"Paste Layer " + name, 2}));
    const Menu tile = OneLayerMenu(4);
    EXPECT_EQ(tile[1].value, 2);
    // With a copied layer the single blank entry gives way to two, paste with value 2 and
    // paste-add with value 7, so the entries after them move down by one.
    EXPECT_EQ(tile[2], (Entry{"Paste-add Layer " + name, 7}));
    EXPECT_EQ(tile.back().text, "Initialize Layer 5");
    EXPECT_EQ(texts(AddMenu()), (std::vector<std::string>{"Standard Layer", "FM Layer"}));
}

TEST_F(LayerCommandMenus, OffLineCopyTakesTheEditBuffersLayerAndPasteReachesTheInstrument)
{
    // Marks the instrument as not answering, which makes the copy below read the edit buffer
    // without waiting for a dump.
    InstrumentPresence::waitTimedOut("a test's wait");
    load(2, Kind::Standard);
    wellFormedFirstLayer(2);
    program(2).LAY_X[0].RenameLayer("Source Layer");
    // A changed name and a changed parameter make the source layer differ from the others, so the
    // image comparison below cannot succeed without a real paste.
    program(2).LAY_X[0].SetParameter(76, 111);
    // Value 1 is the copy entry of the edit menu.
    HandlerPopUpLayerEdit(2, 0, 1);
    EXPECT_EQ(Copy_Module::Copy_Layer.substr(0, 12), "Source Layer");
    EXPECT_TRUE(PasteLayer(2, 2));
    EXPECT_EQ(program(2).LAY_X[2].MLbL, program(2).LAY_X[0].MLbL);
    // The paste changes the edit buffer and also sends the layer, once, even though the instrument
    // was marked absent before.
    ASSERT_EQ(layerDumps(2, 2).size(), 1u);
}

TEST_F(LayerCommandMenus, MalformedClipboardDataIsRefusedWithNothingSent)
{
    Paste_Module_Layer::install();
    load(2, Kind::Standard);
    // The layer image and the layer count are kept because the two commands tried below would
    // change different things: paste replaces a layer and paste-add appends one.
    const auto before = program(2).LAY_X[1].MLbL;
    const Int count = program(2).ProgramLayerNo;
    struct Case {
        std::string clipboard;
        std::size_t pasteSays; // the paste says nothing for data too short to be a layer
    };
    // A valid layer body has 318 bytes. Bodies of 60 and 319 bytes are refused with a message,
    // while one of 49 bytes and text without markers are refused silently by the plain paste.
    for (const Case& c : {Case{ClipboardEntry("short", std::string(60, '\1')), 1},
                          Case{ClipboardEntry("long", std::string(319, '\1')), 1},
                          Case{ClipboardEntry("tiny", std::string(49, '\1')), 0},
                          Case{std::string("no markers at all, just text of some length") + std::string(300, 'x'), 0}}) {
        SCOPED_TRACE(c.clipboard.substr(0, 8));
        Copy_Module::Copy_Layer = c.clipboard;
        testsupport::shownMessages().clear();
        EXPECT_FALSE(PasteLayer(2, 1));
        EXPECT_EQ(testsupport::shownMessages().size(), c.pasteSays);
        HandlerPopUpOne(2, 1, 7); // paste-add: the layer added is refused with the reason
        // The messages are not cleared between the two commands, so the count adds up: the "short"
        // entry gives 1 and then 2, the "tiny" entry 0 and then 1.
        EXPECT_EQ(testsupport::shownMessages().size(), c.pasteSays + 1);
    }
    EXPECT_TRUE(sim.transport().sent().empty());
    EXPECT_EQ(program(2).LAY_X[1].MLbL, before);
    EXPECT_EQ(program(2).ProgramLayerNo, count);
}

// A whole image whose layer references name no layer (a clipboard entry from a file or a damaged
// dump) is refused by the layer and tile menus' paste as by every other paste.
TEST_F(LayerCommandMenus, AClipboardLayerNamingNoLayerIsRefusedByBothMenus)
{
    load(2, Kind::Standard);
    wellFormedFirstLayer(2);
    const auto before = program(2).LAY_X[1].MLbL;
    struct Bad {
        std::size_t at;
        uint8_t value;
    };
    // Inside this test the local struct hides the Menu type of Layer_Menu_Module.
    struct Menu {
        const char* name;
        std::function<void()> paste;
    };
    for (const Bad bad : {Bad{131, 40}, Bad{280, 3}}) {
        // Each round starts again from the well-formed layer and spoils a single byte, so the
        // refusal can only come from that byte. The length is right, which means the length check
        // alone would let the image pass.
        platform::ByteBuffer image = program(2).LAY_X[0].MLbL;
        image.setByte(bad.at, bad.value);
        Copy_Module::Copy_Layer = ClipboardEntry("Bad refs", image.toString());
        for (const Menu& m : {Menu{"edit", [] { HandlerPopUpLayerEdit(2, 1, 2); }},
                              Menu{"tile", [] { HandlerPopUpOne(2, 1, 2); }}}) {
            SCOPED_TRACE(std::string(m.name) + " menu, byte " + std::to_string(bad.at));
            testsupport::shownMessages().clear();
            m.paste();
            EXPECT_TRUE(sim.transport().sent().empty());
            EXPECT_EQ(program(2).LAY_X[1].MLbL, before);
            // Exactly one message is expected, so the refusal is neither silent nor reported
            // twice.
            EXPECT_EQ(testsupport::shownMessages().size(), 1u);
        }
    }
}

TEST_F(LayerCommandMenus, MIDIMenuReceivesAndSendsTheLayer)
{
    load(2, Kind::Standard);
    // In the MIDI menu 2 is the send entry and 1, used further down, is the receive entry.
    setChooser([](const Menu&, Int, Int) { return std::optional<Int>(2); });
    PopUpMIDI(2, 1, 0, 0);
    ASSERT_EQ(layerDumps(2, 1).size(), 1u);
    setChooser([](const Menu&, Int, Int) { return std::optional<Int>(1); });
    // The dump sent by the first choice is still in the list and would spoil the count of one
    // below.
    sim.transport().clearSent();
    PopUpMIDI(2, 1, 0, 0);
    ASSERT_EQ(sim.transport().sent().size(), 1u);
    EXPECT_EQ(uint8_t(sim.transport().sent()[0][9]), 1); // a layer request
    // Dismissed: nothing.
    setChooser([](const Menu&, Int, Int) { return std::nullopt; });
    sim.transport().clearSent();
    PopUpMIDI(2, 1, 0, 0);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(LayerCommandMenus, TheWindowsMenuButtonOpensItsMenuAtTheButton)
{
    load(2, Kind::Standard);
    install();
    LAYR& w = LAYR::instance();
    w.NoDump = true;
    w.show();
    // Lets the window finish its layout, since the button's screen position is compared with the
    // menu's position later.
    QApplication::processEvents();
    Menu shown;
    QPoint at;
    // Records the menu and where it was to open, then answers with the send entry, so the click
    // also has to produce a dump.
    setChooser([&](const Menu& m, Int x, Int y) {
        shown = m;
        at = QPoint(int(x), int(y));
        return std::optional<Int>(2);
    });
    LayerBarButton* midi = w.ButL(2);
    const QPoint c = midi->rect().center();
    // A click is a press followed by a release. On the release the set of held buttons is empty,
    // as Qt reports it for a real mouse.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(c), midi->mapToGlobal(QPointF(c)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so shown and at can be checked right
        // after the loop.
        QApplication::sendEvent(midi, &e);
    }
    EXPECT_EQ(texts(shown), texts(MIDIMenu(0)));
    // The menu is expected to open at the button's lower left corner.
    EXPECT_EQ(at, midi->mapToGlobal(QPoint(0, midi->height())));
    EXPECT_EQ(layerDumps(2, 0).size(), 1u);
    // The file loader now reaches the layer sender.
    EXPECT_TRUE(static_cast<bool>(Mtn_File_Module::editSendHooks.sendEditLayer));
}

TEST_F(LayerCommandMenus, SyncFlags)
{
    load(2, Kind::Standard, 3);
    const Menu m = SyncMenu();
    EXPECT_EQ(texts(m), (std::vector<std::string>{"Sync OFF - All Layers 1", "Sync All Layers 1", "-", "Sync Layer 1",
                                                  "Sync Layer 2", "Sync Layer 3"}));
    // A layer's entry has the value 100 plus its index, so 101 is the second layer, shown as "Sync
    // Layer 2". Choosing it again switches its flag back off.
    HandlerPopUpSync(101);
    EXPECT_TRUE(SyncLayON[1]);
    EXPECT_TRUE(SyncLayer);
    // Three fixed rows come before the layers, so the layer with index 1 is entry 4.
    EXPECT_TRUE(SyncMenu()[4].checked);
    HandlerPopUpSync(101);
    EXPECT_FALSE(SyncLayON[1]);
    EXPECT_TRUE(SyncLayer); // as the sync state was
    HandlerPopUpSync(1000);
    EXPECT_FALSE(SyncLayer);
    // Value 2000 sets the flags of layers the program does not have as well: it has three here,
    // and flag 31 is on.
    HandlerPopUpSync(2000);
    EXPECT_TRUE(SyncLayON[31]);
    EXPECT_TRUE(sim.transport().sent().empty()); // syncing sends nothing
    // The menu lists the current channel's layers as its buffer counts them: a channel without a
    // buffer, or a count past the 33 flags, fails.
    program(2).ProgramLayerNo = 34;
    EXPECT_THROW(SyncMenu(), platform::OutOfBoundsException);
    program(2).ProgramLayerNo = 33;
    // The count 33 is the largest allowed, one flag per layer, and gives 3 + 33 = 36 entries.
    EXPECT_EQ(SyncMenu().size(), 36u);
    // A valid channel without a buffer and a channel number out of range fail with different
    // exceptions, so both are tried.
    Program_Banks_Module::MtnEDIT[9].clear();
    Declaration_Module::CUR_CHANNEL = 9;
    EXPECT_THROW(SyncMenu(), platform::NilObjectException);
    Declaration_Module::CUR_CHANNEL = 17;
    EXPECT_THROW(SyncMenu(), platform::OutOfBoundsException);
    Declaration_Module::CUR_CHANNEL = 2;
}

TEST_F(LayerCommandMenus, AStandardLayerGoesToTheChannelGivenAnFMLayerToTheCurrentChannel)
{
    std::vector<Int> channels;
    commands().addFMLayer = [&](Int ch) { channels.push_back(ch); };
    // Adding 100 marks which command ran, so a single list records both the kind of layer and the
    // channel.
    commands().addStandardLayer = [&](Int ch) { channels.push_back(100 + ch); };
    Declaration_Module::CUR_CHANNEL = 3;
    // The current channel is 3 and the handlers are given 7 and 5, so the source of each channel
    // is plain. Value 2 adds an FM layer on channel 3, value 1 a standard layer on channel 7, and
    // the tile menu's value 8 a standard layer on channel 5.
    HandlerPopUpAdd(7, 2);
    HandlerPopUpAdd(7, 1);
    HandlerPopUpOne(5, 0, 8);
    Declaration_Module::CUR_CHANNEL = 0;
    EXPECT_EQ(channels, (std::vector<Int>{3, 107, 105}));
}

TEST_F(LayerCommandMenus, TheEditHandlerRunsOnlyCopyPasteAndPasteFrom)
{
    load(2, Kind::Standard);
    std::vector<std::string> ran;
    // Each command the tile menu could reach gets a recorder, so a value wrongly passed on by the
    // edit handler leaves its name in the list.
    commands().initialiseLayer = [&](Int, Int) { ran.push_back("initialise"); };
    commands().removeLayer = [&](Int, Int) { ran.push_back("remove"); };
    commands().insertLayer = [&](Int, const std::string&) { ran.push_back("insert"); };
    commands().duplicateLayer = [&](Int, Int) { ran.push_back("duplicate"); };
    commands().pasteFrom = [&](Int, Int) { ran.push_back("paste from"); };
    // Values 1, 2 and 4 are left out because the edit menu uses them for copy, paste and
    // paste-from. The others belong to different menus or to no entry.
    for (Int value : {3, 5, 6, 7, 8, 9, 0, -1})
        HandlerPopUpLayerEdit(2, 1, value);
    // The streamed part is evaluated only when the check fails, and the list then has a first
    // element, so front() is not called on an empty list.
    EXPECT_TRUE(ran.empty()) << ran.front();
    EXPECT_TRUE(sim.transport().sent().empty());
    HandlerPopUpLayerEdit(2, 1, 4);
    EXPECT_EQ(ran, (std::vector<std::string>{"paste from"}));
}
