#pragma once
// The program FX panel: insert, aux 1 and aux 2 routing of the program (FX chains, send types
// and levels, modulation sources, outputs). The fourteen shared controls have one layout at a
// time: the program-common window's plain one (style 0) or the organ window's skinned one
// (style 1); each panel lays them out for its own style when it opens and keeps that layout.
// The skinned panel does not lay them out again, nor lay its glass into them, when it repaints
// and finds them in the plain layout: their pictures are shared, so its skin would show in the
// program-common window's panel, and a plain layout laid again keeps their updates routed to
// that window.
#include "controls/ControlHost.h"

class CMN_FXCon : public ControlHost {
public:
    // style 0: the program-common window's plain panel; 1: the organ window's skinned panel.
    explicit CMN_FXCon(int style, QWidget* parent = nullptr);

    // The fourteen hosted parameter numbers, in painting order.
    static const std::vector<Int>& hostedParameters();
    // Lays the shared controls out for this panel's style and rebuilds the list and the skin.
    void Initialize();
    // Repaints one control; for the Aux 1 type (176) the Aux 1 send's range follows the type the
    // current channel now holds (0: 0..120, any other: 0..100).
    void Par_SetValue(Int parameter);
    // Imitates a click on a control at its point (125, 30).
    void InvvokeCntr(Int parameter);

    int style() const { return style_; }
    Int channel() const override;
    Int layer() const override { return 0; }

protected:
    void paintBackground(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    // The panel draws its skin, its controls and the captions' line over them.
    QRegion overlayArea() const override;

private:
    int captionBaseline() const { return style_ == 1 ? 17 : 15; }
    int style_;
};
