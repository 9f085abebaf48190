// The object store and the stored-object member set: names, renaming, copies, bank-file chunks
// and queuing an object's write on the transmit spool.
#include "model/Declaration_Module.h"
#include "midi/IOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/MtnClass.h"
#include "model/ObjAlgClass.h"
#include "platform/Exceptions.h"

#include <QTimer>
#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// The name is padded or cut to exactly 20 bytes, so the body starts at offset 20 whatever the
// name's length: "Groove" with a body of 100 gives 120 bytes.
ByteBuffer image(const std::string& name, std::size_t bodySize, int fill = 0x11)
{
    std::string text = name;
    text.resize(20, ' ');
    // A fill above 127, such as 0x85, keeps its bit pattern through the cast; such fills are what
    // make the 7-bit packing of the transfer messages count in the spool tests.
    text += std::string(bodySize, static_cast<char>(fill));
    return ByteBuffer::fromString(text);
}

// The store, the spool and the outgoing chunk size are globals that tests change, so SetUp puts
// all three back to a known state before each test. The chunk size matters as much as the other
// two: one test below lowers it to 64 and leaves it there.
class ObjectStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
    }
    // Only the spool is dropped here. The store stays until the next SetUp replaces it.
    void TearDown() override { Write_Module::SendSpool.reset(); }
    MtnClass& store() { return Declaration_Module::MtnOBJ(); }
};

TEST_F(ObjectStore, NewStoreHoldsEmptyObjectsInEverySlotButKeyMapZero)
{
    for (int64_t type : MtnClass::TypeCodes()) {
        // The ids take both ends of the slot range, 0 and 8191, and two values between them.
        for (int64_t id : {int64_t(0), int64_t(1), int64_t(4096), int64_t(8191)}) {
            const bool expected = type == 133 && id == 0;
            EXPECT_EQ(store().ObjectOf(type, id).OK(), expected) << type << "/" << id;
            EXPECT_EQ(store().ObjectOf(type, id).Kind().typeCode, type);
        }
    }
    // The built-in key map's image is 22 bytes long, two more than a name field, so DATA is
    // compared with the padded text and Name() with its first 20 bytes.
    std::string sine = "Nuvo Sine";
    sine.resize(22, ' ');
    EXPECT_EQ(store().KeyMap[0].DATA.toString(), sine);
    EXPECT_EQ(store().KeyMap[0].Name(), sine.substr(0, 20));
}

TEST_F(ObjectStore, IdsOutsideTheSlotsAndUnknownTypesAreRefused)
{
    // 8192 is the first id past the last slot, 8191. Access through the member arrays and access
    // by type code must both refuse it, and an unknown type is refused even with an id that would
    // be valid.
    EXPECT_THROW(store().Program[8192], platform::OutOfBoundsException);
    EXPECT_THROW(store().Multi.at(-1), platform::OutOfBoundsException);
    EXPECT_THROW(store().ObjectOf(138, 8200), platform::OutOfBoundsException);
    EXPECT_THROW(store().ObjectOf(157, 1), platform::OutOfBoundsException);
    EXPECT_FALSE(MtnClass::HasType(157));
}

TEST_F(ObjectStore, StoresAreIndependent)
{
    MtnClass other;
    other.Program[5].CopyFrom(image("Other", 4));
    EXPECT_FALSE(store().Program[5].OK());
    store().Program[5].CopyFrom(image("Mine", 4));
    // The copy is taken before the rename, so it shows whether a copied store owns its images:
    // with shared buffers "Changed" would turn up in the copy as well.
    MtnClass copy = store();
    store().Program[5].ReName(ByteBuffer::fromString("Changed"));
    EXPECT_EQ(copy.Program[5].Name(), "Mine" + std::string(16, ' '));
    EXPECT_EQ(other.Program[5].Name(), "Other" + std::string(15, ' '));
    store().ClearObject(138, 5);
    EXPECT_FALSE(store().Program[5].OK());
}

