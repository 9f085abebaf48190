#include "editors/midi/M_REC.h"

#include "files/ObjectDataFiles.h"
#include "midi/IOClass.h"
#include "midi/InstrumentPresence.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "midi/ObjectModule.h"
#include "midi/RunReport.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/Notice.h"
#include "platform/Sentences.h"
#include "platform/TextNumbers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr M_REC::Kind kKinds[] = {
    {1, "Programs:", 138, 4096, 8191, 0, 0},        {3, "Programs:", 138, 4096, 8191, 0, 0},
    {8, "Multi:", 155, 4096, 8191, 0, 0},           {13, "FX Chains:", 156, 4096, 8191, 0, 0},
    {200, "Algs:", 149, 4096, 8191, 0, 0},
    // The algorithm bank's "Receive Algorithm Factory Bank" fetches the factory range: sent to
    // the user range like "Receive Algorithm User Bank", it would bring the user algorithms again
    // under the factory item's name and never the factory bank it names.
    {201, "Factory Algs:", 149, 1, 4095, 0, 0},
    {300, "FX Preset Boxes:", 151, 1, 8191, 0, 151},
    {301, "FX Algs:", 157, 1, 8191, 0, 157},        {405, "Songs:", 112, 4096, 8191, 20, 112},
    {455, "Shift Patterns:", 163, 4096, 8191, 20, 163}, {465, "Velocity Patterns:", 164, 4096, 8191, 20, 164},
    {475, "Intonation Table:", 103, 32, 127, 20, 103}, {480, "Keymaps:", 133, 4096, 8191, 20, 133},
    {481, "Samples:", 158, 1, 8191, 20, 158},       {1313, "FX Presets:", 151, 1, 8191, 0, 151},
    {4555, "Arp Presets:", 168, 4096, 8191, 20, 168}, {4775, "CCS Presets:", 174, 1, 8191, 20, 174},
};

QFont sized(const QString& family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

} // namespace

