#pragma once
// The "Modulation" page of the FX modulation window: the chain's 30 modulation rows, one
// 100-pixel row each (title, box selector, "Parameter", "Source", "Adjust", "Depth", the caption
// plate of the row's FX info entry and a knob sending that entry's controller), scrolled by whole
// rows with its own scroll bar. It draws the rows' cells (New_FXModule::QVRFXM, borrowed) into a
// back buffer, hit-tests them strictly at their place plus the scroll offset and forwards the
// mouse to them. It owns the chain's info block object (INFOFX), whose entry texts a click on a
// plate renames in place.
#include "model/FXVPClass.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class FXVP_LabelClass;
class LscrollClass;
class QvrCCont;
class QvrVirFXMCont;
class RenameContainer;

class FXMODCon : public QWidget {
public:
    using Int = int64_t;
    static constexpr int kRows = 30;
    static constexpr int kRowHeight = 100;

    explicit FXMODCon(QWidget* parent = nullptr);
    ~FXMODCon() override;

    // (row, value) after every press on a box or "Parameter" selector, once its menu has closed.
    std::function<void(Int row, Int value)> MOD_Changed;

    // Redraws cell index (0..149) into the back buffer (skin where it is hidden); refresh also
    // marks its place for repainting.
    void Par_SetValueFXM(Int index, bool refresh);
    void Par_SetVisibleF(Int index, bool visible, bool refresh);
    // Scrolls so that row `value` is at the top. An open rename panel stays open with its text:
    // closing it here would throw away what the user has typed without a word.
    void SetTop(Int value);
    // Applies the chain being edited: which rows have a box, and redraws them.
    void UpdateMeFM();
    // Shows the entries of a received info block beside the rows driven by their controllers.
    void UpdateMeVP(const platform::ByteBuffer& block);
    // A printout of the page's info entries: none is made, the text is empty.
    std::string VP_Print() const { return {}; }
    // Fits the page between its top and the window's bottom (height of the window's content).
    void ResizeMe(Int width, Int height);

    Int FindControl(Int x, Int y) const;
    Int Find_CC(Int x, Int y);
    Int Find_MP(Int x, Int y);
    void MP_Click(Int row);
    void RenameCon_RenameObj(const std::string& kind, Int index, const std::string& text);

    FXVPClass INFOFX;
    Int TopCnt = 0;
    std::array<bool, 31> InfoON{};
    std::array<Int, 31> InfoStrNo{};
    std::array<std::unique_ptr<QvrCCont>, 31> CC_Cnt;
    std::array<std::unique_ptr<FXVP_LabelClass>, 31> MP_Cnt;
    RenameContainer* RenameCon = nullptr;
    LscrollClass* ScrollMe = nullptr;
    Int Cur_Cnt = -1, Cur_CC = -1, Cur_MP = -1;
    Int msX = 0, msY = 0; // the last mouse move, in page coordinates; the wheel acts there

    // The back buffer as the last paint left it.
    const QImage& backBuffer() const { return BUFF; }
    // Rebuilds the whole back buffer now.
    void Re_Paint();
    // Has the next paint rebuild the whole back buffer.
    void fullRepaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CC_SetValue(Int row, bool refresh);
    void CC_SetVisible(Int row, bool visible, bool refresh);
    void ensureBuffer();
    void paintPlate(QPainter& p, Int row);

    QImage BP;
    QImage BUFF;
    bool taken_ = false;
};
