// The connection's life, as a musician with the instrument plugged in meets it: the whole editor
// on its real RtMidi transport, against the simulated instrument behind real JACK MIDI ports
// (a JACK server of the test's own, dummy back end). The instrument is unplugged (its JACK
// clients go, as a USB device's ports do) and plugged in again; it falls silent and speaks
// again; the connections are cut in the patchbay and made again from MIDI Setup; a CC sequencer
// preset is written while the instrument's answers come late, as they do over real ports; a program
// no window had read is edited while the instrument is gone; the mixer's status line goes through
// a silence and the return. Where JACK cannot start, every test here says so and is skipped.
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/ButtonFrame.h"
#include "controls/QvrPrgGridControl.h"
#include "editors/write/WritePRG.h"
#include "librarian/Prg_LIB.h"
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/MSButton.h"
#include "controls/MixComp.h"
#include "controls/QvrVirPRGCont.h"
#include "controls/LCDClass.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/shell/Openers.h"
#include "editors/write/WritePresets.h"
#include "model/CCS_Class.h"
#include "model/Win_Manage_Module.h"
#include "editors/midi/MIDI_IO.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "midi/Mix_Module.h"
#include "editors/midi/MidiListClass.h"
#include "editors/program/CMN_ComCon.h"
#include "editors/program/PrgCOMM.h"
#include "editors/program/New_ProgramModule.h"
#include "files/ObjectDataFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/PendingWrite.h"
#include "midi/Sent_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjArpClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "platform/Files.h"
#include "platform/MidiTransport.h"
#include "support/EditorOnSimulator.h"
#include "support/HostDriver.h"
#include "support/JackInstrument.h"
#include "support/JackServer.h"
#include "support/JourneyHelpers.h"
#include "support/ListRows.h"
#include "support/RealPortsJourney.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"

#include <QLineEdit>
#include <QTableView>

#ifdef VORLAN_HAVE_JACK
#include <jack/jack.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace D = Declaration_Module;
using Int = int64_t;
using testsupport::JackInstrument;
using testsupport::pumpUntil;

namespace {

// Generous limits against a hang; every wait ends as soon as its state is there.
constexpr int kNoticeMs = 15000;
constexpr int kConnectMs = 30000;

// "Out Gain" of the program-common page.
constexpr int kOutGain = 55;
// A free user program.
constexpr int kUserId = 4104;

using testsupport::clickButton;

// The patchbay: the JACK connections of a port, cut or counted as a user's patchbay program does.
class Patchbay {
public:
    Patchbay()
    {
#ifdef VORLAN_HAVE_JACK
        jack_status_t status{};
        client_ = jack_client_open("Vorlan Test Patchbay", JackNoStartServer, &status);
#endif
    }
    ~Patchbay()
    {
#ifdef VORLAN_HAVE_JACK
        if (client_)
            jack_client_close(client_);
#endif
    }
    bool ok() const { return client_ != nullptr; }
    std::vector<std::string> connections(const char* port)
    {
        std::vector<std::string> out;
#ifdef VORLAN_HAVE_JACK
        jack_port_t* p = client_ ? jack_port_by_name(client_, port) : nullptr;
        if (!p)
            return out;
        if (const char** names = jack_port_get_all_connections(client_, p)) {
            for (const char** n = names; *n; ++n)
                out.emplace_back(*n);
            jack_free(names);
        }
#endif
        return out;
    }
    // Cuts every connection of the port; false when it had none.
    bool cut(const char* port)
    {
        const auto others = connections(port);
#ifdef VORLAN_HAVE_JACK
        for (const std::string& other : others) {
            jack_disconnect(client_, port, other.c_str());
            jack_disconnect(client_, other.c_str(), port);
        }
#endif
        return !others.empty();
    }

private:
#ifdef VORLAN_HAVE_JACK
    jack_client_t* client_ = nullptr;
#else
    void* client_ = nullptr;
#endif
};

// Falls silent once the object transfer opens object (type code, ID): a read back cut there.
struct StopsAtReadBack : testsupport::SimHandler {
    int type = 0;
    Int id = 0;
    int opens = 0;
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        const std::string h = sim.header();
        if (m.size() >= 13 && m.compare(0, h.size(), h) == 0 && uint8_t(m[5]) == 0x5A && uint8_t(m[6]) == 0x20 &&
            uint8_t(m[8]) + 128 * uint8_t(m[9]) == type && uint8_t(m[10]) + 128 * uint8_t(m[11]) == id) {
            if (++opens == 1)
                sim.setSilent(true);
        }
        return false;
    }
};

