// The sound editors as a musician uses them, on the simulated instrument with the factory set
// loaded, through real mouse and key events on the real windows: a program chosen on channel 2
// and opened with EDIT; its layer's algorithm edited in the algorithm window and another picked
// from the algorithm bank; a layer muted and a column changed in the layer mixer; an operator and
// an envelope of its FM layer edited on the FM page; a key map picked in the key map selector; an
// organ program's drawbars dragged in the organ editor; a box of the program's insert chain moved
// in the FX chain editor, reached from the program's chain control through the FX chain selector, and a modulation row edited
// in the FX Mods window; the multi window opened from the main window's multi list, a zone's
// program and the tempo changed and the multi written. Each edit is found in the instrument's
// own copy. Then the program is written, received back with every edit, kept in a data file,
// changed, and put back on the instrument from the file by the object loader.
#include "app/App.h"
#include "app/CommandModule.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "editors/arp/ArpEdit.h"
#include "editors/arp/ArpPanel.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/shell/Openers.h"
#include "controls/AlgClass.h"
#include "controls/CCSeqWidgets.h"
#include "controls/AlgGridClass.h"
#include "controls/SamplesGrid.h"
#include "controls/Button_Class.h"
#include "controls/ButtonInOutClass.h"
#include "controls/ButtonLayerClass.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/EnvFMClass.h"
#include "controls/LEDClass.h"
#include "controls/ParameterLAY.h"
#include "controls/PopupMenu.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/QvrVirFMCont.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/algorithm/AlgBank.h"
#include "editors/algorithm/AlgWin.h"
#include "editors/fm/FMC_Group.h"
#include "editors/fm/fmContainer.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXMODCon.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/fx/New_FXModuleMods.h"
#include "controls/QvrVirFXMCont.h"
#include "model/FXChainClass.h"
#include "editors/fx/RecFX.h"
#include "editors/keymap/KeyMSel.h"
#include "editors/layer/GEN_StrLayer_Module.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayMix.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/Layer_Module.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/loader/Mtn_Loader.h"
#include "editors/loader/SelectLoadALL.h"
#include "editors/midi/M_REC_SM.h"
#include "editors/organ/OrganPanels.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/select/FXSelect.h"
#include "editors/setup/New_SetupModule.h"
#include "editors/setup/SetupCommonCon.h"
#include "editors/setup/SetupWin.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WriteFX.h"
#include "controls/LCDClass.h"
#include "editors/write/WriteSTP.h"
#include "controls/QvrGridControl.h"
#include "model/MultiClass.h"
#include "model/MultiTestImages.h"
#include "midi/PendingWrite.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/pads/PadPanels.h"
#include "editors/program/pads/PadsCon.h"
#include "controls/QvrCont.h"
#include "model/PadBlock.h"
#include "editors/write/WritePRG.h"
#include "files/ObjectDataFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/AlgControl.h"
#include "model/ArpBlock.h"
#include "model/CCS_Class.h"
#include "model/Alg_Fun_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferTestImages.h"
#include "model/FM_Class.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "support/FXChainImages.h"
#include "support/WhileOpen.h"
#include "support/EditorOnSimulator.h"
#include "support/FallsSilentAtAWholeSend.h"
#include "support/JourneyHelpers.h"
#include "support/ListRows.h"
#include "editors/shell/Openers.h"
#include "editors/write/WritePresets.h"
#include <QTableView>
#include "model/ObjectNameTexts.h"
#include "support/HostDriver.h"
#include "support/MusicianStage.h"
#include "support/SampleLibrary.h"
#include "support/SimKeyMaps.h"
#include "tables/FXALGModule.h"
#include "tables/FXChainMenuTrees.h"
#include "tables/FX_Module.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace D = Declaration_Module;
namespace NP = New_ProgramModule;
using Int = int64_t;

using testsupport::whenShown;

