#pragma once
// The bench of tests that send objects of a store into the simulated instrument: a fresh store,
// a fresh object-transfer engine, small chunks and a short spool time-out (an unanswered object
// gives up quickly), and the prepare messages sent, in order.
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Write_Module.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "support/ReceiveTestBench.h"

#include <QApplication>

#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

class StoreSendBench : public ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Mtn_MIDI_Declarations_Module::Reset_IOI();
        ObjectModule::Chunk_Size_OUT = 1024;
        Write_Module::SpoolTimeoutMs = 400;
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = 8000;
        ReceiveTestBench::TearDown();
        QApplication::processEvents();
    }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
    // Object-transfer type and ID of each prepare message sent, in order.
    std::vector<std::pair<int, int>> prepared() const
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& m : sent())
            if (m.size() > 12 && uint8_t(m[5]) == 0x5A && m[6] == 0x06)
                out.emplace_back(uint8_t(m[8]) + 128 * uint8_t(m[9]), uint8_t(m[10]) + 128 * uint8_t(m[11]));
        return out;
    }
};

} // namespace testsupport
