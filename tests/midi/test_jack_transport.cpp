// The editor's real MIDI transport on a real MIDI stack: a JACK server of the test's own (dummy
// back end), the simulated instrument behind real JACK MIDI ports, and the editor's RtMidi
// transport against it. Where JACK cannot start, every test here says so and is skipped.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "app/MenuBars.h"
#include "model/Program_Banks_Module.h"
#include "model/Global_Module.h"
#include "files/ObjectDataFiles.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/FIFOClass.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "editors/midi/MidiListClass.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/NRPN_Module.h"
#include "midi/ObjectModule.h"
#include "midi/PortNames.h"
#include "midi/SysExAssembly.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Files.h"
#include "platform/JackSupport.h"
#include "platform/MidiTransport.h"
#include "support/JackInstrument.h"
#include "support/JackServer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>
#include <unistd.h>

#ifdef VORLAN_HAVE_JACK
#include <jack/jack.h>
#include <jack/midiport.h>
#endif

namespace D = Declaration_Module;

// The frees made on one thread (a JACK period's, once a test names it): the period frees no
// memory, as it takes none.
namespace {
std::atomic<std::thread::id> g_countedThread{};
std::atomic<int> g_countedFrees{0};
void countFree()
{
    if (std::this_thread::get_id() == g_countedThread.load(std::memory_order_relaxed))
        g_countedFrees.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

// Taken from malloc as they are given back to free (so a sanitizer sees the pairs match).
void* operator new(std::size_t bytes)
{
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    countFree();
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    countFree();
    std::free(p);
}
using testsupport::JackInstrument;
using testsupport::pumpUntil;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> listed(const std::vector<std::string>& names, int64_t count)
{
    return std::vector<std::string>(names.begin() + 1, names.begin() + 1 + count);
}

bool hasOwnPort(const std::vector<std::string>& names)
{
    return std::any_of(names.begin(), names.end(), [](const std::string& n) { return PortNames::isOwnPort(n); });
}

int rowOf(const std::vector<std::string>& names, int64_t count, const std::string& name)
{
    for (int64_t i = 0; i < count; ++i)
        if (names[std::size_t(i + 1)] == name)
            return int(i);
    return -1;
}

// Each test has a JACK server of its own, stopped again at its end whatever happened.
class JackTransport : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.start())
            GTEST_SKIP() << "JACK cannot start on this machine, so the real-stack tests are skipped: "
                         << server.failure();
        MacModule::MACX = true;
        Model_Module::Family_ID = 70;
        Model_Module::Model_ID = 2;
        Model_Module::Device_ID = 0;
        MIDI_Module::resetState();
        Global_Module::offline = false;
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        if (MIDI_IO::exists())
            delete &MIDI_IO::instance();
        // The JACK transport goes before its server: a client left over from a stopped server
        // must not outlive into the next test's server.
        if (installed)
            platform::setMidiTransport(std::move(previous));
        server.stop();
    }
    // The editor's real transport, on JACK.
    platform::MidiTransport& useJack()
    {
        previous = platform::setMidiTransport(platform::makeRtMidiTransport({"jack"}));
        installed = true;
        return platform::midiTransport();
    }
    void saveSettings(const std::string& in, const std::string& out)
    {
        ASSERT_TRUE(platform::writeTextLines(MIDI_Module::midiSettingsPath(), {"0", "0", "-1", in, "", out}));
    }

    testsupport::JackServer server;
    testsupport::TempFolders folders;
    std::unique_ptr<platform::MidiTransport> previous;
    bool installed = false;
};

} // namespace

