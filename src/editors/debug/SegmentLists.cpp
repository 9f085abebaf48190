/*
 * Shows blocks of bytes as lists and points out where two successive blocks differ. Each ShowMB or
 * ShowBT call stores its block in the slot trig_ names, lists it and flips trig_, so the lists
 * always hold the latest two blocks, the older one being replaced next. The marks come from
 * differences(), which reads the stored copies and not the list rows. The four windows at the end
 * share this base and differ in layout, texts and how many differences they mark.
 */
#include "editors/debug/SegmentLists.h"

#include "midi/DumpReq_Module.h"
#include "midi/MonitorTexts.h"
#include "model/Declaration_Module.h"
#include "tools/Debug_Module.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <chrono>

namespace {

QListWidget* makeList(QWidget* parent, int left, int top, int width, int height)
{
    auto* l = new QListWidget(parent);
    l->setGeometry(left, top, width, height);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return l;
}

QLabel* makeLabel(QWidget* parent, const char* text, QRect at, int size)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(at);
    QFont f = l->font();
    f.setPixelSize(size);
    l->setFont(f);
    return l;
}

// A press on the bar first fits its maximum to the left list's rows.
class BarPress : public QObject {
public:
    // The bar is the filter's parent, so the filter lives exactly as long as the bar that calls
    // it.
    BarPress(QScrollBar* bar, QListWidget* list, int lessRows) : QObject(bar), list_(list), less_(lessRows) {}
    // With 64 rows and less_ at 1 the maximum becomes 63, the last row. With less_ at 0 it becomes
    // 64, a position selectBoth ignores. An empty list gives 0, not -1. Returning false lets the
    // bar handle the press itself, now with the new range.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            static_cast<QScrollBar*>(watched)->setMaximum(std::max(0, list_->count() - less_));
        return false;
    }

private:
    QListWidget* list_;
    int less_;
};

} // namespace

SegmentListWindow::SegmentListWindow(const Form& form)
{
    setWindowTitle(QString::fromLatin1(form.title));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(form.width, 558);
    stat_ = makeLabel(this, "Untitled", form.stat, form.statTextSize);
    lists_[0] = makeList(this, form.list0.left, form.list0.top, form.list0.width, form.list0.height);
    lists_[1] = makeList(this, form.list1.left, form.list1.top, form.list1.width, form.list1.height);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setGeometry(form.scrollBar.x(), form.scrollBar.y(), 16, 100);
    scroll_->setRange(0, 100);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(20);
    // Without tracking, a drag reports its value only on release, so the lists jump once and not
    // at every position passed.
    scroll_->setTracking(false);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { selectBoth(std::size_t(std::max(0, v))); });
    setTabOrder(lists_[0], lists_[1]);
    setTabOrder(lists_[1], scroll_);
}

SegmentListWindow::~SegmentListWindow() = default;

QListWidget* SegmentListWindow::addReferenceList(ListPlace p)
{
    lists_[2] = makeList(this, p.left, p.top, p.width, p.height);
    return lists_[2];
}

// Gives null for an index outside 0 to 2, and for 2 in a window that never called
// addReferenceList.
QListWidget* SegmentListWindow::ListB(int index) const
{
    return index >= 0 && index < 3 ? lists_[std::size_t(index)] : nullptr;
}

// The list for the slot must already exist, so slot 2 needs addReferenceList first. The data is
// copied, and the caller's block may change afterwards without affecting later comparisons.
void SegmentListWindow::listInto(int slot, const std::string& data)
{
    QListWidget* list = lists_[std::size_t(slot)];
    slots_[std::size_t(slot)] = data;
    list->clear();
    QStringList rows;
    rows.reserve(int(data.size()));
    // The cast to uint8_t matters where char is signed: byte 0xC0 would otherwise count as -64 and
    // not 192.
    for (std::size_t j = 0; j < data.size(); ++j)
        rows << QString::fromStdString(MonitorTexts::byteListRow(j, uint8_t(data[j])));
    list->addItems(rows);
}

// Empty until both slots have been filled, so the first listing marks nothing. For "abcd" against
// "abXdYY" with n at 6, four offsets are compared and the result is {2}; the extra length is not
// reported as a difference.
std::vector<std::size_t> SegmentListWindow::differences(std::size_t n) const
{
    std::vector<std::size_t> out;
    if (!slots_[0] || !slots_[1])
        return out;
    // Only offsets both snapshots hold are compared.
    const std::size_t m = std::min({n, slots_[0]->size(), slots_[1]->size()});
    for (std::size_t i = 0; i < m; ++i)
        if ((*slots_[0])[i] != (*slots_[1])[i])
            out.push_back(i);
    return out;
}

// The lists can differ in length. A list too short for the row keeps its selection while the other
// one moves.
void SegmentListWindow::selectBoth(std::size_t row)
{
    for (int side : {0, 1})
        if (int(row) < lists_[std::size_t(side)]->count())
            lists_[std::size_t(side)]->setCurrentRow(int(row));
}

