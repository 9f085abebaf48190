// The whole editor on the simulated instrument, window by window as a musician walks through it:
// a three-layer program, a program with an FM layer and an organ program on channels 1-3, in
// program mode and in multi mode. The main window, the program-common window on each of its
// pages, the layer window on every page button for a standard and an FM layer, the rename box,
// the key zones, the sliders, a value pop-up over a real layer control, the MIDI setup window on
// line, the splash window and the command-message window.
#include "editors/fx/auxfx/Master_AFX.h"
#include "editors/fx/auxfx/MultiFX.h"
#include "ScreenshotRegistry.h"

#include "app/CommandModule.h"
#include "editors/organ/ZuvWin.h"

#include "model/Declaration_Module.h"
#include "app/Intr.h"
#include "model/Program_Banks_Module.h"
#include "app/TMAIN.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "app/mainwin/MainFunctions.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/Cnt_Combo.h"
#include "controls/Cnt_POP_nor.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/layer/KeyZones.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LRC_QuironCon.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/Layer_Module.h"
#include "editors/layer/RenWin.h"
#include "editors/layer/host/LayerContainer.h"
#include "model/ModToVP_module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/SlidWin.h"
#include "midi/ClockWin.h"
#include "editors/midi/MIDI_IO.h"
#include "platform/Timer.h"
#include "model/AlgControl.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramViews.h"
#include "model/Alg_Fun_Module.h"
#include "support/EditorOnSimulator.h"
#include "model/FM_Class.h"
#include "support/SampleLibrary.h"
#include "support/TestEnvironment.h"
#include "editors/debug/TSAORAMA.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QPainter>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {

namespace D = Declaration_Module;
using Int = int64_t;

constexpr int kStandardId = 4101, kFmId = 4102, kOrganId = 4103;

// A layer as a musician would leave it: slow attack, long release, stereo key maps, panned,
// filtered; `shift` moves the key range and a few values so no two layers look alike.
std::vector<std::pair<int, Int>> layerValues(int shift)
{
    return {{6, 1},   {2, 0},    {3, 12},   {4, 40},  {8, 1},    {12, 1},   {15, 20},  {16, 180},
            {19, -64}, {20, 127}, {21, 1},  {28, 90}, {29, 40},  {30, 60},  {31, 120}, {32, 110},
            {33, 70}, {34, 160},  {35, 70}, {36, 100}, {37, 90}, {38, 75},  {39, 40},  {40, 15},
            {44, 30}, {45, 50},   {46, 70}, {47, 90},  {48, 60}, {49, 80},  {50, 100}, {60, 20},
            {61, 20}, {62, 40},   {63, 60}, {64, 30},  {76, -6 * shift}, {79, -20 + 20 * shift},
            {80, 20}, {88, 30},   {89, 80}, {90, 120}, {106, 24 + 12 * shift}, {107, 72 + 12 * shift},
            {124, 10}, {125, -8}, {127, 30}, {210, 20}, {211, 50}, {218, 64}, {219, 12}, {220, 100},
            {300, 1}};
}

// The store's program 1 with more layers, a name and a category, under an ID of the user bank.
ObjProgramClass& storeProgram(int id, const char* name, int category, int layers)
{
    MtnClass& store = *D::MtnOBJ;
    ObjProgramClass& slot = store.Program[std::size_t(id)];
    slot.CopyFrom(store.Program[1].DATA);
    for (int n = 1; n < layers; ++n)
        slot.Layer_Insert(n);
    slot.ReName(platform::ByteBuffer::fromString(name));
    slot.ReCatM(category);
    return slot;
}

void addTourPrograms()
{
    storeProgram(kStandardId, "Warm Strings", 5, 3);
    ObjProgramClass& fm = storeProgram(kFmId, "FM Bell Pad", 6, 2);
    platform::ByteBuffer fmLayer = fm.GET_Layer(0);
    fmLayer.setByte(17, 0x20);
    fm.SET_Layer(0, fmLayer);
    ObjProgramClass& organ = storeProgram(kOrganId, "Drawbar Organ", 4, 1);
    platform::ByteBuffer image = organ.DATA;
    image.setByte(ObjProgramClass::kOrganOffset, ObjProgramClass::kOrganMarker);
    organ.CopyFrom(image);
}

