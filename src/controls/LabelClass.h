#pragma once
// A one-line label with a choice of backgrounds (transparent, the display picture, a black
// frame, a plain fill), bold or plain text, left-aligned or centred by an estimate of its
// length, and a Click on release.
#include <QColor>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class LabelClass : public QWidget {
public:
    using Int = int64_t;
    explicit LabelClass(QWidget* parent = nullptr);

    std::string mCaption;
    QColor TextColor = Qt::black;
    QColor BackColor = Qt::black;
    bool Bold = false;
    Int FontSize = 12;
    bool HasBorder = false;
    Int CapLeft = 4;
    bool Centered = false;
    bool HasBackGround = false;
    bool ClearBack = false;

    std::function<void()> Click;
    std::function<void()> PaintMore;

    void setCaption(const std::string& text);
    const std::string& Caption() const { return mCaption; }
    void Event_Open();
    void PaintMe(QPainter* p);
    void reDraw(bool erase);

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void DrawLCD(QPainter& p);
    void DrawBorder(QPainter& p);
    bool opened_ = false;
};