namespace {

constexpr int kChannel = 1; // the musician's channel 2
constexpr int kStack = 4096, kOrgan = 4097, kKeep = 4210;
constexpr int kFmLayer = 1;
constexpr int kInsertChain = 35; // the edit chain of a program's insert FX

// A two-layer program, the second an FM layer, or an organ program, from the neutral factory
// program.
platform::ByteBuffer programImage(const char* name, bool organ)
{
    const ObjProgramClass& base = D::MtnOBJ->Program[1];
    platform::ByteBuffer common = base.GET_Common();
    common.setByte(35, organ ? 1 : 2);
    if (organ)
        common.setByte(132, 120);
    MtnProgClass p;
    p.Unpack_Common(editbuftest::commonPart(name, common));
    p.Set_Layer(0, base.GET_Layer(0));
    if (organ) {
        platform::ByteBuffer seg = base.GET_Zuv();
        seg.setByte(0, 120);
        seg.setByte(8, 255); // nine-step drawbars
        for (int n = 72; n <= 80; ++n)
            seg.setByte(std::size_t(n), n <= 74 ? 127 : 0);
        p.DAT_K = seg;
    } else {
        platform::ByteBuffer fm = base.GET_Layer(0);
        fm.setByte(17, fm.byte(17) | 0x20);
        p.Set_Layer(1, fm);
    }
    ObjProgramClass stored;
    stored.CopyFrom(p.Render_Obj());
    return stored.DATA;
}

// Grouping 1111, one input and one output everywhere, each stage fed by the block before it.
platform::ByteBuffer fourBlocks()
{
    platform::ByteBuffer a(24);
    const int first[5] = {1, 2, 4, 6, 8};
    for (int s = 0; s < 5; ++s) {
        a.setByte(std::size_t(5 + 2 * s), uint8_t(first[s]));
        a.setByte(std::size_t(6 + 2 * s), 10);
    }
    return a;
}

// A multi of five zones, its tempo 128.05.
platform::ByteBuffer multiImage()
{
    std::vector<multitest::Zone> zones;
    for (int i = 0; i < 5; ++i)
        zones.push_back(multitest::makeZone(i + 1, std::vector<bool>(28, true), std::vector<bool>(46, true)));
    MultiClass m;
    m.DATA = multitest::makeImage(zones, "Journey Split");
    for (std::size_t i = 68; i < 462; ++i) // an FX section of zeros
        m.DATA.setByte(i, 0);
    m.Calculate_Offsets();
    m.write_ZONE_Arp_Tempo(0, 12805);
    m.write_RIFF_Tempo(0, 12000);
    return m.DATA;
}

std::unique_ptr<MtnProgClass> readProgram(const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.CopyFrom(image);
    auto p = std::make_unique<MtnProgClass>();
    p->CopyFrom_Obj(stored);
    return p;
}

void clickWidget(QWidget& w) { ctl::click(w, w.width() / 2, w.height() / 2); }

void mouse(QWidget* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}


class SoundEditorsJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.start();
        ASSERT_TRUE(editor.identify());
        ASSERT_TRUE(D::MtnOBJ->Program[1].OK()) << "the factory set is not loaded";
        Win_Manage_Module::Pref_Control[0] = 1; // one wheel notch, one step
        Win_Manage_Module::Pref_Control[2] = 0; // knobs follow vertical movement
        Layer_Module::ResetSoloMute();
        GEN_StrLayer_Module::PARAMLAY = {0, 0, 0, 0, 0};
        M_REC_SM::kGiveUpMs = 2000;
        for (auto [id, name, organ] : {std::tuple{kStack, "Journey Stack", false}, std::tuple{kOrgan, "Journey Organ", true}}) {
            const platform::ByteBuffer image = programImage(name, organ);
            D::MtnOBJ->Program[std::size_t(id)].CopyFrom(image);
            sim().objects[{2, id}] = image;
        }
        sim().editAlgorithms[{kChannel, 0}] = fourBlocks();
        for (auto [id, name] : {std::pair{1, "Grand Piano"}, std::pair{12, "Upright"}, std::pair{42, "Honky Tonk"}})
            testsupport::putKeyMap(sim(), D::MtnOBJ(), id, name);
        TMAIN::instance().showMe();
    }
    void TearDown() override
    {
        PopupMenu::setChooser({});
        platform::setFileDialogHandler({});
        FX_Module::FXCHANGED = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QApplication::processEvents();
        if (ZuvWin* w = ZuvWin::existing())
            delete w;
        if (LAYR::exists())
            delete &LAYR::instance();
        if (TMAIN* w = TMAIN::existing())
            delete static_cast<QWidget*>(w);
        Win_Manage_Module::Mtn_Mode = 0; // the multi step leaves the editor in multi mode
        M_REC_SM::kGiveUpMs = 15000;
    }

    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[kChannel](); }
    // The program write dialog the next press opens: kKeep typed as its ID, then Write.
    static void writeToKeepWhenShown(bool& wrote)
    {
        whenShown<WritePRG>(
            [&wrote](WritePRG& d) {
                d.EFT->setFocus();
                d.EFT->selectAll();
                for (QChar ch : QString::number(kKeep))
                    ctl::key(*d.EFT, 0, QString(ch));
                clickWidget(*d.WriteB);
                wrote = true;
            },
            wrote);
    }
    // Pad 4's key dragged three pixels up on the Pads page (from C4 to D#4).
    QvrCont& dragPadKey()
    {
        pads::Pad_Cntrol& pad = PrgCOMM::instance().PAD().Pad(3);
        QvrCont& key = pad.PadPar(5);
        EXPECT_TRUE(key.Visible);
        testsupport::HostDriver drive(pad);
        drive.press(key, 40, 8);
        drive.drag(key, 42, 8);
        drive.drag(key, 43, 8);
        drive.release(key, 43, 8);
        return key;
    }
    // The program the instrument plays on the channel.
    std::unique_ptr<MtnProgClass> onInstrument() { return readProgram(sim().editPrograms.at(kChannel)); }

    // The program chosen on channel 2 and the main window's EDIT pressed.
    void openProgram(int id)
    {
        CommandModule::Select_ProgramChannel(kChannel);
        CommandModule::Select_Program(kChannel, id);
        ASSERT_TRUE(testsupport::settle()) << "the program's selection never finished";
        clickWidget(*TMAIN::instance().BankCnt->ButEDIT);
        if (id == kOrgan) {
            ASSERT_TRUE(testsupport::pumpUntil([] { return ZuvWin::isOpen(); }));
            ZuvWin& w = ZuvWin::instance();
            w.activateWindow();
            ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.requestChainRunning() && D::ZuvWin_win; }, 30000));
            ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); })) << "the organ window never came in front";
            ASSERT_TRUE(testsupport::settle()); // what its activation deferred has run
            ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.requestChainRunning(); }, 30000));
        } else {
            ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::isOpen(); }));
            testsupport::settle(); // the window's own request after its activation
        }
        ASSERT_TRUE(sim().editPrograms.count(kChannel));
        NRPN_Module::Reset_NRPNs();
    }
    // A tile of the program window's layer strip opens the layer window on that layer.
    LAYR& openLayer(int layer)
    {
        ButtonLayerClass& tile = PrgCOMM::instance().tile(layer);
        EXPECT_TRUE(tile.isVisibleTo(&PrgCOMM::instance()));
        ctl::click(tile, 200, 10);
        EXPECT_TRUE(LAYR::exists() && D::LAYR_Win);
        EXPECT_EQ(D::CUR_LAYER, layer);
        testsupport::settle();
        return LAYR::instance();
    }
    // The FM layer's window on its "FM OPER" page.
    LAYR& openFmOperatorPage()
    {
        LAYR& w = openLayer(kFmLayer);
        clickWidget(*w.ButF(0)); // "FM OPER"
        EXPECT_TRUE(w.fmPage->isVisibleTo(&w));
        return w;
    }
    // The stack program opened, the instrument's answers that `held` picks kept on the wire from
    // then on, and the FM layer's "FM OPER" page opened and settled; `before` is how many
    // messages the instrument had taken before the layer window opened.
    void openFmOperatorPageHolding(testsupport::SimulatedInstrument::Pick held, std::size_t& before)
    {
        openProgram(kStack);
        ASSERT_FALSE(HasFatalFailure());
        sim().holdBack(std::move(held));
        before = sim().received().size();
        LAYR& w = openFmOperatorPage();
        ASSERT_TRUE(w.fmPage->isVisibleTo(&w));
        ASSERT_TRUE(testsupport::settle());
    }

    // A click on a control's value text, which opens its value menu or window.
    static void clickValueText(ControlHost& host, const QvrVirPRGCont& c)
    {
        const int x = c.Align == 1 ? int(c.width) - 8 : 8, y = c.Align == 1 ? int(c.Height / 2) : int(c.Height) - 3;
        testsupport::HostDriver(host).click(c, x, y);
    }

    // ---- The steps; each checks the instrument's copy of what it changed ----

    // The algorithm window from the layer window's "Edit Alg Wiring": stage 3 takes a second input.
    void editAlgorithmInItsWindow()
    {
        LAYR& layer = openLayer(0);
        ctl::click(*layer.pages->ButALG, 50, 10);
        ASSERT_TRUE(AlgWin::isOpen());
        AlgWin& w = *AlgWin::existing();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !w.awaitingAnswer(); }));
        ASSERT_EQ(sim().editAlgorithms.at({kChannel, 0}).byte(17), 0);
        ctl::click(*w.INNO[2], w.INNO[2]->width() / 2, w.INNO[2]->height() / 2);
        testsupport::pumpUntil([&] { return !w.awaitingAnswer(); });
        EXPECT_EQ(sim().editAlgorithms.at({kChannel, 0}).byte(17), 1); // the instrument's copy
        EXPECT_EQ(Alg_Fun_Module::AlgCnt->NoIns[2], 1);
        EXPECT_EQ(w.INNO[2]->Value, 1);
        EXPECT_TRUE(w.CSS_1[2]->isVisible());
    }

    // The layer's algorithm control opens the algorithm bank; a row picks algorithm `id`.
    void pickFromAlgorithmBank(Int id)
    {
        LAYR& layer = LAYR::exists() ? LAYR::instance() : openLayer(0);
        clickWidget(*layer.ButF(0)); // "ALG" on a standard layer
        QvrVirPRGCont* c = NP::QVRLAY(300);
        ASSERT_NE(c, nullptr);
        bool ran = false;
        whenShown<AlgBank>(
            [id](AlgBank& w) {
                w.AlgGrid->TopIndex(id - 1, true);
                ctl::click(*w.AlgGrid, 40, 10);
                ctl::key(w, Qt::Key_Escape);
            },
            ran);
        clickValueText(*layer.pages->LRC_ALGP, *c);
        ASSERT_TRUE(ran) << "the algorithm bank did not open";
        EXPECT_TRUE(testsupport::pumpUntil([&] { return onInstrument()->LAY_X[0].lprm(300) == id; }))
            << "the algorithm never reached the instrument";
        EXPECT_EQ(NP::PRG_LAY[kChannel][0][300], id);
        EXPECT_EQ(editBuffer().LAY_X[0].lprm(300), id);
        EXPECT_EQ(onInstrument()->LAY_X[0].lprm(300), id);
    }

    // The program window's "Layer Mixer"; returns the level set in its first column.
    Int muteAndChangeAColumnInTheMixer()
    {
        Button_Class* b = PrgCOMM::instance().ButC(8);
        EXPECT_NE(b, nullptr);
        if (!b)
            return 0;
        clickWidget(*b);
        EXPECT_TRUE(LayMix::isOpen());
        EXPECT_TRUE(testsupport::pumpUntil([] { return !(M_REC_SM::exists() && M_REC_SM::instance().isVisible()); }, 30000));
        EXPECT_TRUE(testsupport::settle()) << "the mixer's receive never finished";
        LayMix& w = LayMix::instance();
        // Column 1 takes "Level" from its header's menu.
        PopupMenu::setChooser({});
        bool chosen = false;
        QTimer::singleShot(0, [&chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QTimer::singleShot(3000, menu, &QMenu::close);
            for (QAction* g : menu->actions())
                if (g->text() == "AMP" && g->menu())
                    for (QAction* e : g->menu()->actions())
                        if (e->text() == "Level") {
                            menu->setActiveAction(g);
                            g->menu()->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
                            g->menu()->setActiveAction(e);
                            ctl::key(*g->menu(), Qt::Key_Return);
                            chosen = true;
                            return;
                        }
            menu->close();
        });
        ParameterLAY& header = *w.LabP(1);
        ctl::click(header, header.width() / 2, 8);
        EXPECT_TRUE(chosen);
        EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], 76);
        // Layer 2's level dragged up 10 pixels: +5.
        ParameterLAY& cell = *w.ParL(1, 1);
        const Int before = cell.Value();
        const int x = int(cell.KnLeft) + 25;
        ctl::press(cell, x, 40);
        ctl::drag(cell, x, 30);
        ctl::release(cell, x, 30);
        const Int level = before + 5;
        EXPECT_TRUE(testsupport::pumpUntil([&] { return onInstrument()->LAY_X[1].lprm(76) == level; }))
            << "the dragged level never reached the instrument";
        EXPECT_EQ(cell.Value(), level);
        EXPECT_EQ(editBuffer().LAY_X[1].lprm(76), level);
        EXPECT_EQ(onInstrument()->LAY_X[1].lprm(76), level);
        // Layer 1 muted: its LED lights and the instrument mutes it.
        clickWidget(*w.MuteL(0));
        EXPECT_EQ(w.MuteL(0)->Value, 1);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().layerMuted[{kChannel, 0}] == 1; }, 30000));
        EXPECT_EQ((sim().layerMuted[{kChannel, 1}]), 0);
        w.close();
        return level;
    }

    // The FM layer's page: operator 1's "R2" dragged, operator 3's envelope point 2 dragged.
    struct FmEdit {
        Int number, value;
    };
    std::vector<FmEdit> editTheFmLayer()
    {
        LAYR& w = openFmOperatorPage();
        QApplication::processEvents();
        fmContainer& page = *w.fmPage;
        QvrVirFMCont& r2 = *FMPageControls::QVR_FM(FM_Class::fm_main_R2(0));
        const Int r2Before = r2.mValue;
        testsupport::HostDriver(*page.FMC_GR(0)).dragFromTo(r2, 40, 40, 40, 30, 2);
        FM_Class& fm = *editBuffer().FM(kFmLayer);
        const Int r2After = fm.FM_Value_get(kFmLayer, FM_Class::fm_main_R2(0));
        EXPECT_NE(r2After, r2Before);
        EnvFMClass& env = *page.EnvFM(2);
        const QPoint start(int(env.XX[2]), int(env.YY[2]));
        const Int levelBefore = fm.FM_Value_get(kFmLayer, FM_Class::fm_main_L2(2));
        mouse(&env, QEvent::MouseButtonPress, start);
        mouse(&env, QEvent::MouseMove, start + QPoint(-6, -8));
        mouse(&env, QEvent::MouseButtonRelease, start + QPoint(-6, -8));
        const Int level = fm.FM_Value_get(kFmLayer, FM_Class::fm_main_L2(2));
        EXPECT_NE(level, levelBefore);
        std::vector<FmEdit> edits{{FM_Class::fm_main_R2(0), r2After}, {FM_Class::fm_main_L2(2), level}};
        EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().fmBlocks.count({kChannel, kFmLayer}) > 0; }));
        for (const FmEdit& e : edits)
            EXPECT_EQ((sim().fmBlocks[{kChannel, kFmLayer}].byte(std::size_t(e.number))), e.value) << e.number;
        return edits;
    }

    // The layer page's key map control opens the selector; "12 Upright" is clicked.
    // Program Common's chain control opens the FX chain selector on the program's insert chain; its
    // EDIT opens the chain editor, where what waits for it runs (and sets ran), and Exit closes the
    // selector that came back.
    void editChainThroughItsSelector(const bool& ran)
    {
        CMN_FXCon& panel = PrgCOMM::instance().CMN_FX();
        QvrVirPRGCont* chain = NP::QVRCOM(84);
        ASSERT_NE(chain, nullptr);
        testsupport::HostDriver(panel).click(*chain, int(chain->width / 2), int(chain->Height / 2));
        FXSelect* selector = FXSelect::existing();
        ASSERT_NE(selector, nullptr);
        clickWidget(*selector->ButEDIT);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return ran && D::FXWin_Win == 0; }, 30000)) << "the chain editor did not open";
        clickWidget(*selector->ExitC);
        QApplication::processEvents();
    }
    void pickAKeyMap()
    {
        LAYR& w = openLayer(0);
        clickWidget(*w.ButCT(0)); // KEYMAPS and LAYER
        QvrVirPRGCont* first = NP::QVRLAY(0);
        ASSERT_NE(first, nullptr);
        clickValueText(*w.pages->LRC_Key, *first);
        KeyMSel* sel = KeyMSel::existing();
        ASSERT_NE(sel, nullptr);
        ASSERT_TRUE(sel->isVisible());
        QApplication::processEvents();
        for (int i = 0; i < KeyMSel::kCategoryButtons; ++i)
            if (sel->ButC(i)->Caption == "Piano")
                clickWidget(*sel->ButC(i));
        int row = -1;
        for (Int i = 0; i < sel->SampleG->Rows; ++i)
            if (sel->SampleG->Cell(i, 0) == "12")
                row = int(i);
        ASSERT_GE(row, 0) << "key map 12 is not listed";
        const QPoint p(80, 20 + 18 * row + 9);
        mouse(sel->SampleG, QEvent::MouseButtonPress, p);
        mouse(sel->SampleG, QEvent::MouseButtonRelease, p);
        EXPECT_TRUE(testsupport::pumpUntil([&] { return onInstrument()->LAY_X[0].lprm(0) == 12; }))
            << "the key map never reached the instrument";
        EXPECT_EQ(NP::PRG_LAY[kChannel][0][0], 12);
        EXPECT_EQ(editBuffer().LAY_X[0].lprm(0), 12);
        EXPECT_EQ((sim().layerParameters[{kChannel, 0, 10, 0, 10}]), 12);
        EXPECT_EQ(onInstrument()->LAY_X[0].lprm(0), 12);
        clickWidget(*sel->ExitB);
        QApplication::processEvents();
    }

    // The instrument's insert chain: n boxes of one algorithm, box k on preset 1 + k.
    Int putInsertChain(int n)
    {
        EXPECT_NE(FXALGModule::FX_Alg_Obj, nullptr);
        if (!FXALGModule::FX_Alg_Obj)
            return 0;
        const Int alg = testsupport::fxAlgorithmWithThreeParameters();
        EXPECT_GT(alg, 0);
        const Int first = FXALGModule::FX_Alg_Obj->algParOffset(alg);
        testsupport::SimulatedInstrument::FXChain c = testsupport::fxChainImage(
            "Journey Hall", n, alg, [&](int k, int i) { return testsupport::fxValueInside(alg, i, Int(10 * k + i)); });
        // Row 0 moves parameter 1 of box 0 by depth -20 from source 3.
        const std::vector<int> record{0, 0, 0, 1, 0, 0, 0, 3, 255, 236};
        for (std::size_t i = 0; i < record.size(); ++i)
            c.base.setByte(50 + i, record[i]);
        sim().fxValueOffsets[int(alg)] = int(first);
        sim().fxChains[{kChannel, kInsertChain}] = c;
        return alg;
    }
    testsupport::SimulatedInstrument::FXChain& instrumentChain() { return sim().fxChains[{kChannel, kInsertChain}]; }
    // The stack program's insert chain of two boxes edited through its selector; in the chain
    // editor, with the instrument unplugged, box 2's first value turned by the wheel; then `back`,
    // given the window, the value it shows and where that value lies in the box image. The window
    // is left by Escape.
    void turnABoxValueUnpluggedThen(const std::function<void(FXWin&, Int, std::size_t)>& back)
    {
        openProgram(kStack);
        ASSERT_FALSE(HasFatalFailure());
        const Int alg = putInsertChain(2);
        ASSERT_GT(alg, 0);
        clickWidget(*PrgCOMM::instance().ButC(2));
        ASSERT_NE(New_ProgramModule::QVRCOM(84), nullptr);
        bool ran = false;
        whenShown<FXWin>(
            [&](FXWin& w) {
                ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 2 && !New_FXModule::RecFX_ON; }));
                ASSERT_TRUE(testsupport::settle());
                sim().transport().setFailSends(true);
                InstrumentPresence::portsGone("the test's ports", false);
                ASSERT_TRUE(InstrumentPresence::offLine());
                QvrVirPRGCont& knob = *New_FXModule::QVRFXR(1, 1);
                const Int before = knob.mValue;
                testsupport::HostDriver(*w.FXRack[1]).wheel(knob, 40, 40, -1);
                const Int shown = knob.mValue;
                ASSERT_NE(shown, before);
                const std::size_t at = std::size_t(6 + 2 * (FXALGModule::FX_Alg_Obj->algParOffset(alg) + 1));
                ASSERT_NE(instrumentChain().boxes[1].uint16(at), uint16_t(shown));
                back(w, shown, at);
                FX_Module::FXCHANGED = false;
                ctl::key(w, Qt::Key_Escape);
            },
            ran);
        editChainThroughItsSelector(ran);
    }

    // The stack program's insert chain of two boxes, edited through its selector and marked edited;
    // in the chain editor the instrument's panel puts the channel on factory program 1, and box 2's
    // first value is turned by the wheel before the question over the edits is answered `answer`.
    // Then `back`, given the value shown, the value before and where it lies in the box image.
    // `beforeAnswer`, if given, runs once the value is turned, before the answer is given.
    // The chain's box 2 value `shown` at parameter byte `at`, not on the instrument while it is
    // gone, reaches the instrument's chain once it is plugged in again.
    void boxValueReachesTheInstrumentAtItsReturn(Int shown, std::size_t at)
    {
        ASSERT_NE(instrumentChain().boxes[1].uint16(at), uint16_t(shown));
        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim()));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().boxes[1].uint16(at) == uint16_t(shown); }))
            << "the instrument's box holds " << instrumentChain().boxes[1].uint16(at) << ", the editor shows "
            << shown;
    }

    // `around`, where given, is handed the panel's program change to make it itself (inside a
    // send of its own, say); it returns once the question is answered.
    void turnABoxValueBeforeTheQuestionThen(const std::string& answer,
                                            const std::function<void(Int, Int, std::size_t)>& back,
                                            const std::function<void()>& beforeAnswer = {},
                                            const std::function<void(const std::function<void()>&)>& around = {})
    {
        openProgram(kStack);
        ASSERT_FALSE(HasFatalFailure());
        const Int alg = putInsertChain(2);
        ASSERT_GT(alg, 0);
        if (!sim().objects.count({2, 1}))
            sim().objects[{2, 1}] = D::MtnOBJ->Program[1].DATA;
        clickWidget(*PrgCOMM::instance().ButC(2));
        bool ran = false;
        whenShown<FXWin>(
            [&](FXWin& w) {
                ASSERT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 2 && !New_FXModule::RecFX_ON; }));
                ASSERT_TRUE(testsupport::settle());
                editBuffer().UnsavedEdits = true;
                QvrVirPRGCont& knob = *New_FXModule::QVRFXR(1, 1);
                const Int before = knob.mValue;
                Int shown = before;
                bool asked = false;
                testsupport::setQuestionAnswerer(
                    [&](const std::string&, const std::vector<std::string>& buttons) -> std::optional<int> {
                        if (!asked) {
                            testsupport::HostDriver(*w.FXRack[1]).wheel(knob, 40, 40, -1);
                            shown = knob.mValue;
                            asked = true;
                            if (beforeAnswer)
                                beforeAnswer();
                        }
                        for (std::size_t i = 0; i < buttons.size(); ++i)
                            if (buttons[i] == answer)
                                return int(i);
                        return std::nullopt;
                    });
                const auto panelChange = [&] {
                    testsupport::playStoredProgram(sim(), kChannel, 1);
                    sim().send(platform::bytesToString({0xB0 + kChannel, 0x20, 0}));
                    sim().send(platform::bytesToString({0xC0 + kChannel, 1}));
                };
                if (around)
                    around(panelChange);
                else
                    panelChange();
                ASSERT_TRUE(testsupport::pumpUntil([&] { return asked && !InstrumentPresence::questionComing(kChannel); }));
                ASSERT_TRUE(testsupport::settle());
                testsupport::setQuestionAnswerer({});
                ASSERT_NE(shown, before);
                back(shown, before, std::size_t(6 + 2 * (FXALGModule::FX_Alg_Obj->algParOffset(alg) + 1)));
                FX_Module::FXCHANGED = false;
                if (FXWin::existing())
                    ctl::key(w, Qt::Key_Escape);
            },
            ran);
        editChainThroughItsSelector(ran);
    }

    // The stack program opened, and its CC sequencer of 12 steps, as the instrument holds it.
    ccsWin* openTheSequencer()
    {
        openProgram(kStack);
        sim().ccsPrograms[kChannel] = testsupport::ccsBlock(12);
        if (HasFatalFailure() || !TMAIN_Module::open("program-cc-seq") || !ccsWin::existing())
            return nullptr;
        ccsWin* w = ccsWin::existing();
        w->Event_Activate();
        if (!testsupport::pumpUntil(
                [] { return Program_Banks_Module::MtnEDIT[std::size_t(kChannel)]().CC_S->get_StepNo() == 12; }) ||
            !testsupport::settle())
            return nullptr;
        return w;
    }
    // Nothing the editor sends reaches the instrument, and the editor knows it is gone.
    void unplug()
    {
        sim().transport().setFailSends(true);
        InstrumentPresence::portsGone("the test's ports", false);
        ASSERT_TRUE(InstrumentPresence::offLine());
    }
    // The instrument's first step of the sequencer's first lane.
    int instrumentsFirstStep() { return sim().ccsPrograms[kChannel].byte(99); }

    testsupport::EditorOnSimulator editor;
};

} // namespace

