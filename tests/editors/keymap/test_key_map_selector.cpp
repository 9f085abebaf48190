// The key map selector driven with real mouse and key events on the simulated instrument: a
// category fills the grid, a row chosen by click or by the arrow keys goes into the layer's key
// map slot (edit buffer, parameter message byte for byte, the layer window's text), "Found"
// searches the store, and the row menu copies, pastes and deletes key maps on the instrument.
#include "editors/layer/LayerWindowBench.h"

#include "app/EditorLabels.h"
#include "controls/Button_Class.h"
#include "model/Global_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/Model_Module.h"
#include "midi/Opcode_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/ProgramSelection.h"
#include "controls/ControlHost.h"
#include "controls/LibControl.h"
#include "controls/QvrGridControl.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SamplesGrid.h"
#include "editors/keymap/KeyMSel.h"
#include "editors/midi/M_REC.h"
#include "app/CommandModule.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPage.h"
#include "editors/program/ProgramPageHooks.h"
#include "midi/ClockWin.h"
#include "midi/FIFOClass.h"
#include "midi/IOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/KeyMapLists.h"
#include "model/MtnClass.h"
#include "support/SimulatedInstrument.h"
#include "support/HostDriver.h"
#include "support/SimKeyMaps.h"
#include "support/LoopTurns.h"

#include <QApplication>
#include <QPointer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

using namespace layertest;
using testsupport::putKeyMap;

namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint p, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, p, button);
    mouse(w, QEvent::MouseButtonRelease, p, button);
}

void click(QWidget* w) { click(w, w->rect().center()); }

void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The point of grid slot i (0 the top row in view), in the name column.
QPoint slot(int i) { return {80, 20 + 18 * i + 9}; }

class KeyMapSelector : public LayerWindowBench<> {
protected:
    void SetUp() override
    {
        LayerWindowBench::SetUp();
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        Opcode_Module::ACK_OPCODE = 0;
        ReceiveHooks::clearAll();
        controls::setLabelProvider(std::make_shared<EditorLabels>());
        D::MtnOBJ.reset(std::make_unique<MtnClass>());
        Mtn_MIDI_Declarations_Module::Reset_IOI();
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ASSERT_TRUE(sim.transport().openInput(platform::MidiInputRole::Instrument, 0));
        sim.transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
        Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
        // The program pages' own dispatch and the layer apply routine, as the editor wires them.
        New_ProgramModule::installDomains();
        ProgramPageHooks::hooks().LAY_Parameter = [](Int ch, Int l, Int p, Int v) {
            Layer_Module::LAY_Parameter(ch, l, p, v);
        };
        KeyMapClipboard::clear();
        KeyMSel::install();
        for (auto [id, name] : std::vector<std::pair<int, const char*>>{
                 {1, "Grand Piano"}, {3, "Bright Grand"}, {12, "Upright"}, {42, "Honky Tonk"},
                 {1000, "Stage Grand"}, {96, "Tenor Sax"}, {5000, "My Bells"}})
            putKeyMap(sim, store(), id, name);
        load(2, Kind::Standard);
        testsupport::setMessageAnswer(0);
    }
    void TearDown() override
    {
        delete KeyMSel::existing();
        TransferHooks::setListChanged(nullptr);
        ProgramPageHooks::hooks().KeyMSel_ShowMe = nullptr;
        ProgramPageHooks::hooks().LAY_Parameter = nullptr;
        KeyMapClipboard::clear();
        controls::setLabelProvider(nullptr);
        ReceiveHooks::clearAll();
        sim.transport().setInputHandler(nullptr);
        Mtn_MIDI_Declarations_Module::FIFO.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        LayerWindowBench::TearDown();
    }
    MtnClass& store() { return D::MtnOBJ(); }

