#pragma once
// One group canvas of the FM page: a titled panel on the group skin hosting a fixed list of FM
// parameter controls (QvrVirFMCont, shared by every canvas) for the current channel's current
// layer. Its index chooses its layout (model/FMPageLayout.h): 100 the main group with the
// algorithm picture, 2n and 2n + 1 the groups of operator n, 12 the FM layer, 13 the pitch
// envelope, 14 to 16 the input groups (FM values of the layer image), 17 the amp, 18 the output.
//
// The shared layer page frame does the skin, glass, title, hit test and forwarding; this canvas
// adds the FM control sets, the algorithm picture, and a wheel turn over the main group's
// picture band stepping the algorithm.
#include "editors/layer/pages/LayerPage.h"

class QvrVirFMCont;

class FMC_Group : public layerpages::LayerPage {
public:
    using Int = int64_t;

    FMC_Group(int index, QWidget* parent);
    ~FMC_Group() override;

    int Index() const { return index_; }
    // True for the input groups: the numbers name FM values of the layer image.
    bool LYP() const { return layerImage_; }

    // Makes the FM controls (once per run), takes the layout's left edge, width and height (the
    // page sets the top), lists the controls and lays the skin, glass and title.
    void openGroup();

    // The group's control of that number, or nullptr when the group does not list it.
    QvrVirFMCont* control(Int number) const;
    // Redraws one listed control with its current value (nothing when hidden).
    void Par_SetValueF(Int number);
    // Shows or hides one listed control; hidden, the skin shows in its place.
    void Par_SetVisibleF(Int number, bool visible);
    // Rebuilds the control's value text, then redraws it.
    void Par_Repaint(Int number);
    // The algorithm picture shows alg (1..32); with redraw its place is drawn again at once.
    void Set_Alg(Int alg, bool redraw);
    Int FAlgNo = 1;

    // Where the algorithm picture stands on the main group.
    static constexpr int kAlgLeft = 145, kAlgTop = 5;

protected:
    layerpages::ControlSet setOf() const { return layerpages::ControlSet::Layer; }
    QvrVirPRGCont* controlOf(const layerpages::PageEntry& e) const override;
    void paintOverlay(QPainter& painter) override;
    // The algorithm picture's place on the main group; nothing on the others.
    QRegion overlayArea() const override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int index_;
    bool layerImage_ = false;
};
