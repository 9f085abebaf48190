// Runs that stop short, as a musician meets them on the simulated instrument: a receive cut by
// an unplug or a silence says where it stopped, why, what came and what was not received; a dump
// the instrument refuses is said at once as a refusal, naming what was not sent, and the editor
// stays on line; a bank send stopped half-way names the programs not sent; the CC sequencer's
// preset display keeps the written name when an answer asked for before the write comes late.
#include "controls/Button_Class.h"
#include "controls/ControlEvents.h"
#include "controls/LCDClass.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/midi/M_REC.h"
#include "editors/midi/M_TRN.h"
#include "editors/shell/Openers.h"
#include "editors/write/WritePresets.h"
#include "midi/InstrumentPresence.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "model/CCS_Class.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/EditorOnSimulator.h"
#include "support/JourneyHelpers.h"
#include "support/LoaderRig.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace D = Declaration_Module;
using testsupport::allShown;
using testsupport::clickWidget;
using testsupport::pumpUntil;

namespace {

constexpr int kCCSType = 174, kProgramType = 138;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The last shown message (box or notice) that holds part, or an empty text.
std::string shownWith(const std::string& part)
{
    const auto& shown = testsupport::shownMessages();
    const auto it = std::find_if(shown.rbegin(), shown.rend(), [&](const std::string& m) { return contains(m, part); });
    return it == shown.rend() ? std::string() : *it;
}

// Runs `act` when the instrument is sent a message `which` picks, once.
class OnMessage : public testsupport::SimHandler {
public:
    OnMessage(std::function<bool(const std::string&)> which, std::function<void(testsupport::SimulatedInstrument&, const std::string&)> act)
        : which_(std::move(which)), act_(std::move(act))
    {
    }
    bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
    {
        if (done_ || !which_(m))
            return false;
        done_ = true;
        act_(sim, m);
        return taken_;
    }
    bool taken_ = false;

private:
    std::function<bool(const std::string&)> which_;
    std::function<void(testsupport::SimulatedInstrument&, const std::string&)> act_;
    bool done_ = false;
};

int byteAt(const std::string& m, std::size_t i) { return i < m.size() ? int(uint8_t(m[i])) : -1; }
// An object-transfer message of the command (0x20 open, 0x06 prepare) for (type, id).
bool transfer(const std::string& m, int command, int type, int id)
{
    return byteAt(m, 5) == 0x5A && byteAt(m, 6) == command && byteAt(m, 8) + 128 * byteAt(m, 9) == type &&
           byteAt(m, 10) + 128 * byteAt(m, 11) == id;
}

class RunReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        D::CUR_CHANNEL = 0;
        D::CUR_LAYER = 0;
        editor.start();
        ASSERT_TRUE(editor.identify());
        ASSERT_TRUE(testsupport::settle());
        testsupport::shownMessages().clear();
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = 8000;
        testsupport::EditorOnSimulator::closeWindows();
    }
    testsupport::SimulatedInstrument& sim() { return editor.sim(); }
    // taken: the message goes to no other handler (act answers it).
    void onMessage(std::function<bool(const std::string&)> which,
                   std::function<void(testsupport::SimulatedInstrument&, const std::string&)> act, bool taken = false)
    {
        auto handler = std::make_unique<OnMessage>(std::move(which), std::move(act));
        handler->taken_ = taken;
        sim().addHandlerFirst(std::move(handler));
    }
    // MIDI > Receive Data of the kind for first..last, started; returns once the window closed.
    void receive(M_REC::Int kind, int first, int last)
    {
        bool ran = false;
        testsupport::whenShown<M_REC>(
            [&](M_REC& d) {
                d.E_From->setText(QString::number(first));
                d.E_To->setText(QString::number(last));
                clickWidget(*d.StartCom);
            },
            ran);
        M_REC::instance().ShowMe(kind);
        ASSERT_TRUE(ran);
        ASSERT_TRUE(pumpUntil([] { return !M_REC::isOpen(); }, 60000));
        ASSERT_TRUE(testsupport::settle());
    }
    void presetsSevenAndEight()
    {
        for (int id : {7, 8})
            sim().transferObjects[{kCCSType, id}] = {"Preset " + std::to_string(id), testsupport::ccsBlock(12)};
    }

    testsupport::EditorOnSimulator editor;
};

} // namespace

