#include "editors/debug/Debug_SR.h"

#include "midi/DeveloperSend.h"
#include "midi/MonitorTap.h"
#include "midi/MonitorTexts.h"
#include "midi/NRPN_Module.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int kMessageRole = Qt::UserRole + 1;

// The system font at a size of the form: its points are pixels, as everywhere in the editor.
QFont sized(int points)
{
    QFont f = QApplication::font();
    f.setPixelSize(points);
    return f;
}

// Draws each cell's text from a shaped copy kept while the text and the cell's width stay the
// same: a log that scrolls fast shapes and elides each row once, not on every paint.
class ShapedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        if (text.isEmpty())
            return;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& shaped = shape(text, r.width(), opt.font);
        painter->save();
        painter->setFont(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const int w = int(shaped.size().width()), h = int(shaped.size().height());
        int x = r.left();
        if (opt.displayAlignment & Qt::AlignHCenter)
            x += (r.width() - w) / 2;
        else if (opt.displayAlignment & Qt::AlignRight)
            x = r.right() - w;
        painter->setClipRect(r);
        painter->drawStaticText(x, r.top() + (r.height() - h) / 2, shaped);
        painter->restore();
    }

private:
    struct Shaped {
        int width;
        QStaticText text;
    };
    // Bounded: more than the cells of a screenful of rows, far fewer than the log holds.
    static constexpr int kKept = 512;

    const QStaticText& shape(const QString& text, int width, const QFont& font) const
    {
        auto it = shaped_.find(text);
        if (it != shaped_.end() && it->width == width)
            return it->text;
        if (shaped_.size() >= kKept)
            shaped_.clear();
        QStaticText st(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        st.setTextFormat(Qt::PlainText);
        st.prepare(QTransform(), font);
        return shaped_.insert(text, {width, st})->text;
    }

    mutable QHash<QString, Shaped> shaped_;
};

// A list; rowHeight 0 leaves the rows the height the style gives them.
QTableWidget* makeList(QWidget* parent, int columns, int rowHeight)
{
    auto* t = new QTableWidget(0, columns, parent);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (rowHeight > 0) {
        // The style's least row height is above the form's 16: without lowering it the rows
        // would stand taller than TotalRows counts them.
        t->verticalHeader()->setMinimumSectionSize(rowHeight);
        t->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(true);
    t->setFont(sized(12));
    t->setWordWrap(false);
    t->setItemDelegate(new ShapedTextDelegate(t));
    return t;
}

} // namespace

