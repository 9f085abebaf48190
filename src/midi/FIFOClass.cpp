// The receive dispatcher's core: the receive buffer, the header check, the routing of every
// message by mode, slot, type and part, the length-mismatch report and the run watchdog.
#include "midi/FIFOClass.h"

#include "model/Declaration_Module.h"
#include "midi/FXTransferView.h"
#include "midi/DumpReq_Module.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiWindows.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/Mtn_MIDI_Module.h"
#include "midi/ObjectModule.h"
#include "midi/Opcode_Module.h"
#include "midi/ReceiveHooks.h"
#include "model/MtnProgClass.h"
#include "model/MultiClass.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "model/ReplyFields.h"
#include "platform/ApplicationEnd.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"
#include "platform/Timer.h"

#include <QtGlobal>

namespace {
int g_replyTimeoutMs = FIFOClass::kReplyTimeoutMs;

// Receive-buffer positions of the dump protocol's fields.
constexpr std::size_t kType = 4, kIdHigh = 5, kIdLow = 6, kSlot = 7, kPart = 8, kSub = 9, kMode = 10;
constexpr std::size_t kDataStart = 11;
// A message without data: five header bytes, seven field bytes and F7.
constexpr std::size_t kShortestDumpMessage = 13;
constexpr FIFOClass::Int kGetChannelType = 51; // the get-channel command's answer
constexpr std::size_t kHeaderLength = 5;

// The object-transfer type code of the stored objects a dump type's stored-slot replies hold
// (programs, multis, FX chains, algorithms); 0 for the others.
FIFOClass::Int storedTypeCode(FIFOClass::Int dumpType)
{
    switch (dumpType) {
    case 2: return ObjProgramClass::kKind.typeCode;
    case 11: return ObjMultiClass::kKind.typeCode;
    case 13: return ObjFXChainClass::kKind.typeCode;
    case 5: return ObjAlgClass::kKind.typeCode;
    default: return 0;
    }
}
} // namespace

const char* const FIFOClass::kNoAnswerText = "No answer from the instrument - receive stopped.";
const char* const FIFOClass::kNotSentText =
    "The instrument did not send what was asked, though it said other things - receive stopped.";
const char* const FIFOClass::kUnreadableText = "The instrument sent data that cannot be read - receive stopped.";
const char* const FIFOClass::kRefusedText = "The instrument sent a reply the editor cannot hold, so nothing of it was stored: ";

FIFOClass::FIFOClass()
    : watchdog_(std::make_unique<RunWatchdog::Run>(RunWatchdog::Kind::Receive, g_replyTimeoutMs,
                                                   [this](RunWatchdog::Left left) { onReplyTimeout(left); }))
{
    // The run's receive queue (Mtn_MIDI_Declarations_Module::FIFO), with its watchdog timer, goes
    // with the application (platform/ApplicationEnd.h).
    static bool registered = false;
    if (!registered) {
        registered = true;
        platform::atApplicationEnd([] { Mtn_MIDI_Declarations_Module::FIFO.reset(); });
    }
}

FIFOClass::~FIFOClass() = default;

void FIFOClass::setReplyTimeoutForTests(int ms) { g_replyTimeoutMs = ms > 0 ? ms : kReplyTimeoutMs; }

bool FIFOClass::waitingForReply() const { return watchdog_->waiting(); }

platform::ByteBuffer FIFOClass::receiveBuffer(const platform::ByteBuffer& message)
{
    platform::ByteBuffer buffer(4);
    if (message.size() > kHeaderLength)
        buffer.append(message.mid(kHeaderLength, message.size() - kHeaderLength));
    return buffer;
}

bool FIFOClass::isInstrumentMessage(const platform::ByteBuffer& message)
{
    const std::string header = MIDI_Module::SYSEX_HEADER();
    if (message.size() < header.size() + 1 || message.byte(0) != 0xF0 || message.byte(message.size() - 1) != 0xF7)
        return false;
    for (std::size_t i = 1; i < header.size(); ++i)
        if (message.byte(i) != uint8_t(header[i]))
            return false;
    return true;
}

