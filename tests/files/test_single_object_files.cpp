// Files of one object: algorithms with their function values, layers and stored objects.
#include "model/Declaration_Module.h"
#include "model/ModToVP_module.h"
#include "files/BankLoaders.h"
#include "files/Check_Obj_Module.h"
#include "tables/Mtn_File_Module.h"
#include "files/MixerFile.h"
#include "files/SingleObjectFiles.h"
#include "files/DocumentTypes.h"
#include "files/StoreAccess.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"
#include "model/MtnClass.h"
#include "files/Xel_FileM_Module.h"
#include "model/MtnProgClass.h"
#include "platform/FileDialogs.h"
#include "platform/EventLoop.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Mtn_File_Module;

namespace {

// Builds the algorithm text that the tests save and load: 24 bytes stepping by 11, from 0 up to
// 253, run through Data_Pack. The step keeps each value within one byte and makes all 24 differ,
// so a shifted or swapped byte shows in a comparison. From index 12 (132) on, the values exceed
// 127, the top of a MIDI data byte.
std::string algData()
{
    platform::ByteBuffer image(24);
    for (std::size_t i = 0; i < 24; ++i)
        image.setByte(i, static_cast<int>(i * 11));
    return MIDI_codec_Module::Data_Pack(image).toString();
}

// Fills a record with consecutive values from base upwards, so that a misplaced entry is noticed:
// record(20) runs from 20 at index 0 to 34 at index 14. A negative base gives mixed signs, as
// record(-7) runs from -7 to 7.
FunctionRecord record(int64_t base)
{
    FunctionRecord r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = base + static_cast<int64_t>(i);
    return r;
}

// Gives each test a fresh object store and temporary folders, and puts recorders in place of the
// two send hooks. A test can then read what a load would have sent, and in what mode, from the
// vectors and the two last texts.
class SingleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The message list outlives a single test, and many tests compare its exact size, so it
        // has to start empty.
        testsupport::shownMessages().clear();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        // The recorder keeps channel, layer and mode as one triple and drops the final bool. The
        // algorithm text goes to lastAlg, which holds just the latest call.
        editSendHooks.sendEditAlg = [this](int64_t ch, int64_t layer, const std::string& alg, int64_t mode, bool) {
            sentAlg.push_back({ch, layer, mode});
            lastAlg = alg;
        };
        // Unlike the algorithm hook this one reports a result; returning true lets the loader
        // treat the layer as sent.
        editSendHooks.sendEditLayer = [this](int64_t ch, int64_t layer, const std::string& image, int64_t mode) {
            sentLayer.push_back({ch, layer, mode});
            lastLayer = image;
            return true;
        };
    }
    void TearDown() override
    {
        // Both hooks captured this fixture by pointer, so they must go before it is destroyed; a
        // later load would otherwise call into a dead object.
        editSendHooks = {};
        Declaration_Module::MtnOBJ.clear();
    }
    testsupport::TempFolders folders;
    // One {channel, layer, mode} triple per call, in call order, so the size also tells how often
    // a load has sent.
    std::vector<std::array<int64_t, 3>> sentAlg, sentLayer;
    std::string lastAlg, lastLayer;
};

} // namespace

TEST(AlgorithmText, WritesAndReadsTheSingleAlgorithmForm)
{
    FunctionRecord a = record(0), b = record(20), c = record(-7), d = record(100);
    // The last entry breaks the run of consecutive values (it would be 14), so the round trip also
    // covers a record that is not a plain sequence.
    a[14] = 60;
    std::string text = S_Format_mTn_AlgFun(algData(), a, b, c, d);
    EXPECT_EQ(text.size(), 137u);
    EXPECT_EQ(text.substr(0, 14), "Alg**Data>0000");
    EXPECT_TRUE(isAlgorithmFile(text));
    AlgorithmFile back = U_Format_Mtn_AlgFun(text);
    EXPECT_EQ(back.alg, algData());
    EXPECT_EQ(back.a, a);
    EXPECT_EQ(back.b, b);
    EXPECT_EQ(back.c, c); // negative modulation amounts come back negative
    EXPECT_EQ(back.d, d);

    // A value section cut short gives zeros for the missing entries.
    std::string shortText = "Alg**Data>0000" + algData() + "<Alg**Data0000AlgFnData>\x05\x06<AlgFnData";
    AlgorithmFile partial = U_Format_Mtn_AlgFun(shortText);
    EXPECT_EQ(partial.a[0], 5);
    EXPECT_EQ(partial.a[1], 6);
    EXPECT_EQ(partial.d[14], 0);
    // The reader tolerates the short section, but the file check does not. Code that must not
    // accept a cut file therefore has to ask isAlgorithmFile before it uses the parsed records.
    EXPECT_FALSE(isAlgorithmFile(shortText));
}

