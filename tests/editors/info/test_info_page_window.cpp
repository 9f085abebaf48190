// The info page window on the whole editor and the simulated instrument: it opens on the
// program of channel 0, takes the page the instrument sends, and what the musician changes
// there (a description renamed, an entry added, a value dragged, a controller chosen, a
// modulation source assigned, the page written) reaches the instrument byte for byte.
#include "controls/Button_Class.h"
#include "controls/PopupMenu.h"
#include "controls/QvrGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/VptGridControl.h"
#include "editors/info/ModEditCont.h"
#include "editors/layer/Copy_Module.h"
#include "editors/info/VPaddCont.h"
#include "editors/info/VinfoP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "app/App.h"
#include "app/EditorCommands.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/ProgramBankMenu.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/LoopTurns.h"

#include "controls/ControlEvents.h"
#include "model/ProgramTestImages.h"
#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace D = Declaration_Module;
using platform::ByteBuffer;
using Int = int64_t;
constexpr Int kProgram = 1025;

struct Entry {
    int control, value;
    std::string text;
};

// An info block written by the test in the instrument's layout.
ByteBuffer infoBlock(int version, const std::vector<Entry>& entries)
{
    ByteBuffer b = ByteBuffer::fromBytes({version / 256, version % 256, 0, int(entries.size())});
    for (const Entry& e : entries) {
        const int v = e.value < 0 ? 65535 : e.value;
        b.append(ByteBuffer::fromBytes({0, 0, e.control / 256, e.control % 256, v / 256, v % 256, 0, int(e.text.size())}));
        b.append(ByteBuffer::fromString(e.text));
    }
    return b;
}

// The dump message of a program part as the instrument reads it: header, fields, the block
// behind its 4-byte length header, 7-bit packed.
std::string partMessage(const testsupport::SimulatedInstrument& sim, Int id, int slot, int part, int mode,
                        const ByteBuffer& block)
{
    ByteBuffer whole = ByteBuffer::fromBytes({0, 0, int(block.size() / 256), int(block.size() % 256)});
    whole.append(block);
    return sim.header() + platform::bytesToString({2, int(id / 128), int(id % 128), slot, part, 0, mode}) +
           MIDI_codec_Module::Data_Pack(whole).toString();
}

std::vector<std::string> programDumps(const testsupport::SimulatedInstrument& sim, std::size_t from, int part)
{
    std::vector<std::string> out;
    const std::string h = sim.header();
    for (std::size_t i = from; i < sim.received().size(); ++i) {
        const std::string& m = sim.received()[i];
        if (m.size() > 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 2 && uint8_t(m[9]) == part &&
            uint8_t(m[11]) != 0)
            out.push_back(m);
    }
    return out;
}

void typeText(QWidget& w, const std::string& text)
{
    for (char c : text)
        ctl::key(w, c == ' ' ? Qt::Key_Space : Qt::Key_A, QString(QChar(c)));
}

class InfoPageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ObjProgramClass p = programtest::makeProgram(1);
        p.SET_Info(infoBlock(258, {{20, 1, "Cutoff"}, {21, 2, "Resonance"}}));
        program = p.DATA;
        D::MtnOBJ->Program[kProgram].CopyFrom(program);
        sim().editPrograms[0] = program;
        D::CUR_CHANNEL = 0;
        D::CUR_Prg[0] = kProgram;
        // The program is in channel 0's edit buffer, as after choosing it; the window then asks
        // the instrument for its page again.
        D::MtnOBJ->Program[kProgram].Bring_Program_Obj(0, 0);
        PopupMenu::setPopper([this](const MenuTree::Node& root, Int, Int) {
            menus.push_back(root);
            return choice;
        });
    }
    void TearDown() override { PopupMenu::setPopper({}); }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    VPTClass& model() { return VP_Module::INFOVP[0](); }
    ObjProgramClass instrumentCopy()
    {
        ObjProgramClass p;
        p.CopyFrom(sim().editPrograms[0]);
        return p;
    }
    VinfoP& open()
    {
        EXPECT_TRUE(TMAIN_Module::open("info"));
        VinfoP* w = VinfoP::existing();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return model().PVP.Item_Count_VP == 3 && model().PVP.Item_Count_IP == 2; }));
        EXPECT_EQ(D::VinfoP_Win, 1);
        return *w;
    }

    testsupport::EditorOnSimulator editor;
    ByteBuffer program;
    std::vector<MenuTree::Node> menus;
    Int choice = MenuTree::kNoChoice;
};

constexpr int kRow = 36;
int rowY(int row) { return row * kRow + kRow / 2; }

TEST_F(InfoPageWindow, OpensOnTheReceivedPageAndShowsItsRows)
{
    VinfoP& w = open();
    EXPECT_EQ(w.windowTitle().toStdString(), "Vitrual Parameter Table:  (1025 Fixture 1)");
    EXPECT_EQ(w.grid()->Rows, 3);
    EXPECT_EQ(w.IPT_GetVPCaption(0, 1), "20");
    EXPECT_EQ(w.IPT_GetVPCaption(0, 2), "Cutoff");
    EXPECT_EQ(w.IPT_GetVPCaption(1, 3), "Synth");
    EXPECT_EQ(w.IPT_GetVPCaption(1, 5), "# 71");
    EXPECT_EQ(w.IPT_GetVPCaption(2, 2), "");
    // Entry 1's value control holds its value; entry 0 has none.
    EXPECT_EQ(New_ProgramModule::QVRCOM(201)->mValue, 41);
    EXPECT_EQ(New_ProgramModule::QVRCOM(200)->mValue, 255);
    // The grid takes the page's row count as the page gives it; a channel outside the sixteen
    // raises.
    model().PVP.MostCount = 300;
    w.Display_VP_FromDump();
    EXPECT_EQ(w.grid()->Rows, 300);
    model().PVP.MostCount = 3;
    w.Display_VP_FromDump();
    EXPECT_THROW(w.ShowMePrg(16), platform::OutOfBoundsException);
    EXPECT_THROW(w.ShowMeObj(kProgram, -1), platform::OutOfBoundsException);
    EXPECT_EQ(w.C_CHAN, 0);
    // A row past the page's 257 raises.
    EXPECT_THROW(w.IPT_GetVPCaption(257, 1), platform::OutOfBoundsException);
    EXPECT_THROW(w.IPT_PopCell(-1, 5, 0), platform::OutOfBoundsException);
}