// Unplugged while the receive asks for preset 5 of 1 to 20 (1 to 4 hold none): the end says it
// stopped at 5 because the instrument stopped answering, that nothing came, and that 5 to 20 were
// not received, not that the instrument holds none of them.
TEST_F(RunReports, APresetReceiveCutByAnUnplugSaysWhereItStoppedAndWhatWasNotReceived)
{
    presetsSevenAndEight();
    onMessage([](const std::string& m) { return transfer(m, 0x20, kCCSType, 5); },
              [](testsupport::SimulatedInstrument& sim, const std::string&) {
                  sim.setSilent(true);
                  InstrumentPresence::portsGone("Vorlan Synth", true);
              },
              true);
    receive(4775, 1, 20);
    EXPECT_FALSE(D::MtnOBJ->ObjectOf(kCCSType, 7).OK());
    const std::string report = shownWith("Receive CCS Presets");
    EXPECT_EQ(report, "Receive CCS Presets stopped at 5 of 1 to 20: the instrument stopped answering. Nothing was "
                      "received; CCS presets 5 to 20 were not received.")
        << allShown();
    EXPECT_EQ(shownWith("holds none"), "") << allShown();
}

// Silent from preset 9 on, after 7 and 8 came: the end counts what came and names what did not,
// and says in that same one line that the editor now works off line.
TEST_F(RunReports, APresetReceiveCutByASilenceCountsWhatCameAndNamesWhatDidNotInOneLine)
{
    presetsSevenAndEight();
    onMessage([](const std::string& m) { return transfer(m, 0x20, kCCSType, 9); },
              [](testsupport::SimulatedInstrument& sim, const std::string&) { sim.setSilent(true); }, true);
    receive(4775, 1, 20);
    EXPECT_TRUE(D::MtnOBJ->ObjectOf(kCCSType, 7).OK());
    EXPECT_TRUE(D::MtnOBJ->ObjectOf(kCCSType, 8).OK());
    EXPECT_TRUE(InstrumentPresence::offLine());
    ASSERT_EQ(testsupport::shownMessages().size(), 1u) << allShown();
    EXPECT_EQ(testsupport::shownMessages()[0],
              "Receive CCS Presets stopped at 9 of 1 to 20: the instrument stopped answering. 2 were received; CCS "
              "presets 9 to 20 were not received. The editor now works off line and does at once what needs no "
              "answer. " +
                  std::string(InstrumentPresence::kReconnectText));
}

