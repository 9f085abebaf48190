// The transport primitives, the input handlers and the port layer, on the simulated instrument,
// on a machine without MIDI and on a configurable list of ports.
#include "midi/Key_Piano_Module.h"
#include "midi/IncomingViews.h"
#include "model/MacModule.h"
#include "model/Global_Module.h"
#include "editors/midi/MIDI_IO.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "editors/midi/MidiListClass.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Model_Module.h"
#include "midi/PortNames.h"
#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/NullTransport.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

using platform::bytesToString;
using platform::hexString;
using platform::MidiInputRole;

namespace {

std::string bytes(std::initializer_list<int> b) { return bytesToString(b); }

// The log's lines while it lives.
QStringList g_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_log.append(text); }
class LogKept {
public:
    LogKept()
    {
        g_log.clear();
        previous_ = qInstallMessageHandler(keepLog);
    }
    ~LogKept() { qInstallMessageHandler(previous_); }
    qsizetype count(const QString& line) const { return g_log.filter(line).size(); }

private:
    QtMessageHandler previous_;
};

// Records what the input side hands to the incoming dispatcher.
struct Recorder {
    std::vector<std::string> filtered, cc, pc;
    void install()
    {
        MidiInput::sinks().sysexFilter = [this](const std::string& p) { filtered.push_back(p); };
        MidiInput::sinks().acceptCC = [this](const platform::ByteBuffer& b) { cc.push_back(b.toString()); };
        MidiInput::sinks().acceptPC = [this](const platform::ByteBuffer& b) { pc.push_back(b.toString()); };
    }
};

void resetAll()
{
    MacModule::MACX = true;
    Model_Module::Family_ID = 70;
    Model_Module::Model_ID = 2;
    Model_Module::Device_ID = 0;
    MIDI_Module::resetState();
    Global_Module::offline = false;
}

void closeSetupWindow()
{
    if (MIDI_IO::exists())
        delete &MIDI_IO::instance();
}

// The editor on the simulated instrument, with both instrument ports connected.
class TransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAll();
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = 0;
        MIDI_Module::MIDI_IN_NUMBER = 0;
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        rec.install();
    }
    void TearDown() override
    {
        MidiInput::resetSinks();
        MIDI_OSX_Module::KillMIDI_OSX();
        closeSetupWindow();
    }
    const std::vector<std::string>& sent() { return sim.received(); }

    testsupport::TempFolders folders;
    testsupport::SimulatedInstrument sim;
    Recorder rec;
};

} // namespace

// ---- Send_CC and the local echo -------------------------------------------------------------

struct CCCase {
    int status, d1, d2;
    std::string wire;   // what goes out
    int echo;           // 0 none, 1 Accept_CC, 2 Accept_PC
};

TEST_F(TransportTest, SendCCSendsTheStatusBytesAndEchoesControllersAndProgramChanges)
{
    const CCCase cases[] = {
        {179, 7, 100, bytes({0xB3, 0x07, 0x64}), 1},
        {147, 60, 100, bytes({0x93, 0x3C, 0x64}), 0},
        // A program change is two bytes on the wire: a third would read as a second program change.
        {192, 5, 0, bytes({0xC0, 0x05}), 2},
        {0xE0, 0, 64, bytes({0xE0, 0x00, 0x40}), 0},
        {0xF8, 0, 0, bytes({0xF8}), 0},
    };
    for (const auto& c : cases) {
        sim.transport().clearSent();
        rec.cc.clear();
        rec.pc.clear();
        EXPECT_TRUE(MIDI_Module::Send_CC(c.status, c.d1, c.d2));
        ASSERT_EQ(sent().size(), 1u) << c.status;
        EXPECT_EQ(hexString(sent()[0]), hexString(c.wire));
        std::string three = bytes({c.status, c.d1, c.d2});
        EXPECT_EQ(rec.cc, c.echo == 1 ? std::vector<std::string>{three} : std::vector<std::string>{});
        EXPECT_EQ(rec.pc, c.echo == 2 ? std::vector<std::string>{three} : std::vector<std::string>{});
    }
}

TEST_F(TransportTest, SendCCRefusesValuesThatAreNotMidiBytes)
{
    const int bad[][3] = {{0x50, 1, 2}, {0xB0, 128, 0}, {0xB0, 0, -1}, {256, 0, 0}, {0xF0, 0, 0}, {0xC0, 200, 0}};
    for (const auto& b : bad) {
        EXPECT_FALSE(MIDI_Module::Send_CC(b[0], b[1], b[2]));
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(rec.cc.empty());
    EXPECT_TRUE(rec.pc.empty());
}

TEST_F(TransportTest, EchoRunsAlsoWhenNoOutputIsOpen)
{
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    EXPECT_TRUE(MIDI_Module::Send_CC(0xB1, 10, 64));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(rec.cc, std::vector<std::string>{bytes({0xB1, 0x0A, 0x40})});
}

TEST_F(TransportTest, SetSilenceSendsAllNotesOffOnSixteenChannels)
{
    MIDI_Module::Set_Silence();
    ASSERT_EQ(sent().size(), 16u);
    for (int ch = 0; ch < 16; ++ch)
        EXPECT_EQ(sent()[ch], bytes({0xB0 + ch, 123, 0}));
    EXPECT_EQ(rec.cc.size(), 16u);
}

// ---- Send_sysex -----------------------------------------------------------------------------

TEST_F(TransportTest, SendSysexSendsTheWholeMessageAsOnePacketAndKeepsIt)
{
    std::string big = MIDI_Module::SYSEX_HEADER() + std::string(5000, '\x11') + "\xF7";
    EXPECT_TRUE(MIDI_Module::Send_sysex(big));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], big);
    EXPECT_EQ(MIDI_Module::SysexSend, big);
}

