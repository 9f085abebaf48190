// The object selectors on the whole editor and the simulated instrument, with real mouse and key
// events: the FX chain selector from the program's insert control, the layer, the multi and the
// master FX window; the song selector; the FX preset selector from the rack's "Select"; the
// program chooser from the pads' program control; the multi and arpeggiator preset selectors. A pick lands in the slot the window was
// opened for (edit object, parameter message, the instrument's copy); "SELECT NONE", OK and
// Escape; the row menu's paste is asked once and sent once.
#include "app/App.h"
#include <QEnterEvent>
#include <QTextEdit>
#include <QTimer>
#include "app/CommandModule.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/ButtonFrame.h"
#include "controls/CategoryControl.h"
#include "controls/LibControl.h"
#include "editors/fx/FX_UsageCont.h"
#include "model/MasterClass.h"
#include "model/Win_Manage_Module.h"
#include "controls/ControlEvents.h"
#include "controls/FX_Xat_selector.h"
#include "controls/FxbButtonClass.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QvrCont.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirCan.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/VIMSearchCombo.h"
#include "app/mainwin/MainFunctions.h"
#include "controls/ParControlRow.h"
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "midi/Mix_Module.h"
#include "controls/ChanButClass.h"
#include "controls/MixComp.h"
#include "support/HostDriver.h"
#include "editors/master/New_MasterControls.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/midi/M_REC.h"
#include "support/PaintCounter.h"
#include "support/SelectorOpenings.h"
#include "support/WidgetEvents.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "editors/select/ArpSelect.h"
#include "midi/IOClass.h"
#include "editors/select/ObjectSelectMenu.h"
#include "editors/select/FXSelect.h"
#include "editors/select/FXSelectPstID.h"
#include "editors/select/SelectTargets.h"
#include "editors/select/ProgSelect.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/select/SetupSel.h"
#include "editors/select/SongSelect.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupWin.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/FXChainUsage.h"
#include "model/ObjProgramClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjectClipboards.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectLists.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "editors/program/pads/PadPanels.h"
#include "editors/program/pads/PadsCon.h"
#include "platform/Exceptions.h"
#include "platform/WindowPlacement.h"
#include "support/EditorOnSimulator.h"
#include "tables/FXALGModule.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include <utility>

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
using Int = int64_t;

namespace {

constexpr int kChannel = 1; // the musician's channel 2

// A chain whose boxes use the given algorithms.
platform::ByteBuffer chainImage(const std::vector<Int>& algorithms, const std::string& name)
{
    std::string n = name;
    n.resize(20, '\0');
    platform::ByteBuffer image = platform::ByteBuffer::fromString(n);
    image.append(platform::ByteBuffer::fromBytes({5, 6, 0, 0, 20}));
    platform::ByteBuffer base(349);
    base.setByte(348, static_cast<int>(algorithms.size()));
    image.append(base);
    int k = 0;
    for (Int alg : algorithms) {
        platform::ByteBuffer box(8);
        box.setUInt16(0, 1 + k++);
        box.setUInt16(4, unsigned(alg));
        box.setUInt16(6, 1);
        box.append(platform::ByteBuffer::fromBytes({0, 1}));
        image.append(box);
    }
    return image;
}

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click on the grid row that lists id (scrolled into view first).
bool clickRow(QvrGridBase& grid, Int id, Qt::MouseButton button = Qt::LeftButton)
{
    for (Int r = 0; r < grid.getRows(); ++r) {
        if (grid.rowValue(r) != id)
            continue;
        // Scrolled into view by the grid itself, then clicked where it shows the row.
        grid.SetValue(id, true);
        grid.setRow(-1);
        const QPoint p(int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (r - grid.IndexTop) * grid.RowHeight + 10));
        mouse(&grid, QEvent::MouseButtonPress, p, button);
        mouse(&grid, QEvent::MouseButtonRelease, p, button);
        return grid.GetValue() == id;
    }
    return false;
}

// The multi selector's list, the one list grid on the window; null when there is none.
QvrGridControl* multiList()
{
    std::vector<QvrGridControl*> grids;
    for (QWidget* c : SetupSel::instance().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* g = dynamic_cast<QvrGridControl*>(c))
            grids.push_back(g);
    return grids.size() == 1 ? grids.front() : nullptr;
}

// Master control 42 (no row of the master table describes it), given a range while the object
// lives and put back after.
struct MultiSetting {
    QvrVirPRGCont& c = New_MasterModule::control(42);
    const Int min = c.Min, max = c.Max, value = c.mValue;
    MultiSetting(Int lo, Int hi)
    {
        c.Min = lo;
        c.Max = hi;
    }
    ~MultiSetting()
    {
        c.Min = min;
        c.Max = max;
        c.mValue = value;
    }
};

class Selectors : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ASSERT_NE(FXALGModule::FX_Alg_Obj, nullptr);
        // Algorithms of the shipped catalogue by category code.
        for (Int a = 1; a <= FX_Alg_Class::kLastBlock; ++a) {
            const std::string code = FXALGModule::FX_Alg_Obj->algCategory(a);
            if (code == "RVRB" && !reverb)
                reverb = a;
            if (code == "CHOR" && !chorus)
                chorus = a;
        }
        ASSERT_GT(reverb, 0);
        ASSERT_GT(chorus, 0);
        D::MtnOBJ->FXXChain[4100].CopyFrom(chainImage({reverb, chorus}, "Hall And Chorus"));
        D::MtnOBJ->FXXChain[4101].CopyFrom(chainImage({chorus}, "Just Chorus"));
        D::MtnOBJ->FXXChain[4102].CopyFrom(chainImage(std::vector<Int>(16, reverb), "Sixteen Halls"));
        CommandModule::Select_ProgramChannel(kChannel);
        CommandModule::Select_Program(kChannel, 1);
        ASSERT_TRUE(testsupport::settle()) << "the program change's requests and their answers";
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QApplication::processEvents();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        Win_Manage_Module::Mtn_Mode = 0;
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    // Multi mode with a multi of `count` zones, every zone of the instrument's and the editor's
    // copy alike.
    void enterMultiMode(int count, const char* name)
    {
        std::vector<multitest::Zone> zones;
        for (int i = 0; i < count; ++i)
            zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
        sim().objects[{11, 0}] = multitest::makeImage(zones, name);
        sim().multiFX = sim().objects[{11, 0}].mid(68, 394);
        TMAIN_Module::Belmar_SelectMode(0);
        ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 1);
        ASSERT_TRUE(testsupport::settle()) << "the mode switch's requests and their answers";
        Program_Banks_Module::MtnSET->DATA = sim().objects[{11, 0}];
        ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
        ASSERT_EQ(Program_Banks_Module::MtnSET->read_ZONE_COUNT(), count);
    }
    MtnProgClass& editBuffer(int ch) { return Program_Banks_Module::MtnEDIT[std::size_t(ch)](); }
    // The last parameter message's value, or -1.
    int lastValue() const
    {
        const auto& m = const_cast<Selectors*>(this)->sim().parameterMessages;
        return m.empty() ? -1 : m.back().value;
    }
    FXSelect& chainSelector(Int mode, Int channel, Int layer, Int chain)
    {
        ProgramPageHooks::hooks().FXSelect_ShowMe(mode, channel, layer, chain);
        FXSelect* w = FXSelect::existing();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        sim().parameterMessages.clear();
        return *w;
    }

    // The mixer open, each channel's program as the instrument holds it (program 1, channel 3
    // the user program 4098 "Strip Lead", channel 5 program 300).
    void openMixerOnItsPrograms()
    {
        ObjProgramClass& user = D::MtnOBJ->Program[4098];
        user.CopyFrom(ObjProgramClass::InitialImage());
        user.ReName(platform::ByteBuffer::fromString("Strip Lead"));
        for (int ch = 0; ch < 16; ++ch)
            sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
        sim().channelPrograms[3] = 4098;
        sim().channelPrograms[5] = 300;
        MixerP::open();
        ASSERT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
        ASSERT_TRUE(testsupport::settle());
        ASSERT_EQ(D::CUR_Prg[3], 4098);
        ASSERT_EQ(D::CUR_Prg[5], 300);
    }
    // A click on a mixer strip's program plate: the chooser it opens.
    static ProgSelect* chooserOfStrip(int strip)
    {
        ChanButClass& plate = *MixerP::instance().Mix().ChanBut(strip);
        ctl::click(plate, 10, plate.height() / 2);
        QApplication::processEvents();
        return ProgSelect::existing();
    }

    testsupport::EditorOnSimulator editor;
    Int reverb = 0, chorus = 0;
};

} // namespace

TEST_F(Selectors, TheInsertControlOpensTheChainSelectorAndARowClickSetsTheChannelsInsertChain)
{
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    EXPECT_EQ(w.windowTitle(), "Program Chn: 2  Select FX Chain for Insert");
    EXPECT_EQ(w.LCDfxc->Caption[0], "0   ");
    EXPECT_EQ(w.Grid->Heading, "Found:");
    for (FxbButtonClass* b : w.FXBX)
        EXPECT_FALSE(b->isVisible());
    ASSERT_TRUE(clickRow(*w.Grid, 4100));
    EXPECT_EQ(editBuffer(kChannel).CMN_E[84], 4100);
    EXPECT_EQ(lastValue(), 4100);
    ASSERT_FALSE(sim().parameterMessages.empty());
    EXPECT_EQ(sim().parameterMessages.back().channel, kChannel);
    EXPECT_EQ(w.LCDfxc->Caption[0], "4100   Hall And Chorus");
    ASSERT_TRUE(w.FXBX[0]->isVisible());
    EXPECT_EQ(w.FXBX[0]->mTypeCaption, "RVRB");
    EXPECT_EQ(w.FXBX[1]->mTypeCaption, "CHOR");
    EXPECT_FALSE(w.FXBX[2]->isVisible());
    // A full chain of 16 boxes shows all of them.
    ASSERT_TRUE(clickRow(*w.Grid, 4102));
    EXPECT_TRUE(w.FXBX[15]->isVisible());
    // An arrow key applies the row above at once.
    ctl::key(*w.Grid, Qt::Key_Up);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[84], 4101);
    // The manager panel closed again: the send control's frame comes back (empty in this mode),
    // the boxes stay hidden until the next pick.
    ASSERT_TRUE(w.FXBX[0]->isVisible());
    w.ShowLib(true);
    w.ShowLib(false);
    EXPECT_TRUE(w.DbCnt->isVisible());
    EXPECT_EQ(w.DbCnt->QVRC, nullptr);
    for (FxbButtonClass* b : w.FXBX)
        EXPECT_FALSE(b->isVisible());
    // The boxes of an ID past the store: the out-of-bounds failure.
    EXPECT_THROW(w.DisplayBoxes(8192), platform::OutOfBoundsException);
    // Escape closes and keeps what the clicks applied.
    ctl::key(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(FXSelect::existing(), nullptr);
    EXPECT_EQ(D::FXSelect_Win, 0);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[84], 4101);
}

// The single-control canvas takes the control's size, whatever it is, and no control raises.
TEST(SingleControlCanvas, TakesItsControlsSize)
{
    QvrVirCan canvas;
    canvas.resize(60, 80);
    QvrVirPRGCont control;
    control.width = 50;
    control.Height = 60;
    canvas.Initialize(&control, 3, 1);
    EXPECT_EQ(canvas.size(), QSize(50, 60));
    EXPECT_EQ(canvas.CH, 3);
    EXPECT_EQ(canvas.LR, 1);
    control.width = 0;
    control.Height = 0;
    canvas.Initialize(&control, 0, 0);
    EXPECT_EQ(canvas.size(), QSize(0, 0));
    EXPECT_THROW(canvas.Initialize(nullptr, 0, 0), platform::NilObjectException);
}

