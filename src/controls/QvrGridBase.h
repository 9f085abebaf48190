#pragma once
// What the list grid and the program grid share: rows identified by their values, single and
// range selection, keys, wheel, double click, contextual clicks, row drags, the header band,
// the own scroll strip with its thumb arithmetic and the colour schemes. The two grids are
// types of their own (QvrGridControl, QvrPrgGridControl); each adds its row painter.
//
// The grid holds no cell data: each repaint asks the host for the visible cells only, so a
// list of 8,191 rows costs no more to paint than one of twenty. A paint that finds the same
// state and the same content in every shown row (the texts and states the host answers) as the
// picture kept shows that picture without drawing it again; one that finds only some rows changed
// draws those rows' bands again, with exactly the pixels a whole redraw gives them.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

class QMimeData;
class QPainter;

class QvrGridBase : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kMaxCols = 50;

    explicit QvrGridBase(QWidget* parent = nullptr);
    ~QvrGridBase() override;

    // Properties (the hosts' forms set most of them).
    Int Rows = 0;
    Int RowHeight = 20;
    QColor ColorBack = QColor(0x0F, 0x0F, 0x0F);
    QColor ColorSel = QColor(0x69, 0x69, 0x69);
    QColor ColorFore = Qt::white;
    QColor ColorGrid = QColor(0x4D, 0x4D, 0x4D);
    Int IndexTop = 0;
    Int Row = -1;
    Int TextSize = 12;
    Int Cols = 0;
    std::array<Int, kMaxCols + 1> ColWidth{};
    QColor ColorFixBack = QColor(0x33, 0x33, 0x33);
    QColor ColorFixFore = Qt::white;
    std::string Heading;
    Int HeadHeight = 24;
    QColor ColorHeadFore = QColor(0xD1, 0xD1, 0xD1);
    QColor ColorForeCatM = QColor(0x99, 0x99, 0x99);
    Int xD = 0;
    Int yD = 0;
    bool hasPressPlace = false; // a remembered press that a repeat may match
    std::vector<Int> UAU = std::vector<Int>(2, 0);
    Int ModeX = 0;
    std::string iTalk;
    Int DisplayType = 2;
    Int RGB_C[6][3] = {};
    QColor ColorForeSel = QColor(0xFF, 0xFF, 0x33);
    bool DragON = false;
    Int Value = 0; // scroll position in rows
    Int Max = 0;
    bool MultiSelect = false;
    bool MultiSelectON = false;
    Int RowSel = -1;
    bool TryOnce = false;
    Int msX = 0;
    float mV = 0;
    QColor BackCokor = QColor(0x14, 0x16, 0x18);

    // Events to the host; an unset one is skipped (results then 0, empty, false).
    std::function<void(Int value, Int column)> ValueChanged;
    std::function<void(Int value, Int column, Int x, Int y)> Pop;
    std::function<void(Int row)> PopHeader;
    std::function<void()> Double_Click;
    // The pointer entered the grid.
    std::function<void()> MouseEnter;
    std::function<std::string(Int value, Int column)> GetCaption;
    std::function<std::string()> GetDragType;
    std::function<bool(const std::string& key)> Key_Down;

    // Loads a list. Mode 1 takes the row values from values[1..count] (entry 0 is skipped); a
    // shorter array fails out of bounds and the grid keeps the list it had.
    void ChangeMode(Int mode, const std::vector<Int>& values, Int count, const std::string& heading);
    void SetValue(Int value, bool scroll);
    Int GetValue() const;
    void ResizeMe(Int availableHeight, Int width);
    void SetCustomColors(Int scheme, bool repaint);
    float i_GetRatio() const;
    bool i_ScrollON() const;
    Int i_ThumbPosition() const { return 0; }
    Int i_TopRow() const { return 0; }
    // The top row held to what the rows fill (no operation of the grid calls it): 0 when all rows
    // fit the control's height or row is negative, at most Rows - P + 1 (P the rows the whole
    // height holds), else row, repainted when asked; the largest position follows in every case.
    void setTopIndex_n(Int row, bool repaint);
    Int GetCurRow(Int y) const;
    bool isSelected(Int row) const;
    Int GetCurCol(Int x) const;
    void setRows(Int count);
    Int getRows() const { return Rows; }
    void setRow(Int row);
    bool MultiSelCom(Int x, Int y);
    std::vector<Int> Selected() const;
    void SelectAll();
    void PaintMe() { reDraw(false); }
    void reDraw(bool erase);
    // Renders the whole control into the kept buffer picture.
    void DrawMe();
    const QImage& buffer() const { return BUFF; }

    // Canvas handlers (the Qt events call them; tests may too).
    bool Event_MouseDown(Int x, Int y, bool contextual, bool shift);
    void Event_MouseDrag(Int x, Int y, bool shift);
    void Event_MouseMove(Int x, Int y) { msX = x; }
    bool Event_MouseWheel(Int x, Int y, Int dx, Int dy);
    bool Event_KeyDown(const std::string& key, bool shift);
    void Event_GotFocus();

    // The row value of row r (r + 1, or the host's value).
    Int rowValue(Int r) const;
    Int thumbHeight() const;
    Int CalculateTop() const;

    // How a row drag is started; tests replace it (the platform's drag runs its own loop).
    static std::function<void(QvrGridBase& grid, QMimeData* data)> dragStarter;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void enterEvent(QEnterEvent*) override;

    // The row step of DrawMe.
    virtual void paintRows(QPainter& p) = 0;
    // Appends to key what the row painter asks the host for to draw the row of value v (its
    // texts and states); false when the row is not told by what it shows (its painter draws
    // pictures the host makes), so every paint draws the grid again.
    virtual bool rowContent(Int v, std::string& key) const = 0;
    // A number the host answers for a row (slot tells which), asked once per DrawMe.
    Int askedOnce(Int value, Int slot, const std::function<Int()>& ask) const;
    // Appends one text to a content key.
    static void keyText(std::string& key, const std::string& text);
    static void keyNumber(std::string& key, Int n);
    // Stores the column widths and count (at most 50 columns).
    void initColumns(const std::vector<Int>& widths, Int columnCount, QColor background);

    // A host's caption; a failing handler gives an empty text so the repaint goes on.
    std::string caption(Int value, Int column) const;
    QFont rowFont(bool bold, Int size) const;
    // Cell backgrounds, shaded from colour row k of RGB_C; gradientLines lines of gradient.
    void PicDn(QPainter& p, int k, int x, int y, int w, int h, int gradientLines) const;
    void PicUp(QPainter& p, int k, int x, int y, int w, int h, int gradientLines) const;
    // The number cell of column 0 (with the selection bar across the row when selected).
    void drawNumberCell(QPainter& p, Int v, int x, int baseline, bool selected, int rowPictureWidth);
    // Column positions X(0..Cols).
    std::vector<int> columnX() const;
    // The last row position painted, and the row picture's size.
    Int lastRowPosition() const;
    // Is row r drawn as selected (the mode-2 rule)?
    bool drawnSelected(Int r) const;
    // Grid lines around column 0 for every row position up to L.
    void column0Lines(QPainter& p, int H, Int L) const;
    // Does this paintRows call draw the row at screen position j? (Grounds and lines are laid
    // whole; the painter is clipped to what is drawn again.)
    bool rowPainted(Int position) const;

