// The developer windows on the simulated instrument, driven with real mouse and key events: the
// SysEx monitor logs what goes out and comes in and re-sends an edited message (never an unframed
// one), the composers send a parameter and a command message byte for byte without disturbing
// the editor's address cache, and the compare window shows two images of different lengths.
#include "editors/debug/ComposerRows.h"
#include "editors/debug/ByteListCompare.h"
#include "editors/debug/DebMst.h"
#include "controls/Button_Class.h"
#include "editors/debug/DebNRPN.h"
#include "editors/debug/DebVPT.h"
#include <QPlainTextEdit>
#include "editors/debug/SegmentLists.h"
#include "tools/Debug_Module.h"
#include "editors/debug/DebugIO.h"
#include "editors/debug/DebugWindows.h"
#include "editors/debug/Debug_SR.h"
#include "editors/debug/NRPNORAMA.h"
#include "editors/debug/TSAORAMA.h"
#include "editors/debug/TestTPN.h"
#include "editors/shell/MainWindowSeam.h"
#include "editors/shell/Openers.h"
#include "midi/DeveloperSend.h"
#include "midi/DumpReq_Module.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHandlers.h"
#include "midi/Model_Module.h"
#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"
#include "midi/NRPN_Module.h"
#include "model/AlgControl.h"
#include "model/Alg_Fun_Module.h"
#include "model/Global_Module.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "model/MacModule.h"
#include "model/Declaration_Module.h"
#include "model/VPTClass.h"
#include "model/VP_Module.h"
#include "platform/ByteBuffer.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "controls/ControlEvents.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>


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

using testsupport::pumpUntil;

namespace {

std::string bytes(std::initializer_list<int> b) { return platform::bytesToString(b); }

// Pixels of a picture that are nearly white: a light caption on a dark face.
int lightPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) > 200 && qAlpha(img.pixel(x, y)) == 255;
    return n;
}

class DebugWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::resetEditorState();
        MacModule::MACX = true;
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        ASSERT_TRUE(sim.transport().openOutput(0));
        sim.transport().openInput(platform::MidiInputRole::Instrument, 0);
        sim.transport().setInputHandler(MidiInput::deliver);
        NRPN_Module::NRPN_0 = NRPN_Module::NRPN_1 = NRPN_Module::NRPN_2 = NRPN_Module::NRPN_3 =
            NRPN_Module::NRPN_4 = 0;
        DebugWindows::install();
    }
    void TearDown() override
    {
        sim.transport().setInputHandler(nullptr);
        testsupport::resetEditorState();
    }
    // What the editor sent from index `from` on.
    std::vector<std::string> sentSince(std::size_t from) const
    {
        const auto& all = sim.received();
        return {all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end()};
    }
    static void clickRow(QTableWidget& t, int row)
    {
        const QRect r = t.visualItemRect(t.item(row, 1));
        qt::clickAt(t.viewport(), r.center());
    }
    // A number typed into a field, then Return: the key that makes it take effect.
    static void typeInto(QLineEdit& field, const QString& text)
    {
        field.setText(text);
        qt::keyClick(&field, Qt::Key_Return);
    }
    testsupport::SimulatedInstrument sim;
};

} // namespace

TEST_F(DebugWindowsTest, MonitorLogsASendAndTheReceivedReplyWithTheirDescriptions)
{
    ASSERT_TRUE(DebugWindows::open("DebugDebugWindow"));
    Debug_SR& w = Debug_SR::instance();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.ListSysex->height(), w.height() - (w.ListSysex->y() + 20));
    EXPECT_EQ(w.TotalRows, w.ListSysex->height() / Debug_SR::kRowHeight);

    // The master MIDI section request goes out; the instrument answers with the section.
    sim.dumps[{4, 0, 0, 0, 0}] = std::string(20, '\x05');
    DumpReq_Module::ASK_MASTER_MIDI();
    ASSERT_TRUE(pumpUntil([&] { return w.ListSysex->rowCount() >= 2; }));
    const auto cell = [&](int r, int c) { return w.ListSysex->item(r, c)->text().toStdString(); };
    EXPECT_EQ(cell(0, 0), "SEND (13)");
    EXPECT_EQ(cell(0, 1).substr(0, 3), "F0 ");
    EXPECT_EQ(cell(0, 2).substr(0, 4), "ERR "); // a request's mode byte 0 reads as an error reply
    EXPECT_EQ(cell(1, 0).substr(0, 5), "REC (");
    EXPECT_NE(cell(1, 2).find("MASTER"), std::string::npos);
    EXPECT_NE(cell(1, 2).find("MIDI"), std::string::npos);
    EXPECT_EQ(uint8_t(w.storedMessage(1).front()), 0xF0);
    EXPECT_EQ(uint8_t(w.storedMessage(1).back()), 0xF7);

    // A parameter message: three to seven "SENT: " rows and one row in the parameter list.
    const int before = w.ListSysex->rowCount();
    ASSERT_TRUE(NRPN_Module::Send_NRPN(2, 1, 0, 3, 4, 5, 64, 100));
    ASSERT_TRUE(pumpUntil([&] { return w.arrivedRows() == 0; }));
    EXPECT_EQ(w.ListSysex->rowCount(), before + 7);
    EXPECT_EQ(cell(before, 0), "SENT: ");
    EXPECT_EQ(cell(before, 1), "B2 6E 1");
    ASSERT_EQ(w.ListNRPN->rowCount(), 1);
    std::vector<std::string> p;
    for (int c = 0; c < 8; ++c)
        p.push_back(w.ListNRPN->item(0, c)->text().toStdString());
    EXPECT_EQ(p, (std::vector<std::string>{"2", "1", "0", "3", "4", "5", "64", "100"}));
    // The left Clear empties the log, the right one the parameter list.
    qt::click(w.ClearSysex);
    EXPECT_EQ(w.ListSysex->rowCount(), 0);
    EXPECT_EQ(w.Togg, 0);
    qt::click(w.ClearNRPN);
    EXPECT_EQ(w.ListNRPN->rowCount(), 0);
}

// The lists keep their widths and follow the window's height: 388 high and 24 whole rows at the
// height the window opens with, 373 and 23 at its least height.
TEST_F(DebugWindowsTest, MonitorListsFollowTheWindowHeightOnly)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    EXPECT_EQ(w.width(), 930);
    struct Case {
        int width, height, listHeight, rows;
    };
    const int e = Debug_SR::kEditorHeight;
    for (const Case c : {Case{930, 442 + e, 388, 24}, Case{930, 427 + e, 373, 23}, Case{1300, 442 + e, 388, 24}}) {
        SCOPED_TRACE(c.width);
        w.resize(c.width, c.height);
        EXPECT_EQ(w.ListSysex->height(), c.listHeight);
        EXPECT_EQ(w.ListNRPN->height(), c.listHeight);
        EXPECT_EQ(w.TotalRows, c.rows);
        EXPECT_EQ(w.ListSysex->width(), 502);
        EXPECT_EQ(w.ListNRPN->width(), 382);
        EXPECT_EQ(w.ListNRPN->x(), 528);
    }
}

TEST_F(DebugWindowsTest, MonitorGrowsTo32000AndShowsTheSliderValueWhereItsFormPlacesIt)
{
    Debug_SR& w = Debug_SR::instance();
    EXPECT_EQ(w.maximumSize(), QSize(32000, 32000));
    EXPECT_EQ(w.StatV->geometry(), QRect(562, -42 + Debug_SR::kEditorHeight, 27, 11));
    EXPECT_EQ(w.StatV->font().pixelSize(), 10);
    EXPECT_LE(w.StatV->fontMetrics().horizontalAdvance("127"), w.StatV->width());
    EXPECT_LE(w.StatV->fontMetrics().tightBoundingRect("0123456789").height(), w.StatV->height());
    // The labels over the field keep the form's left edges and widths, their texts whole.
    int labels = 0;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (l->text() != "Byte No." && l->text() != "Value")
            continue;
        ++labels;
        EXPECT_EQ(l->x(), l->text() == "Value" ? 512 : 438);
        EXPECT_EQ(l->width(), 62);
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        EXPECT_GE(l->height(), l->fontMetrics().height());
    }
    EXPECT_EQ(labels, 2);
}