TEST_F(Selectors, APickLandsInTheSlotOfItsOwnOpening)
{
    // A mixer strip's aux 1 chain on channel 6 while the editor works on channel 2: the pick and
    // the send level beside it are channel 6's.
    Program_Banks_Module::MtnEDIT[5]().CMN_E[96] = 0;
    FXSelect& w = chainSelector(501, 5, 0, 0);
    EXPECT_EQ(w.windowTitle(), "Program Chn: 6  Select FX Chain for Aux 1");
    ASSERT_TRUE(w.DbCnt->isVisible());
    EXPECT_EQ(w.DbCnt->QVRC, NP::QVRCOM(86));
    ASSERT_TRUE(clickRow(*w.Grid, 4101));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[5]().CMN_E[96], 4101);
    EXPECT_NE(editBuffer(kChannel).CMN_E[96], 4101);
    ASSERT_FALSE(sim().parameterMessages.empty());
    EXPECT_EQ(sim().parameterMessages.back().channel, 5);
    w.close();
    QApplication::processEvents();

    // A layer's insert chain (layer 1 of channel 2).
    FXSelect& layer = chainSelector(504, kChannel, 0, 0);
    EXPECT_EQ(layer.windowTitle(), "Layer: 1  Select FX Chain for Insert");
    ASSERT_TRUE(clickRow(*layer.Grid, 4100));
    EXPECT_EQ(lastValue(), 4100);
    layer.close();
    QApplication::processEvents();

    // A click on the chain strip over knob 3 of the "Master FX" window's aux 2 row: the aux 2
    // chain of the program playing on channel 4; over the aux 1 row, its aux 1 chain.
    ASSERT_TRUE(TMAIN_Module::open("aux-fx"));
    Master_AFX* fx = Master_AFX::existing();
    ASSERT_NE(fx, nullptr);
    const int strip = int(fx->ParAux2->Cwspace) * 3 + 26;
    Program_Banks_Module::MtnEDIT[3]().CMN_E[108] = 0;
    ctl::click(*fx->ParAux2, strip, 18);
    FXSelect* fromRow = FXSelect::existing();
    ASSERT_NE(fromRow, nullptr);
    EXPECT_EQ(fromRow->Mode, 502);
    EXPECT_EQ(fromRow->Channel, 3);
    EXPECT_EQ(fromRow->windowTitle(), "Program Chn: 4  Select FX Chain for Aux 2");
    ASSERT_TRUE(clickRow(*fromRow->Grid, 4101));
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[3]().CMN_E[108], 4101);
    EXPECT_NE(D::MtnMASTER->read_Master(3164), 4101);
    fromRow->close();
    QApplication::processEvents();
    ctl::click(*fx->ParAux1, strip, 18);
    fromRow = FXSelect::existing();
    ASSERT_NE(fromRow, nullptr);
    EXPECT_EQ(fromRow->Mode, 501);
    EXPECT_EQ(fromRow->windowTitle(), "Program Chn: 4  Select FX Chain for Aux 1");
    fromRow->close();
    fx->close();
    QApplication::processEvents();
    FXSelect& master = chainSelector(701, 0, 0, 0);
    EXPECT_EQ(master.windowTitle(), "Master AUX 1 Override");
    EXPECT_FALSE(master.ButEDIT->isVisibleTo(&master));
    ASSERT_TRUE(clickRow(*master.Grid, 4101));
    EXPECT_EQ(D::MtnMASTER->read_Master(3162), 4101);
    // The library panel opened and closed leaves no EDIT where there is no chain editor.
    ctl::click(*master.ButLib, 10, 8);
    EXPECT_TRUE(master.LibC->isVisible());
    EXPECT_EQ(master.ButLib->Caption, "Close");
    ctl::click(*master.ButLib, 10, 8);
    EXPECT_FALSE(master.LibC->isVisible());
    EXPECT_FALSE(master.ButEDIT->isVisibleTo(&master));
    // "SELECT NONE": no chain, and the window closes.
    ctl::click(*master.BFXselnone, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(D::MtnMASTER->read_Master(3162), 0);
    EXPECT_EQ(FXSelect::existing(), nullptr);
}

// A chain handed to a slot from elsewhere (the FX chain write dialog gives the chain it stored to
// the slot the selector served last) becomes the open selector's current chain too.
TEST_F(Selectors, AChainGivenToTheSlotFromElsewhereBecomesTheOpenSelectorsCurrentChain)
{
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    ASSERT_TRUE(clickRow(*w.Grid, 4100));
    ASSERT_EQ(w.Cur_Obj, 4100);
    EXPECT_TRUE(SelectTargets::SelectChain(D::Cur_LayerPlus, D::Cur_FXChannel, 0, 4101));
    EXPECT_EQ(editBuffer(kChannel).CMN_E[84], 4101);
    EXPECT_EQ(D::Cur_FXChain, 4101);
    EXPECT_EQ(w.Cur_Obj, 4101);
}

TEST_F(Selectors, TheChainSelectorShowsTheSlotsChainAndOffersNoRowMenuBeforeItsListPicksOne)
{
    FXSelect& w = chainSelector(503, kChannel, 0, 4100);
    EXPECT_EQ(w.LCDfxc->Caption[0], "4100   Hall And Chorus");
    EXPECT_TRUE(w.FXBX[0]->isVisible());
    bool menu = false;
    PopupMenu::setChooser([&](const MenuTree::Node&, int64_t, int64_t) {
        menu = true;
        return std::optional<int64_t>();
    });
    // A category without a chain: a right click in the empty list picks nothing.
    w.FXCatSel->Action(0, "Drums");
    ASSERT_EQ(w.Grid->getRows(), 0);
    const QPoint in(int(w.Grid->ColWidth[0]) + 20, int(w.Grid->HeadHeight) + 10);
    mouse(w.Grid, QEvent::MouseButtonPress, in, Qt::RightButton);
    mouse(w.Grid, QEvent::MouseButtonRelease, in, Qt::RightButton);
    EXPECT_FALSE(menu) << "a row menu for a chain the list never picked";
    // Once the list has picked a chain, the empty list's menu is that chain's.
    w.GridShow_Type(ObjectSelector::kFound);
    ASSERT_TRUE(clickRow(*w.Grid, 4101));
    w.FXCatSel->Action(0, "Drums");
    mouse(w.Grid, QEvent::MouseButtonPress, in, Qt::RightButton);
    mouse(w.Grid, QEvent::MouseButtonRelease, in, Qt::RightButton);
    EXPECT_TRUE(menu);
    EXPECT_TRUE(w.FXBX[0]->isVisible());
}

TEST_F(Selectors, CategoriesListAChainOnceForEachBoxThatFeedsThemAndFollowTheStore)
{
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    ctl::click(*w.FXCatSel->categoryButton(2), 10, 8); // "Chorus"
    EXPECT_EQ(w.Grid->Heading, "Chorus");
    std::vector<Int> listed;
    for (Int r = 0; r < w.Grid->getRows(); ++r)
        if (w.Grid->rowValue(r) >= 4096)
            listed.push_back(w.Grid->rowValue(r));
    EXPECT_EQ(listed, (std::vector<Int>{4100, 4101}));
    // A chain stored now is listed at the next press, once for each of its two chorus boxes.
    D::MtnOBJ->FXXChain[4103].CopyFrom(chainImage({chorus, chorus}, "Two Choruses"));
    ctl::click(*w.FXCatSel->categoryButton(2), 10, 8);
    listed.clear();
    for (Int r = 0; r < w.Grid->getRows(); ++r)
        if (w.Grid->rowValue(r) >= 4096)
            listed.push_back(w.Grid->rowValue(r));
    EXPECT_EQ(listed, (std::vector<Int>{4100, 4101, 4103, 4103}));
    // The view buttons: "A...Z" by name, "All FX" every ID.
    ctl::click(*w.FXCatSel->viewButton(1), 10, 8);
    EXPECT_EQ(w.Grid->Heading, "Sorted A...Z:");
    ctl::click(*w.FXCatSel->viewButton(2), 10, 8);
    EXPECT_EQ(w.Grid->Heading, "All FX:");
    EXPECT_EQ(w.Grid->getRows(), 8191);
    // The usage panel replaces the categories.
    ctl::click(*w.ButUSE, 10, 8);
    EXPECT_TRUE(w.FX_Usage->isVisible());
    EXPECT_FALSE(w.FXCatSel->isVisible());
    ctl::click(*w.ButUSE, 10, 8);
    EXPECT_TRUE(w.FXCatSel->isVisible());
    // Tab goes "A...Z", the categories by index, the hidden "Select None", "All FX", "Found";
    // Return on a button clicks it.
    FX_Xat_selector& panel = *w.FXCatSel;
    std::vector<QWidget*> order{panel.viewButton(1)};
    for (Int i = 1; i <= 17; ++i)
        order.push_back(panel.categoryButton(i));
    order.insert(order.end(), {panel.BFXselnone, panel.viewButton(2), panel.viewButton(0)});
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_TRUE(order[i]->focusPolicy() & Qt::TabFocus) << i;
        if (i > 0)
            EXPECT_EQ(order[i - 1]->nextInFocusChain(), order[i]) << i;
    }
    EXPECT_FALSE(panel.BFXselnone->isVisible());
    ctl::key(*panel.categoryButton(11), Qt::Key_Return);
    EXPECT_EQ(w.Grid->Heading, "Compressor");
}

TEST_F(Selectors, ThePasteOfTheRowMenuOverAStoredChainIsSentOnceWithNoQuestion)
{
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    std::vector<std::string> shown;
    std::optional<int64_t> answer = 1;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        shown.clear();
        for (const auto& c : root.children)
            shown.push_back(c.caption);
        return answer;
    });
    ASSERT_TRUE(clickRow(*w.Grid, 4101, Qt::RightButton)); // Copy "Just Chorus"
    EXPECT_EQ(shown, (std::vector<std::string>{"Copy Just Chorus", "-", "Delete Just Chorus"}));
    ASSERT_NE(ObjectClipboards::held(156), nullptr);
    answer = 2;
    const std::size_t asked = testsupport::shownMessages().size();
    sim().transferObjects.clear();
    ASSERT_TRUE(D::MtnOBJ->FXXChain[4100].OK());
    ASSERT_TRUE(clickRow(*w.Grid, 4100, Qt::RightButton)); // Paste over "Hall And Chorus"
    EXPECT_EQ(testsupport::shownMessages().size(), asked);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->FXXChain[4100].Name() == testsupport::heldName("Just Chorus"); }, 30000));
    int writes = 0;
    for (const auto& [key, object] : sim().transferObjects)
        if (key == std::pair{156, 4100})
            ++writes;
    EXPECT_EQ(writes, 1);
    // The pasted chain is the slot's chain now.
    EXPECT_EQ(editBuffer(kChannel).CMN_E[84], 4100);
}

