#include "editors/dialogs/MsgWin.h"

#include "model/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {
QPointer<MsgWin>& current()
{
    static QPointer<MsgWin> box;
    return box;
}
constexpr int kMargin = 20, kButtonGap = 12, kButtonHeight = 22, kMinButtonWidth = 80, kLabelTop = 10;
constexpr int kIconSize = 32, kIconGap = 12;
} // namespace

MsgWin::MsgWin(const std::string& text, const std::vector<std::string>& buttons, int defaultButton,
               platform::BoxIcon icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MsgWin"));
    setModal(true);
    current() = this;
    const std::vector<std::string> captions = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    question_ = isQuestionForm(captions);
    // The question of Message and Ask is titled "-"; every other box carries the editor's name.
    setWindowTitle(question_ ? QStringLiteral("-") : QString::fromLatin1(platform::kBoxTitle));
    default_ = std::clamp(defaultButton, 0, int(captions.size()) - 1);
    answer_ = default_;

    QFont font = this->font();
    font.setPixelSize(13);
    setFont(font);
    const QFontMetrics metrics(font);

    // Buttons first: their row sets the least width of the window.
    int rowWidth = 0;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(QString::fromStdString(captions[i]), this);
        b->setObjectName(QStringLiteral("PushB%1").arg(i));
        // Return and Enter press the button that has the focus, as everywhere on the desktop: the
        // caller's default until Tab moves the focus to another. In the question of Message and
        // Ask they press Cancel, the default, wherever the focus is.
        b->setAutoDefault(!question_);
        const int w = std::max(kMinButtonWidth, metrics.horizontalAdvance(b->text()) + 24);
        b->resize(w, kButtonHeight);
        rowWidth += w + (i ? kButtonGap : 0);
        connect(b, &QPushButton::clicked, this, [this, i] {
            answer_ = int(i);
            done(QDialog::Accepted);
        });
        buttons_.push_back(b);
    }
    buttons_[std::size_t(default_)]->setDefault(true);
    const int width = std::max(kWidth, rowWidth + 2 * kMargin);

    Stat = new QLabel(QString::fromStdString(text), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Stat->setWordWrap(true);
    Stat->setTextInteractionFlags(Qt::NoTextInteraction);
    // The text takes the look's text colour rather than black: the box stands on the dark look's
    // background (app/DarkLook), where black text could not be read.
    // The icon stands at the left margin; the text begins past it.
    const bool withIcon = icon == platform::BoxIcon::Question;
    const int labelLeft = kMargin + (withIcon ? kIconSize + kIconGap : 0);
    const int labelWidth = width - kMargin - labelLeft;
    const QRect textRect = metrics.boundingRect(QRect(0, 0, labelWidth, 10000), Qt::TextWordWrap | Qt::AlignHCenter, Stat->text());
    const int labelHeight = std::max(35, textRect.height() + 4);
    Stat->setGeometry(labelLeft, kLabelTop, labelWidth, labelHeight);
    if (withIcon) {
        Icon = new QLabel(this);
        Icon->setObjectName(QStringLiteral("Icon"));
        const QIcon question = style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this);
        Icon->setPixmap(question.pixmap(QSize(kIconSize, kIconSize), devicePixelRatio()));
        Icon->setGeometry(kMargin, kLabelTop + (labelHeight - kIconSize) / 2, kIconSize, kIconSize);
    }

    const int buttonTop = kLabelTop + labelHeight + 10;
    int right = width - kMargin;
    for (QPushButton* b : buttons_) {
        b->move(right - b->width(), buttonTop);
        right -= b->width() + kButtonGap;
    }
    // Tab order: the default button first, then left to right.
    buttons_[std::size_t(default_)]->setFocus();
    setFixedSize(width, std::max(kHeight, buttonTop + kButtonHeight + 12));
    // The question of Message and Ask has no room for an icon.
    if (question_ && !withIcon && fitsQuestionForm(text))
        layOutQuestionForm();
}

bool MsgWin::isQuestionForm(const std::vector<std::string>& captions)
{
    return captions == std::vector<std::string>{"Cancel", "Yes", "No"} ||
           captions == std::vector<std::string>{"Cancel", "Yes"};
}

bool MsgWin::fitsQuestionForm(const std::string& text) const
{
    QFont f = font();
    f.setPixelSize(12);
    const QFontMetrics m(f);
    const QRect r = m.boundingRect(QRect(0, 0, 413, 10000), Qt::TextWordWrap | Qt::AlignHCenter, QString::fromStdString(text));
    return r.width() <= 413 && r.height() <= 35;
}

void MsgWin::layOutQuestionForm()
{
    // The question box of Message and Ask: No, Yes and Cancel from left to right under a
    // two-line text, Cancel the default.
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    Stat->setGeometry(20, 6, 413, 35);
    const int lefts[] = {346, 254, 162}; // Cancel, Yes, No
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(lefts[i], 54, 80, 20);
    setTabOrder(buttons_[0], buttons_.size() > 2 ? buttons_[2] : buttons_[1]);
    if (buttons_.size() > 2)
        setTabOrder(buttons_[2], buttons_[1]);
    setFixedSize(kWidth, kHeight);
}

MsgWin::~MsgWin()
{
    if (current() == this)
        current() = nullptr;
}

MsgWin* MsgWin::existing() { return current().data(); }

QPushButton* MsgWin::PushB(int index) const
{
    return index >= 0 && index < int(buttons_.size()) ? buttons_[std::size_t(index)] : nullptr;
}

void MsgWin::reject()
{
    // Escape and the close button answer the default button; in Message and Ask only the close
    // button comes here, and answers Cancel.
    answer_ = default_;
    QDialog::reject();
}

void MsgWin::keyPressEvent(QKeyEvent* event)
{
    // No button of the question answers Escape: it stays open until one is pressed.
    if (question_ && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MsgWin::install()
{
    platform::setBoxPresenter([](const std::string& text, const std::vector<std::string>& buttons, int defaultButton,
                                 platform::BoxIcon icon) {
        // No parent: a window that goes away while the box is up must not take the box with it.
        // The box belongs to the window the user works in and stays in front of it.
        MsgWin box(text, buttons, defaultButton, icon);
        if (QWidget* over = platform::boxOwner(&box)) {
            platform::keepInFrontOf(&box, over);
            const QRect r = over->frameGeometry();
            box.move(r.x() + (r.width() - box.width()) / 2, r.y() + (r.height() - box.height()) / 3);
        }
        box.exec();
        return box.answer();
    });
}

int64_t MsgWin::Message(const std::string& text)
{
    Declaration_Module::OKSelect = 0; // a box closed without a press leaves Cancel, never an old answer
    Declaration_Module::OKSelect = platform::askBox(text, {"Cancel", "Yes", "No"}, 0);
    return Declaration_Module::OKSelect;
}

int64_t MsgWin::Ask(const std::string& text)
{
    Declaration_Module::OKSelect = 0;
    Declaration_Module::OKSelect = platform::askBox(text, {"Cancel", "Yes"}, 0);
    return Declaration_Module::OKSelect;
}