TEST_F(TransportTest, SendSysexRefusesMalformedMessagesAndKeepsTheLastOne)
{
    std::string good = bytes({0xF0, 0x7D, 0x46, 0x02, 0x00, 0x01, 0xF7});
    ASSERT_TRUE(MIDI_Module::Send_sysex(good));
    sim.transport().clearSent();
    const std::string bad[] = {
        "",
        bytes({0xF0}),
        bytes({0x7D, 0x46, 0xF7}),             // no F0
        bytes({0xF0, 0x7D, 0x46}),             // no F7
        bytes({0xF0, 0x7D, 0x80, 0x02, 0xF7}), // a status byte inside
        bytes({0xF0, 0x01, 0xF7, 0x02, 0xF7}), // two messages in one
    };
    for (const auto& m : bad)
        EXPECT_FALSE(MIDI_Module::Send_sysex(m)) << hexString(m);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(MIDI_Module::SysexSend, good);
}

TEST_F(TransportTest, SendSysexWithoutOutputIsKeptButGoesNowhere)
{
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    std::string m = bytes({0xF0, 0x7D, 0x46, 0x02, 0x00, 0x10, 0xF7});
    EXPECT_TRUE(MIDI_Module::Send_sysex(m));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(MIDI_Module::SysexSend, m);
}

TEST_F(TransportTest, SysexHeaderFollowsTheModelIds)
{
    EXPECT_EQ(hexString(MIDI_Module::SYSEX_HEADER()), "F0 7D 46 02 00");
    Model_Module::Device_ID = 5;
    EXPECT_EQ(hexString(MIDI_Module::SYSEX_HEADER()), "F0 7D 46 02 05");
    EXPECT_EQ(sim.header(), bytes({0xF0, 0x7D, 0x46, 0x02, 0x00}));
}

// ---- Identity poll ----------------------------------------------------------------------------

TEST_F(TransportTest, PollSendsTheIdentityRequestByteForByteAndGoesOffLine)
{
    Global_Module::offline = true;
    MIDI_Module::POLL();
    ASSERT_GE(sent().size(), 1u);
    EXPECT_EQ(hexString(sent()[0]), "F0 7E 7F 06 01 F7");
    EXPECT_EQ(MIDI_Module::ON_START_Sequence, 101);
    EXPECT_FALSE(Global_Module::offline);
    // The MIDI setup window is made, hidden, and says so.
    ASSERT_TRUE(MIDI_IO::exists());
    EXPECT_FALSE(MIDI_IO::instance().isVisible());
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    EXPECT_EQ(MIDI_Module::ConnectionReported, MIDI_Module::Connection::OffLine);
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    delete &MIDI_IO::instance();
}

TEST_F(TransportTest, TheSimulatedInstrumentsIdentityReplyReachesTheIncomingDispatcher)
{
    MIDI_Module::POLL();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !rec.filtered.empty(); }));
    ASSERT_EQ(rec.filtered.size(), 1u);
    const auto& r = rec.filtered[0];
    ASSERT_EQ(r.size(), 15u);
    EXPECT_EQ(hexString(r.substr(0, 10)), "F0 7E 00 06 02 7D 46 00 02 00");
    EXPECT_EQ(uint8_t(r.back()), 0xF7);
}

// ---- Instrument input -------------------------------------------------------------------------

TEST_F(TransportTest, InstrumentPacketsGoWholeToTheDispatcherAndControllersBehindAControllerAreHandedOn)
{
    struct Case {
        std::string packet;
        std::vector<std::string> cc, pc;
    };
    const Case cases[] = {
        {bytes({0xB0, 0x07, 0x64, 0xB1, 0x0A, 0x40, 0xC2, 0x05}), {bytes({0xB1, 0x0A, 0x40})}, {bytes({0xC2, 0x05})}},
        {bytes({0xB0, 0x07, 0x64, 0x90, 0x3C, 0x64}), {}, {}},
        {bytes({0x90, 0x3C, 0x64, 0xB0, 0x07, 0x64}), {}, {}},
        {bytes({0xB0, 0x07, 0x64, 0xB0, 0x0A}), {}, {}},
        {bytes({0xB0, 0x07, 0x64, 0xC1}), {}, {}},
    };
    for (const auto& c : cases) {
        rec = Recorder();
        rec.install();
        MIDIInPortInClass port;
        port.Event_Read({c.packet});
        EXPECT_EQ(rec.filtered, std::vector<std::string>{c.packet});
        EXPECT_EQ(rec.cc, c.cc) << hexString(c.packet);
        EXPECT_EQ(rec.pc, c.pc) << hexString(c.packet);
    }
}

TEST_F(TransportTest, APacketListIsHandedOnInOrder)
{
    MIDIInPortInClass port;
    PacketList list = {bytes({0xF0, 0x7D}), bytes({0x01, 0x02}), bytes({0x03, 0xF7})};
    port.Event_Read(list);
    EXPECT_EQ(rec.filtered, list);
    port.Event_Read({});
    EXPECT_EQ(rec.filtered.size(), 3u);
}

TEST_F(TransportTest, MessagesOnTheInstrumentPortArriveThroughTheTransportOnTheNextTurn)
{
    sim.send(bytes({0x90, 0x3C, 0x64}));
    EXPECT_TRUE(rec.filtered.empty()); // not inside the sender's call
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !rec.filtered.empty(); }));
    EXPECT_EQ(rec.filtered[0], bytes({0x90, 0x3C, 0x64}));
}

// ---- Control keyboard ---------------------------------------------------------------------------