Debug_SR::Debug_SR()
{
    setWindowTitle("Debug");
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setMinimumSize(565, 427 + kEditorHeight);
    setMaximumSize(32000, 32000);
    resize(930, 442 + kEditorHeight);
    // The byte editor's row sits above the lists, inside the window: placed above its top edge
    // its controls would still take Tab and keys unseen, so a typed Return could rewrite a
    // logged message and Space on the unseen "Send" send it to the instrument.
    const int e = kEditorHeight;

    Status = new QLabel(this);
    Status->setGeometry(14, 6, 190, 44);
    Status->setWordWrap(true);
    Status->setFont(sized(10));
    // "Copy text" is the form's button and does nothing. It is 70 wide, not 60, and the two
    // labels over the field are 17 high, not 11, about their texts' old middles: at the form's
    // sizes the texts would show cut off.
    CopyText = new QPushButton("Copy text", this);
    CopyText->setGeometry(208, -62 + e, 70, 22);
    CopyText->setFont(sized(12));
    SendButton = new QPushButton("Send", this);
    SendButton->setGeometry(323, -62 + e, 60, 22);
    SendButton->setFont(sized(12));
    connect(SendButton, &QPushButton::clicked, this, [this] { sendSelected(); });
    auto* byteLabel = new QLabel("Byte No.", this);
    byteLabel->setGeometry(438, -65 + e, 62, 17);
    byteLabel->setFont(sized(11));
    auto* valueLabel = new QLabel("Value", this);
    valueLabel->setGeometry(512, -65 + e, 62, 17);
    valueLabel->setFont(sized(11));
    STNo = new QLabel("0", this);
    STNo->setGeometry(438, -46 + e, 45, 20);
    STNo->setAlignment(Qt::AlignCenter);
    QFont bold = sized(12);
    bold.setBold(true);
    STNo->setFont(bold);
    EditV = new QLineEdit(this);
    EditV->setGeometry(506, -48 + e, 44, 22);
    EditV->setFont(sized(12));
    EditV->setToolTip("Type decimal value and press 'Enter'");
    EditV->installEventFilter(this);
    StatV = new QLabel("0", this);
    StatV->setGeometry(562, -42 + e, 27, 11);
    StatV->setFont(sized(10));
    SB = new QScrollBar(Qt::Horizontal, this);
    SB->setGeometry(592, -55 + e, 177, 13);
    SB->setRange(1, 100);
    SB->setSingleStep(1);
    SB->setPageStep(1);
    // The byte number beside "Byte No." follows the scroll bar: a fixed 0 there would name
    // another byte than the one the slider writes.
    connect(SB, &QScrollBar::valueChanged, this, [this](int v) { STNo->setText(QString::number(v)); });
    STNo->setText(QString::number(SB->value()));
    SliderV = new QSlider(Qt::Horizontal, this);
    SliderV->setGeometry(592, -39 + e, 175, 23);
    SliderV->setRange(0, 127);
    SliderV->setSingleStep(1);
    SliderV->setPageStep(1);
    connect(SliderV, &QSlider::valueChanged, this, [this](int v) { writeByte(v); });

    ClearNRPN = new QPushButton("Clear", this);
    // A row longer than its cells shows whole as a tool tip.
    const int logWidth = 502, nrpnLeft = 528;
    ClearNRPN->setGeometry(nrpnLeft, 6 + e, 60, 22);
    ClearNRPN->setFont(sized(12));
    ListSysex = makeList(this, 3, kRowHeight);
    ListSysex->setGeometry(14, 34 + e, logWidth, 244);
    ListSysex->horizontalHeader()->hide();
    ListSysex->setColumnWidth(0, 70);
    ListSysex->setColumnWidth(1, 300);
    ListSysex->horizontalHeader()->setStretchLastSection(true);
    ListSysex->setSelectionMode(QAbstractItemView::SingleSelection);
    ListSysex->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ListSysex, &QTableWidget::itemSelectionChanged, this, [this] { rowSelected(); });
    ClearSysex = new QPushButton("Clear", this);
    ClearSysex->setGeometry(14, 6 + e, 60, 22);
    ClearSysex->setFont(sized(12));
    connect(ClearSysex, &QPushButton::clicked, this, [this] { ClearSyxList(); });

    ListNRPN = makeList(this, 8, 0);
    ListNRPN->setGeometry(nrpnLeft, 34 + e, 382, 244);
    ListNRPN->setHorizontalHeaderLabels({"Chn.", "Dom:", "Lr:", "Sr:", "Ins:", "Pd:", "Ms:", "Ls:  "});
    ListNRPN->setColumnWidth(0, 40);
    for (int c = 1; c < 8; ++c)
        ListNRPN->setColumnWidth(c, (382 - 40 - 20) / 7);
    ListNRPN->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ClearNRPN, &QPushButton::clicked, this, [this] { ListNRPN->setRowCount(0); });

    frame_ = new QTimer(this);
    frame_->setSingleShot(true);
    frame_->setInterval(kFrameMs);
    connect(frame_, &QTimer::timeout, this, [this] { ShowArrived(); });

    for (auto& r : sentRegisters_)
        r.fill(-1);
    // The instrument keeps the address of the last parameter message, and the next one on that
    // channel leaves out what has not changed: the registers start from that address, so the
    // first rows after opening show the whole address the instrument takes.
    if (NRPN_Module::NRPN_0 >= 0 && NRPN_Module::NRPN_0 <= 15) {
        auto& r = sentRegisters_[std::size_t(NRPN_Module::NRPN_0)];
        r[0] = NRPN_Module::NRPN_1;
        r[1] = NRPN_Module::NRPN_2;
        r[2] = NRPN_Module::NRPN_3;
        r[3] = NRPN_Module::NRPN_4;
    }
    // The monitor is fed with the traffic as it passes: left unfed, as a window of its own that
    // nothing writes to, it would show an empty log and an empty parameter list whatever the
    // editor and the instrument say. The parameter list is fed from the sent parameter messages
    // (collectParameter).
    MonitorTap::Listeners l;
    l.sysexReceived = [this](const std::string& m) { RecSysex(m); };
    l.sysexSent = [this](const std::string& m) {
        const int type = m.size() > 5 ? uint8_t(m[5]) : 0;
        if (type == 0x5A || type == 0x5B)
            TrnSysex(m);
        else
            SendSysex(m);
    };
    l.shortReceived = [this](Int s, Int a, Int b) { RecCC(s, a, b); };
    l.shortSent = [this](Int s, Int a, Int b) {
        SendCC(s, a, b);
        collectParameter(s, a, b);
    };
    tapKey_ = MonitorTap::addListeners(std::move(l));
    ResizeMe();
}