TEST_F(SoundEditorsJourney, TheAlgorithmIsEditedInItsWindowAndAnotherPickedFromTheBank)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    editAlgorithmInItsWindow();
    ASSERT_FALSE(HasFatalFailure());
    delete AlgWin::existing();
    pickFromAlgorithmBank(4100);
}

TEST_F(SoundEditorsJourney, TheLayerMixerMutesALayerAndChangesAColumn)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    muteAndChangeAColumnInTheMixer();
}

TEST_F(SoundEditorsJourney, AnOperatorAndAnEnvelopeOfTheFmLayer)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    editTheFmLayer();
}

namespace {

// How many requests for the FM block of layer `layer` of the edit buffer the instrument took
// from message `from` on.
std::ptrdiff_t fmRequestsSince(const testsupport::SimulatedInstrument& sim, std::size_t from, int layer)
{
    const std::string h = sim.header();
    const auto& sent = sim.received();
    return std::count_if(sent.begin() + std::ptrdiff_t(from), sent.end(), [&](const std::string& m) {
        return m.size() == 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 2 && uint8_t(m[9]) == 9 &&
               uint8_t(m[10]) == layer && uint8_t(m[11]) == 0;
    });
}

// The instrument's answers of type 2 (the edit buffer) for `part`.
testsupport::SimulatedInstrument::Pick editBufferAnswersOf(int part)
{
    return [part](const std::string& a) { return a.size() > 12 && uint8_t(a[5]) == 2 && uint8_t(a[9]) == part; };
}

} // namespace

// Opening the FM layer and its "FM OPER" page asks the instrument for the layer's FM block
// once while that answer is on its way (as over real ports, where it comes late), not once for
// each time the layer window is shown again meanwhile (its display, Program Common's tile, the
// layer's reply).
TEST_F(SoundEditorsJourney, OpeningTheFmOperatorPageAsksForTheFmBlockOnceWhileItsAnswerIsOnItsWay)
{
    // The FM block's answers are held on the wire.
    std::size_t before = 0;
    openFmOperatorPageHolding(editBufferAnswersOf(9), before);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fmRequestsSince(sim(), before, kFmLayer), 1);
    EXPECT_EQ(sim().releaseHeld(), std::size_t(fmRequestsSince(sim(), before, kFmLayer)));
    ASSERT_TRUE(testsupport::settle());
    LAYR::instance().close();
}

