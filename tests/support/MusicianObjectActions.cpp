#include "support/BusyMachine.h"
#include "support/MusicianObjectActions.h"

#include "app/App.h"
#include "app/TMAIN.h"
#include "controls/AlgGridClass.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/ControlHost.h"
#include "controls/LCDClass.h"
#include "controls/QvrGridControl.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/SamplesGrid.h"
#include "editors/algorithm/AlgBank.h"
#include "editors/algorithm/AlgWin.h"
#include "controls/ButtonInOutClass.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXRackCon.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/fx/RecFX.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FX_menu_Menus.h"
#include "editors/fx/WinCopyFXBox.h"
#include "editors/select/FXSelectPstID.h"
#include "editors/write/WriteFX.h"
#include "controls/FxbButtonClass.h"
#include "controls/PopupMenu.h"
#include "platform/Notice.h"
#include "tables/FXChainMenuTrees.h"
#include "support/MusicianStage.h"
#include "editors/keymap/KeyMSel.h"
#include "editors/layer/LAYR.h"
#include "editors/layer/LayerBarButton.h"
#include "editors/layer/host/LayerContainer.h"
#include "editors/layer/pages/LayerPages.h"
#include "editors/loader/MtnLoadCont.h"
#include "editors/loader/Mtn_Loader.h"
#include "editors/loader/SelectLoadALL.h"
#include "editors/midi/M_REC.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/FXSelect.h"
#include "files/FactoryPresets.h"
#include "files/ObjectDataFiles.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "platform/FileDialogs.h"
#include "support/EditorOnSimulator.h"
#include "support/FXChainImages.h"
#include "support/HostDriver.h"
#include "support/ListRows.h"
#include "support/MenuClicks.h"
#include "support/MusicianBasics.h"
#include "support/MusicianInstrumentSide.h"
#include "support/RandomMusician.h"
#include "support/SimKeyMaps.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {
// A box panel the chain editor shows: visible and in the rack's view. The window parks the boxes
// outside its window of five above the rack (y < 0), where a box's data can make one visible.
[[maybe_unused]] bool inView(const QWidget& rack) { return rack.isVisible() && rack.y() >= 0; }
// The layer window on screen: made hidden (the "Globals" switch) or hidden for an organ program it
// is open all the same, but a musician sees no window there.
[[maybe_unused]] bool layerWindowShown() { return LAYR::isOpen() && LAYR::existing()->isVisible(); }
} // namespace

namespace D = Declaration_Module;
using Int = int64_t;

