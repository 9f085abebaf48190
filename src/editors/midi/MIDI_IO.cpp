// The MIDI setup window: form, pages, ports, connection status and transfer settings.
#include "editors/midi/MIDI_IO.h"
#include "editors/shell/WindowKeyEvent.h"

#include "model/Declaration_Module.h"
#include "model/MacModule.h"
#include "model/Global_Module.h"
#include "controls/MChannelClass.h"
#include "controls/MSButton.h"
#include "controls/msCheckClass.h"
#include "midi/ClockWin.h"
#include "midi/DumpReq_Module.h"
#include "midi/ObjectModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "editors/midi/MidiListClass.h"
#include "midi/PortNames.h"
#include "platform/Exceptions.h"
#include "platform/MidiTransport.h"
#include "platform/Notice.h"
#include "platform/Timer.h"
#include "midi/Key_Piano_Module.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kOffLineRed(0xFF, 0x59, 0x59);
const QColor kStatusBlue(0x00, 0x00, 0x80);

QLabel* makeLabel(QWidget* parent, const char* text, int x, int y, int w, int h, int size = 12,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(x, y, w, h);
    QFont f = l->font();
    f.setPixelSize(size);
    l->setFont(f);
    l->setAlignment(align);
    l->setStyleSheet("color: #FFFFFF; background: transparent;");
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

void setLabelLook(QLabel* l, const QColor& colour, bool bold)
{
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
}

MSButton* makePageButton(QWidget* parent, const char* caption, int x, int y, int w, int h)
{
    auto* b = new MSButton(parent);
    b->Caption = caption;
    b->Style = 16;
    b->FontSize = 12;
    b->ForeColor = Qt::black;
    b->setGeometry(x, y, w, h);
    return b;
}

const char* const kChunkRows[] = {"128", "256", "512", "1024", "2048"};

} // namespace

MIDI_IO::MIDI_IO() : QWidget(nullptr)
{
    setWindowTitle("MIDI Setup");
    setFixedSize(619, 307);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    attachWindow(this);
    buildControls();
    Event_Open();
}

void MIDI_IO::reportOffLine()
{
    MIDI_Module::ConnectionReported = MIDI_Module::Connection::OffLine;
    MIDI_Module::ConnectionText = kOffLineText;
    // Through the accessor: the window is made (hidden) when there is none, and its connection
    // timer blinks the line and watches the port counts while off line.
    instance().SetOffLine();
}

void MIDI_IO::reportOnLine(const std::string& text)
{
    MIDI_Module::ConnectionReported = MIDI_Module::Connection::OnLine;
    MIDI_Module::ConnectionText = text;
    instance().SetOnLine(text);
}

MIDI_IO::~MIDI_IO() = default;