TEST_F(TransportTest, KeyboardNotesControllersAndSystemMessagesPassThrough)
{
    MIDIInPortKbdClass kbd;
    kbd.Event_Read({bytes({0x90, 0x3C, 0x64}), bytes({0x80, 0x3C, 0x00})});
    kbd.Event_Read({bytes({0xE0, 0x00, 0x40})}); // pitch bend: not passed
    kbd.Event_Read({bytes({0xD0, 0x40})});       // channel pressure: not passed
    kbd.Event_Read({bytes({0xC3, 0x05})});       // program change, two bytes
    kbd.Event_Read({bytes({0xF8})});             // clock, one byte
    kbd.Event_Read({bytes({0xB2, 0x01, 0x7F})});
    std::vector<std::string> expected = {bytes({0x90, 0x3C, 0x64}), bytes({0x80, 0x3C, 0x00}), bytes({0xC3, 0x05}),
                                         bytes({0xF8}), bytes({0xB2, 0x01, 0x7F})};
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(rec.pc, std::vector<std::string>{bytes({0xC3, 0x05, 0x00})});
    EXPECT_EQ(rec.cc, std::vector<std::string>{bytes({0xB2, 0x01, 0x7F})});
}

TEST_F(TransportTest, KeyboardSysexIsJoinedOverPacketsAndSentOnceWhenSwitchedOn)
{
    MIDI_Module::MC_SysexOn = true;
    MIDIInPortKbdClass kbd;
    kbd.Event_Read({bytes({0xF0, 0x01, 0x02})});
    EXPECT_TRUE(sent().empty());
    kbd.Event_Read({bytes({0x03, 0xF7})});
    EXPECT_EQ(sent(), std::vector<std::string>{bytes({0xF0, 0x01, 0x02, 0x03, 0xF7})});
    EXPECT_EQ(kbd.MinmV, bytes({0xF0, 0x01, 0x02, 0x03, 0xF7}));
    EXPECT_FALSE(kbd.VMIDIMes.Open());
}

TEST_F(TransportTest, AKeyboardNoteBetweenThePiecesOfASysexEndsItUnsent)
{
    MIDI_Module::MC_SysexOn = true;
    MIDIInPortKbdClass kbd;
    kbd.Event_Read({bytes({0xF0, 0x01, 0x02})});
    kbd.Event_Read({bytes({0x90, 0x3C, 0x64})});
    kbd.Event_Read({bytes({0xF8})}); // real time ends nothing
    kbd.Event_Read({bytes({0x03, 0xF7})});
    EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0x90, 0x3C, 0x64}), bytes({0xF8})}));
    // Real time between the pieces of the next one leaves it whole.
    kbd.Event_Read({bytes({0xF0, 0x04})});
    kbd.Event_Read({bytes({0xF8})});
    kbd.Event_Read({bytes({0x05, 0xF7})});
    EXPECT_EQ(sent().back(), bytes({0xF0, 0x04, 0x05, 0xF7}));
}

TEST_F(TransportTest, KeyboardSysexSwitchedOffDropsOnlyTheSysexPackets)
{
    MIDIInPortKbdClass kbd;
    kbd.Event_Read({bytes({0xF0, 0x01, 0x02}), bytes({0x03, 0xF7}), bytes({0x90, 0x3C, 0x64})});
    EXPECT_EQ(sent(), std::vector<std::string>{bytes({0x90, 0x3C, 0x64})});
}

TEST_F(TransportTest, KeyboardSysexIsCappedAndStrayDataIsNeverSent)
{
    MIDI_Module::MC_SysexOn = true;
    MIDIInPortKbdClass kbd;
    // Data with no message open is no message, nor is what an F7 ends after it.
    kbd.Event_Read({bytes({0x01, 0x02})});
    kbd.Event_Read({bytes({0x03, 0xF7})});
    EXPECT_FALSE(kbd.VMIDIMes.Open());
    EXPECT_TRUE(sent().empty());
    // A message longer than the cap is dropped whole; what follows it up to its F7 is no message
    // of its own.
    std::string huge(MIDIInPortKbdClass::kMaxSysexLength, '\x05');
    huge[0] = char(0xF0);
    kbd.Event_Read({huge});
    kbd.Event_Read({bytes({0x05, 0x05})});
    EXPECT_TRUE(kbd.VMIDIMes.Pending().empty());
    kbd.Event_Read({bytes({0x06, 0xF7})});
    EXPECT_TRUE(sent().empty());
    // The next proper message goes through.
    kbd.Event_Read({bytes({0xF0, 0x7D, 0x01, 0xF7})});
    EXPECT_EQ(sent(), std::vector<std::string>{bytes({0xF0, 0x7D, 0x01, 0xF7})});
}

// A message too long is said once in the log, however many packets bring it; the next one too
// long is said again.
TEST_F(TransportTest, AKeyboardSysexTooLongIsLoggedOnceForTheMessage)
{
    MIDI_Module::MC_SysexOn = true;
    MIDIInPortKbdClass kbd;
    const QString line = "control keyboard SysEx longer than 65536 bytes dropped";
    const LogKept log;
    const std::string piece(MIDIInPortKbdClass::kMaxSysexLength / 2, '\x05');
    kbd.Event_Read({bytes({0xF0}) + piece});
    kbd.Event_Read({piece});
    kbd.Event_Read({piece});
    kbd.Event_Read({piece});
    kbd.Event_Read({bytes({0x06, 0xF7})});
    EXPECT_EQ(log.count(line), 1);
    kbd.Event_Read({bytes({0xF0}) + piece + piece});
    kbd.Event_Read({piece + bytes({0xF7})});
    EXPECT_EQ(log.count(line), 2);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(kbd.VMIDIMes.DroppedTooLong(), 2u);
}

TEST_F(TransportTest, AnInstrumentSysexTooLongIsLoggedOnceForTheMessage)
{
    MidiInput::resetSinks();
    Mtn_MIDI_Module::Assembly().Clear();
    const QString line =
        QString("instrument SysEx longer than %1 bytes dropped").arg(qulonglong(SysExAssembly::kMaxMessageSize));
    const LogKept log;
    const std::string piece(SysExAssembly::kMaxMessageSize / 2, '\x11');
    MIDIInPortInClass in;
    in.Event_Read({bytes({0xF0}) + piece});
    in.Event_Read({piece});
    in.Event_Read({piece});
    in.Event_Read({bytes({0x12, 0xF7})});
    EXPECT_EQ(log.count(line), 1);
    EXPECT_FALSE(Mtn_MIDI_Module::Assembly().Open());
    Mtn_MIDI_Module::Assembly().Clear();
}

