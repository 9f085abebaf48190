// One naming of keys everywhere: the key strip (of the layer, key-zone and key-capture windows),
// the zone bars and the FX value texts name the same key alike, note 60 being "C4".
#include "controls/KeyRangePicture.h"
#include "controls/KeyZoneClass.h"
#include "tables/FXTextSources.h"
#include "tables/NoteNames.h"

#include <gtest/gtest.h>

TEST(KeyNames, NotesAreNamedWithMiddleCAsC4)
{
    struct Case {
        int64_t note;
        const char* name;
    } cases[] = {{0, "C-1"}, {1, "C#-1"}, {11, "B-1"}, {12, "C0"}, {59, "B3"}, {60, "C4"},
                 {69, "A4"}, {127, "G9"}, {-12, "C-2"}, {-1, ""}, {-13, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(NoteNames::keyName(c.note), c.name) << c.note;
    EXPECT_EQ(NoteNames::pitchName(1), "C#");
    EXPECT_EQ(NoteNames::pitchName(12), "");
}

TEST(KeyNames, EveryPlaceThatNamesAKeyNamesItAlike)
{
    for (int64_t note : {0, 24, 36, 60, 108, 127}) {
        const std::string name = NoteNames::keyName(note);
        EXPECT_EQ(KeyZoneClass::noteName(note), name) << note;   // the key strips
        EXPECT_EQ(KeyRangePicture::noteName(note), name) << note; // the zone bars
        EXPECT_EQ(FXTextSources::builtInNoteName(note), name) << note;
    }
}