// The program the instrument sent for the channel, as the edit buffer holds and shows it.
// The instrument's FM part of the FM layer: a bell of algorithm 5, each operator with its own
// level and envelope.
platform::ByteBuffer tourFMPart()
{
    platform::ByteBuffer part(FM_Class::kBlockSize);
    part.setByte(std::size_t(FM_Class::fm_main_Alg()), 5);
    const int levels[6] = {99, 82, 94, 70, 88, 64};
    for (int n = 0; n < 6; ++n) {
        part.setByte(std::size_t(FM_Class::fm_main_Level(n)), levels[n]);
        part.setByte(std::size_t(FM_Class::fm_main_Freq_ms(n)), 1 + (n * 3) % 7);
        part.setByte(std::size_t(FM_Class::fm_main_RatioFine(n)), 20 * n);
        const int rates[4] = {96 - 2 * n, 48 + 5 * n, 30, 55}, envLevels[4] = {99, 78 - 6 * n, 36 + 4 * n, 0};
        for (int k = 0; k < 4; ++k) {
            part.setByte(std::size_t(FM_Class::fm_main_R1(n) + 4 * k), rates[k]);
            part.setByte(std::size_t(FM_Class::fm_main_L1(n) + 4 * k), envLevels[k]);
        }
        part.setByte(std::size_t(FM_Class::fm_oper_02_Detune(n)), 7 + n - 2); // held as detune + 7
    }
    for (int k = 0; k < 4; ++k) {
        part.setByte(std::size_t(FM_Class::fm_layer_11_PitchEG_L1() + 4 * k), 50);
        part.setByte(std::size_t(FM_Class::fm_layer_15_PitchEG_R1() + 4 * k), 99);
    }
    part.setByte(19, 6);   // feedback
    part.setByte(39, 34);  // FM LFO speed
    return part;
}

void bringToChannel(int channel, int id, const std::vector<const char*>& layerNames)
{
    D::CUR_Prg[std::size_t(channel)] = id;
    MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
    p.CopyFrom_Obj(D::MtnOBJ->Program[std::size_t(id)]);
    for (int n = 0; n < int(layerNames.size()) && n < p.ProgramLayerNo; ++n) {
        auto& layer = p.LAY_X[std::size_t(n)];
        layer.RenameLayer(layerNames[std::size_t(n)]);
        for (auto [param, value] : layerValues(n))
            layer.SetParameter(param, value);
    }
    p.Bring_Program(channel);
}

void selectChannel(int channel)
{
    D::CUR_LAYER = 0;
    TMAIN_Module::Select_ProgramChannel(channel);
    Program_Banks_Module::MtnEDIT[std::size_t(channel)]->Bring_Program(channel);
}

PrgCOMM& commonWindow()
{
    PrgCOMM& w = PrgCOMM::instance();
    w.NoDump = true;
    w.show();
    testsupport::settle();
    // What the instrument's reply to the window's request shows.
    Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]->Bring_Program(D::CUR_CHANNEL);
    w.DisplayProg(D::CUR_CHANNEL);
    return w;
}

LAYR& layerWindow(int layer)
{
    D::CUR_LAYER = layer;
    LAYR& w = LAYR::instance();
    w.NoDump = true;
    w.resize(1024, 740);
    w.show();
    w.UpdateLR();
    w.Event_Activate();
    Program_Banks_Module::MtnEDIT[std::size_t(D::CUR_CHANNEL)]->Display_Layer(D::CUR_CHANNEL, layer);
    testsupport::settle();
    return w;
}

QString fileWord(QString caption)
{
    caption = caption.toLower().simplified();
    caption.replace(QLatin1Char(' '), QLatin1Char('-'));
    caption.remove(QRegularExpression(QStringLiteral("[^a-z0-9-]")));
    return caption;
}

// Every page button of the layer window, one picture each.
void shootLayerPages(const screenshots::Output& out, LAYR& w, const QString& prefix)
{
    for (int i = 0; i < 6; ++i) {
        LayerBarButton& b = *w.ButCT(i);
        b.onClick(b);
        out.saveWidget(prefix + QStringLiteral("-%1-%2.png").arg(i + 1).arg(fileWord(b.caption())), w);
    }
    for (int i = 0; i < 3; ++i) {
        LayerBarButton& b = *w.ButF(i);
        if (!b.isVisible())
            continue;
        b.onClick(b);
        out.saveWidget(prefix + QStringLiteral("-%1-%2.png").arg(7 + i).arg(fileWord(b.caption())), w);
    }
    w.ButCT(0)->onClick(*w.ButCT(0));
}

void shootCommonPages(const screenshots::Output& out, PrgCOMM& w, const QString& prefix)
{
    w.ArrangeComm(1);
    out.saveWidget(prefix + "-common.png", w);
    w.ArrangeComm(2);
    out.saveWidget(prefix + "-fx.png", w);
    w.ArrangeComm(1);
}