TEST_F(DebugWindowsTest, MonitorTextsAreTwelvePixelsHighAndTheLogsRowsSixteen)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    for (QWidget* c : std::initializer_list<QWidget*>{w.CopyText, w.SendButton, w.ClearSysex, w.ClearNRPN, w.EditV,
                                                       w.STNo, w.ListSysex, w.ListNRPN})
        EXPECT_EQ(c->font().pixelSize(), 12) << c->metaObject()->className() << " at " << c->x();
    EXPECT_TRUE(w.STNo->font().bold());
    // The log's rows are the 16 that TotalRows counts; the parameter list's the style's own.
    w.RecSysex(bytes({0xF0, 0x01, 0xF7}));
    w.ShowArrived();
    ASSERT_EQ(w.ListSysex->rowCount(), 1);
    EXPECT_EQ(w.ListSysex->rowHeight(0), Debug_SR::kRowHeight);
    QTableWidget plain;
    EXPECT_EQ(w.ListNRPN->verticalHeader()->defaultSectionSize(), plain.verticalHeader()->defaultSectionSize());
    // The buttons' texts show whole.
    for (QPushButton* b : {w.CopyText, w.SendButton, w.ClearSysex, w.ClearNRPN})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 8) << b->text().toStdString();
}

TEST_F(DebugWindowsTest, MonitorLogStaysBoundedAndEachRowKeepsItsOwnMessage)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    // Channel rows between SysEx rows: each SysEx row still selects its own message.
    for (int i = 0; i < 25; ++i) {
        w.RecSysex(bytes({0xF0, 1, 2, i, 0xF7}));
        w.RecCC(0xB0, 7, i);
    }
    w.RecSysex(bytes({0xF0, 1, 2, 25, 0xF7}));
    w.ShowArrived();
    EXPECT_EQ(w.ListSysex->rowCount(), 51);
    EXPECT_EQ(w.storedMessage(48), bytes({0xF0, 1, 2, 24, 0xF7}));
    EXPECT_EQ(w.storedMessage(49), "");
    EXPECT_EQ(w.storedMessage(50), bytes({0xF0, 1, 2, 25, 0xF7}));
    // The next SysEx row empties the list first and is row 0.
    w.RecSysex(bytes({0xF0, 9, 0xF7}));
    w.ShowArrived();
    EXPECT_EQ(w.ListSysex->rowCount(), 1);
    EXPECT_EQ(w.Togg, 1);
    // Channel rows alone never grow past the bound.
    for (int i = 0; i < Debug_SR::kMaxRows + 5; ++i)
        w.SendCC(0xB1, 1, i & 0x7F);
    w.ShowArrived();
    EXPECT_LE(w.ListSysex->rowCount(), Debug_SR::kMaxRows);
    // Statuses outside the logged ranges leave no row.
    w.ClearSyxList();
    w.RecCC(0xA0, 1, 1);
    w.RecCC(0xD0, 1, 1);
    w.SendCC(0xC0, 1, 1);
    w.ShowArrived();
    EXPECT_EQ(w.ListSysex->rowCount(), 0);
    w.RecCC(0xCF, 1, 1);
    w.ShowArrived();
    EXPECT_EQ(w.ListSysex->rowCount(), 1);
}

// What arrives in one go reaches the log in one update: nothing shows before the frame's update,
// then every message of a burst shorter than the log's bound is there in order with the newest
// selected; of a longer burst the log holds what the bound leaves, the newest still selected.
TEST_F(DebugWindowsTest, MonitorShowsABurstInOneUpdateWithTheNewestMessageSelected)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    const auto message = [](int i) { return bytes({0xF0, 0x3E, 0x0E, i >> 7, i & 0x7F, 0xF7}); };
    struct Case {
        int count;
        int rowsShown;
    };
    for (const Case c : {Case{30, 30}, Case{10000, (10000 - 1) % Debug_SR::kSysexRows + 1}}) {
        SCOPED_TRACE(c.count);
        w.ClearSyxList();
        for (int i = 0; i < c.count; ++i)
            MonitorTap::received(message(i));
        EXPECT_EQ(w.ListSysex->rowCount(), 0);
        EXPECT_EQ(w.arrivedRows(), c.rowsShown);
        ASSERT_TRUE(pumpUntil([&] { return w.arrivedRows() == 0; }));
        ASSERT_EQ(w.ListSysex->rowCount(), c.rowsShown);
        EXPECT_EQ(w.Togg, c.rowsShown);
        const int firstShown = c.count - c.rowsShown;
        for (int r = 0; r < c.rowsShown; ++r)
            ASSERT_EQ(w.storedMessage(r), message(firstShown + r)) << r;
        EXPECT_EQ(w.ListSysex->item(c.rowsShown - 1, 0)->text(), "REC (6)");
        EXPECT_EQ(w.ListSysex->currentRow(), c.rowsShown - 1);
        EXPECT_EQ(w.SB->maximum(), 5);
    }
    // The cells' texts are drawn: the first row's hex cell holds pixels of the text colour's kind
    // (darker than the ground far right of the text), the selected last row's too.
    const QImage shot = w.ListSysex->viewport()->grab().toImage();
    for (int row : {0, w.ListSysex->rowCount() - 1}) {
        const QRect cell = w.ListSysex->visualRect(w.ListSysex->model()->index(row, 1));
        ASSERT_FALSE(cell.isEmpty());
        const QColor ground = shot.pixelColor(cell.right() - 2, cell.center().y());
        int inked = 0;
        for (int x = cell.left() + 2; x < cell.left() + 120; ++x)
            for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
                inked += qAbs(qGray(shot.pixel(x, y)) - qGray(ground.rgb())) > 60;
        EXPECT_GT(inked, 20) << row;
    }
    // A clear drops what arrived and was not shown yet.
    MonitorTap::received(message(1));
    qt::click(w.ClearSysex);
    EXPECT_EQ(w.arrivedRows(), 0);
    EXPECT_EQ(w.ListSysex->rowCount(), 0);
}

// A sent object-transfer message never moves the log, though its row is the selected one; a
// received or re-sent message scrolls it to its end once the log already holds more rows than its
// view (TotalRows). The log is scrolled before the row joins it: the end it shows is the one the
// row met, with the row itself just below the view.
TEST_F(DebugWindowsTest, OnlyAReceivedOrResentRowJoiningALogLongerThanItsViewScrollsIt)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    QScrollBar* bar = w.ListSysex->verticalScrollBar();
    const auto log = [&](void (Debug_SR::*how)(const std::string&), int i) {
        (w.*how)(bytes({0xF0, 1, 2, 3, 4, 0x5A, 0, i, 0, 0, 0, 1, 0xF7}));
        w.ShowArrived();
    };
    // The last row the view shows whole.
    const auto lastWhole = [&] {
        const int bottom = w.ListSysex->viewport()->height();
        int last = -1;
        for (int r = 0; r < w.ListSysex->rowCount(); ++r) {
            const QRect at = w.ListSysex->visualRect(w.ListSysex->model()->index(r, 0));
            if (at.top() >= 0 && at.bottom() < bottom)
                last = r;
        }
        return last;
    };
    ASSERT_GT(w.TotalRows, 5);
    ASSERT_LT(w.TotalRows + 2, Debug_SR::kSysexRows);
    for (int i = 0; i < 40; ++i)
        log(&Debug_SR::TrnSysex, i);
    EXPECT_EQ(w.ListSysex->currentRow(), 39);
    EXPECT_EQ(bar->value(), 0);
    log(&Debug_SR::RecSysex, 40);
    EXPECT_GT(bar->maximum(), 1);
    EXPECT_EQ(bar->value(), bar->maximum() - 1);
    EXPECT_EQ(lastWhole(), 39);

    struct Case {
        void (Debug_SR::*how)(const std::string&);
        const char* name;
    };
    for (const Case c : {Case{&Debug_SR::RecSysex, "REC"}, Case{&Debug_SR::SendSysex, "SEND"}}) {
        SCOPED_TRACE(c.name);
        w.ClearSyxList();
        // Rows 0 to TotalRows join a log its view still holds: the log stays at its top.
        for (int i = 0; i <= w.TotalRows; ++i)
            log(c.how, i);
        EXPECT_EQ(w.ListSysex->currentRow(), w.TotalRows);
        EXPECT_EQ(bar->value(), 0);
        // The next joins a log of more rows than the view: to the end it met, the row just below.
        log(c.how, w.TotalRows + 1);
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum() - 1);
        EXPECT_EQ(lastWhole(), w.TotalRows);
    }
}

