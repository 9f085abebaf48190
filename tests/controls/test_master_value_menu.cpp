// The master value menu: what it offers, what choosing an item returns and what closing it
// without a choice returns.
#include "controls/MasterValueMenu.h"
#include "support/MenuSafety.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>

using Mtn_MIDI_MODE_Module::PopUPMidModes;

namespace {

// Runs act on the menu once it is open; records its captions.
void whenOpen(QStringList& captions, std::function<void(QMenu&)> act)
{
    // The zero-delay timer must be armed before the menu opens: choosing blocks the test in the
    // menu's own event loop, and that loop fires this callback. The captions are held by
    // reference, so the caller's list has to outlive the call.
    QTimer::singleShot(0, [&captions, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // A menu the test fails to close must not hang the run.
        testsupport::closeIfLeftOpen(*menu);
        for (const QAction* action : menu->actions())
            captions << action->text();
        // Runs last because it normally closes the menu; the captions are already recorded by
        // then.
        act(*menu);
    });
}

void press(QMenu& menu, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&menu, &event);
}

void choose(QMenu& menu, const QString& caption)
{
    // Making the action active only highlights it; the Return key sent afterwards triggers it, as
    // a keyboard user would.
    for (QAction* action : menu.actions())
        if (action->text() == caption)
            menu.setActiveAction(action);
    press(menu, Qt::Key_Return);
}

} // namespace

TEST(MasterValueMenu, ChoosingAnItemReturnsItsValue)
{
    QStringList captions;
    whenOpen(captions, [](QMenu& menu) { choose(menu, "D"); });
    // Values 0 to 11 give twelve items, C first, so D is the third and returns 2.
    EXPECT_EQ(PopUPMidModes(223, 0, 11, 100, 100), std::optional<int64_t>(2));
    EXPECT_EQ(captions.size(), 12);
    EXPECT_EQ(captions.front(), "C");
    EXPECT_EQ(captions.back(), "B");
}

TEST(MasterValueMenu, ValuesWithoutATextGetNoItem)
{
    QStringList captions;
    whenOpen(captions, [](QMenu& menu) { choose(menu, "On"); });
    // The range holds four values, but only 0 and 1 have a text, so 2 and 3 are left out.
    EXPECT_EQ(PopUPMidModes(206, 0, 3, 100, 100), std::optional<int64_t>(1));
    EXPECT_EQ(captions, (QStringList{"Off", "On"}));
}

TEST(MasterValueMenu, ClosingWithoutAChoiceIsNoChoice)
{
    QStringList captions;
    whenOpen(captions, [](QMenu& menu) { press(menu, Qt::Key_Escape); });
    EXPECT_EQ(PopUPMidModes(206, 0, 1, 100, 100), std::nullopt);
}

TEST(MasterValueMenu, NineHundredNinetyNineIsARealChoice)
{
    QStringList captions;
    whenOpen(captions, [](QMenu& menu) { choose(menu, "999%"); });
    // Both ends count: 990 to 1000 makes eleven items.
    EXPECT_EQ(PopUPMidModes(402, 990, 1000, 100, 100), std::optional<int64_t>(999));
    EXPECT_EQ(captions.size(), 11);
}

TEST(MasterValueMenu, AnEmptyRangeOpensAnEmptyMenu)
{
    // The first case is empty because its start lies past its end, the second because none of its
    // six values has a text.
    for (const auto& [first, last, code] : {std::array<int64_t, 3>{3, 0, 206}, std::array<int64_t, 3>{0, 5, 250}}) {
        // The placeholder is removed only inside the callback, so a menu that never opened fails
        // the comparison with the empty list.
        QStringList captions{"not opened"};
        whenOpen(captions, [&captions](QMenu& menu) {
            captions.removeFirst();
            press(menu, Qt::Key_Escape);
        });
        EXPECT_EQ(PopUPMidModes(code, first, last, 100, 100), std::nullopt);
        EXPECT_EQ(captions, QStringList{}) << "code " << code << " from " << first << " to " << last;
    }
}