TEST_F(JackTransport, EverySystemIsTriedAndTheFirstThatStartsIsUsed)
{
    // This machine may or may not have an ALSA sequencer; JACK runs either way.
    const bool alsa = ::access("/dev/snd/seq", R_OK | W_OK) == 0;
    auto systems = platform::compiledMidiSystems();
    ASSERT_NE(std::find(systems.begin(), systems.end(), "jack"), systems.end()) << "RtMidi was built without JACK";

    auto all = platform::makeRtMidiTransport();
    ASSERT_TRUE(all->available()) << all->errorText();
    EXPECT_EQ(all->systemName(), alsa ? "ALSA" : "JACK");
    auto alsaOnly = platform::makeRtMidiTransport({"alsa"});
    EXPECT_EQ(alsaOnly->available(), alsa);
    if (!alsa)
        EXPECT_TRUE(contains(alsaOnly->errorText(), "ALSA: no sequencer device")) << alsaOnly->errorText();
    auto jack = platform::makeRtMidiTransport({"jack", "no-such-system"});
    ASSERT_TRUE(jack->available()) << jack->errorText();
    EXPECT_EQ(jack->systemName(), "JACK");
    // The user may name the systems to try, in order, in the environment.
    ::setenv("VORLAN_MIDI_SYSTEM", "jack,alsa", 1);
    auto chosen = platform::makeRtMidiTransport();
    ::unsetenv("VORLAN_MIDI_SYSTEM");
    EXPECT_EQ(chosen->systemName(), "JACK");

    // Without a server JACK is reported plainly, next to the other systems' reasons. Running
    // transports hear the server stop.
    server.stop();
    EXPECT_TRUE(pumpUntil([&] { return !jack->available(); }, 30000));
    EXPECT_EQ(jack->errorText().rfind("the JACK server stopped", 0), 0u) << jack->errorText();
    if (!alsa)
        EXPECT_TRUE(pumpUntil([&] { return !all->available(); }, 30000));
    auto none = platform::makeRtMidiTransport({"alsa", "jack"});
    if (!alsa) {
        EXPECT_FALSE(none->available());
        EXPECT_EQ(none->systemName(), "");
        EXPECT_EQ(none->errorText(), "no MIDI system (ALSA: no sequencer device; JACK: no server running)");
    }
    auto noJack = platform::makeRtMidiTransport({"jack"});
    EXPECT_FALSE(noJack->available());
    EXPECT_TRUE(contains(noJack->errorText(), "JACK: no server running")) << noJack->errorText();
    EXPECT_TRUE(noJack->inputNames().empty());
    EXPECT_FALSE(noJack->openOutput(0));
    EXPECT_FALSE(noJack->send(std::string("\x90\x3C\x40", 3)));

    // A server that starts later is found by a retry.
    ASSERT_TRUE(server.start()) << server.failure();
    ASSERT_TRUE(pumpUntil([&] { return noJack->retry(); }, 30000));
    EXPECT_EQ(noJack->systemName(), "JACK");
}