// Rows shown together in one update leave the log where it would stand had each been shown in its
// turn: sent object-transfer rows after a received one that scrolled do not carry the log on.
TEST_F(DebugWindowsTest, ABurstOfRowsScrollsTheLogAsTheRowsOneByOneWould)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    QScrollBar* bar = w.ListSysex->verticalScrollBar();
    ASSERT_LT(w.TotalRows + 8, Debug_SR::kSysexRows);
    using Log = void (Debug_SR::*)(const std::string&);
    const auto burst = [&](bool rowByRow) {
        w.ClearSyxList();
        std::vector<Log> how(std::size_t(w.TotalRows + 2), &Debug_SR::RecSysex);
        how.insert(how.end(), 5, &Debug_SR::TrnSysex);
        for (std::size_t i = 0; i < how.size(); ++i) {
            (w.*how[i])(bytes({0xF0, 1, 2, 3, 4, 0x5A, 0, int(i), 0, 0, 0, 1, 0xF7}));
            if (rowByRow)
                w.ShowArrived();
        }
        w.ShowArrived();
        EXPECT_EQ(w.ListSysex->currentRow(), int(how.size()) - 1);
        return bar->value();
    };
    const int oneByOne = burst(true);
    EXPECT_GT(oneByOne, 0);
    EXPECT_LT(oneByOne, bar->maximum()); // the object-transfer rows below the view
    EXPECT_EQ(burst(false), oneByOne);
}

TEST_F(DebugWindowsTest, ByteEditorSendsTheEditedMessageAndRefusesABrokenFrame)
{
    Debug_SR& w = Debug_SR::instance();
    w.show();
    w.RecSysex(bytes({0xF0, 0x01, 0x02, 0x03, 0xF7}));
    w.RecSysex(bytes({0xF0, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0xF7}));
    w.ShowArrived();
    clickRow(*w.ListSysex, 0);
    ASSERT_EQ(w.ListSysex->currentRow(), 0);
    EXPECT_EQ(w.SB->maximum(), 4);
    // Byte 3 to 127 with the slider's End key; the row keeps showing the message as logged.
    w.SB->setValue(3);
    EXPECT_EQ(w.STNo->text(), "3");
    qt::keyClick(w.SliderV, Qt::Key_End);
    EXPECT_EQ(w.storedMessage(0), bytes({0xF0, 0x01, 0x02, 0x7F, 0xF7}));
    EXPECT_EQ(w.EditV->text(), "7F");
    EXPECT_EQ(w.StatV->text(), "127");
    EXPECT_EQ(w.ListSysex->item(0, 1)->text(), "F0 01 02 03 F7 ");
    // A decimal value typed with Return: 12.9 gives 12; 127 is not taken from the field.
    typeInto(*w.EditV, "12.9");
    EXPECT_EQ(w.SliderV->value(), 12);
    EXPECT_EQ(w.storedMessage(0), bytes({0xF0, 0x01, 0x02, 0x0C, 0xF7}));
    typeInto(*w.EditV, "127");
    EXPECT_EQ(w.SliderV->value(), 12);

    // Send: the edited message goes out (and is logged as sent).
    const std::size_t mark = sim.received().size();
    qt::click(w.SendButton);
    ASSERT_EQ(sentSince(mark), std::vector<std::string>{bytes({0xF0, 0x01, 0x02, 0x0C, 0xF7})});
    w.ShowArrived();
    EXPECT_EQ(w.ListSysex->item(w.ListSysex->rowCount() - 1, 0)->text(), "SEND (5)");

    // The last byte overwritten: no F7 any more, so nothing leaves the editor.
    clickRow(*w.ListSysex, 1);
    w.SB->setFocus();
    qt::keyClick(w.SB, Qt::Key_End);
    EXPECT_EQ(w.SB->value(), 9);
    typeInto(*w.EditV, "65");
    EXPECT_EQ(uint8_t(w.storedMessage(1)[9]), 0x41);
    const std::size_t mark2 = sim.received().size();
    qt::click(w.SendButton);
    EXPECT_TRUE(sentSince(mark2).empty());
    EXPECT_NE(w.Status->text().indexOf("F7"), -1);

    // "Copy text" does nothing: the clipboard keeps what it held, nothing is sent.
    QApplication::clipboard()->setText("before");
    const std::size_t mark3 = sim.received().size();
    qt::click(w.CopyText);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_TRUE(sentSince(mark3).empty());
}

TEST_F(DebugWindowsTest, ParameterComposerSendsThroughTheEditorsAddressCache)
{
    ASSERT_TRUE(DebugWindows::open("DebugNRPNORama"));
    NRPNORAMA& w = NRPNORAMA::instance();
    ComposerRows& r = *w.rows();
    EXPECT_EQ(r.ChnBox()->count(), 16);
    EXPECT_EQ(r.ChnBox()->currentText(), "Channel 1");
    // The rows stand in their form's places.
    EXPECT_EQ(r.ChnBox()->geometry(), QRect(280, 7, 127, 20));
    const int barTops[6] = {42, 72, 102, 133, 161, 192}, fieldTops[6] = {42, 72, 102, 132, 162, 190};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(r.ScrollP(n)->geometry(), QRect(200, barTops[n], 238, 16)) << n;
        EXPECT_EQ(r.TP(n)->geometry(), QRect(108, fieldTops[n], 80, 22)) << n;
    }
    // Channel 3, Domain 2, Layer 0, Struct 1, Inst 0, ParamId 5 typed, each taking effect with Return.
    r.ChnBox()->setFocus();
    qt::keyClick(r.ChnBox(), Qt::Key_Down);
    qt::keyClick(r.ChnBox(), Qt::Key_Down);
    EXPECT_EQ(r.channel(), 2);
    typeInto(*r.TP(0), "2");
    typeInto(*r.TP(2), "1");
    typeInto(*r.TP(4), "5");
    EXPECT_EQ(r.value(0), 2);
    EXPECT_EQ(r.value(4), 5);
    // Out of range: the field keeps its text, the bar its value.
    typeInto(*r.TP(0), "-5");
    EXPECT_EQ(r.value(0), 2);
    EXPECT_EQ(r.TP(0)->text(), "-5");
    EXPECT_TRUE(sim.received().empty()); // only the Value row sends by itself

    // Value 100 typed: the Value bar moves and sends. The sender's last message went out on
    // channel 1, so the whole address goes out.
    typeInto(*r.TP(5), "100");
    EXPECT_EQ(sim.received(), (std::vector<std::string>{bytes({0xB2, 0x6E, 2}), bytes({0xB2, 0x6F, 0}),
                                                        bytes({0xB2, 0x70, 1}), bytes({0xB2, 0x71, 0}),
                                                        bytes({0xB2, 0x72, 5}), bytes({0xB2, 0x76, 0x40}),
                                                        bytes({0xB2, 0x77, 0x64})}));
    ASSERT_FALSE(sim.parameterMessages.empty());
    const auto& m = sim.parameterMessages.back();
    EXPECT_EQ(std::vector<int>({m.channel, m.msgClass, m.address1, m.address2, m.address3, m.parameter, m.value}),
              std::vector<int>({2, 2, 0, 1, 0, 5, 100}));
    // "Send" again unchanged: the sender's address cache holds that address, so only the
    // parameter number and the value go out.
    struct Step {
        std::function<void()> act;
        std::vector<std::string> sent;
    };
    const Step steps[] = {
        {[&] { qt::click(w.SendButton()); },
         {bytes({0xB2, 0x72, 5}), bytes({0xB2, 0x76, 0x40}), bytes({0xB2, 0x77, 0x64})}},
        // Struct alone changed: only controller 112 before the parameter and the value.
        {[&] {
             typeInto(*r.TP(2), "3");
             qt::click(w.SendButton());
         },
         {bytes({0xB2, 0x70, 3}), bytes({0xB2, 0x72, 5}), bytes({0xB2, 0x76, 0x40}), bytes({0xB2, 0x77, 0x64})}},
    };
    for (const Step& step : steps) {
        const std::size_t mark = sim.received().size();
        step.act();
        EXPECT_EQ(sentSince(mark), step.sent);
    }
    EXPECT_EQ((std::array<int64_t, 5>{NRPN_Module::NRPN_0, NRPN_Module::NRPN_1, NRPN_Module::NRPN_2,
                                       NRPN_Module::NRPN_3, NRPN_Module::NRPN_4}),
              (std::array<int64_t, 5>{2, 2, 0, 3, 0}));
    // The bar's ends give the value halves 63/1 and 65/127.
    r.ScrollP(5)->setFocus();
    qt::keyClick(r.ScrollP(5), Qt::Key_Home);
    EXPECT_EQ(sim.parameterMessages.back().value, -127);
    EXPECT_EQ(sim.received().back(), bytes({0xB2, 0x77, 1}));
    qt::keyClick(r.ScrollP(5), Qt::Key_End);
    EXPECT_EQ(sim.received().back(), bytes({0xB2, 0x77, 0x7F}));
    EXPECT_EQ(sim.parameterMessages.back().value, 255);
}