class UnplugReplug : public testsupport::RealPortsJourney {
protected:
    // The instrument's edit program of channel 1 is the program the editor shows there.
    void instrumentAtStart() override
    {
        const Int current = D::CUR_Prg[0];
        ASSERT_TRUE(D::MtnOBJ->Program[current].OK());
        sim().editPrograms[0] = D::MtnOBJ->Program[current].DATA;
    }

    // The CC step sequencer window opened on channel (program mode), the instrument's sequencer of
    // eight steps in its buffer; none when it did not come.
    ccsWin* openTheSequencerOn(int channel)
    {
        D::CUR_CHANNEL = channel;
        Win_Manage_Module::Mtn_Mode = 0;
        sim().ccsPrograms[channel] = testsupport::ccsBlock(8);
        if (!TMAIN_Module::open("program-cc-seq") || !ccsWin::existing())
            return nullptr;
        ccsWin* w = ccsWin::existing();
        w->Event_Activate();
        const auto& data = *Program_Banks_Module::MtnEDIT[std::size_t(channel)]().CC_S;
        return pumpUntil([&] { return data.get_StepNo() == 8; }, kConnectMs) ? w : nullptr;
    }
    StopsAtReadBack& stopsAtReadBack(int type, Int id)
    {
        auto owned = std::make_unique<StopsAtReadBack>();
        owned->type = type;
        owned->id = id;
        StopsAtReadBack& watch = *owned;
        sim().addHandlerFirst(std::move(owned));
        return watch;
    }
    long identityRequests() const
    {
        const auto& got = synth->sim().received();
        return long(std::count(got.begin(), got.end(), MIDI_Module::identityRequest()));
    }

    // EDIT opens the program window; the common page shows "Out Gain".
    QvrVirPRGCont& openOutGain()
    {
        clickButton(*TMAIN::instance().BankCnt->ButEDIT);
        EXPECT_TRUE(PrgCOMM::isOpen());
        EXPECT_TRUE(testsupport::settle()) << "the program window's requests never finished";
        clickButton(*PrgCOMM::instance().ButC(3)); // "Common"
        QvrVirPRGCont* c = New_ProgramModule::QVRCOM(kOutGain);
        EXPECT_NE(c, nullptr);
        return *c;
    }
    void turn(QvrVirPRGCont& c, int notches)
    {
        testsupport::HostDriver drive(PrgCOMM::instance().CMN_Com());
        // Towards the user: each notch raises the value ("Scroll Down to Increase values").
        for (int i = 0; i < notches; ++i)
            drive.wheel(c, int(c.width / 2), int(c.Height / 2), -1);
    }
    MtnProgClass& editBuffer() { return Program_Banks_Module::MtnEDIT[0](); }
    // A common setting of a stored-program image, and of the instrument's own edit program of
    // channel 1.
    static Int commonOf(const platform::ByteBuffer& stored, int number)
    {
        ObjProgramClass image;
        image.CopyFrom(stored);
        MtnProgClass program;
        program.CopyFrom_Obj(image);
        return program.CMN_E[std::size_t(number)];
    }
    Int instrumentCommon(int number) { return commonOf(sim().editPrograms[0], number); }
};

} // namespace

