#pragma once
// "Arp": copies the arpeggiator of a stored program into the edit program of the current channel.
// The list shows every stored program with its ID, name and arpeggiator type ("CLASSIC", "STEP
// SEQ  " and the step count); the view button chooses Found, Sorted A...Z, All and User.
//
// A click on a row sends that program's arpeggiator segment to the current channel's edit buffer
// (State kept on while the arpeggiator runs). The editor takes the copy only when the instrument
// confirms it: then the channel's edit buffer holds the segment and the open arpeggiator window
// shows it. A refusal or no answer leaves both as they were and says so; off line the copy is
// refused at once. A click while a copy waits is sent when the answer has come.
#include "editors/select/ObjectSelector.h"
#include "platform/ByteBuffer.h"
#include "platform/SingleWindow.h"

class ArpLib : public ObjectSelector, public SingleWindow<ArpLib> {
    friend class SingleWindow<ArpLib>;

public:
    // Shows the window (not modal) on the "Found" view.
    static void open();

    void SelectObject(Int id) override;
    std::string rowCaption(Int id, Int column) const override;

    // A copy waits for the instrument's answer.
    bool copyWaiting() const { return waiting_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    ArpLib();
    void send(Int id);
    // The instrument took the copy: the channel's buffer takes it, with every byte an edit made
    // while the copy waited changed since `before` (the buffer's block when the copy went), as the
    // instrument took that edit after the copy.
    static void confirmed(Int channel, const platform::ByteBuffer& segment, const platform::ByteBuffer& before);
    void answered();

    bool waiting_ = false;
    Int next_ = 0; // a program chosen while a copy waited
};
