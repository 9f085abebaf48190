// A stored program's tagged-text forms and its SysEx forms, and the round trips between them:
// image, sections, bank-file chunk (raw and sectioned), section dumps and the object transfer,
// for programs of 1, 2 and 32 layers and an organ program. Malformed chunks are refused and
// the program kept.
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/ObjProgramClass.h"
#include "platform/Exceptions.h"
#include "support/LoopTurns.h"
#include "support/SimulatedInstrument.h"

#include "ProgramTestImages.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using namespace programtest;

namespace {

// Each test starts with a fresh store, so Program[2047] and Program[1], from which the sectioned
// readers fill in what a chunk lacks, are empty until a test puts a program there.
class ProgramText : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
    }
    void TearDown() override { Write_Module::SendSpool.reset(); }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

// One program layout to run a round trip with: its number of layers and whether it is an organ
// program.
struct Shape {
    int layers;
    bool organ;
};
// 32 is the highest layer count a chunk may announce; a count of 33 is refused further down.
const Shape kShapes[] = {{1, false}, {2, false}, {32, false}, {1, true}, {3, true}};

ByteBuffer text(const std::string& s) { return ByteBuffer::fromString(s); }

// The object data and name of an object-transfer message sequence, put back together.
ObjProgramClass fromTransfer(const SpoolClass& spool)
{
    ByteBuffer data;
    std::string name;
    for (std::size_t i = 0; i < spool.Count(); ++i) {
        const std::string& m = spool.MessageOf(i);
        // Byte 6 tells the messages apart: 0x06 brings the name, 0x01 a piece of the data. The
        // save message matches neither and is passed over.
        const int command = uint8_t(m[6]);
        if (command == 0x06) {
            name = m.substr(15, m.size() - 16);
        } else if (command == 0x01) {
            // Three 7-bit bytes, low part first: 0, 8, 0 gives 8 * 128 = 1024, the offset of the
            // second chunk at the fixture's chunk size. The casts keep the arithmetic unsigned.
            auto triple = [&](std::size_t at) { return uint8_t(m[at]) + 128 * uint8_t(m[at + 1]) + 16384 * uint8_t(m[at + 2]); };
            const std::size_t offset = triple(12), length = triple(15);
            const ByteBuffer bytes = MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.substr(18, m.size() - 21)));
            // The buffer is resized to end with the current piece, so the pieces have to be taken
            // in rising order of offset; an earlier one arriving late would cut off what follows
            // it.
            data.resize(offset + length);
            data.copyFrom(bytes.mid(0, length), offset);
        }
    }
    // PUT places the name in front of the data, so the name must be exactly 20 bytes for the body
    // to begin at offset 20.
    name.resize(20, '\0');
    ObjProgramClass p;
    p.PUT(data, ByteBuffer::fromString(name));
    return p;
}

} // namespace

TEST_F(ProgramText, RawChunkAndLibraryRecordLayout)
{
    ObjProgramClass p;
    p.CopyFrom(ByteBuffer::fromBytes({1, 2, 3}));
    EXPECT_EQ(p.Format_PRG(5), "Prog*Dat*>0005Prog_Dat*>" + platform::bytesToString({1, 2, 3}) + "<Prog_Dat*<Prog*Dat*0005");
    // An empty program still gets all its tags: 14 + 10 + 10 + 14 = 48 bytes.
    EXPECT_EQ(ObjProgramClass().Format_PRG(5).size(), 48u);
    // Four digits are a minimum width: 12345 is written in full and not cut.
    EXPECT_NE(p.Format_PRG(12345).find("12345Prog_Dat*>"), std::string::npos);
    EXPECT_EQ(p.Format_LIB(7), "<MtnPr_Lib00007" + platform::bytesToString({1, 2, 3}) + "MtnPr_Lib>00007");
}

