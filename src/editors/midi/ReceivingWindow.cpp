/*
 * Runs the small modal window shown during a transfer: a derived window arms a wait, a status set
 * meanwhile starts it anew, and a click, Escape or a close event leads to finish. goAway clears
 * the receive kind and removes the window. Closing a visible window raises a close event, so
 * finish must bear being called again.
 */
#include "editors/midi/ReceivingWindow.h"

#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "platform/Dialogs.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

ReceivingWindow::ReceivingWindow() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle("Receiving");
    setFixedSize(302, 36);
    Stat = new QLabel("Receiving", this);
    Stat->setGeometry(10, 10, 292, 20);
    // Light text: the window stands on the editor's dark ground, where black text could not be
    // read.
    Stat->setStyleSheet("QLabel { color: #E0E0E0; background: transparent; }");
    QFont f = Stat->font();
    f.setPixelSize(11);
    Stat->setFont(f);
    // A click on the text reaches the window's mousePressEvent instead of stopping at the label.
    Stat->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ReceivingWindow::setVisible(bool visible)
{
    if (visible && !isVisible())
        platform::openOver(*this, platform::boxOwner(this));
    QDialog::setVisible(visible);
}

std::string ReceivingWindow::status() const
{
    const QByteArray b = Stat->text().toLatin1();
    return std::string(b.constData(), std::size_t(b.size()));
}

void ReceivingWindow::setStatus(const std::string& text)
{
    Stat->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    if (giveUp_.waiting())
        giveUp_.wait(giveUpMs_);
}

void ReceivingWindow::startGiveUp(int ms)
{
    // Kept for setStatus to arm the same wait again: with 3000 ms and a status after 2000, the
    // give-up moves to 5000.
    giveUpMs_ = ms;
    giveUp_.wait(ms);
}

void ReceivingWindow::stopGiveUp() { giveUp_.answered(); }

void ReceivingWindow::goAway()
{
    if (Mtn_MIDI_Declarations_Module::FIFO)
        Mtn_MIDI_Declarations_Module::FIFO->RecType = 0;
    // The timer is bound to the window, so its call is dropped if the window is deleted first.
    if (isVisible())
        QTimer::singleShot(0, this, [this] { close(); });
    else
        deleteLater();
}

void ReceivingWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        finish();
    // No key counts as handled, Escape included.
    e->ignore();
}

void ReceivingWindow::mousePressEvent(QMouseEvent*) { finish(); }

void ReceivingWindow::closeEvent(QCloseEvent* e)
{
    finish();
    e->accept();
}

void ReceivingWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x14, 0x16, 0x18));
}
