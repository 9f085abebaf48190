// The kept menu bar shows what Qt's own menu bar shows, pixel for pixel, and draws again when an
// item changes or its menu opens.
#include "ControlEvents.h"

#include "controls/KeptMenuBar.h"
#include "support/PixelCompare.h"

#include <QApplication>
#include <QMenu>
#include <QStyleFactory>

#include <gtest/gtest.h>

using namespace controltest;

namespace {

template <class Bar>
void fill(Bar& bar)
{
    for (const char* title : {"&File", "&Edit", "Window", "&Help"}) {
        QMenu* m = bar.addMenu(title);
        m->addAction("Open");
    }
    bar.resize(500, bar.sizeHint().height());
}

QImage shot(QWidget& w)
{
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(20, 22, 24));
    w.render(&img);
    return img;
}

} // namespace

class KeptMenuBarLooks : public ::testing::TestWithParam<bool> {};

// In the default look and in a dark one like the editor's.
TEST_P(KeptMenuBarLooks, ShowsWhatQtsMenuBarShowsAndFollowsItsItems)
{
    QMenuBar plain;
    KeptMenuBar kept;
    if (GetParam()) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2B, 0x2D, 0x31));
        dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
        dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
        dark.setColor(QPalette::Highlight, QColor(0x3A, 0x6E, 0xA5));
        plain.setPalette(dark);
        kept.setPalette(dark);
    }
    fill(plain);
    fill(kept);
    plain.show();
    kept.show();
    EXPECT_EQ(testsupport::pixelsApart(shot(plain), shot(kept)), 0);
    const int drawn = kept.drawings();
    shot(kept);
    EXPECT_EQ(kept.drawings(), drawn) << "an unchanged bar is copied";
    // An item renamed, disabled, hidden: the next paint shows it as Qt's bar does.
    for (auto change : {+[](QMenuBar& b) { b.actions()[1]->setText("&Edition"); },
                        +[](QMenuBar& b) { b.actions()[2]->setEnabled(false); },
                        +[](QMenuBar& b) { b.actions()[0]->setVisible(false); }}) {
        change(plain);
        change(kept);
        const QImage a = shot(plain), b = shot(kept);
        EXPECT_EQ(testsupport::pixelsApart(a, b), 0);
    }
    EXPECT_GT(kept.drawings(), drawn);
    // The item whose menu is open is shown pressed at the next paint, and plain again after.
    const QImage before = shot(kept);
    plain.setActiveAction(plain.actions()[3]);
    kept.setActiveAction(kept.actions()[3]);
    const QImage opened = shot(kept);
    EXPECT_GT(testsupport::pixelsApart(before, opened), 10);
    EXPECT_EQ(testsupport::pixelsApart(shot(plain), opened), 0);
    plain.actions()[3]->menu()->hide();
    kept.actions()[3]->menu()->hide();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::pixelsApart(shot(plain), shot(kept)), 0);
    EXPECT_EQ(testsupport::pixelsApart(before, shot(kept)), 0);
    // Too narrow for its items: the items that do not fit are hidden behind the extension button.
    plain.resize(90, plain.height());
    kept.resize(90, kept.height());
    QApplication::processEvents();
    EXPECT_EQ(testsupport::pixelsApart(shot(plain), shot(kept)), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, KeptMenuBarLooks, ::testing::Bool());
