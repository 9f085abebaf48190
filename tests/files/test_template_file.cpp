// The template file of the template kit: the tagged text byte for byte, panels of every size and
// caption read back whole, and damaged or hostile files refused or bounded.
#include "files/TemplateFile.h"

#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

using kit::KitValue;
using TemplateFile::Record;

namespace {

// A complete control with one binding, the starting point that most tests change in one place. The
// five values of the binding are, in order, parameter 12, layer 0, low 0, high 127 and the action
// 1, which the writer puts out in the same order.
Record cutoff()
{
    Record r;
    r.content.caption = "Cutoff";
    r.content.min = KitValue::integer(0);
    r.content.max = KitValue::integer(127);
    r.content.kind = KitValue::integer(3);
    r.content.count = KitValue::integer(1);
    r.content.bindings[0] = {KitValue::integer(12), KitValue::integer(0), KitValue::integer(0), KitValue::integer(127), KitValue::integer(1)};
    r.left = 20;
    r.top = 30;
    r.width = 100;
    r.height = 100;
    return r;
}

// Reads a text that is expected to be sound. On a refusal it reports the reader's error and
// returns an empty panel, so the caller goes on; that is why callers assert the size before they
// index the result.
std::vector<Record> readOk(const std::string& text)
{
    std::string error;
    auto panel = TemplateFile::read(text, error);
    EXPECT_TRUE(panel.has_value()) << error;
    return panel.value_or(std::vector<Record>{});
}

} // namespace

TEST(TemplateText, AControlIsWrittenByteForByteAndReadBackTheSame)
{
    const std::string text = TemplateFile::write({cutoff()});
    // The number stands after both the opening and the closing tag, and the opening tag of the
    // maximum is spelled ParMAX while its closing tag is ParMax. Existing files depend on these
    // exact letters, so the text is spelled out here and not built from the writer's own
    // constants.
    const std::string block = "<Parameter000<ParIndex12ParIndex><ParLayer0ParLayer><ParMin0ParMin><ParMAX127ParMax><ParAct1ParAct>Parameter>000";
    const std::string expected = "<Control000<ControlCapCutoffControlCap><ControlMin0ControlMin><ControlMax127ControlMax>"
                                 "<ControlLeft20ControlLeft><ControlTop30ControlTop><ControlWdh100ControlWdh>"
                                 "<ControlHigh100ControlHigh><ControlType3ControlType><ParCount1ParCount>" +
                                 block + "Control>000";
    EXPECT_EQ(block.size(), 112u);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.size(), 356u);

    const std::vector<Record> back = readOk(text);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].content.caption, "Cutoff");
    // The control went in with an integer and comes back with a text. Code that compares values
    // after a load should therefore go through toInt or compare with a text.
    EXPECT_EQ(back[0].content.max, KitValue::text("127")); // values are read as the texts they were
    EXPECT_EQ(back[0].content.bindings[0].parameter.toInt(), 12);
    EXPECT_EQ(back[0].left, 20);
    // Writing the read panel again gives the same bytes, so the change from integer to text leaves
    // no trace in the file.
    EXPECT_EQ(TemplateFile::write(back), text);
}

