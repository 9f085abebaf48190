#pragma once
// A box whose backdrop is a picture (the group-panel skin of the in-window panels).
#include <QImage>
#include <QPainter>
#include <QWidget>

class SkinFrame : public QWidget {
public:
    explicit SkinFrame(QWidget* parent) : QWidget(parent) {}
    QImage skin;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!skin.isNull())
            p.drawImage(0, 0, skin);
    }
};
