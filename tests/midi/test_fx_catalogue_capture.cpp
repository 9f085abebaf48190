// The FX catalogue capture's replies and table files: what each reply stores and shows, which
// request it makes next, what it refuses, and the files' layouts as the catalogue reads them.
#include "files/FXCatalogueFiles.h"
#include "midi/FXCatalogueCapture.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/ByteBuffer.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"
#include "tables/FXALGModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using FXCapture::Capture;
using FXCapture::Request;
using Int = FXCapture::Int;

// A reply buffer: four zero bytes, type 12, the ID, slot 0, part, sub, mode, packed record, F7.
std::string reply(Int id, Int part, Int sub, const std::string& record, int mode = 1)
{
    std::string b = platform::bytesToString({0, 0, 0, 0, 12, int(id / 128), int(id % 128), 0, int(part), int(sub), mode});
    if (!record.empty())
        b += MIDI_codec_Module::Data_Pack_NoF7(platform::ByteBuffer::fromString(record)).toString();
    b.push_back(char(0xF7));
    return b;
}

std::string name20(const std::string& n)
{
    std::string s = n;
    s.resize(20, ' ');
    return s;
}

// An information record: name, 0, count, offsets, category, padding.
std::string information(const std::string& name, int count, int offset1, int offset2, const std::string& cat)
{
    std::string r = name20(name);
    r += platform::bytesToString({0, count, offset1, offset2});
    r += cat;
    r.append(4, '\0');
    return r;
}

std::string parameterRecord(const std::string& name, int min, int max, std::size_t size = 40)
{
    std::string r = name20(name);
    r += platform::bytesToString({(min >> 8) & 0xFF, min & 0xFF, max >> 8, max & 0xFF, 0, 61, 0, 8});
    r.resize(size, '\0');
    return r;
}

TEST(FXCatalogueCapture, InformationRepliesRewriteTheCapturesCountAndGoOnToTheNextId)
{
    Capture c(std::string(1500, '\x04'));
    // An information reply without a record (12 bytes): "Empty", count 0, the next ID.
    auto o = c.take(reply(7, 0, 0, ""));
    ASSERT_TRUE(o.taken);
    EXPECT_EQ(o.statA, "7 Empty ");
    EXPECT_EQ(c.parameterCount(7), 0);
    EXPECT_EQ(o.next, (Request{8, 0, 0}));
    // The same for the last ID ends the run and leaves the counts.
    o = c.take(reply(1500, 0, 0, ""));
    EXPECT_FALSE(o.next);
    EXPECT_TRUE(o.statA.empty());

    o = c.take(reply(3, 0, 0, information("Plate", 9, 1, 2, "Rvrb")));
    EXPECT_EQ(c.parameterCount(3), 9);
    EXPECT_EQ(o.statA, "3 " + name20("Plate") + "9");
    EXPECT_EQ(o.list1Row, 3);
    EXPECT_EQ(o.list1Text.substr(0, 5), "Plate");
    EXPECT_EQ(o.next, (Request{4, 0, 0}));
    EXPECT_EQ(c.algorithms[3].Name, name20("Plate"));
    EXPECT_EQ(c.algorithms[3].cat, "Rvrb");
    EXPECT_EQ(c.algorithms[3].Para_Offset_2, 2);
    EXPECT_EQ(c.parameterCount(600), 5) << "algorithm 600 always has five";
}

TEST(FXCatalogueCapture, AnInformationRecordCutShortIsStoredNowhereAndTheRunGoesOn)
{
    Capture c(std::string(1500, '\x04'));
    // Records that end before the count (byte 21), the offsets or the category: the count stays
    // as it was and nothing is kept of the record.
    for (const std::size_t size : {std::size_t(3), std::size_t(20), std::size_t(22), std::size_t(27)}) {
        const std::string record = information("Cut", 9, 1, 2, "Rvrb").substr(0, size);
        const auto o = c.take(reply(7, 0, 0, record));
        EXPECT_TRUE(o.taken) << size;
        EXPECT_FALSE(o.countChanged) << size;
        EXPECT_EQ(c.parameterCount(7), 4) << size;
        EXPECT_TRUE(c.algorithms[7].Name.empty()) << size;
        EXPECT_EQ(o.list1Row, -1) << size;
        EXPECT_NE(o.statA.find("cut short"), std::string::npos) << o.statA;
        EXPECT_EQ(o.next, (Request{8, 0, 0})) << size;
    }
    // A whole record (28 bytes) is taken.
    const auto o = c.take(reply(7, 0, 0, information("Whole", 9, 1, 2, "Rvrb").substr(0, 28)));
    EXPECT_TRUE(o.countChanged);
    EXPECT_EQ(c.parameterCount(7), 9);
    EXPECT_EQ(c.algorithms[7].cat, "Rvrb");
}

