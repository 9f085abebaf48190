#pragma once
// The self-drawn list box of the MIDI setup window: one row per MIDI port, each showing the
// port's number and name. The host reads the selected row (-1 for none) and refills the list
// after each device listing.
#include <QAbstractScrollArea>
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QPainter;

class MidiListClass : public QAbstractScrollArea {
public:
    explicit MidiListClass(QWidget* parent = nullptr);

    static constexpr int kNameSlots = 130;
    // PortName[r] is the name drawn in row r; the cells themselves hold no text.
    std::array<std::string, kNameSlots> PortName;

    // Refill from the input or output port names of the last listing; no row stays selected.
    void Set_Ports_In();
    void Set_Ports_Out();
    void add_Row(const std::string& name);
    void DeleteAllRows();
    // Paints one row into a cell of w x h at the painter's origin.
    void ROW_DRAW(bool selected, int64_t row, QPainter& g, int w, int h);

    int ListCount() const { return rows_; }
    int ListIndex() const { return selected_; }
    // Selects a row (-1: none) and raises Change, as a user's choice does.
    void setListIndex(int row);
    int DefaultRowHeight() const { return rowHeight_; }

    // Raised when the selection changes (by the user or by setListIndex), and by every click on
    // a row, the selected one included.
    std::function<void()> Change;

    // The background picture of unselected rows (drawn in code when the bundle has none).
    static const QImage& MoLCD_sm();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Event_Open();
    void updateScrollBar();

    int rows_ = 0;
    int selected_ = -1;
    int rowHeight_ = 20;
};