std::string FIFOClass::errorReplyText(const std::string& bufferText)
{
    auto at = [&](std::size_t i) -> Int { return i < bufferText.size() ? Int(uint8_t(bufferText[i])) : 0; };
    return "Error  ID#" + std::to_string(at(kIdHigh) * 128 + at(kIdLow)) + " D: " + std::to_string(at(kType)) +
           " M: " + std::to_string(at(kSlot)) + " S: " + std::to_string(at(kPart)) + " I: " +
           std::to_string(at(kSub)) + " F: " + std::to_string(at(kMode));
}

// A failure inside one message's handling ends that message only (it is logged); the next
// message is dispatched normally. A reply refused for its form or a field outside its range is
// said once: in the run's status line while a run shows one, else in the notice window, which
// counts a flood of them in one window.
void FIFOClass::take(const platform::ByteBuffer& message, bool reduced)
{
    std::string refused;
    const bool taken = platform::guardEvent("receive", [&] {
        try {
            dispatch(message, reduced);
        } catch (const platform::FormatException& e) {
            refused = e.what();
            throw;
        } catch (const platform::OutOfBoundsException& e) {
            refused = e.what();
            throw;
        }
    });
    if (taken)
        return;
    if (runActive()) {
        endRunOnError(kUnreadableText); // the reply the run waits for will not come
        if (STAT)
            return;
    }
    if (!refused.empty())
        platform::notice(kRefusedText + refused + ".");
}

void FIFOClass::Receive(const platform::ByteBuffer& message) { take(message, false); }
void FIFOClass::Receive(const std::string& message) { Receive(platform::ByteBuffer::fromString(message)); }
void FIFOClass::Receive_OFF(const platform::ByteBuffer& message) { take(message, true); }
void FIFOClass::Receive_OFF(const std::string& message) { Receive_OFF(platform::ByteBuffer::fromString(message)); }