namespace testsupport::musicianobjects {

namespace {

// The user programs the instrument holds for a receive, the multi and the chain, and the programs
// the loader's file holds (the store lets go of them once the file is written).
constexpr int kReceivedPrograms[] = {4100, 4101, 4102};
constexpr int kReceivedMulti = 4100, kReceivedChain = 4100;
constexpr int kFilePrograms[] = {4200, 4201};
const char* const kFileProgramNames[] = {"File Strings", "File Bells"};
// The edit chain of a program's insert FX, its aux chains'.
constexpr Int kInsertChain = 35;

struct Stage {
    EditorOnSimulator* editor = nullptr;
    bool onInstrument = false;
    std::string loaderFile;
    // The algorithms the store holds, a few of them (the algorithm bank picks among them).
    std::vector<Int> algorithms;
};
Stage& stage()
{
    static Stage s;
    return s;
}

// While one of these actions runs, the modal windows it works in are its own.
int& busy()
{
    static int n = 0;
    return n;
}
class Busy {
public:
    Busy() { ++busy(); }
    ~Busy() { --busy(); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

using musicianbasics::clickButton;
using musicianbasics::current;
using musicianbasics::editBuffer;
using musicianbasics::fromMenu;
std::string shown(const std::string& name) { return ObjectNames::shownName(name); }
std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}

// A click on a control's value text, which opens its value menu or window.
void clickValueText(ControlHost& host, const QvrVirPRGCont& c)
{
    const int x = c.Align == 1 ? int(c.width) - 8 : 8, y = c.Align == 1 ? int(c.Height / 2) : int(c.Height) - 3;
    HostDriver(host).click(c, x, y);
}

// Runs body once a window of kind Win shows (in the loop of a modal one), for as long as a busy
// machine may take to show it; `alive` going false (the action over) stops the looking.
template <class Win>
void whenShown(std::function<void(Win&)> body, std::shared_ptr<bool> alive, int tries = 3000)
{
    QTimer::singleShot(5, QApplication::instance(), [body = std::move(body), alive, tries] {
        if (!*alive)
            return;
        Win* w = Win::existing();
        if (!w || !w->isVisible()) {
            if (tries > 0)
                whenShown<Win>(body, alive, tries - 1);
            return;
        }
        *alive = false;
        body(*w);
    });
}

// The chain the editor edits in the chain editor.
FXChainClass* editedChain()
{
    const Int chain = ObjectModule::Cur_Chain;
    if (chain < 0 || chain >= D::kFXChainSlots || !D::MtnChain[std::size_t(chain)])
        return nullptr;
    return &D::MtnChain[std::size_t(chain)]();
}

// ---- The stage --------------------------------------------------------------------------------

// An insert chain for every channel on the instrument: 1-3 boxes of one algorithm, each value
// another per channel and box, so a chain editor left on another channel's chain shows it.
void putInsertChains(SimulatedInstrument& sim)
{
    const Int alg = fxAlgorithmWithThreeParameters();
    if (!alg)
        return;
    sim.fxValueOffsets[int(alg)] = int(FXALGModule::FX_Alg_Obj->algParOffset(alg));
    for (int ch = 0; ch < 16; ++ch)
        sim.fxChains[{ch, int(kInsertChain)}] =
            fxChainImage("Chain Chn " + std::to_string(ch + 1), 1 + ch % 3, alg,
                         [&](int k, int i) { return fxValueInside(alg, i, Int(7 * ch + 3 * k + i)); });
}

// A stored program of the store renamed, as an image.
platform::ByteBuffer renamedProgram(Int from, const std::string& name)
{
    MtnProgClass p;
    p.CopyFrom_Obj(D::MtnOBJ->Program[std::size_t(from)]);
    p.Rename(name);
    ObjProgramClass stored;
    stored.CopyFrom(p.Render_Obj());
    return stored.DATA;
}

} // namespace

void prepareObjects(EditorOnSimulator& editor, bool onInstrument)
{
    Stage& s = stage();
    s = Stage{};
    s.editor = &editor;
    s.onInstrument = onInstrument;
    MtnClass& store = D::MtnOBJ();
    for (Int id = 1; id < MtnClass::kSlots && s.algorithms.size() < 12; ++id)
        if (store.Alg[std::size_t(id)].OK())
            s.algorithms.push_back(id);
    // Key maps the selector lists under "Found", on the instrument too.
    for (auto [id, name] : {std::pair{1, "Grand Piano"}, std::pair{12, "Upright"}, std::pair{42, "Honky Tonk"}})
        putKeyMap(editor.sim(), store, id, name, id);
    // The loader's file: the store with two user programs of its own, written into the test's
    // folder; the store then lets go of them, so a load shows them where they were not.
    for (std::size_t i = 0; i < std::size(kFilePrograms); ++i)
        store.Program[std::size_t(kFilePrograms[i])].CopyFrom(renamedProgram(1 + Int(i), kFileProgramNames[i]));
    s.loaderFile = editor.folders().path("Musician Objects.mtn");
    if (!Mtn_File_Module::Save_All_As(false, s.loaderFile))
        s.loaderFile.clear();
    for (const int id : kFilePrograms)
        store.Program[std::size_t(id)].DATA = platform::ByteBuffer();
    if (std::getenv("VORLAN_MUSICIAN_TRACE")) {
        std::string chains;
        for (Int id = 1; id < MtnClass::kSlots; ++id)
            if (store.FXXChain[std::size_t(id)].OK())
                chains += " " + std::to_string(id);
        std::fprintf(stderr, "musician objects: %zu algorithms, loader file \"%s\", chains%s\n", s.algorithms.size(),
                     s.loaderFile.c_str(), chains.substr(0, 200).c_str());
    }
    if (!onInstrument) {
        // Off line the chain editor shows the stored chain a channel's program chooses: each
        // channel's buffer chooses one for its insert FX (the stored chains 1-5 in turn).
        std::vector<Int> chains;
        for (Int id = 1; id < MtnClass::kSlots && chains.size() < 5; ++id)
            if (store.FXXChain[std::size_t(id)].OK())
                chains.push_back(id);
        for (Int ch = 0; ch < 16 && !chains.empty(); ++ch)
            if (MtnProgClass* p = editBuffer(ch); p && p->holdsProgram() && !p->Zuvon)
                p->Change_Insert(chains[std::size_t(ch) % chains.size()]);
        return;
    }
    SimulatedInstrument& sim = editor.sim();
    // Its initial program, which Program Common's File > Initial Program chooses (999): the
    // instrument plays it as the editor's own initial program, which the editor's buffer takes.
    {
        const platform::ByteBuffer initial = FactoryPresets::initialProgramImage("Init Program");
        sim.objects[{2, 999}] = initial;
        sim.transferObjects[{138, 999}] = {initial.mid(0, 20).toString(), initial.mid(20, initial.size() - 20)};
    }
    putInsertChains(sim);
    // Each channel's layers' algorithms, which the algorithm window asks for: grouping 1111, one
    // input and one output everywhere, each stage fed by the block before it, and one stage a
    // second input told apart by the channel.
    for (int ch = 0; ch < 16; ++ch)
        for (int layer = 0; layer < 4; ++layer) {
            platform::ByteBuffer a(24);
            const int first[5] = {1, 2, 4, 6, 8};
            for (int st = 0; st < 5; ++st) {
                a.setByte(std::size_t(5 + 2 * st), uint8_t(first[st]));
                a.setByte(std::size_t(6 + 2 * st), 10);
            }
            a.setByte(std::size_t(15 + ch % 4), 1);
            sim.editAlgorithms[{ch, layer}] = a;
        }
    // What a receive brings: user programs, a multi and a chain the editor's store does not hold.
    int n = 0;
    for (const int id : kReceivedPrograms) {
        // Counted before either argument reads it: "Received 1" is a copy of program 2, and so on.
        ++n;
        const platform::ByteBuffer image = renamedProgram(1 + n % 3, "Received " + std::to_string(n));
        sim.objects[{2, id}] = image;
        sim.transferObjects[{138, id}] = {image.mid(0, 20).toString(), image.mid(20, image.size() - 20)};
    }
    for (Int id = 1; id < MtnClass::kSlots; ++id)
        if (store.Multi[std::size_t(id)].OK()) {
            const platform::ByteBuffer& image = store.Multi[std::size_t(id)].DATA;
            std::string name = "Received Multi";
            name.resize(20, ' ');
            sim.transferObjects[{155, kReceivedMulti}] = {name, image.mid(20, image.size() - 20)};
            break;
        }
    for (Int id = 1; id < MtnClass::kSlots; ++id)
        if (store.FXXChain[std::size_t(id)].OK()) {
            const platform::ByteBuffer& image = store.FXXChain[std::size_t(id)].DATA;
            std::string name = "Received Chain";
            name.resize(20, ' ');
            sim.transferObjects[{156, kReceivedChain}] = {name, image.mid(20, image.size() - 20)};
            break;
        }
}

bool inHand(const QWidget* window)
{
    return busy() > 0 && window &&
           (dynamic_cast<const FXSelect*>(window) || dynamic_cast<const FXWin*>(window) ||
            dynamic_cast<const AlgBank*>(window) || dynamic_cast<const SelectLoadALL*>(window) ||
            dynamic_cast<const M_REC*>(window) || dynamic_cast<const FXMODWin*>(window) ||
            dynamic_cast<const WriteFX*>(window) || dynamic_cast<const FXSelectPstID*>(window) ||
            dynamic_cast<const WinCopyFXBox*>(window));
}

// ---- The FX chain selector and editor ---------------------------------------------------------

namespace {

// The chain a selector mode chooses for the channel's program, from its edit buffer.
Int chainOf(const MtnProgClass& p, Int mode)
{
    return mode == 501 ? p.ID_Aux1 : mode == 502 ? p.ID_Aux2 : p.ID_Insert;
}

// The chain selector just used: it names the channel, and shows the chain the channel's program
// now chooses for the slot, with its stored name.
struct SelectorLook {
    Int mode = 0, channel = -1;
};
SelectorLook& selectorLook()
{
    static SelectorLook look;
    return look;
}
std::string chainSelectorProblem()
{
    FXSelect* w = FXSelect::existing();
    const SelectorLook& look = selectorLook();
    const MtnProgClass* p = editBuffer(look.channel);
    if (!w || !p || !p->holdsProgram())
        return {};
    const std::string who = "channel " + std::to_string(look.channel + 1) + " (\"" + shown(p->ProgramName()) + "\")";
    const std::string title = w->windowTitle().toStdString();
    if (title.find("Chn: " + std::to_string(look.channel + 1) + " ") == std::string::npos)
        return "the chain selector's title says \"" + title + "\", it was opened for " + who;
    const Int id = chainOf(*p, look.mode);
    const std::string& caption = w->LCDfxc->Caption[0];
    const std::string wanted = std::to_string(id) + "   " + (id > 0 ? D::MtnOBJ->FXXChain[std::size_t(id)].Name() : "");
    if (trimmed(caption) != trimmed(wanted))
        return "the chain selector shows \"" + caption + "\", " + who + " chooses chain " + std::to_string(id) + " (\"" +
               trimmed(wanted) + "\")";
    if (D::Cur_FXChain != id)
        return "the chain selector holds chain " + std::to_string(D::Cur_FXChain) + " as current, " + who +
               " chooses " + std::to_string(id);
    return {};
}

// The chain editor: every shown box control against the value it reads, the box count against
// the chain it edits, and on the instrument each box as the instrument holds it.
struct EditorLook {
    Int channel = -1;
    bool onInstrument = false;
};
EditorLook& editorLook()
{
    static EditorLook look;
    return look;
}
std::string chainEditorProblem()
{
    FXWin* w = FXWin::existing();
    FXChainClass* chain = editedChain();
    if (!w || !chain)
        return {};
    const EditorLook& look = editorLook();
    const Int boxes = chain->NoOfBoxes();
    if (w->ChainMap->NoOfFX != boxes)
        return "the chain editor shows " + std::to_string(w->ChainMap->NoOfFX) + " boxes, the chain it edits (\"" +
               shown(chain->ChainName()) + "\") has " + std::to_string(boxes);
    for (Int b = 0; b < boxes && b < 16; ++b) {
        FXRackCon* rack = w->FXRack[std::size_t(b)];
        if (!rack || !inView(*rack))
            continue;
        (void)drawnAsSeen(*rack);
        for (QvrVirPRGCont* c : rack->controls()) {
            if (!c || !c->Visible)
                continue;
            const Int shownValue = c->mValue, own = c->getValue(0, 0);
            if (shownValue != own)
                return "the chain editor's box " + std::to_string(b + 1) + " control \"" + c->caption + "\" shows " +
                       std::to_string(shownValue) + ", the chain holds " + std::to_string(own);
        }
    }
    if (!look.onInstrument || !stage().editor)
        return {};
    // A receive of the chain stopped before it was whole: the editor shows its own copy, and the
    // window must say that it is not the instrument's.
    if (chain->Origin.cutShort()) {
        const std::string title = w->windowTitle().toStdString();
        if (title.find("Read cut short") == std::string::npos)
            return "the chain editor shows a chain whose receive was cut short, and its title says \"" + title + "\"";
        return {};
    }
    const auto it = stage().editor->sim().fxChains.find({int(look.channel), int(ObjectModule::Cur_Chain)});
    if (it == stage().editor->sim().fxChains.end())
        return {};
    const SimulatedInstrument::FXChain& theirs = it->second;
    const int theirBoxes = theirs.base.size() > 351 ? theirs.base.byte(351) : 0;
    if (theirBoxes != boxes)
        return "the chain editor edits " + std::to_string(boxes) + " boxes of channel " + std::to_string(look.channel + 1) +
               "'s chain, the instrument's has " + std::to_string(theirBoxes);
    // Every shown box control against the value the instrument's box holds for it.
    const auto& offsets = stage().editor->sim().fxValueOffsets;
    for (int b = 0; b < theirBoxes && b < 16; ++b) {
        const auto box = theirs.boxes.find(b);
        FXRackCon* rack = w->FXRack[std::size_t(b)];
        if (box == theirs.boxes.end() || box->second.size() < 6 || !rack || !inView(*rack))
            continue;
        const auto off = offsets.find(box->second.uint16(2));
        const std::size_t first = off == offsets.end() ? 0 : std::size_t(off->second);
        for (QvrVirPRGCont* c : rack->controls()) {
            if (!c || !c->Visible || c->xIndex < 0)
                continue;
            const std::size_t at = 6 + 2 * (first + std::size_t(c->xIndex));
            if (at + 1 >= box->second.size())
                continue;
            const unsigned theirValue = box->second.uint16(at);
            if (uint16_t(c->mValue) != theirValue)
                return "the chain editor's box " + std::to_string(b + 1) + " control \"" + c->caption + "\" (parameter " +
                       std::to_string(c->xIndex) + ") shows " + std::to_string(c->mValue) + ", channel " +
                       std::to_string(look.channel + 1) + "'s chain on the instrument holds " + std::to_string(int16_t(theirValue));
        }
    }
    return {};
}

// In the chain editor's loop: its chain received, a box control turned by the wheel, then a look
// and Escape (a question about saving answered as the musician answers it).
void workInChainEditor(RandomMusician& m, FXWin& w, std::vector<std::string>& said, bool cut)
{
    // Its request for the chain goes out shortly after it opens; the chain is there once the
    // request has gone and its receive ended.
    const auto received = [&w] { return !w.ReqTmr.isActive() && !New_FXModule::RecFX_ON && !(RecFX::existing() && RecFX::existing()->isVisible()); };
    if (cut) {
        // The instrument's dumps are held: the "Receiving" window waits on them, and Escape
        // closes it before the chain is whole. The chain editor is looked at before they come.
        SimulatedInstrument& sim = m.editor().sim();
        if (pumpUntil([] { return RecFX::existing() && RecFX::existing()->isVisible(); }, 10000)) {
            ctl::key(*RecFX::existing(), Qt::Key_Escape);
            settle();
            said.push_back("its \"Receiving\" window closed by Escape");
            if (std::string problem = chainEditorProblem(); !problem.empty())
                said.push_back("!" + problem);
        }
        said.push_back(std::to_string(sim.releaseHeld()) + " answers late");
        settle();
    }
    pumpUntil(received, 30000);
    settle();
    pumpUntil(received, 30000);
    std::vector<std::pair<FXRackCon*, QvrVirPRGCont*>> controls;
    for (Int b = 0; b < w.ChainMap->NoOfFX && b < 16; ++b)
        if (FXRackCon* rack = w.FXRack[std::size_t(b)]; rack && inView(*rack))
            for (QvrVirPRGCont* c : rack->controls())
                if (c && c->Visible && c->width > 4 && c->Height > 4 && c->Left >= 0 && c->Top >= 0 &&
                    c->Left + c->width <= rack->width() && c->Top + c->Height <= rack->height())
                    controls.push_back({rack, c});
    if (!controls.empty()) {
        const auto& [rack, c] = controls[std::size_t(m.pick(int(controls.size())))];
        const bool down = m.chance(50);
        ctl::hover(*rack, int(c->Left + c->width / 2), int(c->Top + c->Height / 2));
        ctl::wheel(*rack, int(c->Left + c->width / 2), int(c->Top + c->Height / 2), down);
        said.push_back("wheel " + std::string(down ? "down" : "up") + " on \"" + c->caption + "\" of box " +
                       std::to_string(std::find(w.FXRack.begin(), w.FXRack.end(), rack) - w.FXRack.begin() + 1));
        settle();
        pumpUntil(received, 30000);
    } else {
        said.push_back("no box control shown");
    }
    if (std::string problem = chainEditorProblem(); !problem.empty())
        said.push_back("!" + problem);
    ctl::key(w, Qt::Key_Escape);
    settle();
    if (FXWin* still = FXWin::existing(); still && still->isVisible()) {
        said.push_back("the chain editor stayed open after Escape: its close box");
        still->close();
        settle();
        if (FXWin* again = FXWin::existing(); again && again->isVisible()) {
            FX_Module::FXCHANGED = false;
            again->close();
        }
    }
}

} // namespace

namespace {

// The chain selector's row: `cutRead` opens the chain editor (EDIT) with the instrument's dumps
// held, its read cut short; else EDIT or a pick in the list is drawn.
using ChainWork = std::function<void(FXWin&, std::vector<std::string>&)>;

// `selectorChecked` false: the chain editor's work changed the slot's chain (a write puts the written
// chain in its place), and the selector, which the editor's closing leaves as it was, is closed
// without the check that it shows the slot's chain.
std::string chainSelectorWith(RandomMusician& m, bool cutRead, const ChainWork& work = {}, bool auxOften = false,
                              bool selectorChecked = true)
{
    const Busy working;
    if (!PrgCOMM::isOpen())
        return {};
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram() || p->Zuvon)
        return {};
    PrgCOMM& common = PrgCOMM::instance();
    static const std::pair<Int, Int> chainSlots[] = {{503, 84}, {501, 96}, {502, 108}};
    const auto [mode, number] = chainSlots[std::size_t(m.chance(auxOften ? 50 : 70) ? 0 : 1 + m.pick(2))];
    CMN_FXCon& panel = common.CMN_FX();
    if (!panel.isVisible())
        clickButton(*common.ButC(2)); // "Prog FX"
    QvrVirPRGCont* control = New_ProgramModule::QVRCOM(number);
    if (!panel.isVisible() || !control || !control->Visible)
        return {};
    const Int channel = current();
    selectorLook() = {mode, channel};
    editorLook() = {channel, m.onInstrument()};
    const bool edit = cutRead || work || m.chance(50);
    std::vector<std::string> said;
    auto alive = std::make_shared<bool>(true);
    HostDriver(panel).click(*control, int(control->width / 2), int(control->Height / 2));
    FXSelect* selector = FXSelect::existing();
    if (!selector || !selector->isVisible())
        return {};
    if ((cutRead || work) && !selector->ButEDIT->isVisible()) {
        selector->close();
        settle();
        return {};
    }
    std::string what = std::string("Program Common's FX page, the ") +
                       (mode == 503 ? "insert" : mode == 501 ? "aux 1" : "aux 2") + " chain: the chain selector";
    m.editsOnly(channel);
    if (edit && selector->ButEDIT->isVisible()) {
        whenShown<FXWin>(
            [&m, &said, cutRead, &work](FXWin& w) {
                if (work)
                    work(w, said);
                else
                    workInChainEditor(m, w, said, cutRead);
            },
            alive);
        if (cutRead)
            musicianinstrument::holdDumps(m.editor().sim());
        clickButton(*selector->ButEDIT);
        *alive = false;
        what += ", EDIT";
    } else {
        QvrGridControl& grid = *selector->Grid;
        const Int rows = grid.getRows();
        if (rows > 0) {
            const Int top = grid.IndexTop, shownRows = std::max<Int>(1, std::min<Int>(12, rows - top));
            const Int row = top + m.pick(int(shownRows));
            const Int id = grid.rowValue(row);
            ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - top) * grid.RowHeight + 10));
            QApplication::processEvents();
            what += ", chain " + std::to_string(id) + " picked";
        }
    }
    for (const std::string& s : said)
        what += s[0] == '!' ? std::string() : "; " + s;
    for (const std::string& s : said)
        if (s[0] == '!')
            m.failLater("the chain editor: " + s.substr(1));
    if (FXSelect* still = FXSelect::existing(); still && still->isVisible())
        m.lookAtModal(still, selectorChecked ? chainSelectorProblem : +[]() { return std::string(); });
    return what;
}

} // namespace