// The other order: the FM block's answer is in before the layer's, which the window's
// activation asked for, comes; the layer's answer, shown in the window, asks for the FM block
// no second time.
TEST_F(SoundEditorsJourney, OpeningTheFmLayerAsksForTheFmBlockOnceWhenItsAnswerComesBeforeTheLayers)
{
    // The layers' answers are held on the wire; the FM block's comes at once.
    std::size_t before = 0;
    openFmOperatorPageHolding(editBufferAnswersOf(1), before);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(fmRequestsSince(sim(), before, kFmLayer), 1);
    ASSERT_GE(sim().heldCount(), 1u) << "the layer's answer is still on its way";
    EXPECT_GE(sim().releaseHeld(), 1u);
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(fmRequestsSince(sim(), before, kFmLayer), 1);
    LAYR::instance().close();
}

// The FM layer shown with its FM block; the same program is chosen again on the channel while
// the layer window is behind, and the instrument gives the channel that program's stored FM part,
// which differs from what it played. The FM block is asked for once more, and the layer window
// brought to the front again shows the instrument's.
TEST_F(SoundEditorsJourney, TheLayerWindowBroughtToTheFrontAfterTheProgramChangedShowsItsFmBlock)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    LAYR& w = openFmOperatorPage();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().fmBlocks.count({kChannel, kFmLayer}) > 0; }));
    ASSERT_TRUE(testsupport::settle());
    const std::size_t r2 = std::size_t(FM_Class::fm_main_R2(0));
    ASSERT_EQ(editBuffer().FM(kFmLayer)->DATA, (sim().fmBlocks[{kChannel, kFmLayer}]));
    platform::ByteBuffer stored = sim().fmBlocks[{kChannel, kFmLayer}];
    const int changed = (stored.byte(r2) + 5) % 64;
    stored.setByte(r2, changed);
    sim().storedFM[{kStack, kFmLayer}] = stored;

    PrgCOMM::instance().activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([] { return PrgCOMM::instance().isActiveWindow(); }));
    const std::size_t before = sim().received().size();
    CommandModule::Select_Program(kChannel, kStack);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ((sim().fmBlocks[{kChannel, kFmLayer}]), stored) << "the instrument's channel took no new FM part";
    w.activateWindow();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.isActiveWindow(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(fmRequestsSince(sim(), before, kFmLayer), 1);
    EXPECT_EQ(editBuffer().FM(kFmLayer)->DATA, stored) << "the FM block of the program played before is shown";
    EXPECT_EQ(FMPageControls::QVR_FM(FM_Class::fm_main_R2(0))->mValue, changed);
    w.close();
}

// The FM page's edits are edits of the program: the edit buffer is marked edited and counts
// them, so the quit question and the program-replace question ask, and a reconnection knows
// it was edited.
TEST_F(SoundEditorsJourney, FmPageEditsMarkTheProgramEdited)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(editBuffer().UnsavedEdits);
    const uint64_t editsBefore = editBuffer().EditCount;
    editTheFmLayer();
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_GE(editBuffer().EditCount, editsBefore + 2);
    const std::vector<Int> edited = TMAIN_Module::ChannelsWithUnsavedEdits();
    EXPECT_NE(std::find(edited.begin(), edited.end(), Int(kChannel)), edited.end());
}

TEST_F(SoundEditorsJourney, AKeyMapIsPickedFromTheSelector)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    pickAKeyMap();
}

TEST_F(SoundEditorsJourney, TheOrganEditorsDrawbarsAreDragged)
{
    openProgram(kOrgan);
    ASSERT_FALSE(HasFatalFailure());
    ZuvWin& w = ZuvWin::instance();
    for (int bar : {76, 78}) {
        QvrVirPRGCont& c = NP::organControl(bar);
        const Int before = NP::PRG_Zuv[kChannel][std::size_t(bar)];
        testsupport::HostDriver(*w.ZvC_DrawBar).dragFromTo(c, 20, 30, 20, 140, 6); // pulled out
        const Int after = NP::PRG_Zuv[kChannel][std::size_t(bar)];
        EXPECT_NE(after, before) << bar;
        EXPECT_EQ(c.mValue, after) << bar;
        EXPECT_EQ((sim().organParameters[{kChannel, bar}]), after) << bar;
    }
    // The rest of the instrument's organ part still agrees with the editor's (a drawbar's byte
    // holds its own scale; the instrument took the positions above).
    ObjProgramClass held;
    held.CopyFrom(sim().editPrograms.at(kChannel));
    const platform::ByteBuffer theirs = held.GET_Zuv(), ours = editBuffer().DAT_K;
    ASSERT_GE(theirs.size(), 81u);
    ASSERT_GE(ours.size(), 81u);
    for (std::size_t i = 1; i < std::min(theirs.size(), ours.size()); ++i)
        if (i < 72 || i > 80)
            EXPECT_EQ(theirs.byte(i), ours.byte(i)) << "organ byte " << i;
}

TEST_F(SoundEditorsJourney, TheChainControlLeadsToTheChainEditorWhereABoxMovesAndAModulationRowIsEdited)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    const Int alg = putInsertChain(3);
    ASSERT_GT(alg, 0);
    const std::size_t first = std::size_t(6 + 2 * FXALGModule::FX_Alg_Obj->algParOffset(alg));
    const unsigned box0 = instrumentChain().boxes[0].uint16(first), box1 = instrumentChain().boxes[1].uint16(first);
    ASSERT_NE(box0, box1);
    // The program window's FX page and its insert chain control.
    clickWidget(*PrgCOMM::instance().ButC(2));
    CMN_FXCon& panel = PrgCOMM::instance().CMN_FX();
    ASSERT_TRUE(panel.isVisible());
    QvrVirPRGCont* chain = NP::QVRCOM(84);
    ASSERT_NE(chain, nullptr);
    bool moved = false, modEdited = false;
    unsigned depthBefore = 0;
    bool ran = false;
    whenShown<FXWin>(
        [&](FXWin& w) {
            EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 3 && !New_FXModule::RecFX_ON; }))
                << "the chain editor never received its chain";
            EXPECT_TRUE(testsupport::settle());
            // Box 0 down: the instrument's boxes 0 and 1 change places.
            PopupMenu::setChooser([](const MenuTree::Node&, int64_t, int64_t) -> std::optional<int64_t> {
                return FXChainMenuTrees::kMoveDown;
            });
            ctl::click(*w.FXRack[0]->ButC[1], 10, 8);
            EXPECT_TRUE(testsupport::pumpUntil([] { return !New_FXModule::RecFX_ON && !RecFX::existing(); }))
                << "the move's receive never finished";
            PopupMenu::setChooser({});
            moved = instrumentChain().boxes[0].uint16(first) == box1 && instrumentChain().boxes[1].uint16(first) == box0;
            // "Modulation": the FX Mods window; row 0's depth knob dragged up.
            depthBefore = instrumentChain().base.uint16(58);
            bool modsRan = false;
            whenShown<FXMODWin>(
                [&](FXMODWin& mods) {
                    EXPECT_TRUE(testsupport::settle()) << "the FX Mods window's requests never finished";
                    const QPoint knob(348 + 35, 10 + 30);
                    ctl::press(*mods.FXMOD, knob.x(), knob.y());
                    ctl::drag(*mods.FXMOD, knob.x(), knob.y() - 30);
                    ctl::release(*mods.FXMOD, knob.x(), knob.y() - 30);
                    EXPECT_TRUE(testsupport::settle()) << "what the drag sent never finished";
                    // The instrument's row 0 depth is the value the knob shows.
                    const QvrVirFXMCont* depth = New_FXModule::modControl(120);
                    EXPECT_NE(depth, nullptr);
                    if (depth)
                        EXPECT_EQ(FXChainClass::readSigned(instrumentChain().base.byte(58), instrumentChain().base.byte(59)),
                                  depth->mValue);
                    modEdited = true;
                    mods.close();
                },
                modsRan);
            ctl::click(*w.ButC[6], 10, 8);
            EXPECT_TRUE(testsupport::pumpUntil([&] { return modsRan && !FXMODWin::existing(); })) << "the FX Mods window never closed";
            EXPECT_TRUE(testsupport::pumpUntil([] { return !New_FXModule::RecFX_ON && !RecFX::existing(); }))
                << "the chain's receive never finished";
            FX_Module::FXCHANGED = false;
            ctl::key(w, Qt::Key_Escape);
        },
        ran);
    // The chain control opens the FX chain selector on the program's insert chain; its EDIT
    // opens the chain editor, and the selector comes back when the editor closes.
    testsupport::HostDriver(panel).click(*chain, int(chain->width / 2), int(chain->Height / 2));
    FXSelect* selector = FXSelect::existing();
    ASSERT_NE(selector, nullptr) << "the chain selector did not open";
    EXPECT_EQ(selector->windowTitle(), "Program Chn: 2  Select FX Chain for Insert");
    clickWidget(*selector->ButEDIT);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ran && D::FXWin_Win == 0; }, 30000)) << "the chain editor did not open";
    ASSERT_EQ(FXSelect::existing(), selector);
    EXPECT_TRUE(selector->isVisible());
    clickWidget(*selector->ExitC);
    QApplication::processEvents();
    EXPECT_EQ(D::FXSelect_Win, 0);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(modEdited);
    EXPECT_NE(instrumentChain().base.uint16(58), depthBefore); // the instrument's row 0 depth
}

// The program window's Pads page on line: it shows the pads the instrument holds, and a pad's
// key dragged reaches the instrument's pads with the note shown.
TEST_F(SoundEditorsJourney, APadsKeyDraggedIsTheInstrumentsWithTheNoteShown)
{
    platform::ByteBuffer padsHeld(PadBlock::kMinSize);
    padsHeld.setByte(19, 2);
    padsHeld.setByte(27, 255);
    padsHeld.setByte(287, 255);
    padsHeld.setByte(57, 60);
    for (int i = 0; i < 128; ++i)
        padsHeld.setByte(156 + static_cast<std::size_t>(i), 64);
    sim().padBlocks[kChannel] = padsHeld;
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    clickWidget(*PrgCOMM::instance().ButC(12));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().DAT_PAD == sim().padBlocks[kChannel]; }))
        << "the instrument's pads never arrived";
    testsupport::settle();
    QvrCont& key = dragPadKey();
    ASSERT_NE(editBuffer().DAT_PAD.byte(57), 60);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().padBlocks[kChannel].byte(57) == editBuffer().DAT_PAD.byte(57); }))
        << "the instrument's pad never took the key";
    EXPECT_EQ(key.ValueLabel, "D# 4");
    EXPECT_EQ(sim().padBlocks[kChannel].byte(57), 63);
    EXPECT_EQ(sim().padBlocks[kChannel], editBuffer().DAT_PAD);
}

