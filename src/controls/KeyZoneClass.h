#pragma once
// The key-range strip: a keyboard band of the 128 MIDI notes and, below it, one row per range
// with a low-end and a high-end handle and the end notes' names. Dragging an end, or turning the
// wheel over the left (low) or right (high) half, moves it; ValueChangedL / ValueChangedR name
// the row and the host reads ValueL / ValueR. At most 33 rows; keys stay within 0..127.
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class KeyZoneClass : public QWidget {
public:
    using Int = int64_t;
    static constexpr Int kMaxRows = 33;
    explicit KeyZoneClass(QWidget* parent = nullptr);

    std::array<Int, kMaxRows> ValueL{};
    std::array<Int, kMaxRows> ValueR{};
    std::array<Int, kMaxRows> mValueL{};
    std::array<Int, kMaxRows> mValueR{};
    Int CurIndex = 0;
    Int ChannelCount = 0; // rows; the host sets it before Initialize
    Int PP = 0;
    Int HL = 0;
    std::array<Int, kMaxRows> PoLValue{};
    std::array<Int, kMaxRows> PoRValue{};
    std::array<Int, kMaxRows> nValueL{};
    std::array<Int, kMaxRows> nValueR{};
    Int NN = 0;
    Int msY = 0; // y of the last mouse move; the wheel takes its row from it

    std::function<void(Int row)> ValueChangedL;
    std::function<void(Int row)> ValueChangedR;
    std::function<void(bool shown, Int x)> ZonePointer;

    // Sizes the strip for ChannelCount rows (more than 33 are cut to 33) and opens every row to
    // the full range. The first showing runs it unless the host already has, so a host may fill
    // the rows before the strip is first shown.
    void Initialize();
    void SetValueLR(Int row, Int highKey, Int lowKey);
    void SetValueL(Int row, Int key);
    void SetValueR(Int row, Int key);
    static Int GetPos(Int note);
    // The note under a pointer x (drags).
    Int noteAt(Int x) const;
    static std::string noteName(Int note);
    void reDraw(bool erase);
    void Repaint(QPainter& p);

    bool Event_MouseDown(Int x, Int y);
    void Event_MouseDrag(Int x, Int y);
    void Event_MouseUp();
    void Event_MouseMove(Int x, Int y);
    bool Event_MouseWheel(Int x, Int y, Int dx, Int dy);

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    Int rows() const;
    bool validRow(Int row) const { return row >= 0 && row < kMaxRows; }
    void needRow(Int row) const;
    void PaintRange(QPainter& p, Int i);
    void PaintPiano(QPainter& p);
    void Increment(bool low, bool high, Int row, Int step);
    bool overEnd(Int x) const;
    bool initialized_ = false;
    bool tracking_ = false;
};
