/*
 * Builds the three extra program-common controls from one constant table and handles their menus
 * and value changes. Start-up of the controls has to come before any edit, because the apply
 * routine reads the message address back from the control itself. A menu choice goes into the
 * control through PutValue; a changed value is cached, applied, and only then repainted.
 */
#include "editors/program/ProgCommExtraModule.h"

#include "model/Declaration_Module.h"
#include "controls/ControlLog.h"
#include "controls/PopupMenu.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "tables/ControlDescriptor.h"
#include "model/ExtraCommonTexts.h"

#include <array>

namespace ProgCommExtraModule {

namespace {

namespace H = ProgramPageHooks;
using descriptors::ControlDescriptor;

// The three address numbers sit beside the descriptor because they are copied to the control
// separately, after the descriptor is applied.
struct ExtraRow {
    ControlDescriptor d;
    int nrpnS, nrpnI, nrpnP;
};

constexpr ControlDescriptor extraRow(int n, const char* caption, int left, int top, int width, int min, int max,
                                     int param, int sliderSize)
{
    return {n,      left, top, width, 32,  true,        1,    n, caption, descriptors::kDomainCommon, min,
            max,    0,    0,   param, 480, descriptors::kProgramTpn, 0, width, 0, true, true, sliderSize};
}

constexpr ExtraRow kExtraRows[] = {
    {extraRow(400, "Intonation Map", 680, 8, 120, 0, 8191, 222, 100), 10, 0, 0},
    {extraRow(401, "Key", 820, 8, 50, 0, 11, 223, 0), 10, 0, 1},
    {extraRow(402, "Arp Preset", 680, 50, 120, 1, 8191, 224, 100), 10, 0, 2},
};

} // namespace

void Initialize_commonEXTRA()
{
    // Comes first: the loop below looks up the controls made here.
    New_ProgramModule::makeCommonControls(400, 402);
    for (const ExtraRow& r : kExtraRows) {
        QvrVirPRGCont& c = New_ProgramModule::commonControl(r.d.index);
        // The descriptors are not contiguous, as each has its address behind it, so they are
        // passed as spans of one.
        descriptors::applyRows(std::span<const ControlDescriptor>(&r.d, 1),
                               [](int slot) { return New_ProgramModule::QVRCOM(slot); });
        // ProgComm_Module's send reads these fields for 400 to 402: key 5 on parameter 401 goes
        // out as value 5 on address 10, 0, 1.
        c.NRPN_s = r.nrpnS;
        c.NRPN_i = r.nrpnI;
        c.NRPN_p = r.nrpnP;
    }
}

std::string ExtraLabel(Int parameter, Int value) { return ExtraCommonTexts::label(parameter, value); }

MenuTree::Node ExtraMenu(Int parameter, Int min, Int max)
{
    MenuTree::Node root;
    for (Int v = min; v <= max; ++v) {
        std::string text = ExtraLabel(parameter, v);
        // A value without a text gets no leaf; the leaf's tag is the value itself, so gaps don't
        // shift later choices.
        if (!text.empty())
            root.add(MenuTree::Node::leaf(std::move(text), v));
    }
    return root;
}

Int PopMenuEXTRAPar(Int parameter, Int min, Int max, Int x, Int y)
{
    return PopupMenu::popUp(ExtraMenu(parameter, min, max), x, y);
}

void EXTRA_ShowMenu(QvrVirPRGCont& control, Int layer, Int parameter, Int x, Int y)
{
    if (parameter == 400) {
        H::call(H::hooks().PatIntEdit_ShowMe, "the intonation selector", Declaration_Module::CUR_CHANNEL);
        return;
    }
    if (parameter == 402)
        return;
    // x and y are offsets from the cursor, not screen coordinates.
    const H::ScreenPoint at = H::cursor();
    const Int chosen = PopMenuEXTRAPar(parameter, control.Min, control.Max, at.x + x, at.y + y);
    // The key's values (0..11) never meet the no-choice number.
    if (chosen == MenuTree::kNoChoice)
        return;
    control.PutValue(Declaration_Module::CUR_CHANNEL, layer, chosen);
}

void EXTRA_ValueChanged(QvrVirPRGCont& /*control*/, Int channel, Int /*layer*/, Int parameter, Int value)
{
    New_ProgramModule::PRG_COM_SET(channel, parameter, value);
    // Stored in the edit buffer and sent before the window shows it: a refresh that failed first
    // would keep the edit from the instrument (and from the program saved).
    H::call(H::hooks().COM_Parameter, "the program-common apply routine", channel, parameter, value);
    // COM_Parameter repaints no window for 400 to 402, so the repaint is made here, and only for
    // the current channel.
    if (channel == Declaration_Module::CUR_CHANNEL && Declaration_Module::PrgCOMM_Win)
        H::call(H::hooks().programCommonWindow, "the program-common window", parameter);
}

} // namespace ProgCommExtraModule
