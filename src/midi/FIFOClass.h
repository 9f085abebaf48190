#pragma once
// The receive dispatcher: every complete SysEx message from the instrument (and copies of some
// messages the editor has just sent itself) passes through Receive, which takes it apart into the
// fields of the dump protocol and hands it to the handler that stores it into the object store,
// the edit objects and the open windows. It also carries the state of the receive run in progress
// (run code, the calling window's status label, progress bar and closing timer, counters).
//
// Only messages whose header is the instrument's (F0, manufacturer, family, model, device as the
// editor sends them) are taken apart; anything else is ignored without effect. Universal identity
// replies are the one exception: they come before the instrument is known.
//
// A run whose instrument stops answering ends by itself: each request of the run waits on the run
// watchdog (RunWatchdog.h), and when no reply arrives for kReplyTimeoutMs after it, the window's
// status label says so and the run stops, keeping what arrived. An instrument that said other
// things meanwhile is not blamed with a silence (kNotSentText).
#include "midi/RunWatchdog.h"
#include "platform/ByteBuffer.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QLabel>
#include <QProgressBar>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MtnProgClass;
class MultiClass;

class FIFOClass {
public:
    using Int = int64_t;

    // How long a run waits for the instrument's next reply before it gives up.
    static constexpr int kReplyTimeoutMs = 4000;
    // The text a run shows when it gave up waiting.
    static const char* const kNoAnswerText;
    // The text a run shows when the instrument left its request unanswered while it said other
    // things (it is there: the editor stays on line).
    static const char* const kNotSentText;
    // The text a run shows when a reply of the run could not be read.
    static const char* const kUnreadableText;
    // The start of what the notice says of a reply refused before anything of it was stored.
    static const char* const kRefusedText;

    FIFOClass();
    ~FIFOClass();
    FIFOClass(const FIFOClass&) = delete;
    FIFOClass& operator=(const FIFOClass&) = delete;

    // ---- Dispatch -------------------------------------------------------------------------
    // One complete message, F0 through F7.
    void Receive(const platform::ByteBuffer& message);
    void Receive(const std::string& message);
    // The reduced dispatch for a layer dump the editor has just sent into the edit buffer.
    void Receive_OFF(const platform::ByteBuffer& message);
    void Receive_OFF(const std::string& message);
    // Reports a reply of the wrong length (a box on every other mismatch).
    void SendAgain(Int id, Int type, Int part, Int sub, Int mode, Int receivedLength, Int expectedLength);
    // Error replies of FX presets go to the FX-catalogue capture window, when it is open; true
    // when it took the reply.
    bool EXCEPTION_CHECK(const std::string& bufferText);
    // Acknowledgements and error replies.
    void MtnERRORMESS(const std::string& bufferText);