TEST_F(InfoPageWindow, HeadingsAndBarsStandWhereTheFormAndTheLayoutPutThem)
{
    VinfoP& w = open();
    struct Heading {
        std::size_t cap;
        const char* text;
        QRect at;
    };
    for (const Heading h : {Heading{0, "Unique ID#", {10, 3, 94, 18}}, Heading{1, "Virtual Parameter", {136, 3, 214, 18}},
                            Heading{2, "Assigned to", {503, 3, 134, 18}}, Heading{3, "Sub System", {413, 3, 77, 18}},
                            Heading{5, "Entry Value", {649, 3, 186, 18}}}) {
        EXPECT_EQ(w.columnHeading(int(h.cap))->text().toStdString(), h.text);
        EXPECT_EQ(w.columnHeading(int(h.cap))->geometry(), h.at) << h.text;
        EXPECT_TRUE(w.columnHeading(int(h.cap))->alignment() & Qt::AlignHCenter) << h.text;
    }
    // At the smallest size: both bars at 320, the grid 287 high, the right bar from 579.
    w.resize(780, 360);
    QApplication::processEvents();
    EXPECT_EQ(w.leftBar()->y(), 320);
    EXPECT_EQ(w.rightBar()->y(), 320);
    EXPECT_EQ(w.rightBar()->x(), 579);
    EXPECT_EQ(w.grid()->height(), 287);
    // The grid keeps its place, width and columns, and the headings their places, whatever the
    // window's width.
    EXPECT_EQ(w.grid()->geometry(), QRect(10, 23, 860, 287));
    EXPECT_EQ(w.grid()->ColWidth[2], 340);
    for (const Heading h : {Heading{1, "Virtual Parameter", {136, 3, 214, 18}}, Heading{2, "Assigned to", {503, 3, 134, 18}},
                            Heading{3, "Sub System", {413, 3, 77, 18}}, Heading{5, "Entry Value", {649, 3, 186, 18}}})
        EXPECT_EQ(w.columnHeading(int(h.cap))->geometry(), h.at) << h.text;
}

TEST_F(InfoPageWindow, RenameAndAddGoToTheInstrumentByteForByte)
{
    VinfoP& w = open();
    VptGridControl& grid = *w.grid();
    // Row 0 is selected: a click on its description opens the rename panel with its text.
    ctl::click(grid, 140, rowY(0));
    ASSERT_TRUE(w.renamePanel()->isVisible());
    EXPECT_EQ(w.renamePanel()->field()->text().toStdString(), "Cutoff");
    EXPECT_FALSE(w.leftBar()->isVisible());
    typeText(*w.renamePanel()->field(), "Filter Cutoff");
    ctl::click(*w.renamePanel()->okButton(), 5, 5);
    EXPECT_FALSE(w.renamePanel()->isVisible());
    EXPECT_EQ(model().ip_String[0], "Filter Cutoff");
    EXPECT_TRUE(w.hasUnsentChanges());
    EXPECT_EQ(w.IPT_GetVPCaption(0, 2), "Filter Cutoff");

    // Add: control 1 (the first one offered) with a description.
    ctl::click(*w.functionButton(4), 5, 5);
    VPaddCont& add = *w.addPanel();
    ASSERT_TRUE(add.isVisible());
    EXPECT_FALSE(grid.isVisible());
    ASSERT_EQ(add.AvailCont.size(), 124u); // 1..126 without 20 and 21
    ctl::click(*add.controlGrid(), 100, 10);
    typeText(*add.field(), "Wheel Depth");
    const std::size_t before = sim().received().size();
    // Return in the field adds, once.
    ctl::key(*add.field(), Qt::Key_Return, "\r");
    EXPECT_FALSE(add.isVisible());
    EXPECT_TRUE(grid.isVisible());
    EXPECT_FALSE(w.hasUnsentChanges());

    const ByteBuffer info = infoBlock(258, {{20, 1, "Filter Cutoff"}, {21, 2, "Resonance"}, {1, 0, "Wheel Depth"}});
    const ByteBuffer table = ByteBuffer::fromBytes({0, 3, 0, 3, 0, 20, 255, 70, 1, 21, 41, 71, 2, 22, 42, 72});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return programDumps(sim(), before, 0).size() >= 1; }));
    EXPECT_EQ(programDumps(sim(), before, 4), std::vector<std::string>{partMessage(sim(), 0, 0, 4, 3, info)});
    EXPECT_EQ(programDumps(sim(), before, 5), std::vector<std::string>{partMessage(sim(), 0, 0, 5, 3, table)});
    // The instrument's own program now carries the page, and the editor asked for it again.
    ObjProgramClass copy = instrumentCopy();
    ASSERT_EQ(copy.VP_Item_Count_IP(), 3);
    EXPECT_EQ(copy.VP_ip_String(0), "Filter Cutoff");
    EXPECT_EQ(copy.VP_ip_String(2), "Wheel Depth");
    EXPECT_EQ(copy.VP_ip_Cnt_No(2), 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return model().PVP.Item_Count_IP == 3 && model().ip_String[2] == "Wheel Depth"; }));
}

TEST_F(InfoPageWindow, ValueDragAndControllerChoiceChangeTheInstrumentsTable)
{
    VinfoP& w = open();
    VptGridControl& grid = *w.grid();
    const int cellX = int(grid.ColLeft[6]);
    ctl::press(grid, cellX + 60, rowY(1));
    for (int x = 60; x <= 180; x += 20)
        ctl::drag(grid, cellX + x, rowY(1));
    ctl::release(grid, cellX + 180, rowY(1));
    const Int v = model().PVP.vp_value[1];
    EXPECT_NE(v, 41);
    EXPECT_EQ(New_ProgramModule::QVRCOM(201)->mValue, v);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentCopy().VP_vp_value(1) == v; }));

    // Row 1 selected, then its controller cell: the menu leaves out the controllers in use.
    ctl::click(grid, 300, rowY(1));
    choice = 74;
    ctl::click(grid, 610, rowY(1));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].leafWithTag(71), nullptr);
    EXPECT_NE(menus[0].leafWithTag(74), nullptr);
    EXPECT_EQ(model().PVP.vp_midi_cc[1], 74);
    EXPECT_EQ(w.IPT_GetVPCaption(1, 5), "# 74");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentCopy().VP_vp_midi_cc(1) == 74; }));
    EXPECT_EQ(instrumentCopy().VP_vp_midi_cc(0), 70);
}

