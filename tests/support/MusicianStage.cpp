#include "support/MusicianStage.h"

#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/SpoolClass.h"
#include "model/Global_Module.h"
#include "support/MusicianGlobalActions.h"
#include "support/SimulatedInstrument.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "editors/layer/Copy_Module.h"
#include "editors/layer/RenWin.h"
#include "files/FactoryPresets.h"
#include "model/ArpBlock.h"
#include "model/Declaration_Module.h"
#include "model/Lib_Prg_Module.h"
#include "model/MasterClass.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/PadBlock.h"
#include "model/ProgramSelection.h"
#include "model/Program_Banks_Module.h"
#include "model/VPTClass.h"
#include "model/Win_Manage_Module.h"
#include "support/LoaderRig.h"
#include "support/MusicianObjectActions.h"
#include "support/SimMaster.h"
#include "support/TestEnvironment.h"

#include <optional>
#include <QApplication>
#include <QDialog>

#include <algorithm>

namespace D = Declaration_Module;
using Int = int64_t;

namespace testsupport {

std::string MusicianStage::nameOf(const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.CopyFrom(image);
    return stored.Name();
}

Int MusicianStage::panOf(const platform::ByteBuffer& image)
{
    ObjProgramClass stored;
    stored.CopyFrom(image);
    MtnProgClass program;
    program.CopyFrom_Obj(stored);
    return program.LAY_X[0].lprm(79);
}

namespace {
// A channel's pads: every byte the channel's remainder by 3; on a varied stage told apart from
// every other channel's, the odd bytes holding by turns the four bits of the channel's number.
platform::ByteBuffer channelPads(int ch, bool varied)
{
    platform::ByteBuffer pads(PadBlock::kMinSize);
    for (std::size_t i = 0; i < pads.size(); ++i)
        pads.setByte(i, varied && i % 2 == 1 ? (ch >> ((i / 2) % 4)) & 1 : ch % 3);
    return pads;
}
// A channel's arpeggiator: on, the step sequencer or off by turns, with a play order and a latch
// that tell most channels apart.
platform::ByteBuffer channelArpeggiator(int ch)
{
    platform::ByteBuffer arp(std::size_t(ArpBlock::stepBlockSize(0)));
    arp.setByte(41, ch % 3 == 2 ? 128 : ch % 3); // the arpeggiator, the step sequencer, off
    arp.setByte(8, ch % 4);
    arp.setByte(7, ch % 2);
    return arp;
}
// Program 2 carries an info page of its own (one control described, and the table entry that
// names it), so the info page's entries have something to show when it is chosen.
void describeProgram2()
{
    ObjProgramClass& stored = D::MtnOBJ->Program[2];
    ASSERT_TRUE(stored.OK());
    MtnProgClass program;
    program.CopyFrom_Obj(stored);
    VPTClass page;
    page.Decode_VP(platform::ByteBuffer::fromBytes({0, 3, 0, 1, 0, 5, 64, 74}));
    ASSERT_TRUE(page.Add_Parameter("Brightness", 5));
    program.CopyFrom_Info(page.Collect_IP());
    program.CopyFrom_VPS(page.Collect_VP());
    stored.CopyFrom(program.Render_Obj());
    ASSERT_TRUE(stored.OK());
}
// Programs 10-12 and the user bank's 4096: copies of 1-3 under other names, with another pitch
// bend range (and Pan 1 of the standard program's layer 1 elsewhere), so each shows otherwise in
// the windows.
void addVariedPrograms()
{
    struct Variant {
        int from, id;
        const char* name;
        Int bend;
        Int pan;
    };
    // 4096: the user bank's one program, which the rename boxes take a new name for.
    static const Variant variants[] = {
        {1, 10, "Warm Pad", 5, 24}, {2, 11, "Glass Bell", 7, 0}, {3, 12, "Chapel Organ", 3, 0}, {1, 4096, "User Lead", 9, 40}};
    for (const Variant& v : variants) {
        const ObjProgramClass& from = D::MtnOBJ->Program[std::size_t(v.from)];
        ASSERT_TRUE(from.OK());
        MtnProgClass program;
        program.CopyFrom_Obj(from);
        program.Rename(v.name);
        program.Store_CommonParameter(37, v.bend);
        if (v.pan != 0 && program.ProgramLayerNo > 0 && !program.Zuvon && !program.is_FML(0))
            program.Store_LayerParameter(0, 79, v.pan);
        ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(v.id)];
        stored.CopyFrom(program.Render_Obj());
        ASSERT_TRUE(stored.OK()) << v.name;
    }
}
} // namespace

