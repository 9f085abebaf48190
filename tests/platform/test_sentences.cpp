// Texts joined into sentences: lists of names, a sentence's first letter, a text after a colon.
#include "platform/Sentences.h"

#include <gtest/gtest.h>

TEST(Sentences, AListJoinsOneTwoAndManyNames)
{
    EXPECT_EQ(platform::listed({}), "");
    EXPECT_EQ(platform::listed({"the multi"}), "the multi");
    EXPECT_EQ(platform::listed({"the multi", "the FX chain"}), "the multi and the FX chain");
    // Only the last two names are joined by "and", with no comma before it; the earlier ones get
    // commas.
    EXPECT_EQ(platform::listed({"1", "2", "3", "4"}), "1, 2, 3 and 4");
}

TEST(Sentences, ASentenceStartsWithACapitalAndGoesOnAfterAColonInLowerCase)
{
    EXPECT_EQ(platform::sentenceStart("the multi has unsaved edits."), "The multi has unsaved edits.");
    EXPECT_EQ(platform::sentenceStart(""), "");
    // Only the first word changes: "Program" further in keeps its capital.
    EXPECT_EQ(platform::afterColon("No instrument answered", "Receiving Program needs the instrument."),
              "No instrument answered: receiving Program needs the instrument.");
    // A lone capital counts as an ordinary word, so "A" is lowered while "FX" and "MIDI" below
    // stay.
    EXPECT_EQ(platform::afterColon("No instrument answered", "A program"), "No instrument answered: a program");
    // A first word in capitals keeps them.
    EXPECT_EQ(platform::afterColon("No instrument answered", "FX chain 4098 was not written."),
              "No instrument answered: FX chain 4098 was not written.");
    EXPECT_EQ(platform::afterColon("Lost", "MIDI ports"), "Lost: MIDI ports");
    // With nothing to add, the colon and its space still stand.
    EXPECT_EQ(platform::afterColon("Empty", ""), "Empty: ");
}

TEST(Sentences, ATitleBecomesAPhraseKeepingItsWordsInCapitals)
{
    // Unlike in afterColon, later words are lowered too, each judged by itself: "Chain" changes,
    // "FX" does not.
    EXPECT_EQ(platform::phraseOfTitle("Receiving FX Chain"), "receiving FX chain");
    EXPECT_EQ(platform::phraseOfTitle("Moving Boxes 1 and 2"), "moving boxes 1 and 2");
    EXPECT_EQ(platform::phraseOfTitle("MIDI Setup"), "MIDI setup");
}
