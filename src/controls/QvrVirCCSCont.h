#pragma once
// The parameter control of the CC step sequencer: the parameter control (QvrVirPRGCont) with the
// sequencer's value path. It shows one setting of the CC-sequencer data of the program edit
// buffer of the channel it is given: parameter pOffset of lane SeqNo (0..3, 4 the shared
// settings). Pointer, wheel and key input, the LED, slider and value-box painters and the look
// preset are the shared control's; this class adds only what differs:
// - values are read from the edit buffer's sequencer data (CCS_Class::CCS_Value_get) and value
//   texts come from the sequencer's label types (CCSValueTexts);
// - a change goes to CCS_Class::Set_CCS_Parameter (stored, shown by the open window, sent); the
//   control does not draw the value it reported: the window draws it again from the buffer;
// - the value menu lists every value of its range with its text; releases, contextual clicks
//   and Return open nothing;
// - keys and hovering do nothing: the pointer over a sequencer control does not make it the
//   key target, so the window's keys never step a sequencer setting.
//
// The controls are made once per run (CCSControls::Initialize_CCS) and kept for the run.
#include "controls/QvrVirPRGCont.h"

#include <cstdint>

class CCS_Class;

class QvrVirCCSCont : public QvrVirPRGCont {
public:
    Int pOffset = 0; // the sequencer parameter number
    Int SeqNo = 0;   // lane 0..3, 4 the shared settings

    // Sets the parameter; the shared control's set-up otherwise (domain 801, label type in Param).
    void InitCCS(Int number, const std::string& cap, Int min, Int max, Int labelType, Int param, Int lane);

    Int getValue(Int channel, Int layer) override;
    std::string ValueText(Int channel, Int layer) override;
    void ValueLab(const std::string& text) override;
    void Increment(Int channel, Int layer, Int step) override;
    const QImage& f_ImageX(Int channel, Int layer) override;
    void CEXE_ValueChanged(Int channel, Int layer, Int param, Int value) override;
    void CEXE_Show_Menu(Int channel, Int layer, Int param, Int value, Int dx, Int dy) override;
    void CEXE_MouseUp(Int channel, Int layer, Int param, Int value) override;
    void CEXE_RightClick(Int channel, Int layer, Int param, Int value) override;
    void CEXE_PopCnt(Int channel, Int layer, Int param, Int value) override;
    // Always true; changes nothing.
    bool EH_KeyDown(Int channel, Int layer, const std::string& key) override;
    // No action.
    void EH_MouseMove(Int channel, Int layer, Int x, Int y) override;

    // The sequencer data of the channel's program edit buffer (nullptr when there is none).
    static CCS_Class* dataOf(Int channel);

protected:
    void applyLookOfDomain() override { InitPRG(); }
};

namespace CCSControls {

using Int = int64_t;
inline constexpr Int kDomain = 801;

// Builds the 34 controls once: numbers 0, 15, 23, 27, 31, 35 and 55..82.
void Initialize_CCS();
// The control of that number, nullptr when there is none (building the table first).
QvrVirCCSCont* QVR_CCS(Int number);
// Pops up the values from..to, each shown by its text for the label type, at the screen point;
// the value chosen, or CCSValueTexts::kMenuCancel (999) when the menu is dismissed.
Int PopMenuCCSPar(Int labelType, Int from, Int to, Int x, Int y);
// The value menu of a control at the pointer moved by (dx, dy): its range through PopMenuCCSPar,
// or for label type 567 the program's control-source menu (of the current channel); a choice
// goes to the control's PutValue, a dismissed menu changes nothing.
inline constexpr Int kControlSourceLabel = 567;
void CCS_ShowMenu(Int channel, QvrVirCCSCont& control, Int dx, Int dy);
// Drops the table (tests).
void reset();

} // namespace CCSControls