TEST_F(ProgramText, RawChunksReadBackByteForByte)
{
    for (const Shape& s : kShapes) {
        const ObjProgramClass p = makeProgram(s.layers, s.organ, 3);
        const std::string chunk = p.Format_PRG(77);
        ObjProgramClass whole, body;
        whole.U_Format_PRG(text(chunk));
        // Dropping 14 bytes at each end removes the outer tags with their numbers; the reader must
        // take the inner part alone as well.
        body.U_Format_PRG(text(chunk.substr(14, chunk.size() - 28)));
        EXPECT_EQ(whole.DATA, p.DATA) << s.layers;
        EXPECT_EQ(body.DATA, p.DATA) << s.layers;
    }
    // Short texts change nothing.
    ObjProgramClass small;
    // 51 image bytes and 48 tag bytes make 99, one below the length from which the reader acts.
    small.CopyFrom(ByteBuffer::fromString(std::string(51, 'q')));
    ObjProgramClass target = makeProgram(1);
    const ByteBuffer before = target.DATA;
    target.U_Format_PRG(text(small.Format_PRG(5)));
    EXPECT_EQ(target.DATA, before);
}

TEST_F(ProgramText, AnImageHoldingTheClosingTagStillReadsWhole)
{
    ObjProgramClass p = makeProgram(2);
    p.ReName(ByteBuffer::fromString("<Prog_Dat*tricky"));
    // Offset 300 lies inside layer 0, which starts at 249. The inner closing tag alone must not
    // end the image; only when the outer closing tag follows directly does it count as the end.
    p.DATA.setStringValue(300, "<Prog_Dat*");
    ObjProgramClass q;
    q.U_Format_PRG(text(p.Format_PRG(9)));
    EXPECT_EQ(q.DATA, p.DATA);

    // An image that holds the whole closing sequence cannot be written as a chunk at all.
    p.DATA.setStringValue(300, "<Prog_Dat*<Prog*Dat*");
    EXPECT_THROW(p.Format_PRG(9), platform::FormatException);
}

TEST_F(ProgramText, ARawChunkCutShortIsRefusedAndTheProgramKept)
{
    const ObjProgramClass source = makeProgram(2, false, 8);
    const std::string chunk = source.Format_PRG(5);
    ObjProgramClass p = makeProgram(1);
    const ByteBuffer before = p.DATA;
    // The first text loses exactly its 24 bytes of closing tags, the second breaks off inside the
    // image. The third is closed properly but holds no image, and its 80 filler bytes lift it to
    // 114, so that it is not passed over as too short.
    for (const std::string& bad : {chunk.substr(0, chunk.size() - 24), chunk.substr(0, 600),
                                   std::string("Prog_Dat*><Prog_Dat*<Prog*Dat*0005") + std::string(80, 'x')}) {
        EXPECT_THROW(p.U_Format_PRG(text(bad)), platform::FormatException);
        EXPECT_EQ(p.DATA, before);
    }
}

TEST_F(ProgramText, SectionedChunksReadBackExactlyFromTheTemplate)
{
    for (const Shape& s : kShapes) {
        const ObjProgramClass p = makeProgram(s.layers, s.organ, 4);
        // The template supplies what the sections do not carry: arpeggiator and pad blocks.
        store().Program[2047] = makeProgram(1, false, 4);
        ObjProgramClass q;
        q.U_Format_PRG(text(wholeChunk(sectionedChunk(p))));
        EXPECT_EQ(q.DATA, p.DATA) << s.layers << (s.organ ? " organ" : "");
        EXPECT_EQ(q.OF_Info(), p.OF_Info());
    }
}

