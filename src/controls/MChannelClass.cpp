#include "controls/MChannelClass.h"

#include "platform/Exceptions.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

MChannelClass::MChannelClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(110, 18);
}

void MChannelClass::SetChannel(int channel)
{
    Cap = "Channel " + std::to_string(channel + 1);
    update();
}

void MChannelClass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x20, 0x20, 0x20));
    p.setPen(QColor(0x8F, 0x8F, 0x8F));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(0xEC, 0xB6, 0x13));
    p.drawText(rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(Cap));
}

void MChannelClass::mousePressEvent(QMouseEvent* e)
{
    if (menu_)
        menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int n = 1; n <= 16; ++n) {
        QAction* a = menu->addAction(QString("Channel %1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] {
            int channel = n - 1;
            if (Changed)
                platform::guardEvent("channel selector", [&] { Changed(channel); });
            SetChannel(channel);
        });
    }
    menu_ = menu;
    // Not modal: the choice arrives through the action, dismissing does nothing.
    menu->popup(mapToGlobal(e->position().toPoint()));
}