void MIDI_IO::buildControls()
{
    Welcl = new QPushButton("Done", this);
    Welcl->setGeometry(523, 278, 69, 20);
    Welcl->setDefault(true);
    connect(Welcl, &QPushButton::clicked, this, [this] { Welcl_Action(); });

    StatC = makeLabel(this, "-", 15, 3, 518, 18, 12, Qt::AlignCenter);
    setLabelLook(StatC, kStatusBlue, true);

    ClockWin& clocks = ClockWin::instance();
    WinMIDITimer = clocks.WinMIDITimer;
    TimerNote = clocks.TimerNote;

    Gtt = new QPushButton("Poll", this);
    Gtt->setGeometry(415, 278, 69, 20);
    Gtt->setToolTip("Request Corvane Device ID");
    Gtt->hide();
    connect(Gtt, &QPushButton::clicked, this, [this] { Gtt_Action(); });

    TimerNT = clocks.TimerNT;
    TimerNTO = clocks.TimerNTO;
    SpeakTmr = clocks.SpeakTmr;
    SearchForIF = clocks.SearchForIF;

    SliderVol = new QSlider(Qt::Horizontal, this);
    SliderVol->setGeometry(32, 254, 117, 16);
    SliderVol->setRange(0, 127);
    SliderVol->setValue(0);
    SliderVol->setSingleStep(1);
    SliderVol->setPageStep(20);
    SliderVol->setTracking(true);
    connect(SliderVol, &QSlider::valueChanged, this,
            [this] { SliderVol_ValueChanged(); });

    Captions6 = makeLabel(this, "Note Play Velocity:", 32, 230, 120, 18, 11);

    auto makeChunkBox = [this] {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->resize(93, 20);
        return c;
    };
    ChunkIN = makeChunkBox();
    ChunkOUT = makeChunkBox();
    BUFF_Cap_in = makeLabel(this, "MIDI IN port:", 0, 0, 100, 14, 11);
    BUFF_Cap_out = makeLabel(this, "MIDI OUT port:", 0, 0, 100, 14, 11);

    LabVol = makeLabel(this, "-", 157, 252, 32, 20, 12, Qt::AlignCenter);

    TimerConn = new platform::Timer(this, 500, platform::Timer::Mode::Off);
    TimerConn->setAction([this] { TimerConn_Action(); });

    cbk = new MidiListClass(this);
    cbi = new MidiListClass(this);
    Cbo = new MidiListClass(this);
    for (MidiListClass* l : {cbk, cbi, Cbo})
        l->resize(270, 100);
    cbk->Change = [this] { cbk_Change(); };
    cbi->Change = [this] { cbi_Change(); };
    Cbo->Change = [this] { Cbo_Change(); };

    MSButton1 = makePageButton(this, "MIDI PORT CONNECTIONS", 6, 24, 198, 16);
    MSButton2 = makePageButton(this, "MIDI IN CONTROLLER", 207, 24, 198, 16);
    MSButton3 = makePageButton(this, "SYSEX BUFFER SIZE", 408, 24, 198, 16);
    // The port page: the ports are listed again and the chosen ones opened again, so a device
    // plugged in again connects from here. A device unplugged and plugged in again comes back with
    // its ports closed while their rows still show them chosen: with no way here to open them
    // again, the editor stayed cut off from the instrument while the window named its ports as
    // the ones in use.
    MSButton1->Changed = [this] {
        const bool shownAlready = page_ == 0;
        SetViews(0);
        MIDI_OSX_Module::ReconnectChosenPorts();
        DisplayDevices();
        // On the page shown already the window may look as it did: one line says what was done.
        if (!shownAlready)
            return;
        if (MIDI_Module::MIDIPORT_IN_COUNT == 0 && MIDI_Module::MIDIPORT_OUT_COUNT == 0)
            platform::notice("The MIDI ports were listed again: there are none, so none was opened.");
        else
            platform::notice("The MIDI ports were listed again (" + std::to_string(MIDI_Module::MIDIPORT_IN_COUNT) +
                             " in, " + std::to_string(MIDI_Module::MIDIPORT_OUT_COUNT) +
                             " out) and the chosen ones opened again.");
    };
    MSButton2->Changed = [this] { SetViews(1); };
    MSButton3->Changed = [this] { SetViews(2); };

    cbi_LB = makeLabel(this, "MIDI IN PORT", 0, 0, 270, 20, 12, Qt::AlignCenter);
    cbo_LB = makeLabel(this, "MIDI OUT PORT", 0, 0, 270, 20, 12, Qt::AlignCenter);
    cbk_LB = makeLabel(this, "MIDI IN (Midi Controller) ", 0, 0, 270, 20, 12, Qt::AlignCenter);

    MChannel = new MChannelClass(this);
    MChannel->move(152, 200);
    MChannel->Changed = [this](int channel) { MChannel_Changed(channel); };
    // One point smaller than the other captions, so the whole caption fits before the channel box.
    mSChanCap = makeLabel(this, "MIDI Global Channel:", 27, 200, 122, 20, 11);

    ChKbd_LB = makeLabel(this, "Activate MIDI Controller port", 0, 0, 213, 20);
    ChKbd = new msCheckClass(this);
    ChKbd->Clicked = [this] { ChKbd_Clicked(); };

    MSButBuff = makePageButton(this, "DEFAULT VALUES", 0, 0, 155, 16);
    MSButBuff->Changed = [this] { MSButBuff_Changed(); };

    SystemLB = makeLabel(this, "", 20, 279, 495, 18, 11);
    SystemLB->setStyleSheet("color: #C8C8C8; background: transparent;");
    SystemLB->setText(QString::fromStdString(MIDI_OSX_Module::systemText()));

    // The chunk boxes get their rows when they open; their change handlers store the size.
    for (const char* row : kChunkRows) {
        ChunkIN->addItem(row);
        ChunkOUT->addItem(row);
    }
    ChunkIN->setCurrentIndex(-1);
    ChunkOUT->setCurrentIndex(-1);
    connect(ChunkIN, &QComboBox::currentIndexChanged, this,
            [this] { ChunkIN_Change(); });
    connect(ChunkOUT, &QComboBox::currentIndexChanged, this,
            [this] { ChunkOUT_Change(); });

    // The status line's open event: on the platform in use it shows the interface note.
    if (MacModule::MACX)
        StatC->setText(kMacNote);
    // Runs from creation on: its first tick makes the line steady.
    TimerConn->setMode(platform::Timer::Mode::Multiple);
    // A status reported before the window was made.
    if (MIDI_Module::ConnectionReported == MIDI_Module::Connection::OffLine)
        SetOffLine();
    else if (MIDI_Module::ConnectionReported == MIDI_Module::Connection::OnLine)
        SetOnLine(MIDI_Module::ConnectionText);
}

