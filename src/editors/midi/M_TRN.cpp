#include "editors/midi/M_TRN.h"

#include "model/Declaration_Module.h"
#include "midi/InstrumentPresence.h"
#include "midi/SpoolClass.h"
#include "midi/Write_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/TextNumbers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr M_TRN::Kind kKinds[] = {
    {1, "USER Programs:", 4096, 8191, 8191, 138},       {3, "Programs:", 4096, 8191, 8191, 138},
    {8, "Multi", 4096, 8191, 8191, 155},                {13, "FX Chains:", 4096, 8191, 8191, 156},
    {200, "Algs:", 4096, 8191, 8191, 149},              {405, "Songs:", 4096, 8191, 8191, 112},
    {455, "Shift Pattern Data:", 4096, 8191, 8191, 163}, {465, "Velocity Pattern Data:", 4096, 8191, 8191, 164},
    {475, "Intonation Table Data:", 32, 127, 132, 103}, {480, "Keymap Data:", 4096, 8191, 8191, 133},
    {481, "Sample Setting Data:", 4096, 8191, 8191, 158}, {4555, "Arp Preset Data:", 4096, 8191, 8191, 168},
};

QFont sized(const QString& family, int pixels)
{
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

} // namespace

const M_TRN::Kind* M_TRN::kindOf(Int code)
{
    for (const Kind& k : kKinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

M_TRN::M_TRN() : ProgressDialog(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    attachWindow(this);
    setWindowTitle("Transmit");
    setModal(true);
    setFixedSize(409, 96);
    const QFont label = sized("Arial", 12);
    const QFont small = sized(font().family(), 11);
    const QFont button = sized(font().family(), 12);

    StatT = new QLabel("-", this);
    StatT->setGeometry(15, 3, 367, 16);
    StatT->setFont(label);
    auto* PBar = new QProgressBar(this);
    PBar->setGeometry(15, 21, 380, 17);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    auto* Stat = new QLabel("-", this);
    Stat->setGeometry(15, 38, 367, 15);
    Stat->setFont(label);
    E_From_lab = new QLabel("From", this);
    E_From_lab->setGeometry(15, 65, 33, 18);
    E_From_lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_From_lab->setFont(small);
    E_From = new QLineEdit("1", this);
    E_From->setGeometry(53, 64, 36, 18);
    E_From->setFont(small);
    E_To_Lab = new QLabel("To", this);
    E_To_Lab->setGeometry(94, 65, 18, 18);
    E_To_Lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    E_To_Lab->setFont(small);
    E_To = new QLineEdit("2560", this);
    E_To->setGeometry(116, 64, 36, 18);
    E_To->setFont(small);
    CancelCom = new QPushButton("Cancel", this);
    CancelCom->setGeometry(195, 62, 60, 20);
    CancelCom->setFont(button);
    CancelCom->setAutoDefault(true); // Return presses the focused button; Start is the default
    StopCom = new QPushButton("Stop", this);
    StopCom->setGeometry(265, 62, 60, 20);
    StopCom->setFont(button);
    StopCom->setAutoDefault(true);
    StartCom = new QPushButton("Start", this);
    StartCom->setGeometry(335, 62, 60, 20);
    StartCom->setFont(button);
    StartCom->setDefault(true);
    setTabOrder(StartCom, CancelCom);
    setTabOrder(CancelCom, StopCom);
    setTabOrder(StopCom, E_From);
    setTabOrder(E_From, E_To);

    connect(E_From, &QLineEdit::textChanged, this, [this] { rangeChanged(E_From); });
    connect(E_To, &QLineEdit::textChanged, this, [this] { rangeChanged(E_To); });
    connect(StartCom, &QPushButton::clicked, this, [this] { StartSending(); });
    connect(StopCom, &QPushButton::clicked, this, [this] { StopCom_Action(); });
    connect(CancelCom, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
    setProgressParts(Stat, PBar, nullptr);
}

M_TRN::~M_TRN() = default;

void M_TRN::rangeChanged(QLineEdit* field)
{
    const std::string text = field->text().toStdString();
    if (!text.empty() && platform::leadingNumber(text) < 1)
        field->setText("1");
}

void M_TRN::ShowMe(Int kind)
{
    TrnType = kind;
    IO_IDL = 4096;
    IO_IDH = 8191;
    const Kind* k = kindOf(kind);
    if (!k)
        return;
    // Off line nothing would take what is sent: refused at once in one line, with no dialog.
    if (InstrumentPresence::refuseOffLine("sending to the instrument")) {
        modalRunEnded();
        return;
    }
    RTT = k->caption;
    IO_IDL = k->from;
    IO_IDH = k->to;
    E_From->setText(QString::number(IO_IDL));
    E_To->setText(QString::number(IO_IDH));
    StatT->setText(QString::fromLatin1(("Transmit " + RTT).c_str()));
    E_From->setCursorPosition(E_From->text().size());
    RunModal();
}

void M_TRN::modalRunEnded()
{
    // Closing destroys the dialog: the next use makes a fresh one.
    releaseSpool();
    forgetInstance();
    deleteLater();
}

void M_TRN::releaseSpool()
{
    if (Write_Module::SendSpool)
        Write_Module::SendSpool->ReleaseWindow(this);
}

void M_TRN::StartSending()
{
    Started = true;
    const Kind* k = kindOf(TrnType);
    if (!k)
        return;
    // Off line nothing would acknowledge a message: refused at once in one line, also for a
    // range that holds nothing to send (the spool, which says it for a filled one, never starts).
    if (InstrumentPresence::refuseOffLine("sending to the instrument"))
        return;
    long long from = platform::leadingWholeNumber(E_From->text().toStdString());
    long long to = platform::leadingWholeNumber(E_To->text().toStdString());
    // The range is checked whatever the user did to it: a last ID below the first, or a first ID
    // past the kind's last one, is refused. An emptied From counts as 0 and sends the range from
    // its start: the spool begins every range at ID 1, as slot 0 names no object.
    if (to < from || from > k->lastIdLimit) {
        platform::messageBox("Wrong Range!");
        return;
    }
    if (to > k->lastIdLimit)
        to = k->lastIdLimit;
    if (!Declaration_Module::MtnOBJ)
        throw platform::NilObjectException("no object store");
    // A transfer this dialog shows (halted by Stop, or still under way) ends here, so the range
    // is sent again from its first object instead of waiting behind the halted one.
    if (SpoolClass* running = SpoolClass::Active())
        running->ReleaseWindow(this);
    Write_Module::SpoolRange(*Declaration_Module::MtnOBJ, k->typeCode, from, to, false);
}

void M_TRN::StopCom_Action()
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Pause = true;
}

void M_TRN::CancelCom_Action()
{
    if (Started && Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Finish();
    else
        close();
}

void M_TRN::Hide_FromTo()
{
    E_To->setVisible(false);
    E_From->setVisible(false);
    E_To_Lab->setVisible(false);
    E_From_lab->setVisible(false);
}

void M_TRN::reject()
{
    // Escape, the close button and Cancel all end a transfer under way: the spool stops and lets
    // go of the dialog's controls before they go.
    releaseSpool();
    QDialog::reject();
}

void M_TRN::closeEvent(QCloseEvent* event)
{
    releaseSpool();
    QDialog::closeEvent(event);
}

