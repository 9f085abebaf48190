#include "editors/debug/DebNRPN.h"

#include "midi/MonitorTexts.h"
#include "model/Declaration_Module.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

DebNRPN::DebNRPN() : list_(new QListWidget(this))
{
    setWindowTitle("NRPNs");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    resize(605, 300);
    // Resizable between 64 x 64 and 32000 x 32000; the controls keep their places.
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // In creation order, which is the focus order; nothing follows the window's size.
    copy_ = new QPushButton("Copy to Clipbd", this); // no action of its own
    copy_->setGeometry(505, 258, 87, 22);
    list_->setGeometry(0, 0, 605, 231);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    clear_ = new QPushButton("Clear", this);
    clear_->setGeometry(386, 258, 87, 22);
    connect(clear_, &QPushButton::clicked, list_, &QListWidget::clear);
    setTabOrder(copy_, list_);
    setTabOrder(list_, clear_);
}

// Its flag says the window has been opened in this run: set on the first showing, never cleared.
void DebNRPN::showEvent(QShowEvent* e)
{
    Declaration_Module::DebNRPN_win = 1;
    QWidget::showEvent(e);
}

void DebNRPN::ShowMe(const std::array<Int, 8>& values)
{
    list_->addItem(QString::fromStdString(MonitorTexts::parameterLine({values.begin(), values.end()})));
}
