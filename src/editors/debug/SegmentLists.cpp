#include "editors/debug/SegmentLists.h"

#include "editors/debug/ByteListCompare.h"
#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"

#include <QLabel>

SegmentListWindow::SegmentListWindow(const char* title, int width, int type, int part)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(width, 558);
    stat_ = new QLabel("Untitled", this);
    stat_->setGeometry(7, 0, width - 14, 22);
    QFont f = stat_->font();
    f.setPointSize(12);
    stat_->setFont(f);
    lists_ = new ByteListCompare(this, 110, 526, width - 2 * 122 - 16 - 12 - 14);
    lists_->move(7, 26);
    MonitorTap::Listeners l;
    l.sysexReceived = [this, type, part](const std::string& m) {
        if (m.size() >= 13 && uint8_t(m[5]) == type && uint8_t(m[9]) == part && uint8_t(m[11]) == 1)
            ShowMB(m.substr(12, m.size() - 13));
    };
    tapKey_ = MonitorTap::addListeners(std::move(l));
}

SegmentListWindow::~SegmentListWindow() { MonitorTap::removeListeners(tapKey_); }

void SegmentListWindow::ShowMB(const std::string& block)
{
    lists_->show(block);
    if (!lists_->snapshot(1)) {
        stat_->setText(QString("%1 bytes").arg(block.size()));
        return;
    }
    const auto d = MonitorTexts::differences(*lists_->snapshot(0), *lists_->snapshot(1), 40);
    QString text = d.empty() ? QString("the same") : QString("differ at");
    for (std::size_t i : d)
        text += " " + QString::number(i);
    stat_->setText(text);
}

void SegmentListWindow::ShowBT(const std::vector<int64_t>& values)
{
    std::string block;
    block.reserve(values.size());
    for (int64_t v : values)
        block.push_back(char(v & 0xFF));
    raise();
    ShowMB(block);
}

DebZuv::DebZuv() : SegmentListWindow("Zuv deb ", 520, 2, 2) { attachWindow(this); }

DebFX::DebFX() : SegmentListWindow("Zone deb ", 666, 11, 2) { attachWindow(this); }