TEST_F(Selectors, TheSongSelectorSetsTheProgramsSong)
{
    platform::ByteBuffer song = platform::ByteBuffer::fromString(std::string("Groove One") + std::string(10, '\0'));
    song.append(platform::ByteBuffer(200));
    D::MtnOBJ->Song[4200].CopyFrom(song);
    ProgramPageHooks::hooks().SongSelect_ShowMe("PRGR", kChannel, 0, 0, 0);
    SongSelect* w = SongSelect::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Select Song for Program");
    EXPECT_EQ(w->Grid->Heading, "Found:");
    sim().parameterMessages.clear();
    ASSERT_TRUE(clickRow(*w->Grid, 4200));
    EXPECT_EQ(editBuffer(kChannel).CMN_E[8], 4200);
    EXPECT_EQ(lastValue(), 4200);
    EXPECT_EQ(w->Stat->text(), "Groove One     ( size:200 )");
    // "No song" (0) goes to the song control, which passes it over, and the status line speaks
    // of slot 0; a negative ID changes only the chosen ID.
    w->SelectObject(0);
    EXPECT_EQ(w->Cur_Obj, 0);
    EXPECT_EQ(editBuffer(kChannel).CMN_E[8], 4200);
    EXPECT_EQ(w->Stat->text(), "0  (no song stored)");
    w->SelectObject(-3);
    EXPECT_EQ(w->Cur_Obj, -3);
    EXPECT_EQ(w->Stat->text(), "0  (no song stored)");
    // The status is one line, 243 wide beside the list.
    EXPECT_EQ(w->Stat->geometry(), QRect(234, 22, 243, 16));
    EXPECT_FALSE(w->Stat->wordWrap());
    // A key of no song parameter keeps the title.
    w->ShowMe("XXXX", 0, 0, 0, 0);
    EXPECT_EQ(w->windowTitle(), "Select Song for Program");
    // The view menu: "User" lists from 4096.
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(4); });
    ctl::click(*w->ButView, 10, 8);
    EXPECT_EQ(w->Grid->Heading, "User:");
    EXPECT_EQ(w->ButView->Caption, "User");
    ASSERT_EQ(w->Grid->getRows(), 1);
    ctl::click(*w->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(D::SongSelect_Win, 0);
}

// In the view of every ID a slot without a song is still applied; its status line says that no
// song is stored there instead of a size of -20 bytes.
TEST_F(Selectors, AnIdWithoutASongIsAppliedAndItsStatusShowsNoNegativeSize)
{
    D::MtnOBJ->Song[4300].CopyFrom(platform::ByteBuffer());
    ProgramPageHooks::hooks().SongSelect_ShowMe("PRGR", kChannel, 0, 0, 0);
    SongSelect* w = SongSelect::existing();
    ASSERT_NE(w, nullptr);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(3); });
    ctl::click(*w->ButView, 10, 8);
    ASSERT_EQ(w->Grid->Heading, "All Songs:");
    EXPECT_EQ(w->ButView->Caption, "All Songs:");
    ASSERT_TRUE(clickRow(*w->Grid, 4300));
    EXPECT_EQ(editBuffer(kChannel).CMN_E[8], 4300);
    EXPECT_EQ(w->Stat->text(), "4300  (no song stored)");
    EXPECT_FALSE(w->Stat->text().contains("-20"));
    w->close();
}

// A song deleted from the row menu, once the instrument has confirmed it, brings the song list
// back to its first view, whichever view was shown. The deletion is one tell to the selector:
// the view it showed is not listed again first. A listener of list changes alone still hears it.
TEST_F(Selectors, AConfirmedSongDeleteListsTheFoundSongsAgain)
{
    platform::ByteBuffer song = platform::ByteBuffer::fromString(std::string("Groove One") + std::string(10, '\0'));
    song.append(platform::ByteBuffer(200));
    for (Int id : {4200, 4201})
        D::MtnOBJ->Song[id].CopyFrom(song);
    sim().transferObjects[{112, 4201}] = {std::string(20, '\0'), song};
    ProgramPageHooks::hooks().SongSelect_ShowMe("PRGR", kChannel, 0, 0, 0);
    SongSelect* w = SongSelect::existing();
    ASSERT_NE(w, nullptr);
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(4); });
    ctl::click(*w->ButView, 10, 8);
    ASSERT_EQ(w->Grid->Heading, "User:");
    ASSERT_EQ(w->Grid->getRows(), 2);
    // A listener of list changes alone hears the deletion as a list change, before the deletion
    // listeners: the selector still shows the view it showed, not listed again first.
    std::vector<std::pair<std::string, Int>> seen;
    TransferHooks::setListChanged("~ probe", [&](int64_t typeCode) {
        if (typeCode == ObjSongClass::kKind.typeCode)
            seen.emplace_back(w->Grid->Heading, w->Grid->getRows());
    });
    struct ProbeOff {
        ~ProbeOff() { TransferHooks::setListChanged("~ probe", nullptr); }
    } probeOff;
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(3); });
    testsupport::setMessageAnswer(1); // "Yes"
    ASSERT_TRUE(clickRow(*w->Grid, 4201, Qt::RightButton));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !D::MtnOBJ->Song[4201].OK(); }));
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Int>>{{"User:", 2}}));
    EXPECT_EQ(w->Grid->getRows(), 1);
    EXPECT_EQ(w->Grid->Heading, "Found:");
    EXPECT_EQ(w->ButView->Caption, "Found");
    EXPECT_EQ(w->Grid->GetValue(), -1);
    w->close();
}

TEST_F(Selectors, TheEndOfABankReceiveRefreshesTheOpenSelectorOfItsKind)
{
    ASSERT_TRUE(M_REC::ListRefresh()) << "the receive dialog's end action is installed";
    FXSelect& fx = chainSelector(503, kChannel, 0, 0);
    ctl::click(*fx.FXCatSel->categoryButton(2), 10, 8); // "Chorus"
    ASSERT_EQ(fx.Grid->Heading, "Chorus");
    M_REC::ListRefresh()(455); // shift patterns: the chain list stays as it is
    EXPECT_EQ(fx.Grid->Heading, "Chorus");
    M_REC::ListRefresh()(13); // FX chains: the list of every chain
    EXPECT_EQ(fx.Grid->Heading, "All FX:");
    EXPECT_EQ(fx.Grid->getRows(), 8191);

    ProgramPageHooks::hooks().SongSelect_ShowMe("PRGR", kChannel, 0, 0, 0);
    SongSelect* songs = SongSelect::existing();
    ASSERT_NE(songs, nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return songs->isVisible(); }));
    testsupport::PaintCounter painted;
    songs->List->installEventFilter(&painted);
    QApplication::processEvents();
    painted.paints = 0;
    M_REC::ListRefresh()(405); // songs: the song list is drawn again
    EXPECT_TRUE(testsupport::pumpUntil([&] { return painted.paints > 0; }));
    songs->List->removeEventFilter(&painted);
}

// Stored FX chains that a receive run brings in, one by one and at the run's end, repaint the
// open chain selector's list.
TEST_F(Selectors, ChainsAReceiveRunBringsInRepaintTheOpenChainSelector)
{
    FXSelect& fx = chainSelector(503, kChannel, 0, 0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return fx.isVisible(); }));
    ASSERT_EQ(D::FXSelect_Win, 1);
    FIFOClass& fifo = *Mtn_MIDI_Declarations_Module::FIFO;
    testsupport::PaintCounter painted;
    fx.Grid->installEventFilter(&painted);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a chain of the run", [&] { fifo.Receive_ROM_FX_Chain(4100, std::string(), true); }},
        {"the end of an FX chain run", [&] { fifo.TerminateREC(13); }},
    };
    for (const auto& [what, step] : steps) {
        ASSERT_TRUE(testsupport::settle());
        painted.paints = 0;
        step();
        EXPECT_TRUE(testsupport::pumpUntil([&] { return painted.paints > 0; })) << what;
    }
    fx.Grid->removeEventFilter(&painted);
}

TEST_F(Selectors, ThePadsProgramControlOpensTheProgramChooser)
{
    QvrCont pad;
    ASSERT_TRUE(controls::padControlHooks().programSelector);
    controls::padControlHooks().programSelector(pad, kChannel);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypeX, "Pad");
    EXPECT_FALSE(w->ButNONE->isVisibleTo(w));
    // One title for every caller.
    EXPECT_EQ(w->windowTitle(), "Program Select");
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 1));
    EXPECT_EQ(w->StatPN->text().toStdString(), "ID# 1  " + D::MtnOBJ->Program[1].Name());
    // A category button lists that category's programs and applies none.
    const int64_t category = 3;
    ObjProgramClass& p = D::MtnOBJ->Program[4400];
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReCatM(category);
    sim().parameterMessages.clear();
    // The chooser's category frame is the main window's: titled "CATEGORY", its band green, the
    // thirteen categories four to a row and "FM" at the start of the last row.
    ButtonFrame& cats = *w->FrameCats;
    EXPECT_EQ(cats.geometry(), QRect(334, 156, 416, 168));
    EXPECT_EQ(cats.grab().toImage().pixelColor(3, 3), QColor(0, 98, 49));
    ASSERT_EQ(cats.buttons().size(), 14u);
    EXPECT_EQ(cats.buttons()[0]->Caption, Program_Banks_Module::categoryMain(1));
    EXPECT_EQ(cats.buttons()[3]->geometry(), QRect(312, 24, 92, 25));
    EXPECT_EQ(cats.buttons()[12]->geometry(), QRect(112, 132, 92, 25));
    EXPECT_EQ(cats.button("FM")->geometry(), QRect(12, 132, 88, 25));
    // The frame stands alone on the window's ground: no line or caption of the window's own in the
    // 8 pixels around it.
    const QImage shot = w->grab().toImage();
    const QRect around = cats.geometry().adjusted(-8, -8, 8, 8);
    int marks = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            marks += !cats.geometry().contains(x, y) && shot.pixelColor(x, y) != QColor(0x32, 0x34, 0x38);
    EXPECT_EQ(marks, 0);
    ctl::click(*cats.buttons()[std::size_t(category - 1)], 10, 8);
    EXPECT_EQ(w->PRGSGrid->Heading, StoredObjectLists::categoryHeading(category));
    EXPECT_EQ(w->PRGSGrid->ColorHeadFore, QColor(0xE2, 0xE2, 0xE2)); // the bank browser's is #D1D1D1
    ASSERT_GE(w->PRGSGrid->getRows(), 1);
    EXPECT_EQ(w->PRGSGrid->rowValue(w->PRGSGrid->getRows() - 1), 4400);
    EXPECT_TRUE(sim().parameterMessages.empty());
    ctl::click(*cats.button("FM"), 10, 8);
    EXPECT_EQ(w->PRGSGrid->Heading, "FM Programs");
    // "By Name": the search box over the stored programs; a hit is applied like a click.
    ctl::click(*w->BByName, 10, 8);
    ASSERT_TRUE(w->SearchB->isVisible());
    const int row = w->SearchB->findData(QVariant::fromValue<qlonglong>(4400));
    ASSERT_GE(row, 0);
    emit w->SearchB->activated(row);
    EXPECT_EQ(w->Cur_Obj, 4400);
    // "By ID": a number typed and confirmed picks the row at that position.
    ctl::click(*w->BByID, 10, 8);
    EXPECT_TRUE(w->SearchB->numberSearch());
    w->SearchB->setEditText("1");
    ctl::key(*w->SearchB->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->Cur_Obj, 1);
    ctl::click(*w->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing(), nullptr);
}

// The chooser lists its programs as the main window does: number, category picture, name and
// category name, the picture drawn from the stored program's categories at each paint.
TEST_F(Selectors, TheProgramChoosersListShowsEachProgramsCategoryPicture)
{
    QvrCont pad;
    controls::padControlHooks().programSelector(pad, kChannel);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    std::vector<QvrPrgGridControl*> grids;
    for (QWidget* child : w->findChildren<QWidget*>())
        if (auto* grid = dynamic_cast<QvrPrgGridControl*>(child))
            grids.push_back(grid);
    ASSERT_EQ(grids.size(), 1u) << "the list is the program grid";
    QvrPrgGridControl& g = *grids.front();
    EXPECT_EQ(g.geometry(), QRect(3, 27, 310, 364));
    EXPECT_EQ(g.Cols, 4);
    EXPECT_EQ((std::vector<Int>{g.ColWidth[0], g.ColWidth[1], g.ColWidth[2], g.ColWidth[3]}),
              (std::vector<Int>{40, 46, 144, 120}));
    ObjProgramClass& p = D::MtnOBJ->Program[1];
    ASSERT_TRUE(p.OK());
    p.ReCatM(4);
    p.ReCatS(2);
    ASSERT_TRUE(g.GetCatM && g.GetCatS);
    EXPECT_EQ(g.GetCatM(1), 4);
    EXPECT_EQ(g.GetCatS(1), 2);
    EXPECT_EQ(g.GetCaption(1, 1), p.Name());
    EXPECT_EQ(g.GetCaption(1, 2), Program_Banks_Module::categoryMain(4));
    // An ID without data: no name, category 0 and that category's name.
    ASSERT_FALSE(D::MtnOBJ->Program[8000].OK());
    EXPECT_EQ(g.GetCatM(8000), 0);
    EXPECT_EQ(g.GetCaption(8000, 1), "");
    EXPECT_EQ(g.GetCaption(8000, 2), Program_Banks_Module::categoryMain(0));
    EXPECT_FALSE(Program_Banks_Module::categoryMain(0).empty());
    // Row 0 is program 1: its picture cell follows the program's category.
    g.DrawMe();
    const QColor organ = g.buffer().pixelColor(3 + 60, 24 + 10);
    p.ReCatM(8);
    g.DrawMe();
    EXPECT_NE(g.buffer().pixelColor(3 + 60, 24 + 10), organ);
    p.ReCatM(4);
    g.DrawMe();
    EXPECT_EQ(g.buffer().pixelColor(3 + 60, 24 + 10), organ);
    w->close();
    QApplication::processEvents();
}

