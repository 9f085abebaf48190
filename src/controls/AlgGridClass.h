#pragma once
// The algorithm list grid: one stored algorithm a row (slot number, and the algorithm's small
// block diagram when a thumbnail painter is installed), a drawn vertical scroll bar, one row
// selected. The scroll thumb stands where it was last dragged: only a drag of the thumb moves it
// (the wheel, the keys and a drag past the list's edge scroll the list alone). Item n of the grid
// is store slot StartAlg + n; the first row shows item 1.
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Draws the small diagram of one algorithm byte image (the algorithm thumbnail view).
class AlgThumbnailPainter {
public:
    virtual ~AlgThumbnailPainter() = default;
    // The thumbnail (110 x 22) of the image.
    virtual QImage paint(const std::string& image) = 0;
};

class AlgGridClass : public QWidget {
public:
    using Int = int64_t;
    explicit AlgGridClass(QWidget* parent = nullptr);

    Int Rows = 2560;
    Int RowHeight = 30;
    Int TextSize = 12;
    Int Cols = 2;
    std::array<Int, 51> ColWidth{};
    Int StartAlg = 0;
    Int HeadHeight = 0;
    QColor ColorBack = QColor(0x0F, 0x0F, 0x0F);
    QColor ColorFixBack = QColor(0x41, 0x41, 0x41);
    QColor ColorFixFore = QColor(0x00, 0xF9, 0xF9);
    QColor ColorSel = QColor(0x3E, 0x60, 0x88);
    QColor ColorGrid = QColor(0x4E, 0x4E, 0x4E);
    Int IndexTop = 0;
    Int Row = -1;
    bool HL = false;
    Int DragType = 0;
    float SFactor = 1.0f;
    Int Zud_Value = 0, Zud_mValue = 0;

    // Raised by every press on a drawn row, a contextual click included.
    std::function<void(Int row)> ValueChanged;
    // A contextual click on a drawn row, after ValueChanged.
    std::function<void(Int row, Int column)> Pop;

    // Where the thumbnails come from; without a factory the rows show their numbers only.
    static std::function<std::unique_ptr<AlgThumbnailPainter>()> thumbnailFactory;

    // The highest item a row can show: the store ends at slot 8191.
    Int LastItem() const;
    Int ListIndex() const { return Row; }
    // Selects an item (-1 for none, else at most LastItem; item 0 is never shown); scrolls it to
    // the top when the previous selection was out of view. No event.
    void setListIndex(Int v);
    void TopIndex(Int v, bool repaint);
    void reDraw(bool erase = false);
    void ColDisplay(Int n);
    void ZuD_Drag(Int y);
    void Open();
    // Number of whole rows in view.
    Int visibleRows() const;
    // The list as painted (without the scroll strip): (W - 24) x (H - 1).
    QImage listPicture();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void Zud_Repaint(QPainter& g);
    int thumbHeight() const;
    std::unique_ptr<AlgThumbnailPainter> AlgGG;
    bool opened_ = false;
};