// The window with the pop-up windows laid over it where they stand on the screen.
QImage withPopups(QWidget& window, std::initializer_list<QWidget*> popups)
{
    testsupport::settle();
    screenshots::waitShown(window);
    for (QWidget* w : popups)
        if (w && w->isVisible())
            screenshots::waitShown(*w);
    QImage img = window.grab().toImage();
    QPainter p(&img);
    for (QWidget* w : popups)
        if (w && w->isVisible())
            p.drawImage(window.mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->grab().toImage());
    return img;
}

// Three blocks of the layer's algorithm with functions and one without, as the instrument's
// algorithm reply fills them.
void fillAlgorithmBlocks()
{
    namespace M = ModToVP_module;
    auto fill = [](M::BoxTable& box, Int code, std::array<Int, 14> fields) {
        for (std::size_t f = 0; f < fields.size(); ++f)
            box[0][f] = fields[f];
        box[0][14] = code;
    };
    // A saw, a low pass and a gain; block D without a function.
    fill(M::Mod_A_Box, 72, {12, 12, 40, -30, 1, 90, 0, -50, 80, 16, 1, 0, 0, 20});
    fill(M::Mod_B_Box, 15, {40, -5, 0, 60, 7, -40, 0, 0, 123, 0, 2, 0, 0, 0});
    fill(M::Mod_C_Box, 98, {20, 0, 120, 0, 35, 12, 64, 0, 0, 0, 1, 0, 0, 0});
    fill(M::Mod_D_Box, 60, {});
}

void clearAlgorithmBlocks()
{
    namespace M = ModToVP_module;
    for (auto* t : {&M::Mod_A_Box, &M::Mod_B_Box, &M::Mod_C_Box, &M::Mod_D_Box})
        *t = M::BoxTable{};
}

template <class W>
void destroy()
{
    if (W* w = W::existing())
        delete static_cast<QWidget*>(w);
}

