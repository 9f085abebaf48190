// Every reader of the user's files against a file cut short (inside a marker, inside a body, at
// the end of a whole chunk) and a file whose opening marker was overwritten: the file is refused,
// the reason names where it was cut (the byte the file ends at) or that it is damaged, and
// nothing the editor holds changes.
#include "files/ArrangementFiles.h"
#include "files/BankLoad.h"
#include "files/BankLoaders.h"
#include "files/ObjectDataFiles.h"
#include "files/ObjectLoaderData.h"
#include "files/SingleObjectFiles.h"
#include "midi/MIDI_codec_Module.h"
#include "model/Declaration_Module.h"
#include "model/MixerImage.h"
#include "model/MtnClass.h"
#include "platform/Files.h"
#include "support/ArrangementImages.h"
#include "support/TestEnvironment.h"
#include "tables/Mtn_File_Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using testsupport::shownMessages;

namespace {

// What a reader made of a text: whether it took it, and the reason it gave when not.
struct Outcome {
    bool taken = false;
    // Holds the reader's own reason, or the last message box for loaders that take a path; empty
    // when nothing was said.
    std::string why;
};

// Keeps two stores apart: `store` is filled and serves to make the test files, while the global
// MtnOBJ starts empty and is what some of the readers load into. The edit hooks count what would
// be sent, so a refused file can be shown to have changed neither the global store nor the edit
// being played.
class FilesCutShort : public ::testing::Test {
protected:
    void SetUp() override
    {
        shownMessages().clear();
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        // The hook returns true, as for a send that worked, so that a loader which gets this far
        // is not stopped by the hook.
        Mtn_File_Module::editSendHooks.sendEditLayer = [this](int64_t, int64_t, const std::string&, int64_t) {
            ++sent;
            return true;
        };
        Mtn_File_Module::editSendHooks.sendEditAlg = [this](int64_t, int64_t, const std::string&, int64_t, bool) {
            ++sent;
        };
        // The objects refer to each other by slot number: the programs use chains 12 and 300 and
        // algorithm 1100, and the multi uses both programs. The arrangements made from them thus
        // hold several chunks, which gives places to cut beyond the first one.
        store.FXXChain[12].CopyFrom(testsupport::chainImage("Wide Hall", 12));
        store.FXXChain[300].CopyFrom(testsupport::chainImage("Layer Drive", 30));
        store.Alg[1100].CopyFrom(testsupport::algImage(11));
        store.Program[4100].CopyFrom(testsupport::programImage("Keys", 12, 0, 0, {{1, 300, 0}, {0, 0, 1100}}, 4));
        store.Program[4200].CopyFrom(testsupport::programImage("Pad", 12, 0, 0, {{0, 0, 1100}}, 8));
        store.Multi[4400].CopyFrom(testsupport::multiImage("Split", {4100, 4200}));
    }
    void TearDown() override
    {
        // The hooks capture the fixture and must be gone before it is destroyed.
        Mtn_File_Module::editSendHooks = {};
        Declaration_Module::MtnOBJ.clear();
    }
    // A loader of a file at a path, which says its refusal in a box.
    Outcome fromPath(const std::string& text, const std::function<bool(const std::string&)>& load)
    {
        // Each call writes the same path anew, so no text is left over from the case before.
        const std::string path = folders.path("file");
        EXPECT_TRUE(platform::writeWholeFile(path, text));
        // Messages are cleared after the file is written and just before the load, so the reason
        // can only come from this load.
        shownMessages().clear();
        Outcome o;
        o.taken = load(path);
        o.why = shownMessages().empty() ? std::string() : shownMessages().back();
        return o;
    }
    testsupport::TempFolders folders;
    MtnClass factory, store;
    // Never set back during a test, so a single send in any case keeps it from being 0 afterwards.
    int sent = 0;
};

// Replaces the first `count` bytes and keeps the length, so the rest of the file stays where it
// was and only the marker is damaged. A text shorter than `count` is overwritten whole.
std::string overwritten(std::string text, std::size_t count)
{
    for (std::size_t i = 0; i < count && i < text.size(); ++i)
        text[i] = '#';
    return text;
}

} // namespace

