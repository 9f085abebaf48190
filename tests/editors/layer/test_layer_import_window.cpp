// The layer paste and import window on the simulated instrument: opened from the layer window's
// Edit menu and after an append, a program picked in the list by click and keys, a layer taken
// by a click on its button into the channel's edit buffer and the instrument; OK, Cancel and
// Escape; FM and malformed layers refused with nothing sent; the form's places and list views.
#include "editors/layer/LayerCommandBench.h"

#include "editors/program/New_ProgramModule.h"
#include "tables/LayerBoundsModule.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LayButtonClass.h"
#include "controls/QvrGridControl.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "editors/layer/WinCopyLayer.h"
#include "files/SingleObjectFiles.h"
#include "model/MtnClass.h"
#include "tables/LayerValueTexts.h"
#include "model/Win_Manage_Module.h"

#include <QApplication>
#include <QImage>

using namespace layercmdtest;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

// A stored program whose layers are named "<prefix>1".."<prefix>n", each with its own level byte
// (40 + n) and tile values, so a taken layer can be told apart.
ByteBuffer storedImage(const std::string& name, int layers, const std::string& prefix)
{
    ByteBuffer image = programImage(name, layers);
    ObjProgramClass p;
    p.CopyFrom(image);
    for (int n = 0; n < layers; ++n) {
        ByteBuffer l = namedLayer(prefix + std::to_string(n + 1), 40 + n);
        p.SET_Layer(n, l);
    }
    return p.DATA;
}

// `layer` with its FM flag set: an FM layer, which the window refuses to import.
ByteBuffer asFMLayer(ByteBuffer layer)
{
    layer.setByte(17, layer.byte(17) | 0x20);
    return layer;
}

class LayerImportWindow : public LayerCommandBench {
protected:
    void SetUp() override
    {
        LayerCommandBench::SetUp();
        // The control sets and the pages' rectangles, as start-up builds them before any window.
        New_ProgramModule::Initialize_QVRCOM();
        New_ProgramModule::Initialize_QVRLAY();
        LayerBoundsModule::MakeLayerBounds();
        Paste_Module_Layer::install();
        WinCopyLayer::install();
        shownMessages().clear();
        store().Program[120].CopyFrom(storedImage("Brass Stack", 12, "Brass "));
        store().Program[121].CopyFrom(storedImage("Choir", 2, "Choir "));
        store().Program[5000].CopyFrom(storedImage("Alpha User", 3, "User "));
    }
    void TearDown() override
    {
        delete WinCopyLayer::existing();
        delete LAYR::existing();
        TMAIN_Module::setOpener("layer-paste-from", {});
        Layer_Menu_Module::commands() = {};
        Layer_Menu_Module::setChooser({});
        LAYR::hooks() = {};
        Mtn_File_Module::editSendHooks = {};
        New_ProgramModule::resetAll();
        LayerCommandBench::TearDown();
    }

    WinCopyLayer& window() { return WinCopyLayer::instance(); }

    // The menus answer `value` when they offer it.
    void choose(Int value)
    {
        Layer_Menu_Module::setChooser([value](const Layer_Menu_Module::Menu& menu, Int, Int) {
            for (const auto& e : menu)
                if (e.value == value && e.enabled)
                    return std::optional<Int>(value);
            return std::optional<Int>();
        });
    }

    // Opens the paste window from the layer window's Edit menu on layer `layer` of channel ch.
    void openFromEditMenu(int ch, int layer)
    {
        Declaration_Module::CUR_CHANNEL = ch;
        Declaration_Module::CUR_LAYER = layer;
        Layer_Menu_Module::install();
        LAYR& w = LAYR::instance();
        w.NoDump = true;
        w.show();
        QApplication::processEvents();
        choose(4); // "Paste Layer From..."
        LayerBarButton* edit = w.ButL(1);
        ASSERT_NE(edit, nullptr);
        ctl::click(*edit, edit->width() / 2, edit->height() / 2);
        ASSERT_TRUE(WinCopyLayer::isOpen());
    }