TEST_F(JackTransport, TheEditorWorksTheInstrumentThroughRealJackPorts)
{
    JackInstrument synth;
    ASSERT_TRUE(synth.ok()) << synth.failure();
    auto& sim = synth.sim();
    platform::MidiTransport& transport = useJack();
    ASSERT_TRUE(transport.available()) << transport.errorText();
    // The ports a previous run chose, saved by name (letter case is not looked at).
    saveSettings("vorlan synth out:midi 1", JackInstrument::kInputPort);

    App& app = App::instance();
    app._ApplicationAddMenuHandlers();
    app.setMenuBar(MenuBarAppBlm::instance());
    app.Open_Editor();
    Mtn_File_Module::PreLoad_Mtn();

    // Ports listed (the editor's own left out) and chosen by their saved names.
    using namespace MIDI_Module;
    auto inputs = listed(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    auto outputs = listed(MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), JackInstrument::kOutputPort), inputs.end());
    EXPECT_NE(std::find(outputs.begin(), outputs.end(), JackInstrument::kInputPort), outputs.end());
    EXPECT_FALSE(hasOwnPort(inputs));
    EXPECT_FALSE(hasOwnPort(outputs));
    EXPECT_EQ(MIDI_IN_NUMBER, rowOf(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, JackInstrument::kOutputPort));
    EXPECT_EQ(MIDI_OUT_NUMBER, rowOf(MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT, JackInstrument::kInputPort));
    EXPECT_EQ(MIDI_IN_STRING, JackInstrument::kOutputPort);
    ASSERT_TRUE(transport.inputOpen(platform::MidiInputRole::Instrument));
    ASSERT_TRUE(transport.outputOpen());
    MIDI_IO::instance().DisplayDevices();
    EXPECT_EQ(MIDI_IO::instance().SystemLB->text().toStdString(), "MIDI system: JACK");
    EXPECT_EQ(MIDI_IO::instance().cbi->ListIndex(), MIDI_IN_NUMBER);

    // Identity poll and reply, both ways over JACK.
    POLL();
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }, 30000)) << "no identity reply over JACK";
    EXPECT_NE(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    EXPECT_GE(std::count(sim.received().begin(), sim.received().end(), identityRequest()), 1);

    // A program read whole in one message of several kilobytes: a factory program grown to
    // twelve layers.
    MtnProgClass grown;
    grown.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    ASSERT_GE(grown.ProgramLayerNo, 1);
    for (std::size_t n = 1; n < 12; ++n)
        grown.LAY_X[n].MLbL = grown.LAY_X[0].MLbL;
    grown.ProgramLayerNo = 12;
    const platform::ByteBuffer image = grown.Render_Obj();
    const platform::ByteBuffer body = image.mid(20, image.size() - 20);
    ASSERT_GE(body.size(), 3500u);
    sim.transferObjects[{138, 4100}] = {"Grown", body};
    ObjectModule::Chunk_Size_IN = 12000;
    ASSERT_FALSE(D::MtnOBJ->Program[4100].OK());
    DumpReq_Module::ASK_ROM_PROGRAM(4100);
    ASSERT_TRUE(pumpUntil([] { return D::MtnOBJ->Program[4100].OK(); }, 30000));
    ASSERT_EQ(sim.transferReads.size(), 1u); // the whole object in one chunk
    EXPECT_EQ(sim.transferReads[0].second, int(body.size()));
    EXPECT_EQ(D::MtnOBJ->Program[4100].DATA.mid(20, body.size()).toString(), body.toString());

    // A parameter edit reaches the instrument's own copy of the program.
    MtnProgClass& program = Program_Banks_Module::MtnEDIT[3]();
    program.CopyFrom_Obj(D::MtnOBJ->Program[1]);
    sim.editPrograms[3] = D::MtnOBJ->Program[1].DATA;
    ASSERT_NE(program.LAY_X[0].lprm(76), 100);
    program.Store_LayerParameter(0, 76, 100);
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(3, 0, 76, 100));
    ASSERT_TRUE(pumpUntil([&] { return !sim.parameterMessages.empty(); }, 30000));
    ObjProgramClass onInstrument;
    onInstrument.CopyFrom(sim.editPrograms[3]);
    MtnProgClass instrumentProgram;
    instrumentProgram.CopyFrom_Obj(onInstrument);
    EXPECT_EQ(instrumentProgram.LAY_X[0].lprm(76), 100);
    EXPECT_EQ(sim.parameterMessages.back().channel, 3);
    EXPECT_EQ(sim.parameterMessages.back().value, 100);

    // The server stops under the editor: the loss is told, the ports close, and the editor keeps
    // its data and the saved port names.
    const platform::ByteBuffer received = D::MtnOBJ->Program[4100].DATA;
    testsupport::shownMessages().clear();
    synth.unplug();
    server.stop();
    ASSERT_TRUE(pumpUntil([&] { return !transport.available(); }, 30000)) << "the loss of the server went unseen";
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_TRUE(contains(testsupport::shownMessages()[0], "MIDI connection lost: the JACK server stopped"))
        << testsupport::shownMessages()[0];
    EXPECT_FALSE(transport.outputOpen());
    EXPECT_FALSE(transport.inputOpen(platform::MidiInputRole::Instrument));
    EXPECT_FALSE(MIDI_OSX_Module::clientOpen);
    EXPECT_TRUE(contains(MIDI_IO::instance().SystemLB->text().toStdString(), "No MIDI system: the JACK server stopped"));
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDI_IN_STRING, JackInstrument::kOutputPort);
    EXPECT_EQ(MIDI_OUT_STRING, JackInstrument::kInputPort);
    EXPECT_EQ(D::MtnOBJ->Program[4100].DATA.toString(), received.toString());
    EXPECT_EQ(program.LAY_X[0].lprm(76), 100);
    // Sending now goes nowhere, with no crash.
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Layer(3, 0, 76, 90) && transport.outputOpen());
    POLL();

    // The server and the instrument come back: the setup window's port watch finds JACK again
    // and the saved ports connect by name; the instrument answers.
    ASSERT_TRUE(server.start()) << server.failure();
    testsupport::XrunCount xruns;
    ASSERT_TRUE(synth.plug()) << synth.failure();
    const auto pollsBefore = std::count(sim.received().begin(), sim.received().end(), identityRequest());
    ASSERT_TRUE(pumpUntil(
        [&] {
            MIDI_IO::instance().TimerConn_Action();
            return transport.outputOpen() && transport.inputOpen(platform::MidiInputRole::Instrument);
        }));
    // The window refills its lists and polls the instrument, which answers.
    ASSERT_TRUE(pumpUntil([] { return MIDI_IO::instance().SystemLB->text() == "MIDI system: JACK"; }, 30000));
    // A period the test server did not finish in time (an xrun) may have lost the poll or its
    // answer in JACK itself: the instrument is asked again then, as a user would.
    int xrunsSeen = xruns.count();
    EXPECT_TRUE(pumpUntil(
        [&] {
            if (xruns.count() != xrunsSeen) {
                xrunsSeen = xruns.count();
                POLL();
            }
            return Global_Module::offline;
        },
        30000))
        << "no identity reply after the server came back (" << xrunsSeen << " xruns); the instrument took "
        << std::count(sim.received().begin(), sim.received().end(), identityRequest()) - pollsBefore
        << " identity request(s) meanwhile";

    // The saved names outlive it all.
    app.Close_Editor();
    auto lines = platform::readTextLines(MIDI_Module::midiSettingsPath());
    ASSERT_TRUE(lines.has_value());
    ASSERT_GE(lines->size(), 6u);
    EXPECT_EQ((*lines)[3], JackInstrument::kOutputPort);
    EXPECT_EQ((*lines)[5], JackInstrument::kInputPort);
}

