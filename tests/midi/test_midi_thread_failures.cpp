// A failure on a MIDI system's own thread (here: memory that could not be had for a message the
// JACK input joins) never reaches that thread, where it would end the editor by std::terminate:
// the message is lost, the notice says so once as a failed receive, and what comes next arrives.
// The editor's real transport on a JACK server of the test's own, with the simulated instrument
// behind real JACK ports. This program's allocator fails on demand, only for blocks of the size
// the test names and only off the test's own thread. Where JACK cannot start, the test says so
// and is skipped.
#include "platform/MidiTransport.h"
#include "platform/Notice.h"
#include "support/JackInstrument.h"
#include "support/JackServer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

#ifdef VORLAN_HAVE_JACK
#include <jack/jack.h>
#endif

namespace {

// The allocator's failures: blocks of failSize asked for on a thread other than the test's, as
// long as failuresLeft lasts.
std::atomic<std::size_t> g_failSize{0};
std::atomic<int> g_failuresLeft{0}, g_failed{0};
std::thread::id g_testThread;

bool failsNow(std::size_t size)
{
    if (size != g_failSize.load(std::memory_order_relaxed) || std::this_thread::get_id() == g_testThread)
        return false;
    for (int left = g_failuresLeft.load(); left > 0;)
        if (g_failuresLeft.compare_exchange_weak(left, left - 1)) {
            ++g_failed;
            return true;
        }
    return false;
}

} // namespace

void* operator new(std::size_t size)
{
    if (failsNow(size))
        throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using testsupport::JackInstrument;
using testsupport::pumpUntil;

// A SysEx of `length` bytes that no handler of the editor's takes.
std::string sysexOf(std::size_t length)
{
    std::string m(length, '\x11');
    m.front() = char(0xF0);
    m[1] = 0x7D;
    m.back() = char(0xF7);
    return m;
}

// A run of a body on the JACK input: the simulated instrument, every message the input delivers,
// and the xruns of the test server. A period the server did not finish in time (an xrun: it runs
// without realtime scheduling, and the machine may be loaded) may lose, in JACK itself, what the
// input should have read in it; a run in which a wait ends so says nothing and is made again.
struct JackRun {
    JackInstrument& synth;
    const std::vector<std::string>& got;
    testsupport::XrunCount xruns;
    bool lost = false;
    int xrunsBefore = 0; // those before what the next wait waits for was sent

    // Waits for cond (for what was sent since the last wait); false only when it did not come and
    // no xrun can have lost it. After an xrun, once a few periods have run without another (what
    // was on its way then has come or is gone), a cond still false is a loss in JACK: lost is set
    // and the wait is over.
    // Once a message was lost, the run says nothing more: every later wait is over at once.
    bool waitFor(const std::function<bool()>& cond)
    {
        if (lost)
            return true;
        const bool came = pumpUntil([&] { return cond() || goneInAnXrun(); });
        lost = lost || (!cond() && goneInAnXrun());
        xrunsBefore = xruns.count();
        return came;
    }
    bool goneInAnXrun() const { return xruns.count() > xrunsBefore && xruns.periodsSinceLastXrun() >= 4; }
};

// The editor's real transport on a JACK server of the test's own, its instrument input opened
// from the simulated instrument's port: the body runs there, its allocator failures counted from
// none. A run in which JACK lost a message in an xrun is made again on a fresh server (up to
// five runs). Where JACK
// cannot start, the test is skipped.
void onJackInput(const std::function<void(JackRun& run)>& body)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        testsupport::JackServer server;
        if (!server.start())
            GTEST_SKIP() << "JACK cannot start on this machine, so the real-stack test is skipped: " << server.failure();
        std::unique_ptr<platform::MidiTransport> previous;
        bool lost = false;
        {
            JackInstrument synth;
            ASSERT_TRUE(synth.ok()) << synth.failure();
            previous = platform::setMidiTransport(platform::makeRtMidiTransport({"jack"}));
            platform::MidiTransport& transport = platform::midiTransport();
            ASSERT_TRUE(transport.available()) << transport.errorText();
            const std::vector<std::string> inputs = transport.inputNames();
            const auto port = std::find(inputs.begin(), inputs.end(), JackInstrument::kOutputPort);
            ASSERT_NE(port, inputs.end());
            std::vector<std::string> got;
            transport.setInputHandler([&got](platform::MidiInputRole, const std::string& bytes) { got.push_back(bytes); });
            ASSERT_TRUE(transport.openInput(platform::MidiInputRole::Instrument, int(port - inputs.begin())));
            platform::closeNotice();
            g_testThread = std::this_thread::get_id();
            g_failed = 0;
            {
                JackRun run{synth, got, {}};
                body(run);
                lost = run.lost;
            }
            g_failSize = 0;
            g_failuresLeft = 0;
            platform::closeNotice();
            transport.setInputHandler({});
        }
        // The JACK transport goes before its server.
        platform::setMidiTransport(std::move(previous));
        server.stop();
        if (!lost || ::testing::Test::HasFailure())
            return;
        std::printf("JACK lost a message in an xrun: the run is made again\n");
    }
    ADD_FAILURE() << "JACK lost a message in an xrun in every run";
}

