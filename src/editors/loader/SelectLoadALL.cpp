#include "editors/loader/SelectLoadALL.h"

#include "platform/Dialogs.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr const char* kCaptions[] = {"Multi", "Programs", "FX Chains", "Algs"};
constexpr int kTops[] = {20, 40, 60, 80};
} // namespace

SelectLoadALL::Int& SelectLoadALL::lastAnswer()
{
    static Int answer = 0;
    return answer;
}

int SelectLoadALL::slot(Int index)
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i] == index)
            return int(i);
    return -1;
}

SelectLoadALL::Int SelectLoadALL::typeOfRow(Int row)
{
    switch (row) {
    case 0: return 155;
    case 1: return 138;
    case 2: return 156;
    case 9: return 149;
    default: return 0;
    }
}

SelectLoadALL::SelectLoadALL()
{
    attachWindow(this, {});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Select Load Mode");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(439, 181);
    setModal(true);
    // The dialog's texts in the system font at 11.
    QFont text = font();
    text.setPixelSize(11);
    setFont(text);

    StatO = new QLabel("-", this);
    StatO->setGeometry(0, 0, 439, 14);
    StatO->setAlignment(Qt::AlignCenter);
    QFont arial("Arial");
    arial.setPixelSize(11);
    StatO->setFont(arial);
    // Dark blue on a light window; on a dark one a light blue, so the line stays legible.
    {
        const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
        QPalette pal = StatO->palette();
        pal.setColor(QPalette::WindowText, darkWindow ? QColor(150, 200, 255) : QColor(0, 0, 64));
        StatO->setPalette(pal);
    }
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Int index = kRows[i];
        stat_[i] = new QLabel(kCaptions[i], this);
        stat_[i]->setGeometry(14, kTops[i], 100, 18);
        count_[i] = new QLabel("-", this);
        count_[i]->setGeometry(141, kTops[i], 58, 18);
        count_[i]->setAlignment(Qt::AlignCenter);
        info_[i] = new QToolButton(this);
        info_[i]->setText("i");
        info_[i]->setGeometry(206, kTops[i], 17, 18);
        QFont small("Arial");
        small.setPixelSize(10);
        info_[i]->setFont(small);
        info_[i]->setFocusPolicy(Qt::NoFocus);
        connect(info_[i], &QToolButton::clicked, this, [this, index] { BevB_Action(index); });
    }
    PopM = new QComboBox(this);
    PopM->setGeometry(226, 18, 201, 20);
    PopM->hide();

    struct Push {
        Int index;
        const char* caption;
        QRect place;
    };
    const Push pushes[] = {{kSendToOriginal, "Send to original locations", {14, 137, 200, 24}},
                           {kCustom, "Custom", {228, 137, 88, 24}},
                           {kCancel, "Cancel", {328, 137, 88, 24}}};
    QWidget* previous = nullptr;
    for (const Push& p : pushes) {
        auto* b = new QPushButton(p.caption, this);
        b->setGeometry(p.place);
        // Return presses "Custom" (the default) where the focus stands on "Send to original
        // locations", which has it when the dialog opens: that button taking Return would let one
        // key send the whole file to the instrument. Cancel reached with Tab still takes Return,
        // so it cancels rather than going on.
        b->setAutoDefault(p.index == kCancel);
        const Int index = p.index;
        connect(b, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        push_[std::size_t(index == 3 ? 2 : index)] = b;
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
    setTabOrder(previous, PopM);
    PushB(kCustom)->setDefault(true);
}

QLabel* SelectLoadALL::Stat(Int index) const { return slot(index) < 0 ? nullptr : stat_[std::size_t(slot(index))]; }
QLabel* SelectLoadALL::NObj(Int index) const { return slot(index) < 0 ? nullptr : count_[std::size_t(slot(index))]; }
QToolButton* SelectLoadALL::BevB(Int index) const
{
    return slot(index) < 0 ? nullptr : info_[std::size_t(slot(index))];
}
QPushButton* SelectLoadALL::PushB(Int index) const
{
    switch (index) {
    case kCancel: return push_[0];
    case kCustom: return push_[1];
    case kSendToOriginal: return push_[2];
    default: return nullptr;
    }
}

void SelectLoadALL::setCount(Int row, Int count)
{
    if (QLabel* label = NObj(row))
        label->setText("(" + QString::number(count) + ")");
}

SelectLoadALL::Int SelectLoadALL::SelectMode(Int, const std::string& text)
{
    StatO->setText(QString::fromStdString(text));
    Value = 0;
    lastAnswer() = kCancel;
    answered_ = false;
    QPointer<SelectLoadALL> self(this);
    // Stands for the window it is opened from: the window system keeps that window, and this
    // dialog above it, over a window clicked behind while the dialog is up.
    platform::openOver(*this, platform::boxOwner(this));
    exec();
    // The dialog deletes itself once closed; its answer was taken before that.
    return self ? self->Value : lastAnswer();
}

void SelectLoadALL::PushB_Action(Int index)
{
    Value = index;
    lastAnswer() = index;
    answered_ = true;
    accept();
}

void SelectLoadALL::BevB_Action(Int index)
{
    PopM->hide();
    PopM->clear();
    const Int type = typeOfRow(index);
    if (type == 0 || !entriesOf)
        return;
    for (const std::string& e : entriesOf(type))
        PopM->addItem(QString::fromLatin1(e.data(), int(e.size())));
    if (PopM->count() == 0)
        return;
    if (QToolButton* b = BevB(index))
        PopM->move(226, b->y());
    PopM->setCurrentIndex(0);
    PopM->show();
}

void SelectLoadALL::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no button is the cancel button
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushB_Action(kCustom);
        return;
    }
    QDialog::keyPressEvent(event);
}

void SelectLoadALL::closeEvent(QCloseEvent* event)
{
    // Closed without a button (the window system): the answer stays Cancel.
    if (!answered_)
        lastAnswer() = kCancel;
    QDialog::closeEvent(event);
}