// An image under 20 bytes has no name at all, so 19 letters give an empty one. Otherwise the first
// zero ends the name, except when it is the very first byte: then all 20 bytes come back, zero
// included.
TEST(StoredObjectName, ReadsUpToTheFirstZeroWithinTwentyBytes)
{
    struct Case {
        std::string bytes;
        std::string name;
    };
    // This text is 19 characters long; the 20th byte of the name is the space that begins " tail".
    const std::string twenty = "ABCDEFGHIJ         ";
    const Case cases[] = {
        {std::string(19, 'a'), ""},
        {std::string("abc\0defghijklmnopqrstu", 22), "abc"},
        {twenty + " tail", twenty + " "},
        {std::string("\0bcdefghijklmnopqrst", 20) + "x", std::string("\0bcdefghijklmnopqrst", 20)},
    };
    for (const Case& c : cases) {
        ObjPatVelClass object;
        object.CopyFrom(ByteBuffer::fromString(c.bytes));
        EXPECT_EQ(object.Name(), c.name);
    }
}

TEST(StoredObjectName, RenameFillsTheNameFieldOnly)
{
    ObjKeyMapClass object;
    object.CopyFrom(ByteBuffer(100));
    object.DATA.setByte(50, 0x42);
    object.ReName(ByteBuffer::fromString("Piano"));
    // The rest of the field is filled with zeros, not spaces, so nothing of a longer earlier name
    // is left behind "Piano".
    EXPECT_EQ(object.DATA.stringValue(0, 20), std::string("Piano") + std::string(15, '\0'));
    EXPECT_EQ(object.DATA.byte(50), 0x42);
    EXPECT_EQ(object.DATA.size(), 100u);
    // A name longer than the field is cut to 20 bytes and does not run into the body.
    object.ReName(ByteBuffer::fromString(std::string(30, 'x')));
    EXPECT_EQ(object.Name(), std::string(20, 'x'));

    ObjKeyMapClass shortOne;
    // At 19 bytes the image is one short of a full name field. Renaming throws and leaves the
    // image as it was, neither grown nor partly overwritten.
    shortOne.CopyFrom(ByteBuffer::fromString(std::string(19, 'q')));
    EXPECT_THROW(shortOne.ReName(ByteBuffer::fromString("Name")), platform::OutOfBoundsException);
    EXPECT_EQ(shortOne.DATA.toString(), std::string(19, 'q'));
    ObjKeyMapClass empty;
    EXPECT_THROW(empty.ReName(ByteBuffer::fromString("Name")), platform::OutOfBoundsException);
    EXPECT_TRUE(empty.DATA.empty());
}

TEST(StoredObjectImage, PutAndCopyMakeImagesOfTheirOwn)
{
    ObjSampleClass object;
    // PUT takes the body first and the name second but stores the name in front: 20 name bytes and
    // 10 body bytes make 30, and byte 20 is the first of the body.
    object.PUT(ByteBuffer(10), ByteBuffer::fromString(std::string(20, 'N')));
    ASSERT_EQ(object.DATA.size(), 30u);
    EXPECT_EQ(object.Name(), std::string(20, 'N'));
    EXPECT_EQ(object.DATA.byte(20), 0);

    ByteBuffer source = ByteBuffer::fromString("source image");
    object.CopyFrom(source);
    // Changing the source after the copy must not reach the object, which holds a buffer of its
    // own.
    source.setByte(0, 'X');
    EXPECT_EQ(object.DATA.toString(), "source image");
}

TEST(StoredObjectImage, VelocityPatternBodyLeavesTheNameOut)
{
    ObjPatVelClass object;
    object.CopyFrom(ByteBuffer(22));
    // The boundary lies between 22 and 23 bytes: a 22-byte image comes back whole, while at 23
    // bytes the 20 name bytes are left off and three remain.
    EXPECT_EQ(object.Get_Data().size(), 22u);
    object.CopyFrom(ByteBuffer::fromString(std::string(20, 'n') + "abc"));
    EXPECT_EQ(object.Get_Data().toString(), "abc");
}

