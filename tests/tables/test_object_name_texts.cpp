// Object-name value texts and the master label table, read against a store of named objects.
#include "model/Declaration_Module.h"
#include "model/MtnClass.h"
#include "model/MasterValueTexts.h"
#include "model/ObjectNameTexts.h"
#include "model/SetupValueLabels.h"

#include <gtest/gtest.h>

using platform::ByteBuffer;
using namespace Mtn_Labels_Module;
using Mtn_MIDI_MODE_Module::Let_MASTER_Label;

namespace {

// An image whose 20-byte name field holds name, zero-filled, and a short body.
ByteBuffer named(const std::string& name)
{
    std::string image = name;
    // This fills a short name with zeros and would cut one longer than 20 bytes, so the body
    // always starts at offset 20. "Big Hall" gives 8 letters, 12 zeros and 8 body bytes, 28 in
    // all. The body isn't zero, so a reader running past the name field would show stray
    // characters.
    image.resize(20, '\0');
    image += std::string(8, '\x11');
    return ByteBuffer::fromString(image);
}

// The formatters read a global store, so each test gets a freshly filled one and clears it
// afterwards; no names carry over between tests.
class ObjectNameTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& store = Declaration_Module::MtnOBJ.create();
        store.FXXChain[5].DATA = named("Big Hall");
        store.FXXChain[6].DATA = named(" Hidden");
        store.Song[7].DATA = named("  Song Seven  ");
        store.Song[8191].DATA = named("Last Song");
        // Song 0 is filled because ID 0 is an ordinary song, whereas ID 0 of the FX chains stands
        // for no chain.
        store.Song[0].DATA = named("Zero Song");
        store.Multi[3].DATA = named("Stage Multi");
        store.Patt_Int[4].DATA = named("  Just  ");
        store.Patt_Shift[4].DATA = named("  Just  ");
        store.Patt_Vel[9].DATA = named("Accent");
        store.Arp_Obj[2].DATA = named("Up Down");
    }
    void TearDown() override { Declaration_Module::MtnOBJ.clear(); }
};

} // namespace

TEST_F(ObjectNameTexts, FXChainDisplayAndListTexts)
{
    EXPECT_EQ(PEPINSERT(0), "---------------");
    EXPECT_EQ(PEPINSERT(0).size(), 15u);
    EXPECT_EQ(PEPFXCHAIN(0), "---------------");
    EXPECT_EQ(PEPINSERTclean(0), "NONE");
    EXPECT_EQ(PEPFXCHAINclean(0), "NONE");
    // For a stored name without a leading blank, the display and list forms must agree.
    for (auto formatter : {PEPINSERT, PEPFXCHAIN, PEPINSERTclean, PEPFXCHAINclean})
        EXPECT_EQ(formatter(5), "5  Big Hall");
    // No data: the ID and the separator on display, no list entry.
    EXPECT_EQ(PEPINSERT(7), "7  ");
    EXPECT_EQ(PEPINSERTclean(7), "");
    // A name with a leading blank is never offered, and shown with all three blanks.
    EXPECT_EQ(PEPFXCHAIN(6), "6   Hidden");
    EXPECT_EQ(PEPFXCHAINclean(6), "");
}

