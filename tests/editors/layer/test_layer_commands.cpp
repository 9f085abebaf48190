// The layer commands on the simulated instrument: the command messages byte for byte, the wait,
// the program taken back so editor and instrument agree; appending, pasting and initialising
// layers through edit-buffer dumps; refusals that send nothing; the layer tile's menu.
#include "editors/layer/LayerCommandBench.h"

#include "editors/dialogs/WaitWin.h"
#include "editors/layer/Layer_Menu_Module.h"
#include "editors/layer/Paste_Module_Layer.h"
#include "files/SingleObjectFiles.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/WhileOpen.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using namespace layercmdtest;
using testsupport::pumpUntil;
using testsupport::shownMessages;

namespace {

// The tests load a program with hold, run layer operations on it and judge them from both ends:
// the messages recorded on their way out, and the program the simulated instrument holds
// afterwards compared with the editor's copy. The fixture adds the paste module's set-up and a
// reader for edit-buffer dumps to the bench, while the command helper builds the expected control
// changes without using the code under test. Shown messages and waits collect in lists shared by a
// whole test, so loops that compare a complete list clear it before each case.
class LayerCommands : public LayerCommandBench {
protected:
    void SetUp() override
    {
        LayerCommandBench::SetUp();
        // Tests below call commands().initialiseLayer and editSendHooks.sendEditLayer without
        // filling them in, so they rely on this set-up having done so.
        Paste_Module_Layer::install();
    }
    void TearDown() override
    {
        // The command table, the chooser and the send hooks belong to no fixture object and would
        // outlive the test. Emptying them keeps a chooser lambda of one test from answering a menu
        // opened in the next.
        Layer_Menu_Module::commands() = {};
        Layer_Menu_Module::setChooser({});
        Mtn_File_Module::editSendHooks = {};
        LayerCommandBench::TearDown();
    }
    // The dumps the editor sent to channel ch's edit buffer, as (part, sub).
    std::vector<std::pair<int, int>> editDumps(int ch) const
    {
        std::vector<std::pair<int, int>> out;
        // The size test comes first so that short messages, such as three-byte control changes,
        // are skipped before bytes 5 to 11 are read. Byte 11 must be 1: a dump carrying another
        // value there, like the 5 in the algorithm test at the end, is not listed.
        for (const auto& m : sent())
            if (m.size() > 13 && uint8_t(m[5]) == 2 && uint8_t(m[8]) == ch && uint8_t(m[11]) == 1)
                out.push_back({uint8_t(m[9]), uint8_t(m[10])});
        return out;
    }
};

using CC = std::array<int, 3>;
// The nine control changes expected for one command, in sending order. The argument is shifted by
// 8192 and split into two 7-bit halves: x = 31 gives 8223 = 64 * 128 + 31, so controller 113
// carries 64 and 114 carries 31. Both halves fit only while x lies in -8192..8191. The fixed
// values 64, 0, 64, 0 at the end are what the same split gives for 0.
std::vector<CC> command(int ch, int action, int x)
{
    const int s = 0xB0 + ch, v = x + 8192;
    return {{s, 115, 1}, {s, 111, 0}, {s, 112, action}, {s, 113, v / 128}, {s, 114, v % 128},
            {s, 116, 64}, {s, 117, 0}, {s, 118, 64}, {s, 119, 0}};
}

} // namespace

