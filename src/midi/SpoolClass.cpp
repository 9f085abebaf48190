#include "midi/SpoolClass.h"

#include "model/Declaration_Module.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MidiWindows.h"
#include "midi/MIDI_Module.h"
#include "model/MtnClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace Write_Module {
SpoolHolder SendSpool;
bool SendSpoolON = false;
int SpoolTimeoutMs = 8000;

namespace {
// Spools replaced while they were running; each is dropped once it has ended.
std::vector<std::unique_ptr<SpoolClass>>& retired()
{
    static std::vector<std::unique_ptr<SpoolClass>> list;
    return list;
}
} // namespace

SpoolHolder& SpoolHolder::operator=(std::unique_ptr<SpoolClass> spool)
{
    auto& old = retired();
    old.erase(std::remove_if(old.begin(), old.end(), [](const auto& s) { return !s->Running(); }), old.end());
    if (spool_ && spool_->Running())
        old.push_back(std::move(spool_));
    spool_ = std::move(spool);
    return *this;
}
} // namespace Write_Module

namespace {
SpoolClass* g_active = nullptr;
}

SpoolClass* SpoolClass::Active() { return g_active; }

SpoolClass::SpoolClass() = default;

SpoolClass::~SpoolClass()
{
    if (g_active == this) {
        g_active = nullptr;
        Write_Module::SendSpoolON = false;
    }
}

void SpoolClass::Add(const std::string& message, const std::string& description)
{
    Add(message, description, 0);
}

void SpoolClass::Add(const std::string& message, const std::string& description, int64_t kind)
{
    list_.Add(message, description, kind);
}

void SpoolClass::KeepForUndo(Int type, Int id, const platform::ByteBuffer& image, std::size_t saveIndex)
{
    list_.KeepForUndo(type, id, image, saveIndex);
}

void SpoolClass::KeepToCommit(Int type, Int id, const platform::ByteBuffer& image, std::size_t saveIndex)
{
    list_.KeepToCommit(type, id, image, saveIndex);
}

namespace {
// Puts the records' images into the editor's store.
void putIntoStore(const std::vector<SpoolUndo>& records)
{
    if (!Declaration_Module::MtnOBJ)
        return;
    for (const SpoolUndo& u : records)
        if (MtnClass::HasType(u.type))
            Declaration_Module::MtnOBJ->ObjectOf(u.type, u.id).DATA = u.image;
}
} // namespace

void SpoolClass::commitConfirmed() { putIntoStore(list_.TakeConfirmedCommits()); }

void SpoolClass::sendItem(std::size_t index)
{
    MIDI_Module::Send_sysex(list_.MessageOf(index));
    watch_->wait(std::max(1, Write_Module::SpoolTimeoutMs));
}

void SpoolClass::Start(int64_t mode)
{
    if (list_.Empty() || mode < 0 || mode > 2)
        return;
    if (g_active && g_active != this && g_active->paused_) {
        // The spool that has the instrument is halted (its dialog's Stop): it would send nothing
        // more until its dialog starts a transfer anew, so a send queued behind it would wait for
        // ever. It ends here, keeping what the instrument confirmed and putting back what it did
        // not, and lets go of its dialog; this send goes out on its own.
        // It says so, naming what it did not send.
        g_active->stopShort();
    }
    if (g_active && g_active != this) {
        // Another spool is sending: these messages go out after its own, in its window.
        SpoolClass& running = *g_active;
        list_.MoveBehind(running.list_);
        for (auto& then : whenConfirmed_)
            running.whenConfirmed_.push_back(std::move(then));
        whenConfirmed_.clear();
        for (auto& what : waitingOnConfirm_)
            running.waitingOnConfirm_.push_back(std::move(what));
        waitingOnConfirm_.clear();
        for (auto& then : whenStopped_)
            running.whenStopped_.push_back(std::move(then));
        whenStopped_.clear();
        if (running.PBar)
            running.PBar->setMaximum(int(running.list_.Count()));
        return;
    }
    // Off line nothing would acknowledge the messages: said in one line, nothing is sent and the
    // store keeps what it held.
    if (InstrumentPresence::refuseOffLine("sending to the instrument")) {
        list_.ClearMessages();
        list_.ClearUndo();
        whenConfirmed_.clear();
        waitingOnConfirm_.clear();
        Write_Module::SendSpoolON = false;
        runStopped(std::exchange(whenStopped_, {}));
        return;
    }
    if (!context_)
        context_ = std::make_unique<QObject>();
    Write_Module::SendSpoolON = true;
    running_ = true;
    g_active = this;
    list_.SetPointer(0);
    paused_ = Pause;
    sendItem(0);
    list_.SetPointer(1);

    // Mode 1 runs in the receive-progress window (M_BAR_PN), the others in the transmit dialog
    // (M_TRN); the windows hand themselves over through MidiWindows.
    MidiWindows::SpoolWindow shown;
    if (const auto& spoolWindow = MidiWindows::hooks().spoolWindow)
        shown = spoolWindow(mode);
    QDialog* dialog = shown.dialog;
    const bool alreadyModal = shown.alreadyModal;
    Stat = shown.Stat;
    PBar = shown.PBar;
    window_ = dialog;
    windowWorks_ = shown.ownWorkRuns;
    // However the window goes (closed by the user, or by its owner), the transfer ends with it.
    if (dialog)
        QObject::connect(dialog, &QObject::destroyed, context_.get(), [this, dialog] {
            if (running_ && (!window_ || window_ == dialog))
                windowGone();
        });
    setStatus(list_.DescriptionOf(0));
    if (PBar) {
        PBar->setMaximum(int(list_.Count()));
        PBar->setValue(0);
    }
    // When the window is already shown modally (the transmit dialog's Start button started
    // this), its running loop carries the transfer; otherwise it is shown modally here.
    if (alreadyModal)
        return;
    const std::weak_ptr<int> alive = life_;
    if (shown.runModal)
        shown.runModal();
    if (alive.expired()) {
        Write_Module::SendSpoolON = false;
        return;
    }
    // However the window ended, the spool is done with it.
    if (running_)
        windowGone();
}

