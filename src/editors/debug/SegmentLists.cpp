#include "editors/debug/SegmentLists.h"

#include "editors/debug/ByteListCompare.h"
#include "model/Declaration_Module.h"
#include "midi/DumpReq_Module.h"
#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

SegmentListWindow::SegmentListWindow(const char* title, int width, int type, int part, bool withReference,
                                     bool firstDifferenceOnly)
    : firstDifferenceOnly_(firstDifferenceOnly)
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
    int left = 7;
    if (withReference) {
        auto* caption = new QLabel("From ROM", this);
        caption->setGeometry(7, 24, 110, 16);
        reference_ = new QListWidget(this);
        reference_->setGeometry(7, 42, 110, 510);
        reference_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* edit = new QLabel("From Edit Buffer", this);
        edit->setGeometry(129, 24, 232, 16);
        left = 129;
    }
    const int top = withReference ? 42 : 26;
    lists_ = new ByteListCompare(this, 110, 552 - top, width - left - 2 * 122 - 16 - 12 - 7);
    lists_->move(left, top);
    MonitorTap::Listeners l;
    l.sysexReceived = [this, type, part, withReference](const std::string& m) {
        if (m.size() < 13 || uint8_t(m[5]) != type || uint8_t(m[9]) != part || uint8_t(m[11]) != 1)
            return;
        if (withReference && uint8_t(m[8]) == 32)
            ShowMB_2(m.substr(12, m.size() - 13));
        else
            ShowMB(m.substr(12, m.size() - 13));
    };
    tapKey_ = MonitorTap::addListeners(std::move(l));
}

SegmentListWindow::~SegmentListWindow() { MonitorTap::removeListeners(tapKey_); }

void SegmentListWindow::ShowMB(const std::string& block)
{
    lists_->show(block);
    stat_->clear();
    if (!lists_->snapshot(1))
        return;
    const auto d = MonitorTexts::differences(*lists_->snapshot(0), *lists_->snapshot(1),
                                             firstDifferenceOnly_ ? 1 : ByteListCompare::kMaxDifferenceLines);
    if (d.empty())
        return;
    if (firstDifferenceOnly_) {
        // The first differing offset alone, selected in both lists.
        for (int side : {0, 1})
            if (int(d[0]) < lists_->list(side)->count())
                lists_->list(side)->setCurrentRow(int(d[0]));
        stat_->setText(QString::number(d[0]));
        return;
    }
    QString text;
    for (std::size_t i : d)
        text += " " + QString::number(i);
    stat_->setText(text);
}

void SegmentListWindow::ShowMB_2(const std::string& block)
{
    if (!reference_)
        return;
    reference_->clear();
    QStringList rows;
    for (std::size_t j = 0; j < block.size(); ++j)
        rows << QString::fromStdString(MonitorTexts::byteListRow(j, uint8_t(block[j])));
    reference_->addItems(rows);
    setWindowTitle(QString("Debug Arp %1").arg(block.size()));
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

DebZuv::DebZuv() : SegmentListWindow("Zuv deb ", 520, 2, 2, false, true) { attachWindow(this); }

DebFX::DebFX() : SegmentListWindow("Zone deb ", 666, 11, 2) { attachWindow(this); }

DebARP::DebARP() : SegmentListWindow("Arp deb", 640, 2, 6, true) { attachWindow(this); }

DebEXTRA::DebEXTRA() : SegmentListWindow("Extra Data", 560, 2, 9)
{
    attachWindow(this);
    GET = new QPushButton("GET FM", this);
    GET->setGeometry(width() - 80, 0, 72, 24);
    GET->setToolTip("Ask for the FM part of the current layer of the current channel's program");
    connect(GET, &QPushButton::clicked, this, [] {
        DumpReq_Module::ASK_PROGRAM_FM(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    });
}
