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
#include "model/FMPageLayout.h"

#include <vector>

class QvrVirFMCont;

class FMC_Group : public layerpages::LayerPage {
public:
    using Int = int64_t;

    FMC_Group(int index, QWidget* parent);
    ~FMC_Group() override;

    int Index() const { return index_; }
    // True for the input groups: the numbers name FM values of the layer image.
    bool LYP() const { return layerImage_; }

    // Makes the FM controls (once per run), runs the layout of the canvas's index (none for an
    // index without one), then lays the skin, glass and title at the size the layout set.
    void openGroup();

    // The layouts, one per group. Each sets the canvas's left edge to 4, its width to 1000 and
    // the group's height (the top stays), the title ("FM", "OP n", ...; the operator group keeps
    // the title it had, none), its place 26, 21 and size 12, marks the input groups' numbers as
    // layer image numbers, and appends the group's control numbers to the list in hosting order.
    void init_MAIN();
    void init_MAIN_OPER(Int op);
    void init_OPER(Int op);
    void init_LAYER();
    void init_AMP();
    void init_INPUT_SOURCE();
    void init_PITCHEG();
    void init_INPUT_KEYLEVEL();
    void init_INPUT_KEYPITCH();
    void init_AMP_OUTMISC();
    // The control numbers the canvas hosts, in hosting order, and the index of the last of them.
    std::vector<Int> CntP() const;
    Int CntPCount = 0;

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
    // One layout: the frame, the title unless untitled, the kind of numbers, the numbers appended.
    void applyLayout(const fmpage::GroupLayout& layout, bool titled);

    int index_;
    bool layerImage_ = false;
};