std::string chainSelector(RandomMusician& m) { return chainSelectorWith(m, false); }

std::string chainReadCutShort(RandomMusician& m)
{
    if (!m.onInstrument() || !m.switches().instrumentAnswersLate || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return {};
    const std::string did = chainSelectorWith(m, true);
    m.editor().sim().releaseHeld(); // held for a chain editor that did not open
    return did;
}

// ---- A chain write whose read back is cut; the chain editor's commands off line -----------------

namespace {

// The chain as the editor holds it: its common part and every box.
std::string chainImage()
{
    FXChainClass* chain = editedChain();
    if (!chain)
        return {};
    std::string all = chain->DAT_C.toString();
    for (const auto& box : chain->DAT_X)
        all += box.toString();
    return all;
}

std::size_t saidSince(std::size_t from, const std::string& part)
{
    const auto& said = shownMessages();
    return std::size_t(std::count_if(said.begin() + std::ptrdiff_t(std::min(from, said.size())), said.end(),
                                     [&](const std::string& m) { return m.find(part) != std::string::npos; }));
}

std::string allSaidSince(std::size_t from)
{
    std::string all;
    const auto& said = shownMessages();
    for (std::size_t i = from; i < said.size(); ++i)
        all += "[" + said[i] + "] ";
    return all;
}

void typeInto(QLineEdit& field, const std::string& text)
{
    field.setFocus();
    ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
    ctl::key(field, Qt::Key_Backspace);
    for (const char c : text)
        ctl::key(field, int(QChar::fromLatin1(c).toUpper().unicode()), QString(QChar::fromLatin1(c)));
}

// The instrument falls silent at the first message of the read back of chain `id` (the object
// transfer's open of it), after it confirmed the write; `opens` counts those opens.
struct SilentAtTheChainsReadBack : SimHandler {
    Int id = 0;
    int opens = 0;
    std::shared_ptr<bool> armed;
    bool handle(SimulatedInstrument& sim, const std::string& msg) override
    {
        const std::string h = sim.header();
        if (*armed && msg.size() >= 13 && msg.compare(0, h.size(), h) == 0 && uint8_t(msg[5]) == 0x5A &&
            uint8_t(msg[6]) == 0x20 && uint8_t(msg[8]) + 128 * uint8_t(msg[9]) == 156 &&
            uint8_t(msg[10]) + 128 * uint8_t(msg[11]) == id)
            if (++opens == 1)
                sim.setSilent(true);
        return false;
    }
};

// The chain editor left with Escape, its change mark given up first (what the musician did to
// the chain is checked already, so no Save question comes), and closed if it is still up.
void leaveTheChainEditor(FXWin& w)
{
    FX_Module::FXCHANGED = false;
    ctl::key(w, Qt::Key_Escape);
    settle();
    if (FXWin* still = FXWin::existing(); still && still->isVisible())
        still->close();
}

// In the chain editor: its chain received, then Write, the ID and name typed, Write in the dialog.
// A typed ID that holds a chain moves the dialog on to the first free one above it: `id` is given
// the ID the dialog then writes to. The dialog's own wait ends with the cut; it is cancelled where
// it stays.
void writeTheChain(FXWin& w, Int& id, const std::string& name, const std::function<void()>& onceSent,
                   std::vector<std::string>& said)
{
    const auto received = [&w] { return !w.ReqTmr.isActive() && !New_FXModule::RecFX_ON && !(RecFX::existing() && RecFX::existing()->isVisible()); };
    pumpUntil(received, 30000);
    settle();
    bool dialog = false;
    auto alive = std::make_shared<bool>(true);
    whenShown<WriteFX>(
        [&](WriteFX& d) {
            dialog = true;
            typeInto(*d.EFT, std::to_string(id));
            id = d.heldId();
            typeInto(*d.NameText, name);
            ctl::click(*d.WriteB, 10, 8);
            onceSent();
            if (!pumpUntil([] { return !WriteFX::isOpen(); }, 30000)) {
                said.push_back("the write dialog stayed open: Cancel");
                ctl::click(*d.CancelB, 10, 8);
            }
        },
        alive);
    ctl::click(*w.ButC[7], 10, 8);
    *alive = false;
    said.push_back(dialog ? "Write, chain " + std::to_string(id) + " \"" + name + "\"" : "Write opened no dialog");
    settle();
    leaveTheChainEditor(w);
}

// The Save FX Chain list (the chain editor's Write dialog) names `name` under `id`.
void lookAtTheSaveList(FXWin& w, Int id, const std::string& name, std::vector<std::string>& said)
{
    const auto received = [&w] { return !w.ReqTmr.isActive() && !New_FXModule::RecFX_ON && !(RecFX::existing() && RecFX::existing()->isVisible()); };
    pumpUntil(received, 30000);
    settle();
    bool dialog = false, listed = false;
    auto alive = std::make_shared<bool>(true);
    whenShown<WriteFX>(
        [&](WriteFX& d) {
            dialog = true;
            listed = listrows::rowShowing(*d.BankList, 1, QString::fromStdString(name)) >= 0;
            ctl::click(*d.CancelB, 10, 8);
        },
        alive);
    ctl::click(*w.ButC[7], 10, 8);
    *alive = false;
    if (!dialog)
        said.push_back("!Write opened no Save FX Chain dialog at the return");
    else if (!listed)
        said.push_back("!the Save FX Chain list does not name \"" + name + "\" (chain " + std::to_string(id) +
                       "), which the instrument stored and the editor read again at the return");
    else
        said.push_back("the Save FX Chain list names it");
    settle();
    leaveTheChainEditor(w);
}

// A command of the chain editor pressed off line: its name, what it needs the instrument for
// (as its one line says; empty: it works on the editor's copy), and the press.
struct OffLineCommand {
    std::string name;
    std::string needs;
    std::function<bool(FXWin&)> press; // false: it could not be pressed here
};

// A button of the chain editor a musician can press: shown and enabled.
bool pressable(const QWidget* b) { return b && b->isVisible() && b->isEnabled(); }

// The next pop-up menu chooses the leaf `tag` as a click on it does: only where it is shown and
// choosable (else the menu is closed with no choice). What the menu offered is kept.
enum class MenuMet { NotShown, Chosen, NotChoosable };
MenuMet& menuMet()
{
    static MenuMet met = MenuMet::NotShown;
    return met;
}
void chooseNextMenuItem(Int tag)
{
    menuMet() = MenuMet::NotShown;
    // The caller puts the chooser back once its press is over (a chooser let go of inside its own
    // call would lose what it holds).
    PopupMenu::setChooser([tag](const MenuTree::Node& root, int64_t, int64_t) -> std::optional<int64_t> {
        const MenuTree::Node* leaf = root.leafWithTag(tag);
        if (!leaf || leaf->disabled) {
            menuMet() = MenuMet::NotChoosable;
            return std::nullopt;
        }
        menuMet() = MenuMet::Chosen;
        return tag;
    });
}

// Presses `button` of the chain editor, with `body` to answer the window of kind Win it opens
// (while `alive` holds); false where the button cannot be pressed.
template <class Win>
bool pressOpening(Button_Class* button, std::function<void(Win&)> body, const std::shared_ptr<bool>& alive)
{
    if (!pressable(button))
        return false;
    whenShown<Win>(std::move(body), alive);
    ctl::click(*button, 10, 8);
    return true;
}

// Presses `button`, whose pop-up menu chooses the leaf `tag`; whether the menu offered it.
bool chooseFromTheMenuOf(Button_Class& button, Int tag)
{
    chooseNextMenuItem(tag);
    ctl::click(button, 10, 8);
    PopupMenu::setChooser({});
    return menuMet() == MenuMet::Chosen;
}

// Whether box `box` of the chain editor is there and shown.
bool boxShown(const FXWin& w, Int box)
{
    return box < w.ChainMap->NoOfFX && w.FXRack[std::size_t(box)] && inView(*w.FXRack[std::size_t(box)]);
}

// The Write dialog answered with Write, then closed.
void writeAndClose(WriteFX& d)
{
    ctl::click(*d.WriteB, 10, 8);
    d.reject();
}

// The stored chain and its box the box import window last took, -1 none.
struct Imported {
    Int chain = -1, box = -1;
};
Imported& imported()
{
    static Imported i;
    return i;
}

// Whether box `box` of the editor's chain holds the box the import window took.
bool holdsTheImportedBox(Int box)
{
    FXChainClass* chain = editedChain();
    const Imported& from = imported();
    if (!chain || from.chain < 1 || box < 0 || box >= Int(chain->DAT_X.size()) || !D::MtnOBJ->FXXChain[std::size_t(from.chain)].OK())
        return false;
    const platform::ByteBuffer& own = chain->DAT_X[std::size_t(box)];
    const platform::ByteBuffer theirs = D::MtnOBJ->FXXChain[std::size_t(from.chain)].GET_BOX(from.box);
    return own.size() > 0 && theirs.size() >= own.size() && theirs.mid(0, own.size()) == own;
}

// The box import window: a stored chain drawn from its grid, a box of it pressed, OK.
bool importABox(RandomMusician& m, WinCopyFXBox& d)
{
    imported() = {};
    QvrGridControl& grid = *d.FXGrid;
    const Int rows = grid.getRows();
    if (rows <= 0) {
        ctl::click(*d.ExitC, 10, 8);
        return false;
    }
    const Int top = grid.IndexTop, shownRows = std::max<Int>(1, std::min<Int>(10, rows - top));
    const Int row = top + m.pick(int(shownRows));
    ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - top) * grid.RowHeight + 10));
    QApplication::processEvents();
    const Int chainId = grid.rowValue(row);
    std::vector<FxbButtonClass*> boxes;
    for (FxbButtonClass* b : d.ButL)
        if (b && b->isVisible())
            boxes.push_back(b);
    if (boxes.empty()) {
        ctl::click(*d.ExitC, 10, 8);
        return false;
    }
    const std::size_t k = std::size_t(m.pick(int(boxes.size())));
    ctl::click(*boxes[k], 20, 10);
    imported() = {chainId, Int(std::find(d.ButL.begin(), d.ButL.end(), boxes[k]) - d.ButL.begin())};
    ctl::click(*d.ExitC, 10, 8);
    return true;
}

} // namespace

