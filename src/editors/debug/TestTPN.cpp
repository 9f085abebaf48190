#include "editors/debug/TestTPN.h"

#include "controls/LabelClass.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/program/New_ProgramModule.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

TestTPN::TestTPN()
{
    setWindowTitle("Test I/O TPN");
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    setFixedSize(462, 126);
    StartButton = new QPushButton("Start", this);
    StartButton->setGeometry(321, 31, 80, 22);
    // The two read-outs: white 12-point text on black.
    auto readOut = [this](int top) {
        auto* l = new LabelClass(this);
        l->setGeometry(67, top, 192, 18);
        l->FontSize = 12;
        l->TextColor = QColor(255, 255, 255);
        l->BackColor = QColor(0, 0, 0);
        return l;
    };
    NumS = readOut(31);
    TimeS = readOut(74);
    auto* t1 = new QLabel("Number of tpn messages sent: ", this);
    t1->setGeometry(67, 8, 192, 20);
    auto* t2 = new QLabel("Time duration: ", this);
    t2->setGeometry(67, 53, 192, 20);
    StopButton = new QPushButton("Stop", this);
    StopButton->setGeometry(321, 74, 80, 22);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Step(); });
    connect(StartButton, &QPushButton::clicked, this, [this] { Start(); });
    connect(StopButton, &QPushButton::clicked, this, [this] { Stop(); });
}

TestTPN::~TestTPN()
{
    Timer1->stop();
    restore();
}

bool TestTPN::running() const { return Timer1->isActive(); }

bool TestTPN::Start()
{
    QvrVirPRGCont* gain = New_ProgramModule::QVRCOM(kGain);
    QvrVirPRGCont* pan = New_ProgramModule::QVRCOM(kPan);
    if (!gain || !pan)
        return false;
    if (!running()) {
        // The test writes over "Out Gain" and "Out Pan" of the sixteen channels' programs, in the
        // edit buffers and in the instrument: run without a word and left so, it would lose the
        // user's settings of both on every channel. It asks first, and Stop puts them back.
        if (platform::askBox("The test changes \"Out Gain\" and \"Out Pan\" of the programs on all 16 channels, "
                             "in the editor and in the instrument, many times a second.\n"
                             "Stop puts back the values they have now. Start the test?",
                             {"Cancel", "Start"}, 0) != 1)
            return false;
        if (!saved_) {
            for (Int c = 0; c < 16; ++c) {
                gain_[std::size_t(c)] = gain->getValue(c, 0);
                pan_[std::size_t(c)] = pan->getValue(c, 0);
            }
            saved_ = true;
        }
    }
    Count = 0;
    Timer1->start();
    // The run is timed by a monotonic clock of its own: a start kept as a single-precision count
    // of 1/60 s ticks since boot would be rounded to steps of 2 ticks or more after about three
    // days, and the duration shown would be off by that much.
    clock_.start();
    return true;
}

void TestTPN::Stop()
{
    Timer1->stop();
    restore();
}

void TestTPN::restore()
{
    if (!saved_)
        return;
    saved_ = false;
    QvrVirPRGCont* gain = New_ProgramModule::QVRCOM(kGain);
    QvrVirPRGCont* pan = New_ProgramModule::QVRCOM(kPan);
    if (!gain || !pan)
        return;
    for (Int c = 0; c < 16; ++c) {
        gain->PutValue(c, 0, gain_[std::size_t(c)]);
        pan->PutValue(c, 0, pan_[std::size_t(c)]);
    }
}

void TestTPN::Step()
{
    QvrVirPRGCont* gain = New_ProgramModule::QVRCOM(kGain);
    QvrVirPRGCont* pan = New_ProgramModule::QVRCOM(kPan);
    if (!gain || !pan) {
        Timer1->stop();
        return;
    }
    if (++ValueQ > 24)
        ValueQ = -96;
    if (++valueP > 63)
        valueP = -63;
    for (Int c = 0; c < 16; ++c) {
        gain->PutValue(c, 0, ValueQ);
        pan->PutValue(c, 0, valueP);
    }
    Count += 32;
    NumS->setCaption(std::to_string(Count));
    TimeS->setCaption((QString::number(double(clock_.elapsed()) / 1000.0) + " sec.").toStdString());
}