// The search box goes when the pointer enters the list or a click lands on the window's ground.
TEST_F(Selectors, TheProgramChoosersSearchBoxGoesWhenThePointerEntersTheListOrTheGroundIsClicked)
{
    QvrCont pad;
    controls::padControlHooks().programSelector(pad, kChannel);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    const QString shownAtOpen = w->StatPN->text();
    const std::function<void()> leaveBy[] = {
        [w] {
            QEnterEvent e(QPointF(50, 50), QPointF(53, 77), w->PRGSGrid->mapToGlobal(QPointF(50, 50)));
            QApplication::sendEvent(w->PRGSGrid, &e);
        },
        [w] { ctl::click(*w, 200, 410); },
    };
    for (const auto& leave : leaveBy) {
        ctl::click(*w->BByName, 10, 8);
        ASSERT_TRUE(w->SearchB->isVisible());
        leave();
        EXPECT_FALSE(w->SearchB->isVisible());
    }
    EXPECT_EQ(w->StatPN->text(), shownAtOpen) << "nothing applied";
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheProgramChoosersListFollowsTheHeightInWholeRowsAndItsButtonsStay)
{
    QvrCont pad;
    controls::padControlHooks().programSelector(pad, kChannel);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    // A close and a minimise box, no maximise box.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QPoint ok = w->ExitC->pos(), none = w->ButNONE->pos();
    // Height, then the list's height: its header and the whole rows that fit.
    for (auto [height, grid] : std::vector<std::pair<int, int>>{{430, 364}, {440, 384}, {64, 24}, {700, 644}}) {
        w->resize(790, height);
        QApplication::processEvents();
        EXPECT_EQ(w->PRGSGrid->height(), grid) << height;
        EXPECT_EQ(w->ExitC->pos(), ok) << height;
        EXPECT_EQ(w->ButNONE->pos(), none) << height;
    }
    w->close();
    QApplication::processEvents();
}

// The hidden combo's pick by row: nothing below row 1, the row's program once (not again while
// it is the one applied last), the out-of-bounds failure past row 9000.
TEST_F(Selectors, TheProgramChoosersPickByComboRowAppliesItsProgramOnce)
{
    ProgSelect::instance().ShowMe("", 0, 0);
    ProgSelect& w = *ProgSelect::existing();
    w.Cur_Obj = 7;
    w.SelectBy(0);
    EXPECT_EQ(w.Cur_Obj, 7);
    w.SC[5] = 4100;
    w.SelectBy(5);
    EXPECT_EQ(w.Cur_Obj, 4100);
    EXPECT_EQ(w.selBy, 4100);
    w.Cur_Obj = 7;
    w.SelectBy(5);
    EXPECT_EQ(w.Cur_Obj, 7);
    EXPECT_THROW(w.SelectBy(9001), platform::OutOfBoundsException);
    // The combo box the rows stand for lies hidden above the window's top edge; a row chosen in
    // it is picked as row + 1, once.
    ASSERT_NE(w.SearC, nullptr);
    EXPECT_FALSE(w.SearC->isVisible());
    EXPECT_EQ(w.SearC->geometry(), QRect(356, -51, 183, 20));
    w.SC[2] = 4101;
    w.SearC->addItems({"a", "b"});
    w.SearC->setCurrentIndex(1);
    EXPECT_EQ(w.Cur_Obj, 4101);
    // An ID past the store fails before anything is applied; so does a pads pick without the
    // pads' program control.
    for (Int id : {-1, 8192})
        EXPECT_THROW(w.SelectObject(id), platform::OutOfBoundsException) << id;
    EXPECT_EQ(w.Cur_Obj, 4101);
    w.ShowMe("Pad", 0, 0);
    EXPECT_THROW(w.SelectObject(5), platform::NilObjectException);
    w.close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheProgramChoosersViewFrameCarriesItsViewCaption)
{
    ProgSelect::instance().ShowMe("CMix", 0, 0);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    // "View:" stands in the frame's top left corner, under the first view button: with the
    // button out of the way its light grey letters show on the window's ground.
    w->BBuser->hide();
    const QImage shot = w->grab().toImage();
    int letters = 0;
    for (int y = 30; y <= 45; ++y)
        for (int x = 336; x <= 372; ++x) {
            const QColor c = shot.pixelColor(x, y);
            letters += c.red() > 0x90 && c.green() > 0x90 && c.blue() > 0x90;
        }
    EXPECT_GT(letters, 15);
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheManagerButtonReadsWhiteUntilThePanelHasBeenClosed)
{
    ProgramPageHooks::hooks().SongSelect_ShowMe("MSTS", 0, 0, 0, 0);
    SongSelect& w = *SongSelect::existing();
    QApplication::processEvents();
    ASSERT_EQ(w.ButLib->Caption, "MANAGER");
    EXPECT_EQ(w.ButLib->TextColor, QColor(255, 255, 255));
    EXPECT_EQ(w.size(), QSize(440, 464));
    ctl::click(*w.ButLib, 10, 8);
    ASSERT_TRUE(w.LibC->isVisible());
    EXPECT_EQ(w.width(), 600);
    EXPECT_EQ(w.ButLib->Caption, "Close");
    EXPECT_EQ(w.ButLib->TextColor, QColor(255, 255, 255));
    // The panel lies on the form's ground, not on the colour the song window paints itself in.
    EXPECT_EQ(w.LibC->MeColor, QColor(0x32, 0x34, 0x38));
    // Stacked just above the view button, under the window's own widgets made after it (its
    // status line): where a panel made with the window stands.
    QObjectList stack;
    for (QObject* child : w.children())
        if (child->isWidgetType())
            stack.push_back(child);
    EXPECT_EQ(stack.indexOf(w.LibC), stack.indexOf(w.ButView) + 1);
    EXPECT_LT(stack.indexOf(w.LibC), stack.indexOf(w.Stat));
    ctl::click(*w.ButLib, 10, 8);
    EXPECT_FALSE(w.LibC->isVisible());
    EXPECT_EQ(w.width(), 600);
    EXPECT_EQ(w.ButLib->Caption, "MANAGER");
    EXPECT_EQ(w.ButLib->TextColor, QColor(0xEE, 0xC6, 0x8A));
    w.close();
    QApplication::processEvents();
}

// The manager panel widens a narrower window to the panel's own width: 600 pixels as made, then
// the width the window had when the panel last showed. Hiding it leaves the window's width.
TEST_F(Selectors, TheManagerPanelWidensANarrowerWindowToThePanelsLastWidth)
{
    ArpSelect& w = ArpSelect::instance();
    w.ShowArpSelect(33, New_MasterModule::MSTPAR(3162));
    QApplication::processEvents();
    ASSERT_EQ(w.width(), 360);
    const struct {
        int before, shown;
    } steps[] = {{360, 600}, {700, 700}, {400, 700}, {800, 800}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.before);
        w.resize(step.before, w.height());
        QApplication::processEvents();
        ASSERT_EQ(w.width(), step.before);
        ctl::click(*w.ButLib, 10, 8);
        ASSERT_TRUE(w.LibC->isVisible());
        EXPECT_EQ(w.width(), step.shown);
        EXPECT_EQ(w.LibC->geometry(), QRect(0, 0, step.shown, w.height()));
        ctl::click(*w.ButLib, 10, 8);
        ASSERT_FALSE(w.LibC->isVisible());
        EXPECT_EQ(w.width(), step.shown);
    }
    w.close();
    QApplication::processEvents();
}

TEST_F(Selectors, AResizedSelectorKeepsWholeRowsAndItsOKAtTheFootAFixedOneKeepsItsForm)
{
    // 360 x 428: the list from top 22 takes 18 whole rows, OK 60 from the right and 40 from the
    // bottom; 500 x 600: 26 rows.
    for (ObjectSelector* w : std::initializer_list<ObjectSelector*>{&SongSelect::instance(), &ArpSelect::instance()}) {
        w->show();
        for (auto [size, grid] : std::vector<std::pair<QSize, int>>{{{440, 464}, 424}, {{500, 600}, 564}}) {
            w->resize(size);
            QApplication::processEvents();
            EXPECT_EQ(w->Grid->height(), grid) << w->windowTitle().toStdString();
            EXPECT_EQ(w->ExitC->pos(), QPoint(size.width() - 60, size.height() - 40)) << w->windowTitle().toStdString();
        }
        w->close();
    }
    {
        ObjectSelector* w = &FXSelectPstID::instance();
        const QPoint ok(368, 434);
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->ExitC->pos(), ok) << w->windowTitle().toStdString();
        if (w == FXSelectPstID::existing()) {
            // A close box and no other.
            EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            // The two view buttons in a column at the left edge, the algorithm's name above the
            // list, and the stepping view button parked above the top edge.
            auto* p = static_cast<FXSelectPstID*>(w);
            EXPECT_EQ(p->ButFound->geometry(), QRect(8, 5, 64, 20));
            EXPECT_EQ(p->ButAZ->geometry(), QRect(8, 27, 64, 20));
            EXPECT_EQ(p->ST->geometry(), QRect(84, 5, 263, 15));
            EXPECT_EQ(p->Grid->geometry().topLeft(), QPoint(84, 27));
            EXPECT_EQ(p->Grid->width(), 263);
            EXPECT_EQ(p->ButView->geometry(), QRect(252, -59, 64, 20));
            // "Show All" lies above the top edge too, where no click reaches it.
            ASSERT_NE(p->ButC, nullptr);
            EXPECT_EQ(p->ButC->Caption, "Show All");
            EXPECT_EQ(p->ButC->geometry(), QRect(41, -58, 84, 17));
            EXPECT_TRUE(p->ButC->NotCentered);
            EXPECT_FALSE(p->ButC->Click);
        }
        w->close();
    }
    QApplication::processEvents();
}