// A SysEx cut off before its F7, by a status byte (in its packet or apart) or by a new F0, is
// said once in the log for the message; real time inside one, and a status byte with no message
// open, cut nothing.
TEST_F(TransportTest, ASysexCutOffUnfinishedIsLoggedOnceForTheMessage)
{
    MIDI_Module::MC_SysexOn = true;
    MIDIInPortKbdClass kbd;
    const QString byStatus = "control keyboard SysEx cut off by a status byte before its F7 dropped";
    const QString byStart = "control keyboard SysEx cut off by a new F0 before its F7 dropped";
    const LogKept log;
    kbd.Event_Read({bytes({0xF0, 0x7D, 0x01}), bytes({0x90, 0x3C, 0x40}), bytes({0x02, 0xF7})});
    EXPECT_EQ(log.count(byStatus), 1);
    kbd.Event_Read({bytes({0xF0, 0x7D, 0x03, 0xF2, 0x04, 0xF7})});
    EXPECT_EQ(log.count(byStatus), 2);
    kbd.Event_Read({bytes({0xF0, 0x7D, 0x05}), bytes({0xF0, 0x7D, 0x06, 0xF7})});
    EXPECT_EQ(log.count(byStart), 1);
    kbd.Event_Read({bytes({0xF0, 0x7D, 0x07}), bytes({0xF8}), bytes({0x08, 0xFE, 0xF7}), bytes({0x80, 0x3C, 0x00})});
    EXPECT_EQ(log.count(byStatus), 2);
    EXPECT_EQ(log.count(byStart), 1);
    EXPECT_EQ(g_log.filter("cut off").size(), 3);
    EXPECT_EQ(sent(), (std::vector<std::string>{bytes({0x90, 0x3C, 0x40}), bytes({0xF0, 0x7D, 0x06, 0xF7}),
                                                bytes({0xF8}), bytes({0xF0, 0x7D, 0x07, 0x08, 0xF7}),
                                                bytes({0x80, 0x3C, 0x00})}));

    // The instrument's input says it in its own words.
    MidiInput::resetSinks();
    Mtn_MIDI_Module::Assembly().Clear();
    MIDIInPortInClass in;
    in.Event_Read({bytes({0xF0, 0x7D, 0x09}), bytes({0xB0, 0x07, 0x64})});
    EXPECT_EQ(log.count("instrument SysEx cut off by a status byte before its F7 dropped"), 1);
    EXPECT_FALSE(Mtn_MIDI_Module::Assembly().Open());
}

// The editor's MIDI layer gives the transport the SysEx limit of each input's assembly for the
// inputs the transport joins itself (JACK's): the control keyboard's is its own, shorter one.
TEST_F(TransportTest, TheTransportJoinsNoSysexLongerThanTheAssemblyTakes)
{
    using platform::MidiInputRole;
    EXPECT_EQ(platform::midiTransport().largestSysex(MidiInputRole::Instrument), SysExAssembly::kMaxMessageSize);
    EXPECT_EQ(platform::midiTransport().largestSysex(MidiInputRole::Keyboard), MIDIInPortKbdClass::kMaxSysexLength);
}

TEST_F(TransportTest, KeyboardMessagesArriveThroughTheTransport)
{
    MIDI_Module::MIDI_KBD_NUMBER = 0;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    sim.transport().reply(bytes({0x91, 0x40, 0x50}), MidiInputRole::Keyboard);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !sent().empty(); }));
    EXPECT_EQ(sent()[0], bytes({0x91, 0x40, 0x50}));
    EXPECT_TRUE(rec.filtered.empty()); // the keyboard does not feed the instrument's input
}

// ---- Windows-shaped handlers --------------------------------------------------------------------

TEST_F(TransportTest, WindowsShortMessagesF0ToF7NeedTheClockSwitch)
{
    MyWindowsMIDIInputMBS in;
    in.Event_DeviceData(0, 0xF2, 1, 2, 0);
    EXPECT_TRUE(rec.filtered.empty());
    in.Event_DeviceData(0, 0xF8, 0, 0, 0);
    in.Event_DeviceData(0, 0x90, 60, 100, 0);
    MIDI_Module::MI_ClockOn = true;
    in.Event_DeviceData(0, 0xF2, 1, 2, 0);
    in.Event_DeviceLongData(0, bytes({0xF0, 0x01, 0xF7}));
    std::vector<std::string> expected = {bytes({0xF8, 0, 0}), bytes({0x90, 60, 100}), bytes({0xF2, 1, 2}),
                                         bytes({0xF0, 0x01, 0xF7})};
    EXPECT_EQ(rec.filtered, expected);
}

// A system common message the clock switch keeps back still ends a SysEx whose pieces are
// still coming: the rest is no message of its own, and the next whole one goes through.
TEST_F(TransportTest, WindowsSystemCommonKeptBackStillEndsASysexInPieces)
{
    MidiInput::resetSinks();
    Mtn_MIDI_Module::Assembly().Clear();
    MyWindowsMIDIInputMBS in;
    in.Event_DeviceLongData(0, bytes({0xF0, 0x7D, 0x01}));
    ASSERT_TRUE(Mtn_MIDI_Module::Assembly().Open());
    in.Event_DeviceData(0, 0xF2, 1, 2, 0);
    EXPECT_FALSE(Mtn_MIDI_Module::Assembly().Open());
    const std::size_t stray = Mtn_MIDI_Module::Assembly().DroppedStrayBytes();
    in.Event_DeviceLongData(0, bytes({0x02, 0xF7}));
    EXPECT_EQ(Mtn_MIDI_Module::Assembly().DroppedStrayBytes(), stray + 2);
    // Real time keeps back nothing and ends nothing.
    in.Event_DeviceLongData(0, bytes({0xF0, 0x7D, 0x03}));
    in.Event_DeviceData(0, 0xF8, 0, 0, 0);
    EXPECT_TRUE(Mtn_MIDI_Module::Assembly().Open());
    EXPECT_EQ(Mtn_MIDI_Module::Assembly().Pending(), bytes({0xF0, 0x7D, 0x03}));
    Mtn_MIDI_Module::Assembly().Clear();
}