TEST_F(JackTransport, PortsThatComeAndGoAreListedAgainWithoutACrash)
{
    platform::MidiTransport& transport = useJack();
    ASSERT_TRUE(transport.available()) << transport.errorText();
    Mtn_MIDI_Declarations_Module::FIFO = std::make_unique<FIFOClass>();
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_IO& window = MIDI_IO::instance();
    window.DisplayDevices();
    ASSERT_EQ(window.StatC->text().toStdString(), "Not Connected");
    const int64_t before = MIDI_Module::MIDIPORT_IN_COUNT;

    // The instrument is plugged in: the port watch of the off-line window lists it.
    auto synth = std::make_unique<JackInstrument>();
    ASSERT_TRUE(synth->ok()) << synth->failure();
    window.TimerConn_Action();
    ASSERT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, before + 1);
    const int in = rowOf(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, JackInstrument::kOutputPort);
    const int out = rowOf(MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT, JackInstrument::kInputPort);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);

    // The user chooses the ports in the window's lists; the instrument answers the poll.
    window.cbi->setListIndex(in);
    window.cbi_Change();
    window.Cbo->setListIndex(out);
    window.Cbo_Change();
    ASSERT_TRUE(transport.inputOpen(platform::MidiInputRole::Instrument));
    EXPECT_TRUE(pumpUntil([] { return Global_Module::offline; }, 30000));
    // The editor's own ports, now open, are not offered.
    EXPECT_FALSE(hasOwnPort(listed(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT)));
    EXPECT_FALSE(hasOwnPort(listed(MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT)));

    // Unplugged while chosen: listed again without it; sends go nowhere, nothing crashes.
    synth.reset();
    MIDI_Module::POLL();
    window.TimerConn_Action();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, before);
    EXPECT_EQ(rowOf(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, JackInstrument::kOutputPort), -1);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, JackInstrument::kOutputPort);
    MIDI_Module::Send_sysex(MIDI_Module::identityRequest());
    testsupport::pumpFor(30); // no answer may come from the unplugged instrument
    EXPECT_FALSE(Global_Module::offline);

    // Plugged in again: listed again.
    synth = std::make_unique<JackInstrument>();
    ASSERT_TRUE(synth->ok()) << synth->failure();
    window.TimerConn_Action();
    EXPECT_GE(rowOf(MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT, JackInstrument::kOutputPort), 0);
    MIDI_OSX_Module::KillMIDI_OSX();
    Mtn_MIDI_Declarations_Module::FIFO.reset();
}