void SpoolClass::undoUnconfirmed() { putIntoStore(list_.TakeUnconfirmed()); }

void SpoolClass::Send()
{
    if (!running_) {
        if (g_active && g_active != this) {
            g_active->Send(); // the acknowledgement belongs to the spool that is running
            return;
        }
        Write_Module::SendSpoolON = false;
        list_.ClearMessages();
        list_.ClearUndo();
        return;
    }
    if (!window_) {
        // The window went away under the spool: the transfer ends.
        windowGone();
        return;
    }
    list_.ConfirmUpTo(list_.Pointer() - 1);
    commitConfirmed();
    if (list_.AllSent()) {
        // The last message is acknowledged too; what waited on that runs once the spool is done.
        // The spool ends here, on the last acknowledgement, not when the last message goes out:
        // ended there, a last message the instrument refuses would be told as sent, and the store
        // would take an object the instrument never stored.
        std::vector<std::function<void()>> then = std::move(whenConfirmed_);
        whenConfirmed_.clear();
        waitingOnConfirm_.clear();
        whenStopped_.clear();
        Finish();
        for (auto& f : then)
            f();
        return;
    }
    paused_ = Pause;
    if (paused_) {
        watch_->answered(); // a paused spool waits for the user, not for the instrument
        return;
    }
    const std::size_t next = list_.Pointer();
    sendItem(next);
    list_.SetPointer(next + 1);
    setStatus(list_.DescriptionOf(next));
    if (PBar)
        PBar->setValue(int(next));
}

void SpoolClass::Contin()
{
    Pause = false;
    paused_ = false;
    Send();
}

void SpoolClass::runStopped(std::vector<std::function<void()>> stopped)
{
    for (auto& f : stopped)
        if (f)
            f();
}

std::vector<std::function<void()>> SpoolClass::end(bool closeWindow)
{
    // Stopped short, or done: nothing waits on this spool any more. What waited on its
    // confirmation will not be done: said here, unless the stop's own words said it.
    const std::string notDone = NotDoneText();
    whenConfirmed_.clear();
    waitingOnConfirm_.clear();
    std::vector<std::function<void()>> stopped = std::exchange(whenStopped_, {});
    watch_->answered();
    Write_Module::SendSpoolON = false;
    running_ = false;
    if (g_active == this)
        g_active = nullptr;
    list_.ClearMessages();
    QPointer<QDialog> window = window_;
    window_ = nullptr;
    Stat = nullptr;
    PBar = nullptr;
    // A window that still receives for its own work (a read back the send began during, or that
    // began during the send) is closed by that work's end.
    const bool windowWorks = windowWorks_ && windowWorks_();
    windowWorks_ = nullptr;
    if (closeWindow && window && !windowWorks)
        window->close();
    if (!notDone.empty())
        platform::notice(std::string(kStoppedText) + " " + notDone);
    return stopped;
}

void SpoolClass::Finish()
{
    if (running_)
        undoUnconfirmed();
    else
        list_.ClearUndo();
    auto stopped = end(true);
    Write_Module::SendSpoolON = false;
    list_.ClearMessages();
    runStopped(std::move(stopped));
}

std::string SpoolClass::StopText(const std::string& why) const
{
    // The message sent last waits for its acknowledgement (a halted spool has all it sent
    // acknowledged): the objects it and the later ones belong to were not sent.
    const std::size_t sent = list_.Pointer();
    const std::size_t first = paused_ || sent == 0 ? sent : sent - 1;
    const std::string objects = RunReport::listed(list_.ObjectsFrom(first));
    std::string text = objects.empty() ? why : why + " Not sent: " + objects + ".";
    const std::string notDone = NotDoneText();
    return notDone.empty() ? text : text + " " + notDone;
}