void MIDI_IO::Event_Open()
{
    M_Open();
    SetViews(0);
}

void MIDI_IO::SetViews(int64_t page)
{
    for (QWidget* w : std::initializer_list<QWidget*>{BUFF_Cap_in, BUFF_Cap_out, ChunkIN, ChunkOUT, MSButBuff})
        w->hide();
    MSButton1->move(MSButton1->x(), 24);
    MSButton2->move(MSButton2->x(), 24);
    MSButton3->move(MSButton3->x(), 24);
    StatC->setGeometry(StatC->x(), 3, StatC->width(), 18);
    mSChanCap->move(27, 200);
    MChannel->move(152, 200);
    for (MidiListClass* l : {cbi, Cbo, cbk})
        l->resize(270, 100);
    for (QLabel* l : {cbi_LB, cbo_LB, cbk_LB})
        l->resize(270, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{cbi, Cbo, cbi_LB, cbo_LB, cbk, cbk_LB, ChKbd, ChKbd_LB})
        w->hide();

    auto place = [](QWidget* w, int x, int y) {
        w->move(x, y);
        w->show();
    };
    switch (page) {
    case 0:
        place(cbi_LB, 20, 44);
        place(cbi, 20, 70);
        place(cbo_LB, 302, 44);
        place(Cbo, 302, 70);
        break;
    case 1:
        place(cbk_LB, 20, 44);
        place(cbk, 20, 70);
        place(ChKbd, 350, 90);
        place(ChKbd_LB, 380, 90);
        break;
    case 2:
        place(BUFF_Cap_in, 32, 84);
        place(ChunkIN, 160, 80);
        place(BUFF_Cap_out, 32, 129);
        place(ChunkOUT, 160, 125);
        place(MSButBuff, 64, 170);
        break;
    default:
        break;
    }
    page_ = (page >= 0 && page <= 2) ? int(page) : -1;
}

// ---- Connection status ----------------------------------------------------------------------

void MIDI_IO::SetOffLine()
{
    StatC->setVisible(true);
    StatC->setText(kOffLineText);
    setLabelLook(StatC, kOffLineRed, true);
    TimerConn->setMode(platform::Timer::Mode::Multiple);
}

void MIDI_IO::SetOnLine(const std::string& text)
{
    StatC->setVisible(true);
    StatC->setText(QString::fromStdString(text));
    setLabelLook(StatC, kWhite, false);
    TimerConn->setMode(platform::Timer::Mode::Off);
}

void MIDI_IO::TimerConn_Action()
{
    if (!StatC->text().startsWith('N')) {
        setLabelLook(StatC, kWhite, false);
        StatC->setVisible(true);
        TimerConn->setMode(platform::Timer::Mode::Off);
        return;
    }
    StatC->setVisible(StatC->isHidden());
    if (DeviceList_Changed())
        DisplayDevices();
}

bool MIDI_IO::DeviceList_Changed()
{
    if (MacModule::MACX)
        return MIDI_OSX_Module::NumberOfDestinations() != MIDI_Module::MIDIPORT_OUT_COUNT ||
               MIDI_OSX_Module::NumberOfSources() != MIDI_Module::MIDIPORT_IN_COUNT;
    if (!MIDI_PC_Module::MIDI_PC_CLIENT)
        return false;
    return MIDI_PC_Module::NumberOfMidiOutputDevices() != MIDI_Module::MIDIPORT_OUT_COUNT ||
           MIDI_PC_Module::NumberOfMidiInputDevices() != MIDI_Module::MIDIPORT_IN_COUNT;
}

// ---- Ports ----------------------------------------------------------------------------------

