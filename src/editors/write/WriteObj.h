#pragma once
// "Save <kind>": stores one object of a minor kind (song, shift pattern, velocity pattern,
// arpeggiator preset, CC-sequencer preset, intonation table) that its editor hands over as a
// finished image, under an ID and a name of the user's choice. The list holds the kind's IDs
// (4096-8191; intonation tables 1-132) with the stored names, and opens on the caller's ID
// brought into the range.
//
// Write arms the one-shot timer TimerStart: a tenth of a second later, once the button's event
// has returned, the write runs (a second press before then only arms the timer again, and the
// write runs once). It queues the object's transfer to the destination held when the write runs
// (its name 7-bit, at most 20 bytes, as the name field reads then) and shows the transmit
// progress; the editor's store takes the object only when the instrument confirms it, then the
// kind's data file is rewritten and a selector of the kind chooses it
// (StoredObjectViews::objectWritten) and the dialog closes.
// A refused or unanswered transfer is said by the transmit progress, leaves the store and the
// data file as they were and keeps the dialog open. Cancel and the close box write nothing, and
// every close rewrites the kind's data file from the store (the close after a confirmed write has
// rewritten it already); a file that could not be read at start-up is kept as it is
// (Mtn_File_Module::FILE_OBJ_SAVE).
#include "editors/write/WriteDialogFrame.h"
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"
#include "platform/Timer.h"

class WriteObj : public WriteDialogFrame, public SingleWindow<WriteObj> {
    friend class SingleWindow<WriteObj>;

public:
    using Int = int64_t;

    struct Kind {
        Int type;
        const char* name; // "Velocity Pattern"
        WriteDestination::Range range;
    };
    // The six kinds by object type code; nullptr for any other code.
    static const Kind* kindOf(Int type);

    // Opens for one object of the type (mode 0, write) with the image to store (bytes 0-19 its
    // name field) and the proposed name. Returns the choice once the dialog has closed: written
    // only when the instrument stored the object. An unknown type shows nothing.
    static WriteChoice ShowMe(Int id, Int type, Int mode, const platform::ByteBuffer& data, const std::string& name);

    Int PNX = 0;
    Int O_TypeX = 0;
    Int TypeX = 0;
    std::string O_name;
    platform::ByteBuffer DataX;
    // The write's deferral, 100 ms, off until Write arms it; a close turns it off.
    platform::Timer* TimerStart = nullptr;
    // Every close ends here: a write still waiting for its timer is dropped, and the kind's data
    // file is rewritten from the store.
    void done(int result) override;

protected:
    void writeAction(Int id, const std::string& name) override;

private:
    WriteObj();
    void TimerStart_Action();
    void WriteComn(Int id, const std::string& name);

    bool writing_ = false;
    bool fileRewritten_ = false; // by the confirmed write, before the close
};