// The instrument unplugged while the FM page and the Pads page are edited (the edits go nowhere):
// once it answers again, the FM part and the pads it holds are what the editor shows, as the
// rest of the program is.
TEST_F(SoundEditorsJourney, FmAndPadsEditsMadeWhileTheInstrumentWasGoneReachItWhenItIsBack)
{
    platform::ByteBuffer padsHeld(PadBlock::kMinSize);
    padsHeld.setByte(57, 60);
    sim().padBlocks[kChannel] = padsHeld;
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    clickWidget(*PrgCOMM::instance().ButC(12)); // "Pads"
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().DAT_PAD == sim().padBlocks[kChannel]; }));
    LAYR& w = openFmOperatorPage();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().fmBlocks.count({kChannel, kFmLayer}) > 0; }));
    ASSERT_TRUE(testsupport::settle());
    QApplication::processEvents();

    // Unplugged: nothing the editor sends arrives.
    sim().transport().setFailSends(true);
    InstrumentPresence::portsGone("the test's ports", false);
    ASSERT_TRUE(InstrumentPresence::offLine());
    FM_Class& fm = *editBuffer().FM(kFmLayer);
    QvrVirFMCont& r2 = *FMPageControls::QVR_FM(FM_Class::fm_main_R2(0));
    testsupport::HostDriver(*w.fmPage->FMC_GR(0)).dragFromTo(r2, 40, 40, 40, 30, 2);
    const Int r2Edited = fm.FM_Value_get(kFmLayer, FM_Class::fm_main_R2(0));
    const auto instrumentR2 = [&] { return sim().fmBlocks[{kChannel, kFmLayer}].byte(std::size_t(FM_Class::fm_main_R2(0))); };
    ASSERT_NE(instrumentR2(), r2Edited);
    PrgCOMM::instance().activateWindow();
    dragPadKey();
    ASSERT_NE(editBuffer().DAT_PAD.byte(57), 60);
    ASSERT_EQ(sim().padBlocks[kChannel].byte(57), 60);
    ASSERT_TRUE(editBuffer().UnsavedEdits);

    // Plugged in again and identified.
    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return instrumentR2() == r2Edited && sim().padBlocks[kChannel] == editBuffer().DAT_PAD;
    })) << "the FM and pads edits made while the instrument was gone did not reach it";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ((sim().fmBlocks[{kChannel, kFmLayer}]), fm.DATA);
    EXPECT_EQ(sim().padBlocks[kChannel].byte(57), editBuffer().DAT_PAD.byte(57));
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(onInstrument()->ProgramName(), editBuffer().ProgramName());
}

// A box value turned in the chain editor, then its Write: the instrument stores the chain it
// holds, edit included, the editor's store reads back the same chain byte for byte, and the
// editor's name box shows the written name.
TEST_F(SoundEditorsJourney, AChainEditedInTheChainEditorIsWhatItsWriteStores)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    const Int alg = putInsertChain(2);
    ASSERT_GT(alg, 0);
    clickWidget(*PrgCOMM::instance().ButC(2));
    CMN_FXCon& panel = PrgCOMM::instance().CMN_FX();
    QvrVirPRGCont* chain = NP::QVRCOM(84);
    ASSERT_NE(chain, nullptr);
    constexpr int kId = 4300;
    Int shown = -1;
    bool ran = false, written = false;
    whenShown<FXWin>(
        [&](FXWin& w) {
            EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 2 && !New_FXModule::RecFX_ON; }))
                << "the chain editor never received its chain";
            EXPECT_TRUE(testsupport::settle());
            // Box 1's value 1 turned with the wheel: the instrument's box takes the value shown.
            QvrVirPRGCont& knob = *New_FXModule::QVRFXR(1, 1);
            const Int before = knob.mValue;
            testsupport::HostDriver(*w.FXRack[1]).wheel(knob, 40, 40, -1);
            shown = knob.mValue;
            EXPECT_NE(shown, before);
            const std::size_t at = std::size_t(6 + 2 * (FXALGModule::FX_Alg_Obj->algParOffset(alg) + 1));
            EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().boxes[1].uint16(at) == uint16_t(shown); }))
                << "the instrument's box never took the value shown";
            // Write, under a free user ID.
            bool dialogRan = false;
            whenShown<WriteFX>(
                [&](WriteFX& d) {
                    dialogRan = true;
                    auto typeInto = [](QLineEdit& field, const QString& text) {
                        field.setFocus();
                        ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
                        ctl::key(field, Qt::Key_Backspace);
                        for (const QChar c : text)
                            ctl::key(field, int(c.toUpper().unicode()), QString(c));
                    };
                    typeInto(*d.EFT, QString::number(kId));
                    typeInto(*d.NameText, "Turned");
                    clickWidget(*d.WriteB);
                    // Unanswered, the dialog says so and stays: then cancelled, so the walk ends.
                    if (!testsupport::pumpUntil([] { return !PendingWrite::waiting(); }))
                        PendingWrite::timedOut();
                    if (!testsupport::pumpUntil([] { return !WriteFX::isOpen(); }, 30000))
                        clickWidget(*d.CancelB);
                },
                dialogRan);
            clickWidget(*w.ButC[7]);
            EXPECT_TRUE(dialogRan);
            written = D::MtnOBJ->FXXChain[kId].OK();
            // The chain editor's name box names the chain it now edits, as it was written.
            EXPECT_TRUE(testsupport::settle());
            EXPECT_EQ(w.LCD->Caption[0], "Turned");
            FX_Module::FXCHANGED = false;
            ctl::key(w, Qt::Key_Escape);
        },
        ran);
    editChainThroughItsSelector(ran);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(written) << "the write was never confirmed and read back";
    ASSERT_TRUE((sim().transferObjects.count({156, kId})));
    const platform::ByteBuffer body = testsupport::storedChainBody(instrumentChain());
    EXPECT_EQ((sim().transferObjects[{156, kId}].data), body) << "the instrument stored another chain than it holds";
    EXPECT_EQ(D::MtnOBJ->FXXChain[kId].DATA.mid(20, body.size()), body);
    EXPECT_EQ(D::MtnOBJ->FXXChain[kId].GET_BOX(1).mid(0, instrumentChain().boxes[1].size()), instrumentChain().boxes[1]);
}

// Every write whose read back a cut can stop, cut by an unplug and by a silence: the instrument goes
// quiet at the read back's first message, after it confirmed the write. The cut is said once (the
// written object's own line where the store still waits for it, else the off-line line alone, and
// nothing says the write failed); at the return the object is asked for again, and the store and
// the write dialog's list hold it as the instrument does.
// An algorithm's save has no answer of its own: the read back of the stored algorithm confirms it,
// so a cut there leaves it not known whether it was stored, which is said as such.
enum class Written { FXChain, Program, Multi, SequencerPreset, ArpPreset, Algorithm };
struct CutReadBack {
    Written kind;
    bool unplugged;
    const char* name;
};
void PrintTo(const CutReadBack& c, std::ostream* os) { *os << c.name; }
class ReadBackCut : public SoundEditorsJourney, public ::testing::WithParamInterface<CutReadBack> {};

