// Arpeggiator and CC-sequencer presets, stored algorithms and FX presets: their own members, and
// the exact round trip image -> bank-file chunk -> image for every stored-object kind here.
#include "model/Declaration_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "model/CCS_Class.h"
#include "model/CCS_Module.h"
#include "model/MtnClass.h"
#include "model/MtnProgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/StoredObjectViews.h"
#include "platform/Exceptions.h"
#include "tables/FXALGModule.h"
#include "support/SimulatedInstrument.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;

namespace {

// The factor 131 is odd, so the pattern passes through all 256 byte values before it repeats, zero
// and values above 0x7F included. The seed shifts it, so two images made with different seeds
// differ.
ByteBuffer bytes(std::size_t n, int seed)
{
    ByteBuffer b(n);
    for (std::size_t i = 0; i < n; ++i)
        b.setByte(i, static_cast<int>((i * 131 + seed) & 0xFF));
    return b;
}

// The comparison is with object.DATA and not with the image passed in, since an object may hold
// its image in another form than it was given. The start tag in the message tells which kind
// failed.
template <class T>
void roundTrip(const ByteBuffer& image, const ByteBuffer& second)
{
    T object;
    object.CopyFrom(image);
    const std::string chunk = object.Format_ME(4097);
    T back;
    back.U_Format_ME(ByteBuffer::fromString(chunk));
    EXPECT_EQ(back.DATA, object.DATA) << T::kKind.startTag;
    // Bank text of many objects: each chunk is read from where it stands.
    T other;
    // The second chunk has other contents and another length, so reading past the end of the first
    // one would change the result.
    other.CopyFrom(second);
    T fromBank;
    fromBank.U_Format_ME(ByteBuffer::fromString(chunk + other.Format_ME(4098)));
    EXPECT_EQ(fromBank.DATA, object.DATA);
}

TEST(StoredObjectKinds, BankTextRoundTripIsExactForEveryKind)
{
    const ByteBuffer image = bytes(400, 7);
    const ByteBuffer second = bytes(150, 8);
    roundTrip<ObjPatVelClass>(image, second);
    roundTrip<ObjPatIntClass>(image, second);
    roundTrip<ObjSampleClass>(image, second);
    roundTrip<ObjKeyMapClass>(image, second);
    roundTrip<ObjArpClass>(image, second);
    roundTrip<ObjCCSClass>(image, second);
    roundTrip<ObjFXPresetClass>(image, second);
    roundTrip<ObjMultiClass>(image, second);
    // Algorithms get their own images because their size is fixed at 24 bytes; the 400-byte image
    // would not do.
    roundTrip<ObjAlgClass>(bytes(24, 3), bytes(24, 4));
}

// An FX preset reads a bank-file block of 25 bytes or more; a shorter one changes nothing.
TEST(StoredPresets, AnFXPresetBlockOfFewerThan25BytesChangesNothing)
{
    ObjFXPresetClass preset;
    preset.CopyFrom(ByteBuffer::fromString("kept"));
    EXPECT_NO_THROW(preset.U_Format_ME(ByteBuffer::fromString(std::string(24, 'a'))));
    EXPECT_EQ(preset.DATA.toString(), "kept");
    // From 25 bytes on, a block without a whole chunk is refused and the image kept.
    EXPECT_THROW(preset.U_Format_ME(ByteBuffer::fromString(std::string(60, 'a'))), platform::FormatException);
    EXPECT_EQ(preset.DATA.toString(), "kept");
}

TEST(StoredPresets, ModeText)
{
    // Mode is byte 61 and the step count byte 71, each written only where the image reaches it. An
    // image of 70 bytes has a mode but no step count and gives an empty text, as do an unknown
    // mode and an image too short for a mode; only the empty image gives the single quote.
    struct Case {
        std::size_t size;
        int mode, steps;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, 0, "'"},   {100, 0, 0, "CLASSIC"}, {100, 1, 8, "STEP. SEQ: 8"}, {100, 255, 8, ""},
        {50, 0, 0, ""},    {70, 1, 0, ""},
    };
    for (const Case& c : cases) {
        ByteBuffer image(c.size);
        if (c.size > 61)
            image.setByte(61, c.mode);
        if (c.size > 71)
            image.setByte(71, c.steps);
        // Both kinds of preset must read the same bytes as the same text.
        ObjArpClass arp;
        arp.CopyFrom(image);
        ObjCCSClass ccs;
        ccs.CopyFrom(image);
        EXPECT_EQ(arp.getMode(), c.text);
        EXPECT_EQ(ccs.getMode(), c.text);
    }
}

