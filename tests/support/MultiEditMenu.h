#pragma once
// Choosing an item of the multi window's Edit menu by its caption, as a click on the menu's
// button and a pick of the item: false (and a test failure) when the menu shows no such item.
// And the multi window opened from the menu bar with the instrument's edit multi received.
#include "controls/ControlEvents.h"
#include "model/Declaration_Module.h"
#include "model/MultiClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Win_Manage_Module.h"
#include "support/MenuClicks.h"
#include "support/TestEnvironment.h"
#include "editors/setup/SetupWin.h"
#include "editors/setup/Setup_Menu_Module.h"
#include "controls/Button_Class.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

inline bool chooseFromMultiEditMenu(SetupWin& w, const std::string& caption)
{
    bool found = false;
    Setup_Menu_Module::setRunner([&](const std::vector<Setup_Menu_Module::Item>& items, Setup_Menu_Module::Int,
                                     Setup_Menu_Module::Int) {
        for (const auto& i : items)
            if (i.caption == caption) {
                found = true;
                return std::optional<Setup_Menu_Module::Int>(i.tag);
            }
        return std::optional<Setup_Menu_Module::Int>();
    });
    Button_Class& edit = *w.ButtM(1);
    ctl::click(edit, edit.width() / 2, edit.height() / 2);
    Setup_Menu_Module::setRunner({});
    if (!found)
        ADD_FAILURE() << "no item " << caption;
    return found;
}

// Mode > MULTI, Mode > MULTI EDIT > Zones, the window's MIDI menu's "Receive Current Multi" (its
// first item); once the instrument's `zones` zones are in, zone `zone` chosen in the window.
inline SetupWin& openMultiWindowReceived(QMenuBar& bar, int zones, int zone)
{
    MultiClass& multi = Program_Banks_Module::MtnSET();
    EXPECT_TRUE(chooseFromMenu(bar, "ModeMenu", "ModeSETUP"));
    EXPECT_EQ(Win_Manage_Module::Mtn_Mode, 1);
    EXPECT_TRUE(chooseFromMenu(bar, "ModeSETUPEDIT", "SETUPEDITZones"));
    SetupWin* w = SetupWin::existing();
    EXPECT_NE(w, nullptr);
    Setup_Menu_Module::setRunner([](const std::vector<Setup_Menu_Module::Item>& items, Setup_Menu_Module::Int,
                                    Setup_Menu_Module::Int) {
        return items.empty() ? std::optional<Setup_Menu_Module::Int>() : std::optional<Setup_Menu_Module::Int>(items[0].tag);
    });
    Button_Class& midi = *w->ButtM(2);
    ctl::click(midi, midi.width() / 2, midi.height() / 2);
    Setup_Menu_Module::setRunner({});
    EXPECT_TRUE(pumpUntil([&] { return multi.read_ZONE_COUNT() == zones && multi.zoneHeld(zones - 1); }, 30000));
    EXPECT_TRUE(settle());
    Button_Class& zoneButton = *w->ButZ(zone);
    ctl::click(zoneButton, zoneButton.width() / 2, zoneButton.height() / 2);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, zone);
    EXPECT_TRUE(settle());
    return *w;
}

} // namespace testsupport
