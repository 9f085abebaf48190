// Program texts cut short, for the stored program and the edit buffer alike: a section that opens
// and never closes, or a chunk too short to hold the program it opens, is refused with an error
// and the program stays as it was. A packed layer without data is no layer, and an edit buffer
// that holds no program sends nothing.
#include "model/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "midi/SpoolClass.h"
#include "model/LayerMap.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"

#include "EditBufferTestImages.h"
#include "ProgramTestImages.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// The text up to (without) the first occurrence of tag after the start of from.
std::string cutBefore(const std::string& text, const std::string& from, const std::string& tag)
{
    const std::size_t at = text.find(tag, text.find(from) + from.size());
    EXPECT_NE(at, std::string::npos) << tag;
    return text.substr(0, at);
}

// text with the first occurrence of tag removed.
std::string without(std::string text, const std::string& tag)
{
    const std::size_t at = text.find(tag);
    EXPECT_NE(at, std::string::npos) << tag;
    return text.erase(at, tag.size());
}

class ProgramTextAudit : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Program_Banks_Module::configLayerMap();
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_CHANNEL = 0;
    }
};

TEST_F(ProgramTextAudit, StoredProgramRefusesSectionsThatNeverClose)
{
    const ObjProgramClass source = programtest::makeProgram(2, false, 5);
    const std::string good = programtest::sectionedChunk(source);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"common without its closing tag", without(good, "<Prog*Comm")},
        {"organ without its closing tag", without(good, "<Zuv**Data000")},
        {"info without its closing tag", without(good, "InfoPages>")},
        {"table without its closing tag", good.substr(0, good.rfind("VirParTab>"))},
        {"cut inside the common section", good.substr(0, 150)},
    };
    ObjProgramClass p = programtest::makeProgram(1);
    const ByteBuffer before = p.DATA;
    for (const Case& c : cases) {
        EXPECT_THROW(p.U_Format_PRG(ByteBuffer::fromString(c.text)), platform::FormatException) << c.what;
        EXPECT_EQ(p.DATA, before) << c.what;
    }
    // Still read: the whole chunk (the template supplies the parts sections do not carry), and a
    // section that is there but empty.
    Declaration_Module::MtnOBJ->Program[2047] = programtest::makeProgram(1, false, 5);
    ObjProgramClass q;
    q.U_Format_PRG(ByteBuffer::fromString(good));
    EXPECT_EQ(q.DATA, source.DATA);
    ObjProgramClass r;
    EXPECT_NO_THROW(r.U_Format_PRG(ByteBuffer::fromString(programtest::sectionedChunk(source, false) +
                                                          "Zuv**Data>000<Zuv**Data000")));
    EXPECT_EQ(r.GET_Layer(1), source.GET_Layer(1));
    // Text that is no program at all still changes nothing, without an error.
    EXPECT_NO_THROW(p.U_Format_PRG(ByteBuffer::fromString(std::string(50, 'x'))));
    EXPECT_EQ(p.DATA, before);
}

TEST_F(ProgramTextAudit, EditBufferRefusesSectionsThatNeverClose)
{
    using namespace editbuftest;
    MtnProgClass source;
    source.Unpack_Common(commonPart("Src", commonImage(2)));
    source.Set_Layer(0, layerImage(1));
    source.Set_Layer(1, layerImage(2));
    source.Unpack_Info(withHeader(infoBlock(std::vector<InfoEntry>{InfoEntry{1, 2, 3, "ab"}})));
    const std::string good = source.Format_PRG(3);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"common without its closing tag", "Prog*Comm>" + commonPart("New", commonImage(1))},
        {"layer 1 without its closing tag", cutBefore(good, "Layer*Dat>001", "<Layer*Dat001")},
        {"info without its closing tag", without(good, "InfoPages>")},
        {"table without its closing tag", good.substr(0, good.rfind("VirParTab>"))},
    };
    MtnProgClass p;
    p.Unpack_Common(commonPart("Keep", commonImage(2, 4)));
    p.Set_Layer(0, layerImage(7));
    p.Set_Layer(1, layerImage(8));
    const std::string before = p.Format_PRG(0);
    for (const Case& c : cases) {
        EXPECT_THROW(p.U_Format_PRG(c.text), platform::FormatException) << c.what;
        EXPECT_EQ(p.Format_PRG(0), before) << c.what;
    }
    MtnProgClass q;
    q.U_Format_PRG(good);
    EXPECT_EQ(q.Format_PRG(3), good);
}