// A chunk is taken when its content is either the packed form of the 24 bytes or the 24 bytes
// themselves, with or without a number after the tags. With another length the caller's string
// stays as it was.
TEST(AlgorithmText, AlgorithmChunkLengthRule)
{
    std::string alg = "previous";
    U_Format_Mtn_Alg("Alg**Data>0000" + algData() + "<Alg**Data0000", alg);
    EXPECT_EQ(alg, algData());
    std::string image(24, 'x');
    U_Format_Mtn_Alg("Alg**Data>" + image + "<Alg**Data", alg);
    EXPECT_EQ(alg, image);
    std::string kept = "kept";
    // Thirty characters fit neither accepted form, so the output argument must keep its earlier
    // content and not be emptied.
    U_Format_Mtn_Alg("Alg**Data>" + std::string(30, 'y') + "<Alg**Data", kept);
    EXPECT_EQ(kept, "kept");

    // Inside a bank the chunk is picked by the number in its tags: asking for 3 finds it, while 4
    // yields an empty string and not the nearest chunk.
    std::string bank = "Alg**Bank>" + formatChunk("Alg**Data>", "<Alg**Data", 3, image) + "<Alg**Bank";
    EXPECT_EQ(U_Format_Mtn_Alg_One(bank, 3), image);
    EXPECT_EQ(U_Format_Mtn_Alg_One(bank, 4), "");
}

TEST_F(SingleFiles, AlgorithmFileIntoALayer)
{
    FunctionRecord a = record(1);
    a[14] = 60;
    std::string path = folders.app() + "/A.vorlan_ag";
    ASSERT_TRUE(Save_Single_Alg(algData(), a, record(2), record(3), record(4), false, path));
    ASSERT_TRUE(LoadTo_Single_Alg_Edit(2, 5, false, path));
    // The function values land in the row of the target layer, 5. Mod_D_Box starts with 4 because
    // the fourth record was saved as record(4), which shows that the four records keep their order
    // through the file.
    EXPECT_EQ(ModToVP_module::Mod_A_Box[5][14], 60);
    EXPECT_EQ(ModToVP_module::Mod_D_Box[5][0], 4);
    ASSERT_EQ(sentAlg.size(), 1u);
    EXPECT_EQ(sentAlg[0], (std::array<int64_t, 3>{2, 5, 1}));
    EXPECT_EQ(lastAlg, algData());
    ASSERT_EQ(sentLayer.size(), 1u);
    // The last 5 is the mode and not the layer again. An algorithm load sends the algorithm in
    // mode 1 and then the layer in mode 5, whereas a plain layer load sends its layer in mode 1.
    EXPECT_EQ(sentLayer[0], (std::array<int64_t, 3>{2, 5, 5}));

    // Another kind of file, a truncated file and a missing file are refused without change.
    auto before = ModToVP_module::Mod_A_Box;
    std::string text = platform::readWholeFile(path).value_or("");
    // The three texts are a cut at 60 bytes, a cut at 136, one byte less than the 137 measured for
    // the text of S_Format_mTn_AlgFun, and a bank of another kind. The middle one shows that
    // losing a single byte is enough for a refusal.
    for (const std::string& bad : {text.substr(0, 60), text.substr(0, 136), std::string("Song*Bank><Song*Bank")}) {
        ASSERT_TRUE(platform::writeWholeFile(path, bad));
        EXPECT_FALSE(LoadTo_Single_Alg_Edit(2, 6, false, path));
    }
    EXPECT_FALSE(LoadTo_Single_Alg_Edit(2, 6, false, folders.app() + "/none"));
    EXPECT_EQ(ModToVP_module::Mod_A_Box, before);
    EXPECT_EQ(sentAlg.size(), 1u);
    // Three bad files and one missing file make four messages, one for each refusal; the
    // successful save and load before them showed none.
    EXPECT_EQ(testsupport::shownMessages().size(), 4u);
}

