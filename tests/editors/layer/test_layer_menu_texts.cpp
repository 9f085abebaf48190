// The layer menus as the musician sees them on the screen: a copied layer's name without its NUL
// padding, separators drawn as separators, and the tile menu's one empty entry in place of the
// paste entries while nothing is copied.
#include "editors/layer/Copy_Module.h"
#include "support/MenuSafety.h"
#include "editors/layer/Layer_Menu_Module.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Layer_Menu_Module;

namespace {

struct Shown {
    QStringList texts;
    int separators = 0;
};

// Opens the menu for real and records what it shows, then closes it.
Shown show(const Menu& menu)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open)
            return;
        for (const QAction* a : open->actions()) {
            if (a->isSeparator())
                ++shown.separators;
            else
                shown.texts << a->text();
        }
        open->close();
    });
    // A menu left open must not hang the run; the guard ends with this call.
    QObject guard;
    QTimer::singleShot(testsupport::kMenuLeftOpenMs, &guard, [] {
        if (QWidget* w = QApplication::activePopupWidget())
            w->close();
    });
    Choose(menu, 100, 100);
    return shown;
}

class LayerMenuTexts : public ::testing::Test {
protected:
    void TearDown() override { Copy_Module::Copy_Layer.clear(); }
};

} // namespace

TEST_F(LayerMenuTexts, APastedLayersNameShowsWithoutTheZeroBytesOfItsField)
{
    Copy_Module::Copy_Layer = ClipboardEntry("Pad  ", std::string(318, '\1'));
    const Shown edit = show(EditMenu(0));
    ASSERT_EQ(edit.texts.size(), 3);
    EXPECT_EQ(edit.texts[1], "Paste Layer Pad  ");
    for (const QString& t : edit.texts)
        EXPECT_FALSE(t.contains(QChar(0))) << t.toStdString();
}

TEST_F(LayerMenuTexts, SeparatorsAreSeparatorsAndAnEmptyClipboardLeavesOneBlankRow)
{
    for (bool withClipboard : {false, true}) {
        if (withClipboard)
            Copy_Module::Copy_Layer = ClipboardEntry("Pad", std::string(318, '\1'));
        const Shown tile = show(OneLayerMenu(2));
        EXPECT_EQ(tile.separators, 3) << withClipboard;
        int blank = 0;
        for (const QString& t : tile.texts) {
            blank += t.trimmed().isEmpty() ? 1 : 0;
            EXPECT_NE(t, "-");
        }
        // Without a copied layer the two paste entries give their place to one empty entry.
        EXPECT_EQ(blank, withClipboard ? 0 : 1) << withClipboard;
        EXPECT_EQ(tile.texts.first(), "Copy Layer 3");
        if (!withClipboard)
            EXPECT_TRUE(tile.texts[1].isEmpty());
    }
}
