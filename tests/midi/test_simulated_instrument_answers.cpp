// The simulated instrument answers every dump request the editor sends, as the real one does:
// with the dump of the part it holds, a dump carrying nothing of a part it does not model, or the
// not-present error reply a test gives an object it lacks; only a silenced instrument, or one
// whose answers are held, leaves a request unanswered. It acknowledges each section of a program
// sent whole, as the real one does, unless a test says it does not. A multi sent whole to its
// edit multi becomes that multi.
#include "support/PlayableMulti.h"
#include "support/ReceiveTestBench.h"

#include "midi/DumpReq_Module.h"

#include <functional>
#include <vector>

namespace {

constexpr int kFXPresetType = 12;

class SimulatedInstrumentAnswers : public testsupport::ReceiveTestBench {
protected:
    // The answers the instrument gives while `ask` runs, caught on their way to the editor.
    std::vector<std::string> answersTo(const std::function<void()>& ask)
    {
        std::vector<std::string> caught;
        sim->holdBack([&caught](const std::string& answer) {
            caught.push_back(answer);
            return true;
        });
        ask();
        sim->holdBack(nullptr);
        return caught;
    }
};

struct Request {
    std::string what;
    std::function<void()> ask;
};

// Every request builder the editor has, for the edit objects (ID 0) and for stored object 4097.
std::vector<Request> everyRequestKind()
{
    using namespace DumpReq_Module;
    std::vector<Request> all;
    for (const Int id : {Int(0), Int(4097)}) {
        const std::string of = id == 0 ? " of the edit objects" : " of stored object 4097";
        auto add = [&](const std::string& what, std::function<void()> ask) { all.push_back({what + of, std::move(ask)}); };
        add("program common", [id] { ASK_PROGRAM_COMM(id, 2); });
        add("program layer", [id] { ASK_PROGRAM_LAYER(id, 2, 1); });
        add("organ part", [id] { ASK_PROGRAM_Zuv(id, 2); });
        add("program summary", [id] { ASK_SUMMARY_PROGRAM(id, 2); });
        add("info page", [id] { ASK_PROGRAM_INFO(id, 2); });
        add("parameter table", [id] { ASK_PROGRAM_VPT(id, 2); });
        add("arpeggiator", [id] { ASK_PROGRAM_ARP(id, 2); });
        add("extra part", [id] { ASK_PROGRAM_EXTRA(id, 2); });
        add("FM part", [id] { ASK_PROGRAM_FM(id, 2, 1); });
        add("CC sequencer", [id] { ASK_PROGRAM_CCS(id, 2); });
        add("pads", [id] { ASK_PROGRAM_PAD(id, 2); });
        add("algorithm", [id] { ASK_ALG(id, 2, 1); });
        add("setup base", [id] { ASK_SETUP_BASE(id); });
        add("setup FX", [id] { ASK_SETUP_FX(id); });
        add("setup zone", [id] { ASK_SETUP_ZONE(id, 3); });
        add("setup CC sequencer", [id] { ASK_SETUP_CCS(id, 3); });
        add("zone additions", [id] { ASK_SETUP_ZONE_ADD(id, 3); });
        add("FX chain", [id] { ASK_FX_CHAIN(id, 2, 4); });
        add("FX chain box", [id] { ASK_FX_CHAINBOX(id, 2, 5, 4); });
        add("FX chain info", [id] { ASK_FX_VP(id, 2, 4); });
    }
    all.push_back({"master MIDI section", [] { DumpReq_Module::ASK_MASTER_MIDI(); }});
    all.push_back({"master FX section", [] { DumpReq_Module::ASK_MASTER_FX(); }});
    all.push_back({"master edit section", [] { DumpReq_Module::ASK_MASTER_EDIT(); }});
    all.push_back({"master volume and pan", [] { DumpReq_Module::ASK_MASTER_VOLP(); }});
    all.push_back({"master messages", [] { DumpReq_Module::ASK_MASTER_MESS(); }});
    all.push_back({"FX preset", [] { DumpReq_Module::ASK_FX_PRESET(300, 1, 0); }});
    return all;
}

TEST_F(SimulatedInstrumentAnswers, EveryRequestKindGetsADumpOrTheNotPresentReply)
{
    for (const Request& r : everyRequestKind()) {
        SCOPED_TRACE(r.what);
        const std::size_t before = sent().size();
        const std::vector<std::string> answers = answersTo(r.ask);
        ASSERT_EQ(sent().size(), before + 1) << "the editor sent no request";
        const std::string& asked = sent().back();
        ASSERT_EQ(asked.size(), 13u);
        ASSERT_FALSE(answers.empty()) << "the instrument left the request unanswered";
        // The first answer names the request's object and part, as a dump (mode 1), or for an FX
        // preset the factory catalogue lacks as the not-present error reply.
        const std::string& a = answers.front();
        ASSERT_GE(a.size(), 13u);
        EXPECT_EQ(a.substr(0, 11), asked.substr(0, 11));
        const int mode = int(uint8_t(a[11]));
        const bool preset = uint8_t(asked[5]) == kFXPresetType;
        EXPECT_TRUE(mode == 1 || (preset && mode == testsupport::SimulatedInstrument::kNotPresentCode)) << "mode " << mode;
    }
}

TEST_F(SimulatedInstrumentAnswers, APartItHoldsComesAsItsDumpOneItDoesNotModelAsAnEmptyDump)
{
    sim->dumps[{2, 0, 2, 9, 1}] = std::string(4, char(5));
    const std::vector<std::string> held = answersTo([] { DumpReq_Module::ASK_PROGRAM_FM(0, 2, 1); });
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], dump(2, 0, 2, 9, 1, 1, std::string(4, char(5))));
    const std::vector<std::string> unmodelled = answersTo([] { DumpReq_Module::ASK_PROGRAM_FM(0, 2, 2); });
    ASSERT_EQ(unmodelled.size(), 1u);
    EXPECT_EQ(unmodelled[0], dump(2, 0, 2, 9, 2, 1));
    // A stored program the test says it lacks.
    sim->dumpErrors[{2, 4097, 32, 9, 2}] = testsupport::SimulatedInstrument::kNotPresentCode;
    const std::vector<std::string> lacking = answersTo([] { DumpReq_Module::ASK_PROGRAM_FM(4097, 2, 2); });
    ASSERT_EQ(lacking.size(), 1u);
    EXPECT_EQ(lacking[0], dump(2, 4097, 32, 9, 2, testsupport::SimulatedInstrument::kNotPresentCode));
}

