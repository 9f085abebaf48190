// A stored program sent with its own spool run: each message goes out on the instrument's
// acknowledgement of the one before, through the editor's real receive path.
#include "model/Declaration_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "support/ReceiveTestBench.h"

#include "ProgramTestImages.h"

using platform::ByteBuffer;
using namespace programtest;

namespace {

class ProgramSend : public testsupport::ReceiveTestBench {
protected:
    void SetUp() override
    {
        ReceiveTestBench::SetUp();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        ObjectModule::Chunk_Size_OUT = 1024;
    }
    void TearDown() override
    {
        Write_Module::SpoolTimeoutMs = savedTimeout;
        ReceiveTestBench::TearDown();
    }
    int savedTimeout = Write_Module::SpoolTimeoutMs;
};

} // namespace

TEST_F(ProgramSend, SendEditRunsToTheEndAndTheInstrumentHoldsTheProgram)
{
    for (int layers : {2, 32}) {
        sim->transport().clearSent();
        const ObjProgramClass p = makeProgram(layers, false, 21);
        p.Send_EDIT(3);
        EXPECT_FALSE(Write_Module::SendSpoolON);
        // The arpeggiator goes too, before the common part (the pads block the image holds is
        // not whole, so not sent).
        ASSERT_EQ(sent().size(), static_cast<std::size_t>(layers < 32 ? layers + 6 : 37));
        ObjProgramClass copy = makeProgram(1, false, 21);
        for (const std::string& m : sent()) {
            EXPECT_EQ(uint8_t(m[8]), 3);
            // The channel keeps the arpeggiator beside its program (the instrument's own block).
            if (uint8_t(m[9]) == 6)
                EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.substr(12, m.size() - 13))).mid(4, 74),
                          p.WholeArp());
            else
                EXPECT_TRUE(testsupport::applyProgramDump(copy, m));
        }
        EXPECT_EQ(copy.DATA, p.DATA) << layers;
    }
}

// An instrument that takes the sections of a program sent whole and answers nothing: the send
// waits for the first section's acknowledgement, sends nothing after it, stops when the wait runs
// out and the editor works off line.
TEST_F(ProgramSend, SendEditToAnInstrumentLeavingItsSectionsUnansweredStopsAtTheFirstAndGoesOffLine)
{
    Write_Module::SpoolTimeoutMs = 300;
    sim->acknowledgesProgramSections = false;
    InstrumentPresence::reset();
    sim->transport().clearSent();
    const ObjProgramClass p = makeProgram(2, false, 21);
    p.Send_EDIT(3);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    ASSERT_EQ(sent().size(), 1u) << "a section went out before the one before was acknowledged";
    EXPECT_EQ(uint8_t(sent()[0][11]), 3);
    EXPECT_TRUE(InstrumentPresence::offLine());
    InstrumentPresence::reset();
}

// The same instrument speaking all the while (a short message of its own after each section it
// takes) but confirming nothing: the send stops at the first section and says the instrument did
// not confirm it, blames no silence, and the editor stays on line.
TEST_F(ProgramSend, SendEditToAnInstrumentThatSpeaksButConfirmsNothingBlamesNoSilence)
{
    struct SpeaksAfterEachSection : testsupport::SimHandler {
        bool handle(testsupport::SimulatedInstrument& sim, const std::string& m) override
        {
            const std::string h = sim.header();
            if (m.size() > h.size() + 6 && m.compare(0, h.size(), h) == 0 && uint8_t(m[h.size()]) == 2 &&
                uint8_t(m[h.size() + 6]) == 3)
                sim.send(h + "\xF7");
            return false;
        }
    };
    Write_Module::SpoolTimeoutMs = 300;
    sim->acknowledgesProgramSections = false;
    sim->addHandlerFirst(std::make_unique<SpeaksAfterEachSection>());
    InstrumentPresence::reset();
    testsupport::shownMessages().clear();
    sim->transport().clearSent();
    makeProgram(2, false, 21).Send_EDIT(3);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    ASSERT_EQ(sent().size(), 1u) << "a section went out before the one before was acknowledged";
    EXPECT_FALSE(InstrumentPresence::offLine()) << "a silence was blamed";
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    EXPECT_EQ(testsupport::shownMessages()[0].rfind(SpoolClass::kUnconfirmedText, 0), 0u) << testsupport::shownMessages()[0];
    InstrumentPresence::reset();
}

TEST_F(ProgramSend, SendRomWritesThroughTheObjectTransfer)
{
    Write_Module::SpoolTimeoutMs = 300;
    const ObjProgramClass p = makeProgram(1);
    ObjProgramClass(p).Send_ROM(401, true);
    ASSERT_GE(sent().size(), 1u);
    EXPECT_EQ(uint8_t(sent()[0][5]), 0x5A);
    // The instrument confirmed the save: it holds the program, and so does the editor's store.
    EXPECT_TRUE(sim->transferObjects.count({138, 401}));
    EXPECT_TRUE(Declaration_Module::MtnOBJ->Program[401].OK());

    // The spool puts the store back when the instrument never confirms the save.
    sim->setSilent(true);
    ObjProgramClass(p).Send_ROM(403, true);
    EXPECT_FALSE(Declaration_Module::MtnOBJ->Program[403].OK());
    sim->setSilent(false);

    // Without a fresh spool the program goes behind what the spool holds.
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    Write_Module::SendSpool->Add("old", "old", -1);
    ObjProgramClass queued = makeProgram(1, false, 2);
    queued.Spool_Object(402, false, false);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 4u);
    EXPECT_EQ(Write_Module::SendSpool->MessageOf(0), "old");

    // Sent on a spool the caller did not make: there is none to start.
    Write_Module::SendSpool.reset();
    EXPECT_THROW(ObjProgramClass().Send_ROM(404, false), platform::NilObjectException);
}
