// The combo box whose list is built when it first pops up: a font given before it shows builds no
// list (a plain combo box builds its whole pop-up at each font change), and the pop-up, once shown,
// is the plain box's at the same font, pixel for pixel.
#include "controls/LateListComboBox.h"
#include "platform/Fonts.h"

#include <QAbstractItemView>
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