TEST_F(FilesCutShort, EveryReaderNamesWhereItsFileWasCutAndChangesNothing)
{
    // One byte is set so that the packed image is not all zero. The opening marker with its number
    // takes 13 characters, so a cut at 6 falls inside it, and overwriting 10 covers it up to the
    // ">".
    platform::ByteBuffer layerImage(318);
    layerImage.setByte(0, 42);
    const std::string layerFile =
        "Layer*Dat>005" + MIDI_codec_Module::Data_Pack(layerImage).toString() + "<Layer*Dat005";
    // One zeroed record serves for all four places, as the test needs the form of the file and not
    // its values.
    Mtn_File_Module::FunctionRecord record{};
    std::string algFile;
    {
        platform::ByteBuffer alg(24);
        algFile = Mtn_File_Module::S_Format_mTn_AlgFun(MIDI_codec_Module::Data_Pack(alg).toString(), record, record,
                                                       record, record);
    }
    const std::string programArrangement =
        SetupArrangeClass::ForProgram(store, store.Program[4100], 4100, 0, &factory)->RenderPRG(4100);
    const std::string multiArrangement = SetupArrangeClass::ForMulti(store, 4400, &factory)->RenderSTP(4400);
    const std::string allData = Mtn_File_Module::allDataText(store);
    // A bank file of FX chains, as the bank save writes it.
    const Mtn_File_Module::BankKind& chains = *Mtn_File_Module::bankKind(Mtn_File_Module::kTypeFXChain);
    // The bank is cut out of the all-data text with both its markers. The length is the end of the
    // closing marker less the start of the opening one: with the opening at 100 and a 10-character
    // closing marker at 900, it is 900 + 10 - 100 = 810.
    const std::string chainBank =
        allData.substr(allData.find(chains.bankOpen), allData.find(chains.bankClose) + std::strlen(chains.bankClose) -
                                                          allData.find(chains.bankOpen));
    // The closing marker of a chunk carries the object's number in four digits. Chain 12 is the
    // lowest one filled, so its chunk comes first, and a cut right behind it leaves a whole chunk
    // but no end of the bank.
    const std::string firstChainClose = std::string(chains.chunkClose) + "0012";
    const std::size_t firstChainEnd = chainBank.find(firstChainClose) + firstChainClose.size();
    const std::string mixer = MixerImage::packMixer(0, MixerImage::Mixer{});

    using Read = std::function<Outcome(const std::string&)>;
    // Each reader is wrapped to take a text and give an Outcome, so one table can drive them all.
    // The members in the braces are evaluated from left to right, so the reader has filled `why`
    // before it is copied.
    const Read mixerReader = [](const std::string& t) {
        std::string why;
        return Outcome{MixerImage::readMixer(t, 0, &why).has_value(), why};
    };
    const Read programArrangementReader = [&](const std::string& t) {
        std::string why;
        return Outcome{ArrangementFiles::ProgramFromText(t, 0, &why, &factory) != nullptr, why};
    };
    const Read multiArrangementReader = [&](const std::string& t) {
        std::string why;
        return Outcome{ArrangementFiles::MultiFromText(t, &why, &factory) != nullptr, why};
    };
    const Read objectLoader = [&](const std::string& t) {
        std::string why;
        return Outcome{ObjectLoaderData::readAllData(t, &factory, &why) != nullptr, why};
    };
    const Read allDataIntoStore = [&](const std::string& t) {
        // The load is done first and its result kept, because LastLoadError tells about this text
        // only after the call.
        const bool taken = Mtn_File_Module::loadAllData(Declaration_Module::MtnOBJ(), t);
        return Outcome{taken, Mtn_File_Module::LastLoadError};
    };
    // This loader and the two after it take a path instead of a text, so they go through fromPath
    // and their reason is read from the message box.
    const Read layerReader = [&](const std::string& t) {
        return fromPath(t, [](const std::string& p) { return Mtn_File_Module::LoadTo_Single_Layer_Edit(0, 0, false, p); });
    };
    const Read algReader = [&](const std::string& t) {
        return fromPath(t, [](const std::string& p) { return Mtn_File_Module::LoadTo_Single_Alg_Edit(0, 0, false, p); });
    };
    const Read chainBankReader = [&](const std::string& t) {
        return fromPath(t, [](const std::string& p) {
            return Mtn_File_Module::LoadTo_Bank_Obj(3, Declaration_Module::MtnOBJ(), false, p);
        });
    };

    // The new size is also the byte the file ends at, so a cut at 300 must be reported as "ends at
    // byte 300".
    const auto cutAt = [](std::string text, std::size_t size) { return text.substr(0, size); };
    // The table points to the readers above, which must outlive it. Where a cut is worked out from
    // the text, the expected byte is worked out the same way or left out of the reason.
    const struct Case {
        const char* what;
        const Read* read;
        std::string text;
        std::vector<std::string> says; // each in the reason
    } cases[] = {
        {"program arrangement inside its first marker", &programArrangementReader, cutAt(programArrangement, 5),
         {"cut short", "ends at byte 5"}},
        {"program arrangement inside its first number", &programArrangementReader, cutAt(programArrangement, 12),
         {"cut short", "ends at byte 12"}},
        {"program arrangement at byte 300", &programArrangementReader, cutAt(programArrangement, 300),
         {"program 4100", "cut short", "ends at byte 300"}},
        {"program arrangement at byte 500", &programArrangementReader, cutAt(programArrangement, 500),
         {"program 4100", "cut short", "ends at byte 500"}},
        {"program arrangement, its marker overwritten", &programArrangementReader, overwritten(programArrangement, 10),
         {"begin no object at byte 1"}},
        {"multi arrangement inside its body", &multiArrangementReader, cutAt(multiArrangement, 200),
         {"multi 4400", "cut short", "ends at byte 200"}},
        {"multi arrangement inside a later chunk", &multiArrangementReader,
         cutAt(multiArrangement, multiArrangement.size() - 20), {"cut short"}},
        {"layer file inside its marker", &layerReader, cutAt(layerFile, 6), {"cut short", "ends at byte 6"}},
        {"layer file inside its body", &layerReader, cutAt(layerFile, 200), {"cut short", "ends at byte 200"}},
        {"layer file, its marker overwritten", &layerReader, overwritten(layerFile, 10), {"not a layer file"}},
        {"algorithm file inside its first chunk", &algReader, cutAt(algFile, 20), {"cut short", "ends at byte 20"}},
        {"algorithm file between its chunks", &algReader, cutAt(algFile, algFile.find("AlgFnData>")),
         {"cut short", "ends at byte " + std::to_string(algFile.find("AlgFnData>"))}},
        {"algorithm file inside its values", &algReader, cutAt(algFile, algFile.size() - 12), {"cut short"}},
        {"algorithm file, its marker overwritten", &algReader, overwritten(algFile, 10), {"not an algorithm file"}},
        {"chain bank inside its first chunks", &chainBankReader, cutAt(chainBank, 300), {"cut short after object"}},
        {"chain bank after a whole chunk", &chainBankReader, cutAt(chainBank, firstChainEnd),
         {"cut short after object 12"}},
        {"chain bank, its marker overwritten", &chainBankReader, overwritten(chainBank, 10), {"holds no FX chain bank"}},
        {"mixer inside a channel", &mixerReader, cutAt(mixer, 815), {"cut short", "ends at byte 815", "without channel"}},
        {"mixer before its end marker", &mixerReader, cutAt(mixer, mixer.size() - 3), {"cut short", "without its end marker"}},
        {"all-data file in the loader, cut in its first bank", &objectLoader, cutAt(allData, 600), {"no end"}},
        {"all-data file in the loader, the bank's marker overwritten", &objectLoader, overwritten(allData, 14),
         {"damaged at byte 1"}},
        {"all-data file into the store, cut in its first bank", &allDataIntoStore, cutAt(allData, 600), {"cut short"}},
        {"all-data file into the store, the bank's marker overwritten", &allDataIntoStore, overwritten(allData, 14),
         {"not an all-data file"}},
    };
    // The whole global store as one text, taken before the first case; comparing it later also
    // shows a load that stored some objects before it refused the file.
    const std::string before = Mtn_File_Module::allDataText(Declaration_Module::MtnOBJ());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = (*c.read)(c.text);
        EXPECT_FALSE(o.taken);
        // Every listed part must be in the reason, so a message that says "cut short" but names
        // another byte fails.
        for (const std::string& part : c.says)
            EXPECT_NE(o.why.find(part), std::string::npos) << o.why;
        EXPECT_EQ(sent, 0);
        // Checked after each case, so a change is reported under the reader that made it.
        EXPECT_EQ(Mtn_File_Module::allDataText(Declaration_Module::MtnOBJ()), before);
    }
    // The whole files are taken: the cuts above, not the files, are what the readers refused.
    EXPECT_TRUE(programArrangementReader(programArrangement).taken);
    // The whole files come after the loop because a file that is taken may fill the global store
    // or send an edit, and the loop needs both untouched.
    EXPECT_TRUE(multiArrangementReader(multiArrangement).taken);
    EXPECT_TRUE(objectLoader(allData).taken);
    EXPECT_TRUE(layerReader(layerFile).taken);
    EXPECT_TRUE(algReader(algFile).taken);
    EXPECT_TRUE(chainBankReader(chainBank).taken);
    EXPECT_TRUE(mixerReader(mixer).taken);
}
