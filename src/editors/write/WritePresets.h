#pragma once
// "Write Arp Preset" and "Write CC Sequencer Preset": store the arpeggiator or CC-sequencer
// settings the instrument holds as a preset under an ID (arpeggiator presets 4096-8191, the
// factory area below is not writable; CC-sequencer presets 1-8191) and a name of at most 16 bytes. The list shows the stored presets' names and
// proposes the first free ID. Write sends one save-as message (ID and name, no data) and closes;
// once the instrument confirms, the stored preset is read back, so the editor's store takes the
// written preset only then. A refusal or no answer is said in the notice window and leaves the
// store as it was.
#include "editors/write/WriteDialogFrame.h"
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"

class WritePresetDialog : public WriteDialogFrame {
public:
    using Int = int64_t;

    struct Kind {
        const char* title;
        Int openType;     // what the opener passes (33 arpeggiator, 55 CC sequencer)
        Int dumpKind;     // the save-as message's kind byte (6, 15)
        Int transferType; // the stored preset's object type (168, 174)
        const char* what; // "arp preset"
        WriteDestination::Range range;
        bool turnPerRow;  // the list's fill gives the event loop a turn for each row
    };

protected:
    explicit WritePresetDialog(const Kind& kind);
    // Fills the list, proposes the first free ID and shows the dialog modally; nothing is shown
    // for another type. Returns the choice once the dialog has closed.
    WriteChoice showWrite(Int type, const std::string& name);
    void writeAction(Int id, const std::string& name) override;
    InstrumentWrite instrumentWrite(Int id) const override;

public:
    Int objNo = 0;
    Int objType = 0;

private:
    std::string storedName(Int id) const;
    Kind kind_;
};

class WriteARP : public WritePresetDialog, public SingleWindow<WriteARP> {
    friend class SingleWindow<WriteARP>;

public:
    static constexpr Int kArpPreset = 33;
    // The arpeggiator panel's "Save Arp" with 33 and the preset name its display shows.
    WriteChoice ShowWrite(Int type, const std::string& name) { return showWrite(type, name); }

private:
    WriteARP();
};

class WriteCCS : public WritePresetDialog, public SingleWindow<WriteCCS> {
    friend class SingleWindow<WriteCCS>;

public:
    static constexpr Int kCCSPreset = 55;
    // The CC step sequencer's Write with 55 and the name of the channel's sequencer part.
    WriteChoice ShowWrite(Int kind, const std::string& name) { return showWrite(kind, name); }
    // A stored object of a minor kind (song 112, shift pattern 163, arpeggiator preset 168,
    // CC-sequencer preset 174, velocity pattern 164, intonation table 103) made from a byte
    // image, named by the name field's first 20 bytes (the name given is not used) and sent
    // under id; an open selector of the kind lists all and chooses id; then the dialog closes.
    // Nothing is sent for an id below 1 (the dialog stays) or another kind.
    void WriteComn(Int kind, Int id, const std::string& name, const platform::ByteBuffer& data);

private:
    WriteCCS();
};
