#include "editors/dialogs/WaitWin.h"

#include "editors/setup/SetupWin.h"
#include "midi/DumpReq_Module.h"
#include "model/Declaration_Module.h"
#include "model/MultiViews.h"
#include "model/ViewHub.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

QPointer<WaitWin>& current()
{
    static QPointer<WaitWin> window;
    return window;
}

QFont waitFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(12);
    return f;
}

// The room the line has: from its start at x 10 to 2 pixels before the right edge.
constexpr int kLineRoom = WaitWin::kWidth - 10 - 2;

// The multi's zone commands reach the wait window through their views.
class WaitViews : public MultiViews {
public:
    bool showWait(const std::string& text, Int followUp, Int periodMs) override
    {
        WaitWin::ShowWait(text, followUp, int(periodMs));
        return true;
    }
};

} // namespace

WaitWin::WaitWin(const std::string& text, Int code, int periodMs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Mess(text), Fun(code)
{
    setObjectName(QStringLiteral("WaitWin"));
    setWindowTitle(QStringLiteral("Wait"));
    setModal(true);
    current() = this;
    // The box keeps its size; the line is fitted into it when painted (lineFont).
    setFixedSize(kWidth, kHeight);
    Timer1 = new platform::Timer(this, std::max(1, periodMs), platform::Timer::Mode::Off);
    Timer1->setAction([this] { ExecutFun(); });
    Timer1->setMode(platform::Timer::Mode::Single);
    if (QWidget* over = parent ? parent : QApplication::activeWindow(); over && over != this) {
        const QRect r = over->frameGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
}

WaitWin::~WaitWin()
{
    if (current() == this)
        current() = nullptr;
}

WaitWin* WaitWin::existing() { return current().data(); }

void WaitWin::ExecutFun()
{
    if (done_)
        return;
    done_ = true;
    Timer1->setMode(platform::Timer::Mode::Off);
    if (Fun == kRequestZone) {
        // The zone's own request follows; the multi window's deactivation must not add a summary.
        SetupWin::ifOpen([](SetupWin& w) { w.Set_No_Dump(true); });
        DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_CHANNEL);
    }
    accept();
}

QFont WaitWin::lineFont(const QString& line, const QFont& base)
{
    // The 12-pixel font; a line it makes too wide for the box ("Duplicating Layer 32 ...") takes
    // the condensed face, then a pixel or two less, before anything is left out. A line cut at the
    // box's edge would end inside a letter and lose the number it names ("Duplicating Layer 3"),
    // so the musician could not tell which layer is being worked on.
    QFont f = waitFont(base);
    if (QFontMetrics(f).horizontalAdvance(line) <= kLineRoom)
        return f;
    f.setStretch(QFont::Condensed);
    for (int px = 12; px >= 10; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(line) <= kLineRoom)
            return f;
    }
    return f;
}

void WaitWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(49, 49, 49));
    p.setPen(Qt::white);
    const QString line = QString::fromStdString(Mess);
    const QFont f = lineFont(line, font());
    p.setFont(f);
    p.drawText(10, 14, QFontMetrics(f).elidedText(line, Qt::ElideRight, kLineRoom));
}

void WaitWin::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    ExecutFun();
}

void WaitWin::keyPressEvent(QKeyEvent* event)
{
    // The wait takes no keys; Escape, which would close a dialog without its follow-up, is used up.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WaitWin::ShowWait(const std::string& text, Int code, int periodMs)
{
    // No parent: the window that sent the command may go away while the box is up.
    WaitWin window(text, code, periodMs);
    // It stands for the window the command came from (without being its child): the window
    // system keeps that window, and the box above it, over a window clicked behind.
    platform::openOver(window, platform::boxOwner(&window));
    window.exec();
}

void WaitWin::install()
{
    static WaitViews views;
    auto& hub = ViewHub<MultiViews>::get();
    hub.remove(&views);
    hub.add(&views);
}