TEST_F(LayerCommands, CommandMessagesAndWaitsByteForByte)
{
    // Channels and layers are counted from 0 in the calls but from 1 in the texts: "delete layer
    // 32 on channel 4" runs Fun_Delete_Layer(3, 31). The field layers is the count loaded before
    // the command, layersAfter the count the simulator must report after it.
    struct Case {
        const char* what;
        int channel, layers;
        std::function<void()> run;
        std::vector<CC> bytes;
        std::string wait;
        int period;
        int layersAfter;
    };
    const std::vector<Case> cases = {
        {"duplicate layer 1 on channel 1", 0, 2, [] { Copy_Module::Fun_Duplicate_Layer(0, 0); }, command(0, 3, 0),
         "Duplicating Layer 1 ...", 500, 3},
        {"delete layer 32 on channel 4", 3, 32, [] { Copy_Module::Fun_Delete_Layer(3, 31); }, command(3, 4, 31),
         "Deleting Layer 32 ...", 1000, 31},
        {"add an FM layer on channel 1", 0, 1, [] { Copy_Module::Fun_Add_Layer(0, 2043, 0); }, command(0, 2, 2043),
         "Duplicating Layer 1 ...", 500, 2},
    };
    for (const Case& c : cases) {
        hold(c.channel, c.layers);
        // The list grows with every wait, so without this the check for exactly one entry would
        // fail from the second case on.
        waits.clear();
        c.run();
        EXPECT_EQ(controlChanges(), c.bytes) << c.what;
        // Stops the test here if no wait was recorded, because the next lines read waits[0].
        ASSERT_EQ(waits.size(), 1u) << c.what;
        EXPECT_EQ(waits[0].first, c.wait) << c.what;
        EXPECT_EQ(waits[0].second, c.period) << c.what;
        EXPECT_EQ(simLayerCount(c.channel), c.layersAfter) << c.what;
        expectAgree(c.channel);
    }
    // 2043 + 8192 = 79 * 128 + 123.
    EXPECT_EQ(command(0, 2, 2043)[3][2], 79);
    EXPECT_EQ(command(0, 2, 2043)[4][2], 123);
    // Nothing clears the messages between the cases, so this one check covers all three commands.
    EXPECT_TRUE(shownMessages().empty());
}

