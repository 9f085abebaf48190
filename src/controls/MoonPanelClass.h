#pragma once
// A title strip: the brushed-metal skin with a bold caption, built once when the panel opens and
// only copied afterwards.
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class MoonPanelClass : public QWidget {
public:
    using Int = int64_t;
    explicit MoonPanelClass(QWidget* parent = nullptr);

    std::string Caption;
    Int Textsize = 12;
    Int CapLeft = 26;
    Int CapTop = 21;
    Int Kolor = 0;
    bool PaintMore = false;
    Int GlassAmt = 0;

    std::function<void()> OpenME;

    void Punch(Int width, Int height, bool flag);
    void Event_Open();
    const QImage& picture() const { return Gg; }

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QImage Gg;
    bool opened_ = false;
};
