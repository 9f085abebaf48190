#pragma once
// The two kinds of panel of the pads page, each a host of pads controls (QvrCont) on a skin of its
// own: a pad panel (Pad_Cntrol) with the up to eight keys of one pad and, beside each, its
// velocity; and the panel of the five settings common to all pads (Pad_CommonCon). The controls
// read their values from the current channel's edit buffer and send their own edits; a panel
// only shows them, hands them the mouse and redraws a control when its value changed.
#include "controls/ControlHost.h"

#include <functional>
#include <memory>
#include <vector>

class QvrCont;

namespace pads {

// What both panels share: the controls they own, in painting and hit-test order.
class PadPanel : public ControlHost {
public:
    using Int = int64_t;
    ~PadPanel() override;

    // The control of an entry (keys 0..7 and velocities 8..15 on a pad panel, the settings 0..4
    // on the common panel).
    QvrCont& PadPar(Int index) const { return *controls_.at(static_cast<std::size_t>(index)); }
    Int CntPCount() const { return static_cast<Int>(controls_.size()) - 1; }
    // Each control loads its value from the current channel's edit buffer (nothing is sent).
    void get_Values();
    // Shows control index again with its value; a hidden one leaves the panel as it is. An entry
    // the panel does not have raises (OutOfBoundsException).
    void setParValue(Int index);

protected:
    explicit PadPanel(QWidget* parent);
    QvrCont& addPadControl(Int left, Int top, Int width, Int height);
    // Lays the skin and the part of it under each control into that control's picture.
    void layGlass(QImage skin);

    std::vector<std::unique_ptr<QvrCont>> controls_;
};

// One pad, numbered pad + 1 on its title ("PAD 1" .. "PAD 16").
class Pad_Cntrol : public PadPanel {
public:
    static constexpr int kWidth = 224;
    static constexpr int kHeight = 270;

    Pad_Cntrol(Int pad, QWidget* parent);
    Int pad() const { return pad_; }

    using PadPanel::setParValue;
    // The same redraw, told the control's new value (which it holds already).
    void setParValue(Int index, Int value);
    void Par_SetValueMT(Int index) { setParValue(index); }
    // Every control shown again with its value.
    void setPadParameters();

    // A negative mode (each key its own velocity) shows the velocity column, any other hides it.
    void setVeloMode(Int mode);
    bool velocitiesShown() const;

private:
    Int pad_;
};

// "PAD CONTROLS": what the pads do, their channel and program, the velocity mode and the single
// pad mode. Only the first shows until the pads page arranges the others.
class Pad_CommonCon : public PadPanel {
public:
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 86;

    enum Entry : Int { kControl = 0, kChannel = 1, kProgram = 2, kVelocityMode = 3, kSinglePad = 4 };

    explicit Pad_CommonCon(QWidget* parent);
    // A change of setting index (the page arranges itself for it).
    std::function<void(Int index)> settingChanged;
    // Shows setting index again with its value; a hidden one has the whole panel drawn anew, so
    // a setting the page has just hidden leaves no picture behind.
    void setParValue(Int index);
};

} // namespace pads
