#pragma once
// The FX allocation strips of the two aux-FX windows: one panel per MIDI channel (master) or zone
// (multi) saying whether that channel's program FX are allocated ("N ", "(Y)", "Y"). The panels
// are the allocation controls 3000-3015 of the master table or of the multi's FX table, hosted
// here; a click on a panel's value toggles it, the wheel and the arrow keys step it.
#include "controls/ControlHost.h"

#include <cstdint>
#include <vector>

class QvrVirPRGCont;

// The master's strip: the 16 allocation controls of New_MasterModule::MSTPAR.
class CMN_MSTfxallocCon : public ControlHost {
public:
    explicit CMN_MSTfxallocCon(QWidget* parent = nullptr);
    // Lists the 16 entries.
    void Initilize();
    // Draws control p of the master table again from the master object, at its own place, whether
    // it shows or not and whether or not it is one of the strip's entries (the hit test takes
    // only the visible entries).
    void Par_SetValueM(Int p);
    // The parameter number of the visible entry strictly containing the point, or -1.
    Int FindControl(Int x, Int y) const;
    // Asks for a repaint of that rectangle of the strip.
    void reDrawRect(Int x, Int y, Int width, Int height, bool erase);

protected:
    void paintOverlay(QPainter& painter) override;
    // Every paint draws the entries over the places it shows from the master object's values of
    // the moment, so an entry whose value changed without Par_SetValueM is right again at once.
    void paintEvent(QPaintEvent* event) override;

private:
    // Controls drawn on the strip that are not among its entries.
    std::vector<QvrVirPRGCont*> drawnApart_;
};

// The multi's strip: the allocation controls of New_SetupModule::MLT_MFX, as many as the multi
// has zones.
class CMN_STPfxallocCon : public ControlHost {
public:
    explicit CMN_STPfxallocCon(QWidget* parent = nullptr);
    // Lists the entries of channels 1 to count (0-16).
    void setEntryCount(Int count);
    Int entryCount() const { return static_cast<Int>(controls().size()); }
    // Draws entry p again from the edit multi (redraw: on the screen now too).
    void Par_SetValueS(Int p, bool redraw);
    void reDrawAll() { repaintAll(); }
    // Lists the sixteen entries.
    void Initilize() { setEntryCount(16); }
    // The parameter number of the visible entry strictly containing the point, or -1.
    Int FindControl(Int x, Int y) const;
    // Every listed entry drawn again, shown or not; a rectangle repainted.
    void PaintBUFF() { repaintAll(); }
    void reDrawRect(Int x, Int y, Int width, Int height, bool erase);

protected:
    // Every paint draws the entries over the places it shows from the edit multi's values of the
    // moment, so an entry whose allocation changed without Par_SetValueS is right again at once.
    void paintEvent(QPaintEvent* event) override;
};
