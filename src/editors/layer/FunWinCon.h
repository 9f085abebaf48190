#pragma once
// The FUNCTIONS page of the layer editor: the four function generators of the current layer
// (input a, input b, function per row), with a constant-value slider under each input. While
// the current program's globals are on, rows 2 and 4 show and edit the program's two
// program-level functions instead (program-common controls 68, 69, 67 and 78, 79, 77), and the
// sliders there write and show the program-level inputs.
//
// The controls are the shared layer and program-common controls; the page hosts them, hit-tests
// them strictly over its hosted list, forwards the mouse and repaints one control at a time.
#include "controls/ControlHost.h"
#include "editors/layer/FunctionPageLayout.h"

#include <array>
#include <map>

class HSlider;
class QLabel;

class FunWinCon : public ControlHost {
public:
    explicit FunWinCon(QWidget* parent = nullptr);

    Int channel() const override;
    Int layer() const override;

    // Takes row 15 of the host panel's page rectangles, builds the background and chooses the
    // set from the current program. Runs once, from the constructor.
    void Event_Open();

    // The set for the current program's globals; then the hosted controls are laid out again.
    void Initialize();
    void InitializeL();
    void InitializeC();
    // Run after the set is chosen; the controls here stand on the page's ground without glass,
    // so it draws nothing.
    void AddGlass();

    // One control's value changed: repaint it and set the slider that shows it.
    void Par_SetValueL(Int parameter);
    void Par_SetValueC(Int parameter);
    // Whole page again for the current channel and layer (another layer, the globals switch);
    // the sliders follow the values they show.
    void update_Group();
    // Row label of function row 1 or 3 (0-based): caption and colour 0xRRGGBB.
    void setRowLabel(int label, const std::string& caption, uint32_t rgb);

    // The hosted parameter strictly under the point, or -1 (see the .cpp for visibility).
    Int FindControl(Int x, Int y) const;
    // The control an entry of the hosted list names: 112-123 layer, any other program-common.
    // By the number, not by the program's switch read now: while the list is behind the switch
    // (until the dispatch switches it) a press on 68's place would go to the layer control 68,
    // another parameter altogether, and a paint would draw that parameter in the row.
    static QvrVirPRGCont* controlOf(Int parameter);

    void SliD_Change(Int slider, Int value);

    HSlider* SliD(Int index) const;
    QLabel* ST(int index) const;
    const FunctionPageLayout::HostedList& hosted() const { return CntP; }
    bool programSet() const { return programSet_; }

    Int Cur_Cnt = -1;
    Int msX = 0, msY = 0; // the last mouse move; the wheel acts there

protected:
    // The page draws only its skin and its controls: a whole repaint lays again what changed.
    QRegion overlayArea() const override { return QRegion(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void MakeBackGround();
    void hostSet(const FunctionPageLayout::HostedList& list, bool program);
    void syncSliders();

    QImage Pic;
    FunctionPageLayout::HostedList CntP{};
    bool programSet_ = false;
    bool gesture_ = false;
    std::map<Int, HSlider*> sliders_;
    std::array<QLabel*, 7> labels_{};
};
