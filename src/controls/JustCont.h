#pragma once
// The layer and zone chooser: a small drop-down box showing the layer ("Layer 3") or zone
// ("Zone 2") being edited. A press opens the list of the edited program's layers or the edited
// setup's zones, the wheel steps to the neighbour; the choice goes to the host through
// ValueChanged, and the host answers with SetMinMax and SetValue.
#include <QColor>
#include <QPainter>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class JustCont : public QWidget {
public:
    using Int = int64_t;
    explicit JustCont(QWidget* parent = nullptr);

    Int mValue = 0;
    Int Min = 0, Max = 0;
    std::string Caption;
    std::string ValueLabel;
    Int CntType = 0;
    Int CapLeft = 0;
    QImage LabP;
    Int Align = 1;
    Int nValue = 0;
    Int ValueLabWidth = 80;
    QColor LayParCaptionColor, LayParCntColor, LayParLabColor;
    Int Cur_X = 0, Cur_Y = 0;
    // What the value counts: 0 a plain number, 1 layers, 2 zones.
    Int CommandType = 1;
    Int ControlIndex;

    std::function<void(Int value)> ValueChanged;
    // Raised by every accepted press before the list opens; true keeps the list closed.
    std::function<bool()> ShowMenu;
    std::function<void()> Right_Click;

    // Shows a list of items at a screen point and returns the index chosen, -1 for none. The
    // default is a pop-up menu; tests put their own chooser here.
    static std::function<Int(const std::vector<std::string>& items, QPoint at)> chooseFromList;

    Int Value() const { return mValue; }
    void setValue(Int v);
    void setValueQ(Int v);
    void SetMinMax(Int min, Int max, bool redraw);
    void SetValue(Int v);
    void PutValue(Int v);
    void Increment(Int step);
    void reDraw(bool erase = false);
    void Init();
    // Shows the layer or zone list at the mouse position moved by (dx, dy) and passes a choice to
    // PutValue. Without the current channel's edit buffer (layers) or the edited setup (zones), the
    // nil-object failure.
    void SetMenus(Int dx, Int dy);
    // A new bevel picture of width x height pixels as the box picture.
    void DrawBevel(Int width, Int height);
    // Paints the whole chooser: the caption with the box and its label, then the box once more.
    void Repaint(QPainter& g);
    // Stores the caption, draws the box with the label of the shown value, then the caption.
    void SetCaption(QPainter& g, const std::string& caption);
    // No effect in the chooser.
    void MakeBevel() {}
    void PopCnt(Int, Int, QWidget*) {}
    // Position-to-value mappings of the shared design (horizontal, knob and vertical), on the
    // chooser's own Range, Min and Max; the chooser's own look does not use them.
    float Range = 0;
    Int GetValueH(Int dx) const;
    Int GetValueK(Int x, Int y) const;
    Int GetValueV(Int py) const;

    // The label of a value: "Layer n+1", "Zone n+1", the number, or none.
    std::string label(Int v) const;
    // Left edge of the box: the right end of the control with the box at the top.
    int boxLeft() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void SetMenus(Int dx, Int dy, QPoint mouse);
    void ValueLab(QPainter& g, const std::string& text);
    bool opened_ = false;
};
