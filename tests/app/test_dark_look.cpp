// Menus and dialogs that Qt draws follow the editor's dark look once it is applied, as the
// editor applies it at start.
#include "app/DarkLook.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {
int lightnessAt(const QImage& img, QPoint p) { return img.pixelColor(p).lightness(); }
} // namespace

TEST(DarkLook, MenusAndMessageBoxesAreDarkWithLightText)
{
    DarkLook::apply();
    QMenu menu;
    menu.addAction("Copy Layer 1");
    menu.addSeparator();
    menu.addAction("Paste Layer From...");
    menu.adjustSize();
    const QImage m = menu.grab().toImage();
    EXPECT_LT(lightnessAt(m, QPoint(m.width() - 6, m.height() / 2)), 80);
    int light = 0;
    for (int x = 0; x < m.width(); ++x)
        for (int y = 0; y < m.height() / 3; ++y)
            light += m.pixelColor(x, y).lightness() > 170;
    EXPECT_GT(light, 10); // the captions are light on the dark ground

    QMessageBox box(QMessageBox::Warning, "Vorlan", "No instrument answered.", QMessageBox::Ok);
    box.adjustSize();
    const QImage b = box.grab().toImage();
    EXPECT_LT(lightnessAt(b, QPoint(3, 3)), 80);
    EXPECT_LT(lightnessAt(b, QPoint(b.width() - 4, b.height() - 4)), 80);
}