TEST(TemplateText, AnyCaptionAndMoreThanThreeHundredControlsComeBackWhole)
{
    // The captions are chosen to look like the format itself: a closing tag, the start of another
    // field, the start of the next record, the end of a binding, and text that already looks
    // escaped. Unescaped, the first would end its own caption at once. The empty one must stay
    // empty.
    const std::vector<std::string> captions = {
        "ControlCap>", "a<ControlMin77", ">", "<Control001", "&amp; &lt;", "Filter \xC3\xA9 100%", "Parameter>000", ""};
    std::vector<Record> panel;
    for (int i = 0; i < 305; ++i) {
        Record r = cutoff();
        r.content.caption = captions[static_cast<size_t>(i) % captions.size()];
        // The controls lie on a grid ten wide, so each has its own place: number 304 has left 400
        // and top 3000. A record read under the wrong number then shows in the caption or the top.
        r.left = (i % 10) * 100;
        r.top = (i / 10) * 100;
        panel.push_back(r);
    }
    const std::vector<Record> back = readOk(TemplateFile::write(panel));
    ASSERT_EQ(back.size(), panel.size());
    for (size_t i = 0; i < panel.size(); ++i) {
        EXPECT_EQ(back[i].content.caption, panel[i].content.caption) << i;
        EXPECT_EQ(back[i].top, panel[i].top) << i;
        EXPECT_EQ(back[i].content.bindings[0].high.toInt(), 127) << i;
    }
    // Four-digit numbers are told apart from three-digit ones.
    std::vector<Record> big(1001, cutoff());
    // Record 1000 starts with "<Control1000", which also begins with "<Control100". A search that
    // stops after three digits could take it for record 100; the differing captions at 1000 and
    // 100 would show such a mix-up.
    big[1000].content.caption = "last";
    const std::vector<Record> bigBack = readOk(TemplateFile::write(big));
    ASSERT_EQ(bigBack.size(), 1001u);
    EXPECT_EQ(bigBack[1000].content.caption, "last");
    EXPECT_EQ(bigBack[100].content.caption, "Cutoff");
}

TEST(TemplateText, TheReaderTakesRecordsInNumberOrderAndFieldsInAnyOrder)
{
    const std::string r0 = TemplateFile::writeRecord(0, cutoff());
    const std::string r1 = TemplateFile::writeRecord(1, cutoff());
    const std::string r3 = TemplateFile::writeRecord(3, cutoff());
    // Records are looked up by number, so their order in the text does not matter and text between
    // them is skipped. An empty text is a valid panel without controls.
    EXPECT_EQ(readOk(r1 + "noise" + r0).size(), 2u);
    EXPECT_TRUE(readOk("").empty());
    EXPECT_EQ(readOk(r0 + r1 + " \n").size(), 2u); // blanks after the last record are no damage

    // The fields stand in another order than the writer's, and the width is left out, which reads
    // as 0. Fractions are cut towards zero: 12.7 gives 12 and -3.9 gives -3, where rounding down
    // would give -4.
    const std::string shuffled = "<Control000<ParCount0ParCount><ControlType5ControlType><ControlCapBoxControlCap>"
                                 "<ControlHigh40ControlHigh><ControlLeft12.7ControlLeft><ControlTop-3.9ControlTop>Control>000";
    const std::vector<Record> one = readOk(shuffled);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].content.caption, "Box");
    EXPECT_EQ(one[0].content.kind.toInt(), 5);
    EXPECT_EQ(one[0].left, 12);
    EXPECT_EQ(one[0].top, -3);
    EXPECT_EQ(one[0].width, 0);
    EXPECT_EQ(one[0].height, 40);

    // A count of 3 with two blocks: the third binding is empty, and so drives nothing.
    std::string two = TemplateFile::writeRecord(0, cutoff());
    // Changes the count and nothing else; both strings are ten characters long, so the rest of the
    // record stays in place. The count from the file is kept even where a binding has no block to
    // read.
    two.replace(two.find("<ParCount1"), 10, "<ParCount3");
    const std::vector<Record> short3 = readOk(two);
    ASSERT_EQ(short3.size(), 1u);
    EXPECT_EQ(short3[0].content.bindingCount(), 3);
    EXPECT_TRUE(short3[0].content.bindings[2].parameter.empty());

    // A file written before texts were escaped reads the same.
    const std::vector<Record> old = readOk("<Control000<ControlCapA&BControlCap>Control>000");
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0].content.caption, "A&B");
}