TEST_F(DebugWindowsTest, ADeveloperCommandLeavesTheEditorsNextParameterMessageItsWholeAddress)
{
    // The editor's last message went out on channel 0, class 0, address 0/0/4; then a command on
    // channel 0 whose sub-domain and action rewrite controllers 111 and 112 there.
    struct Case {
        int64_t commandChannel;
    } cases[] = {{0}, {4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandChannel);
        ASSERT_TRUE(NRPN_Module::Send_NRPN(0, 0, 0, 0, 4, 9, 64, 0));
        const std::size_t mark = sim.received().size();
        EXPECT_EQ(DeveloperSend::commandMessage(c.commandChannel, 1, 2, 3, 0, 0, 0), "");
        EXPECT_EQ(sentSince(mark).size(), 9u) << "the command's nine controllers and nothing more";
        // The editor's next message, on channel 0 with class 0 and address 0/0/4, reaches that
        // address: it carries it whole.
        ASSERT_TRUE(NRPN_Module::Send_NRPN(0, 0, 0, 0, 4, 10, 64, 7));
        const auto& p = sim.parameterMessages.back();
        EXPECT_EQ(std::vector<int>({p.channel, p.msgClass, p.address1, p.address2, p.address3, p.parameter, p.value}),
                  std::vector<int>({0, 0, 0, 0, 4, 10, 7}));
    }
    // Fields that are no data bytes send nothing.
    const std::size_t mark2 = sim.received().size();
    EXPECT_NE(DeveloperSend::commandMessage(-1, 0, 0, 0, 0, 0, 0), "");
    EXPECT_NE(DeveloperSend::commandMessage(16, 0, 0, 0, 0, 0, 0), "");
    EXPECT_NE(DeveloperSend::commandMessage(0, 128, 0, 0, 0, 0, 0), "");
    EXPECT_NE(DeveloperSend::commandMessage(0, 0, 0, 0, 9000, 0, 0), "");
    EXPECT_NE(DeveloperSend::sysex(bytes({0xF0, 0x80, 0xF7})), "");
    EXPECT_NE(DeveloperSend::sysex(bytes({0x01, 0xF7})), "");
    EXPECT_NE(DeveloperSend::sysex(""), "");
    EXPECT_TRUE(sentSince(mark2).empty());
}

TEST_F(DebugWindowsTest, CommandComposerSendsNineControllersAndListsThem)
{
    // The multi window's developer button opens it through the opener.
    ASSERT_TRUE(TMAIN_Module::open("tsa-o-rama"));
    ASSERT_TRUE(TSAORAMA::isOpen());
    TSAORAMA& w = TSAORAMA::instance();
    ComposerRows& r = *w.rows();
    // The list of what was sent beside the Send button, in the system font at its own size; the
    // form's other texts at 12.
    EXPECT_EQ(w.LB()->geometry(), QRect(108, 232, 193, 111));
    EXPECT_EQ(w.SendButton()->geometry(), QRect(359, 232, 60, 22));
    EXPECT_EQ(w.LB()->font(), QListWidget().font());
    for (QWidget* text : {static_cast<QWidget*>(r.ChnBox()), static_cast<QWidget*>(r.TP(0)),
                          static_cast<QWidget*>(r.TP(5)), static_cast<QWidget*>(w.SendButton())})
        EXPECT_EQ(text->font().pixelSize(), 12);
    r.ChnBox()->setFocus();
    qt::keyClick(r.ChnBox(), Qt::Key_Down);
    qt::keyClick(r.ChnBox(), Qt::Key_Down);
    typeInto(*r.TP(0), "1");
    typeInto(*r.TP(1), "2");
    typeInto(*r.TP(2), "3");
    typeInto(*r.TP(3), "-1");
    typeInto(*r.TP(5), "127");
    typeInto(*r.TP(2), "-1"); // below 0: ignored
    EXPECT_EQ(r.value(2), 3);
    typeInto(*r.TP(4), "-5.7");
    EXPECT_EQ(r.value(4), -5);
    EXPECT_EQ(r.TP(4)->text(), "-5");
    typeInto(*r.TP(4), "abc"); // no number reads as 0
    EXPECT_EQ(r.value(4), 0);
    EXPECT_EQ(r.TP(4)->text(), "0");
    typeInto(*r.TP(4), "0");
    EXPECT_TRUE(sim.received().empty());

    qt::click(w.SendButton());
    qt::click(w.SendButton());
    const auto sent = sim.received();
    ASSERT_EQ(sent.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 9),
              (std::vector<std::string>{bytes({0xB2, 0x73, 1}), bytes({0xB2, 0x6F, 2}), bytes({0xB2, 0x70, 3}),
                                        bytes({0xB2, 0x71, 0x3F}), bytes({0xB2, 0x72, 0x7F}),
                                        bytes({0xB2, 0x74, 0x40}), bytes({0xB2, 0x75, 0}),
                                        bytes({0xB2, 0x76, 0x40}), bytes({0xB2, 0x77, 0x7F})}));
    ASSERT_EQ(sim.commands.size(), 2u);
    EXPECT_EQ(sim.commands.back(), (std::array<int, 4>{2, 1, 2, 3}));
    ASSERT_EQ(w.LB()->count(), 9);
    EXPECT_EQ(w.LB()->item(0)->text(), "2  73  1          (115)");
    EXPECT_EQ(w.LB()->item(3)->text(), "2  71  3F          (113)");
    EXPECT_EQ(w.LB()->item(8)->text(), "2  77  7F          (119)");
    // The cache asks for the whole address next time.
    EXPECT_EQ(NRPN_Module::NRPN_0, -1);
}

TEST_F(DebugWindowsTest, ComposersTabThroughTheirControlsInTheFormsOrder)
{
    // The controls Tab reaches from the channel box on, in turn, up to the channel box again.
    auto tabOrder = [](QWidget* start) {
        std::vector<QWidget*> order{start};
        for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == start->window() && !w->focusProxy())
                order.push_back(w);
        return order;
    };
    auto expected = [](ComposerRows& r) {
        return std::vector<QWidget*>{r.ChnBox(),   r.ScrollP(0), r.TP(1), r.TP(4),     r.ScrollP(1),
                                     r.TP(2),      r.ScrollP(2), r.TP(3), r.ScrollP(3), r.TP(0),
                                     r.ScrollP(4), r.TP(5),      r.ScrollP(5)};
    };
    ASSERT_TRUE(DebugWindows::open("DebugNRPNORama"));
    ComposerRows& p = *NRPNORAMA::instance().rows();
    EXPECT_EQ(tabOrder(p.ChnBox()), expected(p));
    ASSERT_TRUE(TMAIN_Module::open("tsa-o-rama"));
    TSAORAMA& t = TSAORAMA::instance();
    std::vector<QWidget*> withList = expected(*t.rows());
    withList.push_back(t.LB());
    EXPECT_EQ(tabOrder(t.rows()->ChnBox()), withList);
}