void MIDI_IO::DisplayDevices()
{
    using namespace MIDI_Module;
    if (MacModule::MACX)
        MIDI_OSX_Module::GetDeviceNamesOSX();
    else
        MIDI_PC_Module::GetDeviceNamesPC();

    // Without a MIDI system the lists stay empty; the status line says why when pointed at.
    platform::MidiTransport& t = platform::midiTransport();
    SystemLB->setText(QString::fromStdString(MIDI_OSX_Module::systemText()));
    SystemLB->setToolTip(SystemLB->text());
    StatC->setToolTip(t.available() ? QString()
                                    : QString::fromStdString(std::string(MIDI_OSX_Module::kNoClientText) + " " +
                                                             t.errorText()));

    Declaration_Module::GONOT = true;
    cbk->Set_Ports_In();
    cbi->Set_Ports_In();
    Cbo->Set_Ports_Out();

    // A saved number past the last row goes back to 0 and row 0 is shown; the selection made
    // here opens no port (GONOT).
    if (cbi->ListCount() > 0 && MIDI_IN_NUMBER < cbi->ListCount()) {
        cbi->setListIndex(int(std::max<Int>(MIDI_IN_NUMBER, -1)));
    } else {
        MIDI_IN_NUMBER = 0;
        if (cbi->ListCount() > 0)
            cbi->setListIndex(0);
    }

    if (MIDI_KBD_NUMBER >= 0 && MIDI_KBD_NUMBER < cbk->ListCount()) {
        cbk->setListIndex(int(MIDI_KBD_NUMBER));
        ChKbd->SetValue(true);
    } else {
        ChKbd->SetValue(false);
    }
    MC_Enabled = ChKbd->mValue;

    if (Cbo->ListCount() > 0 && MIDI_OUT_NUMBER < Cbo->ListCount()) {
        Cbo->setListIndex(int(std::max<Int>(MIDI_OUT_NUMBER, -1)));
    } else {
        MIDI_OUT_NUMBER = 0;
        if (Cbo->ListCount() > 0)
            Cbo->setListIndex(0);
    }

    Declaration_Module::GONOT = false;
    POLL();
}

void MIDI_IO::openInstrumentInput()
{
    if (MacModule::MACX)
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    else
        MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
}

void MIDI_IO::openOutput()
{
    if (MacModule::MACX)
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    else
        MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
}

void MIDI_IO::cbi_Change()
{
    if (Declaration_Module::GONOT || cbi->ListIndex() < 0)
        return;
    MIDI_Module::MIDI_IN_NUMBER = cbi->ListIndex();
    if (cbk->ListIndex() == cbi->ListIndex() && ChKbd->mValue)
        ChKbd->SetValue(false);
    openInstrumentInput();
    MIDI_Module::POLL();
}

void MIDI_IO::Cbo_Change()
{
    if (Declaration_Module::GONOT || Cbo->ListIndex() < 0)
        return;
    MIDI_Module::MIDI_OUT_NUMBER = Cbo->ListIndex();
    openOutput();
    MIDI_Module::POLL();
}

void MIDI_IO::cbk_Change()
{
    if (Declaration_Module::GONOT || cbk->ListIndex() < 0 || cbk->ListIndex() == cbi->ListIndex())
        return;
    SetMIDIControlPort(cbk->ListIndex());
}

void MIDI_IO::ChKbd_Clicked()
{
    MIDI_Module::MC_Enabled = ChKbd->mValue;
    SetMIDIControlPort(cbk->ListIndex());
}

void MIDI_IO::SetMIDIControlPort(int64_t row)
{
    if (MIDI_Module::MC_Enabled && row >= 0) {
        MIDI_Module::MIDI_KBD_NUMBER = row;
        if (MacModule::MACX)
            MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
        else
            MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
        return;
    }
    if (MacModule::MACX)
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    else
        MIDI_PC_Module::MIDI_KBD_PC_DEACTIVATE();
    MIDI_Module::MIDI_KBD_STRING.clear();
}

void MIDI_IO::MChannel_Changed(int channel) { Key_Piano_Module::MIDI_CH = channel; }

void MIDI_IO::M_Activate()
{
    refreshSettings();
    DisplayDevices();
}