    // The selector, opened as the layer page's key map control opens it.
    KeyMSel& openFor(Int layer, Int slot)
    {
        ProgramPageHooks::hooks().KeyMSel_ShowMe(layer, false, slot, 0, {0, 0});
        KeyMSel* w = KeyMSel::existing();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        sim.transport().clearSent();
        sim.parameterMessages.clear();
        return *w;
    }
    std::vector<std::string> rowsShown(const KeyMSel& w) const
    {
        std::vector<std::string> r;
        for (Int i = 0; i < w.SampleG->Rows; ++i)
            r.push_back(w.SampleG->Cell(i, 0) + " " + w.SampleG->Cell(i, 1));
        return r;
    }
    Button_Class* category(KeyMSel& w, const std::string& caption)
    {
        for (int i = 0; i < KeyMSel::kCategoryButtons; ++i)
            if (w.ButC(i)->Caption == caption)
                return w.ButC(i);
        return nullptr;
    }
    // The key map message of a layer and slot as the instrument reads it: class 2, the layer,
    // segment 10, index 0, slot parameter 10 (first key map) or 7 (second), the value biased by
    // 8192 in two seven-bit halves.
    std::vector<std::string> keyMapMessage(int channel, int layer, int slotNumber, int id) const
    {
        const char status = static_cast<char>(0xB0 | channel);
        const int v = id + 8192;
        auto cc = [&](int c, int value) { return std::string{status, static_cast<char>(c), static_cast<char>(value)}; };
        return {cc(110, 2), cc(111, layer), cc(112, 10), cc(113, 0), cc(114, slotNumber == 0 ? 10 : 7),
                cc(118, v / 128), cc(119, v % 128)};
    }
};

} // namespace

TEST_F(KeyMapSelector, TheLayerPageKeyMapControlOpensItForItsLayerAndSlot)
{
    EXPECT_EQ(KeyMSel::existing(), nullptr);
    D::CUR_LAYER = 1;
    New_ProgramModule::LAYR_ShowMenu(2, 1, 1, 10, 10); // the second key map's control
    KeyMSel* w = KeyMSel::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(D::KeyMSel_win, 1);
    EXPECT_EQ(w->windowTitle(), "Layer: 2 Keymap: 2");
    EXPECT_EQ(w->Stat->text(), "Layer: 2 Keymap: 2");
    // A new window lists "Piano": its factory IDs with a stored name, in the list's order.
    EXPECT_EQ(w->SampleG->Heading, "Piano");
    EXPECT_EQ(rowsShown(*w), (std::vector<std::string>{"1 Grand Piano", "3 Bright Grand", "12 Upright", "42 Honky Tonk",
                                                       "1000 Stage Grand"}));
    EXPECT_EQ(w->SampleG->ListIndex(), -1);
    // Opening it again from layer 3, slot 1 keeps the list.
    ProgramPageHooks::hooks().KeyMSel_ShowMe(2, false, 0, 0, {0, 0});
    EXPECT_EQ(w->windowTitle(), "Layer: 3 Keymap: 1");
    EXPECT_EQ(w->SampleG->Rows, 5);
    // The layer mixer's key map columns open it the same way.
    KeyMSel::openFromMixer(1, 1, 12);
    EXPECT_EQ(w->windowTitle(), "Layer: 2 Keymap: 2");
    EXPECT_EQ(w->K_LAYER, 1);
    EXPECT_EQ(w->Cur_Keymap, 1);
    // A layer the program lacks takes no key map: the window keeps the layer it picks for.
    ProgramPageHooks::hooks().KeyMSel_ShowMe(31, false, 0, 0, {0, 0});
    KeyMSel::openFromMixer(3, 0, 12);
    EXPECT_EQ(w->windowTitle(), "Layer: 2 Keymap: 2");
    EXPECT_EQ(w->K_LAYER, 1);
    // "OK" closes it and the flag falls.
    click(w->ExitB);
    QApplication::processEvents();
    EXPECT_EQ(D::KeyMSel_win, 0);
    EXPECT_EQ(KeyMSel::existing(), nullptr);
}

TEST_F(KeyMapSelector, ClickingARowSendsTheKeyMapByteForByteAndTheLayerWindowShowsIt)
{
    LAYR& layerWindow = openWindow(1, true);
    KeyMSel& w = openFor(1, 0);
    click(category(w, "Piano"));
    click(w.SampleG, slot(2)); // "12 Upright"
    EXPECT_EQ(dat(2, 1, 0), 12);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[2][1][0], 12);
    EXPECT_EQ(sim.transport().sent(), keyMapMessage(2, 1, 0, 12));
    EXPECT_EQ((sim.layerParameters[{2, 1, 10, 0, 10}]), 12);
    // The layer window's key map control shows the new key map's number and name (a page out of
    // sight draws when it is next looked at).
    for (layerpages::LayerPage* page : layerWindow.pages->pages())
        (void)page->backBuffer();
    EXPECT_EQ(New_ProgramModule::layerControl(0).ValueLabel, "12 Upright");
    (void)layerWindow;

    // The second slot of the same layer, from the layer window again.
    ProgramPageHooks::hooks().KeyMSel_ShowMe(1, false, 1, 0, {0, 0});
    sim.transport().clearSent();
    click(w.SampleG, slot(4)); // "1000 Stage Grand"
    EXPECT_EQ(dat(2, 1, 1), 1000);
    // The address cache sends only what changed: the parameter, then the value.
    const auto full = keyMapMessage(2, 1, 1, 1000);
    EXPECT_EQ(sim.transport().sent(), std::vector<std::string>(full.begin() + 4, full.end()));
    EXPECT_EQ((sim.layerParameters[{2, 1, 10, 0, 7}]), 1000);
    EXPECT_EQ(New_ProgramModule::PRG_LAY[2][1][1], 1000);
}