// Writing and loading an algorithm file give the event loop a turn after each of the 15 entry
// indexes of the function records.
TEST_F(SingleFiles, AlgorithmRecordLoopsGiveATurnAfterEachIndex)
{
    FunctionRecord a = record(1);
    a[14] = 60;
    // Formatted before yielding is switched on, so the comparison below also shows that giving the
    // event loop turns does not alter the text.
    const std::string whole = S_Format_mTn_AlgFun(algData(), a, record(2), record(3), record(4));
    std::string path = folders.app() + "/R.vorlan_ag";
    ASSERT_TRUE(platform::writeWholeFile(path, whole));
    // The first pass formats the text and the second loads the file. Each has its own turn
    // counter, so turns from writing cannot make up for turns missing in loading.
    for (bool load : {false, true}) {
        SCOPED_TRACE(load);
        testsupport::EventLoopTurns turns;
        platform::setYieldEnabled(true);
        if (load)
            EXPECT_TRUE(LoadTo_Single_Alg_Edit(1, 4, false, path));
        else
            EXPECT_EQ(S_Format_mTn_AlgFun(algData(), a, record(2), record(3), record(4)), whole);
        // Yielding is a global switch and must be off again for the following tests. The checks
        // before it are EXPECT, which do not leave the function on failure, so this line is still
        // reached.
        platform::setYieldEnabled(false);
        // A lower bound and not an exact count, because other steps on the way may yield as well.
        EXPECT_GE(turns.count(), 15);
    }
    EXPECT_EQ(ModToVP_module::Mod_A_Box[4][14], 60);
}

TEST_F(SingleFiles, AlgorithmBankLoadAsksToTransmitOnlyWithTheBankWindowOpen)
{
    // An unpacked image of 24 equal bytes, stored under number 1, so it must turn up unchanged in
    // Alg[1].
    const std::string image(24, '\x05');
    const std::string path = folders.app() + "/Algs.vorlan_ab";
    ASSERT_TRUE(platform::writeWholeFile(
        path, "Alg**Bank>" + formatChunk("Alg**Data>", "<Alg**Data", 1, image) + "<Alg**Bank"));
    int redraws = 0, transmitted = 0;
    // These hooks hold references to the local counters, which is why they are cleared at the end;
    // TearDown resets just the edit hooks.
    bankLoadHooks.redrawAlgorithmLists = [&] { ++redraws; };
    bankLoadHooks.showTransmitDialog = [&](int kind) { transmitted = kind; };
    // Yes is preset before the first load on purpose: a question asked too early would be answered
    // with Yes, open the dialog and show up in transmitted.
    testsupport::setMessageAnswer(1); // Yes, should anything be asked
    // Only the algorithm editor open: its list is redrawn, nothing is asked or sent.
    Declaration_Module::ALG_Win = 1;
    Declaration_Module::ALGBank_Win = 0;
    ASSERT_TRUE(LoadTo_Bank_Alg_File(false, path));
    EXPECT_EQ(Declaration_Module::MtnOBJ().Alg[1].DATA.toString(), image);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(testsupport::shownMessages().empty());
    EXPECT_EQ(transmitted, 0);
    // With the bank window open the question comes, and Yes opens the transmit dialog.
    Declaration_Module::ALG_Win = 0;
    Declaration_Module::ALGBank_Win = 1;
    ASSERT_TRUE(LoadTo_Bank_Alg_File(false, path));
    // The counter runs on over both loads, so 2 means one more redraw, this time with the bank
    // window open in place of the algorithm editor.
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(testsupport::shownMessages(), std::vector<std::string>{"Transmit Alg User Data?" + Declaration_Module::NL +
                                                                     "This may replace existing User Algs."});
    EXPECT_EQ(transmitted, 200);
    Declaration_Module::ALGBank_Win = 0;
    testsupport::setMessageAnswer(0);
    bankLoadHooks = {};
}

