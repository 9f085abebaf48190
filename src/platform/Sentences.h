#pragma once
// Joining texts into the sentences boxes and lines say: a list of names ("a", "a and b",
// "a, b and c"), a sentence's first letter, and a text joined after a colon, which goes on in
// lower case ("No instrument answered: receiving program needs the instrument."), whatever
// capital the joined text began with as a title of its own ("Receiving Program..."). A word in
// capitals (MIDI, FX, ID) keeps them.
#include <string>
#include <vector>

namespace platform {

std::string listed(const std::vector<std::string>& items);
// The text with its first letter a capital.
std::string sentenceStart(std::string text);
// The text with its first letter in lower case, unless its first word is written in capitals.
std::string sentenceContinued(std::string text);
// A title in title case ("Receiving FX Chain") as a phrase of a sentence ("receiving FX chain"):
// every word in lower case but those written in capitals.
std::string phraseOfTitle(std::string title);
// head + ": " + tail, tail continued in lower case (sentenceContinued).
std::string afterColon(const std::string& head, const std::string& tail);

} // namespace platform
