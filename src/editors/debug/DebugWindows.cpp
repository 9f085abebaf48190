#include "editors/debug/DebugWindows.h"

#include "editors/debug/DebMst.h"
#include "editors/debug/DebNewVP.h"
#include "editors/debug/DebNRPN.h"
#include "editors/debug/DebVPT.h"
#include "editors/debug/DebugIO.h"
#include "editors/debug/GetFXAlg.h"
#include "editors/debug/Debug_SR.h"
#include "editors/debug/NRPNORAMA.h"
#include "editors/debug/SegmentLists.h"
#include "editors/debug/TSAORAMA.h"
#include "editors/debug/TestTPN.h"
#include "editors/shell/Openers.h"
#include "midi/ReceiveHooks.h"

namespace DebugWindows {

namespace {
template <typename W>
bool show()
{
    W& w = W::instance();
    w.show();
    w.raise();
    w.activateWindow();
    return true;
}
} // namespace

void install()
{
    TMAIN_Module::setOpener("tsa-o-rama", [](int64_t, int64_t) { show<TSAORAMA>(); });
    // A reply of the FX catalogue capture arriving while its window is closed opens the window,
    // which takes the reply and goes on with the run.
    ReceiveHooks::fxPresetReplyOpener = [](const std::string& reply) {
        show<GetFXAlg>();
        GetFXAlg::instance().MidiExclRec(reply);
    };
}

bool open(const std::string& command)
{
    if (command == "DebugDebugWindow")
        return show<Debug_SR>();
    if (command == "DebugNRPNMonitor")
        return show<DebNRPN>();
    if (command == "DebugNRPNORama")
        return show<NRPNORAMA>();
    if (command == "DebugTSAORama")
        return show<TSAORAMA>();
    if (command == "DebugTPNIOTest")
        return show<TestTPN>();
    if (command == "DebugObjectIO")
        return show<DebugIO>();
    if (command == "DebugMasterSegments")
        return show<DebMst>();
    if (command == "DebugToolsZuvSegmentdump")
        return show<DebZuv>();
    if (command == "DebugToolsDebugVPt")
        return show<DebVPT>();
    if (command == "DebugDebugArp")
        return show<DebARP>();
    if (command == "DebugDebugExtra")
        return show<DebEXTRA>();
    if (command == "DebugDebugFX")
        return show<DebFX>();
    if (command == "DebugVPMonitor")
        return show<DebNewVP>();
    if (command == "ReceiveDataGetFXAlgParam")
        return show<GetFXAlg>();
    return false;
}

} // namespace DebugWindows