TEST(StoredPresets, ArpPresetShortForItsFieldsIsRefused)
{
    // The caption is observed with the arpeggiator editor marked open. The callback keeps a
    // reference to the local list, so the views have to be cleared before this test returns.
    Declaration_Module::ArpEdit_ON = true;
    std::vector<std::string> captions;
    StoredObjectViews::views().arpPresetCaption = [&](const std::string& n) { captions.push_back(n); };

    ObjArpClass empty;
    empty.DisplayPreset();
    EXPECT_EQ(captions, std::vector<std::string>{""});

    // Forty bytes hold the whole name but end before the mode at byte 61.
    ObjArpClass shortOne;
    shortOne.CopyFrom(ByteBuffer(40));
    EXPECT_THROW(shortOne.DisplayPreset(), platform::FormatException);

    ByteBuffer steps(100);
    steps.setStringValue(0, "  Up Down           ");
    steps.setByte(61, 1);
    steps.setByte(71, 8); // 8 steps need 4 x 8 + 94 = 126 bytes
    ObjArpClass stepPreset;
    stepPreset.CopyFrom(steps);
    EXPECT_THROW(stepPreset.DisplayPreset(), platform::FormatException);
    // Growing to exactly 126 bytes keeps the name, mode and step count already set and is just
    // enough for 8 steps.
    steps.resize(126);
    stepPreset.CopyFrom(steps);
    EXPECT_NO_THROW(stepPreset.DisplayPreset());
    EXPECT_EQ(captions.back(), "Up Down");
    // By the same sum, 49 steps would need 4 x 49 + 94 = 290 bytes, and the image still has 126.
    steps.setByte(71, 49);
    stepPreset.CopyFrom(steps);
    EXPECT_THROW(stepPreset.DisplayPreset(), platform::FormatException);

    Declaration_Module::ArpEdit_ON = false;
    StoredObjectViews::clear();
}

TEST(StoredPresets, ACCSequencerPresetLoadsIntoTheChannelAndTheWindowShowsTheEditedSequencer)
{
    // A preset: its name, then a sequencer block of 8 steps (its step count at block byte 27).
    ByteBuffer whole(20 + CCS_Class::blockSize(8));
    whole.setStringValue(0, "  Wobble  ");
    whole.setByte(20 + CCS_Class::kStepCountByte, 8);
    whole.setByte(20 + 35, 3);
    // After the name only 95 bytes remain, too few for a sequencer block: the name is still shown
    // and the window refreshed, but the channel keeps its data.
    ByteBuffer shortOne(115);
    shortOne.setStringValue(0, "Short");
    struct Case {
        ByteBuffer image;
        bool open;
        std::vector<std::string> events; // what the window was told, in order
        bool loaded;                     // the channel's sequencer data became the preset's block
    };
    const Case cases[] = {
        {whole, false, {}, false},
        {whole, true, {"name Wobble", "display"}, true},
        {shortOne, true, {"name Short", "display"}, false},
        {ByteBuffer(9), true, {"name "}, false},
    };
    // The preset loads into the edit program of the current channel, so this number must match the
    // MtnEDIT index used below.
    Declaration_Module::CUR_CHANNEL = 2;
    for (const Case& c : cases) {
        MtnProgClass& edit = Program_Banks_Module::MtnEDIT[2].create();
        // Taken before the preset is shown, so the cases that load nothing can be checked against
        // it.
        const ByteBuffer before = edit.CC_S->Data;
        // The list lives for one pass only, so both callbacks are set again in each pass to refer
        // to the current one.
        std::vector<std::string> events;
        StoredObjectViews::views().ccsPresetCaption = [&](const std::string& n) { events.push_back("name " + n); };
        StoredObjectViews::views().ccsDisplay = [&] { events.push_back("display"); };
        CCS_Module::ccsWin_ON = c.open;
        ObjCCSClass preset;
        preset.CopyFrom(c.image);
        preset.DisplayCCSPreset();
        EXPECT_EQ(events, c.events) << c.image.size() << (c.open ? " open" : " closed");
        // Only the first blockSize(8) bytes are compared, because the channel's own data may be
        // longer than the preset's block. With the window closed, nothing is loaded at all.
        if (c.loaded)
            EXPECT_EQ(edit.CC_S->Data.mid(0, std::size_t(CCS_Class::blockSize(8))), c.image.mid(20, c.image.size() - 20));
        else
            EXPECT_EQ(edit.CC_S->Data, before);
    }
    CCS_Module::ccsWin_ON = false;
    Declaration_Module::CUR_CHANNEL = 0;
    Program_Banks_Module::MtnEDIT[2].clear();
    StoredObjectViews::clear();
}