std::string chainWriteReadBackCut(RandomMusician& m)
{
    if (!m.onInstrument() || QApplication::activeModalWidget() || QApplication::activePopupWidget() || !PrgCOMM::isOpen())
        return {};
    SimulatedInstrument& sim = m.editor().sim();
    const bool unplug = m.chance(50);
    // The ID typed; the dialog writes to the first free one from it on.
    Int id = 4300 + m.pick(40);
    const std::string name = "Cut Chain " + std::to_string(m.pick(100));
    auto armed = std::make_shared<bool>(true);
    auto owned = std::make_unique<SilentAtTheChainsReadBack>();
    owned->id = id;
    owned->armed = armed;
    SilentAtTheChainsReadBack& watch = *owned;
    sim.addHandlerFirst(std::move(owned));
    const std::size_t before = shownMessages().size();
    bool cut = false;
    const std::string did = chainSelectorWith(m, false, [&](FXWin& w, std::vector<std::string>& said) {
        writeTheChain(w, id, name, [&] {
            watch.id = id;
            cut = pumpUntil([&] { return watch.opens > 0; }, 30000);
            if (cut && unplug) {
                unplugTheInstrument(sim);
                said.push_back("unplugged at its read back");
            } else if (cut) {
                said.push_back("silent at its read back");
            }
        }, said);
    }, false, false);
    if (std::getenv("VORLAN_MUSICIAN_TRACE"))
        std::fprintf(stderr, "chain write: cut %d, said %s\n", int(cut), allSaidSince(before).c_str());
    if (!did.empty() && !cut && shownMessages().size() == before)
        m.failLater("the chain editor's Write of FX chain " + std::to_string(id) + " read nothing back, and nothing said why");
    if (did.empty() || !cut) {
        *armed = false;
        if (sim.silent() && !InstrumentPresence::offLine())
            sim.setSilent(false);
        return did.empty() ? std::string() : did + (cut ? "" : " (no read back came)");
    }
    m.editsMoreThanOneChannel();
    std::string out = did;
    const std::string told = "The instrument stored FX chain " + std::to_string(id);
    if (!pumpUntil([] { return InstrumentPresence::offLine(); }, 30000)) {
        *armed = false;
        m.failLater("the read back of FX chain " + std::to_string(id) + " was cut, and the editor stayed on line");
        return out;
    }
    pumpUntil([&] { return saidSince(before, told) > 0; }, 30000);
    settle();
    if (saidSince(before, told) != 1)
        m.failLater("the read back of FX chain " + std::to_string(id) + " was cut, and the editor said so " +
                    std::to_string(saidSince(before, told)) + " times: " + allSaidSince(before));
    else if (saidSince(before, "was not written") > 0)
        m.failLater("the write of FX chain " + std::to_string(id) + " was confirmed, and the editor said it was not written: " +
                    allSaidSince(before));
    // Back: the chain is asked for again and the store, and the write dialog's list, name it.
    musicianinstrument::bringBack(sim);
    out += ", the instrument back";
    if (!pumpUntil([&] { return watch.opens > 1; }, 30000))
        m.failLater("FX chain " + std::to_string(id) + ", whose read back was cut, was not asked for again at the return");
    else if (!pumpUntil([&] { return shown(D::MtnOBJ->FXXChain[std::size_t(id)].Name()) == name; }, 30000))
        m.failLater("at the return the store holds \"" + shown(D::MtnOBJ->FXXChain[std::size_t(id)].Name()) +
                    "\" under FX chain " + std::to_string(id) + ", the instrument stored \"" + name + "\"");
    *armed = false;
    settle();
    if (saidSince(before, told) > 1)
        m.failLater("the cut read back of FX chain " + std::to_string(id) + " was said again at the return: " + allSaidSince(before));
    if (PrgCOMM::isOpen() && !QApplication::activeModalWidget()) {
        const std::string list = chainSelectorWith(m, false, [&](FXWin& w, std::vector<std::string>& said) {
            lookAtTheSaveList(w, id, name, said);
        }, false, false);
        out += list.empty() ? ", the chain editor not opened again" : "; again: " + list;
    }
    // The return sent again what was kept for the instrument: not one channel's edit alone.
    m.editsMoreThanOneChannel();
    return out;
}