TEST_F(ProgramText, SectionedChunkWithoutTemplateUsesTheBuiltInProgram)
{
    const ObjProgramClass p = makeProgram(3, false, 6);
    ObjProgramClass q;
    // Slot 2047 is empty in a fresh store, which is what sends the reader to the built-in program.
    q.U_Format_PRG(text(sectionedChunk(p)));
    EXPECT_EQ(q.FUN_Layer_Count(), 3);
    // The layers start at 249 and take 318 bytes each, with one more byte before the info block:
    // 249 + 954 + 1 = 1204.
    EXPECT_EQ(q.OF_Info(), 249 + 3 * 318 + 1);
    EXPECT_EQ(q.GET_Info(), p.GET_Info());
    EXPECT_EQ(q.GET_VPS(), p.GET_VPS());
    EXPECT_TRUE(q.Complete());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(q.GET_Layer(k), p.GET_Layer(k));
}

TEST_F(ProgramText, TheByteAfterTheLayersComesFromTheTemplate)
{
    ObjProgramClass model = makeProgram(1, false, 4);
    // In the one-layer template the byte after the layers is at 249 + 318 = 567; in the
    // three-layer result it belongs at 249 + 954 = 1203. The reader has to move it with the layer
    // count, not copy it at a fixed offset.
    model.DATA.setByte(249 + 318, 0x5A);
    store().Program[2047] = model;
    ObjProgramClass q;
    q.U_Format_PRG(text(wholeChunk(sectionedChunk(makeProgram(3, false, 4)))));
    EXPECT_EQ(q.OF_Info(), 249 + 3 * 318 + 1);
    EXPECT_EQ(q.DATA.byte(249 + 3 * 318), 0x5A);
}

TEST_F(ProgramText, SectionOrderDoesNotMatterAndAMissingOrganKeepsTheTemplates)
{
    const ObjProgramClass p = makeProgram(2, false, 7);
    store().Program[2047] = makeProgram(1, false, 7);
    std::string reordered = "<VirParTab" + p.PACK_VirTable_Data().toString() + "VirParTab>";
    reordered += "<InfoPages" + p.PACK_Info_Data().toString() + "InfoPages>";
    reordered += "Prog*Comm>" + p.EXPORT_Common().toString() + "<Prog*Comm";
    reordered += "Zuv**Data>000" + p.EXPORT_Zuv().toString() + "<Zuv**Data000";
    // The layers go in highest first, so the reader must place them by the number in the tag and
    // not by their order in the text.
    for (int k = 1; k >= 0; --k)
        reordered += "Layer*Dat>00" + std::to_string(k) + p.EXPORT_Layer(k).toString() + "<Layer*Dat00" + std::to_string(k);
    ObjProgramClass q;
    q.U_Format_PRG(text(reordered));
    EXPECT_EQ(q.DATA, p.DATA);

    std::string noOrgan = sectionedChunk(p, false);
    // An organ section that is present but empty counts as missing, so the organ bytes come from
    // the template.
    noOrgan += "Zuv**Data>000<Zuv**Data000";
    ObjProgramClass r;
    r.U_Format_PRG(text(noOrgan));
    EXPECT_EQ(r.GET_Zuv().mid(1, 91), store().Program[2047].GET_Zuv().mid(1, 91));
}

TEST_F(ProgramText, TheRawTagInsideASectionDoesNotMakeItRaw)
{
    ObjProgramClass p = makeProgram(1, false, 2);
    // The raw form's opening tag now occurs in the text, but behind the sections. A reader that
    // merely searched for it would take "junk" for the image.
    std::string chunk = sectionedChunk(p) + "Prog_Dat*>junk";
    ObjProgramClass q;
    q.U_Format_PRG(text(chunk));
    EXPECT_EQ(q.GET_Layer(0), p.GET_Layer(0));
}

