#pragma once
// The multi window's ribbon page: how the instrument's ribbon is set up in the multi as a whole
// (not per zone). "Number of sections:" (one or three) and one panel per section with its own
// settings (configuration, spring, center) and its controller assignment (destination, scale,
// add, curve, entry, exit: the continuous-controller entries 11-13 of the multi's first zone,
// whatever zone is chosen). Sections 2 and 3 show only for "Three Sections". Every control is
// one of the multi's common controls (New_SetupModule::MLT_COMM, group 372); an edit goes
// through it to the setup dispatch, which stores, sends and calls the page back.
//
// A section whose controller record the first zone does not hold (a multi whose zone came
// without its controllers) shows no controller fields, never zeros as values; while no shown
// section holds one the page says so in the controller pages' line.
#include "controls/ControlHost.h"

#include <array>


class RibbonSectionCon : public ControlHost {
public:
    // Section 1-3.
    RibbonSectionCon(int section, QWidget* parent);
    ~RibbonSectionCon() override;
    int section() const { return section_; }
    // One of the section's controls again.
    void Par_SetValueS(Int param);
    // Whether the first zone holds this section's controller record.
    bool held() const;
    // The section's own settings, and its controller fields.
    void UpdateFROMbase();
    void UpdateFROMZone();
    // Shows the controller fields only while the first zone holds their record (without it they
    // would show zeros as an assignment); redraws the section when that changes. True when it did.
    bool showHeldFields();

protected:
    Int layer() const override { return 0; } // the first zone holds the ribbon's assignment
    void paintBackground(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;

private:
    int section_;
    bool fieldsShown_ = true;
};

class SetupRibbonCon : public ControlHost {
public:
    static constexpr int kWidth = 860, kHeight = 670;
    explicit SetupRibbonCon(QWidget* parent = nullptr);
    ~SetupRibbonCon() override;

    // The zone the multi window has current while the page is shown (the ribbons themselves are
    // the first zone's).
    Int ZIndex = 0;

    void RestoreMe();
    void HideMe();
    // "Number of sections:" again, and sections 2 and 3 shown by it.
    void Par_SetValueS(Int param);
    void UpdateRBN_FROMBase();
    void UpdateRBN_FROMzone();
    // Each section's controller fields shown or hidden by the first zone's records, nothing else
    // redrawn.
    void showHeldFields();
    void sectionsVisible(bool three);

    RibbonSectionCon* Rib(int section) const;
    // Draws the page again when its size differs from the one it was last drawn at; otherwise the
    // picture, with its single-control updates, stays.
    void init_BUFF();
    // The page's picture: the background, then each shown control for the current channel.
    void PaintBack();

protected:
    Int layer() const override { return 0; }
    void paintBackground(QPainter& painter) override;
    // A new size draws the page again through init_BUFF.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<RibbonSectionCon*, 3> rib_{};
    int gwidth = 0, gHeight = 0;
};
