#include "editors/midi/ProgressDialog.h"

#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/IOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "platform/Dialogs.h"
#include "platform/Notice.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

ProgressDialog::ProgressDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags)
{
    giveUp_ = std::make_unique<RunWatchdog::Run>(RunWatchdog::Kind::Window, 15000,
                                                 [this](RunWatchdog::Left left) { giveUp(left); }, RunWatchdog::Run::Options{false, this});
}

ProgressDialog::~ProgressDialog() { letGo(); }

void ProgressDialog::setProgressParts(QLabel* status, QProgressBar* bar, platform::Timer* closing)
{
    Stat = status;
    PBar = bar;
    TimerClose = closing;
    if (PBar)
        connect(PBar, &QProgressBar::valueChanged, this, [this] {
            if (giveUp_->waiting())
                giveUp_->wait();
        });
}

void ProgressDialog::startRun(int giveUpMs)
{
    released_ = false;
    giveUp_->wait(giveUpMs);
}

void ProgressDialog::stopGiveUp() { giveUp_->answered(); }

void ProgressDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        platform::openOver(*this, platform::boxOwner(this));
    QDialog::setVisible(visible);
}

void ProgressDialog::RunModal()
{
    if (isVisible())
        return;
    // The window may delete itself as it closes, before exec returns.
    QPointer<ProgressDialog> self(this);
    modal_ = true;
    exec();
    if (!self)
        return;
    modal_ = false;
    modalRunEnded();
}

std::string ProgressDialog::waitedFor() const
{
    // A status line still showing its dash (or nothing) has said nothing yet.
    const QByteArray status = Stat ? Stat->text().trimmed().toLatin1() : QByteArray();
    const bool nothingSaid = status.isEmpty() || status == "-";
    return nothingSaid ? std::string("receiving") : std::string(status.constData());
}

void ProgressDialog::giveUp(RunWatchdog::Left left)
{
    // No box: one notice names what the window was waiting for; a silent instrument takes the
    // editor off line, one that said other things meanwhile is there and is not blamed.
    const std::string what = waitedFor();
    if (Stat)
        Stat->setText(left == RunWatchdog::Left::Silent ? kGiveUpText : InstrumentPresence::notSentText(what).c_str());
    letGo();
    close();
    InstrumentPresence::waitLeft(what, left);
}

void ProgressDialog::workStopped(const std::string& text, bool answered)
{
    if (released_)
        return;
    if (carriesSpool()) {
        // A spool sends in this window too: only the window's own work stops, and says so; the
        // spool goes on to its end and then closes the window.
        const std::string what = waitedFor();
        if (TimerClose)
            TimerClose->setMode(platform::Timer::Mode::Off);
        stopGiveUp();
        releaseOwnWork();
        ownWorkStopped();
        if (answered)
            platform::notice(text);
        else
            InstrumentPresence::waitTimedOut(what);
        return;
    }
    if (!answered) {
        giveUp(RunWatchdog::Left::Silent);
        return;
    }
    letGo();
    close();
    platform::notice(text);
}

void ProgressDialog::letGo()
{
    if (released_)
        return;
    released_ = true;
    if (TimerClose)
        TimerClose->setMode(platform::Timer::Mode::Off);
    giveUp_->answered();
    if (SpoolClass* spool = SpoolClass::Active())
        spool->ReleaseWindow(this);
    if (Write_Module::SendSpool)
        Write_Module::SendSpool->ReleaseWindow(this);
    releaseOwnWork();
    releaseMore();
}

void ProgressDialog::releaseOwnWork()
{
    IOClass& io = ObjectModule::I_O_I();
    if ((Stat && io.StatLab == Stat) || (PBar && io.PBar == PBar) || (TimerClose && io.TimerTM == TimerClose))
        io.CancelReceive();
    if (auto& fifo = Mtn_MIDI_Declarations_Module::FIFO)
        fifo->ReleaseControls(Stat, TimerClose);
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    letGo();
    event->accept();
    done(QDialog::Rejected); // ends a modal run; a window with WA_DeleteOnClose goes as it closes
}
