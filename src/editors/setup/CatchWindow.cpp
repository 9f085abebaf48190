#include "editors/setup/CatchWindow.h"

#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "midi/NRPN_Module.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

CatchWindow::CatchWindow(int width, int height) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(width, height);
    setWindowTitle(QString());
    setFocusPolicy(Qt::StrongFocus);
    Timer1.setSingleShot(true);
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, [this] { close(); });
}

CatchWindow::~CatchWindow()
{
    // A window deleted without being closed lowers the flag it raised; one closed already leaves
    // it to a window of its class made since.
    stopCatching();
}

void CatchWindow::stopCatching()
{
    if (catchFlag_ && catching_)
        *catchFlag_ = 0;
    catching_ = false;
}

Button_Class* CatchWindow::makeButton(const char* caption, int left, int top)
{
    auto* b = new Button_Class(this);
    b->Caption = caption;
    b->FontSize = 11;
    b->setGeometry(left, top, 52, 18);
    b->OpenMe = [b] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(5);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), static_cast<int>(s.height));
    };
    b->TextColor = QColor(0xEF, 0xEF, 0xEF);
    return b;
}

void CatchWindow::connectButtons()
{
    ButOK->Click = [this] {
        CloseMe();
        close();
    };
    ButCancel->Click = [this] { close(); };
}

void CatchWindow::showCentred()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void CatchWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            setFocus();
            NRPN_Module::NRPN_1 = 0;
            if (catchFlag_) {
                *catchFlag_ = 1;
                catching_ = true;
            }
        } else {
            // Leaving the window closes it shortly after, without applying; coming back within
            // that time does not stop it, and each leaving starts the time again.
            Timer1.start();
        }
    }
    QWidget::changeEvent(e);
}

void CatchWindow::closeEvent(QCloseEvent* e)
{
    Timer1.stop();
    stopCatching();
    forget();
    QWidget::closeEvent(e);
}