TEST_F(SingleFiles, LayerFileText)
{
    std::string data(150, '\x11');
    std::string text = std::string("Layer*Dat>005") + data + "<Layer*Dat005";
    // A wanted number of -1 takes the chunk whatever number it bears. Any other number must match
    // the one in the tags, so 2 finds nothing in a chunk marked 005.
    EXPECT_EQ(U_Format_Mtn_Layer(text, -1), data);
    EXPECT_EQ(U_Format_Mtn_Layer(text, 2), "");
    EXPECT_EQ(U_Format_Mtn_Layer(text, 5), data);

    // A layer file's layer lands where the caller says.
    platform::ByteBuffer image(318);
    image.setByte(0, 42);
    std::string file = std::string("Layer*Dat>005") + MIDI_codec_Module::Data_Pack(image).toString() + "<Layer*Dat005";
    std::string path = folders.app() + "/L.vorlan_lr";
    ASSERT_TRUE(platform::writeWholeFile(path, file));
    ASSERT_TRUE(LoadTo_Single_Layer_Edit(0, 0, false, path));
    ASSERT_EQ(sentLayer.size(), 1u);
    // The file says layer 5 and the caller says layer 0; the caller wins.
    EXPECT_EQ(sentLayer[0], (std::array<int64_t, 3>{0, 0, 1}));
    EXPECT_EQ(lastLayer, image.toString());

    // A short or foreign layer chunk is refused and sends nothing.
    ASSERT_TRUE(platform::writeWholeFile(path, std::string("Layer*Dat>000") + std::string(50, 'x') + "<Layer*Dat000"));
    EXPECT_FALSE(LoadTo_Single_Layer_Edit(0, 0, false, path));
    EXPECT_EQ(sentLayer.size(), 1u);
    EXPECT_FALSE(LoadTo_Single_Layer_Edit(0, 40, false, path));
}

// A layer file goes where the caller aims it, and the layer's place is checked where it is stored
// and sent, not before the file is read; a layer the program has no slot for fails where it is
// packed for saving.
TEST_F(SingleFiles, TheLayersPlaceIsCheckedWhereItIsStoredAndPacked)
{
    platform::ByteBuffer image(318);
    const std::string path = folders.app() + "/L.vorlan_lr";
    ASSERT_TRUE(platform::writeWholeFile(
        path, std::string("Layer*Dat>000") + MIDI_codec_Module::Data_Pack(image).toString() + "<Layer*Dat000"));
    // Each pair has one index out of range, at the upper end or below zero, and one ordinary
    // index. A check on either argument before the file is read would therefore show as a missing
    // send.
    const std::array<int64_t, 2> aims[] = {{16, 0}, {0, 32}, {-1, 3}, {2, -1}};
    for (const auto& [channel, layer] : aims)
        EXPECT_TRUE(LoadTo_Single_Layer_Edit(channel, layer, false, path));
    ASSERT_EQ(sentLayer.size(), 4u);
    // The recorder does no range check, so it shows the numbers exactly as the loader passes them
    // on: not clamped, and in the order of the calls.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(sentLayer[i], (std::array<int64_t, 3>{aims[i][0], aims[i][1], 1}));

    MtnProgClass edit;
    for (int64_t layer : {-1, 33}) {
        SCOPED_TRACE(layer);
        // Packing indexes the layer directly, so a bad number ends in an exception and not in a
        // false return; callers have to pass a valid layer or catch it.
        EXPECT_THROW(Save_Single_Layer(edit, layer, false, folders.app() + "/X.vorlan_lr"),
                     platform::OutOfBoundsException);
    }
}

TEST_F(SingleFiles, StoredProgramAndMultiFiles)
{
    MtnClass& store = Declaration_Module::MtnOBJ();
    store.Program[7].DATA = platform::ByteBuffer(300);
    store.Multi[9].DATA = platform::ByteBuffer::fromBytes({1, 2, 3});
    std::string p = folders.app() + "/P.vorlan_pr";
    ASSERT_TRUE(Save_Single_Program_ROM(7, false, p));
    // The file is the stored chunk byte for byte, with nothing put before or after it.
    EXPECT_EQ(platform::readWholeFile(p).value_or(""), storedChunk(store, kTypeProgram, 7));
    std::string m = folders.app() + "/M.vorlan_mt";
    ASSERT_TRUE(Save_Single_Setup_ROM(9, false, m));
    // The number after the opening tag is the index in the store, so entry 9 is written as 9.
    EXPECT_EQ(Get_ID_Nu_File(platform::readWholeFile(m).value_or(""), "Set**Dat*>"), 9);
    // Entry 10 was never filled in the fresh store. The save must refuse it before it creates a
    // file, or an empty file would be left behind.
    EXPECT_FALSE(Save_Single_Setup_ROM(10, false, folders.app() + "/Empty.vorlan_mt"));
    EXPECT_FALSE(platform::fileExists(folders.app() + "/Empty.vorlan_mt"));
}