    // Clicks the list row that shows program `id`.
    void clickProgram(Int id)
    {
        QvrGridControl& g = *window().PRGGrid;
        for (Int r = 0; r < g.Rows; ++r) {
            if (g.rowValue(r) != id)
                continue;
            const int y = int(g.HeadHeight + (r - g.IndexTop) * g.RowHeight + g.RowHeight / 2);
            ASSERT_EQ(g.GetCurRow(y), r);
            ctl::click(g, 60, y);
            QApplication::processEvents(); // let the double-click window pass
            return;
        }
        FAIL() << "program " << id << " is not in the list";
    }

    void clickLayer(int i)
    {
        LayButtonClass& b = *window().ButL[std::size_t(i)];
        ASSERT_TRUE(b.isVisible()) << "layer button " << i;
        ctl::click(b, b.width() / 2, b.height() / 2);
    }

    std::vector<int> visibleButtons()
    {
        std::vector<int> out;
        for (int i = 0; i < WinCopyLayer::kButtons; ++i)
            if (!window().ButL[std::size_t(i)]->isHidden())
                out.push_back(i);
        return out;
    }

    ByteBuffer storedLayer(Int id, int n) { return store().Program[std::size_t(id)].GET_Layer(n); }

    // The layer dumps sent into channel ch's edit buffer.
    int layerDumps(int ch) const
    {
        int n = 0;
        for (const auto& m : sent())
            if (m.size() > 13 && uint8_t(m[5]) == 2 && uint8_t(m[8]) == ch && uint8_t(m[9]) == 1 && uint8_t(m[11]) == 1)
                ++n;
        return n;
    }
};

} // namespace

TEST_F(LayerImportWindow, PasteFromTheEditMenuTakesTheClickedLayerIntoEditorAndInstrument)
{
    hold(3, 3);
    const ByteBuffer before = editorLayer(3, 1);
    openFromEditMenu(3, 1);
    WinCopyLayer& w = window();
    EXPECT_EQ(w.windowTitle(), "Paste Layer From...");
    EXPECT_EQ(w.ToC, 3);
    EXPECT_EQ(w.ToL, 1);
    EXPECT_FALSE(w.ExitC1->isHidden());
    EXPECT_EQ(Declaration_Module::WinCopyLayer_Win, 1);
    // The destination is asked for: a layer request for channel 3, layer 1.
    bool asked = false;
    for (const auto& m : sent())
        asked |= m.size() > 10 && m.size() < 30 && uint8_t(m[8]) == 3 && uint8_t(m[9]) == 1 && uint8_t(m[10]) == 1;
    EXPECT_TRUE(asked);
    // Its answer (the instrument's copy, the same as the editor's) comes in and changes nothing.
    ASSERT_TRUE(pumpUntil([&] { return sim->transport().pending() == 0; })) << "the instrument's answer";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(editorLayer(3, 1), before);

    // The found list, with no layer buttons before a program is chosen.
    EXPECT_EQ(w.PRGGrid->Heading, "Found:");
    EXPECT_EQ(w.PRGGrid->Rows, 3);
    EXPECT_TRUE(visibleButtons().empty());

    clickProgram(121);
    EXPECT_EQ(w.FromPN, 121);
    EXPECT_EQ(visibleButtons(), (std::vector<int>{0, 1}));
    // Down to the next program by key: its twelve layers.
    ctl::key(*w.PRGGrid, Qt::Key_Down);
    EXPECT_EQ(w.FromPN, 5000);
    ctl::key(*w.PRGGrid, Qt::Key_Up);
    ctl::key(*w.PRGGrid, Qt::Key_Up);
    EXPECT_EQ(w.FromPN, 120);
    ASSERT_EQ(visibleButtons().size(), 12u);

    sim->transport().clearSent();
    clickLayer(2);
    const ByteBuffer taken = storedLayer(120, 2);
    ASSERT_EQ(taken.size(), 318u);
    EXPECT_EQ(editorLayer(3, 1), taken);
    pumpUntil([&] { return simLayer(3, 1) == taken; }, 30000);
    EXPECT_EQ(simLayer(3, 1), taken);
    EXPECT_EQ(layerDumps(3), 1);
    EXPECT_TRUE(w.ButL[2]->mValue);
    EXPECT_TRUE(w.LYRW->isVisible());
    EXPECT_EQ(w.LYRW->CapName, "Brass 3");
    EXPECT_TRUE(shownMessages().empty());
    // The layer window keeps its own layer; the other layers are untouched.
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 1);
    EXPECT_EQ(program(3).ProgramLayerNo, 3);

    // Another click sends that layer too; the last one stays. OK closes and keeps it.
    clickLayer(4);
    EXPECT_FALSE(w.ButL[2]->mValue);
    EXPECT_TRUE(w.ButL[4]->mValue);
    ctl::click(*w.ExitC, 20, 8);
    QApplication::processEvents();
    EXPECT_FALSE(WinCopyLayer::isOpen());
    EXPECT_EQ(Declaration_Module::WinCopyLayer_Win, 0);
    EXPECT_EQ(editorLayer(3, 1), storedLayer(120, 4));
    EXPECT_TRUE(pumpUntil([&] { return simLayer(3, 1) == storedLayer(120, 4); })) << "the last layer reaches the instrument";
    expectAgree(3);
}

