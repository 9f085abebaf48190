#include "platform/ByteBuffer.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/LoopbackTransport.h"
#include "platform/Timer.h"
#include "support/SimulatedInstrument.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "support/TestEnvironment.h"
#include "support/WidgetEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

TEST(ByteBuffer, BigEndianFieldsAndBounds)
{
    ByteBuffer b(6);
    b.setUInt16(0, 0x1234);
    b.setUInt32(2, 0xA1B2C3D4);
    EXPECT_EQ(b.byte(0), 0x12);
    EXPECT_EQ(b.uint16(0), 0x1234);
    EXPECT_EQ(b.uint32(2), 0xA1B2C3D4u);
    EXPECT_EQ(b.int8(2), static_cast<int8_t>(0xA1));
    EXPECT_THROW(b.byte(6), OutOfBoundsException);
    EXPECT_THROW(b.uint16(5), OutOfBoundsException);
    EXPECT_THROW(b.mid(4, 3), OutOfBoundsException);
    EXPECT_EQ(b.mid(4, 2).toString(), bytesToString({0xC3, 0xD4}));
}

TEST(Files, WriteIsAtomicAndReadsBack)
{
    testsupport::TempFolders folders;
    std::string path = folders.path("x.ini");
    ASSERT_TRUE(writeTextLines(path, {"a", "", "c"}));
    auto lines = readTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", "", "c"}));
    // A write into a folder that does not exist fails and reports it.
    EXPECT_FALSE(writeWholeFile(folders.path("missing/dir/x.dat"), "data"));
    EXPECT_FALSE(readWholeFile(folders.path("nothing.dat")));
}

TEST(Timer, SingleShotTurnsItselfOff)
{
    Timer t(nullptr, 5, Timer::Mode::Off);
    int ticks = 0;
    t.setAction([&] { ++ticks; });
    t.setMode(Timer::Mode::Single);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ticks == 1; }));
    testsupport::pumpFor(30); // six periods more, in which it may not tick again
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t.mode(), Timer::Mode::Off);
}

TEST(Exceptions, GuardDropsAndCounts)
{
    int before = droppedFailureCount();
    EXPECT_FALSE(guardEvent("test", [] { throw OutOfBoundsException(); }));
    EXPECT_TRUE(guardEvent("test", [] {}));
    EXPECT_EQ(droppedFailureCount(), before + 1);
}

TEST(Loopback, IdentityRequestIsAnsweredOnTheNextTurn)
{
    testsupport::SimulatedInstrument sim;
    auto& t = midiTransport();
    std::vector<std::string> got;
    t.setInputHandler([&](MidiInputRole, const std::string& bytes) { got.push_back(bytes); });
    ASSERT_TRUE(t.openOutput(0));
    ASSERT_TRUE(t.openInput(MidiInputRole::Instrument, 0));
    ASSERT_TRUE(t.send(bytesToString({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})));
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !got.empty(); }));
    EXPECT_EQ(hexString(got[0]), "F0 7E 00 06 02 7D 46 00 02 00 31 2E 32 35 F7");
}

namespace {

// One box at a time: a box raised while a notice is up (after a crash, the next start's word on
// the last run, then its MIDI box) shows once the notice is answered, never stacked on it.
TEST(OneBoxAtATime, ABoxRaisedWhileANoticeIsUpShowsOnceTheNoticeIsAnswered)
{
    platform::setMessageHandler({}); // the real boxes
    QWidget window;
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    platform::notice("The last run ended by a fault.");
    QWidget* shownNotice = platform::noticeWindow();
    ASSERT_NE(shownNotice, nullptr);
    // The message boxes up, other than the notice.
    const auto boxesBesideTheNotice = [&] {
        std::vector<QMessageBox*> up;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && w != platform::noticeWindow())
                up.push_back(box);
        return up;
    };
    std::size_t boxesWhileTheNoticeWasUp = 99, boxesOnceAnswered = 0;
    std::string boxText;
    const auto clickOk = [](QMessageBox* box) {
        QAbstractButton* ok = box->buttons().front();
        testsupport::events::click(ok, ok->rect().center());
    };
    // Once the notice is answered, the box: looked at and answered as soon as it is up.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::vector<QMessageBox*> up = boxesBesideTheNotice();
        if (up.empty())
            return;
        watch.stop();
        boxesOnceAnswered = up.size();
        boxText = up.front()->text().toStdString();
        clickOk(up.front());
    });
    QTimer::singleShot(0, [&] {
        boxesWhileTheNoticeWasUp = boxesBesideTheNotice().size();
        clickOk(qobject_cast<QMessageBox*>(platform::noticeWindow()));
        watch.start(10);
    });
    platform::messageBox("No MIDI system was found.");
    EXPECT_EQ(boxesWhileTheNoticeWasUp, 0u);
    EXPECT_EQ(boxesOnceAnswered, 1u);
    EXPECT_EQ(boxText, "No MIDI system was found.");
    EXPECT_FALSE(platform::noticeOpen());
    testsupport::recordMessageBoxes();
}

} // namespace

namespace {

// The end of the editor asked while the notice is up (a signal at the start after a crash): the
// notice closes with every window, and the box waiting behind it says its text on the error output
// instead of showing, as every box does once nobody is there to answer.
TEST(OneBoxAtATime, ABoxWaitingBehindTheNoticeShowsNothingOnceTheEndWasAsked)
{
    platform::setMessageHandler({}); // the real boxes
    platform::notice("The last run ended by a fault.");
    ASSERT_NE(platform::noticeWindow(), nullptr);
    bool boxShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box != platform::noticeWindow()) {
            boxShown = true;
            box->close();
        }
    });
    watch.start(10);
    QTimer::singleShot(0, [] {
        platform::setUnattended(true);
        platform::noticeWindow()->close(); // as the end closes every window
    });
    platform::clearLastMessage();
    EXPECT_EQ(platform::askBox("No MIDI system was found.", {"OK", "Cancel"}, 1), 1);
    platform::setUnattended(false);
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(platform::lastMessage(), "No MIDI system was found.");
    testsupport::recordMessageBoxes();
}

} // namespace
