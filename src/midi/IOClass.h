#pragma once
// The object-transfer protocol object: moves whole instrument objects by type code and ID in
// chunks (open, info, read, data; prepare, data, save; delete), and holds the state of the one
// transfer under way. The receive dispatcher hands it every 0x5A / 0x5B message.
//
// Replies are checked before they touch anything: a reply too short for its fields, with an
// object ID outside 1-8191, or for another object than the one being read is dropped. A
// negative acknowledgement that says the instrument holds no such object empties the editor's
// copy; any other refusal (object being edited, no memory ...) leaves it as it is.
#include "midi/RunWatchdog.h"
#include "platform/ByteBuffer.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
namespace platform {
class Timer;
}

class IOClass {
public:
    using Int = int64_t;

    // Action codes.
    static constexpr Int kDelete = 783, kNamesRun = 784, kBankRun = 786, kOneObject = 787;
    // Reply codes and command codes.
    static constexpr int kReplyData = 1, kReplyDone = 2, kReplyNack = 3, kReplyInfo = 5;
    // Negative-acknowledgement reasons (the byte after the object ID; a reply without one counts
    // as "bad type or id").
    static constexpr Int kNackBadChecksum = 2, kNackBadTypeOrId = 3, kNackNotFound = 4, kNackNotPrepared = 6,
                         kNackSizeOrOffset = 7, kNackNoMemory = 8, kNackBeingEdited = 9, kNackMismatch = 10;
    static constexpr std::size_t kNameSlots = 10001;

    IOClass();

    // One object-transfer message in the receive-buffer layout: four filler bytes, then the
    // message from its byte 5 on (buffer index k holds message offset k + 1).
    void Receive(platform::ByteBuffer& buffer);
    int ReceivedCount() const { return received_; }

    // Receive side.
    std::string Open_Object(Int type, Int id);
    void Resp_Nack(Int code) { Resp_Nack(code, kNackBadTypeOrId); }
    void Resp_Nack(Int code, Int reason);
    void Resp_Info(const platform::ByteBuffer& buffer);
    void Receive_Load(const platform::ByteBuffer& buffer);
    void Resp_Dack(const platform::ByteBuffer& buffer);

    // Fetching.
    std::string Get_Opened_Obj(Int offset, Int size);
    void REQUEST_ROM_BANK(Int type, Int first, Int last, Int offset, Int length);
    void REQUEST_ROM_BANK_NAME(Int type, Int first, Int last, Int offset, Int length);
    void REQUEST_ROM_ONE(Int type, Int first, Int last, Int offset, Int length);
    // Ends the run; with controls bound, unbinds them and starts their close timer once.
    void STOP_RECEIVE();
    // The watching window was closed: the run ends and the window's controls are let go without
    // its close timer, so no later reply writes into the closed window.
    void CancelReceive();
    void PREPARE_CONTROLS(QProgressBar* bar, QLabel* text, platform::Timer* timer);
    std::string Open_Object_Test(Int type, Int id);
    void RepeatReqest();
    void RepeatReqestCancel();
    Int get_OBJ_id() const { return cur_ID; }
    void set_OBJ_id(Int id) { cur_ID = id; }

    // Writing.
    // Appends the prepare message, the data chunks of ObjectModule::Chunk_Size_OUT bytes and the
    // save message to the global transmit spool; it sends nothing. No spool raises
    // NilObjectException before anything is queued. The spool keeps the editor's copy of the
    // object as it was, so a write that the instrument does not confirm changes nothing.
    void SPOOL_OBJECT(const platform::ByteBuffer& image, const std::string& name, Int type, Int id,
                      const std::string& status);
    std::string PPREPARE_OBJECT(Int type, Int id, Int length, const std::string& name) const;
    std::string Format_Object(const platform::ByteBuffer& chunk, Int offset, Int type, Int id) const;
    std::string SAVE_OBJECT(Int type, Int id) const;
    std::string SAVE_OBJECT_AS(Int type, Int id, const std::string& name) const;
    // Records the delete as the pending action and returns its message; sends nothing.
    std::string DELETE_OBJECT(Int type, Int id);
    // Puts a new, empty object of the type's class into the editor's store at the ID (not for
    // FX algorithms 157 and samples 158).
    void Clean_Object(Int type, Int id);
    void SEND_ONE(const platform::ByteBuffer&, Int, Int, const std::string&) {}
    static Int MakeCheckSum(const platform::ByteBuffer& block);