// The chooser's views: a new window lists IDs 1 to 2560, stored or not; "Found" and "A...Z"
// narrow the view of every ID to the stored programs (by ID, by name) and leave a list that is
// already shown as it is; "All Programs" lists every ID and leaves the search box open; "USER" the
// stored user programs in ID order. No view has a heading.
TEST_F(Selectors, TheProgramChoosersViewsNarrowEveryIdToTheStoredPrograms)
{
    for (auto [id, name] : std::vector<std::pair<Int, const char*>>{{4400, "Zulu Pad"}, {4401, "Alpha Lead"}}) {
        ObjProgramClass& p = D::MtnOBJ->Program[id];
        p.CopyFrom(ObjProgramClass::InitialImage());
        std::string n = name;
        n.resize(20, ' ');
        p.ReName(platform::ByteBuffer::fromString(n));
    }
    std::vector<Int> stored, user;
    for (Int id = 1; id <= 8191; ++id)
        if (D::MtnOBJ->Program[id].OK()) {
            stored.push_back(id);
            if (id >= 4096)
                user.push_back(id);
        }
    auto shown = [](const QvrGridBase& g) {
        std::vector<Int> ids;
        for (Int r = 0; r < g.getRows(); ++r)
            ids.push_back(g.rowValue(r));
        return ids;
    };
    auto position = [](const std::vector<Int>& ids, Int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    QvrCont pad;
    controls::padControlHooks().programSelector(pad, kChannel);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    QvrPrgGridControl& g = *w->PRGSGrid;
    QApplication::processEvents();
    for (Button_Class* b : {w->BBuser, w->BBank3, w->BAZ, w->BFound, w->BByName, w->BByID})
        EXPECT_EQ(b->TextColor, QColor(0xE1, 0xE1, 0xE1)) << b->Caption;
    EXPECT_EQ(w->BLib->TextColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(g.ModeX, 0);
    EXPECT_EQ(g.getRows(), 2560);
    EXPECT_EQ(g.rowValue(0), 1);
    EXPECT_EQ(g.rowValue(2559), 2560);
    EXPECT_EQ(g.Heading, "");
    // "By Name" opens the search box; "Found" closes it and lists the stored programs by ID.
    ctl::click(*w->BByName, 10, 8);
    EXPECT_TRUE(w->SearchB->isVisible());
    ctl::click(*w->BFound, 10, 8);
    EXPECT_FALSE(w->SearchB->isVisible());
    EXPECT_EQ(shown(g), stored);
    EXPECT_EQ(g.Heading, "");
    // A list is shown: "A...Z" changes nothing.
    ctl::click(*w->BAZ, 10, 8);
    EXPECT_EQ(shown(g), stored);
    // "All Programs": every ID, the search box left open.
    ctl::click(*w->BByID, 10, 8);
    ctl::click(*w->BBank3, 10, 8);
    EXPECT_EQ(g.ModeX, 0);
    EXPECT_EQ(g.getRows(), 8191);
    EXPECT_EQ(g.rowValue(8190), 8191);
    EXPECT_TRUE(w->SearchB->isVisible());
    // From every ID, "A...Z" lists the same programs by name.
    ctl::click(*w->BAZ, 10, 8);
    std::vector<Int> byName = shown(g);
    EXPECT_LT(position(byName, 4401), position(byName, 4400));
    std::sort(byName.begin(), byName.end());
    EXPECT_EQ(byName, stored);
    // "USER": the stored user programs in ID order, whatever was shown; the main window's
    // program search box goes, the chooser's own stays.
    int mainSearchHidden = 0;
    const auto hide = std::exchange(MainWindowSeam::hooks().hideProgramSearch, [&] { ++mainSearchHidden; });
    ctl::click(*w->BByName, 10, 8);
    ctl::click(*w->BBuser, 10, 8);
    MainWindowSeam::hooks().hideProgramSearch = hide;
    EXPECT_EQ(shown(g), user);
    EXPECT_EQ(g.Heading, "");
    EXPECT_EQ(mainSearchHidden, 1);
    EXPECT_TRUE(w->SearchB->isVisible());
    w->close();
    QApplication::processEvents();
}

// The search box, made at the first search, stands in the Tab order where it stood when the
// window made it: Tab from it goes on to the first category button, and back from there to it.
TEST_F(Selectors, TabFromTheChoosersSearchBoxGoesOnToTheCategoryButtons)
{
    QvrCont pad;
    controls::padControlHooks().programSelector(pad, 0);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    ctl::click(*w->BByName, 10, 8);
    ASSERT_NE(w->SearchB, nullptr);
    ASSERT_TRUE(w->SearchB->isVisible());
    ASSERT_EQ(w->focusWidget(), w->SearchB);
    Button_Class* firstCategory = w->FrameCats->buttons().front();
    testsupport::events::keyPress(w->focusWidget(), Qt::Key_Tab, "\t");
    EXPECT_EQ(w->focusWidget(), firstCategory);
    testsupport::events::keyPress(w->focusWidget(), Qt::Key_Backtab, {}, false, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), w->SearchB);
    // Back once more: the program list, the focus taker made before the search box.
    testsupport::events::keyPress(w->focusWidget(), Qt::Key_Backtab, {}, false, Qt::ShiftModifier);
    EXPECT_EQ(w->focusWidget(), w->PRGSGrid);
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheProgramChoosersViewButtonsLightUpUnderThePointer)
{
    QvrCont pad;
    controls::padControlHooks().programSelector(pad, kChannel);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto enter = [](QWidget& b) {
        QEnterEvent e(QPointF(5, 5), b.mapTo(b.window(), QPointF(5, 5)), b.mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(&b, &e);
    };
    auto leave = [](QWidget& b) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&b, &e);
    };
    for (Button_Class* b : {w->BAZ, w->BFound, w->BByName, w->BByID}) {
        enter(*b);
        EXPECT_EQ(b->TextColor, QColor(0xF4, 0xF4, 0xF4)) << b->Caption;
        leave(*b);
        EXPECT_EQ(b->TextColor, QColor(0xE5, 0xE5, 0xE5)) << b->Caption;
    }
    // The other buttons keep their colour.
    for (Button_Class* b : {w->BBuser, w->BBank3, w->BLib}) {
        const QColor before = b->TextColor;
        enter(*b);
        EXPECT_EQ(b->TextColor, before) << b->Caption;
        leave(*b);
    }
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheMultiSelectorMakesAPickedMultiCurrentInMultiMode)
{
    std::vector<multitest::Zone> zones{multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true))};
    D::MtnOBJ->Multi[4200].CopyFrom(multitest::makeImage(zones, "Picked Multi"));
    ASSERT_NE(Win_Manage_Module::Mtn_Mode, 1);
    SetupSel::instance().ShowMe("");
    ASSERT_NE(multiList(), nullptr);
    ASSERT_TRUE(clickRow(*multiList(), 4200));
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().currentMulti == 4200; }, 30000));
    // The switch to multi mode closed the selectors, this one too.
    EXPECT_TRUE(testsupport::pumpUntil([] { return SetupSel::existing() == nullptr; }));
    // Picked in multi mode, the window stays for the next pick.
    SetupSel& w = SetupSel::instance();
    w.ShowMe("");
    ASSERT_NE(multiList(), nullptr);
    ASSERT_TRUE(clickRow(*multiList(), 4200));
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    EXPECT_TRUE(w.isVisible());
    ctl::key(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(SetupSel::existing(), nullptr);
}

TEST_F(Selectors, TheMultiSelectorKeepsTheKeysUntilItsListIsClicked)
{
    MultiSetting setting(1, 8191);
    SetupSel& w = SetupSel::instance();
    for (int opening = 0; opening < 2; ++opening) {
        w.ShowMe("M");
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus, &w) << opening;
        const Int before = setting.c.mValue;
        ctl::key(*focus, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(setting.c.mValue, before) << "an arrow picked nothing, opening " << opening;
        EXPECT_TRUE(w.isVisible());
    }
    w.close();
    QApplication::processEvents();
}

// A stored multi whose zones run past the end of its image: the pick says once that it cannot
// be read and changes nothing: no mode switch, no message to the instrument, the edit multi and
// the current multi as they were.
TEST_F(Selectors, APickOfAMultiThatCannotBeReadRefusesItOnceAndChangesNothing)
{
    std::vector<multitest::Zone> zones{multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true)),
                                       multitest::makeZone(2, std::vector<bool>(28, true), std::vector<bool>(46, true))};
    platform::ByteBuffer image = multitest::makeImage(zones, "Damaged Multi");
    image.resize(image.size() - 200); // the second zone ends inside the image no more
    D::MtnOBJ->Multi[4201].CopyFrom(image);
    SetupSel& w = SetupSel::instance();
    w.ShowMe("");
    QApplication::processEvents();
    const Int mode = Win_Manage_Module::Mtn_Mode;
    const Int setNo = D::CUR_SetNo;
    const platform::ByteBuffer editMulti = Program_Banks_Module::MtnSET->DATA;
    const std::size_t commands = sim().commands.size(), sent = sim().received().size();
    const int dropped = platform::droppedFailureCount();
    testsupport::shownMessages().clear();

    ASSERT_NE(multiList(), nullptr);
    ASSERT_TRUE(clickRow(*multiList(), 4201));
    EXPECT_TRUE(testsupport::settle()) << "anything the pick set going has run";
    testsupport::pumpFor(50); // nothing may go out a while later either
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("4201"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_NE(testsupport::shownMessages()[0].find("cannot be read"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_EQ(platform::droppedFailureCount(), dropped);
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, mode);
    EXPECT_EQ(D::CUR_SetNo, setNo);
    EXPECT_EQ(Program_Banks_Module::MtnSET->DATA, editMulti);
    EXPECT_EQ(sim().commands.size(), commands);
    EXPECT_EQ(sim().received().size(), sent);
    EXPECT_NE(sim().currentMulti, 4201);
    EXPECT_TRUE(w.isVisible());
}

// The multi selector's form: a fixed 341 x 411 modal window with a close box, painted in its
// ground colour; the list from the window's top edge, two columns; OK; nothing else on it.
TEST_F(Selectors, TheMultiSelectorIsItsListFromTheTopEdgeAndOKAlone)
{
    SetupSel::instance().ShowMe("M");
    QWidget& w = SetupSel::instance();
    QApplication::processEvents();
    EXPECT_EQ(D::SetupSel_Win, 1);
    EXPECT_EQ(w.windowTitle(), "Select Multi");
    EXPECT_EQ(w.size(), QSize(341, 411));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);

    QvrGridControl* g = multiList();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->geometry(), QRect(5, 0, 227, 404));
    EXPECT_EQ(g->Cols, 2);
    EXPECT_EQ(g->ColWidth[0], 40);
    EXPECT_EQ(g->ColWidth[1], 170);
    EXPECT_EQ(g->RowHeight, 20);
    EXPECT_EQ(g->HeadHeight, 24);
    EXPECT_EQ(g->TextSize, 12);
    EXPECT_FALSE(g->MultiSelect);
    EXPECT_FALSE(g->DragON);
    EXPECT_EQ(g->BackCokor, QColor(0x14, 0x16, 0x18));
    EXPECT_EQ(g->Row, -1);
    EXPECT_EQ(g->IndexTop, 0);

    std::vector<Button_Class*> buttons;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (auto* b = dynamic_cast<Button_Class*>(c); b && b->isVisibleTo(&w))
            buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 1u);
    Button_Class& ok = *buttons[0];
    EXPECT_EQ(ok.Caption, "OK");
    EXPECT_EQ(ok.FontSize, 11);
    // Button look 5: the bar face, a white caption, 20 high.
    EXPECT_EQ(ok.geometry(), QRect(261, 373, 52, 20));
    EXPECT_EQ(ok.Style, 100);
    EXPECT_EQ(ok.TextColor, QColor(255, 255, 255));

    const QImage shown = w.grab().toImage();
    for (QPoint p : {QPoint(2, 200), QPoint(280, 100), QPoint(240, 408)})
        EXPECT_EQ(shown.pixelColor(p), QColor(0x32, 0x34, 0x38)) << p.x() << "," << p.y();

    ctl::click(ok, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(SetupSel::existing(), nullptr);
    EXPECT_EQ(D::SetupSel_Win, 0);
}

