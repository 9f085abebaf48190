#include "editors/play/StatWin.h"

#include "editors/shell/WindowKeyEvent.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

StatWin::StatWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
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
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            w.move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
        }
        w.show();
    }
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