// The layer the instrument adds, duplicates or deletes on command is an edit of the channel's
// program, as a pasted layer is: the buffer is marked edited, so a program chosen next asks first
// and a stored program's reply does not name the channel's program.
TEST_F(LayerCommands, ALayerCommandIsAnEditOfTheProgram)
{
    struct Case {
        const char* what;
        int channel, layers;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"add an FM layer", 0, 1, [] { Copy_Module::Fun_Add_Layer(0, 2043, 0); }},
        {"duplicate layer 2", 1, 2, [] { Copy_Module::Fun_Duplicate_Layer(1, 1); }},
        {"delete layer 1", 2, 3, [] { Copy_Module::Fun_Delete_Layer(2, 0); }},
    };
    for (const Case& c : cases) {
        hold(c.channel, c.layers);
        // The flag is lowered by hand and the count read after loading, so whatever loading did to
        // them cannot pass for the effect of the command.
        program(c.channel).UnsavedEdits = false;
        const uint64_t count = program(c.channel).EditCount;
        c.run();
        EXPECT_TRUE(program(c.channel).UnsavedEdits) << c.what;
        // Only a rise is required, not a step of one, so a command may count more than one edit.
        EXPECT_GT(program(c.channel).EditCount, count) << c.what;
        expectAgree(c.channel);
    }
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(LayerCommands, DuplicateGivesTheEditorTheInstrumentsCopyBehindTheLayer)
{
    hold(2, 3);
    // The arguments are mode, channel and layer index. Copying index 1 of L1, L2, L3 must give L1,
    // L2, L2, L3: the copy lands at index 2 and the old third layer moves to index 3.
    Copy_Module::CALL_Layer_Duplicate(0, 2, 1);
    ASSERT_EQ(program(2).ProgramLayerNo, 4);
    EXPECT_EQ(program(2).LAY_X[2].Layer_Name(), "L2");
    EXPECT_EQ(program(2).LAY_X[3].Layer_Name(), "L3");
    expectAgree(2);
    // Another mode does nothing.
    sim->transport().clearSent();
    // The sent log was emptied just before, so the check that follows speaks of this call alone.
    Copy_Module::CALL_Layer_Duplicate(1, 2, 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(program(2).ProgramLayerNo, 4);
}

TEST_F(LayerCommands, RefusedOrUnansweredCommandsAreReported)
{
    // The only layer is not removed, and nothing is sent.
    hold(1, 1);
    Paste_Module_Layer::Remove_Layer(1, 0);
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Layer 1 cannot be removed!"});
    EXPECT_TRUE(sent().empty());
    // The layer and the count are the instrument's to check: the command goes out, and the
    // program taken back tells that the instrument did not carry it out.
    struct Refused {
        // One count serves for before and after, since a command the instrument does not carry out
        // must leave the number of layers as it was.
        const char* what;
        int layers;
        std::function<void()> run;
        std::vector<CC> bytes;
        std::string message;
    };
    const std::vector<Refused> refused = {
        {"a layer the program does not have", 2, [] { Copy_Module::Fun_Duplicate_Layer(1, 5); }, command(1, 3, 5),
         "Duplicating layer 6: the instrument's program has 2 layers; the editor now shows it as the instrument holds it."},
        {"a layer added to a full program", 32, [] { Copy_Module::Fun_Add_Layer(1, 2043, 0); }, command(1, 2, 2043),
         "Adding a layer: the instrument's program has 32 layers; the editor now shows it as the instrument holds it."},
        {"a layer deleted that the program does not have", 2, [] { Copy_Module::Fun_Delete_Layer(1, 7); }, command(1, 4, 7),
         "Deleting layer 8: the instrument's program has 2 layers; the editor now shows it as the instrument holds it."},
    };
    for (const Refused& r : refused) {
        // The messages are compared as a complete list, so the refusal above and those of earlier
        // cases have to go first.
        shownMessages().clear();
        hold(1, r.layers);
        r.run();
        EXPECT_EQ(controlChanges(), r.bytes) << r.what;
        EXPECT_EQ(shownMessages(), std::vector<std::string>{r.message}) << r.what;
        EXPECT_EQ(program(1).ProgramLayerNo, r.layers) << r.what;
        expectAgree(1);
    }
    // The instrument does not answer: the editor says so.
    shownMessages().clear();
    hold(1, 2);
    // Silence starts after the program is in place, so it is the delete that goes unanswered.
    sim->setSilent(true);
    Copy_Module::Fun_Delete_Layer(1, 1);
    // Calling back() on an empty vector is undefined, hence the assertion before the text is
    // searched.
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_NE(shownMessages().back().find("could not be received"), std::string::npos) << shownMessages().back();
}

TEST_F(LayerCommands, InsertSendsCommonLayerCommonAndOpensTheImportWindow)
{
    hold(4, 2);
    const ByteBuffer image = namedLayer("Added", 9);
    ASSERT_TRUE(Paste_Module_Layer::Insert_Layer(4, image.toString()));
    // Common with the raised count, the new layer, the common again; then the program comes back.
    const std::vector<std::pair<int, int>> dumps = editDumps(4);
    // Only the first three dumps are pinned down; further ones are allowed. With two layers loaded
    // the new one takes index 2, which shows as the sub number of the second dump, as the
    // simulator's layer and in the recorded import.
    ASSERT_GE(dumps.size(), 3u);
    EXPECT_EQ(dumps[0], std::make_pair(0, 0));
    EXPECT_EQ(dumps[1], std::make_pair(1, 2));
    EXPECT_EQ(dumps[2], std::make_pair(0, 0));
    EXPECT_EQ(simLayer(4, 2), image);
    expectAgree(4);
    EXPECT_EQ(imports, (std::vector<std::pair<Int, Int>>{{4, 2}}));
}

TEST_F(LayerCommands, InsertRefusesAFullProgramAndMalformedLayers)
{
    hold(4, 32);
    EXPECT_FALSE(Paste_Module_Layer::Insert_Layer(4, namedLayer("x", 1).toString()));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Cannot insert more layers!"});
    // The upper edge: from 31 layers one insertion still succeeds and reaches 32, the count
    // refused just above.
    hold(4, 31);
    ASSERT_TRUE(Paste_Module_Layer::Insert_Layer(4, namedLayer("x", 1).toString()));
    EXPECT_EQ(program(4).ProgramLayerNo, 32);
    expectAgree(4);

    hold(5, 2);
    shownMessages().clear();
    // Both altered images keep the full layer length, so it is their content that gets them
    // refused: a 7 in byte 280, or a 2 there together with 40 in byte 281.
    ByteBuffer badMode = namedLayer("y", 2);
    badMode.setByte(280, 7);
    ByteBuffer badSource = namedLayer("z", 3);
    badSource.setByte(280, 2);
    badSource.setByte(281, 40);
    for (const std::string& bad : {std::string(), std::string(49, '\1'), std::string(317, '\1'), std::string(319, '\1'),
                                   badMode.toString(), badSource.toString()})
        EXPECT_FALSE(Paste_Module_Layer::Insert_Layer(5, bad)) << bad.size();
    // One message for each of the six images. Unlike pasting, inserting also reports an empty or
    // 49-byte image.
    EXPECT_EQ(shownMessages().size(), 6u);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(program(5).ProgramLayerNo, 2);
    // The list may still hold the import of the successful insertion on channel index 4, so the
    // channel of the last entry is checked instead of demanding an empty list.
    EXPECT_TRUE(imports.empty() || imports.back().first != 5);
}

TEST_F(LayerCommands, PasteAndInitialiseReplaceOneLayer)
{
    hold(0, 3);
    // An image under 50 bytes: nothing, silently; from 50 bytes on a short image is refused.
    for (const std::string& shortImage : {std::string(), std::string(1, '\1'), std::string(49, '\1')})
        EXPECT_FALSE(Paste_Module_Layer::Paste_Layer_Fun_One(0, 1, 1, shortImage)) << shortImage.size();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_FALSE(Paste_Module_Layer::Paste_Layer_Fun_One(0, 1, 1, std::string(50, '\1')));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"The layer data has 50 bytes; a layer has 318. Nothing was changed or sent."});
    EXPECT_TRUE(sent().empty());
    shownMessages().clear();
    // A layer the program does not have.
    EXPECT_FALSE(Paste_Module_Layer::Paste_Layer_Fun_One(0, 3, 1, namedLayer("x", 1).toString()));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Layer 4 does not exist!"});
    EXPECT_TRUE(sent().empty());

    const ByteBuffer image = namedLayer("Pasted", 5);
    ASSERT_TRUE(Paste_Module_Layer::Paste_Layer_Fun_One(0, 1, 1, image.toString()));
    EXPECT_EQ(editorLayer(0, 1), image);
    // The whole list is compared: replacing a layer sends that one layer and no common dump, as
    // the layer count does not change.
    EXPECT_EQ(editDumps(0), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(simLayer(0, 1), image);

    // Initialising the third layer: the first layer of stored program 2047, count unchanged.
    ObjProgramClass& initial = Declaration_Module::MtnOBJ->Program[2047];
    // The complete program goes in before its first layer is set; in the other order the copy
    // would replace the "Fresh" layer.
    initial.CopyFrom(programImage("Init", 2));
    initial.SET_Layer(0, namedLayer("Fresh", 77));
    EXPECT_EQ(Paste_Module_Layer::Initial_Layer(), namedLayer("Fresh", 77));
    sim->transport().clearSent();
    Layer_Menu_Module::commands().initialiseLayer(0, 2);
    EXPECT_EQ(editorLayer(0, 2), namedLayer("Fresh", 77));
    EXPECT_EQ(program(0).ProgramLayerNo, 3);
    expectAgree(0);
}

