// The parameter-message throughput test: it asks first, each timer step puts new "Out Gain" and
// "Out Pan" values into the program-common controls of all 16 channels (32 parameter messages to
// the simulated instrument), and Stop puts back the values the channels had before.
#include "../ProgramPagesBench.h"

#include "editors/debug/DebugWindows.h"
#include "editors/debug/TestTPN.h"
#include "controls/LabelClass.h"
#include "midi/NRPN_Module.h"
#include "support/TestEnvironment.h"
#include "controls/ControlEvents.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>


// Real mouse and key events.
namespace qt {
inline void click(QWidget* w) { ctl::click(*w, w->width() / 2, w->height() / 2); }
inline void clickAt(QWidget* w, QPoint p) { ctl::click(*w, p.x(), p.y()); }
inline void keyClick(QWidget* w, int key) { ctl::key(*w, key); }
inline void keyClicks(QWidget* w, const QString& text)
{
    for (QChar c : text)
        ctl::key(*w, c.toUpper().unicode(), QString(c));
}
} // namespace qt

using namespace New_ProgramModule;
using namespace programbench;

namespace {

class Throughput : public Bench {
protected:
    void SetUp() override
    {
        Bench::SetUp();
        H::hooks().COM_Parameter = [this](Int ch, Int p, Int v) {
            add("COM " + str(ch) + "/" + str(p) + "=" + str(v));
            NRPN_Module::Send_NRPN_Prg(ch, 0, p, v);
        };
        for (Int c = 0; c < 16; ++c) {
            PRG_COM[std::size_t(c)][55] = -10 - c;
            PRG_COM[std::size_t(c)][58] = c;
        }
        sim.parameterMessages.clear();
    }
};

} // namespace

TEST_F(Throughput, AsksFirstCountsThirtyTwoPerStepAndRestoresOnStop)
{
    ASSERT_TRUE(DebugWindows::open("DebugTPNIOTest"));
    TestTPN& w = TestTPN::instance();
    ASSERT_NE(QVRCOM(TestTPN::kGain), nullptr);
    const Int gainBefore3 = QVRCOM(TestTPN::kGain)->getValue(3, 0);
    EXPECT_EQ(gainBefore3, -13);

    // Declined: nothing runs, nothing is sent.
    testsupport::shownMessages().clear();
    testsupport::setMessageAnswer(0);
    qt::click(w.StartButton);
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_NE(testsupport::shownMessages()[0].find("Out Gain"), std::string::npos);
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(sim.parameterMessages.empty());

    // Accepted: one step by hand puts 1 into both controls of every channel.
    testsupport::setMessageAnswer(1);
    qt::click(w.StartButton);
    ASSERT_TRUE(w.running());
    w.Timer1->stop(); // steps by hand from here
    w.Step();
    EXPECT_EQ(w.NumS->Caption(), "32");
    EXPECT_TRUE(QString::fromStdString(w.TimeS->Caption()).endsWith(" sec."));
    EXPECT_EQ(PRG_COM[3][55], 1);
    EXPECT_EQ(PRG_COM[15][58], 1);
    EXPECT_EQ(sim.parameterMessages.size(), 32u);
    // The cycles: after 24 the gain goes to -96, after 63 the pan to -63.
    for (int i = 0; i < 62; ++i)
        w.Step();
    EXPECT_EQ(w.ValueQ, -96 + (63 - 25));
    EXPECT_EQ(w.valueP, 63);
    w.Step();
    EXPECT_EQ(w.valueP, -63);
    EXPECT_EQ(w.Count, 64 * 32);

    // Stop: the values from before are back, in the editor and in the instrument.
    qt::click(w.StopButton);
    EXPECT_FALSE(w.running());
    for (Int c = 0; c < 16; ++c) {
        EXPECT_EQ(PRG_COM[std::size_t(c)][55], -10 - c);
        EXPECT_EQ(PRG_COM[std::size_t(c)][58], c);
    }
    const auto& last = sim.parameterMessages.back();
    EXPECT_EQ(last.channel, 15);
    EXPECT_EQ(last.value, 15);
    EXPECT_EQ(w.NumS->Caption(), std::to_string(64 * 32)); // the count stays on the label

    // A run stopped by closing the window restores too.
    qt::click(w.StartButton);
    ASSERT_TRUE(w.running());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return w.Count >= 64; })) << "the run's timer made no steps";
    EXPECT_GE(w.Count, 64);
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !TestTPN::exists(); })) << "the closed window is not destroyed";
    EXPECT_EQ(PRG_COM[7][55], -17);
    EXPECT_EQ(PRG_COM[7][58], 7);
}

TEST_F(Throughput, FormPlacesItsLabelsAndButtons)
{
    ASSERT_TRUE(DebugWindows::open("DebugTPNIOTest"));
    TestTPN& w = TestTPN::instance();
    EXPECT_EQ(w.windowTitle(), "Test I/O TPN");
    EXPECT_EQ(w.size(), QSize(462, 126));
    std::map<QString, QRect> labels;
    for (QLabel* l : w.findChildren<QLabel*>())
        labels[l->text()] = l->geometry();
    EXPECT_EQ(labels["Number of tpn messages sent: "], QRect(67, 8, 192, 20));
    EXPECT_EQ(labels["Time duration: "], QRect(67, 53, 192, 20));
    EXPECT_EQ(w.StartButton->geometry(), QRect(321, 31, 80, 22));
    EXPECT_EQ(w.StopButton->geometry(), QRect(321, 74, 80, 22));
    EXPECT_EQ(w.NumS->geometry(), QRect(67, 31, 192, 18));
    EXPECT_EQ(w.TimeS->geometry(), QRect(67, 74, 192, 18));
    w.close();
    ASSERT_TRUE(testsupport::pumpUntil([] { return !TestTPN::exists(); }));
}