Debug_SR::~Debug_SR() { MonitorTap::removeListeners(tapKey_); }

void Debug_SR::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

void Debug_SR::ResizeMe()
{
    const int h = height() - (ListSysex->y() + 20);
    ListNRPN->resize(ListNRPN->width(), h);
    ListSysex->resize(ListSysex->width(), h);
    TotalRows = h / kRowHeight;
}

int Debug_SR::rowsAfterUpdate() const
{
    return (clearFirst_ ? 0 : ListSysex->rowCount()) + int(arrived_.size());
}

void Debug_SR::scheduleUpdate()
{
    if (!frame_->isActive())
        frame_->start();
}

std::string Debug_SR::getRecDesc(std::string_view message) const
{
    return MonitorTexts::receiveDescription(message.substr(0, 20));
}

std::string Debug_SR::getTrnDesc(std::string_view message) const
{
    return MonitorTexts::transmitDescription(message.substr(0, 20));
}

void Debug_SR::logSysex(const char* tag, const std::string& message, bool receiveDescriber, bool scroll)
{
    if (rowsAfterUpdate() >= kSysexRows)
        forgetRows();
    arrived_.push_back({tag, message, true, receiveDescriber, scroll});
    ++Togg;
    scheduleUpdate();
}

void Debug_SR::RecSysex(const std::string& message) { logSysex("REC", message, true, true); }
void Debug_SR::TrnSysex(const std::string& message) { logSysex("TrN", message, false, false); }
void Debug_SR::SendSysex(const std::string& message) { logSysex("SEND", message, true, true); }

void Debug_SR::logShort(const char* tag, Int status, Int data1, Int data2)
{
    if (rowsAfterUpdate() >= kMaxRows)
        forgetRows();
    arrived_.push_back({tag, MonitorTexts::channelText(status, data1, data2), false, false, false});
    scheduleUpdate();
}

void Debug_SR::RecCC(Int status, Int data1, Int data2)
{
    if (status > 0xA0 && status < 0xD0)
        logShort("RECV: ", status, data1, data2);
}

void Debug_SR::SendCC(Int status, Int data1, Int data2)
{
    if (status > 0xA0 && status < 0xC0)
        logShort("SENT: ", status, data1, data2);
}

void Debug_SR::ShowArrived()
{
    frame_->stop();
    if (clearFirst_) {
        ListSysex->setRowCount(0);
        clearFirst_ = false;
    }
    if (arrived_.empty())
        return;
    std::vector<Arrived> rows;
    rows.swap(arrived_);
    const int first = ListSysex->rowCount();
    // The last row that scrolls the log to its end, as that end stood when the row joined it.
    int scrollTo = -1;
    int select = -1;
    ListSysex->setUpdatesEnabled(false);
    ListSysex->setRowCount(first + int(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Arrived& a = rows[k];
        const int row = first + int(k);
        if (!a.sysex) {
            ListSysex->setItem(row, 0, new QTableWidgetItem(a.tag));
            ListSysex->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(a.message)));
            ListSysex->setItem(row, 2, new QTableWidgetItem(QString()));
            continue;
        }
        auto* tagCell = new QTableWidgetItem(QString::fromStdString(MonitorTexts::sysexTag(a.tag, a.message.size())));
        // The row keeps its own message, so a selected row always edits and sends what it shows.
        tagCell->setData(kMessageRole, QByteArray(a.message.data(), int(a.message.size())));
        ListSysex->setItem(row, 0, tagCell);
        auto* hexCell = new QTableWidgetItem(QString::fromStdString(MonitorTexts::sysexHex(a.message)));
        const std::string d = a.receiveDescriber ? getRecDesc(a.message) : getTrnDesc(a.message);
        auto* describeCell = new QTableWidgetItem(QString::fromStdString(d));
        const QString tip = hexCell->text() + "\n" + describeCell->text().simplified();
        hexCell->setToolTip(tip);
        describeCell->setToolTip(tip);
        ListSysex->setItem(row, 1, hexCell);
        ListSysex->setItem(row, 2, describeCell);
        // A received or re-sent message joining a log longer than its view scrolls it to its end
        // as the end stood before the row joined: the new row itself comes in just below the view.
        if (a.scroll && TotalRows < row)
            scrollTo = row;
        select = row;
    }
    // The newest SysEx row is the selected one, as if each had been selected in its turn. The
    // selection itself moves nothing: a sent object-transfer message, or a row that joins a log
    // its view still holds, leaves the log where it stands.
    QScrollBar* bar = ListSysex->verticalScrollBar();
    const int stood = bar->value();
    if (select >= 0)
        ListSysex->selectRow(select);
    // Rows shown together leave the log where it would stand had each been shown in its turn: the
    // end is the one the last scrolling row met (the row before it at the bottom of the view), and
    // that row and the rows after it stay below the view.
    if (scrollTo >= 0)
        ListSysex->scrollTo(ListSysex->model()->index(scrollTo - 1, 0), QAbstractItemView::PositionAtBottom);
    else
        bar->setValue(stood);
    ListSysex->setUpdatesEnabled(true);
}