// Sending a bank of long messages: far more than the JACK output's buffer holds at once and than
// one JACK period carries. Every message the transport took arrives, whole and in order, however
// late the periods come on a busy machine; one longer than a period carries is refused, not cut.
TEST_F(JackTransport, ABurstLargerThanTheOutputBufferArrivesWholeAndInOrder)
{
    JackInstrument synth;
    ASSERT_TRUE(synth.ok()) << synth.failure();
    platform::MidiTransport& transport = useJack();
    ASSERT_TRUE(transport.available()) << transport.errorText();
    auto outputs = transport.outputNames();
    auto port = std::find(outputs.begin(), outputs.end(), JackInstrument::kInputPort);
    ASSERT_NE(port, outputs.end());
    ASSERT_TRUE(transport.openOutput(int(port - outputs.begin())));

    // 500 messages of 2 KB: four times the output's 256 KB buffer, some thirty periods' worth.
    const int count = 500;
    std::vector<std::string> burst;
    for (int i = 0; i < count; ++i) {
        std::string m = MIDI_Module::SYSEX_HEADER() + char(i / 128) + char(i % 128) + std::string(2000, char(i % 127 + 1));
        m.push_back(char(0xF7));
        burst.push_back(m);
    }
    // A period the test server does not finish in time (an xrun: it runs without realtime
    // scheduling, and the machine may be loaded) loses, in JACK itself, what the instrument
    // should have read in it. Then what arrives must still be whole.
    testsupport::XrunCount xruns;
    for (const auto& m : burst)
        ASSERT_TRUE(transport.send(m));
    auto arrived = [&] {
        std::vector<std::string> longOnes;
        for (const auto& m : synth.sim().received())
            if (m.size() > 2000)
                longOnes.push_back(m);
        return longOnes;
    };
    // Only a limit against a hang: the test waits for the messages themselves (after an xrun,
    // for the last of them, or for the arrivals to stop).
    std::size_t seen = 0;
    QElapsedTimer sinceLast;
    sinceLast.start();
    pumpUntil(
        [&] {
            const auto got = arrived();
            if (got.size() != seen) {
                seen = got.size();
                sinceLast.restart();
            }
            if (got.size() >= burst.size())
                return true;
            return xruns.count() > 0 && ((!got.empty() && got.back() == burst.back()) || sinceLast.elapsed() > 5000);
        },
        120000);
    const auto got = arrived();
    if (xruns.count() == 0) {
        ASSERT_EQ(got.size(), burst.size()) << got.size() << " of " << burst.size() << " arrived, and JACK had no xrun";
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(got[std::size_t(i)], burst[std::size_t(i)]) << "message " << i << " came changed or out of order";
    } else {
        for (const auto& m : got)
            ASSERT_NE(std::find(burst.begin(), burst.end(), m), burst.end()) << "a message came changed";
        std::printf("%zu of %zu arrived; JACK had %d xrun(s)\n", got.size(), burst.size(), xruns.count());
    }

    // JACK carries at most one period's port buffer (32 KB on jackd2) in one message.
    std::string tooLong = MIDI_Module::SYSEX_HEADER() + std::string(40000, '\x11') + char(0xF7);
    EXPECT_FALSE(transport.send(tooLong));
    std::string stillCarried = MIDI_Module::SYSEX_HEADER() + std::string(20000, '\x12') + char(0xF7);
    ASSERT_TRUE(transport.send(stillCarried));
    ASSERT_TRUE(pumpUntil([&] { return synth.sim().received().back() == stillCarried; }, 60000));
    // Closing the port with messages still waiting is clean.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(transport.send(burst[std::size_t(i)]));
    transport.closeOutput();
    EXPECT_FALSE(transport.outputOpen());
    EXPECT_FALSE(transport.send(burst[0]));
}

