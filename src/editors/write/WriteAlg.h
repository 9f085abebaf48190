#pragma once
// "Write Algorithm": chooses the user ID (4096-8191) under which an algorithm is stored. The list
// marks the IDs that hold an algorithm ("Alg # " and the ID); the first free ID is proposed
// without a row being chosen, and an occupied row that the user clicks stays chosen (its
// algorithm is overwritten). There is no name and no typed ID. Escape closes the dialog; a key
// other than the arrows, Return and Escape plays a note on the computer-keyboard piano.
//
// Mode 0 stores the algorithm of the current layer of the current channel's program: the save
// command goes out and the stored algorithm is read back, so the editor's store and the layer
// take what the instrument now holds; its arrival confirms the write, and a refusal or no answer
// is said in the notice window (the store keeps what it had). Mode 997 serves the object loader: Write only hands the
// chosen ID back.
#include "editors/write/WriteDialogFrame.h"
#include "platform/SingleWindow.h"

class WriteAlg : public WriteDialogFrame, public SingleWindow<WriteAlg> {
    friend class SingleWindow<WriteAlg>;

public:
    using Int = int64_t;
    static constexpr Int kWriteEdited = 0;
    static constexpr Int kLoaderMode = 997;

    // The id of the opener does not change the proposal. Returns the choice once the dialog
    // has closed.
    WriteChoice ShowMe(Int id, Int mode);

    Int TypeX = 0;
    Int ToAlg = -1;

protected:
    void writeAction(Int id, const std::string& name) override;
    InstrumentWrite instrumentWrite(Int id) const override;
    bool mayWrite() const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WriteAlg();
    // Escape and the arrows are the window's; anything else with a text goes to the piano.
    bool pianoKey(QKeyEvent* event);
    // The layer whose algorithm the dialog saves: the current one when it opened, though the
    // current channel or layer changes while it is open (the instrument's answers move them).
    // Taken at Write, the save would store another layer's algorithm than the one the dialog
    // was opened for, over the ID the user chose.
    Int savedChannel_ = 0;
    Int savedLayer_ = 0;
};
