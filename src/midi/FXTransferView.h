#pragma once
// What the receive dispatcher asks of the FX transfer window (RecFX) while it runs an action on
// the FX chain being edited: its action code, the two box numbers, its status line, its next step
// and the start of a new action. The window installs itself while it is open (New_FXModule::
// RecFX_ON) and removes itself when it closes; without it nothing of this is touched.
#include <cstdint>
#include <string>

class FXTransferView {
public:
    using Int = int64_t;
    virtual ~FXTransferView() = default;

    // The action codes the dispatcher acts on.
    static constexpr Int kReceiveChain = 0, kCopyBox = 110, kMoveBoxes = 111, kRequestBoxes = 113,
                         kPasteBoxSent = 114, kRequestBox = 115, kPasteBaseSent = 116, kPasteBox = 117,
                         kModInfoSent = 1014, kSendModInfo = 1015;

    virtual Int FlagX() const = 0;
    virtual void SetFlagX(Int code) = 0;
    virtual Int Exchange_A() const = 0;
    virtual Int Exchange_B() const = 0;
    virtual void SetStatus(const std::string& text) = 0;
    // The window's next step (RecFX.Action): starts the exchange for 111, else closes the window.
    virtual void Action() = 0;
    // Closes the window.
    virtual void Close() = 0;
    // Starts a new action (FX_menu_Module.ReceiveFX): the window asks for the chain again.
    virtual void ReceiveFX(Int code, Int a, Int b) = 0;
    // Sends the chain's FX modulation info block (FXVPClass.Send with the chain number).
    virtual void SendModInfo(Int chain) = 0;

    // The open window, or none.
    static FXTransferView* current();
    static void install(FXTransferView* view);
};