// Every layer the common part counts is written and read, the last layer object (32) too; a count
// past the layer objects fails, and a text naming one changes nothing.
TEST_F(ProgramTextAudit, EditBufferTextTakesEveryLayerTheCountNames)
{
    using namespace editbuftest;
    MtnProgClass source;
    source.Unpack_Common(commonPart("All", commonImage(33)));
    source.Set_Layer(32, layerImage(5));
    const std::string text = source.Format_PRG(0);
    EXPECT_NE(text.find("Layer*Dat>032"), std::string::npos);
    MtnProgClass q;
    q.U_Format_PRG(text);
    EXPECT_EQ(q.Format_PRG(0), text);

    MtnProgClass tooMany;
    tooMany.Unpack_Common(commonPart("Many", commonImage(34)));
    EXPECT_THROW(tooMany.Format_PRG(0), platform::OutOfBoundsException);
    const std::string before = q.Format_PRG(0);
    EXPECT_THROW(q.U_Format_PRG("Prog*Comm>" + commonPart("Many", commonImage(34)) + "<Prog*Comm"),
                 platform::OutOfBoundsException);
    EXPECT_EQ(q.Format_PRG(0), before);
}

TEST_F(ProgramTextAudit, APackedLayerWithoutDataIsRefused)
{
    using namespace editbuftest;
    MtnProgClass p;
    p.Set_Layer(2, layerImage(3));
    for (const std::string& empty : {std::string(), std::string(1, char(0xF7)), std::string(1, '\x05')}) {
        EXPECT_THROW(p.Unpack_Layer(2, empty), platform::FormatException);
        EXPECT_EQ(p.LAY_X[2].MLbL, layerImage(3));
    }
}

TEST_F(ProgramTextAudit, AnEditBufferWithoutAWholeCommonPartQueuesNothing)
{
    using namespace editbuftest;
    MtnProgClass empty;
    MtnProgClass layersOnly;
    layersOnly.Set_Layer(0, layerImage(1));
    Write_Module::SendSpool = std::make_unique<SpoolClass>();
    for (MtnProgClass* p : {&empty, &layersOnly}) {
        EXPECT_THROW(p->DumpMessages(0, 0), platform::FormatException);
        EXPECT_THROW(p->Spool(12, 0), platform::FormatException);
        EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    }
    Write_Module::SendSpool.reset();
}

TEST_F(ProgramTextAudit, InfoAndTablePartsEndWhereTheirHeaderSays)
{
    using namespace editbuftest;
    const platform::ByteBuffer info = infoBlock(std::vector<InfoEntry>{InfoEntry{1, 2, 3, "ab"}});
    const platform::ByteBuffer table = tableBlock(2);
    auto withTail = [](const platform::ByteBuffer& block) {
        platform::ByteBuffer all = platform::ByteBuffer::fromBytes(
            {0, 0, static_cast<int>(block.size() / 256), static_cast<int>(block.size() % 256)});
        all.append(block);
        all.append(platform::ByteBuffer::fromBytes({9, 9, 9}));
        return packed(all);
    };
    MtnProgClass p;
    p.Unpack_Info(withTail(info));
    p.Unpack_VPTB(withTail(table));
    EXPECT_EQ(p.DAT_I, info);
    EXPECT_EQ(p.DAT_VPS, table);
}

} // namespace