TEST_F(TransportTest, WindowsKeyboardNotesShowOnThePianoOfTheirChannel)
{
    std::vector<std::string> keys;
    IncomingViews::views().pianoNoteOn = [&](IncomingViews::Int n) { keys.push_back("down " + std::to_string(n)); };
    IncomingViews::views().pianoNoteOff = [&](IncomingViews::Int n) { keys.push_back("up " + std::to_string(n)); };
    Key_Piano_Module::MIDI_CH = 3;
    MyWindowsMIDIKeyboardMBS kbd;
    kbd.Event_DeviceData(0, 0x93, 60, 64, 0); // the piano window is closed
    EXPECT_TRUE(keys.empty());
    Key_Piano_Module::VPiano_Win = 1;
    kbd.Event_DeviceData(0, 0x93, 60, 64, 0);
    kbd.Event_DeviceData(0, 0x94, 61, 64, 0); // another channel
    kbd.Event_DeviceData(0, 0x93, 62, 0, 0);  // the velocity is not looked at
    kbd.Event_DeviceData(0, 0x83, 60, 0, 0);
    kbd.Event_DeviceData(0, 0xB3, 1, 64, 0); // controllers show nothing
    kbd.Event_DeviceData(0, 0xA3, 60, 64, 0);
    EXPECT_EQ(keys, (std::vector<std::string>{"down 60", "down 62", "up 60"}));
    EXPECT_TRUE(rec.filtered.empty()); // the keyboard does not feed the instrument's input
    Key_Piano_Module::VPiano_Win = 0;
    Key_Piano_Module::MIDI_CH = 0;
    IncomingViews::clear();
}

// ---- Port layer ---------------------------------------------------------------------------------

namespace {

class PortLayerTest : public ::testing::Test {
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override
    {
        if (MIDI_OSX_Module::clientOpen)
            MIDI_OSX_Module::KillMIDI_OSX();
        closeSetupWindow();
        platform::setMidiTransport(std::move(previous));
    }
    testsupport::PortListTransport& install(std::vector<std::string> in, std::vector<std::string> out)
    {
        auto t = std::make_unique<testsupport::PortListTransport>(std::move(in), std::move(out));
        auto* raw = t.get();
        previous = platform::setMidiTransport(std::move(t));
        return *raw;
    }
    void writeSettings(const std::string& inName, const std::string& kbdName, const std::string& outName)
    {
        std::vector<std::string> lines = {"0", "0", "0", inName, kbdName, outName};
        ASSERT_TRUE(platform::writeTextLines(MIDI_Module::midiSettingsPath(), lines));
    }

    testsupport::TempFolders folders;
    std::unique_ptr<platform::MidiTransport> previous;
};

} // namespace

TEST_F(PortLayerTest, SavedNamesReconnectTheirPortsLetterCaseIgnored)
{
    auto& t = install({"Keys:Keys 1 20:0", "Synth:Synth In 24:0"}, {"Other Out", "SYNTH:SYNTH OUT 24:0"});
    writeSettings("synth:synth in 28:0", "keys:keys 1 20:0", "Synth:Synth Out 24:0");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 2);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[2], "Synth:Synth In 24:0");
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(t.openInputIndex[0], 1);
    EXPECT_EQ(t.openInputIndex[1], 0);
    EXPECT_EQ(t.openOutputIndex, 1);
    // The names of the ports now connected are what the file keeps.
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Synth:Synth In 24:0");
}

TEST_F(PortLayerTest, OfEqualNamesTheLaterPortIsChosenAndAbsentNamesAreKept)
{
    auto& t = install({"Twin", "Twin", "Pad"}, {"Twin"});
    writeSettings("Twin", "Gone Keyboard", "Gone Out");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 2 - 1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(t.openOutputIndex, -1);
    EXPECT_EQ(t.openInputIndex[1], -1);
    MIDI_OSX_Module::KillMIDI_OSX();
    auto lines = platform::readTextLines(MIDI_Module::midiSettingsPath());
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 24u);
    EXPECT_EQ((*lines)[4], "Gone Keyboard");
    EXPECT_EQ((*lines)[5], "Gone Out");
    // Shut down: every port closed.
    EXPECT_EQ(t.openInputIndex[0], -1);
}

TEST_F(PortLayerTest, ChoosingNoPortClearsTheSavedNameAndAPositionPastTheListConnectsNothing)
{
    auto& t = install({"A", "B"}, {"X"});
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "X");
    MIDI_Module::MIDI_OUT_NUMBER = 7;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(t.openOutputIndex, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "X");
    MIDI_Module::MIDI_OUT_NUMBER = -1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "");
}

// A role left without a port (its saved name empty) stays without one at the next start, also
// where the system lists a port under an empty name.
TEST_F(PortLayerTest, ARoleLeftWithoutAPortIsNotConnectedToAPortWithoutAName)
{
    auto& t = install({"", "B"}, {""});
    writeSettings("", "", "");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(t.openInputIndex[0], -1);
    EXPECT_EQ(t.openInputIndex[1], -1);
    EXPECT_EQ(t.openOutputIndex, -1);
}

