/*
 * Turns typed characters into MIDI notes and player settings, and keeps a record of what each key
 * started. PlayNoteON first brings MIDI_CH in line with Declaration_Module::CUR_CHANNEL, then
 * starts a note, steps the octave or velocity, toggles sustain or silences the instrument. Note
 * starts go through Trigger_Note_ON into a HeldNotes record, which the Trigger_Note_OFF functions
 * later empty. Each HeldNotes enters itself in a shared list, through which endAllNotes and
 * setChannel reach it.
 */
#include "midi/Key_Piano_Module.h"

#include "midi/ClockWin.h"
#include "midi/MIDI_Module.h"
#include "model/ChordClass.h"
#include "model/Declaration_Module.h"
#include "tables/NoteNames.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Key_Piano_Module {

Int MIDI_CH = 0;
Int VPiano_Win = 0;
bool SUS_ON = false;

namespace D = Declaration_Module;

namespace {

struct NoteKey {
    char typed;
    Int code;
};
// The position in the table is the semitone above the octave base, so the order of the rows
// matters: 'c' is row 4 and plays 64 at base 60.
constexpr std::array<NoteKey, 12> kNoteKeys{{{'z', 6},
                                             {'s', 1},
                                             {'x', 7},
                                             {'d', 2},
                                             {'c', 8},
                                             {'v', 9},
                                             {'g', 5},
                                             {'b', 11},
                                             {'h', 4},
                                             {'n', 45},
                                             {'j', 38},
                                             {'m', 46}}};

std::vector<HeldNotes*>& players()
{
    // Being a function-local static, the list is built by the first HeldNotes constructor that
    // asks for it, and so outlives static players such as the one in keyboardNotes.
    static std::vector<HeldNotes*> all;
    return all;
}

HeldNotes& keyboardNotes()
{
    static HeldNotes notes;
    return notes;
}

Int clampByte(Int v) { return std::clamp<Int>(v, 0, 127); }

void showStatus(const std::string& text)
{
    if (hooks().showStatus)
        hooks().showStatus(text);
}

std::string octaveStatus()
{
    // The octave of the base counted as the status always has: 3 at the start base 60.
    return "Octave " + std::to_string(Int(std::lround(double(D::Octave) / 12.0 - 2.0)));
}

} // namespace

Int noteKeyIndex(char typed)
{
    for (std::size_t i = 0; i < kNoteKeys.size(); ++i)
        if (kNoteKeys[i].typed == typed)
            return Int(i);
    return -1;
}

Int getKeyCode(Int index)
{
    if (index < 0 || index > 11)
        return 100;
    return kNoteKeys[std::size_t(index)].code;
}

Int getKeyNumb(Int code)
{
    for (std::size_t i = 0; i < kNoteKeys.size(); ++i)
        if (kNoteKeys[i].code == code)
            return Int(i);
    return 100;
}

HeldNotes::HeldNotes() { players().push_back(this); }