// Every program the musician picks holds pads and an arpeggiator of its own, as a program saved
// from the instrument holds them, which a pick brings into the channel's buffer: told apart from
// each other and from the channels' own (the pads from the channels' by their values 2 and 3).
void givePadsAndArpeggiators(const std::vector<int>& ids)
{
    for (const int id : ids) {
        ObjProgramClass& stored = D::MtnOBJ->Program[std::size_t(id)];
        ASSERT_TRUE(stored.OK()) << id;
        MtnProgClass program;
        program.CopyFrom_Obj(stored);
        platform::ByteBuffer pads = channelPads(id, true);
        for (std::size_t i = 0; i < pads.size(); ++i)
            pads.setByte(i, 2 + pads.byte(i));
        program.DAT_PAD = pads;
        program.DAT_ARP = channelArpeggiator(id + 1);
        stored.CopyFrom(program.Render_Obj());
        ASSERT_TRUE(stored.OK()) << id;
    }
}

namespace {
// The stored multi played on entering multi mode has four zones, on MIDI channels 1-4, each
// giving another program than program mode's channel plays (Warm Pad, Glass Bell, Chapel Organ,
// Init Program for Init Program, Init FM, Init Organ, Warm Pad), so an edit kept through a change
// of mode meets a zone of another program.
void zonesOfOtherPrograms()
{
    MultiClass m;
    m.DATA = D::MtnOBJ->Multi[1].DATA;
    ASSERT_TRUE(m.Calculate_Offsets());
    ASSERT_EQ(m.read_ZONE_COUNT(), 1);
    const platform::ByteBuffer zone = m.DATA.mid(std::size_t(m.Zone_Offset[0]), std::size_t(m.Zone_Length[0]));
    for (int z = 1; z < 4; ++z)
        m.DATA.append(zone);
    m.DATA.setByte(67, 4);
    ASSERT_TRUE(m.Calculate_Offsets());
    for (int z = 1; z < 4; ++z)
        m.DATA.setByte(std::size_t(m.Zone_Offset[std::size_t(z)]) + 3, z + 1); // its MIDI channel
    ObjMultiClass& stored = D::MtnOBJ->Multi[1];
    stored.CopyFrom(m.DATA);
    const int programs[] = {10, 11, 12, 1};
    for (int z = 0; z < 4; ++z)
        stored.Change_Zone_Prg(z, programs[z]);
    ASSERT_TRUE(stored.OK());
}
} // namespace

const std::vector<int>& MusicianStage::variedPrograms()
{
    static const std::vector<int> programs{1, 2, 3, 10, 11, 12};
    return programs;
}