void Debug_SR::forgetRows()
{
    arrived_.clear();
    clearFirst_ = true;
    Togg = 0;
}

void Debug_SR::ClearSyxList()
{
    forgetRows();
    ShowArrived();
}

void Debug_SR::PrintNRPN(const std::array<Int, 8>& values)
{
    // Every parameter message the editor sends is listed here while the window is open: without
    // a bound a long session would grow the list, and the memory it holds, without end.
    if (ListNRPN->rowCount() >= kMaxRows)
        ListNRPN->setRowCount(0);
    const int row = ListNRPN->rowCount();
    ListNRPN->insertRow(row);
    for (int c = 0; c < 8; ++c) {
        auto* item = new QTableWidgetItem(QString::number(values[std::size_t(c)]));
        item->setTextAlignment(Qt::AlignCenter);
        ListNRPN->setItem(row, c, item);
    }
}

// A parameter message goes out as a run of controllers 110-119 on its channel; its row is listed
// when the run's last controller has gone, from the address the channel's registers hold.
void Debug_SR::collectParameter(Int status, Int controller, Int value)
{
    if (status < 0xB0 || status > 0xBF || controller < 110 || controller > 119)
        return;
    auto& r = sentRegisters_[std::size_t(status - 0xB0)];
    r[std::size_t(controller - 110)] = value;
    if (controller == 115)
        r[5] = 1000; // a command message, not a parameter message
    if (controller != 119)
        return;
    if (r[5] != 1000)
        PrintNRPN({status - 0xB0, r[0], r[1], r[2], r[3], r[4], r[8], r[9]});
    r[5] = -1;
}

std::string Debug_SR::storedMessage(int row) const
{
    if (row < 0 || row >= ListSysex->rowCount() || !ListSysex->item(row, 0))
        return {};
    const QByteArray b = ListSysex->item(row, 0)->data(kMessageRole).toByteArray();
    return std::string(b.constData(), std::size_t(b.size()));
}

void Debug_SR::rowSelected()
{
    const std::string m = storedMessage(ListSysex->currentRow());
    if (m.empty())
        return;
    SB->setMaximum(int(m.size()) - 1);
}

void Debug_SR::writeByte(int value)
{
    const int row = ListSysex->currentRow();
    std::string m = storedMessage(row);
    if (m.empty())
        return;
    const std::size_t k = std::size_t(SB->value());
    if (k < m.size())
        m[k] = char(value);
    ListSysex->item(row, 0)->setData(kMessageRole, QByteArray(m.data(), int(m.size())));
    EditV->setText(QString::fromStdString(MonitorTexts::hex(value)));
    StatV->setText(QString::number(value));
}

bool Debug_SR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditV && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !storedMessage(ListSysex->currentRow()).empty()) {
            const auto k = MonitorTexts::leadingInteger(EditV->text().toStdString());
            if (k >= 0 && k <= 126)
                SliderV->setValue(int(k));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Debug_SR::sendSelected()
{
    const int row = ListSysex->currentRow();
    if (row < 0)
        return;
    const std::string why = DeveloperSend::sysex(storedMessage(row));
    Status->setText(QString::fromStdString(why.empty() ? "sent" : why));
}
