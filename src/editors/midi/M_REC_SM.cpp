#include "editors/midi/M_REC_SM.h"

#include "model/Declaration_Module.h"
#include "files/SingleObjectFiles.h"
#include "midi/FIFOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "model/FXChainClass.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}
} // namespace

int M_REC_SM::kGiveUpMs = 15000;

std::map<std::string, std::function<void(M_REC_SM&)>>& M_REC_SM::KeywordActions()
{
    static std::map<std::string, std::function<void(M_REC_SM&)>> actions;
    return actions;
}

M_REC_SM::M_REC_SM() : ProgressDialog(Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(397, 30);
    auto* Stat = new QLabel("-", this); // "-" until the run writes its status
    Stat->setGeometry(8, 0, 292, 13);
    QFont f = Stat->font();
    f.setPixelSize(11);
    Stat->setFont(f);
    auto* PBar = new QProgressBar(this);
    PBar->setGeometry(8, 14, 292, 10);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    // The default button lies outside the visible area: Return cancels.
    StartCom = new QPushButton("X", this);
    StartCom->setGeometry(558, -4, 48, 22);
    QFont bf = StartCom->font();
    bf.setPixelSize(12);
    StartCom->setFont(bf);
    StartCom->setDefault(true);
    connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    auto* closing = new platform::Timer(this, 200);
    closing->setAction([this] { TimerClose_Action(); });
    setProgressParts(Stat, PBar, closing);
}

M_REC_SM::~M_REC_SM() = default;

void M_REC_SM::start(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo)
{
    Mtn_MIDI_Declarations_Module::Reset_FIFO();
    FunctionX = keyword;
    RecType = runCode;
    ChanX = channel;
    LayerX = layer;
    PrNo = objectNo;
    startRun(kGiveUpMs);
}

void M_REC_SM::ShowMe(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo, Int, Int)
{
    start(keyword, runCode, channel, layer, objectNo);
    // Off line nothing will come: what follows the receive works on the editor's copy at once.
    if (InstrumentPresence::offLine()) {
        Actions();
        return;
    }
    show();
    Mtn_MIDI_Declarations_Module::FIFO->StartRec(runCode, 0, channel, Stat, PBar, TimerClose);
}

bool M_REC_SM::ShowMeModal(const std::string& keyword, Int runCode, Int channel, Int layer, Int objectNo, Int, Int)
{
    bool completed = false;
    completed_ = &completed;
    start(keyword, runCode, channel, layer, objectNo);
    if (InstrumentPresence::offLine()) {
        Actions();
        return completed;
    }
    QPointer<M_REC_SM> self(this);
    Mtn_MIDI_Declarations_Module::FIFO->StartRec(runCode, 0, channel, Stat, PBar, TimerClose);
    exec();
    if (self)
        self->completed_ = nullptr;
    return completed;
}

void M_REC_SM::Actions()
{
    if (completed_)
        *completed_ = true;
    completed_ = nullptr;
    stopGiveUp();
    hide();
    const Int runCode = RecType;
    if (auto& fifo = Mtn_MIDI_Declarations_Module::FIFO) {
        fifo->RecType = 0;
        fifo->TIMR_ON = false;
        fifo->FON = false;
    }
    if (FunctionX == "saveas") {
        if (runCode == 502) {
            const Int chain = ObjectModule::Cur_Chain;
            if (chain < 0 || chain >= Declaration_Module::kFXChainSlots)
                throw platform::OutOfBoundsException("FX chain " + std::to_string(chain));
            FXChainClass& c = Declaration_Module::MtnChain[std::size_t(chain)]();
            Mtn_File_Module::Save_Single_FXChain(&c, true, trimmed(c.ChainName()));
        }
    } else if (auto& actions = KeywordActions(); actions.count(FunctionX) && actions[FunctionX]) {
        // "AddLib" acts only on a program run (205), as the other keywords do on theirs.
        if (FunctionX != "AddLib" || runCode == 205)
            actions[FunctionX](*this);
    }
    if (auto& fifo = Mtn_MIDI_Declarations_Module::FIFO)
        fifo->RecType = 0;
    close();
}

void M_REC_SM::CloseMe()
{
    letGo();
    close();
}

void M_REC_SM::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CloseMe();
        return;
    }
    event->ignore();
}