// Every kind with the plain member set: the chunk comes back exactly, whatever the image holds.
template <class T>
void expectChunkRoundTrip(const std::string& startTag, const std::string& endTag)
{
    // Since 37 is odd, the products modulo 256 run through all 256 byte values before repeating,
    // so 300 steps cover zeros, tag characters and bytes above 127.
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes.push_back(static_cast<char>((i * 37) & 0xFF));
    bytes += endTag; // an end tag inside the image does not cut it
    const std::vector<std::string> images{"", std::string("0123") + std::string(18, 'z'), bytes};
    for (const std::string& original : images) {
        T object;
        object.CopyFrom(ByteBuffer::fromString(original));
        const std::string chunk = object.Format_ME(5);
        EXPECT_EQ(chunk, startTag + "0005" + original + endTag + "0005");
        T back;
        // The target starts with other contents, so the empty image has to replace them; a reader
        // that skipped an empty chunk would leave "old" behind.
        back.CopyFrom(ByteBuffer::fromString("old"));
        back.U_Format_ME(ByteBuffer::fromString(chunk));
        EXPECT_EQ(back.DATA.toString(), original) << startTag;
    }
}

// A whole algorithm chunk is shorter than 100 bytes (a 24-byte image and its tags): chunks are read
// whatever their length, or a bank's algorithms could never be read back.
TEST(StoredObjectChunk, AnAlgorithmChunkShorterThan100BytesIsRead)
{
    ObjAlgClass alg;
    std::string image;
    for (std::size_t i = 0; i < ObjAlgClass::kImageSize; ++i)
        image.push_back(char(i + 1));
    alg.CopyFrom(ByteBuffer::fromString(image));
    const std::string chunk = alg.Format_ME(7);
    // This guards the test itself: with a chunk of 100 bytes or more, a reader that ignored short
    // texts would pass too.
    ASSERT_LT(chunk.size(), 100u);
    ObjAlgClass back;
    back.U_Format_ME(ByteBuffer::fromString(chunk));
    EXPECT_EQ(back.DATA.toString(), image);
}

TEST(StoredObjectChunk, FormatAndReadBackAreExact)
{
    // The tags are spelled out here and not taken from the classes, so a changed tag fails even
    // when writer and reader still agree with each other.
    expectChunkRoundTrip<ObjPatVelClass>("PatV*Dat*>", "<PatV*Dat*");
    expectChunkRoundTrip<ObjPatIntClass>("IntT*Dat*>", "<IntT*Dat*");
    expectChunkRoundTrip<ObjSampleClass>("Samp*Dat*>", "<Samp*Dat*");
    expectChunkRoundTrip<ObjKeyMapClass>("KeyM*Dat*>", "<KeyM*Dat*");
}

// A text that begins with the tail of another chunk (its end tag first) still gives its whole chunk,
// whether that end tag lies in the text's first 14 bytes or behind them.
TEST(StoredObjectChunk, AChunkBehindAnotherChunksTailIsRead)
{
    const std::string image = std::string(20, 'n') + std::string(90, 'b');
    for (const std::string tail : {"tail", "a longer tail of the chunk before"}) {
        ObjPatVelClass object;
        object.CopyFrom(ByteBuffer::fromString("kept"));
        // The first end tag belongs to chunk 0004 and starts at byte 4 or byte 33, depending on
        // the tail. A reader that took the first end tag it met would find it in front of the
        // start tag and miss chunk 0005.
        object.U_Format_ME(ByteBuffer::fromString(tail + "<PatV*Dat*0004PatV*Dat*>0005" + image + "<PatV*Dat*0005"));
        EXPECT_EQ(object.DATA.toString(), image) << tail;
    }
}

