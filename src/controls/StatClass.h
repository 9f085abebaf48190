#pragma once
// A plain status text on a transparent canvas (the main window's bottom bar).
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <string>

class StatClass : public QWidget {
public:
    using Int = int64_t;
    explicit StatClass(QWidget* parent = nullptr);

    std::string mCaption;
    QColor TextColor = QColor(218, 218, 218);
    Int FontSize = 12;
    bool Centered = false;

    void setCaption(const std::string& text);
    const std::string& Caption() const { return mCaption; }
    void reDraw(bool erase);
    void PaintMe(QPainter& p);

protected:
    void paintEvent(QPaintEvent*) override;
};