TEST_F(SimulatedInstrumentAnswers, ASilencedInstrumentAnswersNoRequest)
{
    sim->setSilent(true);
    for (const Request& r : everyRequestKind()) {
        SCOPED_TRACE(r.what);
        EXPECT_TRUE(answersTo(r.ask).empty());
    }
}

// Each section of a program sent whole (mode 3: layer, organ segment, info page, table), to an
// edit buffer or to a stored program, is acknowledged; refusedDumps refuses one, and an instrument
// told not to acknowledge sections takes them and answers nothing.
TEST_F(SimulatedInstrumentAnswers, EachSectionOfAProgramSentWholeIsAcknowledgedUnlessATestSaysOtherwise)
{
    struct Section {
        int id, slot, part, sub;
    };
    const std::vector<Section> sections{{0, 2, 1, 0}, {0, 2, 1, 3}, {0, 2, 2, 0}, {0, 2, 4, 0},
                                        {0, 2, 5, 0}, {300, 32, 1, 1}, {300, 32, 4, 0}};
    const std::string data(6, char(1));
    for (const Section& c : sections) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.slot) + " " + std::to_string(c.part) + " " +
                     std::to_string(c.sub));
        const std::string section = dump(2, c.id, c.slot, c.part, c.sub, 3, data);
        auto answers = [&] { return answersTo([&] { ASSERT_TRUE(sim->transport().send(section)); }); };
        EXPECT_EQ(answers(), std::vector<std::string>{dump(2, c.id, c.slot, c.part, c.sub, 0)});
        sim->refusedDumps[{2, c.id, c.slot, c.part, c.sub}] = 5;
        EXPECT_EQ(answers(), std::vector<std::string>{dump(2, c.id, c.slot, c.part, c.sub, 5)});
        sim->refusedDumps.clear();
        sim->acknowledgesProgramSections = false;
        EXPECT_TRUE(answers().empty());
        EXPECT_TRUE(sim->unhandled().empty()) << "the instrument took the section";
        sim->acknowledgesProgramSections = true;
    }
}

// A multi sent whole to the edit multi (its zones, its FX section, then its base) is what the
// instrument's edit multi holds afterwards, whatever it held before: a multi of fewer zones sent
// over one of more leaves none of the earlier zones behind (the editor sends the multi whole so
// at the instrument's return after a zone was removed while it was away, and a save of the edit
// multi then stores it), and one of more zones adds them.
TEST_F(SimulatedInstrumentAnswers, AMultiSentWholeIsTheEditMultiWithTheZonesItCountsAndNoOther)
{
    struct Case {
        int held, sent;
    };
    for (const Case c : {Case{5, 4}, Case{4, 5}, Case{4, 4}, Case{3, 1}}) {
        SCOPED_TRACE(std::to_string(c.sent) + " zones sent over " + std::to_string(c.held));
        sim->objects[{11, 0}] = testsupport::playableMulti(c.held, "Held");
        MultiClass sent;
        sent.DATA = testsupport::playableMulti(c.sent, "Sent");
        ASSERT_TRUE(sent.Calculate_Offsets());
        sent.pName = "Sent";
        for (const MultiClass::SpoolEntry& e : sent.Spool_Messages(0))
            ASSERT_TRUE(sim->transport().send(e.message));
        const std::string held = sim->objects[{11, 0}].toString(), wanted = sent.DATA.toString();
        ASSERT_EQ(held.size(), wanted.size());
        EXPECT_EQ(held.substr(20), wanted.substr(20)) << "the zones, FX section and base differ";
    }
}

} // namespace
