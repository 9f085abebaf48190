/*
 * Builds the window and starts its timer in the constructor; time-out and click both end in
 * accept(), so the dialog's result does not tell them apart.
 */
#include "editors/layer/LayerCommandWait.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

LayerCommandWait::LayerCommandWait(const std::string& text, int periodMs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedSize(300, 48);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(48, 48, 48));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    auto* label = new QLabel(QString::fromLatin1(text.data(), qsizetype(text.size())), this);
    label->setGeometry(16, 0, 268, 48);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    // The period runs from construction, not from showing. With this as context, the timer does
    // not fire after the dialog is destroyed.
    QTimer::singleShot(periodMs, this, [this] { accept(); });
}

void LayerCommandWait::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}
