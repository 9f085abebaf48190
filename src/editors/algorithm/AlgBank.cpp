#include "editors/algorithm/AlgBank.h"
#include "editors/shell/WindowKeyEvent.h"

#include "editors/shell/Win_Manage_Windows.h"
#include "model/Declaration_Module.h"
#include "model/Win_Manage_Module.h"
#include "controls/AlgGridClass.h"
#include "controls/Button_Class.h"
#include "controls/ColourScheme.h"
#include "controls/PBarClass.h"
#include "controls/QvrVirPRGCont.h"
#include "editors/algorithm/Alg_Menu_Module.h"
#include "editors/program/New_ProgramModule.h"
#include "editors/program/ProgramPageHooks.h"
#include "files/BankLoaders.h"
#include "midi/ReceiveHooks.h"
#include "midi/DumpReq_Module.h"
#include "midi/FIFOClass.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/Mtn_MIDI_Declarations_Module.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "midi/NRPN_Module.h"
#include "model/AlgorithmUsage.h"
#include "model/MtnClass.h"
#include "platform/EventLoop.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

namespace D = Declaration_Module;
using Int = AlgBank::Int;

constexpr int kNarrow = 323, kWide = 760, kHidden = 380, kHeight = 456;
constexpr Int kPrograms = 8191;
// The code of the algorithm editors (this window and the algorithm window) as the front editor.
constexpr Int kFrontEditorCode = 103;

Button_Class* button(QWidget* parent, const char* caption, int left, int top, int width, int height, Int fontSize,
                     QColor face, Int scheme)
{
    auto* b = new Button_Class(parent);
    b->Caption = caption;
    b->FontSize = fontSize;
    b->RC = face.red();
    b->GC = face.green();
    b->BC = face.blue();
    b->setGeometry(left, top, width, height);
    b->setFocusPolicy(Qt::NoFocus);
    b->OpenMe = [b, scheme] {
        const Global_Module::ButtonScheme s = Global_Module::Set_But_RGB(scheme);
        b->Style = s.style;
        b->TextColor = QColor::fromRgb(s.textColor);
        b->resize(b->width(), static_cast<int>(s.height));
    };
    return b;
}

} // namespace

AlgBank::AlgBank() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(kNarrow, kHeight);
    attachWindow(this, {.openCount = &D::ALGBank_Win, .closesOnModeChange = true, .modeCloseOrder = 3});

    const QColor dark(35, 35, 35);
    ButA[0] = button(this, "File", 11, 3, 52, 17, 10, dark, 95);
    ButA[0]->Click = [this] { ButA_Click(0); };
    ButA[2] = button(this, "MIDI", 208, 3, 95, 17, 10, dark, 95);
    ButA[2]->Click = [this] { ButA_Click(2); };

    AlgGrid = new AlgGridClass(this);
    AlgGrid->setGeometry(11, 25, 185, 420);
    // Every ID of the store; the rest of the look is the list's own (rows 30 high, two columns,
    // 12-point text, no header, its colours).
    AlgGrid->Rows = 8192;
    AlgGrid->ValueChanged = [this](Int row) { AlgGrid_ValueChanged(row); };

    ButU = button(this, "Usage", 208, 25, 95, 18, 10, QColor(80, 20, 60), 95);
    ButU->Click = [this] { ButU_Click(); };
    ResetB = button(this, "Refresh", 251, 55, 52, 18, 10, dark, 95);
    ResetB->Click = [this] { ResetB_Click(); };
    ResetB->hide();
    ExitC = button(this, "OK", 251, 411, 52, 18, 11, dark, 5);
    ExitC->Click = [this] { close(); };

    StatCap = new QLabel("Alg usage in Program Layers:", this);
    StatCap->setGeometry(336, 3, 327, 20);
    StatCap->setStyleSheet("QLabel { color: #EEEEEE; background: transparent; }");
    QFont f = StatCap->font();
    f.setPixelSize(11);
    StatCap->setFont(f);
    StatCap->hide();
    EditF = new QPlainTextEdit(this);
    EditF->setGeometry(336, 24, 335, 405);
    EditF->setFrameShape(QFrame::NoFrame);
    EditF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditF->setStyleSheet("QPlainTextEdit { color: #F5D20A; background: #323438; }");
    QFont ef = EditF->font();
    ef.setPixelSize(12);
    EditF->setFont(ef);
    EditF->hide();
    pbAR = new PBarClass(this);
    pbAR->setGeometry(336, 439, 335, 6);
    pbAR->BAckColor = QColor(0xB7, 0x91, 0x0D);
    pbAR->Forecolor = QColor(0xE2, 0xB3, 0x10);
    pbAR->Multip = 3;
}

void AlgBank::install()
{
    ProgramPageHooks::hooks().AlgBank_ShowMe = [](Int layer) { instance().ShowMe(layer); };
    // The list paints from the object store: after a bank load or a received stored algorithm
    // a repaint is all it needs to show the new contents.
    auto redrawList = [] {
        ifOpen([](AlgBank& w) {
            if (w.AlgGrid)
                w.AlgGrid->reDraw(false);
        });
    };
    Mtn_File_Module::bankLoadHooks.redrawAlgorithmLists = redrawList;
    ReceiveHooks::storedAlgorithmsRepaint = redrawList;
}