TEST_F(DebugWindowsTest, ParameterListShowsOneLabelledLinePerMessageItIsHanded)
{
    ASSERT_TRUE(DebugWindows::open("DebugNRPNMonitor"));
    DebNRPN& w = DebNRPN::instance();
    EXPECT_EQ(w.size(), QSize(605, 300));
    EXPECT_EQ(w.ListN()->geometry(), QRect(0, 0, 605, 231));
    EXPECT_EQ(w.copyButton()->geometry(), QRect(505, 258, 87, 22));
    EXPECT_EQ(w.clearButton()->geometry(), QRect(386, 258, 87, 22));
    // What the editor sends is not listed: the window lists what it is handed.
    ASSERT_TRUE(NRPN_Module::Send_NRPN(3, 2, 1, 0, 0, 96, 64, 0));
    EXPECT_EQ(w.ListN()->count(), 0);
    w.ShowMe({3, 2, 1, 0, 0, 96, 64, 0});
    ASSERT_EQ(w.ListN()->count(), 1);
    EXPECT_EQ(w.ListN()->item(0)->text(), "DOM: 2 LAY: 1 SEG: 0 INS: 0 PAG: 96 Param Value Sent MSB: 40 LSB: 0");
    w.ShowMe({0, 2, 1, 0, 0, 96, 127, 10});
    EXPECT_TRUE(w.ListN()->item(1)->text().endsWith("MSB: 7F LSB: A"));
    // "Copy to Clipbd" puts nothing on the clipboard; enlarging moves nothing.
    QApplication::clipboard()->setText("before");
    qt::click(w.copyButton());
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    w.resize(900, 500);
    EXPECT_EQ(w.ListN()->geometry(), QRect(0, 0, 605, 231));
    // It resizes between 64 x 64 and 32000 x 32000.
    EXPECT_EQ(w.minimumSize(), QSize(64, 64));
    EXPECT_EQ(w.maximumSize(), QSize(32000, 32000));
    w.resize(10, 10);
    EXPECT_EQ(w.size(), QSize(64, 64));
    qt::click(w.clearButton());
    EXPECT_EQ(w.ListN()->count(), 0);
}

TEST_F(DebugWindowsTest, ParameterListFlagSaysItHasBeenOpened)
{
    Declaration_Module::DebNRPN_win = 0;
    ASSERT_TRUE(DebugWindows::open("DebugNRPNMonitor"));
    ASSERT_TRUE(DebNRPN::isOpen());
    EXPECT_EQ(Declaration_Module::DebNRPN_win, 1);
    DebNRPN::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(DebNRPN::isOpen());
    EXPECT_EQ(Declaration_Module::DebNRPN_win, 1);
}

TEST_F(DebugWindowsTest, DeveloperWindowsOfferCloseAndMinimiseButNoMaximise)
{
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"DebugObjectIO", [] { return static_cast<QWidget*>(&DebugIO::instance()); }},
        {"DebugNRPNMonitor", [] { return static_cast<QWidget*>(&DebNRPN::instance()); }},
        {"DebugTPNIOTest", [] { return static_cast<QWidget*>(&TestTPN::instance()); }},
        {"DebugToolsDebugVPt", [] { return static_cast<QWidget*>(&DebVPT::instance()); }},
        {"DebugToolsZuvSegmentdump", [] { return static_cast<QWidget*>(&DebZuv::instance()); }},
        {"DebugDebugFX", [] { return static_cast<QWidget*>(&DebFX::instance()); }},
    };
    for (const auto& [command, window] : windows) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(DebugWindows::open(command));
        QWidget* w = window();
        const Qt::WindowFlags f = w->windowFlags();
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
        w->close();
    }
}

TEST_F(DebugWindowsTest, CompareWindowShowsTheBlockCaptionsOfStoredProgramOne)
{
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
    ASSERT_TRUE(DebugWindows::open("DebugObjectIO"));
    DebugIO& w = DebugIO::instance();
    ASSERT_EQ(w.CaptionButton->text(), "Untitled");
    EXPECT_EQ(w.CaptionButton->geometry(), QRect(32, 348, 60, 22));
    // No image in stored program 1: nothing changes.
    qt::click(w.CaptionButton);
    for (QLabel* c : w.Cap)
        EXPECT_EQ(c->text(), "-");

    // Program 1's first layer: block B runs function 72, the others none; it uses algorithm 5,
    // whose grouping joins blocks 1 and 2.
    platform::ByteBuffer image = ObjProgramClass::InitialImage();
    const int64_t layer = ObjProgramClass::OF_Layer(0);
    for (int64_t offset : {163, 185, 229, 251})
        image.setByte(std::size_t(layer + offset), 0);
    image.setByte(std::size_t(layer + 185), 72);
    image.setByte(std::size_t(layer + 158), 0);
    image.setByte(std::size_t(layer + 160), 5);
    Declaration_Module::MtnOBJ->Program[1].CopyFrom(image);
    std::string alg(40, '\0');
    Declaration_Module::MtnOBJ->Alg[5].DATA = platform::ByteBuffer::fromString(alg);
    qt::click(w.CaptionButton);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 0);
    EXPECT_EQ(w.Cap[1]->text(), "Saw Pch");
    for (std::size_t i : {0u, 2u, 3u})
        EXPECT_EQ(w.Cap[i]->text().toStdString(), Alg_Fun_Module::Tables.DSPType[i][0]) << i;
    image.setByte(std::size_t(layer + 185), 98);
    Declaration_Module::MtnOBJ->Program[1].CopyFrom(image);
    alg[1] = 2; // grouping 1
    Declaration_Module::MtnOBJ->Alg[5].DATA = platform::ByteBuffer::fromString(alg);
    qt::click(w.CaptionButton);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 1) << "the shared model takes the algorithm's grouping";
    // An algorithm ID outside the store changes nothing.
    const QString shown = w.Cap[1]->text();
    image.setByte(std::size_t(layer + 158), 40);
    Declaration_Module::MtnOBJ->Program[1].CopyFrom(image);
    EXPECT_FALSE(w.BlockCaptions());
    EXPECT_EQ(w.Cap[1]->text(), shown);
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 1);
    w.close();
    Alg_Fun_Module::AlgCnt.reset();
}

