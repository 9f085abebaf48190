// The modulation menus shown as real pop-up menus (offscreen): the chosen entry's number comes
// back, and closing without a choice gives the no-choice value.
#include "tables/InfoPageBinding.h"

#include "controls/Modul_Menus.h"
#include "controls/ModuleGraph.h"
#include "controls/PopupMenu.h"
#include "tables/Modul_Module.h"
#include "model/ChannelMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using infopagetest::describe;
using MenuTree::kNoChoice;
using MenuTree::Node;

namespace {

QAction* actionCaptioned(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

void press(QWidget* target, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
}

// Drives the next pop-up with the keyboard as a user would: highlights each caption of the path
// in turn, opening submenus with Right and choosing the last with Return. An empty path closes
// the menu with Escape. Each menu is waited for; one that has not come after as long as a busy
// machine may take closes every pop-up, so a menu that never appears cannot hang the test.
class KeyboardUser {
public:
    explicit KeyboardUser(QStringList path) : path_(std::move(path))
    {
        since_.start();
        QTimer::singleShot(0, &context_, [this] { step(nullptr); });
    }
    bool reachedEnd() const { return done_; }

private:
    static constexpr qint64 kLookMs = 30000;
    static void closeAll()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Runs then once until() holds, looking every few milliseconds; gives up closing every pop-up.
    void whenSo(std::function<bool()> until, std::function<void()> then)
    {
        if (until()) {
            since_.restart();
            then();
            return;
        }
        if (since_.elapsed() > kLookMs) {
            closeAll();
            return;
        }
        QTimer::singleShot(5, &context_, [this, until = std::move(until), then = std::move(then)]() mutable {
            whenSo(std::move(until), std::move(then));
        });
    }
    static QMenu* openMenu(QMenu* previous)
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu != previous && menu->isVisible() ? menu : nullptr;
    }
    void step(QMenu* previous)
    {
        whenSo([previous] { return openMenu(previous) != nullptr; }, [this, previous] { act(openMenu(previous)); });
    }
    void act(QMenu* menu)
    {
        if (path_.isEmpty()) {
            done_ = true;
            press(menu, Qt::Key_Escape);
            return;
        }
        QAction* action = actionCaptioned(menu, path_.takeFirst());
        if (!action) {
            press(menu, Qt::Key_Escape);
            return;
        }
        menu->setActiveAction(action);
        if (action->menu()) {
            if (path_.isEmpty()) {
                // The path ends at a submenu: try to choose it; once that has opened the submenu
                // or closed the menu, close what is open.
                done_ = true;
                QPointer<QMenu> parent(menu), sub(action->menu());
                press(menu, Qt::Key_Return);
                whenSo([parent, sub] { return !parent || !parent->isVisible() || (sub && sub->isVisible()); },
                       [] {
                           while (QWidget* popup = QApplication::activePopupWidget())
                               press(popup, Qt::Key_Escape);
                       });
                return;
            }
            press(menu, Qt::Key_Right);
            QTimer::singleShot(0, &context_, [this, menu] { step(menu); });
            return;
        }
        done_ = path_.isEmpty();
        press(menu, Qt::Key_Return);
    }

    QObject context_;  // ends the pending steps with the user
    QStringList path_;
    bool done_ = false;
    QElapsedTimer since_;
};

class ModulationPopups : public infopagetest::InfoPageTest {
protected:
    void TearDown() override
    {
        PopupMenu::setPopper({});
        ModuleGraph::i_connected = QImage();
        infopagetest::InfoPageTest::TearDown();
    }
};

} // namespace