// Row r of the list is multi number r + 1, from 1 to the highest multi ID, a slot without a multi
// too: a list of the numbers 1 to 2560 alone would leave the user multis out of reach. A row
// shows its number and the stored multi's name; a pick of an empty slot still makes its number
// the instrument's current multi.
TEST_F(Selectors, TheMultiListReachesTheUserMultisAndTheEmptySlots)
{
    D::MtnOBJ->Multi[8191].CopyFrom(multitest::makeImage(
        {multitest::makeZone(1, std::vector<bool>(28, true), std::vector<bool>(46, true))}, "Last User Multi"));
    SetupSel::instance().ShowMe("");
    QvrGridControl* g = multiList();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getRows(), 8191);
    for (Int r : {0, 2559, 2560, 4095, 4096, 8190})
        EXPECT_EQ(g->rowValue(r), r + 1);
    ASSERT_TRUE(g->GetCaption);
    EXPECT_EQ(g->GetCaption(8191, 0), "8191");
    EXPECT_EQ(g->GetCaption(8191, 1), "Last User Multi");
    EXPECT_EQ(g->GetCaption(3000, 0), "3000");
    EXPECT_EQ(g->GetCaption(3000, 1), "");
    EXPECT_EQ(g->GetCaption(8191, 2), "");

    ASSERT_TRUE(clickRow(*g, 8191));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().currentMulti == 8191; }, 30000));
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    // In multi mode now: the window opened again stays open after its pick.
    EXPECT_TRUE(testsupport::pumpUntil([] { return SetupSel::existing() == nullptr; }));
    SetupSel::instance().ShowMe("");
    g = multiList();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(clickRow(*g, 3000));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().currentMulti == 3000; }, 30000));
    EXPECT_EQ(D::CUR_SetNo, 3000);
    EXPECT_TRUE(SetupSel::instance().isVisible());
}

// With the key "M" a pick is the master setting that names a multi, within that control's range,
// and nothing goes to the instrument's current multi. A double click picks and leaves the window
// open; a contextual click picks and opens no menu; the arrows step and pick once the list has
// the focus. Shown again with another key, the next pick does what that key says.
TEST_F(Selectors, TheMultiSelectorPicksTheMasterMultiSettingAndHasNoMenu)
{
    MultiSetting setting(1, 100);
    bool menu = false;
    PopupMenu::setChooser([&](const MenuTree::Node&, int64_t, int64_t) {
        menu = true;
        return std::optional<int64_t>();
    });
    const int current = sim().currentMulti;
    SetupSel::instance().ShowMe("M");
    QApplication::processEvents();
    QvrGridControl* g = multiList();
    ASSERT_NE(g, nullptr);
    auto rowPoint = [&](Int id) {
        return QPoint(60, int(g->HeadHeight + (id - 1 - g->IndexTop) * g->RowHeight + 10));
    };
    testsupport::events::doubleClick(g, rowPoint(7));
    QApplication::processEvents();
    EXPECT_EQ(setting.c.mValue, 7);
    ASSERT_NE(SetupSel::existing(), nullptr) << "a double click closed the window";
    EXPECT_TRUE(SetupSel::existing()->isVisible());

    ASSERT_TRUE(clickRow(*g, 9, Qt::RightButton));
    QApplication::processEvents();
    EXPECT_EQ(setting.c.mValue, 9);
    EXPECT_FALSE(menu) << "a contextual click opened a menu";

    ASSERT_TRUE(clickRow(*g, 99));
    ctl::key(*g, Qt::Key_Down);
    EXPECT_EQ(setting.c.mValue, 100);
    ctl::key(*g, Qt::Key_Down); // 101: outside the setting's range, it stays
    EXPECT_EQ(setting.c.mValue, 100);
    ASSERT_TRUE(clickRow(*g, 3000));
    EXPECT_EQ(setting.c.mValue, 100);
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(sim().currentMulti, current);

    // The same window shown with another key: the next pick selects the multi.
    SetupSel::instance().ShowMe("");
    ASSERT_EQ(multiList(), g);
    ASSERT_TRUE(clickRow(*g, 12));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().currentMulti == 12; }, 30000));
    EXPECT_EQ(setting.c.mValue, 100);
}

// The edit menu of a stored-object list: the same three entries for every slot, an empty one and a
// factory ID alike; no paste of a clipboard that holds nothing; a sample setting or a song image
// too short to be a song pasted into the store only, nothing sent.
TEST_F(Selectors, TheEditMenuIsTheSameForEverySlotAndAPasteTheInstrumentCannotTakeStaysHere)
{
    MtnClass& store = D::MtnOBJ();
    const Int empty = 8000;
    store.Song[empty].CopyFrom(platform::ByteBuffer());
    auto captions = [](const MenuTree::Node& m) {
        std::vector<std::string> c;
        for (const auto& n : m.children)
            c.push_back(n.caption);
        return c;
    };
    ObjectClipboards::copy(112, store.Song[empty]);
    EXPECT_EQ(captions(ObjectSelectMenu::editMenu(store, 112, empty)), (std::vector<std::string>{"Copy ", "-", "Delete "}));
    EXPECT_EQ(captions(ObjectSelectMenu::editMenu(store, 112, 100)).size(), 3u);
    EXPECT_TRUE(ObjectSelectMenu::editMenu(store, 112, 0).children.empty());
    // Past the store's last ID the menu reads outside it: the index error.
    EXPECT_THROW(ObjectSelectMenu::editMenu(store, 112, 8192), platform::OutOfBoundsException);
    struct Case {
        Int typeCode;
        std::size_t length;
    };
    for (const Case& c : {Case{158, 60}, Case{112, 100}}) {
        std::string image = "Pasted Here";
        image.resize(20, '\0');
        image.resize(c.length, '\x01');
        StoredObject& from = store.ObjectOf(c.typeCode, 7999);
        from.CopyFrom(platform::ByteBuffer::fromString(image));
        ObjectClipboards::copy(c.typeCode, from);
        store.ObjectOf(c.typeCode, empty).CopyFrom(platform::ByteBuffer());
        EXPECT_EQ(captions(ObjectSelectMenu::editMenu(store, c.typeCode, empty))[1], "Paste " + std::string("Pasted Here"))
            << c.typeCode;
        const std::size_t sent = sim().received().size();
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(2); });
        EXPECT_EQ(ObjectSelectMenu::PopSubObjEdit(c.typeCode, empty, 0, 0), ObjectSelectMenu::kPaste) << c.typeCode;
        PopupMenu::setChooser({});
        EXPECT_EQ(store.ObjectOf(c.typeCode, empty).DATA, platform::ByteBuffer::fromString(image)) << c.typeCode;
        EXPECT_TRUE(testsupport::settle());
        EXPECT_EQ(sim().received().size(), sent) << c.typeCode;
    }
}

TEST_F(Selectors, APasteTheInstrumentCannotTakeReplacesTheSlotsBlankPaddedTwinByTheCopyAsItIs)
{
    // The slot holds the copy's image with its name padded with blanks: a paste that is not sent
    // still leaves the copy itself, its name field as the copy has it.
    MtnClass& store = D::MtnOBJ();
    const Int slot = 8000;
    for (const Int typeCode : {Int(158), Int(112)}) {
        std::string image = "Pasted Here";
        image.resize(20, '\0');
        image.resize(typeCode == 158 ? 60 : 100, '\x01');
        StoredObject& from = store.ObjectOf(typeCode, 7999);
        from.CopyFrom(platform::ByteBuffer::fromString(image));
        ObjectClipboards::copy(typeCode, from);
        store.ObjectOf(typeCode, slot).CopyFrom(from.HeldImage());
        ASSERT_NE(store.ObjectOf(typeCode, slot).DATA, from.DATA) << typeCode;
        const std::size_t sent = sim().received().size();
        PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(2); });
        EXPECT_EQ(ObjectSelectMenu::PopSubObjEdit(typeCode, slot, 0, 0), ObjectSelectMenu::kPaste) << typeCode;
        PopupMenu::setChooser({});
        EXPECT_EQ(store.ObjectOf(typeCode, slot).DATA, platform::ByteBuffer::fromString(image)) << typeCode;
        EXPECT_TRUE(testsupport::settle());
        EXPECT_EQ(sim().received().size(), sent) << typeCode;
    }
}

TEST_F(Selectors, TheTransferMenuReceivesCCSequencerPresets)
{
    // Every kind with a transfer names it in both items; CC-sequencer presets can be received
    // (bulk kind 4775), and the transmit dialog has no transfer of them to offer.
    const MenuTree::Node arp = ObjectSelectMenu::transferMenu(168);
    ASSERT_EQ(arp.children.size(), 2u);
    EXPECT_EQ(arp.children[0].caption, "Receive Arp Preset Data");
    EXPECT_EQ(arp.children[1].caption, "Send Arp Preset Data");
    const MenuTree::Node ccs = ObjectSelectMenu::transferMenu(174);
    ASSERT_EQ(ccs.children.size(), 1u);
    EXPECT_EQ(ccs.children[0].caption, "Receive CCS Preset Data");
    EXPECT_EQ(ccs.children[0].tag.value_or(0), 1);
    EXPECT_EQ(ObjectSelectMenu::bulkKind(174), 4775);
    // Choosing it opens the bulk receive for CC-sequencer presets.
    std::string caption;
    QTimer::singleShot(0, [&caption] {
        if (M_REC::exists()) {
            caption = M_REC::instance().StatT->text().toStdString();
            M_REC::instance().CancelCom->click();
        }
    });
    PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) { return std::optional<int64_t>(1); });
    EXPECT_EQ(ObjectSelectMenu::PopSubObjMIDI(174, 10, 10), 1);
    PopupMenu::setChooser({});
    QApplication::processEvents();
    EXPECT_EQ(caption, "Receive CCS Presets:");
}

TEST_F(Selectors, TheArpPresetSelectorHandsThePresetToItsControl)
{
    platform::ByteBuffer preset = platform::ByteBuffer::fromString(std::string("Up Down 8") + std::string(11, '\0'));
    preset.append(platform::ByteBuffer(80));
    D::MtnOBJ->Arp_Obj[4500].CopyFrom(preset);
    QvrVirPRGCont* control = New_MasterModule::MSTPAR(3162); // a control of range 0-8191
    ASSERT_NE(control, nullptr);
    ArpSelect& w = ArpSelect::instance();
    // Made with no preset control, a choice has no control to go to: the nil-object failure.
    EXPECT_THROW(w.SelectObject(4500), platform::NilObjectException);
    w.ShowArpSelect(33, control);
    EXPECT_EQ(w.Grid->Heading, "Found:");
    ASSERT_TRUE(clickRow(*w.Grid, 4500));
    EXPECT_EQ(D::MtnMASTER->read_Master(3162), 4500);
    // An ID past the store is the index error, after the control has passed it over.
    EXPECT_THROW(w.SelectObject(8192), platform::OutOfBoundsException);
    EXPECT_EQ(w.Cur_Obj, 8192);
    EXPECT_EQ(D::MtnMASTER->read_Master(3162), 4500);
    // The view button names the view shown and steps on to the next at each click; the user
    // presets' list has the first view's heading.
    EXPECT_EQ(w.ButView->Caption, "Found");
    struct Step {
        const char* heading;
        const char* caption;
        Int rows;
    };
    for (const Step& step : {Step{"Sorted A...Z:", "A...Z", 1}, Step{"All Presets:", "All", 8191},
                             Step{"Found:", "User", 1}, Step{"Found:", "Found", 1}}) {
        ctl::click(*w.ButView, 10, 8);
        EXPECT_EQ(w.Grid->Heading, step.heading) << step.caption;
        EXPECT_EQ(w.ButView->Caption, step.caption);
        EXPECT_EQ(w.Grid->getRows(), step.rows) << step.caption;
    }
    w.close();
    QApplication::processEvents();
    EXPECT_FALSE(D::ArpSelect_win);
}