void AlgBank::ShowMe(Int layer)
{
    C_Layer = layer;
    setWindowTitle(QString("Algorithm Bank (Layer %1)").arg(layer + 1));
    QPointer<AlgBank> self(this);
    // Stands for the window it is opened from: the window system keeps that window, and this
    // dialog above it, over a window clicked behind while the dialog is up.
    platform::openOver(*this, platform::boxOwner(this));
    // The request for the layer's algorithm goes out when the window comes to the front (the
    // activation), once for the first opening as for every later one.
    exec();
    // However it ended, the next opening starts afresh.
    if (self) {
        forgetInstance();
        deleteLater();
    }
}

void AlgBank::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Event_Activate();
    QDialog::changeEvent(e);
}

void AlgBank::Event_Activate()
{
    setFocus(Qt::ActiveWindowFocusReason);
    NRPN_Module::NRPN_1 = 0;
    DumpReq_Module::ASK_ALG(0, D::CUR_CHANNEL, C_Layer);
    // The front editor is recorded after the request, by the window itself.
    platform::recordFrontEditor(kFrontEditorCode);
}

void AlgBank::AlgGrid_ValueChanged(Int row)
{
    cur_Obj = row;
    if (row >= 1 && row <= kPrograms) {
        if (QvrVirPRGCont* alg = New_ProgramModule::QVRLAY(300))
            alg->PutValue(D::CUR_CHANNEL, C_Layer, row);
        // The layer takes the chosen algorithm's wiring at once, from the editor's copy. Left to
        // the instrument's answer alone, a layer off line (or before the answer) would carry the
        // old algorithm's wiring under the new ID: its diagrams would show it, and the algorithm
        // window would edit and copy it as the chosen algorithm.
        const ObjAlgClass* stored = D::MtnOBJ && row < MtnClass::kSlots ? &D::MtnOBJ->Alg[std::size_t(row)] : nullptr;
        if (stored && stored->OK() && Mtn_MIDI_Declarations_Module::FIFO) {
            try {
                Mtn_MIDI_Declarations_Module::FIFO->Receive_Edit_Alg(
                    D::CUR_CHANNEL, C_Layer, MIDI_codec_Module::Data_Pack(stored->DATA).toString());
            } catch (const platform::RuntimeException& e) {
                qWarning("algorithm %lld cannot be shown: %s", static_cast<long long>(row), e.what());
            }
        }
    }
    DisplayUsage(row);
}

void AlgBank::DisplayUsage(Int id)
{
    // Without an object store there is nothing to search (the search would read a store that is
    // not there).
    if (!Usage || id < 1 || !D::MtnOBJ)
        return;
    LastChecked = id;
    // Every search reads every stored program and yields as it goes. The window may be closed
    // meanwhile (a mode change): its deletion waits for the search's end, so the search runs on
    // and fills the list.
    platform::LongLoop loop;
    const bool yields = loop.accepted();
    const std::vector<std::string> lines = AlgorithmUsage::layersUsing(
        D::MtnOBJ(), id,
        [&](Int program) {
            // One step of the bar every 16 programs, as every where-used search, and a turn of the
            // event loop after every program and (below) every layer.
            pbAR->SetValue(program / 16);
            if (yields)
                loop.yield();
            return true;
        },
        [&] {
            if (yields)
                loop.yield();
        });
    // Before start-up has set the end of line, joining with it would run the lines into one.
    const std::string nl = D::NL.empty() ? std::string("\n") : D::NL;
    std::string text;
    for (const std::string& l : lines)
        text += l + nl;
    EditF->setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    pbAR->reDraw(false); // the bar keeps the last step of the search
}

void AlgBank::ButU_Click()
{
    Usage = !Usage;
    if (Usage) {
        if (width() < kWide)
            setFixedSize(kWide, kHeight);
        // The list is made first; the panel shows once it holds it.
        if (cur_Obj != 0)
            DisplayUsage(cur_Obj);
        else
            DisplayUsage(New_ProgramModule::PRG_LAY[std::size_t(D::CUR_CHANNEL)][std::size_t(D::CUR_LAYER)][300]);
        StatCap->show();
        EditF->show();
        ResetB->show();
        return;
    }
    if (width() == kWide)
        setFixedSize(kHidden, kHeight);
    StatCap->hide();
    EditF->hide();
    ResetB->hide();
}

void AlgBank::ResetB_Click()
{
    AlgorithmUsage::reset();
    DisplayUsage(LastChecked);
}

void AlgBank::ButA_Click(Int index)
{
    Button_Class* b = ButA[std::size_t(index)];
    if (!b)
        return;
    const QPoint at = b->mapToGlobal(QPoint(0, b->height()));
    if (index == 0)
        Alg_Menu_Module::PopAlgFile(D::CUR_CHANNEL, C_Layer, at.x(), at.y());
    else if (index == 2)
        Alg_Menu_Module::PopAlgMidi(D::CUR_CHANNEL, C_Layer, at.x(), at.y());
}

void AlgBank::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x19, 0x1A, 0x1C));
}

void AlgBank::keyPressEvent(QKeyEvent* e)
{
    if (!WindowKeyEvent::handle(this, 0, 0, e))
        QDialog::keyPressEvent(e);
}

void AlgBank::closeEvent(QCloseEvent* e)
{
    D::ALGBank_Win = 0;
    forgetInstance();
    QDialog::closeEvent(e);
}