private:
    void TopIndex(Int row, bool repaint);
    void HeaderPaint(QPainter& p);
    void SetPosition(Int position, bool repaint);
    void SetMax(bool repaint);
    void Paint_Scroll(QPainter& p);
    void Increase_n(Int step);
    void Increment(Int step);
    Int CalculateTopInd() const;
    void StartDrag(Int x, Int y);
    void keepThumbWithTop();
    void armDoubleClick(Int x, Int y);

    // What the buffer shows, told by everything a paint reads: the frame (state, header, strip;
    // the heading apart, drawnHeading_) and each shown row's value, selection and content in
    // rowKeys; empty when the grid cannot be told so.
    std::string frameKey(std::vector<std::string>& rowKeys) const;
    // Draws again, in the kept frame, only the rows whose keys changed; false when the rows
    // cannot be matched to the kept ones (the frame is then drawn whole).
    bool drawChangedRows(const std::vector<std::string>& rowKeys);

    QImage BUFF;
    std::string drawnKey_;
    // The heading the header was last drawn with.
    std::string drawnHeading_;
    std::vector<std::string> drawnRows_;
    // The row positions a paintRows call draws (all, except while changed rows are redrawn).
    Int paintFirst_ = 0;
    Int paintLast_ = std::numeric_limits<Int>::max();
    // The host's answers during one DrawMe: its key and its painting ask each once.
    mutable bool asking_ = false;
    // (Short lists, each (value, column) entered once per DrawMe; kept allocated between paints.)
    mutable std::vector<std::pair<std::pair<Int, Int>, std::string>> askedTexts_;
    mutable std::vector<std::pair<std::pair<Int, Int>, Int>> askedNumbers_;
    int gWidth = 0;
    int gHeight = 0;
    bool tracking_ = false;
    bool pressShift_ = false;
    bool pressContextual_ = false;
};
