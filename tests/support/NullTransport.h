#pragma once
// Test transports without the simulated instrument:
// - NullTransport: a machine with no MIDI system (available() false, no ports, nothing opens).
// - PortListTransport: a MIDI system with the port names a test gives, which records what was
//   opened and sent; a test can add or remove ports while it runs, and lose the whole system
//   (as a stopped JACK server) and let it come back.
#include "platform/MidiTransport.h"

#include <string>
#include <vector>

namespace testsupport {

class NullTransport : public platform::MidiTransport {
public:
    bool available() const override { return false; }
    std::string errorText() const override { return "no MIDI system (test)"; }
    std::vector<std::string> inputNames() override { return {}; }
    std::vector<std::string> outputNames() override { return {}; }
    bool openInput(platform::MidiInputRole, int) override { return false; }
    void closeInput(platform::MidiInputRole) override {}
    bool openOutput(int) override { return false; }
    void closeOutput() override {}
    bool outputOpen() const override { return false; }
    bool inputOpen(platform::MidiInputRole) const override { return false; }
    bool send(const std::string&) override { return false; }
};

class PortListTransport : public platform::MidiTransport {
public:
    PortListTransport(std::vector<std::string> inputs, std::vector<std::string> outputs)
        : inputs_(std::move(inputs)), outputs_(std::move(outputs))
    {
    }

    std::vector<std::string> inputs_;
    std::vector<std::string> outputs_;
    std::vector<std::string> sent;
    int openOutputIndex = -1;
    int openInputIndex[2] = {-1, -1};
    int outputOpenCount = 0;

    bool lost = false;
    bool comesBack = false; // the next retry after a loss finds the system again

    bool available() const override { return !lost; }
    std::string errorText() const override { return lost ? lostWhy_ : std::string(); }
    std::string systemName() const override { return lost ? std::string() : "Test MIDI"; }
    bool retry() override
    {
        if (lost && comesBack)
            lost = false;
        return !lost;
    }
    // The system goes away under the editor: every port closes and the loss is told.
    void lose(const std::string& why)
    {
        openInputIndex[0] = openInputIndex[1] = openOutputIndex = -1;
        lost = true;
        lostWhy_ = why;
        reportLost(why);
    }
    std::vector<std::string> inputNames() override { return lost ? std::vector<std::string>{} : inputs_; }
    std::vector<std::string> outputNames() override { return lost ? std::vector<std::string>{} : outputs_; }
    bool openInput(platform::MidiInputRole role, int index) override
    {
        if (lost || index < 0 || index >= int(inputs_.size()))
            return false;
        openInputIndex[int(role)] = index;
        return true;
    }
    void closeInput(platform::MidiInputRole role) override { openInputIndex[int(role)] = -1; }
    bool openOutput(int index) override
    {
        if (lost || index < 0 || index >= int(outputs_.size()))
            return false;
        openOutputIndex = index;
        ++outputOpenCount;
        return true;
    }
    void closeOutput() override { openOutputIndex = -1; }
    bool outputOpen() const override { return openOutputIndex >= 0; }
    bool inputOpen(platform::MidiInputRole role) const override { return openInputIndex[int(role)] >= 0; }
    bool send(const std::string& bytes) override
    {
        if (openOutputIndex < 0 || bytes.empty())
            return false;
        sent.push_back(bytes);
        return true;
    }
    // Delivers a message on an input, as a port would (only while that input is open).
    void receive(platform::MidiInputRole role, const std::string& bytes)
    {
        if (openInputIndex[int(role)] >= 0)
            deliver(role, bytes);
    }

private:
    std::string lostWhy_;
};

} // namespace testsupport
