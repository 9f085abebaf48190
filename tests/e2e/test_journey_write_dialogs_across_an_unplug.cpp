// The write dialogs of a multi, an FX chain and a CC-sequencer preset, with the instrument on real
// JACK MIDI ports (a JACK server of the test's own), the whole editor on its RtMidi transport: the
// dialog opened on line, the cable pulled while it is up, Write pressed, the cable back with the
// dialog still up, Write again. While away the write is refused in one line and nothing is stored;
// at the return nothing goes unasked, and the second Write stores the object on the instrument and
// in the editor's store. Where JACK cannot start, every test here says so and is skipped.
#include "app/App.h"
#include "app/MenuBars.h"
#include "app/TMAIN.h"
#include "app/mainwin/BankCont.h"
#include "controls/Button_Class.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/ccseq/ccsWin.h"
#include "editors/dialogs/MsgWin.h"
#include "editors/fx/FXChainPanel.h"
#include "editors/fx/FXWin.h"
#include "editors/fx/New_FXModule.h"
#include "editors/program/CMN_FXCon.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/PrgCOMM.h"
#include "editors/select/FXSelect.h"
#include "editors/shell/Openers.h"
#include "editors/write/WriteDialogFrame.h"
#include "editors/write/WriteFX.h"
#include "editors/write/WritePresets.h"
#include "editors/write/WriteSTP.h"
#include "midi/PendingWrite.h"
#include "midi/SpoolClass.h"
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MultiClass.h"
#include "model/ObjectNameTexts.h"
#include "model/Win_Manage_Module.h"
#include "platform/Notice.h"
#include "support/FXChainImages.h"
#include "support/HostDriver.h"
#include "support/JourneyHelpers.h"
#include "support/PlayableMulti.h"
#include "support/RealPortsJourney.h"
#include "support/TestEnvironment.h"
#include "support/WhileOpen.h"
#include "support/WidgetEvents.h"
#include "tables/FXALGModule.h"
#include "tables/FX_Module.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace D = Declaration_Module;
using testsupport::clickButton;
using testsupport::pumpUntil;
using Int = int64_t;

namespace {

// Second part of the key {0, kInsertChain} under which instrumentAtStart files the seeded chain in
// the simulator's fxChains.
constexpr int kInsertChain = 35;

// Replaces the field's text by key events instead of setting it, so the dialog sees the strokes a
// user would make. Ctrl+A and Backspace first remove whatever the dialog had filled in. Qt's codes
// for Latin letters are those of the capitals, so 'w' goes out as key 'W' with the text "w".
void typeInto(QLineEdit& field, const QString& text)
{
    field.setFocus();
    ctl::key(field, Qt::Key_A, QString(), Qt::ControlModifier);
    ctl::key(field, Qt::Key_Backspace);
    for (const QChar c : text)
        ctl::key(field, int(c.toUpper().unicode()), QString(c));
}

// Counts messages, not occurrences: one message holding the part twice still counts once.
int saidContaining(const std::string& part)
{
    const auto& said = testsupport::shownMessages();
    return int(std::count_if(said.begin(), said.end(), [&](const std::string& m) { return m.find(part) != std::string::npos; }));
}

// The string parameter picks the kind of object. The helper leaves its findings in the members at
// the end of the class, and the test body judges them once the dialog is gone.
class WriteDialogsAcrossAnUnplug : public testsupport::RealPortsJourney, public ::testing::WithParamInterface<const char*> {
protected:
    // Seeds the objects of all three kinds, whichever one the parameter selects.
    void instrumentAtStart() override
    {
        // The instrument's insert chain of channel 1: two boxes and the info block it sends with a chain.
        const Int alg = testsupport::fxAlgorithmWithThreeParameters();
        // The simulator gets its value offset from the editor's own algorithm object, so both
        // sides place this algorithm's parameters alike.
        sim().fxValueOffsets[int(alg)] = int(FXALGModule::FX_Alg_Obj->algParOffset(alg));
        // Each value is asked for as 10 * box + parameter, so box 1, parameter 2 asks for 12 and
        // the boxes can be told apart.
        auto chain = testsupport::fxChainImage("Stage Hall", 2, alg,
                                               [&](int k, int i) { return testsupport::fxValueInside(alg, i, Int(10 * k + i)); });
        // The explicit lengths 4 and 6 are needed because the literals contain zero bytes; without
        // them the second string would come out empty.
        std::string info = std::string("\x01\x00\x00\x01", 4) + std::string("\x00\x01\x00\x07\xFF\xFF", 6);
        const std::string text = std::string("Swell") + std::string(1, '\0');
        // Length of the text, high byte first and counting its closing zero: "Swell" gives 00 06.
        // The whole block is then 4 + 6 + 2 + 6 = 18 bytes.
        info.push_back(char(text.size() >> 8));
        info.push_back(char(text.size() & 0xFF));
        info += text;
        chain.info = platform::ByteBuffer::fromString(info);
        sim().fxChains[{0, kInsertChain}] = chain;
        // Its edit multi: three zones on programs 1-3.
        MultiClass multi = testsupport::measuredMulti(testsupport::playableMulti(3, "Stage Set"));
        for (int z = 0; z < 3; ++z)
            multi.write_ZONE_Common_Program(z, z + 1);
        // Filed under ID 0, so it can't be mistaken for the multi written later, which
        // storedOnInstrument looks for under its own ID.
        sim().objects[{11, 0}] = multi.DATA;
        // Cut from the same image as the multi above, so the effects held separately agree with
        // it.
        sim().multiFX = multi.DATA.mid(68, 394);
        // Its CC sequencer edit buffer holds a preset, as the instrument's always does.
        platform::ByteBuffer preset(40);
        // The modulo keeps each byte within 0 to 127: byte 16 is 127, byte 17 wraps to 6. No two
        // of the 40 bytes are equal.
        for (std::size_t i = 0; i < preset.size(); ++i)
            preset.setByte(i, uint8_t((15 + int(i) * 7) % 128));
        sim().editCCSPreset = preset;
    }

