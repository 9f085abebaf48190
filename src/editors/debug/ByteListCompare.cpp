#include "editors/debug/ByteListCompare.h"

#include "midi/MonitorTexts.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

ByteListCompare::ByteListCompare(QWidget* parent, int listWidth, int listHeight, int textWidth) : QWidget(parent)
{
    for (int s = 0; s < 2; ++s) {
        auto* l = new QListWidget(this);
        l->setGeometry(s * (listWidth + 12), 0, listWidth, listHeight);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        lists_[std::size_t(s)] = l;
    }
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setGeometry(2 * (listWidth + 12), 0, 16, listHeight);
    bar_->setRange(0, 100);
    bar_->setPageStep(20);
    bar_->setTracking(false);
    connect(bar_, &QScrollBar::sliderPressed, this, [this] { bar_->setMaximum(std::max(0, lists_[0]->count() - 1)); });
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
        for (QListWidget* l : lists_)
            if (v < l->count())
                l->setCurrentRow(v);
    });
    int width = 2 * (listWidth + 12) + 16;
    if (textWidth > 0) {
        text_ = new QPlainTextEdit(this);
        text_->setGeometry(width + 12, 0, textWidth, listHeight);
        width += 12 + textWidth;
    }
    resize(width, listHeight);
}

void ByteListCompare::show(const std::string& bytes)
{
    const int s = trig_;
    slots_[std::size_t(s)] = bytes;
    QListWidget* l = lists_[std::size_t(s)];
    l->clear();
    QStringList rows;
    rows.reserve(int(bytes.size()));
    for (std::size_t j = 0; j < bytes.size(); ++j)
        rows << QString::fromStdString(MonitorTexts::byteListRow(j, uint8_t(bytes[j])));
    l->addItems(rows);
    bar_->setMaximum(std::max(0, lists_[0]->count() - 1));
    trig_ = s == 0 ? 1 : 0;
    diff_.clear();
    if (text_)
        text_->clear();
    if (!slots_[1] || bytes.empty())
        return;
    const std::string& a = *slots_[0];
    const std::string& b = *slots_[1];
    const auto d = MonitorTexts::differences(a, b, kMaxDifferenceLines);
    for (std::size_t i : d) {
        const std::string v1 = i < a.size() ? std::to_string(uint8_t(a[i])) : "-";
        const std::string v2 = i < b.size() ? std::to_string(uint8_t(b[i])) : "-";
        diff_ += " inx " + std::to_string(i) + "   V1  " + v1 + "   V2  " + v2 + "\n";
    }
    // Each list selects the last differing offset it has.
    for (QListWidget* list : lists_)
        for (auto i = d.rbegin(); i != d.rend(); ++i)
            if (int(*i) < list->count()) {
                list->setCurrentRow(int(*i));
                break;
            }
    if (text_)
        text_->setPlainText(QString::fromStdString(diff_));
}
