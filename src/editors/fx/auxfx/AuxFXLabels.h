#pragma once
// The captions of the aux-FX windows ("Allocate FX per Channel:", "AUX 1", "AUX 2"): light grey
// on the editor background, taking no mouse input.
#include "controls/CanvasSupport.h"

#include <QLabel>

namespace auxfx {

inline QLabel* makeLabel(QWidget* parent, const char* text, QRect place, int size, bool bold)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(place);
    l->setFont(CanvasSupport::plain(size, bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(215, 215, 215));
    l->setPalette(p);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace auxfx
