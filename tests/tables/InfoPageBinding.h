#pragma once
// Gives the info-page objects of the channels known descriptions for a test, and leaves every
// channel empty again afterwards, so no test sees another's bindings.
#include "model/VPTClass.h"
#include "model/VP_Module.h"

#include <gtest/gtest.h>

#include <string>

namespace infopagetest {

inline void clearAll()
{
    VP_Module::Initialize_INFOVP();
    for (auto& entry : VP_Module::INFOVP)
        *entry = VPTClass();
}

// Binds a description of control c in the channel's info-page entries (and gives the table
// the one virtual parameter without which nothing is described).
inline void describe(int channel, int64_t c, const std::string& text)
{
    VPTClass& table = *VP_Module::INFOVP[static_cast<std::size_t>(channel)];
    if (table.PVP.Item_Count_VP < 1)
        table.PVP.Item_Count_VP = 1;
    const auto k = static_cast<std::size_t>(table.PVP.Item_Count_IP++);
    table.ip_Cnt_No[k] = c;
    table.ip_String[k] = text;
}

class InfoPageTest : public ::testing::Test {
protected:
    void SetUp() override { clearAll(); }
    void TearDown() override { clearAll(); }
};

} // namespace infopagetest