// Appends to whatever stat already shows, so callers clear it first. Differences at 3 and 7 then
// give " 3 7", and row 7 is left selected.
void SegmentListWindow::markEvery(std::size_t n)
{
    QString text = stat_->text();
    for (std::size_t i : differences(n)) {
        selectBoth(i);
        text += " " + QString::number(i);
    }
    stat_->setText(text);
}

// Keeps the low eight bits of each value: 300 is listed as 44 and -1 as 255. The title is emptied
// before the comparison, so it stays blank when nothing differs and otherwise shows the first
// differing offset.
void SegmentListWindow::ShowBT(const std::vector<int64_t>& values)
{
    std::string block;
    block.reserve(values.size());
    for (int64_t v : values)
        block.push_back(char(v & 0xFF));
    listInto(trig_, block);
    flip();
    show();
    raise();
    setWindowTitle(QString());
    const std::vector<std::size_t> d = differences(block.size());
    if (d.empty())
        return;
    selectBoth(d.front());
    setWindowTitle(QString::number(d.front()));
}

// ---- the four windows ----

DebZuv::DebZuv()
    : SegmentListWindow({"Zuv deb ", 386, QRect(7, 0, 232, 20), 14, {7, 24, 100, 534}, {139, 24, 100, 534}, {258, 0}})
{
    ScrollBar1()->installEventFilter(new BarPress(ScrollBar1(), ListB(0), 1));
    attachWindow(this);
}

void DebZuv::ShowMB(const std::string& block)
{
    // Listing comes before the flip, since trig() must still name the slot this block goes to.
    listInto(trig(), block);
    flip();
    stat()->clear();
    const std::vector<std::size_t> d = differences(block.size());
    if (d.empty())
        return;
    selectBoth(d.front());
    stat()->setText(QString::number(d.front()));
}

DebFX::DebFX()
    : SegmentListWindow({"Zone deb ", 666, QRect(7, 0, 547, 20), 14, {7, 24, 100, 534}, {139, 24, 100, 534}, {258, 24}})
{
    ScrollBar1()->installEventFilter(new BarPress(ScrollBar1(), ListB(0), 1));
    attachWindow(this);
}

void DebFX::ShowMB(const std::string& block)
{
    listInto(trig(), block);
    flip();
    stat()->clear();
    markEvery(block.size());
}

DebARP::DebARP()
    : SegmentListWindow({"Arp deb", 415, QRect(7, 0, 547, 16), 12, {139, 32, 100, 515}, {271, 32, 100, 515}, {352, 32}})
{
    makeLabel(this, "From ROM", QRect(27, 16, 67, 15), 12);
    makeLabel(this, "From Edit Buffer", QRect(145, 16, 226, 15), 12);
    QListWidget* reference = addReferenceList({7, 32, 100, 515});
    setTabOrder(reference, ListB(0));
    ScrollBar1()->installEventFilter(new BarPress(ScrollBar1(), ListB(0), 0));
    stat()->raise();
    // The bar starts at 352, inside the second list, which spans 271 to 371, so it has to stay on
    // top to be seen and used.
    ScrollBar1()->raise();
    attachWindow(this);
}

void DebARP::ShowMB(const std::string& block, const std::string& caption)
{
    stat()->setText(QString::fromStdString(caption) + QString::number(block.size()));
    listInto(trig(), block);
    flip();
    stat()->clear();
    markEvery(block.size());
}

// The reference goes to slot 2 without a flip, so the next ShowMB still fills the edit list whose
// turn it is.
void DebARP::ShowMB_2(const std::string& block)
{
    setWindowTitle(QStringLiteral("Debug Arp %1").arg(block.size()));
    listInto(2, block);
    stat()->clear();
    markEvery(block.size());
}

DebEXTRA::DebEXTRA()
    : SegmentListWindow({"Extra Data", 326, QRect(7, 0, 259, 20), 14, {7, 24, 100, 534}, {139, 24, 100, 534}, {258, 24}})
{
    ScrollBar1()->installEventFilter(new BarPress(ScrollBar1(), ListB(0), 0));
    attachWindow(this, {.openFlag = &Debug_Module::DebExtra_ON});
    GET = new QPushButton(QStringLiteral("GET FM"), this);
    GET->setGeometry(266, 0, 60, 22);
    // The reply goes where every FM part goes; this window lists only what it is handed.
    connect(GET, &QPushButton::clicked, this, [] {
        // Channel and layer are read at the click, so the request follows the selection current at
        // that time.
        DumpReq_Module::ASK_PROGRAM_FM(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    });
}

void DebEXTRA::ShowMB(const std::string& block)
{
    using namespace std::chrono;
    // Multiplying before dividing keeps short times: 50 ms gives 3 ticks, where dividing by 1000
    // first would give 0.
    const auto ticks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000;
    setWindowTitle(QStringLiteral("Debug EXTRA %1  %2").arg(block.size()).arg(ticks));
    listInto(trig(), block);
    flip();
    stat()->clear();
    markEvery(block.size());
}