TEST_F(LayerCommands, TheLayerTilesMenuDuplicatesRemovesAndAddsOnTheInstrument)
{
    hold(0, 2);
    Declaration_Module::CUR_CHANNEL = 0;
    // Answers a menu with the given value only if an enabled entry carries it, and otherwise with
    // no choice. A missing or disabled entry therefore shows up as a layer count that did not
    // change. The value is captured by copy because the chooser runs after this lambda has
    // returned.
    auto choose = [](Int value) {
        Layer_Menu_Module::setChooser([value](const Layer_Menu_Module::Menu& menu, Int, Int) {
            for (const auto& e : menu)
                if (e.value == value && e.enabled)
                    return std::optional<Int>(value);
            return std::optional<Int>();
        });
    };
    choose(9); // "Duplicate Layer 2"
    Layer_Menu_Module::PopOneLayer(1, 0, 0);
    EXPECT_EQ(program(0).ProgramLayerNo, 3);
    expectAgree(0);
    choose(5); // "Remove Layer 1"
    Layer_Menu_Module::PopOneLayer(0, 0, 0);
    EXPECT_EQ(program(0).ProgramLayerNo, 2);
    // The program went from L1, L2 to L1, L2, L2 and lost its first layer, so L2 now leads.
    EXPECT_EQ(program(0).LAY_X[0].Layer_Name(), "L2");
    expectAgree(0);
    choose(4); // "Add New Layer": a standard layer through edit-buffer dumps
    Layer_Menu_Module::PopOneLayer(0, 0, 0);
    EXPECT_EQ(program(0).ProgramLayerNo, 3);
    expectAgree(0);
    EXPECT_EQ(imports.back(), (std::pair<Int, Int>{0, 2}));
    // The add-layer menu's FM entry commands the instrument; the new layer is an FM layer.
    Layer_Menu_Module::setChooser([](const Layer_Menu_Module::Menu&, Int, Int) { return std::optional<Int>(2); });
    // This chooser returns 2 without looking at the entries, so unlike choose it does not prove
    // that the entry is offered or enabled.
    Layer_Menu_Module::PopUpAdd(0, 0, 0);
    ASSERT_EQ(program(0).ProgramLayerNo, 4);
    EXPECT_TRUE(program(0).is_FML(3));
    expectAgree(0);
    EXPECT_TRUE(shownMessages().empty());
}