// The selector stays open while the current channel changes: the row picked on channel 3,
// clicked again at the same point once the double-click time has run out, goes into channel 4's
// layer (buffer and message on channel 4), not lost as a stray second click.
TEST_F(KeyMapSelector, TheSameRowClickedAgainAfterAChannelSwitchGoesToTheNewChannel)
{
    load(3, Kind::Standard);
    KeyMSel& w = openFor(0, 0);
    click(w.SampleG, slot(2)); // "12 Upright"
    ASSERT_EQ(dat(2, 0, 0), 12);
    const Int before = dat(3, 0, 0);
    ASSERT_NE(before, 12);
    D::CUR_CHANNEL = 3;
    ASSERT_TRUE(testsupport::pumpUntil([] { return !D::Double_Click_ON; }));
    sim.transport().clearSent();
    click(w.SampleG, slot(2));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.SampleG->ListIndex(), 2);
    EXPECT_EQ(dat(3, 0, 0), 12);
    EXPECT_EQ(dat(2, 0, 0), 12);
    EXPECT_EQ((sim.layerParameters[{3, 0, 10, 0, 10}]), 12);
    bool onChannelFour = false;
    for (const std::string& m : sim.transport().sent())
        onChannelFour = onChannelFour || (m.size() == 3 && static_cast<unsigned char>(m[0]) == 0xB3);
    EXPECT_TRUE(onChannelFour) << "no message on channel 4";
    New_ProgramModule::PRG_LAY[3][0].fill(0);
}

TEST_F(KeyMapSelector, ArrowKeysMoveTheChoiceRowByRow)
{
    KeyMSel& w = openFor(0, 0);
    click(w.SampleG, slot(0));
    EXPECT_EQ(dat(2, 0, 0), 1);
    key(w.SampleG, Qt::Key_Down);
    key(w.SampleG, Qt::Key_Down);
    EXPECT_EQ(w.SampleG->ListIndex(), 2);
    EXPECT_EQ(dat(2, 0, 0), 12);
    key(w.SampleG, Qt::Key_Up);
    EXPECT_EQ(dat(2, 0, 0), 3);
    EXPECT_EQ(sim.parameterMessages.size(), 4u);
    // Above the first row nothing moves and nothing is sent.
    key(w.SampleG, Qt::Key_Up);
    sim.parameterMessages.clear();
    key(w.SampleG, Qt::Key_Up);
    EXPECT_EQ(w.SampleG->ListIndex(), 0);
    EXPECT_TRUE(sim.parameterMessages.empty());
}

// A category button made later is made like the first one and lists its category when clicked.
TEST_F(KeyMapSelector, AFurtherCategoryButtonLooksLikeTheFirstAndListsItsCategory)
{
    KeyMSel& w = openFor(0, 0);
    click(category(w, "Saxes"));
    ASSERT_EQ(w.SampleG->Heading, "Saxes");
    Button_Class* b = w.NewCategoryButton();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, w.ButC(0));
    EXPECT_EQ(b->Caption, "Piano");
    EXPECT_EQ(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()), QRect(254, 73, 194, 19));
    EXPECT_EQ(b->FontSize, w.ButC(0)->FontSize);
    EXPECT_EQ(b->TextColor, QColor(242, 242, 242));
    EXPECT_TRUE(b->NotCentered);
    EXPECT_TRUE(b->isVisible());
    click(b);
    EXPECT_EQ(w.SampleG->Heading, "Piano");
    EXPECT_EQ(rowsShown(w).front(), "1 Grand Piano");
}