TEST(FXCatalogueCapture, ParameterRepliesStoreSortAndWalkTheParameters)
{
    Capture c(std::string(1500, '\0'));
    c.take(reply(5, 0, 0, information("Chorus", 6, 0, 0, "Chor")));
    c.take(reply(12, 0, 0, information("Trem", 3, 0, 0, "Trem")));

    // 19 bytes carry no record: nothing stored, the next ID at once.
    auto o = c.take(reply(5, 1, 0, std::string(19, 'x')));
    EXPECT_FALSE(o.hasRecord);
    EXPECT_EQ(o.next, (Request{6, 1, 0}));
    EXPECT_EQ(o.waitMs, 0);
    EXPECT_TRUE(c.parameter(5, 0).empty());
    // Exactly 20 bytes are a record with no values.
    o = c.take(reply(5, 1, 0, name20("Rate")));
    EXPECT_EQ(c.parameter(5, 0), name20("Rate"));
    ASSERT_TRUE(o.statB);
    EXPECT_EQ(*o.statB, "");

    o = c.take(reply(5, 1, 2, parameterRecord("Depth", -24, 300)));
    EXPECT_EQ(o.statA, "5 2 out of 6:  " + name20("Depth"));
    EXPECT_EQ(o.next, (Request{5, 1, 3}));
    EXPECT_EQ(o.waitMs, FXCapture::kParameterWaitMs);
    EXPECT_EQ(std::count(o.statB->begin(), o.statB->end(), ','), 20);
    EXPECT_EQ(o.statB->substr(0, 12), "255,232,1,44");
    EXPECT_TRUE(o.statCLine.empty());
    EXPECT_EQ(c.algorithms[5].parameters[2].param_min, -24);
    EXPECT_EQ(c.algorithms[5].parameters[2].param_max, 300);
    // The last parameter moves on to the next ID; algorithm 12's records are logged.
    o = c.take(reply(5, 1, 5, parameterRecord("Mix", 0, 100)));
    EXPECT_EQ(o.next, (Request{6, 1, 0}));
    o = c.take(reply(12, 1, 0, parameterRecord("Speed", 0, 100)));
    EXPECT_EQ(o.statCLine, o.statA);
    EXPECT_EQ(o.next, (Request{12, 1, 1}));
    // The last ID's last parameter ends the run.
    o = c.take(reply(1500, 1, 0, parameterRecord("X", 0, 1)));
    EXPECT_FALSE(o.next);
    o = c.take(reply(1500, 1, 0, ""));
    EXPECT_FALSE(o.next);
}

TEST(FXCatalogueCapture, PresetRepliesAndRefusedReplies)
{
    Capture c;
    const std::string preset = name20("Big Hall") + std::string(12, '\x7F');
    auto o = c.take(reply(4, 2, 0, preset));
    EXPECT_EQ(c.presetNames[4], name20("Big Hall"));
    EXPECT_EQ(o.list3Row, 4);
    EXPECT_EQ(o.statA, FXCapture::shown(preset));
    EXPECT_EQ(o.next, (Request{5, 2, 0}));
    o = c.take(reply(4, 2, 0, "", 2)); // an error reply
    EXPECT_TRUE(c.presetNames[4].empty());
    EXPECT_EQ(o.statA, "4 Empty");
    EXPECT_EQ(o.next, (Request{5, 2, 0}));

    // Outside the tables: refused, nothing stored and nothing asked.
    struct Case {
        std::string buffer;
        const char* why;
    };
    const Case refused[] = {
        {reply(1501, 0, 0, information("X", 1, 0, 0, "XXXX")), "beyond 1500"},
        {reply(5, 1, 101, parameterRecord("X", 0, 1)), "beyond 100"},
        {std::string(11, '\0'), "too short"},
    };
    for (const Case& r : refused) {
        o = c.take(r.buffer);
        EXPECT_FALSE(o.taken) << r.why;
        EXPECT_NE(o.refusal.find(r.why), std::string::npos) << o.refusal;
        EXPECT_FALSE(o.next);
    }
    EXPECT_TRUE(c.algorithms[1500].Name.empty());
    // A part other than 0, 1 and 2 is passed over: nothing stored, shown, said or asked.
    for (const int part : {3, 4, 127}) {
        o = c.take(reply(9, part, 0, parameterRecord("X", 0, 1)));
        EXPECT_FALSE(o.taken) << part;
        EXPECT_TRUE(o.refusal.empty()) << part << ": " << o.refusal;
        EXPECT_TRUE(o.statA.empty()) << part;
        EXPECT_FALSE(o.next) << part;
    }
    EXPECT_TRUE(c.parameter(9, 0).empty());
    EXPECT_TRUE(c.algorithms[9].Name.empty());
    EXPECT_TRUE(c.presetNames[9].empty());
    // A record is kept to its first 521 bytes.
    o = c.take(reply(6, 1, 0, parameterRecord("Long", 0, 1, 900)));
    EXPECT_EQ(c.parameter(6, 0).size(), FXCapture::kMaxRecord);
    EXPECT_EQ(std::count(o.statB->begin(), o.statB->end(), ','), 501);
}

