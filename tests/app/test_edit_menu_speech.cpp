// The Edit menu's state by front editor, and spoken feedback.
#include "app/App.h"
#include "model/Declaration_Module.h"
#include "app/MenuBars.h"
#include "midi/Speech_Module.h"
#include "model/Win_Manage_Module.h"
#include "editors/layer/Copy_Module.h"
#include "platform/LoopbackTransport.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <gtest/gtest.h>

namespace W = Win_Manage_Module;

namespace {

// Every test starts from an empty clipboard, a closed layer window and mode 0, because these are
// namespace-level values that outlive a test. The front editor code and the edit command handlers
// are not reset here, so each test sets its own code and takes its own handlers away again.
class EditMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first: enabled() looks its items up in the menu bar that App holds.
        App::instance().setMenuBar(MenuBarAppVor::instance());
        Copy_Module::Copy_Program.fill("");
        Copy_Module::Copy_Setup.fill("");
        Copy_Module::Copy_Layer.clear();
        Copy_Module::Copy_Zone.clear();
        Copy_Module::Copy_Alg.clear();
        Declaration_Module::LAYR_Win = false;
        W::Mtn_Mode = 0;
    }
    // Enabled state of Copy, Paste, Write, Rename.
    std::array<bool, 4> enabled()
    {
        std::array<bool, 4> out{};
        // Same order as texts(), so index i means the same command in both arrays.
        const char* names[] = {"EditCopy", "EditPaste", "EditWrite", "EditRename"};
        for (int i = 0; i < 4; ++i)
            out[i] = MenuBars::item(App::instance().menuBar(), names[i])->isEnabled();
        return out;
    }
    // Copies of the texts as the last FRM_FunctionSet call left them.
    std::array<std::string, 4> texts() { return {W::FRM_Copy, W::FRM_Paste, W::FRM_Write, W::FRM_Rename}; }
};

