#include "app/TMAIN.h"

#include "model/Declaration_Module.h"
#include "app/EditorCommands.h"
#include "app/Mtn_Program_Setup_Module.h"
#include "model/Win_Manage_Module.h"
#include "app/mainwin/BankCont.h"
#include "app/mainwin/BankLists.h"
#include "controls/ButtonFrame.h"
#include "app/mainwin/ChannelCon.h"
#include "controls/ButtonChanClass.h"
#include "controls/LCDClass.h"
#include "controls/QvrPrgGridControl.h"
#include "controls/StatClass.h"
#include "midi/ClockWin.h"
#include "editors/algorithm/AlgWin.h"
#include "editors/arp/ArpEdit.h"
#include "midi/InstrumentPresence.h"
#include "midi/MIDI_Module.h"
#include "midi/Master_Module.h"
#include "midi/NRPN_Module.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {
// The main window is being taken down (from its destructor until one is made again).
bool g_mainGoing = false;

// The bottom bar's 40-pixel tile, drawn once.
const QImage& barTile()
{
    static const QImage tile = [] {
        QImage img(40, 20, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 20);
        g.setColorAt(0, QColor(62, 64, 68));
        g.setColorAt(0.15, QColor(48, 50, 54));
        g.setColorAt(1, QColor(26, 27, 30));
        p.fillRect(img.rect(), g);
        p.setPen(QColor(84, 86, 90));
        p.drawLine(0, 0, 39, 0);
        return img;
    }();
    return tile;
}

class BottomBarCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int x = 0; x <= width(); x += 40)
            p.drawImage(x, 0, barTile());
    }
};

// The current program of the current channel; 0 (no program) outside the channels.
int64_t currentProgram()
{
    const auto ch = Declaration_Module::CUR_CHANNEL;
    return ch >= 0 && ch < 16 ? Declaration_Module::CUR_Prg[std::size_t(ch)] : 0;
}

StatClass* makeStat(QWidget* bar, int left, int width)
{
    auto* s = new StatClass(bar);
    s->setGeometry(left, 3, width, 15);
    return s;
}

} // namespace

TMAIN::TMAIN()
{
    g_mainGoing = false;
    setAttribute(Qt::WA_DeleteOnClose);
    // The activation makes the window the front editor itself, except right after the program
    // bank's pop-up (NoDump), so the pattern is given no front-editor code.
    attachWindow(this, {});
    central_ = new QWidget(this);
    central_->installEventFilter(this);
    setCentralWidget(central_);
    BankCnt = new BankCont(central_);
    BottomBar = new BottomBarCanvas(central_);
    StatC = makeStat(BottomBar, 160, 56);
    Stat = makeStat(BottomBar, 12, 136);
    StatP = makeStat(BottomBar, 222, 55);
    StatO = makeStat(BottomBar, 289, 604);
    fitToMenuBar();
    setFocusPolicy(Qt::StrongFocus);
    // The Edit menu while the main window is in front: the current program in program mode, the
    // current multi in multi mode, nothing in song mode.
    Win_Manage_Module::setEditCommandHandler(1, [this](const std::string& command) {
        const auto mode = Win_Manage_Module::Mtn_Mode;
        if (mode != 0 && mode != 1)
            return;
        const bool prg = mode == 0;
        if (command == "r")
            prg ? BankCnt->RenameProgramHere_prg() : BankCnt->RenameSetupHere_mlt();
        else if (command == "c")
            TMAIN_Module::open(prg ? "copy-program" : "copy-multi");
        else if (command == "p")
            TMAIN_Module::open(prg ? "paste-program" : "paste-multi");
        else if (command == "w")
            // Program 0 or a number outside the store opens no write dialog.
            Win_Manage_Module::Editor_ROM_Functions(prg ? 138 : 155, 3, prg ? currentProgram() : Declaration_Module::CUR_SetNo);
    });
    Event_Open();
}

TMAIN* TMAIN::standing() { return g_mainGoing ? nullptr : existing(); }

TMAIN::~TMAIN()
{
    g_mainGoing = true; // until a main window is made again
    Win_Manage_Module::setEditCommandHandler(1, nullptr);
    // The application's menu bar outlives the window that showed it.
    if (QMenuBar* bar = App::instance().menuBar(); bar && bar->parent() == this)
        bar->setParent(nullptr);
}

namespace {
// The title says plainly when no instrument answered.
void showConnection(TMAIN& w)
{
    w.setWindowTitle(InstrumentPresence::noAnswer()
                         ? QStringLiteral("Vorlan Editor - ") + QString::fromLatin1(InstrumentPresence::kNoAnswerText)
                         : QStringLiteral("Vorlan Editor"));
}
} // namespace

