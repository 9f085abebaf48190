#pragma once
// A self-drawn list of rows of two texts (an ID and a name) under a header strip: one selected
// row, its own scroll strip with a draggable thumb, scrolling by wheel, arrow keys and dragging
// past its edges, double clicks and contextual clicks. It holds the texts its owner adds (at most
// kCapacity rows), never sorts or edits them, and paints only the rows in view, so a list of
// 8,191 rows paints as fast as one of twenty. It reports to its owner through its events.
#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

class SamplesGrid : public QWidget {
public:
    using Int = int64_t;
    static constexpr Int kCapacity = 16384;
    static constexpr Int kMaxCols = 50;

    explicit SamplesGrid(QWidget* parent = nullptr);

    // Properties: zero, false, black or empty until the owner's form gives them their values.
    Int Rows = 0;
    Int RowHeight = 0;
    QColor ColorBack = QColor(0, 0, 0);
    QColor ColorSel = QColor(0, 0, 0);
    QColor ColorFore = QColor(0, 0, 0);
    QColor ColorGrid = QColor(0, 0, 0);
    Int IndexTop = 0;
    Int Row = 0;
    Int TextSize = 0;
    Int Cols = 0;
    std::array<Int, kMaxCols + 1> ColWidth{};
    QColor ColorFixBack = QColor(0, 0, 0);
    QColor ColorFixFore = QColor(0, 0, 0);
    std::string Heading;
    Int Zud_AValue = 0; // not read by the grid
    Int Zud_mValue = 0;
    Int Zud_PValue = 0; // not read by the grid
    Int Zud_Value = 0;
    Int DragType = 0;
    float SFactor = 0;
    bool HL = false;
    Int HeadHeight = 0;
    QColor ColorHead = QColor(0, 0, 0); // not read by the grid
    QColor ColorHeadFore = QColor(0, 0, 0);
    Int GIndex = 0;         // not read by the grid
    Int CatDisplayMode = 0; // not read by the grid
    bool Foc = false;       // not read by the grid
    Int xD = 0;
    Int yD = 0;

    // Events to the owner; an unset one is skipped.
    std::function<void(Int row)> ValueChanged;
    std::function<void(Int row, Int column)> Pop;
    std::function<void()> Double_Click;

    // Two-column layout: Row -1, Cols and the first two column widths.
    void Initialize(Int width0, Int width1, Int columns);
    // Appends a row (the ID as decimal text, the name). Refused, and false, once kCapacity rows
    // are held or while Rows is below zero: nothing changes then.
    bool AddRow(Int id, const std::string& name);
    // Empties the list (the owner's "Rows = 0").
    void clearRows();
    // The text of a cell (rows 0 .. kCapacity - 1, columns 0 .. 5): what the last AddRow for that
    // row wrote, also past the rows in use (emptying the list leaves the texts until rows are
    // added over them); empty for a cell never written and for columns 2 to 5.
    std::string Cell(Int row, Int column) const;
    // Scrolls so that index is the top row, as far as the list allows; a negative index does
    // nothing.
    void TopIndex(Int index, bool redraw);
    void reDraw(bool erase);
    Int ListIndex() const { return Row; }
    // Selects a row (clamped to -1 .. Rows - 1); when the row selected before was not among the
    // rows painted last, the new one is scrolled to the top. Raises no event.
    void setListIndex(Int value);
    // Moves the selection by step rows and raises ValueChanged; nothing outside the list.
    void Increment(Int step);
    // Sets the control's width for count columns: 4 + the widths of columns 1 to count (column 0
    // is not counted), repainted when shown; a count outside 1 .. Cols does nothing.
    void ColDisplay(Int count);
    // Rows that fit the list area whole (0 for a row height that is not positive).
    Int visibleRows() const;
    // The slot count drawn by a paint (one more than visibleRows when the list is long enough).
    Int lastSlot() const;
    // The thumb's travel in pixels (0 when the strip is not taller than the thumb).
    Int track() const;
    // The top of the thumb, in control pixels.
    Int thumbTop() const;

    // Canvas handlers (the Qt events call them; tests may too).
    bool Event_MouseDown(Int x, Int y, bool contextual);
    void Event_MouseDrag(Int x, Int y);
    void Event_MouseWheel(Int dy);
    bool Event_KeyDown(int qtKey);
    void ZuD_Drag(Int y);

    // Draws the whole control into a picture of its size (what a paint shows).
    QImage render();
    // Rows drawn by the last paint (for tests and benchmarks).
    Int rowsPaintedLast() const { return painted_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void paintAll(QPainter& p);
    void HeaderPaint(QPainter& p);
    void RePaint(QPainter& p);
    void Zud_Repaint(QPainter& p);
    void armDoubleClick(Int x, Int y);
    const QImage& thumb() const;

    std::vector<std::array<std::string, 2>> cells_;
    bool pressCaptured_ = false;
    bool hasPressPlace_ = false;
    Int painted_ = 0;
};
