#pragma once
// What both envelope graphics share: the segment times and levels with their pixel places, the
// handles a press can take, the colours, and the kept picture a value change renders and a paint
// only frames and copies. The first show lays the picture out; a press that takes a handle keeps
// the drag until the button is released.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class EnvelopeWidget : public QWidget {
public:
    using Int = int64_t;

    std::array<bool, 11> Box{};
    Int CurrentX = 0, CurrentY = 0;
    bool Down = false;
    Int DownIndex = 0;
    bool DragOn = false;
    Int DValX = 0, DvalY = 0;
    Int EHeight = 0, Eleft = 0, ETop = 0, EWidth = 0;
    Int MaxX = 255;
    Int MaxY = 200;
    Int MinY = 0;
    Int NumberOfLines = 6;
    float ScaleY = 0;
    float ScaleX = 0;
    std::array<Int, 13> ValueX{};
    std::array<Int, 13> ValueY{};
    std::array<Int, 13> XX{};
    std::array<Int, 13> YY{};
    Int xxx = 0;
    bool AltCol = false;
    QColor EnvColor_D, EnvColor_F, EnvColor_B, EnvColor_DA, EnvColor_FA, EnvColor_G, EnvColor_GA;

    std::function<void(Int segment, Int time)> ValueChangedX;

    // Lays the picture out at (left, top) in the widget, at the given size.
    virtual void Initialize(Int left, Int top, Int width, Int height) = 0;
    // Renders the kept picture; with refresh the widget is repainted too.
    virtual void Paint_Me(bool refresh) = 0;
    void reDraw(bool erase);
    void DrawEnv(QPainter& p);
    const QImage& picture() const;
    // How many times the picture has been rendered.
    Int renderings() const { return renderings_; }

    // Lays the picture out for the control's size; it is rendered when it is first shown or asked
    // for (a page of envelopes built out of sight draws none of them).
    void Event_Open();
    virtual bool Event_MouseDown(Int x, Int y) = 0;
    virtual void Event_MouseDrag(Int x, Int y) = 0;
    void Event_MouseUp();

protected:
    explicit EnvelopeWidget(QWidget* parent);

    // The part of Initialize both graphics share: the picture's place and size (at least 1 by 1),
    // the number of segments, the colours of the current look, every handle free to take, and
    // the scales for `segments` segments of at most MaxX each (0 where a range is empty).
    void layOut(Int left, Int top, Int width, Int height, Int lines, int segments);
    // Takes the first free handle within 6 pixels of the press (horizontally, and vertically
    // too when `byLevel`), keeping where the drag started; false when none is there.
    bool takeHandle(Int x, Int y, bool byLevel);

    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

    // A refresh asked for (Paint_Me(true)) is rendered by the paint that shows the picture: an
    // envelope out of sight (a page scrolled away, a window not shown yet) renders none of the
    // values it is given meanwhile, and one in sight renders once for many. True when so left.
    bool renderedAtItsPaint(bool refresh);

    bool opened_ = false;
    QImage SLF;
    // Laid out, not yet rendered.
    mutable bool unrendered_ = false;
    Int renderings_ = 0;

private:
    bool tracking_ = false;
};
