#pragma once
// The stage the random musician plays on: the whole editor off line or on the simulated
// instrument, with the instrument holding what the editor's windows will show (the editor's
// programs and multis, an arpeggiator and pads settings per channel told apart by their values),
// and the tear-down that leaves the next test a clean editor also after a failed check: menus,
// dialogs and windows closed, the library cleared.
#include "support/EditorOnSimulator.h"

#include "platform/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testsupport {

class MusicianStage : public ::testing::Test {
protected:
    // The name, and Pan 1 of layer 1, of a stored-program image (the instrument's own copy of a
    // channel).
    static std::string nameOf(const platform::ByteBuffer& image);
    static int64_t panOf(const platform::ByteBuffer& image);
    // The editor started (off line, or on the instrument and identified), the main window on All
    // Programs, no message shown yet.
    void start(bool onInstrument);
    void TearDown() override;

    EditorOnSimulator editor;
};

template <typename Param>
class MusicianStageWithParam : public MusicianStage, public ::testing::WithParamInterface<Param> {};

} // namespace testsupport