HeldNotes::~HeldNotes()
{
    auto& all = players();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool HeldNotes::start(Int key, Int channel, const std::vector<Int>& notes, Int velocity, Int offVelocity)
{
    if (held_.count(key))
        return false;
    channel = std::clamp<Int>(channel, 0, 15);
    velocity = clampByte(velocity);
    // The entry is made before any note is sent, so a key whose notes are all out of range still
    // counts as held until its release.
    std::vector<Note>& sent = held_[key];
    for (Int note : notes) {
        if (note < 0 || note > 127)
            continue;
        // Only notes that went out are recorded, each with its own channel, so the release matches
        // them even after MIDI_CH has changed.
        if (MIDI_Module::Send_CC(0x90 + channel, note, velocity))
            sent.push_back({channel, note,
                            offVelocity == kVelocityAtRelease ? kVelocityAtRelease
                            : offVelocity < 0                 ? velocity
                                                              : clampByte(offVelocity)});
    }
    return true;
}

void HeldNotes::end(Int key)
{
    auto it = held_.find(key);
    if (it == held_.end())
        return;
    // The record is taken out of the map before the note-offs go out, so the key is already free
    // while they are sent.
    const std::vector<Note> sent = std::move(it->second);
    held_.erase(it);
    for (const Note& n : sent)
        MIDI_Module::Send_CC(0x80 + n.channel, n.note,
                             n.offVelocity == kVelocityAtRelease ? clampByte(D::MIDIVolume) : n.offVelocity);
}

void HeldNotes::endAll()
{
    while (!held_.empty())
        end(held_.begin()->first);
}

void HeldNotes::forget() { held_.clear(); }

void endAllNotes()
{
    // Walks a copy, so a change to the list during the loop does not invalidate its iterators.
    for (HeldNotes* p : std::vector<HeldNotes*>(players()))
        p->endAll();
}

bool anyNoteHeld()
{
    for (const HeldNotes* p : players())
        if (!p->empty())
            return true;
    return false;
}

bool setChannel(Int channel)
{
    if (channel < 0 || channel > 15)
        return false;
    // PlayNoteON comes through here on every key press; without this early return each press would
    // cut off the notes already held.
    if (channel == MIDI_CH)
        return true;
    endAllNotes();
    MIDI_CH = channel;
    if (hooks().channelChanged)
        hooks().channelChanged();
    return true;
}

Hooks& hooks()
{
    static Hooks h;
    return h;
}

void PlayNoteON(const std::string& key)
{
    // Runs before the empty check, so even an empty key applies the channel. The clamp means
    // setChannel cannot refuse it.
    setChannel(std::clamp<Int>(D::CUR_CHANNEL, 0, 15));
    if (key.empty())
        return;
    const char typed = key[0];
    if (typed == ' ') {
        // The HeldNotes records stay as they are: a key still down remains held, and its release
        // sends its note-offs as usual.
        MIDI_Module::Set_Silence();
        return;
    }
    const Int index = noteKeyIndex(typed);
    if (index >= 0) {
        Trigger_Note_ON(index);
        return;
    }
    switch (typed) {
    case '\'':
        SUS_ON = !SUS_ON;
        MIDI_Module::Send_CC(0xB0 + MIDI_CH, 64, SUS_ON ? 127 : 0);
        // When the button hook takes the new state, the status line is left alone.
        if (VPiano_Win == 1 && hooks().sustainButton) {
            hooks().sustainButton(SUS_ON);
            return;
        }
        showStatus(SUS_ON ? "Sustain ON" : "Sustain OFF");
        return;
    case 'o':
        if (D::Octave > 0)
            D::Octave -= 12;
        showStatus(octaveStatus());
        return;
    case 'p':
        if (D::Octave < 115)
            D::Octave += 12;
        showStatus(octaveStatus());
        return;
    case 'u':
        if (D::MIDIVolume > 4)
            D::MIDIVolume -= 5;
        showStatus("Note Velocity: " + std::to_string(D::MIDIVolume));
        return;
    case 'i':
        // The limit leaves room for a whole step: 121 still goes to 126, while 122 stays. From 100
        // the steps end at 125.
        if (D::MIDIVolume < 122)
            D::MIDIVolume += 5;
        showStatus("Note Velocity: " + std::to_string(D::MIDIVolume));
        return;
    default:
        return;
    }
}

void Trigger_Note_ON(Int index)
{
    // The held test makes a repeated press harmless and spares working out the chord again.
    if (index < 0 || index > 11 || keyboardNotes().held(index))
        return;
    // At base 120, index 7 gives 127 and still sounds; index 8 gives 128 and sends nothing.
    const Int played = index + D::Octave;
    std::vector<Int> notes;
    if (D::Chord)
        notes = D::Chord->notesOf(played);
    else if (played >= 0 && played <= 127)
        notes.push_back(played);
    // The note-offs, of a single note as of a chord, carry the velocity in force at the release.
    keyboardNotes().start(index, MIDI_CH, notes, D::MIDIVolume, HeldNotes::kVelocityAtRelease);
    // The release watch runs while the note sounds: each tick ends the notes of keys let go.
    ClockWin::instance().TimerNote->setMode(platform::Timer::Mode::Multiple);
}

void Trigger_Note_OFF_Index(Int index) { keyboardNotes().end(index); }

void Trigger_Note_OFF(Int code)
{
    const Int index = getKeyNumb(code);
    // getKeyNumb answers 100 for a code outside the table, which this test drops.
    if (index <= 11)
        Trigger_Note_OFF_Index(index);
}

bool anyKeyHeld() { return !keyboardNotes().empty(); }

std::vector<Int> heldKeys()
{
    std::vector<Int> keys;
    for (Int i = 0; i < 12; ++i)
        if (keyboardNotes().held(i))
            keys.push_back(i);
    return keys;
}

void FirePiano(Int note, Int velocity)
{
    // Nothing is recorded in a HeldNotes here, so sending the release is up to the caller.
    if (note >= 0 && note <= 127)
        MIDI_Module::Send_CC(0x90 + MIDI_CH, note, clampByte(velocity));
}

std::string KEYLIST(Int note) { return NoteNames::keyName(note); }

void reset()
{
    // Forgets without sending: the transport a test used may be gone.
    for (HeldNotes* p : std::vector<HeldNotes*>(players()))
        p->forget();
    // Set directly rather than through setChannel, which would send note-offs and call the
    // channelChanged hook. The octave base, the velocity and the hooks keep their values.
    MIDI_CH = 0;
    VPiano_Win = 0;
    SUS_ON = false;
}

} // namespace Key_Piano_Module
