// The search box of the program and multi lists: what typing, Return and leaving the box report.
#include "controls/VIMSearchCombo.h"
#include "controls/ControlEvents.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <cctype>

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

} // namespace

TEST(SearchCombo, TypedTextsReturnAndLeavingReportTheirRows)
{
    const std::vector<std::pair<Int, std::string>> objects{{4100, "Piano"}, {4105, "Strings"}, {4300, "PIANO"}};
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
        box.PREPARESEARCH(VIMSearchCombo::searchRows(objects, c.byNumber), c.byNumber);
        type(box, c.typed);
        if (c.then == kReturn)
            ctl::key(*box.lineEdit(), Qt::Key_Return);
        else if (c.then == kLeave)
            leave(box);
        EXPECT_EQ(reported, c.reported);
    }
}