TEST_F(LayerImportWindow, CancelAndEscapePutTheFormerLayerBack)
{
    hold(2, 2);
    const ByteBuffer former = editorLayer(2, 0);
    for (const bool escape : {false, true}) {
        openFromEditMenu(2, 0);
        clickProgram(121);
        clickLayer(1);
        ASSERT_EQ(editorLayer(2, 0), storedLayer(121, 1));
        ASSERT_TRUE(pumpUntil([&] { return simLayer(2, 0) == storedLayer(121, 1); })) << "the taken layer reaches the instrument";
        if (escape)
            ctl::key(*window().PRGGrid, Qt::Key_Escape);
        else
            ctl::click(*window().ExitC1, 20, 8);
        QApplication::processEvents();
        EXPECT_FALSE(WinCopyLayer::isOpen()) << escape;
        EXPECT_EQ(editorLayer(2, 0), former) << escape;
        EXPECT_TRUE(pumpUntil([&] { return simLayer(2, 0) == former; })) << "the former layer goes back, " << escape;
        delete LAYR::existing();
    }
    expectAgree(2);

    // Nothing taken: Cancel sends nothing.
    openFromEditMenu(2, 1);
    ASSERT_TRUE(testsupport::settle()) << "the window's request and its answer";
    sim->transport().clearSent();
    ctl::click(*window().ExitC1, 20, 8);
    QApplication::processEvents();
    EXPECT_FALSE(WinCopyLayer::isOpen());
    EXPECT_TRUE(sent().empty());
}