// A deletion the instrument confirmed makes the open arpeggiator preset selector list every
// slot, the emptied one among them.
TEST_F(Selectors, AConfirmedDeleteListsEveryPresetInTheArpSelector)
{
    platform::ByteBuffer preset = platform::ByteBuffer::fromString(std::string("Up Down 8") + std::string(11, '\0'));
    preset.append(platform::ByteBuffer(80));
    D::MtnOBJ->Arp_Obj[4500].CopyFrom(preset);
    QvrVirPRGCont* control = New_MasterModule::MSTPAR(3162);
    ASSERT_NE(control, nullptr);
    ArpSelect& w = ArpSelect::instance();
    w.ShowArpSelect(33, control);
    ASSERT_EQ(w.Grid->Heading, "Found:");
    D::MtnOBJ->ClearObject(168, 4500);
    TransferHooks::objectDeleted(168);
    EXPECT_EQ(w.Grid->Heading, "All Presets:");
    EXPECT_EQ(w.Grid->getRows(), 8191);
    TransferHooks::objectDeleted(138); // another kind: the selector stays as it is
    EXPECT_EQ(w.Grid->Heading, "All Presets:");
    w.close();
    QApplication::processEvents();
}

// In multi mode a pick goes to the zone shown when it is made; back in program mode, with the
// chooser still open, a pick changes nothing: the channel keeps its program and its buffer, and
// nothing goes to the instrument. While the multi window is open in program mode, a pick goes to
// the zone it shows, however the chooser was opened; once that window has closed, it changes nothing.
TEST_F(Selectors, TheZoneProgramMenuOpensTheChooserAndAChoiceGoesToTheZoneShownNow)
{
    QvrVirPRGCont* zoneProgram = New_SetupModule::MLT_ZONE.at(93);
    ASSERT_NE(zoneProgram, nullptr);
    for (Int id : {4300, 4301}) {
        ObjProgramClass& p = D::MtnOBJ->Program[id];
        p.CopyFrom(ObjProgramClass::InitialImage());
        p.ReName(platform::ByteBuffer::fromString("Zone Choice " + std::to_string(id)));
    }
    enterMultiMode(6, "Zone Multi");
    if (HasFatalFailure())
        return;
    D::CUR_CHANNEL = 3;
    zoneProgram->CEXE_Show_Menu(0, 3, 93, 0, 0, 0);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypeX, "Szone");
    EXPECT_EQ(w->MyChan, 3);
    EXPECT_TRUE(w->ButNONE->isVisibleTo(w));
    sim().parameterMessages.clear();
    ctl::click(*w->BBuser, 10, 8); // the user programs
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 4300));
    ASSERT_FALSE(sim().parameterMessages.empty());
    EXPECT_EQ(lastValue(), 4300);
    EXPECT_EQ(sim().parameterMessages.back().address1, 3);
    // The chooser stays open while the user moves to another zone: a choice goes to the zone
    // the multi window shows now.
    D::CUR_CHANNEL = 5;
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 4301));
    EXPECT_EQ(lastValue(), 4301);
    EXPECT_EQ(sim().parameterMessages.back().address1, 5);
    ctl::click(*w->ButNONE, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(lastValue(), 0);
    EXPECT_EQ(sim().parameterMessages.back().address1, 5);
    EXPECT_EQ(ProgSelect::existing(), nullptr);

    // Opened again for a zone, then back to program mode: the chooser stays, and a pick in it
    // reaches no zone and no channel.
    zoneProgram->CEXE_Show_Menu(0, 3, 93, 0, 0, 0);
    TMAIN_Module::Belmar_SelectMode(1);
    ASSERT_EQ(Win_Manage_Module::Mtn_Mode, 0);
    ASSERT_TRUE(testsupport::settle()) << "the mode switch's requests and their answers";
    w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    const Int channel = D::CUR_CHANNEL;
    const Int plays = D::CUR_Prg[std::size_t(channel)];
    const std::string buffer = editBuffer(int(channel)).ProgramName();
    ctl::click(*w->BBuser, 10, 8); // the user programs
    const std::string said = w->StatPN->text().toStdString();
    const std::size_t before = sim().received().size();
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 4300));
    EXPECT_TRUE(testsupport::settle()) << "what the pick set going has run";
    EXPECT_EQ(sim().received().size(), before);
    EXPECT_EQ(D::CUR_Prg[std::size_t(channel)], plays);
    EXPECT_EQ(editBuffer(int(channel)).ProgramName(), buffer);
    EXPECT_EQ(w->StatPN->text().toStdString(), said);
    // The multi window opened in program mode, the chooser still open from multi mode: the zone
    // the window shows takes the pick.
    ASSERT_TRUE(TMAIN_Module::open("edit-multi"));
    ASSERT_TRUE(testsupport::settle()) << "the multi window's requests and their answers";
    ASSERT_TRUE(D::Setup_Win);
    ASSERT_EQ(ProgSelect::existing(), w);
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 4300));
    EXPECT_EQ(lastValue(), 4300);
    EXPECT_EQ(sim().parameterMessages.back().address1, D::CUR_CHANNEL);
    // Opened anew from it in program mode: the zone takes its pick.
    zoneProgram->CEXE_Show_Menu(0, D::CUR_CHANNEL, 93, 0, 0, 0);
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 4301));
    EXPECT_EQ(lastValue(), 4301);
    EXPECT_EQ(sim().parameterMessages.back().address1, D::CUR_CHANNEL);
    // The multi window closed, the chooser open: in program mode a pick reaches no zone again.
    SetupWin::existing()->close();
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(D::Setup_Win);
    ASSERT_EQ(ProgSelect::existing(), w);
    const Int shown = D::CUR_CHANNEL;
    const Int playsNow = D::CUR_Prg[std::size_t(shown)];
    const std::string bufferNow = editBuffer(int(shown)).ProgramName();
    const std::size_t sent = sim().received().size();
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 4300));
    EXPECT_TRUE(testsupport::settle()) << "what the pick set going has run";
    EXPECT_EQ(sim().received().size(), sent);
    EXPECT_EQ(D::CUR_Prg[std::size_t(shown)], playsNow);
    EXPECT_EQ(editBuffer(int(shown)).ProgramName(), bufferNow);
    ctl::key(*w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing(), nullptr);
}

// The channel mixer's program button of a strip opens the chooser for that strip's channel: in
// program mode a row sends that channel the program change and asks for its common part; in multi
// mode it sets the program of the zone with the strip's index, whichever zone is current.
// Opening marks no row: a new chooser lists every ID with nothing chosen, an open one keeps the
// view and the status line of its earlier use, whichever strip opens it.
TEST_F(Selectors, TheMixersProgramChooserKeepsTheViewOfItsEarlierUseAndMarksNoRow)
{
    openMixerOnItsPrograms();
    ProgSelect* w = chooserOfStrip(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GridMode, ObjectSelector::kAll);
    EXPECT_LT(w->PRGSGrid->GetValue(), 1);
    EXPECT_EQ(w->StatPN->text().toStdString(), "-");
    ctl::click(*w->BBuser, 10, 8);
    ASSERT_EQ(w->GridMode, ObjectSelector::kUser);
    ProgSelect* again = chooserOfStrip(5);
    ASSERT_EQ(again, w);
    EXPECT_EQ(w->GridMode, ObjectSelector::kUser);
    EXPECT_LT(w->PRGSGrid->GetValue(), 1);
    EXPECT_EQ(w->StatPN->text().toStdString(), "-");
    EXPECT_EQ(w->MyChan, 5);
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheProgramChooserShowsTheStoreAsItIsAtEachPick)
{
    openMixerOnItsPrograms();
    ProgSelect* w = chooserOfStrip(3);
    ASSERT_NE(w, nullptr);
    ctl::click(*w->BBuser, 10, 8);
    ASSERT_EQ(w->GridMode, ObjectSelector::kUser);
    EXPECT_EQ(w->rowCaption(4098, 1), "Strip Lead");
    std::vector<Int> listed;
    for (Int r = 0; r < w->PRGSGrid->getRows(); ++r)
        listed.push_back(w->PRGSGrid->rowValue(r));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 4099), 0);
    ctl::click(*w->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_FALSE(ProgSelect::isOpen());

    // Between two picks the program is renamed and another user program is stored.
    D::MtnOBJ->Program[4098].ReName(platform::ByteBuffer::fromString("Strip Lead 2"));
    ObjProgramClass& added = D::MtnOBJ->Program[4099];
    added.CopyFrom(ObjProgramClass::InitialImage());
    added.ReName(platform::ByteBuffer::fromString("Added Pad"));
    w = chooserOfStrip(3);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ctl::click(*w->BBuser, 10, 8);
    EXPECT_EQ(w->GridMode, ObjectSelector::kUser);
    EXPECT_EQ(w->rowCaption(4098, 1), "Strip Lead 2");
    listed.clear();
    for (Int r = 0; r < w->PRGSGrid->getRows(); ++r)
        listed.push_back(w->PRGSGrid->rowValue(r));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 4099), 1);
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheProgramChooserOpensInsideTheScreenAtEveryOpening)
{
    openMixerOnItsPrograms();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (int opening = 0; opening < 2; ++opening) {
        ProgSelect* w = chooserOfStrip(5);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // Its frame's top-left corner on the screen, and the frame wholly on it where it fits.
        const QRect frame = platform::expectedFrame(*w);
        EXPECT_TRUE(area.contains(frame.topLeft())) << "opening " << opening;
        if (frame.width() <= area.width())
            EXPECT_LE(frame.right(), area.right()) << "opening " << opening;
        if (frame.height() <= area.height())
            EXPECT_LE(frame.bottom(), area.bottom()) << "opening " << opening;
        EXPECT_EQ(w->size(), QSize(790, 430));
        // Moved off the screen, then closed: the next opening is inside again.
        w->move(area.right() - 20, area.bottom() - 20);
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(Selectors, TheChooserOfThePadsProgramControlClosesWithTheWindowOfThePads)
{
    PrgCOMM& prg = PrgCOMM::instance();
    prg.show();
    ASSERT_TRUE(testsupport::settle());
    ctl::click(*prg.ButC(12), 10, 10); // "Pads"
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(prg.padsOn());
    QvrCont& control = prg.PAD().PadCom().PadPar(pads::Pad_CommonCon::kProgram);
    ASSERT_TRUE(control.PopSelect());
    ASSERT_TRUE(ProgSelect::isOpen());
    EXPECT_EQ(ProgSelect::existing()->TypeX, "Pad");
    // The window of the pads closes, and its controls go with it.
    prg.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PrgCOMM::exists(); }, 30000));
    EXPECT_FALSE(ProgSelect::isOpen()) << "the chooser still applies its picks to a control that went";
    // The chooser opens again for a mixer strip, its picks going to that strip's channel.
    openMixerOnItsPrograms();
    ProgSelect* w = chooserOfStrip(5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypeX, "CMix");
    EXPECT_EQ(w->MyChan, 5);
    w->close();
    QApplication::processEvents();
}