TEST(StoredAlgorithm, ImageAndName)
{
    ObjAlgClass alg;
    EXPECT_FALSE(alg.OK());
    EXPECT_EQ(alg.Name(), "Alg");
    EXPECT_EQ(alg.AlgTypeNo(), 0);
    // With no data the chunk still has both tags, each with the number in four digits.
    EXPECT_EQ(alg.Format_Alg(7), "Alg**Data>0007<Alg**Data0007");

    const ByteBuffer image = bytes(24, 1);
    // Packing puts 7 bits in each byte: 24 x 8 = 192 bits need 28 septets. CopyFrom therefore
    // takes three forms of one algorithm: plain, packed, and packed with the closing F7.
    alg.CopyFrom(MIDI_codec_Module::Data_Pack(image)); // 28 septets and F7
    EXPECT_EQ(alg.DATA, image);
    alg.CopyFrom(MIDI_codec_Module::Data_Pack_NoF7(image));
    EXPECT_EQ(alg.DATA, image);
    EXPECT_THROW(alg.CopyFrom(ByteBuffer(10)), platform::FormatException); // no algorithm
    EXPECT_EQ(alg.DATA, image);
    // An algorithm has no name field, so renaming leaves its bytes alone.
    alg.ReName(ByteBuffer::fromString("New"));
    EXPECT_EQ(alg.DATA, image);
    alg.PUT(bytes(24, 9), ByteBuffer(20));
    EXPECT_EQ(alg.DATA, bytes(24, 9));
    // Get_Data gives access to the object's own bytes, so a write through it changes the stored
    // image.
    alg.Get_Data().setByte(0, 0x42);
    EXPECT_EQ(alg.DATA.byte(0), 0x42);
    // An empty buffer is accepted and empties the object, unlike the 10-byte one refused above.
    alg.CopyFrom(ByteBuffer());
    EXPECT_FALSE(alg.OK());

    struct Case {
        int b1, b2, b3, type;
    };
    // Only bytes 1 to 3 differ from zero, so the type follows from them alone. It is no plain test
    // for nonzero: 1, 1, 1 gives type 0 while 3, 3, 3 gives 7.
    for (const Case& c : {Case{2, 0, 2, 5}, Case{3, 3, 3, 7}, Case{1, 1, 1, 0}, Case{5, 0, 0, 2}}) {
        ByteBuffer g(24);
        g.setByte(1, c.b1);
        g.setByte(2, c.b2);
        g.setByte(3, c.b3);
        alg.CopyFrom(g);
        EXPECT_EQ(alg.AlgTypeNo(), c.type);
    }
    // One byte short of an algorithm: the second image stays empty and, unlike with CopyFrom,
    // nothing is thrown.
    alg.mCopyFrom(ByteBuffer(23));
    EXPECT_TRUE(alg.mDATA.empty());
}

class StoredSpooling : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Spooling writes to the store as well as to the queue, so each test starts with both new.
        // At 1024 the chunk size is far above the images used here.
        Declaration_Module::MtnOBJ.reset(std::make_unique<MtnClass>());
        Write_Module::SendSpool = std::make_unique<SpoolClass>();
        ObjectModule::Chunk_Size_OUT = 1024;
    }
    void TearDown() override { Write_Module::SendSpool.reset(); }
};