TEST_F(SingleFiles, AnEmptyProgramOrLayerIsNotSavedAsAFileThatLoadsNothing)
{
    // Such a file would hold no object, every load would refuse it, and the save would report
    // success: it is refused and said.
    const std::string program = folders.app() + "/Empty.vorlan_pr";
    EXPECT_FALSE(Save_Single_Program_ROM(8, false, program));
    EXPECT_FALSE(platform::fileExists(program));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);
    // The message gives the store index as it is, without counting from one.
    EXPECT_EQ(testsupport::shownMessages()[0], "Program 8 holds no data; nothing was saved.");

    // A newly made program has no data in its layers, so layer 2 is a valid place with nothing in
    // it. That gives a message and false, unlike a layer number out of range, which throws.
    MtnProgClass edit;
    const std::string layer = folders.app() + "/Empty.vorlan_lr";
    EXPECT_FALSE(Save_Single_Layer(edit, 2, false, layer));
    EXPECT_FALSE(platform::fileExists(layer));
    ASSERT_EQ(testsupport::shownMessages().size(), 2u);
    EXPECT_EQ(testsupport::shownMessages()[1], "The layer holds no data; nothing was saved.");

    // An empty file loads nothing, and says so.
    ASSERT_TRUE(platform::writeWholeFile(layer, ""));
    EXPECT_FALSE(LoadTo_Single_Layer_Edit(0, 0, false, layer));
    EXPECT_TRUE(sentLayer.empty());
    ASSERT_EQ(testsupport::shownMessages().size(), 3u);
    EXPECT_EQ(testsupport::shownMessages()[2], "The file is empty. Nothing was changed.");
}

TEST_F(SingleFiles, FXChainCheckAndRefusals)
{
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(nullptr), "FXChain data missing - Receive object again.");
    // A chain object without data gets the same answer as a null pointer, so callers can pass
    // either without a test of their own.
    FXChainClass chain;
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&chain), "FXChain data missing - Receive object again.");
    chain.Chain = "base";
    chain.DAT_C = platform::ByteBuffer(500);
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&chain), ""); // a base and no boxes
    // With byte 351 left unset no box was asked for; at 4 the first four are. Index 2 is the one
    // left empty, and the message counts from one, hence Box No. 3.
    chain.DAT_C.setByte(351, 4);
    chain.ChainBox[0] = chain.ChainBox[1] = chain.ChainBox[3] = "box";
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&chain), "FXChain Box No. 3 - Receive object again.");

    std::string path = folders.app() + "/C.vorlan_fx";
    // Saving runs the same check first, so the incomplete chain costs one message and no file is
    // made.
    EXPECT_FALSE(Save_Single_FXChain(&chain, false, path));
    EXPECT_FALSE(platform::fileExists(path));
    ASSERT_EQ(testsupport::shownMessages().size(), 1u);

    ASSERT_TRUE(platform::writeWholeFile(path, "Song*Bank><Song*Bank"));
    EXPECT_FALSE(LoadTo_Single_FXChain_Edit(false, path));
    EXPECT_EQ(testsupport::shownMessages().size(), 2u);
}

