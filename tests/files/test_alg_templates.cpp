// Algorithm templates: the shipped templates are the generator's, each of its grouping and
// variant and as the editor itself packs it; a release sends exactly the template's data; a
// missing or damaged template is refused and reported, and nothing is sent.
#include "model/Declaration_Module.h"
#include "model/AlgControl.h"
#include "files/AlgTemplates.h"
#include "platform/BundleTexts.h"
#include "files/FactoryPresets.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"
#include "platform/Files.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "support/TestEnvironment.h"
#include "model/Alg_Fun_Module.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using AlgTemplates::Int;

// One record for each call of the sender, with fields in the order of its arguments, so a test can
// check both what was sent and that nothing was.
struct Sent {
    Int channel, layer;
    std::string data;
    Int mode;
    bool apply;
};

class Templates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test resolves templates by the same file names, so texts cached by an earlier test
        // must go before a new folder is used.
        BundleTexts::clearCache();
        testsupport::shownMessages().clear();
        // The lambda writes into this fixture's own vector through `this`, so it must not outlive
        // the fixture; TearDown replaces it with an empty sender.
        AlgTemplates::setSender([this](Int c, Int l, const std::string& d, Int m, bool a) {
            sent.push_back({c, l, d, m, a});
        });
        Alg_Fun_Module::AlgCnt = std::make_shared<AlgControl>();
        // Channel and layer differ from each other and from the zeros TearDown restores, so
        // swapped or unset arguments would show in the record.
        Declaration_Module::CUR_CHANNEL = 3;
        Declaration_Module::CUR_LAYER = 1;
    }
    void TearDown() override
    {
        AlgTemplates::setSender({});
        platform::setResourcesFolderOverride("");
        BundleTexts::clearCache();
        Alg_Fun_Module::AlgCnt.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
    }
    // A resources folder of its own holding the given template files.
    void useFolder(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // ASSERT_TRUE needs a void function and, on failure, leaves only this helper, before the
        // override is set. A name used again in the same test gets the new text.
        for (const auto& [name, text] : files)
            ASSERT_TRUE(platform::writeWholeFile(platform::joinPath(dir.path().toStdString(), name), text));
        platform::setResourcesFolderOverride(dir.path().toStdString());
    }
    // GoogleTest builds a new fixture for each test, so each has its own folder, removed with the
    // fixture.
    QTemporaryDir dir;
    std::vector<Sent> sent;
};

} // namespace

TEST_F(Templates, ShippedTemplatesAreWholeAlgorithmsOfTheirGrouping)
{
    platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    for (bool two : {false, true})
        for (Int g = 0; g < 8; ++g) {
            SCOPED_TRACE(AlgTemplates::fileName(g, two));
            const AlgTemplates::Template t = AlgTemplates::read(g, two);
            ASSERT_TRUE(t.ok()) << t.error;
            // 24 image bytes are 192 bits, which take 28 septets (27 would hold only 189); the
            // closing F7 makes 29. The size is asserted first because back() needs a non-empty
            // string.
            ASSERT_EQ(t.data.size(), 29u);
            EXPECT_EQ(static_cast<unsigned char>(t.data.back()), 0xF7);
            const platform::ByteBuffer image = MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(t.data));
            EXPECT_EQ(image, FactoryPresets::templateImage(int(g), two));
            // The editor's own reading and packing of it give it back unchanged.
            LayerIntClass layer;
            layer.UnPackAlg(image);
            EXPECT_EQ(layer.AlgType, g);
            // A non-zero fifth entry of NoIns marks the two-input output, the same entry a release
            // uses to choose the variant.
            EXPECT_EQ(layer.NoIns[4] != 0, two);
            EXPECT_EQ(layer.PackAlg(), t.data);
        }
}

