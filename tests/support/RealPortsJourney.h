#pragma once
// The whole editor on its real RtMidi transport against the simulated instrument behind real JACK
// MIDI ports (a JACK server of the test's own, dummy back end), the instrument's ports saved as
// the previous run chose them. instrumentAtStart() sets up what the instrument holds once the
// editor has loaded its store; with pluggedAtStart() the editor connects and identifies it by
// itself, else it starts off line. Where JACK cannot start, the test says so and is skipped.
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "editors/midi/MIDI_IO.h"
#include "files/ObjectDataFiles.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Global_Module.h"
#include "platform/Files.h"
#include "platform/MidiTransport.h"
#include "support/EditorOnSimulator.h"
#include "support/JackInstrument.h"
#include "support/JackServer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace testsupport {

class RealPortsJourney : public ::testing::Test {
protected:
    static constexpr int kConnectMs = 30000;

    void SetUp() override
    {
        if (!server.start())
            GTEST_SKIP() << "JACK cannot start on this machine, so the on-line journeys are skipped: "
                         << server.failure();
        synth = std::make_unique<JackInstrument>();
        ASSERT_TRUE(synth->ok()) << synth->failure();
        if (!pluggedAtStart())
            synth->unplug();
        previous = platform::setMidiTransport(platform::makeRtMidiTransport({"jack"}));
        installed = true;
        ASSERT_TRUE(platform::midiTransport().available()) << platform::midiTransport().errorText();
        ASSERT_TRUE(platform::writeTextLines(MIDI_Module::midiSettingsPath(),
                                             {"0", "0", "-1", JackInstrument::kOutputPort, "", JackInstrument::kInputPort}));
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        App& app = App::instance();
        app._ApplicationAddMenuHandlers();
        app.setMenuBar(MenuBarAppBlm::instance());
        app.Open_Editor();
        Mtn_File_Module::PreLoad_Mtn();
        running = true;
        instrumentAtStart();
        if (HasFatalFailure())
            return;
        TMAIN::instance().showMe();
        if (pluggedAtStart())
            // With saved ports it connects by itself.
            ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs)) << "the editor did not identify the instrument";
        else
            ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, kConnectMs));
        shownMessages().clear();
    }
    void TearDown() override
    {
        if (running) {
            EditorOnSimulator::closeWindows();
            App::instance().Close_Editor();
        }
        if (MIDI_IO::exists())
            delete &MIDI_IO::instance();
        // The JACK clients go before their server: none may outlive it into the next test.
        synth.reset();
        if (installed)
            platform::setMidiTransport(std::move(previous));
        server.stop();
    }
    virtual bool pluggedAtStart() const { return true; }
    virtual void instrumentAtStart() {}

    SimulatedInstrument& sim() { return synth->sim(); }
    static bool onLine()
    {
        return Global_Module::offline && !InstrumentPresence::offLine() &&
               MIDI_Module::ConnectionReported == MIDI_Module::Connection::OnLine;
    }
    static bool offLineShown()
    {
        return InstrumentPresence::offLine() && !Global_Module::offline &&
               MIDI_Module::ConnectionReported == MIDI_Module::Connection::OffLine &&
               TMAIN::instance().windowTitle().contains(InstrumentPresence::kNoAnswerText);
    }

    // How many of the lines shown since the start contain part.
    static int shownContaining(const std::string& part)
    {
        const auto& shown = shownMessages();
        return int(std::count_if(shown.begin(), shown.end(),
                                 [&](const std::string& m) { return m.find(part) != std::string::npos; }));
    }

    JackServer server;
    TempFolders folders;
    std::unique_ptr<JackInstrument> synth;
    std::unique_ptr<platform::MidiTransport> previous;
    bool installed = false;
    bool running = false;
};

} // namespace testsupport