TEST_F(ProgramText, MalformedSectionedChunksAreRefusedAndTheProgramKept)
{
    const ObjProgramClass source = makeProgram(3, false, 5);
    const std::string good = sectionedChunk(source);
    std::string missingLayer = good;
    const std::size_t at = missingLayer.find("Layer*Dat>002");
    // The replacement is as long as the tag, so nothing else shifts: the common section still
    // announces three layers while layer 2 can no longer be found.
    missingLayer.replace(at, 10, "Layer*Xat>");
    std::string shortLayer = good;
    // 13 steps over the ten-byte tag and the three-digit number, so the bytes erased next come
    // from the layer's data and both its tags stay intact.
    const std::size_t layer1 = shortLayer.find("Layer*Dat>001") + 13;
    shortLayer.erase(layer1, 100);
    std::string tooMany = sectionedChunk(source);
    ByteBuffer common = source.GET_Common();
    // Byte 35 of the common block holds the layer count.
    common.setByte(35, 33);
    ByteBuffer exported = source.DATA.mid(0, 20);
    exported.append(MIDI_codec_Module::Data_Pack(common));
    // The exported common section is 173 bytes long, 20 of name and the rest packed, and starts
    // behind its ten-byte opening tag.
    tooMany.replace(10, 173, exported.toString());
    std::string badInfo = good;
    const std::size_t info = badInfo.find("<InfoPages") + 10;
    badInfo.replace(info, badInfo.find("InfoPages>") - info, packedSection(ByteBuffer::fromBytes({1, 2, 0, 3})).toString());
    // The text is 140 bytes long in all, so it is the length of the section, not of the text, that
    // makes the readers pass over it.
    std::string shortCommon = "Prog*Comm>" + std::string(60, 'c') + "<Prog*Comm" + std::string(60, ' ');
    // A chunk broken off inside its common section.
    const std::string unclosedCommon = "Prog*Comm>" + source.EXPORT_Common().toString();

    ObjProgramClass p = makeProgram(1);
    const ByteBuffer before = p.DATA;
    // The flag says whether the old reader must refuse the text as well.
    const std::vector<std::pair<std::string, bool>> cases = {
        {missingLayer, true}, {shortLayer, true}, {tooMany, true}, {badInfo, false}, {unclosedCommon, true}};
    for (const auto& [bad, oldRefuses] : cases) {
        EXPECT_THROW(p.U_Format_PRG(text(bad)), platform::FormatException);
        EXPECT_EQ(p.DATA, before);
        // The old reader takes no info block, so only a bad info section gets past it.
        if (oldRefuses) {
            EXPECT_THROW(p.U_Format_PRG_Old(text(bad)), platform::FormatException);
            EXPECT_EQ(p.DATA, before);
        }
    }
    // No common section at all: not a program chunk, nothing happens.
    p.U_Format_PRG(text(std::string(200, 'x')));
    EXPECT_EQ(p.DATA, before);
    // Both readers pass over a common section under 100 bytes without a word.
    EXPECT_NO_THROW(p.U_Format_PRG(text(shortCommon)));
    EXPECT_EQ(p.DATA, before);
    EXPECT_NO_THROW(p.U_Format_PRG_Old(text(shortCommon)));
    EXPECT_EQ(p.DATA, before);
}

TEST_F(ProgramText, TheSectionedReaderGivesATurnForEachLayerAfterTheFirst)
{
    for (int layers : {1, 3}) {
        const ObjProgramClass p = makeProgram(layers, false, 3);
        ObjProgramClass q;
        EXPECT_EQ(testsupport::turnsDuring([&] { q.U_Format_PRG(text(sectionedChunk(p))); }), layers - 1) << layers;
    }
}