TEST_P(ReadBackCut, IsSaidOnceAndAskedAgainAtTheReturnAndTheSaveListsTheObject)
{
    const bool unplugged = GetParam().unplugged;
    const Written kind = GetParam().kind;
    const bool chain = kind == Written::FXChain;
    const bool arp = kind == Written::ArpPreset;
    const bool preset = kind == Written::SequencerPreset || arp;
    const bool alg = kind == Written::Algorithm;
    const bool multi = kind == Written::Multi;
    // The algorithm is written under the dialog's proposal, the first user ID the store holds none under.
    Int firstFree = 4096;
    while (alg && firstFree < 8191 && D::MtnOBJ->Alg[std::size_t(firstFree)].OK())
        ++firstFree;
    const Int id = chain ? 4310 : arp ? 4104 : preset ? 4102 : alg ? firstFree : multi ? 4105 : kKeep;
    const std::string name = chain    ? "Cut Chain"
                             : multi  ? "Cut Multi"
                             : arp    ? "Cut Arp"
                             : preset ? "Cut Seq"
                             : alg    ? "Alg # " + std::to_string(id)
                                      : "Cut Program";
    const Int kPresetType = arp ? 168 : 174;
    // The read back's first message: the object transfer's open of the written object (for an
    // algorithm, the dump request of the stored algorithm).
    struct StopsAtReadBack : testsupport::SimHandler {
        Int type = 0;
        Int id = 0;
        bool dumpRequest = false;
        int opens = 0;
        bool handle(testsupport::SimulatedInstrument& s, const std::string& m) override
        {
            const std::string h = s.header();
            const bool open =
                m.size() >= 13 && m.compare(0, h.size(), h) == 0 &&
                (dumpRequest ? m.size() == 13 && uint8_t(m[5]) == type && uint8_t(m[6]) * 128 + uint8_t(m[7]) == id &&
                                   uint8_t(m[8]) == 32
                             : uint8_t(m[5]) == 0x5A && uint8_t(m[6]) == 0x20 &&
                                   uint8_t(m[8]) + 128 * uint8_t(m[9]) == type && uint8_t(m[10]) + 128 * uint8_t(m[11]) == id);
            if (open)
                if (++opens == 1) {
                    s.setSilent(true);
                    // A dump request would be answered all the same: the silence takes it.
                    return dumpRequest;
                }
            return false;
        }
    };
    auto owned = std::make_unique<StopsAtReadBack>();
    owned->type = chain    ? 156
                  : preset ? kPresetType
                  : alg    ? 5
                  : multi  ? ObjMultiClass::kKind.typeCode
                           : ObjProgramClass::kKind.typeCode;
    owned->id = id;
    owned->dumpRequest = alg;
    StopsAtReadBack& watch = *owned;
    sim().addHandlerFirst(std::move(owned));
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    if (chain)
        ASSERT_GT(putInsertChain(2), 0);
    const std::string told =
        std::string(chain    ? "The instrument stored FX chain "
                    : arp    ? "The instrument stored arp preset "
                    : preset ? "The instrument stored CC sequencer preset "
                    : alg    ? "No instrument answered after the save of algorithm "
                    : multi  ? "The instrument stored multi "
                             : "The instrument stored program ") +
        std::to_string(id);
    const auto count = [](const std::string& part) {
        return std::count_if(testsupport::shownMessages().begin(), testsupport::shownMessages().end(),
                             [&](const std::string& m) { return m.find(part) != std::string::npos; });
    };
    auto typeInto = [](QLineEdit& field, const QString& text) {
        field.setFocus();
        ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
        ctl::key(field, Qt::Key_Backspace);
        for (const QChar c : text)
            ctl::key(field, int(c.toUpper().unicode()), QString(c));
    };
    bool cut = false;
    // In the dialog: the ID and name typed, Write; the read back cut at its first message.
    auto writeIn = [&](auto& d) {
        typeInto(*d.EFT, QString::number(id));
        typeInto(*d.NameText, QString::fromStdString(name));
        clickWidget(*d.WriteB);
        cut = testsupport::pumpUntil([&] { return watch.opens > 0; }, 30000);
        if (cut && unplugged)
            testsupport::unplugTheInstrument(sim());
    };
    if (chain) {
        clickWidget(*PrgCOMM::instance().ButC(2));
        bool ran = false;
        whenShown<FXWin>(
            [&](FXWin& w) {
                EXPECT_TRUE(testsupport::pumpUntil([&] { return w.ChainMap->NoOfFX == 2 && !New_FXModule::RecFX_ON; }));
                EXPECT_TRUE(testsupport::settle());
                bool dialogRan = false;
                whenShown<WriteFX>(
                    [&](WriteFX& d) {
                        dialogRan = true;
                        writeIn(d);
                        // The cut read back ends the dialog's wait: it closes by itself.
                        if (!testsupport::pumpUntil([] { return !WriteFX::isOpen(); }, 30000))
                            clickWidget(*d.CancelB);
                    },
                    dialogRan);
                clickWidget(*w.ButC[7]);
                EXPECT_TRUE(dialogRan);
                FX_Module::FXCHANGED = false;
                ctl::key(w, Qt::Key_Escape);
            },
            ran);
        editChainThroughItsSelector(ran);
    } else if (arp) {
        sim().arpBlocks[kChannel] = editbuftest::classicArpBlock();
        ASSERT_TRUE(TMAIN_Module::open("program-arp"));
        ArpEdit* w = ArpEdit::existing();
        ASSERT_NE(w, nullptr);
        w->Event_Activate();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().DAT_ARP == sim().arpBlocks[kChannel]; }));
        ASSERT_TRUE(testsupport::settle());
        bool wrote = false;
        whenShown<WriteARP>([&](WriteARP& d) { writeIn(d); wrote = true; }, wrote);
        // The panel's save button is kept hidden; its click is what opens the write.
        w->ArpX()->ButWRITE->Click();
        EXPECT_TRUE(wrote);
    } else if (preset) {
        sim().ccsPrograms[kChannel] = testsupport::ccsBlock(8);
        ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
        ccsWin* w = ccsWin::existing();
        ASSERT_NE(w, nullptr);
        w->Event_Activate();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().CC_S->get_StepNo() == 8; }));
        ASSERT_TRUE(testsupport::settle());
        bool wrote = false;
        whenShown<WriteCCS>([&](WriteCCS& d) { writeIn(d); wrote = true; }, wrote);
        ctl::click(*w->writeButton(), 10, 10);
        EXPECT_TRUE(wrote);
    } else if (alg) {
        // The layer's algorithm edited in its window; closing the window offers its write.
        editAlgorithmInItsWindow();
        ASSERT_FALSE(HasFatalFailure());
        bool wrote = false;
        whenShown<WriteAlg>(
            [&](WriteAlg& d) {
                EXPECT_EQ(d.heldId(), id);
                clickWidget(*d.WriteB);
                cut = testsupport::pumpUntil([&] { return watch.opens > 0; }, 30000);
                if (cut && unplugged)
                    testsupport::unplugTheInstrument(sim());
                wrote = true;
            },
            wrote);
        AlgWin::existing()->close();
        EXPECT_TRUE(wrote);
    } else if (multi) {
        // The instrument's edit multi, taken by the switch to multi mode.
        sim().objects[{11, 0}] = multiImage();
        sim().editMulti = multiImage();
        sim().multiFX = multiImage().mid(68, 394);
        clickWidget(*TMAIN::instance().BankCnt->ButMLT);
        ASSERT_TRUE(testsupport::pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 1; }));
        ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
        ASSERT_TRUE(testsupport::settle());
        bool wrote = false;
        whenShown<WriteSTP>([&](WriteSTP& d) { writeIn(d); wrote = true; }, wrote);
        clickWidget(*TMAIN::instance().BankCnt->mButWRITE);
        EXPECT_TRUE(wrote);
    } else {
        bool wrote = false;
        whenShown<WritePRG>([&](WritePRG& d) { writeIn(d); wrote = true; }, wrote);
        clickWidget(*TMAIN::instance().BankCnt->mButWRITE);
        EXPECT_TRUE(wrote);
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(cut) << "the written object was never read back";
    ASSERT_TRUE((sim().transferObjects.count({156, id}) || sim().transferObjects.count({kPresetType, id}) ||
                 sim().objects.count({2, id}) || (alg && sim().objects.count({5, id})) ||
                 (multi && sim().objects.count({11, id}))))
        << "the instrument did not store it";
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine(); }, 30000)) << "the cut went unnoticed";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return count(told) > 0 || (!chain && !alg && count("works off line") > 0); }, 30000))
        << "the cut read back went unsaid: " << testsupport::allShown();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_LE(count(told), 1) << testsupport::allShown();
    EXPECT_EQ(count("works off line"), 1) << "the editor going off line was said more than once: " << testsupport::allShown();
    EXPECT_EQ(count("was not written"), 0) << testsupport::allShown();
    if (chain || preset || alg)
        EXPECT_EQ(count(told), 1) << "the store still waits for it: " << testsupport::allShown();
    if (alg)
        EXPECT_FALSE(D::MtnOBJ->Alg[std::size_t(id)].OK()) << "the store took the algorithm before the instrument sent it";
    const auto stored = [&] {
        if (alg)
            return D::MtnOBJ->Alg[std::size_t(id)].OK() ? name : std::string();
        if (preset)
            return ObjectNames::shownName(D::MtnOBJ->ObjectOf(kPresetType, id).Name());
        if (multi)
            return ObjectNames::shownName(D::MtnOBJ->Multi[std::size_t(id)].Name());
        return chain ? ObjectNames::shownName(D::MtnOBJ->FXXChain[std::size_t(id)].Name())
                     : ObjectNames::shownName(D::MtnOBJ->Program[std::size_t(id)].Name());
    };

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim()));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return watch.opens > 1; }, 30000)) << "the written object was not asked for again";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return stored() == name; }, 30000)) << stored();
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(stored(), name);
    EXPECT_LE(count(told), 1);
    if (chain) {
        // Program Common's insert chain control, on the written chain, names it once the store
        // holds it, as after a write read back at once.
        ASSERT_TRUE(PrgCOMM::isOpen());
        const QvrVirPRGCont* insert = New_ProgramModule::QVRCOM(84);
        ASSERT_NE(insert, nullptr);
        EXPECT_EQ(insert->mValue, id);
        EXPECT_NE(insert->ValueLabel.find(name), std::string::npos) << "the insert chain control reads \""
                                                                     << insert->ValueLabel << "\"";
    }
    if (alg) {
        // What was not known is said once it is: the instrument holds it.
        EXPECT_EQ(count("The instrument holds algorithm " + std::to_string(id)), 1) << testsupport::allShown();
        EXPECT_EQ((sim().objects[{5, int(id)}]), D::MtnOBJ->Alg[std::size_t(id)].DATA);
    }
    // The write dialog's list names the object under its ID.
    bool listed = false, again = false;
    if (chain) {
        whenShown<FXWin>(
            [&](FXWin& w) {
                bool dialogRan = false;
                whenShown<WriteFX>(
                    [&](WriteFX& d) {
                        listed = testsupport::listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
                        clickWidget(*d.CancelB);
                    },
                    dialogRan);
                EXPECT_TRUE(testsupport::pumpUntil([&] { return !New_FXModule::RecFX_ON; }));
                clickWidget(*w.ButC[7]);
                EXPECT_TRUE(dialogRan);
                FX_Module::FXCHANGED = false;
                ctl::key(w, Qt::Key_Escape);
            },
            again);
        editChainThroughItsSelector(again);
    } else if (alg) {
        whenShown<WriteAlg>(
            [&](WriteAlg& d) {
                listed = testsupport::listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
                clickWidget(*d.CancelB);
                again = true;
            },
            again);
        TMAIN_Module::open("write-alg");
    } else if (arp) {
        whenShown<WriteARP>(
            [&](WriteARP& d) {
                listed = testsupport::listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
                d.reject();
                again = true;
            },
            again);
        if (ArpEdit* w = ArpEdit::existing())
            w->ArpX()->ButWRITE->Click();
    } else if (preset) {
        whenShown<WriteCCS>(
            [&](WriteCCS& d) {
                listed = testsupport::listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
                d.reject();
                again = true;
            },
            again);
        if (ccsWin* w = ccsWin::existing())
            ctl::click(*w->writeButton(), 10, 10);
    } else if (multi) {
        whenShown<WriteSTP>(
            [&](WriteSTP& d) {
                listed = testsupport::listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
                clickWidget(*d.CancelB);
                again = true;
            },
            again);
        clickWidget(*TMAIN::instance().BankCnt->mButWRITE);
    } else {
        whenShown<WritePRG>(
            [&](WritePRG& d) {
                listed = testsupport::listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
                clickWidget(*d.CancelB);
                again = true;
            },
            again);
        clickWidget(*TMAIN::instance().BankCnt->mButWRITE);
    }
    EXPECT_TRUE(again);
    EXPECT_TRUE(listed) << "the write dialog's list shows the slot empty";
}

const CutReadBack kCutReadBacks[] = {
    {Written::FXChain, true, "FXChainUnplugged"},
    {Written::FXChain, false, "FXChainSilent"},
    {Written::Program, true, "ProgramUnplugged"},
    {Written::Program, false, "ProgramSilent"},
    {Written::Multi, true, "MultiUnplugged"},
    {Written::Multi, false, "MultiSilent"},
    {Written::SequencerPreset, true, "SequencerPresetUnplugged"},
    {Written::SequencerPreset, false, "SequencerPresetSilent"},
    {Written::ArpPreset, true, "ArpPresetUnplugged"},
    {Written::ArpPreset, false, "ArpPresetSilent"},
    {Written::Algorithm, true, "AlgorithmUnplugged"},
    {Written::Algorithm, false, "AlgorithmSilent"},
};
INSTANTIATE_TEST_SUITE_P(Writes, ReadBackCut, ::testing::ValuesIn(kCutReadBacks),
                         [](const ::testing::TestParamInfo<CutReadBack>& info) { return std::string(info.param.name); });