// A text without a whole chunk changes nothing: under 100 bytes quietly, from 100 bytes on with
// FormatException.
TEST(StoredObjectChunk, TextWithoutAWholeChunkChangesNothing)
{
    // With 80 bytes behind them the broken chunks pass the 100-byte limit: the 28 bytes of the
    // first become 108, and the same defect has to throw.
    const std::string pad(80, '.');
    const std::vector<std::string> texts{
        std::string(99, 'a'),
        std::string(120, 'b'),
        "<PatV*Dat*0005PatV*Dat*>0005",
        "PatV*Dat*>0005 body without an end",
        "PatV*Dat*>00x5 body<PatV*Dat*00x5",
        "PatV*Dat*>0005 body<PatV*Dat*0006",
        "PatV*Dat*>00",
        "<PatV*Dat*0005PatV*Dat*>0005" + pad,
        "PatV*Dat*>0005 body without an end" + pad,
        "PatV*Dat*>00x5 body<PatV*Dat*00x5" + pad,
        "PatV*Dat*>0005 body<PatV*Dat*0006" + pad,
        pad + "PatV*Dat*>00",
    };
    for (const std::string& text : texts) {
        ObjPatVelClass object;
        object.CopyFrom(ByteBuffer::fromString("kept"));
        // The length of the whole text decides between silence and an exception: 99 bytes pass
        // quietly, 120 throw. In both cases the object must still hold "kept".
        if (text.size() < 100)
            EXPECT_NO_THROW(object.U_Format_ME(ByteBuffer::fromString(text))) << text;
        else
            EXPECT_THROW(object.U_Format_ME(ByteBuffer::fromString(text)), platform::FormatException) << text;
        EXPECT_EQ(object.DATA.toString(), "kept") << text;
    }
}

TEST_F(ObjectStore, SpoolingQueuesTheWriteAndMirrorsIntoTheStore)
{
    ObjPatVelClass object;
    object.CopyFrom(image("Groove", 100, 0x85));
    object.Spool_Object(12, false);

    SpoolClass& spool = *Write_Module::SendSpool;
    ASSERT_EQ(spool.Count(), 3u); // prepare, one chunk, save
    const std::string& prepare = spool.MessageOf(0);
    // Multi-byte numbers go out 7 bits at a time, low part first: type 164 is 36 + 1 * 128, sent
    // as 36, 1. The length sent is 100, the body without the 20 name bytes.
    ASSERT_EQ(prepare.size(), 34u);
    EXPECT_EQ(static_cast<uint8_t>(prepare[5]), 0x5A);
    EXPECT_EQ(static_cast<uint8_t>(prepare[6]), 0x06);
    EXPECT_EQ(prepare.substr(8, 4), platform::bytesToString({164 % 128, 1, 12, 0}));
    EXPECT_EQ(prepare.substr(12, 3), platform::bytesToString({100, 0, 0}));
    EXPECT_EQ(prepare.substr(15, 6), "Groove");
    EXPECT_EQ(spool.KindOf(0), 164);
    EXPECT_EQ(spool.DescriptionOf(0), "");

    const std::string status = "Velocity Pattern: 0012 Groove" + std::string(14, ' ');
    const std::string& chunk = spool.MessageOf(1);
    EXPECT_EQ(spool.DescriptionOf(1), status);
    EXPECT_EQ(spool.KindOf(1), -1);
    EXPECT_EQ(chunk.substr(15, 3), platform::bytesToString({100, 0, 0}));
    // The packed data lies behind 18 header bytes and in front of 3 closing bytes, hence size
    // minus 21.
    const std::string packed = chunk.substr(18, chunk.size() - 21);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(packed)).toString(), std::string(100, static_cast<char>(0x85)));
    EXPECT_EQ(spool.DescriptionOf(2), status);
    EXPECT_EQ(static_cast<uint8_t>(spool.MessageOf(2)[6]), 0x21);

    // Queuing alone updates the slot, name included; nothing has been acknowledged at this point.
    EXPECT_EQ(store().Patt_Vel[12].DATA, object.DATA);
}