TEST_F(ProgramText, OldReaderAssemblesTheShortLayout)
{
    const ObjProgramClass p = makeProgram(2, false, 3);
    ObjProgramClass q;
    // A turn after each layer read but the first, and after each layer put in.
    EXPECT_EQ(testsupport::turnsDuring([&] { q.U_Format_PRG_Old(text(sectionedChunk(p))); }), 3);
    // The old layout ends with the last layer: 249 + 2 * 318 = 885, with no byte after the layers
    // and no info block.
    ASSERT_EQ(q.DATA.size(), 885u);
    EXPECT_EQ(q.DATA.mid(0, 249), p.DATA.mid(0, 249));
    EXPECT_EQ(q.DATA.mid(249, 636), p.DATA.mid(249, 636));

    // The old reader takes a missing organ segment, the 92 bytes from 157, from slot 1 and not
    // from slot 2047.
    store().Program[1] = makeProgram(1, true, 11);
    ObjProgramClass r;
    r.U_Format_PRG_Old(text(sectionedChunk(p, false)));
    EXPECT_EQ(r.DATA.size(), 885u);
    EXPECT_EQ(r.DATA.mid(157, 92), store().Program[1].DATA.mid(157, 92));

    ObjProgramClass untouched = makeProgram(1);
    const ByteBuffer before = untouched.DATA;
    // Unlike the newer reader, the old one leaves the program alone when the raw tag appears
    // anywhere in the text, even behind complete sections.
    untouched.U_Format_PRG_Old(text(sectionedChunk(p) + "Prog_Dat*>"));
    EXPECT_EQ(untouched.DATA, before);
}

TEST_F(ProgramText, SectionDumpsRebuildTheProgramExactly)
{
    for (const Shape& s : kShapes) {
        const ObjProgramClass p = makeProgram(s.layers, s.organ, 12);
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        p.Spool_PRG(300, 0);
        // The instrument's copy starts from another program; sections not sent (arpeggiator,
        // pads) are the same in both.
        ObjProgramClass copy = makeProgram(4, false, 12);
        // The copy starts with four layers, so the dumps have to shrink it for one or two layers
        // and grow it for 32.
        for (std::size_t i = 0; i < Write_Module::SendSpool->Count(); ++i)
            EXPECT_TRUE(testsupport::applyProgramDump(copy, Write_Module::SendSpool->MessageOf(i)));
        if (s.organ) {
            // An organ program sends layer 0 only.
            EXPECT_EQ(copy.GET_Zuv(), p.GET_Zuv());
            EXPECT_EQ(copy.GET_Layer(0), p.GET_Layer(0));
            EXPECT_EQ(copy.GET_Common(), p.GET_Common());
            continue;
        }
        EXPECT_EQ(copy.DATA.size(), p.DATA.size()) << s.layers;
        // Only the organ segment of a non-organ program stays the instrument's own.
        ByteBuffer expected = p.DATA;
        // The 91 bytes from 158 are taken from the copy itself. Byte 157, the first of the organ
        // segment, is left out of this and must still match the source.
        expected.copyFrom(copy.DATA.mid(158, 91), 158);
        EXPECT_EQ(copy.DATA, expected) << s.layers;
    }
}

TEST_F(ProgramText, ObjectTransferCarriesTheWholeImage)
{
    for (const Shape& s : kShapes) {
        ObjProgramClass p = makeProgram(s.layers, s.organ, 13);
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        p.Spool_Object(4100, false, false);
        const ObjProgramClass copy = fromTransfer(*Write_Module::SendSpool);
        // The name field is compared apart from the body, because the transfer helper pads it with
        // zeros, which need not match the padding in the source image.
        EXPECT_EQ(copy.DATA.mid(20, copy.DATA.size() - 20), p.DATA.mid(20, p.DATA.size() - 20)) << s.layers;
        EXPECT_EQ(copy.Name().substr(0, p.Name().size()), p.Name());
        EXPECT_EQ(store().Program[4100].DATA, testsupport::heldImage(p.DATA));
    }
}

TEST_F(ProgramText, TheMemberSetChunkIsTheProgramChunk)
{
    const ObjProgramClass p = makeProgram(2, false, 14);
    StoredObject& slot = store().ObjectOf(138, 20);
    // The cast calls the chunk writer through the base type, as code that only knows a stored
    // object does; it must give the program's own format, not the plain member set's.
    EXPECT_EQ(static_cast<const StoredObject&>(p).Format_ME(20), p.Format_PRG(20));
    // The slot is a reference into the store, so reading through it fills Program[20] itself.
    slot.U_Format_ME(ByteBuffer::fromString(p.Format_PRG(20)));
    EXPECT_EQ(slot.DATA, p.DATA);
}