std::string chainEditorCommandOffLine(RandomMusician& m)
{
    if (m.onInstrument() || QApplication::activeModalWidget() || QApplication::activePopupWidget() || !PrgCOMM::isOpen())
        return {};
    int command = -1;
    std::string pressed;
    const std::string did = chainSelectorWith(m, false, [&](FXWin& w, std::vector<std::string>& said) {
        settle();
        const Int boxes = w.ChainMap->NoOfFX;
        // A chain without boxes (an empty aux chain) offers only the chain's own commands.
        static const int kChainCommands[] = {0, 1, 2, 3, 11};
        command = boxes > 0 ? m.pick(13) : kChainCommands[std::size_t(m.pick(int(std::size(kChainCommands))))];
        const Int box = boxes > 0 ? Int(m.pick(int(std::min<Int>(boxes, 3)))) : 0;
        const auto boxEdit = [&w, box](Int tag) {
            return [&w, box, tag](FXWin&) {
                return boxShown(w, box) && chooseFromTheMenuOf(*w.FXRack[std::size_t(box)]->ButC[1], tag);
            };
        };
        auto alive = std::make_shared<bool>(true);
        // The box import window, opened by the menu of `button` with the leaf `tag`, takes a box.
        const auto importThrough = [&m, alive](Button_Class& button, Int tag) {
            bool took = false;
            whenShown<WinCopyFXBox>([&m, &took](WinCopyFXBox& d) { took = importABox(m, d); }, alive);
            const bool chosen = chooseFromTheMenuOf(button, tag);
            return took && chosen;
        };
        const std::string b = std::to_string(box + 1);
        const OffLineCommand commands[] = {
            {"Receive FX", "receiving the FX chain",
             [](FXWin& w) {
                 if (!pressable(w.ButC[8]))
                     return false;
                 ctl::click(*w.ButC[8], 10, 8);
                 return true;
             }},
            {"Modulation, Receive", "receiving the FX chain",
             [alive](FXWin& w) {
                 return pressOpening<FXMODWin>(
                     w.ButC[6],
                     [](FXMODWin& mods) {
                         ctl::click(*mods.ButREQ, 10, 8);
                         QApplication::processEvents();
                         platform::closeNotice();
                         mods.close();
                     },
                     alive);
             }},
            {"Modulation, Write, Write", "writing FX chain",
             [alive](FXWin& w) {
                 return pressOpening<FXMODWin>(
                     w.ButC[6],
                     [](FXMODWin& mods) {
                         auto inner = std::make_shared<bool>(true);
                         whenShown<WriteFX>(writeAndClose, inner);
                         ctl::click(*mods.ButREQ1, 10, 8);
                         *inner = false;
                         platform::closeNotice();
                         mods.close();
                     },
                     alive);
             }},
            {"Write, Write", "writing FX chain",
             [alive](FXWin& w) { return pressOpening<WriteFX>(w.ButC[7], writeAndClose, alive); }},
            {"box " + b + " Select, a preset", "putting an FX preset into a box",
             [&m, box](FXWin& w) {
                 if (!boxShown(w, box))
                     return false;
                 ctl::click(*w.FXRack[std::size_t(box)]->ButC[0], 10, 8);
                 QApplication::processEvents();
                 FXSelectPstID* s = FXSelectPstID::existing();
                 if (!s || !s->isVisible())
                     return false;
                 QvrGridControl& grid = *s->Grid;
                 const Int rows = grid.getRows();
                 if (rows > 0) {
                     const Int top = grid.IndexTop, shownRows = std::max<Int>(1, std::min<Int>(10, rows - top));
                     const Int row = top + m.pick(int(shownRows));
                     ctl::click(grid, int(grid.ColWidth[0]) + 20, int(grid.HeadHeight + (row - top) * grid.RowHeight + 10));
                 }
                 settle();
                 if (FXSelectPstID* still = FXSelectPstID::existing(); still && still->isVisible())
                     ctl::key(*still, Qt::Key_Escape);
                 return rows > 0;
             }},
            {"box " + b + " Edit, Copy FX", "copying FX box", boxEdit(FXChainMenuTrees::kCopy)},
            {"box " + b + " Edit, Insert FX Box before", "inserting an FX box", boxEdit(FXChainMenuTrees::kInsertBefore)},
            {"box " + b + " Edit, Insert FX Box after", "inserting an FX box", boxEdit(FXChainMenuTrees::kInsertAfter)},
            {"box " + b + " Edit, Remove FX", "removing an FX box", boxEdit(FXChainMenuTrees::kRemove)},
            {"box " + b + " Edit, Move Up", "moving an FX box", boxEdit(FXChainMenuTrees::kMoveUp)},
            {"box " + b + " Edit, Move Down", "moving an FX box", boxEdit(FXChainMenuTrees::kMoveDown)},
            {"Edit, Import FX Box", "",
             [importThrough](FXWin& w) {
                 return pressable(w.ButC[1]) && importThrough(*w.ButC[1], FXChainMenuTrees::kImportBox);
             }},
            {"box " + b + " Edit, Paste FX Box from other FX Chains", "",
             [importThrough, box](FXWin& w) {
                 return boxShown(w, box) &&
                        importThrough(*w.FXRack[std::size_t(box)]->ButC[1], FXChainMenuTrees::kPasteFromChains);
             }},
        };
        static_assert(std::size(commands) == 13);
        const OffLineCommand& c = commands[std::size_t(command)];
        const std::string before = chainImage();
        const bool changedBefore = FX_Module::FXCHANGED;
        const std::size_t saidBefore = shownMessages().size();
        const bool done = c.press(w);
        *alive = false;
        // The box an import went into: the box pressed, or for the chain's Edit menu the box last
        // worked on.
        const Int target = command == 11 ? FX_menu_Module::MyIndex : box;
        if (std::getenv("VORLAN_MUSICIAN_TRACE"))
            std::fprintf(stderr, "chain editor off line: %s pressed %d, menu %d, boxes %lld, off line %d, said %s\n", c.name.c_str(),
                         int(done), int(menuMet()), (long long)boxes, int(InstrumentPresence::offLine()), allSaidSince(saidBefore).c_str());
        settle();
        const std::string all = allSaidSince(saidBefore);
        const std::size_t lines = shownMessages().size() - std::min(saidBefore, shownMessages().size());
        platform::closeNotice(); // the line read: answered as its OK does
        settle();
        pressed = c.name + (done ? "" : " (not pressed)");
        said.push_back(pressed);
        if (done && !c.needs.empty()) {
            if (lines != 1 || saidSince(saidBefore, c.needs) != 1 || saidSince(saidBefore, "needs the instrument") != 1)
                said.push_back("!off line, \"" + c.name + "\" should say once that " + c.needs + " needs the instrument; it said " + all);
            else if (chainImage() != before || w.ChainMap->NoOfFX != boxes)
                said.push_back("!off line, \"" + c.name + "\" said it needs the instrument, and changed the editor's chain");
            else if (FX_Module::FXCHANGED != changedBefore)
                said.push_back("!off line, \"" + c.name + "\" said it needs the instrument, and marked the chain changed");
        } else if (done) {
            if (saidSince(saidBefore, "needs the instrument") > 0)
                said.push_back("!off line, \"" + c.name + "\" works on the editor's copy, and said " + all);
            else if (!FX_Module::FXCHANGED || (chainImage() == before && !holdsTheImportedBox(target)))
                said.push_back("!off line, \"" + c.name + "\" did nothing to the editor's chain" +
                               (FX_Module::FXCHANGED ? "" : " (it is not marked changed)"));
        }
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != &w)
            said.push_back("!off line, \"" + c.name + "\" left a window open");
        leaveTheChainEditor(w);
    }, true);
    return did;
}