TEST_F(SingleFiles, AProgramFileIsOfTheOrganTypeWhenItsProgramIsAnOrganProgram)
{
    std::vector<platform::FileDialogRequest> requests;
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        // Keeps a copy of each request, so the tests can look at the proposed type even though the
        // dialog is cancelled.
        requests.push_back(r);
        return std::nullopt; // cancelled: nothing is written
    });
    MtnClass& store = Declaration_Module::MtnOBJ();
    for (bool organ : {true, false}) {
        // A new buffer in each pass removes the mark set in the pass before. Byte 157 at 120 makes
        // the program count as organ, giving document type 6; without it the type is 13.
        store.Program[7].DATA = platform::ByteBuffer(300);
        if (organ)
            store.Program[7].DATA.setByte(157, 120);
        EXPECT_FALSE(Save_Single_Program_ROM(7, true, "Drawbars"));
        ASSERT_FALSE(requests.empty());
        EXPECT_TRUE(requests.back().save);
        EXPECT_EQ(requests.back().extension, Xel_FileM_Module::documentTypeFor(organ ? 6 : 13)->extension) << organ;

        MtnProgClass edit;
        // An edited program carries the choice in a flag and not in its data bytes, and has to
        // lead to the same two types. With an empty path the dialog opens although ask is false.
        edit.Zuvon = organ;
        EXPECT_FALSE(Save_Single_Program(edit, false, ""));
        EXPECT_EQ(requests.back().extension, Xel_FileM_Module::documentTypeFor(organ ? 6 : 13)->extension) << organ;
    }
    // If both types had the same extension, the comparisons in the loop would hold whichever type
    // was chosen.
    EXPECT_NE(Xel_FileM_Module::documentTypeFor(6)->extension, Xel_FileM_Module::documentTypeFor(13)->extension);
    const std::size_t asked = requests.size();

    // Without asking, the file at the path is replaced whole.
    const std::string path = folders.app() + "/Organ.vorlan_pr";
    // 5000 bytes are far more than the new chunk needs, so a write that did not shorten the file
    // would leave a tail of x and fail the comparison.
    ASSERT_TRUE(platform::writeWholeFile(path, std::string(5000, 'x')));
    ASSERT_TRUE(Save_Single_Program_ROM(7, false, path));
    EXPECT_EQ(platform::readWholeFile(path).value_or(""), storedChunk(store, kTypeProgram, 7));
    EXPECT_EQ(requests.size(), asked);
    // The handler refers to the local request list and is global, so it must be taken out before
    // the list goes away.
    platform::setFileDialogHandler({});
}

TEST_F(SingleFiles, AMixerTextIsSavedAndLoadedByPathOrThroughTheDialog)
{
    namespace X = Xel_FileM_Module;
    const std::string path = folders.app() + "/one" + FileTypes_Vor::F_BelmarMixerLibrary().extension;
    std::vector<platform::FileDialogRequest> asked;
    // The handler returns the same path for saving and loading, so the text saved through one
    // dialog is what the next dialog loads.
    platform::setFileDialogHandler([&](const platform::FileDialogRequest& r) -> std::optional<std::string> {
        asked.push_back(r);
        return path;
    });
    // Straight to the path: no dialog.
    EXPECT_TRUE(MixerFile::Save_Single_Mixer("MIXTEXT", false, path));
    EXPECT_TRUE(asked.empty());
    // The old text makes sure that a load that reports success without storing anything is
    // noticed.
    X::FILEMANData = "old";
    EXPECT_TRUE(MixerFile::LoadTo_Single_Mixer(false, path));
    EXPECT_EQ(X::FILEMANData.text(), "MIXTEXT");
    // With ask (or no path), through the dialogs of the mixer type.
    EXPECT_TRUE(MixerFile::Save_Single_Mixer("OTHER", true, path));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, "Save " + FileTypes_Vor::F_BelmarMixerLibrary().name + " As...");
    EXPECT_TRUE(MixerFile::LoadTo_Single_Mixer(true, ""));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].title, "Load " + FileTypes_Vor::F_BelmarMixerLibrary().name);
    EXPECT_EQ(X::FILEMANData.text(), "OTHER");
    // An empty or missing file reads as nothing; a cancelled dialog reads nothing.
    EXPECT_FALSE(MixerFile::LoadTo_Single_Mixer(false, folders.app() + "/none.mix"));
    // A failed read does not keep the earlier text: "OTHER" from the load before is gone, so
    // callers must look at the result before they use the buffer.
    EXPECT_EQ(X::FILEMANData.size(), 0u);
    platform::setFileDialogHandler([](const platform::FileDialogRequest&) { return std::optional<std::string>(); });
    // The path names an existing file, yet cancelling wins; the argument is no fallback for a
    // dialog that was closed without a choice.
    EXPECT_FALSE(MixerFile::LoadTo_Single_Mixer(true, path));
    EXPECT_FALSE(MixerFile::Save_Single_Mixer("X", true, path));
    platform::setFileDialogHandler({});
    // The buffer belongs to the module and not to the fixture, so it is emptied by hand for the
    // tests that follow.
    X::FILEMANData.clear();
}