TEST_F(InfoPageWindow, DraggingASliderToItsLowestEndGivesNone)
{
    VinfoP& w = open();
    VptGridControl& grid = *w.grid();
    const int cellX = int(grid.ColLeft[6]);
    ctl::press(grid, cellX + 100, rowY(1));
    for (int x = 80; x >= -200; x -= 20)
        ctl::drag(grid, cellX + x, rowY(1));
    ctl::release(grid, cellX - 200, rowY(1));
    EXPECT_EQ(New_ProgramModule::QVRCOM(201)->mValue, 255);
    EXPECT_EQ(New_ProgramModule::QVRCOM(201)->nValue, 255);
    EXPECT_EQ(model().PVP.vp_value[1], 255);
    // The cell is repainted dark inside the frame the drag drew, with "NONE" in the table's text
    // colour.
    const QImage& pic = grid.CellPic[6];
    EXPECT_EQ(QColor(pic.pixel(3, 3)), QColor(20, 22, 24));
    EXPECT_EQ(QColor(pic.pixel(0, 10)), grid.ColorGrid);
    bool text = false;
    for (int x = 0; x < pic.width(); ++x)
        for (int y = 0; y < pic.height(); ++y)
            text = text || QColor(pic.pixel(x, y)).red() > 150;
    EXPECT_TRUE(text);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentCopy().VP_vp_value(1) == 255; }));
}

// Only 255 is drawn as no value: a value of -1 (the slider's own lowest place, as its value list
// leaves it) shows the slider with its value text.
TEST_F(InfoPageWindow, OnlyAStoredNoneIsDrawnAsNone)
{
    VinfoP& w = open();
    QvrVirPRGCont& control = *New_ProgramModule::QVRCOM(201);
    for (auto [value, dark] : {std::pair<Int, bool>{255, true}, {-1, false}, {41, false}}) {
        control.mValue = value;
        QImage pic(200, 36, QImage::Format_ARGB32_Premultiplied);
        pic.fill(Qt::black);
        {
            QPainter g(&pic);
            w.IPT_GetPicture(g, 6, 1);
        }
        int fill = 0;
        for (int x = 0; x < pic.width(); ++x)
            for (int y = 0; y < pic.height(); ++y)
                fill += QColor(pic.pixel(x, y)) == QColor(20, 22, 24);
        EXPECT_EQ(fill > pic.width() * pic.height() / 2, dark) << value;
    }
}

TEST_F(InfoPageWindow, AModulationSourceIsAssignedThroughTheLayerMenu)
{
    VinfoP& w = open();
    ctl::click(*w.functionButton(5), 5, 5);
    ModEditCont& mods = *w.modulationPanel();
    ASSERT_TRUE(mods.isVisible());
    EXPECT_EQ(mods.closeButton()->Caption, "Close");
    // Row 2 is "Alt Control" (layer parameter 9).
    ctl::click(*mods.slotGrid(), 100, 30);
    EXPECT_EQ(mods.ModType, 9);
    ASSERT_TRUE(mods.parameterGrid()->isVisible());
    EXPECT_EQ(mods.parameterGrid()->Rows, 1);
    choice = 5;
    ctl::click(*mods.parameterGrid(), 100, 10);
    EXPECT_EQ(Program_Banks_Module::MtnEDIT[0]->layerAt(0).MLbL.byte(145), 5);
    EXPECT_EQ(ModToVP_module::Mod_L_Src[0][9], 5);
    EXPECT_EQ(ModToVP_module::Get_ModAssignedValue(0, 9, 0), VP_Module::get_ModControl(0, 5, false));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentCopy().GET_Layer(0).byte(145) == 5; }));
    // The right grid takes the program's layer count as the edit buffer gives it, at most 16 rows
    // high; a row the slot list lacks raises.
    const Int layers = Program_Banks_Module::MtnEDIT[0]->ProgramLayerNo;
    Program_Banks_Module::MtnEDIT[0]->ProgramLayerNo = 40;
    mods.DisplayMods(9);
    EXPECT_EQ(mods.parameterGrid()->Rows, 40);
    EXPECT_EQ(mods.parameterGrid()->height(), 320);
    Program_Banks_Module::MtnEDIT[0]->ProgramLayerNo = layers;
    mods.DisplayMods(9);
    EXPECT_THROW(mods.slotGrid()->ValueChanged(40, 1), platform::OutOfBoundsException);
    EXPECT_THROW(mods.slotGrid()->GetCaption(0, 1), platform::OutOfBoundsException);
    // The number and the empty third column read no list: any row has them.
    EXPECT_EQ(mods.slotGrid()->GetCaption(40, 0), "40");
    EXPECT_EQ(mods.slotGrid()->GetCaption(0, 2), "");
    // A current channel without an edit buffer raises, the grid left as it was.
    D::CUR_CHANNEL = 17;
    EXPECT_THROW(mods.DisplayMods(9), platform::OutOfBoundsException);
    D::CUR_CHANNEL = 0;
    EXPECT_TRUE(mods.parameterGrid()->isVisible());
    ctl::click(*mods.closeButton(), 5, 5);
    EXPECT_FALSE(mods.isVisible());
    EXPECT_TRUE(w.grid()->isVisible());
}

TEST_F(InfoPageWindow, WriteStoresThePageInTheStoredProgram)
{
    VinfoP& w = open();
    const std::size_t before = sim().received().size();
    ctl::click(*w.functionButton(0), 5, 5);
    const ByteBuffer info = infoBlock(258, {{20, 1, "Cutoff"}, {21, 2, "Resonance"}});
    const ByteBuffer table = ByteBuffer::fromBytes({0, 3, 0, 3, 0, 20, 255, 70, 1, 21, 41, 71, 2, 22, 42, 72});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return programDumps(sim(), before, 0).size() >= 1; }));
    EXPECT_EQ(programDumps(sim(), before, 4), std::vector<std::string>{partMessage(sim(), kProgram, 32, 4, 3, info)});
    EXPECT_EQ(programDumps(sim(), before, 5), std::vector<std::string>{partMessage(sim(), kProgram, 32, 5, 3, table)});
    const std::string common = programDumps(sim(), before, 0).at(0);
    EXPECT_EQ(common.substr(0, 12), sim().header() + platform::bytesToString({2, 8, 1, 32, 0, 0, 1}));
}

TEST_F(InfoPageWindow, ClosingWithARenameNotSentAsks)
{
    VinfoP& w = open();
    ctl::click(*w.grid(), 140, rowY(0));
    typeText(*w.renamePanel()->field(), "Other");
    ctl::click(*w.renamePanel()->okButton(), 5, 5);
    ASSERT_TRUE(w.hasUnsentChanges());
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(2); // Cancel
    w.close();
    EXPECT_TRUE(w.isVisible());
    testsupport::setMessageAnswer(1); // close without sending
    const std::size_t before = sim().received().size();
    const QPointer<VinfoP> closing(&w);
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return closing.isNull(); })) << "the closed window is not destroyed";
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(50); // in which no description may go out
    EXPECT_EQ(VinfoP::existing(), nullptr);
    EXPECT_EQ(D::VinfoP_Win, 0);
    EXPECT_TRUE(programDumps(sim(), before, 4).empty());
    testsupport::setMessageAnswer(0);
}

