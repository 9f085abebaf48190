#pragma once
// Choosing an item of the multi window's Edit menu by its caption, as a click on the menu's
// button and a pick of the item: false (and a test failure) when the menu shows no such item.
#include "controls/ControlEvents.h"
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

} // namespace testsupport