TEST_F(Templates, ReleaseSendsTheTemplateOfTheOutputStage)
{
    platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    EXPECT_TRUE(AlgTemplates::AlgB_MouseUp(5, 40, 20, 40, 20)); // on the right and bottom edge
    // The model is changed between two releases with no reload, so the variant must be chosen at
    // each release.
    Alg_Fun_Module::AlgCnt->NoIns[4] = 1;
    EXPECT_TRUE(AlgTemplates::AlgB_MouseUp(2, 0, 0, 40, 20));
    // Asserted, not merely expected, because the lines below index both records.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].data, AlgTemplates::read(5, false).data);
    EXPECT_EQ(sent[1].data, AlgTemplates::read(2, true).data);
    EXPECT_EQ(sent[0].channel, 3);
    EXPECT_EQ(sent[0].layer, 1);
    EXPECT_EQ(sent[0].mode, 1);
    EXPECT_TRUE(sent[0].apply);
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(Templates, ReleaseOutsideTheButtonDoesNothing)
{
    platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    // Each point breaks just one bound of the 40 by 20 button: left, top, right (41 is one past
    // the edge) and bottom (21 likewise).
    for (auto [x, y] : std::vector<std::pair<Int, Int>>{{-1, 5}, {5, -1}, {41, 5}, {5, 21}})
        EXPECT_FALSE(AlgTemplates::AlgB_MouseUp(0, x, y, 40, 20));
    EXPECT_TRUE(sent.empty());
    // A miss returns false without a message, unlike a template that can't be read.
    EXPECT_TRUE(testsupport::shownMessages().empty());
}

TEST_F(Templates, ReleaseWithoutAnAlgorithmModelFailsAndSendsNothing)
{
    platform::setResourcesFolderOverride(VORLAN_SOURCE_RESOURCES);
    Alg_Fun_Module::AlgCnt.reset();
    // The point lies inside the button and the shipped templates are in place, which leaves the
    // absent model as the cause of the exception.
    EXPECT_THROW(AlgTemplates::AlgB_MouseUp(5, 1, 1, 40, 20), platform::NilObjectException);
    EXPECT_TRUE(sent.empty());
}

TEST_F(Templates, MissingTemplateIsReportedAndNothingSent)
{
    // With no files the override still points at the temporary folder, which is empty, so the
    // lookup can't find a shipped template.
    useFolder({});
    EXPECT_FALSE(AlgTemplates::AlgB_MouseUp(3, 1, 1, 40, 20));
    // The second release must report again: a failed lookup isn't remembered silently, hence two
    // messages.
    EXPECT_FALSE(AlgTemplates::AlgB_MouseUp(3, 1, 1, 40, 20));
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(testsupport::shownMessages().size(), 2u);
    EXPECT_EQ(testsupport::shownMessages()[0],
              "The algorithm template \"algtempN3.mag\" is missing from the resources folder; the algorithm was not "
              "changed.");
}

TEST_F(Templates, DamagedTemplatesAreRefused)
{
    const std::string good = FactoryPresets::templateText(4, false);
    // The opening marker is 10 bytes and the object number 4, so the packed algorithm starts at
    // offset 14 and runs for 29 bytes.
    const std::string packed = good.substr(14, 29);
    // The sizes noted in the cases count the four digits plus the body: 4 + 29 = 33 is the
    // accepted length, and the cases try 32 and 34.
    auto chunk = [](const std::string& body) { return "Alg**Data>0000" + body + "<Alg**Data0000"; };
    std::string notSeptets = packed;
    // 0x85 has its top bit set, which no septet may have; the length and the final F7 stay right,
    // so only the septet check can refuse it.
    notSeptets[3] = '\x85';
    std::string noF7 = packed;
    // Zero is a valid septet, so this case gets past the 7-bit check and fails on the terminator
    // alone.
    noF7.back() = 0x00;
    struct Case {
        std::string text;
        const char* why;
    };
    // The last two cases are undamaged templates stored under another template's name, so they are
    // refused for their content, not their framing.
    const Case cases[] = {
        {"no markers at all", "holds no algorithm"},
        {chunk(packed.substr(0, 28)), "holds no algorithm"},                 // 32-byte chunk
        {chunk(packed + "x"), "holds no algorithm"},                         // 34-byte chunk
        {chunk(notSeptets), "is damaged (its algorithm is not 7-bit packed)"},
        {chunk(noF7), "is damaged (its algorithm does not end in F7)"},
        {FactoryPresets::templateText(6, false), "holds an algorithm of another grouping"},
        {FactoryPresets::templateText(4, true), "holds an algorithm whose output takes two inputs"},
    };
    for (const Case& c : cases) {
        // Each pass rewrites the same file name; without clearing the cache a pass could be judged
        // on the previous text.
        BundleTexts::clearCache();
        useFolder({{"algtempN4.mag", c.text}});
        const AlgTemplates::Template t = AlgTemplates::read(4, false);
        EXPECT_EQ(t.error, std::string("The algorithm template \"algtempN4.mag\" ") + c.why +
                               "; the algorithm was not changed.");
        EXPECT_TRUE(t.data.empty());
        // SetUp's model selects the one-input variant, so the release reads the same damaged file
        // as the direct read above.
        EXPECT_FALSE(AlgTemplates::AlgB_MouseUp(4, 1, 1, 40, 20));
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(Templates, WhatSurroundsTheChunkIsNotRead)
{
    const std::string good = FactoryPresets::templateText(1, false);
    const std::string image = FactoryPresets::templateImage(1, false).toString();
    // Bytes before the chunk, a function-value section after it, or an unpacked 24-byte image
    // (packed here before it is sent).
    for (const std::string& text : {"leading bytes " + good, good + "0000AlgFnData>abc<AlgFnData",
                                    "Alg**Data>" + image + "<Alg**Data0000"}) {
        BundleTexts::clearCache();
        useFolder({{"algtempN1.mag", text}});
        const AlgTemplates::Template t = AlgTemplates::read(1, false);
        ASSERT_TRUE(t.ok()) << t.error;
        // All three forms must give the same 29 bytes, including the raw image, which carries no
        // object number after its opening marker.
        EXPECT_EQ(t.data, good.substr(14, 29));
    }
}