    // ---- Receive runs ---------------------------------------------------------------------
    void StartRec(Int code, Int x, Int y, QLabel* label, QProgressBar* bar, platform::Timer* timer);
    void RequestOne(Int code, Int id);
    // The stored algorithm id, asked for the layer of the channel that chose it or saved it: its
    // answer is stored under id and put into that layer (which the answer may find no longer the
    // current one).
    void RequestStoredAlgorithm(Int id, Int channel, Int layer);
    void StartRecNil(const std::string& kind, Int code, Int channel, Int layer);
    void CloseMe(Int a = 0, Int b = 0, Int c = 0);
    void TerminateREC(Int type);
    // A window that closes lets go of the run it shows: when the run reports into this status
    // text or closing timer, the run ends and the dispatcher forgets the window's controls.
    void ReleaseControls(const QLabel* status, const platform::Timer* closingTimer);
    void ReceiveROM(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    void ReceiveROM_ProgInfo(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    void ReceiveROM_Alg(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    std::string Receive_ROM_Alg(Int id, const std::string& data, bool apply);
    // Bank runs over stored programs (3) and stored setups (8, and 9 for one setup): each object's
    // parts are collected and the whole object is stored under its ID before the next is asked.
    void ReceiveROM_Setup(const std::string& bufferText, Int id, Int part, Int sub);

    // ---- Identity replies -----------------------------------------------------------------
    void DeviceInq(const platform::ByteBuffer& reply);
    void DeviceInq_mtn(const platform::ByteBuffer& reply);

    // ---- Program edit-buffer replies ------------------------------------------------------
    // fromEditor: a part the editor has just sent itself (the reduced dispatch), taken at once.
    void ReceiveBUFR_Program(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub, Int mode,
                             bool fromEditor = false);
    void Receive_Edit_Prog_Comm(Int channel, const std::string& data);
    void Receive_Edit_Layer(Int channel, Int layer, const std::string& data);
    void Receive_Edit_Zuv(Int channel, const std::string& data);
    void Receive_Edit_Prog_INFO(Int channel, const std::string& data);
    void Receive_Edit_Prog_VPT(Int channel, const std::string& data);
    void Receive_Edit_Prog_ARP(Int channel, const std::string& data);
    void Receive_Edit_Prog_EXTRA(Int channel, const std::string& data);
    void Receive_Edit_Prog_FM(Int channel, Int layer, const std::string& data);
    // zoneBlocks: a setup's part, the zones' blocks one after another.
    void Receive_Edit_Prog_CCS(Int channel, const std::string& data, bool zoneBlocks = false);
    void Receive_Edit_Prog_Pad(Int channel, const std::string& data);

    // ---- Layer summaries and the layer algorithm ------------------------------------------
    void Receive_Edit_LayerSumary(Int channel, const std::string& data);
    void Receive_ROM_LayerSumary(Int id, const std::string& data);
    void Receive_Edit_Alg(Int channel, Int layer, const std::string& data);

    // ---- Stored objects outside a run -----------------------------------------------------
    void ReceiveROMCur(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    void Receive_ROM_Prog_Comm_Cur(Int id, const std::string& data);
    void Receive_ROM_FX_Chain_Cur(Int id, const std::string& data);
    void Receive_ROM_FX_ChainBox_Cur(Int id, Int box, const std::string& data);

    // ---- FX chains ------------------------------------------------------------------------
    void Receive_Edit_FX_Chain(const std::string& data, Int chain);
    void Receive_Edit_FX_ChainBox(const std::string& data, Int box);
    void Receive_Edit_FX_VP(const std::string& data, Int chain);
    void ReceiveROM_FXChain(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    void ReceiveROM_FXChainBox(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    void ReceiveROM_FXBox(const std::string& bufferText, Int id, Int type, Int part, Int sub, Int mode);
    std::string Receive_ROM_FX_Chain(Int id, const std::string& data, bool flag);
    std::string Receive_ROM_FX_ChainBox(Int id, Int box, const std::string& data, bool flag);

    // ---- Setups ---------------------------------------------------------------------------
    void ReceiveBUFR_Setup(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub, Int mode);
    void ReceiveFUN_Multi(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub, Int mode);
    void ReceiveFUN_Multi_Base(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub, Int mode);
    void ReceiveFUN_Multi_FX(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub, Int mode);
    void ReceiveFUN_Multi_Zone(const platform::ByteBuffer& buffer, Int slot, Int type, Int part, Int sub, Int mode);
    void Receive_Edit_Setup_Base(const std::string& data);
    void Receive_Edit_Setup_FX(const std::string& data);
    void Receive_Edit_Setup_Zone(Int zone, const std::string& data);
    void Receive_Edit_Setup_Additional(Int zone, const std::string& data);
    void Receive_Edit_SetupSumary(const std::string& data);
    void Receive_ROM_SetupSumary(Int id, const std::string& data);

    // ---- Master ---------------------------------------------------------------------------
    void ReceiveBUFR_Master(const platform::ByteBuffer& buffer, Int part);
    void Receive_Edit_Master_MIDI(const std::string& data);
    void Receive_Edit_Master_FX(const std::string& data);
    void Receive_Edit_Master_EDIT(const std::string& data);
    void Receive_Edit_Master_VOLP(const std::string& data);
    void Receive_Edit_Master_MESS(const std::string& data);

    // ---- Run state (read and written by the windows that start runs) ----------------------
    Int RecType = 0;
    // The channel and layer a stored algorithm asked for one layer goes to (run 201).
    std::array<Int, 2> algorithmFor{-1, -1};
    bool FON = false;
    QPointer<QLabel> STAT;
    QPointer<QProgressBar> PBAR;
    QPointer<platform::Timer> TMR;
    bool TIMR_ON = false;
    Int LrNo = 0;
    Int ZoneNo = 0;
    Int ChanX = 0;
    Int Obj_End = 0;
    bool SendAgain_OK = false;

    // True while a run waits for the instrument's next reply (its watchdog is armed).
    bool waitingForReply() const;
    // Tests shorten the wait; 0 or less restores kReplyTimeoutMs.
    static void setReplyTimeoutForTests(int ms);

    // The receive buffer of a message: four zero bytes, then the message from its sixth byte on.
    static platform::ByteBuffer receiveBuffer(const platform::ByteBuffer& message);
    // True when the message's five header bytes are the instrument's.
    static bool isInstrumentMessage(const platform::ByteBuffer& message);
    // "Error  ID#... D: ... M: ... S: ... I: ... F: ..." for an error reply's buffer text.
    static std::string errorReplyText(const std::string& bufferText);

private:
    void requestOne(Int code, Int id);
    void take(const platform::ByteBuffer& message, bool fromEditor);
    void dispatch(const platform::ByteBuffer& message, bool fromEditor);
    // Every request of a run goes through here so the run's watchdog follows it.
    void requestSent();
    // The run's end step: the closing timer goes once (when one was handed over).
    void setClosingTimerGoing();
    void stopWatchdog();
    void onReplyTimeout(RunWatchdog::Left left);
    // Ends the run with text in its status line; the window showing the run stops waiting at
    // once (answered: the instrument did answer, with something the run cannot use).
    void endRunOnError(const std::string& text, bool answered = true);
    // False (reported, and a run step ends its run) when a reply's buffer is not of the length
    // its part has.
    bool checkLength(Int type, Int part, Int sub, Int mode, std::size_t length, std::size_t expected, bool runStep);
    bool runActive() const { return RecType != 0; }

    // A whole-program run (205) holds the parts of its channel's program aside, each checked as
    // it comes, and puts them into the channel's edit buffer (in the order they came, shown as
    // they go in) only when the last layer is in; a run that stops drops them, so the edit
    // buffer never holds a mix of the program it had and parts of the one asked for.
    struct HeldPart {
        Int part;
        Int sub;
        std::string data;
    };
    void holdProgramParts(Int channel);
    void dropHeldParts();
    bool holdsPartsOf(Int channel) const;
    // Checks the part by taking it into the held program, then keeps it for the edit buffer.
    void holdPart(Int part, Int sub, const std::string& data);
    void takeHeldParts();
    // One part into the channel's edit buffer, shown.
    void storeProgramPart(Int channel, Int part, Int sub, const std::string& data);
    Int heldChannel_ = -1;
    std::unique_ptr<MtnProgClass> heldProgram_;
    std::vector<HeldPart> heldParts_;
    // The object a run holds parts of (its dump type: 2 a channel's program, 11 the edit multi, 13
    // the FX chain being edited, with the channel or chain) and its edit count when the run began
    // holding them (DumpReq_Module::editsOfObject).
    Int heldType_ = 0;
    Int heldOf_ = -1;
    uint64_t heldEdits_ = 0;
    void noteHeldEdits(Int type, Int of);
    // An edit of the held object went to the instrument while the run held its parts: they may
    // be the object before the edit. Read before the parts are released.
    bool heldPartsPredateAnEdit() const;
    // After such a run stored its parts: each is asked for again outside the run, as a window
    // asks for it, so the object ends with the instrument's copy, the edit in it.
    void askHeldPartsAgain(Int type, Int of, const std::vector<HeldPart>& parts);
    // The whole-multi run (10) holds the edit multi's base, FX section and zones the same way.
    std::unique_ptr<MultiClass> heldSetup_;
    void holdSetupPart(Int part, Int sub, const std::string& data);
    // Stores them at the run's end; false when the edit multi keeps its own copy instead.
    bool takeHeldSetupParts();
    void storeSetupPart(Int part, Int sub, const std::string& data);
    // The whole-chain run (502) holds the base and boxes of the FX chain being edited the same
    // way, checked as the chain would check them, until its last box is in; the run asks for the
    // boxes one by one after the base.
    Int heldChain_ = -1;
    Int heldChainBoxes_ = 0;
    bool holdsChainParts() const { return heldChain_ >= 0 && RecType == 502; }
    void holdChainBase(const std::string& data, Int chain);
    void holdChainBox(const std::string& data, Int box);
    void takeHeldChainParts();
    // The base of the chain being edited stored and shown, with the requests that follow it
    // (fromEditor: the editor's own, which asks for nothing).
    void storeEditChainBase(const std::string& data, Int chain, bool fromEditor);
    // The held parts handed over in the order they came; nothing stays held.
    std::vector<HeldPart> releaseHeldParts();

    void startBankObject(Int id);
    void finishBankObject(const std::string& what);
    // The bank runs over stored objects (8 and 9 multis, 13 FX chains, 200 algorithms) go on past
    // an object the instrument refused; its end names what was not received.
    void goOnPastRefused(const std::string& what, const std::string& text, Int id);
    // Whether an error reply (receive-buffer layout) answers the run's last request.
    bool refusesRunRequest(const std::string& bufferText) const;
    // The run's last request, and the objects it was refused meanwhile.
    std::string runRequest_;
    std::vector<std::string> notReceived_;

    std::unique_ptr<RunWatchdog::Run> watchdog_;
    // The object of a bank run being collected.
    Int bankId_ = 0;
    std::unique_ptr<MultiClass> bankSetup_;
    // The stored FX chain of a run being collected: its ID, name, base and boxes.
    void storeReceivedChain();
    Int chainId_ = 0;
    std::string chainName_;
    platform::ByteBuffer chainBase_;
    std::vector<platform::ByteBuffer> chainBoxes_;
};
