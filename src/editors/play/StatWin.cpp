#include "editors/play/StatWin.h"

#include "editors/shell/WindowKeyEvent.h"
#include "midi/NRPN_Module.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

StatWin::StatWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(kWidth, kHeight);
    stat_ = new QLabel(QStringLiteral("Label:"), this);
    stat_->setGeometry(15, 1, 240, 20);
    stat_->setAlignment(Qt::AlignCenter);
    QFont f = stat_->font();
    f.setPixelSize(12);
    f.setBold(true);
    stat_->setFont(f);
    QPalette pal = stat_->palette();
    pal.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));
    stat_->setPalette(pal);
    timer_.setSingleShot(true);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] { close(); });
    timer_.start();
    attachWindow(this);
}

void StatWin::showStatus(const std::string& text)
{
    StatWin& w = instance();
    w.stat_->setText(QString::fromStdString(text));
    w.timer_.stop();
    w.timer_.start();
    if (!w.isVisible()) {
        // The window the user plays in gets the keyboard back when the strip goes.
        QWidget* active = QApplication::activeWindow();
        w.returnTo_ = active != &w ? active : nullptr;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            w.move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
        }
        w.show();
    }
    w.raise();
    w.activateWindow();
}

bool StatWin::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // Keys typed while the strip is up come to it and go on to the player; the next parameter
        // message carries its whole address, as after any editor window takes the keyboard.
        setFocus(Qt::ActiveWindowFocusReason);
        NRPN_Module::NRPN_1 = 0;
    }
    return QWidget::event(e);
}

void StatWin::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && returnTo_ && returnTo_->isVisible() && isActiveWindow())
        returnTo_->activateWindow();
}

void StatWin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x33, 0x33, 0x33));
}

void StatWin::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}