screenshots::Sheet sheet("tour", [](const screenshots::Output& out) {
    // The splash window as the application opens with it, held before its start-up ticks.
    {
        Intr& splash = Intr::instance();
        splash.Timer3->setMode(platform::Timer::Mode::Off);
        out.saveWidget("tour-splash.png", splash);
        delete static_cast<QWidget*>(&splash);
    }
    testsupport::EditorOnSimulator editor;
    editor.start();
    editor.identify();
    testsupport::addSampleLibrary();
    addTourPrograms();
    for (int zone = 0; zone < 3; ++zone)
        D::MtnOBJ->Multi[2].Change_Zone_Prg(zone, kStandardId + zone);
    bringToChannel(0, kStandardId, {"Strings Lo", "Strings Hi", "Cello Body"});
    bringToChannel(1, kFmId, {"FM Bells", "Glass Pad"});
    editor.sim().fmBlocks[{1, 0}] = tourFMPart();
    bringToChannel(2, kOrganId, {});

    // ---- Program mode ----
    TMAIN& main = TMAIN::instance();
    main.resize(1009, 640);
    main.showMe();
    testsupport::settle();
    selectChannel(0);
    out.saveWidget("tour-program-main-standard.png", main);
    selectChannel(1);
    out.saveWidget("tour-program-main-fm.png", main);
    selectChannel(2);
    out.saveWidget("tour-program-main-organ.png", main);
    TMAIN_Module::FillList_Category(*main.BankCnt, 14);
    out.saveWidget("tour-program-main-fm-list.png", main);
    TMAIN_Module::AllPrograms(*main.BankCnt);
    // The organ program in its own editor, as EDIT opens it.
    selectChannel(2);
    CommandModule::Loaded_PN = true; // the channel holds the program brought to it
    CommandModule::Edit_Program(2, true);
    if (ZuvWin* organ = ZuvWin::existing()) {
        testsupport::settle();
        out.saveWidget("tour-program-organ.png", *organ);
        organ->close();
        testsupport::settle();
    }

    selectChannel(0);
    shootCommonPages(out, commonWindow(), "tour-program-common-standard");
    LAYR& standard = layerWindow(0);
    fillAlgorithmBlocks();
    standard.algorithmPage->DisplayFunction(0, 0);
    // The diagram's boxes take the same functions, as the reply's configuration gives them.
    if (Alg_Fun_Module::AlgCnt) {
        namespace M = ModToVP_module;
        const Int a = M::Mod_A_Box[0][14], b = M::Mod_B_Box[0][14], c = M::Mod_C_Box[0][14], d = M::Mod_D_Box[0][14];
        // A chain: each block fed by the one before it, the output by block 4.
        Alg_Fun_Module::AlgCnt->ConnectIN = {{{0, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}};
        Alg_Fun_Module::AlgCnt->ALGTYPECONFIG(a, b, c, d);
        if (ProgramViews* views = ProgramViews::current())
            views->algorithmTypeConfig(a, b, c, d);
    }
    shootLayerPages(out, standard, "tour-program-layer-standard");

    // The rename box over the layer name.
    standard.RenameMe();
    RenWin& box = RenWin::instance();
    out.save("tour-rename-box.png", withPopups(standard, {&box}));
    box.hide();
    // A value pop-up opened over "Attack 1" of the amplitude envelope, typed into and with its
    // list open.
    standard.ButCT(2)->onClick(*standard.ButCT(2));
    if (QvrVirPRGCont* attack = New_ProgramModule::QVRLAY(28)) {
        layerpages::LayerPage& page = *standard.pages->LRC_ENV1;
        QCursor::setPos(page.mapToGlobal(QPoint(int(attack->Left + 10), int(attack->Top + attack->Height - 8))));
        attack->CEXE_PopCnt(0, 0, attack->xIndex, attack->mValue);
        controls::Cnt_POP_nor& pop = controls::Cnt_POP_nor::instance();
        out.save("tour-value-popup-layer.png", withPopups(standard, {&pop}));
        pop.Combo->showPopup();
        out.save("tour-value-popup-layer-list.png", withPopups(standard, {&pop, pop.Combo->view()->window()}));
        pop.Combo->hidePopup();
        pop.close();
    }
    KeyZones& zones = KeyZones::instance();
    zones.ShowMe("L");
    out.saveWidget("tour-key-zones.png", zones);
    zones.close();
    SlidWin& sliders = SlidWin::instance();
    out.saveWidget("tour-sliders.png", sliders);
    sliders.close();

    selectChannel(1);
    shootCommonPages(out, commonWindow(), "tour-program-common-fm");
    LAYR& fmLayer = layerWindow(0);
    shootLayerPages(out, fmLayer, "tour-program-layer-fm");
    fmLayer.close();
    clearAlgorithmBlocks();
    if (PrgCOMM* c = PrgCOMM::existing())
        c->close();
    testsupport::settle();

    // ---- Multi mode ----
    selectChannel(0);
    TMAIN_Module::Belmar_SelectMode(0);
    TMAIN_Module::Select_Setup(2);
    main.BankCnt->showMulti(2);
    out.saveWidget("tour-multi-main.png", main);
    shootCommonPages(out, commonWindow(), "tour-multi-common");
    LAYR& multiLayer = layerWindow(0);
    multiLayer.ButCT(2)->onClick(*multiLayer.ButCT(2));
    out.saveWidget("tour-multi-layer-amp-env.png", multiLayer);
    multiLayer.close();
    // The second zone's program, the one with the FM layer, as a click on its zone makes it current.
    main.BankCnt->ZoneArr->ZoneClicked(1);
    PrgCOMM& multiFm = commonWindow();
    out.saveWidget("tour-multi-common-fm.png", multiFm);
    LAYR& multiFmLayer = layerWindow(0);
    out.saveWidget("tour-multi-layer-fm-keymaps.png", multiFmLayer);
    multiFmLayer.close();
    if (PrgCOMM* c = PrgCOMM::existing())
        c->close();
    // The multi's aux-FX window, as the multi window's "MULTI FX" page opens it.
    TMAIN_Module::open("multi-fx");
    testsupport::settle();
    if (MultiFX* fx = MultiFX::existing()) {
        out.saveWidget("tour-multi-fx.png", *fx);
        fx->close();
    }
    D::CUR_CHANNEL = 0;
    TMAIN_Module::Belmar_SelectMode(1);
    testsupport::settle();

    // ---- The master's aux-FX window (the main window's effect mode) ----
    TMAIN_Module::open("aux-fx");
    testsupport::settle();
    if (Master_AFX* fx = Master_AFX::existing()) {
        out.saveWidget("tour-master-fx.png", *fx);
        fx->close();
    }

    // ---- The MIDI setup window with the instrument on line ----
    MIDI_IO& setup = MIDI_IO::instance();
    setup.show();
    setup.M_Activate(); // what its activation shows: velocity, global channel, ports
    out.saveWidget("tour-midi-setup.png", setup);
    destroy<MIDI_IO>();

    // ---- The developer's command-message window ----
    TSAORAMA& tsa = TSAORAMA::instance();
    tsa.addRow("B0 73 01  B0 6F 00  B0 70 02  B0 71 00  B0 72 1C");
    tsa.addRow("B0 74 40");
    out.saveWidget("tour-command-messages.png", tsa);
    destroy<TSAORAMA>();

    ClockWin::instance().stopAll();
    Layer_Module::ResetSoloMute();
    delete static_cast<QWidget*>(&main);
    testsupport::resetEditorState();
});

} // namespace