#ifdef VORLAN_HAVE_JACK
namespace {

// A JACK client with one MIDI output; once started, each period `period` writes into its cleared
// buffer. A writer starts at the end of its own constructor, so the period never meets a member
// not yet made.
class JackWriter {
public:
    using Period = std::function<void(void* buffer)>;
    JackWriter(const char* name, Period period) : period_(std::move(period))
    {
        jack_status_t status{};
        client_ = jack_client_open(name, JackNoStartServer, &status);
        if (!client_)
            return;
        port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(
            client_,
            [](jack_nframes_t frames, void* arg) {
                auto* w = static_cast<JackWriter*>(arg);
                void* buffer = jack_port_get_buffer(w->port_, frames);
                jack_midi_clear_buffer(buffer);
                w->period_(buffer);
                return 0;
            },
            this);
        if (!port_) {
            jack_client_close(client_);
            client_ = nullptr;
        }
    }
    ~JackWriter() { stop(); }
    JackWriter(const JackWriter&) = delete;
    JackWriter& operator=(const JackWriter&) = delete;
    bool ok() const { return client_ != nullptr; }
    std::string portName() const { return jack_port_name(port_); }

protected:
    // Ends the periods; a writer stops at the start of its own destructor, before its members go.
    void stop()
    {
        if (client_)
            jack_client_close(client_);
        client_ = nullptr;
    }
    void start()
    {
        if (client_ && jack_activate(client_) != 0) {
            jack_client_close(client_);
            client_ = nullptr;
        }
    }

private:
    Period period_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
};

// Writes, in every period, a SysEx cut into two events, a clock and a note-on.
class SplitSysexWriter : public JackWriter {
public:
    SplitSysexWriter()
        : JackWriter("Vorlan Test Writer", [this](void* buffer) {
              const unsigned char head[] = {0xF0, 0x7D, 0x01, 0x02}, tail[] = {0x03, 0x04, 0xF7};
              const unsigned char clock[] = {0xF8}, note[] = {0x90, 0x3C, 0x40};
              jack_midi_event_write(buffer, 0, head, sizeof head);
              jack_midi_event_write(buffer, 1, tail, sizeof tail);
              jack_midi_event_write(buffer, 2, clock, sizeof clock);
              jack_midi_event_write(buffer, 3, note, sizeof note);
              periods.fetch_add(1);
          })
    {
        start();
    }
    ~SplitSysexWriter() { stop(); }
    std::atomic<int> periods{0};
};

// Writes the given events, in order, in one period once it is told to go.
class OnceWriter : public JackWriter {
public:
    explicit OnceWriter(std::vector<std::string> events)
        : JackWriter("Vorlan Test Once Writer",
                     [this](void* buffer) {
                         if (!go.load() || written.load())
                             return;
                         jack_nframes_t time = 0;
                         for (const std::string& e : events_)
                             jack_midi_event_write(buffer, time++, reinterpret_cast<const unsigned char*>(e.data()),
                                                   e.size());
                         written = true;
                     }),
          events_(std::move(events))
    {
        start();
    }
    ~OnceWriter() { stop(); }
    std::atomic<bool> go{false}, written{false};

private:
    std::vector<std::string> events_;
};

// Waits in each period, for a little over half of it at most, for the word to go, and writes
// one message in the period in which the word comes: a period that began before what was done
// meanwhile, as a period of a client that a busy machine runs late does.
class LateInThePeriodWriter : public JackWriter {
public:
    explicit LateInThePeriodWriter(std::string message)
        : JackWriter("Vorlan Test Late Writer",
                     [this](void* buffer) {
                         periods.fetch_add(1);
                         if (written.load())
                             return;
                         for (int waited = 0; waited < 12 && !go.load(); ++waited)
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         if (!go.load())
                             return;
                         jack_midi_event_write(buffer, 0, reinterpret_cast<const unsigned char*>(message_.data()),
                                               message_.size());
                         written = true;
                     }),
          message_(std::move(message))
    {
        start();
    }
    ~LateInThePeriodWriter() { stop(); }
    std::atomic<bool> go{false}, written{false};
    std::atomic<int> periods{0};

private:
    std::string message_;
};

// The editor's JACK input as a reader of the test's own, keeping every message it delivers (a
// refusal may throw first, as a handler that cannot take a message does).
struct KeptInput {
    explicit KeptInput(std::function<void(const std::string&)> refusal = {}) : refusal_(std::move(refusal)) {}
    // The input's periods stop before what its handler keeps goes (a test that ends early has
    // not closed it).
    ~KeptInput() { in.close(); }
    KeptInput(const KeptInput&) = delete;
    KeptInput& operator=(const KeptInput&) = delete;
    bool open(const std::string& source, std::string* why, platform::jack::MidiInput::FailureHandler onFailure = {})
    {
        return in.open(
            "Vorlan Test Reader", "in", source,
            [this](const std::string& bytes) {
                if (refusal_)
                    refusal_(bytes);
                std::lock_guard<std::mutex> lock(mutex_);
                got_.push_back(bytes);
            },
            why, std::move(onFailure), SysExAssembly::kMaxMessageSize);
    }
    std::vector<std::string> got()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return got_;
    }
    std::size_t count() { return got().size(); }