// Send Channel 3 answered at once with an error reply: said at once as a refusal naming the
// channel not sent, and the editor stays on line (no wait runs out).
TEST_F(RunReports, ARefusedChannelSendIsSaidAtOnceAsARefusalAndTheEditorStaysOnLine)
{
    // A silence would end this send only after the spool's give-up time; the refusal ends it at
    // once (the send returns when the spool has ended).
    Write_Module::SpoolTimeoutMs = 20000;
    QElapsedTimer took;
    took.start();
    MtnProgClass& buffer = Program_Banks_Module::MtnEDIT[2]();
    ObjProgramClass stored;
    stored.CopyFrom(D::MtnOBJ->Program[1].DATA);
    buffer.CopyFrom_Obj(stored);
    buffer.Origin.made(); // a stored program chosen for the channel
    ASSERT_TRUE(buffer.holdsProgram());
    // Any dump into channel 3's edit buffer (type 2, ID 0, slot 2) is refused with code 7.
    onMessage(
        [](const std::string& m) {
            return m.size() > 13 && byteAt(m, 5) == 2 && byteAt(m, 6) == 0 && byteAt(m, 7) == 0 && byteAt(m, 8) == 2 &&
                   byteAt(m, 11) != 0;
        },
        [](testsupport::SimulatedInstrument& s, const std::string& m) {
            s.send(s.header() + m.substr(5, 6) + std::string(1, char(7)) + std::string(1, char(0xF7)));
        },
        true);
    InstrumentPresence::sendChannels({2});
    ASSERT_TRUE(pumpUntil([] { return !shownWith("refused").empty(); }, 10000)) << allShown();
    EXPECT_LT(took.elapsed(), Write_Module::SpoolTimeoutMs) << "the refusal waited for the give-up time";
    const std::string report = shownWith("refused");
    EXPECT_TRUE(contains(report, "The instrument refused the transfer (Error")) << report;
    EXPECT_TRUE(contains(report, "Not sent: channel 3 \"" + buffer.ProgramName())) << report;
    EXPECT_FALSE(InstrumentPresence::offLine());
    EXPECT_EQ(shownWith(InstrumentPresence::kNoAnswerText), "") << allShown();
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// Transmit Data > Programs 4096 to 4101, unplugged once 4099 is in: the end names 4100 and 4101
// as not sent, and none before them.
TEST_F(RunReports, ABankSendStoppedHalfWayNamesTheProgramsNotSent)
{
    Write_Module::SpoolTimeoutMs = 1000;
    for (int id = 4096; id <= 4101; ++id) {
        ObjProgramClass p;
        p.CopyFrom(D::MtnOBJ->Program[1].DATA);
        p.ReName(platform::ByteBuffer::fromString("Bank " + std::to_string(id)));
        D::MtnOBJ->Program[std::size_t(id)].CopyFrom(p.DATA);
    }
    onMessage([](const std::string& m) { return transfer(m, 0x06, kProgramType, 4100); },
              [](testsupport::SimulatedInstrument& sim, const std::string&) {
                  sim.setSilent(true);
                  InstrumentPresence::portsGone("Vorlan Synth", true);
              });
    bool ran = false;
    testsupport::whenShown<M_TRN>(
        [&](M_TRN& d) {
            d.E_From->setText("4096");
            d.E_To->setText("4101");
            clickWidget(*d.StartCom);
        },
        ran);
    M_TRN::instance().ShowMe(3);
    ASSERT_TRUE(ran);
    ASSERT_TRUE(pumpUntil([] { return !shownWith("Not sent").empty(); }, 30000)) << allShown();
    const std::string report = shownWith("Not sent");
    EXPECT_TRUE(contains(report, "Not sent: program 4100 \"Bank 4100\", program 4101 \"Bank 4101\".")) << report;
    EXPECT_FALSE(contains(report, "4099")) << report;
    if (M_TRN::isOpen())
        M_TRN::instance().close();
}

// The CC sequencer's preset written from its window while an answer to its earlier request is
// still on the wire (as over real ports): the answer, the same sequencer, comes after the
// write's acknowledgement, and the window and the next write dialog keep the written name.
TEST_F(RunReports, ASequencerAnswerThatComesAfterThePresetWriteKeepsTheWrittenName)
{
    constexpr int kChannel = 2;
    D::CUR_CHANNEL = kChannel;
    Win_Manage_Module::Mtn_Mode = 0;
    sim().ccsPrograms[kChannel] = testsupport::ccsBlock(12);
    ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
    ccsWin* w = ccsWin::existing();
    ASSERT_NE(w, nullptr);
    w->Event_Activate();
    auto& data = *Program_Banks_Module::MtnEDIT[kChannel]().CC_S;
    ASSERT_TRUE(pumpUntil([&] { return data.get_StepNo() == 12; }));
    ASSERT_TRUE(testsupport::settle());

    // The window asks again; the instrument's answer (its sequencer, part 10) is held on the wire.
    sim().holdBack([](const std::string& a) { return byteAt(a, 5) == 2 && byteAt(a, 9) == 10; });
    w->Event_Activate();
    ASSERT_TRUE(pumpUntil([&] { return sim().heldCount() == 1; }));

    testsupport::WhileOpen<WriteCCS> dialog([&](WriteCCS& d) {
        ctl::typeInto(*d.EFT, "4100");
        ctl::typeInto(*d.NameText, "Walk CCS 9b");
        clickWidget(*d.WriteB);
    });
    ctl::click(*w->writeButton(), 10, 10);
    ASSERT_TRUE(dialog.ran());
    ASSERT_TRUE(pumpUntil([] { return D::MtnOBJ->ObjectOf(kCCSType, 4100).OK() && !PendingWrite::waiting(); }));
    ASSERT_TRUE(testsupport::settle());
    ASSERT_EQ(w->presetDisplay()->Caption[0], "Walk CCS 9b");

    // The late answer arrives.
    EXPECT_EQ(sim().releaseHeld(), 1u);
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
