#pragma once
// The organ window's panels on the shared host pattern (OrganPanel): tone wheels, EQ, drawbars,
// percussion and key click, miscellaneous settings, output, and the organ layer's DSP page.
#include "editors/organ/OrganPanel.h"

namespace organpanels {

// "TONE WHEEL": layer 0 and 2, organ 13, 23, 25, 85, common 37, 53, 100. Its skin is 30 pixels
// wider than the panel, so the skin's right-hand frame lies out of sight and the panel runs on
// into the EQ panel beside it without a seam. Its controls take the glass, are drawn and are
// found whether they show or not; a single refresh of a hidden organ control draws nothing.
class ZvC_ToneWhCon : public OrganPanel {
public:
    explicit ZvC_ToneWhCon(QWidget* parent = nullptr) : OrganPanel(parent)
    {
        setGlazesHiddenControls(true);
        setDrawsHiddenControls(true);
        setHitsHiddenControls(true);
    }

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    bool refreshSkipsHidden(Set set) const override { return set == Set::Organ; }
    QSize skinSize() const override { return QSize(width() + 30, height()); }
    void decorate(QImage& skin) const override;
};

// The four-band EQ: organ 28-37, 64, 65 with the band titles and separators. Its skin is two
// pixels wider than the panel and shown two pixels to the left: its left-hand frame lies out of
// sight, next to the tone-wheel panel. Its controls take the glass, are drawn and are found
// whether they show or not.
class ZvC_EQCon : public OrganPanel {
public:
    explicit ZvC_EQCon(QWidget* parent = nullptr) : OrganPanel(parent)
    {
        setGlazesHiddenControls(true);
        setDrawsHiddenControls(true);
        setHitsHiddenControls(true);
    }

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    QSize skinSize() const override { return QSize(width() + 2, height()); }
    QImage shownSkin(const QImage& skin) const override { return shiftedSkin(skin); }
    void decorate(QImage& skin) const override;
};

// "DRAWBARS": the nine drawbars 72-80 with their footages, "Mode" (hidden), "Steps" and the
// knobs 14-22 under the drawbars (which defer by their own descriptors). While "Mode" is LIVE
// the drawbars are hidden: neither drawn nor hit; they take the glass all the same.
class ZvC_DrawBarCon : public OrganPanel {
public:
    explicit ZvC_DrawBarCon(QWidget* parent = nullptr) : OrganPanel(parent) { setGlazesHiddenControls(true); }
    // Shows or hides one organ control of the panel and draws its place again (the control with
    // its current value, or the skin); a listed number without a control raises.
    void Par_SetVisibleK(Int parameter, bool visible);

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    bool defers() const override { return false; }
    bool keepsStrayWheel() const override { return false; }
    QImage makeSkin(int width, int height) const override;
    void decorate(QImage& skin) const override;
};

// Percussion and key click: organ 9, 40-63, 66, 81-83. Its controls are drawn and found whether
// they show or not, but only shown ones take the glass, and a single refresh of a hidden one
// draws nothing.
class ZvC_PercCon : public OrganPanel {
public:
    explicit ZvC_PercCon(QWidget* parent = nullptr) : OrganPanel(parent)
    {
        setDrawsHiddenControls(true);
        setHitsHiddenControls(true);
    }
    // Redraws one shown control of the panel (a hidden one stays as it was drawn); a number
    // without a control raises (NilObjectException).
    void Par_SetValue(Int parameter);
    // The same for a control of this panel's group only (nothing for another group).
    void Par_SetValueK(Int parameter);
    // Every control of the panel, one by one: 40-63, 9, 66, 81-83.
    void DisplayMe();

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    bool refreshSkipsHidden(Set) const override { return true; }
    void decorate(QImage& skin) const override;
};

// "Misc.": organ 12, 24, 67-70, 87, 5. Its skin is shown two pixels to the left. Its controls are
// drawn and found whether they show or not; only shown ones take the glass.
class ZvC_MiscCon : public OrganPanel {
public:
    explicit ZvC_MiscCon(QWidget* parent = nullptr) : OrganPanel(parent)
    {
        setDrawsHiddenControls(true);
        setHitsHiddenControls(true);
    }

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    QImage shownSkin(const QImage& skin) const override { return shiftedSkin(skin); }
    void decorate(QImage& skin) const override;
};

// "OUTPUT": layer 76 and common 55, 57, 58; they send at once. Every listed control takes the
// glass and is drawn, shown or not (a hidden one is still not hit). "Level" shows the current layer's value, in a
// single redraw and in a whole repaint alike, so a repaint never puts another layer's level in
// its place.
class ZvC_OutputCon : public OrganPanel {
public:
    explicit ZvC_OutputCon(QWidget* parent = nullptr) : OrganPanel(parent)
    {
        setGlazesHiddenControls(true);
        setDrawsHiddenControls(true);
    }
    // The layer level changed: redrawn here (any other number draws nothing).
    void Par_SetValueLL(Int parameter);
    // Two passes over the list: each number's layer control, then each number's program-common
    // control; the first shown one strictly containing the point gives its number, else -1. A
    // number without a control in a set raises (NilObjectException).
    Int FindControl(Int x, Int y) const;

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    bool defers() const override { return false; }
    bool keepsStrayWheel() const override { return false; }
    void decorate(QImage& skin) const override;
};

// The organ layer's DSP page: layer 210-228 under "Pitch" and "Amp". Its skin is shown two
// pixels to the left. Every listed control is drawn, shown or not, but only shown ones take the
// glass and the pointer. The page takes no keyboard focus and calls no focus handler of its
// controls: a press frames none, and the keys go to the control under the pointer through the
// window.
class TRC_DspCon : public OrganPanel {
public:
    explicit TRC_DspCon(QWidget* parent = nullptr) : OrganPanel(parent)
    {
        setDrawsHiddenControls(true);
        setFocusPolicy(Qt::NoFocus);
        setFramesFocus(false);
    }
    // One layer control changed: redrawn here (0 names none and draws nothing); a number without a
    // control raises (NilObjectException).
    void Par_SetValueLL(Int index);

protected:
    QRect place() const override;
    std::vector<Entry> list() const override;
    QImage makeSkin(int width, int height) const override;
    QImage shownSkin(const QImage& skin) const override { return shiftedSkin(skin); }
    void decorate(QImage& skin) const override;
};

// The drawbar footages, 16' to 1'.
extern const char* const kFootages[9];

} // namespace organpanels