TEST_F(Selectors, TheMixersProgramButtonOpensTheChooserForItsStripsChannel)
{
    constexpr int kStrip = 3;
    ObjProgramClass& chosen = D::MtnOBJ->Program[300];
    chosen.CopyFrom(ObjProgramClass::InitialImage());
    chosen.ReName(platform::ByteBuffer::fromString("Mixer Choice"));
    for (int ch = 0; ch < 16; ++ch)
        sim().editPrograms[ch] = D::MtnOBJ->Program[1].DATA;
    D::CUR_CHANNEL = kChannel;
    auto openMixer = [] {
        MixerP::open();
        EXPECT_TRUE(testsupport::pumpUntil([] { return Mix_Module::progress().received == 16; }, 30000));
        EXPECT_TRUE(testsupport::settle()) << "what the mixer's receive set going has run";
        return &MixerP::instance().Mix();
    };
    auto clickPlate = [](MixerMtnClass& mix, int strip) {
        ChanButClass& plate = *mix.ChanBut(strip);
        ctl::click(plate, 10, plate.height() / 2);
        QApplication::processEvents();
    };

    clickPlate(*openMixer(), kStrip);
    ProgSelect* w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TypeX, "CMix");
    EXPECT_EQ(w->MyChan, kStrip);
    EXPECT_FALSE(w->ButNONE->isVisibleTo(w));
    const std::size_t before = sim().received().size();
    const std::size_t changes = sim().programChanges.size();
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 300));
    const std::string h = sim().header();
    const std::string change = h + platform::bytesToString({0x20, kStrip, 2, 44, 0xF7});
    const auto& sent = sim().received();
    auto at = std::find(sent.begin() + std::ptrdiff_t(before), sent.end(), change);
    ASSERT_NE(at, sent.end()) << "the program change for the strip's channel";
    const auto request = std::find_if(at, sent.end(), [&](const std::string& m) {
        return m.size() == 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 2 && m[6] == 0 && m[7] == 0 &&
               m[8] == kStrip && m[9] == 0;
    });
    EXPECT_NE(request, sent.end()) << "the common part of the strip's channel asked for after the change";
    ASSERT_EQ(sim().programChanges.size(), changes + 1);
    EXPECT_EQ(sim().programChanges.back(), (std::pair<int, int>{kStrip, 300}));
    EXPECT_EQ(w->StatPN->text().toStdString(), "ID# 300  Mixer Choice");
    EXPECT_EQ(D::CUR_CHANNEL, kChannel) << "the editor's own channel stays";
    // "None" is no program a channel can play: in program mode it sends nothing at all.
    ASSERT_TRUE(testsupport::settle()) << "the common part asked for and its answer";
    const std::size_t sentBeforeNone = sim().received().size();
    w->SelectObject(0);
    EXPECT_TRUE(testsupport::settle()) << "what the choice set going has run";
    testsupport::pumpFor(20); // nor may anything go out a while later
    EXPECT_EQ(sim().received().size(), sentBeforeNone);
    ctl::click(*w->ExitC, 10, 8);
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing(), nullptr);

    // The strip's aux 1 chain box opens the chain selector for the strip's channel too.
    MixComp& strip = *MixerP::instance().Mix().ChnV(kStrip);
    testsupport::HostDriver(strip).click(strip.control(3), 20, 6);
    QApplication::processEvents();
    FXSelect* chains = FXSelect::existing();
    ASSERT_NE(chains, nullptr);
    EXPECT_EQ(chains->windowTitle(), "Program Chn: 4  Select FX Chain for Aux 1");
    sim().parameterMessages.clear();
    ASSERT_TRUE(clickRow(*chains->Grid, 4101));
    EXPECT_EQ(editBuffer(kStrip).CMN_E[96], 4101);
    EXPECT_NE(editBuffer(kChannel).CMN_E[96], 4101);
    ASSERT_FALSE(sim().parameterMessages.empty());
    EXPECT_EQ(sim().parameterMessages.back().channel, kStrip);
    EXPECT_EQ(sim().parameterMessages.back().value, 4101);
    chains->close();
    QApplication::processEvents();
    MixerP::instance().close();
    QApplication::processEvents();

    // Multi mode: the same strip's pick lands in zone 3's program, though zone 0 is current.
    enterMultiMode(5, "Mixer Multi");
    if (HasFatalFailure())
        return;
    D::CUR_CHANNEL = 0;
    clickPlate(*openMixer(), kStrip);
    w = ProgSelect::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->MyChan, kStrip);
    const std::size_t changesInMulti = sim().programChanges.size();
    // The aux chain chosen above is an unsaved edit of channel 4's program made in program mode:
    // it is kept aside for program mode's return while zone 4 plays the multi's program for it,
    // so the zone's pick asks nothing and the zone takes its new program (the edit comes back
    // with program mode).
    testsupport::shownMessages().clear();
    ASSERT_TRUE(clickRow(*w->PRGSGrid, 300));
    EXPECT_TRUE(testsupport::shownMessages().empty()) << testsupport::shownMessages().front();
    EXPECT_EQ(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(kStrip), 300);
    EXPECT_NE(Program_Banks_Module::MtnSET->read_ZONE_Common_Program(0), 300);
    EXPECT_EQ(sim().programChanges.size(), changesInMulti) << "no channel program change in multi mode";
    EXPECT_EQ(lastValue(), 300);
    ctl::key(*w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(ProgSelect::existing(), nullptr);
}

// The selectors' keys: a letter plays the computer-keyboard piano and leaves the window open,
// Return and the arrows do not close it, Escape does.
TEST_F(Selectors, LettersPlayNotesAndOnlyEscapeClosesASelector)
{
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
    };
    const std::vector<Case> cases{
        {"program chooser", [] { ProgSelect::instance().ShowMe("Szone", 0, 0); return static_cast<QWidget*>(ProgSelect::existing()); }},
        {"multi selector", [] { SetupSel::instance().ShowMe("M"); return static_cast<QWidget*>(SetupSel::existing()); }},
        {"song selector", [] {
             ProgramPageHooks::hooks().SongSelect_ShowMe("PRGR", kChannel, 0, 0, 0);
             return static_cast<QWidget*>(SongSelect::existing());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        const std::size_t notes = sim().noteEvents.size();
        ctl::key(*w, Qt::Key_Z, QStringLiteral("z"));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().noteEvents.size() > notes; }, 30000))
            << "the letter played a note";
        ASSERT_GT(sim().noteEvents.size(), notes);
        EXPECT_TRUE(sim().noteEvents[notes].on);
        ctl::key(*w, Qt::Key_Return, QStringLiteral("\r"));
        ctl::key(*w, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_TRUE(w->isVisible());
        // The multi selector's and the program chooser's own keys close them by Escape alone.
        if (w == SetupSel::existing() || w == ProgSelect::existing()) {
            ctl::key(*w, Qt::Key_W, QStringLiteral("\x17"), Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_TRUE(w->isVisible()) << "Ctrl+W";
        }
        ctl::key(*w, Qt::Key_Escape);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(ProgSelect::existing(), nullptr);
    EXPECT_EQ(SetupSel::existing(), nullptr);
    EXPECT_EQ(SongSelect::existing(), nullptr);
}

// The view menu beside a selector's list: its four views by their own texts and tags; closing it
// chooses nothing.
TEST(ObjectSelectorViewMenu, OffersTheFourViewsAndClosingGivesNone)
{
    std::vector<std::pair<std::string, int64_t>> offered;
    std::optional<int64_t> answer;
    PopupMenu::setChooser([&](const MenuTree::Node& root, int64_t, int64_t) {
        offered.clear();
        for (const MenuTree::Node& n : root.children)
            offered.emplace_back(n.caption, n.tag.value_or(-99));
        return answer;
    });
    answer = 3;
    EXPECT_EQ(ObjectSelector::SearchObjPop(10, 20), 3);
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, int64_t>>{
                           {"Found", 1}, {"Sorted A...Z", 2}, {"All Patterns:", 3}, {"User", 4}}));
    answer.reset();
    EXPECT_EQ(ObjectSelector::SearchObjPop(10, 20), -1);
    PopupMenu::setChooser({});
}

// The selector's never-shown "MODULATION" button applies the edited chain's modulation records
// and asks the instrument for that chain again; the modulation text of a chosen chain goes into
// the usage panel only while ModX is set, which the usage button clears.
TEST_F(Selectors, TheChainSelectorsModulationPartsStayOutOfSightUnlessAsked)
{
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    ASSERT_NE(w.ButMODS, nullptr);
    EXPECT_EQ(w.ButMODS->Caption, "MODULATION");
    EXPECT_EQ(w.ButMODS->geometry(), QRect(301, -64, 95, 18));
    EXPECT_FALSE(w.ButMODS->isVisible());

    w.FX_Usage->EditF->setPlainText("usage");
    w.SelectObject(4100);
    EXPECT_NE(w.FX_Usage->EditF->toPlainText().toStdString(), D::MtnOBJ->FXXChain[4100].FX_MODX());
    w.ModX = true;
    w.SelectObject(4101);
    EXPECT_EQ(w.FX_Usage->EditF->toPlainText().toStdString(), D::MtnOBJ->FXXChain[4101].FX_MODX());
    w.SetUsage(true);
    EXPECT_FALSE(w.ModX);

    sim().transport().clearSent();
    w.ButMODS_Click();
    ASSERT_EQ(sim().transport().sent().size(), 1u);
    const std::string& request = sim().transport().sent()[0];
    ASSERT_GT(request.size(), 10u);
    EXPECT_EQ(uint8_t(request[5]), 13); // an FX chain
    EXPECT_EQ(uint8_t(request[6]) * 128 + uint8_t(request[7]), 0); // the edit buffer's chain
    EXPECT_EQ(uint8_t(request[10]), uint8_t(ObjectModule::Cur_Chain));
}

// "Refresh" in the usage panel searches the programs again for the current chain
// (Declaration_Module::Cur_FXChain, which the chain write dialog sets to the chain it writes),
// whatever the selector last showed.
TEST_F(Selectors, TheUsagePanelsRefreshListsTheUsesOfTheCurrentChain)
{
    ObjProgramClass& p = D::MtnOBJ->Program[12];
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReName(platform::ByteBuffer::fromString("Warm Pad"));
    p.Change_Insert(4102);
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    ASSERT_TRUE(clickRow(*w.Grid, 4100));
    ctl::click(*w.ButUSE, 10, 8);
    ASSERT_TRUE(w.FX_Usage->isVisible());
    D::Cur_FXChain = 4102;
    ctl::click(*w.FX_Usage->RefreshB, 10, 8);
    EXPECT_TRUE(FXChainUsage::cached());
    EXPECT_EQ(w.FX_Usage->EditF->toPlainText().toStdString(), "0012  " + p.Name() + ":  FX Insert\n");
}

// "Usage" lists the uses of the current chain (Declaration_Module::Cur_FXChain, which the chain
// write dialog sets to the chain it writes), whatever the selector last showed.
TEST_F(Selectors, TheUsageButtonListsTheUsesOfTheCurrentChain)
{
    ObjProgramClass& p = D::MtnOBJ->Program[12];
    p.CopyFrom(ObjProgramClass::InitialImage());
    p.ReName(platform::ByteBuffer::fromString("Warm Pad"));
    p.Change_Insert(4102);
    FXChainUsage::reset(); // the programs are read afresh, whatever another test left cached
    FXSelect& w = chainSelector(503, kChannel, 0, 0);
    ASSERT_TRUE(clickRow(*w.Grid, 4100));
    D::Cur_FXChain = 4102;
    ctl::click(*w.ButUSE, 10, 8);
    ASSERT_TRUE(w.FX_Usage->isVisible());
    EXPECT_EQ(w.FX_Usage->EditF->toPlainText().toStdString(), "0012  " + p.Name() + ":  FX Insert\n");
}

// Every selector stands for the window it is opened from: that window is its transient parent
// (so the window system keeps the selector above it), which the window system is told only for a
// dialog-type window; the modal ones are modal, and each opens inside the screen.
TEST_F(Selectors, EachSelectorStandsForTheWindowItIsOpenedFromAndOpensInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget opener(nullptr, Qt::Window);
    opener.setWindowTitle("Opener");
    opener.setGeometry(area.left() + 40, area.top() + 60, 320, 240);
    for (const testsupport::SelectorOpening& row : testsupport::selectorOpenings()) {
        SCOPED_TRACE(row.name);
        opener.show();
        opener.activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return QApplication::activeWindow() == &opener; }, 30000));
        QPointer<QWidget> w = row.open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), opener.windowHandle()) << "it stands for no window";
        EXPECT_TRUE(w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool)
            << "X11 is told a transient parent only for a dialog-type window";
        EXPECT_EQ(w->isModal(), row.modal);
        const QRect frame = platform::expectedFrame(*w);
        EXPECT_TRUE(area.contains(frame.topLeft()));
        if (frame.width() <= area.width())
            EXPECT_LE(frame.right(), area.right());
        if (frame.height() <= area.height())
            EXPECT_LE(frame.bottom(), area.bottom());
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
