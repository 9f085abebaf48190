#pragma once
// The transmit spool: a list of complete SysEx messages sent one per acknowledgement of the
// instrument, with a status text per message, shown in a modal progress window.
//
// Nothing waits forever: each sent message waits on the run watchdog (RunWatchdog.h); when the
// instrument leaves it unanswered for Write_Module::SpoolTimeoutMs, the spool stops and says so: no answer at all takes the editor off
// line; an instrument that said something else meanwhile did not confirm the message, which is
// what is said, and the editor stays on line. Objects written through the object
// transfer are put back in the editor's store as they were unless the instrument confirmed
// their save (a refused, timed-out or cancelled write leaves the store unchanged).
//
// A second send started while a spool is running does not replace it: its messages are queued
// behind the running spool's and sent after them in the same window. A spool halted by its
// dialog's Stop is ended instead (what the instrument confirmed stays, and what it did not is
// named in a notice), and the new send goes out on its own.
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "midi/RunWatchdog.h"
#include "midi/SpoolList.h"
#include "platform/ByteBuffer.h"

// The window and its controls are only named here: the model queues messages through this
// header and includes no widget. What is queued is a SpoolList; this class runs it.
class QDialog;
class QLabel;
class QProgressBar;
class QObject;

class SpoolClass {
public:
    using Int = int64_t;

    SpoolClass();
    ~SpoolClass();
    SpoolClass(const SpoolClass&) = delete;
    SpoolClass& operator=(const SpoolClass&) = delete;

    // Queues a message with the text shown once it has been sent.
    void Add(const std::string& message, const std::string& description);
    // The same with the kind number of the item (an object type code for the first message of an
    // object, -1 for the others).
    void Add(const std::string& message, const std::string& description, int64_t kind);
    void Add(const SpoolItem& item) { Add(item.message, item.description, item.kind); }
    // Starts sending: mode 0 large list (transmit dialog), 1 small list (receive-progress window),
    // 2 mixed list (transmit dialog without its range fields); any other mode does nothing, nor
    // does an empty spool. Sends the first message at once and shows the window modally; returns
    // when the spool has ended. While another spool runs, the messages are queued behind it and
    // Start returns at once; a halted one is ended first and this spool sends on its own.
    void Start(int64_t mode);
    // An acknowledgement: sends the next message, or ends the spool after the last one has been
    // acknowledged. On a spool that was never started it empties the spool (unless another spool
    // is running, whose acknowledgement it is).
    void Send();
    // Ends the spool and closes its window.
    void Finish();
    // Resumes a paused spool.
    void Contin();
    // An error reply. The answer to the message that waits for its acknowledgement (its type, ID,
    // slot, part and sub-index) is a refusal of it (Refused, at once: no wait runs out, and the
    // editor stays on line); any other is shown in the status text and sends nothing. True when
    // it was the refusal of the spool's message, so no other run takes it as its own.
    bool MtnERRORMESS(const std::string& bufferText);
    // The instrument refused a message: the spool stops, puts back what it did not confirm and
    // tells the user, naming the objects not sent.
    void Refused(const std::string& text);
    // What the status line says when no acknowledgement came in time (the editor then works off
    // line, said once in the notice window, and the objects not sent are named in a notice).
    static constexpr const char* kTimedOutText = "The instrument did not answer; the transfer was stopped.";
    // The same when the instrument said something meanwhile but did not confirm the message: it
    // is there (the editor stays on line), and no silence is blamed.
    static constexpr const char* kUnconfirmedText =
        "The instrument did not confirm what was sent; the transfer was stopped.";
    // What is said when the transfer ends (its window closed, its Cancel, another send over a
    // halted one) before the instrument confirmed all, and something waited on that (a write).
    static constexpr const char* kStoppedText = "The transfer stopped before the instrument confirmed it.";
    // A stop's words with the objects the instrument did not confirm, and what waited on their
    // confirmation: "<why> Not sent: <objects>. Not done: <what waited>." (why alone when the
    // spool marked none and nothing waited).
    std::string StopText(const std::string& why) const;
    // "Not done: <what waited>." for what waits on the confirmation (empty when nothing does).
    std::string NotDoneText() const;
    // Marks the object whose messages were added last (RunReport.h): a stop names it while its
    // last message is not acknowledged.
    void MarkObject(const RunReport::Item& object) { list_.MarkObject(object); }
    // The owner of a spool that says itself what was not done sets this: a stop then shows no
    // box or notice of its own (the editor still goes off line after a silence), and StopReason
    // tells why it stopped.
    bool OwnerTellsStop = false;
    const std::string& StopReason() const { return stopReason_; }
    // The window is closing (by the user): the spool ends and never touches its controls again.
    void ReleaseWindow(QDialog* window);
    // The editor's copy of object (type, id) before it was queued; restored unless the
    // acknowledgement of item saveIndex (its save message) arrives.
    void KeepForUndo(Int type, Int id, const platform::ByteBuffer& image, std::size_t saveIndex);
    // The image object (type, id) of the editor's store takes once the acknowledgement of item
    // saveIndex (its save message) arrives; a write that is not confirmed leaves the store alone.
    void KeepToCommit(Int type, Int id, const platform::ByteBuffer& image, std::size_t saveIndex);