TEST_F(PortLayerTest, InstrumentAndKeyboardMayShareOneSource)
{
    auto& t = install({"Both"}, {});
    writeSettings("Both", "Both", "");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(t.openInputIndex[0], 0);
    EXPECT_EQ(t.openInputIndex[1], 0);
}

TEST_F(PortLayerTest, NoMoreThanSixtyFourPortsAreListed)
{
    std::vector<std::string> many;
    for (int i = 0; i < 70; ++i)
        many.push_back("Port " + std::to_string(i));
    install(many, many);
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 64);
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 64);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME.size(), 65u);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[64], "Port 63");
}

TEST_F(PortLayerTest, AnEmptyListingKeepsTheEarlierNames)
{
    auto& t = install({"A"}, {"B"});
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    t.inputs_.clear();
    t.outputs_.clear();
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[1], "A");
}

TEST_F(PortLayerTest, WithoutAMidiSystemTheEditorStartsListsNothingAndWorksOffLine)
{
    previous = platform::setMidiTransport(std::make_unique<testsupport::NullTransport>());
    writeSettings("Synth", "", "Synth");
    testsupport::shownMessages().clear();
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    // The start-up says once that there is no MIDI client, and goes on.
    EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 0);
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    MIDI_Module::POLL();
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    EXPECT_TRUE(MIDI_Module::Send_sysex(MIDI_Module::identityRequest()));
    EXPECT_TRUE(MIDI_Module::Send_CC(0xB0, 7, 100));
    MIDI_IO::instance().DisplayDevices();
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    EXPECT_FALSE(MIDI_IO::instance().DeviceList_Changed());
    MIDI_IO::instance().Action_Vor();
    MIDI_OSX_Module::KillMIDI_OSX();
    // Nothing lost: the saved port names are written back for the day the ports are there.
    auto lines = platform::readTextLines(MIDI_Module::midiSettingsPath());
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[3], "Synth");
    EXPECT_EQ((*lines)[5], "Synth");
}

TEST_F(PortLayerTest, TheWindowsShapedLayerRunsOnTheSameTransport)
{
    MacModule::MACX = false;
    auto& t = install({"In A", "Keys"}, {"Out A"});
    MIDI_PC_Module::GetDeviceNamesPC();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = 1;
    EXPECT_TRUE(MIDI_Module::Send_CC(0x90, 60, 1)); // no output yet: nothing goes out
    EXPECT_TRUE(t.sent.empty());
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Out A");
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Keys");
    MIDI_Module::Send_sysex(bytes({0xF0, 0x01, 0xF7}));
    // The keyboard passes through to the output.
    t.receive(MidiInputRole::Keyboard, bytes({0x92, 0x30, 0x40}));
    std::vector<std::string> expected = {bytes({0xF0, 0x01, 0xF7}), bytes({0x92, 0x30, 0x40})};
    EXPECT_EQ(t.sent, expected);
    // The keyboard never opens the instrument's own input a second time.
    MIDI_Module::MIDI_KBD_NUMBER = 0;
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    EXPECT_EQ(t.openInputIndex[1], 1);
    MIDI_PC_Module::KillMIDI_PC();
    EXPECT_EQ(t.openOutputIndex, -1);
    EXPECT_EQ(t.openInputIndex[0], -1);
    EXPECT_EQ(t.openInputIndex[1], -1);
}

// A device that fails to open stays in its role, unopened: the senders hand it what they send,
// which goes nowhere, nothing is said, and the saved name stays; a closed role keeps its object.
TEST_F(PortLayerTest, TheWindowsShapedLayerKeepsADeviceThatFailedToOpen)
{
    MacModule::MACX = false;
    auto& t = install({"In A"}, {"Out A"});
    MIDI_PC_Module::GetDeviceNamesPC();
    MIDI_Module::MIDI_OUT_STRING = "Out Before";
    MIDI_Module::MIDI_IN_STRING = "In Before";
    MIDI_Module::MIDI_OUT_NUMBER = 3; // past the one output listed
    MIDI_Module::MIDI_IN_NUMBER = 3;
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    EXPECT_TRUE(MIDI_PC_Module::MIDI_PC_OUTPUT_OUT);
    EXPECT_TRUE(MIDI_PC_Module::MIDI_PC_INPUT_IN);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Out Before");
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "In Before");
    EXPECT_EQ(t.openOutputIndex, -1);
    MIDI_Module::Send_sysex(bytes({0xF0, 0x01, 0xF7}));
    EXPECT_TRUE(t.sent.empty());

    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Out A");
    MIDI_PC_Module::MIDI_OUT_PC_DEACTIVATE();
    EXPECT_TRUE(MIDI_PC_Module::MIDI_PC_OUTPUT_OUT) << "closed, it stays in its role";
    EXPECT_EQ(t.openOutputIndex, -1);
    MIDI_PC_Module::KillMIDI_PC();
}

// The Windows-shaped keyboard passes a SysEx on as the transport joined it: one too long is
// dropped, and said once.
TEST_F(PortLayerTest, TheWindowsShapedKeyboardLogsASysexTooLongOnce)
{
    MacModule::MACX = false;
    auto& t = install({"In A", "Keys"}, {"Out A"});
    MIDI_PC_Module::GetDeviceNamesPC();
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = 1;
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    const LogKept log;
    std::string huge(MIDIInPortKbdClass::kMaxSysexLength + 1, '\x05');
    huge.front() = char(0xF0);
    huge.back() = char(0xF7);
    EXPECT_EQ(t.largestSysex(MidiInputRole::Keyboard), MIDIInPortKbdClass::kMaxSysexLength);
    t.receive(MidiInputRole::Keyboard, huge);
    EXPECT_EQ(log.count("control keyboard SysEx longer than 65536 bytes dropped"), 1);
    EXPECT_TRUE(t.sent.empty());
    t.receive(MidiInputRole::Keyboard, bytes({0xF0, 0x7D, 0x01, 0xF7}));
    EXPECT_EQ(t.sent, std::vector<std::string>{bytes({0xF0, 0x7D, 0x01, 0xF7})});
    MIDI_PC_Module::KillMIDI_PC();
}