// The form gives the grid its values, colours included; the window's own background is left to
// the platform (the window does not fill it).
TEST_F(KeyMapSelector, TheFormGivesTheGridItsValuesAndLeavesTheBackgroundToThePlatform)
{
    KeyMSel& w = openFor(0, 0);
    const SamplesGrid& g = *w.SampleG;
    EXPECT_EQ(g.ColorHead, QColor(94, 92, 72));
    EXPECT_EQ(g.ColorHeadFore, QColor(221, 221, 221));
    EXPECT_EQ(g.ColorBack, QColor(15, 15, 15));
    EXPECT_EQ(g.ColorFore, QColor(198, 198, 0));
    EXPECT_EQ(g.RowHeight, 18);
    EXPECT_EQ(g.TextSize, 12);
    EXPECT_EQ(w.grab().toImage().pixelColor(150, 10), w.palette().color(QPalette::Window));
}

TEST_F(KeyMapSelector, CategoriesFoundUserAndAll)
{
    KeyMSel& w = openFor(0, 0);
    click(category(w, "Saxes"));
    EXPECT_EQ(w.SampleG->Heading, "Saxes");
    EXPECT_EQ(rowsShown(w), std::vector<std::string>{"96 Tenor Sax"});
    // The buttons are triggers: none marks the category shown.
    EXPECT_FALSE(category(w, "Saxes")->mValue);
    // "Found" searches the store for every key map it holds, ascending.
    click(category(w, "Found"));
    EXPECT_EQ(rowsShown(w), (std::vector<std::string>{"1 Grand Piano", "3 Bright Grand", "12 Upright", "42 Honky Tonk",
                                                       "96 Tenor Sax", "1000 Stage Grand", "5000 My Bells"}));
    // Without factory key map data every named key map is the user's.
    click(category(w, "User"));
    EXPECT_EQ(w.SampleG->Rows, 7);
    click(category(w, "All"));
    ASSERT_EQ(w.SampleG->Rows, 8191);
    EXPECT_EQ(w.SampleG->Cell(0, 1), "Grand Piano");
    EXPECT_EQ(w.SampleG->Cell(1, 0), "2");
    EXPECT_EQ(w.SampleG->Cell(1, 1), "");
    EXPECT_EQ(w.SampleG->Cell(8190, 0), "8191");
    // The wheel scrolls the long list one row per notch; a click chooses the row under it.
    QWheelEvent wheel(QPointF(80, 100), w.SampleG->mapToGlobal(QPointF(80, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(w.SampleG, &wheel);
    EXPECT_EQ(w.SampleG->IndexTop, 3);
    click(w.SampleG, slot(0));
    EXPECT_EQ(dat(2, 0, 0), 4);
    // A category that lists nothing leaves an empty grid under its heading; a press there
    // chooses nothing.
    click(category(w, "Silence"));
    EXPECT_EQ(w.SampleG->Rows, 0);
    sim.parameterMessages.clear();
    click(w.SampleG, slot(0));
    EXPECT_TRUE(sim.parameterMessages.empty());
    // The walks give the event loop a turn for each ID they pass.
    EXPECT_GE(testsupport::turnsDuring([&] { w.SelectMe("All"); }), 8191);
    EXPECT_GE(testsupport::turnsDuring([&] { w.SelectMe("Found"); }), 8191);
    EXPECT_GE(testsupport::turnsDuring([&] { w.SelectMe("Saxes"); }), int(KeyMapLists::factoryList("Saxes")->size()));
}

TEST_F(KeyMapSelector, ARightClickChangesNothingUntilAChoiceAndAPasteOverwritesWithNoQuestion)
{
    KeyMSel& w = openFor(0, 0);
    const Int before = dat(2, 0, 0);
    std::vector<std::string> shown;
    std::optional<int64_t> answer;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        shown.clear();
        for (const auto& c : root.children)
            shown.push_back(c.caption);
        return answer;
    });
    // Dismissed: nothing chosen, nothing sent.
    click(w.SampleG, slot(2), Qt::RightButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy Upright", "-", "Delete Upright"}));
    EXPECT_EQ(dat(2, 0, 0), before);
    EXPECT_TRUE(sim.transport().sent().empty());

    // Copy "Upright".
    answer = 1;
    click(w.SampleG, slot(2), Qt::RightButton);
    EXPECT_TRUE(sim.transport().sent().empty());
    ASSERT_NE(KeyMapClipboard::held(), nullptr);

    // Paste onto "Honky Tonk": the user chose it, nothing is asked; written to the instrument
    // under 42, the grid refilled, and 42 chosen.
    answer = 2;
    click(w.SampleG, slot(3), Qt::RightButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy Honky Tonk", "Paste Upright", "-", "Delete Honky Tonk"}));
    EXPECT_TRUE(testsupport::shownMessages().empty());
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        const auto body = testsupport::instrumentKeyMapBody(sim, 42);
        return body && *body == store().KeyMap[12].DATA.mid(20, 40);
    }));
    // Stored as the instrument holds it: the name padded with blanks.
    EXPECT_EQ(store().KeyMap[42].Name(), testsupport::heldName("Upright"));
    EXPECT_EQ(w.SampleG->Cell(3, 1), testsupport::heldName("Upright"));
    EXPECT_EQ(w.SampleG->ListIndex(), 3);
    EXPECT_EQ(dat(2, 0, 0), 42);
}