// Unplugged while editing: noticed within seconds, said once, off line in the title and the setup
// status, the edits kept and marked edited. Plugged in again: connected and identified by
// itself; what was edited meanwhile is sent to the instrument, the next edits reach its own copy,
// and the program stays marked edited.
TEST_F(UnplugReplug, AnUnplugWhileEditingIsNoticedAndAReplugConnectsAgainByItself)
{
    QvrVirPRGCont& gain = openOutGain();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(gain.Visible);
    const Int before = gain.mValue;
    ASSERT_FALSE(editBuffer().UnsavedEdits);

    synth->unplug();
    turn(gain, 3);
    EXPECT_EQ(gain.mValue, before + 3); // the screen follows
    ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs)) << "the unplug went unnoticed";
    EXPECT_EQ(shownContaining("The instrument's MIDI ports are gone"), 1);
    EXPECT_EQ(shownContaining(InstrumentPresence::kReconnectText), 1);
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(editBuffer().CMN_E[kOutGain], before + 3);

    // Plugged in again: the saved ports open again and the instrument is asked who it is.
    const long pollsBefore = identityRequests();
    ASSERT_TRUE(synth->plug()) << synth->failure();
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not connect again by itself";
    EXPECT_GT(identityRequests(), pollsBefore);
    EXPECT_EQ(TMAIN::instance().windowTitle(), QStringLiteral("Vorlan Editor"));
    EXPECT_EQ(shownContaining("The instrument's MIDI ports are gone"), 1); // said once
    EXPECT_TRUE(editBuffer().UnsavedEdits);
    EXPECT_EQ(gain.mValue, before + 3);
    // What was edited while it was gone is sent to it, so a write stores what the editor shows.
    ASSERT_TRUE(pumpUntil([&] { return instrumentCommon(kOutGain) == before + 3; }, kConnectMs))
        << "the edits made while the instrument was gone did not reach it (it holds "
        << instrumentCommon(kOutGain) << ")";
    EXPECT_TRUE(editBuffer().UnsavedEdits);

    // Two more notches reach the instrument's own copy of the program.
    turn(gain, 2);
    ASSERT_EQ(gain.mValue, before + 5);
    ASSERT_TRUE(pumpUntil([&] { return instrumentCommon(kOutGain) == before + 5; }, kConnectMs))
        << "the edit after the replug did not reach the instrument (it holds "
        << instrumentCommon(kOutGain) << ")";
    EXPECT_EQ(editBuffer().CMN_E[kOutGain], before + 5);
    EXPECT_TRUE(editBuffer().UnsavedEdits);

    // Written, the program stores what the editor shows, and is no longer marked edited.
    PendingWrite::saveProgramAs(0, kUserId, editBuffer().ProgramName());
    ASSERT_TRUE(pumpUntil([&] { return !editBuffer().UnsavedEdits; }, kConnectMs)) << "the write was not acknowledged";
    ASSERT_TRUE(sim().objects.count({2, kUserId}));
    EXPECT_EQ(commonOf(sim().objects[{2, kUserId}], kOutGain), before + 5);
}

// Unplugged after the instrument confirmed a write, before its read back came: the program is
// stored on the instrument (and plays), so the program list, the write dialog's list and the
// librarian show it stored under its ID, off line and after the replug, and the replug asks
// for it again, so the store holds the instrument's own copy.
TEST_F(UnplugReplug, AnUnplugDuringAWritesReadBackKeepsTheWrittenProgramListedAndAsksForItAgain)
{
    // The instrument stops answering once the read back opens the written program; the test
    // unplugs it then.
    StopsAtReadBack& watch = stopsAtReadBack(138, kUserId);
    ASSERT_FALSE(D::MtnOBJ->Program[kUserId].OK());
    ASSERT_TRUE(editBuffer().holdsProgram());
    BankCont& bank = *TMAIN::instance().BankCnt;

    // WRITE: the free ID typed, a name typed, Write.
    auto typeInto = [](QLineEdit& field, const QString& text) {
        field.setFocus();
        ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
        for (const QChar c : text)
            ctl::key(field, int(c.toUpper().unicode()), QString(c));
    };
    bool wrote = false;
    testsupport::whenShown<WritePRG>(
        [&](WritePRG& d) {
            typeInto(*d.EFT, QString::number(kUserId));
            typeInto(*d.NameText, "Kept Strings");
            clickButton(*d.WriteB);
        },
        wrote);
    clickButton(*bank.mButWRITE);
    ASSERT_TRUE(wrote) << "the write dialog did not open";
    ASSERT_TRUE(pumpUntil([&] { return watch.opens > 0; }, kConnectMs)) << "the write was not read back";
    synth->unplug();
    ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs)) << "the unplug went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    ASSERT_TRUE(sim().transferObjects.count({138, kUserId})) << "the instrument did not store the program";

    auto name = [](std::string n) {
        while (!n.empty() && (n.back() == ' ' || n.back() == '\0'))
            n.pop_back();
        return n;
    };
    auto listedEverywhere = [&](const char* when) {
        SCOPED_TRACE(when);
        // The store and the program list.
        ASSERT_TRUE(D::MtnOBJ->Program[kUserId].OK());
        EXPECT_EQ(name(D::MtnOBJ->Program[kUserId].Name()), "Kept Strings");
        clickButton(*bank.FrameView_prg->button("USER"));
        QvrPrgGridControl& list = *bank.PRGGrid;
        Int row = -1;
        for (Int r = 0; r < list.getRows(); ++r)
            if (list.rowValue(r) == kUserId)
                row = r;
        EXPECT_GE(row, 0) << "the program list does not list the written program";
        // The write dialog's list names the program in its row.
        bool looked = false;
        testsupport::whenShown<WritePRG>(
            [&](WritePRG& d) {
                const bool named = testsupport::listrows::rowShowing(*d.BankList, 1, "Kept Strings") >= 0;
                EXPECT_TRUE(named) << "the write dialog's list shows the slot empty";
                clickButton(*d.CancelB);
            },
            looked);
        clickButton(*bank.mButWRITE);
        EXPECT_TRUE(looked);
        // The librarian's bank.
        Button_Class& lib = *bank.mButLIB;
        clickButton(lib);
        Prg_LIB* librarian = Prg_LIB::existing();
        ASSERT_NE(librarian, nullptr);
        EXPECT_EQ(name(librarian->PRGGrid_GetCaption(kUserId, 1)), "Kept Strings");
        librarian->hide();
    };
    listedEverywhere("off line");
    if (HasFatalFailure())
        return;

    // Plugged in again: on line by itself, and the written program is asked for again.
    sim().setSilent(false);
    ASSERT_TRUE(synth->plug()) << synth->failure();
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not connect again by itself";
    ASSERT_TRUE(pumpUntil([&] { return watch.opens > 1; }, kConnectMs)) << "the written program was not asked for again";
    ASSERT_TRUE(testsupport::settle());
    const auto& there = sim().transferObjects[{138, kUserId}];
    EXPECT_EQ(D::MtnOBJ->Program[kUserId].DATA.mid(20, there.data.size()), there.data);
    listedEverywhere("after the replug");
}

