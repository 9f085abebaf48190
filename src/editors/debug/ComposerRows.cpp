/*
 * Builds a form of a channel box and six rows, each a number field tied to a scroll bar. The bar
 * holds the row's value: moving it rewrites the field and calls the changed callback, while typing
 * reaches the bar through an event filter on the fields. Readers take their values from the bars.
 */
#include "editors/debug/ComposerRows.h"

#include "midi/MonitorTexts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

void ComposerRows::useFormFont(QWidget* w)
{
    QFont f = w->font();
    f.setPixelSize(12);
    w->setFont(f);
}

ComposerRows::ComposerRows(QWidget* parent, const std::array<Row, 6>& rows, std::function<void(int)> changed)
    : QObject(parent), changed_(std::move(changed))
{
    auto* channelLabel = new QLabel("Channel:", parent);
    channelLabel->setGeometry(214, 7, 94, 20);
    useFormFont(channelLabel);
    channel_ = new QComboBox(parent);
    channel_->setGeometry(280, 7, 127, 20);
    useFormFont(channel_);
    channel_->raise(); // over the label's wide box
    channel_->setEditable(true);
    // Without a completer, typed text stays as typed and is not filled up to the nearest entry.
    channel_->setCompleter(nullptr);
    for (int i = 0; i < 16; ++i)
        channel_->addItem("Channel " + QString::number(i + 1));
    channel_->setCurrentIndex(0);

    static constexpr int kTops[6] = {42, 72, 102, 132, 162, 190};
    static constexpr int kLabelTops[6] = {46, 72, 102, 129, 162, 192};
    static constexpr int kBarTops[6] = {42, 72, 102, 133, 161, 192};
    for (int n = 0; n < 6; ++n) {
        auto* label = new QLabel(rows[std::size_t(n)].label, parent);
        label->setGeometry(13, kLabelTops[n], n == 5 ? 94 : 83, 20);
        useFormFont(label);
        auto* field = new QLineEdit("0", parent);
        field->setGeometry(108, kTops[n], 80, 22);
        useFormFont(field);
        field->installEventFilter(this);
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setGeometry(200, kBarTops[n], 238, 16);
        bar->setRange(rows[std::size_t(n)].minimum, rows[std::size_t(n)].maximum);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        // Set before the signal is connected, so building the form does not call the callback.
        bar->setValue(0);
        bar->setFocusPolicy(Qt::StrongFocus);
        fields_[std::size_t(n)] = field;
        bars_[std::size_t(n)] = bar;
        connect(bar, &QScrollBar::valueChanged, this, [this, n](int v) {
            // The field is updated first, so the callback finds field and bar in agreement.
            fields_[std::size_t(n)]->setText(QString::number(v));
            if (changed_)
                changed_(n);
        });
    }
    // Tab walks the form's own order: the channel, the first bar, then the rows' fields and bars
    // as they were laid out, not row by row.
    QWidget* order[] = {channel_, bars_[0], fields_[1], fields_[4], bars_[1], fields_[2], bars_[2],
                        fields_[3], bars_[3], fields_[0], bars_[4], fields_[5], bars_[5]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

int64_t ComposerRows::value(int n) const { return bars_[std::size_t(n)]->value(); }

int64_t ComposerRows::channel() const
{
    // Typed text that matches no entry leaves no channel: nothing is sent then.
    const int index = channel_->findText(channel_->currentText());
    // Matching is exact and case-sensitive: "Channel 3" gives 2, "channel 3" gives -1. The upper
    // bound matters because an editable combo box by default appends unknown text as a new entry
    // on Enter, which would then be found at index 16.
    return index >= 0 && index <= 15 ? index : -1;
}

bool ComposerRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        for (int n = 0; n < 6; ++n)
            if (watched == fields_[std::size_t(n)]) {
                // The text before this key: the number typed takes effect with the next key.
                const int64_t v = MonitorTexts::leadingInteger(fields_[std::size_t(n)]->text().toStdString());
                QScrollBar* bar = bars_[std::size_t(n)];
                // If the field reads 6 and 4 is pressed, the bar goes to 6 and the field then
                // becomes 64; the bar reaches 64 at the next key, Enter included. A number outside
                // the bar's range leaves the bar alone.
                if (v >= bar->minimum() && v <= bar->maximum())
                    bar->setValue(int(v));
            }
    // The key is passed on, so the field still edits its text as usual.
    return QObject::eventFilter(watched, event);
}
