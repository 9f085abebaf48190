// A master page before the master control table is built: the page's first control is missing.
#include "editors/global/MasterPage.h"
#include "editors/master/New_MasterControls.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace M = New_MasterModule;

// A page of the global settings window hosts controls the start-up made; before the table is
// built, a page's first control is missing, which is the nil-object failure (the only test of its
// program, so nothing built the table before it).
TEST(MasterPageControls, AMissingControlIsTheNilObjectFailure)
{
    ASSERT_EQ(M::MSTPAR(43), nullptr) << "the table is built already";
    for (const auto kind : {MasterPage::Kind::Main1, MasterPage::Kind::Midi, MasterPage::Kind::Audio})
        EXPECT_THROW(MasterPage page(kind), platform::NilObjectException);
}