void MusicianStage::start(bool onInstrument, bool varied)
{
    // The clipboard an earlier case filled would let this one paste what it never copied.
    Copy_Module::clear();
    if (onInstrument) {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        describeProgram2();
        if (varied) {
            addVariedPrograms();
            givePadsAndArpeggiators();
            zonesOfOtherPrograms();
        }
        ASSERT_FALSE(HasFatalFailure());
        // The instrument holds the editor's stored programs, plays the editor's first program
        // on every channel (a varied stage: each channel its own) and takes program dumps into
        // its edit buffers.
        // The instrument keeps one copy of each: its dumps and its object transfer read the
        // same program (the transfer's data is the image after its 20-byte name field).
        const auto holds = [this](int dumpType, int transferType, int id, const platform::ByteBuffer& image) {
            editor.sim().objects[{dumpType, id}] = image;
            editor.sim().transferObjects[{transferType, id}] = {image.mid(0, 20).toString(), image.mid(20, image.size() - 20)};
        };
        for (const int id : {1, 2, 3, 10, 11, 12, 4096})
            if (D::MtnOBJ->Program[std::size_t(id)].OK())
                holds(2, 138, id, D::MtnOBJ->Program[std::size_t(id)].DATA);
        // And its own initial program, 999, which Program Common's Initial Program plays on a
        // channel (the editor's store does not hold it until the instrument tells it).
        holds(2, 138, 999, FactoryPresets::initialProgramImage("Init Program"));
        for (int ch = 0; ch < 16; ++ch) {
            const int id = varied ? variedPrograms()[std::size_t(ch) % variedPrograms().size()]
                                  : int(D::CUR_Prg[std::size_t(ch)]);
            editor.sim().editPrograms[ch] = D::MtnOBJ->Program[std::size_t(id)].DATA;
        }
        // Each channel's arpeggiator and pads, told apart by their values (the arpeggiator's
        // mode, play order and latch; every pads setting), so a window left on another
        // channel's shows it.
        for (int ch = 0; ch < 16; ++ch) {
            editor.sim().arpBlocks[ch] = channelArpeggiator(ch);
            editor.sim().padBlocks[ch] = channelPads(ch, varied);
        }
        // Its global settings: those the editor holds at the start, so the Global Settings
        // window's chain of sections comes whole.
        {
            const MasterClass& master = D::MtnMASTER();
            masterState(editor.sim()).sections = {{0, master.DAT_M}, {2, master.DAT_E}, {5, master.DAT_MESS}};
            editor.sim().masterFX = master.DAT_F;
        }
        ASSERT_TRUE(editor.identify());
        TMAIN::instance().showMe();
        // It holds the editor's stored multis too, and the current one (the first before one
        // is chosen) as its edit multi, whose zones play in multi mode.
        for (int id = 1; id < MtnClass::kSlots; ++id)
            if (D::MtnOBJ->Multi[std::size_t(id)].OK())
                holds(11, 155, id, D::MtnOBJ->Multi[std::size_t(id)].DATA);
        const int first = int(std::max<Int>(D::CUR_MULTI, 1));
        if (const auto current = editor.sim().objects.find({11, first}); current != editor.sim().objects.end())
            editor.sim().objects[{11, 0}] = current->second;
    } else {
        ASSERT_TRUE(editor.startOffLine());
        describeProgram2();
        if (varied) {
            addVariedPrograms();
            givePadsAndArpeggiators();
            zonesOfOtherPrograms();
        }
        ASSERT_FALSE(HasFatalFailure());
    }
    // The editor's channels hold what they play (on the instrument its channel list named them).
    if (varied) {
        ASSERT_TRUE(settle());
        for (int ch = 0; ch < 16; ++ch) {
            const int id = variedPrograms()[std::size_t(ch) % variedPrograms().size()];
            const MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[std::size_t(ch)]();
            if (D::CUR_Prg[std::size_t(ch)] == id && buffer.ProgramName() == D::MtnOBJ->Program[std::size_t(id)].Name())
                continue;
            D::CUR_Prg[std::size_t(ch)] = id;
            D::MtnOBJ->Program[std::size_t(id)].Bring_Program_Obj(ch, 0);
        }
        // Each channel's buffer holds pads and an arpeggiator of its own, told apart by their
        // values as the instrument's are, so a pads page or arpeggiator window left on another
        // channel's shows it.
        for (int ch = 0; ch < 16; ++ch) {
            Program_Banks_Module::MtnEDIT[std::size_t(ch)]().DAT_PAD = channelPads(ch, true);
            Program_Banks_Module::MtnEDIT[std::size_t(ch)]().DAT_ARP = channelArpeggiator(ch);
        }
        ProgramSelection::currentChannelShown();
    }
    // What the object windows fetch and load (chains, key maps, objects to receive, a file).
    musicianobjects::prepareObjects(editor, onInstrument);
    Win_Manage_Module::Pref_Control[0] = 1; // linear knobs: one step a pixel
    BankCont& bank = *TMAIN::instance().BankCnt;
    ctl::click(*bank.FrameView_prg->button("All Programs"), 10, 10);
    // A varied stage starts with channel 1's program in Program Common (EDIT), so the windows
    // it leads to (the arpeggiator, the pads, the layer mixer) are within reach from the first
    // action on.
    if (varied)
        ctl::click(*bank.ButEDIT, bank.ButEDIT->width() / 2, bank.ButEDIT->height() / 2);
    ASSERT_TRUE(settle());
    shownMessages().clear();
}

// What a failed check or assertion may leave: a menu open, a dialog waiting in its own loop, the
// question answerer of the musician. All go before the windows do, so the next test starts on an
// editor of its own.
void MusicianStage::TearDown()
{
    setQuestionAnswerer(nullptr);
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    for (int i = 0; i < 8; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
    }
    settle();
    Lib_Prg_Module::ClearLibrary();
    EditorOnSimulator::closeWindows();
    QApplication::processEvents();
}

void unplugTheInstrument(SimulatedInstrument& sim)
{
    sim.setSilent(true);
    InstrumentPresence::portsGone("Vorlan In / Vorlan Out", true);
}

bool plugTheInstrumentInAgain(SimulatedInstrument& sim)
{
    musicianglobal::instrumentBack();
    sim.setSilent(false);
    MIDI_Module::POLL();
    return pumpUntil([] { return !InstrumentPresence::offLine() && Global_Module::offline; }) &&
           pumpUntil([] { return !SpoolClass::Active(); }) && settle();
}

bool renameOnTheMainDisplay(const std::string& name)
{
    ctl::click(*TMAIN::instance().BankCnt->LCD_prg, 20, 28);
    RenWin* box = RenWin::existing();
    if (!box || !box->isVisible())
        return false;
    box->RenText->clear();
    typeText(*box->RenText, name);
    ctl::key(*box->RenText, Qt::Key_Return, "\r");
    return pumpUntil([] { return !RenWin::isOpen(); });
}

void answerEveryQuestionDiscard()
{
    setQuestionAnswerer([](const std::string&, const std::vector<std::string>& buttons) {
        std::optional<int> choice;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == "Discard")
                choice = int(i);
        return choice;
    });
}

} // namespace testsupport