TEST_F(DebugWindowsTest, CompareWindowOpensAnObjectAndComparesTwoImagesOfDifferentLengths)
{
    ASSERT_TRUE(DebugWindows::open("DebugObjectIO"));
    DebugIO& w = DebugIO::instance();
    // The form's places and sizes.
    const std::vector<std::pair<QWidget*, QRect>> form{
        {w.OpenButton, {50, 20, 95, 19}},   {w.EId, {270, 20, 68, 19}},        {w.Stat, {50, 51, 321, 20}},
        {w.DumpButton, {395, 20, 95, 19}},  {w.Stat1, {395, 45, 389, 20}},     {w.TextP1, {12, 208, 768, 22}},
        {w.ScrollBO, {12, 147, 708, 20}},   {w.ScrollP, {12, 229, 708, 20}},   {w.OfsLabO, {732, 147, 48, 20}},
        {w.OfsLabP, {732, 229, 48, 20}},    {w.UpButton, {12, 261, 80, 22}},   {w.OKLab, {115, 261, 100, 20}},
        {w.FindButton1, {227, 261, 80, 22}}, {w.FindButton2, {442, 261, 80, 22}}, {w.EType, {156, 20, 80, 20}},
        {w.CompareButton, {590, 261, 60, 22}}};
    for (const auto& [control, at] : form)
        EXPECT_EQ(control->geometry(), at) << control->metaObject()->className() << " at " << at.x() << "," << at.y();
    // The form's 11 points counted as pixels, like every other size of the window.
    EXPECT_EQ(w.Stat->font().pixelSize(), 11);
    EXPECT_EQ(w.Stat1->font().pixelSize(), 11);
    EXPECT_TRUE(Debug_Module::DebugOb_Win);
    // No control of the form has a tooltip.
    for (QWidget* c : {static_cast<QWidget*>(w.FindButton1), static_cast<QWidget*>(w.FindButton2),
                       static_cast<QWidget*>(w.CaptionButton)})
        EXPECT_EQ(c->toolTip(), "");
    // The byte lines in the system font at its own size.
    for (QLineEdit* line : {w.TextO, w.TextO1, w.TextP, w.TextP1})
        EXPECT_EQ(line->font(), QLineEdit().font());
    // Tab walks the form's order.
    {
        std::vector<QWidget*> order;
        QWidget* w0 = w.OpenButton;
        order.push_back(w0);
        for (QWidget* x = w0->nextInFocusChain(); x && x != w0; x = x->nextInFocusChain())
            if (x->window() == &w && (x == w.EId || x == w.DumpButton || x == w.TextO || x == w.TextP ||
                                      x == w.TextO1 || x == w.TextP1 || x == w.EType || x == w.CaptionButton))
                order.push_back(x);
        EXPECT_EQ(order, (std::vector<QWidget*>{w.OpenButton, w.EId, w.DumpButton, w.TextO, w.TextP, w.TextO1,
                                                w.TextP1, w.EType, w.CaptionButton}));
    }
    EXPECT_EQ(w.DumpButton->text(), "Dump Obj");
    EXPECT_EQ(w.EType->currentText(), "138");
    qt::click(w.OpenButton);
    ASSERT_EQ(sim.received().size(), 1u);
    EXPECT_EQ(sim.received().back().substr(5), bytes({0x5A, 0x20, 0x00, 0x0A, 0x01, 0x01, 0x00, 0xF7}));
    EXPECT_TRUE(w.Stat->text().endsWith("5A  20  00  0A  01  01  00  F7  "));
    // A type that two 7-bit bytes cannot carry is refused.
    w.EType->setEditText("20000");
    qt::click(w.OpenButton);
    EXPECT_EQ(sim.received().size(), 1u);
    EXPECT_NE(w.Stat->text().indexOf("16383"), -1);

    // "Dump Obj" reads the type and ID and sends nothing.
    w.EType->setEditText("138");
    qt::click(w.DumpButton);
    EXPECT_EQ(sim.received().size(), 1u);
    EXPECT_EQ(w.Stat1->text(), "-");

    // A program received by the transfer: 300 bytes; handed to the lower view; then a 250-byte one.
    std::string first(300, '\0');
    unsigned seed = 12345;
    for (char& c : first) {
        seed = seed * 1103515245u + 12345u;
        c = char((seed >> 16) & 0x7F);
    }
    const std::string second = first.substr(40, 250);
    // What the transfer does: the object goes into the store, and the window hears of it.
    Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
    auto stored = [](int64_t type, int64_t id, const std::string& image) {
        StoredObject& slot = Declaration_Module::MtnOBJ->ObjectOf(type, id);
        slot.DATA = platform::ByteBuffer::fromString(image);
        MonitorTap::objectStored(type, id, slot.DATA);
    };
    stored(138, 4100, first);
    EXPECT_EQ(w.TextO->text().size(), 101 * 4);
    EXPECT_EQ(w.TextO1->text().size(), 100);
    w.SetPC(*w.upper(), 0);
    stored(155, 12, second);
    stored(149, 5, "other types never reach the window");
    ASSERT_TRUE(w.upper() && w.lower());
    EXPECT_EQ(w.upper()->size(), 250u);
    EXPECT_EQ(w.lower()->size(), 300u);
    // "Compare" does nothing.
    const QString okBefore = w.OKLab->text(), upperText = w.TextO->text();
    qt::click(w.CompareButton);
    EXPECT_EQ(w.OKLab->text(), okBefore);
    EXPECT_EQ(w.TextO->text(), upperText);
    // The lower image's first 50 bytes are not in the upper one; the other way round they are.
    qt::click(w.FindButton1);
    EXPECT_EQ(w.OKLab->text(), "Found -1");
    w.SetPC(*w.upper(), 0); // lower := the 250-byte image
    stored(156, 40, first);
    qt::click(w.FindButton1);
    EXPECT_EQ(w.OKLab->text(), "Found 40");
    EXPECT_EQ(w.ScrollBO->value(), 40);
    EXPECT_EQ(w.OfsLabO->text(), "40");
    EXPECT_EQ(w.TextO->text().toStdString(), MonitorTexts::imageHexLine(first, 40));
    // The upper view at 40 and the lower at 0 show the same bytes.
    w.ScrollP->setValue(1);
    EXPECT_EQ(w.OKLab->text(), "");
    w.ScrollP->setValue(0);
    EXPECT_EQ(w.OKLab->text(), "OK");
    w.ScrollBO->setValue(41);
    EXPECT_EQ(w.OKLab->text(), "");
    w.ScrollBO->setValue(40);
    EXPECT_EQ(w.OKLab->text(), "OK");
    // The second Find: bytes 9..23 of the lower image, found at 49 of the upper.
    w.ScrollBO->setValue(0);
    qt::click(w.FindButton2);
    EXPECT_EQ(w.OKLab->text(), "Found 49");
    // Closing stops the feed.
    w.close();
    ASSERT_TRUE(pumpUntil([] { return !DebugIO::exists(); })) << "the closed window is not destroyed";
    EXPECT_FALSE(MonitorTap::objectReceived);
    EXPECT_FALSE(Debug_Module::DebugOb_Win);
    // A window made but not shown is not open: the transfer does not feed it.
    DebugIO& hidden = DebugIO::instance();
    ASSERT_FALSE(hidden.isVisible());
    stored(138, 4100, first);
    EXPECT_FALSE(hidden.upper().has_value());
}

// "Open Obj" and "Dump Obj" empty the main window's object-status line when both the type and
// the ID are set, and leave it alone when either is none.
TEST_F(DebugWindowsTest, CompareWindowsOpenAndDumpEmptyTheMainWindowsObjectStatusLine)
{
    ASSERT_TRUE(DebugWindows::open("DebugObjectIO"));
    DebugIO& w = DebugIO::instance();
    int cleared = 0;
    const auto before = std::exchange(MainWindowSeam::hooks().clearObjectStatus, [&] { ++cleared; });
    struct Case {
        const char* type;
        const char* id;
        bool open; // "Open Obj", else "Dump Obj"
        bool clears;
    };
    for (const Case& c : {Case{"138", "1", true, true}, Case{"138", "1", false, true}, Case{"138.7", "5", false, true},
                          Case{"0", "1", true, false}, Case{"138", "0", false, false}, Case{"", "1", false, false},
                          Case{"138", "x", true, false}, Case{"20000", "1", true, true}}) {
        SCOPED_TRACE(std::string(c.open ? "Open Obj" : "Dump Obj") + " type '" + c.type + "' ID '" + c.id + "'");
        cleared = 0;
        w.EType->setEditText(c.type);
        w.EId->setText(c.id);
        qt::click(c.open ? w.OpenButton : w.DumpButton);
        EXPECT_EQ(cleared, c.clears ? 1 : 0);
    }
    MainWindowSeam::hooks().clearObjectStatus = before;
}

