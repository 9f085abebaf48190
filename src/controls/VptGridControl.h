#pragma once
// The info page's table: rows of fixed-width columns counted from 0, one selected row (-1 for
// none), paging by the arrow keys, one row per wheel step, its own scroll strip at the right
// edge. Text columns ask the owner for their text at every paint (GetVPCaption); slider columns
// (ColType 1) are drawn by the owner into the column's cell picture (GetPicture) and their
// presses, drags and releases go to the owner with the pointer relative to the cell.
//
// The grid knows nothing of what the rows mean; a missing handler is simply not called.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

class VptGridControl : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kGeometry = 51; // column geometry entries
    static constexpr int kColours = 21;  // columns 0..20 can be drawn

    explicit VptGridControl(QWidget* parent = nullptr);

    // ---- Properties the owner sets and reads ----
    Int Rows = 0;
    Int RowHeight = 0;
    Int Cols = 0;
    std::array<Int, kGeometry> ColWidth{};
    std::array<Int, kGeometry> ColLeft{};
    std::array<Int, kGeometry> ColType{};
    std::array<bool, kGeometry> ColCentred{};
    std::array<QImage, kGeometry> CellPic;
    std::array<QColor, kColours> Color_Back, Color_Fore, Color_BackSel, Color_ForeSel;
    QColor ColorGrid = Qt::black;
    QColor Color_BackGrd = Qt::black;
    Int TextSize = 0;
    Int IndexTop = 0;
    std::string iTalk;
    // Base colours (red, green, blue) of the button colour schemes 0..5 of PicDn and PicUp.
    std::array<std::array<Int, 3>, 6> RGB_C{};
    Int DragRow = 0;
    Int Cur_C = 0;
    Int mCurX = 0;

    // ---- Events ----
    std::function<void(Int row)> ValueChanged;
    std::function<void(Int row, Int column, Int x, Int y)> Pop;
    std::function<void(Int row, Int column, Int rowTop)> PopCell;
    std::function<void(QPainter& g, Int column, Int row)> GetPicture;
    std::function<void(Int row, Int column, Int cellX, Int cellY)> Mouse_Down;
    std::function<void(Int row, Int column, Int cellX, Int cellY)> Mouse_Drag;
    std::function<void(Int row, Int column, Int cellX, Int cellY)> Mouse_Up;
    std::function<std::string(Int row, Int column)> GetVPCaption;

    // ---- Operations ----
    // Column widths and count (at most 21 drawable columns); selects no row; no redraw.
    void Initialize(const std::vector<Int>& widths, Int count);
    // Selects row (or none when outside the rows) without an event; scrolls it into view.
    void SetValue(Int row, bool scroll);
    Int GetValue() const { return Row; }
    // Height: whole rows that fit into height - 5.
    void ResizeMe(Int height, Int width);
    void SetRow(Int row);
    // Kept for owners that ask the scroll strip to follow the rows; the strip is drawn with the
    // table, so it changes nothing.
    void UpdateSlider() {}
    void reDraw(bool erase);
    void reDrawRect(Int x, Int y, Int w, Int h, bool erase);
    // A pressed or raised button face of scheme 0..5 in the rectangle (x, y, w, h) of g: a shaded
    // ground of 21 lines with the scheme's colour, then the face's edges (another scheme draws
    // nothing; colours past 0..255 are held at the ends).
    void PicDn(QPainter& g, Int scheme, Int x, Int y, Int w, Int h) const;
    void PicUp(QPainter& g, Int scheme, Int x, Int y, Int w, Int h) const;

    // ---- Input, as the events deliver it (x, y in the grid's pixels) ----
    bool Event_MouseDown(Int x, Int y, bool contextual);
    void Event_MouseDrag(Int x, Int y);
    void Event_MouseUp(Int x, Int y);
    bool Event_MouseWheel(Int dx, Int dy);
    bool Event_KeyDown(int code);

    // The table area and the strip as the last paint drew them.
    void RePaint(QPainter& g);
    Int selectedRow() const { return Row; }
    Int scrollValue() const { return Zud_Value; }
    // Rows a page shows (at least 1).
    Int rowsPerPage() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;

private:
    void DrawCell(Int column, Int row, bool selected, Int y);
    void DrawSliderH(Int column, Int row, Int y);
    void Zud_Repaint(QPainter& g);
    void ZuD_Drag(Int y);
    void Increment(Int step);
    Int CalculateTopInd() const;
    void TopIndex(Int n);
    bool scrollingNeeded() const;
    Int rowHeight() const { return RowHeight > 0 ? RowHeight : 1; }
    QFont cellFont(bool bold) const;
    Int cellY(Int row, Int y) const;

    Int Row = 0;
    Int DragType = 0;
    Int Zud_Value = 0;
    Int Zud_mValue = 0;
    float SFactor = 0.0f;
    QImage PicBuf;
    bool tracking_ = false;
};