void FIFOClass::dispatch(const platform::ByteBuffer& message, bool reduced)
{
    // Universal identity reply: it comes before the instrument is known, so its header is not ours.
    if (message.size() > 4 && message.byte(0) == 0xF0 && message.byte(1) == 0x7E && message.byte(3) == 0x06) {
        DeviceInq(message);
        return;
    }
    // Only our instrument's messages are taken apart: another device's SysEx on the same port,
    // read by the same layout, would be stored into the edit buffers and the object store as the
    // instrument's (its bytes in the places of our programs and settings).
    if (!isInstrumentMessage(message))
        return;
    // The reduced dispatch takes the editor's own layer dump back: the instrument said nothing.
    if (!reduced)
        InstrumentPresence::heard();

    platform::ByteBuffer buffer = receiveBuffer(message);
    if (buffer.byte(kType) == 0x5A || buffer.byte(kType) == 0x5B) {
        ObjectModule::I_O_I().Receive(buffer);
        return;
    }
    if (message.size() < kShortestDumpMessage)
        return; // too short to carry the dump fields

    const Int type = buffer.byte(kType);
    const Int id = Int(buffer.byte(kIdHigh)) * 128 + buffer.byte(kIdLow);
    const Int slot = buffer.byte(kSlot);
    const Int part = buffer.byte(kPart);
    const Int sub = buffer.byte(kSub);
    const Int mode = buffer.byte(kMode);
    const std::string bufferText = buffer.toString();

    // The get-channel answer carries a channel where replies carry their mode, 1 included: it
    // goes with the acknowledgements, which take it apart.
    if (mode != 1 || type == kGetChannelType) {
        // The editor's own message taken back (a layer re-sent with mode 5 after its algorithm
        // changed) is neither an acknowledgement nor an error reply of the instrument.
        if (reduced)
            return;
        MtnERRORMESS(bufferText);
        return;
    }
    if (buffer.size() == kDataStart + 1) {
        // A data reply that carries no data; the FX-catalogue capture goes on after it. It
        // answers the request it came for all the same.
        if (type == 12 && !reduced)
            ReceiveHooks::fxPresetReply(bufferText);
        if (!reduced)
            DumpReq_Module::answeredWithoutPart(type, id, slot, part, sub);
        return;
    }
    if (Opcode_Module::ACK_OPCODE < 2000)
        Opcode_Module::ACK_OPCODE = 0;

    const std::string data = bufferText.substr(kDataStart);
    // Checked before anything is stored: the ID decides which object a reply is. The instrument
    // sends 0-8191 only; a larger one is a malformed reply, refused and said before any handler
    // asks for or names an object that cannot exist.
    if (const std::string why = ReplyFields::idOutOfRange(id); !why.empty())
        throw platform::FormatException(why);

    if (slot == DumpReq_Module::kStoredSlot) {
        if (FON)
            ReceiveROM(bufferText, id, type, part, sub, mode);
        else
            ReceiveROMCur(bufferText, id, type, part, sub, mode);
        // The lists that follow the store show what the reply stored.
        if (const Int typeCode = storedTypeCode(type))
            TransferHooks::storedChanged(typeCode);
        return;
    }
    switch (type) {
    case 2:
        ReceiveBUFR_Program(buffer, slot, type, part, sub, mode, reduced);
        break;
    case 5:
        if (buffer.size() == 40) {
            // The sources and flags decide places in the diagram: checked before it is stored.
            ReplyFields::require(MIDI_codec_Module::Data_Unpack(platform::ByteBuffer::fromString(data)),
                                 ReplyFields::algorithm(), "the algorithm of layer " + std::to_string(sub + 1));
            // Asked for before an edit of the layer's algorithm went out, it holds the algorithm
            // as it was: the editor's, which holds the edit, stays (and it is asked for again).
            if (!reduced && DumpReq_Module::algorithmReplyPredatesEdit(slot, sub))
                break;
            Receive_Edit_Alg(slot, sub, data);
        }
        else
            SendAgain(id, type, part, sub, mode, Int(buffer.size()), 40);
        break;
    case 4:
        ReceiveBUFR_Master(buffer, part);
        break;
    case 11:
        if (!reduced && (NewMLTModule::RecMLT_ON || ReceiveHooks::setupTransferOpen()))
            ReceiveFUN_Multi(buffer, slot, type, part, sub, mode);
        else
            ReceiveBUFR_Setup(buffer, slot, type, part, sub, mode);
        break;
    case 13:
        // A part of the chain being edited asked for before an edit of the chain went to the
        // instrument holds it as it was: the editor's chain, which holds the edit, stays, and the
        // part has been asked for again. The whole-chain run asks part after part and takes each;
        // the editor's own messages are its own.
        if (!reduced && DumpReq_Module::chainReplyPredatesEdit(part, sub, !holdsChainParts()))
            return;
        // The whole-chain run collects base and boxes aside; everything else is stored at once.
        if (part == 0) {
            if (!reduced && holdsChainParts())
                holdChainBase(data, sub);
            else
                storeEditChainBase(data, sub, reduced);
        } else if (part >= 16 && part <= 32) {
            if (!reduced && holdsChainParts())
                holdChainBox(data, part - 16);
            else
                Receive_Edit_FX_ChainBox(data, part - 16);
        } else if (part == 4 && !reduced) {
            Receive_Edit_FX_VP(data, sub);
            ReceiveHooks::afterEditChainInfo();
            if (FXTransferView* w = FXTransferView::current())
                w->Action();
        }
        break;
    case 12:
        if (!reduced)
            ReceiveROM_FXBox(bufferText, id, type, part, sub, mode);
        break;
    default:
        break; // type 3 and unknown types carry nothing the editor keeps
    }
}

void FIFOClass::SendAgain(Int, Int, Int, Int, Int, Int receivedLength, Int expectedLength)
{
    if (!SendAgain_OK)
        platform::messageBox("Expected size : " + std::to_string(expectedLength) +
                             " Received: " + std::to_string(receivedLength));
    SendAgain_OK = !SendAgain_OK;
}

bool FIFOClass::checkLength(Int type, Int part, Int sub, Int mode, std::size_t length, std::size_t expected,
                            bool runStep)
{
    if (length == expected)
        return true;
    SendAgain(0, type, part, sub, mode, Int(length), Int(expected));
    if (runStep)
        endRunOnError("Expected size : " + std::to_string(expected) + " Received: " + std::to_string(length));
    return false;
}

bool FIFOClass::EXCEPTION_CHECK(const std::string& bufferText)
{
    // FX preset replies feed the FX-catalogue capture, whose window a reply opens when it is
    // closed. The capture shows its error replies itself.
    if (bufferText.size() <= kType || uint8_t(bufferText[kType]) != 12 ||
        !(ReceiveHooks::fxPresetReplyListener || ReceiveHooks::fxPresetReplyOpener))
        return false;
    ReceiveHooks::fxPresetReply(bufferText);
    return true;
}

// ---- Run watchdog and end steps -------------------------------------------------------------

void FIFOClass::requestSent()
{
    if (!runActive())
        return;
    runRequest_ = DumpReq_Module::lastRequestSent();
    watchdog_->wait(g_replyTimeoutMs);
}

bool FIFOClass::refusesRunRequest(const std::string& bufferText) const
{
    // The reply's type, ID, slot, part and sub-index (from its byte 4) against the request's (from
    // its byte 5, after the header). A run whose request is not known takes every refusal.
    constexpr std::size_t kFields = 6, kReplyAt = 4, kSentAt = 5;
    if (runRequest_.size() < kSentAt + kFields)
        return true;
    if (bufferText.size() < kReplyAt + kFields)
        return false;
    return bufferText.compare(kReplyAt, kFields, runRequest_, kSentAt, kFields) == 0;
}

void FIFOClass::goOnPastRefused(const std::string& what, const std::string& text, Int id)
{
    const std::string refused = "The instrument refused " + what + " (" + text + ")";
    const bool overIds = RecType == 13 || RecType == 200;
    if (RecType != 8 && RecType != 9 && !overIds) {
        endRunOnError(refused + " - receive stopped.");
        return;
    }
    stopWatchdog();
    notReceived_.push_back(what);
    if (STAT)
        STAT->setText(QString::fromLatin1(refused.data(), int(refused.size())));
    if (!overIds) {
        if (bankId_ >= Obj_End) {
            bankSetup_.reset();
            setClosingTimerGoing();
            return;
        }
        startBankObject(bankId_ + 1);
        DumpReq_Module::ASK_SETUP_BASE(bankId_);
    } else if (id < Obj_End) {
        if (RecType == 13)
            DumpReq_Module::ASK_FX_CHAIN(id + 1, 0, 0);
        else
            DumpReq_Module::ASK_ALG(id + 1, 0, 0);
    } else {
        setClosingTimerGoing();
        return;
    }
    requestSent();
}

void FIFOClass::stopWatchdog() { watchdog_->answered(); }

void FIFOClass::setClosingTimerGoing()
{
    stopWatchdog();
    // A run that went on past refused objects ends naming them.
    if (!notReceived_.empty()) {
        std::string names;
        for (const std::string& n : notReceived_)
            names += (names.empty() ? "" : ", ") + n;
        notReceived_.clear();
        const std::string text = "Receive ended. Not received (refused by the instrument): " + names + ".";
        if (STAT)
            STAT->setText(QString::fromLatin1(text.data(), int(text.size())));
        platform::notice(text);
    }
    if (TIMR_ON && TMR)
        TMR->setMode(platform::Timer::Mode::Single);
}

void FIFOClass::endRunOnError(const std::string& text, bool answered)
{
    stopWatchdog();
    if (STAT)
        STAT->setText(QString::fromLatin1(text.data(), int(text.size())));
    qWarning("receive run %lld stopped: %s", static_cast<long long>(RecType), text.c_str());
    // What the run stored object by object stays stored; the parts of a program it held aside
    // are dropped, and a late reply no longer drives the run or closes the window.
    dropHeldParts();
    notReceived_.clear();
    RecType = 0;
    FON = false;
    TIMR_ON = false;
    // Nothing more will come for this run: its window says so now instead of waiting out its
    // give-up time.
    if (STAT)
        MidiWindows::runStopped(STAT.data(), text, answered);
}

void FIFOClass::onReplyTimeout(RunWatchdog::Left left)
{
    if (!runActive())
        return;
    // An instrument that said other things meanwhile is there: the run stops without blaming a
    // silence, and the editor stays on line.
    if (left == RunWatchdog::Left::Unconfirmed)
        endRunOnError(kNotSentText, true);
    else
        endRunOnError(kNoAnswerText, false);
}
