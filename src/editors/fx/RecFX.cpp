#include "editors/fx/RecFX.h"
#include "platform/Sentences.h"

#include "midi/InstrumentPresence.h"

#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "editors/fx/FXWin.h"
#include "model/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "model/FXBoxObjClass.h"
#include "model/FXChainViews.h"
#include "model/FX_menu_Module.h"
#include "model/ViewHub.h"
#include "model/New_FXModule.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QPointer>

namespace {
namespace D = Declaration_Module;
int g_giveUpMs = 4000;
constexpr int kWatchMs = 200;

std::string statusOf(FXTransferView::Int action, FXTransferView::Int a, FXTransferView::Int b)
{
    using V = FXTransferView;
    switch (action) {
    case V::kCopyBox: return "Copying FX Box " + std::to_string(a + 1);
    case V::kMoveBoxes: return "Moving Boxes " + std::to_string(a + 1) + " and " + std::to_string(b + 1);
    case V::kRequestBoxes: return "Requesting Boxes " + std::to_string(a + 1) + " and " + std::to_string(b + 1);
    case V::kRequestBox: return "Requesting Box " + std::to_string(a + 1);
    case V::kPasteBox: return "Sending Box " + std::to_string(b + 1);
    case V::kSendModInfo: return "Sending FX Mod Info ";
    default: return {};
    }
}
} // namespace

RecFX::RecFX()
{
    attachWindow(this, {});
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, [this] { watch(); });
}

RecFX::~RecFX()
{
    // A window that goes while its transfer runs leaves no view behind for the FX pages to ask.
    if (FXTransferView::current() == this) {
        New_FXModule::RecFX_ON = false;
        FXTransferView::install(nullptr);
    }
}

std::string RecFX::notFinished() const
{
    // The paste's later steps and the sent modulation info carry no text of their own: they
    // are still the paste and the send the window was opened for.
    Int action = flagX_;
    if (action == kPasteBoxSent || action == kPasteBaseSent)
        action = kPasteBox;
    else if (action == kModInfoSent)
        action = kSendModInfo;
    std::string text = statusOf(action, a_, b_);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    const std::string what = text.empty() ? std::string("reading the FX chain") : platform::phraseOfTitle(text);
    return what + " was not finished";
}

// The instrument may never answer a transfer: without this give-up the modal window would hold
// the editor for ever with nothing said. It goes, naming the transfer it leaves unfinished.
void RecFX::gaveUp(RunWatchdog::Left left)
{
    const std::string what = notFinished();
    finish();
    // Said once, in the notice window; after a silence the editor works off line from now on.
    InstrumentPresence::waitLeft(what, left);
}

void RecFX::install()
{
    FXChainViews::Views& v = FXChainViews::views();
    v.openTransferWindow = [](FXChainViews::Int action, FXChainViews::Int a, FXChainViews::Int b) {
        instance().ShowMe(action, a, b);
    };
    v.transferAction = []() -> FXChainViews::Int {
        FXTransferView* w = FXTransferView::current();
        return w ? w->FlagX() : 0;
    };
}

void RecFX::setGiveUpTime(int ms) { g_giveUpMs = ms; }
int RecFX::giveUpTime() { return g_giveUpMs; }

void RecFX::ShowMe(Int action, Int a, Int b)
{
    // Off line nothing comes back: a fresh read of the chain, or the read back of a box just
    // sent into it (a paste from another chain, an import), is left out (the editor's copy stands,
    // the box in it as sent: a line then would say the work just done needs the instrument); a
    // transfer that needs the instrument is refused in one line.
    if (InstrumentPresence::offLine() && !running_) {
        const bool readBack = action == FXTransferView::kReceiveChain || action == FXTransferView::kRequestBox;
        if (!readBack) {
            const std::string what = statusOf(action, a, b);
            InstrumentPresence::refuseOffLine(what.empty() ? std::string("this FX transfer") : platform::phraseOfTitle(what));
        }
        return;
    }
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    dispatcher_ = Mtn_MIDI_Declarations_Module::FIFO.get();
    flagX_ = action;
    if (action == kMoveBoxes)
        FX_menu_Module::Exchange_FXBox = std::make_unique<FXBoxObjClass>();
    a_ = a;
    b_ = b;
    finished_ = false;
    New_FXModule::RecFX_ON = true;
    FXTransferView::install(this);
    const std::string text = statusOf(action, a, b);
    if (!text.empty())
        setStatus(text);
    startGiveUp(g_giveUpMs);
    watch_.start();
    if (action == kCopyBox)
        DumpReq_Module::ASK_FX_CHAINBOX(0, D::CUR_CHANNEL, a, ObjectModule::Cur_Chain);
    else if (action == 0 && ObjectModule::Cur_Chain >= 0 && ObjectModule::Cur_Chain < D::kFXChainSlots) {
        // A fresh read of the chain: what the chain being edited holds is not the channel's
        // until its base and each of its boxes have come.
        D::MtnChain[std::size_t(ObjectModule::Cur_Chain)]().Origin.readBegun(1);
        DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, ObjectModule::Cur_Chain);
    } else
        DumpReq_Module::ASK_FX_CHAIN(0, D::CUR_CHANNEL, ObjectModule::Cur_Chain);
    if (running_ || finished_)
        return; // the open window goes on with the new action
    running_ = true;
    QPointer<RecFX> self(this);
    show();
    if (self && !finished_)
        exec();
    if (self) {
        running_ = false;
        finish();
    }
}

void RecFX::SetStatus(const std::string& text) { setStatus(text); }

void RecFX::Action()
{
    if (flagX_ == kMoveBoxes) {
        FXBoxObjClass* move = FX_menu_Module::Exchange_FXBox.get();
        if (move && !move->DATAX[0].empty() && !move->DATAX[1].empty())
            move->Exchange(a_, b_);
        return;
    }
    finish();
}

void RecFX::Close() { finish(); }

void RecFX::SendModInfo(Int chain)
{
    flagX_ = kModInfoSent;
    FXChainViews::views();
    tellAll(&FXChainViews::Views::sendModulationInfo, chain);
}

void RecFX::watch()
{
    // A transfer is carried by the dispatcher the window installed; when another run replaced
    // it, nothing will carry this one on, and the modal window would stand for ever with
    // nothing said. It goes, naming the transfer it leaves unfinished.
    if (!finished_ && Mtn_MIDI_Declarations_Module::FIFO.get() != dispatcher_) {
        const std::string what = notFinished();
        finish();
        platform::notice(platform::sentenceStart(what) + ": another transfer with the instrument took over.");
    }
}

void RecFX::finish()
{
    if (finished_)
        return;
    finished_ = true;
    stopGiveUp();
    watch_.stop();
    New_FXModule::RecFX_ON = false;
    FXTransferView::install(nullptr);
    // The chain editor says whether what it shows is the instrument's chain.
    FXWin::ifOpen([](FXWin& w) { w.showChainName(); });
    forgetInstance();
    goAway();
}
