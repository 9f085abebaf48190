#pragma once
// Every object selector and the multi selector, each opened through its own entry point as its
// opener opens it (the control or menu that opens it calls the same): a table for the tests that
// walk them all. Each opening answers the window it opened (nullptr when none opened).
#include "editors/arp/ArpLib.h"
#include "editors/ccseq/CCSLib.h"
#include "editors/ccseq/CCSSelect.h"
#include "editors/master/New_MasterControls.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/select/ArpSelect.h"
#include "editors/select/FXSelect.h"
#include "editors/select/FXSelectPstID.h"
#include "editors/select/PatternSelectors.h"
#include "editors/select/ProgSelect.h"
#include "editors/select/SetupSel.h"
#include "editors/select/SongSelect.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace testsupport {

struct SelectorOpening {
    const char* name;
    std::function<QWidget*()> open;
    // Modal (the pick belongs to what it was opened for), else a window floating beside its opener.
    bool modal;
};

inline std::vector<SelectorOpening> selectorOpenings()
{
    auto w = [](QWidget* window) { return window; };
    return {
        {"FX Chain Select", [w] { ProgramPageHooks::hooks().FXSelect_ShowMe(503, 0, 0, 1); return w(FXSelect::existing()); }, true},
        {"Song Select", [w] { ProgramPageHooks::hooks().SongSelect_ShowMe("PRGR", 0, 0, 0, 0); return w(SongSelect::existing()); }, true},
        {"FX Preset Select", [w] { FXSelectPstID::instance().ShowMe(35, 0); return w(FXSelectPstID::existing()); }, true},
        {"Arp Preset Select", [w] { ArpSelect::instance().ShowArpSelect(33, New_MasterModule::MSTPAR(3162)); return w(ArpSelect::existing()); }, true},
        {"CC Seq Preset Select", [w] { CCSSelect::instance().ShowCCSSelect(0, nullptr); return w(CCSSelect::existing()); }, true},
        {"Shift Pattern Select", [w] { PatShiftEdit::instance().ShowMe(9, 701, 0, 0); return w(PatShiftEdit::existing()); }, true},
        {"Velocity Pattern Select", [w] { PatVelEdit::instance().ShowMe(10, 701, 0, 0); return w(PatVelEdit::existing()); }, true},
        {"Intonation Select", [w] { ProgramPageHooks::hooks().PatIntEdit_ShowMe(0); return w(PatIntEdit::existing()); }, true},
        {"Select Multi", [w] { SetupSel::instance().ShowMe("M"); return w(SetupSel::existing()); }, true},
        {"Program Select", [w] { ProgSelect::instance().ShowMe("Szone", 0, 0); return w(ProgSelect::existing()); }, false},
        {"Arp", [w] { ArpLib::open(); return w(ArpLib::existing()); }, false},
        {"CC Sequencer", [w] { CCSLib::instance().showLib(); return w(CCSLib::existing()); }, false},
    };
}

} // namespace testsupport