TEST_F(InfoPageWindow, ADescriptionTooLongIsRefusedNotShortened)
{
    VinfoP& w = open();
    ctl::click(*w.functionButton(4), 5, 5);
    VPaddCont& add = *w.addPanel();
    ctl::click(*add.controlGrid(), 100, 10);
    typeText(*add.field(), std::string(260, 'a'));
    // The field takes all that is typed; Add says it is too long and adds nothing.
    EXPECT_EQ(add.field()->text().size(), 260);
    testsupport::shownMessages().clear();
    ctl::click(*add.addButton(), 5, 5);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("at most 256"), std::string::npos) << testsupport::shownMessages()[0];
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(model().PVP.Item_Count_IP, 2);
    // Nothing selected and nothing typed are told apart, and nothing is added.
    add.field()->clear();
    testsupport::shownMessages().clear();
    ctl::click(*add.addButton(), 5, 5);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Enter Parameter Description.");
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(model().PVP.Item_Count_IP, 2);
}

// Filling the control list gives a turn of the event loop per control number, and keeps the
// grid's selection, also one the shorter list no longer reaches.
TEST_F(InfoPageWindow, FillingTheControlListGivesATurnPerNumberAndKeepsTheSelection)
{
    VinfoP& w = open();
    ctl::click(*w.functionButton(4), 5, 5);
    VPaddCont& add = *w.addPanel();
    ASSERT_EQ(add.AvailCont.size(), 124u);
    EXPECT_GE(testsupport::turnsDuring([&] { add.InitializeMe(); }), 126);
    add.controlGrid()->SetValue(124, false);
    ASSERT_TRUE(model().Add_Parameter("Taken", 126));
    add.InitializeMe();
    EXPECT_EQ(add.AvailCont.size(), 123u);
    EXPECT_EQ(add.controlGrid()->GetValue(), 124);
    // Rows the lists lack raise; the parameter grid's row 0 is empty.
    EXPECT_THROW(add.controlGrid()->GetCaption(124, 1), platform::OutOfBoundsException);
    EXPECT_THROW(add.controlGrid()->ValueChanged(124, 1), platform::OutOfBoundsException);
    EXPECT_EQ(add.parameterGrid()->GetCaption(0, 1), "");
    EXPECT_THROW(add.parameterGrid()->GetCaption(Int(add.ParamNo.size()) + 1, 1), platform::OutOfBoundsException);
    typeText(*add.field(), "Past the end");
    testsupport::shownMessages().clear();
    ctl::click(*add.addButton(), 5, 5);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Select Valid Parameter.");
    EXPECT_EQ(model().PVP.Item_Count_IP, 3);
}

// Escape while adding, in the description field or on the panel itself, leaves the panel open
// with what was typed and chosen; the window behind stays open too.
TEST_F(InfoPageWindow, EscapeLeavesTheAddPanelAndTheWindowOpen)
{
    VinfoP& w = open();
    ctl::click(*w.functionButton(4), 5, 5);
    VPaddCont& add = *w.addPanel();
    ASSERT_TRUE(add.isVisible());
    ctl::click(*add.controlGrid(), 100, 10);
    typeText(*add.field(), "Depth");
    for (QWidget* target : {static_cast<QWidget*>(add.field()), static_cast<QWidget*>(&add)}) {
        ctl::key(*target, Qt::Key_Escape, QString(QChar(27)));
        QCoreApplication::processEvents(); // a window's close on Escape comes a turn later
        EXPECT_TRUE(add.isVisible());
        ASSERT_TRUE(VinfoP::existing() && VinfoP::existing()->isVisible());
    }
    EXPECT_EQ(add.field()->text().toStdString(), "Depth");
    EXPECT_EQ(add.controlGrid()->GetValue(), 1);
    // The entry can still be added.
    ctl::key(*add.field(), Qt::Key_Return, "\r");
    EXPECT_FALSE(add.isVisible());
    EXPECT_TRUE(testsupport::pumpUntil([&] { return model().PVP.Item_Count_IP == 3; }));
    EXPECT_EQ(model().ip_String[2], "Depth");
}

} // namespace

namespace {

// The organ pages reach the table through the program pages' hooks: the organ map names the
// entry whose control carries an organ parameter, and an organ edit goes out as that entry's
// value change, which the instrument stores in its table.
TEST_F(InfoPageWindow, OrganEditsGoOutAsTheirTableEntrysValue)
{
    // Entry 2 has control 22: it carries the third drawbar (organ parameter 74).
    ASSERT_EQ(model().PVP.vp_control_id[2], 22);
    const auto& h = ProgramPageHooks::hooks();
    ASSERT_TRUE(h.VP_Zuv_Map);
    EXPECT_EQ(h.VP_Zuv_Map(0, 74), std::optional<Int>(2));
    EXPECT_EQ(h.VP_Zuv_Map(0, 72), std::optional<Int>(1)) << "the default entry when none claims it";
    // Every organ parameter has its element of the map: one no entry can carry reads 0; outside
    // the map, or for a channel without an info page, the map raises.
    EXPECT_EQ(h.VP_Zuv_Map(0, 10), std::optional<Int>(0));
    EXPECT_THROW(h.VP_Zuv_Map(0, 101), platform::OutOfBoundsException);
    EXPECT_THROW(h.VP_Zuv_Map(16, 74), platform::OutOfBoundsException);
    VP_Module::INFOVP[5].clear();
    EXPECT_THROW(h.VP_Zuv_Map(5, 74), platform::NilObjectException);
    VP_Module::INFOVP[5].create();
    New_ProgramModule::PRG_Zuv[0][8] = 0;
    ASSERT_TRUE(New_ProgramModule::ZuvL_ValueChanged_VPT(0, 74, 99));
    EXPECT_EQ(New_ProgramModule::QVRCOM(202)->mValue, 99);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentCopy().VP_vp_value(2) == 99; }));
    EXPECT_EQ(instrumentCopy().VP_vp_value(1), 41);
}

// What the instrument takes for a table entry through an organ edit, the edit buffer keeps: a
// later save or copy of the buffer carries the new value, not the one it held before.
TEST_F(InfoPageWindow, AnOrganEditSentAsItsEntryIsKeptInTheEditBuffersTable)
{
    ASSERT_EQ(model().PVP.vp_control_id[2], 22);
    MtnProgClass& edit = *Program_Banks_Module::MtnEDIT[0];
    ASSERT_GE(edit.DAT_VPS.size(), 16u);
    ASSERT_EQ(edit.DAT_VPS.byte(4 + 4 * 2 + 2), 42);
    New_ProgramModule::PRG_Zuv[0][8] = 0;
    ASSERT_TRUE(New_ProgramModule::ZuvL_ValueChanged_VPT(0, 74, 99));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentCopy().VP_vp_value(2) == 99; }));
    EXPECT_EQ(edit.DAT_VPS.byte(4 + 4 * 2 + 2), 99) << "the edit buffer's table keeps the value sent";
    EXPECT_EQ(model().PVP.vp_value[2], 99);
    EXPECT_EQ(edit.DAT_VPS.byte(4 + 4 * 1 + 2), 41) << "other entries keep theirs";
    // A table whose entry holds another control carries the drawbar nowhere: the edit is an
    // ordinary organ edit, and the entry is left alone.
    edit.DAT_VPS.setByte(4 + 4 * 2 + 1, 23);
    EXPECT_FALSE(New_ProgramModule::ZuvL_ValueChanged_VPT(0, 74, 50));
    EXPECT_EQ(edit.DAT_VPS.byte(4 + 4 * 2 + 2), 99);
}