TEST_F(DebugWindowsTest, GlobalSettingsDumpAsksForSectionsAndComparesWhatItIsHanded)
{
    ASSERT_TRUE(DebugWindows::open("DebugMasterSegments"));
    DebMst& w = DebMst::instance();
    EXPECT_EQ(w.windowTitle(), "Untitled");
    // 616 x 842, not resizable, modal.
    EXPECT_EQ(w.size(), QSize(616, 842));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w.Deb()->geometry(), QRect(6, 38, 444, 558));
    EXPECT_EQ(w.GetMIDI->geometry(), QRect(37, 8, 79, 18));
    EXPECT_EQ(w.GetMess->geometry(), QRect(216, 8, 82, 18));
    for (Button_Class* b : {w.GetMIDI, w.GetEdit, w.GetMess}) {
        EXPECT_EQ(b->FontSize, 11);
        EXPECT_GT(lightPixels(b->face()), 10) << b->Caption << ": its caption shows";
    }
    // The sets stacked at 8, 120, 232 and 344: lists at 7 and 119, the bar at 231, the text at 259.
    for (int i = 0; i < 4; ++i) {
        const ByteListCompare& set = *w.set(i);
        const QPoint origin = set.mapTo(w.Deb(), QPoint(0, 0));
        EXPECT_EQ(QRect(origin + set.list(0)->pos(), set.list(0)->size()), QRect(7, 8 + 112 * i, 100, 100)) << i;
        EXPECT_EQ(origin.x() + set.list(1)->x(), 119);
        EXPECT_EQ(QRect(origin + set.bar()->pos(), set.bar()->size()), QRect(231, 8 + 112 * i, 16, 100)) << i;
        EXPECT_EQ(QRect(origin + set.text()->pos(), set.text()->size()), QRect(259, 8 + 112 * i, 171, 100)) << i;
    }
    // A request goes out; the reply is not listed here.
    std::string section(20, '\x05');
    sim.dumps[{4, 0, 0, 0, 0}] = section;
    qt::click(w.GetMIDI);
    ASSERT_EQ(sim.received().size(), 1u);
    EXPECT_EQ(sim.received()[0].substr(5), bytes({4, 0, 0, 0, 0, 0, 0, 0xF7}));
    QCoreApplication::processEvents();
    ByteListCompare& b = *w.set(1);
    EXPECT_EQ(b.list(0)->count(), 0);

    w.ShowMIDI(section);
    EXPECT_EQ(b.list(0)->item(7)->text(), "00007 =  5");
    EXPECT_EQ(b.list(1)->count(), 0);
    EXPECT_TRUE(b.differenceText().empty());
    // Changed at offset 7, and two bytes more.
    section[7] = 64;
    w.ShowMIDI(section + "\x01\x02");
    EXPECT_EQ(b.differenceText(), " inx 7   V1  5   V2  64\n inx 20   V1  -   V2  1\n inx 21   V1  -   V2  2\n");
    EXPECT_EQ(b.text()->toPlainText().toStdString(), b.differenceText());
    EXPECT_EQ(b.list(0)->currentRow(), 7); // the last difference each list has
    EXPECT_EQ(b.list(1)->currentRow(), 21);
    EXPECT_EQ(b.bar()->maximum(), 100) << "until a press on it";
    // A shorter third dump is compared over its own length only.
    w.ShowMIDI(section.substr(0, 10));
    EXPECT_EQ(b.differenceText(), "");
    // The volume/pan and messages sections share set A.
    w.ShowVOLP(std::string(4, '\x01'));
    w.ShowMESS(std::string(4, '\x02'));
    EXPECT_EQ(w.set(0)->list(1)->count(), 4);
    EXPECT_TRUE(w.set(0)->differenceText().starts_with(" inx 0   V1  1   V2  2\n"));
    // Every differing offset has its line, however many there are.
    w.ShowFX(std::string(3000, '\x01'));
    w.ShowFX(std::string(3000, '\x02'));
    const std::string& lines = w.set(3)->differenceText();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3000);
    EXPECT_TRUE(lines.ends_with(" inx 2999   V1  1   V2  2\n"));
    // The edit and messages requests go out too; Hide keeps the lists.
    qt::click(w.GetEdit);
    qt::click(w.GetMess);
    EXPECT_EQ(sim.received()[1].substr(5, 5), bytes({4, 0, 0, 0, 2}));
    EXPECT_EQ(sim.received()[2].substr(5, 5), bytes({4, 0, 0, 0, 5}));
    qt::click(w.Hide);
    EXPECT_FALSE(w.isVisible());
    DebugWindows::open("DebugMasterSegments");
    EXPECT_EQ(w.set(0)->list(1)->count(), 4);
}

TEST_F(DebugWindowsTest, SegmentListsListWhatTheyAreHandedAndCompareOnlyWhatBothHold)
{
    ASSERT_TRUE(DebugWindows::open("DebugDebugFX"));
    DebFX& w = DebFX::instance();
    EXPECT_EQ(w.stat()->text(), "Untitled");
    EXPECT_EQ(w.size(), QSize(666, 558));
    EXPECT_EQ(w.ListB(0)->geometry(), QRect(7, 24, 100, 534));
    EXPECT_EQ(w.ListB(1)->geometry(), QRect(139, 24, 100, 534));
    EXPECT_EQ(w.ScrollBar1()->geometry(), QRect(258, 24, 16, 100));
    EXPECT_EQ(w.stat()->geometry(), QRect(7, 0, 547, 20));
    // A zone the instrument sends is not listed: the window shows only what it is handed.
    sim.send(sim.header() + bytes({11, 0, 0, 0, 2, 3, 1}) + std::string(30, '\x10') + bytes({0xF7}));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ListB(0)->count(), 0);

    // A longer listing with one byte changed: the offset only one of them holds is not compared.
    std::string zone(30, '\x10');
    w.ShowMB(zone);
    EXPECT_EQ(w.stat()->text(), "") << "the first listing has nothing to compare";
    zone[4] = 0x11;
    w.ShowMB(zone + "\x20");
    EXPECT_EQ(w.ListB(1)->count(), 31);
    EXPECT_EQ(w.stat()->text(), " 4");
    // ShowBT keeps each value as a byte: -1 is listed as 255, 256 as 0; the first difference
    // goes to the title and stat stays as it was.
    w.ShowBT({-1, 256});
    EXPECT_EQ(w.ListB(0)->item(0)->text(), "00000 =  255");
    EXPECT_EQ(w.ListB(0)->item(1)->text(), "00001 =  0");
    EXPECT_EQ(w.windowTitle(), "0");
    EXPECT_EQ(w.stat()->text(), " 4");
    w.ShowBT({255, 0});
    EXPECT_EQ(w.windowTitle(), "") << "equal bytes";
    // The scroll bar selects the same row in both lists; a press fits its maximum to the last row.
    w.ScrollBar1()->setValue(1);
    EXPECT_EQ(w.ListB(0)->currentRow(), 1);
    EXPECT_EQ(w.ListB(1)->currentRow(), 1);
    EXPECT_EQ(w.ScrollBar1()->maximum(), 100);
    qt::clickAt(w.ScrollBar1(), {8, 50});
    EXPECT_EQ(w.ScrollBar1()->maximum(), 1);
}

TEST_F(DebugWindowsTest, SegmentListsNameTheirDifferencesTheOrganListOnlyTheFirst)
{
    std::string first(16, '\x05'), second = first;
    second[3] = 6;
    second[10] = 7;
    ASSERT_TRUE(DebugWindows::open("DebugDebugFX"));
    ASSERT_TRUE(DebugWindows::open("DebugToolsZuvSegmentdump"));
    EXPECT_EQ(DebZuv::instance().size(), QSize(386, 558));
    EXPECT_EQ(DebZuv::instance().ScrollBar1()->geometry(), QRect(258, 0, 16, 100));
    struct Case {
        SegmentListWindow* window;
        std::function<void(const std::string&)> show;
        const char* stat;
        int selected;
    };
    const Case cases[] = {
        {&DebFX::instance(), [](const std::string& b) { DebFX::instance().ShowMB(b); }, " 3 10", 10},
        {&DebZuv::instance(), [](const std::string& b) { DebZuv::instance().ShowMB(b); }, "3", 3},
    };
    for (const Case& c : cases) {
        SegmentListWindow& w = *c.window;
        c.show(first);
        EXPECT_EQ(w.stat()->text(), "");
        c.show(second);
        EXPECT_EQ(w.stat()->text(), c.stat);
        EXPECT_EQ(w.ListB(0)->currentRow(), c.selected) << c.stat;
        EXPECT_EQ(w.ListB(1)->currentRow(), c.selected) << c.stat;
        // The same bytes again: nothing to name.
        c.show(second);
        EXPECT_EQ(w.stat()->text(), "") << c.stat;
    }
}