TEST(FXCatalogueFiles, EmptyCaptureAndTheFillValuesWrittenBack)
{
    Capture c(std::string(1500, '\x03'));
    EXPECT_EQ(FXCatalogueFiles::namesList(c), "");
    EXPECT_EQ(FXCatalogueFiles::names(c), std::string(30020, ' '));
    EXPECT_EQ(FXCatalogueFiles::categories(c), std::string(6004, ' '));
    EXPECT_EQ(FXCatalogueFiles::presetNames(c), std::string(30020, ' '));
    EXPECT_EQ(FXCatalogueFiles::parameters(c), "");
    EXPECT_EQ(FXCatalogueFiles::offsets(c), std::string(3000, '\0'));
    EXPECT_EQ(FXCatalogueFiles::paramCounts(c), std::string(1500, '\x03'));
    // The names are blanks now, so every ID has a developer entry.
    const std::string list = FXCatalogueFiles::namesList(c);
    EXPECT_EQ(list.size(), 1501u * 34u);
    EXPECT_EQ(list.substr(0, 34), "00000 " + std::string(20, ' ') + "0000    ");
}

TEST(FXCatalogueFiles, ParameterBlocksAndWhatTheCataloguesReaderMakesOfThem)
{
    Capture c;
    const std::string r0 = parameterRecord("Level", 0, 100), r1 = parameterRecord("Time", -10, 10);
    c.take(reply(1000, 1, 0, r0));
    c.take(reply(1000, 1, 1, r1));
    EXPECT_EQ(FXCatalogueFiles::parameters(c), "<FXP1000" "00" + r0 + "01" + r1 + ">FXP1000");
    EXPECT_EQ(FXCatalogueFiles::readBackDifference(c, FXCatalogueFiles::File::Parameters, FXCatalogueFiles::parameters(c)), "");

    // Records 0 and 2 of algorithm 5: written as they are, and the reader, which takes records by
    // position, reads record 2 where record 1 would be: said, not hidden.
    Capture gap;
    gap.take(reply(5, 1, 0, r0));
    gap.take(reply(5, 1, 2, r1));
    const std::string text = FXCatalogueFiles::parameters(gap);
    EXPECT_EQ(text, "<FXP005" "00" + r0 + "02" + r1 + ">FXP005");
    const std::string why = FXCatalogueFiles::readBackDifference(gap, FXCatalogueFiles::File::Parameters, text);
    EXPECT_NE(why.find("first: 5"), std::string::npos) << why;

    // A 34-byte developer entry: the count 120 takes three digits.
    Capture named;
    named.take(reply(3, 0, 0, information("Plate", 120, 0, 7, "Rvrb")));
    EXPECT_EQ(FXCatalogueFiles::namesList(named), "00003 " + name20("Plate") + "12007Rvrb");
    // The offsets file gives the reader the second offsets; 0 where nothing was captured.
    FX_Alg_Class reader;
    reader.Constructor(FX_Alg_Class::Texts{.offsets = FXCatalogueFiles::offsets(named)});
    EXPECT_EQ(reader.algParOffset(3), 7);
    EXPECT_EQ(reader.algParOffset(4), 0);
}

TEST(FXCatalogueFiles, SavesThroughATemporaryNameReadsBackAndReportsAFailure)
{
    testsupport::TempFolders folders;
    Capture c;
    c.take(reply(2, 0, 0, information("Plate", 7, 0, 0, "rvrb")));
    auto r = FXCatalogueFiles::save(c, FXCatalogueFiles::File::Categories);
    EXPECT_TRUE(r.ok) << r.text;
    EXPECT_NE(r.text.find("read back"), std::string::npos);
    const std::string path = platform::joinPath(folders.prefs() + "/Vorlan Editor", "FXAlg_Categories.bin");
    EXPECT_EQ(platform::readWholeFile(path).value_or("").substr(8, 4), "rvrb");
    EXPECT_FALSE(platform::fileExists(platform::temporaryNameOf(path)));

    // Something that is not a file stands where the names go: said, and nothing else changes.
    const std::string names = platform::joinPath(folders.prefs() + "/Vorlan Editor", "FXAlg_Names.bin");
    ASSERT_TRUE(platform::createFolder(names));
    r = FXCatalogueFiles::save(c, FXCatalogueFiles::File::Names);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.text.find("could not be written"), std::string::npos) << r.text;
    EXPECT_TRUE(platform::folderExists(names));
}

} // namespace
