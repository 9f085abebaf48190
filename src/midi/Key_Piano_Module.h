#pragma once
// The computer-keyboard note player and the player state the on-screen piano and the chord
// player share with it: channel, sustain, whether the piano window is shown.
//
// The lower letter row plays one octave of semitones from the octave base (Declaration_Module::
// Octave, 60 at start); "o"/"p" step the base by an octave, "u"/"i" the velocity
// (Declaration_Module::MIDIVolume) by 5, the apostrophe toggles sustain, the space bar sends All
// Notes Off on every channel. Only lower-case characters act.
//
// No note hangs: every player remembers the notes a key started (HeldNotes) and its release ends
// exactly those, on the channel they were started on, whatever octave, chord or channel is in
// force by then. Their note-offs carry the velocity in force at the release, a single note's as
// a chord's. endAllNotes ends every held note of every player; the window layer calls it when
// the application loses the keyboard and when the piano channel changes.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Key_Piano_Module {

using Int = int64_t;

// MIDI channel 0..15 of the notes played from the computer keyboard and the on-screen piano.
extern Int MIDI_CH;
// Greater than 0 while the on-screen piano window is shown.
extern Int VPiano_Win;
// Sustain last switched on (apostrophe key, the piano's SUSTAIN button).
extern bool SUS_ON;

// The twelve note keys: typed character, key index 0-11 (semitones above the octave base).
// -1 for a character that is no note key.
Int noteKeyIndex(char typed);
// The hardware key code of a key index (the US-layout key that types its character), 100 for any
// other index; and back (100 for a code that is no note key).
Int getKeyCode(Int index);
Int getKeyNumb(Int code);

// Notes a player holds: each key (a key index, a piano key) remembers the note-ons it sent, and
// its release sends the matching note-offs. Every instance takes part in endAllNotes.
class HeldNotes {
public:
    HeldNotes();
    ~HeldNotes();
    HeldNotes(const HeldNotes&) = delete;
    HeldNotes& operator=(const HeldNotes&) = delete;

    // Sends a note-on (channel, note, velocity) for each note (0-127; others are skipped) and
    // remembers them under key; the note-offs will carry offVelocity (-1: the note-on's;
    // kVelocityAtRelease: Declaration_Module::MIDIVolume when the key is let go). A key already
    // held sends nothing (false): its notes still sound.
    static constexpr Int kVelocityAtRelease = -2;
    bool start(Int key, Int channel, const std::vector<Int>& notes, Int velocity, Int offVelocity = -1);
    // Sends the note-offs of what key started; nothing for a key not held.
    void end(Int key);
    void endAll();
    // Forgets every held key without sending (a restart).
    void forget();
    bool held(Int key) const { return held_.count(key) > 0; }
    bool empty() const { return held_.empty(); }

private:
    struct Note {
        Int channel, note, offVelocity;
    };
    std::map<Int, std::vector<Note>> held_;
};

// Ends every note every player holds.
void endAllNotes();
// True while some player holds a note.
bool anyNoteHeld();
// Sets the piano channel (0-15; others are refused); a change first ends every held note.
bool setChannel(Int channel);

// What the player shows and changes outside itself; unset members do nothing.
struct Hooks {
    // The status window's one line ("Octave 3", "Note Velocity: 100", "Sustain ON").
    std::function<void(const std::string& text)> showStatus;
    // The piano window's sustain button, while the window is shown.
    std::function<void(bool on)> sustainButton;
    // The piano channel changed (the piano window's channel box follows it).
    std::function<void()> channelChanged;
};
Hooks& hooks();

// One key press of the computer keyboard: the first byte of its text decides.
void PlayNoteON(const std::string& key);
// Starts the note (or chord) of key index 0-11 and marks it held; a held key sends nothing.
void Trigger_Note_ON(Int index);
// Ends what key index 0-11 started.
void Trigger_Note_OFF_Index(Int index);
// Ends what the key with that hardware key code started.
void Trigger_Note_OFF(Int code);
// True while some note key of the computer keyboard is held.
bool anyKeyHeld();
// The key indices held now.
std::vector<Int> heldKeys();

// The on-screen piano's single note-on (0-127; others send nothing).
void FirePiano(Int note, Int velocity);
// Note name, note 60 being "C4".
std::string KEYLIST(Int note);

// Back to the start state (tests; a restart): no held notes, sustain off, channel 0.
void reset();

} // namespace Key_Piano_Module
