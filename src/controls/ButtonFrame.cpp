/*
 * Groups buttons under a coloured caption band and can hold one search box. Buttons and box are
 * child widgets, so Qt deletes them with the frame, and the pointers kept here are for lookup
 * only. The box exists only after searchBox() was called with a position; until then the other
 * search methods do nothing or answer false. Its choice travels through a lambda to the frame's
 * own SearchResult.
 */
#include "controls/ButtonFrame.h"

#include "controls/Button_Class.h"
#include "controls/VIMSearchCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

ButtonFrame::ButtonFrame(const std::string& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

Button_Class* ButtonFrame::addButton(const std::string& caption, const std::string& tooltip, int left, int top,
                                     int width, std::function<void()> click)
{
    auto* b = new Button_Class(this);
    b->Caption = caption;
    b->FontSize = 10;
    b->Style = 102;
    b->RC = 21;
    b->GC = 36;
    b->BC = 42;
    b->setGeometry(left, top, width, 25);
    if (!tooltip.empty())
        b->setToolTip(QString::fromStdString(tooltip));
    b->setFocusPolicy(Qt::StrongFocus);
    b->Click = std::move(click);
    buttons_.push_back(b);
    return b;
}

Button_Class* ButtonFrame::button(const std::string& caption) const
{
    // Compares with each button's present Caption, so a renamed button is found by its new text;
    // of equal captions the first added wins.
    for (auto* b : buttons_)
        if (b->Caption == caption)
            return b;
    return nullptr;
}

QComboBox* ButtonFrame::searchBox(int left, int top, int width)
{
    // A second call returns the same box and ignores the new position and width.
    if (search_)
        return search_;
    search_ = new VIMSearchCombo(this);
    search_->setGeometry(left, top, width, 20);
    // SearchResult is read when a row is chosen, not when the box is made, so the host may set or
    // replace it later.
    search_->SearchResult = [this](Int id) {
        if (SearchResult)
            SearchResult(id);
    };
    return search_;
}

QComboBox* ButtonFrame::searchBox() const { return search_; }

void ButtonFrame::prepareSearch(const MtnClass* store, Int typeCode, bool byNumber)
{
    if (search_)
        search_->PREPARESEARCH(store, typeCode, byNumber);
}

bool ButtonFrame::numberSearch() const { return search_ && search_->numberSearch(); }

void ButtonFrame::hideSearch()
{
    if (search_)
        search_->hide();
}

void ButtonFrame::setSearchVisible(bool visible)
{
    if (search_)
        search_->setVisible(visible);
}

// Asks whether the box itself was hidden, so the answer can be true while the frame's window is
// not on screen; isVisible() would be false then.
bool ButtonFrame::searchVisible() const { return search_ && !search_->isHidden(); }

void ButtonFrame::paintBand(QPainter& g, int width, const std::string& caption)
{
    g.fillRect(0, 0, width, 16, caption == "VIEW" ? QColor(130, 0, 0) : QColor(0, 98, 49));
    QFont f("Arial");
    f.setBold(true);
    // A size in pixels keeps the text within the 16-row band whatever the screen's resolution.
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(Qt::white);
    const QString text = QString::fromStdString(caption);
    const int w = int(QFontMetricsF(f).horizontalAdvance(text));
    // Centred: a text 40 wide in a width of 100 starts at x 30. A text wider than the band starts
    // left of 0 and is cut at both ends.
    g.drawText((width - w) / 2, 13, text);
}

void ButtonFrame::paintEvent(QPaintEvent*)
{
    // The frame shows only its size and caption: drawn again when one of them changed.
    if (face_.size() != size() || faceCaption_ != caption_) {
        // The size is kept to at least 1 x 1 so that the painter below has an image to work on.
        face_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        face_.fill(Qt::transparent);
        // Only the band is painted: below it the host's ground shows through.
        QPainter f(&face_);
        paintBand(f, width(), caption_);
        faceCaption_ = caption_;
    }
    QPainter p(this);
    p.drawImage(0, 0, face_);
}