TEST(MidiThreadFailures, AMessageTheJackInputCannotTakeInIsLostAndSaidOnceAndWhatFollowsArrives)
{
    onJackInput([](JackRun& run) {
        // Two messages the input cannot take in: each asks once for a block of its length and
        // a byte, and gets none.
        const std::string message = sysexOf(1200);
        g_failSize = message.size() + 1;
        g_failuresLeft = 2;
        run.synth.sim().send(message);
        run.synth.sim().send(message);
        ASSERT_TRUE(run.waitFor([] { return g_failed.load() == 2; })) << "the input never asked for the memory";
        ASSERT_TRUE(run.waitFor([] { return platform::noticeOpen(); })) << "the lost messages were not said";
        g_failSize = 0;

        // What follows arrives whole, and the loss was said once.
        run.synth.sim().send(message);
        ASSERT_TRUE(run.waitFor([&] { return !run.got.empty(); })) << "nothing arrived after the lost messages";
        if (run.lost)
            return;
        EXPECT_EQ(run.got, std::vector<std::string>{message});
        EXPECT_EQ(platform::noticeText(), platform::MidiTransport::receiveFailedText("std::bad_alloc"));
        EXPECT_EQ(platform::noticeCount(), 1);
    });
}

// The rest of a SysEx whose first piece the JACK input could not take in (its data events, up
// to the one that ends in F7) is dropped with it: none reaches the editor as a message of its
// own, and the next message arrives alone.
TEST(MidiThreadFailures, TheRestOfASysexTheJackInputLostIsDroppedUpToItsEnd)
{
    onJackInput([](JackRun& run) {
        // A SysEx in three events; the first asks for a block of its length and a byte, and
        // gets none.
        std::string head = sysexOf(1200);
        head.pop_back();
        const std::string middle(300, '\x22');
        const std::string tail = std::string(20, '\x33') + char(0xF7);
        g_failSize = head.size() + 1;
        g_failuresLeft = 1;
        run.synth.sim().send(head);
        run.synth.sim().send(middle);
        run.synth.sim().send(tail);
        ASSERT_TRUE(run.waitFor([] { return g_failed.load() == 1; })) << "the input never asked for the memory";
        ASSERT_TRUE(run.waitFor([] { return platform::noticeOpen(); })) << "the lost message was not said";
        g_failSize = 0;

        // The next message is the first to arrive, and it comes alone.
        const std::string next = sysexOf(40);
        run.synth.sim().send(next);
        ASSERT_TRUE(run.waitFor([&] { return !run.got.empty(); })) << "nothing arrived after the lost message";
        if (run.lost)
            return;
        EXPECT_EQ(run.got, std::vector<std::string>{next});
        EXPECT_EQ(platform::noticeCount(), 1);
    });
}

} // namespace

#ifdef VORLAN_HAVE_JACK
// A JACK client of the test's own whose period, when asked, runs far past its end once: the
// server has an xrun.
class PeriodStall {
public:
    PeriodStall()
    {
        jack_status_t status{};
        client_ = jack_client_open("Vorlan Test Stall", JackNoStartServer, &status);
        if (!client_)
            return;
        jack_set_process_callback(
            client_,
            [](jack_nframes_t, void* arg) {
                auto* self = static_cast<PeriodStall*>(arg);
                if (self->stall.exchange(false))
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return 0;
            },
            this);
        if (jack_activate(client_) != 0) {
            jack_client_close(client_);
            client_ = nullptr;
        }
    }
    ~PeriodStall()
    {
        if (client_)
            jack_client_close(client_);
    }
    PeriodStall(const PeriodStall&) = delete;
    PeriodStall& operator=(const PeriodStall&) = delete;
    bool ok() const { return client_ != nullptr; }
    std::atomic<bool> stall{false};

private:
    jack_client_t* client_ = nullptr;
};

// A run in which a message was gone in an xrun waits for nothing more: what the body waits for
// next (here what can never come, as the notice of a message that never arrived) ends the wait
// at once, so that the run is made again rather than judged.
TEST(MidiThreadFailures, ARunThatLostAMessageInAnXrunWaitsForNothingMore)
{
    testsupport::JackServer server;
    if (!server.start())
        GTEST_SKIP() << "JACK cannot start on this machine, so the real-stack test is skipped: " << server.failure();
    {
        JackInstrument synth;
        ASSERT_TRUE(synth.ok()) << synth.failure();
        const std::vector<std::string> got;
        JackRun run{synth, got, {}};
        PeriodStall stall;
        ASSERT_TRUE(stall.ok());
        stall.stall = true;
        ASSERT_TRUE(run.waitFor([] { return false; }));
        ASSERT_TRUE(run.lost);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_TRUE(run.waitFor([] { return false; }));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    }
    server.stop();
}
#endif
