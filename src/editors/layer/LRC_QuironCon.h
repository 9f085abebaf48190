#pragma once
// The algorithm page of the layer editor: the four DSP blocks of the current layer's algorithm
// in four columns of 250 pixels, each with its block label, its twelve field controls (the
// shared layer controls 400-410 and 413, 500-510 and 513, ...) and three modulation-source
// badges under it: MIDI-controller knobs that appear when a block source is a MIDI controller
// and send that controller on the current channel as they turn.
//
// Which controls exist follows the layer's algorithm (DisplayFunction); a hidden control is
// neither drawn nor found by the hit test. Presses go to the hosted control under the pointer
// first, then to a badge; drags and the release stay with what took the press; the wheel acts
// on the control under the pointer where it turned. The page always works on the current channel
// and layer.
#include "controls/ControlHost.h"
#include "controls/QvrCCont.h"

#include <array>
#include <string>

class LRC_QuironCon : public ControlHost {
public:
    explicit LRC_QuironCon(QWidget* parent = nullptr);

    Int channel() const override;
    Int layer() const override;

    // Takes row 13 of the host panel's page rectangles, builds the background, the hosted list
    // and the badges. Runs once, from the constructor.
    void Event_Open();

    // Shows the layer's algorithm: ranges and field use of every block, visibility, cache
    // values from the layer's block fields, badges.
    void DisplayFunction(Int channel, Int layer);
    void DisplayFun(int block, Int layer);
    void Par_SetVisibleL(Int parameter, bool visible);
    void Par_SetValueALG(Int parameter);

    // Badges.
    void Display_CC(Int channel, Int parameter, Int source);
    void CC_SetVisible(int index, bool visible);
    void CC_SetValue(int index);
    int Find_CC(Int x, Int y);
    QvrCCont& badge(int index) { return CC_Cnt[static_cast<std::size_t>(index)]; }

    // The parameter number of the visible hosted control strictly containing the point, or -1.
    Int FindControl(Int x, Int y) const;

    // State readable by the host and tests.
    const std::array<Int, 48>& hosted() const { return CntP; }
    const std::string& labelText(int block) const { return mainCaption_[static_cast<std::size_t>(block)]; }
    bool fieldInUse(int block, int field) const;
    Int Cur_Cnt = -1;
    Int msX = 0, msY = 0; // the last mouse move; the wheel acts there
    int Cur_CC = -1;

    // Geometry of the block labels and badges.
    static QRect labelRect(int block) { return QRect(10 + 250 * block, 5, 100, 15); }

protected:
    void paintOverlay(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void MakeBackGround();
    QvrVirPRGCont* hostedControl(Int parameter) const;
    // The same, failing with the nil-object failure where there is none.
    QvrVirPRGCont& existingControl(Int parameter) const;
    QRect badgeRect(int index) const;

    QImage Pic;
    std::array<Int, 48> CntP{};
    std::array<QvrCCont, 12> CC_Cnt;
    // The block labels' texts, taken when the layer's algorithm is shown. The function tables
    // they come from are shared: the algorithm block editor and the debug windows put their own
    // block functions into them, and labels read from them at each paint would name those
    // functions over this layer's blocks.
    std::array<std::string, 4> mainCaption_{};
    std::array<std::array<bool, 16>, 4> fieldOn_{};
    bool gesture_ = false; // a press was taken: drags and the release follow
};
