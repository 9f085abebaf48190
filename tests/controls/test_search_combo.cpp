// The search box of the program and multi lists: what typing, Return and leaving the box report.
#include "controls/VIMSearchCombo.h"
#include "controls/ControlEvents.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "support/ArrangementImages.h"
#include "support/TestEnvironment.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <cctype>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Int = VIMSearchCombo::Int;

// Types `text` key by key into the box's text field, as the user does.
void type(VIMSearchCombo& box, const std::string& text)
{
    for (char c : text)
        ctl::key(*box.lineEdit(), std::toupper(static_cast<unsigned char>(c)), QString(QChar(c)));
}

void leave(VIMSearchCombo& box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box.lineEdit(), &out);
}

// A store holding the given programs.
std::unique_ptr<MtnClass> storeOf(const std::vector<std::pair<Int, std::string>>& programs)
{
    auto store = std::make_unique<MtnClass>();
    for (const auto& [id, name] : programs)
        store->Program[std::size_t(id)].CopyFrom(testsupport::programImage(name, 0, 0, 0, {}));
    return store;
}

constexpr Int kPrograms = ObjProgramClass::kKind.typeCode;

} // namespace

TEST(SearchCombo, TypedTextsReturnAndLeavingReportTheirRows)
{
    const auto store = storeOf({{4100, "Piano"}, {4105, "Strings"}, {4300, "PIANO"}});
    enum Then { kNothing, kReturn, kLeave };
    struct Case {
        bool byNumber;
        const char* typed;
        Then then;
        std::vector<Int> reported;
    };
    const Case cases[] = {
        {false, "piano", kNothing, {4100}},          // a whole row, case ignored: the lower number
        {false, "pian", kNothing, {}},                // a prefix is no row
        {false, "strings", kLeave, {4105, 4105}},     // typed, then the focus leaves
        {false, "", kLeave, {}},                      // an empty text reports nothing
        {false, "strings", kReturn, {4105}},          // Return with no row chosen in the list: nothing more
        {true, "2", kReturn, {4105}},                 // the second row
        {true, "2 Strings", kReturn, {4105}},         // the number at the head of the text
        {true, "3 piano", kReturn, {4300}},
        {true, "9", kReturn, {}},                     // past the last row
        {true, "Strings", kReturn, {}},               // no leading number: 0
        {true, "4105 strings", kNothing, {4105}},     // a whole row of the number search
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        VIMSearchCombo box;
        std::vector<Int> reported;
        box.SearchResult = [&](Int id) { reported.push_back(id); };
        box.PREPARESEARCH(store.get(), kPrograms, c.byNumber);
        type(box, c.typed);
        if (c.then == kReturn)
            ctl::key(*box.lineEdit(), Qt::Key_Return);
        else if (c.then == kLeave)
            leave(box);
        EXPECT_EQ(reported, c.reported);
    }
}

TEST(SearchCombo, FillsItsRowsFromTheStoreInRisingIdOrder)
{
    MtnClass store;
    store.Program[4300].CopyFrom(testsupport::programImage("Lead", 0, 0, 0, {}));
    store.Program[12].CopyFrom(testsupport::programImage("Bass", 0, 0, 0, {}));
    store.Multi[4400].CopyFrom(testsupport::multiImage("Split", {}));
    const struct {
        Int typeCode;
        bool byNumber;
        QStringList rows;
    } cases[] = {
        {kPrograms, false, {"Bass", "Lead"}},
        {kPrograms, true, {"12 Bass", "4300 Lead"}},
        {ObjMultiClass::kKind.typeCode, true, {"4400 Split"}},
    };
    for (const auto& c : cases) {
        VIMSearchCombo box;
        box.PREPARESEARCH(&store, c.typeCode, c.byNumber);
        QStringList rows;
        for (int i = 0; i < box.count(); ++i)
            rows << box.itemText(i);
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(box.currentText().isEmpty());
    }
    // A search of a kind other than the programs and the multis lists nothing and leaves the box
    // hidden, a kind the store holds objects of too; nothing is reported.
    store.FXXChain[77].CopyFrom(testsupport::chainImage("Chorus", 3));
    ASSERT_TRUE(store.FXXChain[77].OK());
    for (const Int other : {Int(4775), Int(ObjFXChainClass::kKind.typeCode)}) {
        SCOPED_TRACE(other);
        VIMSearchCombo box;
        std::vector<Int> reported;
        box.SearchResult = [&](Int id) { reported.push_back(id); };
        box.show();
        box.PREPARESEARCH(&store, other, true);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.count(), 0);
        type(box, "77 Chorus");
        EXPECT_TRUE(reported.empty());
    }
}

// Filling the box walks every ID with a turn of the event loop after each; matching a typed text
// has a turn after every row it compares.
TEST(SearchCombo, FillingAndMatchingYieldAfterEveryStep)
{
    std::vector<std::pair<Int, std::string>> programs;
    for (Int id = 4096; id < 4096 + 300; ++id)
        programs.emplace_back(id, "Program " + std::to_string(id));
    const auto store = storeOf(programs);
    VIMSearchCombo box;
    std::vector<Int> reported;
    box.SearchResult = [&](Int id) { reported.push_back(id); };
    testsupport::EventLoopTurns turns;
    platform::setYieldEnabled(true);
    box.PREPARESEARCH(store.get(), kPrograms, false);
    const int filled = turns.count();
    type(box, "q"); // matches no row: all 300 compared
    const int typed = turns.count() - filled;
    leave(box); // the focus leaves a name search: the same walk
    const int left = turns.count() - filled - typed;
    platform::setYieldEnabled(false);
    ASSERT_EQ(box.count(), 300);
    EXPECT_GE(filled, 8191) << "a turn after every ID";
    EXPECT_GE(typed, 300) << "a turn after every row compared";
    EXPECT_GE(left, 300) << "a turn after every row compared";
    EXPECT_TRUE(reported.empty());
}

// The focus leaving the box as its window closes and goes, as the window is deleted, or as the
// frame holding the box is deleted, finds the typed row without running the event loop under
// what is going.
TEST(SearchCombo, ItsWindowOrFrameGoingWhileTheBoxHasTheFocusRunsNothingUnderIt)
{
    std::vector<std::pair<Int, std::string>> programs;
    for (Int id = 1; id <= 200; ++id)
        programs.emplace_back(id, "Program " + std::to_string(id));
    const auto store = storeOf(programs);
    enum Going { kWindowClosed, kWindowDeleted, kFrameDeleted };
    for (const Going going : {kWindowClosed, kWindowDeleted, kFrameDeleted}) {
        SCOPED_TRACE(int(going));
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(300, 100);
        QPointer<QWidget> frame = new QWidget(window);
        frame->resize(300, 100);
        auto* box = new VIMSearchCombo(frame);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return window->isActiveWindow(); }));
        box->PREPARESEARCH(store.get(), kPrograms, false);
        ASSERT_TRUE(testsupport::pumpUntil([&] { return box->lineEdit()->hasFocus(); }));
        box->lineEdit()->setText("no such program");
        QPointer<QWidget> gone = going == kFrameDeleted ? frame.data() : window;
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        if (going == kWindowClosed)
            window->close();
        else
            delete gone.data();
        const int atTeardown = turns.count();
        ASSERT_TRUE(testsupport::pumpUntil([&] { return gone.isNull(); }));
        platform::setYieldEnabled(false);
        EXPECT_EQ(atTeardown, 0);
        EXPECT_FALSE(platform::longLoopRunning());
        if (going == kFrameDeleted)
            delete window;
    }
}