    // Runs once the instrument has acknowledged every message queued so far (also when these go
    // out behind a running spool's); never when the spool stops short (refused, timed out, its
    // window closed) or is refused off line. `whatWaits`, where given, names what `then` does (a
    // write that needs the messages confirmed first): a stop says it was not done.
    void WhenAllConfirmed(std::function<void()> then, std::string whatWaits = {})
    {
        whenConfirmed_.push_back(std::move(then));
        if (!whatWaits.empty())
            waitingOnConfirm_.push_back(std::move(whatWaits));
    }

    // Runs when the spool stops before the instrument has acknowledged every message queued so
    // far (also when these go out behind a running spool's, which stops), once the stop is said
    // and, after a silence, the editor is off line; also when it is refused off line. Never once
    // they are all acknowledged (WhenAllConfirmed runs then).
    void WhenStoppedShort(std::function<void()> then) { whenStopped_.push_back(std::move(then)); }

    // Halts the spool at the next acknowledgement.
    bool Pause = false;
    bool Paused() const { return paused_; }
    bool Running() const { return running_; }
    // The kind number of item i (0 for items queued without one).
    int64_t KindOf(std::size_t i) const { return list_.KindOf(i); }
    const std::string& MessageOf(std::size_t i) const { return list_.MessageOf(i); }
    const std::string& DescriptionOf(std::size_t i) const { return list_.DescriptionOf(i); }
    const SpoolList& List() const { return list_; }

    std::size_t Pointer() const { return list_.Pointer(); }
    std::size_t Count() const { return list_.Count(); }
    const std::string& StatusText() const { return status_; }
    QPointer<QLabel> Stat;
    QPointer<QProgressBar> PBar;

    // The spool that is running now, if any.
    static SpoolClass* Active();

private:
    void setStatus(const std::string& text);
    void sendItem(std::size_t index);
    void undoUnconfirmed();
    void commitConfirmed();
    // Ends the spool; returns what waited on a stop short (WhenStoppedShort), for the caller to
    // run once the stop is said.
    std::vector<std::function<void()>> end(bool closeWindow);
    static void runStopped(std::vector<std::function<void()>> stopped);
    void timedOut(RunWatchdog::Left left);
    // The transfer's window went before the instrument confirmed all: the transfer ends and says
    // what it did not send (StopText with kStoppedText), unless OwnerTellsStop (what waited on the
    // confirmation is still said not done).
    void windowGone();
    // Stops before the instrument confirmed all, keeping what it confirmed, and says so.
    void stopShort();

    SpoolList list_;
    std::vector<std::function<void()>> whenConfirmed_;
    std::vector<std::string> waitingOnConfirm_; // what whenConfirmed_ does, as a stop names it
    std::vector<std::function<void()>> whenStopped_;
    QPointer<QDialog> window_;
    std::function<bool()> windowWorks_; // the window's own work still runs (SpoolWindow::ownWorkRuns)
    // The wait for the acknowledgement of the message sent last.
    std::unique_ptr<RunWatchdog::Run> watch_ =
        std::make_unique<RunWatchdog::Run>(RunWatchdog::Kind::Send, 1, [this](RunWatchdog::Left left) { timedOut(left); });
    // Ties the window's connections to the spool's life.
    std::unique_ptr<QObject> context_;
    // Lets Start see, after the modal loop, whether the spool still exists.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool paused_ = false;
    bool running_ = false;
    std::string status_;
    std::string stopReason_;
};

namespace Write_Module {

// Holds the current spool. Replacing a spool that is still running keeps it alive until it has
// ended, so the running transfer neither loses its messages nor its window.
class SpoolHolder {
public:
    SpoolHolder& operator=(std::unique_ptr<SpoolClass> spool);
    SpoolHolder& operator=(std::nullptr_t) { return *this = std::unique_ptr<SpoolClass>(); }
    void reset() { *this = nullptr; }
    SpoolClass* get() const { return spool_.get(); }
    SpoolClass* operator->() const { return spool_.get(); }
    SpoolClass& operator*() const { return *spool_; }
    explicit operator bool() const { return bool(spool_); }
    bool operator!() const { return !spool_; }

private:
    std::unique_ptr<SpoolClass> spool_;
};

// The spool in use; SendSpoolON is true while it sends.
extern SpoolHolder SendSpool;
extern bool SendSpoolON;
// How long a sent message may stay unacknowledged before the spool gives up (8 s).
extern int SpoolTimeoutMs;

} // namespace Write_Module