TEST_F(LayerImportWindow, AnAppendOpensTheImportWindowOnTheNewLayer)
{
    hold(0, 2);
    Declaration_Module::CUR_CHANNEL = 0;
    choose(4); // the tile menu's "Add New Layer"
    Layer_Menu_Module::PopOneLayer(0, 0, 0);
    ASSERT_EQ(program(0).ProgramLayerNo, 3);
    ASSERT_TRUE(WinCopyLayer::isOpen());
    WinCopyLayer& w = window();
    EXPECT_EQ(w.windowTitle(), "Import Layer From...");
    EXPECT_TRUE(w.ExitC1->isHidden());
    EXPECT_EQ(w.ToC, 0);
    EXPECT_EQ(w.ToL, 2);

    clickProgram(5000);
    clickLayer(2);
    EXPECT_EQ(editorLayer(0, 2), storedLayer(5000, 2));
    EXPECT_TRUE(pumpUntil([&] { return simLayer(0, 2) == storedLayer(5000, 2); })) << "the imported layer reaches the instrument";
    // Return does nothing; OK closes and the imported layer stays.
    ctl::key(*w.PRGGrid, Qt::Key_Return);
    EXPECT_TRUE(WinCopyLayer::isOpen());
    ctl::click(*w.ExitC, 20, 8);
    QApplication::processEvents();
    EXPECT_FALSE(WinCopyLayer::isOpen());
    EXPECT_EQ(editorLayer(0, 2), storedLayer(5000, 2));
    expectAgree(0);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(LayerImportWindow, FMAndMalformedLayersAreRefusedWithNothingSent)
{
    hold(1, 2);
    // Program 300: layer 1 an FM layer, layer 2 with an FX mode no layer has.
    ObjProgramClass& bad = store().Program[300];
    bad.CopyFrom(storedImage("Odd One", 3, "Odd "));
    bad.SET_Layer(0, asFMLayer(bad.GET_Layer(0)));
    ByteBuffer broken = bad.GET_Layer(1);
    broken.setByte(280, 9);
    bad.SET_Layer(1, broken);
    // Program 301 cut short inside its second layer.
    ObjProgramClass& cut = store().Program[301];
    ByteBuffer whole = storedImage("Cut Short", 2, "Cut ");
    cut.CopyFrom(whole.mid(0, std::size_t(ObjProgramClass::OF_Layer(1) + 100)));

    openFromEditMenu(1, 0);
    window().GridShow_Type(3); // all IDs
    ASSERT_TRUE(testsupport::settle()) << "the window's request and its answer";
    sim->transport().clearSent();
    const ByteBuffer before = editorLayer(1, 0);

    window().GridAction(300);
    clickLayer(0);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Can't import FM Layer!"});
    EXPECT_TRUE(window().ButL[0]->mValue);
    clickLayer(1);
    ASSERT_EQ(shownMessages().size(), 2u);
    EXPECT_NE(shownMessages()[1].find("unknown layer FX mode"), std::string::npos) << shownMessages()[1];
    window().GridAction(301);
    ASSERT_EQ(visibleButtons(), (std::vector<int>{0, 1}));
    clickLayer(1);
    ASSERT_EQ(shownMessages().size(), 3u);
    EXPECT_NE(shownMessages()[2].find("Nothing was changed or sent"), std::string::npos) << shownMessages()[2];

    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(editorLayer(1, 0), before);
    EXPECT_TRUE(window().LYRW->isHidden());

    // A layer of the short program that is whole is still taken.
    clickLayer(0);
    EXPECT_EQ(shownMessages().size(), 3u);
    EXPECT_EQ(editorLayer(1, 0), cut.GET_Layer(0));
}

TEST_F(LayerImportWindow, NoProgramChosenAndProgramsWithoutAnImage)
{
    hold(0, 1);
    openFromEditMenu(0, 0);
    WinCopyLayer& w = window();
    w.ButL_Click(0);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Select Program!"});
    // In the list of all IDs, an ID without a program hides the buttons; the tile stays.
    w.GridShow_Type(3);
    clickProgram(121);
    clickLayer(0);
    ASSERT_TRUE(w.LYRW->isVisible());
    clickProgram(7);
    EXPECT_EQ(w.FromPN, 7);
    EXPECT_TRUE(visibleButtons().empty());
    EXPECT_TRUE(w.LYRW->isVisible());
    EXPECT_EQ(w.LYRW->CapName, "Choir 1");
    // A click outside the rows is ignored.
    w.GridAction(0);
    EXPECT_EQ(w.FromPN, 7);
    // Escape closes.
    ctl::key(w, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(WinCopyLayer::isOpen());
}

// A layer button the window does not hold, and a destination channel outside the sixteen or
// without its program edit buffer, raise as an index or object that is not there does; with no
// program chosen the message comes first. Nothing is sent.
TEST_F(LayerImportWindow, AButtonOrDestinationThatIsNotThereRaises)
{
    hold(0, 1);
    openFromEditMenu(0, 0);
    WinCopyLayer& w = window();
    EXPECT_NO_THROW(w.ButL_Click(40));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Select Program!"});
    clickProgram(121);
    sim->transport().clearSent();
    EXPECT_THROW(w.ButL_Click(32), platform::OutOfBoundsException);
    EXPECT_THROW(w.ButL_Click(-1), platform::OutOfBoundsException);
    const std::string layer = storedLayer(121, 0).toString();
    struct Case {
        Int channel;
        bool withBuffer;
        bool outOfBounds; // else a nil object
    };
    for (const Case c : {Case{16, true, true}, Case{-1, true, true}, Case{9, false, false}}) {
        ObjectRef<MtnProgClass> aside;
        if (!c.withBuffer)
            swap(aside, Program_Banks_Module::MtnEDIT[std::size_t(c.channel)]);
        w.ToC = c.channel;
        if (c.outOfBounds)
            EXPECT_THROW(w.PasteMe(layer), platform::OutOfBoundsException) << "channel " << c.channel;
        else
            EXPECT_THROW(w.PasteMe(layer), platform::NilObjectException) << "channel " << c.channel;
        if (!c.withBuffer)
            swap(aside, Program_Banks_Module::MtnEDIT[std::size_t(c.channel)]);
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shownMessages().size(), 1u);
}

TEST_F(LayerImportWindow, ListViewsCycleFromTheViewButton)
{
    hold(0, 1);
    openFromEditMenu(0, 0);
    WinCopyLayer& w = window();
    struct Row {
        const char* heading;
        const char* button;
        Int next;
        Int rows;
        Int firstId;
    };
    const Row cycle[] = {{"Found:", "Found", 2, 3, 120},     {"Sorted A...Z:", "A...Z", 3, 3, 5000},
                         {"All Programs:", "All", 4, 8191, 1}, {"User:", "User", 1, 1, 5000},
                         {"Found:", "Found", 2, 3, 120}};
    for (std::size_t i = 0; i < std::size(cycle); ++i) {
        if (i > 0)
            ctl::click(*w.ButF, 20, 8);
        EXPECT_EQ(w.PRGGrid->Heading, cycle[i].heading) << i;
        EXPECT_EQ(w.ButF->Caption, cycle[i].button) << i;
        EXPECT_EQ(w.GridMode, cycle[i].next) << i;
        ASSERT_EQ(w.PRGGrid->Rows, cycle[i].rows) << i;
        EXPECT_EQ(w.PRGGrid->rowValue(0), cycle[i].firstId) << i;
    }
    // The sorted view lists by name: Alpha User, Brass Stack, Choir.
    w.GridShow_Type(2);
    EXPECT_EQ((std::vector<Int>{w.PRGGrid->rowValue(0), w.PRGGrid->rowValue(1), w.PRGGrid->rowValue(2)}),
              (std::vector<Int>{5000, 120, 121}));
    EXPECT_EQ(w.PRGGrid->GetCaption(120, 1), "Brass Stack");
    EXPECT_EQ(w.PRGGrid->GetCaption(120, 0), "120");
    EXPECT_EQ(w.PRGGrid->GetCaption(120, 7), "");
    // An ID without a program names main category 0.
    Program_Banks_Module::loadCategories();
    ASSERT_FALSE(Program_Banks_Module::CategoryPrg_M[0].empty());
    EXPECT_EQ(w.PRGGrid->GetCaption(7, 2), Program_Banks_Module::CategoryPrg_M[0]);
    // No user programs: an empty list headed "User:".
    store().Program[5000].Constructor();
    w.GridShow_Type(4);
    EXPECT_EQ(w.PRGGrid->Rows, 0);
    EXPECT_EQ(w.PRGGrid->Heading, "User:");
}

TEST_F(LayerImportWindow, FormPlacesCaptionsAndReaiming)
{
    hold(0, 2);
    hold(6, 2);
    openFromEditMenu(0, 0);
    WinCopyLayer& w = window();
    EXPECT_EQ(w.size(), QSize(670, 439));
    struct Place {
        int member, left, top;
    };
    for (Place p : {Place{0, 326, 51}, Place{3, 326, 117}, Place{4, 326, 141}, Place{15, 326, 387},
                    Place{16, 498, 51}, Place{31, 498, 387}})
        EXPECT_EQ(w.ButL[std::size_t(p.member)]->geometry(), QRect(p.left, p.top, 160, 20)) << p.member;
    EXPECT_LT(w.ButL[31]->geometry().bottom() + 1, w.ExitC->y());
    EXPECT_EQ(w.ButF->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(w.ExitC->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.PRGGrid->nextInFocusChain(), w.ButL[0]);
    EXPECT_EQ(w.ButL[0]->nextInFocusChain(), w.ExitC);
    EXPECT_EQ(w.ExitC1->nextInFocusChain(), w.ButL[1]);
    EXPECT_EQ(w.PRGGrid->ColWidth[0], 40);
    EXPECT_EQ(w.PRGGrid->ColWidth[1], 160);
    EXPECT_EQ(w.PRGGrid->ColWidth[2], 100);
    // Before a program is chosen the layer area is the bare background.
    const QImage bare = w.grab().toImage();
    int marked = 0;
    for (int y = 51; y < 409; y += 3)
        for (int x = 326; x < 658; x += 3)
            marked += bare.pixelColor(x, y) != QColor(68, 71, 77);
    EXPECT_EQ(marked, 0);

    clickProgram(120);
    EXPECT_EQ(w.ButL[0]->Caption(), "1    Brass 1");
    EXPECT_EQ(w.ButL[8]->Caption(), "9    Brass 9");
    EXPECT_EQ(w.ButL[9]->Caption(), "10   Brass 10");
    EXPECT_EQ(w.ButL[11]->Caption(), "12   Brass 12");
    EXPECT_TRUE(w.ButL[12]->isHidden());

    // Showing it again re-aims it; list, program and buttons stay. The accessor keeps one window.
    clickLayer(3);
    Paste_Module_Layer::Insert_Layer(6, namedLayer("Extra", 3).toString());
    EXPECT_EQ(&WinCopyLayer::instance(), &w);
    EXPECT_EQ(w.windowTitle(), "Import Layer From...");
    EXPECT_EQ(w.ToC, 6);
    EXPECT_EQ(w.ToL, 2);
    EXPECT_EQ(w.FromPN, 120);
    EXPECT_EQ(visibleButtons().size(), 12u);
    EXPECT_TRUE(w.ButL[3]->mValue);
    EXPECT_EQ(w.LYRW->CapName, "Brass 4");
}

TEST_F(LayerImportWindow, TheModeSwitchClosesIt)
{
    hold(0, 1);
    openFromEditMenu(0, 0);
    Win_Manage_Module::CleanUp();
    QApplication::processEvents();
    EXPECT_FALSE(WinCopyLayer::isOpen());
    EXPECT_EQ(Declaration_Module::WinCopyLayer_Win, 0);
}

TEST_F(LayerImportWindow, TheTileShowsTheTakenLayerWithoutTouchingTheShownLayer)
{
    hold(4, 3);
    Declaration_Module::CUR_CHANNEL = 4;
    // Layer 3 of program 130 with its own key maps, level, key zone and envelopes.
    store().KeyMap[5].CopyFrom(ByteBuffer::fromString(std::string("Grand Left") + std::string(40, '\0')));
    ObjProgramClass& source = store().Program[130];
    source.CopyFrom(storedImage("Tiles", 4, "T "));
    struct Case {
        Int stereo;
        const char* secondLine;
    };
    for (const Case c : {Case{0, ""}, Case{1, "9 "}}) {
        LayerIntClass l;
        l.MLbL = source.GET_Layer(2);
        for (auto [n, v] : std::vector<std::pair<Int, Int>>{
                 {0, 5}, {1, 9}, {6, c.stereo}, {76, -6}, {106, 36}, {107, 84}, {88, 10}, {89, 200}, {90, 400}, {93, 0},
                 {94, 50}, {95, 700}})
            ASSERT_TRUE(l.SetParameter(n, v)) << n;
        source.SET_Layer(2, l.MLbL);
        const auto shownBefore = program(4).LAY_X[0].DAT_L;

        choose(3); // the tile menu's "Paste Layer From..." on layer 2
        Layer_Menu_Module::PopOneLayer(1, 0, 0);
        ASSERT_TRUE(WinCopyLayer::isOpen());
        EXPECT_EQ(window().ToC, 4);
        EXPECT_EQ(window().ToL, 1);
        window().GridShow_Type(3);
        clickProgram(130);
        clickLayer(2);
        const ButtonLayerClass& t = *window().LYRW;
        EXPECT_EQ(t.CapName, "T 3");
        EXPECT_EQ(t.CapKeyMap[0], "5 Grand Left");
        EXPECT_EQ(t.CapKeyMap[1], c.secondLine);
        EXPECT_EQ(t.CapGain, Mtn_Labels_Module::PEPDB(-6));
        EXPECT_EQ(t.KeyL, 36);
        EXPECT_EQ(t.KeyR, 84);
        EXPECT_EQ(t.AX1, ButtonLayerClass::asrPoints(l.lprm(88), l.lprm(89), l.lprm(90), 1));
        EXPECT_EQ(t.AX2, ButtonLayerClass::asrPoints(l.lprm(93), l.lprm(94), l.lprm(95), 0));
        EXPECT_EQ(editorLayer(4, 1), source.GET_Layer(2));
        EXPECT_EQ(program(4).LAY_X[0].DAT_L, shownBefore);
        EXPECT_EQ(Declaration_Module::CUR_LAYER, 0);
        ctl::click(*window().ExitC, 20, 8);
        QApplication::processEvents();
        ASSERT_FALSE(WinCopyLayer::isOpen());
    }
    EXPECT_TRUE(pumpUntil([&] { return simLayer(4, 1) == editorLayer(4, 1); })) << "the taken layer reaches the instrument";
    expectAgree(4);
}

TEST_F(LayerImportWindow, OKWithNothingTakenLeavesTheAppendedLayerAsItWas)
{
    hold(2, 1);
    Declaration_Module::CUR_CHANNEL = 2;
    const ByteBuffer added = namedLayer("Added", 7);
    ASSERT_TRUE(Paste_Module_Layer::Insert_Layer(2, added.toString()));
    ASSERT_TRUE(WinCopyLayer::isOpen());
    EXPECT_EQ(window().ToL, 1);
    ASSERT_TRUE(testsupport::settle()) << "what the append set going";
    sim->transport().clearSent();
    ctl::key(*window().PRGGrid, Qt::Key_Escape); // as Cancel: nothing was taken, nothing goes back
    QApplication::processEvents();
    EXPECT_FALSE(WinCopyLayer::isOpen());
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(editorLayer(2, 1), added);
    expectAgree(2);
}

TEST_F(LayerImportWindow, OpeningGivesTheKeysToTheListAndEachLaterActivationToTheWindow)
{
    hold(0, 2);
    openFromEditMenu(0, 0);
    WinCopyLayer& w = window();
    auto activate = [](QWidget& target) {
        target.activateWindow();
        for (int i = 0; i < 2000 && !target.isActiveWindow(); ++i)
            QApplication::processEvents();
        QApplication::processEvents();
        return target.isActiveWindow();
    };
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(QApplication::focusWidget(), w.PRGGrid) << "opened";
    QWidget other;
    other.resize(100, 100);
    other.show();
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(QApplication::focusWidget(), &w) << "activated again";
    // Shown again while it is in front, the list takes the keys again, and the next activation
    // gives them to the window.
    w.ShowMe("P", 0, 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.PRGGrid) << "shown again in front";
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(QApplication::focusWidget(), &w) << "activated after being shown again";
}

// What the window does in each of its cases that earlier windows got otherwise: an FM layer is
// refused as FM whatever else its bytes hold; a layer shows its own name, blanks and all; a window
// re-aimed from import to paste keeps the buttons it has.
TEST_F(LayerImportWindow, FMFirstOwnLayerNamesAndTheReaimedButtons)
{
    hold(1, 2);
    ObjProgramClass& p = store().Program[310];
    p.CopyFrom(storedImage("Mixed", 2, "M "));
    ByteBuffer fm = asFMLayer(p.GET_Layer(0));
    fm.setByte(280, 9); // a byte an FM layer may hold where other layers keep their FX mode
    p.SET_Layer(0, fm);
    p.SET_Layer(1, namedLayer(" Soft Pad", 41));

    openFromEditMenu(1, 0);
    WinCopyLayer& w = window();
    w.GridShow_Type(3);
    ASSERT_TRUE(testsupport::settle()) << "the window's request and its answer";
    sim->transport().clearSent();
    clickProgram(310);
    EXPECT_EQ(w.ButL[1]->Caption(), "2     Soft Pad");
    clickLayer(0);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Can't import FM Layer!"});
    EXPECT_TRUE(sent().empty());
    clickLayer(1);
    EXPECT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(w.LYRW->CapName, " Soft Pad");

    // Opened on an appended layer, then for a paste: the title follows, no Cancel appears.
    w.ShowMe("A", 1, 1);
    EXPECT_TRUE(w.ExitC1->isHidden());
    w.ShowMe("P", 1, 0);
    EXPECT_EQ(w.windowTitle(), "Paste Layer From...");
    EXPECT_TRUE(w.ExitC1->isHidden());
}