// An organ edit goes to the table of the program the edit buffer holds, also when its page has
// not reached the channel's page model: off line a pasted organ program's page comes from no
// reply, and the page model still holds the page of the program before.
TEST_F(InfoPageWindow, AnOrganEditGoesToTheTableOfTheProgramTheBufferHolds)
{
    // The organ program before: the third drawbar's control (22) at entry 2.
    ObjProgramClass before = programtest::makeProgram(1, true, 3);
    before.SET_Info(infoBlock(258, {{20, 1, "Cutoff"}, {21, 2, "Resonance"}}));
    D::MtnOBJ->Program[kProgram].CopyFrom(before.DATA);
    sim().editPrograms[0] = before.DATA;
    D::MtnOBJ->Program[kProgram].Bring_Program_Obj(0, 0);
    open().close();
    ASSERT_EQ(D::VinfoP_Win, 0);
    // The pasted one holds that control at entry 0.
    constexpr Int kPasted = 1030;
    ObjProgramClass pasted = programtest::makeProgram(1, true, 4);
    pasted.IMPORT_VirPar(programtest::packedSection(
        ByteBuffer::fromBytes({0, 3, 0, 3, 5, 22, 10, 70, 6, 30, 11, 71, 7, 31, 12, 72})));
    D::MtnOBJ->Program[kPasted].CopyFrom(pasted.DATA);
    ASSERT_TRUE(Copy_Module::Copy_Program_Fun(0, kPasted, true));

    sim().setSilent(true);
    InstrumentPresence::waitTimedOut("the test");
    ASSERT_TRUE(EditorCommands::PasteProgramToChannel(0));
    MtnProgClass& edit = *Program_Banks_Module::MtnEDIT[0];
    ASSERT_EQ(edit.DAT_VPS, pasted.GET_VPS());
    New_ProgramModule::PRG_Zuv[0][8] = 0;
    ASSERT_TRUE(New_ProgramModule::ZuvL_ValueChanged_VPT(0, 74, 99));
    EXPECT_EQ(edit.DAT_VPS.byte(4 + 4 * 0 + 2), 99) << "the buffer's table keeps the edit at the drawbar's entry";
    EXPECT_EQ(edit.DAT_VPS.byte(4 + 4 * 2 + 2), 12) << "the entry the program before had for it";
    EXPECT_EQ(ProgramPageHooks::hooks().VP_Zuv_Map(0, 74), std::optional<Int>(0));
    // What a later write or save of the buffer carries holds it too.
    ObjProgramClass saved;
    saved.CopyFrom(edit.Render_Obj());
    EXPECT_EQ(saved.VP_vp_value(0), 99);
}

TEST(InfoPageDump, EachByteIsALineOfItsIndexAndItsHexValue)
{
    EXPECT_EQ(VinfoP::GetHEX(ByteBuffer()), "");
    EXPECT_EQ(VinfoP::GetHEX(ByteBuffer::fromBytes({0, 31})), "0      0" + D::NL + "1      1F" + D::NL);
    const std::string eleven = VinfoP::GetHEX(ByteBuffer::fromBytes({7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 255}));
    EXPECT_EQ(eleven.find("9      10" + D::NL + "10      FF" + D::NL), eleven.size() - 19 - 2 * D::NL.size());
}

// The dump text lets the event loop run between bytes: a timer due meanwhile has run by the time
// the text is back.
TEST(InfoPageDump, TheDumpLetsTheEventLoopRunBetweenBytes)
{
    platform::setYieldEnabled(true);
    bool ran = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { ran = true; });
    EXPECT_EQ(VinfoP::GetHEX(ByteBuffer::fromBytes({5})), "0      5" + D::NL);
    platform::setYieldEnabled(false);
    EXPECT_TRUE(ran);
    QCoreApplication::processEvents();
}

// A mapped organ switch goes out twice: as its table entry's value and as the organ parameter
// itself; a mapped drawbar only as its table entry's value.
TEST_F(InfoPageWindow, AMappedOrganSwitchIsSentAsItsEntryAndAsItselfADrawbarAsItsEntryOnly)
{
    // Entry 1 takes control 73, which claims the percussion switch (organ parameter 43).
    model().PVP.vp_control_id[1] = 73;
    model().Set_Zuv_Map();
    ASSERT_EQ(ProgramPageHooks::hooks().VP_Zuv_Map(0, 43), std::optional<Int>(1));
    if (Program_Banks_Module::MtnEDIT[0]->DAT_K.size() < 100)
        Program_Banks_Module::MtnEDIT[0]->DAT_K = ByteBuffer(100);
    auto tableMessages = [&] {
        int n = 0;
        for (const auto& m : sim().parameterMessages)
            n += m.msgClass == 1 && m.address2 == 9;
        return n;
    };
    sim().parameterMessages.clear();
    ASSERT_TRUE(New_ProgramModule::ZuvL_ValueChanged_VPT(0, 43, 1));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().parameterMessages.size() >= 2; }));
    EXPECT_EQ(tableMessages(), 1);
    EXPECT_EQ(sim().parameterMessages.size(), 2u);
    sim().parameterMessages.clear();
    New_ProgramModule::PRG_Zuv[0][8] = 0;
    ASSERT_TRUE(New_ProgramModule::ZuvL_ValueChanged_VPT(0, 74, 90));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sim().parameterMessages.empty(); }));
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(tableMessages(), 1);
    EXPECT_EQ(sim().parameterMessages.size(), 1u);
}

} // namespace