TEST_F(ObjectStore, OnlyIfChangedSkipsAnObjectEqualToTheStoredOne)
{
    store().Patt_Int[7].CopyFrom(image("Just", 30));
    ObjPatIntClass same;
    same.CopyFrom(image("Just", 30));
    // The comparison goes by the bytes, so a separate object with an equal image is skipped just
    // like the slot's own object. With false the same image is queued regardless.
    same.Spool_Object(7, true);
    store().Patt_Int[7].Spool_Object(7, true);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 0u);
    same.Spool_Object(7, false);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 3u);

    ObjPatIntClass empty;
    // An object without an image queues nothing by either route, and SendMe leaves the three
    // messages already waiting in place.
    empty.Spool_Object(8, false);
    empty.SendMe(8);
    EXPECT_EQ(Write_Module::SendSpool->Count(), 3u);
    EXPECT_FALSE(store().Patt_Int[8].OK());
}

TEST_F(ObjectStore, LargeImagesGoInChunksOfTheOutgoingSize)
{
    struct Case {
        std::size_t body;
        std::size_t chunks;
    };
    ObjectModule::Chunk_Size_OUT = 64;
    // The chunk count is the body divided by 64, rounded up, but at least one: 129 bytes go as 64
    // + 64 + 1, and an empty body still sends one chunk.
    for (const Case& c : {Case{0, 1}, Case{63, 1}, Case{64, 1}, Case{128, 2}, Case{129, 3}}) {
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjKeyMapClass object;
        object.CopyFrom(image("Map", c.body, 0xFE));
        object.Spool_Object(300, false);
        ASSERT_EQ(Write_Module::SendSpool->Count(), c.chunks + 2) << c.body;
        std::string joined;
        // Message 0 is the prepare and the last one the save, so the data chunks are 1 to
        // c.chunks.
        for (std::size_t i = 1; i <= c.chunks; ++i) {
            const std::string& m = Write_Module::SendSpool->MessageOf(i);
            joined += MIDI_codec_Module::Data_Unpack(ByteBuffer::fromString(m.substr(18, m.size() - 21))).toString();
        }
        EXPECT_EQ(joined, std::string(c.body, static_cast<char>(0xFE)));
    }
}

TEST_F(ObjectStore, SendMeReplacesTheSpoolAndStartsIt)
{
    // A waiting message must be gone afterwards: had SendMe added to this spool, the count seen
    // below would be 4, not 3.
    Write_Module::SendSpool->Add("old message", "old", -1);
    ObjCCSClass object;
    object.CopyFrom(image("Seq", 40));
    // The spool runs in its progress window until its messages are acknowledged (here as the
    // receive dispatcher would on the instrument's done replies); seen from inside the window,
    // it is a fresh spool of prepare, one chunk and save, with the prepare already sent.
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    QTimer acknowledge;
    QObject::connect(&acknowledge, &QTimer::timeout, [&] {
        // The timer may fire while no spool is running, so both the flag and the pointer are
        // checked before use.
        if (!Write_Module::SendSpoolON || !Write_Module::SendSpool)
            return;
        // The state is recorded before Send() moves the spool on, so the first entry shows it as
        // SendMe started it.
        seen.emplace_back(Write_Module::SendSpool->Count(), Write_Module::SendSpool->Pointer());
        Write_Module::SendSpool->Send();
    });
    acknowledge.start(5);
    // SendMe returns only when the spool has finished, so the timer has to be running before this
    // call.
    object.SendMe(174);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), std::make_pair(std::size_t(3), std::size_t(1)));
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_THROW(object.SendMe(8192), platform::OutOfBoundsException);
}

} // namespace