TEST_F(StoredSpooling, AlgorithmGoesWholeWithoutName)
{
    ObjAlgClass alg;
    alg.CopyFrom(bytes(24, 5));
    alg.Spool_Object(12, false);
    SpoolClass& spool = *Write_Module::SendSpool;
    ASSERT_EQ(spool.Count(), 3u);
    // The size field has its lowest byte first: 24, 0, 0 is the whole image, with no 20 bytes
    // taken off for a name.
    EXPECT_EQ(spool.MessageOf(0).substr(12, 3), platform::bytesToString({24, 0, 0}));
    EXPECT_EQ(spool.MessageOf(0).substr(15, 3), "Alg");
    EXPECT_EQ(spool.DescriptionOf(1), "Alg 0012");
    EXPECT_EQ(Declaration_Module::MtnOBJ->Alg[12].DATA, alg.DATA);

    ObjAlgClass user;
    user.CopyFrom(bytes(24, 6));
    // The user variant queues three more messages but puts its image in the slot's second buffer,
    // leaving the first as the earlier call stored it.
    user.Spool_Object_USER(12);
    EXPECT_EQ(spool.Count(), 6u);
    EXPECT_EQ(Declaration_Module::MtnOBJ->Alg[12].DATA, alg.DATA);
    EXPECT_EQ(Declaration_Module::MtnOBJ->Alg[12].mDATA, user.DATA);
}

TEST_F(StoredSpooling, FXPresetQueuesEveryTimeAndNamesItsAlgorithm)
{
    ByteBuffer image = bytes(60, 2);
    // This name fills all 20 bytes, so it has no padding to end it.
    image.setStringValue(0, "Big Hall Reverb 1234");
    // The algorithm number has its high byte first: 2 x 256 + 88 = 600.
    image.setByte(22, 2);
    image.setByte(23, 88);
    ObjFXPresetClass preset;
    preset.CopyFrom(image);
    preset.Spool_Object(7, true);
    // The second call finds the same image already in the store and still queues its three
    // messages, hence six.
    preset.Spool_Object(7, true);
    SpoolClass& spool = *Write_Module::SendSpool;
    EXPECT_EQ(spool.Count(), 6u);
    EXPECT_EQ(spool.DescriptionOf(1), "FX Preset: 0007 Big Hall Reverb 1234");
    EXPECT_EQ(Declaration_Module::MtnOBJ->FX_Box[7].DATA, testsupport::heldImage(image));

    // This needs the catalogue to be absent, which is why the test removes its own at the end.
    EXPECT_THROW(preset.AlgType(), platform::NilObjectException);
    auto catalogue = std::make_unique<FX_Alg_Class>();
    // Names stand in one text at 20 characters each and categories in another at 4, so entry 600
    // starts at 12000 and 2400. Both texts need 601 entries for it to exist.
    catalogue->fx_alg_names.assign(20 * 601, ' ');
    catalogue->fx_alg_names.replace(20 * 600, 20, "  Vintage Plate     ");
    catalogue->fx_alg_catehories.assign(4 * 601, ' ');
    catalogue->fx_alg_catehories.replace(4 * 600, 4, "plat");
    FXALGModule::FX_Alg_Obj = std::move(catalogue);
    EXPECT_EQ(preset.AlgorithmNumber(), 600);
    EXPECT_EQ(preset.AlgName(), "0600 Vintage Plate");
    EXPECT_EQ(preset.AlgType(), "PLAT");
    EXPECT_EQ(ObjFXPresetClass().AlgName(), "");
    // Ten bytes end before the algorithm number at 22 and 23, so the read throws; only a wholly
    // empty preset gives an empty name.
    ObjFXPresetClass tiny;
    tiny.CopyFrom(ByteBuffer(10));
    EXPECT_THROW(tiny.AlgName(), platform::OutOfBoundsException);
    FXALGModule::FX_Alg_Obj.reset();
}

} // namespace