TEST_F(LayerCommands, TheWaitEndsWithItsTimerOrAtOnceOnAClick)
{
    // Without a replacement waiter ShowWait puts up its real window, which this test needs, and no
    // longer feeds the waits list.
    Copy_Module::setWaiter({});
    QElapsedTimer clock;
    clock.start();
    Copy_Module::ShowWait("Deleting Layer 2 ...", 60);
    // Asks for 50 of the 60 ms, leaving room for a timer that fires slightly early.
    EXPECT_GE(clock.elapsed(), 50);
    std::string shown;
    bool endedByTheClick = false;
    bool clicked = false;
    // Registered before ShowWait because that call returns only when the wait is over. The
    // captured locals outlive it, so the callback can write to them.
    testsupport::whenShown<WaitWin>(
        [&shown, &endedByTheClick](WaitWin& w) {
            // The text is taken only while the window is the active modal one, so the later
            // comparison of shown proves modality as well as wording.
            if (QApplication::activeModalWidget() == &w)
                shown = w.Mess;
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            // sendEvent delivers the click before it returns, so the visibility read next reflects
            // the click and not the 5000 ms timer.
            QApplication::sendEvent(&w, &press);
            endedByTheClick = !w.isVisible();
        },
        clicked);
    Copy_Module::ShowWait("Duplicating Layer 1 ...", 5000);
    EXPECT_TRUE(clicked) << "the wait was never shown";
    EXPECT_TRUE(endedByTheClick) << "the click did not end the wait at once";
    EXPECT_EQ(shown, "Duplicating Layer 1 ...");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LayerCommands, ALayerFromAFileIsCheckedLikeAPastedOne)
{
    hold(2, 2);
    const std::string path = platform::applicationFolder() + "/checked.vorlan_lr";
    // Wraps the packed image in the file's opening and closing markers. Each call replaces the
    // same file, so the good layer is loaded from the path that was refused before.
    auto write = [&](const ByteBuffer& image) {
        ASSERT_TRUE(platform::writeWholeFile(
            path, "Layer*Dat>000" + MIDI_codec_Module::Data_Pack(image).toString() + "<Layer*Dat000"));
    };
    ByteBuffer bad = namedLayer("Odd", 3);
    bad.setByte(280, 9);
    write(bad);
    EXPECT_FALSE(Mtn_File_Module::LoadTo_Single_Layer_Edit(2, 1, false, path));
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_TRUE(sent().empty());
    // The refused image must not have reached the editor's own program either.
    EXPECT_NE(editorLayer(2, 1), bad);
    write(namedLayer("Good", 4));
    EXPECT_TRUE(Mtn_File_Module::LoadTo_Single_Layer_Edit(2, 1, false, path));
    EXPECT_EQ(editorLayer(2, 1), namedLayer("Good", 4));
    EXPECT_EQ(simLayer(2, 1), namedLayer("Good", 4));
}

TEST_F(LayerCommands, AnAlgorithmLoadStillSendsTheLayerItChanged)
{
    // Loading an algorithm file asks for the layer's current image to be sent again (an empty
    // image); the layer check must not swallow that request.
    hold(2, 2);
    const ByteBuffer before = editorLayer(2, 1);
    // Calls the hook directly instead of loading a file. The last argument, 5, is the value
    // expected in byte 11 of the dump.
    ASSERT_TRUE(Mtn_File_Module::editSendHooks.sendEditLayer(2, 1, std::string(), 5));
    // Counted by hand because editDumps accepts only dumps with 1 in byte 11.
    int layerDumps = 0;
    for (const auto& m : sent())
        layerDumps += m.size() > 13 && uint8_t(m[5]) == 2 && uint8_t(m[8]) == 2 && uint8_t(m[9]) == 1 &&
                      uint8_t(m[10]) == 1 && uint8_t(m[11]) == 5;
    EXPECT_EQ(layerDumps, 1);
    EXPECT_EQ(editorLayer(2, 1), before);
}