TEST_F(DebugWindowsTest, TableDecoderShowsBothListsAndCutsCountsToTheEntriesHeld)
{
    Declaration_Module::NL = "\n";
    VPTClass t;
    t.PVP.Version_IP = 2;
    t.PVP.Item_Count_IP = 2;
    t.ip_Cnt_No[0] = 11;
    t.ip_Cnt_Val[0] = -1;
    t.ip_String[0] = "Swell";
    t.ip_Cnt_No[1] = 12;
    t.ip_Cnt_Val[1] = 64;
    t.PVP.Version_VP = 3;
    t.PVP.Item_Count_VP = 1;
    t.PVP.vp_subsystem[0] = 1;
    t.PVP.vp_control_id[0] = 4;
    t.PVP.vp_value[0] = 255;
    t.PVP.vp_midi_cc[0] = 11;
    // The current channel holds a table: the window opens empty all the same, and stays so when
    // a table block comes in.
    VP_Module::Initialize_INFOVP();
    VP_Module::INFOVP[std::size_t(Declaration_Module::CUR_CHANNEL)]->PVP.Version_IP = 7;
    ASSERT_TRUE(DebugWindows::open("DebugToolsDebugVPt"));
    DebVPT& w = DebVPT::instance();
    sim.send(sim.header() + bytes({2, 0, 0, 1, 5, 0, 0, 0, 0xF7}));
    testsupport::settle();
    EXPECT_TRUE(w.EI->toPlainText().isEmpty());
    EXPECT_TRUE(w.EV->toPlainText().isEmpty());
    VP_Module::INFOVP[std::size_t(Declaration_Module::CUR_CHANNEL)]->PVP.Version_IP = 0;
    EXPECT_EQ(w.size(), QSize(1178, 558));
    for (QWidget* c : std::initializer_list<QWidget*>{w.EI, w.EV, w.ERef})
        EXPECT_EQ(c->font().pointSize(), 14);
    QStringList captions;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        captions << l->text();
        EXPECT_EQ(l->font().pointSize(), 14);
    }
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Info", "VPT", "_"}));
    w.DisplayVP(t);
    EXPECT_EQ(w.EI->toPlainText().toStdString(),
              "Version INFO 2\nItem Count INFO 2\n\n1\nINFO Cnt_No     11\nINFO Cnt_Val     -1\nSwell\n\n\n"
              "2\nINFO Cnt_No     12\nINFO Cnt_Val     64\n\n\n\n");
    EXPECT_EQ(w.EV->toPlainText().toStdString(),
              "Version VPT 3\nItem Count VPT 1\n\n1\nvp_subsystem  1\nvp_control_id   4\nvp_value           255\n"
              "vp_midi_cc       11\n\n");
    // A count from the instrument beyond the 257 entries is cut to them.
    t.PVP.Item_Count_VP = 5000;
    t.PVP.Item_Count_IP = -3;
    EXPECT_NE(DebVPT::tableText(t).find("\n257\n"), std::string::npos);
    EXPECT_EQ(DebVPT::tableText(t).find("\n258\n"), std::string::npos);
    EXPECT_EQ(DebVPT::infoText(t), "Version INFO 2\nItem Count INFO -3\n\n");
    // The reference print: 47 lines joined by CR.
    const std::string ref = DebVPT::referencePrint();
    EXPECT_EQ(std::count(ref.begin(), ref.end(), '\r'), 46);
    EXPECT_NE(ref.find("vp 1, value 2, midi 1, name  Dist Drive Out Gain Warmth, subsys 4\rsubsys 5"), std::string::npos);
    EXPECT_NE(ref.find("subsys 1 num_elements 28\r"), std::string::npos);
}

TEST_F(DebugWindowsTest, TableDecoderAreasKeepTheirHeightsUntilTheWindowChangesSize)
{
    ASSERT_TRUE(DebugWindows::open("DebugToolsDebugVPt"));
    DebVPT& w = DebVPT::instance();
    testsupport::settle();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.EI->geometry(), QRect(20, 55, 297, 363));
    EXPECT_EQ(w.EV->geometry(), QRect(336, 55, 285, 363));
    EXPECT_EQ(w.ERef->geometry(), QRect(650, 55, 429, 355));
    for (QPlainTextEdit* e : {w.EI, w.EV, w.ERef}) {
        EXPECT_EQ(e->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(e->palette().color(QPalette::Text), QColor(Qt::black));
    }
    // A new size: the table area takes the height left under its top less 20, the others follow.
    w.setFixedSize(1178, 658);
    testsupport::settle();
    EXPECT_EQ(w.EV->height(), 658 - 55 - 20);
    EXPECT_EQ(w.EI->height(), 583);
    EXPECT_EQ(w.ERef->height(), 583);
    EXPECT_EQ(w.ERef->width(), 429);
}

TEST_F(DebugWindowsTest, FMAndArpeggiatorByteListsTakeTheirFormsAndListWhatTheyAreHanded)
{
    Declaration_Module::CUR_CHANNEL = 1;
    Declaration_Module::CUR_LAYER = 0;
    platform::ByteBuffer fm(2000);
    sim.fmBlocks[{1, 0}] = fm;
    ASSERT_TRUE(DebugWindows::open("DebugDebugExtra"));
    DebEXTRA& x = DebEXTRA::instance();
    EXPECT_TRUE(Debug_Module::DebExtra_ON);
    EXPECT_EQ(x.size(), QSize(326, 558));
    EXPECT_EQ(x.GET->geometry(), QRect(266, 0, 60, 22));
    EXPECT_EQ(x.ListB(1)->geometry(), QRect(139, 24, 100, 534));
    // GET FM asks for the current layer's FM part; the reply is not listed here.
    qt::click(x.GET);
    ASSERT_EQ(sim.received().size(), 1u);
    EXPECT_EQ(sim.received()[0].substr(5), bytes({2, 0, 0, 1, 9, 0, 0, 0xF7}));
    QCoreApplication::processEvents();
    EXPECT_EQ(x.ListB(0)->count(), 0);
    x.ShowMB(std::string(5, '\x01'));
    EXPECT_TRUE(x.windowTitle().startsWith("Debug EXTRA 5  ")) << x.windowTitle().toStdString();
    x.ShowMB(std::string("\x01\x01\x02\x01\x03", 5));
    EXPECT_EQ(x.stat()->text(), " 2 4");
    x.close();
    EXPECT_FALSE(Debug_Module::DebExtra_ON);

    ASSERT_TRUE(DebugWindows::open("DebugDebugArp"));
    DebARP& a = DebARP::instance();
    EXPECT_EQ(a.size(), QSize(415, 558));
    EXPECT_EQ(a.reference()->geometry(), QRect(7, 32, 100, 515));
    EXPECT_EQ(a.ListB(0)->geometry(), QRect(139, 32, 100, 515));
    EXPECT_EQ(a.ListB(1)->geometry(), QRect(271, 32, 100, 515));
    EXPECT_EQ(a.ScrollBar1()->geometry(), QRect(352, 32, 16, 100));
    a.ShowMB_2(std::string("\x01\x02\x03\x04", 4));
    ASSERT_EQ(a.reference()->count(), 4);
    EXPECT_EQ(a.reference()->item(3)->text(), "00003 =  4");
    EXPECT_EQ(a.windowTitle(), "Debug Arp 4");
    EXPECT_EQ(a.trig(), 0) << "the reference list leaves the edit lists' turn";
    a.ShowMB(std::string("\x01\x02\x03", 3), "Arp ");
    a.ShowMB(std::string("\x01\x02\x09", 3), "Arp ");
    EXPECT_EQ(a.ListB(1)->count(), 3);
    EXPECT_EQ(a.stat()->text(), " 2");
    a.ShowBT({1, 2, 3});
    EXPECT_EQ(a.windowTitle(), "2");
    Declaration_Module::CUR_CHANNEL = 0;
}