// ---- The key map selector ---------------------------------------------------------------------

namespace {

// The standard layer the open layer window shows on the current channel, or null.
LAYR* standardLayerWindow()
{
    if (!layerWindowShown() || LAYR::instance().FM)
        return nullptr;
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram() || p->Zuvon || D::CUR_LAYER < 0 || D::CUR_LAYER >= p->ProgramLayerNo ||
        p->is_FML(D::CUR_LAYER))
        return nullptr;
    LAYR& w = LAYR::instance();
    return w.pages ? &w : nullptr;
}

// A row of the open key map selector, clicked; the key map it names, -1 none.
Int clickKeyMapRow(RandomMusician& m, KeyMSel& sel)
{
    SamplesGrid& grid = *sel.SampleG;
    const Int rows = grid.Rows - grid.IndexTop;
    if (rows <= 0)
        return -1;
    const Int row = grid.IndexTop + m.pick(int(std::min<Int>(rows, std::max<Int>(1, grid.visibleRows()))));
    const std::string cell = grid.Cell(row, 0);
    const QPoint at(80, int(grid.HeadHeight + (row - grid.IndexTop) * grid.RowHeight + grid.RowHeight / 2));
    ctl::click(grid, at.x(), at.y());
    QApplication::processEvents();
    try {
        return std::stoll(cell);
    } catch (...) {
        return -1;
    }
}

std::string keyMapPicked(Int channel, Int layer, Int slot, Int id)
{
    const MtnProgClass* p = editBuffer(channel);
    if (!p || !p->holdsProgram() || layer < 0 || layer >= p->ProgramLayerNo || id < 1)
        return {};
    const Int own = p->LAY_X[std::size_t(layer)].valueOf(slot);
    if (own != id)
        return "key map " + std::to_string(id) + " was picked for layer " + std::to_string(layer + 1) + " of channel " +
               std::to_string(channel + 1) + ", its key map " + std::to_string(slot + 1) + " is " + std::to_string(own);
    return {};
}

} // namespace

std::string keyMapSelector(RandomMusician& m)
{
    const Busy working;
    LAYR* w = standardLayerWindow();
    if (!w || (Win_Manage_Module::Mtn_Mode == 1 && !m.switches().keyMapPickInMultiMode))
        return {};
    // KEYMAPS and LAYER: a press shows the key map page, or turns from it to the next.
    for (int i = 0; i < 3 && !w->pages->LRC_Key->isVisible(); ++i)
        clickButton(*w->ButCT(0));
    // The key map controls shown (the second shows where the layer plays two key maps).
    std::vector<Int> shownSlots;
    for (Int n : {0, 1})
        if (QvrVirPRGCont* k = New_ProgramModule::QVRLAY(n); k && k->Visible)
            shownSlots.push_back(n);
    if (shownSlots.empty() || !w->pages->LRC_Key->isVisible())
        return {};
    const Int slot = shownSlots[std::size_t(m.pick(int(shownSlots.size())))];
    QvrVirPRGCont* c = New_ProgramModule::QVRLAY(slot);
    clickValueText(*w->pages->LRC_Key, *c);
    KeyMSel* sel = KeyMSel::existing();
    if (!sel || !sel->isVisible())
        return {};
    static const char* const categories[] = {"All", "Found", "Piano"};
    const char* category = categories[std::size_t(m.pick(int(std::size(categories))))];
    for (int i = 0; i < KeyMSel::kCategoryButtons; ++i)
        if (Button_Class* b = sel->ButC(i); b && b->Caption == category && b->isVisible())
            clickButton(*b);
    const Int channel = current(), layer = D::CUR_LAYER;
    m.editsOnly(channel);
    const Int id = clickKeyMapRow(m, *sel);
    std::string what = "the layer window's key map " + std::to_string(slot + 1) + ": the key map selector, \"" + category + "\"";
    if (id > 0) {
        what += ", key map " + std::to_string(id);
        settle();
        m.failLater(keyMapPicked(channel, layer, slot, id));
    }
    if (m.chance(40)) {
        clickButton(*sel->ExitB);
        what += ", OK";
    }
    return what;
}

std::string keyMapRow(RandomMusician& m)
{
    KeyMSel* sel = KeyMSel::existing();
    if (!sel || !sel->isVisible() || (Win_Manage_Module::Mtn_Mode == 1 && !m.switches().keyMapPickInMultiMode))
        return {};
    const Int channel = current(), layer = sel->K_LAYER, slot = sel->Cur_Keymap;
    m.editsOnly(channel);
    const Int id = clickKeyMapRow(m, *sel);
    if (id < 1)
        return {};
    settle();
    m.failLater(keyMapPicked(channel, layer, slot, id));
    return "key map " + std::to_string(id) + " clicked in the open key map selector";
}