namespace {

// A row without a description gets an entry of its own when it is named; no other entry's text
// changes. A description that comes from an FX chain is not renamed as a program entry.
TEST_F(InfoPageWindow, NamingARowWithoutDescriptionAddsAnEntryAndFXDescriptionsAreLeftAlone)
{
    VinfoP& w = open();
    VptGridControl& grid = *w.grid();
    ctl::click(grid, 140, rowY(2)); // select row 2 (control 22, no description)
    // Row 2 lies past the two info entries: its description cell opens nothing.
    ctl::click(grid, 140, rowY(2));
    EXPECT_FALSE(w.renamePanel()->isVisible());
    EXPECT_EQ(model().PVP.Item_Count_IP, 2);
    // With a third info entry (for a control the table does not hold) row 2 can be named.
    ASSERT_TRUE(model().Add_Parameter("Spare", 30));
    ctl::click(grid, 140, rowY(2));
    ASSERT_TRUE(w.renamePanel()->isVisible());
    EXPECT_EQ(w.renamePanel()->field()->text().toStdString(), "");
    typeText(*w.renamePanel()->field(), "Drawbar");
    ctl::click(*w.renamePanel()->okButton(), 5, 5);
    EXPECT_EQ(model().PVP.Item_Count_IP, 4);
    EXPECT_EQ(model().ip_String[0], "Cutoff");
    EXPECT_EQ(model().ip_String[1], "Resonance");
    EXPECT_EQ(model().ip_String[2], "Spare");
    EXPECT_EQ(model().ip_String[3], "Drawbar");
    EXPECT_EQ(model().ip_Cnt_No[3], 22);
    EXPECT_EQ(w.IPT_GetVPCaption(2, 2), "Drawbar");

    // Row 2 belongs to part 2 of the program (aux 1): an aux 1 chain's text for control 22 comes first.
    model().PVP.Item_Count_FX_aux1 = 1;
    model().fx_aux1_Cnt_No[0] = 22;
    model().fx_aux1_String[0] = "Chorus Depth";
    EXPECT_EQ(w.IPT_GetVPCaption(2, 2), "Chorus Depth");
    testsupport::shownMessages().clear();
    ctl::click(grid, 140, rowY(2));
    EXPECT_FALSE(w.renamePanel()->isVisible());
    EXPECT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(model().ip_String[3], "Drawbar");
}

// A page whose table has rows but no info entries takes no clicks on its description and
// controller cells: no rename panel, no controller menu, nothing changed.
TEST_F(InfoPageWindow, APageWithoutInfoEntriesTakesNoCellClicks)
{
    VinfoP& w = open();
    VptGridControl& grid = *w.grid();
    model().PVP.Item_Count_IP = 0;
    ctl::click(grid, 300, rowY(1)); // select row 1
    ASSERT_EQ(grid.selectedRow(), 1);
    choice = 74;
    ctl::click(grid, 140, rowY(1));
    EXPECT_FALSE(w.renamePanel()->isVisible());
    ctl::click(grid, 610, rowY(1));
    EXPECT_TRUE(menus.empty());
    EXPECT_EQ(model().PVP.vp_midi_cc[1], 71);
}

// The three blocks leave at once, one after the other, waiting for no answer: an instrument
// that answers nothing gets all three, in the order info, table, common, for "Send Buffer" into
// the channel's edit buffer as for "Write" into a stored program.
TEST_F(InfoPageWindow, SendAndWriteSendTheirThreeBlocksAtOnceWithoutWaiting)
{
    VinfoP& w = open();
    sim().setSilent(true);
    struct Case {
        const char* what;
        std::function<bool()> run;
        int id, slot;
    };
    const std::vector<Case> cases{
        {"send buffer", [&] { return w.Function_SendBuffer(); }, 0, 0},
        {"write", [&] { return w.Function_Write(); }, int(kProgram), 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = sim().received().size();
        ASSERT_TRUE(c.run());
        // Nothing is pumped: the three are out when the command returns.
        std::vector<int> parts;
        for (std::size_t i = before; i < sim().received().size(); ++i) {
            const std::string& m = sim().received()[i];
            if (m.size() > 13 && uint8_t(m[5]) == 2 && uint8_t(m[11]) != 0) {
                EXPECT_EQ(m.substr(6, 3), platform::bytesToString({c.id / 128, c.id % 128, c.slot}));
                parts.push_back(uint8_t(m[9]));
            }
        }
        EXPECT_EQ(parts, (std::vector<int>{4, 5, 0}));
    }
    sim().setSilent(false);
}

// An added entry the page does not take (a controller that has one already; the panel says so
// before it hands anything on) leaves the page as it was, and the page goes out and is asked
// for again all the same.
TEST_F(InfoPageWindow, AnAddedEntryThePageRefusesStillSendsThePageAndAsksForIt)
{
    VinfoP& w = open();
    testsupport::shownMessages().clear();
    const std::size_t before = sim().received().size();
    EXPECT_TRUE(w.VPadd_AddVP("Again", 20));
    EXPECT_EQ(model().PVP.Item_Count_IP, 2);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    const ByteBuffer info = infoBlock(258, {{20, 1, "Cutoff"}, {21, 2, "Resonance"}});
    EXPECT_EQ(programDumps(sim(), before, 4), std::vector<std::string>{partMessage(sim(), 0, 0, 4, 3, info)});
    EXPECT_EQ(programDumps(sim(), before, 0).size(), 1u);
    const std::string ask = DumpReq_Module::requestMessage(0, 2, 0, 0, 0);
    EXPECT_EQ(std::count(sim().received().begin() + long(before), sim().received().end(), ask), 1);

    // The add holds the page to the send's own test: a common block of 50 bytes or more goes out.
    sim().setSilent(true);
    Program_Banks_Module::MtnEDIT[0]->DAT_C = ByteBuffer(60);
    const std::size_t later = sim().received().size();
    EXPECT_TRUE(w.VPadd_AddVP("Wheel Depth", 1));
    EXPECT_EQ(model().PVP.Item_Count_IP, 3);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(programDumps(sim(), later, 4).size(), 1u);
    sim().setSilent(false);
}

// "Params" on a channel without a program: the window shows as it was made, titled "0." and not
// modal, and nothing is asked for; with a program on the channel the same opener fills it and
// makes it modal.
TEST_F(InfoPageWindow, ParamsOnAChannelWithoutAProgramShowsTheBareWindowNotModal)
{
    // Program requests (object type 2) among what the editor sent from message `from` on.
    auto programRequests = [&](std::size_t from) {
        int n = 0;
        const auto& sent = sim().received();
        for (std::size_t i = from; i < sent.size(); ++i)
            n += sent[i].size() == 13 && uint8_t(sent[i][5]) == 2;
        return n;
    };
    D::CUR_Prg[0] = 0;
    EXPECT_TRUE(testsupport::settle());
    const std::size_t before = sim().received().size();
    ASSERT_TRUE(TMAIN_Module::open("program-params"));
    VinfoP* w = VinfoP::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "0.");
    EXPECT_EQ(D::VinfoP_Win, 1);
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(programRequests(before), 0) << "nothing is asked for";
    EXPECT_EQ(w->PNO, 0);

    D::CUR_Prg[0] = kProgram;
    ASSERT_TRUE(TMAIN_Module::open("program-params"));
    EXPECT_EQ(VinfoP::existing(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isModal());
    EXPECT_TRUE(w->windowTitle().startsWith("Vitrual Parameter Table:  (")) << w->windowTitle().toStdString();
    EXPECT_EQ(D::VinfoP_Win, 1);
    EXPECT_GE(programRequests(before), 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return model().PVP.Item_Count_VP == 3; }));
    w->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); }));
}

