#pragma once
// Spoken feedback: the on/off switch and the platform's text-to-speech. Without a speech engine
// (or built without speech support) everything works and nothing is heard.
#include <cstdint>
#include <functional>
#include <string>

namespace Speech_Module {

extern bool SpeechON;
// The last text actually spoken, trimmed.
extern std::string Texttospeech;
// What the next timer-driven speech says (the argument of the latest Talk).
extern std::string SpeakText;

// Speaks the trimmed text at once, interrupting anything still being spoken; nothing when
// speech is off, the text is empty, or it equals (ignoring case) the last text spoken.
void SpeakNow(const std::string& text);
// Stores the text; when speech is on, arms the MIDI setup window's one-shot speech timer,
// which speaks whatever SpeakText holds when it fires.
void Talk(const std::string& text);

// Where spoken texts go instead of the synthesizer (tests); an empty function restores it.
void setSpeechSink(std::function<void(const std::string&)> sink);
// Whether what is spoken can be heard: a sink takes it, or the platform's speech engine answers
// (tried once a run). Switching speech on where it cannot says so (App::speechToggle).
bool canSpeak();
// Replaces the question put to the platform's engine (tests); an empty function restores it.
void setEngineCheck(std::function<bool()> check);

} // namespace Speech_Module

namespace Language_Module {

// Reserved caption hooks: an empty text for every code.
std::string TranslateButCap(int64_t code);
std::string TranslateButHelp(int64_t code);

} // namespace Language_Module