TEST_F(ModulationPopups, MenuOfATreeHasItsEntriesAndNumbers)
{
    Node root;
    root.add(Node::leaf("OFF", -1));
    Node& group = root.add(Node::submenu("GROUP"));
    group.add(Node::leaf("Inner", 42)).connected = true;
    root.add(Node::submenu("EMPTY"));
    ModuleGraph::i_connected = QImage(8, 8, QImage::Format_ARGB32);
    ModuleGraph::i_connected.fill(Qt::green);
    std::unique_ptr<QMenu> menu = PopupMenu::makeMenu(root);
    const QList<QAction*> top = menu->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "OFF");
    EXPECT_EQ(PopupMenu::chosenNumber(top[0]), -1);
    ASSERT_NE(top[1]->menu(), nullptr);
    EXPECT_EQ(PopupMenu::chosenNumber(top[1]), kNoChoice);
    QAction* inner = top[1]->menu()->actions().value(0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(PopupMenu::chosenNumber(inner), 42);
    EXPECT_FALSE(inner->icon().isNull());
    EXPECT_TRUE(top[0]->icon().isNull());
    // An empty submenu cannot be opened or chosen.
    EXPECT_FALSE(top[2]->isEnabled());
    EXPECT_EQ(PopupMenu::chosenNumber(top[2]), kNoChoice);
    EXPECT_EQ(PopupMenu::chosenNumber(nullptr), kNoChoice);
}

TEST_F(ModulationPopups, ChoosingATopLevelEntryReturnsItsNumber)
{
    KeyboardUser user({"OFF"});
    EXPECT_EQ(Modul_Module::PopMenuMultiDest(0, 100, 100), -1);
    EXPECT_TRUE(user.reachedEnd());
}

TEST_F(ModulationPopups, ChoosingInASubmenuReturnsItsNumber)
{
    {
        KeyboardUser user({"Vorlan SWITCHES", "Switch 5"});
        EXPECT_EQ(Modul_Module::PopMenuModFX(50, 50), 85);
        EXPECT_TRUE(user.reachedEnd());
    }
    {
        KeyboardUser user({"CONTROLLERS", "Data+MPr"});
        EXPECT_EQ(Modul_Module::PopMenuModContol(0, 50, 50, false), 117);
    }
    {
        KeyboardUser user({"Vorlan PEDALS", "Switch 4"});
        EXPECT_EQ(Modul_Module::PopMenuModContol(0, 50, 50, true), 69);
    }
}

TEST_F(ModulationPopups, ChoosingADescribedControllerReturnsItsNumber)
{
    describe(4, 7, "Reverb Mix");
    KeyboardUser user({"PARAMETERS", "MIDI 7 (Reverb Mix)"});
    EXPECT_EQ(Modul_Module::PopMenuMultiDest(4, 80, 80), 7);
    EXPECT_TRUE(user.reachedEnd());
}

TEST_F(ModulationPopups, ClosingWithoutAChoiceReturnsNoChoice)
{
    {
        KeyboardUser user({});
        EXPECT_EQ(Modul_Module::PopMenuModContol(0, 10, 10, false), kNoChoice);
        EXPECT_TRUE(user.reachedEnd());
    }
    {
        KeyboardUser user({});
        EXPECT_EQ(Modul_Module::PopMenuModFX(10, 10), kNoChoice);
    }
    {
        KeyboardUser user({});
        EXPECT_EQ(Modul_Module::PopMenuMultiDest(0, 10, 10), kNoChoice);
    }
}

TEST_F(ModulationPopups, ASubmenuItselfIsNoChoice)
{
    KeyboardUser user({"ZONE"});
    EXPECT_EQ(Modul_Module::PopMenuMultiDest(0, 10, 10), kNoChoice);
}

TEST_F(ModulationPopups, AnEmptySubmenuNeverReturnsANumber)
{
    Node root;
    root.add(Node::leaf("Bank MSB 0", 0));
    root.add(Node::submenu("EMPTY"));
    KeyboardUser user({"EMPTY"});
    EXPECT_EQ(PopupMenu::popUp(root, 10, 10), kNoChoice);
    EXPECT_TRUE(user.reachedEnd());
}

TEST_F(ModulationPopups, APopperStandsInForTheScreen)
{
    Node seen;
    int64_t seenX = 0;
    PopupMenu::setPopper([&](const Node& root, int64_t x, int64_t y) {
        seen = root;
        seenX = x + y;
        return int64_t{252};
    });
    EXPECT_EQ(Modul_Module::PopMenuModContol(2, 3, 4, true), 252);
    EXPECT_EQ(seen, Modul_Module::ModContolMenu_Vor(2, true));
    EXPECT_EQ(seenX, 7);
    EXPECT_EQ(Modul_Module::PopMenuModFX(0, 0), 252);
    EXPECT_EQ(seen, Modul_Module::ModFXMenu_Vor());
}