std::string keyMapSelectorShown(RandomMusician&)
{
    KeyMSel* sel = KeyMSel::existing();
    if (!sel || !sel->isVisible())
        return {};
    const std::string title = sel->windowTitle().toStdString();
    const std::string wanted = "Layer: " + std::to_string(sel->K_LAYER + 1) + " Keymap: " + std::to_string(sel->Cur_Keymap + 1);
    if (title != wanted)
        return "the key map selector's title says \"" + title + "\", it picks for " + wanted;
    // It picks for that layer of the current channel's program, which has key maps to pick.
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram())
        return {};
    const std::string who = "channel " + std::to_string(current() + 1) + "'s \"" + shown(p->ProgramName()) + "\"";
    // An organ program's one key map is the upper tone wheels', its first layer's first (the
    // organ window's "Upper Tonewheel Keymap" opens the selector for it).
    if (p->Zuvon && !(sel->K_LAYER == 0 && sel->Cur_Keymap == 0))
        return "the key map selector is open for layer " + std::to_string(sel->K_LAYER + 1) + " key map " +
               std::to_string(sel->Cur_Keymap + 1) + " of " + who + ", an organ program";
    if (p->Zuvon)
        return {};
    if (sel->K_LAYER >= p->ProgramLayerNo)
        return "the key map selector is open for layer " + std::to_string(sel->K_LAYER + 1) + " of " + who + ", which has " +
               std::to_string(p->ProgramLayerNo) + " layers";
    if (p->is_FML(sel->K_LAYER))
        return "the key map selector is open for layer " + std::to_string(sel->K_LAYER + 1) + " of " + who +
               ", an FM layer";
    return {};
}

// ---- The algorithm bank -----------------------------------------------------------------------

std::string algorithmBank(RandomMusician& m)
{
    const Busy working;
    LAYR* w = standardLayerWindow();
    if (!w || stage().algorithms.empty())
        return {};
    if (!w->pages->LRC_ALGP->isVisible())
        clickButton(*w->ButF(0)); // "ALG"
    QvrVirPRGCont* c = New_ProgramModule::QVRLAY(300);
    if (w->ButF(0)->caption() != QStringLiteral("ALG") || !c || !c->Visible || !w->pages->LRC_ALGP->isVisible())
        return {};
    const Int channel = current(), layer = D::CUR_LAYER;
    const Int id = stage().algorithms[std::size_t(m.pick(int(stage().algorithms.size())))];
    const bool escape = m.chance(30);
    bool ran = false;
    std::string problem;
    auto alive = std::make_shared<bool>(true);
    whenShown<AlgBank>(
        [&, id](AlgBank& bank) {
            ran = true;
            if (!escape) {
                bank.AlgGrid->TopIndex(id - 1, true);
                ctl::click(*bank.AlgGrid, 40, 10);
                settle();
                problem = [&]() -> std::string {
                    const MtnProgClass* p = editBuffer(channel);
                    if (!p || layer >= p->ProgramLayerNo)
                        return {};
                    const Int own = p->LAY_X[std::size_t(layer)].valueOf(300);
                    if (own != id)
                        return "algorithm " + std::to_string(id) + " was picked for layer " + std::to_string(layer + 1) +
                               " of channel " + std::to_string(channel + 1) + ", it holds " + std::to_string(own);
                    if (bank.AlgGrid->ListIndex() != id)
                        return "the algorithm bank highlights " + std::to_string(bank.AlgGrid->ListIndex()) +
                               ", algorithm " + std::to_string(id) + " was picked";
                    return {};
                }();
            }
            ctl::key(bank, Qt::Key_Escape);
            if (AlgBank* still = AlgBank::existing(); still && still->isVisible())
                still->close();
        },
        alive);
    m.editsOnly(channel);
    clickValueText(*w->pages->LRC_ALGP, *c);
    *alive = false;
    if (!ran)
        return {};
    m.failLater(problem);
    return "the layer window's algorithm: the algorithm bank" +
           (escape ? std::string(", Escape") : ", algorithm " + std::to_string(id) + ", Escape");
}

// ---- The algorithm window ---------------------------------------------------------------------

std::string algorithmWindowShown(RandomMusician& m)
{
    AlgWin* w = AlgWin::existing();
    if (!w || !w->isVisible() || w->awaitingAnswer() || !Alg_Fun_Module::AlgCnt)
        return {};
    const AlgControl& model = *Alg_Fun_Module::AlgCnt;
    const MtnProgClass* p = editBuffer(current());
    if (!p || !p->holdsProgram() || p->Zuvon)
        return {};
    const std::string who = "layer " + std::to_string(D::CUR_LAYER + 1) + " of channel " + std::to_string(current() + 1) +
                            " (\"" + shown(p->ProgramName()) + "\")";
    for (std::size_t i = 0; i < 4; ++i) {
        if (!w->INNO[i] || !w->INNO[i]->isVisible())
            continue;
        const Int wanted = model.NoIns[i] != 0 ? 1 : 0;
        if (w->INNO[i]->Value != wanted)
            return "the algorithm window's stage " + std::to_string(i + 1) + " inputs button shows " +
                   std::to_string(w->INNO[i]->Value) + ", the algorithm it edits holds " + std::to_string(wanted);
        if (!m.onInstrument() || D::CUR_LAYER < 0 || D::CUR_LAYER >= p->ProgramLayerNo || p->is_FML(D::CUR_LAYER))
            continue;
        const auto& held = m.editor().sim().editAlgorithms;
        const auto it = held.find({int(current()), int(D::CUR_LAYER)});
        if (it == held.end() || it->second.size() <= 15 + i)
            continue;
        const Int theirs = it->second.byte(15 + i) != 0 ? 1 : 0;
        if (theirs != w->INNO[i]->Value)
            return "the algorithm window's stage " + std::to_string(i + 1) + " inputs button shows " +
                   std::to_string(w->INNO[i]->Value) + ", the instrument's algorithm of " + who + " holds " +
                   std::to_string(theirs);
    }
    return {};
}

std::string algorithmWindow(RandomMusician& m)
{
    LAYR* w = standardLayerWindow();
    if (!w)
        return {};
    if (!w->pages->LRC_ALGP->isVisible())
        clickButton(*w->ButF(0)); // "ALG"
    if (w->ButF(0)->caption() != QStringLiteral("ALG") || !w->pages->ButALG || !w->pages->ButALG->isVisible())
        return {};
    clickButton(*w->pages->ButALG); // "Edit Alg Wiring"
    AlgWin* alg = AlgWin::existing();
    if (!alg || !alg->isVisible())
        return {};
    std::string what = "the layer window's Edit Alg Wiring: the algorithm window";
    pumpUntil([alg] { return !alg->awaitingAnswer(); }, m.onInstrument() ? kBusyMachineMs : 500);
    std::vector<int> stages;
    for (int i = 0; i < 4; ++i)
        if (alg->INNO[std::size_t(i)] && alg->INNO[std::size_t(i)]->isVisible())
            stages.push_back(i);
    if (!stages.empty()) {
        const int i = stages[std::size_t(m.pick(int(stages.size())))];
        ButtonInOutClass& b = *alg->INNO[std::size_t(i)];
        m.editsOnly(current());
        clickButton(b);
        pumpUntil([alg] { return !alg->awaitingAnswer(); }, m.onInstrument() ? kBusyMachineMs : 500);
        what += ", stage " + std::to_string(i + 1) + "'s inputs button to " + std::to_string(b.Value);
    }
    return what;
}

// ---- The object loader ------------------------------------------------------------------------

std::string objectLoader(RandomMusician& m)
{
    const Busy working;
    if (stage().loaderFile.empty() || Win_Manage_Module::Mtn_Mode != 0)
        return {};
    const std::string path = stage().loaderFile;
    const int answer = m.pick(3); // send to the original places, Custom, Cancel
    platform::setFileDialogHandler([path](const platform::FileDialogRequest&) -> std::optional<std::string> { return path; });
    bool asked = false;
    auto alive = std::make_shared<bool>(true);
    whenShown<SelectLoadALL>(
        [&](SelectLoadALL& d) {
            asked = true;
            const Int button = answer == 0 ? SelectLoadALL::kSendToOriginal : answer == 1 ? SelectLoadALL::kCustom
                                                                                          : SelectLoadALL::kCancel;
            QPushButton* b = d.PushB(button);
            if (b && b->isEnabled())
                clickButton(*b);
            if (SelectLoadALL* still = SelectLoadALL::existing(); still && still->isVisible())
                clickButton(*still->PushB(SelectLoadALL::kCancel));
        },
        alive);
    const bool chosen = fromMenu("FileMenu", "FileLoadMtn");
    *alive = false;
    platform::setFileDialogHandler({});
    if (!chosen || !asked)
        return {};
    static const char* const answers[] = {"Send to original locations", "Custom", "Cancel"};
    std::string what = "File > Load on the stage's file: \"" + std::string(answers[answer]) + "\"";
    settle();
    if (Mtn_Loader* loader = Mtn_Loader::existing(); loader && loader->isVisible() && loader->MtnPrgC) {
        // The kind chooser by keys (from its first kind), and a row of the list clicked.
        QComboBox& kinds = *loader->MtnPrgC->SelectObj;
        const int kind = m.pick(4);
        kinds.setFocus();
        for (int i = 0; i < 4; ++i)
            ctl::key(kinds, Qt::Key_Up);
        for (int i = 0; i < kind; ++i)
            ctl::key(kinds, Qt::Key_Down);
        what += ", the loader's " + kinds.currentText().toStdString();
        QTableView& list = *loader->MtnPrgC->ListObj;
        if (listrows::count(list) > 0 && list.isVisible()) {
            const int row = m.pick(std::min(listrows::count(list), 8));
            list.scrollToTop();
            if (listrows::click(list, row, 1))
                what += ", row " + std::to_string(row + 1) + " (" + listrows::bytes(list, row, 0) + ")";
        }
        settle();
    }
    if (answer == 0 && m.onInstrument()) {
        // The send runs on: the instrument confirms each object, and the store takes it then
        // (while the instrument is away the send is refused at once, as off line).
        const bool arrived = pumpUntil(
            [] {
                for (const int id : kFilePrograms)
                    if (!D::MtnOBJ->Program[std::size_t(id)].OK())
                        return false;
                return true;
            },
            30000);
        settle();
        if (!arrived)
            m.failLater("after the object loader sent the file's programs to their places the store does not hold them");
        for (std::size_t i = 0; arrived && i < std::size(kFilePrograms); ++i) {
            const std::string name = trimmed(D::MtnOBJ->Program[std::size_t(kFilePrograms[i])].Name());
            if (name != kFileProgramNames[i])
                m.failLater("after the object loader sent program " + std::to_string(kFilePrograms[i]) +
                            " the store names it \"" + name + "\", the file \"" + kFileProgramNames[i] + "\"");
        }
    }
    return what;
}