TEST_F(SoundEditorsJourney, TheEditedProgramIsWrittenReceivedBackKeptInAFileAndPutBackByTheLoader)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    pickFromAlgorithmBank(4100);
    ASSERT_FALSE(HasFatalFailure());
    const Int level = muteAndChangeAColumnInTheMixer();
    const auto fmEdits = editTheFmLayer();
    pickAKeyMap();
    ASSERT_FALSE(HasFatalFailure());

    // The main window's WRITE: the user ID typed into the write dialog, then Write.
    bool wrote = false;
    writeToKeepWhenShown(wrote);
    clickWidget(*TMAIN::instance().BankCnt->mButWRITE);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return wrote && sim().objects.count({2, kKeep}) > 0; }, 30000));

    // Received back from the instrument by object transfer: every edit is there.
    D::MtnOBJ->Program[kKeep].DATA = platform::ByteBuffer();
    DumpReq_Module::ASK_ROM_PROGRAM(kKeep);
    ASSERT_TRUE(testsupport::pumpUntil([] { return D::MtnOBJ->Program[kKeep].OK(); }));
    auto expectEdits = [&](const platform::ByteBuffer& image) {
        const auto p = readProgram(image);
        EXPECT_EQ(p->LAY_X[0].lprm(300), 4100);
        EXPECT_EQ(p->LAY_X[0].lprm(0), 12);
        EXPECT_EQ(p->LAY_X[1].lprm(76), level);
    };
    {
        SCOPED_TRACE("received back");
        expectEdits(D::MtnOBJ->Program[kKeep].DATA);
    }
    // The FM layer's part travels on its own: forgotten here, asked for, and back with both edits.
    FM_Class& fm = *editBuffer().FM(kFmLayer);
    fm.DATA = platform::ByteBuffer(fm.DATA.size());
    ASSERT_EQ(fm.FM_Value_get(kFmLayer, fmEdits[0].number), 0);
    ASSERT_TRUE(DumpReq_Module::ASK_PROGRAM_FM(0, kChannel, kFmLayer));
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return editBuffer().FM(kFmLayer)->FM_Value_get(kFmLayer, fmEdits[0].number) == fmEdits[0].value;
    }));
    for (const FmEdit& e : fmEdits)
        EXPECT_EQ(editBuffer().FM(kFmLayer)->FM_Value_get(kFmLayer, e.number), e.value) << e.number;

    // Kept in the editor's data file, then changed here and on the instrument.
    const platform::ByteBuffer kept = D::MtnOBJ->Program[kKeep].DATA;
    const std::string path = editor.folders().path("Journey.mtn");
    ASSERT_TRUE(Mtn_File_Module::Save_All_As(false, path));
    platform::ByteBuffer changed = kept;
    changed.setByte(changed.size() - 1, (changed.byte(changed.size() - 1) + 1) & 0x7F);
    D::MtnOBJ->Program[kKeep].DATA = changed;
    sim().objects[{2, kKeep}] = changed;
    sim().transferObjects.erase({138, kKeep});

    // The object loader opens the file and sends it to its original locations.
    platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    bool asked = false;
    whenShown<SelectLoadALL>([](SelectLoadALL& d) { clickWidget(*d.PushB(SelectLoadALL::kSendToOriginal)); }, asked);
    ASSERT_TRUE(App::instance().menuItemChosen("FileLoadMtn"));
    ASSERT_TRUE(asked);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transferObjects.count({138, kKeep}) > 0; }, 30000));
    EXPECT_EQ((sim().transferObjects[{138, kKeep}].data), kept.mid(20, kept.size() - 20));
    EXPECT_EQ(D::MtnOBJ->Program[kKeep].DATA, kept);
    {
        SCOPED_TRACE("put back from the file");
        expectEdits(D::MtnOBJ->Program[kKeep].DATA);
    }
}

// Program Common's Write of the edited program, and while the instrument's acknowledgement is
// still on its way the arpeggiator window's Duration turned by the wheel. The instrument stored
// the program as the write found it, its channel took the wheel's edit after it: the buffer keeps
// that edit marked unsaved, and once the channel is on
// the written ID it plays the edit again.
TEST_F(SoundEditorsJourney, AnArpeggiatorEditWhileTheWriteWaitsStaysUnsavedAndReachesTheChannel)
{
    openProgram(kStack);
    ASSERT_FALSE(HasFatalFailure());
    sim().arpBlocks[kChannel] = editbuftest::classicArpBlock();
    clickWidget(*PrgCOMM::instance().ButC(9)); // "Arp"
    ASSERT_TRUE(testsupport::pumpUntil([] { return ArpEdit::existing() && ArpEdit::existing()->isVisible(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return editBuffer().DAT_ARP == sim().arpBlocks[kChannel]; }))
        << "the instrument's arpeggiator never arrived";
    ArpEdit& arp = *ArpEdit::existing();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0; }) && testsupport::settle());
    ASSERT_GE(editBuffer().DAT_ARP.size(), ArpBlock::kSettingsBytes);
    constexpr Int kDuration = 2; // the arpeggiator's parameter "Duration"
    auto duration = [](const platform::ByteBuffer& block) { return ArpBlock::decode(block, false).values[kDuration]; };
    // An edit first, so there is something to write.
    testsupport::HostDriver(*arp.ArpX()).wheel(*arp.control(kDuration), 200, 12, 2);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(editBuffer().UnsavedEdits);
    const Int written = duration(editBuffer().DAT_ARP);

    // The acknowledgement of the save-as under kKeep is held on its way.
    const std::string h = sim().header();
    sim().holdBack([h](const std::string& a) {
        return a.size() == h.size() + 8 && a.compare(0, h.size(), h) == 0 && uint8_t(a[h.size()]) == 2 &&
               (a[h.size() + 1] != 0 || a[h.size() + 2] != 0);
    });
    bool wrote = false;
    writeToKeepWhenShown(wrote);
    clickWidget(*PrgCOMM::instance().ButC(5)); // "Write"
    ASSERT_TRUE(testsupport::pumpUntil([&] { return wrote && sim().heldCount() > 0; }));
    ASSERT_TRUE(PendingWrite::waiting());

    testsupport::HostDriver(*arp.ArpX()).wheel(*arp.control(kDuration), 200, 12, -1);
    const Int edited = duration(editBuffer().DAT_ARP);
    ASSERT_NE(edited, written);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return duration(sim().arpBlocks[kChannel]) == edited; }));

    sim().holdBack({});
    const std::size_t sentBefore = sim().received().size();
    sim().releaseHeld();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting() && !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return sim().transport().pending() == 0; }) && testsupport::settle());

    EXPECT_EQ(D::CUR_Prg[kChannel], kKeep);
    EXPECT_TRUE(editBuffer().UnsavedEdits) << "the edit made after the write is not marked unsaved";
    EXPECT_EQ(duration(editBuffer().DAT_ARP), edited);
    EXPECT_EQ(duration(sim().arpBlocks[kChannel]), edited) << "the instrument's channel does not play the edit";
    // The change to the written ID put the channel on the stored program: the buffer went whole
    // after it, its arpeggiator and its common part to the channel's edit buffer.
    const auto& got = sim().received();
    for (const uint8_t part : {6, 0}) {
        const std::string dump = h + platform::bytesToString({2, 0, 0, uint8_t(kChannel), part});
        // A dump, not the request of the part (which ends after its address).
        EXPECT_TRUE(std::any_of(got.begin() + std::ptrdiff_t(sentBefore), got.end(), [&](const std::string& m) {
            return m.size() > h.size() + 8 && m.compare(0, dump.size(), dump) == 0;
        })) << "part " << int(part) << " was not sent to the channel after the change to the written program";
    }
}

TEST_F(SoundEditorsJourney, TheMultiWindowFromTheMultiListChangesAZoneAndTheTempoAndTheMultiIsWritten)
{
    testsupport::addSampleLibrary(); // the factory set holds no multi
    delete static_cast<QWidget*>(TMAIN::existing()); // the main window lists the library it started with
    TMAIN::instance().showMe();
    sim().objects[{11, 0}] = multiImage();
    sim().editMulti = multiImage();
    sim().multiFX = multiImage().mid(68, 394);
    Program_Banks_Module::MtnSET->DATA = multiImage();
    ASSERT_TRUE(Program_Banks_Module::MtnSET->Calculate_Offsets());
    MultiClass& multi = Program_Banks_Module::MtnSET();
    // The main window's multi list, a double click on its first row.
    TMAIN& main = TMAIN::instance();
    clickWidget(*main.BankCnt->ButMLT);
    QvrGridControl& list = *main.BankCnt->SpGrid;
    ASSERT_GT(list.getRows(), 1);
    const QPoint row(60, int(list.HeadHeight + list.RowHeight / 2));
    ctl::click(list, row.x(), row.y());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(row), list.mapToGlobal(QPointF(row)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &dbl);
    ctl::release(list, row.x(), row.y());
    ASSERT_TRUE(testsupport::pumpUntil([] { return SetupWin::isOpen(); }));
    SetupWin& w = *SetupWin::existing();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return multi.read_ZONE_COUNT() == 5; }));
    ASSERT_TRUE(testsupport::settle()) << "the multi window's requests never finished";

    // The common page's BPM slider one step by the wheel.
    clickWidget(*w.Butt(0));
    SetupCommonCon& page = *w.SetupCommon;
    QvrVirPRGCont& bpm = New_SetupModule::MLT_COMM.ref(1025, "MLT_COMM");
    ASSERT_TRUE(bpm.Visible);
    const Int before = multi.read_TEMPO_BPM();
    testsupport::HostDriver(page).wheel(bpm, int(bpm.width / 2), int(bpm.Height / 2), -1);
    const Int tempo = multi.read_TEMPO_BPM();
    EXPECT_NE(tempo, before);
    EXPECT_TRUE(testsupport::pumpUntil([&] { return sim().multiTempo == tempo; })) << "the instrument's tempo";

    // Zone 2 plays program 130 (bank 1, number 2).
    New_SetupModule::MLT_ZONE.ref(93, "MLT_ZONE").PutValue(0, 1, 130);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(43, 1, 11), 1);
    EXPECT_EQ(multi.r_MULTI_PAR_VALUE(43, 1, 12), 2);
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        auto it = sim().parameterMemory.find({0, 5, 1, 0, 0, 8});
        return it != sim().parameterMemory.end() && it->second == 1;
    })) << "the zone's bank on the instrument";

    // The main window's WRITE in multi mode: the write dialog, its first free ID, Write.
    Int id = 0;
    bool wrote = false;
    whenShown<WriteSTP>(
        [&](WriteSTP& d) {
            id = d.heldId();
            d.NameText->setFocus();
            d.NameText->selectAll();
            for (QChar ch : QString("Journey Multi"))
                ctl::key(*d.NameText, 0, QString(ch));
            clickWidget(*d.WriteB);
        },
        wrote);
    clickWidget(*main.BankCnt->mButWRITE);
    ASSERT_TRUE(wrote) << "the multi write dialog did not open";
    ASSERT_GE(id, 1);
    ASSERT_TRUE(testsupport::pumpUntil([] { return !PendingWrite::waiting(); }));
    ASSERT_TRUE(sim().transferObjects.count({155, int(id)}));
    EXPECT_EQ((sim().transferObjects[{155, int(id)}].name.substr(0, 13)), "Journey Multi");
    // Still on the instrument after the write: the tempo and the zone's program.
    EXPECT_EQ(sim().multiTempo, tempo);
    EXPECT_EQ((sim().parameterMemory[{0, 5, 1, 0, 0, 8}]), 1);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return D::MtnOBJ->Multi[std::size_t(id)].OK(); }));
}

