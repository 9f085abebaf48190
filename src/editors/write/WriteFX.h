#pragma once
// "Save FX Chain": chooses a user FX chain ID (4096-8191) and a name. A requested ID that holds a
// chain moves on to the next free ID above it (an occupied ID stays chosen only when none is free
// up to 8191).
//
// Mode 13 writes the chain being edited: the save-as goes out and the dialog waits for the
// instrument. Once it confirms, the stored chain is read back into the editor's store (status
// line and bar), the chain's changed mark is cleared and the dialog closes. A refusal or no
// answer is said in the status line and in the notice window; the store and the changed mark
// stay as they were and the dialog stays open, to write again or cancel.
//
// Mode 997 serves the object loader: Write only hands the chosen ID back; nothing is sent.
#include "editors/write/WriteDialogFrame.h"
#include "platform/SingleWindow.h"

class QProgressBar;
namespace platform {
class Timer;
}

class WriteFX : public WriteDialogFrame, public SingleWindow<WriteFX> {
    friend class SingleWindow<WriteFX>;

public:
    using Int = int64_t;
    static constexpr Int kWriteEdited = 13;
    static constexpr Int kLoaderMode = 997;

    // Opens on id (moved on to a free ID); returns the choice once the dialog has closed. In
    // mode 13 written is true only when the instrument stored the chain.
    WriteChoice ShowMe(Int id, Int mode, Int layer, const std::string& name);

    QLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    platform::Timer* TimerReq = nullptr;
    platform::Timer* TimerClose = nullptr;

    Int TypeX = 0;
    Int PNX = 0;
    Int C_Layer = 0;

    static constexpr int kRequestDelayMs = 500;
    static constexpr int kCloseDelayMs = 200;

protected:
    void writeAction(Int id, const std::string& name) override;
    InstrumentWrite instrumentWrite(Int id) const override;
    void refusedOffLine(const std::string& line) override;
    Int settle(Int clamped) override;

private:
    WriteFX();
    void FXChain_Edit();
    void TimerReq_Action();
    void TimerClose_Action();
    void showStatus(const std::string& text);

    std::string written_;
    bool writing_ = false;
};
