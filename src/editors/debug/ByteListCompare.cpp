/*
 * Fills two byte lists in turn and works out where they differ. Each call to show replaces one
 * side, flips trig_ to the other, and compares the two stored copies once both exist. The result
 * goes to diff_ and, if there is one, the text box, and each list jumps to a differing row. The
 * scroll bar moves the selection in both lists together.
 */
#include "editors/debug/ByteListCompare.h"

#include "midi/MonitorTexts.h"

#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

// A press on the bar first fits its maximum to the left list's last row.
class BarPress : public QObject {
public:
    // The bar is the parent, so the filter is deleted along with it and needs no owner of its own.
    BarPress(QScrollBar* bar, QListWidget* list) : QObject(bar), list_(list) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A left list of 64 rows gives a maximum of 63, an empty one gives 0. Returning false lets
        // the press go on to the bar, which then works with the new range.
        if (e->type() == QEvent::MouseButtonPress)
            static_cast<QScrollBar*>(watched)->setMaximum(std::max(0, list_->count() - 1));
        return false;
    }

private:
    QListWidget* list_;
};

} // namespace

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
    bar_->setSingleStep(1);
    bar_->setPageStep(20);
    // Without tracking, a drag selects rows on release and not at every position passed.
    bar_->setTracking(false);
    bar_->installEventFilter(new BarPress(bar_, lists_[0]));
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
        // A list too short for the row keeps its current selection.
        for (QListWidget* l : lists_)
            if (v < l->count())
                l->setCurrentRow(v);
    });
    int width = 2 * (listWidth + 12) + 16;
    if (textWidth > 0) {
        text_ = new QPlainTextEdit(this);
        text_->setGeometry(width + 12, 0, textWidth, listHeight);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setFrameShape(QFrame::Box);
        QPalette white = text_->palette();
        white.setColor(QPalette::Base, Qt::white);
        white.setColor(QPalette::Text, Qt::black);
        text_->setPalette(white);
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
    trig_ = s == 0 ? 1 : 0;
    diff_.clear();
    if (text_)
        text_->clear();
    // Slot 0 is filled by the first call, so a filled slot 1 means both are present. An empty
    // listing is stored and clears its list, but no comparison is made.
    if (!slots_[1] || bytes.empty())
        return;
    const std::string& a = *slots_[0];
    const std::string& b = *slots_[1];
    // The comparison walks the dump just shown; an offset the other dump lacks counts as a
    // difference and shows "-" for it.
    std::vector<std::size_t> d;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            d.push_back(i);
    for (std::size_t i : d) {
        // V1 is the left list and V2 the right, whichever is newer. The cast to uint8_t matters
        // where char is signed: byte 0x80 must read 128, not -128.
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