    // The dialog's road: a destination and a name typed, the cable pulled, Write (refused), the
    // cable back with the dialog up, Write again.
    void writeAcrossTheUnplug(WriteDialogFrame& d, Int destination, const QString& name)
    {
        // Runs while the dialog is up. A failed ASSERT leaves only this function, so the test body
        // has to ask for fatal failures itself.
        ASSERT_TRUE(testsupport::settle());
        typeInto(*d.EFT, QString::number(destination));
        typeInto(*d.NameText, name);
        // Taken from the dialog, not from the argument, which proves the typed number was
        // accepted. The stored... checks below look under this ID, so it must be set before them.
        id = d.heldId();
        ASSERT_EQ(id, destination);
        synth->unplug();
        // Write may be pressed only after the editor has noticed the loss; earlier, the click
        // would not exercise the refusal.
        ASSERT_TRUE(pumpUntil([] { return offLineShown(); }, 15000)) << "the unplug went unnoticed";
        platform::closeNotice();
        clickButton(*d.WriteB);
        ASSERT_TRUE(pumpUntil([] { return saidContaining("needs the instrument. Nothing was written.") > 0; }, 10000))
            << testsupport::allShown();
        EXPECT_TRUE(d.isVisible()) << "the refused write closed the dialog";
        // A write left waiting could go out by itself once the cable is back.
        EXPECT_FALSE(PendingWrite::waiting());
        storedWhileAway = storedOnInstrument() || storedInEditor();
        platform::closeNotice();
        ASSERT_TRUE(synth->plug()) << synth->failure();
        ASSERT_TRUE(pumpUntil([] { return onLine(); }, kConnectMs));
        // Lets the traffic that follows the reconnection run out, so an unasked write would have
        // landed before the stores are looked at. The result of the wait is not checked.
        pumpUntil([] { return !SpoolClass::Active(); }, kConnectMs);
        ASSERT_TRUE(testsupport::settle());
        storedAtTheReturn = storedOnInstrument() || storedInEditor();
        // Counted just before the click, so anything said during the return is not blamed on the
        // second Write.
        saidBeforeTheSecondWrite = testsupport::shownMessages().size();
        clickButton(*d.WriteB);
        EXPECT_TRUE(pumpUntil([&] { return !d.isVisible(); }, 20000)) << "the second Write left the dialog open";
        // Reached even when the wait fails, since that is an EXPECT: cancelling lets the test
        // body's wait for a closed dialog end.
        if (d.isVisible())
            clickButton(*d.CancelB);
    }

    std::string kind() const { return GetParam(); }
    // Multis are looked up in objects under type 11; the other two kinds in transferObjects, for
    // example {156, 4312} for the chain.
    bool storedOnInstrument()
    {
        if (kind() == "Multi")
            return sim().objects.count({11, int(id)}) > 0;
        return sim().transferObjects.count({kind() == "FXChain" ? 156 : 174, int(id)}) > 0;
    }
    bool storedInEditor() const
    {
        // The name is compared as well, so another multi already in that slot would not pass for
        // the written one.
        if (kind() == "Multi")
            return D::MtnOBJ->Multi[std::size_t(id)].OK() &&
                   ObjectNames::shownName(D::MtnOBJ->Multi[std::size_t(id)].Name()) == "Away Multi";
        if (kind() == "FXChain")
            return ObjectNames::shownName(D::MtnOBJ->FXXChain[std::size_t(id)].Name()) == "Away Chain";
        return D::MtnOBJ->ObjectOf(174, id).OK();
    }

    Int id = 0;
    std::size_t saidBeforeTheSecondWrite = 0;
    // Both also read false if the helper stopped early, so they mean something only when no fatal
    // failure occurred.
    bool storedWhileAway = false, storedAtTheReturn = false;
};

} // namespace

