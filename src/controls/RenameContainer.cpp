/*
 * Builds the rename panel once, hidden, and reuses it for each request. ShowMe stores the kind,
 * number and trimmed name, lays the box out and shows the panel. The OK button and Return lead to
 * ExecuteMe, which reports a changed text and then closes through HideMe; Cancel and a press
 * outside the box go straight to HideMe.
 */
#include "controls/RenameContainer.h"

#include "controls/Button_Class.h"
#include "controls/CanvasSupport.h"
#include "controls/GlassDimmer.h"
#include "controls/Graphics_Module.h"
#include "controls/SchemeButton.h"
#include "controls/SkinFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Blanks inside the text stay: in "  Pad 1 " first is 2 and last is 6, so substr takes 5
// characters.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    // A text of blanks alone has no character to keep, and npos handed to substr as the start
    // would throw.
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

} // namespace

RenameContainer::RenameContainer(QWidget* parent) : QWidget(parent)
{
    auto* box = new SkinFrame(this);
    BarCan4 = box;
    BarCan4->setGeometry(108, 131, 290, 91);
    StaticText1 = new QLabel("Rename", BarCan4);
    StaticText1->setGeometry(19, 6, 183, 18);
    StaticText1->setStyleSheet("color: #D1D1D1; font-family: Arial; font-size: 11px; background: transparent;");
    EditF = new QLineEdit(BarCan4);
    EditF->setGeometry(20, 27, 250, 22);
    EditF->setStyleSheet("QLineEdit { background: #FFFFFF; color: #000000; font-family: Arial;"
                         " font-size: 14px; border: 1px solid #505050; }");
    EditF->hide();
    EditF->installEventFilter(this);
    // The editor's own buttons in colour scheme 5, on a dark grey face.
    ExitCancel = controls::schemeButton(BarCan4, "Cancel", QRect(150, 60, 52, 20), QColor(35, 35, 35), 11, 5);
    ExitOK = controls::schemeButton(BarCan4, "OK", QRect(214, 60, 52, 20), QColor(35, 35, 35), 11, 5);
    ExitCancel->TextColor = ExitOK->TextColor = QColor(0xEF, 0xEF, 0xEF);
    ExitOK->Click = [this] { ExecuteMe(); };
    ExitCancel->Click = [this] { HideMe(); };
    hide();
}

void RenameContainer::ShowMe(const std::string& kind, const std::string& text, Int left, Int top, Int width,
                             Int height, Int number, Int boxWidth)
{
    setGeometry(int(left), int(top), int(width), int(height));
    PatchNum = number;
    // ExecuteMe compares with this trimmed name, so blanks dropped here do not count as an edit.
    nText = trimmed(text);
    EditF->setText(QString::fromStdString(nText));
    TypeX = kind;
    BarCan4->resize(int(boxWidth), 91);
    EditF->resize(int(boxWidth) - 40, 22);
    // Both buttons keep their distance from the box's right edge: a width of 290 gives 150 and
    // 214, as in the constructor.
    ExitCancel->move(int(boxWidth) - 140, 60);
    ExitOK->move(int(boxWidth) - 76, 60);
    ExitOK->SetCaption("OK");
    ExitCancel->SetCaption("Cancel");
    EditF->show();
    Int boxLeft = Int((double(width) - double(boxWidth)) / 2.0);
    // Unless the kind is FXMod, the centred box stops at 320: width 800 and box 290 give 255,
    // moved to 320; width 1200 gives 455.
    if (kind != "FXMod" && boxLeft < 320)
        boxLeft = 320;
    BarCan4->move(int(boxLeft), 131);
    QImage skin(int(std::max<Int>(boxWidth, 1)), 91, QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchGroupSkin(skin);
    static_cast<SkinFrame*>(BarCan4)->skin = skin;
    EditF->setFocus();
    EditF->selectAll();
    if (OnShow)
        OnShow();
    show();
    raise();
}

void RenameContainer::HideMe()
{
    setGeometry(-1000, -1000, 100, 100);
    EditF->hide();
    if (OnHide)
        OnHide();
    hide();
}

void RenameContainer::ExecuteMe()
{
    const std::string typed = EditF->text().toStdString();
    // The typed text is not trimmed, so a blank added at its end counts as a change. An unchanged
    // name closes the panel without a report.
    if (typed != nText && RenameObj)
        RenameObj(TypeX, PatchNum, typed);
    HideMe();
}

void RenameContainer::paintEvent(QPaintEvent*)
{
    // The veil: a dimmer at level 127 over the host, made anew on every paint.
    QPainter p(this);
    p.drawImage(0, 0, Global_Module::f_MakeDimmer(width(), height(), 127));
}

void RenameContainer::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = CanvasSupport::pixelAt(e).point();
    const QRect b = BarCan4->geometry();
    // Strict comparisons leave the box's first column and row outside: with left 320 and width
    // 290, x from 321 to 609 is inside.
    const bool inside = b.left() < pt.x() && pt.x() < b.left() + b.width() && b.top() < pt.y() &&
                        pt.y() < b.top() + b.height();
    if (!inside)
        HideMe();
    e->accept();
}

void RenameContainer::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        ExecuteMe();
    QWidget::keyPressEvent(e);
}

bool RenameContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditF && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ExecuteMe();
            // Taken here: a line edit ignores Return, so passed on it would reach the panel's own
            // key handler and accept the rename a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