// The organ window's "Params" opens the window afresh for the current channel: an open one
// closes first and a new one opens, bare and not modal on a channel without a program, filled
// and modal with one.
TEST_F(InfoPageWindow, TheOrganWindowsParamsClosesAnOpenWindowAndOpensANewOne)
{
    ZuvWin& organ = ZuvWin::instance();
    organ.show();
    Button_Class& params = *organ.ButF(6);
    ASSERT_EQ(params.Caption, "Params");

    D::CUR_Prg[0] = 0;
    ASSERT_TRUE(TMAIN_Module::open("program-params"));
    QPointer<VinfoP> first = VinfoP::existing();
    ASSERT_TRUE(first && first->isVisible());
    ctl::click(params, 10, 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return first.isNull(); })) << "the open window is not closed";
    QPointer<VinfoP> bare = VinfoP::existing();
    ASSERT_TRUE(bare) << "no window opened";
    EXPECT_TRUE(bare->isVisible());
    EXPECT_FALSE(bare->isModal());
    EXPECT_EQ(bare->windowTitle(), "0.");
    EXPECT_EQ(D::VinfoP_Win, 1);

    D::CUR_Prg[0] = kProgram;
    ctl::click(params, 10, 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return bare.isNull(); })) << "the bare window is not closed";
    VinfoP* filled = VinfoP::existing();
    ASSERT_NE(filled, nullptr);
    EXPECT_TRUE(filled->isVisible());
    EXPECT_TRUE(filled->isModal());
    EXPECT_TRUE(filled->windowTitle().startsWith("Vitrual Parameter Table:  (1025 "))
        << filled->windowTitle().toStdString();
    EXPECT_EQ(D::VinfoP_Win, 1);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return model().PVP.Item_Count_VP == 3; }));
    filled->close();
    delete &organ;
    ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); }));
}

TEST_F(InfoPageWindow, TheMainWindowsParamsClosesAnOpenWindowAndOpensANewOne)
{
    QPointer<VinfoP> first = &open();
    ASSERT_TRUE(TMAIN_Module::open("info"));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return first.isNull(); })) << "the open window is not closed";
    VinfoP* again = VinfoP::existing();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(D::VinfoP_Win, 1);
    EXPECT_TRUE(again->windowTitle().startsWith("Vitrual Parameter Table:  (1025 ")) << again->windowTitle().toStdString();
    // The clean-up before a mode change closes the editors; the info page window stays.
    Win_Manage_Module::CleanUp();
    EXPECT_TRUE(testsupport::settle());
    EXPECT_TRUE(VinfoP::isOpen());
    EXPECT_EQ(D::VinfoP_Win, 1);
    again->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); }));
}

// "Info Page" on a program of the bank list titles the window with that program, not with the
// one the channel plays; the main window's PARAMS keeps the channel's.
TEST_F(InfoPageWindow, TheBankListsInfoPageOpensOnTheClickedProgram)
{
    constexpr Int kOther = 4097;
    D::MtnOBJ->Program[kOther].CopyFrom(programtest::makeProgram(1, false, 2).DATA);
    ASSERT_TRUE(D::MtnOBJ->Program[kOther].OK());
    Menu_Module::HandlerPopUpInBank(9, kOther);
    VinfoP* w = VinfoP::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->windowTitle().startsWith("Vitrual Parameter Table:  (4097 ")) << w->windowTitle().toStdString();
    EXPECT_EQ(w->PNO, kOther);
    EXPECT_EQ(w->C_CHAN, 0);
    w->close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); }));
}

// The title names the program the window was opened for, by its stored name without the blanks
// around it; a stored program too short to hold a name is named by its number alone, never by
// the program that the channel plays.
TEST_F(InfoPageWindow, TheTitleNamesTheStoredProgramItWasOpenedFor)
{
    struct Case {
        Int id;
        std::string image; // empty: a whole program named as below
        std::string name;
        std::string title;
    };
    const Case cases[] = {
        {7, "", "  Organ 1           ", "Vitrual Parameter Table:  (0007 Organ 1)"},
        {4096, "", "Warm Pad", "Vitrual Parameter Table:  (4096 Warm Pad)"},
        {4097, "Short 1234", "", "Vitrual Parameter Table:  (4097 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(c.id)];
        if (c.image.empty()) {
            stored.CopyFrom(programtest::makeProgram(1, false, 2).DATA);
            stored.ReName(ByteBuffer::fromString(c.name));
        } else {
            stored.CopyFrom(ByteBuffer::fromString(c.image));
        }
        ASSERT_TRUE(stored.OK());
        Menu_Module::HandlerPopUpInBank(9, c.id);
        VinfoP* w = VinfoP::existing();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), c.title);
        w->close();
        ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); }));
    }
}

// An info-page control's value for a channel outside 0-15, or for a channel without its table,
// raises before anything is kept or sent.
TEST_F(InfoPageWindow, AnInfoPageValueForAChannelWithoutItsTableRaisesBeforeSending)
{
    QvrVirPRGCont& c = *New_ProgramModule::QVRCOM(201);
    ASSERT_EQ(c.DomainType, 799);
    const std::size_t before = sim().received().size();
    EXPECT_THROW(c.CEXE_ValueChanged(16, 0, 201, 5), platform::OutOfBoundsException);
    EXPECT_THROW(c.CEXE_ValueChanged(-1, 0, 201, 5), platform::OutOfBoundsException);
    VP_Module::INFOVP[5].reset(nullptr);
    EXPECT_THROW(c.CEXE_ValueChanged(5, 0, 201, 5), platform::NilObjectException);
    VP_Module::Initialize_INFOVP();
    EXPECT_TRUE(testsupport::settle());
    EXPECT_EQ(sim().received().size(), before);
}

// An edit buffer without a program: nothing is sent, the window says so and closes.
TEST_F(InfoPageWindow, AnEditBufferWithoutAProgramSendsNothing)
{
    VinfoP& w = open();
    Program_Banks_Module::MtnEDIT[0]->DAT_C = ByteBuffer(49);
    testsupport::shownMessages().clear();
    const std::size_t before = sim().received().size();
    EXPECT_FALSE(w.Function_Write());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); })) << "the window does not close";
    EXPECT_TRUE(testsupport::settle());
    testsupport::pumpFor(30); // in which nothing may go out
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Can't update the Vorlan Info...");
    EXPECT_EQ(VinfoP::existing(), nullptr);
    EXPECT_TRUE(programDumps(sim(), before, 4).empty());
}

