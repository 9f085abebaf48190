#pragma once
// A test bench for the receive dispatcher: the simulated instrument on the loopback transport, the
// editor's output and instrument input open, the instrument's identity in the SysEx header, and
// every message from the instrument handed to the dispatcher as one complete SysEx message.
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"

#include "model/MacModule.h"
#include "model/Global_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentIds.h"
#include "midi/MIDI_Module.h"
#include "midi/Model_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/RunWatchdog.h"
#include "midi/Opcode_Module.h"
#include "midi/ReceiveHooks.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "platform/Timer.h"
#include "midi/ClockWin.h"
#include "editors/midi/M_BAR_PN.h"
#include "midi/ObjectModule.h"
#include "support/TestEnvironment.h"

#include <QApplication>

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

class ReceiveTestBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        MIDI_Module::resetState();
        MacModule::MACX = true;
        Global_Module::offline = false;
        Model_Module::Family_ID = InstrumentIds::kDefaultFamilyId;
        Model_Module::Model_ID = InstrumentIds::kDefaultModelId;
        Model_Module::Device_ID = InstrumentIds::kDefaultDeviceId;
        Opcode_Module::ACK_OPCODE = 0;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ReceiveHooks::clearAll();
        NewMLTModule::RecMLT_ON = false;
        sim = std::make_unique<SimulatedInstrument>();
        sim->transport().openOutput(0);
        sim->transport().openInput(platform::MidiInputRole::Instrument, 0);
        fifo = std::make_unique<FIFOClass>();
        // The editor's own input path: SysEx assembly, then the dispatcher in its global.
        sim->transport().setInputHandler([](platform::MidiInputRole role, const std::string& bytes) {
            if (role == platform::MidiInputRole::Instrument)
                Mtn_MIDI_Module::SysexFilter(bytes);
        });
        shownMessages().clear();
    }
    void TearDown() override
    {
        sim->transport().setInputHandler(nullptr);
        fifo.reset();
        sim.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ReceiveHooks::clearAll();
        FIFOClass::setReplyTimeoutForTests(0);
    }

    // A dump-protocol message with the instrument's header.
    std::string dump(int type, int id, int slot, int part, int sub, int mode, const std::string& data = {}) const
    {
        std::string m = sim->header() + platform::bytesToString({type, id / 128, id % 128, slot, part, sub, mode});
        m += data;
        m.push_back(char(0xF7));
        return m;
    }
    // The request the editor sends for these fields.
    std::string request(int type, int id, int slot, int part, int sub) const { return dump(type, id, slot, part, sub, 0); }
    // Messages the editor sent since the last clear.
    const std::vector<std::string>& sent() const { return sim->transport().sent(); }
    int countSent(const std::string& message) const
    {
        int n = 0;
        for (const auto& m : sent())
            n += m == message;
        return n;
    }

    std::unique_ptr<SimulatedInstrument> sim;
    // The dispatcher the input path reaches; a test may replace it.
    std::unique_ptr<FIFOClass>& fifo = Mtn_MIDI_Declarations_Module::FIFO;
};

// A receive run's bench: the model objects the runs store into, and the calling window's status
// text, progress bar and closing timer, whose firings are counted.
class ReceiveRunBench : public ReceiveTestBench {
protected:
    QLabel label;
    QProgressBar bar;
    platform::Timer closing{nullptr, 5};
    int closedCount = 0;

    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Declaration_Module::MtnOBJ.create();
        for (int ch = 0; ch < 16; ++ch)
            Program_Banks_Module::MtnEDIT[ch].create();
        Program_Banks_Module::MtnSET.create();
        closing.setAction([this] { ++closedCount; });
    }

    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

// An object-transfer bench: a fresh store and transfer object, the usual chunk sizes, and the
// spool, re-request, delete and give-up times shortened so silent cases end quickly; the times in
// force before are put back afterwards.
class TransferTestBench : public ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Mtn_MIDI_Declarations_Module::Reset_IOI();
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        savedSpoolTimeout_ = Write_Module::SpoolTimeoutMs;
        savedReRequest_ = ClockWin::instance().TimerRR->waitMs();
        savedDelete_ = ClockWin::instance().DeleteWatch->waitMs();
        Write_Module::SpoolTimeoutMs = 400;
        ClockWin::instance().TimerRR->setWaitMs(60);
        ClockWin::instance().DeleteWatch->setWaitMs(150);
        setMessageAnswer(0);
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = savedSpoolTimeout_;
        ClockWin::instance().TimerRR->setWaitMs(savedReRequest_);
        ClockWin::instance().DeleteWatch->setWaitMs(savedDelete_);
        setMessageAnswer(0);
        ReceiveTestBench::TearDown();
        QApplication::processEvents();
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }

private:
    decltype(Write_Module::SpoolTimeoutMs) savedSpoolTimeout_{};
    int savedReRequest_ = 0, savedDelete_ = 0;
};

} // namespace testsupport