TEST_F(KeyMapSelector, DeleteAsksDeletesOnTheInstrumentAndTheGridFollows)
{
    KeyMSel& w = openFor(0, 0);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(3); });
    testsupport::setMessageAnswer(0); // "Cancel"
    click(w.SampleG, slot(1), Qt::RightButton);
    EXPECT_EQ(testsupport::shownMessages().back(), "Delete KeyMap: 0003   Bright Grand?");
    EXPECT_TRUE(store().KeyMap[3].OK());
    EXPECT_TRUE(sim.transport().sent().empty());

    testsupport::setMessageAnswer(1); // "Yes"
    click(w.SampleG, slot(1), Qt::RightButton);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !store().KeyMap[3].OK(); }));
    EXPECT_FALSE(testsupport::instrumentKeyMapBody(sim, 3).has_value());
    EXPECT_EQ(rowsShown(w), (std::vector<std::string>{"1 Grand Piano", "12 Upright", "42 Honky Tonk",
                                                       "1000 Stage Grand"}));
    // The right clicks chose nothing for the layer.
    EXPECT_EQ(sim.parameterMessages.size(), 0u);
}

TEST_F(KeyMapSelector, DoubleClickHidesManagerTogglesAndResizeFitsWholeRows)
{
    KeyMSel& w = openFor(0, 0);
    mouse(w.SampleG, QEvent::MouseButtonPress, slot(1));
    mouse(w.SampleG, QEvent::MouseButtonRelease, slot(1));
    mouse(w.SampleG, QEvent::MouseButtonDblClick, slot(1));
    mouse(w.SampleG, QEvent::MouseButtonRelease, slot(1));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(KeyMSel::existing(), &w);
    EXPECT_EQ(dat(2, 0, 0), 3); // the first click chose it
    ProgramPageHooks::hooks().KeyMSel_ShowMe(0, false, 0, 0, {0, 0});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.SampleG->Heading, "Piano");

    // Opened, the manager button wears its colour scheme: a white caption, 20 high.
    EXPECT_EQ(w.ButLib->TextColor, QColor(255, 255, 255));
    EXPECT_EQ(w.ButLib->height(), 20);
    click(w.ButLib);
    EXPECT_TRUE(w.LibC->isVisible());
    EXPECT_FALSE(w.KMSelect->isVisible());
    EXPECT_EQ(w.ButLib->Caption, "Close");
    EXPECT_EQ(w.ButLib->TextColor, QColor(255, 255, 255));
    EXPECT_EQ(w.LibC->TypeName, "Key Maps");
    EXPECT_EQ(w.LibC->BnGrid->Rows, 7);
    EXPECT_EQ(w.LibC->BnGrid->Heading, "Key Maps - Found:");
    EXPECT_EQ(w.LibC->bLab->text(), "Vorlan Key Maps Bank");
    click(w.ButLib);
    EXPECT_FALSE(w.LibC->isVisible());
    EXPECT_TRUE(w.KMSelect->isVisible());
    EXPECT_EQ(w.ButLib->Caption, "MANAGER");
    EXPECT_EQ(w.ButLib->TextColor, QColor(0xEE, 0xC6, 0x8A));

    for (auto [h, grid] : std::vector<std::pair<int, int>>{{420, 380}, {500, 470}, {426, 380}, {427, 398}}) {
        w.resize(674, h);
        QApplication::processEvents();
        EXPECT_EQ(w.SampleG->height(), grid) << h;
        EXPECT_EQ(w.ExitB->y(), 392) << h; // no control is tied to the window's foot
    }
    // Escape closes it.
    key(&w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(D::KeyMSel_win, 0);
}