TEST(PortNamesTest, ComparisonsIgnoreCaseAndTheSystemAddress)
{
    EXPECT_TRUE(PortNames::sameName("Synth:Synth MIDI 1 20:0", "synth:synth midi 1 24:0"));
    EXPECT_FALSE(PortNames::sameName("Synth:Synth MIDI 1", "Synth:Synth MIDI 2"));
    EXPECT_TRUE(PortNames::matchesDevice("Talmero Belmar", "talmero belmar"));
    EXPECT_TRUE(PortNames::matchesDevice("TALMERO BELMAR:Talmero Belmar MIDI 1 20:0", "talmero belmar"));
    EXPECT_TRUE(PortNames::matchesDevice("USB Hub:Talmero Belmar 20:1", "talmero belmar"));
    EXPECT_FALSE(PortNames::matchesDevice("Talmero Belmar 2", "talmero belmar"));
    EXPECT_FALSE(PortNames::matchesDevice("Talmero Belmarx:Port", "talmero belmar"));
}

TEST_F(PortLayerTest, TheRealBackEndStartsWhateverTheMachineHas)
{
    // On a machine without a MIDI system the back-end reports itself unavailable and lists
    // nothing; with one it lists its ports. Either way the editor starts and polls.
    previous = platform::setMidiTransport(platform::makeRtMidiTransport());
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    if (!platform::midiTransport().available()) {
        EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 0);
        EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 0);
        EXPECT_FALSE(platform::midiTransport().errorText().empty());
    }
    EXPECT_LE(MIDI_Module::MIDIPORT_IN_COUNT, 64);
    MIDI_Module::POLL();
    EXPECT_EQ(MIDI_IO::instance().StatC->text().toStdString(), "Not Connected");
    MIDI_IO::instance().DisplayDevices();
    MIDI_OSX_Module::KillMIDI_OSX();
}

TEST_F(PortLayerTest, AFailedSaveAtQuitIsToldAndTheClosingGoesOn)
{
    auto& t = install({"A"}, {"B"});
    writeSettings("A", "", "B");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    ASSERT_EQ(t.openOutputIndex, 0);
    testsupport::shownMessages().clear();
    platform::setApplicationFolderOverride(folders.app() + "/gone/away");
    MIDI_OSX_Module::KillMIDI_OSX();
    platform::setApplicationFolderOverride(folders.app());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("MIDI settings could not be saved"), std::string::npos);
    EXPECT_EQ(t.openOutputIndex, -1);
    EXPECT_EQ(t.openInputIndex[0], -1);
}

TEST_F(PortLayerTest, TheEditorsOwnPortsAreNotListedAndPositionsFollowTheList)
{
    auto& t = install({"Vorlan Editor:Vorlan Editor Out 130:0", "Synth:Synth In 24:0"},
                      {"Vorlan Editor:Vorlan Editor In 129:0", "Other:Other 20:0", "Synth:Synth Out 24:0"});
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    ASSERT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 1);
    ASSERT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 2);
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_NAME[2], "Synth:Synth Out 24:0");
    EXPECT_EQ(MIDI_OSX_Module::NumberOfDestinations(), 2);
    MIDI_Module::MIDI_OUT_NUMBER = 1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(t.openOutputIndex, 2); // the system's index of "Synth Out"
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(t.openInputIndex[0], 1);
    // A port plugged in before the next listing: the chosen one is still found by its name.
    t.outputs_.insert(t.outputs_.begin(), "New:New 28:0");
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(t.openOutputIndex, 3);
    // A port gone since the listing: nothing is opened.
    t.outputs_.pop_back();
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(t.openOutputIndex, -1);
}