    // The delete waiting for the instrument's answer: (type, ID), or type 0 when none.
    Int DeleteType() const { return deleteType_; }
    Int DeleteId() const { return deleteId_; }
    // The instrument did not answer the pending delete in time: nothing is deleted, and a box says
    // so (it did not answer; or, when it said other things meanwhile, it did not confirm it).
    void DeleteTimedOut(RunWatchdog::Left left = RunWatchdog::Left::Silent);
    static std::string DeleteUnansweredText(Int type, Int id, RunWatchdog::Left left);
    // The label of an object as the delete question and its answers name it.
    static std::string ObjectLabel(Int type, Int id);

    // Transfer state.
    Int Ob_Type = 0;
    Int Ob_Len = 0;
    Int Ob_Offs = 0;
    Int Range_Hi = 0;
    Int Range_Lo = 0;
    Int Action_Type = 0;
    Int RQ_Len = 0;
    // The objects the last run stored; -1 when no run was started (refused off line).
    Int StoredInRun = -1;
    // Where the last run stopped before its last ID (the ID it waited for; 0 when it ran to its
    // end or was cancelled) and why, in words ("the instrument stopped answering").
    Int StoppedAt = 0;
    std::string StopWhy;
    // That stop took the editor off line, untold: the window watching the run says so in its
    // report.
    bool StopTookOffLine = false;
    // The window watching the run says itself where it stopped (set after PREPARE_CONTROLS, which
    // clears it): the watchdog then shows no notice of its own for a run it gives up.
    bool WatcherTellsStop = false;
    std::vector<std::string> oName;
    bool Receive_ON = false;
    QPointer<QProgressBar> PBar;
    QPointer<QLabel> StatLab;
    QPointer<platform::Timer> TimerTM;
    bool Controls_ON = false;
    Int Expected_Size = 0;
    platform::ByteBuffer RecBlock;
    std::string MES;
    Int mOb_Type = 0;
    Int mOb_ID = 0;
    bool RepeatReq = false;
    bool RepeatReqCancel = false;
    Int cur_ID = 0;
    // Re-requests of the current object in a row; the watchdog gives up after a few.
    Int Repeats = 0;
    // Data replies in a row that added nothing to the object being read (out of place, or an
    // empty chunk); each is answered with a read of the missing piece, up to kMaxMisfits times,
    // after which the object is given up as a refused one is.
    static constexpr Int kMaxMisfits = 3;
    Int Misfits = 0;

private:
    void startRun(Int type, Int first, Int last, Int offset, Int length, Int action);
    void status(const std::string& text);
    void progress(Int value);
    void storeObject(const platform::ByteBuffer& object);
    void nextAfterObject();
    void readNext();
    void misfit();
    // The instrument deleted the pending object: the store empties its copy.
    void confirmDelete();
    void endDelete();

    int received_ = 0;
    Int deleteType_ = 0;
    Int deleteId_ = 0;
};

namespace TransferHooks {
// Repaint requests of the lists that show stored objects; the windows install them while open.
// The argument is the object-transfer type code whose list changed.
void listChanged(int64_t typeCode);
void setListChanged(std::function<void(int64_t)> fn);
// The same for one of several listeners, by its owner's name (an empty function removes it).
// Each tell goes to the owners in name order, to each as it listens when its turn comes: a
// listener taken away by one told before it is not called.
void setListChanged(const std::string& owner, std::function<void(int64_t)> fn);
// An object of that type that the instrument has deleted and the store emptied, by owner as
// above: told in place of listChanged, once to each owner, to its deletion listener when it has
// one and to its list-change listener otherwise.
void objectDeleted(int64_t typeCode);
void setObjectDeleted(const std::string& owner, std::function<void(int64_t)> fn);
// Stored objects of that type that a dump reply (not the object transfer) stored or renamed, for
// the lists that follow the store (told beside the single repaint hooks of ReceiveHooks).
void storedChanged(int64_t typeCode);
void setStoredChanged(const std::string& owner, std::function<void(int64_t)> fn);
} // namespace TransferHooks
