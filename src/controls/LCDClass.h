#pragma once
// The imitation of the instrument's display: a display background with up to six caption slots,
// each with its own box, text size, weight and colour. In the main window's look it also shows a
// large picture of the program's category (or the setup picture) under a display frame. A
// release inside a slot's box raises Click with the slot's number.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class LCDClass : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kSlots = 6;
    explicit LCDClass(QWidget* parent = nullptr);

    std::array<QColor, kSlots> TextColors{};
    std::array<bool, kSlots> Bold{};
    std::array<Int, kSlots> FontSize{};
    std::array<bool, kSlots> Centered{};
    std::array<Int, kSlots> CapLeft{};
    std::array<Int, kSlots> capTop{};
    std::array<std::string, kSlots> Caption{};
    Int Count = 0;
    std::array<Int, kSlots> CapWidth{};
    std::array<Int, kSlots> CapHeight{};
    Int style = 0;
    Int Cat_M = 0;
    Int Cat_S = 0;
    Int Cat_Type = 0;

    std::function<void(Int slot)> Click;

    // Adds the next slot; a seventh is refused (false) and changes nothing.
    void Add_Label(Int left, Int top, Int width, Int height, bool centred, Int fontSize, bool bold, QColor colour);
    // A slot outside 0..5 is refused before anything is stored.
    void SetCaption(Int slot, const std::string& text, Int mainCategory, Int subCategory);
    // Texts beyond the sixth are dropped.
    void SetCaptions(const std::vector<std::string>& texts, Int mainCategory, Int subCategory);
    void reDraw(bool erase);
    void PaintMe(QPainter& p);
    // The picture of the last paint.
    const QImage& picture() const { return BackPic; }

    // The large category picture and frame (as the program grid's table).
    struct Choice {
        std::string picture; // empty for none
        int frame;
    };
    static Choice categoryPicture(Int mainCategory, Int subCategory);

    virtual void DrawLCD_Blm() {}
    virtual void DrawLCD_Lumo() {}
    virtual void DrawLCD_Hesta() {}
    virtual void DrawLCD_Bvs() {}
    virtual void DrawLCD_Hvs() {}
    virtual void DrawLCD_Vor();

    void Event_MouseUp(Int x, Int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // Everything PaintMe reads, as it stands now.
    std::string drawnKey() const;
    QImage BackPic;
    std::string drawnKey_;
};
