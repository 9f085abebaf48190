// The combo box whose list is built when it first pops up: a font given before it shows builds no
// list (a plain combo box builds its whole pop-up at each font change), and the pop-up, once shown,
// is the plain box's at the same font, pixel for pixel.
#include "controls/LateListComboBox.h"
#include "ControlEvents.h"
#include "platform/Fonts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using controls::LateListComboBox;

void fill(QComboBox& box, const QFont& font, int top)
{
    box.setFont(font);
    box.setGeometry(10, top, 224, 20);
    for (const char* name : {"Piano", "Keys", "Organ", "Strings", "Pad"})
        box.addItem(name);
    box.setCurrentIndex(2);
}

// The box's list shown pops up at the box's font.
void popsUpAtItsFont(LateListComboBox& late)
{
    late.showPopup();
    ASSERT_TRUE(late.view()->isVisible());
    EXPECT_EQ(late.view()->font(), late.font());
    late.hidePopup();
}

TEST(LateListComboBox, AFontGivenBeforeItShowsBuildsNoListAndThePopUpComesAsAPlainBoxs)
{
    QWidget window;
    window.resize(260, 120);
    const QFont font = platform::sansFont(12);
    QComboBox plain(&window);
    LateListComboBox late(&window);
    fill(plain, font, 10);
    fill(late, font, 60);
    EXPECT_TRUE(LateListComboBox::listBuilt(plain)); // Qt's own: the pop-up at every font change
    EXPECT_FALSE(late.listBuilt());
    window.show();
    EXPECT_FALSE(late.listBuilt());
    EXPECT_EQ(late.grab().toImage(), plain.grab().toImage().copy(QRect(QPoint(0, 0), late.size())));

    plain.showPopup();
    ASSERT_TRUE(plain.view()->isVisible());
    const QImage plainList = plain.view()->grab().toImage();
    const QSize plainSize = plain.view()->window()->size();
    plain.hidePopup();
    late.showPopup();
    ASSERT_TRUE(late.listBuilt());
    ASSERT_TRUE(late.view()->isVisible());
    EXPECT_EQ(late.view()->font(), plain.view()->font());
    EXPECT_EQ(late.view()->window()->size(), plainSize);
    EXPECT_EQ(late.view()->grab().toImage(), plainList);
    late.hidePopup();
}

TEST(LateListComboBox, AFontChangedOnceShownReachesTheListAtOnce)
{
    QWidget window;
    LateListComboBox late(&window);
    fill(late, platform::sansFont(12), 10);
    window.show();
    const QFont bigger = platform::sansFont(16);
    late.setFont(bigger);
    ASSERT_TRUE(late.listBuilt());
    EXPECT_EQ(late.view()->font().pixelSize(), bigger.pixelSize());
}

} // namespace

namespace {

// The roads through a closed box that never popped up serve as a plain box's: a size hint asked
// before the font is given follows the font, the arrow keys, a typed letter and the wheel choose
// the rows a plain box's choose, and the pop-up shown after a letter built its list comes at the
// box's font.
TEST(LateListComboBox, AClosedBoxThatNeverPoppedUpAnswersAsAPlainOne)
{
    QWidget window;
    window.resize(260, 120);
    QComboBox plain(&window);
    LateListComboBox late(&window);
    for (QComboBox* box : {static_cast<QComboBox*>(&plain), static_cast<QComboBox*>(&late)}) {
        for (const char* name : {"Piano", "Keys", "Organ", "Strings", "Pad"})
            box->addItem(name, QString(name).size());
        (void)box->sizeHint(); // a layout asked before the font came
        box->setFont(platform::sansFont(18));
    }
    plain.move(10, 10);
    late.move(10, 60);
    EXPECT_EQ(late.sizeHint(), plain.sizeHint());
    EXPECT_EQ(late.minimumSizeHint(), plain.minimumSizeHint());
    window.show();
    EXPECT_EQ(late.sizeHint(), plain.sizeHint());

    const auto chosen = [&](auto&& road) {
        road(plain);
        road(late);
        EXPECT_EQ(late.currentIndex(), plain.currentIndex());
        EXPECT_EQ(late.currentText(), plain.currentText());
        EXPECT_EQ(late.currentData(), plain.currentData());
    };
    chosen([](QComboBox& b) { ctl::key(b, Qt::Key_Down); });
    chosen([](QComboBox& b) { ctl::key(b, Qt::Key_End); });
    chosen([](QComboBox& b) { ctl::key(b, Qt::Key_Up); });
    chosen([](QComboBox& b) { ctl::wheel(b, 5, 5, false); });
    chosen([](QComboBox& b) { ctl::key(b, Qt::Key_K, "k"); });
    EXPECT_EQ(late.currentText(), "Keys");
    EXPECT_EQ(late.findText("Strings"), 3);
    EXPECT_EQ(late.count(), 5);

    popsUpAtItsFont(late);
}

} // namespace

namespace {

// A letter typed on a box whose font waits builds the list to search it; the pop-up shown after
// still comes at the box's font.
TEST(LateListComboBox, ALetterTypedBeforeThePopUpLeavesItAtTheBoxsFont)
{
    QWidget window;
    LateListComboBox late(&window);
    fill(late, platform::sansFont(18), 10);
    window.show();
    ASSERT_FALSE(late.listBuilt());
    ctl::key(late, Qt::Key_S, "s");
    EXPECT_EQ(late.currentText(), "Strings");
    popsUpAtItsFont(late);
}

} // namespace

namespace {

// A click on the closed box pops its list up at the box's font, the rows a plain box's.
TEST(LateListComboBox, AClickPopsTheListUpAtTheBoxsFont)
{
    QWidget window;
    LateListComboBox late(&window);
    fill(late, platform::sansFont(18), 10);
    window.show();
    ASSERT_FALSE(late.listBuilt());
    ctl::click(late, 20, 10);
    ASSERT_TRUE(late.view()->isVisible());
    EXPECT_EQ(late.view()->font(), late.font());
    EXPECT_EQ(late.view()->model()->rowCount(), 5);
    EXPECT_EQ(late.view()->currentIndex().row(), 2);
    late.hidePopup();
}

} // namespace

namespace {

// A screen reader reads the closed box as a plain one: its role, its value and its rows.
TEST(LateListComboBox, AScreenReaderReadsTheClosedBoxAsAPlainOne)
{
    QWidget window;
    QComboBox plain(&window);
    LateListComboBox late(&window);
    fill(plain, platform::sansFont(12), 10);
    fill(late, platform::sansFont(12), 40);
    window.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&late);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&plain);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->role(), b->role());
    EXPECT_EQ(a->text(QAccessible::Value), b->text(QAccessible::Value));
    EXPECT_EQ(a->text(QAccessible::Value), "Organ");
    ASSERT_EQ(a->childCount(), b->childCount());
    QAccessibleInterface* rows = a->child(0);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->childCount(), 5);
    EXPECT_EQ(rows->child(3)->text(QAccessible::Name), "Strings");
}

} // namespace
