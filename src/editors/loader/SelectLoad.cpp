#include "editors/loader/SelectLoad.h"

#include "platform/Dialogs.h"
#include "platform/WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

SelectLoad::Int& SelectLoad::lastAnswer()
{
    static Int answer = 0;
    return answer;
}

SelectLoad::SelectLoad()
{
    attachWindow(this, {});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Select Loading Mode");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(294, 193);
    setModal(true);

    StatO = new QLabel("-", this);
    StatO->setGeometry(0, 7, 294, 14);
    StatO->setAlignment(Qt::AlignCenter);
    QFont small = StatO->font();
    small.setPixelSize(11);
    StatO->setFont(small);

    QFont buttons = font();
    buttons.setPixelSize(12);
    auto make = [&](Int index, const char* caption, QRect place) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(place);
        b->setFont(buttons);
        b->setAutoDefault(true); // Return presses the focused button, the default from elsewhere
        connect(b, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        return b;
    };
    send_ = make(kSendToOriginal, "Send to original locations", {41, 29, 209, 20});
    custom_ = make(kCustom, "Custom", {41, 70, 209, 20});
    cancel_ = make(kCancel, "Cancel", {166, 159, 84, 20});
    custom_->setDefault(true);
}

QPushButton* SelectLoad::PushB(Int index) const
{
    switch (index) {
    case kCancel: return cancel_;
    case kCustom: return custom_;
    case kSendToOriginal: return send_;
    default: return nullptr;
    }
}

SelectLoad::Int SelectLoad::SelectMode(Int, const std::string& text)
{
    const QString line = QString::fromLatin1(text.data(), int(text.size()));
    // One line: a longer one is cut in the middle, the whole of it in the tooltip.
    StatO->setText(StatO->fontMetrics().elidedText(line, Qt::ElideMiddle, StatO->width() - 6));
    StatO->setToolTip(line);
    Value = 0;
    lastAnswer() = kCancel;
    QPointer<SelectLoad> self(this);
    // Stands for the window it is opened from: the window system keeps that window, and this
    // dialog above it, over a window clicked behind while the dialog is up.
    platform::openOver(*this, platform::boxOwner(this));
    exec();
    // The dialog deletes itself once closed; its answer was taken before that.
    return self ? self->Value : lastAnswer();
}

void SelectLoad::PushB_Action(Int index)
{
    Value = index;
    lastAnswer() = index;
    accept();
}

void SelectLoad::keyPressEvent(QKeyEvent* event)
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
