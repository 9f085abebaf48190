#pragma once
// Every dialog that runs in a loop of its own (the call that opens it returns once it has closed),
// each opened through its own entry point as its opener opens it: a table for the tests that walk
// them all. A row's run opens the dialog and returns when it has closed; its find answers the
// dialog while it is up (nullptr before).
#include "editors/algorithm/AlgBank.h"
#include "editors/dialogs/WaitWin.h"
#include "editors/fx/FXMODWin.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/RecFX.h"
#include "editors/fx/WinCopyFXBox.h"
#include "editors/loader/ObjSelect.h"
#include "editors/loader/SelectLoad.h"
#include "editors/loader/SelectLoadALL.h"
#include "editors/program/ProgProp.h"
#include "editors/program/ProgramPageHooks.h"
#include "editors/setup/RecMLT.h"
#include "editors/write/WriteAlg.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WritePRG.h"
#include "editors/write/WritePresets.h"
#include "editors/write/WriteSTP.h"
#include "midi/InstrumentPresence.h"
#include "midi/ObjectModule.h"
#include "model/SetupArrangeClass.h"
#include "platform/Timer.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace testsupport {

struct DialogOpening {
    const char* name;
    std::function<void()> run;
    std::function<QWidget*()> find;
};

inline std::vector<DialogOpening> dialogOpenings()
{
    auto w = [](QWidget* window) { return window; };
    return {
        {"Write Program", [] { WritePRG::instance().ShowMe(4100, 987, "Program", 1, 0); }, [w] { return w(WritePRG::existing()); }},
        {"Write FX Chain", [] { WriteFX::instance().ShowMe(4096, WriteFX::kWriteEdited, 0, "Chain"); }, [w] { return w(WriteFX::existing()); }},
        {"Write Algorithm", [] { WriteAlg::instance().ShowMe(0, WriteAlg::kWriteEdited); }, [w] { return w(WriteAlg::existing()); }},
        {"Write Arp Preset", [] { WriteARP::instance().ShowWrite(33, "My Arp"); }, [w] { return w(WriteARP::existing()); }},
        {"Write CC Seq Preset", [] { WriteCCS::instance().ShowWrite(55, "My Steps"); }, [w] { return w(WriteCCS::existing()); }},
        {"Write Multi", [] { WriteSTP::instance().ShowMe(0, 988, "Multi", 0); }, [w] { return w(WriteSTP::existing()); }},
        {"Algorithm Bank", [] { ProgramPageHooks::hooks().AlgBank_ShowMe(0); }, [w] { return w(AlgBank::existing()); }},
        {"Effect Chain", [] { FXWin::instance().ShowFXEdit(503, 0); }, [w] { return w(FXWin::existing()); }},
        {"FX Modulation", [] { FXMODWin::instance().ShowFXMODS(ObjectModule::Cur_Chain); }, [w] { return w(FXMODWin::existing()); }},
        {"PasteFX Box From...", [] { WinCopyFXBox::instance().ShowMe(35, ObjectModule::Cur_Chain, 0, 0); },
         [w] { return w(WinCopyFXBox::existing()); }},
        {"Select Load Mode", [] { SelectLoadALL::instance().SelectMode(0, "All Data"); }, [w] { return w(SelectLoadALL::existing()); }},
        {"Select Load", [] { SelectLoad::instance().SelectMode(0, "Split     ( ID# 0 )"); }, [w] { return w(SelectLoad::existing()); }},
        {"Loader destination", [] { ObjSelect::Choose(SetupArrangeClass(), SetupArrangeClass::kProgram, 42, "T"); },
         [w] { return w(ObjSelect::existing()); }},
        {"Properties", [] { ProgProp::instance().ShowProgramProp(0, "", true); }, [w] { return w(ProgProp::existing()); }},
        // Its own end (the period's) is not what is looked at: the period is stopped once it is up.
        {"Wait", [] { WaitWin::ShowWait("Deleting Zone 7 ...", WaitWin::kNothing, 600000); },
         [w] {
             WaitWin* shown = WaitWin::existing();
             if (shown && shown->isVisible() && shown->Timer1)
                 shown->Timer1->setMode(platform::Timer::Mode::Off);
             return w(shown);
         }},
        // The transfer windows, for an instrument the editor takes to be there, which does not
        // answer while they are looked at: they do not give up meanwhile.
        {"Receiving (FX chain)",
         [] {
             const int kept = RecFX::giveUpTime();
             RecFX::setGiveUpTime(600000);
             InstrumentPresence::identified();
             RecFX::instance().ShowMe(0, 0, 0);
             RecFX::setGiveUpTime(kept);
         },
         [w] { return w(RecFX::existing()); }},
        {"Receiving (multi)",
         [] {
             const int kept = RecMLT::giveUpTime();
             RecMLT::setGiveUpTime(600000);
             InstrumentPresence::identified();
             RecMLT::instance().ShowMe(RecMLT::kRequestMulti, 0, 0);
             RecMLT::setGiveUpTime(kept);
         },
         [w] { return w(RecMLT::existing()); }},
    };
}

} // namespace testsupport