void TMAIN::Event_Open()
{
    showConnection(*this);
    InstrumentPresence::changed = [] { TMAIN::ifOpen([](TMAIN& w) { showConnection(w); }); };
    InstrumentPresence::backOnLine = [] {
        if (ArpEdit* arp = ArpEdit::existing())
            arp->askAgainIfNothingCame();
        if (AlgWin* alg = AlgWin::existing())
            alg->instrumentBack();
    };
    if (QMenuBar* bar = App::instance().menuBar())
        setMenuBar(bar);
    fitToMenuBar();
    BankCnt->Arrange_Me(0);
    // The program list starts with the "Found" view; the multi list keeps the rows it was made
    // with until a view is chosen.
    TMAIN_Module::BOrgClick_prg(*BankCnt, 2);
    // The list is headed with the current channel, and the name display and the list show its
    // program. The channel buttons keep what they wrote when they opened: their captions, and the
    // current channel's button pressed on the common base until the first change of channel.
    const int64_t channel = std::clamp<int64_t>(Declaration_Module::CUR_CHANNEL, 0, 15);
    const int64_t program = Declaration_Module::CUR_Prg[std::size_t(channel)];
    const auto captions = Mtn_Program_Setup_Module::programCaptions(program);
    BankCnt->LCD_prg->SetCaptions(std::vector<std::string>(captions.begin(), captions.end()), 0, 0);
    BankCnt->PRGGrid->Heading = "Channel: " + std::to_string(channel + 1);
    BankCnt->PRGGrid->SetValue(program, false);
    ResizeMe();
    MIDI_Module::POLL();
    ClockWin::instance().SearchForIF->setMode(platform::Timer::Mode::Single);
}

void TMAIN::Event_Activate()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    if (NoDump) {
        NoDump = false;
        return;
    }
    // While the Global Settings window is open the instrument stays in its global mode: the main
    // window coming to the front does not tell it the editor's mode (a mode chosen here does, and
    // the window's closing goes back to program mode).
    if (Declaration_Module::MasterTab_Win == 0)
        Master_Module::COM_Mode(Win_Manage_Module::Mtn_Mode);
    App::instance().FRM_FunctionSet(1);
}

void TMAIN::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void TMAIN::showMe()
{
    // The first showing places the window in the middle of the screen's free area, where a
    // window manager puts a first window on an empty screen: where it would put it otherwise
    // depends on what else is up at the start (a notice).
    if (!placed_ && !isVisible()) {
        placed_ = true;
        const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
        if (on) {
            const QRect area = on->availableGeometry();
            move(area.left() + std::max(0, (area.width() - width()) / 2),
                 area.top() + std::max(0, (area.height() - height()) / 2));
        }
    }
    show();
    raise();
}

void TMAIN::refresh()
{
    const auto mode = Win_Manage_Module::Mtn_Mode;
    if (mode == 0 || mode == 1)
        BankCnt->Arrange_Me(mode);
}

int TMAIN::menuBarInside() const
{
    // A menu bar drawn in the window (not the system's own at the top of the screen) takes its
    // height from the window's contents.
    const QMenuBar* bar = menuWidget() ? qobject_cast<const QMenuBar*>(menuWidget()) : nullptr;
    if (!bar || bar->isNativeMenuBar())
        return 0;
    return bar->sizeHint().height();
}

void TMAIN::fitToMenuBar()
{
    const int bar = menuBarInside();
    // The sizes are those of the contents; a menu bar inside the window comes on top.
    setMinimumSize(kMinWidth, kMinHeight + bar);
    setMaximumSize(kMaxSize, kMaxSize + bar);
    if (!sized_) {
        resize(kWidth, kHeight + bar);
        sized_ = true;
    } else if (bar != barHeight_) {
        resize(width(), height() - barHeight_ + bar);
    }
    barHeight_ = bar;
}

void TMAIN::ResizeMe()
{
    // The lists first, then the bar and the browser; the browser's own resize fits its lists
    // (and the channel bar) to its new height.
    TMAIN_Module::ResizeGrids_mlt(*BankCnt);
    TMAIN_Module::ResizeGrids_prg(*BankCnt);
    const int W = central_->width(), H = central_->height();
    BottomBar->setGeometry(0, H - 20, W, 20);
    BankCnt->setGeometry(0, 0, W, std::max(0, H - 20));
}

void TMAIN::PaintBack(QPainter& g) { g.fillRect(QRect(0, 0, central_->width(), central_->height()), QColor(35, 35, 35)); }

bool TMAIN::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == central_) {
        if (event->type() == QEvent::Resize) {
            ResizeMe();
        } else if (event->type() == QEvent::Paint) {
            QPainter p(central_);
            PaintBack(p);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMAIN::keyPressEvent(QKeyEvent* event)
{
    const std::string text = event->text().toStdString();
    if (event->key() == Qt::Key_Escape && isFullScreen())
        showNormal();
    if (Win_Manage_Module::PlayNoteON)
        Win_Manage_Module::PlayNoteON(text);
    event->ignore();
}

bool TMAIN::handlesMenuCommand(const std::string& itemName) const { return itemName == "ViewFullScreen"; }

bool TMAIN::runMenuCommand(const std::string& itemName)
{
    if (itemName != "ViewFullScreen")
        return false;
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    return true;
}

void TMAIN::closeEvent(QCloseEvent* event)
{
    if (App::instance().cancelquit) {
        // Inside a restart: close without asking and keep the application running.
        event->accept();
        return;
    }
    // Closed by the quit itself (the question, if any, came before it; a request of the system
    // to end asks none).
    if (!JustQuit && !App::instance().quitting()) {
        if (!App::instance().confirmQuit()) {
            event->ignore();
            return;
        }
        JustQuit = true;
    }
    event->accept();
    App::instance().quit();
}

namespace TMAIN_Module {

void Vor_Frame_It(QPainter& g, int width, int, const std::string& caption) { ButtonFrame::paintBand(g, width, caption); }

} // namespace TMAIN_Module
