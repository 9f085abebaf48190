#pragma once
// The FX transfer window: a small modal window that stands while one transfer of the FX chain
// being edited runs (re-reading the chain, copying, moving, re-reading or pasting boxes, sending
// the modulation info). It sends the transfer's first request; the receive dispatcher then
// drives it through FXTransferView and closes it when the transfer has ended. A click or Escape
// closes it; it gives up by itself when the instrument stops answering, and it closes when the
// dispatcher that drives it is replaced by another run, each time saying what was not finished.
#include "editors/midi/ReceivingWindow.h"
#include "midi/FXTransferView.h"
#include "platform/SingleWindow.h"

#include <QTimer>

class FIFOClass;

class RecFX : public ReceivingWindow, public FXTransferView, public SingleWindow<RecFX> {
    friend class SingleWindow<RecFX>;

public:
    ~RecFX() override;
    // Starts an action; the first call shows the window modally and returns when it has closed,
    // a call while it is open gives the open window the new action and returns at once.
    void ShowMe(Int action, Int a, Int b);

    Int FlagX() const override { return flagX_; }
    void SetFlagX(Int code) override { flagX_ = code; }
    Int Exchange_A() const override { return a_; }
    Int Exchange_B() const override { return b_; }
    void SetStatus(const std::string& text) override;
    void Action() override;
    void Close() override;
    void ReceiveFX(Int code, Int a, Int b) override { ShowMe(code, a, b); }
    void SendModInfo(Int chain) override;

    using ReceivingWindow::status;
    // The time without progress after which the window gives up (ms).
    static void setGiveUpTime(int ms);
    static int giveUpTime();
    // Installs the transfer window as the FX chain objects' way to open it.
    static void install();

protected:
    void gaveUp(RunWatchdog::Left left) override;
    void finish() override;

private:
    RecFX();
    void watch();
    // The transfer the window stands for, as a phrase: "moving boxes 3 and 4 was not finished".
    std::string notFinished() const;

    QTimer watch_;
    Int flagX_ = 0, a_ = 0, b_ = 0;
    bool running_ = false;
    bool finished_ = false;
    const FIFOClass* dispatcher_ = nullptr;
};