TEST_F(ObjectNameTexts, SongsMultisAndPatterns)
{
    EXPECT_EQ(PEPSONGNAME(8191), "8191  Last Song");
    // Songs use high numbers for "no song": 60000 and 65535 both read "NONE", while 59999, tested
    // further down, is still just a number.
    EXPECT_EQ(PEPSONGNAME(60000), "NONE");
    EXPECT_EQ(PEPSONGNAMEclean(65535), "NONE");
    EXPECT_EQ(PEPSONGNAMEclean(0), "0  Zero Song");
    EXPECT_EQ(PEPSONGNAMEclean(7), "");  // leading blank
    // The multi's song controls show the song's name as the store holds it, blanks and all.
    EXPECT_EQ(PEPSONGNAME(7), "7    Song Seven  ");
    EXPECT_EQ(Setup_Module::Let_Setup_Label(50, 7), "7    Song Seven  ");
    EXPECT_EQ(Setup_Module::Let_Setup_Label(50, 60000), "NONE");
    EXPECT_EQ(PEPSETUPNAMEclean(3), "3 Stage Multi");
    EXPECT_EQ(PEPSETUPNAMEclean(0), "");
    // Slot 4 holds the same padded name in both pattern banks, so the difference from the next
    // line comes from the formatter alone: this one trims the name, SEP_ShiftPat keeps its blanks.
    EXPECT_EQ(MSF_Inton(4), "4  Just");
    EXPECT_EQ(SEP_ShiftPat(4), "4    Just  ");
    EXPECT_EQ(SEP_VelPat(9), "9  Accent");
    EXPECT_EQ(SEP_ArpPreset(2), "2  Up Down");
    for (auto formatter : {SEP_ShiftPat, SEP_VelPat, SEP_ArpPreset, MSF_Inton})
        EXPECT_EQ(formatter(0), "NONE");
}

TEST_F(ObjectNameTexts, IdsWithoutAStoredObjectGiveTheirNumberAlone)
{
    // These IDs sit around the limits: just below 0, just past the last song 8191, and 59999,
    // right before the values that mean "no song".
    for (int64_t id : {int64_t{-1}, int64_t{8192}, int64_t{10000}, int64_t{59999}}) {
        EXPECT_EQ(PEPINSERT(id), std::to_string(id));
        EXPECT_EQ(PEPSONGNAME(id), std::to_string(id));
        EXPECT_EQ(SEP_VelPat(id), std::to_string(id));
        EXPECT_EQ(PEPINSERTclean(id), "");
        EXPECT_EQ(PEPSETUPNAMEclean(id), "");
        EXPECT_EQ(Let_MASTER_Label(200, id), std::to_string(id));
        // Code 289 treats zero and everything below it as none, so -1 gives "None " with its
        // trailing blank and the other three give their number.
        EXPECT_EQ(Let_MASTER_Label(289, id), id <= 0 ? "None " : std::to_string(id));
    }
    // Without a store, even ID 5, which had a name, shrinks to its number. That differs from an
    // existing slot with no data, which keeps the separator, as in "7  ". TearDown then clears
    // again, so clear must allow a second call.
    Declaration_Module::MtnOBJ.clear();
    EXPECT_EQ(PEPINSERT(5), "5");
    EXPECT_EQ(PEPINSERTclean(5), "");
}

TEST_F(ObjectNameTexts, MasterNameRulesTrimTheName)
{
    EXPECT_EQ(Let_MASTER_Label(200, 3), "3 Stage Multi");
    EXPECT_EQ(Let_MASTER_Label(200, 4), "4 ");
    EXPECT_EQ(Let_MASTER_Label(220, 60000), "None");
    // The stored name has two blanks on each side. They are trimmed here, and the two blanks left
    // are the separator; code 284 below puts only one between number and name.
    EXPECT_EQ(Let_MASTER_Label(220, 7), "7  Song Seven");
    EXPECT_EQ(Let_MASTER_Label(284, 0), "None ");
    EXPECT_EQ(Let_MASTER_Label(284, 7), "7 Song Seven");
    EXPECT_EQ(Let_MASTER_Label(289, 5), "5 Big Hall");
    EXPECT_EQ(Let_MASTER_Label(289, -1), "None ");
    EXPECT_EQ(Let_MASTER_Label(222, 4), "4  Just");
    EXPECT_EQ(Let_MASTER_Label(1200, 3), "3 Stage Multi");
    EXPECT_EQ(Let_MASTER_Label(1220, 8191), "8191  Last Song");
    // Code 509 writes "None" without the trailing blank that 284 and 289 have, so their texts for
    // zero aren't interchangeable.
    EXPECT_EQ(Let_MASTER_Label(509, 0), "None");
    EXPECT_EQ(Let_MASTER_Label(509, 5), "5 Big Hall");
}
