// Where windows open: a window opened by a click lies inside the screen's free area with the
// frame a window manager adds, also before the window manager told its size (a title bar above,
// a border around); a place kept from before that no longer fits is moved in; a window larger
// than the free area stands at its top-left corner; a window without a frame gets no allowance.
#include "platform/SingleWindow.h"
#include "platform/WindowPlacement.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <optional>

#include <gtest/gtest.h>

namespace {

class PlacedWindow : public QWidget, public SingleWindow<PlacedWindow> {
    friend class SingleWindow<PlacedWindow>;
    PlacedWindow() : QWidget(nullptr, Qt::Window)
    {
        setWindowTitle(QStringLiteral("Placed"));
        attachWindow(this);
    }
};

// The smallest frame a window manager draws around a titled window: what must still fit.
constexpr int kTitle = 20;
constexpr int kBorder = 2;

// The window as it will stand once a window manager framed it at the place the editor chose:
// the frame's top-left corner stays, the title bar and border are added to the client area.
QRect framedByWindowManager(const QWidget& w)
{
    const QPoint corner = w.frameGeometry().topLeft();
    return QRect(corner, QSize(w.width() + 2 * kBorder, w.height() + kTitle + kBorder));
}

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        area = QGuiApplication::primaryScreen()->availableGeometry();
        host.setGeometry(area.x() + 10, area.y() + 10, 200, 60);
        opener = new QPushButton(QStringLiteral("Open"), &host);
        opener->setGeometry(0, 0, 200, 60);
        QObject::connect(opener, &QPushButton::clicked, [this] {
            PlacedWindow& w = PlacedWindow::instance();
            if (place)
                w.setGeometry(*place);
            w.show();
        });
        host.show();
    }
    void TearDown() override
    {
        delete PlacedWindow::existing();
        host.hide();
    }
    void openByClick() { testsupport::events::click(opener, opener->rect().center()); }

    QRect area;
    QWidget host;
    QPushButton* opener = nullptr;
    std::optional<QRect> place;
};

} // namespace

TEST_F(WindowPlacement, AWindowOpensInsideTheScreenWithRoomForTheFrameStillToCome)
{
    struct Case {
        const char* what;
        QRect place; // the client area asked for, relative to the free area's top-left corner
    };
    const int w = area.width() / 2, h = area.height() / 2;
    const Case cases[] = {
        {"its bottom edge on the screen's", QRect(40, area.height() - h, w, h)},
        {"a few pixels above the screen's bottom", QRect(40, area.height() - h - 6, w, h)},
        {"reaching past the bottom right", QRect(area.width() - w / 2, area.height() - h / 3, w, h)},
        {"nearly as tall as the screen", QRect(0, 0, w, area.height() - 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place = c.place.translated(area.topLeft());
        openByClick();
        ASSERT_TRUE(PlacedWindow::isOpen());
        QWidget& win = PlacedWindow::instance();
        const QRect framed = framedByWindowManager(win);
        EXPECT_TRUE(area.contains(win.frameGeometry()));
        if (framed.height() <= area.height())
            EXPECT_TRUE(area.contains(framed)) << framed.y() << "+" << framed.height() << " in " << area.height();
        else
            EXPECT_EQ(win.frameGeometry().topLeft(), area.topLeft());
        delete PlacedWindow::existing();
    }
}

TEST_F(WindowPlacement, APlaceKeptFromBeforeThatNoLongerFitsIsMovedInWhenTheWindowOpensAgain)
{
    openByClick();
    ASSERT_TRUE(PlacedWindow::isOpen());
    PlacedWindow& win = PlacedWindow::instance();
    win.resize(area.width() / 3, area.height() / 3);
    // Left past the bottom right corner (a smaller screen, a drag): closed there.
    win.move(area.right() - 20, area.bottom() - 10);
    win.close();
    ASSERT_FALSE(PlacedWindow::isOpen());
    openByClick();
    ASSERT_TRUE(PlacedWindow::isOpen());
    EXPECT_TRUE(area.contains(framedByWindowManager(win))) << win.frameGeometry().x() << "," << win.frameGeometry().y();
    // A place that fits stays as it was.
    const QPoint kept = win.pos();
    win.close();
    openByClick();
    EXPECT_EQ(win.pos(), kept);
}

TEST_F(WindowPlacement, AWindowLargerThanTheScreenStandsAtItsTopLeftAndAFramelessOneGetsNoAllowance)
{
    place = QRect(area.x() + 30, area.y() + 30, area.width() + 50, area.height() + 50);
    openByClick();
    ASSERT_TRUE(PlacedWindow::isOpen());
    EXPECT_EQ(PlacedWindow::instance().frameGeometry().topLeft(), area.topLeft());
    delete PlacedWindow::existing();

    // A frameless window at the bottom edge: its own size is all that must fit.
    place.reset();
    PlacedWindow& bare = PlacedWindow::instance();
    bare.setWindowFlag(Qt::FramelessWindowHint, true);
    bare.setGeometry(area.x() + 10, area.bottom() - 99, 100, 100);
    openByClick();
    ASSERT_TRUE(PlacedWindow::isOpen());
    EXPECT_EQ(platform::frameAllowance(bare), QMargins());
    EXPECT_EQ(bare.geometry().bottom(), area.bottom());
}

// A window opened from one it opened before stands for it, and the one before no longer stands for
// it: the window it stood for goes to its opener. Left both ways round, showing a modal window
// would walk the round of transient parents without end.
TEST_F(WindowPlacement, AWindowOpenedFromOneItOpenedBeforeTakesItsPlaceAndNothingStandsRoundInACircle)
{
    QWidget main(nullptr, Qt::Window);
    QWidget first(nullptr, Qt::Dialog);
    QWidget second(nullptr, Qt::Dialog);
    platform::openOver(first, &main);
    platform::openOver(second, &first);
    // The first is opened again, now from the second (which is still up).
    platform::openOver(first, &second);
    ASSERT_NE(first.windowHandle(), nullptr);
    ASSERT_NE(second.windowHandle(), nullptr);
    EXPECT_EQ(first.windowHandle()->transientParent(), second.windowHandle());
    EXPECT_EQ(second.windowHandle()->transientParent(), main.windowHandle());
    // And a modal one among them shows (the walk up its transient parents ends).
    first.setWindowModality(Qt::ApplicationModal);
    first.show();
    EXPECT_TRUE(first.isVisible());
}