// The opening and the closing tag are each searched from the start of the data, independently of
// one another. If either is missing, or the closing one comes first, the field is empty. The
// reader does not go on to look for a later pair that would fit.
TEST(TemplateText, AFieldIsFoundByTheFirstOfEachOfItsTags)
{
    const struct {
        std::string data, expected;
    } cases[] = {
        {"<ParIndex1ParIndex><ParMin5ParMin>", "5"},
        {"<ParIndex1ParIndex>ParMin>x<ParMin5ParMin>", ""}, // the close tag stands before the open tag
        {"<ParMin5ParMin>7ParMin>", "5"},
        {"<ParMin5", ""},
        {"ParMin>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemplateFile::field("<ParMin", "ParMin>", c.data), c.expected) << c.data;
    // A block whose minimum's close tag stands first reads an empty minimum.
    std::string text = TemplateFile::writeRecord(0, cutoff());
    const std::size_t at = text.find("<ParMin");
    // Needed before the insert, since std::string::insert throws when given npos as a position.
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "ParMin>");
    const std::vector<Record> read = readOk(text);
    ASSERT_EQ(read.size(), 1u);
    // The stray tag costs just the field it belongs to: the record is still accepted and the
    // maximum beside it is read as usual.
    EXPECT_TRUE(read[0].content.bindings[0].low.empty());
    EXPECT_FALSE(read[0].content.bindings[0].high.empty());
}

TEST(TemplateText, ACutOrRunOnTextIsDamagedAndNothingOfItIsRead)
{
    const std::string r0 = TemplateFile::writeRecord(0, cutoff());
    const std::string r1 = TemplateFile::writeRecord(1, cutoff());
    const std::string r3 = TemplateFile::writeRecord(3, cutoff());
    // Pairs a damaged text with a part of the message it must cause; the shared beginning of the
    // messages is checked separately in the loop.
    struct Case {
        std::string text;
        const char* said;
    };
    // Messages count controls from one and records count from zero, so record 001 is called
    // control 2. A cut after the full opening tag with its number is "begun but not closed"; a cut
    // inside that tag, as in "<Control0", is just text after the last control. The reader stops at
    // the first missing number, so record 003 after 001 is trailing text too, and a closing tag
    // with another number closes nothing.
    const Case cases[] = {
        {r0 + r1.substr(0, r1.size() / 2), "control 2 is begun but not closed"},
        {r0 + r1.substr(0, r1.size() - 1), "control 2 is begun but not closed"}, // "Control>00"
        {r0 + r1.substr(0, 9), "text follows its last whole control (control 1)"},  // "<Control0"
        {r0.substr(0, r0.size() / 2), "control 1 is begun but not closed"},
        {r0.substr(0, 9), "it holds no whole control"},
        {"<Cont", "it holds no whole control"},
        {r0 + r1 + r3, "text follows its last whole control (control 2)"}, // record 002 is missing
        {r0 + "trailing", "text follows its last whole control (control 1)"},
        {r0 + "<Control001<ControlCapxControlCap>" + r0, "control 2 is begun but not closed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TemplateFile::read(c.text, error).has_value()) << c.said;
        EXPECT_NE(error.find("The file is damaged: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
    // Cut between two records, the text is a smaller panel the format cannot tell from a whole one.
    EXPECT_EQ(readOk(r0 + r1).size(), 2u);
}

TEST(TemplateText, CountsBeyondTheKitAreRefusedAndOnlySizesAndLayersAreHeldToBounds)
{
    std::string error;
    std::string tooMany = TemplateFile::writeRecord(0, cutoff());
    // The count is refused outright and not reduced, and the message names the number found. A
    // negative count is refused in the same way.
    tooMany.replace(tooMany.find("<ParCount1"), 10, "<ParCount402");
    EXPECT_FALSE(TemplateFile::read(tooMany, error).has_value());
    EXPECT_NE(error.find("402 bindings"), std::string::npos) << error;
    std::string negative = TemplateFile::writeRecord(0, cutoff());
    negative.replace(negative.find("<ParCount1"), 10, "<ParCount-1");
    EXPECT_FALSE(TemplateFile::read(negative, error).has_value());

    // Puts values far outside the usual ranges into one record, to tell the fields that are
    // limited from those that pass unchanged.
    Record wild = cutoff();
    wild.width = 99999;
    wild.left = -7000000;
    wild.content.max = KitValue::integer(5000000);
    wild.content.bindings[0].layer = KitValue::integer(77);
    wild.content.bindings[0].parameter = KitValue::integer(5000);
    wild.content.bindings[0].high = KitValue::integer(-3000000);
    const std::vector<Record> held = readOk(TemplateFile::write({wild}));
    ASSERT_EQ(held.size(), 1u);
    // After a write and a read the width has come down to the largest size and layer 77 has become
    // 31. The record is kept: a value beyond these two bounds is moved to the bound and does not
    // make the file damaged.
    EXPECT_EQ(held[0].width, TemplateFile::kMaxSize);
    EXPECT_EQ(held[0].content.bindings[0].layer.toInt(), 31);
    // Place, range and parameter are taken as the file gives them.
    EXPECT_EQ(held[0].left, -7000000);
    EXPECT_EQ(held[0].content.max.toInt(), 5000000);
    EXPECT_EQ(held[0].content.bindings[0].parameter.toInt(), 5000);
    EXPECT_EQ(held[0].content.bindings[0].high.toInt(), -3000000);
}

TEST(TemplateFiles, SavesReplaceTheWholeFileAndLoadsRefuseWhatIsNoTemplate)
{
    testsupport::TempFolders folders;
    const std::string path = folders.path("panel.mtt");
    // The old content is longer than the 356 bytes of the new template, so anything left over from
    // it would break the comparison below.
    ASSERT_TRUE(platform::writeWholeFile(path, std::string(5000, 'x')));
    std::string error;
    ASSERT_TRUE(TemplateFile::save(path, {cutoff()}, error)) << error;
    EXPECT_EQ(platform::readWholeFile(path).value_or(""), TemplateFile::write({cutoff()}));
    const auto loaded = TemplateFile::load(path, error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->size(), 1u);

    // Saving an empty panel is an error, and the file already at the path must survive it, so the
    // refusal has to come before the file is opened for writing.
    EXPECT_FALSE(TemplateFile::save(path, {}, error)); // an empty panel writes nothing
    EXPECT_EQ(platform::readWholeFile(path).value_or(""), TemplateFile::write({cutoff()}));

    const std::string tiny = folders.path("tiny.mtt");
    ASSERT_TRUE(platform::writeWholeFile(tiny, "<Control0"));
    EXPECT_FALSE(TemplateFile::load(tiny, error).has_value()); // a template cut short
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    ASSERT_TRUE(platform::writeWholeFile(tiny, ""));
    // An empty file loads as an empty panel, although save would not write one. The fallback holds
    // one control, so a refusal would not pass for an empty result.
    EXPECT_TRUE(TemplateFile::load(tiny, error).value_or(std::vector<Record>{cutoff()}).empty());
    // What is wrong is said as it is: missing, a folder, larger than any template (by its size:
    // the sparse file is not read).
    const std::string folder = folders.path("folder.mtt"), large = folders.path("large.mtt");
    ASSERT_TRUE(platform::createFolder(folder));
    // The file must exist before resize_file can extend it. One byte above the limit is enough to
    // be refused.
    ASSERT_TRUE(platform::writeWholeFile(large, ""));
    std::filesystem::resize_file(large, std::uintmax_t(TemplateFile::kMaxFileBytes) + 1);
    const std::pair<std::string, const char*> refused[] = {{folders.path("gone.mtt"), "\"gone.mtt\" is not there."},
                                                            {folder, "\"folder.mtt\" is a folder, not a file"},
                                                            {large, "more than any template can be"}};
    for (const auto& [file, said] : refused) {
        // Without this a message left by the file before could satisfy the search for the next
        // one.
        error.clear();
        EXPECT_FALSE(TemplateFile::load(file, error).has_value()) << file;
        EXPECT_NE(error.find(said), std::string::npos) << error;
    }
    EXPECT_TRUE(platform::folderExists(folder));

    // The extension is compared without regard to case, so .MTT stays as written. A foreign
    // extension is kept and the right one added behind it, so panel.txt becomes panel.txt.mtt and
    // a file named panel.txt is not overwritten.
    EXPECT_EQ(TemplateFile::withExtension("/a/panel"), "/a/panel.mtt");
    EXPECT_EQ(TemplateFile::withExtension("/a/panel.MTT"), "/a/panel.MTT");
    EXPECT_EQ(TemplateFile::withExtension("/a/panel.txt"), "/a/panel.txt.mtt");
    EXPECT_FALSE(TemplateFile::hasExtension("/a/panel.txt"));
}
