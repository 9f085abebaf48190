#include "support/WindowTruth.h"

#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/ChannelCon.h"
#include "app/mainwin/ZoneArrayCont.h"
#include "controls/ButtonChanClass.h"
#include "controls/ChanButClass.h"
#include "controls/LCDClass.h"
#include "controls/ZoneSummaryClass.h"
#include "editors/layer/LAYR.h"
#include "controls/JustCont.h"
#include "editors/mixer/MixerMtnClass.h"
#include "editors/mixer/MixerP.h"
#include "editors/organ/ZuvWin.h"
#include "editors/program/PrgCOMM.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/SetupZoneCon.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"

namespace {
// The layer window on screen: made hidden (the "Globals" switch) or hidden for an organ program it
// is open all the same, but a musician sees no window there.
[[maybe_unused]] bool layerWindowShown() { return LAYR::isOpen() && LAYR::existing()->isVisible(); }
} // namespace

namespace testsupport {

namespace D = Declaration_Module;

namespace {

std::string layoutOf(const MtnProgClass& p, int64_t layer)
{
    if (p.Zuvon)
        return "organ";
    return layer >= 0 && layer < p.ProgramLayerNo && p.is_FML(layer) ? "FM" : "standard";
}

// The program the edit multi gives the zone; -1 for a zone it does not hold.
int64_t zoneProgram(int64_t zone)
{
    MultiClass* m = Program_Banks_Module::MtnSET ? Program_Banks_Module::MtnSET.get() : nullptr;
    if (!m || !m->Calculate_Offsets() || zone < 0 || zone >= m->read_ZONE_COUNT())
        return -1;
    return m->read_ZONE_Common_Program(zone);
}

// A zone row names the zone's program by its stored name; an ID past the store by its number.
std::string zoneRowName(int64_t id)
{
    if (id < 0)
        return "(no zone)";
    if (id >= MtnClass::kSlots)
        return std::to_string(id);
    return D::MtnOBJ ? D::MtnOBJ->Program[std::size_t(id)].Name() : std::string();
}

} // namespace

ChannelTruth windowTruth(int64_t channel)
{
    ChannelTruth t;
    t.channel = channel;
    if (channel < 0 || channel > 15 || !Program_Banks_Module::MtnEDIT[std::size_t(channel)])
        return t;
    const MtnProgClass& p = Program_Banks_Module::MtnEDIT[std::size_t(channel)]();
    t.name = ObjectNames::shownName(p.ProgramName());
    t.programLayout = layoutOf(p, 0);
    t.layout = layoutOf(p, D::CUR_LAYER);
    t.layers = p.ProgramLayerNo;
    const bool current = channel == D::CUR_CHANNEL;
    const bool multi = Win_Manage_Module::Mtn_Mode == 1;

    if (TMAIN* main = TMAIN::existing(); main && main->isVisible()) {
        BankCont& bank = *main->BankCnt;
        if (!multi && current) {
            const auto& c = bank.LCD_prg->Caption;
            t.windows.push_back({"main display", c[0], c[3] == "-Zuv-" ? "organ" : c[4] == "FM" ? "FM" : "standard",
                                 c[3].rfind("Layers: ", 0) == 0 ? std::stoll(c[3].substr(8)) : -1});
        }
        if (!multi)
            if (ButtonChanClass* b = bank.SETCHANNEL->ChanBut(channel))
                t.windows.push_back({"channel button", b->Caption(), "", -1});
        if (multi && channel < bank.ZoneArr->shownRows())
            if (ZoneSummaryClass* z = bank.ZoneArr->ZoneSum(channel))
                t.windows.push_back({"zone row", z->mProgName, "", -1, zoneRowName(zoneProgram(channel))});
    }
    if (multi && current && SetupWin::isOpen())
        if (SetupZoneCon* z = SetupWin::instance().ZonePanel; z && z->LCD) {
            const int64_t program = zoneProgram(channel);
            t.windows.push_back({"multi window zone strip", z->LCD->Caption[0], "", -1,
                                 program < 0 ? zoneRowName(program) : SetupZoneCon::programCaptions(program)[0]});
        }
    if (current && PrgCOMM::isOpen()) {
        const auto& c = PrgCOMM::instance().LCD().Caption;
        // Standard and FM programs are edited there, an organ program never.
        t.windows.push_back({"Program Common", c[0], t.programLayout == "organ" ? "standard" : t.programLayout,
                             c[3].rfind("Layers:", 0) == 0 ? std::stoll(c[3].substr(7)) : -1});
    }
    if (current && layerWindowShown()) {
        LAYR& w = LAYR::instance();
        t.windows.push_back({"layer window", w.windowTitle().toStdString(), w.FM ? "FM" : "standard",
                             w.SwLayer->Max + 1});
    }
    if (current && ZuvWin::isOpen())
        t.windows.push_back({"organ editor", ZuvWin::instance().LCD->Caption[0], "organ", -1});
    if (MixerP::isOpen())
        if (ChanButClass* h = MixerP::instance().Mix().ChanBut(channel))
            t.windows.push_back({"mixer header", h->nCaption, "", -1});
    return t;
}

std::vector<std::string> ChannelTruth::problems(const std::string& window) const
{
    std::vector<std::string> out;
    for (const WindowShows& w : windows) {
        if (!window.empty() && w.window != window)
            continue;
        const std::string where = w.window + " of channel " + std::to_string(channel + 1) + ": ";
        if (w.wanted) {
            // A name ends in blanks or in zero bytes alike (a written program's name field is
            // zero-filled, the row's text may be padded with blanks).
            const auto trimmed = [](std::string t) {
                while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
                    t.pop_back();
                return t;
            };
            if (trimmed(w.text) != trimmed(*w.wanted))
                out.push_back(where + "shows \"" + ObjectNames::shownName(w.text) + "\", the edit multi's zone plays \"" +
                              ObjectNames::shownName(*w.wanted) + "\"");
            continue;
        }
        // The mixer's header shows the name cut to its width.
        const bool named = w.window == "mixer header" ? !w.text.empty() && name.find(w.text) != std::string::npos
                                                      : w.text.find(name) != std::string::npos;
        if (!named)
            out.push_back(where + "shows \"" + w.text + "\", the edit buffer holds \"" + name + "\"");
        const std::string& expected = w.window == "layer window" ? layout : programLayout;
        if (!w.layout.empty() && w.layout != expected)
            out.push_back(where + "lays out " + w.layout + ", the program is " + expected);
        if (w.layers >= 0 && expected != "organ" && w.layers != layers)
            out.push_back(where + "shows " + std::to_string(w.layers) + " layers, the program has " +
                          std::to_string(layers));
    }
    return out;
}

} // namespace testsupport