void MIDI_IO::refreshSettings()
{
    Declaration_Module::GONOT = true;
    SliderVol->setValue(int(std::clamp<int64_t>(Declaration_Module::MIDIVolume, 0, 127)));
    LabVol->setText(QString::number(Declaration_Module::MIDIVolume));
    MChannel->SetChannel(int(std::clamp<int64_t>(Key_Piano_Module::MIDI_CH, 0, 15)));
    ChKbd->SetValue(MIDI_Module::MIDI_KBD_NUMBER >= 0);
    MIDI_Module::MC_Enabled = ChKbd->mValue;
    Declaration_Module::GONOT = false;
    for (int i = 0; i < 5; ++i) {
        if (ChunkIN->itemText(i) == QString::number(ObjectModule::Chunk_Size_IN))
            ChunkIN->setCurrentIndex(i);
        if (ChunkOUT->itemText(i) == QString::number(ObjectModule::Chunk_Size_OUT))
            ChunkOUT->setCurrentIndex(i);
    }
}

// ---- Automatic port search ------------------------------------------------------------------

void MIDI_IO::Action_Vor()
{
    using namespace MIDI_Module;
    if (Global_Module::offline)
        return; // the instrument has answered already
    // Every matching input is opened in turn: of several, the last one stays open.
    for (Int i = 1; i <= MIDIPORT_IN_COUNT; ++i) {
        if (PortNames::matchesDevice(MIDIPORT_IN_NAME[std::size_t(i)], kInstrumentPortName)) {
            MIDI_IN_NUMBER = i - 1;
            openInstrumentInput();
        }
    }
    for (Int j = 1; j <= MIDIPORT_OUT_COUNT; ++j) {
        if (PortNames::matchesDevice(MIDIPORT_OUT_NAME[std::size_t(j)], kInstrumentPortName)) {
            MIDI_OUT_NUMBER = j - 1;
            openOutput();
            POLL();
            DumpReq_Module::ASK_MASTER_MIDI();
            return;
        }
    }
}

// ---- Chunk sizes ----------------------------------------------------------------------------

void MIDI_IO::ChunkIN_Change()
{
    // A chunk size is a divisor of every object transfer: only a positive one is taken.
    if (ChunkIN->currentIndex() >= 0 && ChunkIN->currentText().toLongLong() > 0)
        ObjectModule::Chunk_Size_IN = ChunkIN->currentText().toLongLong();
}

void MIDI_IO::ChunkOUT_Change()
{
    // A chunk size is a divisor of every object transfer: only a positive one is taken.
    if (ChunkOUT->currentIndex() >= 0 && ChunkOUT->currentText().toLongLong() > 0)
        ObjectModule::Chunk_Size_OUT = ChunkOUT->currentText().toLongLong();
}

void MIDI_IO::MSButBuff_Changed()
{
    ChunkIN->setCurrentIndex(3);
    ChunkOUT->setCurrentIndex(3);
    // Selecting the row that is already selected raises no change: store the sizes directly.
    ChunkIN_Change();
    ChunkOUT_Change();
}

// ---- Buttons, closing, keys, painting -------------------------------------------------------

void MIDI_IO::Welcl_Action() { close(); }

void MIDI_IO::Gtt_Action() { MIDI_Module::POLL(); }

void MIDI_IO::SliderVol_ValueChanged()
{
    Declaration_Module::MIDIVolume = SliderVol->value();
    LabVol->setText(QString::number(SliderVol->value()));
}

bool MIDI_IO::event(QEvent* e)
{
    // The global channel, the note velocity, the chunk sizes and the ports show from the first
    // showing on, also where the window system never activates the window: refreshed only at the
    // activation, such a window would show a channel, a velocity and sizes other than those in use
    // (channel 1, velocity 0) and no port to choose. Where it does, the activation that follows
    // the showing lists the ports and polls the instrument no second time.
    if (e->type() == QEvent::Show) {
        M_Activate();
        refreshedAtShow_ = true;
    } else if (e->type() == QEvent::WindowActivate) {
        if (refreshedAtShow_)
            refreshSettings();
        else
            M_Activate();
        refreshedAtShow_ = false;
    } else if (e->type() == QEvent::Hide) {
        refreshedAtShow_ = false;
    }
    return QWidget::event(e);
}

void MIDI_IO::closeEvent(QCloseEvent* e)
{
    bool appQuitting = QCoreApplication::closingDown() || quitting_;
    if (!MacModule::MACX && !appQuitting) {
        hide();
        e->ignore();
        return;
    }
    e->accept();
}

void MIDI_IO::keyPressEvent(QKeyEvent* e)
{
    // "Done" is the default button: Return and Enter press it; the other keys are the editors'.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Welcl->click();
        return;
    }
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QWidget::keyPressEvent(e);
}

void MIDI_IO::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), height()), QColor(0x41, 0x41, 0x41));
}