// An organ program's one key map is the upper tone wheels' (its first layer's first, which the
// organ window's "Upper Tonewheel Keymap" opens the selector for): the selector open for it stays
// open as an organ program comes to the channel; open for any other slot it closes.
TEST_F(KeyMapSelector, OnAnOrganProgramItStaysOpenOnlyForTheToneWheelsKeyMap)
{
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    load(2, Kind::Organ);
    ASSERT_TRUE(program(2).Zuvon);
    KeyMSel& w = openFor(0, 0);
    ProgramSelection::shown(2, 1);
    QApplication::processEvents(); // the look the window takes on the next turn
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "the tone wheels' key map";
    // Its other slots take none: the window keeps the tone wheels' key map.
    ProgramPageHooks::hooks().KeyMSel_ShowMe(0, false, 1, 0, {0, 0});
    EXPECT_EQ(w.Cur_Keymap, 0);
    EXPECT_TRUE(w.isVisible());
    // Opened for a standard program's second key map, it closes as the organ program comes.
    load(2, Kind::Standard);
    openFor(0, 1);
    QPointer<KeyMSel> watch(&w);
    load(2, Kind::Organ);
    ProgramSelection::shown(2, 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !watch || !watch->isVisible(); }));
}

// On line a chosen program comes into the buffer after the choice is told: the selector open for
// a standard layer stays while the buffer still holds the old program, and closes as an FM
// program's common part and layers come in.
TEST_F(KeyMapSelector, ItClosesWhenTheChosenProgramComesInLaterWithAnFMLayer)
{
    ASSERT_EQ(D::CUR_CHANNEL, 2);
    KeyMSel& w = openFor(0, 0);
    QPointer<KeyMSel> watch(&w);
    ProgramSelection::shown(2, 1);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible()) << "the buffer still holds a standard program";
    load(2, Kind::FM);
    program(2).Display_Layer(2, 0);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return !watch || !watch->isVisible(); }));
}

TEST_F(KeyMapSelector, AnFMLayersKeyMapControlsOpenNothing)
{
    load(2, Kind::FM);
    ASSERT_TRUE(program(2).is_FML(0));
    D::CUR_LAYER = 0;
    New_ProgramModule::LAYR_ShowMenu(2, 0, 0, 10, 10); // the layer page's first key map
    New_ProgramModule::LAYR_ShowMenu(2, 0, 1, 10, 10);
    KeyMSel::openFromMixer(0, 0, 12); // the layer mixer's
    QApplication::processEvents();
    EXPECT_EQ(KeyMSel::existing(), nullptr);
    EXPECT_EQ(D::KeyMSel_win, 0);
    EXPECT_TRUE(sim.transport().sent().empty());
}

TEST_F(KeyMapSelector, TheObjectViewAndBackLeaveTheCategoryPanelBesideTheGrid)
{
    KeyMSel& w = openFor(0, 0);
    const QPoint placed = w.KMSelect->pos();
    w.Switch_Objects(KeyMSel::kObjectView);
    EXPECT_FALSE(w.KMSelect->isVisible());
    EXPECT_EQ(w.KMSelect->x(), -5000);
    // "OK" in the object view returns to the categories, where the form put them.
    click(w.ExitB);
    EXPECT_EQ(w.Typex, KeyMSel::kCategoryView);
    EXPECT_TRUE(w.KMSelect->isVisible());
    EXPECT_EQ(w.KMSelect->pos(), placed);
    EXPECT_EQ(placed, QPoint(236, 16));
    EXPECT_GE(w.KMSelect->x(), w.SampleG->x() + w.SampleG->width() - 2);
    EXPECT_TRUE(w.isVisible());
}

// The end of a bank receive of key maps lists the open selector again, so the key maps it brought
// are there; the end of a receive of another kind leaves the list as it is.
TEST_F(KeyMapSelector, TheEndOfAKeyMapReceiveListsWhatItBrought)
{
    CommandModule::install(); // the receive dialog's end action, as the editor installs it
    KeyMSel& w = openFor(0, 0);
    click(category(w, "Found"));
    ASSERT_EQ(w.SampleG->Rows, 7);
    putKeyMap(sim, store(), 6000, "Got Bells");
    M_REC::ListRefresh()(455);
    EXPECT_EQ(w.SampleG->Rows, 7);
    M_REC::ListRefresh()(480);
    EXPECT_EQ(w.SampleG->Heading, "Found");
    EXPECT_EQ(w.SampleG->Rows, 8);
    EXPECT_EQ(w.SampleG->Cell(7, 1), "Got Bells");
}
