/*
 * Runs the single value-entry window from opening to giving focus back. openOver works out a place
 * and openAt takes a ready one; both go through openWith, which sizes the window, records the
 * calling control in the combo and has it build the list. After that the window is either hidden,
 * on Escape or lost activation, or closed, which deletes it and makes the next opening create
 * another.
 */
#include "controls/CntCnt.h"

#include "controls/CntCombo.h"
#include "controls/PopupComboKeys.h"

#include <QEvent>
#include <QKeyEvent>

namespace controls {

namespace {
// One text line: the window and its combo are 20 pixels high.
constexpr int kLineHeight = 20;
} // namespace

CntCnt::CntCnt() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Value"));
    resize(292, kLineHeight);
    setMinimumSize(10, 18);
    setMaximumSize(32000, 32000);
    Combo = new CntCombo(this);
    Combo->setGeometry(0, 0, 80, kLineHeight);
    // With this off, Set_Me shows the window itself and answers false even on success, which is
    // why ShowMe also asks built().
    Combo->StandAlone = false;
    Combo->Host = this;
    Timer1.setSingleShot(true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    attachWindow(this);
}

CntCnt::Placement CntCnt::placement(const ParameterSetControl& c, Int x, Int y)
{
    Placement p;
    switch (c.CntType) {
    case 1: return p;
    case 0: case 2: case 3: case 4: case 5: p.width = c.ValueLabWidth + 40; break;
    default: p.width = 0; break;
    }
    // With x 100, Left 20 and ValueLabWidth 60, the width is 100 and the left edge 160, that is 40
    // right of the control's own left.
    p.left = x + c.Left + p.width - c.ValueLabWidth;
    p.top = y + c.Top;
    return p;
}

void CntCnt::openOver(ParameterSetControl& c, CallerKind kind, Int number, Int x, Int y, QWidget* window)
{
    if (c.CntType == 1)
        return;
    openWith(c, kind, number, placement(c, x, y), window);
}

void CntCnt::openAt(ParameterSetControl& c, CallerKind kind, Int number, Placement p, QWidget* window)
{
    if (c.CntType == 1)
        return;
    openWith(c, kind, number, p, window);
}

void CntCnt::openWith(ParameterSetControl& c, CallerKind kind, Int number, Placement p, QWidget* window)
{
    CntCnt& w = instance();
    w.setFixedSize(static_cast<int>(std::max<Int>(p.width, 10)), kLineHeight);
    w.move(static_cast<int>(p.left), static_cast<int>(p.top));
    CntCombo& combo = *w.Combo;
    // All three references are written each time, because a PLMP left from an earlier opening
    // would be preferred to PLMIX.
    combo.PLMP = kind == CallerKind::LayerMixer ? &c : nullptr;
    combo.PLMIX = kind == CallerKind::LayerMix ? &c : nullptr;
    combo.PSTP = kind == CallerKind::Setup ? &c : nullptr;
    w.ShowMe(kind == CallerKind::Setup ? "STP" : "LMX", number, window);
}

void CntCnt::present()
{
    Combo->setGeometry(0, 0, width(), kLineHeight);
    show();
    raise();
    activateWindow();
    Combo->setFocus();
    Combo->clearEditText();
}

void CntCnt::ShowMe(const std::string& code, Int number, QWidget* window)
{
    if (Combo->SetMe(code, number, window) || Combo->built())
        present();
}

void CntCnt::Show_Me(const std::string& code, Int number)
{
    if (Combo->Set_Me(code, number) || Combo->built())
        present();
}

bool CntCnt::Event_KeyDown(const std::string& key)
{
    return PopupComboKeys::keyDown(
        key, Combo, [&] { Combo->ChangeValue(); }, [&] { hide(); });
}

void CntCnt::Event_Deactivate()
{
    hide();
    Timer1.start();
}

void CntCnt::Timer1_Action()
{
    // TheForm is a guarded pointer: it is null if the opener gave no window or that window was
    // destroyed during the delay.
    if (QWidget* w = Combo->TheForm.data()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void CntCnt::keyPressEvent(QKeyEvent* event)
{
    if (!PopupComboKeys::passOn(event, [this](const std::string& key) { Event_KeyDown(key); }))
        QWidget::keyPressEvent(event);
}

void CntCnt::closeEvent(QCloseEvent* event)
{
    // On its way out (deleted later): the next opening makes a fresh window.
    forgetInstance();
    QWidget::closeEvent(event);
}

void CntCnt::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Hiding the window can change activation too; the visibility test keeps that from starting
    // the timer again.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Event_Deactivate();
}

} // namespace controls
