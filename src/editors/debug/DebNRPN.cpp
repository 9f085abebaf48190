#include "editors/debug/DebNRPN.h"

#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>

DebNRPN::DebNRPN() : list_(new QListWidget(this))
{
    setWindowTitle("NRPNs");
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    resize(605, 300);
    list_->setGeometry(0, 0, 605, 231);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* copy = new QPushButton("Copy to Clipbd", this);
    copy->setGeometry(485, 258, 107, 22);
    connect(copy, &QPushButton::clicked, this, [this] {
        QStringList lines;
        for (int i = 0; i < list_->count(); ++i)
            lines << list_->item(i)->text();
        QApplication::clipboard()->setText(lines.join('\n'));
    });
    auto* clear = new QPushButton("Clear", this);
    clear->setGeometry(386, 258, 87, 22);
    connect(clear, &QPushButton::clicked, list_, &QListWidget::clear);

    for (auto& r : registers_)
        r.fill(-1);
    MonitorTap::Listeners l;
    l.shortSent = [this](Int status, Int controller, Int value) {
        if (status < 0xB0 || status > 0xBF || controller < 110 || controller > 119)
            return;
        auto& r = registers_[std::size_t(status - 0xB0)];
        r[std::size_t(controller - 110)] = value;
        if (controller == 115)
            r[5] = 1000; // a command message
        if (controller == 119) {
            if (r[5] != 1000)
                ShowMe({status - 0xB0, r[0], r[1], r[2], r[3], r[4], r[8], r[9]});
            r[5] = -1;
        }
    };
    tapKey_ = MonitorTap::addListeners(std::move(l));
}

DebNRPN::~DebNRPN() { MonitorTap::removeListeners(tapKey_); }

void DebNRPN::ShowMe(const std::array<Int, 8>& values)
{
    if (list_->count() >= kMaxRows)
        delete list_->takeItem(0);
    list_->addItem(QString::fromStdString(MonitorTexts::parameterLine({values.begin(), values.end()})));
}
