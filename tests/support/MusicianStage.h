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
#include <vector>

namespace testsupport {

class SimulatedInstrument;

// The programs of the editor's store under the IDs get pads and an arpeggiator of their own,
// told apart from each other by their values, as programs saved from the instrument hold them.
// The simulated instrument unplugged: silent, and its ports gone (the editor off line at once).
void unplugTheInstrument(SimulatedInstrument& sim);
// Plugged in again: the editor back on line, what was due at the return sent, and settled.
bool plugTheInstrumentInAgain(SimulatedInstrument& sim);
// Every question from now on answered Discard (one without that button left unanswered).
void answerEveryQuestionDiscard();
// The main display's program name clicked, the rename box's name replaced by `name` and confirmed
// by Return: true once the box has closed.
bool renameOnTheMainDisplay(const std::string& name);

void givePadsAndArpeggiators(const std::vector<int>& ids = {1, 2, 3, 10, 11, 12});

class MusicianStage : public ::testing::Test {
protected:
    // The name, and Pan 1 of layer 1, of a stored-program image (the instrument's own copy of a
    // channel).
    static std::string nameOf(const platform::ByteBuffer& image);
    static int64_t panOf(const platform::ByteBuffer& image);
    // The editor started (off line, or on the instrument and identified), the main window on All
    // Programs, no message shown yet. Varied: the store holds four more programs (10-12 and the
    // user program 4096, each another name and other values of 1-3's), and the channels play 1,
    // 2, 3, 10, 11, 12 in turn (channel 1 program 1), so a window left on another channel shows
    // another program; it starts with Program Common open.
    void start(bool onInstrument, bool varied = false);
    // The programs a varied stage's channels play, channel 1's first.
    static const std::vector<int>& variedPrograms();
    void TearDown() override;

    EditorOnSimulator editor;
};

template <typename Param>
class MusicianStageWithParam : public MusicianStage, public ::testing::WithParamInterface<Param> {};

} // namespace testsupport