TEST_F(EditMenu, TextsAndStatesByFrontEditor)
{
    // "Grand Piano" is 11 characters, and 9 spaces fill the 20-byte name field. The data after it
    // must not show up in the menu text.
    const std::string prog = std::string("Grand Piano") + std::string(9, ' ') + "program data";
    // 7 characters and 13 zero bytes make 20. The zero bytes count towards the string's length, so
    // the expected Paste text contains them too.
    const std::string layer = std::string("Strings") + std::string(13, '\0') + "layer data";
    // Shorter than the 20-byte field: the whole string is expected as the name, with nothing
    // added.
    const std::string shortZone = "Zone";
    const std::string progName = prog.substr(0, 20);
    const std::string layerName = layer.substr(0, 20);
    Copy_Module::Copy_Program[0] = prog;
    Copy_Module::Copy_Setup[0] = std::string("Split Bass / Pad    multi data");
    Copy_Module::Copy_Layer = layer;
    Copy_Module::Copy_Zone = shortZone;
    Copy_Module::Copy_Alg = "alg";
    // One call of FRM_FunctionSet: the front code, the two globals set before it, and the expected
    // Copy, Paste, Write and Rename texts. An empty text also means that the item must be
    // disabled.
    struct Case {
        int64_t code;
        int64_t mode;
        bool layerWindow;
        std::array<std::string, 4> texts;
    };
    // The clipboard stays filled for all rows, so a blank Paste comes from the code or the mode.
    // Rows run in order on the same globals: mode 2 follows mode 0 and code 300 follows 200, which
    // shows that the earlier texts are cleared.
    const Case cases[] = {
        // The names go in as their 20-byte fields, pad bytes included.
        {1, 1, false, {"Copy Multi ", "Paste/Write: Split Bass / Pad    ", "", ""}},
        {1, 0, false, {"Copy Program ", "Paste/Write: " + progName, "", ""}},
        {1, 2, false, {"", "", "", ""}},
        {100, 0, false, {"Copy Program ", "Paste " + progName, "Write Program", ""}},
        {102, 0, false, {"Copy Program ", "Paste " + progName, "Write Program", ""}},
        {101, 0, false, {"Copy Layer", "Paste Layer " + layerName, "Write Program", ""}},
        {101, 0, true, {"Copy Layer", "Paste Layer " + layerName, "Write Program", "Rename Layer"}},
        {103, 0, false, {"Copy Alg ", "Paste Alg", "Write Alg", ""}},
        {200, 0, false, {"Copy Zone", "Paste Zone Zone", "Write Multi", ""}},
        {300, 0, false, {"", "", "", ""}},
        {7, 0, false, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        W::Mtn_Mode = c.mode;
        Declaration_Module::LAYR_Win = c.layerWindow;
        App::instance().FRM_FunctionSet(c.code);
        EXPECT_EQ(W::FRMcur, c.code);
        EXPECT_EQ(texts(), c.texts) << "code " << c.code << " mode " << c.mode;
        const auto on = enabled();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(on[i], !c.texts[i].empty()) << "code " << c.code << " item " << i;
    }
}

TEST_F(EditMenu, PasteOnlyWithClipboardEntry)
{
    for (int64_t code : {100, 101, 102, 103, 200}) {
        App::instance().FRM_FunctionSet(code);
        const auto on = enabled();
        EXPECT_TRUE(on[0]) << code;
        EXPECT_FALSE(on[1]) << code;
        EXPECT_TRUE(on[2]) << code;
    }
    // Code 200 has just left Write enabled, so the switch to code 1 has to turn it off.
    App::instance().FRM_FunctionSet(1);
    EXPECT_FALSE(enabled()[2]); // the main window never writes
}

// The handler is picked by the front code at the moment of the choice, and it gets one letter: c
// for Copy, r for Rename, p for Paste.
TEST_F(EditMenu, EditCommandsGoToFrontEditor)
{
    std::vector<std::string> got;
    W::setEditCommandHandler(101, [&](const std::string& c) { got.push_back("layer " + c); });
    W::setEditCommandHandler(1, [&](const std::string& c) { got.push_back("main " + c); });
    App::instance()._ApplicationAddMenuHandlers();
    App::instance().FRM_FunctionSet(101);
    App::instance().menuItemChosen("EditCopy");
    // SetUp left LAYR_Win false, so Rename is disabled for code 101, yet the handler is expected
    // to get it: the item's state does not hold a chosen command back.
    App::instance().menuItemChosen("EditRename");
    App::instance().FRM_FunctionSet(1);
    App::instance().menuItemChosen("EditPaste");
    App::instance().FRM_FunctionSet(300); // no handler: nothing happens
    App::instance().menuItemChosen("EditWrite");
    EXPECT_EQ(got, (std::vector<std::string>{"layer c", "layer r", "main p"}));
    // The handlers hold a reference to the local list, so they must be gone before the test
    // returns. The check above is an EXPECT, which lets a failing run still get here.
    W::setEditCommandHandler(101, {});
    W::setEditCommandHandler(1, {});
}

TEST_F(EditMenu, LangAppMenuSetsCaptions)
{
    App::instance().LangAppMenu();
    EXPECT_EQ(MenuBars::item(App::instance().menuBar(), "FileSaveMtnas")->text(), "Save Mtn All Data As...");
    EXPECT_EQ(MenuBars::item(App::instance().menuBar(), "HelpHelpOnLine")->text(), "Help On-Line");
    EXPECT_EQ(MenuBars::item(App::instance().menuBar(), "MIDIReceive")->text(), "Receive Data");
    EXPECT_EQ(MenuBars::item(App::instance().menuBar(), "FileExit")->text(), "Exit");
}

// Replaces the speech output with a list, so the tests can check what would be spoken and in which
// order.
class Speech : public ::testing::Test {
protected:
    void SetUp() override
    {
        Speech_Module::SpeechON = true;
        // The last spoken text is kept here; left over from another test, it could silence the
        // same word in this one.
        Speech_Module::Texttospeech.clear();
        Speech_Module::SpeakText.clear();
        Speech_Module::setSpeechSink([this](const std::string& t) { spoken.push_back(t); });
    }
    void TearDown() override
    {
        // The sink captures the fixture, so it must be removed before the fixture is destroyed.
        Speech_Module::setSpeechSink({});
        Speech_Module::SpeechON = false;
    }
    std::vector<std::string> spoken;
};

// A text is compared, trimmed and without regard to case, with the last one spoken only. "cutoff"
// and " CUTOFF " are dropped after "Cutoff", but once "Resonance" has come between, "Cutoff" is
// spoken again.
TEST_F(Speech, SpeakNowTrimsAndNeverRepeats)
{
    Speech_Module::SpeakNow("  Cutoff  ");
    Speech_Module::SpeakNow("cutoff");
    Speech_Module::SpeakNow(" CUTOFF ");
    EXPECT_EQ(spoken, std::vector<std::string>{"Cutoff"});
    EXPECT_EQ(Speech_Module::Texttospeech, "Cutoff");
    // A blank text neither speaks nor replaces the remembered one; the list checked at the end
    // would show an extra entry.
    Speech_Module::SpeakNow("   ");
    EXPECT_EQ(Speech_Module::Texttospeech, "Cutoff");
    Speech_Module::SpeakNow("Resonance");
    Speech_Module::SpeakNow("Cutoff");
    EXPECT_EQ(spoken, (std::vector<std::string>{"Cutoff", "Resonance", "Cutoff"}));
}

TEST_F(Speech, OffSpeaksNothingButTalkKeepsText)
{
    Speech_Module::SpeechON = false;
    Speech_Module::SpeakNow("Cutoff");
    Speech_Module::Talk("Resonance");
    // Longer than the speech timer's 10 ms: nothing may be spoken meanwhile.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(40);
    EXPECT_TRUE(spoken.empty());
    // Talk stores its text even with speech off; only the speaking is left out.
    EXPECT_EQ(Speech_Module::SpeakText, "Resonance");
}

// Talk keeps a single waiting text: the second call replaces the first before the timer speaks it.
TEST_F(Speech, TalkSpeaksOnlyTheLastText)
{
    Speech_Module::Talk("First");
    Speech_Module::Talk("Second");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !spoken.empty(); }, 30000));
    // Past another tick of the speech timer: the first text may not follow.
    ASSERT_TRUE(testsupport::settle());
    testsupport::pumpFor(30);
    EXPECT_EQ(spoken, std::vector<std::string>{"Second"});
}

TEST(LanguageModule, CaptionHooksAreEmpty)
{
    // The joined string is empty only if both hooks return nothing for the code.
    for (int64_t code : {0, 2, 9, 12345})
        EXPECT_EQ(Language_Module::TranslateButCap(code) + Language_Module::TranslateButHelp(code), "");
}

} // namespace