    platform::jack::MidiInput in;

private:
    std::function<void(const std::string&)> refusal_;
    std::mutex mutex_;
    std::vector<std::string> got_;
};

std::string b(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(char(v));
    return s;
}

} // namespace

// Between the pieces of a SysEx real time ends nothing, even one the input could not take in,
// and an F7 alone ends the SysEx; a status byte (time code too) ends one unfinished, and the
// data after it up to its F7 is no message of its own.
TEST_F(JackTransport, TheJackInputKeepsASysexOverRealTimeAndDropsTheRestOfOneCut)
{
    OnceWriter writer({b({0xF0, 0x7D, 0x01}), b({0xFA}), b({0x02, 0xF7}), // real time lost in between
                       b({0xF0, 0x7D, 0x03}), b({0xF1, 0x10}), b({0x04}), b({0x05, 0xF7}), // cut by time code
                       b({0xF0, 0x7D, 0x06}), b({0x90, 0x3C, 0x40}), b({0x07, 0xF7}),       // cut by a note
                       b({0xF0, 0x7D, 0x08}), b({0xFC}), b({0xF7}), b({0xB0, 0x07, 0x64})});
    ASSERT_TRUE(writer.ok());
    std::atomic<int> failures{0};
    KeptInput reader([](const std::string& bytes) {
        if (bytes == b({0xFA}))
            throw std::runtime_error("no room for the start");
    });
    std::string why;
    ASSERT_TRUE(reader.open(writer.portName(), &why, [&](const char*) { ++failures; })) << why;
    writer.go = true;
    const std::vector<std::string> expected = {b({0xF0, 0x7D, 0x01, 0x02, 0xF7}), b({0x90, 0x3C, 0x40}),
                                               b({0xFC}), b({0xF0, 0x7D, 0x08, 0xF7}), b({0xB0, 0x07, 0x64})};
    ASSERT_TRUE(pumpUntil([&] { return reader.count() >= expected.size(); }, 30000));
    reader.in.close();
    EXPECT_EQ(reader.got(), expected);
    EXPECT_EQ(failures.load(), 1);
}

// A SysEx that grows past the input's limit is lost whole, with its rest up to its F7 (no
// message of its own), and said once for the message; one of the limit's length, and what
// follows a lost one, arrive.
TEST_F(JackTransport, TheJackInputDropsASysexLongerThanItsLimitOnceWithItsRest)
{
    const std::string data10(10, char(0x11));
    OnceWriter writer({b({0xF0}) + std::string(14, char(0x22)) + b({0xF7}),  // 16 bytes: the limit
                       b({0xF0}) + data10, data10, b({0x01, 0x02}), b({0x03, 0xF7}), // grows past it
                       b({0x90, 0x3C, 0x40}), b({0xF0, 0x7D, 0x08, 0xF7}),
                       b({0xF0}) + data10 + data10 + b({0xF7}), // past it in one event
                       b({0xB0, 0x07, 0x64})});
    ASSERT_TRUE(writer.ok());
    std::mutex mutex;
    std::vector<std::string> got;
    std::vector<std::string> said;
    platform::jack::MidiInput in;
    std::string why;
    auto take = [&](const std::string& bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        got.push_back(bytes);
    };
    auto failed = [&](const char* what) {
        std::lock_guard<std::mutex> lock(mutex);
        said.emplace_back(what);
    };
    ASSERT_TRUE(in.open("Vorlan Test Reader", "in", writer.portName(), take, &why, failed, 16)) << why;
    writer.go = true;
    const std::vector<std::string> expected = {b({0xF0}) + std::string(14, char(0x22)) + b({0xF7}),
                                               b({0x90, 0x3C, 0x40}), b({0xF0, 0x7D, 0x08, 0xF7}),
                                               b({0xB0, 0x07, 0x64})};
    ASSERT_TRUE(pumpUntil(
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return got.size() >= expected.size() || (!got.empty() && got.back() == expected.back());
        },
        30000));
    in.close();
    EXPECT_EQ(got, expected);
    EXPECT_EQ(said, std::vector<std::string>(2, "a SysEx message longer than 16 bytes"));
}

// A SysEx lost as longer than the limit frees nothing on the JACK period's thread (what was
// joined of it stays for the next one).
TEST_F(JackTransport, TheJackInputLosesASysexTooLongWithoutFreeingOnItsThread)
{
    const std::string data40(40, char(0x11));
    OnceWriter writer({b({0x90, 0x3C, 0x40}), b({0xF0}) + data40, data40 + b({0xF7}), b({0x80, 0x3C, 0x00})});
    ASSERT_TRUE(writer.ok());
    std::mutex mutex;
    std::vector<std::string> got;
    std::vector<std::string> said;
    got.reserve(8);
    said.reserve(8);
    platform::jack::MidiInput in;
    std::string why;
    auto take = [&](const std::string& bytes) {
        std::lock_guard<std::mutex> lock(mutex);
        if (got.empty())
            g_countedThread = std::this_thread::get_id(); // the period's thread, from its first message on
        got.push_back(bytes);
        if (got.size() == 2)
            g_countedThread = std::thread::id();
    };
    auto failed = [&](const char* what) {
        std::lock_guard<std::mutex> lock(mutex);
        said.emplace_back(what);
    };
    g_countedFrees = 0;
    ASSERT_TRUE(in.open("Vorlan Test Reader", "in", writer.portName(), take, &why, failed, 64)) << why;
    writer.go = true;
    ASSERT_TRUE(pumpUntil(
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return got.size() >= 2;
        },
        30000));
    in.close();
    g_countedThread = std::thread::id();
    EXPECT_EQ(got, (std::vector<std::string>{b({0x90, 0x3C, 0x40}), b({0x80, 0x3C, 0x00})}));
    EXPECT_EQ(said, std::vector<std::string>(1, "a SysEx message longer than 64 bytes"));
    EXPECT_EQ(g_countedFrees.load(), 0);
}

// What the source sends once the JACK input's open() has returned arrives, even in a period that
// was running while the input connected (the server takes a new connection up only at the start
// of a later period).
TEST_F(JackTransport, TheJackInputTakesWhatItsSourceSendsOnceItIsOpen)
{
    const std::string message = b({0xF0, 0x7D, 0x01, 0x02, 0xF7});
    // A period the test server did not finish in time (an xrun) loses, in JACK itself, what the
    // input should have read in it: a try that met one is made again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        testsupport::XrunCount xruns;
        LateInThePeriodWriter writer(message);
        ASSERT_TRUE(writer.ok());
        KeptInput reader;
        std::string why;
        ASSERT_TRUE(reader.open(writer.portName(), &why)) << why;
        writer.go = true;
        ASSERT_TRUE(pumpUntil([&] { return writer.written.load(); }));
        // The input reads a period's events in that period; two periods more and it is past.
        const int written = writer.periods.load();
        ASSERT_TRUE(pumpUntil([&] { return writer.periods.load() >= written + 2; }));
        reader.in.close();
        if (xruns.count() > 0)
            continue;
        EXPECT_EQ(reader.got(), std::vector<std::string>{message}) << "what the source sent once the input was open was lost";
        return;
    }
    ADD_FAILURE() << "every try met an xrun of the JACK server";
}

// The editor's JACK input joins a SysEx that comes in two events, leaves clock out, and closes
// while the periods bring messages, again and again, without harm.
TEST_F(JackTransport, TheJackInputJoinsSysexAndClosesWhilePeriodsRun)
{
    SplitSysexWriter writer;
    ASSERT_TRUE(writer.ok());
    KeptInput reader;
    std::string why;
    ASSERT_TRUE(reader.open(writer.portName(), &why)) << why;
    ASSERT_TRUE(pumpUntil([&] { return reader.count() >= 4; }, 30000));
    {
        const std::vector<std::string> got = reader.got();
        EXPECT_EQ(got[0], std::string("\xF0\x7D\x01\x02\x03\x04\xF7", 7));
        EXPECT_EQ(got[1], std::string("\x90\x3C\x40", 3));
        EXPECT_EQ(got[2], got[0]);
    }
    // Closed and opened again while every period brings messages.
    for (int i = 0; i < 40; ++i) {
        reader.in.close();
        EXPECT_FALSE(reader.in.isOpen());
        const std::size_t before = reader.count();
        ASSERT_TRUE(reader.open(writer.portName(), &why)) << why;
        ASSERT_TRUE(pumpUntil([&] { return reader.count() > before; }, 30000));
    }
    reader.in.close();
}
#endif