// A box value turned in the chain editor while the instrument is unplugged: once it answers
// again, the instrument's chain takes the value the editor shows.
TEST_F(SoundEditorsJourney, AChainEditMadeWhileTheInstrumentWasGoneReachesItWhenItIsBack)
{
    turnABoxValueUnpluggedThen([&](FXWin&, Int shown, std::size_t at) {
        sim().transport().setFailSends(false);
        ASSERT_TRUE(editor.identify());
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().boxes[1].uint16(at) == uint16_t(shown); }))
            << "the instrument's box holds " << instrumentChain().boxes[1].uint16(at) << ", the editor shows " << shown;
        ASSERT_TRUE(testsupport::settle());
        EXPECT_EQ(New_FXModule::QVRFXR(1, 1)->mValue, shown);
    });
    ASSERT_FALSE(HasFatalFailure());
}


// A box value turned in the chain editor while the instrument is unplugged, the channel's program
// edited meanwhile too. At the return the instrument falls silent as the program goes whole: the
// chain edit, which waits on that send, is said not done, and at the next return it reaches the
// instrument's chain.
// The instrument's panel puts the edited channel on another program while its chain editor is
// open; a box value turned before the question over the edits is answered is the editor's only
// until the answer: Discard leaves the chain the instrument now plays as it was; Cancel sends the
// buffer back and the turned value after it.
TEST_F(SoundEditorsJourney, AChainEditBeforeTheQuestionOverAPanelChangeIsGivenUpByDiscard)
{
    turnABoxValueBeforeTheQuestionThen("Discard", [&](Int, Int before, std::size_t at) {
        EXPECT_EQ(instrumentChain().boxes[1].uint16(at), uint16_t(before))
            << "the edit reached the program the instrument plays";
    });
}

TEST_F(SoundEditorsJourney, AChainEditBeforeTheQuestionOverAPanelChangeGoesAfterTheBufferOnCancel)
{
    turnABoxValueBeforeTheQuestionThen("Cancel", [&](Int shown, Int, std::size_t at) {
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().boxes[1].uint16(at) == uint16_t(shown); }))
            << "the edit kept never reached the instrument";
    });
}

// Cancel sends the buffer back, and the instrument falls silent at that whole send: the box value
// held for the answer, which was to follow that send, is not lost with it; at the return it
// reaches the instrument's chain.
TEST_F(SoundEditorsJourney, AChainEditBeforeTheQuestionWhoseSendBackIsCutShortGoesAtTheReturn)
{
    auto* silent = new testsupport::FallsSilentAtAWholeSend;
    sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    turnABoxValueBeforeTheQuestionThen(
        "Cancel",
        [&](Int shown, Int, std::size_t at) {
            ASSERT_FALSE(silent->armed) << "the buffer was not sent back whole";
            ASSERT_TRUE(
                testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
            boxValueReachesTheInstrumentAtItsReturn(shown, at);
        },
        [&] { silent->armed = true; });
    ASSERT_FALSE(HasFatalFailure());
}

// The same with the buffer's send back queued behind another channel's whole send that is on its
// way when the panel's change comes: that send meets the silence after the answer, and stops
// with the send back behind it. The box value held for the answer reaches the instrument's chain
// at the return all the same.
TEST_F(SoundEditorsJourney, AChainEditBeforeTheQuestionWhoseSendBackWaitsBehindASendCutShortGoesAtTheReturn)
{
    constexpr std::size_t kOther = 0;
    // The other channel holds a stored program, in whole.
    D::MtnOBJ->Program[1].Bring_Program_Obj(Int(kOther), 0);
    ASSERT_TRUE(testsupport::settle());
    const auto behindAnotherSend = [&](const std::function<void()>& panelChange) {
        ASSERT_TRUE(Program_Banks_Module::MtnEDIT[kOther]().holdsProgram());
        ASSERT_TRUE(Program_Banks_Module::MtnEDIT[kOther]().Origin.known());
        Program_Banks_Module::MtnEDIT[kOther]().NoteEdit();
        // The other send's first acknowledgement waits on the wire while the panel changes the
        // program and the question is answered; then the instrument falls silent.
        enum { Sending, Asked, Released } stage = Sending;
        SpoolClass* other = nullptr;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (stage == Sending && SpoolClass::Active() && sim().heldCount() > 0) {
                other = SpoolClass::Active();
                stage = Asked;
                panelChange();
            } else if (stage == Asked && !InstrumentPresence::questionComing(kChannel) &&
                       Write_Module::SendSpool.get() != other) {
                stage = Released;
                sim().holdBack({});
                sim().releaseHeld();
                sim().setSilent(true);
            }
        });
        // The instrument's answers (its own program change goes at once).
        sim().holdBack([](const std::string& m) { return !m.empty() && uint8_t(m[0]) == 0xF0; });
        watch.start();
        InstrumentPresence::sendChannels({kOther});
        ASSERT_TRUE(testsupport::pumpUntil([&] { return stage == Released && !SpoolClass::Active(); }, 30000))
            << "stage " << stage;
        watch.stop();
        ASSERT_EQ(SpoolClass::Active(), nullptr);
    };
    turnABoxValueBeforeTheQuestionThen(
        "Cancel",
        [&](Int shown, Int, std::size_t at) {
            ASSERT_TRUE(InstrumentPresence::offLine()) << "the other send stopped without a silence";
            boxValueReachesTheInstrumentAtItsReturn(shown, at);
        },
        {}, behindAnotherSend);
    ASSERT_FALSE(HasFatalFailure());
}

TEST_F(SoundEditorsJourney, AChainEditASecondSilenceCutShortIsSaidAndGoesAtTheNextReturn)
{
    turnABoxValueUnpluggedThen([&](FXWin&, Int shown, std::size_t at) {
        // The channel's program edited meanwhile too: it goes whole at the return.
        Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]().NoteEdit();
        auto* silent = new testsupport::FallsSilentAtAWholeSend;
        sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
        silent->armed = true;
        testsupport::shownMessages().clear();
        sim().transport().setFailSends(false);
        ASSERT_TRUE(editor.identify());
        ASSERT_TRUE(testsupport::pumpUntil([&] { return !silent->armed; })) << "the program was not sent whole";
        ASSERT_TRUE(
            testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
        ASSERT_TRUE(testsupport::settle());
        EXPECT_NE(instrumentChain().boxes[1].uint16(at), uint16_t(shown));
        const std::vector<std::string>& said = testsupport::shownMessages();
        EXPECT_EQ(std::count_if(said.begin(), said.end(),
                                [](const std::string& m) {
                                    return m.find("the FX chain edits made while the instrument was gone") !=
                                           std::string::npos;
                                }),
                  1)
            << "said: " << ::testing::PrintToString(said);

        ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim()));
        EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentChain().boxes[1].uint16(at) == uint16_t(shown); }))
            << "the instrument's box holds " << instrumentChain().boxes[1].uint16(at) << ", the editor shows " << shown;
    });
    ASSERT_FALSE(HasFatalFailure());
}

// The channel's CC sequencer, its first step dragged to the top while the instrument is unplugged.
// At the return the instrument falls silent as the program goes whole: the step, which follows
// that send, is not lost with it, and at the next return it reaches the instrument's sequencer.
TEST_F(SoundEditorsJourney, ASequencerStepASecondSilenceCutShortGoesAtTheNextReturn)
{
    ccsWin* w = openTheSequencer();
    ASSERT_NE(w, nullptr);
    unplug();
    ctl::press(*w->lane(0), 10, 100);
    ctl::drag(*w->lane(0), 10, 5);
    ctl::release(*w->lane(0), 10, 5);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_NE(instrumentsFirstStep(), 127);
    // The channel's program edited meanwhile too: it goes whole at the return.
    Program_Banks_Module::MtnEDIT[std::size_t(kChannel)]().NoteEdit();

    auto* silent = new testsupport::FallsSilentAtAWholeSend;
    sim().addHandlerFirst(std::unique_ptr<testsupport::SimHandler>(silent));
    silent->armed = true;
    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !silent->armed; })) << "the program was not sent whole";
    ASSERT_TRUE(testsupport::pumpUntil([] { return InstrumentPresence::offLine() && !SpoolClass::Active(); }, 20000));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_NE(instrumentsFirstStep(), 127);

    ASSERT_TRUE(testsupport::plugTheInstrumentInAgain(sim()));
    EXPECT_TRUE(testsupport::pumpUntil([&] { return instrumentsFirstStep() == 127; }))
        << "the instrument's step holds " << instrumentsFirstStep();
    w->close();
    QApplication::processEvents();
}

// The same step dragged while the instrument is unplugged; at the return the instrument refuses
// the program's whole send (it stays on line), and the step is dragged again on line, which the
// instrument takes. At a later whole send the first value does not come after the second.
TEST_F(SoundEditorsJourney, ASequencerStepDraggedAfterARefusedSendKeepsItsNewValueAtTheNextSend)
{
    ccsWin* w = openTheSequencer();
    ASSERT_NE(w, nullptr);
    SeqCC_Class& lane = *w->lane(0);
    auto& buffer = Program_Banks_Module::MtnEDIT[std::size_t(kChannel)]();
    unplug();
    ctl::press(lane, 10, 100);
    ctl::drag(lane, 10, 5);
    ctl::release(lane, 10, 5);
    buffer.NoteEdit();
    sim().refusedDumps[{2, 0, kChannel, 0, 0}] = 3;
    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(InstrumentPresence::offLine());
    ASSERT_NE(instrumentsFirstStep(), 127) << "the step went though the send was refused";
    sim().refusedDumps.clear();

    ctl::press(lane, 10, 5);
    ctl::drag(lane, 10, 100);
    ctl::release(lane, 10, 100);
    const int dragged = lane.xValue().byte(0);
    ASSERT_NE(dragged, 127);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return instrumentsFirstStep() == dragged; }));
    ASSERT_TRUE(editor.identify()); // heard again: what was sent since has reached it

    unplug();
    buffer.NoteEdit();
    sim().transport().setFailSends(false);
    ASSERT_TRUE(editor.identify());
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(testsupport::pumpUntil([] { return !SpoolClass::Active(); }));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(instrumentsFirstStep(), dragged);
    w->close();
    QApplication::processEvents();
}