// Add on a channel without a program: the entry is added, the page is not sent, the window says
// so and closes, and the channel's program is asked for all the same.
TEST_F(InfoPageWindow, AnAddOnAChannelWithoutAProgramClosesTheWindowAndStillAsks)
{
    VinfoP& w = open();
    ctl::click(*w.functionButton(4), 5, 5);
    VPaddCont& add = *w.addPanel();
    ASSERT_TRUE(add.isVisible());
    ctl::click(*add.controlGrid(), 100, 10);
    typeText(*add.field(), "Wheel Depth");
    Program_Banks_Module::MtnEDIT[0]->DAT_C = ByteBuffer(49);
    testsupport::shownMessages().clear();
    const std::size_t before = sim().received().size();
    ctl::click(*add.addButton(), 5, 5);
    EXPECT_EQ(model().PVP.Item_Count_IP, 3);
    EXPECT_EQ(model().ip_String[2], "Wheel Depth");
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0], "Can't update the Vorlan Info...");
    ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); })) << "the window does not close";
    const std::string ask = DumpReq_Module::requestMessage(0, 2, 0, 0, 0);
    EXPECT_EQ(std::count(sim().received().begin() + long(before), sim().received().end(), ask), 1);
    EXPECT_TRUE(programDumps(sim(), before, 4).empty());
    EXPECT_TRUE(programDumps(sim(), before, 5).empty());
}

} // namespace

namespace {

// The page's table and info entries are parts of the program: an edit made on the page marks
// the channel's edit buffer edited once it is the program's (a value or controller at once, as
// it reaches the instrument; a description when it is sent or written), and the buffer's own
// blocks carry it. Quitting then names the channel.
TEST_F(InfoPageWindow, EditsOnThePageMarkTheProgramEditedAndQuittingNamesTheChannel)
{
    struct Case {
        const char* edit;
        std::function<void(VinfoP&)> make;
        std::function<bool(const MtnProgClass&)> carried; // the edit buffer's blocks hold the edit
        bool edited;
    };
    const auto dragValue = [](VinfoP& w) {
        VptGridControl& grid = *w.grid();
        const int cellX = int(grid.ColLeft[6]);
        ctl::press(grid, cellX + 60, rowY(1));
        for (int x = 60; x <= 180; x += 20)
            ctl::drag(grid, cellX + x, rowY(1));
        ctl::release(grid, cellX + 180, rowY(1));
    };
    const auto renameRowZero = [](VinfoP& w) {
        ctl::click(*w.grid(), 140, rowY(0));
        typeText(*w.renamePanel()->field(), "Bright");
        ctl::click(*w.renamePanel()->okButton(), 5, 5);
    };
    const auto tableValue = [](const MtnProgClass& e, std::size_t at) {
        return e.DAT_VPS.size() > at ? int(e.DAT_VPS.byte(at)) : -1;
    };
    const auto infoHolds = [](const MtnProgClass& e, const std::string& text) {
        return e.DAT_I.toString().find(text) != std::string::npos;
    };
    const Case cases[] = {
        {"a value dragged", dragValue,
         [&](const MtnProgClass& e) { return tableValue(e, 10) == int(model().PVP.vp_value[1]) && tableValue(e, 10) != 41; },
         true},
        {"a controller chosen",
         [&](VinfoP& w) {
             ctl::click(*w.grid(), 300, rowY(1));
             choice = 74;
             ctl::click(*w.grid(), 610, rowY(1));
         },
         [&](const MtnProgClass& e) { return tableValue(e, 11) == 74; }, true},
        {"a description renamed and sent on closing",
         [&](VinfoP& w) {
             renameRowZero(w);
             testsupport::setMessageAnswer(0); // Send
             w.close();
         },
         [&](const MtnProgClass& e) { return infoHolds(e, "Bright"); }, true},
        {"an entry added",
         [](VinfoP& w) {
             ctl::click(*w.functionButton(4), 5, 5);
             ctl::click(*w.addPanel()->controlGrid(), 100, 10);
             typeText(*w.addPanel()->field(), "Wheel Depth");
             ctl::key(*w.addPanel()->field(), Qt::Key_Return, "\r");
         },
         [&](const MtnProgClass& e) { return infoHolds(e, "Wheel Depth"); }, true},
        // Not the program's until it is sent: closing without sending keeps the buffer as it was.
        {"a description renamed, not sent",
         [&](VinfoP& w) {
             renameRowZero(w);
             testsupport::setMessageAnswer(1); // Don't Send
             w.close();
         },
         [&](const MtnProgClass& e) { return !infoHolds(e, "Bright"); }, false},
        {"sent without a change", [](VinfoP& w) { w.Function_SendBuffer(); },
         [&](const MtnProgClass& e) { return infoHolds(e, "Cutoff"); }, false},
        // Written into the stored program, the page leaves the edit buffer as it was.
        {"a description renamed and written to the stored program",
         [&](VinfoP& w) {
             renameRowZero(w);
             ctl::click(*w.functionButton(0), 5, 5);
         },
         [](const MtnProgClass&) { return true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // Every case starts from the program as the instrument and the store first held it.
        D::MtnOBJ->Program[kProgram].CopyFrom(program);
        sim().editPrograms[0] = program;
        D::MtnOBJ->Program[kProgram].Bring_Program_Obj(0, 0);
        MtnProgClass& edit = Program_Banks_Module::MtnEDIT[0]();
        ASSERT_FALSE(edit.UnsavedEdits);
        const uint64_t edits = edit.EditCount;
        choice = MenuTree::kNoChoice;
        VinfoP& w = open();
        c.make(w);
        EXPECT_TRUE(testsupport::settle());
        EXPECT_EQ(edit.UnsavedEdits, c.edited);
        EXPECT_EQ(edit.EditCount != edits, c.edited);
        EXPECT_TRUE(c.carried(edit));
        testsupport::shownMessages().clear();
        testsupport::setMessageAnswer(0); // Cancel, or Yes to the plain question; quitting only asks
        App::instance().confirmQuit();
        const bool named = !testsupport::shownMessages().empty() &&
                           testsupport::shownMessages().back().find("program on channel 1 has unsaved edits") != std::string::npos;
        EXPECT_EQ(named, c.edited);
        if (VinfoP* open = VinfoP::existing()) {
            testsupport::setMessageAnswer(1);
            open->close();
            ASSERT_TRUE(testsupport::pumpUntil([] { return !VinfoP::existing(); }));
        }
        testsupport::setMessageAnswer(0);
    }
}

} // namespace