// The connected device's name: the first ID of the connection list that finds an object names it
// (an object without a name gives empty text); IDs of 0 and unknown IDs are passed over; a port
// with no list, or none found, gives empty text; a list ending inside an ID raises.
TEST(PortNamesTest, TheConnectedDeviceIsTheFirstObjectTheConnectionListFinds)
{
    auto ids = [](std::initializer_list<int32_t> list) {
        std::string data;
        for (int32_t id : list)
            data.append(reinterpret_cast<const char*>(&id), sizeof id);
        return data;
    };
    const auto find = [](int32_t id) -> std::optional<std::string> {
        if (id == 7)
            return std::string("Z");
        if (id == 8)
            return std::string("Other");
        if (id == 9)
            return std::string(); // an object without a name
        return std::nullopt;
    };
    struct Case {
        std::optional<std::string> list;
        std::string name;
    };
    const Case cases[] = {
        {std::nullopt, ""},     {ids({}), ""},        {ids({7}), "Z"},         {ids({0, 5, 8, 7}), "Other"},
        {ids({9, 7}), ""},      {ids({0, 0}), ""},    {ids({-3, 7}), "Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortNames::connectedDeviceName(c.list, find), c.name) << (c.list ? c.list->size() : -1);
    EXPECT_THROW(PortNames::connectedDeviceName(ids({0}) + "ab", find), platform::OutOfBoundsException);
    EXPECT_EQ(PortNames::displayName("X:Y", ""), "X:Y");
    EXPECT_EQ(PortNames::displayName("X:Y", "Z"), "X:Y:Z");
    EXPECT_EQ(PortNames::displayName(":", ""), ":");
    // The transport gives no connection list: a port is listed under its system name.
    EXPECT_EQ(MIDI_OSX_Module::MSBGetDeviceNames(true, 0), "");
}

TEST(PortNamesTest, TheEditorsOwnPortsAreKnownByTheirDevicePart)
{
    EXPECT_TRUE(PortNames::isOwnPort("Vorlan Editor:Vorlan Editor In 129:0"));
    EXPECT_TRUE(PortNames::isOwnPort("vorlan editor:x"));
    EXPECT_FALSE(PortNames::isOwnPort("Vorlan Editor"));
    EXPECT_FALSE(PortNames::isOwnPort("Vorlan MIDI 1"));
    auto l = PortNames::listPorts({"a", "Vorlan Editor:b", "c", "d"}, 2);
    EXPECT_EQ(l.names, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(l.indices, (std::vector<int>{0, 2}));
}

TEST_F(PortLayerTest, TheWindowsShapedInstrumentInputReachesTheDispatcher)
{
    MacModule::MACX = false;
    auto& t = install({"In A"}, {"Out A"});
    Recorder rec;
    rec.install();
    MIDI_PC_Module::GetDeviceNamesPC();
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    ASSERT_TRUE(MIDI_PC_Module::MIDI_PC_INPUT_IN);
    t.receive(MidiInputRole::Instrument, bytes({0xF2, 0x01, 0x02})); // needs the clock switch
    t.receive(MidiInputRole::Instrument, bytes({0xC1, 0x05}));       // a two-byte message, padded
    t.receive(MidiInputRole::Instrument, bytes({0xF0, 0x7D, 0x01, 0xF7}));
    std::vector<std::string> expected = {bytes({0xC1, 0x05, 0x00}), bytes({0xF0, 0x7D, 0x01, 0xF7})};
    EXPECT_EQ(rec.filtered, expected);
    // A SysEx in three pieces: the data and the end go on whole, as no short messages of their own.
    rec.filtered.clear();
    t.receive(MidiInputRole::Instrument, bytes({0xF0, 0x7D}));
    t.receive(MidiInputRole::Instrument, bytes({0x01, 0x02, 0x03, 0x04}));
    t.receive(MidiInputRole::Instrument, bytes({0xF7}));
    expected = {bytes({0xF0, 0x7D}), bytes({0x01, 0x02, 0x03, 0x04}), bytes({0xF7})};
    EXPECT_EQ(rec.filtered, expected);
    MIDI_PC_Module::MIDI_IN_PC_DEACTIVATE();
    t.receive(MidiInputRole::Instrument, bytes({0x90, 0x3C, 0x64}));
    EXPECT_EQ(rec.filtered.size(), 3u);
    MidiInput::resetSinks();
    MIDI_PC_Module::KillMIDI_PC();
}

TEST(PortNamesTest, TheEditorsOwnPortsAreKnownAlsoUnderJacksNumberedClientNames)
{
    const std::pair<const char*, bool> cases[] = {
        {"Vorlan Editor:Vorlan Editor In", true},
        {"Vorlan Editor-01:Vorlan Editor In", true},
        {"vorlan editor-12:Vorlan Editor Out", true},
        {"Vorlan Editor-:In", false},
        {"Vorlan Editor-x1:In", false},
        {"Vorlan Editors:In", false},
        {"Vorlan Synth Out:MIDI 1", false},
        {"Vorlan Editor", false},
    };
    for (const auto& [name, own] : cases)
        EXPECT_EQ(PortNames::isOwnPort(name), own) << name;
}

TEST_F(PortLayerTest, ALostMidiSystemIsToldKeepsTheSavedNamesAndReconnectsWhenBack)
{
    auto& t = install({"Synth:In"}, {"Synth:Out"});
    writeSettings("Synth:In", "", "Synth:Out");
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_IO& window = MIDI_IO::instance();
    window.DisplayDevices();
    EXPECT_EQ(window.SystemLB->text().toStdString(), "MIDI system: Test MIDI");
    ASSERT_TRUE(t.outputOpen());
    testsupport::shownMessages().clear();

    t.lose("the test server stopped");
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0].rfind("MIDI connection lost: the test server stopped.", 0), 0u);
    EXPECT_FALSE(MIDI_OSX_Module::clientOpen);
    EXPECT_EQ(window.SystemLB->text().toStdString(), "No MIDI system: the test server stopped");
    // Off line from then on, in the status line too.
    EXPECT_EQ(window.StatC->text().toStdString(), "Not Connected");
    EXPECT_TRUE(InstrumentPresence::offLine());
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Synth:In");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Synth:Out");
    // While it is gone the port watch finds nothing and opens nothing.
    window.TimerConn_Action();
    EXPECT_FALSE(t.outputOpen());

    // Back: the next tick of the off-line port watch finds it and connects the saved ports.
    t.comesBack = true;
    const std::size_t sentBefore = t.sent.size();
    window.TimerConn_Action();
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        return t.sent.size() > sentBefore && t.sent.back() == MIDI_Module::identityRequest() &&
               window.SystemLB->text() == "MIDI system: Test MIDI";
    })) << "the instrument was not polled after the MIDI system came back";
    EXPECT_TRUE(MIDI_OSX_Module::clientOpen);
    EXPECT_EQ(t.openOutputIndex, 0);
    EXPECT_EQ(t.openInputIndex[0], 0);
    EXPECT_EQ(window.SystemLB->text().toStdString(), "MIDI system: Test MIDI");
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 1);
    EXPECT_EQ(window.Cbo->ListCount(), 1);
    EXPECT_EQ(window.Cbo->ListIndex(), 0);
    EXPECT_EQ(t.sent.back(), MIDI_Module::identityRequest()); // and the instrument is polled
}

TEST_F(PortLayerTest, TheSetupWindowSaysPlainlyThatThereIsNoMidiSystem)
{
    previous = platform::setMidiTransport(std::make_unique<testsupport::NullTransport>());
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_IO::instance().DisplayDevices();
    EXPECT_EQ(MIDI_IO::instance().SystemLB->text().toStdString(), "No MIDI system (test)");
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 0);
}