// A silence during a receive takes the editor off line with one line that says how to get back;
// once the instrument answers again the editor is back on line by itself.
TEST_F(UnplugReplug, AfterASilenceTheFirstAnswerBringsTheEditorBackOnLine)
{
    sim().setSilent(true);
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(pumpUntil([] { return InstrumentPresence::offLine(); }, kConnectMs)) << "the silence went unnoticed";
    ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs));
    EXPECT_EQ(shownContaining(InstrumentPresence::kNoAnswerText), 1);
    EXPECT_EQ(shownContaining(InstrumentPresence::kReconnectText), 1);
    // The editor's own layer dump, which its dispatcher takes back, is not the instrument speaking.
    ASSERT_GE(Program_Banks_Module::MtnEDIT[0]().ProgramLayerNo, 1);
    Sent_Module::Send_Edit_Layer(0, 0, {}, 1);
    EXPECT_TRUE(InstrumentPresence::offLine());

    sim().setSilent(false);
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor stayed off line";
    EXPECT_EQ(TMAIN::instance().windowTitle(), QStringLiteral("Vorlan Editor"));
}

// Over real ports the instrument's answer to the sequencer window's request, asked for before a
// preset write, comes after the write's acknowledgement (held here until then): the window and
// the next write dialog keep the written name.
TEST_F(UnplugReplug, ASequencerPresetWrittenOverRealPortsKeepsItsNameWhenAnEarlierAnswerComesLate)
{
    constexpr int kChannel = 1;
    ccsWin* w = openTheSequencerOn(kChannel);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(testsupport::settle());
    // Part 10 of the program dump: the sequencer.
    sim().holdBack([](const std::string& a) { return a.size() > 12 && uint8_t(a[5]) == 2 && uint8_t(a[9]) == 10; });
    w->Event_Activate();
    ASSERT_TRUE(pumpUntil([&] { return sim().heldCount() == 1; }, kConnectMs));

    testsupport::WhileOpen<WriteCCS> write([](WriteCCS& d) {
        ctl::typeInto(*d.EFT, "4101");
        ctl::typeInto(*d.NameText, "Walk CCS 9b");
        clickButton(*d.WriteB);
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(write.ran());
    ASSERT_TRUE(pumpUntil([] { return D::MtnOBJ->ObjectOf(174, 4101).OK() && !PendingWrite::waiting(); }, kConnectMs));
    // The late answer crosses the ports: the editor has heard it once its count moves.
    const unsigned long heard = InstrumentPresence::heardCount();
    ASSERT_EQ(sim().releaseHeld(), 1u);
    ASSERT_TRUE(pumpUntil([&] { return InstrumentPresence::heardCount() > heard; }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(w->presetDisplay()->Caption[0], "Walk CCS 9b");
    std::string proposed;
    testsupport::WhileOpen<WriteCCS> next([&](WriteCCS& d) {
        proposed = d.NameText->text().toStdString();
        d.reject();
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(next.ran());
    EXPECT_EQ(proposed, "Walk CCS 9b");
    w->close();
}

// Unplugged after the instrument confirmed a sequencer preset write, while its read back runs:
// one line says the instrument holds the preset and the editor's copy is still to come; plugged
// in again, the preset is asked for again, and the store and the write dialog's list hold it as
// the instrument does.
TEST_F(UnplugReplug, AnUnplugDuringASequencerPresetsReadBackIsSaidAndTheReplugReadsItAgain)
{
    constexpr int kChannel = 1;
    constexpr Int kPreset = 4102;
    constexpr Int kPresetType = 174;
    // The instrument stops answering once the read back opens the written preset.
    StopsAtReadBack& watch = stopsAtReadBack(kPresetType, kPreset);
    ccsWin* w = openTheSequencerOn(kChannel);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(testsupport::settle());
    ASSERT_FALSE(D::MtnOBJ->ObjectOf(kPresetType, kPreset).OK());
    testsupport::WhileOpen<WriteCCS> write([](WriteCCS& d) {
        ctl::typeInto(*d.EFT, QString::number(kPreset));
        ctl::typeInto(*d.NameText, "Cut Seq");
        clickButton(*d.WriteB);
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(write.ran());
    ASSERT_TRUE(pumpUntil([&] { return watch.opens > 0; }, kConnectMs)) << "the preset was not read back";
    synth->unplug();
    ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs)) << "the unplug went unnoticed";
    const std::string told = "The instrument stored CC sequencer preset " + std::to_string(kPreset);
    ASSERT_TRUE(pumpUntil([&] { return shownContaining(told) > 0; }, kNoticeMs)) << "the cut read back went unsaid";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(shownContaining(told), 1);
    ASSERT_TRUE(sim().transferObjects.count({kPresetType, kPreset})) << "the instrument did not store the preset";

    sim().setSilent(false);
    ASSERT_TRUE(synth->plug()) << synth->failure();
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not connect again by itself";
    ASSERT_TRUE(pumpUntil([&] { return watch.opens > 1; }, kConnectMs)) << "the written preset was not asked for again";
    ASSERT_TRUE(pumpUntil([&] { return D::MtnOBJ->ObjectOf(kPresetType, kPreset).OK(); }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    EXPECT_EQ(StoredPresets::trimmed(D::MtnOBJ->ObjectOf(kPresetType, kPreset).Name()), "Cut Seq");
    EXPECT_EQ(shownContaining(told), 1);
    bool listed = false;
    testsupport::WhileOpen<WriteCCS> next([&](WriteCCS& d) {
        listed = testsupport::listrows::rowShowing(*d.BankList, 1, "Cut Seq") >= 0;
        d.reject();
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(next.ran());
    EXPECT_TRUE(listed) << "the write dialog's list shows the slot empty";
    w->close();
}

// The connections cut in a patchbay while the ports stay listed: a click on the chosen rows of
// MIDI Setup opens them again, and so does "MIDI PORT CONNECTIONS"; the instrument answers.
TEST_F(UnplugReplug, ChoosingTheChosenPortsOrMidiPortConnectionsOpensThemAgain)
{
    Patchbay patchbay;
    ASSERT_TRUE(patchbay.ok());
    MIDI_IO& setup = MIDI_IO::instance();
    setup.show();
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs));
    ASSERT_GE(setup.cbi->ListIndex(), 0);
    ASSERT_GE(setup.Cbo->ListIndex(), 0);

    auto rowCentre = [](MidiListClass& list) {
        return QPoint(40, list.ListIndex() * list.DefaultRowHeight() + list.DefaultRowHeight() / 2);
    };
    struct Way {
        const char* what;
        std::function<void()> act;
    };
    const Way ways[] = {
        {"a click on each chosen row",
         [&] {
             ctl::click(*setup.cbi->viewport(), rowCentre(*setup.cbi).x(), rowCentre(*setup.cbi).y());
             ctl::click(*setup.Cbo->viewport(), rowCentre(*setup.Cbo).x(), rowCentre(*setup.Cbo).y());
         }},
        {"MIDI PORT CONNECTIONS", [&] { clickButton(*setup.MSButton1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_TRUE(patchbay.cut(JackInstrument::kOutputPort));
        ASSERT_TRUE(patchbay.cut(JackInstrument::kInputPort));
        ASSERT_TRUE(pumpUntil([&] {
            return patchbay.connections(JackInstrument::kOutputPort).empty() &&
                   patchbay.connections(JackInstrument::kInputPort).empty();
        }));
        const long pollsBefore = identityRequests();
        way.act();
        // The server tells the patchbay of the new connections in its own time.
        EXPECT_TRUE(pumpUntil([&] {
            return patchbay.connections(JackInstrument::kOutputPort).size() == 1u &&
                   patchbay.connections(JackInstrument::kInputPort).size() == 1u;
        })) << "the ports were not connected again";
        ASSERT_TRUE(pumpUntil([&] { return identityRequests() > pollsBefore && onLine(); }, kConnectMs))
            << "no identity request reached the instrument";
    }
}

// The instrument plugged in only after the editor started: its saved ports open and it is
// identified by itself, and the editor sends none of its programs over the instrument's.
class PluggedInLater : public UnplugReplug {
protected:
    bool pluggedAtStart() const override { return false; }
};

TEST_F(PluggedInLater, ItsSavedPortsOpenAndItIsIdentifiedWithoutAProgramSentOverItsOwn)
{
    const std::size_t sentBefore = sim().received().size();
    ASSERT_TRUE(synth->plug()) << synth->failure();
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not connect by itself";
    // The start-up chain goes on (the master MIDI section is asked for), and the editor's deferred
    // work runs to its end.
    ASSERT_TRUE(pumpUntil([] { return MIDI_Module::ON_START_Sequence >= 202; }, kConnectMs));
    ASSERT_TRUE(testsupport::settle());
    const auto& got = sim().received();
    const std::string header = MIDI_Module::SYSEX_HEADER();
    for (std::size_t i = sentBefore; i < got.size(); ++i) {
        const std::string& m = got[i];
        const bool editBufferDump = m.size() > 12 && m.compare(0, header.size(), header) == 0 && m[5] == 2 &&
                                    m[6] == 0 && m[7] == 0 && (m[11] == 1 || m[11] == 3);
        EXPECT_FALSE(editBufferDump) << "a program part was sent to edit buffer " << int(m[8]) + 1;
    }
}

// The walk a musician takes with the instrument playing a three-layer program on channel 1 that
// no window has yet asked for: unplugged, an edit made (Out Gain turned with the wheel in Program
// Common after EDIT, or channel 1's pan dragged on its mixer strip), plugged in again. The
// instrument keeps its own program (its layers and name) with the edit in it, and the editor then
// holds that program.
class NeverReadWalk : public UnplugReplug {
protected:
    // edit: makes the edit off line and gives the common setting's number it changed.
    void walk(const std::function<int()>& edit)
    {
        // The program the instrument's channel 1 plays: a stored program of its own name with its
        // first layer duplicated twice on the instrument (domain 1, action 3).
        MtnProgClass own;
        own.CopyFrom_Obj(D::MtnOBJ->Program[1]);
        own.Rename("Three Layers");
        sim().editPrograms[0] = own.Render_Obj();
        for (int i = 0; i < 2; ++i)
            testsupport::applyLayerCommand(sim(), 0, 1, 0, 3, 0, 0);
        ObjProgramClass played;
        played.CopyFrom(sim().editPrograms[0]);
        ASSERT_EQ(played.FUN_Layer_Count(), 3);
        const std::string playedName = played.Name();
        ASSERT_TRUE(testsupport::settle());
        ASSERT_FALSE(editBuffer().Origin.known()) << "channel 1's program was read before any window asked";

        synth->unplug();
        ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kNoticeMs)) << "the unplug went unnoticed";
        const int number = edit();
        ASSERT_FALSE(HasFatalFailure());
        const Int value = editBuffer().CMN_E[std::size_t(number)];
        ASSERT_NE(value, instrumentCommon(number));

        ASSERT_TRUE(synth->plug()) << synth->failure();
        ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not connect again by itself";
        ASSERT_TRUE(pumpUntil([&] { return instrumentCommon(number) == value; }, kConnectMs))
            << "the edit did not reach the instrument (it holds " << instrumentCommon(number) << ")";
        ASSERT_TRUE(pumpUntil([&] { return editBuffer().Origin.known(); }, kConnectMs)) << "the program was not read";
        ASSERT_TRUE(testsupport::settle());
        ObjProgramClass now;
        now.CopyFrom(sim().editPrograms[0]);
        EXPECT_EQ(now.FUN_Layer_Count(), 3) << "the instrument's program was replaced";
        EXPECT_EQ(now.Name(), playedName);
        EXPECT_EQ(instrumentCommon(number), value);
        EXPECT_EQ(editBuffer().ProgramName(), playedName);
        EXPECT_EQ(editBuffer().ProgramLayerNo, 3);
        EXPECT_EQ(editBuffer().CMN_E[std::size_t(number)], value);
    }
};

TEST_F(NeverReadWalk, OutGainTurnedInProgramCommonReachesTheInstrumentsOwnProgram)
{
    walk([&] {
        QvrVirPRGCont& gain = openOutGain();
        EXPECT_TRUE(PrgCOMM::instance().windowTitle().contains("Not read from the instrument"))
            << PrgCOMM::instance().windowTitle().toStdString();
        turn(gain, 3);
        return kOutGain;
    });
    EXPECT_EQ(PrgCOMM::instance().windowTitle().toStdString(), "Program Common");
}

TEST_F(NeverReadWalk, APanDraggedOnTheMixerReachesTheInstrumentsOwnProgram)
{
    constexpr int kPan = 58;
    walk([&] {
        EXPECT_TRUE(TMAIN_Module::open("mixer"));
        MixComp& strip = *MixerP::instance().Mix().ChnV(0);
        testsupport::HostDriver(strip).dragFromTo(strip.control(11), 20, 20, 25, 10, 3);
        EXPECT_EQ(editBuffer().CMN_E[kPan], strip.Par_Value[11]);
        return kPan;
    });
    MixerP::instance().close();
}

// The mixer open while the instrument falls silent and speaks again: its receive, asked again,
// stops at the silence with a line that says the instrument did not answer (the request went),
// and at the return the channels are received again and the line no longer says off line.
TEST_F(UnplugReplug, TheMixersStatusLineAcrossASilenceAndTheReturn)
{
    // Each of the instrument's channels plays a program of its own.
    for (int ch = 1; ch < 16; ++ch)
        sim().editPrograms[ch] = D::MtnOBJ->Program[D::CUR_Prg[std::size_t(ch)]].DATA;
    ASSERT_TRUE(TMAIN_Module::open("mixer"));
    ASSERT_TRUE(MixerP::exists());
    ASSERT_TRUE(TMAIN_Module::open("mixer-receive"));
    MixerMtnClass& mix = MixerP::instance().Mix();
    ASSERT_TRUE(pumpUntil([] { return Mix_Module::progress().received == 16 && !Mix_Module::receiving(); }, kConnectMs))
        << Mix_Module::progress().received << " channels received: " << mix.statusText();
    ASSERT_TRUE(testsupport::settle());
    const std::string received = mix.statusText();

    sim().setSilent(true);
    ASSERT_TRUE(TMAIN_Module::open("mixer-receive"));
    ASSERT_TRUE(pumpUntil([] { return InstrumentPresence::offLine() && !Mix_Module::receiving(); }, kConnectMs))
        << "the silence went unnoticed";
    ASSERT_TRUE(testsupport::settle());
    const std::string silent = mix.statusText();
    EXPECT_EQ(silent.find("could not be sent"), std::string::npos) << silent;
    EXPECT_NE(silent.find("did not answer"), std::string::npos) << silent;

    sim().setSilent(false);
    ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor stayed off line";
    ASSERT_TRUE(pumpUntil([] { return Mix_Module::progress().received == 16 && !Mix_Module::receiving(); }, kConnectMs))
        << "the channels were not received again at the return";
    ASSERT_TRUE(testsupport::settle());
    const std::string back = mix.statusText();
    EXPECT_EQ(back.find("Off line"), std::string::npos) << back;
    EXPECT_EQ(back, received);
    mix.close();
}