std::string SpoolClass::NotDoneText() const
{
    std::string text;
    for (std::size_t i = 0; i < waitingOnConfirm_.size(); ++i)
        text += (i == 0 ? "Not done: " : ", ") + waitingOnConfirm_[i];
    return text.empty() ? text : text + ".";
}

void SpoolClass::Refused(const std::string& text)
{
    if (!running_)
        return;
    const std::string report = StopText(text);
    stopReason_ = text;
    setStatus(text);
    qWarning("transmit spool stopped: %s", report.c_str());
    undoUnconfirmed();
    if (!OwnerTellsStop)
        waitingOnConfirm_.clear(); // the report names it
    auto stopped = end(true);
    if (!OwnerTellsStop)
        platform::messageBox(report);
    runStopped(std::move(stopped));
}

void SpoolClass::timedOut(RunWatchdog::Left left)
{
    if (!running_ || paused_)
        return;
    // No box: the editor goes off line and says so once; what was not confirmed is undone, and
    // the objects not sent are named (also when the editor was off line already, an unplug).
    // An instrument that said something since the message went is there: it did not confirm
    // the message, and the editor stays on line.
    const bool heard = left == RunWatchdog::Left::Unconfirmed;
    const char* why = heard ? kUnconfirmedText : kTimedOutText;
    const std::string what = status_.empty() ? std::string("sending to the instrument") : status_;
    const std::string report = StopText(why);
    stopReason_ = why;
    setStatus(why);
    qWarning("transmit spool stopped: %s", report.c_str());
    undoUnconfirmed();
    if (!OwnerTellsStop)
        waitingOnConfirm_.clear(); // the report names it
    auto stopped = end(true);
    if (!heard)
        InstrumentPresence::waitTimedOut(what);
    if (!OwnerTellsStop && (heard || report != kTimedOutText))
        platform::notice(report);
    runStopped(std::move(stopped));
}

void SpoolClass::ReleaseWindow(QDialog* window)
{
    if (!running_ || !window_ || window_ != window)
        return;
    windowGone();
}

void SpoolClass::windowGone() { stopShort(); }

void SpoolClass::stopShort()
{
    // Its window closed by the user, or gone with its owner, or halted and ended by another send,
    // before the instrument confirmed all: the transfer stops here and says what it did not send,
    // and what waited on it.
    const std::string report = StopText(kStoppedText);
    stopReason_ = kStoppedText;
    qWarning("transmit spool stopped: %s", report.c_str());
    undoUnconfirmed();
    if (!OwnerTellsStop)
        waitingOnConfirm_.clear(); // the report names it; else end names it
    auto stopped = end(false);
    if (!OwnerTellsStop)
        platform::notice(report);
    runStopped(std::move(stopped));
}

namespace {
// Whether an error reply (receive-buffer layout) answers the dump message sent: the same type,
// ID, slot, part and sub-index (the message's bytes 5 to 10 after its five header bytes).
bool answers(const std::string& reply, const std::string& sent)
{
    constexpr std::size_t kFields = 6, kReplyAt = 4, kSentAt = 5;
    if (reply.size() < kReplyAt + kFields || sent.size() < kSentAt + kFields + 1)
        return false;
    const uint8_t type = uint8_t(sent[kSentAt]);
    if (type == 0x5A || type == 0x5B)
        return false; // the object transfer answers with its own refusals
    return reply.compare(kReplyAt, kFields, sent, kSentAt, kFields) == 0;
}
} // namespace

bool SpoolClass::MtnERRORMESS(const std::string& bufferText)
{
    // The reply's fields up to its mode byte (bytes 4 to 10 of the receive buffer) are read
    // whatever the spool does with them: a text that ends before the mode byte fails.
    constexpr std::size_t kModeAt = 10;
    if (bufferText.size() <= kModeAt)
        throw platform::OutOfBoundsException("the error reply ends at byte " + std::to_string(bufferText.size()) +
                                             ", before its mode byte");
    if (running_) {
        const std::string text = FIFOClass::errorReplyText(bufferText);
        const std::size_t sent = list_.Pointer();
        if (!paused_ && sent > 0 && answers(bufferText, list_.MessageOf(sent - 1))) {
            Refused("The instrument refused the transfer (" + text + ").");
            return true;
        }
        setStatus(text);
        return false;
    }
    if (g_active && g_active != this)
        return g_active->MtnERRORMESS(bufferText);
    return false;
}

void SpoolClass::setStatus(const std::string& text)
{
    status_ = text;
    if (Stat)
        Stat->setText(QString::fromLatin1(text.data(), int(text.size())));
}