const M_REC::Kind* M_REC::kindOf(Int code)
{
    for (const Kind& k : kKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

std::function<void(M_REC::Int)>& M_REC::ListRefresh()
{
    static std::function<void(Int)> refresh;
    return refresh;
}

M_REC::M_REC() : ProgressDialog(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    attachWindow(this);
    setWindowTitle("Receive");
    setModal(true);
    setFixedSize(397, 94);
    const QFont system12 = sized(font().family(), 12);
    const QFont system11 = sized(font().family(), 11);

    StatT = new QLabel("-", this);
    StatT->setGeometry(15, 3, 367, 16);
    StatT->setFont(system12);
    auto* PBar = new QProgressBar(this);
    PBar->setGeometry(15, 21, 367, 17);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    auto* Stat = new QLabel("-", this);
    Stat->setGeometry(15, 41, 367, 16);
    Stat->setFont(sized("Arial", 11));
    Stat1 = new QLabel("From", this);
    Stat1->setGeometry(15, 63, 33, 18);
    Stat1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Stat1->setFont(system11);
    E_From = new QLineEdit("1", this);
    E_From->setGeometry(53, 62, 36, 18);
    E_From->setFont(system11);
    Stat11 = new QLabel("To", this);
    Stat11->setGeometry(94, 63, 18, 18);
    Stat11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Stat11->setFont(system11);
    E_To = new QLineEdit("2560", this);
    E_To->setGeometry(116, 62, 36, 18);
    E_To->setFont(system11);
    CancelCom = new QPushButton("Cancel", this);
    CancelCom->setGeometry(220, 61, 75, 20);
    CancelCom->setFont(system12);
    CancelCom->setAutoDefault(true); // Return on a focused Cancel cancels; Start is the default
    StartCom = new QPushButton("Start", this);
    StartCom->setGeometry(307, 61, 75, 20);
    StartCom->setFont(system12);
    StartCom->setDefault(true);
    setTabOrder(StartCom, CancelCom);
    setTabOrder(CancelCom, E_From);
    setTabOrder(E_From, E_To);
    auto* closing = new platform::Timer(this, 200);
    closing->setAction([this] { TimerClose_Action(); });
    setProgressParts(Stat, PBar, closing);

    connect(E_From, &QLineEdit::textChanged, this, [this] { fromChanged(); });
    connect(E_To, &QLineEdit::textChanged, this, [this] { toChanged(); });
    connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    connect(CancelCom, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
}

M_REC::~M_REC() = default;

void M_REC::fromChanged()
{
    const std::string text = E_From->text().toStdString();
    if (!text.empty() && platform::leadingNumber(text) < 1)
        E_From->setText("1");
}

void M_REC::toChanged()
{
    const std::string text = E_To->text().toStdString();
    if (text.empty())
        return;
    if (platform::leadingNumber(text) < 1)
        E_To->setText("1");
    else if (platform::leadingNumber(text) > 8191)
        E_To->setText("8191");
}

void M_REC::ShowMe(Int kind)
{
    // Off line nothing would answer: refused at once in one line, with no dialog.
    if (InstrumentPresence::refuseOffLine("receiving objects")) {
        modalRunEnded();
        return;
    }
    RecType = kind;
    Mtn_MIDI_Declarations_Module::Reset_IOI();
    if (const Kind* k = kindOf(kind)) {
        RTT = k->caption;
        IO_Type = k->typeCode;
        IO_ID = k->from;
        IO_Rec_Lim = k->to;
        IO_RegLen = k->requestLength;
        IO_Ofs = 0;
    }
    E_From->setText(QString::number(IO_ID));
    E_To->setText(QString::number(IO_Rec_Lim));
    StatT->setText(QString::fromLatin1(("Receive " + RTT).c_str()));
    E_From->setCursorPosition(E_From->text().size());
    RunModal();
}

void M_REC::modalRunEnded()
{
    // Closing ends the dialog: the next use makes a fresh one.
    forgetInstance();
    deleteLater();
}

void M_REC::closeEvent(QCloseEvent* event)
{
    if (rewriting_) {
        event->ignore();
        return;
    }
    // The close button acts as Cancel (which keeps what arrived), then the common letting go.
    QDialog::closeEvent(event);
    letGo();
}

void M_REC::StartCom_Action()
{
    const long long from = platform::leadingWholeNumber(E_From->text().toStdString());
    const long long to = platform::leadingWholeNumber(E_To->text().toStdString());
    // A range that runs backwards is refused as it was typed.
    if (to < from) {
        platform::messageBox("Wrong Range!");
        return;
    }
    // The fields show the whole numbers the request uses (an empty From is 0), as they are:
    // the typing rule that lifts a value below 1 applies to what the user types.
    {
        const QSignalBlocker fromBlock(E_From), toBlock(E_To);
        E_From->setText(QString::number(from));
        E_To->setText(QString::number(to));
    }
    if (to > 8191 || from < 0) {
        platform::messageBox("Wrong Range!");
        return;
    }
    StartCom->setEnabled(false);
    IO_ID = from;
    IO_Rec_Lim = to;
    IOClass& engine = ObjectModule::I_O_I();
    engine.PREPARE_CONTROLS(PBar, Stat, TimerClose);
    engine.WatcherTellsStop = true; // CloseActions says where a stopped run stopped
    engine.REQUEST_ROM_BANK(IO_Type, IO_ID, IO_Rec_Lim, IO_Ofs, IO_RegLen);
}

void M_REC::TimerClose_Action() { CloseActions(); }

void M_REC::CloseActions()
{
    IOClass& engine = ObjectModule::I_O_I();
    engine.STOP_RECEIVE();
    const Kind* k = kindOf(RecType);
    if (k && k->savedType != 0)
        rewriteDataFile(k->savedType);
    if (k && ListRefresh())
        ListRefresh()(RecType);
    // A run that stopped before its last ID says where, why and what it did not receive; one
    // that went through its whole range and brought nothing says so once (a run refused off line
    // has said why already). A stop that took the editor off line says so in the same report: one
    // silence, one line.
    std::string report;
    if (k && engine.StoredInRun >= 0 && engine.StoppedAt > 0)
        report = stoppedText(*k, IO_ID, IO_Rec_Lim, engine.StoppedAt, engine.StopWhy, engine.StoredInRun) +
                 (engine.StopTookOffLine ? " " + platform::sentenceStart(InstrumentPresence::offLineNowText()) : "");
    else if (k && engine.StoredInRun == 0)
        report = nothingReceivedText(*k, IO_ID, IO_Rec_Lim);
    engine.WatcherTellsStop = false;
    QDialog::reject();
    if (!report.empty())
        platform::notice(report);
}

namespace {
std::string captionOf(const M_REC::Kind& kind)
{
    std::string what = kind.caption;
    if (!what.empty() && what.back() == ':')
        what.pop_back();
    return what;
}
} // namespace

std::string M_REC::nothingReceivedText(const Kind& kind, Int from, Int to)
{
    return "Receive " + captionOf(kind) + ": the instrument holds none from " + std::to_string(from) + " to " +
           std::to_string(to) + ". Nothing was received.";
}

std::string M_REC::stoppedText(const Kind& kind, Int from, Int to, Int at, const std::string& why, Int stored)
{
    const std::string came = stored == 0 ? std::string("Nothing was received")
                                         : std::to_string(stored) + (stored == 1 ? " was" : " were") + " received";
    const std::string missed = RunReport::range(RunReport::kindOfType(kind.typeCode), at, to);
    return "Receive " + captionOf(kind) + " stopped at " + std::to_string(at) + " of " + std::to_string(from) + " to " +
           std::to_string(to) + ": " + (why.empty() ? std::string("it was stopped") : why) + ". " + came + "; " +
           missed + (at == to ? " was" : " were") + " not received.";
}

void M_REC::CancelCom_Action()
{
    // The engine lets go of the dialog's controls. Objects that arrived before the cancel stay
    // in the store, and their data file is written so they are not lost at the next start (for
    // these kinds nothing else writes it); the lists of the kind show them.
    ObjectModule::I_O_I().CancelReceive();
    ObjectModule::I_O_I().WatcherTellsStop = false;
    TimerClose->setMode(platform::Timer::Mode::Off);
    const Kind* k = kindOf(RecType);
    const bool started = !StartCom->isEnabled();
    if (started && k && k->savedType != 0)
        platform::guardEvent("Receive Cancel save", [this, k] { rewriteDataFile(k->savedType); });
    if (started && k && ListRefresh())
        ListRefresh()(RecType);
    QDialog::reject();
}

void M_REC::rewriteDataFile(Int typeCode)
{
    struct Rewriting {
        bool& flag;
        explicit Rewriting(bool& f) : flag(f) { flag = true; }
        ~Rewriting() { flag = false; }
    } rewriting(rewriting_);
    Mtn_File_Module::FILE_OBJ_SAVE(typeCode);
}

void M_REC::reject()
{
    if (rewriting_)
        return;
    // Escape and the close button act as Cancel.
    CancelCom_Action();
}
