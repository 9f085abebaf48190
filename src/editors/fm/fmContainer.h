#pragma once
// The FM page of the layer window, shown in place of the layer pages for an FM layer: the main
// group "FM" with the algorithm and six operator tabs, the two groups of each operator (the first
// with the operator's envelope graphic and its two group sliders), the FM layer group, the pitch
// envelope group (with its graphic and sliders), the three input groups, the amp and the output
// group, stacked under the main group one operator at a time by the scroll bar at the right:
// positions 0..5 operator 1..6 in front, 6 the FM layer, 7 the alternative input, 8 the key-map
// groups, 9 the amp and output (model/FMPageLayout.h). The amp and output groups are the only
// place in the program where an FM layer's amp and output settings can be seen and edited.
//
// The groups and their controls are made the first time the page is shown or asked for one of
// them (a layer window that shows only standard layers never makes them); the members EnvEG,
// HSEG, VSEG, ScrollMe and NoData are null until then.
//
// Everything shows the current channel's current layer. The controls fetch their values when a
// group draws them; Display_FM draws the whole page again and fills the envelope graphics. An
// edit anywhere on the page (a control, an envelope point, a group slider) is stored in the
// layer's FM data and sent at once: a point dragged writes its rate (as 99 - the segment
// length) and its level; a group slider moves its envelope's four rates or four levels by the
// slider's travel since the press and writes all four at every step.
//
// The page hears what the model changes (ProgramViews: fmPage*, fmEnvelopePoint) while it lives.
#include "model/ProgramViews.h"
#include "model/ViewHub.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <map>

class Button_Class;
class EnvFMClass;
class FMC_Group;
class LscrollClass;
class QLabel;
class SMSlidVClass;

class fmContainer : public QWidget, private ProgramViews {
public:
    using Int = int64_t;

    explicit fmContainer(QWidget* parent = nullptr);
    ~fmContainer() override;
    // Makes the groups first when the page is shown.
    void setVisible(bool visible) override;

    // The members, or nullptr for an index the page does not have.
    FMC_Group* FMC_GR(Int index) const;
    EnvFMClass* EnvFM(Int op) const;
    SMSlidVClass* HS(Int op) const;
    SMSlidVClass* VS(Int op) const;
    Button_Class* Button_C(Int op) const;
    EnvFMClass* EnvEG = nullptr;
    SMSlidVClass* HSEG = nullptr;
    SMSlidVClass* VSEG = nullptr;
    LscrollClass* ScrollMe = nullptr;

    // Brings a scroll position to the front (0..9; the page buttons use 0, 6 and 7).
    void setPosition(Int position);
    Int position() const;
    // Stacks the groups so that the group of a front index (twice the scroll position: 0, 2 ..
    // 18) stands first under the main group, at the page's current height.
    void ArrControls(Int front);
    // The scroll bar moved: positions 1..9 bring their group to the front, any other value the
    // first operator's.
    void ScrollMe_Changed();
    // Shows the layer's FM data on the whole page when layer is the current layer: each
    // operator's frequency form, every group, every envelope graphic. A layer that keeps no FM
    // data (from position 9 up) shows no groups, only a line that says so.
    void Display_FM(Int layer);
    // The line shown in place of the groups for a layer without FM data.
    QLabel* NoData = nullptr;

    // The envelope's rate (1..4) or level numbers of operator 0..5, or of the pitch envelope (6).
    static Int rateNumber(Int envelope, Int point);
    static Int levelNumber(Int envelope, Int point);
    static constexpr Int kPitchEnvelope = 6;

    // The envelope sliders' handlers: a press takes the four rates (levels) of operator op's or
    // the pitch envelope's graphic and the slider's value as the move's origin; each drag step
    // writes the four values the slider offers, in order.
    void HS_SetGroups(Int op);
    void VS_SetGroups(Int op);
    void HSEG_SetGroups();
    void VSEG_SetGroups();
    void HS_GroupChanged(Int op, const std::vector<Int>& values);
    void VS_GroupChanged(Int op, const std::vector<Int>& values);
    void HSEG_GroupChanged(const std::vector<Int>& values);
    void VSEG_GroupChanged(const std::vector<Int>& values);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the groups and their controls once, the first time the page needs them.
    void ensureForm() const;
    void buildForm();
    void wireEnvelope(EnvFMClass* graphic, Int envelope);
    void wireSliders(SMSlidVClass* rates, SMSlidVClass* levels, Int envelope);
    void fillEnvelope(EnvFMClass* graphic, Int envelope, Int layer);
    EnvFMClass* envelope(Int envelope) const;
    // Writes one envelope number of the current layer (stored, shown, sent).
    static void writeEnvelopeValue(Int number, Int value);

    // ProgramViews: what the model tells the page.
    void fmPageRepaint(Int canvas, Int control) override;
    void fmPageRelabel(Int canvas, Int control) override;
    void fmPageVisible(Int canvas, Int control, bool visible) override;
    void fmPageAlgorithm(Int alg) override;
    void fmEnvelopePoint(Int envelope, Int point, bool x, Int value) override;
    void fmPageDisplay(Int layer) override;
    void fmValueNotSent(Int channel, Int layer, Int control) override;

    // Shows the groups (or, without FM data, the NoData line in their place).
    void showGroups(bool shown);

    // The groups have been stacked for a scroll position (until then they stand at their form
    // places).
    bool arranged_ = false;
    std::map<Int, FMC_Group*> groups_;
    std::array<EnvFMClass*, 6> envFM_{};
    std::array<SMSlidVClass*, 6> hs_{};
    std::array<SMSlidVClass*, 6> vs_{};
    std::array<Button_Class*, 6> tabs_{};
    ViewRegistration<ProgramViews> views_{this};
};
