#pragma once
// A small caption canvas laid over a page: one line of text, baseline 12 pixels below its top,
// that lets the mouse through ("ASR 1", the "GLOBAL" badges of the program-level modulators).
#include <QColor>
#include <QString>
#include <QWidget>

class CaptionBadge : public QWidget {
public:
    CaptionBadge(QWidget* parent, QString text, QColor colour, int size, bool bold);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_;
    int size_;
    bool bold_;
};