std::string objectLoaderShown(RandomMusician&)
{
    Mtn_Loader* w = Mtn_Loader::existing();
    if (!w || !w->isVisible() || !w->MtnPrgC)
        return {};
    MtnLoadCont& panel = *w->MtnPrgC;
    if (panel.ModeP != 1 || stage().loaderFile.empty())
        return {};
    // Its program list names the file's programs as the file holds them.
    QTableView& list = *panel.ListObj;
    for (std::size_t i = 0; i < std::size(kFilePrograms); ++i) {
        int found = -1;
        for (int r = 0; r < listrows::count(list); ++r)
            if (std::atoi(listrows::bytes(list, r, 0).c_str()) == kFilePrograms[i])
                found = r;
        if (found < 0)
            return "the object loader's program list does not list the file's program " + std::to_string(kFilePrograms[i]);
        const std::string name = trimmed(listrows::bytes(list, found, 1));
        if (name != kFileProgramNames[i])
            return "the object loader lists program " + std::to_string(kFilePrograms[i]) + " as \"" + name +
                   "\", the file holds \"" + kFileProgramNames[i] + "\"";
    }
    return {};
}

// ---- A receive carried through ----------------------------------------------------------------

std::string receiveRun(RandomMusician& m)
{
    const Busy working;
    struct Kind {
        const char* item;
        const char* what;
        int typeCode;
        Int from, to;
    };
    static const Kind kinds[] = {
        {"ReceiveProgramBank", "MIDI > Receive Data > Programs", 138, kReceivedPrograms[0],
         kReceivedPrograms[std::size(kReceivedPrograms) - 1]},
        {"ReceiveSetupBank", "MIDI > Receive Data > Multi", 155, kReceivedMulti, kReceivedMulti + 1},
        {"ReceiveDataFXData", "MIDI > Receive Data > FX Chains", 156, kReceivedChain, kReceivedChain + 1},
    };
    const Kind& k = kinds[std::size_t(m.pick(int(std::size(kinds))))];
    const std::size_t messages = shownMessages().size();
    // Whether the receive began off line: one the instrument went away during began on line.
    const bool offLineFromTheStart = !m.onInstrument();
    bool ran = false, ended = false;
    auto alive = std::make_shared<bool>(true);
    whenShown<M_REC>(
        [&](M_REC& d) {
            ran = true;
            auto typeInto = [](QLineEdit& field, const std::string& text) {
                field.setFocus();
                ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
                ctl::key(field, Qt::Key_Backspace);
                for (const char c : text)
                    ctl::key(field, int(c), QString(QChar::fromLatin1(c)));
            };
            typeInto(*d.E_From, std::to_string(k.from));
            typeInto(*d.E_To, std::to_string(k.to));
            QPointer<M_REC> self(&d);
            clickButton(*d.StartCom);
            ended = pumpUntil([self] { return !self || !self->isVisible(); }, 60000);
            if (self && self->isVisible())
                clickButton(*self->CancelCom);
        },
        alive);
    const bool chosen = fromMenu("MIDIReceive", k.item);
    *alive = false;
    if (!chosen)
        return {};
    settle();
    std::string what = std::string(k.what) + " " + std::to_string(k.from) + "-" + std::to_string(k.to);
    // Only the instrument going away (unplugged or silent) cuts a run that began on line: the
    // editor asks for each object whether it is off line or not, and an instrument that answers
    // takes it on line again. Off line by another request left unanswered (an answer held back
    // past its time), before the window or once the run had ended, the run went as any other.
    if (!offLineFromTheStart && m.editor().sim().silent()) {
        // The instrument went away during the run (the editor may not have noticed yet): the run
        // stops, asks again where its object did not come (on No it ends), and says once where it
        // stopped and what was not received; the editor says it is off line when a request of its
        // goes unanswered.
        if (std::getenv("VORLAN_MUSICIAN_TRACE"))
            for (std::size_t i = messages; i < shownMessages().size(); ++i)
                std::fprintf(stderr, "musician    said: %s\n", shownMessages()[i].c_str());
        const auto said = std::count_if(shownMessages().begin() + std::ptrdiff_t(messages), shownMessages().end(),
                                        [](const std::string& s) {
                                            return s.rfind("Receive ", 0) == 0 && s.find(" stopped at ") != std::string::npos;
                                        });
        if (M_REC::existing() && M_REC::existing()->isVisible())
            m.failLater(std::string(k.what) + ": the receive window stayed open after the instrument went away");
        else if (ran && said != 1)
            m.failLater(std::string(k.what) + " cut by the instrument going away said where it stopped " +
                        std::to_string(said) + " times, where once would do");
        return what + (ran ? ", its window, cut" : ", no receive window");
    }
    if (offLineFromTheStart && !m.onInstrument()) {
        // Off line the editor says once that it needs the instrument, and receives nothing.
        const std::size_t said = shownMessages().size() - messages;
        if (std::getenv("VORLAN_MUSICIAN_TRACE"))
            for (std::size_t i = messages; i < shownMessages().size(); ++i)
                std::fprintf(stderr, "musician    said: %s\n", shownMessages()[i].c_str());
        if (said != 1)
            m.failLater("off line " + std::string(k.what) + " said " + std::to_string(said) +
                        " messages, where once that it needs the instrument would do");
        if (M_REC::existing() && M_REC::existing()->isVisible())
            m.failLater("off line the receive window stayed open after it said it needs the instrument");
        return what + (ran ? ", its window" : ", refused off line");
    }
    if (!ran)
        return what + ", no receive window";
    if (!ended) {
        m.failLater(std::string(k.what) + ": the receive never ended");
        return what;
    }
    what += ", carried through";
    // Every object of the range the instrument holds is in the store under its ID and name.
    const auto& held = m.editor().sim().transferObjects;
    for (Int id = k.from; id <= k.to; ++id) {
        const auto it = held.find({k.typeCode, int(id)});
        if (it == held.end())
            continue;
        std::string name;
        bool ok = false;
        if (k.typeCode == 138) {
            ok = D::MtnOBJ->Program[std::size_t(id)].OK();
            name = ok ? D::MtnOBJ->Program[std::size_t(id)].Name() : "";
        } else if (k.typeCode == 155) {
            ok = D::MtnOBJ->Multi[std::size_t(id)].OK();
            name = ok ? D::MtnOBJ->Multi[std::size_t(id)].Name() : "";
        } else {
            ok = D::MtnOBJ->FXXChain[std::size_t(id)].OK();
            name = ok ? D::MtnOBJ->FXXChain[std::size_t(id)].Name() : "";
        }
        if (!ok)
            m.failLater(std::string(k.what) + " ran through " + std::to_string(id) + ", the store holds nothing there");
        else if (trimmed(name) != trimmed(it->second.name))
            m.failLater(std::string(k.what) + ": the store names " + std::to_string(id) + " \"" + name +
                        "\", the instrument \"" + trimmed(it->second.name) + "\"");
    }
    return what;
}

} // namespace testsupport::musicianobjects