// Each branch registers its whenShown callback before the click that opens the dialog, because the
// whole unplug sequence runs from that callback.
TEST_P(WriteDialogsAcrossAnUnplug, RefusedOnceWhileAwayAndWrittenByTheSecondWriteAtTheReturn)
{
    platform::setMessageHandler({});
    MsgWin::install();
    bool shown = false;
    if (kind() == "Multi") {
        clickButton(*TMAIN::instance().BankCnt->ButMLT);
        ASSERT_TRUE(pumpUntil([] { return Win_Manage_Module::Mtn_Mode == 1; }, 5000));
        pumpUntil([] { return !SpoolClass::Active(); }, kConnectMs);
        ASSERT_TRUE(testsupport::settle());
        testsupport::whenShown<WriteSTP>([&](WriteSTP& d) { writeAcrossTheUnplug(d, 4103, "Away Multi"); }, shown);
        clickButton(*TMAIN::instance().BankCnt->mButWRITE);
        // isOpen() is false before the dialog appears too; only together with shown does it mean
        // opened and closed again.
        ASSERT_TRUE(pumpUntil([&] { return shown && !WriteSTP::isOpen(); }, 60000)) << "no Write Multi dialog";
    } else if (kind() == "FXChain") {
        clickButton(*TMAIN::instance().BankCnt->ButEDIT);
        ASSERT_TRUE(testsupport::settle());
        clickButton(*PrgCOMM::instance().ButC(2)); // Prog FX
        // Two flags because the callbacks are nested: this one for the chain editor, shown for the
        // write dialog opened from inside it.
        bool chainShown = false;
        testsupport::whenShown<FXWin>(
            [&](FXWin& w) {
                // Waits for both seeded boxes and the end of reception, so that the chain being
                // saved is complete.
                EXPECT_TRUE(pumpUntil([&] { return w.ChainMap->NoOfFX == 2 && !New_FXModule::RecFX_ON; }, 30000))
                    << "the instrument's chain was never shown";
                testsupport::settle();
                testsupport::whenShown<WriteFX>([&](WriteFX& d) { writeAcrossTheUnplug(d, 4312, "Away Chain"); }, shown);
                clickButton(*w.ButC[7]); // Write
                pumpUntil([&] { return shown && !WriteFX::isOpen(); }, 60000);
                FX_Module::FXCHANGED = false;
                // The chain editor has to be closed from its own callback, as the test body goes
                // on only when FXWin_Win is back to 0.
                testsupport::events::typeInWindow(w, Qt::Key_Escape);
            },
            chainShown);
        QvrVirPRGCont* insert = New_ProgramModule::QVRCOM(84);
        ASSERT_NE(insert, nullptr);
        testsupport::HostDriver(PrgCOMM::instance().CMN_FX()).click(*insert, int(insert->width / 2), int(insert->Height / 2));
        FXSelect* selector = FXSelect::existing();
        ASSERT_NE(selector, nullptr);
        clickButton(*selector->ButEDIT);
        ASSERT_TRUE(pumpUntil([&] { return chainShown && D::FXWin_Win == 0; }, 60000)) << "the chain editor did not open";
        // Asked for afresh, since the selector may have gone while the chain editor was open.
        if (FXSelect* s = FXSelect::existing())
            clickButton(*s->ExitC);
        ASSERT_TRUE(shown) << "no Save FX Chain dialog";
    } else {
        ASSERT_TRUE(TMAIN_Module::open("program-cc-seq"));
        ccsWin* w = nullptr;
        // existing() may give null until the window is made, so w is assigned and tested before
        // isVisible() is called.
        ASSERT_TRUE(pumpUntil([&] { return (w = ccsWin::existing()) && w->isVisible(); }, 10000));
        ASSERT_TRUE(testsupport::settle());
        testsupport::whenShown<WriteCCS>([&](WriteCCS& d) { writeAcrossTheUnplug(d, 7, "Away Seq"); }, shown);
        clickButton(*w->writeButton());
        ASSERT_TRUE(pumpUntil([&] { return shown && !WriteCCS::isOpen(); }, 60000)) << "no CC sequencer preset dialog";
    }
    ASSERT_FALSE(HasFatalFailure());
    // A closed dialog doesn't prove the object has arrived, so the editor's store is waited for
    // before the instrument is checked.
    EXPECT_TRUE(pumpUntil([&] { return storedInEditor(); }, 20000)) << "the editor's store never took the written object";
    ASSERT_TRUE(testsupport::settle());
    EXPECT_FALSE(storedWhileAway) << "stored while the instrument was away";
    EXPECT_FALSE(storedAtTheReturn) << "stored at the return before the second Write";
    EXPECT_TRUE(storedOnInstrument()) << "the second Write did not reach the instrument";
    // While away: the refusal said once; the second Write says nothing.
    EXPECT_EQ(saidContaining("needs the instrument. Nothing was written."), 1) << testsupport::allShown();
    EXPECT_EQ(testsupport::shownMessages().size(), saidBeforeTheSecondWrite) << testsupport::allShown();
}

// The values serve twice: kind() compares them and the generator turns them into test names, so
// they must be plain alphanumeric. "CCSPreset" is never compared; any new value would fall into
// its branch.
INSTANTIATE_TEST_SUITE_P(Dialogs, WriteDialogsAcrossAnUnplug, ::testing::Values("Multi", "FXChain", "CCSPreset"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });
