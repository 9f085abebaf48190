#include "editors/midi/M_BAR_PN.h"
#include "platform/Sentences.h"

#include "midi/InstrumentPresence.h"

#include "midi/FIFOClass.h"
#include "midi/IOClass.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "midi/SpoolClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>

namespace {

struct Operation {
    M_BAR_PN::Int code;
    const char* status; // nullptr: none
    bool run;           // a receive run of the dispatcher, else a fetch of the object transfer
    M_BAR_PN::Int typeCode;
};

constexpr Operation kOperations[] = {
    {1011, "Copying Layer...", true, 0},      {1201, "Copying Program..", true, 0},
    {1200, "Copying FX Chain...", true, 0},   {4010, "Receiving Multi...", true, 0},
    {403, "Receiving Program...", false, 138}, {506, "Receiving Program...", false, 138},
    {2008, "Receiving Program...", false, 138}, {508, "Receiving Multi", false, 155},
    {2009, "Receiving Multi", false, 155},    {501, "Receiving FX Chain...", false, 156},
    {509, "Receiving FX Song...", false, 112}, {503, nullptr, false, 103},
    {504, nullptr, false, 163},               {505, nullptr, false, 164},
    {5045, nullptr, false, 168},              {6551, nullptr, false, 174},
    {500, nullptr, false, 149},
};

const Operation* operationOf(M_BAR_PN::Int code)
{
    for (const Operation& o : kOperations)
        if (o.code == code)
            return &o;
    return nullptr;
}

// What operation code does, as a phrase ("receiving program").
std::string phraseOf(M_BAR_PN::Int code)
{
    const Operation* op = operationOf(code);
    std::string what = op && op->status ? std::string(op->status) : std::string("receiving");
    while (!what.empty() && (what.back() == '.' || what.back() == ' '))
        what.pop_back();
    return platform::phraseOfTitle(what);
}

} // namespace

std::map<M_BAR_PN::Int, std::function<void(M_BAR_PN&)>>& M_BAR_PN::EndActions()
{
    static std::map<Int, std::function<void(M_BAR_PN&)>> actions;
    return actions;
}

M_BAR_PN::M_BAR_PN() : ProgressDialog(Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setModal(true);
    setFixedSize(300, 36);
    auto* Stat = new QLabel("-", this); // "-": nobody has written a status yet
    Stat->setGeometry(6, 3, 292, 20);
    // The status keeps the look's own text colour, not black: the dialog stands on the editor's
    // dark ground, where black text could not be read.
    QFont f = Stat->font();
    f.setPixelSize(11);
    Stat->setFont(f);
    Stat->installEventFilter(this);
    auto* PBar = new QProgressBar(this);
    PBar->setGeometry(3, 23, 292, 10);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    PBar->installEventFilter(this);
    auto* closing = new platform::Timer(this, 20);
    closing->setAction([this] { Actions(); });
    setProgressParts(Stat, PBar, closing);
}

M_BAR_PN::~M_BAR_PN() = default;

void M_BAR_PN::ShowRecR(Int functionX, Int recType, Int chanX, Int layerX, Int prNo)
{
    // Off line no request goes out (DumpReq_Module::Dump_Request), so the window would stand
    // modal on "Receiving..." for an answer to a question never asked, until the dispatcher's
    // reply watch gave up and blamed the instrument's silence: refused in one line instead,
    // before anything is reset. A window already shown carries work that goes on (its own fetch,
    // or a spool): it stays.
    if (InstrumentPresence::offLine()) {
        InstrumentPresence::refuseOffLine(phraseOf(functionX));
        if (!isVisible()) {
            forgetInstance();
            deleteLater();
        }
        return;
    }
    // A second operation while the window's own runs would replace the dispatcher and rebind the
    // object transfer under it: the first fetch's answer would be lost, its end action (a copy to
    // the clipboard, an addition to the library) would never run, and its caller would resume as
    // if it had been done. It waits for the first to end instead.
    if (receiving_ && isVisible()) {
        asked_.push_back({functionX, recType, chanX, layerX, prNo});
        return;
    }
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    RecType = recType;
    PrNo = prNo;
    ChanX = chanX;
    LayerX = layerX;
    PBar->setVisible(false);
    FunctionX = functionX;
    const Operation* op = operationOf(functionX);
    receiving_ = op != nullptr;
    if (op) {
        if (op->status)
            Stat->setText(op->status);
        if (op->run) {
            if (!Mtn_MIDI_Declarations_Module::FIFO)
                throw platform::NilObjectException("no receive dispatcher");
            const Int a = functionX == 1201 || functionX == 4010 ? 0 : chanX;
            const Int b = functionX == 1201 ? chanX : functionX == 4010 ? 0 : layerX;
            Mtn_MIDI_Declarations_Module::FIFO->StartRec(recType, a, b, Stat, PBar, TimerClose);
        } else {
            IOClass& io = ObjectModule::I_O_I();
            io.PREPARE_CONTROLS(PBar, Stat, TimerClose);
            io.REQUEST_ROM_ONE(op->typeCode, prNo, prNo, 0, 0);
        }
    }
    if (Stat->text() == "-")
        Stat->setText("Receiving...");
    // The window keeps no time of its own: the receive dispatcher's reply watch and the object
    // transfer's re-request watch end work the instrument leaves unanswered, and close the window
    // saying so. Work that awaits nothing (a code outside the table, a run code the dispatcher
    // asks nothing for) leaves the window up until it is closed.
    if (op)
        beginRun();
    // The work may have ended already (an empty range, or replies delivered at once).
    RunModal();
}

void M_BAR_PN::Actions()
{
    receiving_ = false;
    stopGiveUp();
    // Without a receive dispatcher the end fails here, the window left open for the user to close.
    if (!Mtn_MIDI_Declarations_Module::FIFO)
        throw platform::NilObjectException("no receive dispatcher");
    auto& fifo = Mtn_MIDI_Declarations_Module::FIFO;
    fifo->RecType = 0;
    fifo->TIMR_ON = false;
    fifo->FON = false;
    auto& actions = EndActions();
    if (auto it = actions.find(FunctionX); it != actions.end() && it->second)
        it->second(*this);
    if (!Mtn_MIDI_Declarations_Module::FIFO)
        throw platform::NilObjectException("no receive dispatcher");
    Mtn_MIDI_Declarations_Module::FIFO->RecType = 0;
    // An operation asked for meanwhile starts now, in this window (shown already, so ShowRecR
    // returns at once). Off line it cannot run, and one notice says what was not done.
    // An end action that started an operation of its own leaves the window to it.
    while (!receiving_ && !asked_.empty() && !InstrumentPresence::offLine()) {
        const Asked next = asked_.front();
        asked_.erase(asked_.begin());
        ShowRecR(next.functionX, next.recType, next.chanX, next.layerX, next.prNo);
    }
    if (receiving_)
        return; // that operation's end closes the window
    dropAsked();
    // A send that began while this window received runs in it too (SpoolClass::Start): its
    // transfer is not this window's to end, so the window stays until the spool has sent all and
    // closes it (or stops short and says so).
    if (ridingSpool())
        return;
    close();
}

void M_BAR_PN::dropAsked()
{
    if (asked_.empty())
        return;
    std::string text;
    for (std::size_t i = 0; i < asked_.size(); ++i)
        text += (i == 0 ? "Not done: " : ", ") + phraseOf(asked_[i].functionX);
    asked_.clear();
    platform::notice(text + ".");
}

void M_BAR_PN::ownWorkStopped()
{
    receiving_ = false;
    dropAsked();
}

bool M_BAR_PN::ridingSpool() const
{
    const SpoolClass* spool = SpoolClass::Active();
    return spool && spool->Stat == Stat;
}


void M_BAR_PN::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
    ProgressDialog::changeEvent(event);
}

void M_BAR_PN::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    event->ignore();
}

void M_BAR_PN::mousePressEvent(QMouseEvent* event)
{
    close();
    event->ignore();
}

bool M_BAR_PN::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == Stat) {
        close();
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched == PBar &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void M_BAR_PN::reject() { close(); }


